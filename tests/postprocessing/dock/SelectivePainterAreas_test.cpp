// The three module areas' controls: the state after building, the on/off
// and position buttons, the ambient light's values, its mode check, its
// reset and when its sliders show, and what goes into the snapshot.
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QGroupBox>

namespace SelectivePainterAreas_test
{
namespace
{
class SelectivePainterAreas : public DockArea
{
protected:
    // These flags are set through free functions, not through the dock, so a test that ends with
    // the painter off would pass that on to the next one. Leaving painter and colour module at 0
    // also means that the 1 expected right after building cannot be left over from another test
    // here.
    void TearDown() override
    {
        DockArea::TearDown();
        MP_UI_SetStencilActive(1);
        MP_UI_SetSelectivePainterActive(0);
        MP_UI_SetColorModuleActive(0);
    }
    GUI::CComboBox *Mode() const { return m_pDock->m_pSelectivePainterAmbientLightComboBox; }
    HDRSlider *Intensity() const { return m_pDock->m_pSelectivePainterAmbientLightIntensitySlider; }
    HDRSlider *Softness() const { return m_pDock->m_pSelectivePainterAmbientLightSoftnessSlider; }
    // isHidden() asks whether a slider itself was hidden, which works even if the dock never
    // appears on screen; isVisible() would then be false in any case. True only if neither slider
    // is hidden.
    bool SlidersShown() const { return !Intensity()->isHidden() && !Softness()->isHidden(); }

    testsupport::CScriptedDialogRunner m_Dialogs;
};

TEST_F(SelectivePainterAreas, BuiltWithEveryStageOnAndTheAmbientLightInactive)
{
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);
    EXPECT_EQ(MP_UI_GetColorModuleActive(), 1);
    EXPECT_TRUE(m_pDock->m_pStencilActiveButton->isChecked());
    EXPECT_TRUE(m_pDock->m_pSelectivePainterActiveButton->isChecked());
    EXPECT_FALSE(m_pDock->m_pSelectivePainterOptimizeButton->isChecked());
    // Checked although the light is inactive: the mode in row 0 makes it inactive, not this
    // button.
    EXPECT_TRUE(m_pDock->m_pSelectivePainterAmbientLightActiveButton->isChecked());
    EXPECT_EQ(m_pDock->m_pSelectivePainterGroupBox->maximumWidth(), 314);
    // Separator included: rows are stored in projects.
    ASSERT_EQ(Mode()->count(), 4);
    // Rows and modes differ: the separator takes row 1, so row 3 carries mode 6. Later tests
    // choose by row.
    EXPECT_EQ(Mode()->itemData(0).toInt(), 0);
    EXPECT_EQ(Mode()->itemData(2).toInt(), 2);
    EXPECT_EQ(Mode()->itemData(3).toInt(), 6);
    EXPECT_EQ(Intensity()->value(), 100);
    EXPECT_EQ(Softness()->value(), 50);
    EXPECT_FALSE(SlidersShown());
    EXPECT_FALSE(m_pDock->m_pSelectivePainterAmbientLightResetButton->isEnabled());
}

TEST_F(SelectivePainterAreas, OnOffButtonsSwitchTheirStageAndRecomputeOnce)
{
    const struct
    {
        QPushButton *button;
        int (*flag)();
    } cases[] = {{m_pDock->m_pStencilActiveButton, MP_UI_GetStencilActive},
                 {m_pDock->m_pSelectivePainterActiveButton, MP_UI_GetSelectivePainterActive},
                 {m_pDock->m_pColorModuleActiveButton, MP_UI_GetColorModuleActive}};
    for (const auto &c : cases)
    {
        // The buttons start checked, so the first click must give 0 and the second 1.
        for (const int expected : {0, 1})
        {
            m_Host.Clear();
            c.button->click();
            EXPECT_EQ(c.flag(), expected);
            EXPECT_EQ(m_Host.Names(), QStringList({"updateCurrentPostProcessing"}));
        }
    }
}

TEST_F(SelectivePainterAreas, MovingThePainterStageSwitchesItOn)
{
    // Off first, otherwise the checks below would pass without the position button doing anything.
    m_pDock->m_pSelectivePainterActiveButton->click();
    m_Host.Clear();
    m_pDock->m_pSelectivePainterOptimizeButton->click();
    EXPECT_TRUE(m_pDock->m_pSelectivePainterActiveButton->isChecked());
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);
    // The click changes both the position and the stage's switch, yet just one request may go out.
    EXPECT_EQ(m_Host.Names(), QStringList({"updateCurrentPostProcessing"}));

    SPostProcessingSettings settings;
    m_pDock->fillPostProcessingSettings(settings);
    EXPECT_TRUE(settings.dock.bSelectivePainterOptimize);
}

