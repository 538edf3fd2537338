// The optimizer area: the estimates on the sliders, the trends the user
// sets and the dock learns, the reset, the all-buttons and the snapshot the
// pipeline reads.
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace OptimizerArea_test
{
namespace
{
// A fixed time in place of the real clock, so the stamps in the file can be compared exactly.
constexpr uint32_t kNow = 1800000000u;

// Gives each test a dock whose optimizer file lies in a temporary directory and whose clock stands
// still. Tests reach straight into the dock's members and call its handlers.
class OptimizerArea : public DockArea
{
protected:
    void SetUp() override
    {
        // Must run first, since the lines after it already use m_pDock.
        DockArea::SetUp();
        // Without this, saving and resetting would write and delete the file at the dock's own
        // path.
        m_pDock->m_strOptimizerFilePath = Path();
        m_pDock->m_OptimizerClock = [] { return kNow; };
    }
    // Only builds the name and creates nothing, so QFile::exists(Path()) tells whether a save took
    // place.
    QString Path() const { return m_Dir.filePath(QStringLiteral("optimizer.ini")); }
    // The index picks the optimizer. The tests below rely on 0 for DeNoise, 1 for gamma and 4 for
    // sharpen.
    SOptimizerControl &Control(int i) { return m_pDock->m_aOptimizer[i]; }
    // The two buttons are always opposites: a single active optimizer is enough to check the first
    // and clear the second.
    void ExpectAllButtons(bool anyActive)
    {
        EXPECT_EQ(m_pDock->m_pOptimizeAllActiveButton->isChecked(), anyActive);
        EXPECT_EQ(m_pDock->m_pOptimizeAllInActiveButton->isChecked(), !anyActive);
    }
    QTemporaryDir m_Dir;
    testsupport::CScriptedDialogRunner m_Dialogs;
};

TEST_F(OptimizerArea, StartsWithEveryOptimizerOnByTheDefaultOption)
{
    for (const SOptimizerControl &control : m_pDock->m_aOptimizer)
    {
        EXPECT_TRUE(control.m_pButton->isChecked());
        EXPECT_FLOAT_EQ(control.m_fEstimate, 0.5f);
        EXPECT_FLOAT_EQ(control.m_pSlider->relativeValue(), 0.5f);
    }
    ExpectAllButtons(true);
    // Without a trend and at full opacity there is nothing to reset.
    EXPECT_FALSE(m_pDock->m_pOptimizeResetButton->isEnabled());
    EXPECT_EQ(m_pDock->m_pOptimizeTypComboBox->count(), 12);
    EXPECT_EQ(m_pDock->m_pOptimizeProtectComboBox->count(), 146);
    EXPECT_TRUE(m_pDock->isOptimizerDeNoiseChecked());
    EXPECT_TRUE(m_pDock->isAnyOtherOptimizerChecked());
}

TEST_F(OptimizerArea, GradientMarksTheBandBetweenEstimateAndValue)
{
    // The estimate comes first, the value second. The band runs from 0.4 to 0.6, with the dark
    // colour ending 0.001 before it and starting again 0.001 after it.
    EXPECT_EQ(HDRPostProcessingDockWidget::optimizerGradient(0.4f, 0.6f),
              "stop:0 #5f5f5f, stop:0.399000 #5f5f5f, stop:0.400000 #bfbfbf, stop:0.600000 #bfbfbf, "
              "stop:0.601000 #5f5f5f, stop:1 #5f5f5f");
    // With the value below the estimate the stops stay in rising order, at the same places. Only
    // the band colour changes, from #bfbfbf to #9f9f9f.
    EXPECT_EQ(HDRPostProcessingDockWidget::optimizerGradient(0.6f, 0.4f),
              "stop:0 #5f5f5f, stop:0.399000 #5f5f5f, stop:0.400000 #9f9f9f, stop:0.600000 #9f9f9f, "
              "stop:0.601000 #5f5f5f, stop:1 #5f5f5f");
    // Equal inputs shrink the band to one stop at 0.5, in the colour used for a value above the
    // estimate.
    EXPECT_EQ(HDRPostProcessingDockWidget::optimizerGradient(0.5f, 0.5f),
              "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, "
              "stop:1 #5f5f5f");
}

TEST_F(OptimizerArea, EstimateAndTrendMeetOnTheSlider)
{
    // The slider shows estimate plus trend, held within its range: 0.5 + 0.7 = 1.2 becomes 1.0.
    // The trend itself stays 0.7 and is not cut to the 0.5 that fits.
    Control(1).m_fTrend = 0.7f;
    m_pDock->setOptimizerGammaValue(0.5f);
    EXPECT_FLOAT_EQ(Control(1).m_pSlider->relativeValue(), 1.0f);
    // The default position is the estimate alone, 0.5 as 50, without the trend.
    EXPECT_EQ(Control(1).m_pSlider->defaultValue(), 50);
    EXPECT_FLOAT_EQ(Control(1).m_fTrend, 0.7f);
    EXPECT_TRUE(m_Host.Names().isEmpty()) << "a hand-over recomputes nothing";

    // A slider move changes the trend, never the estimate; the pipeline gets it.
    Control(1).m_pSlider->setRelativeValue(0.3f);
    // The trend is worked out backwards from the slider: 0.3 - 0.5 = -0.2.
    m_pDock->optimizeGammaSliderChanged();
    EXPECT_NEAR(Control(1).m_fTrend, -0.2f, 1e-6);
    EXPECT_FLOAT_EQ(Control(1).m_fEstimate, 0.5f);
    EXPECT_EQ(m_Host.Names(), QStringList({"updateCurrentPostProcessing"}));

    m_pDock->m_pOptimizeOpacitySlider->setRelativeValue(0.5f);
    m_pDock->m_pOptimizeProtectComboBox->setCurrentIndex(2);
    m_pDock->m_pOptimizeTypComboBox->setCurrentIndex(5);
    SPostProcessingSettings settings;
    m_pDock->fillPostProcessingSettings(settings);
    EXPECT_TRUE(settings.optimizer.bGamma);
    EXPECT_NEAR(settings.optimizer.fTrendGamma, -0.2f, 1e-6);
    EXPECT_FLOAT_EQ(settings.optimizer.fOpacity, 0.5f);
    // Entry 2 of the box arrives as kind 1, one less than its index, while the type index 5 is
    // passed on unchanged.
    EXPECT_EQ(settings.optimizer.iProtectKind, 1);
    EXPECT_EQ(settings.optimizer.iTypeIndex, 5);

    // Only sharpen is given a value, so control 4 must take 0.25 while control 0 still ends at
    // 0.5.
    SPostProcessingResult result;
    result.optimizer.sharpen = 0.25f;
    m_pDock->applyPostProcessingResult(result);
    EXPECT_FLOAT_EQ(Control(4).m_fEstimate, 0.25f);
    EXPECT_FLOAT_EQ(Control(0).m_fEstimate, 0.5f);
}

TEST_F(OptimizerArea, ResetButtonFollowsTrendsAndOpacity)
{
    // Any opacity below full counts, here 0.99. A trend of 0.009 is too small to count and 0.02 is
    // enough, whatever its sign.
    const struct
    {
        float opacity;
        float trend;
        bool enabled;
    } cases[] = {{1.0f, 0.0f, false}, {0.99f, 0.0f, true}, {1.0f, 0.009f, false}, {1.0f, 0.02f, true},
                 {1.0f, -0.02f, true}};
    for (const auto &c : cases)
    {
        m_pDock->m_pOptimizeOpacitySlider->setRelativeValue(c.opacity);
        Control(2).m_fTrend = c.trend;
        // Writing m_fTrend directly tells the dock nothing, so the update is called by hand.
        m_pDock->updateOptimizerResetButton();
        EXPECT_EQ(m_pDock->m_pOptimizeResetButton->isEnabled(), c.enabled) << c.opacity << " " << c.trend;
    }
}

TEST_F(OptimizerArea, SavingRecordsActiveOptimizersAndRelearns)
{
    m_pDock->deactivateAllOptimizers();
    m_pDock->updateOptimizerTrends();
    EXPECT_FALSE(QFile::exists(Path())) << "nothing active";

    Control(0).m_pButton->setChecked(true);
    Control(4).m_pButton->setChecked(true);
    Control(0).m_fTrend = 0.2f;
    Control(4).m_fTrend = -0.1f;
    Control(1).m_fTrend = 0.5f; // off: not recorded
    // Remembered after the trends were written, to show that saving and relearning do not move the
    // slider.
    const float slider = Control(0).m_pSlider->relativeValue();
    // Two saves give each active optimizer the records 0 and 1, hence the amount of 2 and the
    // group Sharpen/1 below.
    m_pDock->updateOptimizerTrends();
    m_pDock->updateOptimizerTrends();

    QSettings file(Path(), QSettings::IniFormat);
    EXPECT_EQ(file.childGroups(), QStringList({"DeNoise", "Sharpen"}));
    EXPECT_EQ(file.value("DeNoise/amount").toInt(), 2);
    EXPECT_EQ(file.value("Sharpen/1/timestamp").toUInt(), kNow);
    // Both records hold the same trend with the same stamp, so their mean is that trend.
    EXPECT_NEAR(Control(0).m_fLearnedTrend, 0.2f, 1e-6);
    EXPECT_NEAR(Control(4).m_fLearnedTrend, -0.1f, 1e-6);
    EXPECT_FLOAT_EQ(Control(0).m_pSlider->relativeValue(), slider);
    EXPECT_FLOAT_EQ(Control(1).m_fTrend, 0.5f);

    // Switched on again, an optimizer starts from what was learned.
    Control(0).m_fTrend = 0.0f;
    Control(0).m_pButton->click();
    // The button was on, so the first click switches it off and this one on again, which replaces
    // the 0 by the learned 0.2.
    Control(0).m_pButton->click();
    EXPECT_NEAR(Control(0).m_fTrend, 0.2f, 1e-6);
}

TEST_F(OptimizerArea, ResetAsksThenForgetsEverything)
{
    // Puts something in every place the reset has to clear: trend, learned trend, opacity and
    // file. The estimate of 0.4 must survive it.
    Control(0).m_fTrend = 0.3f;
    Control(0).m_fLearnedTrend = 0.3f;
    m_pDock->setOptimizerDeNoiseValue(0.4f);
    m_pDock->m_pOptimizeOpacitySlider->setRelativeValue(0.5f);
    // The temporary QSettings writes its file when it is destroyed at the end of the statement, so
    // there is a file to delete.
    QSettings(Path(), QSettings::IniFormat).setValue("DeNoise/amount", 0);
    m_Host.Clear();

    // The answer has to be queued before the click, because the dialog runs inside it.
    m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Nein")));
    m_pDock->m_pOptimizeResetButton->click();
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 1);
    EXPECT_EQ(m_Dialogs.m_Runs[0].title, QStringLiteral("Alle Trends löschen?"));
    EXPECT_TRUE(QFile::exists(Path()));
    EXPECT_FLOAT_EQ(Control(0).m_fTrend, 0.3f);
    EXPECT_TRUE(m_Host.Names().isEmpty());

    m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    m_pDock->m_pOptimizeResetButton->click();
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_FLOAT_EQ(Control(0).m_fTrend, 0.0f);
    EXPECT_FLOAT_EQ(Control(0).m_fLearnedTrend, 0.0f);
    // With the trend gone, the slider falls back to the bare estimate.
    EXPECT_FLOAT_EQ(Control(0).m_pSlider->relativeValue(), 0.4f);
    EXPECT_EQ(m_pDock->m_pOptimizeOpacitySlider->value(), 100);
    EXPECT_FALSE(m_pDock->m_pOptimizeResetButton->isEnabled());
    EXPECT_EQ(m_Host.Names(), Edit());

    // Outside post-processing mode nothing is recomputed.
    m_Host.m_bPostProcessingMode = false;
    m_Host.Clear();
    // Called directly, because the button was left disabled by the reset above and a click on it
    // would do nothing.
    m_pDock->resetOptimizerTrends();
    EXPECT_TRUE(m_Host.Names().isEmpty());
}

TEST_F(OptimizerArea, AllButtonsShowTheWholeStateAndBatchRestores)
{
    // Differs from the current trend, so line-up of both after switching on can be seen further
    // down.
    Control(2).m_fLearnedTrend = 0.1f;
    m_pDock->m_pOptimizeAllInActiveButton->click();
    ExpectAllButtons(false);
    // isVisibleTo() asks whether the widget would show if the dock did, so the dock need not be on
    // screen.
    EXPECT_FALSE(m_pDock->m_pOptimizeOpacitySlider->isVisibleTo(m_pDock.get()));
    Control(3).m_pButton->click();
    ExpectAllButtons(true);
    EXPECT_TRUE(Control(3).m_pSlider->isVisibleTo(m_pDock.get()));
    EXPECT_FALSE(Control(2).m_pSlider->isVisibleTo(m_pDock.get()));
    Control(3).m_pButton->click();
    ExpectAllButtons(false);
    m_pDock->m_pOptimizeAllActiveButton->click();
    m_pDock->m_pOptimizeAllActiveButton->click(); // already on: stays on
    ExpectAllButtons(true);
    // Switching all on also loads the learned trend, as a click on a single button does.
    EXPECT_FLOAT_EQ(Control(2).m_fTrend, 0.1f);

    // Chosen unlike the learned 0.1, so a restored trend can be told from a relearned one.
    Control(2).m_fTrend = 0.25f;
    // The state must be saved before the optimizers are switched off; the next lines then wipe
    // both values, so only the saved state can bring them back.
    m_pDock->saveOptimizerState();
    m_pDock->deactivateAllOptimizers();
    Control(2).m_fTrend = 0.0f;
    Control(2).m_fLearnedTrend = 0.0f;
    m_pDock->restoreOptimizerState();
    ExpectAllButtons(true);
    EXPECT_TRUE(Control(2).m_pButton->isChecked());
    EXPECT_FLOAT_EQ(Control(2).m_fTrend, 0.25f);
    EXPECT_FLOAT_EQ(Control(2).m_fLearnedTrend, 0.1f);
}
} // namespace

} // namespace OptimizerArea_test
