#include "gui/toolkit/ComboBox.h"

#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/WheelFocus.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QWheelEvent>

#include <iostream>

namespace GUI
{
CComboBox::CComboBox(QWidget *parent, bool markCurrentItem) : QComboBox(parent), m_bMarkCurrentItem(markCurrentItem)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(ScaleToScreen(24, 1.25f));
    // The list is watched from its first opening (showPopup): asking for it
    // here made the popup of every box while the main window was built.
    if (m_bMarkCurrentItem)
        connect(this, &QComboBox::currentIndexChanged, this, &CComboBox::OnCurrentIndexChanged);
}

CComboBox::~CComboBox() = default;

void CComboBox::showPopup()
{
    // Right clicks in the open list are reported, never selecting an item.
    // Hooked once per list, also for a list set in place of the first one.
    QAbstractItemView *list = view();
    static const char *const kHooked = "vornelComboListHooked";
    if (!list->property(kHooked).toBool())
    {
        list->setProperty(kHooked, true);
        list->viewport()->installEventFilter(this);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, &CComboBox::OnContextMenu);
    }
    m_bListOpen = true;
    // Listeners that preview the highlighted item start from the current one.
    if (currentIndex() >= 0)
        emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void CComboBox::changeEvent(QEvent *event)
{
    // QComboBox answers a style change by updating the delegate of its list,
    // and asking for the list makes it: the popup window, its list view and
    // scrollers. Every box added to a styled window, and every box under a
    // widget that moves into one, gets a style change, so the main window's
    // construction made hundreds of popups nobody had opened. A list made
    // later takes the delegate of the style it is made under, so before the
    // list exists only the box's own part of the change is due, which is
    // QWidget's while no size hint is kept and no line edit is laid out.
    if (event->type() == QEvent::StyleChange && !m_bSizeHintAsked && !isEditable() && !HasList())
    {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

bool CComboBox::HasList() const
{
    // The list lives in a popup window that QComboBox makes as its child.
    for (const QObject *child : children())
    {
        if (child->inherits("QComboBoxPrivateContainer"))
            return true;
    }
    return false;
}

QSize CComboBox::sizeHint() const
{
    m_bSizeHintAsked = true;
    return QComboBox::sizeHint();
}

QSize CComboBox::minimumSizeHint() const
{
    m_bSizeHintAsked = true;
    return QComboBox::minimumSizeHint();
}

void CComboBox::hidePopup()
{
    if (m_bListOpen)
        emit SigListClosed();
    m_bListOpen = false;
    QComboBox::hidePopup();
}

void CComboBox::showEvent(QShowEvent *event)
{
    if (m_bWidenOnShow)
    {
        const QSize hint = minimumSizeHint();
        if (hint.width() >= 0 && hint.height() >= 0)
            setMinimumWidth(hint.width() + 10);
    }
    QComboBox::showEvent(event);
}

void CComboBox::wheelEvent(QWheelEvent *event)
{
    if (WheelActsOn(this, event))
    {
        std::cout << "GUI::CComboBox::wheelEvent -> Proceed." << std::endl;
        QComboBox::wheelEvent(event);
    }
    else
    {
        std::cout << "GUI::CComboBox::wheelEvent -> Ignored." << std::endl;
    }
}

bool CComboBox::BlocksKey(QKeyEvent *event) const
{
    if (m_bPassUpDownKeys || (event->key() != Qt::Key_Down && event->key() != Qt::Key_Up))
        return false;
    std::cout << "GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent." << std::endl;
    // Accepted: the key ends here, neither changing the item nor reaching
    // the parent.
    event->accept();
    return true;
}

void CComboBox::keyPressEvent(QKeyEvent *event)
{
    if (!BlocksKey(event))
        QComboBox::keyPressEvent(event);
}

void CComboBox::keyReleaseEvent(QKeyEvent *event)
{
    if (!BlocksKey(event))
        QComboBox::keyReleaseEvent(event);
}

bool CComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
    {
        std::cout << "GUI::CComboBox::eventFilter() -> MouseButtonRelease." << std::endl;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton)
        {
            std::cout << "GUI::CComboBox::eventFilter() -> RightButton." << std::endl;
            return true;
        }
        if (mouse->button() == Qt::LeftButton)
            std::cout << "GUI::CComboBox::eventFilter() -> LeftButton." << std::endl;
    }
    return QComboBox::eventFilter(watched, event);
}

void CComboBox::OnContextMenu(const QPoint &position)
{
    const int row = view()->indexAt(position).row();
    if (row < 0 || row >= count())
        return;
    std::cout << "GUI::CComboBox::OnContextMenu() -> Index: " << row << std::endl;
    emit SigContextMenu(row, view()->mapToGlobal(position));
}

void CComboBox::OnCurrentIndexChanged(int index)
{
    QColor selection;
    const QVariant mark =
        GetStyleColor(QStringLiteral("STYLE_SELECTCOLOR"), selection) ? QVariant(selection) : QVariant();
    for (int i = 0; i < count(); ++i)
        setItemData(i, i == index ? mark : QVariant(), Qt::ForegroundRole);
}

void CComboBox::SetItemSelectable(int index, bool selectable)
{
    auto *standard = qobject_cast<QStandardItemModel *>(model());
    if (!standard || index < 0 || index >= count())
        return;
    QStandardItem *item = standard->itemFromIndex(standard->index(index, modelColumn(), rootModelIndex()));
    if (!item || item->isSelectable() == selectable)
        return;
    item->setSelectable(selectable);
    UpdateItemFonts();
    update();
}

int CComboBox::CountSelectableItems() const
{
    const auto *standard = qobject_cast<const QStandardItemModel *>(model());
    if (!standard)
        return 0;
    int selectable = 0;
    for (int row = 0; row < standard->rowCount(); ++row)
    {
        const QStandardItem *item = standard->item(row, 0);
        if (item && item->isSelectable())
            ++selectable;
    }
    return selectable;
}

void CComboBox::UpdateItemFonts()
{
    const auto *standard = qobject_cast<const QStandardItemModel *>(model());
    QFont italic = font();
    italic.setStyle(QFont::StyleItalic);
    for (int i = 0; i < count(); ++i)
    {
        const QStandardItem *item =
            standard ? standard->itemFromIndex(standard->index(i, modelColumn(), rootModelIndex())) : nullptr;
        setItemData(i, item && !item->isSelectable() ? QVariant(italic) : QVariant(), Qt::FontRole);
    }
}
} // namespace GUI

void SetCurrentIndexSilent(QComboBox *box, int index, bool block)
{
    if (!box || index < 0 || index >= box->count())
        return;
    const bool wasBlocked = box->signalsBlocked();
    if (wasBlocked != block)
        box->blockSignals(block);
    box->setCurrentIndex(index);
    if (wasBlocked != block)
        box->blockSignals(wasBlocked);
}

int FindComboIndexByData(const QComboBox *box, int value)
{
    if (!box)
        return -1;
    for (int i = 0; i < box->count(); ++i) {
        const QVariant data = box->itemData(i, Qt::UserRole);
        if (!data.isValid())
            continue;
        if (data.toInt() == value)
            return i;
    }
    return -1;
}
