/*
 * Reads the texts of a live widget tree and writes them to the standard error, one line each, with
 * the path of the widget that carries them. On the way it measures whether the visible texts fit
 * their widgets, and reports those that are cut or covered. A walk goes down the tree child by
 * child and then through the menus hung on actions; one set of menus already seen is passed along,
 * so that none is written twice. Texts are written for hidden widgets too, but measuring needs a
 * window that is shown and laid out, which is why a hidden window is shown first and its stacked
 * pages are turned one by one.
 */
#include "ScreenTextWalk.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

namespace
{
// Climbs from the object to its topmost parent and joins the names from the top down, as in
// "mainWindow/toolBar/QLabel". An object without a name is given by its class, so the path can
// still be followed.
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
    // Plain text must not go through the HTML parser, which would swallow line breaks and anything
    // that looks like a tag.
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    // Only an "&" directly before a character goes: "&File" becomes "File", while "Cut & Paste"
    // keeps its sign. simplified() then turns line breaks into spaces, so that each text stays on
    // one output line.
    plain.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
    return plain.simplified();
}

// Drops texts that are empty once made plain, so callers pass tooltips, titles and item data
// without checking them first.
void Write(const QObject *object, const QString &text, const char *kind = "text")
{
    const QString plain = PlainText(text);
    if (plain.isEmpty())
        return;
    std::fprintf(stderr, "%s: %s | %s\n", kind, WidgetPath(object).toUtf8().constData(), plain.toUtf8().constData());
}

// The same menu can be reached as a child widget, through a menu bar and through an action. The
// set makes the later visits return at once, and it also ends the recursion should menus refer to
// each other.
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
        // An action without a tooltip of its own reports one made from its text. For "&Open" that
        // is "Open", which would only repeat the line above, so just a tooltip that differs is
        // written.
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
    // A button without a parent gives a null cast here and so counts as the program's own.
    return qobject_cast<const QTabBar *>(button->parent()) != nullptr;
}

// --- Measuring -----------------------------------------------------------

