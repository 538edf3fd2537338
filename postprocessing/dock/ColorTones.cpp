// The dock's colour tones area ("Farbtonungen"): eight tone presets, a reset
// and the tone's hue, saturation and opacity. No stage of the pipeline reads
// the tone yet and projects do not store it; a change still recomputes. The
// group is built hidden and nothing shows it.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "gui/style/StyleResolver.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/ScreenTier.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
using Dock = HDRPostProcessingDockWidget;

// A tone preset: its button and the relative opacity, saturation and hue it
// sets. The reset is the tone of all zeros.
struct STone
{
    // A pointer to member lets this constant table name the buttons before a dock exists:
    // InitializeColorTones stores each new button through it, and colortonesButtonClicked compares
    // the sender with it. Each row needs a member of its own, since a second row with the same one
    // would overwrite the first button's pointer.
    GUI::CPushButton *HDRPostProcessingDockWidget::*member;
    const char *icon;
    const char *tooltip;
    float opacity;
    float saturation;
    float hue;
};

// The rows also give the buttons their order in the layout, the reset first. A hue is a fraction
// of the full turn: 0.06666667 is 24 degrees, 0.6166667 is 222.
const STone kTones[] = {
    {&Dock::m_pColorTonesResetButton, "FarbfilterToDefault",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip ColorTones Reset"), 0.0f, 0.0f, 0.0f},
    {&Dock::m_pColorTonesButton1, "Farbtonung1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 1"), 0.5f, 0.5f, 0.06666667f},
    {&Dock::m_pColorTonesButton2, "Farbtonung2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 2"), 0.75f, 0.75f, 0.6166667f},
    {&Dock::m_pColorTonesButton3, "Farbtonung3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 3"), 0.5f, 0.35f, 0.25f},
    {&Dock::m_pColorTonesButton4, "Farbtonung4",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 4"), 0.5f, 0.6f, 0.5f},
    {&Dock::m_pColorTonesButton5, "Farbtonung5",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 5"), 0.4f, 0.6f, 0.4f},
    {&Dock::m_pColorTonesButton6, "Farbtonung6",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 6"), 0.6f, 0.25f, 0.75f},
    {&Dock::m_pColorTonesButton7, "Farbtonung7",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 7"), 0.5f, 0.4f, 0.15833333f},
    {&Dock::m_pColorTonesButton8, "Farbtonung8",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 8"), 0.5f, 0.35f, 0.027777778f},
};

// The six-sector hue wheel: the colour at the start of each 60-degree sector.
constexpr float kToneWheel[6][3] = {
    {1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
    {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f},
};

// (r, g, b) raised to `exponent` and scaled to unit length, as 0..255.
QString GradientEnd(float r, float g, float b, float exponent)
{
    // Red (1, 0.1, 0.1) with exponent 0.01 becomes about (1, 0.977, 0.977), of length 1.706, and
    // ends as 149, 146, 146, nearly grey. With 1.01 it ends as 252, 24, 24.
    const float a = std::pow(r, exponent);
    const float c2 = std::pow(g, exponent);
    const float c3 = std::pow(b, exponent);
    // The lower limit avoids a division by zero for black; colours mixed from kToneWheel, with no
    // channel below 0.1, do not reach it.
    const float d = std::max(std::sqrt(a * a + c2 * c2 + c3 * c3), 0.001f);
    return ColorToHexString(static_cast<int>(a / d * 255.0f), static_cast<int>(c2 / d * 255.0f),
                            static_cast<int>(c3 / d * 255.0f), 1.0f);
}
} // namespace

// Has to run before the other methods here, which use the sliders and buttons without a null
// check, and after m_pContentLayout is made. The first widget states are set by hand, not through
// updateColorTonesControls, so the saturation slider keeps its grey gradient until the first click
// or change.
void HDRPostProcessingDockWidget::InitializeColorTones()
{
    const int tier = dock::ScreenTier();
    const int buttonSize = dock::WideScreen() ? 24 : 18;

    const struct
    {
        HDRSlider *HDRPostProcessingDockWidget::*member;
        QString caption;
        QString low;
        QString high;
        QString unit;
        int maximum;
        QString gradient;
        QString tooltip;
    } sliders[] = {
        {&Dock::m_pColorTonesOpacitySlider, tr("Deckkraft"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100,
         QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"), tr("tooltip ColorTones Deckkraft Slider")},
        {&Dock::m_pColorTonesSaturationSlider, tr("Sättigung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100,
         QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"), tr("tooltip ColorTones Saturation Slider")},
        {&Dock::m_pColorTonesHueSlider, tr("Farbton"), tr("-180°"), tr("180°"), QStringLiteral("°"), 360,
         QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                        "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff00ff"),
         tr("tooltip ColorTones Angle Slider")},
    };
    for (const auto &entry : sliders)
    {
        auto *slider = new HDRSlider(this, entry.caption, entry.low, entry.high, entry.unit, 0, entry.maximum, 10, 1,
                                     false, entry.gradient, false, 1);
        this->*entry.member = slider;
        slider->setToolTip(RichToolTip(entry.tooltip));
        slider->setRelativeValue(0.0f);
        slider->innerSlider()->SetKeyInterval(400);
        // Hidden one by one, so that showing the group alone would not bring the sliders up;
        // updateColorTonesControls decides that.
        slider->hide();
        // Connected after the start value is set: a signal from that call would run
        // ColorTonesChanged, which uses buttons not created yet.
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::ColorTonesChanged);
    }

    m_pColorTonesGroupBox = new QGroupBox(tr("Farbtonungen"), this);
    m_pColorTonesGroupBox->setMinimumWidth(tier + 254);
    m_pColorTonesGroupBox->setMaximumWidth(tier + 254);
    m_pColorTonesGroupBox->setToolTip(RichToolTip(tr("tooltip Farbtonungen Groupbox")));
    m_pContentLayout->addWidget(m_pColorTonesGroupBox);
    auto *column = new QVBoxLayout(m_pColorTonesGroupBox);
    auto *row = new QHBoxLayout();
    column->addLayout(row);
    for (const STone &tone : kTones)
    {
        auto *button = new GUI::CPushButton(m_pColorTonesGroupBox);
        this->*tone.member = button;
        button->setIcon(DockIcon(tone.icon));
        button->setToolTip(RichToolTip(tr(tone.tooltip)));
        button->setFixedSize(buttonSize, buttonSize);
        // The reset button cannot stay pressed, so it does not count as a chosen tone.
        button->setCheckable(tone.member != &Dock::m_pColorTonesResetButton);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
    }
    m_pColorTonesResetButton->setEnabled(false);
    // Adding the sliders to the group's layout makes the group their parent in place of the dock.
    column->addWidget(m_pColorTonesHueSlider);
    column->addWidget(m_pColorTonesSaturationSlider);
    column->addWidget(m_pColorTonesOpacitySlider);

    m_pColorTonesGroupBox->hide();
}

// Mixes the two wheel colours next to the hue; saturation and opacity play no part. A null pointer
// skips its channel. The relative hue must not be negative, because k indexes the wheel.
void HDRPostProcessingDockWidget::colorTonesColor(float *red, float *green, float *blue) const
{
    const float c = 6.0f * m_pColorTonesHueSlider->relativeValue();
    // The modulo closes the circle: hue 1 gives c = 6, k = 0 and f = 0, the same red as hue 0. Hue
    // 0.25 gives c = 1.5, k = 1, k2 = 2 and f = 0.5, halfway from yellow to green: (0.55, 1, 0.1).
    const int k = static_cast<int>(c) % 6;
    const int k2 = (static_cast<int>(c) + 1) % 6;
    const float f = c - std::floor(c);
    float *channels[3] = {red, green, blue};
    for (int channel = 0; channel < 3; ++channel)
    {
        if (channels[channel])
            *channels[channel] = (1.0f - f) * kToneWheel[k][channel] + f * kToneWheel[k2][channel];
    }
}

void HDRPostProcessingDockWidget::updateColorTonesGradient()
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    colorTonesColor(&r, &g, &b);
    // The small exponent pulls the start towards an even grey with a hint of
    // the tone; the end is the tone itself at full length.
    m_pColorTonesSaturationSlider->setGradient(QStringLiteral("stop:0.0 #") + GradientEnd(r, g, b, 0.01f) +
                                               QStringLiteral(", stop:1.0 #") + GradientEnd(r, g, b, 1.01f));
}

// Makes the tone buttons one exclusive choice. A click on the checked tone has already unchecked
// it when this runs; the second loop checks it again, so the preset is applied anew and not
// switched off.
void HDRPostProcessingDockWidget::colortonesButtonClicked()
{
    // Null when this is called directly and not by a signal: then no row matches, every tone ends
    // unchecked and the slider values stay.
    QObject *source = sender();
    for (const STone &tone : kTones)
    {
        if (tone.member != &Dock::m_pColorTonesResetButton)
            (this->*tone.member)->setChecked(false);
    }
    for (const STone &tone : kTones)
    {
        if (!source || source != this->*tone.member)
            continue;
        m_pColorTonesOpacitySlider->setRelativeValue(tone.opacity);
        m_pColorTonesSaturationSlider->setRelativeValue(tone.saturation);
        m_pColorTonesHueSlider->setRelativeValue(tone.hue);
        if (tone.member != &Dock::m_pColorTonesResetButton)
            (this->*tone.member)->setChecked(true);
    }
    // The chosen tone becomes what a double press returns to.
    for (HDRSlider *slider : {m_pColorTonesOpacitySlider, m_pColorTonesSaturationSlider, m_pColorTonesHueSlider})
        slider->setDefaultRelative(slider->relativeValue());
    // Comes after the check marks are final, because it reads them: after a reset none is set and
    // the sliders hide.
    updateColorTonesControls();
    RunEdit([] {});
}

// Leaves the buttons and the slider defaults alone: a tone adjusted by hand stays checked, and a
// double press still returns to its preset.
void HDRPostProcessingDockWidget::ColorTonesChanged()
{
    updateColorTonesControls();
    RunEdit([] {});
}

void HDRPostProcessingDockWidget::updateColorTonesControls()
{
    // The tones are listed by name here, not taken from kTones: a ninth one needs an entry in
    // both, or choosing it would leave the sliders hidden and the reset disabled.
    bool checked = false;
    for (GUI::CPushButton *button : {m_pColorTonesButton1, m_pColorTonesButton2, m_pColorTonesButton3,
                                     m_pColorTonesButton4, m_pColorTonesButton5, m_pColorTonesButton6,
                                     m_pColorTonesButton7, m_pColorTonesButton8})
        checked = checked || button->isChecked();
    for (HDRSlider *slider : {m_pColorTonesHueSlider, m_pColorTonesSaturationSlider, m_pColorTonesOpacitySlider})
        slider->setVisible(checked);
    m_pColorTonesResetButton->setEnabled(checked);
    // Done for hidden sliders too, so the gradient already fits the hue when they appear.
    updateColorTonesGradient();
}
