// The push button of every window, and its context-menu and faded forms.
// A CPushButton is never a default button, so Return in a dialog does not
// press it by accident.
#pragma once

#include "gui/toolkit/OpacityWidgets.h"

#include <QColor>
#include <QIcon>
#include <QPushButton>

#include <climits>

class QAbstractButton;

namespace GUI
{
class CPushButton : public QPushButton
{
    Q_OBJECT

public:
    // `wheelWhileDisabled`: the button still sees wheel events while it is
    // disabled (a disabled widget otherwise gets none).
    explicit CPushButton(QWidget *parent = nullptr, bool wheelWhileDisabled = false);
    CPushButton(const QString &text, QWidget *parent = nullptr, bool wheelWhileDisabled = false);
    CPushButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr, bool wheelWhileDisabled = false);
    ~CPushButton() override;

    // The icons shown while enabled and while disabled (a null disabled icon
    // keeps the normal one); set at once and again at every show or change
    // of the enabled state. Clears the index.
    void SetIcons(const QIcon &normal, const QIcon &disabled);
    // A 2-pixel border in the border colour, or no sheet; the sheet is set
    // only when it changes.
    void SetBorderVisible(bool visible);
    void SetIndex(int index) { m_iIndex = index; }
    int Index() const { return m_iIndex; }
    // Off: no tooltip is shown, and one that shows is hidden.
    void SetTooltipsEnabled(bool enabled) { m_bTooltipsEnabled = enabled; }
    // Off: the text is left as set, also beside an icon.
    void SetAdjustText(bool adjust) { m_bAdjustText = adjust; }
    void SetBorderColor(const QColor &color) { m_BorderColor = color; }

    // The index before an owner sets one.
    static constexpr int kNoIndex = INT_MIN;

signals:
    // The pointer entered or left the enabled button.
    void SigEnter();
    void SigLeave();

protected:
    bool event(QEvent *event) override;

private:
    void Init();
    void UpdateIcon();
    void AdjustText();

    bool m_bWheelWhileDisabled;
    bool m_bTooltipsEnabled = true;
    bool m_bAdjustText = true;
    QColor m_BorderColor = Qt::red;
    // Two blanks between an icon and the text.
    QString m_strTextPrefix = QStringLiteral("  ");
    QIcon m_NormalIcon;
    QIcon m_DisabledIcon;
    int m_iIndex = kNoIndex;
};

// Reports a right click with its menu id so that the owner can open a
// context menu.
class CContextMenuPushButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CContextMenuPushButton(QWidget *parent = nullptr);
    ~CContextMenuPushButton() override;

    // -1: no context menu.
    void SetMenuId(int id) { m_iMenuId = id; }
    void SetMenuOnlyWhenChecked(bool onlyWhenChecked) { m_bMenuOnlyWhenChecked = onlyWhenChecked; }

signals:
    // The menu id and the global position of the request.
    void SigContextMenu(int menuId, const QPoint &globalPosition);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int m_iMenuId = -1;
    bool m_bMenuOnlyWhenChecked = false;
};

// A push button painted faded by its opacity.
class COpacityPushButton : public COpacityBase<CPushButton>
{
    Q_OBJECT

public:
    explicit COpacityPushButton(QWidget *parent = nullptr);
    ~COpacityPushButton() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
} // namespace GUI

// Sets the check state with the button's signals blocked when `block` is
// set; afterwards its signals are unblocked in every case.
void SetCheckedSilent(QAbstractButton *button, bool checked, bool block);
// The green headline look: the coloured style for checkable buttons, the
// gradient style for the others.
void ApplyHeadlineButtonStyle(QAbstractButton *button);
