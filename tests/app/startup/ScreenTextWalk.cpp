#include "ScreenTextWalk.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <cstdio>

namespace
{
QString WidgetPath(const QObject *object)
{
    QStringList parts;
    for (; object; object = object->parent())
        parts.prepend(object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                                     : object->objectName());
    return parts.join(QLatin1Char('/'));
}

// Tooltips and information texts are rich text; the user reads their plain
// words. "&" marks the shortcut letter of a menu entry.
QString PlainText(const QString &text)
{
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    plain.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
    return plain.simplified();
}

void Write(const QObject *object, const QString &text)
{
    const QString plain = PlainText(text);
    if (plain.isEmpty())
        return;
    std::fprintf(stderr, "text: %s | %s\n", WidgetPath(object).toUtf8().constData(), plain.toUtf8().constData());
}

void WalkMenu(const QMenu *menu, QSet<const QMenu *> &seen)
{
    if (seen.contains(menu))
        return;
    seen.insert(menu);
    Write(menu, menu->title());
    for (const QAction *action : menu->actions())
    {
        if (action->isSeparator())
            continue;
        Write(menu, action->text());
        if (action->toolTip() != action->text() && action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
            Write(menu, action->toolTip());
        if (action->menu())
            WalkMenu(action->menu(), seen);
    }
}

// Buttons Qt draws for itself (a dock's float and close buttons, a tab bar's
// scroll arrows) carry their picture in the style, not as an icon.
bool DrawnByQt(const QAbstractButton *button)
{
    if (button->objectName().startsWith(QLatin1String("qt_")))
        return true;
    const auto *tool = qobject_cast<const QToolButton *>(button);
    if (tool && tool->arrowType() != Qt::NoArrow)
        return true;
    return qobject_cast<const QTabBar *>(button->parent()) != nullptr;
}

void WalkWidget(const QWidget *widget, QSet<const QMenu *> &menus)
{
    if (widget->isWindow() || qobject_cast<const QDockWidget *>(widget))
        Write(widget, widget->windowTitle());
    Write(widget, widget->toolTip());
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        Write(widget, label->text());
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
    {
        Write(widget, button->text());
        if (button->text().trimmed().isEmpty() && button->icon().isNull() && !DrawnByQt(button))
            std::fprintf(stderr, "empty button: %s | %s\n", WidgetPath(widget).toUtf8().constData(),
                         PlainText(button->toolTip()).toUtf8().constData());
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        Write(widget, group->title());
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        for (int i = 0; i < combo->count(); ++i)
        {
            Write(widget, combo->itemText(i));
            Write(widget, combo->itemData(i, Qt::ToolTipRole).toString());
        }
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
        for (int i = 0; i < tabs->count(); ++i)
        {
            Write(widget, tabs->tabText(i));
            Write(widget, tabs->tabToolTip(i));
        }
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        Write(widget, edit->placeholderText());
    if (const auto *list = qobject_cast<const QListWidget *>(widget))
        for (int i = 0; i < list->count(); ++i)
        {
            Write(widget, list->item(i)->text());
            Write(widget, list->item(i)->toolTip());
        }
    if (const auto *progress = qobject_cast<const QProgressBar *>(widget))
        Write(widget, progress->text());
    if (const auto *menu = qobject_cast<const QMenu *>(widget))
        WalkMenu(menu, menus);
    if (const auto *bar = qobject_cast<const QMenuBar *>(widget))
        for (const QAction *action : bar->actions())
            if (action->menu())
                WalkMenu(action->menu(), menus);
    for (const QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        WalkWidget(child, menus);
}
} // namespace

void WalkScreenTexts(QWidget *window)
{
    QSet<const QMenu *> menus;
    WalkWidget(window, menus);
    // Context menus and menus of buttons are children of their widget, or
    // of none: the actions of the window reach them too.
    for (const QAction *action : window->findChildren<QAction *>())
        if (action->menu())
            WalkMenu(action->menu(), menus);
}
