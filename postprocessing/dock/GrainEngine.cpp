// The dock's film grain area ("Filmkorn"): natural grain (shape, ISO, size,
// tonal range) and fractal grain (ISO, iteration quality), with a shared
// pass count and colour space, a protection mask and a random value each.
// No control calls the engine: the pipeline reads the widgets through the
// snapshot, and the slots only request the plain recomputation (preset tiles
// never get grain, so their previews are left alone).
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/PostProcessingSettings.h"

#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/ComboBox.h"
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
#include <initializer_list>

namespace
{
using Dock = HDRPostProcessingDockWidget;
using ButtonMember = GUI::CPushButton *HDRPostProcessingDockWidget::*;

// The position in each of these tables is the value the readers derive: here 0 is RGB, 1 HSV and 2
// HSL, the numbers grainSpace() returns. They hold pointers to members, not buttons, so they are
// valid before InitializeGrainEngine creates the widgets and stores them through these entries.
const ButtonMember kSpaceButtons[3] = {&Dock::m_pGrainSpaceButton1, &Dock::m_pGrainSpaceButton2,
                                       &Dock::m_pGrainSpaceButton3};
// Position i is form i + 1, and grainShape() turns the position into 3 * i. Reordering the entries
// changes which grain a button selects.
const ButtonMember kFormButtons[6] = {&Dock::m_pGrainAnalogFormButton1, &Dock::m_pGrainAnalogFormButton2,
                                      &Dock::m_pGrainAnalogFormButton3, &Dock::m_pGrainAnalogFormButton4,
                                      &Dock::m_pGrainAnalogFormButton5, &Dock::m_pGrainAnalogFormButton6};
// The order is whole range, highlights, shadows, then highlights and shadows together, matching
// the tooltips. grainTonalRange() returns the position, 0 to 3.
const ButtonMember kMaskButtons[4] = {&Dock::m_pGrainAnalogMaskButton1, &Dock::m_pGrainAnalogMaskButton2,
                                      &Dock::m_pGrainAnalogMaskButton3, &Dock::m_pGrainAnalogMaskButton4};

// A slider counts as changed only beyond a thousandth of its range, so a
// value one step off by rounding does not light the reset.
bool AwayFromDefault(const HDRSlider *slider)
{
    // The comparison is relative, so its weight depends on the slider: a thousandth is 6.4 units
    // of the ISO range 0..6400 but only 0.1 of a percent slider's range.
    return std::fabs(slider->relativeValue() - slider->defaultRelative()) > 0.001f;
}

// 1-based number of the last checked button of a group; 0 for none.
template <size_t N>
int LastChecked(const Dock *dock, const ButtonMember (&group)[N])
{
    // Counting from 1 leaves 0 free for "none checked". The loop runs to the end instead of
    // stopping at a hit, so with two buttons checked the higher number wins.
    int last = 0;
    for (size_t i = 0; i < N; ++i)
    {
        if ((dock->*group[i])->isChecked())
            last = static_cast<int>(i) + 1;
    }
    return last;
}

// The group behaves as exclusive: the clicked button ends checked, the others
// not. Only a click that changed the choice recomputes.
template <size_t N>
void ClickInGroup(Dock *dock, QObject *sender, const ButtonMember (&group)[N])
{
    // sender() is null outside a signal, and the cast gives null for anything but a push button.
    // In that case the loop below unchecks the whole group and no recomputation follows.
    const auto *clicked = qobject_cast<const GUI::CPushButton *>(sender);
    // The button has already toggled: checked now means it was not before.
    const bool changed = clicked && clicked->isChecked();
    // Clicking the button that was already chosen has just toggled it off, and this switches it on
    // again. The slots listen to clicked, which setChecked does not emit, so the loop cannot
    // re-enter them.
    for (ButtonMember member : group)
        (dock->*member)->setChecked(dock->*member == clicked);
    // Runs after the loop because the reset button's state depends on whether form button 1 is
    // checked. It also runs when the choice stayed the same, which is harmless as it only
    // refreshes widgets.
    dock->updateGrainArea();
    if (changed)
        dock->RequestRecalculation();
}

// One row of the slider table in InitializeGrainEngine. Captions and tooltips are kept
// untranslated and go through tr() when the slider is built.
struct SGrainSlider
{
    // The dock member that receives the new slider, so that the resets, updateGrainArea and
    // fillGrainSettings can reach it.
    HDRSlider *HDRPostProcessingDockWidget::*member;
    const char *caption;
    const char *unit;
    int maximum;
    // The default as a fraction of the range 0..maximum, not as a displayed value: 0.015625 of
    // 6400 is ISO 100.
    float defaultFraction;
    const char *gradient; // null: the banded grey
    const char *tooltip;
    // Connected to valueUpdated once the slider stands at its default.
    void (HDRPostProcessingDockWidget::*slot)();
};
} // namespace

