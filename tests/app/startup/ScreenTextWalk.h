// Walks a window widget by widget and writes every text a user can read on
// it to the standard error, one line each:
//   "text: <widget path> | <text>"
//   "document: <widget path> | <line>"           (a line of a text view)
//   "empty button: <widget path> | <tooltip>"   (neither text nor icon)
//   "cut: <widget path> | <text> | needs <n> px, has <m> px"
// The path names each widget from the window down by its object name, or by
// its class where it has none. Rich texts are written as their plain text.
// A "cut" line is written for a label, button, group box title, tab or combo
// box whose text is wider than the room the widget gives it; only widgets on
// screen are measured, as only their sizes are the laid-out ones.
#pragma once

class QWidget;

void WalkScreenTexts(QWidget *window);

// Shows `window` when it is hidden, walks it, and measures every page of its
// stacked widgets and tab widgets in turn (a page is laid out only while it is
// the current one); hides it again when it was hidden.
void ShowAndWalkScreenTexts(QWidget *window);
