/*
 * A horizontal slider that reports value changes through its own signal, jumps to a clicked groove
 * position and returns to a reset value on a double-click of the handle. Values change by two
 * routes: SetValue blocks Qt's signals and reports by itself, while Qt's own setValue, used by
 * dragging, wheel and reset, arrives in ValueChanged. Both compare with m_iLastReportedValue, so a
 * value already reported is not reported again. The mouse handlers share flags that tell a jump
 * from a reset, and the style sheet follows the value.
 */
#include "gui/toolkit/OpacitySlider.h"

#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/WheelFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cstdio>

namespace
{
// Keys other than the arrows act at most once per this many milliseconds.
constexpr int kKeyThrottleMs = 100;

// Truncates: 0..255 gives 127.
int Midpoint(int minimum, int maximum) { return (minimum + maximum) / 2; }
} // namespace

namespace GUI
{
COpacitySlider::COpacitySlider(int minimum, int maximum, QWidget *parent)
    : COpacityBase<QSlider>(parent), m_iResetValue(Midpoint(minimum, maximum)),
      m_iReferenceValue(Midpoint(minimum, maximum)), m_iLastReportedValue(Midpoint(minimum, maximum))
{
    m_KeyThrottle.setSingleShot(true);
    m_KeyThrottle.setInterval(kKeyThrottleMs);
    // The range must come before the value: QSlider starts with 0..99 and would cut a midpoint of
    // 127 to 99. Both come before the connects, so construction reports nothing.
    setRange(minimum, maximum);
    setValue(Midpoint(minimum, maximum));
    setOrientation(Qt::Horizontal);
    setSingleStep(1);
    // Page actions then leave the value alone; a click on the groove is answered in
    // mouseReleaseEvent instead.
    setPageStep(0);
    connect(this, &QAbstractSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QAbstractSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

COpacitySlider::~COpacitySlider() = default;

int COpacitySlider::Clamped(int value) const
{
    // std::clamp requires lo <= hi.
    const int lo = std::min(minimum(), maximum());
    const int hi = std::max(minimum(), maximum());
    return std::clamp(value, lo, hi);
}

// Returns whether the value changed. Clamping comes first, so a step beyond the end of the range
// compares equal there and ends without a signal.
bool COpacitySlider::SetValue(int value, bool silent)
{
    const int v = Clamped(value);
    if (v == this->value())
        return false;
    blockSignals(true);
    setValue(v);
    blockSignals(false);
    // ValueChanged did not run while signals were blocked, so its report is made here. A silent
    // change is still recorded as reported.
    if (this->value() != m_iLastReportedValue)
    {
        if (!silent)
            emit SigValueChanged();
        m_iLastReportedValue = this->value();
    }
    // A hidden slider gets its sheet in showEvent.
    if (isVisible())
        UpdateStyleSheet();
    return true;
}

// Clamped to the range in force now, so set the range before the reset value.
void COpacitySlider::SetResetValue(int value) { m_iResetValue = Clamped(value); }

void COpacitySlider::SetReferenceValue(int value) { m_iReferenceValue = Clamped(value); }

// `stops` is the stop list of a left-to-right gradient, such as "stop:0 black, stop:1 white".
void COpacitySlider::SetGrooveStyle(const QString &stops)
{
    if (stops.isEmpty())
        m_strGrooveStyle.clear();
    else
        m_strGrooveStyle =
            QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ") +
            stops + QStringLiteral("); }");
    if (isVisible())
        UpdateStyleSheet();
}

int COpacitySlider::EffectiveSingleStep() const
{
    // The tenfold step needs Shift alone; Ctrl+Shift gives the plain step.
    const int step = singleStep();
    if (m_bShiftStep && QApplication::keyboardModifiers() == Qt::ShiftModifier)
        return step * 10;
    return step;
}

QString COpacitySlider::HandleStyleSheet() const
{
    QString sheet = QStringLiteral("QSlider::handle:horizontal { background: COLOR_TAG0; }"
                                   "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }");
    sheet.replace(QStringLiteral("COLOR_TAG0"), m_HandleColor.name());
    sheet.replace(QStringLiteral("COLOR_TAG1"), m_HandleColor.lighter(130).name());
    return sheet;
}

void COpacitySlider::UpdateStyleSheet()
{
    // The handle is coloured only away from the reference value. Setting an unchanged sheet is
    // avoided because Qt would restyle the widget each time.
    QString sheet = m_strGrooveStyle;
    if (m_bReferenceMarking && value() != m_iReferenceValue)
        sheet += HandleStyleSheet();
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void COpacitySlider::SingleStepMinus()
{
    if (isEnabled())
        SetValue(value() - EffectiveSingleStep(), false);
}

void COpacitySlider::SingleStepPlus()
{
    if (!isEnabled())
        return;
    // Leaving an uneven minimum lands on a multiple of the step: from minimum 1 with step 10, 11
    // becomes 10, and the next steps give 20 and 30. A step of 0 must skip the remainder test,
    // which would divide by zero.
    const int step = EffectiveSingleStep();
    int next = value() + step;
    if (m_bQuantizedSteps && step != 0 && value() == minimum() && next % step != 0)
    {
        std::printf("GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised.\n");
        next = (next / step) * step;
    }
    SetValue(next, false);
}

// Arrow keys are consumed here, before Qt dispatches to keyPressEvent, so the key throttle does
// not slow them and Qt's own arrow handling does not step a second time.
bool COpacitySlider::event(QEvent *event)
{
    switch (event->type())
    {
    case QEvent::KeyPress:
    {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Down)
        {
            std::printf("GUI::COpacitySlider::event() -> Key: Qt::Key_Left / Qt::Key_Down\n");
            if (isEnabled())
                SetValue(value() - EffectiveSingleStep(), false);
            event->accept();
            return true;
        }
        if (key == Qt::Key_Right || key == Qt::Key_Up)
        {
            std::printf("GUI::COpacitySlider::event() -> Key: Qt::Key_Right / Qt::Key_Up\n");
            SingleStepPlus();
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        UpdateHover(static_cast<QHoverEvent *>(event)->position().toPoint());
        break;
    default:
        break;
    }
    return QSlider::event(event);
}

void COpacitySlider::keyPressEvent(QKeyEvent *event)
{
    // Home, End and the page keys: a key held or hammered would otherwise
    // start a recalculation per press.
    if (m_KeyThrottle.isActive())
        return;
    QAbstractSlider::keyPressEvent(event);
    // Started after the key was handled, so a slow recalculation does not use up the pause. With
    // quick handling, presses at 0, 60 and 120 ms act at 0 and 120.
    m_KeyThrottle.start();
}

bool COpacitySlider::IsOnHandle(const QPoint &position) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).contains(position);
}

// Maps a pointer x to the value that centres the handle there. With groove 0..109, a handle 10
// wide and range 0..99, the left edge travels over 0..99 and half is 4, so x = 59 gives p = 55 and
// value 55.
int COpacitySlider::ValueAtPosition(int x) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int handleWidth = handle.right() - handle.left() + 1;
    const int s0 = groove.left();
    const int s1 = std::max(groove.right() - handleWidth, s0);
    // The groove leaves the handle no room to travel; the division below would be by zero.
    if (s1 == s0)
        return minimum();
    const int half = (handle.left() + handle.right()) / 2 - handle.left();
    const int p = std::clamp(x - half, s0, s1);
    return minimum() + RoundToInt(float(maximum() - minimum()) * float(p - s0) / float(s1 - s0));
}

void COpacitySlider::mousePressEvent(QMouseEvent *event)
{
    // Qt delivers the second click of a double-click as a press before the
    // double-click event; that press belongs to the click that jumped and
    // must not clear the mark, or the double-click would reset the jump.
    const bool secondClickOfJump =
        m_JumpClock.isValid() && m_JumpClock.elapsed() <= QApplication::doubleClickInterval();
    // Before the first jump the clock is invalid and the mark is cleared; later, a press after the
    // double-click interval clears it, so a double-click on the handle can reset again.
    if (!secondClickOfJump)
        m_bJumpedOnRelease = false;
    QSlider::mousePressEvent(event);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the release position counts, so a drag that ends with the pointer off the handle also
    // takes its value from x.
    const QPoint position = event->position().toPoint();
    if (!IsOnHandle(position) && !m_bResetByDoubleClick)
    {
        SetValue(ValueAtPosition(position.x()), false);
        UpdateHover(position);
        m_bJumpedOnRelease = true;
        m_JumpClock.start();
    }
    // The reset moves the handle away from the pointer, so the release that ends the double-click
    // would look like a groove click and undo it. The flag covers just that one release.
    m_bResetByDoubleClick = false;
    QSlider::mouseReleaseEvent(event);
}

// A jump brings the handle under the pointer, so the second click of a quick pair on the groove
// does hit the handle; m_bJumpedOnRelease keeps it from resetting the value just chosen.
void COpacitySlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    if (IsOnHandle(position) && !m_bJumpedOnRelease)
    {
        // The second press of the double-click took hold of the handle; let
        // go of it first, so the reset is a complete action for the row and
        // not a drag that never ends.
        if (isSliderDown())
            setSliderDown(false);
        // With signals, so ValueChanged reports the reset.
        setValue(m_iResetValue);
        // The handle moved while the pointer stood still, so no hover event would refresh the
        // highlight.
        UpdateHover(position);
        m_bResetByDoubleClick = true;
    }
    QSlider::mouseDoubleClickEvent(event);
}

void COpacitySlider::wheelEvent(QWheelEvent *event)
{
    if (WheelActsOn(this, event))
        QAbstractSlider::wheelEvent(event);
}

void COpacitySlider::focusInEvent(QFocusEvent *event)
{
    // The wheel may give focus only while the slider already has it; after focusOutEvent,
    // StrongFocus allows Tab and click, so scrolling past does not capture the slider.
    setFocusPolicy(Qt::WheelFocus);
    QSlider::focusInEvent(event);
}

void COpacitySlider::focusOutEvent(QFocusEvent *event)
{
    setFocusPolicy(Qt::StrongFocus);
    QSlider::focusOutEvent(event);
}

void COpacitySlider::UpdateHover(const QPoint &position)
{
    // Repaints only when the pointer enters or leaves the handle, not on each hover move;
    // paintEvent reads the stored control.
    const int hovered = IsOnHandle(position) ? int(QStyle::SC_SliderHandle) : 0;
    if (hovered == m_iHoveredControl)
        return;
    m_iHoveredControl = hovered;
    update();
}

void COpacitySlider::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = QStyle::SubControls(m_iHoveredControl);
    QPainter painter(this);
    // Set before the style draws, so groove and handle fade together.
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void COpacitySlider::showEvent(QShowEvent *event)
{
    // Catches up on value and groove changes made while hidden, when SetValue and SetGrooveStyle
    // skip the sheet.
    UpdateStyleSheet();
    QSlider::showEvent(event);
}

void COpacitySlider::ValueChanged()
{
    // The sheet is updated before the signal, so listeners find the handle colour already matching
    // the value.
    UpdateStyleSheet();
    if (value() != m_iLastReportedValue)
    {
        emit SigValueChanged();
        m_iLastReportedValue = value();
    }
}

void COpacitySlider::SliderReleased()
{
    UpdateStyleSheet();
    emit SigSliderReleased();
}
} // namespace GUI