// Each draw seeds the generator from the previous draw, so the result depends on the argument
// alone and a chain of clicks can be repeated. The result lies in 0..1, which makes it a valid
// argument for the next call.
float grainRandomDraw(float value)
{
    // Single precision throughout: the seed is the float sum rounded as a
    // float, so every run from 0.5 draws the same sequence.
    const float t = value * 16384.0f + 11111.0f;
    // For 0.5, t is 19303 and the exact sum 1265060711. Floats of that size are 128 apart, so the
    // seed becomes 1265060736. Double precision would keep the exact sum and start a different
    // sequence.
    const float sum = t * 65536.0f + t;
    // The cast needs a sum within int. The largest argument, 1, gives about 1.80e9, below the
    // limit of 2147483647; an argument well above 1 would overflow.
    MP_SetRandomSeed(static_cast<int>(sum));
    // Keeps the low 15 bits, 0 to 32767, so the division below reaches both 0 and 1 exactly.
    const int v = MP_Random() & 0x7FFF;
    return static_cast<float>(v) / 32767.0f;
}

// Builds 20 flat bands of 0.05 each, alternately darker and lighter than mid grey. The distance
// from mid grey grows with k, so the contrast rises to the right, from 7b and 84 at k = 1 and 2 to
// a4 and 57 at k = 18 and 19.
QString grainBandedGreyGradient()
{
    QStringList stops;
    for (int k = 0; k < 20; ++k)
    {
        // Band 0 keeps this plain mid grey. Odd bands go darker by 2 * (k + 1) and even ones
        // lighter by 2 * k + 1: k = 1 gives 0x7b, k = 2 gives 0x84.
        int g = 0x7f;
        if (k % 2 == 1)
            g = 0x7f - 2 * (k + 1);
        else if (k >= 2)
            g = 0x7f + 2 * k + 1;
        const QString colour = QStringLiteral("#%1").arg(QString::asprintf("%02x%02x%02x", g, g, g));
        // Band 0 starts at exactly 0 so the gradient has a stop at its left edge. Later bands
        // start 0.001 after their boundary, band 1 at 0.051.
        const QString first =
            k == 0 ? QStringLiteral("0") : QString::number(k * 0.05 + 0.001, 'f', 3);
        // Two stops of the same colour keep a band flat, and the 0.002 left between neighbours
        // makes the edge nearly hard. Band 1 reads "stop:0.051 #7b7b7b, stop:0.099 #7b7b7b".
        stops << QStringLiteral("stop:%1 %2").arg(first, colour)
              << QStringLiteral("stop:%1 %2").arg(QString::number(k * 0.05 + 0.049, 'f', 3), colour);
    }
    return stops.join(QStringLiteral(", "));
}

