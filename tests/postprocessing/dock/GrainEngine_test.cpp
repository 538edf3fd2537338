// The film grain area: the random draw, the exclusive button groups and how
// the pipeline reads them, the reset buttons' enabling rules, the banded
// groove, and what each change requests.
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

namespace GrainEngine_test
{
namespace
{
using Dock = HDRPostProcessingDockWidget;
// The host log that one grain change leaves behind. Tests compare the whole log with it, so an
// extra call, such as a wait for the previews, would fail them too; two changes are expected as
// kRequest + kRequest.
const QStringList kRequest = {"updateCurrentPostProcessing"};

class GrainEngine : public DockArea
{
protected:
    // Takes the form number as the tests count it, 1 to 6, and looks up the member pointer at n -
    // 1. There is no range check, so a caller must stay within 1 to 6.
    GUI::CPushButton *Form(int n) const
    {
        GUI::CPushButton *Dock::*const forms[6] = {
            &Dock::m_pGrainAnalogFormButton1, &Dock::m_pGrainAnalogFormButton2, &Dock::m_pGrainAnalogFormButton3,
            &Dock::m_pGrainAnalogFormButton4, &Dock::m_pGrainAnalogFormButton5, &Dock::m_pGrainAnalogFormButton6};
        return m_pDock.get()->*forms[n - 1];
    }
    // Returns the checked state of the whole group with form 1 at index 0, so one comparison shows
    // both the checked form and that no other is.
    QList<bool> FormsChecked() const
    {
        QList<bool> checked;
        for (int n = 1; n <= 6; ++n)
            checked << Form(n)->isChecked();
        return checked;
    }
    // The engine's natural-grain default, applied as a new project would.
    void SetAnalogDefault(int value)
    {
        // The default must be set before the reset, because the reset takes the natural grain
        // button's state from it: with 1 the button ends up checked, with 0 unchecked. The update
        // comes last so that the reset button is judged against the new default.
        MP_UI_SetGrainAnalogDefault(value);
        m_pDock->resetGrainAnalog();
        m_pDock->updateGrainArea();
    }
    bool AnalogResetEnabled() const { return m_pDock->m_pGrainAnalogResetButton->isEnabled(); }
};

// The sequence is chained through the returned value: 0.5 gives 28798 / 32767, and feeding that
// back gives 8578 / 32767. Reseeding and drawing once must leave the generator in the same state
// as the function did.
TEST(GrainRandomDraw, IsAFixedSequenceFromOneHalfThatLeavesTheGeneratorMoved)
{
    const float first = grainRandomDraw(0.5f);
    // In double precision the seed would differ and the draw give 28717.
    EXPECT_EQ(first, 28798.0f / 32767.0f);
    const int afterDraw = MP_GetRandomState();
    // 19303 * 65537 is 1265060711. Floats of this size are 128 apart, and the nearest one is
    // 1265060736, which is the seed that has to be passed to reach the same state.
    MP_SetRandomSeed(1265060736); // 19303 * 65537 rounded to a float
    MP_Random();
    EXPECT_EQ(MP_GetRandomState(), afterDraw);
    EXPECT_EQ(grainRandomDraw(first), 8578.0f / 32767.0f);
}

// Two stops of equal colour per band make it flat, so 20 bands need 40 stops. Bands are 0.05 wide
// and their stops keep 0.001 away from each inner edge, as in 0.049 and 0.051 around 0.05.
TEST(GrainGradient, TwentyFlatBandsOfGrey)
{
    const QString gradient = grainBandedGreyGradient();
    EXPECT_TRUE(gradient.startsWith(
        QStringLiteral("stop:0 #7f7f7f, stop:0.049 #7f7f7f, stop:0.051 #7b7b7b, stop:0.099 #7b7b7b, ")));
    EXPECT_TRUE(gradient.endsWith(QStringLiteral(", stop:0.951 #575757, stop:0.999 #575757")));
    EXPECT_EQ(gradient.count(QStringLiteral("stop:")), 40);
    // The third band is lighter than the second, 84 after 7b, so the greys do not simply darken
    // from one end to the other.
    EXPECT_TRUE(gradient.contains(QStringLiteral("stop:0.101 #848484, stop:0.149 #848484")));
}

TEST_F(GrainEngine, BuiltWithBothGeneratorsOffOnlyTheOnButtonsUsable)
{
    // Fixes the engine default at 0, since with 1 the reset would leave natural grain switched on
    // and the quality box usable.
    SetAnalogDefault(0);
    EXPECT_FALSE(m_pDock->m_pGrainQualityComboBox->isEnabled());
    EXPECT_EQ(m_pDock->m_pGrainQualityComboBox->currentIndex(), 1);
    EXPECT_FALSE(m_pDock->m_pGrainSpaceButton1->isEnabled());
    EXPECT_FALSE(m_pDock->m_pGrainAnalogRandomButton->isEnabled());
    EXPECT_FALSE(AnalogResetEnabled());
    EXPECT_FALSE(m_pDock->m_pGrainFraktalResetButton->isEnabled());
    // isHidden() reads the widget's own flag, so the answer does not depend on the dock being on
    // screen.
    EXPECT_TRUE(Form(1)->isHidden());
    EXPECT_TRUE(m_pDock->m_pGrainFraktalISOSlider->isHidden());
    EXPECT_EQ(m_pDock->m_pGrainAnalogISOSlider->value(), 100);
    EXPECT_EQ(m_pDock->m_pGrainFraktalISOSlider->value(), 200);
    EXPECT_EQ(m_pDock->m_pGrainFraktalIterationSlider->value(), 50);
    EXPECT_EQ(m_pDock->m_pGrainFraktalRandomButton->toolTip(),
              m_pDock->m_pGrainAnalogRandomButton->toolTip());

    // One generator is enough to unlock the shared quality and space controls, and switching it
    // off again locks them, as the fractal one is off throughout.
    m_pDock->m_pGrainAnalogButton->click();
    EXPECT_TRUE(m_pDock->m_pGrainQualityComboBox->isEnabled());
    EXPECT_TRUE(m_pDock->m_pGrainSpaceButton3->isEnabled());
    EXPECT_FALSE(Form(1)->isHidden());
    EXPECT_EQ(m_Host.Names(), kRequest);
    m_pDock->m_pGrainAnalogButton->click();
    EXPECT_FALSE(m_pDock->m_pGrainQualityComboBox->isEnabled());
}

TEST_F(GrainEngine, GroupClickKeepsExactlyOneCheckedAndRequestsOnlyOnAChange)
{
    SetAnalogDefault(0);
    // A second click would uncheck an ordinary checkable button. In the group it has to stay
    // checked, and as nothing changed no request may go out.
    Form(1)->click(); // the checked one again
    EXPECT_EQ(FormsChecked(), QList<bool>({true, false, false, false, false, false}));
    EXPECT_TRUE(m_Host.Names().isEmpty());

    Form(4)->click();
    EXPECT_EQ(FormsChecked(), QList<bool>({false, false, false, true, false, false}));
    EXPECT_EQ(m_Host.Names(), kRequest);

    // The space buttons work only while a grain is on.
    m_pDock->m_pGrainSpaceButton2->click();
    // click() does nothing on a disabled button, so the space is still the first one, index 0.
    EXPECT_EQ(m_pDock->grainSpace(), 0);
    m_pDock->m_pGrainFraktalButton->click();
    // Switching the fractal grain on made a request of its own; without clearing it the count
    // below would be three instead of two.
    m_Host.Clear();
    m_pDock->m_pGrainSpaceButton2->click();
    EXPECT_EQ(m_pDock->grainSpace(), 1);
    EXPECT_FALSE(m_pDock->m_pGrainSpaceButton1->isChecked());
    m_pDock->m_pGrainAnalogMaskButton3->click();
    EXPECT_EQ(m_pDock->grainTonalRange(), 2);
    EXPECT_EQ(m_Host.Names(), kRequest + kRequest);
}

TEST_F(GrainEngine, ReadersTakeTheLastCheckedButtonOfAGroup)
{
    // As a project load leaves them: several or none checked.
    for (int n = 1; n <= 6; ++n)
        Form(n)->setChecked(n == 2 || n == 5);
    // Form 5 is the last one checked and stands for 12; form 2, checked as well, has no say. The
    // readers return the value behind the button, not its number.
    EXPECT_EQ(m_pDock->grainShape(), 12);
    for (int n = 1; n <= 6; ++n)
        Form(n)->setChecked(false);
    EXPECT_EQ(m_pDock->grainShape(), 0);

    m_pDock->m_pGrainSpaceButton1->setChecked(false);
    // With no space button checked the reader falls back to 0, the same answer as for the first
    // button.
    EXPECT_EQ(m_pDock->grainSpace(), 0);
    m_pDock->m_pGrainSpaceButton2->setChecked(true);
    m_pDock->m_pGrainSpaceButton3->setChecked(true);
    EXPECT_EQ(m_pDock->grainSpace(), 2);

    m_pDock->m_pGrainAnalogMaskButton1->setChecked(false);
    EXPECT_EQ(m_pDock->grainTonalRange(), 0);
    m_pDock->m_pGrainAnalogMaskButton2->setChecked(true);
    m_pDock->m_pGrainAnalogMaskButton4->setChecked(true);
    EXPECT_EQ(m_pDock->grainTonalRange(), 3);
}

TEST_F(GrainEngine, AnalogResetLightsOnlyForChangesThatCount)
{
    SetAnalogDefault(0);
    HDRSlider *iso = m_pDock->m_pGrainAnalogISOSlider;
    // The default is 100, and a difference of 6 is ignored in both directions while 7 counts. On
    // the 0 to 6400 scale that is 6 / 6400 = 0.00094 against 7 / 6400 = 0.00109.
    const struct
    {
        int isoValue;
        bool enabled;
    } cases[] = {{106, false}, {107, true}, {94, false}, {93, true}, {100, false}};
    for (const auto &c : cases)
    {
        iso->setValueSynced(c.isoValue);
        // Setting the slider from code is no user confirmation, so the button's state is refreshed
        // by hand before it is read.
        m_pDock->updateGrainArea();
        EXPECT_EQ(AnalogResetEnabled(), c.enabled) << c.isoValue;
    }

    // Tonal range and protection do not count; a form other than 1 does.
    m_pDock->m_pGrainAnalogMaskButton4->setChecked(true);
    m_pDock->m_pGrainAnalogProtectComboBox->setCurrentIndex(3);
    EXPECT_FALSE(AnalogResetEnabled());
    Form(2)->click();
    EXPECT_TRUE(AnalogResetEnabled());
    Form(1)->click();

    // Natural grain on counts against an engine default of 0, off against 1.
    m_pDock->m_pGrainAnalogButton->click();
    EXPECT_TRUE(AnalogResetEnabled());
    // Same button state, other default: natural grain is on and the default is now on too, so
    // there is nothing left to reset.
    SetAnalogDefault(1);
    EXPECT_TRUE(m_pDock->m_pGrainAnalogButton->isChecked());
    EXPECT_FALSE(AnalogResetEnabled());
    m_pDock->m_pGrainAnalogButton->click();
    EXPECT_TRUE(AnalogResetEnabled());
}

TEST_F(GrainEngine, ResetRequestsOnlyWhenItsGeneratorWasOn)
{
    SetAnalogDefault(0);
    // With both generators off, the form change is what enables the reset button; without it the
    // click below would do nothing.
    Form(3)->click();
    m_Host.Clear();
    m_pDock->m_pGrainAnalogResetButton->click();
    EXPECT_TRUE(Form(1)->isChecked());
    // The form did go back to 1, but with natural grain off the picture does not depend on it, so
    // no request is due.
    EXPECT_TRUE(m_Host.Names().isEmpty());

    m_pDock->m_pGrainAnalogButton->click();
    // The random button can be used only once natural grain is on, hence the order of these two
    // clicks.
    m_pDock->m_pGrainAnalogRandomButton->click();
    EXPECT_NE(m_pDock->m_fGrainAnalogRandomValue, 0.5f);
    m_Host.Clear();
    m_pDock->m_pGrainAnalogResetButton->click();
    EXPECT_FALSE(m_pDock->m_pGrainAnalogButton->isChecked());
    EXPECT_EQ(m_pDock->m_fGrainAnalogRandomValue, 0.5f);
    EXPECT_EQ(m_Host.Names(), kRequest);

    // Fractal grain on lights its reset even at the slider defaults.
    m_Host.Clear();
    m_pDock->m_pGrainFraktalButton->click();
    EXPECT_TRUE(m_pDock->m_pGrainFraktalResetButton->isEnabled());
    m_pDock->m_pGrainFraktalResetButton->click();
    EXPECT_FALSE(m_pDock->m_pGrainFraktalResetButton->isEnabled());
    // One request comes from switching the fractal grain on and one from its reset, which switches
    // it off again.
    EXPECT_EQ(m_Host.Names(), kRequest + kRequest);
}

TEST_F(GrainEngine, StoredCentreIsoBecomesTheDefaultTheResetComparesWith)
{
    SetAnalogDefault(0);
    HDRSlider *iso = m_pDock->m_pGrainAnalogISOSlider;
    // 0.03125 * 6400 = 200. This moves the default but not the slider's value, so the slider now
    // differs from its default without having moved.
    iso->setDefaultRelative(0.03125f);
    m_pDock->updateGrainArea();
    EXPECT_TRUE(AnalogResetEnabled()); // still at 100
    iso->setValueSynced(200);
    m_pDock->updateGrainArea();
    EXPECT_FALSE(AnalogResetEnabled());
    iso->setValueSynced(500);
    // The reset returns to the stored 200, not to the 100 the slider was built with.
    m_pDock->resetGrainAnalog();
    EXPECT_EQ(iso->value(), 200);
}

TEST_F(GrainEngine, SlidersAndCombosRequestWithoutTouchingThePreviews)
{
    m_pDock->m_pGrainFraktalIterationSlider->setValueSynced(80);
    // The request comes with this signal, not with the value set above: slider and combo box
    // together yield exactly two.
    emit m_pDock->m_pGrainFraktalIterationSlider->valueUpdated();
    m_pDock->m_pGrainQualityComboBox->setCurrentIndex(2);
    EXPECT_EQ(m_Host.Names(), kRequest + kRequest);
    // The fractal grain is still off, yet 80 iterations instead of 50 are enough to light its
    // reset.
    EXPECT_TRUE(m_pDock->m_pGrainFraktalResetButton->isEnabled());

    m_Host.Clear();
    // Without a current stack there is nothing to recalculate, so the same kind of change stays
    // silent.
    m_pDock->currentPostProcessing = nullptr;
    m_pDock->m_pGrainAnalogProtectComboBox->setCurrentIndex(2);
    EXPECT_TRUE(m_Host.Names().isEmpty());
}

TEST_F(GrainEngine, SnapshotCarriesWhatTheGrainStageReads)
{
    SetAnalogDefault(0);
    // Natural grain goes on first, because the space and random buttons ignore clicks while they
    // are disabled.
    m_pDock->m_pGrainAnalogButton->click();
    m_pDock->m_pGrainSpaceButton3->click();
    Form(6)->click();
    m_pDock->m_pGrainAnalogMaskButton2->click();
    m_pDock->m_pGrainAnalogRandomButton->click();
    m_pDock->m_pGrainQualityComboBox->setCurrentIndex(0);

    SPostProcessingSettings settings;
    m_pDock->fillPostProcessingSettings(settings);
    const SGrainSettings &grain = settings.grain;
    EXPECT_EQ(grain.iQualityIndex, 0);
    EXPECT_TRUE(grain.bAnalog);
    EXPECT_FALSE(grain.bFractal);
    EXPECT_EQ(grain.iSpace, 2);
    // Form 6 reaches the stage as two values, form 15 and shape 1.
    EXPECT_EQ(grain.iForm, 15);
    EXPECT_EQ(grain.iShape, 1);
    EXPECT_FLOAT_EQ(grain.fIso, 100.0f / 6400.0f);
    EXPECT_FLOAT_EQ(grain.fSize, 0.1f);
    EXPECT_EQ(grain.fAnalogRandom, 28798.0f / 32767.0f);
    EXPECT_FLOAT_EQ(grain.fFractalIso, 200.0f / 6400.0f);
    // The slider's 50 arrives as 0.5, while the ISO values are divided by 6400, as in 200 / 6400 =
    // 0.03125.
    EXPECT_FLOAT_EQ(grain.fIterations, 0.5f);
    // Each generator keeps its own random value: the draw for natural grain leaves the fractal one
    // at its start of 0.5.
    EXPECT_EQ(grain.fFractalRandom, 0.5f);
}
} // namespace

} // namespace GrainEngine_test
