#include "gui/toolkit/ParameterSlider.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/SpinBoxes.h"
#include "gui/toolkit/WheelFocus.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

namespace
{
// The single step that selects the automatic one.
constexpr int kAutomaticStep = 5;
// A second press on the handle within this time resets to the default.
constexpr double kDoublePressMs = 200.0;
constexpr int kSpacerWidth = 4;
const char *const kNoButtonsSheet =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// A step that gives about twenty steps over the range, from a short list of
// round numbers.
int AutomaticStep(int minimum, int maximum)
{
    const int n = static_cast<int>((static_cast<double>(maximum) - minimum) / 20.0 + 0.1);
    struct SBand
    {
        int upTo;
        int step;
    };
    static const SBand kBands[] = {{1, 1},     {2, 2},     {7, 5},       {15, 10},     {36, 25},
                                   {74, 50},   {174, 100}, {374, 250},   {749, 500},   {1499, 1000},
                                   {2999, 2000}, {5999, 4000}};
    for (const SBand &band : kBands)
    {
        if (n <= band.upTo)
            return band.step;
    }
    return 8000;
}

// Below 2560, from 2560, from 3840 pixels of desktop width.
int ByScreen(int narrow, int wide, int widest)
{
    const int width = MP_UI_GetScreenWidth();
    return width >= 3840 ? widest : width >= 2560 ? wide : narrow;
}

// Width added to the number-field group on wider desktops.
int ExtraWidth() { return ByScreen(60, 140, 250); }

// A fraction limited to 0..1; NaN counts as 0.
double UnitFraction(float fraction) { return fraction > 0.0f ? std::min(static_cast<double>(fraction), 1.0) : 0.0; }

int ClampToRange(const QAbstractSlider &slider, long long value)
{
    return static_cast<int>(std::clamp<long long>(value, slider.minimum(), slider.maximum()));
}
} // namespace

// --- _QSlider ----------------------------------------------------------------

_QSlider::_QSlider(QWidget *parent) : QSlider(parent) {}

_QSlider::~_QSlider() = default;

void _QSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isSliderDown() && width() > 0)
    {
        // A click on the groove: the value under the pointer, the range
        // widened by one step at either end so that both ends can be hit.
        const float x = static_cast<float>(event->position().x());
        const float span = static_cast<float>(maximum()) - static_cast<float>(minimum()) + 2.0f;
        const float value = x / static_cast<float>(width()) * span + (static_cast<float>(minimum()) - 1.0f);
        setValue(static_cast<int>(std::clamp(value, static_cast<float>(INT_MIN / 2), static_cast<float>(INT_MAX / 2))));
    }
    QSlider::mouseReleaseEvent(event);
}

void _QSlider::keyPressEvent(QKeyEvent *event)
{
    // Held keys repeat quickly; one step per interval keeps the slider (and
    // the recalculation behind it) at a steady pace.
    if (MP_TimerElapsedMs(m_dLastKeyTicks) < m_dKeyInterval)
    {
        event->accept();
        return;
    }
    m_dLastKeyTicks = MP_TimerTicks();
    QSlider::keyPressEvent(event);
}

void _QSlider::wheelEvent(QWheelEvent *event)
{
    if (WheelActsOn(this, event))
        QSlider::wheelEvent(event);
}

// --- HDRSlider: construction ---------------------------------------------------

HDRSlider::HDRSlider(QWidget *parent, const QString &name, const QString &lowCaption, const QString &highCaption,
                     const QString &unit, int minimum, int maximum, int singleStep, int snapStep,
                     bool reportWhileDragging, const QString &grooveGradient, bool centred, int scale)
    : QAbstractSlider(parent)
{
    Init(name, lowCaption, highCaption, unit, minimum, maximum, singleStep, snapStep, reportWhileDragging,
         grooveGradient, centred, scale, true);
}

HDRSlider::HDRSlider(QWidget *parent, const QString &name, const QString &lowCaption, const QString &highCaption,
                     bool centred)
    : QAbstractSlider(parent)
{
    Init(name, lowCaption, highCaption, QCoreApplication::translate("HDRSlider", "%"), 0, 100, kAutomaticStep, 1,
         false, QStringLiteral(" "), centred, 1, true);
}