// Widgets appear in the order in which they are created here, as each helper appends to the same
// column. The slots read widgets of both generators, so no connected signal may reach them until
// everything exists; initial values are therefore set before connecting or under a blocker.
void HDRPostProcessingDockWidget::InitializeGrainEngine()
{
    const int tier = dock::ScreenTier();
    const bool wide = dock::WideScreen();
    const int height = wide ? 32 : 24;
    const int small = wide ? 24 : 18;
    const int random = wide ? 32 : 24;

    // fillGrainSettings also uses this pointer as the sign that the area has been built.
    m_pGrainGroupBox = new QGroupBox(tr("Filmkorn"), this);
    m_pGrainGroupBox->setToolTip(RichToolTip(tr("tooltip Natural Grain Engine")));
    m_pGrainGroupBox->setMinimumWidth(tier + 254);
    m_pGrainGroupBox->setMaximumWidth(tier + 254);
    m_pContentLayout->addWidget(m_pGrainGroupBox);
    auto *column = new QVBoxLayout(m_pGrainGroupBox);

    const auto makeButton = [this](const QString &text, const QString &tooltip, const char *icon) {
        auto *button = new GUI::CPushButton(m_pGrainGroupBox);
        // The two leading spaces set the caption off from the icon. Buttons with an empty text
        // show the icon alone.
        if (!text.isEmpty())
            button->setText(QStringLiteral("  ") + text);
        button->setToolTip(RichToolTip(tooltip));
        button->setIcon(DockIcon(icon));
        return button;
    };
    const auto makeRow = [column] {
        auto *row = new QHBoxLayout();
        column->addLayout(row);
        return row;
    };

    // 1. Quality: one to three passes.
    m_pGrainQualityComboBox = new GUI::CComboBox(m_pGrainGroupBox);
    m_pGrainQualityComboBox->setToolTip(RichToolTip(tr("Tooltip GrainQuality ComboBox")));
    // Each row holds the caption, marked for translation and translated in the loop, and the icon
    // name. The row number becomes iQualityIndex in the settings.
    const char *const qualities[3][2] = {{QT_TR_NOOP("GrainQuality 1 - körnig"), "GrainQuality1"},
                                         {QT_TR_NOOP("GrainQuality 2 - ausgewogen"), "GrainQuality2"},
                                         {QT_TR_NOOP("GrainQuality 3 - fein"), "GrainQuality3"}};
    for (const auto &quality : qualities)
    {
        m_pGrainQualityComboBox->addItem(QIcon(), tr(quality[0]));
        m_pGrainQualityComboBox->setItemIcon(m_pGrainQualityComboBox->count() - 1, DockIcon(quality[1]));
    }
    m_pGrainQualityComboBox->setMaxVisibleItems(3);
    m_pGrainQualityComboBox->setFixedHeight(height);
    // Connected after the entries are added, because adding the first entry to an empty combo box
    // already changes its current index.
    connect(m_pGrainQualityComboBox, &QComboBox::currentIndexChanged, this, &Dock::GrainQualityComboBoxClicked);
    {
        // Without the blocker the index change would run updateGrainArea, which reads the
        // generator buttons that are only created further down.
        const QSignalBlocker blocker(m_pGrainQualityComboBox);
        m_pGrainQualityComboBox->setCurrentIndex(1);
    }
    column->addWidget(m_pGrainQualityComboBox);

    // 2. Colour space.
    {
        QHBoxLayout *row = makeRow();
        // Caption, tooltip and icon name for each button, in the same order as kSpaceButtons.
        const char *const spaces[3][3] = {{QT_TR_NOOP("RGB"), QT_TR_NOOP("Tooltip GrainSpace RGB"), "Space_RGB"},
                                          {QT_TR_NOOP("HSV"), QT_TR_NOOP("Tooltip GrainSpace HSV"), "Space_HSV"},
                                          {QT_TR_NOOP("HSL"), QT_TR_NOOP("Tooltip GrainSpace HSL"), "Space_HSL"}};
        for (int i = 0; i < 3; ++i)
        {
            GUI::CPushButton *button = makeButton(tr(spaces[i][0]), tr(spaces[i][1]), spaces[i][2]);
            this->*kSpaceButtons[i] = button;
            button->setFixedHeight(height);
            button->setCheckable(true);
            button->setFlat(true);
            button->setChecked(i == 0);
            // Stays disabled until updateGrainArea finds a generator switched on, since the colour
            // space belongs to both and means nothing without one.
            button->setEnabled(false);
            row->addWidget(button);
            // Connected to clicked rather than toggled, so that resets and ClickInGroup can set
            // the checked state without starting the slot.
            connect(button, &QPushButton::clicked, this, &Dock::GrainSpaceButtonClicked);
        }
    }

    // The reset, on and random buttons of one generator.
    const auto makeHeaderRow = [&](GUI::CPushButton *&reset, const QString &resetTip, GUI::CPushButton *&on,
                                   const QString &text, const QString &onTip, const char *onIcon,
                                   GUI::CPushButton *&draw, void (Dock::*resetSlot)(), void (Dock::*onSlot)(),
                                   void (Dock::*drawSlot)()) {
        QHBoxLayout *row = makeRow();
        // The parameter is a reference to the dock's member pointer, so this assignment is what
        // lets updateGrainArea find the button later. The same holds for the other two buttons.
        reset = makeButton(QString(), resetTip, "FarbfilterToDefault");
        reset->setFixedSize(small, small);
        reset->setCheckable(false);
        reset->setEnabled(false);
        connect(reset, &QPushButton::clicked, this, resetSlot);
        on = makeButton(text, onTip, onIcon);
        on->setFixedHeight(height);
        // The checked state of this button is the generator's on switch. No separate flag exists;
        // the resets, updateGrainArea and fillGrainSettings all go by it.
        on->setCheckable(true);
        connect(on, &QPushButton::clicked, this, onSlot);
        // Both generators show the natural grain's random tooltip.
        draw = makeButton(QString(), tr("Tooltip AnalogGrain Random"), "GrainRandom");
        draw->setFixedSize(random, random);
        draw->setCheckable(false);
        connect(draw, &QPushButton::clicked, this, drawSlot);
        row->addWidget(reset);
        row->addWidget(on);
        row->addWidget(draw);
    };
    const auto makeProtect = [&](GUI::CComboBox *&combo, const QString &tooltip, void (Dock::*slot)(int)) {
        combo = new GUI::CComboBox(m_pGrainGroupBox);
        combo->setToolTip(RichToolTip(tooltip));
        // Filled before the connection below, so that adding entries does not start the slot.
        // fillGrainSettings later reads the chosen entry's user data, not its row.
        fillSharpenProtectComboBox(combo);
        combo->setFixedHeight(wide ? 32 : 26);
        connect(combo, &QComboBox::currentIndexChanged, this, slot);
        column->addWidget(combo);
    };

    // The calls below pick rows by index: 0 and 1 are natural grain, 2 and 3 fractal grain. The
    // default fractions come out as ISO 100, size 10 %, ISO 200 and quality 50 %.
    const SGrainSlider sliders[4] = {
        {&Dock::m_pGrainAnalogISOSlider, QT_TR_NOOP("ISO"), " ", 6400, 0.015625f, nullptr,
         QT_TR_NOOP("tooltip AnalogGrain Iso Slider"), &Dock::GrainAnalogISOSliderChanged},
        {&Dock::m_pGrainAnalogSizeSlider, QT_TR_NOOP("Größe"), "%", 100, 0.1f,
         "stop:0 #4f4f4f, stop:0.05 #afafaf, stop:0.11 #535353, stop:0.18 #ababab, stop:0.26 #575757, "
         "stop:0.35 #a7a7a7, stop:0.45 #5b5b5b, stop:0.56 #a3a3a3, stop:0.68 #5f5f5f, stop:0.82 #9f9f9f, "
         "stop:1 #5b5b5b",
         QT_TR_NOOP("tooltip AnalogGrain Size Slider"), &Dock::GrainAnalogSizeSliderChanged},
        {&Dock::m_pGrainFraktalISOSlider, QT_TR_NOOP("ISO"), " ", 6400, 0.03125f, nullptr,
         QT_TR_NOOP("tooltip FraktalGrain Iso Slider"), &Dock::GrainFraktalISOSliderChanged},
        {&Dock::m_pGrainFraktalIterationSlider, QT_TR_NOOP("Qualität"), "%", 100, 0.5f,
         "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf", QT_TR_NOOP("tooltip FraktalGrain Iteration Slider"),
         &Dock::GrainFraktalIterationSliderChanged},
    };
    const QString bandedGrey = grainBandedGreyGradient();
    const auto makeSlider = [&](const SGrainSlider &setup) {
        auto *slider = new HDRSlider(m_pGrainGroupBox, tr(setup.caption), tr("-"), tr("+"),
                                     QString::fromUtf8(setup.unit), 0, setup.maximum, 10, 1, false,
                                     setup.gradient ? QString::fromLatin1(setup.gradient) : bandedGrey, false, 1);
        this->*setup.member = slider;
        slider->setToolTip(RichToolTip(tr(setup.tooltip)));
        // The default has to be set before resetToDefault moves the slider to it, and both come
        // before the connection so that building the slider requests no recomputation.
        slider->setDefaultRelative(setup.defaultFraction);
        slider->resetToDefault();
        slider->innerSlider()->SetKeyInterval(400);
        connect(slider, &HDRSlider::valueUpdated, this, setup.slot);
        column->addWidget(slider);
    };

    // 3. to 8. Natural grain.
    makeHeaderRow(m_pGrainAnalogResetButton, tr("Tooltip AnalogGrain Reset"), m_pGrainAnalogButton,
                  tr("Natürliches Filmkorn"), tr("Tooltip AnalogGrain"), "InfoArea_Grain", m_pGrainAnalogRandomButton,
                  &Dock::GrainAnalogResetButtonClicked, &Dock::GrainAnalogButtonClicked,
                  &Dock::GrainAnalogRandomButtonClicked);
    makeProtect(m_pGrainAnalogProtectComboBox, tr("Tooltip GrainAnalogProtect Combobox"),
                &Dock::GrainAnalogProtectComboBoxChanged);
    {
        QHBoxLayout *row = makeRow();
        for (int i = 0; i < 6; ++i)
        {
            // Gives GrainForm1 to GrainForm6. The array is kept in a local variable because
            // makeButton receives only a pointer into it.
            const QByteArray icon = "GrainForm" + QByteArray::number(i + 1);
            // The forms are numbered variants of the scanned grain: the
            // number is their label.
            GUI::CPushButton *button =
                makeButton(QString::number(i + 1), tr("Tooltip AnalogGrain Formbutton"), icon.constData());
            this->*kFormButtons[i] = button;
            button->setFixedHeight(height);
            button->setCheckable(true);
            button->setFlat(true);
            button->setChecked(i == 0);
            row->addWidget(button);
            connect(button, &QPushButton::clicked, this, &Dock::GrainAnalogFormButtonClicked);
        }
    }
    // Called here, between the form row and the mask row, because the call order decides the place
    // in the column.
    makeSlider(sliders[0]);
    makeSlider(sliders[1]);
    {
        QHBoxLayout *row = makeRow();
        // Must stay in the order of kMaskButtons, since the tooltip describes the range that the
        // button's position selects.
        const char *const tips[4] = {QT_TR_NOOP("Tooltip AnalogGrain maskbutton vollständig"),
                                     QT_TR_NOOP("Tooltip AnalogGrain maskbutton lichter"),
                                     QT_TR_NOOP("Tooltip AnalogGrain maskbutton schatten"),
                                     QT_TR_NOOP("Tooltip AnalogGrain maskbutton lichter+schatten")};
        for (int i = 0; i < 4; ++i)
        {
            const QByteArray icon = "GrainMask" + QByteArray::number(i + 1);
            GUI::CPushButton *button = makeButton(QString(), tr(tips[i]), icon.constData());
            this->*kMaskButtons[i] = button;
            button->setFixedHeight(height);
            button->setCheckable(true);
            button->setFlat(true);
            button->setChecked(i == 0);
            row->addWidget(button);
            connect(button, &QPushButton::clicked, this, &Dock::GrainAnalogMaskButtonClicked);
        }
    }

    // 9. to 12. Fractal grain.
    makeHeaderRow(m_pGrainFraktalResetButton, tr("Tooltip FraktalGrain Reset"), m_pGrainFraktalButton,
                  tr("Fraktales Filmkorn"), tr("Tooltip FraktalGrain"), "InfoArea_GrainFraktal",
                  m_pGrainFraktalRandomButton, &Dock::GrainFraktalResetButtonClicked, &Dock::GrainFraktalButtonClicked,
                  &Dock::GrainFraktalRandomButtonClicked);
    makeProtect(m_pGrainFraktalProtectComboBox, tr("Tooltip GrainFraktalProtect Combobox"),
                &Dock::GrainFraktalProtectComboBoxChanged);
    makeSlider(sliders[2]);
    makeSlider(sliders[3]);

    // These come last because they touch widgets of every section. The first reset may switch
    // natural grain on according to the engine default, and updateGrainArea then shows or hides
    // the controls to match.
    resetGrainAnalog();
    resetGrainFraktal();
    updateGrainArea();
}

