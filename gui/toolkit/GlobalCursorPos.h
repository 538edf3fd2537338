// Where the mouse is on the screen, for views that choose a tool cursor from
// the mouse position outside their own mouse events (after a key or a
// panel's change). Tests cannot move the real cursor under every platform
// plugin, so they set the position here; everyone else gets QCursor::pos().
#pragma once

#include <QPoint>

#include <optional>

// The set position while one is set, else QCursor::pos().
QPoint GlobalCursorPos();
// Sets the position every later GlobalCursorPos answers; std::nullopt goes
// back to the real cursor.
void SetGlobalCursorPos(const std::optional<QPoint> &position);
