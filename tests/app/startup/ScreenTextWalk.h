// Walks a window widget by widget and writes every text a user can read on
// it to the standard error, one line each:
//   "text: <widget path> | <text>"
//   "empty button: <widget path> | <tooltip>"   (neither text nor icon)
// The path names each widget from the window down by its object name, or by
// its class where it has none. Rich texts are written as their plain text.
#pragma once

class QWidget;

void WalkScreenTexts(QWidget *window);