// Sets the widgets and the random value only; the caller has to run updateGrainArea and decide
// about a recomputation. Protection, tonal range and random value are put back too, although they
// do not enable the reset button.
void HDRPostProcessingDockWidget::resetGrainAnalog()
{
    {
        const QSignalBlocker blocker(m_pGrainAnalogProtectComboBox);
        m_pGrainAnalogProtectComboBox->setCurrentIndex(0);
    }
    // Only an engine default of exactly 1 switches natural grain on; with other values the reset
    // switches it off.
    m_pGrainAnalogButton->setChecked(MP_UI_GetGrainAnalogDefault() == 1);
    for (int i = 0; i < 6; ++i)
        (this->*kFormButtons[i])->setChecked(i == 0);
    // The starting value of the draw sequence, so the clicks after a reset repeat the same draws.
    m_fGrainAnalogRandomValue = 0.5f;
    m_pGrainAnalogISOSlider->resetToDefault();
    m_pGrainAnalogSizeSlider->resetToDefault();
    for (int i = 0; i < 4; ++i)
        (this->*kMaskButtons[i])->setChecked(i == 0);
}

// Works like resetGrainAnalog, except that fractal grain has no engine default and goes off.
void HDRPostProcessingDockWidget::resetGrainFraktal()
{
    {
        const QSignalBlocker blocker(m_pGrainFraktalProtectComboBox);
        m_pGrainFraktalProtectComboBox->setCurrentIndex(0);
    }
    m_pGrainFraktalButton->setChecked(false);
    m_fGrainFraktalRandomValue = 0.5f;
    m_pGrainFraktalISOSlider->resetToDefault();
    m_pGrainFraktalIterationSlider->resetToDefault();
}

