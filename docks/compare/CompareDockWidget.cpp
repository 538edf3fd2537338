/*
 * Shows a comparison view with a movable split in a dock, with buttons for the split's direction
 * and side and a luminance mode with its own strip. The control slots store the new state in the
 * dock or in the view's split, redo the icons where these depend on it, and call UpdateView. That
 * method hands the state to the strip and the view and decides which controls are enabled; showing
 * and resizing take the same path. A lock holds this redraw back while the state may go on
 * changing, and the next unlocked UpdateView shows the latest values.
 */
#include "docks/compare/CompareDockWidget.h"

#include "docks/compare/CompareLabel.h"
#include "docks/compare/CompareSplit.h"
#include "docks/compare/LuminanceLabel.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <iostream>

namespace
{
// The order is that of the button ids 0 to 3. RefreshIcons appends "Flipped" to these names, so
// the theme needs both forms, such as CompareVertikal and CompareVertikalFlipped.
const char *const kOrientationIcons[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1",
                                          "CompareDiagonal2"};
const char *const kLuminanceModeIcons[3] = {"CompareLuminanceSelect1", "CompareLuminanceSelect2",
                                            "CompareLuminanceSelect3"};
const char *const kOrientationTips[4] = {
    QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Vertikal"),
    QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Horizontal"),
    QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Diagonal1"),
    QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Diagonal2"),
};

// Looks the key up in the class's own translation context, so keys must be marked with the context
// "CCompareDockWidget" to be found.
QString ToolTip(const char *key)
{
    return QStringLiteral("<H4><p>") + CCompareDockWidget::tr(key) + QStringLiteral("</p></H4><p></p>");
}

// One at each end of a row shares the spare width and so keeps the buttons centred. The layout it
// is added to takes ownership.
QSpacerItem *Spacer() { return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

GUI::CPushButton *SquareButton(int edge, bool checkable, const char *tipKey, QWidget *parent)
{
    auto *button = new GUI::CPushButton(parent);
    button->setFixedSize(edge, edge);
    button->setCheckable(checkable);
    button->setChecked(false);
    button->setToolTip(ToolTip(tipKey));
    return button;
}
} // namespace

CCompareDockWidget::CCompareDockWidget(QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags), m_strTitle(tr("Compare Window"))
{
    setWindowTitle(m_strTitle);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setFixedSize(DockEdge(), DockEdge());

    auto *content = new QWidget(this);
    setWidget(content);
    content->adjustSize();
    auto *column = new QVBoxLayout(content);
    const int edge = ScaleToScreen(26, 1.0f);

    auto *orientationRow = new QHBoxLayout();
    column->addLayout(orientationRow);
    orientationRow->addItem(Spacer());
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    // idPressed comes from a user's press, also on the button that is already checked, but not
    // from setChecked. Reset must therefore set the split's mode itself.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    for (int i = 0; i < 4; ++i)
    {
        m_OrientationButtons[i] = SquareButton(edge, true, kOrientationTips[i], content);
        m_pOrientationGroup->addButton(m_OrientationButtons[i], i);
        orientationRow->addWidget(m_OrientationButtons[i], 0, Qt::AlignHCenter);
    }
    orientationRow->addSpacing(10);
    m_pFlipButton =
        SquareButton(edge, true, QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Buffer Flip"), content);
    m_pFlipButton->setIcon(QIcon::fromTheme(QStringLiteral("CompareBufferFlip"), QIcon()));
    orientationRow->addWidget(m_pFlipButton, 0, Qt::AlignHCenter);
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    orientationRow->addItem(Spacer());

    m_pView = new CCompareLabel(content);
    column->addWidget(m_pView);
    // UpdateView calls back into the view and the strip, so their own UpdateView must not emit
    // SigUpdate, or the two would call each other without end.
    connect(m_pView, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);

    auto *luminanceRow = new QHBoxLayout();
    column->addLayout(luminanceRow);
    luminanceRow->addItem(Spacer());
    m_pLuminanceToggle = SquareButton(
        edge, true, QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Luminance Toggle"), content);
    m_pLuminanceToggle->setIcon(QIcon::fromTheme(QStringLiteral("CompareLuminanceSelectOnOff"), QIcon()));
    luminanceRow->addWidget(m_pLuminanceToggle, 0, Qt::AlignRight);
    connect(m_pLuminanceToggle, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    m_pLuminanceModeButton = SquareButton(
        edge, false, QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Luminance Mode"), content);
    luminanceRow->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    m_pStrip = new CLuminanceLabel(content);
    m_pStrip->setFixedHeight(edge - 1);
    m_pStrip->setMinimumWidth(edge);
    m_pStrip->setMaximumWidth(20 * edge);
    m_pStrip->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Luminance Thresholds")));
    luminanceRow->addWidget(m_pStrip, 1, Qt::AlignBottom);
    connect(m_pStrip, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    luminanceRow->addItem(Spacer());

    // Has to come last: it uses the view, the strip and all the buttons, and it gives the
    // orientation and mode buttons their first icons.
    Reset();
}

int CCompareDockWidget::DockEdge()
{
    const int width = MP_UI_GetScreenWidth();
    // The edge is 342 for widths below 2560, 422 below 3840 and 532 from there on.
    const int s = width < 2560 ? 60 : (width < 3840 ? 140 : 250);
    return s + 282;
}

void CCompareDockWidget::Reset()
{
    SCompareSplit &split = m_pView->Split();
    split.m_bHover = false;
    split.m_bDragging = false;
    split.m_iMode = SCompareSplit::eNone;
    split.m_DragOffset = QPoint(0, 0);
    split.m_Split.Set(0.0f);
    split.m_ImageRect.Set(0, 0, 0, 0);
    m_pStrip->ResetMarkers();
    m_OrientationButtons[0]->setChecked(true);
    split.m_iMode = SCompareSplit::eVertical;
    split.m_Split.Set(0.5f);
    // If the button was checked, toggled runs OnFlipSide at once, and with it an UpdateView in the
    // middle of the reset; the luminance toggle below does the same. When neither was checked,
    // Reset itself does not redraw.
    m_pFlipButton->setChecked(false);
    m_pLuminanceToggle->setChecked(false);
    m_bFlipSide = false;
    m_bLuminanceOn = false;
    m_iLuminanceMode = 0;
    m_bGrey = false;
    // Lifts the lock directly, without the message or the redraw of SetUpdateLocked.
    m_bUpdateLocked = false;
    RefreshIcons();
}

// True means only that the dock is visible: while updates are locked, UpdateView returns without
// drawing and the result is still true.
bool CCompareDockWidget::Refresh()
{
    if (!isVisible())
        return false;
    UpdateView();
    return true;
}

// The lock is a plain flag and does not count: after two calls that lock, one unlock releases it.
// Unlocking redraws only when asked to and while visible; otherwise the changes wait for the next
// UpdateView.
void CCompareDockWidget::SetUpdateLocked(bool locked, bool refresh)
{
    if (locked == m_bUpdateLocked)
        return;
    m_bUpdateLocked = locked;
    std::cout << "CCompareDockWidget::SetUpdateLocked(): " << (locked ? "1" : "0") << std::endl;
    if (!locked && refresh && isVisible())
        UpdateView();
}

void CCompareDockWidget::ApplySizeRule()
{
    const int edge = DockEdge();
    if (isFloating())
    {
        // Both limits are needed, since setFixedSize had set minimum and maximum alike; without
        // the new maximum a floating dock could not be enlarged.
        setMinimumSize(edge, edge);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    else
        setFixedSize(edge, edge);
}

void CCompareDockWidget::UpdateDockSize(bool adjust)
{
    ApplySizeRule();
    if (isFloating() && adjust)
        adjustSize();
}

void CCompareDockWidget::UpdateView()
{
    if (m_bUpdateLocked)
        return;
    // 0 stands for luminance off, 1 to 3 for the three modes: m_iLuminanceMode 2 is passed as 3
    // when on. The chosen mode survives switching off and on.
    const int mode = m_bLuminanceOn ? m_iLuminanceMode + 1 : 0;
    setWindowTitle(m_strTitle);
    // The strip goes first because the view is handed the strip and should find it in the same
    // mode.
    m_pStrip->UpdateView(mode);
    m_pView->UpdateView(mode, m_bFlipSide, m_bGrey, m_pStrip);
    // Asked after the view's update, so the buttons follow the split as that update left it.
    const bool valid = m_pView->Split().IsValid();
    for (GUI::CPushButton *button : m_OrientationButtons)
        button->setEnabled(valid);
    m_pFlipButton->setEnabled(valid);
    m_pLuminanceModeButton->setEnabled(m_bLuminanceOn);
    m_pStrip->setEnabled(m_bLuminanceOn);
    repaint();
}

void CCompareDockWidget::RefreshIcons()
{
    for (int i = 0; i < 4; ++i)
    {
        QString name = QString::fromLatin1(kOrientationIcons[i]);
        if (m_bFlipSide)
            name += QStringLiteral("Flipped");
        m_OrientationButtons[i]->setIcon(QIcon::fromTheme(name, QIcon()));
    }
    m_pLuminanceModeButton->setIcon(
        QIcon::fromTheme(QString::fromLatin1(kLuminanceModeIcons[m_iLuminanceMode % 3]), QIcon()));
}

void CCompareDockWidget::closeEvent(QCloseEvent *event)
{
    // Sent before the base class handles the event, so directly connected receivers run while the
    // dock is still shown.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void CCompareDockWidget::showEvent(QShowEvent *event)
{
    // Floating state or screen width may have changed while the dock was hidden, so the size
    // limits are set again before drawing.
    ApplySizeRule();
    UpdateView();
    QDockWidget::showEvent(event);
}

void CCompareDockWidget::resizeEvent(QResizeEvent *event)
{
    UpdateView();
    QDockWidget::resizeEvent(event);
}

void CCompareDockWidget::OnUpdate() { UpdateView(); }

void CCompareDockWidget::OnOrientationChanged(int id)
{
    if (id >= 0 && id < 4)
    {
        // Ids 0 to 3 become modes 1 to 4, so the mode values must keep the order of the buttons.
        // Each press also moves the split back to the middle.
        m_pView->Split().m_iMode = id + 1;
        m_pView->Split().m_Split.Set(0.5f);
    }
    UpdateView();
}

void CCompareDockWidget::OnFlipSide(bool flip)
{
    m_bFlipSide = flip;
    RefreshIcons();
    UpdateView();
}

void CCompareDockWidget::OnGreyEnable(bool grey)
{
    m_bGrey = grey;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceEnable(bool on)
{
    m_bLuminanceOn = on;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Cycles 0, 1, 2 and back to 0, which keeps the value a valid index for the icon table.
    m_iLuminanceMode = (m_iLuminanceMode + 1) % 3;
    RefreshIcons();
    UpdateView();
}
