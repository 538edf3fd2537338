#include "colormodule/ColorBaseControls.h"

#include "colormodule/ColorControls.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/TextHelpers.h"

#include <QVBoxLayout>

namespace ColorModule
{
namespace
{
// One slider of the block: its texts for each kind, its unit, its range for
// each kind and the value of pure red, which it resets to until the editor
// hands it the layer's reference value.
struct SBaseSlider
{
    const char *title[2];
    const char *toolTip[2];
    const char *unit;
    int minimum[2];
    int maximum;
    int resetValue;
    EGroove groove;
};

// The source saturation and value start at 10: a window below 0.1 would
// select the greys, whose hue is meaningless.
const SBaseSlider kBaseSliders[3] = {
    {{QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "Quell Farbton"),
      QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "Ziel Farbton")},
     {QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "tooltip Color Adjust Window Quell Farbton"),
      QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "tooltip Color Adjust Window Ziel Farbton")},
     "°",
     {0, 0},
     359,
     0,
     EGroove::Hue},
    {{QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "Quell Sättigung"),
      QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "Ziel Sättigung")},
     {QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "tooltip Color Adjust Window Quell Sättigung"),
      QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "tooltip Color Adjust Window Ziel Sättigung")},
     "%",
     {10, 0},
     100,
     100,
     EGroove::Saturation},
    {{QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "Quell Belichtung"),
      QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "Ziel Belichtung")},
     {QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "tooltip Color Adjust Window Quell Belichtung"),
      QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "tooltip Color Adjust Window Ziel Belichtung")},
     "%",
     {10, 0},
     100,
     100,
     EGroove::Value},
};

const char *const kGrooveStops[] = {
    // Hue: the colour circle unrolled, red at both ends.
    "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
    "stop:0.83 #ff00ff, stop:1.0 #ff0000",
    // Saturation: four bands of red, green and blue, each more saturated.
    "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, "
    "stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, "
    "stop:0.875 #7fef7f, stop:1 #7f7fef",
    // Value: dark to bright.
    "stop:0 #0f0f0f, stop:1 #efefef",
    // Softness: stripes that widen to the right, as a soft edge does.
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
    "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
    "stop:1 #3f3f3f",
    // Saturation contrast.
    "stop:0 #877f7f, stop:0.125 #7f8f7f, stop:0.250 #7f7f9f, stop:0.375 #af7f7f, stop:0.500 #7fbf7f, "
    "stop:0.675 #7f7fcf, stop:0.750 #df7f7f, stop:0.875 #7fef7f, stop:1.000 #7f7fff",
    // Value contrast: grey steps that jump further apart to the right.
    "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, "
    "stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf",
};
} // namespace

const char *GrooveStops(EGroove groove) { return kGrooveStops[static_cast<int>(groove)]; }

int LayerSliderWidth() { return PanelWidth() - ScaleToScreen(58, 1.0f); }

CColorBaseControls::CColorBaseControls(int kind, QWidget *parent)
    : QWidget(parent)
    , m_iKind(kind)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    QMargins margins = layout->contentsMargins();
    margins.setLeft(0);
    margins.setRight(0);
    layout->setContentsMargins(margins);
    CreateSliders();
}

CColorBaseControls::~CColorBaseControls() = default;

void CColorBaseControls::CreateSliders()
{
    if (m_iKind != eSOURCE && m_iKind != eDESTINATION)
        return;
    GUI::CSlider **sliders[3] = {&m_pHueSlider, &m_pSatSlider, &m_pValSlider};
    void (CColorBaseControls::*finished[3])() = {&CColorBaseControls::OnHue, &CColorBaseControls::OnSat,
                                                 &CColorBaseControls::OnVal};
    auto *box = static_cast<QVBoxLayout *>(layout());
    const int width = LayerSliderWidth();
    for (int i = 0; i < 3; ++i)
    {
        const SBaseSlider &row = kBaseSliders[i];
        auto *slider = new GUI::CSlider(this, tr(row.title[m_iKind]), QString(), QString(), QString::fromUtf8(row.unit),
                                        row.minimum[m_iKind], row.maximum, 0);
        slider->setToolTip(RichToolTip(tr(row.toolTip[m_iKind])));
        slider->SetResetValue(row.resetValue);
        slider->SetGrooveStyle(QString::fromLatin1(GrooveStops(row.groove)));
        slider->EnableLiveUpdate(false);
        slider->setFixedWidth(width);
        if (i == 0)
        {
            slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
            box->addWidget(slider, 1, Qt::AlignHCenter);
        }
        else
        {
            box->addWidget(slider, 0, Qt::AlignHCenter);
        }
        connect(slider, &GUI::CSlider::SigControlFinished, this, finished[i]);
        *sliders[i] = slider;
    }
}

void CColorBaseControls::OnHue() { emit SigHueFinished(); }

void CColorBaseControls::OnSat() { emit SigSatFinished(); }

void CColorBaseControls::OnVal() { emit SigValFinished(); }
} // namespace ColorModule
