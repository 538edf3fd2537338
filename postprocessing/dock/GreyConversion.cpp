// The dock's grey conversion area ("Grauwandlung"): a hue and a strength
// slider whose relative values are the grey-scale colour and saturation of
// the current stack and of every preset tile, and eight colour filters that
// set both. The group is built hidden and the editing modes never show it;
// its sliders still hold the dock's grey-scale values.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/ScreenTier.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// A colour filter: its button, icon and tooltip, and the relative hue and
// strength it sets. The strength is 0.333 rather than 1/3: over the range
// 0..300 both land on 100.
struct SColourFilter
{
    // Names the dock's button through a member pointer. Initialization stores the button through
    // it, and the click handler compares it with the sender.
    GUI::CPushButton *HDRPostProcessingDockWidget::*member;
    const char *icon;
    const char *tooltip;
    // A fraction of the 0..360 hue slider: 1/12 is 30 degrees.
    float hue;
    float strength;
};

using Dock = HDRPostProcessingDockWidget;
// Table order is the order of the buttons from left to right. Reset and white set the same neutral
// pair, hue 0.5 and strength 0. The colours follow the hue circle: red 0, orange 30, yellow 60,
// green 120, cyan 180, blue 240 and violet 300 degrees.
const SColourFilter kColourFilters[] = {
    {&Dock::m_pFarbfilterResetButton, "FarbfilterToDefault",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter Reset"), 0.5f, 0.0f},
    {&Dock::m_pFarbfilterWeissButton, "Farbfilter_weiss",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter weiss"), 0.5f, 0.0f},
    {&Dock::m_pFarbfilterRotButton, "Farbfilter_rot",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter rot"), 0.0f, 0.333f},
    {&Dock::m_pFarbfilterOrangeButton, "Farbfilter_orange",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter orange"), 1.0f / 12.0f, 0.333f},
    {&Dock::m_pFarbfilterGelbButton, "Farbfilter_gelb",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter gelb"), 1.0f / 6.0f, 0.333f},
    {&Dock::m_pFarbfilterGrunButton, "Farbfilter_grun",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter grun"), 1.0f / 3.0f, 0.333f},
    {&Dock::m_pFarbfilterCyanButton, "Farbfilter_cyan",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter cyan"), 0.5f, 0.333f},
    {&Dock::m_pFarbfilterBlauButton, "Farbfilter_blau",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter blau"), 2.0f / 3.0f, 0.333f},
    {&Dock::m_pFarbfilterViolettButton, "Farbfilter_violett",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter violett"), 5.0f / 6.0f, 0.333f},
};

// Relative tolerance of "neutral".
constexpr float kNeutralTolerance = 0.001f;
} // namespace

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    const int tier = dock::ScreenTier();
    const bool wide = dock::WideScreen();
    // The integer division drops the remainder, so the size grows by one pixel for every nine of
    // the tier.
    const int filterSize = tier / 9 + 18;

    m_pGreyScaleGroupBox = new QGroupBox(tr("Grauwandlung"), this);
    m_pGreyScaleGroupBox->setMinimumWidth(tier + 254);
    m_pGreyScaleGroupBox->setMaximumWidth(tier + 254);
    m_pContentLayout->addWidget(m_pGreyScaleGroupBox);
    auto *column = new QVBoxLayout(m_pGreyScaleGroupBox);
    auto *row = new QHBoxLayout();
    column->addLayout(row);
    for (const SColourFilter &filter : kColourFilters)
    {
        auto *button = new GUI::CPushButton(m_pGreyScaleGroupBox);
        this->*filter.member = button;
        button->setIcon(DockIcon(filter.icon));
        button->setToolTip(RichToolTip(tr(filter.tooltip)));
        // A filter is a one-time action on the sliders, so no button stays pressed to show which
        // one was used last.
        button->setCheckable(false);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
        if (filter.member == &Dock::m_pFarbfilterResetButton)
            button->setFixedSize(18, wide ? 22 : 18);
        else
            button->setFixedSize(filterSize, filterSize);
    }
    // Matches the sliders' starting values below, which are the neutral pair.
    m_pFarbfilterResetButton->setEnabled(false);

    // The slider counts 0 to 360 although its end captions read -180° and 180°, so relative 0.5 is
    // 180. The gradient shows cyan there and red at both ends, in agreement with the filter hues.
    m_pGreyScaleColorSlider = new HDRSlider(
        m_pGreyScaleGroupBox, tr("Farbton"), tr("-180°"), tr("180°"), QStringLiteral("°"), 0, 360, 10, 1, false,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
                       "stop:0.83 #ff00ff, stop:1.0 #ff0000"),
        false, 1);
    m_pGreyScaleColorSlider->setToolTip(RichToolTip(tr("tooltip Greyscale Farbton Slider")));
    m_pGreyScaleColorSlider->innerSlider()->SetKeyInterval(400);
    // Set before the connection: the handler reads both sliders, and the strength slider does not
    // exist yet.
    m_pGreyScaleColorSlider->setRelativeValue(0.5f);
    column->addWidget(m_pGreyScaleColorSlider);
    connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleColorSliderChanged);

    // The range goes up to 300 %, so a colour filter at 100 % uses only a third of it.
    m_pGreyScaleIntensitySlider =
        new HDRSlider(m_pGreyScaleGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0,
                      300, 10, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"), false, 1);
    m_pGreyScaleIntensitySlider->setToolTip(RichToolTip(tr("tooltip Greyscale Intensity Slider")));
    m_pGreyScaleIntensitySlider->innerSlider()->SetKeyInterval(400);
    // The default must be known before resetToDefault can move the slider to it.
    m_pGreyScaleIntensitySlider->setDefaultRelative(0.0f);
    m_pGreyScaleIntensitySlider->resetToDefault();
    column->addWidget(m_pGreyScaleIntensitySlider);
    connect(m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged);

    m_pGreyScaleGroupBox->hide();
}

void HDRPostProcessingDockWidget::farbfilterButtonClicked()
{
    // Null when the slot is called directly. Then no filter matches, the sliders keep their
    // values, and the update at the end still runs.
    QObject *source = sender();
    for (const SColourFilter &filter : kColourFilters)
    {
        // The loop needs no break, as each button occurs once in the table and at most one entry
        // can match.
        if (source && source == this->*filter.member)
        {
            m_pGreyScaleColorSlider->setRelativeValue(filter.hue);
            m_pGreyScaleIntensitySlider->setRelativeValue(filter.strength);
        }
    }
    // Called once both sliders are set, so the tiles and the stack receive the hue and strength
    // that belong together.
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleColorSliderChanged() { GreyScaleChanged(); }

void HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged() { GreyScaleChanged(); }

// The single path for filter clicks and slider moves. It passes on both values whichever slider
// moved, so a caller need not say what changed.
void HDRPostProcessingDockWidget::GreyScaleChanged()
{
    updateGreyScaleResetButton();
    // The tiles and the current stack get the values before the wait for the
    // previews, as the film type does.
    const float color = m_pGreyScaleColorSlider->relativeValue();
    const float saturation = m_pGreyScaleIntensitySlider->relativeValue();
    // Done even without a current stack, because the preset tiles carry their own copy of the two
    // values.
    IDockHost::Get().setGreyScaleOnAllPresets(color, saturation);
    if (currentPostProcessing)
    {
        currentPostProcessing->SetGreyScaleColor(color);
        currentPostProcessing->SetGreyScaleSaturation(saturation);
    }
    // The edit body is empty because the values were already written above; only what RunEdit does
    // around an edit is wanted here.
    RunEdit([] {});
}

// Derives the button's state from the sliders alone, so moving them back to neutral by hand
// disables the reset just as clicking it does.
void HDRPostProcessingDockWidget::updateGreyScaleResetButton()
{
    // Both values must be neutral: a changed hue enables the reset even at strength 0. One step is
    // enough, since 1 of 360 is about 0.0028 and 1 of 300 about 0.0033, both above the tolerance.
    const bool neutral = std::fabs(m_pGreyScaleColorSlider->relativeValue() - 0.5f) < kNeutralTolerance &&
                         std::fabs(m_pGreyScaleIntensitySlider->relativeValue()) < kNeutralTolerance;
    m_pFarbfilterResetButton->setEnabled(!neutral);
}
