// The mask panel's construction: the initial lists and the controls of the
// group box, each group of buttons from a table of icons and tooltips.
#include "selectivepainter/SePa_MaskControls.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/CheckBox.h"
#include "gui/toolkit/ColorElement.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/BlendModeList.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/TextHelpers.h"
#include "selectivepainter/SePa_GradientDialog.h"
#include "selectivepainter/SePa_TypeControlStack.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <cmath>

namespace
{
using D = CSePa_MaskDescription;

constexpr int kSePaBuildBaseWidth = 300;
constexpr int kSePaBuildButton = 26;
constexpr int kSePaBuildMarkerSide = 5;

int SePaBuildExtraWidth(int screenWidth)
{
    if (screenWidth < 2560)
        return 60;
    if (screenWidth < 3840)
        return 140;
    return 250;
}

int SePaBuildScaled(int size) { return ScaleToScreen(size, 1.0f); }

// A button of a row: icon, tooltip key, slot.
struct SSePaBuildButton
{
    const char *icon;
    const char *toolTip;
    void (CSePa_MaskControls::*slot)();
};

// The family buttons by family index.
struct SSePaBuildFamily
{
    const char *icon;
    const char *toolTip;
};
constexpr SSePaBuildFamily kSePaBuildFamilies[] = {
    {"SP_ModeEffects", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Standard")},
    {"SP_ModeComposite",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Composite")},
    {"SP_ModeTexture", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Texture")},
    {"SP_Mode3D", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select 3D")},
    {"SP_ModeColorFilter", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Colorfilter")},
    {"SP_ModeColorize", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Colorize")},
};
// The row's order: the families most used first.
constexpr int kSePaBuildFamilyRow[] = {D::eSTANDARD, D::eCOLORFILTER, D::eCOLORIZE, D::eCOMPOSITE, D::eTEXTURE, D::e3D};

struct SSePaBuildOperation
{
    const char *icon;
    const char *toolTip;
};
constexpr SSePaBuildOperation kSePaBuildOperations[] = {
    {"SP_ErodeSmall", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Light")},
    {"SP_ErodeLarge", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Strong")},
    {"SP_DilateSmall", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Light")},
    {"SP_DilateLarge", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Strong")},
    {"SP_IntensityDecrease", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Decrease")},
    {"SP_IntensityIncrease", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Increase")},
};
constexpr SSePaBuildOperation kSePaBuildPasteModes[] = {
    {"SP_MaskPaste_Max", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask Max")},
    {"SP_MaskPaste_Min", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask Min")},
    {"SP_MaskPaste_MaxSubMin",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask MaxSubMin")},
};

// A slider of the panel: texts, groove, double-click reset (relative).
struct SSePaBuildSlider
{
    const char *title;
    const char *low;
    const char *high;
    const char *groove;
    float reset;
    const char *toolTip;
};
constexpr SSePaBuildSlider kSePaBuildIntensity = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Intensity"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "-"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "+"), "stop:0 #3f3f3f, stop:1 #bfbfbf", 1.0f,
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Mask Intensity")};
constexpr SSePaBuildSlider kSePaBuildColorizeSliders[] = {
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Opakness"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "opak"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "luminance"), "stop:0 #7f7f7f, stop:1 #ffffff", 1.0f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Colorize Opakness")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Helligkeit"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "dunkel"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "hell"), "stop:0 #2f2f2f, stop:1 #cfcfcf", 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Colorize Helligkeit")},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kontrast"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "gering"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "hoch"),
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, "
     "stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf",
     0.5f, QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Colorize Kontrast")},
};

QIcon SePaBuildIcon(const char *name) { return QIcon::fromTheme(QString::fromLatin1(name), QIcon()); }

QIcon SePaBuildMarker(const QColor &color)
{
    QPixmap pixmap(kSePaBuildMarkerSide, kSePaBuildMarkerSide);
    pixmap.fill(color);
    return QIcon(pixmap);
}

void SePaBuildStretch(QBoxLayout *layout)
{
    layout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
}
} // namespace

int CSePa_MaskControls::WidthForScreen(int screenWidth)
{
    return SePaBuildExtraWidth(screenWidth) + kSePaBuildBaseWidth;
}

CSePa_MaskControls::CSePa_MaskControls(ISePaWindow *window, QWidget *parent)
    : CSePa_ScrollArea(parent), m_pOwner(window)
{
    InitSubTypeLists();
    sRegisterListTypes();
    ResetThumbnailSources();
    m_pGradientDialog = new CGradientDialog(this);
    m_iconMaskInactive = SePaBuildMarker(Qt::transparent);
    m_iconMaskActive = SePaBuildMarker(Qt::green);

    // The panel: fixed width, always a vertical scroll bar.
    const int extra = SePaBuildExtraWidth(MP_UI_GetScreenWidth());
    setFixedWidth(extra + kSePaBuildBaseWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto *content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);
    // The scroll area takes the content while it is empty: it sizes and
    // shows what it is given, which would polish every control of a full
    // panel at once, long before the window is shown. The content's layout
    // gives it its size once the controls are in.
    setWidget(content);
    m_pGroupBox = new QGroupBox(tr("Mask control"), content);
    m_pGroupBox->setFixedWidth(extra - SePaBuildScaled(20) - SePaBuildScaled(10) + kSePaBuildBaseWidth);
    contentLayout->addWidget(m_pGroupBox);
    auto *box = new QVBoxLayout(m_pGroupBox);

    CreateTypeButtons(box);
    box->addSpacing(10);
    CreateSelectionControls(box);
    CreateIntensityControls(box);
    CreateOperationControls(box);
    box->addSpacing(10);
    CreateTypeControlStack(box);
}

CSePa_MaskControls::~CSePa_MaskControls() { delete m_pGradientDialog; }

GUI::CPushButton *CSePa_MaskControls::MakeButton(const char *icon, const char *toolTipKey, bool withDisabledIcon)
{
    auto *button = new GUI::CPushButton(m_pGroupBox);
    const int side = SePaBuildScaled(kSePaBuildButton);
    button->setFixedSize(side, side);
    if (withDisabledIcon)
        button->SetIcons(SePaBuildIcon(icon), SePaBuildIcon((QByteArray(icon) + "_disabled").constData()));
    else if (icon)
        button->setIcon(SePaBuildIcon(icon));
    button->setToolTip(RichToolTip(tr(toolTipKey)));
    return button;
}

void CSePa_MaskControls::CreateTypeButtons(QVBoxLayout *box)
{
    auto *row = new QHBoxLayout();
    box->addLayout(row);
    m_pTypeButtonGroup = new QButtonGroup(this);
    m_pTypeButtonGroup->setExclusive(true);
    const int height = SePaBuildScaled(kSePaBuildButton);
    const int width = int(std::lround(1.55 * double(height)));
    for (int family = 0; family < kNumFamilies; ++family)
    {
        GUI::CPushButton *button =
            MakeButton(kSePaBuildFamilies[family].icon, kSePaBuildFamilies[family].toolTip, false);
        button->setFixedSize(width, height);
        button->setCheckable(true);
        button->setChecked(false);
        button->hide();
        m_pTypeButtonGroup->addButton(button, family);
        m_apTypeButtons[size_t(family)] = button;
        if (FamilyHasMasks(family))
        {
            ++m_iNumAvailableTypes;
            if (m_iFirstAvailableTypeIdx < 0)
                m_iFirstAvailableTypeIdx = family;
        }
    }
    for (const int family : kSePaBuildFamilyRow)
        row->addWidget(m_apTypeButtons[size_t(family)]);
    SePaBuildStretch(row);
    connect(m_pTypeButtonGroup, &QButtonGroup::idPressed, this, [this](int family) { OnTypeSelected(family, false); });
}

void CSePa_MaskControls::CreateSelectionControls(QVBoxLayout *box)
{
    auto *row = new QHBoxLayout();
    box->addLayout(row);
    m_pActivateButton = MakeButton(nullptr, "tooltip Selective Painter Window Activate Mask", false);
    m_pActivateButton->setCheckable(true);
    m_pActivateButton->setIcon(SePaBuildIcon("SP_MaskInActive"));
    m_pSubTypeSelector = new GUI::CComboBox(m_pGroupBox);
    m_pSubTypeSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pSubTypeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubTypeSelector->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Subtype Selector")));
    m_pRemoveButton = MakeButton("SP_RemoveMask", "tooltip Selective Painter Window Remove Mask", false);
    row->addWidget(m_pActivateButton, 0, Qt::AlignLeft);
    row->addWidget(m_pSubTypeSelector);
    row->addWidget(m_pRemoveButton, 0, Qt::AlignRight);
    connect(m_pActivateButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);
    connect(m_pSubTypeSelector, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnSubTypeSelected);
    connect(m_pSubTypeSelector, &GUI::CComboBox::SigContextMenu, this, &CSePa_MaskControls::OnSubTypeContextMenu);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
}

void CSePa_MaskControls::CreateIntensityControls(QVBoxLayout *box)
{
    auto *column = new QVBoxLayout();
    box->addLayout(column);
    const SSePaBuildSlider &s = kSePaBuildIntensity;
    m_pIntensitySlider = new GUI::CSlider(m_pGroupBox, tr(s.title), tr(s.low), tr(s.high));
    m_pIntensitySlider->SetGrooveStyle(QString::fromLatin1(s.groove));
    m_pIntensitySlider->SetNormalizedResetValue(s.reset);
    m_pIntensitySlider->setToolTip(RichToolTip(tr(s.toolTip)));
    m_pIntensitySlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    column->addWidget(m_pIntensitySlider);
    connect(m_pIntensitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);

    m_pLayerFXSelector = new GUI::CComboBox(m_pGroupBox);
    m_pLayerFXSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pLayerFXSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pLayerFXSelector->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Layer FX Selector")));
    // The blend modes are the post-processing dock's; without the dock the
    // list stays empty.
    if (FillBlendModeList(m_pLayerFXSelector))
        m_pLayerFXSelector->setMaxVisibleItems(50);
    column->addWidget(m_pLayerFXSelector);
    connect(m_pLayerFXSelector, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnLayerFXSelected);
}

void CSePa_MaskControls::CreateOperationControls(QVBoxLayout *box)
{
    box->addSpacing(10);
    auto *column = new QVBoxLayout();
    box->addLayout(column);
    const auto add = [this](QHBoxLayout *row, const char *icon, const char *toolTip, void (CSePa_MaskControls::*slot)(),
                            Qt::Alignment alignment) {
        GUI::CPushButton *button = MakeButton(icon, toolTip, true);
        row->addWidget(button, 0, alignment);
        if (slot)
            connect(button, &QPushButton::clicked, this, slot);
        return button;
    };

    // Row 1: undo and redo, the three smoothings, invert and clear.
    auto *row1 = new QHBoxLayout();
    column->addLayout(row1);
    m_pUndoButton = add(row1, "SP_Undo", "tooltip Selective Painter Window Undo", &CSePa_MaskControls::OnUndo, Qt::AlignLeft);
    m_pRedoButton = add(row1, "SP_Redo", "tooltip Selective Painter Window Redo", &CSePa_MaskControls::OnRedo, Qt::AlignLeft);
    SePaBuildStretch(row1);
    m_pSmoothLightButton = add(row1, "SP_SmoothLight", "tooltip Selective Painter Window Smooth Mask Light",
                               &CSePa_MaskControls::OnSmoothLight, Qt::AlignLeft);
    m_pSmoothStrongButton = add(row1, "SP_SmoothStrong", "tooltip Selective Painter Window Smooth Mask Strong",
                                &CSePa_MaskControls::OnSmoothStrong, Qt::AlignLeft);
    m_pSmoothVeryStrongButton = add(row1, "SP_SmoothVeryStrong", "tooltip Selective Painter Window Smooth Mask Very Strong",
                                    &CSePa_MaskControls::OnSmoothVeryStrong, Qt::AlignLeft);
    SePaBuildStretch(row1);
    m_pInvertButton = add(row1, "SP_MaskInvert", "tooltip Selective Painter Window Invert Mask",
                          &CSePa_MaskControls::OnInvert, Qt::AlignRight);
    m_pClearButton = add(row1, "SP_MaskClear", "tooltip Selective Painter Window Clear Mask",
                         &CSePa_MaskControls::OnClear, Qt::AlignRight);

    // Row 2: the six operations through one mapper.
    auto *row2 = new QHBoxLayout();
    column->addLayout(row2);
    auto *operations = new QSignalMapper(this);
    for (int op = 0; op < 6; ++op)
    {
        if (op == 2 || op == 4)
            SePaBuildStretch(row2);
        GUI::CPushButton *button =
            add(row2, kSePaBuildOperations[op].icon, kSePaBuildOperations[op].toolTip, nullptr, Qt::Alignment());
        m_apOperationButtons[size_t(op)] = button;
        operations->setMapping(button, op);
        connect(button, &QPushButton::clicked, operations, qOverload<>(&QSignalMapper::map));
    }
    connect(operations, &QSignalMapper::mappedInt, this, &CSePa_MaskControls::OnOperation);

    // Row 3: copy, the four pastes through a second mapper, gradient, save
    // and load.
    auto *row3 = new QHBoxLayout();
    column->addLayout(row3);
    auto *pastes = new QSignalMapper(this);
    connect(pastes, &QSignalMapper::mappedInt, this, &CSePa_MaskControls::OnPaste);
    const auto paste = [&](const char *icon, const char *toolTip, int mode) {
        GUI::CPushButton *button = add(row3, icon, toolTip, nullptr, Qt::AlignLeft);
        pastes->setMapping(button, mode);
        connect(button, &QPushButton::clicked, pastes, qOverload<>(&QSignalMapper::map));
        return button;
    };
    m_pCopyButton = add(row3, "SP_MaskCopy", "tooltip Selective Painter Window Copy Mask", &CSePa_MaskControls::OnCopy,
                        Qt::AlignLeft);
    m_vecPasteButtons.append(paste("SP_MaskPaste", "tooltip Selective Painter Window Paste Mask", 0));
    row3->addSpacing(SePaBuildScaled(kSePaBuildButton) / 2);
    for (int mode = 1; mode <= 3; ++mode)
        m_vecPasteModeButtons.append(
            paste(kSePaBuildPasteModes[mode - 1].icon, kSePaBuildPasteModes[mode - 1].toolTip, mode));
    SePaBuildStretch(row3);
    m_pAddGradientButton = add(row3, "SP_AddGradient", "tooltip Selective Painter Window Add Gradient",
                               &CSePa_MaskControls::OnAddGradient, Qt::Alignment());
    SePaBuildStretch(row3);
    m_pSaveButton = add(row3, "SP_save_mask", "tooltip Selective Painter Window Save Mask", &CSePa_MaskControls::OnSave,
                        Qt::AlignRight);
    m_pLoadButton = add(row3, "SP_load_mask", "tooltip Selective Painter Window Load Mask", &CSePa_MaskControls::OnLoad,
                        Qt::AlignRight);
}

void CSePa_MaskControls::CreateTypeControlStack(QVBoxLayout *box)
{
    m_pTypeControlStack = new CSePa_TypeControlStack(this);
    m_pTypeControlStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    box->addWidget(m_pTypeControlStack);
    for (int family = 0; family < kNumFamilies; ++family)
    {
        auto *page = new CSePa_TypeControlStack::CNestedTypeControl(m_pGroupBox, m_pGroupBox);
        page->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
        auto *layout = new QVBoxLayout(page);
        if (family == D::eSTANDARD)
            CreateStandardControls(layout);
        else if (family == D::eCOMPOSITE)
            CreateCompositeControls(layout);
        else if (family == D::eTEXTURE)
            CreateTextureControls(layout);
        else if (family == D::eCOLORIZE)
            CreateColorizeControls(layout);
        // 3D and Colorfilter have no controls.
        if (layout->isEmpty())
            layout->setContentsMargins(0, 0, 0, 0);
        m_pTypeControlStack->addWidget(page);
    }
}

void CSePa_MaskControls::CreateStandardControls(QVBoxLayout *page)
{
    page->setContentsMargins(0, 0, 0, 0);
    m_pSTD_Content = new CNestedControlWidget(this);
    auto *layout = new QVBoxLayout(m_pSTD_Content);
    page->addWidget(m_pSTD_Content);
    m_pSTD_SmartMode = new GUI::CCheckBox(tr("Smart Mode"), m_pSTD_Content);
    m_pSTD_SmartMode->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Standard Smart Mode")));
    layout->addWidget(m_pSTD_SmartMode);
    connect(m_pSTD_SmartMode, &GUI::CCheckBox::SigValueChanged, this, &CSePa_MaskControls::STD_OnSmartMode);
    CreateDefaultsButton(layout, &m_pSTD_Defaults);
}

void CSePa_MaskControls::CreateColorizeControls(QVBoxLayout *page)
{
    auto *row = new QHBoxLayout();
    page->addLayout(row);
    m_pCOLORIZE_PickButton =
        MakeButton("SP_3D_ColorPick", "tooltip Selective Painter Window Colorize Pick Destination Color", false);
    row->addWidget(m_pCOLORIZE_PickButton, 0, Qt::AlignLeft);
    SePaBuildStretch(row);
    auto *colorRow = new QHBoxLayout();
    colorRow->setSpacing(0);
    m_pCOLORIZE_DstColor = new GUI::CColorElement(GUI::CColorElement::eModeRGB, true, m_pGroupBox);
    m_pCOLORIZE_DstColor->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Colorize Destination Color")));
    colorRow->addWidget(m_pCOLORIZE_DstColor);
    row->addLayout(colorRow);
    SePaBuildStretch(row);
    m_pCOLORIZE_ResetButton =
        MakeButton("Reset", "tooltip Selective Painter Window Colorize Reset Destination Color", false);
    row->addWidget(m_pCOLORIZE_ResetButton, 0, Qt::AlignRight);
    connect(m_pCOLORIZE_PickButton, &QPushButton::clicked, this, &CSePa_MaskControls::COLORIZE_OnPickDstColor);
    connect(m_pCOLORIZE_DstColor, &GUI::CColorElement::SigValueChanged, this,
            &CSePa_MaskControls::COLORIZE_OnDstColorChanged);
    connect(m_pCOLORIZE_ResetButton, &QPushButton::clicked, this, &CSePa_MaskControls::COLORIZE_OnResetDstColor);

    GUI::CSlider **sliders[] = {&m_pCOLORIZE_Luminance, &m_pCOLORIZE_Brightness, &m_pCOLORIZE_Contrast};
    void (CSePa_MaskControls::*handlers[])() = {&CSePa_MaskControls::COLORIZE_OnLuminanceChanged,
                                            &CSePa_MaskControls::COLORIZE_OnBrightnessChanged,
                                            &CSePa_MaskControls::COLORIZE_OnContrastChanged};
    for (int i = 0; i < 3; ++i)
    {
        const SSePaBuildSlider &s = kSePaBuildColorizeSliders[i];
        auto *slider = new GUI::CSlider(m_pGroupBox, tr(s.title), tr(s.low), tr(s.high));
        slider->SetGrooveStyle(QString::fromLatin1(s.groove));
        slider->SetNormalizedResetValue(s.reset);
        slider->setToolTip(RichToolTip(tr(s.toolTip)));
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        page->addWidget(slider);
        if (i == 0)
            page->addSpacing(20);
        connect(slider, &GUI::CSlider::SigValueChanged, this, handlers[i]);
        *sliders[i] = slider;
    }
    CreateDefaultsButton(page, &m_pCOLORIZE_Defaults);
}

void CSePa_MaskControls::CreateDefaultsButton(QBoxLayout *layout, GUI::CPushButton **target)
{
    if (!target)
        return;
    if (!layout->isEmpty())
        layout->addSpacing(20);
    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    *target = MakeButton("SP_ToDefault", "tooltip Selective Painter Window Defaults", false);
    row->addWidget(*target, 0, Qt::AlignLeft);
    connect(*target, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
}
