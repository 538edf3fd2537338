/*
 * Builds the small controls of the options pages so that size, tooltip and settings key are set in
 * one way. Texts and tooltips come in as untranslated keys and pass through Tr and ToolTip, except
 * in NewLabel, which takes text already translated. SetOptionsKey ties a control to its stored
 * setting by means of a dynamic property.
 */
#include "options/OptionsPageParts.h"

#include "gui/toolkit/ComboBox.h"
#include "options/OptionsLayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

namespace optionswindow
{
void SetOptionsKey(QWidget *control, const char *key) { SetOptionsKey(control, QString::fromLatin1(key)); }

void SetOptionsKey(QWidget *control, const QString &key) { control->setProperty(kOptionsKeyProperty, key); }

QVBoxLayout *NewGroupColumn(QGroupBox *group)
{
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(12, 4, 12, 4);
    if (IsLargeScreen())
        column->addSpacing(12);
    return column;
}

QHBoxLayout *NewRow(QVBoxLayout *column)
{
    auto *row = new QHBoxLayout();
    // addLayout makes the column the row's parent, so the caller does not delete it.
    column->addLayout(row);
    return row;
}

QLabel *NewLabel(QWidget *parent, const QString &text, int width)
{
    auto *label = new QLabel(text, parent);
    // The width lines the label up with its neighbours; a translation that
    // runs longer widens it rather than losing its last letters.
    label->setFixedWidth(std::max(width, label->sizeHint().width()));
    return label;
}

QCheckBox *NewCheckBox(QWidget *parent, const char *text, const char *toolTip, const char *key)
{
    return NewCheckBox(parent, text, toolTip, QString::fromLatin1(key));
}

QCheckBox *NewCheckBox(QWidget *parent, const char *text, const char *toolTip, const QString &key)
{
    auto *box = new QCheckBox(Tr(text), parent);
    box->setToolTip(ToolTip(toolTip));
    SetOptionsKey(box, key);
    return box;
}

GUI::CComboBox *NewComboBox(QWidget *parent, int width, const char *toolTip, const char *key)
{
    auto *box = new GUI::CComboBox(parent);
    box->setFixedWidth(width);
    if (IsLargeScreen())
        box->setFixedHeight(32);
    // The language box passes null for both: it has neither tooltip nor key.
    if (toolTip)
        box->setToolTip(ToolTip(toolTip));
    if (key)
        SetOptionsKey(box, key);
    return box;
}
} // namespace optionswindow