// A text as drawn: the "&" of a shortcut letter takes no room.
int TextWidth(const QWidget *widget, const QString &text)
{
    QString drawn = text;
    // A doubled "&" is drawn as one sign. It is parked as a control character while the single
    // ones are removed, then put back: "&Cut && Paste" is measured as "Cut & Paste".
    drawn.replace(QLatin1String("&&"), QLatin1String("\x01"));
    drawn.remove(QLatin1Char('&'));
    drawn.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int widest = 0;
    // Lines are drawn below each other, so the widest one decides, not their sum.
    for (const QString &line : drawn.split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// Reports a text that needs more pixels than it has. With room for 100, a need of 101 passes and
// 102 is written.
void WriteCut(const QWidget *widget, const QString &text, int needed, int room)
{
    // One pixel of rounding in the font's advances is no cut.
    if (needed <= room + 1 || PlainText(text).isEmpty())
        return;
    std::fprintf(stderr, "cut: %s | %s | needs %d px, has %d px\n", WidgetPath(widget).toUtf8().constData(),
                 PlainText(text).toUtf8().constData(), needed, room);
}

// An icon takes its width plus 4 pixels, so one 16 pixels wide adds 20; a button without an icon
// adds nothing.
int IconRoom(const QAbstractButton *button)
{
    return button->icon().isNull() ? 0 : button->iconSize().width() + 4;
}

// Adds up what the button draws side by side, which is the text, the icon and the box or circle of
// a check box or radio button, and compares the sum with the button's whole width.
void MeasureButton(const QAbstractButton *button)
{
    const QString text = button->text();
    if (text.trimmed().isEmpty())
        return;
    const QStyle *style = button->style();
    int needed = TextWidth(button, text) + IconRoom(button);
    if (qobject_cast<const QCheckBox *>(button))
        needed += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                  style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    else if (qobject_cast<const QRadioButton *>(button))
        needed += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                  style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    else if (const auto *tool = qobject_cast<const QToolButton *>(button))
    {
        // Such a button shows its icon alone, so its text cannot be cut. Without an icon the text
        // is what appears, and it is measured after all.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return;
        // Here text and icon lie one above the other, so the wider one counts instead of the sum:
        // a text of 50 pixels over an icon of 32 needs 50.
        if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            needed = std::max(TextWidth(button, text), tool->iconSize().width());
    }
    WriteCut(button, text, needed, button->width());
}

// The room a closed combo box gives its current entry.
void MeasureCombo(const QComboBox *combo)
{
    if (combo->currentText().isEmpty())
        return;
    // The style is asked for the edit field, because the arrow and frame take part of the box's
    // width. The option is filled by hand, since QComboBox's own initStyleOption() is protected.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const int icon = combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4;
    // The entry is drawn a few pixels in from the field's edges.
    constexpr int kTextMargins = 6;
    // With a field of 100 pixels the entry has 94. A text of 80 with a 16-pixel icon needs 80 + 20
    // = 100 and is reported.
    WriteCut(combo, combo->currentText(), TextWidth(combo, combo->currentText()) + icon, field.width() - kTextMargins);
}

// Where a label draws its text, in its parent's coordinates.
QRect LabelTextRect(const QLabel *label)
{
    const QRect room = label->contentsRect();
    // A label is often wider than its text. The smaller of the two widths is used, so that blank
    // space does not count as text.
    const int width = std::min(room.width(), label->minimumSizeHint().width());
    int left = room.left();
    // QRect::right() is the last pixel inside, hence the + 1. In a room from 0 to 99, a text of 30
    // pixels starts at 99 + 1 - 30 = 70 when aligned right and at 70 / 2 = 35 when centred.
    if (label->alignment() & Qt::AlignRight)
        left = room.right() + 1 - width;
    else if (label->alignment() & Qt::AlignHCenter)
        left = room.left() + (room.width() - width) / 2;
    // Sibling positions are given in the parent's coordinates, so the rectangle has to be moved
    // there before the two can be compared.
    return QRect(label->mapToParent(QPoint(left, room.top())), QSize(width, room.height()));
}

// A text covered by a neighbour (a number field laid over the caption beside
// it when the row has too little room) is cut as much as a narrow label.
void MeasureCover(const QLabel *label)
{
    // The label must have a parent, which MeasureWidget checks before it calls this.
    const QRect text = LabelTextRect(label);
    for (const QWidget *sibling : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    {
        if (sibling == label || !sibling->isVisible() || sibling->isWindow())
            continue;
        const auto *other = qobject_cast<const QLabel *>(sibling);
        // Another label covers only where its own text is drawn, so its blank part may lie over
        // this text without a report. Any other widget counts with its whole area.
        const QRect covering = other ? LabelTextRect(other) : sibling->geometry();
        if (other && PlainText(other->text()).isEmpty())
            continue;
        const QRect overlap = covering.intersected(text);
        // A pixel or two of touching frames is no cover.
        if (overlap.width() > 2 && overlap.height() > 2)
            std::fprintf(stderr, "cut: %s | %s | covered by %s\n", WidgetPath(label).toUtf8().constData(),
                         PlainText(label->text()).toUtf8().constData(),
                         QString::fromLatin1(sibling->metaObject()->className()).toUtf8().constData());
    }
}

// Handles one widget, by its kind, and leaves the children to the caller. Hidden widgets are
// passed over, because their size need not be the one they get when shown.
void MeasureWidget(const QWidget *widget)
{
    if (!widget->isVisible() || widget->width() <= 0)
        return;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
    {
        // A wrapping label grows downwards; a picture is no text.
        if (!label->wordWrap() && label->pixmap().isNull() && !PlainText(label->text()).isEmpty())
        {
            // For a label that does not wrap, the minimum size hint is what its text needs, rich
            // text included.
            WriteCut(label, label->text(), label->minimumSizeHint().width(), label->width());
            if (label->parentWidget())
                MeasureCover(label);
        }
    }
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
    {
        if (!DrawnByQt(button))
            MeasureButton(button);
    }
    else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
    {
        // The title shares its line with the check mark if there is one. A mark 14 pixels wide
        // adds 14 + 6 = 20, and the fixed 8 below makes that 28 on top of the title's width.
        const int indicator = group->isCheckable()
                                  ? group->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, group) + 6
                                  : 0;
        WriteCut(group, group->title(), TextWidth(group, group->title()) + indicator + 8, group->width());
    }
    else if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
    {
        for (int i = 0; i < tabs->count(); ++i)
        {
            // A hidden tab has an empty rectangle, and its text would be reported as cut.
            if (!tabs->isTabVisible(i))
                continue;
            const int icon = tabs->tabIcon(i).isNull() ? 0 : tabs->iconSize().width() + 4;
            const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            WriteCut(tabs, tabs->tabText(i), TextWidth(tabs, tabs->tabText(i)) + icon + space,
                     tabs->tabRect(i).width());
        }
    }
    else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        MeasureCombo(combo);
}

// Measures a widget and what lies below it without writing its texts. Child windows are left out,
// since they are laid out apart from this widget.
void MeasureTree(const QWidget *widget)
{
    MeasureWidget(widget);
    for (const QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            MeasureTree(child);
}

// Measures one widget, writes what it can show, and repeats this for its children. The checks are
// separate ifs and not a chain, so a widget passes through each one that fits its class.
void WalkWidget(const QWidget *widget, QSet<const QMenu *> &menus)
{
    MeasureWidget(widget);
    // Only windows and docks display a window title; on other widgets it would be a text nobody
    // sees.
    if (widget->isWindow() || qobject_cast<const QDockWidget *>(widget))
        Write(widget, widget->windowTitle());
    Write(widget, widget->toolTip());
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        Write(widget, label->text());
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
    {
        Write(widget, button->text());
        // A button with neither text nor picture gives the user nothing to go by. Its tooltip is
        // written along, to help tell which one it is.
        if (button->text().trimmed().isEmpty() && button->icon().isNull() && !DrawnByQt(button))
            std::fprintf(stderr, "empty button: %s | %s\n", WidgetPath(widget).toUtf8().constData(),
                         PlainText(button->toolTip()).toUtf8().constData());
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        Write(widget, group->title());
    // Every entry is written, not only the current one. An entry without a tooltip yields an empty
    // string, which Write drops.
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
    // Takes only the hint shown while the field is empty, not what has been entered in it.
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        Write(widget, edit->placeholderText());
    if (const auto *list = qobject_cast<const QListWidget *>(widget))
        for (int i = 0; i < list->count(); ++i)
        {
            Write(widget, list->item(i)->text());
            Write(widget, list->item(i)->toolTip());
        }
    // A document (the shortcut overview, the camera list) is read line by
    // line.
    if (const auto *document = qobject_cast<const QTextEdit *>(widget))
        for (const QString &line : document->toPlainText().split(QLatin1Char('\n')))
            Write(widget, line, "document");
    if (const auto *progress = qobject_cast<const QProgressBar *>(widget))
        Write(widget, progress->text());
    if (const auto *menu = qobject_cast<const QMenu *>(widget))
        WalkMenu(menu, menus);
    if (const auto *bar = qobject_cast<const QMenuBar *>(widget))
        for (const QAction *action : bar->actions())
            if (action->menu())
                WalkMenu(action->menu(), menus);
    // Only direct children, because the recursion does the rest. A search through all levels would
    // visit deeper widgets again at each level.
    for (const QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        WalkWidget(child, menus);
}
} // namespace

void WalkScreenTexts(QWidget *window)
{
    // One set serves both passes below, so a menu already met in the widget tree is not written
    // again when an action leads to it. It starts empty with each call.
    QSet<const QMenu *> menus;
    WalkWidget(window, menus);
    // Context menus and menus of buttons are children of their widget, or
    // of none: the actions of the window reach them too.
    for (const QAction *action : window->findChildren<QAction *>())
        if (action->menu())
            WalkMenu(action->menu(), menus);
}

// Shows the window if need be, walks it, then turns every stacked page to the front to measure it.
// At the end the pages and the window's visibility are as they were found.
void ShowAndWalkScreenTexts(QWidget *window)
{
    const bool hidden = !window->isVisible();
    if (hidden)
        window->show();
    // Layout requests are only posted and would wait for the event loop. Delivering them now gives
    // the widgets their final sizes before anything is measured.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    WalkScreenTexts(window);
    for (QStackedWidget *stack : window->findChildren<QStackedWidget *>())
    {
        const int current = stack->currentIndex();
        for (int page = 0; page < stack->count(); ++page)
        {
            // The current page was measured by the walk above. In a stack that is not visible no
            // page becomes visible by turning to it, so there would be nothing to measure.
            if (page == current || !stack->isVisible())
                continue;
            stack->setCurrentIndex(page);
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // Measures only: the walk above went through the hidden pages as well and has already
            // written their texts.
            MeasureTree(stack->widget(page));
        }
        stack->setCurrentIndex(current);
    }
    if (hidden)
        window->hide();
}
