// The dock's three module areas: the selective painter ("lokale
// Anpassungen") with its pipeline position, transfers and ambient light, the
// colour module, and the stencil painter ("Kratzer/Sensorverunreinigungen").
// Each area's on/off button switches its pipeline stage through an engine
// flag; the windows are opened by the protocols in ModuleWindows.cpp.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/ScreenTier.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace
{
using Dock = HDRPostProcessingDockWidget;

// Slider positions within this of their default count as untouched.
constexpr float kDefaultTolerance = 0.001f;

// Appends the new box to `content`, so the order in which the areas are built is their order from
// top to bottom. The tooltip is set on the box as a whole; the controls inside bring their own.
QGroupBox *ModuleGroupBox(Dock &dock, QBoxLayout *content, const QString &title, const QString &tooltip)
{
    const int tier = dock::ScreenTier();
    auto *box = new QGroupBox(title, &dock);
    box->setToolTip(RichToolTip(tooltip));
    // Equal minimum and maximum pin the width while the height stays free to follow the contents,
    // which matters because the ambient light sliders are shown and hidden. The three tiers give
    // 314, 394 and 504 pixels.
    box->setMinimumWidth(tier + 254);
    box->setMaximumWidth(tier + 254);
    content->addWidget(box);
    return box;
}

// The square buttons of the areas: 22 pixels, `wideSide` from 3840 on.
GUI::CPushButton *SquareButton(Dock &dock, const char *icon, const QString &tooltip, int wideSide, bool checkable,
                               bool checked)
{
    auto *button = new GUI::CPushButton(&dock);
    button->setIcon(DockIcon(icon));
    button->setToolTip(RichToolTip(tooltip));
    const int side = dock::WideScreen() ? wideSide : 22;
    button->setFixedSize(side, side);
    // Must come before setChecked(), which Qt ignores on a button that is not checkable. For a
    // plain push button `checked` therefore has no effect.
    button->setCheckable(checkable);
    button->setChecked(checked);
    return button;
}

// Only the exact value 1 counts as enabled; any other number in the array, nonzero or not, is
// passed over. The caller must pass a `count` no larger than the array.
int EnabledCount(const int32_t *values, int count)
{
    int enabled = 0;
    for (int i = 0; i < count; ++i)
        enabled += values[i] == 1 ? 1 : 0;
    return enabled;
}

// Masks the ambient light can work on: the enabled Standard, Colorfilter,
// Colorize, Composite and Texture slots (the single 3D slot does not count).
int EnabledPainterMasks(const SSePa_CalcParams *params)
{
    // Without painter parameters there can be no mask, so the answer is the same as for a painter
    // with every slot off.
    if (!params)
        return 0;
    return EnabledCount(params->iSTD_Active, MP_SP_STD_SLOTS) + EnabledCount(params->iCF_Active, MP_SP_CF_LAYERS) +
           EnabledCount(params->iCZ_Active, MP_SP_CZ_LAYERS) + EnabledCount(params->iCOM_Active, MP_SP_COM_SLOTS) +
           EnabledCount(params->iTXT_Active, MP_SP_TXT_SLOTS);
}
} // namespace

