/*
 * Joins a captioned slider and an optional spin box into one row with a single integer value. A
 * change in either part goes through SliderUpdated() or SpinBoxUpdated() to ApplyValue(), which
 * brings the other part into step, and then to ReportFinished(), which tells the owner. SetValue()
 * takes the same path but can be silent. The spin box is made late, by MakeSpinBox() at the first
 * show, size query or access, so until then its range, width and enabled state wait in members of
 * the row.
 */
#include "gui/toolkit/Slider.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/LayoutFactories.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/OpacitySlider.h"
#include "gui/toolkit/OpacityWidgets.h"
#include "gui/toolkit/SpinBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace
{
// Integer division drops the half: 0..99 gives 49.
int SliderMidpoint(int minimum, int maximum) { return (minimum + maximum) / 2; }

// Caption font sizes grow with the desktop like the rest of the interface.
QString FontSizeStyle(int nominal)
{
    const int screen = MP_UI_GetScreenWidth();
    int size = nominal;
    // The two steps add up: a nominal 9 becomes 11 from 2560 pixels on and 13 from 3840.
    if (screen >= 2560)
        size += 2;
    if (screen >= 3840)
        size += 2;
    return QStringLiteral("font: %1px;").arg(size);
}

// The step from the width of the range, widest first.
struct SStepRow
{
    int minWidth;
    int step;
};
// GetDefaultSingleStep() takes the first row that fits, so the widths have to fall from row to
// row. A range of 0..100 passes over 150 and meets 60, which gives a step of 5; widths below 30
// match no row and give 1.
constexpr SStepRow kDefaultSteps[] = {{15000, 1000}, {7500, 500}, {3000, 250}, {1500, 100}, {750, 50},
                                      {300, 25},     {150, 10},   {60, 5},     {30, 2}};
} // namespace

