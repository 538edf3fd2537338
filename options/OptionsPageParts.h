// The pieces every page of the options window is built from: the column of a
// group box, its rows, first-column captions and the controls that carry an
// options key.
#pragma once

#include <QString>

namespace GUI
{
class CComboBox;
} // namespace GUI

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace optionswindow
{
// The name of the dynamic property that holds a control's options.ini key.
inline constexpr const char *kOptionsKeyProperty = "optionsKey";
// Records `key` on `control` for the store of the settings.
void SetOptionsKey(QWidget *control, const char *key);
void SetOptionsKey(QWidget *control, const QString &key);

// A group's column: margins 12, 4, 12, 4 and, on a large screen, a first
// spacing of 12.
QVBoxLayout *NewGroupColumn(QGroupBox *group);
// A row appended to `column`.
QHBoxLayout *NewRow(QVBoxLayout *column);
// A label of fixed width; the first column of a row is 160 wide.
QLabel *NewLabel(QWidget *parent, const QString &text, int width = 160);
// A check box with its tooltip and key.
QCheckBox *NewCheckBox(QWidget *parent, const char *text, const char *toolTip, const char *key);
QCheckBox *NewCheckBox(QWidget *parent, const char *text, const char *toolTip, const QString &key);
// A combo box of fixed width, 32 high on a large screen; the tooltip and
// key are left out when null.
GUI::CComboBox *NewComboBox(QWidget *parent, int width, const char *toolTip, const char *key);
} // namespace optionswindow