// Builds the area row by row and finishes by bringing the engine's flag in line with the on/off
// button. The controls are created with the dock as parent and move into the group box when its
// layout takes them. The member pointers set here are read by the slots and by
// fillSelectivePainterSettings(), so they must exist before either of them uses the ambient light
// controls.
void HDRPostProcessingDockWidget::InitializeSelectivePainter()
{
    const bool wide = dock::WideScreen();
    m_pSelectivePainterGroupBox =
        ModuleGroupBox(*this, m_pContentLayout, tr("lokale Anpassungen"), tr("tooltip SelectivePainter"));
    auto *column = new QVBoxLayout(m_pSelectivePainterGroupBox);

    // Row 1: pipeline position, open, on/off.
    auto *row1 = new QHBoxLayout();
    column->addLayout(row1);
    column->addSpacing(4);
    m_pSelectivePainterOptimizeButton =
        SquareButton(*this, "SP_optimize", tr("tooltip SelectivePainter Optimizer an/aus"), 28, true, false);
    // The buttons are connected through clicked, which Qt emits for a user's click or click() but
    // not for setChecked(). Code can therefore set a button's state without running its slot, and
    // must do the slot's work itself where that is wanted.
    connect(m_pSelectivePainterOptimizeButton, &QPushButton::clicked, this,
            &Dock::selectivePainterOptimizerButtonClicked);
    row1->addWidget(m_pSelectivePainterOptimizeButton);
    m_pSelectivePainterOpenButton = new GUI::CPushButton(tr("Lokale Anpassungen öffnen"), this);
    m_pSelectivePainterOpenButton->setIcon(DockIcon("SP_open"));
    m_pSelectivePainterOpenButton->setToolTip(RichToolTip(tr("tooltip SelectivePainter Öffnen")));
    m_pSelectivePainterOpenButton->setFixedHeight(wide ? 40 : 32);
    connect(m_pSelectivePainterOpenButton, &QPushButton::clicked, this, &Dock::selectivePainterOpenButtonClicked);
    row1->addWidget(m_pSelectivePainterOpenButton);
    m_pSelectivePainterActiveButton =
        SquareButton(*this, "StencilView", tr("tooltip SelectivePainter an/aus"), 29, true, true);
    connect(m_pSelectivePainterActiveButton, &QPushButton::clicked, this, &Dock::selectivePainterActiveButtonClicked);
    row1->addWidget(m_pSelectivePainterActiveButton);

    // Row 2: the current result to the painter's transfer window.
    auto *row2 = new QHBoxLayout();
    column->addLayout(row2);
    column->addSpacing(8);
    // Both transfer buttons differ only in icon, tooltip and slot. Each call appends to row2, so
    // the image button ends up to the left of the mask button.
    const auto transferButton = [&](const char *icon, const QString &tooltip, void (Dock::*slot)()) {
        auto *button = new GUI::CPushButton(this);
        button->setIcon(DockIcon(icon));
        button->setToolTip(RichToolTip(tooltip));
        button->setFixedHeight(wide ? 40 : 32);
        button->setCheckable(false);
        connect(button, &QPushButton::clicked, this, slot);
        row2->addWidget(button);
        return button;
    };
    m_pSPTransferImageButton = transferButton("SP_Transfer_Image", tr("tooltip SelectivePainter TransferImage Button"),
                                              &Dock::selectivePainterOpenTransferImage);
    m_pSPTransferMaskButton = transferButton("SP_Transfer_Mask", tr("tooltip SelectivePainter TransferMask Button"),
                                             &Dock::selectivePainterOpenTransferMask);

    // Row 3: ambient light reset, mode, on/off. The combo is connected after
    // filling, so building runs no slot.
    auto *row3 = new QHBoxLayout();
    column->addLayout(row3);
    m_pSelectivePainterAmbientLightResetButton = SquareButton(
        *this, "ResetHSLBlend", tr("Tooltip SelectivePainterAmbientLight Reset"), 28, false, false);
    // Starts disabled; from then on UpdateSelectivePainterAmbientLightArea() alone decides,
    // enabling it as soon as the mode or a slider differs from its default.
    m_pSelectivePainterAmbientLightResetButton->setEnabled(false);
    connect(m_pSelectivePainterAmbientLightResetButton, &QPushButton::clicked, this,
            &Dock::selectivePainterAmbientLightResetButtonClicked);
    row3->addWidget(m_pSelectivePainterAmbientLightResetButton);
    m_pSelectivePainterAmbientLightComboBox = new GUI::CComboBox(this);
    m_pSelectivePainterAmbientLightComboBox->setToolTip(
        RichToolTip(tr("Tooltip SelectivePainterAmbientLight Combobox")));
    // The item data 0, 2 and 6 is the mode number handed to the settings, and it is not the item's
    // index: the separator takes index 1, so the modes sit at indexes 0, 2 and 3. Code that wants
    // the mode must read the data; only the inactive entry has the same number for both.
    m_pSelectivePainterAmbientLightComboBox->addItem(QIcon(), tr("Ambient Light: Inaktiv"), 0);
    m_pSelectivePainterAmbientLightComboBox->insertSeparator(1);
    m_pSelectivePainterAmbientLightComboBox->addItem(QIcon(), tr("Ambient Light: Homogen"), 2);
    m_pSelectivePainterAmbientLightComboBox->addItem(QIcon(), tr("Ambient Light: Konturiert"), 6);
    m_pSelectivePainterAmbientLightComboBox->setMaxVisibleItems(10);
    m_pSelectivePainterAmbientLightComboBox->setCurrentIndex(0);
    m_pSelectivePainterAmbientLightComboBox->setFixedHeight(wide ? 32 : 24);
    connect(m_pSelectivePainterAmbientLightComboBox, &QComboBox::currentIndexChanged, this,
            &Dock::selectivePainterAmbientLightComboBoxChanged);
    row3->addWidget(m_pSelectivePainterAmbientLightComboBox);
    m_pSelectivePainterAmbientLightActiveButton =
        SquareButton(*this, "StencilView", tr("Tooltip SelectivePainterAmbientLight Active"), 29, true, true);
    connect(m_pSelectivePainterAmbientLightActiveButton, &QPushButton::clicked, this,
            &Dock::selectivePainterAmbientLightActiveButtonClicked);
    row3->addWidget(m_pSelectivePainterAmbientLightActiveButton);

    // Rows 4 and 5: intensity 0..200 % and softness 1..100 %, both at the
    // middle of their range.
    const auto ambientSlider = [&](const QString &caption, int minimum, int maximum, int step, const char *gradient,
                                   const QString &tooltip, void (Dock::*slot)()) {
        auto *slider = new HDRSlider(this, caption, QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"),
                                     minimum, maximum, step, 1, false, QString::fromLatin1(gradient), false, 1);
        slider->setToolTip(RichToolTip(tooltip));
        // The default is set before the reset that moves the slider to it, and the slot is
        // connected after both. The slot reads the combo and both sliders, so a signal during
        // building could reach a slider that has not been created yet.
        slider->setDefaultRelative(0.5f);
        slider->resetToDefault();
        slider->innerSlider()->SetKeyInterval(400);
        connect(slider, &HDRSlider::valueUpdated, this, slot);
        column->addWidget(slider);
        return slider;
    };
    m_pSelectivePainterAmbientLightIntensitySlider = ambientSlider(
        tr("Intensität"), 0, 200, 25, "stop:0 #1f1f1f, stop:0.5 #4f4f4f, stop:0.75 #8f8f8f, stop:1 #efefef",
        tr("tooltip SelectivePainterAmbientLight Intensity Slider"),
        &Dock::selectivePainterAmbientLightIntensitySliderChanged);
    m_pSelectivePainterAmbientLightSoftnessSlider = ambientSlider(
        tr("Weichheit"), 1, 100, 10,
        "stop:0 #7f7f7f, stop:0.05 #878787, stop:0.11 #6f6f6f, stop:0.18 #8f8f8f, stop:0.26 #676767, stop:0.35 "
        "#979797, stop:0.45 #5f5f5f, stop:0.56 #9f9f9f, stop:0.68 #575757, stop:0.82 #a7a7a7, stop:1 #4f4f4f",
        tr("tooltip SelectivePainterAmbientLight Softness Slider"),
        &Dock::selectivePainterAmbientLightSoftnessSliderChanged);

    // Needs the combo and both sliders, so it can run only after all of them have been built.
    UpdateSelectivePainterAmbientLightArea();
    m_pSelectivePainterOptimizeButton->setChecked(false);
    m_pSelectivePainterActiveButton->setChecked(true);
    // The setChecked() calls above run no slot, so the flag is passed to the engine by hand. No
    // recalculation is requested while the dock is being built.
    MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
}