// Kept apart from the two generator resets because both generators share the colour space:
// resetting one must not change the look of the other.
void HDRPostProcessingDockWidget::resetGrainSpace()
{
    for (int i = 0; i < 3; ++i)
        (this->*kSpaceButtons[i])->setChecked(i == 0);
}

void HDRPostProcessingDockWidget::resetGrainQuality()
{
    // Blocked so that the index change requests no recomputation. Index 1 is the balanced quality
    // also chosen at start.
    const QSignalBlocker blocker(m_pGrainQualityComboBox);
    m_pGrainQualityComboBox->setCurrentIndex(1);
}

// Derives the state of the whole area from the two on buttons and the current values, so it can be
// repeated at will. It requests no recomputation and must run after any change to the buttons or
// sliders.
void HDRPostProcessingDockWidget::updateGrainArea()
{
    const bool analog = m_pGrainAnalogButton->isChecked();
    const bool fractal = m_pGrainFraktalButton->isChecked();

    // The random button is only disabled, as it shares a row with the on button, while the
    // generator's own controls below are hidden.
    m_pGrainAnalogRandomButton->setEnabled(analog);
    m_pGrainAnalogProtectComboBox->setVisible(analog);
    for (ButtonMember member : kFormButtons)
        (this->*member)->setVisible(analog);
    m_pGrainAnalogISOSlider->setVisible(analog);
    m_pGrainAnalogSizeSlider->setVisible(analog);
    for (ButtonMember member : kMaskButtons)
        (this->*member)->setVisible(analog);

    // Only the controls that change the grain's look light the reset; the
    // tonal range, the protection and the random value do not.
    const int engineDefault = MP_UI_GetGrainAnalogDefault();
    // The last two terms compare the on switch with the engine default: with a default of 1,
    // switching the grain off enables the reset, and leaving it on at default values does not.
    m_pGrainAnalogResetButton->setEnabled(AwayFromDefault(m_pGrainAnalogISOSlider) ||
                                          AwayFromDefault(m_pGrainAnalogSizeSlider) ||
                                          !m_pGrainAnalogFormButton1->isChecked() ||
                                          (!analog && engineDefault == 1) || (analog && engineDefault == 0));

    m_pGrainFraktalRandomButton->setEnabled(fractal);
    m_pGrainFraktalProtectComboBox->setVisible(fractal);
    m_pGrainFraktalISOSlider->setVisible(fractal);
    m_pGrainFraktalIterationSlider->setVisible(fractal);
    // Fractal grain is off by default, so being switched on is by itself a departure that the
    // reset can undo.
    m_pGrainFraktalResetButton->setEnabled(AwayFromDefault(m_pGrainFraktalISOSlider) ||
                                           AwayFromDefault(m_pGrainFraktalIterationSlider) || fractal);

    // The shared controls stay visible and keep their values while both generators are off.
    m_pGrainQualityComboBox->setEnabled(analog || fractal);
    for (ButtonMember member : kSpaceButtons)
        (this->*member)->setEnabled(analog || fractal);
}

