// The interface style kept in stylecode.ini of the settings folder: five
// keys outside any group, each read by its own reader. Without the file a
// reader gives the style of a first start; a key the file lacks, or one that
// is not a number, reads as 0, false or an empty text. Values are used as
// read, ranges unchecked. Every reader writes one line naming itself and the
// value to standard output.
#pragma once

#include <QString>

struct SStyleState;
class QWidget;

int StyleCodeFromFolderSettings();
int StyleColorFromFolderSettings();
bool StyleBorderFromFolderSettings();
int StyleFontSizeFromFolderSettings();
QString StyleFontFamilyFromFolderSettings();

// The five readers in their order.
SStyleState StyleStateFromFolderSettings();
// Writes the five keys in their order (the file is made when missing).
void WriteStyleToFolderSettings(const SStyleState &state);
// The path of stylecode.ini; empty without a settings folder.
QString StyleCodeFilePath();

// Gives `widget` its current font in `pointSize` points; nothing for null.
void SetWidgetFontSize(QWidget *widget, int pointSize);