// Same pattern as the painter's first row, with an open button and an on/off button only. The
// group box owns the row layout, and the layout moves both buttons into the box.
void HDRPostProcessingDockWidget::InitializeColorModule()
{
    m_pColorModuleGroupBox = ModuleGroupBox(*this, m_pContentLayout, tr("ColorModule Title"), tr("tooltip ColorModule"));
    auto *row = new QHBoxLayout(m_pColorModuleGroupBox);
    m_pColorModuleOpenButton = new GUI::CPushButton(QStringLiteral("  ") + tr("ColorModule öffnen"), this);
    m_pColorModuleOpenButton->setIcon(DockIcon("CM_open"));
    m_pColorModuleOpenButton->setToolTip(RichToolTip(tr("tooltip ColorModule Öffnen")));
    m_pColorModuleOpenButton->setFixedHeight(dock::WideScreen() ? 40 : 32);
    connect(m_pColorModuleOpenButton, &QPushButton::clicked, this, &Dock::colorModuleOpenButtonClicked);
    row->addWidget(m_pColorModuleOpenButton);
    m_pColorModuleActiveButton = SquareButton(*this, "StencilView", tr("tooltip ColorModule an/aus"), 28, true, true);
    connect(m_pColorModuleActiveButton, &QPushButton::clicked, this, &Dock::colorModuleActiveButtonClicked);
    row->addWidget(m_pColorModuleActiveButton);

    m_pColorModuleActiveButton->setChecked(true);
    // Written explicitly because setChecked() does not run colorModuleActiveButtonClicked(). The
    // engine's flag thus agrees with the button from the start.
    MP_UI_SetColorModuleActive(m_pColorModuleActiveButton->isChecked() ? 1 : 0);
}