TEST_F(SelectivePainterAreas, AmbientLightValuesInSinglePrecision)
{
    const struct
    {
        int intensity;
        int softness;
        int row;
        float expectedIntensity;
        float expectedSoftness;
        const char *why;
    } cases[] = {
        {200, 50, 3, 4.8099f, 0.4004f, "the strongest: contoured at 200 %"},
        {100, 50, 0, 1.1f, 0.4004f, "defaults, inactive"},
        {100, 1, 2, 1.21f, 0.08f, "homogeneous; the softest is 0.08, not 0"},
        {0, 100, 0, 0.0f, 1.0f, "no intensity; full softness"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        Intensity()->setValueSynced(c.intensity);
        Softness()->setValueSynced(c.softness);
        {
            // Signals are blocked because choosing row 3 would start the mode check and its notice
            // about missing masks.
            const QSignalBlocker blocker(Mode());
            Mode()->setCurrentIndex(c.row);
        }
        // None of these start values is an expected result, so an output left unwritten fails.
        int active = -1;
        int mode = -1;
        float intensity = -1.0f;
        float softness = -1.0f;
        m_pDock->selectivePainterAmbientLight(&active, &mode, &intensity, &softness);
        // Expected to be 1 even for row 0: an inactive light shows only in the mode, which is then
        // 0.
        EXPECT_EQ(active, 1);
        EXPECT_EQ(mode, Mode()->itemData(c.row).toInt());
        // The tolerance is half a unit of the fourth decimal: 4.8099 accepts about 4.80985 to
        // 4.80995.
        EXPECT_NEAR(intensity, c.expectedIntensity, 5e-5f); // four decimals
        EXPECT_NEAR(softness, c.expectedSoftness, 5e-5f);

        SPostProcessingSettings settings;
        m_pDock->fillPostProcessingSettings(settings);
        EXPECT_EQ(settings.dock.iAmbientLightMode, mode);
        EXPECT_FLOAT_EQ(settings.dock.fAmbientLightIntensity, intensity);
    }
    m_pDock->selectivePainterAmbientLight(nullptr, nullptr, nullptr, nullptr);
}

TEST_F(SelectivePainterAreas, ContouredLightWithoutAnEnabledMaskIsExplainedOnceAndKept)
{
    SSePa_CalcParams params;
    const struct
    {
        const SSePa_CalcParams *painter;
        int textureEnabled;
        int notices;
        const char *why;
    } cases[] = {
        {nullptr, 0, 1, "no painter at all"},
        {&params, 0, 1, "a painter without enabled masks"},
        {&params, 1, 0, "one enabled Texture mask"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        // Slot 5 rather than 0, so a check that looks at the first mask alone would fail the third
        // case.
        params.iTXT_Active[5] = c.textureEnabled;
        m_Host.m_pSelectivePainterParams = c.painter;
        m_Dialogs.m_Runs.clear();
        {
            // Back to row 0 without signals. With row 3 still current from the previous case,
            // choosing it again would emit nothing and the check would not run.
            const QSignalBlocker blocker(Mode());
            Mode()->setCurrentIndex(0);
        }
        for (int i = 0; i < c.notices; ++i)
            m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ok")));
        m_Host.Clear();

        Mode()->setCurrentIndex(3);

        EXPECT_EQ(m_Dialogs.m_Runs.size(), c.notices);
        // The notice explains but does not refuse: row 3 stays, and the calls are those of an edit
        // in all three cases.
        EXPECT_EQ(Mode()->currentIndex(), 3);
        EXPECT_EQ(m_Host.Names(), Edit());
        EXPECT_TRUE(SlidersShown());
    }
    // The host holds a plain pointer to the local params, so it is cleared before they go out of
    // scope.
    m_Host.m_pSelectivePainterParams = nullptr;
}

TEST_F(SelectivePainterAreas, SlidersShowWhileAnythingDiffersFromTheDefaults)
{
    // Inactive, but the intensity moved: the user must see what is set.
    Intensity()->setValueSynced(150);
    // The value is set first, so whatever handles the signal already reads 150.
    emit Intensity()->valueUpdated();
    EXPECT_TRUE(SlidersShown());
    EXPECT_TRUE(m_pDock->m_pSelectivePainterAmbientLightResetButton->isEnabled());

    // Back at exactly 100 the sliders hide again: what counts is the current value, not that
    // something was moved.
    Intensity()->setValueSynced(100);
    emit Intensity()->valueUpdated();
    EXPECT_FALSE(SlidersShown());
    EXPECT_FALSE(m_pDock->m_pSelectivePainterAmbientLightResetButton->isEnabled());
}

TEST_F(SelectivePainterAreas, ResetReturnsToInactiveWithOneRecomputation)
{
    SSePa_CalcParams params;
    params.iSTD_Active[0] = 1;
    m_Host.m_pSelectivePainterParams = &params;
    Mode()->setCurrentIndex(2);
    Softness()->setValueSynced(80);
    m_pDock->m_pSelectivePainterAmbientLightActiveButton->setChecked(false);
    // Mode, softness and button are now all away from their defaults. The calls this took are
    // dropped, so only the reset is counted.
    m_Host.Clear();

    m_pDock->m_pSelectivePainterAmbientLightResetButton->click();

    EXPECT_EQ(Mode()->currentIndex(), 0);
    EXPECT_EQ(Softness()->value(), 50);
    EXPECT_TRUE(m_pDock->m_pSelectivePainterAmbientLightActiveButton->isChecked());
    EXPECT_EQ(m_Host.Names(), Edit());
    EXPECT_FALSE(SlidersShown());
    m_Host.m_pSelectivePainterParams = nullptr;
}

TEST_F(SelectivePainterAreas, NewProjectResetsOnlyTheCheckStates)
{
    // This click comes first because it switches the painter on; after the next line it would undo
    // that line.
    m_pDock->m_pSelectivePainterOptimizeButton->click();
    m_pDock->m_pSelectivePainterActiveButton->click();
    m_pDock->m_pColorModuleActiveButton->click();
    m_Host.Clear();

    m_pDock->resetSelectivePainterButtons();
    m_pDock->resetColorModuleButton();

    EXPECT_FALSE(m_pDock->m_pSelectivePainterOptimizeButton->isChecked());
    EXPECT_TRUE(m_pDock->m_pSelectivePainterActiveButton->isChecked());
    EXPECT_TRUE(m_pDock->m_pColorModuleActiveButton->isChecked());
    // The buttons read as on while the flags keep the 0 from the clicks: these resets neither
    // write the flags nor request a recomputation.
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 0);
    EXPECT_EQ(MP_UI_GetColorModuleActive(), 0);
    EXPECT_TRUE(m_Host.Names().isEmpty());
}
} // namespace

} // namespace SelectivePainterAreas_test
