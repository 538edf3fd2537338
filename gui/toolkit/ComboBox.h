// The drop-down list of every window and dock: a fixed height, the wheel
// only with keyboard focus, optionally Up and Down kept from changing the
// selection, a signal when the opened list closes, right clicks on list
// items reported (and never selecting), the current item optionally marked
// in the style's selection colour, and items that cannot be selected shown
// in italics.
#pragma once

#include <QComboBox>
#include <QPoint>

#include <climits>

namespace GUI
{
class CComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboBox(QWidget *parent = nullptr, bool markCurrentItem = false);
    ~CComboBox() override;

    // Only for a row in range and a QStandardItemModel; a change of the flag
    // updates the item fonts.
    void SetItemSelectable(int index, bool selectable);
    // 0 when the model is not a QStandardItemModel.
    int CountSelectableItems() const;
    void UpdateItemFonts();

    // False: Up and Down neither change the item nor reach the parent.
    bool m_bPassUpDownKeys = true;
    // A minimum width from the contents at each show.
    bool m_bWidenOnShow = false;
    // For the owner's use (the RAW window keeps the control's key here).
    int m_iTag = INT_MIN;

signals:
    // The list opened through showPopup was closed.
    void SigListClosed();
    // The row under a right click in the list and the click's global position.
    void SigContextMenu(int row, const QPoint &globalPosition);

public:
    void showPopup() override;
    void hidePopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void OnCurrentIndexChanged(int index);
    void OnContextMenu(const QPoint &position);

private:
    bool BlocksKey(QKeyEvent *event) const;
    // True once QComboBox has made the popup with the list.
    bool HasList() const;

    bool m_bMarkCurrentItem;
    bool m_bListOpen = false;
    // Set once a size hint was asked for: Qt keeps it until a style change.
    mutable bool m_bSizeHintAsked = false;
};
} // namespace GUI

// Sets the current index with the box's signals blocked or not as `block`
// says, restoring the previous blocking; an index outside the items changes
// nothing.
void SetCurrentIndexSilent(QComboBox *box, int index, bool block);
// The first item whose user-role data reads as `value`, -1 when none (also
// for a null or empty box). Items without data never match, not even 0;
// data of another type counts by QVariant's conversion to int ("3" is 3),
// and data that does not convert counts as 0.
int FindComboIndexByData(const QComboBox *box, int value);