// Unlike the other two areas this one leaves the engine alone and only creates its button checked,
// so the button's initial state has to match the engine's own starting value.
void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    m_pStencilGroupBox = ModuleGroupBox(*this, m_pContentLayout, tr("Kratzer/Sensorverunreinigungen"),
                                        tr("tooltip Kratzer & Sensorfehler"));
    auto *row = new QHBoxLayout(m_pStencilGroupBox);
    m_pStencilOpenButton = new QPushButton(tr("Korrekturfenster Öffnen"), this);
    m_pStencilOpenButton->setToolTip(RichToolTip(tr("tooltip Korrekturfenster Öffnen")));
    m_pStencilOpenButton->setFixedHeight(dock::WideScreen() ? 40 : 32);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &Dock::stencilOpenButtonClicked);
    row->addWidget(m_pStencilOpenButton);
    m_pStencilActiveButton = SquareButton(*this, "StencilView", tr("tooltip Stencil an/aus"), 28, true, true);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this, &Dock::stencilActiveButtonClicked);
    row->addWidget(m_pStencilActiveButton);
    // The engine starts with the stencil stage on; nothing to switch here.
}

// --- On/off and position -------------------------------------------------------

void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    // Qt toggles a checkable button before it emits clicked, so isChecked() is already the new
    // state. The flag is written before the recalculation is requested, so that the request finds
    // the new value.
    MP_UI_SetStencilActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
    RequestRecalculation();
}

// The on/off state travels through the engine flag alone; fillSelectivePainterSettings() does not
// store it in the settings.
void HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked()
{
    MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
    RequestRecalculation();
}

// Switches the stage without touching the contents of the module, so switching it on again needs
// nothing but this flag and another recalculation.
void HDRPostProcessingDockWidget::colorModuleActiveButtonClicked()
{
    MP_UI_SetColorModuleActive(m_pColorModuleActiveButton->isChecked() ? 1 : 0);
    RequestRecalculation();
}