// Returns the position in kSpaceButtons. HSL is tested first, so it wins should two buttons be
// checked.
int HDRPostProcessingDockWidget::grainSpace() const
{
    // The RGB button is not consulted: none checked reads as RGB.
    if (m_pGrainSpaceButton3->isChecked())
        return 2;
    if (m_pGrainSpaceButton2->isChecked())
        return 1;
    return 0;
}

// Gives 0, 3, 6, 9, 12 or 15 for forms 1 to 6; form 4, for example, gives 3 * 3 = 9. No checked
// button counts as form 1.
int HDRPostProcessingDockWidget::grainShape() const
{
    const int form = LastChecked(this, kFormButtons);
    return form == 0 ? 0 : 3 * (form - 1);
}

// Gives 0 to 3 in the order of kMaskButtons. No checked button counts as the whole range.
int HDRPostProcessingDockWidget::grainTonalRange() const
{
    const int mask = LastChecked(this, kMaskButtons);
    return mask == 0 ? 0 : mask - 1;
}

// The common path of the slots whose widget already holds the new value: refresh the area, then
// ask for the picture. Most slots below just forward to it.
void HDRPostProcessingDockWidget::GrainQualityComboBoxClicked()
{
    updateGrainArea();
    RequestRecalculation();
}

// The index is ignored because fillGrainSettings reads the combo box itself.
void HDRPostProcessingDockWidget::GrainAnalogProtectComboBoxChanged(int) { GrainQualityComboBoxClicked(); }

