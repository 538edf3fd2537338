#include "gui/toolkit/GlobalCursorPos.h"

#include <QCursor>

namespace
{
// Only the GUI thread reads and sets it.
std::optional<QPoint> g_GlobalCursorPosOverride;
} // namespace

QPoint GlobalCursorPos() { return g_GlobalCursorPosOverride ? *g_GlobalCursorPosOverride : QCursor::pos(); }

void SetGlobalCursorPos(const std::optional<QPoint> &position) { g_GlobalCursorPosOverride = position; }