// The position itself is not sent from here: fillSelectivePainterSettings() reads it off the
// button when the settings are filled. Since the button's state is not tested, moving the stage
// back switches the painter on just as moving it forward does.
void HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked()
{
    // Moving the stage means the user wants it: it is switched on as well.
    m_pSelectivePainterActiveButton->setChecked(true);
    // setChecked() above does not emit clicked, so selectivePainterActiveButtonClicked() has not
    // run and the flag must be written here.
    MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
    RequestRecalculation();
}

// Changes the buttons only. As setChecked() emits no clicked, this neither writes the engine flag
// nor requests a recalculation; a caller that needs those has to see to them.
void HDRPostProcessingDockWidget::resetSelectivePainterButtons()
{
    m_pSelectivePainterOptimizeButton->setChecked(false);
    m_pSelectivePainterActiveButton->setChecked(true);
}

// Like resetSelectivePainterButtons(), this moves the button without running its slot, so the
// engine flag keeps its value.
void HDRPostProcessingDockWidget::resetColorModuleButton() { m_pColorModuleActiveButton->setChecked(true); }

// --- Ambient light ----------------------------------------------------------------

void HDRPostProcessingDockWidget::selectivePainterAmbientLight(int *active, int *mode, float *intensity,
                                                               float *softness) const
{
    // Taken from the item data, not the index, and read up front because the intensity depends on
    // it too. Each output may be null and is then skipped. The mode is reported as chosen even
    // while the on/off button is off, so a reader must look at both values.
    const int kind = m_pSelectivePainterAmbientLightComboBox->currentData(Qt::UserRole).toInt();
    if (active)
        *active = m_pSelectivePainterAmbientLightActiveButton->isChecked() ? 1 : 0;
    if (mode)
        *mode = kind;
    if (intensity)
    {
        // The middle of the slider is the neutral point, where the power term is 1. At 0.5 the
        // inactive mode gives 1.1, mode 2 gives 1.1 x 1.1 = 1.21 and mode 6 gives 1.1 x 1.3 =
        // 1.43. At 0 the result is 0 in every mode, and at 1 the power term rises to about 3.36.
        const float i = m_pSelectivePainterAmbientLightIntensitySlider->relativeValue();
        *intensity = powf(2.0f * i, 1.75f) * 1.1f * (1.0f + 0.05f * static_cast<float>(kind));
    }
    if (softness)
    {
        // Maps the slider to 0.08..1.0, so the softness never reaches zero. The exponent gives the
        // lower half finer control: the middle position yields about 0.354 x 0.92 + 0.08 = 0.405.
        const float s = m_pSelectivePainterAmbientLightSoftnessSlider->relativeValue();
        *softness = powf(s, 1.5f) * 0.92f + 0.08f;
    }
}

// Derives the look of the area from the controls alone, with no state of its own, so it can be
// called after any change and as often as needed.
void HDRPostProcessingDockWidget::UpdateSelectivePainterAmbientLightArea()
{
    // Compares fractions of the range, not slider units, and allows a small difference because the
    // positions are floats. A tolerance of 0.001 on the intensity's 0..200 range is 0.2 %.
    const auto atDefault = [](const HDRSlider *slider) {
        return std::fabs(slider->relativeValue() - slider->defaultRelative()) <= kDefaultTolerance;
    };
    // All three conditions must hold. A slider moved away from its default keeps both sliders in
    // view even after the mode goes back to inactive, so the user can still see and reset it. The
    // on/off button takes no part in the test.
    const bool untouched = m_pSelectivePainterAmbientLightComboBox->currentIndex() == 0 &&
                           atDefault(m_pSelectivePainterAmbientLightIntensitySlider) &&
                           atDefault(m_pSelectivePainterAmbientLightSoftnessSlider);
    m_pSelectivePainterAmbientLightResetButton->setEnabled(!untouched);
    m_pSelectivePainterAmbientLightIntensitySlider->setVisible(!untouched);
    m_pSelectivePainterAmbientLightSoftnessSlider->setVisible(!untouched);
}