void HDRPostProcessingDockWidget::GrainFraktalProtectComboBoxChanged(int) { GrainQualityComboBoxClicked(); }

// ClickInGroup needs sender(), which is set only while a signal runs this slot, so it must not be
// called directly.
void HDRPostProcessingDockWidget::GrainSpaceButtonClicked() { ClickInGroup(this, sender(), kSpaceButtons); }

void HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked()
{
    // A reset of a generator that was off changes no picture, even when the
    // engine default switches natural grain on.
    const bool wasOn = m_pGrainAnalogButton->isChecked();
    // Overwrites the on button, which is why its state is saved first.
    resetGrainAnalog();
    updateGrainArea();
    if (wasOn)
        RequestRecalculation();
}

void HDRPostProcessingDockWidget::GrainAnalogButtonClicked() { GrainQualityComboBoxClicked(); }

void HDRPostProcessingDockWidget::GrainAnalogRandomButtonClicked()
{
    // Feeds the last draw back in, so repeated clicks walk along one sequence.
    m_fGrainAnalogRandomValue = grainRandomDraw(m_fGrainAnalogRandomValue);
    GrainQualityComboBoxClicked();
}

void HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked() { ClickInGroup(this, sender(), kFormButtons); }

void HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked() { ClickInGroup(this, sender(), kMaskButtons); }

