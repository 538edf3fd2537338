// The mask panel's Composite and Texture pages: their controls built from
// the slider tables, the slots that write the selected mask's record and
// recompute the result, the image flips, the texture choice, the defaults
// and the pages' part of the panel refresh.
#include "selectivepainter/SePa_MaskControls.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/TextHelpers.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_Image.h"
#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_Params.h"
#include "selectivepainter/SePa_TypeControlStack.h"
#include "selectivepainter/SePa_TypeParam.h"
#include "selectivepainter/SePa_WindowPanels.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>

namespace
{
using D = CSePa_MaskDescription;

constexpr int kSePaPagesButton = 26;
// The image view draws the perspective guides only on a picture larger
// than this on both sides; the guide switches follow it.
constexpr int kSePaPagesGuideMinSide = 300;

constexpr char kSePaPagesPlain[] = "stop:0 #3f3f3f, stop:1 #bfbfbf";
constexpr char kSePaPagesStripes[] =
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, "
    "stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f";
constexpr char kSePaPagesPerspective[] = "stop:0 #3f2f2f, stop:0.24 #bfafaf, stop:0.25 #afbfaf, stop:0.5 #3f4f3f, "
                                         "stop:0.75 #afbfaf, stop:0.76 #bfafaf, stop:1 #3f2f2f";
constexpr char kSePaPagesOffset[] = "stop:0 #bfbfbf, stop:0.5 #5f5f5f, stop:1 #bfbfbf";

// A page slider: texts, groove, the record's field (its key names the
// range the reset value comes from), tooltip and slot.
struct SSePaPagesSlider
{
    const char *title;
    const char *low;
    const char *high;
    const char *groove;
    const char *key;
    float SSePa_TypeParam::*field;
    const char *toolTip;
    void (CSePa_MaskControls::*slot)();
};

#define SEPA_PAGES_TR(text) QT_TRANSLATE_NOOP("CSePa_MaskControls", text)

const SSePaPagesSlider kSePaPagesComposite[CSePa_MaskControls::kCompositeSliderCount] = {
    {SEPA_PAGES_TR("Aspect"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), kSePaPagesPlain, "fCOM_AspectRel",
     &SSePa_TypeParam::fCOM_AspectRel, SEPA_PAGES_TR("tooltip Selective Painter Window Composite Image Aspect"),
     &CSePa_MaskControls::COM_OnAspect},
    {SEPA_PAGES_TR("Zoom"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), kSePaPagesPlain, "fCOM_ZoomRel",
     &SSePa_TypeParam::fCOM_ZoomRel, SEPA_PAGES_TR("tooltip Selective Painter Window Composite Image Zoom"),
     &CSePa_MaskControls::COM_OnZoom},
    {SEPA_PAGES_TR("Scroll horizontal"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), kSePaPagesPlain, "fCOM_ScrollHRel",
     &SSePa_TypeParam::fCOM_ScrollHRel,
     SEPA_PAGES_TR("tooltip Selective Painter Window Composite Image Scroll Horizontal"),
     &CSePa_MaskControls::COM_OnScrollH},
    {SEPA_PAGES_TR("Scroll vertical"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), kSePaPagesPlain, "fCOM_ScrollVRel",
     &SSePa_TypeParam::fCOM_ScrollVRel, SEPA_PAGES_TR("tooltip Selective Painter Window Composite Image Scroll Vertical"),
     &CSePa_MaskControls::COM_OnScrollV},
    {SEPA_PAGES_TR("Luminance"), SEPA_PAGES_TR("dunkel"), SEPA_PAGES_TR("hell"), "stop:0 #2f2f2f, stop:1 #cfcfcf",
     "fCOM_LuminanceRel", &SSePa_TypeParam::fCOM_LuminanceRel,
     SEPA_PAGES_TR("tooltip Selective Painter Window Composite Image Luminance"), &CSePa_MaskControls::COM_OnLuminance},
    {SEPA_PAGES_TR("Contrast"), SEPA_PAGES_TR("gering"), SEPA_PAGES_TR("hoch"),
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, "
     "stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf",
     "fCOM_ContrastRel", &SSePa_TypeParam::fCOM_ContrastRel,
     SEPA_PAGES_TR("tooltip Selective Painter Window Composite Image Contrast"), &CSePa_MaskControls::COM_OnContrast},
    {SEPA_PAGES_TR("Saturation"), SEPA_PAGES_TR("grau"), SEPA_PAGES_TR("bunt"),
     "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f", "fCOM_SaturationRel",
     &SSePa_TypeParam::fCOM_SaturationRel, SEPA_PAGES_TR("tooltip Selective Painter Window Composite Image Saturation"),
     &CSePa_MaskControls::COM_OnSaturation},
    {SEPA_PAGES_TR("Temperatur"), SEPA_PAGES_TR("kuehl"), SEPA_PAGES_TR("warm"),
     "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002", "fCOM_TemperaturRel",
     &SSePa_TypeParam::fCOM_TemperaturRel,
     SEPA_PAGES_TR("tooltip Selective Painter Window Composite Image Color Temperatur"),
     &CSePa_MaskControls::COM_OnTemperatur},
};

const SSePaPagesSlider kSePaPagesTexture[CSePa_MaskControls::kTextureSliderCount] = {
    {SEPA_PAGES_TR("Scale"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), kSePaPagesPlain, "fTXT_ScaleRel",
     &SSePa_TypeParam::fTXT_ScaleRel, SEPA_PAGES_TR("tooltip Selective Painter Window Texture Scale"),
     &CSePa_MaskControls::TXT_OnScale},
    {SEPA_PAGES_TR("ScaleH"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), kSePaPagesStripes, "fTXT_ScaleHRel",
     &SSePa_TypeParam::fTXT_ScaleHRel, SEPA_PAGES_TR("tooltip Selective Painter Window Texture ScaleH"),
     &CSePa_MaskControls::TXT_OnScaleH},
    {SEPA_PAGES_TR("ScaleV"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), kSePaPagesStripes, "fTXT_ScaleVRel",
     &SSePa_TypeParam::fTXT_ScaleVRel, SEPA_PAGES_TR("tooltip Selective Painter Window Texture ScaleV"),
     &CSePa_MaskControls::TXT_OnScaleV},
    {SEPA_PAGES_TR("PerspectiveH"), SEPA_PAGES_TR("Links"), SEPA_PAGES_TR("Rechts"), kSePaPagesPerspective,
     "fTXT_PerspectiveHRel", &SSePa_TypeParam::fTXT_PerspectiveHRel,
     SEPA_PAGES_TR("tooltip Selective Painter Window Texture PerspectiveH"), &CSePa_MaskControls::TXT_OnPerspectiveH},
    {SEPA_PAGES_TR("PerspectiveV"), SEPA_PAGES_TR("Oben"), SEPA_PAGES_TR("Unten"), kSePaPagesPerspective,
     "fTXT_PerspectiveVRel", &SSePa_TypeParam::fTXT_PerspectiveVRel,
     SEPA_PAGES_TR("tooltip Selective Painter Window Texture PerspectiveV"), &CSePa_MaskControls::TXT_OnPerspectiveV},
    {SEPA_PAGES_TR("OffsetH"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), kSePaPagesOffset, "fTXT_OffsetHRel",
     &SSePa_TypeParam::fTXT_OffsetHRel, SEPA_PAGES_TR("tooltip Selective Painter Window Texture OffsetH"),
     &CSePa_MaskControls::TXT_OnOffsetH},
    {SEPA_PAGES_TR("OffsetV"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), kSePaPagesOffset, "fTXT_OffsetVRel",
     &SSePa_TypeParam::fTXT_OffsetVRel, SEPA_PAGES_TR("tooltip Selective Painter Window Texture OffsetV"),
     &CSePa_MaskControls::TXT_OnOffsetV},
    {SEPA_PAGES_TR("Luminance"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), "stop:0 #2f2f2f, stop:1 #dfdfdf",
     "fTXT_LuminanceRel", &SSePa_TypeParam::fTXT_LuminanceRel,
     SEPA_PAGES_TR("tooltip Selective Painter Window Texture Luminance"), &CSePa_MaskControls::TXT_OnLuminance},
    {SEPA_PAGES_TR("Contrast"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"),
     "stop:0 #1f1f1f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef", "fTXT_ContrastRel",
     &SSePa_TypeParam::fTXT_ContrastRel, SEPA_PAGES_TR("tooltip Selective Painter Window Texture Contrast"),
     &CSePa_MaskControls::TXT_OnContrast},
    {SEPA_PAGES_TR("GammaR"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), "stop:0 #5fafaf, stop:1 #af5f5f", "fTXT_GammaRRel",
     &SSePa_TypeParam::fTXT_GammaRRel, SEPA_PAGES_TR("tooltip Selective Painter Window Texture GammaR"),
     &CSePa_MaskControls::TXT_OnGammaR},
    {SEPA_PAGES_TR("GammaG"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), "stop:0 #af5faf, stop:1 #5faf5f", "fTXT_GammaGRel",
     &SSePa_TypeParam::fTXT_GammaGRel, SEPA_PAGES_TR("tooltip Selective Painter Window Texture GammaG"),
     &CSePa_MaskControls::TXT_OnGammaG},
    {SEPA_PAGES_TR("GammaB"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), "stop:0 #afaf5f, stop:1 #5f5faf", "fTXT_GammaBRel",
     &SSePa_TypeParam::fTXT_GammaBRel, SEPA_PAGES_TR("tooltip Selective Painter Window Texture GammaB"),
     &CSePa_MaskControls::TXT_OnGammaB},
    {SEPA_PAGES_TR("Color source"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"),
     "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, "
     "stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, "
     "stop:0.875 #7fef7f, stop:1 #7f7fef",
     "fTXT_ColorSourceRel", &SSePa_TypeParam::fTXT_ColorSourceRel,
     SEPA_PAGES_TR("tooltip Selective Painter Window Texture Color source"), &CSePa_MaskControls::TXT_OnColorSource},
    {SEPA_PAGES_TR("Specularity"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"),
     "stop:0 #0f0f0f, stop:0.25 #2f2f2f, stop:0.75 #dfdfdf, stop:1 #efefef", "fTXT_SpecularityRel",
     &SSePa_TypeParam::fTXT_SpecularityRel, SEPA_PAGES_TR("tooltip Selective Painter Window Texture Specularity"),
     &CSePa_MaskControls::TXT_OnSpecularity},
    {SEPA_PAGES_TR("Image structure"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"),
     "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, "
     "stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, "
     "stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, "
     "stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf",
     "fTXT_ImageStructureRel", &SSePa_TypeParam::fTXT_ImageStructureRel,
     SEPA_PAGES_TR("tooltip Selective Painter Window Texture Image Structure"),
     &CSePa_MaskControls::TXT_OnImageStructure},
    {SEPA_PAGES_TR("Distortion horizontal"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), kSePaPagesPlain,
     "fTXT_DistortHRel", &SSePa_TypeParam::fTXT_DistortHRel,
     SEPA_PAGES_TR("tooltip Selective Painter Window Texture Distortion Horizontal"),
     &CSePa_MaskControls::TXT_OnDistortH},
    {SEPA_PAGES_TR("Distortion vertical"), SEPA_PAGES_TR("-"), SEPA_PAGES_TR("+"), kSePaPagesPlain,
     "fTXT_DistortVRel", &SSePa_TypeParam::fTXT_DistortVRel,
     SEPA_PAGES_TR("tooltip Selective Painter Window Texture Distortion Vertical"),
     &CSePa_MaskControls::TXT_OnDistortV},
};

// Indices into the Texture table where the page puts its rows and gaps.
constexpr int kSePaPagesPerspectiveH = 3;
constexpr int kSePaPagesPerspectiveV = 4;

#undef SEPA_PAGES_TR

constexpr const char *kSePaPagesQualities[] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Texture quality 0"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Texture quality 1"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Texture quality 2"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Texture quality 3"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Texture quality 4"),
};

int SePaPagesScaled(int size) { return ScaleToScreen(size, 1.0f); }

void SePaPagesStretch(QBoxLayout *layout)
{
    layout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void SePaPagesLog(const QString &line) { SePa_LogLine(line); }

// The group box's width: the thumbnails are measured from it.
int SePaPagesContentWidth(const QWidget *groupBox) { return groupBox ? groupBox->maximumWidth() : 0; }
} // namespace

// --- Construction ------------------------------------------------------------------------

GUI::CSlider *CSePa_MaskControls::MakePageSlider(bool texture, int index)
{
    const SSePaPagesSlider &s = texture ? kSePaPagesTexture[index] : kSePaPagesComposite[index];
    auto *slider = new GUI::CSlider(m_pGroupBox, tr(s.title), tr(s.low), tr(s.high));
    slider->SetGrooveStyle(QString::fromLatin1(s.groove));
    const SSePa_TypeRangeEntry *range = SePa_FindTypeRange(s.key);
    slider->SetNormalizedResetValue(range ? SePa_RelativeDefault(range->range) : 0.5f);
    slider->setToolTip(RichToolTip(tr(s.toolTip)));
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    connect(slider, &GUI::CSlider::SigValueChanged, this, s.slot);
    if (texture)
        m_apTXT_Sliders[size_t(index)] = slider;
    else
        m_apCOM_Sliders[size_t(index)] = slider;
    return slider;
}

void CSePa_MaskControls::CreateCompositeControls(QVBoxLayout *page)
{
    const int width = SePaPagesContentWidth(m_pGroupBox);
    const int thumbWidth = width * 3 / 4;
    m_pCOM_Thumbnail = new CSePa_Thumbnail(true, m_pGroupBox);
    m_pCOM_Thumbnail->SetThumbnailSize(QSize(thumbWidth, thumbWidth * 3 / 4));
    // Empty until the first refresh: the checkerboard says "no image yet".
    m_pCOM_Thumbnail->Reset();
    m_pCOM_Thumbnail->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Composite Image Selector")));
    page->addWidget(m_pCOM_Thumbnail, 0, Qt::AlignHCenter);
    connect(m_pCOM_Thumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);

    auto *row = new QHBoxLayout();
    page->addLayout(row);
    SePaPagesStretch(row);
    m_pCOM_TilingButton = MakeButton("SP_Tiling", "tooltip Selective Painter Window Composite Image Tiling", false);
    m_pCOM_TilingButton->setCheckable(true);
    m_pCOM_AutoAspectButton =
        MakeButton("SP_AspectLock", "tooltip Selective Painter Window Composite Image Auto Aspect", false);
    m_pCOM_AutoAspectButton->setCheckable(true);
    m_pCOM_FlipXButton =
        MakeButton("SP_ComposingMirror", "tooltip Selective Painter Window Composite Image Flip Horizontally", false);
    m_pCOM_FlipYButton =
        MakeButton("SP_ComposingFlip", "tooltip Selective Painter Window Composite Image Flip Vertically", false);
    row->addWidget(m_pCOM_TilingButton, 0, Qt::AlignLeft);
    row->addWidget(m_pCOM_AutoAspectButton, 0, Qt::AlignLeft);
    row->addSpacing(SePaPagesScaled(kSePaPagesButton) / 2);
    row->addWidget(m_pCOM_FlipXButton, 0, Qt::AlignLeft);
    row->addWidget(m_pCOM_FlipYButton, 0, Qt::AlignLeft);
    SePaPagesStretch(row);
    connect(m_pCOM_TilingButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnTiling);
    connect(m_pCOM_AutoAspectButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnAutoAspect);
    connect(m_pCOM_FlipXButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipX);
    connect(m_pCOM_FlipYButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipY);

    for (int i = 0; i < kCompositeSliderCount; ++i)
    {
        page->addWidget(MakePageSlider(false, i));
        if (i == 3) // after "Scroll vertical": the placement ends, the colour begins
            page->addSpacing(20);
    }
    CreateDefaultsButton(page, &m_pCOM_Defaults);
}

void CSePa_MaskControls::CreateTextureControls(QVBoxLayout *page)
{
    const int side = SePaPagesContentWidth(m_pGroupBox) * 9 / 16;
    m_pTXT_Thumbnail = new CSePa_Thumbnail(true, m_pGroupBox);
    m_pTXT_Thumbnail->SetThumbnailSize(QSize(side, side));
    m_pTXT_Thumbnail->Reset();
    m_pTXT_Thumbnail->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Texture Selector")));
    page->addWidget(m_pTXT_Thumbnail, 0, Qt::AlignHCenter);
    connect(m_pTXT_Thumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);

    page->addSpacing(10);
    m_pTXT_Quality = new GUI::CComboBox(m_pGroupBox);
    m_pTXT_Quality->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pTXT_Quality->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTXT_Quality->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Texture Quality")));
    for (int quality = 0; quality < 5; ++quality)
        m_pTXT_Quality->addItem(QIcon(), tr(kSePaPagesQualities[quality]), quality);
    page->addWidget(m_pTXT_Quality);
    connect(m_pTXT_Quality, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::TXT_OnQualityChanged);

    for (int i = 0; i < 3; ++i)
        page->addWidget(MakePageSlider(true, i));
    page->addSpacing(20);

    // The two perspective rows: pick button, slider, guide switch.
    const auto perspectiveRow = [this, page](int index, const char *pickIcon, const char *pickTip,
                                             const char *helperIcon, const char *helperTip, GUI::CPushButton **pick,
                                             GUI::CPushButton **helper) {
        auto *row = new QHBoxLayout();
        row->setSpacing(0);
        page->addLayout(row);
        *pick = MakeButton(pickIcon, pickTip, false);
        (*pick)->setCheckable(true);
        *helper = MakeButton(helperIcon, helperTip, false);
        (*helper)->setCheckable(true);
        row->addWidget(*pick, 0, Qt::AlignLeft);
        row->addSpacing(15);
        row->addWidget(MakePageSlider(true, index));
        row->addSpacing(15);
        row->addWidget(*helper, 0, Qt::AlignRight);
    };
    perspectiveRow(kSePaPagesPerspectiveH, "SP_PickVerHorizon", "tooltip Selective Painter Window Texture Pick PerspectiveH",
                   "SP_ShowVerHorizon", "tooltip Selective Painter Window Texture Pick PerspectiveH Helper",
                   &m_pTXT_PickHButton, &m_pTXT_HelperHButton);
    perspectiveRow(kSePaPagesPerspectiveV, "SP_PickHorHorizon", "tooltip Selective Painter Window Texture Pick PerspectiveV",
                   "SP_ShowHorHorizon", "tooltip Selective Painter Window Texture Pick PerspectiveV Helper",
                   &m_pTXT_PickVButton, &m_pTXT_HelperVButton);
    connect(m_pTXT_PickHButton, &QPushButton::toggled, this, &CSePa_MaskControls::TXT_OnPickPerspectiveH);
    connect(m_pTXT_PickVButton, &QPushButton::toggled, this, &CSePa_MaskControls::TXT_OnPickPerspectiveV);
    connect(m_pTXT_HelperHButton, &QPushButton::toggled, this, &CSePa_MaskControls::TXT_OnPickPerspectiveHelperH);
    connect(m_pTXT_HelperVButton, &QPushButton::toggled, this, &CSePa_MaskControls::TXT_OnPickPerspectiveHelperV);

    for (int i = 5; i < kTextureSliderCount; ++i)
    {
        if (i == 7 || i == 13) // before the colour block and before the surface block
            page->addSpacing(20);
        page->addWidget(MakePageSlider(true, i));
    }
    CreateDefaultsButton(page, &m_pTXT_Defaults);
}

// --- Value changes -------------------------------------------------------------------------

SSePa_TypeParam *CSePa_MaskControls::SelectedRecord()
{
    if (!m_pOwner)
        return nullptr;
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    if (!masks.IsSelectionValid())
        return nullptr;
    return &masks.GetTypeParam(masks.GetSelectedId());
}

template <class F>
void CSePa_MaskControls::ChangeSelectedRecord(F write)
{
    SSePa_TypeParam *record = SelectedRecord();
    if (!record)
        return;
    write(*record);
    m_pOwner->CalcWholeResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnPageSlider(bool texture, int index)
{
    const SSePaPagesSlider &s = texture ? kSePaPagesTexture[index] : kSePaPagesComposite[index];
    const GUI::CSlider *slider = texture ? m_apTXT_Sliders[size_t(index)] : m_apCOM_Sliders[size_t(index)];
    if (!slider)
        return;
    const float value = slider->GetNormalizedValue();
    ChangeSelectedRecord([&](SSePa_TypeParam &record) { record.*(s.field) = value; });
}

void CSePa_MaskControls::COM_OnAspect() { OnPageSlider(false, 0); }
void CSePa_MaskControls::COM_OnZoom() { OnPageSlider(false, 1); }
void CSePa_MaskControls::COM_OnScrollH() { OnPageSlider(false, 2); }
void CSePa_MaskControls::COM_OnScrollV() { OnPageSlider(false, 3); }
void CSePa_MaskControls::COM_OnLuminance() { OnPageSlider(false, 4); }
void CSePa_MaskControls::COM_OnContrast() { OnPageSlider(false, 5); }
void CSePa_MaskControls::COM_OnSaturation() { OnPageSlider(false, 6); }
void CSePa_MaskControls::COM_OnTemperatur() { OnPageSlider(false, 7); }
void CSePa_MaskControls::TXT_OnScale() { OnPageSlider(true, 0); }
void CSePa_MaskControls::TXT_OnScaleH() { OnPageSlider(true, 1); }
void CSePa_MaskControls::TXT_OnScaleV() { OnPageSlider(true, 2); }
void CSePa_MaskControls::TXT_OnPerspectiveH() { OnPageSlider(true, 3); }
void CSePa_MaskControls::TXT_OnPerspectiveV()
{
    SePaPagesLog(QStringLiteral("CSePa_MaskControls::TXT_OnPerspectiveV()"));
    OnPageSlider(true, 4);
}
void CSePa_MaskControls::TXT_OnOffsetH() { OnPageSlider(true, 5); }
void CSePa_MaskControls::TXT_OnOffsetV() { OnPageSlider(true, 6); }
void CSePa_MaskControls::TXT_OnLuminance() { OnPageSlider(true, 7); }
void CSePa_MaskControls::TXT_OnContrast() { OnPageSlider(true, 8); }
void CSePa_MaskControls::TXT_OnGammaR() { OnPageSlider(true, 9); }
void CSePa_MaskControls::TXT_OnGammaG() { OnPageSlider(true, 10); }
void CSePa_MaskControls::TXT_OnGammaB() { OnPageSlider(true, 11); }
void CSePa_MaskControls::TXT_OnColorSource() { OnPageSlider(true, 12); }
void CSePa_MaskControls::TXT_OnSpecularity() { OnPageSlider(true, 13); }
void CSePa_MaskControls::TXT_OnImageStructure() { OnPageSlider(true, 14); }
void CSePa_MaskControls::TXT_OnDistortH() { OnPageSlider(true, 15); }
void CSePa_MaskControls::TXT_OnDistortV() { OnPageSlider(true, 16); }

void CSePa_MaskControls::COM_OnTiling()
{
    const bool checked = m_pCOM_TilingButton && m_pCOM_TilingButton->isChecked();
    ChangeSelectedRecord([checked](SSePa_TypeParam &record) { record.bCOM_Tiling = checked; });
}

void CSePa_MaskControls::COM_OnAutoAspect()
{
    const bool checked = m_pCOM_AutoAspectButton && m_pCOM_AutoAspectButton->isChecked();
    ChangeSelectedRecord([checked](SSePa_TypeParam &record) { record.bCOM_AutoAspect = checked; });
}

void CSePa_MaskControls::TXT_OnQualityChanged(int iQuality)
{
    SePaPagesLog(QStringLiteral("CSePa_MaskControls::TXT_OnQualityChanged() -> Quality: %1").arg(iQuality));
    ChangeSelectedRecord([iQuality](SSePa_TypeParam &record) { record.iTXT_TextureQuality = iQuality; });
}

void CSePa_MaskControls::COM_OnImageClicked()
{
    if (!LoadImage())
        return;
    m_pOwner->CalcWholeResult();
    emit SigUpdate(17);
}

void CSePa_MaskControls::FlipCompositeImage(bool flipX)
{
    SePaPagesLog(flipX ? QStringLiteral("CSePa_MaskControls::COM_OnImageFlipX()")
                       : QStringLiteral("CSePa_MaskControls::COM_OnImageFlipY()"));
    if (!m_pOwner)
        return;
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    const D id = masks.GetSelectedId();
    if (!masks.IsSelectionValid() || id.eType != D::eCOMPOSITE)
        return;
    CSePa_ImageContainer &images = m_pOwner->ImageContainer();
    const int slot = D::sSlotOfKey(id.eType, id.iSubType);
    if (!images.IsImagesAvailable())
        return;
    // Only a loaded image is turned: an empty slot shows the background.
    TSePa_ImageBuffer &image = images.GetImageBuffer(slot);
    if (!image.HoldsSamples() || !image.m_pParam || !image.m_pParam->bOccupied)
        return;
    try
    {
        // The image itself turns, not its file: the path stays.
        if (flipX)
            images.Mirror(slot);
        else
            images.Flip(slot);
        m_pOwner->CalcWholeResult();
        emit SigUpdate(17);
    }
    catch (const std::exception &e)
    {
        ShowCriticalError(e);
    }
}

void CSePa_MaskControls::COM_OnImageFlipX() { FlipCompositeImage(true); }
void CSePa_MaskControls::COM_OnImageFlipY() { FlipCompositeImage(false); }

void CSePa_MaskControls::TXT_OnSelect(int iTextureIdx)
{
    SePaPagesLog(QStringLiteral("CSePa_MaskControls::TXT_OnSelect() -> Index: %1").arg(iTextureIdx));
    SSePa_TypeParam *record = SelectedRecord();
    if (!record)
        return;
    record->iTXT_TextureIdx = iTextureIdx;
    m_pOwner->CalcWholeResult();
    emit SigUpdate(17);
}

void CSePa_MaskControls::Common_OnDefaults()
{
    SePaPagesLog(QStringLiteral("CSePa_MaskControls::Common_OnDefaults()"));
    SSePa_TypeParam *record = SelectedRecord();
    if (!record)
        return;
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // Reset keeps the image, its size, tiling, automatic aspect and the
    // chosen texture.
    record->Reset();
    m_pOwner->CalcWholeResult();
    emit SigUpdate(1);
}

// --- Refresh ---------------------------------------------------------------------------------

void CSePa_MaskControls::UpdateCompositeControls(const SSePa_TypeParam &record, bool active)
{
    if (!m_pCOM_Thumbnail)
        return;
    if (m_COM_ThumbnailSource.View.IsValid())
    {
        if (!m_bCOM_ThumbnailShown)
            m_pCOM_Thumbnail->SetImageSource(m_COM_ThumbnailSource);
        m_bCOM_ThumbnailShown = true;
    }
    else
    {
        m_pCOM_Thumbnail->Reset();
        m_bCOM_ThumbnailShown = false;
    }
    for (int i = 0; i < kCompositeSliderCount; ++i)
        m_apCOM_Sliders[size_t(i)]->SetNormalizedValue(record.*(kSePaPagesComposite[i].field), true);
    SetCheckedSilent(m_pCOM_TilingButton, record.bCOM_Tiling, true);
    SetCheckedSilent(m_pCOM_AutoAspectButton, record.bCOM_AutoAspect, true);

    const bool loaded = active && !record.strCOM_ImagePath.isEmpty();
    m_pCOM_Thumbnail->setEnabled(active);
    for (int i = 0; i < kCompositeSliderCount; ++i)
        m_apCOM_Sliders[size_t(i)]->SetEnabled(i == 0 ? loaded && !record.bCOM_AutoAspect : loaded);
    for (GUI::CPushButton *button : {m_pCOM_TilingButton, m_pCOM_AutoAspectButton, m_pCOM_FlipXButton, m_pCOM_FlipYButton})
        button->setEnabled(loaded);
    const SSePa_TypeParam fresh(record.eGroupCode, record.iIndex);
    m_pCOM_Defaults->setEnabled(loaded && record.IsDifferent(fresh));
}

void CSePa_MaskControls::UpdateTextureControls(const SSePa_TypeParam &record, bool active, const QRect &viewImageRect)
{
    if (!m_pTXT_Thumbnail)
        return;
    if (m_TXT_ThumbnailSource.iIndex < 0)
    {
        m_pTXT_Thumbnail->Reset();
        m_bTXT_ThumbnailShown = false;
    }
    else
    {
        if (!m_bTXT_ThumbnailShown)
            m_pTXT_Thumbnail->SetTextureSource(m_TXT_ThumbnailSource);
        m_bTXT_ThumbnailShown = true;
    }
    SetCurrentIndexSilent(m_pTXT_Quality, record.iTXT_TextureQuality, true);
    for (int i = 0; i < kTextureSliderCount; ++i)
        m_apTXT_Sliders[size_t(i)]->SetNormalizedValue(record.*(kSePaPagesTexture[i].field), true);
    const int pick = m_pOwner ? m_pOwner->PerspectivePickMode() : 0;
    SetCheckedSilent(m_pTXT_PickHButton, pick == 1, true);
    SetCheckedSilent(m_pTXT_PickVButton, pick == 2, true);
    SetCheckedSilent(m_pTXT_HelperHButton, m_bTXT_PerspectiveHelperH, true);
    SetCheckedSilent(m_pTXT_HelperVButton, m_bTXT_PerspectiveHelperV, true);

    const bool chosen = active && record.iTXT_TextureIdx >= 0;
    const bool guides = viewImageRect.width() > kSePaPagesGuideMinSide && viewImageRect.height() > kSePaPagesGuideMinSide;
    m_pTXT_Thumbnail->setEnabled(active);
    m_pTXT_Quality->setEnabled(chosen);
    for (GUI::CSlider *slider : m_apTXT_Sliders)
        slider->SetEnabled(chosen);
    m_pTXT_PickHButton->setEnabled(chosen);
    m_pTXT_PickVButton->setEnabled(chosen);
    m_pTXT_HelperHButton->setEnabled(chosen && guides);
    m_pTXT_HelperVButton->setEnabled(chosen && guides);
    const SSePa_TypeParam fresh(record.eGroupCode, record.iIndex);
    m_pTXT_Defaults->setEnabled(chosen && record.IsDifferent(fresh));
}