namespace GUI
{
CSlider::CSlider(QWidget *parent, const QString &title, const QString &minimumText, const QString &maximumText)
    : QWidget(parent), m_iMinimum(0), m_iMaximum(100), m_iValue(50), m_iLastReportedValue(50), m_bHasSpinBox(false)
{
    Init(title, minimumText, maximumText, QString(), 0);
}

CSlider::CSlider(QWidget *parent, const QString &title, const QString &minimumText, const QString &maximumText,
                 const QString &unitText, int minimum, int maximum, int spinBoxWidth)
    : QWidget(parent), m_iMinimum(minimum), m_iMaximum(maximum), m_iValue(SliderMidpoint(minimum, maximum)),
      m_iLastReportedValue(SliderMidpoint(minimum, maximum)), m_bHasSpinBox(true)
{
    Init(title, minimumText, maximumText, unitText, spinBoxWidth);
}

CSlider::~CSlider() = default;

void CSlider::Init(const QString &title, QString minimumText, QString maximumText, const QString &unitText,
                   int spinBoxWidth)
{
    // 1.
    if (minimumText.isEmpty())
        minimumText = QString::number(m_iMinimum);
    if (maximumText.isEmpty())
        maximumText = QString::number(m_iMaximum);
    const int midpoint = SliderMidpoint(m_iMinimum, m_iMaximum);

    // 3. Caption grid above the slider.
    QVBoxLayout *rows = NewVBoxLayout();
    setLayout(rows);
    QGridLayout *caption = NewGridLayout();
    QHBoxLayout *columns[3] = {NewHBoxLayout(), NewHBoxLayout(), NewHBoxLayout()};
    for (int c = 0; c < 3; ++c)
        caption->addLayout(columns[c], 0, c);
    QHBoxLayout *sliderRow = NewHBoxLayout();
    rows->setSpacing(4);
    rows->addLayout(caption);
    rows->addLayout(sliderRow);

    // 4.
    m_pMinimumLabel = new COpacityLabel(minimumText, this);
    m_pMaximumLabel = new COpacityLabel(maximumText, this);
    m_pTitleLabel = new COpacityLabel(title, this);
    m_pMinimumLabel->SetOwnStyleSheet(FontSizeStyle(9));
    m_pMaximumLabel->SetOwnStyleSheet(FontSizeStyle(9));
    m_pTitleLabel->SetOwnStyleSheet(FontSizeStyle(12));

    // 5.
    columns[0]->addWidget(m_pMinimumLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    columns[0]->addStretch();

    // 6.
    if (m_bHasSpinBox)
    {
        columns[1]->addSpacing(2);
        m_pUnitLabel = new COpacityLabel(unitText, this);
        m_pUnitLabel->SetOwnStyleSheet(FontSizeStyle(10));
        // The title shares the left column, behind its stretch, so it is pushed towards the spin
        // box in the right column.
        columns[0]->addWidget(m_pTitleLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        // The spin box's place, first in its column; MakeSpinBox puts it
        // there.
        m_pSpinBoxColumn = columns[2];
        m_iSpinBoxWidth = spinBoxWidth;
        columns[2]->addSpacing(2);
        columns[2]->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    else
    {
        columns[1]->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
    }

    // 7.
    columns[2]->addStretch();
    columns[2]->addWidget(m_pMaximumLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    // 8.
    m_pSlider = new COpacitySlider(m_iMinimum, m_iMaximum, this);
    // Set before the connections below, so that filling in the start value does not run
    // SliderUpdated().
    m_pSlider->SetValue(midpoint, true);
    sliderRow->addWidget(m_pSlider);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    // The release needs its own connection: SliderUpdated() returns early while the handle is
    // down, so a handle let go without a further move would otherwise not be reported.
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);
    m_pSlider->setSingleStep(std::clamp(GetDefaultSingleStep(), 1, 1000));
    SetOpacity(1.0f);
}

int CSlider::GetDefaultSingleStep() const
{
    const int width = m_iMaximum - m_iMinimum;
    for (const SStepRow &row : kDefaultSteps)
        if (width >= row.minWidth)
            return row.step;
    return 1;
}

void CSlider::MakeSpinBox()
{
    // The box is made once; a row built without one has no column for it and leaves here each
    // time.
    if (m_pSpinBox || !m_pSpinBoxColumn)
        return;
    // 1. The box as it was set up with the row, at the row's value.
    auto *box = new CSpinBoxExt(this, m_iMinimum, m_iMaximum);
    // Stored before the steps below, so that a size query during them meets the guard above
    // instead of making a second box.
    m_pSpinBox = box;
    if (m_iSpinBoxWidth > 0)
        box->setFixedWidth(ScaleToScreen(m_iSpinBoxWidth, 1.5f));
    box->SetValue(m_iValue, true);
    m_pSpinBoxColumn->insertWidget(0, box, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(box, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
    if (!m_bSpinBoxEnabled)
        box->setEnabled(false);

    // 2. Tab goes from the box to the slider below it, as it did when the box
    //    was made before the slider: a new child joins the end of its
    //    window's focus chain, so it is moved to just after the row.
    const Qt::FocusPolicy policy = focusPolicy();
    // setTabOrder() can pass over a widget that takes no focus, so such a row accepts it just for
    // this call.
    if (policy == Qt::NoFocus)
        setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(this, box);
    if (policy == Qt::NoFocus)
        setFocusPolicy(policy);

    // 3. A row already on screen shows it at once.
    if (isVisible())
        box->show();
}

CSpinBoxExt *CSlider::SpinBox() const
{
    // The first access makes the box, even through a const row; the result is null only for a row
    // built without one.
    const_cast<CSlider *>(this)->MakeSpinBox();
    return m_pSpinBox;
}

QSize CSlider::sizeHint() const
{
    // The box counts towards the row's size, so it has to exist before the layout is asked;
    // otherwise the hint could change once the row is shown.
    const_cast<CSlider *>(this)->MakeSpinBox();
    return QWidget::sizeHint();
}

QSize CSlider::minimumSizeHint() const
{
    const_cast<CSlider *>(this)->MakeSpinBox();
    return QWidget::minimumSizeHint();
}

void CSlider::showEvent(QShowEvent *event)
{
    MakeSpinBox();
    QWidget::showEvent(event);
}

int CSlider::GetSingleStep() const { return m_pSlider ? m_pSlider->singleStep() : 0; }

bool CSlider::ApplyValue(int value)
{
    // The bounds are ordered first because std::clamp is undefined when the lower one is greater.
    const int v = std::clamp(value, std::min(m_iMinimum, m_iMaximum), std::max(m_iMinimum, m_iMaximum));
    bool partChanged = false;
    if (m_pSlider)
        partChanged = m_pSlider->SetValue(v, true) || partChanged;
    // The call stands left of `||` so that the box is set even when the slider has already
    // changed.
    if (m_pSpinBox)
        partChanged = m_pSpinBox->SetValue(v, true) || partChanged;
    if (v != m_iValue)
    {
        m_iValue = v;
        return true;
    }
    return partChanged;
}

void CSlider::ReportFinished(bool silent)
{
    // A silent change is noted as reported too, so a later call does not announce it. The pending
    // flag also finishes a live drag: from 50 to 60, SliderUpdated() has already sent
    // SigValueChanged and noted 60, so the release at 60 sends only SigControlFinished.
    if (m_iValue != m_iLastReportedValue)
    {
        if (!silent)
            emit SigValueChanged();
        m_bControlFinishedPending = true;
        m_iLastReportedValue = m_iValue;
    }
    if (m_bControlFinishedPending)
    {
        m_bControlFinishedPending = false;
        if (!silent)
            emit SigControlFinished();
    }
}

void CSlider::SliderUpdated()
{
    ApplyValue(m_pSlider->value());
    // While the handle is down the spin box follows, but the owner hears of it only with live
    // update on; without it, a drag from 50 to 60 sends both signals at the release.
    if (m_pSlider->isSliderDown())
    {
        if (m_bLiveUpdate && m_iValue != m_iLastReportedValue)
        {
            emit SigValueChanged();
            m_bControlFinishedPending = true;
            m_iLastReportedValue = m_iValue;
        }
        return;
    }
    ReportFinished(false);
}

void CSlider::SpinBoxUpdated()
{
    ApplyValue(m_pSpinBox->value());
    ReportFinished(false);
}

void CSlider::SetValue(int value, bool silent)
{
    if (!ApplyValue(value))
        return;
    ReportFinished(silent);
}

void CSlider::SetNormalizedValue(float t, bool silent) { SetValue(LerpClamped(m_iMinimum, m_iMaximum, t), silent); }

float CSlider::GetNormalizedValue() const
{
    const int width = m_iMaximum - m_iMinimum;
    // An empty range would divide by zero and a reversed one has no usable width, so both answer
    // 0. For -50..50, a value of 0 gives 50 / 100 = 0.5.
    if (width <= 0)
        return 0.0f;
    return std::clamp(float(m_iValue - m_iMinimum) / float(width), 0.0f, 1.0f);
}

void CSlider::SetResetValue(int value)
{
    if (m_pSlider)
        m_pSlider->SetResetValue(value);
}

void CSlider::SetNormalizedResetValue(float t) { SetResetValue(LerpClamped(m_iMinimum, m_iMaximum, t)); }

void CSlider::SetNormalizedReferenceValue(float t)
{
    if (m_pSlider)
        m_pSlider->SetReferenceValue(LerpClamped(m_iMinimum, m_iMaximum, t));
}

void CSlider::SetSingleStep(int step)
{
    // Zero or less brings back the step for the range, 5 for 0..100; larger requests end at 1000.
    if (step <= 0)
        step = GetDefaultSingleStep();
    if (m_pSlider)
        m_pSlider->setSingleStep(std::clamp(step, 1, 1000));
}

void CSlider::SetQuantizedSteps(bool on)
{
    if (m_pSlider)
        m_pSlider->SetQuantizedSteps(on);
}

void CSlider::EnableShiftStep(bool on)
{
    if (m_pSlider)
        m_pSlider->EnableShiftStep(on);
}

void CSlider::EnableReferenceValue(bool on)
{
    if (m_pSlider)
        m_pSlider->EnableReferenceValue(on);
}

void CSlider::SetHandleColor(const QColor &color)
{
    if (m_pSlider)
        m_pSlider->SetHandleColor(color);
}

bool CSlider::IsAtReferenceValue() const
{
    // With the marking off the answer is false, even where the two values agree.
    return m_pSlider && m_pSlider->IsReferenceMarking() && m_pSlider->value() == m_pSlider->GetReferenceValue();
}

void CSlider::SetGrooveStyle(const QString &stops)
{
    if (m_pSlider)
        m_pSlider->SetGrooveStyle(stops);
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    if (m_pSlider)
        m_pSlider->triggerAction(action);
}

void CSlider::SetEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->setEnabled(enabled);
    // Kept for a box that does not exist yet; MakeSpinBox() applies it.
    m_bSpinBoxEnabled = enabled;
    if (m_pSpinBox)
        m_pSpinBox->setEnabled(enabled);
}

bool CSlider::IsEnabled() const
{
    if (m_pSlider && m_pSlider->isEnabled())
        return true;
    // A box not made yet would be enabled where it is not disabled itself
    // and the row is.
    if (!m_pSpinBox)
        return m_pSpinBoxColumn && m_bSpinBoxEnabled && isEnabled();
    return m_pSpinBox->isEnabled();
}

void CSlider::SetOpacity(float opacity)
{
    // The spin box cannot be faded, and a half-faded row reads as broken.
    if (m_bHasSpinBox)
        opacity = 1.0f;
    // The unit label is null in a row without a spin box.
    for (COpacityLabel *label : {m_pMinimumLabel, m_pMaximumLabel, m_pTitleLabel, m_pUnitLabel})
        if (label)
            label->SetOpacity(opacity);
    if (m_pSlider)
        m_pSlider->SetOpacity(opacity);
}

void CSlider::SingleStepMinus()
{
    if (m_pSlider)
        m_pSlider->SingleStepMinus();
}

void CSlider::SingleStepPlus()
{
    if (m_pSlider)
        m_pSlider->SingleStepPlus();
}

bool CSlider::event(QEvent *event)
{
    // Key presses bypass QWidget::event(), so QWidget's own key handling does not run for the row.
    if (event->type() != QEvent::KeyPress)
        return QWidget::event(event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
    {
        // The spin box has already taken over the typed value; the key must
        // not reach the dialog.
        if (m_pSpinBox && m_pSpinBox->hasFocus() && m_pSlider)
        {
            m_pSlider->setFocus(Qt::OtherFocusReason);
            std::printf("GUI::CSlider::event() -> Focus of spinbox removed.\n");
        }
        event->accept();
        return true;
    }
    // Other keys continue to the parent.
    return false;
}
} // namespace GUI