void HDRPostProcessingDockWidget::GrainAnalogISOSliderChanged() { GrainQualityComboBoxClicked(); }

void HDRPostProcessingDockWidget::GrainAnalogSizeSliderChanged() { GrainQualityComboBoxClicked(); }

void HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked()
{
    // Has to be read before the reset, which unchecks the button; read afterwards it would be
    // false and no recomputation would follow.
    const bool wasOn = m_pGrainFraktalButton->isChecked();
    resetGrainFraktal();
    updateGrainArea();
    if (wasOn)
        RequestRecalculation();
}

void HDRPostProcessingDockWidget::GrainFraktalButtonClicked() { GrainQualityComboBoxClicked(); }

void HDRPostProcessingDockWidget::GrainFraktalRandomButtonClicked()
{
    // Each generator keeps its own value. Both start from 0.5, so the same number of clicks gives
    // both the same value.
    m_fGrainFraktalRandomValue = grainRandomDraw(m_fGrainFraktalRandomValue);
    GrainQualityComboBoxClicked();
}

void HDRPostProcessingDockWidget::GrainFraktalISOSliderChanged() { GrainQualityComboBoxClicked(); }

void HDRPostProcessingDockWidget::GrainFraktalIterationSliderChanged() { GrainQualityComboBoxClicked(); }

void HDRPostProcessingDockWidget::fillGrainSettings(SPostProcessingSettings &settings) const
{
    // Starts from default values, so a dock without a built grain area leaves nothing behind from
    // an earlier snapshot.
    settings.grain = SGrainSettings();
    if (!m_pGrainGroupBox)
        return;
    SGrainSettings &grain = settings.grain;
    // The row, not the pass count: "GrainQuality 2" is stored as 1.
    grain.iQualityIndex = m_pGrainQualityComboBox->currentIndex();
    grain.iSpace = grainSpace();
    grain.bAnalog = m_pGrainAnalogButton->isChecked();
    grain.iAnalogProtectKind = m_pGrainAnalogProtectComboBox->currentData(Qt::UserRole).toInt();
    // The names cross over here: iForm takes the result of grainShape(), a multiple of 3, while
    // iShape below takes the tonal range, 0 to 3.
    grain.iForm = grainShape();
    // Sliders are passed on as fractions of their range, so ISO 100 arrives as 0.015625. The
    // values are filled in even while the generator is off; bAnalog and bFractal tell which ones
    // count.
    grain.fIso = m_pGrainAnalogISOSlider->relativeValue();
    grain.fSize = m_pGrainAnalogSizeSlider->relativeValue();
    grain.fAnalogRandom = m_fGrainAnalogRandomValue;
    grain.iShape = grainTonalRange();
    grain.bFractal = m_pGrainFraktalButton->isChecked();
    grain.iFractalProtectKind = m_pGrainFraktalProtectComboBox->currentData(Qt::UserRole).toInt();
    grain.fFractalIso = m_pGrainFraktalISOSlider->relativeValue();
    grain.fIterations = m_pGrainFraktalIterationSlider->relativeValue();
    grain.fFractalRandom = m_fGrainFraktalRandomValue;
}