HDRSlider::HDRSlider(QWidget *parent, const QString &lowCaption, const QString &highCaption)
    : QAbstractSlider(parent)
{
    Init(QStringLiteral("UNDEFINED"), lowCaption, highCaption, QStringLiteral("UNDEFINED"), 0, 100, kAutomaticStep,
         1, false, QStringLiteral(" "), false, 1, false);
}

HDRSlider::~HDRSlider() = default;

void HDRSlider::Init(const QString &name, const QString &lowCaption, const QString &highCaption, const QString &unit,
                     int minimum, int maximum, int singleStep, int snapStep, bool reportWhileDragging,
                     const QString &grooveGradient, bool centred, int scale, bool numberShown)
{
    // 1. The scaled range and the start values. A scale below 1 would
    //    divide by zero in the number field.
    m_iScale = std::max(1, scale);
    QAbstractSlider::setRange(minimum * m_iScale, maximum * m_iScale);
    m_iBaseMinimum = this->minimum();
    m_iBaseMaximum = this->maximum();
    m_bReportWhileDragging = reportWhileDragging;
    m_strName = name;
    m_strUnit = unit;
    m_iNameFontSize = ByScreen(12, 14, 16);
    m_iUnitFontSize = ByScreen(10, 12, 14);
    m_iLowCaptionFontSize = ByScreen(9, 11, 13);
    m_iHighCaptionFontSize = m_iLowCaptionFontSize;

    // 2.-5. Steps, the default in the middle, the snap step.
    const int step = singleStep == kAutomaticStep
                         ? AutomaticStep(this->minimum() / m_iScale, this->maximum() / m_iScale)
                         : singleStep;
    setSingleStep(step * m_iScale);
    setPageStep(0);
    setDefaultRelative(0.5f);
    m_uSnapStep = snapStep > 1 ? static_cast<unsigned>(snapStep) : 1u;

    // 6. Captions and number field above, the slider below.
    auto *rows = new QVBoxLayout(this);
    rows->setAlignment(Qt::AlignTop);
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    m_pLowCaption = new QLabel(lowCaption, this);
    m_pLowCaption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_pHighCaption = new QLabel(highCaption, this);
    m_pHighCaption->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    top->addWidget(m_pLowCaption);
    top->addLayout(NumberFieldGroup(centred));
    top->addWidget(m_pHighCaption);
    rows->addLayout(top);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->setContentsMargins(0, 0, 0, 0);
    m_pSlider = new _QSlider(this);
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(this->minimum(), this->maximum());
    m_pSlider->setSingleStep(this->singleStep());
    m_pSlider->setPageStep(pageStep());
    m_pSlider->setTracking(true);
    m_pSlider->SetKeyInterval(100.0);
    m_pSlider->setValue(value());
    bottom->addWidget(m_pSlider);
    rows->addLayout(bottom);

    // 7. Without the number field.
    if (!numberShown)
    {
        m_pNameLabel->hide();
        setValueBoxVisible(false);
    }

    // 8. The groove gradient.
    setGradient(grooveGradient);

    // 9. The inner slider drives the control.
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

QLayout *HDRSlider::NumberFieldGroup(bool centred)
{
    m_pNameLabel = new QLabel(m_strName, this);
    m_pUnitLabel = new QLabel(m_strUnit, this);
    m_iSpinMinimum = minimum() / m_iScale;
    m_iSpinMaximum = maximum() / m_iScale;
    m_iSpinValue = ToSpinBoxUnits(value());
    m_bCentred = centred;

    // The number field's place is kept; MakeSpinBox puts it there.
    auto *group = new QHBoxLayout;
    m_pNumberGroup = group;
    group->setSpacing(0);
    group->setContentsMargins(0, 0, 0, 0);
    if (!centred)
    {
        m_pNameLabel->setMinimumWidth(ExtraWidth() / 6 + 90);
        m_pNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        group->addWidget(m_pNameLabel);
        group->addSpacing(2);
        m_iSpinBoxIndex = group->count();
        group->addSpacing(2);
        group->addWidget(m_pUnitLabel);
        return group;
    }
    m_pNameLabel->setAlignment(Qt::AlignVCenter);
    m_pUnitLabel->setAlignment(Qt::AlignVCenter);
    m_pLeftSpacer = new QSpacerItem(kSpacerWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pRightSpacer = new QSpacerItem(kSpacerWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    group->addStretch(8);
    group->addWidget(m_pNameLabel);
    group->addItem(m_pLeftSpacer);
    m_iSpinBoxIndex = group->count();
    group->addItem(m_pRightSpacer);
    group->addWidget(m_pUnitLabel);
    group->addStretch(8);
    return group;
}

void HDRSlider::MakeSpinBox()
{
    if (m_pSpinBox || !m_pNumberGroup)
        return;
    // 1. The field as it was set up with the control, with the range and
    //    value it has followed since.
    auto *box = new GUI::CSpinBox(this);
    m_pSpinBox = box;
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setRange(m_iSpinMinimum, m_iSpinMaximum);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setKeyboardTracking(false);
    if (MP_UI_GetScreenWidth() >= 3840)
        box->setFixedHeight(26);
    box->setValue(m_iSpinValue);
    connect(box, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);
    if (m_bCentred)
    {
        box->setFixedWidth(ExtraWidth() / 6 + 40);
        box->setAlignment(box->alignment() | Qt::AlignVCenter);
    }
    else
        box->setFixedWidth(ScaleToScreen(40, 1.5f));
    m_pNumberGroup->insertWidget(m_iSpinBoxIndex, box);

    // 2. Tab goes from the field to the slider below it, as it did when the
    //    field was made before the slider: a new child joins the end of its
    //    window's focus chain, so it is moved to just after the control.
    const Qt::FocusPolicy policy = focusPolicy();
    if (policy == Qt::NoFocus)
        setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(this, box);
    if (policy == Qt::NoFocus)
        setFocusPolicy(policy);

    // 3. What was asked of the field before it was there.
    if (m_ePendingStyle != EPendingStyle::eNone)
        StyleNumberField(m_ePendingStyle == EPendingStyle::eEnabled);
    m_ePendingStyle = EPendingStyle::eNone;
    if (!m_bValueBoxVisible)
        box->setVisible(false);
    else if (isVisible())
        box->show();
}

GUI::CSpinBox *HDRSlider::spinBox() const
{
    const_cast<HDRSlider *>(this)->MakeSpinBox();
    return m_pSpinBox;
}

QSize HDRSlider::sizeHint() const
{
    const_cast<HDRSlider *>(this)->MakeSpinBox();
    return QAbstractSlider::sizeHint();
}

QSize HDRSlider::minimumSizeHint() const
{
    const_cast<HDRSlider *>(this)->MakeSpinBox();
    return QAbstractSlider::minimumSizeHint();
}

// --- HDRSlider: values ---------------------------------------------------------

int HDRSlider::ToSpinBoxUnits(int sliderValue) const
{
    // Rounded to the nearest field unit; the division truncates toward zero.
    return static_cast<int>((static_cast<long long>(sliderValue) + m_iScale / 2) / m_iScale);
}

void HDRSlider::setValueSynced(int value)
{
    long long v = value;
    // 1. The nearest multiple of the snap step, halfway going up, for
    //    negative values alike (floor division).
    if (m_uSnapStep > 1)
    {
        const long long s = m_uSnapStep;
        const long long shifted = v + s / 2;
        const long long quotient = shifted >= 0 ? shifted / s : -((-shifted + s - 1) / s);
        v = quotient * s;
    }
    const int clamped = ClampToRange(*this, v);
    // 2.-4. The model, the number field and the inner slider, all silent.
    {
        const QSignalBlocker block(this);
        QAbstractSlider::setValue(clamped);
    }
    MirrorToSpinBox(clamped);
    if (m_pSlider)
    {
        const QSignalBlocker block(m_pSlider);
        m_pSlider->setValue(clamped);
    }
}

void HDRSlider::resetToDefault()
{
    setValueSynced(m_iDefaultValue);
    m_iLastReportedValue = kNothingReported;
}

void HDRSlider::setDefaultValue(int value) { m_iDefaultValue = ClampToRange(*this, value); }

float HDRSlider::defaultRelative() const
{
    const double width = static_cast<double>(maximum()) - minimum();
    return width > 0 ? static_cast<float>((m_iDefaultValue - static_cast<double>(minimum())) / width) : 0.0f;
}

void HDRSlider::setDefaultRelative(float fraction)
{
    const double f = UnitFraction(fraction);
    setDefaultValue(static_cast<int>(minimum() + (static_cast<double>(maximum()) - minimum()) * f));
}

void HDRSlider::setDefaultRelativeRounded(float fraction)
{
    const float width = static_cast<float>(static_cast<double>(maximum()) - minimum());
    setDefaultValue(ClampToRange(*this, static_cast<long long>(minimum()) + RoundToInt(width * fraction)));
}

float HDRSlider::relativeValue() const
{
    const double width = static_cast<double>(maximum()) - minimum();
    return width > 0 ? static_cast<float>((value() - static_cast<double>(minimum())) / width) : 0.0f;
}

float HDRSlider::relativeValueClamped() const { return std::clamp(relativeValue(), 0.0f, 1.0f); }

void HDRSlider::setRelativeValue(float fraction)
{
    const double f = UnitFraction(fraction);
    // One unit past the width, so that 1.0 truncates to the maximum rather
    // than just below it; fine scales widen it further.
    const int extra = std::max(1, m_iScale / 100);
    const double v = minimum() + (static_cast<double>(maximum()) - minimum() + extra) * f;
    setValueSynced(ClampToRange(*this, static_cast<long long>(v)));
}

void HDRSlider::setRelativeValueInclusive(float fraction)
{
    setRelativeValue(fraction);
    m_iLastReportedValue = m_pSlider->value();
}

void HDRSlider::setRelativeValueRounded(float fraction)
{
    const float width = static_cast<float>(static_cast<double>(maximum()) - minimum());
    setValueSynced(ClampToRange(*this, static_cast<long long>(minimum()) + RoundToInt(width * fraction)));
}

void HDRSlider::setValue(int value) { QAbstractSlider::setValue(value); }

void HDRSlider::setEnabled(bool enabled) { QAbstractSlider::setEnabled(enabled); }

// --- HDRSlider: interaction ----------------------------------------------------

void HDRSlider::updateSpinBoxValue(int sliderValue) { MirrorToSpinBox(sliderValue); }

void HDRSlider::MirrorToSpinBox(int sliderValue)
{
    m_iSpinValue = ToSpinBoxUnits(sliderValue);
    if (m_pSpinBox)
    {
        const QSignalBlocker block(m_pSpinBox);
        m_pSpinBox->setValue(m_iSpinValue);
    }
}

void HDRSlider::sliderUpdated()
{
    const int inner = m_pSlider->value();
    const bool dragging = m_pSlider->isSliderDown();
    // 1. A confirmed value (or every move, when reporting while dragging).
    if (!dragging || m_bReportWhileDragging)
    {
        setValueSynced(inner);
        if (inner != m_iLastReportedValue)
        {
            m_iLastReportedValue = inner;
            emit valueUpdated();
        }
    }
    // 2. The end of an interaction, or a move during a drag.
    if (!dragging)
        emit controlFinished();
    else if (m_bReportWhileDragging)
        emit controlUpdated();
}

void HDRSlider::spinboxUpdated()
{
    setValueSynced(static_cast<int>(std::clamp<long long>(static_cast<long long>(m_pSpinBox->value()) * m_iScale,
                                                          INT_MIN, INT_MAX)));
    const QSignalBlocker block(m_pSpinBox);
    if (m_pSlider->value() != m_iLastReportedValue)
    {
        m_iLastReportedValue = m_pSlider->value();
        emit valueUpdated();
    }
    emit controlFinished();
}

void HDRSlider::sliderClicked()
{
    if (!m_bResetOnDoublePress)
        return;
    // The release that follows reports the default through sliderUpdated,
    // also when it equals the value before.
    if (MP_TimerElapsedMs(m_dLastPressTicks) <= kDoublePressMs)
    {
        setValueSynced(m_iDefaultValue);
        m_iLastReportedValue = kNothingReported;
    }
    m_dLastPressTicks = MP_TimerTicks();
}

void HDRSlider::wheelEvent(QWheelEvent *event)
{
    if (WheelActsOn(this, event))
        QAbstractSlider::wheelEvent(event);
}

// --- HDRSlider: presentation ---------------------------------------------------

void HDRSlider::setText(const QString &text)
{
    m_strName = text;
    m_pNameLabel->setText(text);
}

void HDRSlider::setGradient(const QString &gradientStops)
{
    if (m_pSlider && gradientStops.size() > 1)
    {
        m_pSlider->setStyleSheet(
            QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ") +
            gradientStops + QStringLiteral("); }"));
    }
}

void HDRSlider::setValueBoxVisible(bool visible)
{
    m_bValueBoxVisible = visible;
    if (m_pUnitLabel)
    {
        if (m_pSpinBox)
            m_pSpinBox->setVisible(visible);
        m_pUnitLabel->setVisible(visible);
    }
    const int width = visible ? kSpacerWidth : 0;
    for (QSpacerItem *spacer : {m_pLeftSpacer, m_pRightSpacer})
    {
        if (spacer)
            spacer->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    if (layout())
        layout()->invalidate();
}

void HDRSlider::setEnabledSilently(bool enabled)
{
    {
        const QSignalBlocker block(this);
        QAbstractSlider::setEnabled(enabled);
    }
    RefreshNumberFieldStyle();
}

void HDRSlider::RefreshNumberFieldStyle()
{
    // A field not made yet takes the style of this moment when it is made.
    if (!m_pSpinBox)
    {
        m_ePendingStyle = isEnabled() ? EPendingStyle::eEnabled : EPendingStyle::eDisabled;
        return;
    }
    StyleNumberField(isEnabled());
}

void HDRSlider::StyleNumberField(bool enabled)
{
    QString sheet = QString::fromLatin1(kNoButtonsSheet);
    if (!enabled)
    {
        // The number in the field's own background colour: it disappears.
        const QColor background = m_pSpinBox->palette().color(QPalette::Disabled, m_pSpinBox->backgroundRole());
        sheet += QStringLiteral(" QSpinBox { color : rgba( %1, %2, %3, %4 ); }")
                     .arg(background.red())
                     .arg(background.green())
                     .arg(background.blue())
                     .arg(background.alpha());
    }
    m_pSpinBox->setStyleSheet(sheet);
}

void HDRSlider::showEvent(QShowEvent *event)
{
    if (!m_bStyled)
    {
        m_bStyled = true;
        MakeSpinBox();
        if (m_pSlider)
        {
            const std::pair<QLabel *, int> labels[] = {{m_pNameLabel, m_iNameFontSize},
                                                        {m_pUnitLabel, m_iUnitFontSize},
                                                        {m_pLowCaption, m_iLowCaptionFontSize},
                                                        {m_pHighCaption, m_iHighCaptionFontSize}};
            for (const auto &[label, size] : labels)
            {
                if (size > 0)
                    label->setStyleSheet(QStringLiteral("font: %1px;").arg(size));
            }
            m_pSpinBox->setStyleSheet(QString::fromLatin1(kNoButtonsSheet));
        }
    }
    QAbstractSlider::showEvent(event);
}

void HDRSlider::paintEvent(QPaintEvent *event)
{
    if (m_bDisplayRadiusMode)
    {
        FollowPreviewQuality();
        MainWindowServices::Get().SetSliderCaption(m_strName);
        MP_UI_SetDisplayRadius(static_cast<float>(minimum() + relativeValue() * (maximum() - minimum())));
    }
    QAbstractSlider::paintEvent(event);
}

void HDRSlider::FollowPreviewQuality()
{
    // 1. The maximum for the preview quality: a radius in preview pixels.
    const double wanted = static_cast<double>(MP_UI_GetQuality()) * m_iBaseMaximum * 2.0 + 0.5;
    const int m = static_cast<int>(std::clamp(wanted, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    if (m == maximum())
        return;
    // 2. New ranges, the default and the value keeping their relative place.
    const QSignalBlocker blockControl(this);
    const QSignalBlocker blockSlider(m_pSlider);
    const QSignalBlocker blockSpinBox(m_pSpinBox);
    const float relative = relativeValue();
    const int oldDefault = m_iDefaultValue;
    const int previousMaximum = maximum();
    QAbstractSlider::setRange(m_iBaseMinimum, m);
    if (previousMaximum > 0)
    {
        setDefaultValue(static_cast<int>(static_cast<double>(oldDefault - m_iBaseMinimum) * m / previousMaximum +
                                         m_iBaseMinimum + 0.5));
    }
    m_pSlider->setRange(m_iBaseMinimum, m);
    m_iSpinMinimum = m_iBaseMinimum / m_iScale;
    m_iSpinMaximum = m / m_iScale;
    if (m_pSpinBox)
        m_pSpinBox->setRange(m_iSpinMinimum, m_iSpinMaximum);
    setRelativeValue(relative);
}