// Shared end of every ambient light slot: commits the change, then refreshes the reset button and
// the sliders' visibility.
void HDRPostProcessingDockWidget::selectivePainterAmbientLightChanged()
{
    // The edit has an empty body because the controls themselves hold the values and already show
    // the new ones; there is no operator or other data to write.
    RunEdit([] {});
    UpdateSelectivePainterAmbientLightArea();
}

void HDRPostProcessingDockWidget::selectivePainterAmbientLightResetButtonClicked()
{
    {
        // Without the blocker the index change would run the combo's slot and commit an edit while
        // the sliders still hold their old values. The inner scope ends the blocking before the
        // remaining controls are reset.
        const QSignalBlocker blocker(m_pSelectivePainterAmbientLightComboBox);
        m_pSelectivePainterAmbientLightComboBox->setCurrentIndex(0);
    }
    m_pSelectivePainterAmbientLightActiveButton->setChecked(true);
    m_pSelectivePainterAmbientLightIntensitySlider->resetToDefault();
    m_pSelectivePainterAmbientLightSoftnessSlider->resetToDefault();
    // Called directly because neither the blocked combo nor setChecked() runs a slot. It comes
    // last so that this commit sees all four controls at their defaults.
    selectivePainterAmbientLightChanged();
}

// The index argument is unused, as the current choice is read from the combo. Masks are counted
// only for a mode other than inactive, so going back to inactive never brings up the message.
void HDRPostProcessingDockWidget::selectivePainterAmbientLightComboBoxChanged(int)
{
    // A mode without a painted mask to shine on does nothing visible: the
    // user is told so, and the choice stays for when masks come.
    if (m_pSelectivePainterAmbientLightComboBox->currentIndex() != 0 &&
        EnabledPainterMasks(IDockHost::Get().selectivePainterParams()) == 0)
    {
        GUI::Information(this, tr("Ambient Light Aktivierung"), tr("Ambient Light Aktivierung Text"), tr("Ok"), true,
                         true);
    }
    // Reached with or without the message, so a mode chosen before there are masks is committed
    // like any other.
    selectivePainterAmbientLightChanged();
}

// No engine flag is written here, unlike for the stage buttons above: the on state is read from
// the button by selectivePainterAmbientLight() and goes into the settings with the mode and the
// two strengths.
void HDRPostProcessingDockWidget::selectivePainterAmbientLightActiveButtonClicked()
{
    selectivePainterAmbientLightChanged();
}

// Passes no value on, because whoever needs the intensity reads the slider through
// selectivePainterAmbientLight(), which also applies the curve and the mode's factor.
void HDRPostProcessingDockWidget::selectivePainterAmbientLightIntensitySliderChanged()
{
    selectivePainterAmbientLightChanged();
}

// The area is refreshed here as well, so a slider brought back to its default by hand can disable
// the reset button and hide both sliders, provided the mode is inactive and the other slider is at
// its default.
void HDRPostProcessingDockWidget::selectivePainterAmbientLightSoftnessSliderChanged()
{
    selectivePainterAmbientLightChanged();
}

// Copies the area's controls into the settings without changing the dock. The strengths are stored
// after their curves, so they are not slider fractions.
void HDRPostProcessingDockWidget::fillSelectivePainterSettings(SPostProcessingSettings &settings) const
{
    // A null button means the area has not been built; the settings then keep what they held, and
    // the ambient light controls, which would be dereferenced below, are not touched.
    if (!m_pSelectivePainterOptimizeButton)
        return;
    settings.dock.bSelectivePainterOptimize = m_pSelectivePainterOptimizeButton->isChecked();
    // All four targets are given, so each ambient light field is overwritten together and none is
    // left from an earlier fill.
    selectivePainterAmbientLight(&settings.dock.iAmbientLightOn, &settings.dock.iAmbientLightMode,
                                 &settings.dock.fAmbientLightIntensity, &settings.dock.fAmbientLightSoftness);
}
