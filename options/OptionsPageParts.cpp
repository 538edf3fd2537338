#include "options/OptionsPageParts.h"

#include "options/OptionsLayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

namespace optionswindow
{
void SetOptionsKey(QWidget *control, const char *key)
{
    control->setProperty(kOptionsKeyProperty, QString::fromLatin1(key));
}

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
    column->addLayout(row);
    return row;
}

QLabel *NewLabel(QWidget *parent, const QString &text, int width)
{
    auto *label = new QLabel(text, parent);
    label->setFixedWidth(width);
    return label;
}

QCheckBox *NewCheckBox(QWidget *parent, const char *text, const char *toolTip, const char *key)
{
    auto *box = new QCheckBox(Tr(text), parent);
    box->setToolTip(ToolTip(toolTip));
    SetOptionsKey(box, key);
    return box;
}
} // namespace optionswindow
