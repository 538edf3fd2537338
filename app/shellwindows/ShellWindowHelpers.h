// Small pieces the shell's windows share.
#pragma once

#include <QString>

class QTextBrowser;

// The desktop is 3840 pixels wide or more: the large sizes apply.
bool LargeDesktop();
// Tool tips of the program's windows are rich text in this frame.
QString WrapTooltip(const QString &text);
// A read-only rich-text view without context menu whose links open in the
// system's browser, and only when they are web addresses.
void SetupTextView(QTextBrowser *view);
