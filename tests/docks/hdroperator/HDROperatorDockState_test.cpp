// What the HDR operator dock does beyond choosing the operator: the
// de-ghosting controls kept in step with the RAW development window, the
// automatic compression search, the range read-out, the plug-in buttons and
// the dock's part of a project.
#include "docks/hdroperator/HDROperatorDockWidget.h"

#include "app/options/RuntimeOptions.h"
#include "app/statistic/HDRStatistic.h"
#include "docks/hdroperator/OperatorListWidgets.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"
#include "model/ExposureSeries.h"
#include "model/RAWDevelopmentWindowStandIn.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

// Lists of calls print as text when a comparison fails. At file level: gtest
// finds it beside QStringList.
static void PrintTo(const QStringList &list, std::ostream *out) { *out << '{' << list.join(", ").toStdString() << '}'; }

namespace HDROperatorDockState_test
{
using testsupport::CScriptedDialogRunner;

namespace
{
// The main window as the dock reaches it: records the de-ghosting, view and
// plug-in services and answers with a RAW development window of its own.
class CDockServices : public testsupport::CFakeMainWindowServices
{
public:
    // Handed out by reference, so what the dock writes through the interface can be read back from
    // m_RAW, and a test can prepare m_RAW before the dock reads it.
    IRAWDevelopmentWindow &rawDevelopmentWindow() override { return m_RAW; }
    // The flag is recorded as a number, so a forced run reads "CalcDeGhosting(1)" in the log. The
    // expected lists in the tests rely on exactly this spelling.
    void CalcDeGhosting(bool force) override { m_DockCalls << QString("CalcDeGhosting(%1)").arg(force); }
    void ClearWeightMaps(bool force) override { m_DockCalls << QString("ClearWeightMaps(%1)").arg(force); }
    void ForceOperatorUpdate() override { m_DockCalls << "ForceOperatorUpdate"; }
    bool hasImageView() override { return true; }
    void StoreViewState() override { m_DockCalls << "StoreViewState"; }
    void RestoreViewState() override { m_DockCalls << "RestoreViewState"; }
    bool isPreviewModeButtonVisible() override { return m_bPreviewButtonVisible; }
    // Besides the log entry this flips the global option. A dock that switches the preview mode on
    // for a search and off afterwards therefore sees the mode really change in between, and a test
    // can check where it ended up.
    void togglePreviewModeButton() override
    {
        g_Options.m_bPreviewMode = !g_Options.m_bPreviewMode;
        m_DockCalls << "togglePreviewModeButton";
    }
    void SaveDepthMapDialog() override { m_DockCalls << "SaveDepthMapDialog"; }
    void exportToSourceApplication() override { m_DockCalls << "exportToSourceApplication"; }
    void exit() override { m_DockCalls << "exit"; }

    CRAWLoadSettingsWindow m_RAW;
    bool m_bPreviewButtonVisible = false;
    // The services above in the order the dock called them.
    QStringList m_DockCalls;
};

// An options store whose "Sicherheitsabfragen immer anzeigen" is as given.
class CQueriesOption : public IOptions
{
public:
    // The object installs itself for as long as it lives, and the destructor leaves no store
    // installed instead of putting an earlier one back. Two of them must therefore not be nested;
    // the tests give each its own block.
    explicit CQueriesOption(bool always) : m_bAlways(always) { IOptions::Install(this); }
    ~CQueriesOption() override { IOptions::Install(nullptr); }
    QVariant Value(const QString &key) const override
    {
        // One key is answered here and every other key falls through to its default, so switching
        // the confirmation query does not disturb the dock's other options.
        return key == "automatics/m_pAutoSafeBoxCheckBox" ? QVariant(m_bAlways) : OptionsDefault(key);
    }

private:
    bool m_bAlways;
};

// Builds a fresh dock under a plain parent for each test and listens to its two update signals.
// The service calls land in m_Services and the signals in the two spies, so a test can tell a
// direct call to the main window from a notification.
class HDROperatorDockState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        // The order matters: widgets need the application object, the dock needs its parent, and
        // the spies need the dock. Because the spies come last, signals sent during construction
        // are not in their counts.
        m_pParent = std::make_unique<QWidget>();
        m_pDock = std::make_unique<HDROperatorDockWidget>("HDR Algorithmen", m_pParent.get());
        m_pForced = std::make_unique<QSignalSpy>(m_pDock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
        m_pUpdated = std::make_unique<QSignalSpy>(m_pDock.get(), &HDROperatorDockWidget::operatorUpdated);
    }
    void TearDown() override
    {
        // Both settings are global and outlive the dock. Some tests switch the preview mode off,
        // and the plug-in test leaves the confirmation dialogs off, so they are put back here for
        // the next test.
        g_Options.m_bPreviewMode = true;
        MP_UI_SetConfirmDialogs(1);
    }

    // The group box shown (as in a layout where the user can click it).
    void ShowDeGhostGroup()
    {
        // isVisible() is true only when all ancestors are shown too, hence the parent first. The
        // group box needs its own show() because the dock starts with it hidden, and a hidden box
        // would not give the mouse click a real target.
        m_pParent->show();
        m_pDock->m_pDeGhostGroupBox->show();
        ASSERT_TRUE(m_pDock->m_pDeGhostGroupBox->isVisible());
    }

    // Members are constructed before SetUp() runs, so the width of 1920 is already in force when
    // the dock computes its sizes.
    testsupport::CScreenWidthScope m_Screen{1920};
    CDockServices m_Services;
    std::unique_ptr<QWidget> m_pParent;
    // Declared after the parent and so destroyed before it. The dock then removes itself from the
    // parent's children, and the parent does not delete it a second time. The spies follow the
    // same rule and go before the dock.
    std::unique_ptr<HDROperatorDockWidget> m_pDock;
    std::unique_ptr<QSignalSpy> m_pForced;
    std::unique_ptr<QSignalSpy> m_pUpdated;
};

// A merged series image of one grey level, filled anew by `remerge` at every
// forced update, as the main window's re-merge would.
class CFakeMerge
{
public:
    // `mean` gives the grey level after a number of merges: mean(0) fills the image at once, and
    // the n-th forced update refills it with mean(n). The connection captures this object but has
    // the dock as its context, so it outlives the object unless it is cut first.
    CFakeMerge(HDROperatorDockWidget &dock, std::function<float(int pass)> mean) : m_Mean(std::move(mean))
    {
        m_Series.m_iWidth = 8;
        m_Series.m_iHeight = 8;
        m_Series.m_pImage = AllocateExposureArray<uint16_t>(8 * 8 * 3);
        Fill(m_Mean(0));
        QObject::connect(&dock, &HDROperatorDockWidget::operatorUpdatedForced, &dock,
                         [this] { Fill(m_Mean(++m_iMerges)); });
    }

    CExposureSeries m_Series;
    int m_iMerges = 0;

private:
    void Fill(float level)
    {
        // Maps 0..1 to the 16-bit range with rounding: 0.2 becomes 13107 and 0.5 becomes 32768.
        // All 8 x 8 x 3 = 192 values get the same number, so the mean of the image is the level
        // itself, whatever the weighting of the channels.
        std::fill(m_Series.m_pImage, m_Series.m_pImage + 8 * 8 * 3, static_cast<uint16_t>(level * 65535.0f + 0.5f));
    }
    std::function<float(int)> m_Mean;
};
} // namespace

// --- De-ghosting ---------------------------------------------------------------

TEST_F(HDROperatorDockState, CopyFromTheRAWWindowSetsEveryControlSilently)
{
    // The dock is built with the group on and the local variant off; the
    // window's defaults are the other way round.
    ASSERT_TRUE(m_pDock->m_pDeGhostGroupBox->isChecked());
    // Checked before the copy so that the copy has something to undo. setChecked() does not emit
    // clicked(), and the empty call list further down shows that this line starts no calculation
    // either.
    m_pDock->m_pDeGhostGradientButton3->setChecked(true);

    m_pDock->SetDeGhostValuesFromRAWDevelopment();
    EXPECT_FALSE(m_pDock->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(m_pDock->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(m_pDock->m_pDeGhostLocalComboBox->currentIndex(), 2);
    // The method box needs both the group and the local variant. Here the local variant is on but
    // the group is off, so the box stays disabled; the second half of the test turns both on and
    // expects it enabled.
    EXPECT_FALSE(m_pDock->m_pDeGhostLocalComboBox->isEnabled()) << "the group is off";
    EXPECT_EQ(m_pDock->m_pDeGhostBlendSlider->value(), 100);
    EXPECT_EQ(m_pDock->m_pDeGhostSlider->value(), 50);
    EXPECT_EQ(m_pDock->m_pDeGhostGradientSlider->value(), 50);
    EXPECT_EQ(m_pDock->m_pDeGhostGradientMinimumSlider->value(), 0);
    EXPECT_FALSE(m_pDock->m_pDeGhostGradientButton3->isChecked()) << "the window's buttons are not copied";
    // Copying values by program must stay silent. If it passed for user input, taking over the
    // window's settings would itself start a de-ghosting run or a new merge.
    EXPECT_TRUE(m_Services.m_DockCalls.isEmpty()) << m_Services.m_DockCalls.join(", ").toStdString();
    EXPECT_EQ(m_pForced->count() + m_pUpdated->count(), 0);

    // Everything the window holds arrives, and the dock's state read back
    // is the window's.
    SDeGhostControls changed;
    // These values differ from the window's defaults, apart from the local variant, which is on in
    // both. The fractions 0.25 and 1.0 are exact in binary and fall on whole slider steps, so the
    // records can be compared with == after the trip through the sliders.
    changed.group = true;
    changed.local = true;
    changed.method = 3;
    changed.intensity = 0.25f;
    changed.panorama = true;
    changed.gradientMinimum = 1.0f;
    m_Services.m_RAW.syncDeGhostControls(changed);
    m_pDock->syncDeGhostControls();
    EXPECT_TRUE(m_pDock->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(m_pDock->deGhostControls(), changed);
    EXPECT_TRUE(m_Services.m_DockCalls.isEmpty());
}

TEST_F(HDROperatorDockState, GroupClickAsksOnlyWhenQueriesAreOnAndCopiesTheAnswerToTheWindow)
{
    // The copy switches the group off, so the first click below turns it on.
    m_pDock->SetDeGhostValuesFromRAWDevelopment();
    ShowDeGhostGroup();
    {
        // Queries off: on de-ghosts at once, off clears the maps.
        CQueriesOption queries(false);
        CScriptedDialogRunner runner;
        // A real click, which toggles the group only if it hits the check box or the title. The
        // later steps use setChecked() followed by clicked(), which is the order Qt follows for a
        // click: the state has already changed when the slot runs.
        QTest::mouseClick(m_pDock->m_pDeGhostGroupBox, Qt::LeftButton, Qt::NoModifier, QPoint(12, 8));
        ASSERT_TRUE(m_pDock->m_pDeGhostGroupBox->isChecked());
        EXPECT_TRUE(m_Services.m_RAW.settings().m_pDeGhostGroupBox) << "copied before the run";
        EXPECT_TRUE(m_pDock->m_pDeGhostLocalComboBox->isEnabled());
        m_pDock->m_pDeGhostGroupBox->setChecked(false);
        emit m_pDock->m_pDeGhostGroupBox->clicked(false);
        // The runner would have recorded a dialog. None appears in either direction while the
        // queries are off.
        EXPECT_TRUE(runner.m_Runs.isEmpty());
        EXPECT_EQ(m_Services.m_DockCalls, QStringList({"CalcDeGhosting(1)", "ClearWeightMaps(1)"}));
    }
    m_Services.m_DockCalls.clear();
    {
        // Queries on and declined: the group and the window go back.
        CQueriesOption queries(true);
        CScriptedDialogRunner runner;
        // The answer is queued before the click because the dialog opens and closes inside the
        // emit below.
        runner.Then(CScriptedDialogRunner::PressButton("Nein"));
        m_pDock->m_pDeGhostGroupBox->setChecked(true);
        emit m_pDock->m_pDeGhostGroupBox->clicked(true);
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_EQ(runner.m_Runs[0].title, "automatische Geisterbildkorrektur aktivieren?");
        EXPECT_EQ(runner.m_Runs[0].buttons, QStringList({"Ja", "Nein"}));
        EXPECT_EQ(runner.m_Runs[0].styleSheet, "QPushButton{min-width:80px; min-height: 20px}");
        // At the moment of the question the group is already checked, so refusing has to undo it
        // in both places. If it were undone in the dock alone, the next copy from the window would
        // switch the group on again.
        EXPECT_FALSE(m_pDock->m_pDeGhostGroupBox->isChecked());
        EXPECT_FALSE(m_Services.m_RAW.settings().m_pDeGhostGroupBox) << "the window keeps no refused state";
        EXPECT_TRUE(m_Services.m_DockCalls.isEmpty());

        // Accepted: the run.
        runner.Then(CScriptedDialogRunner::PressButton("Ja"));
        m_pDock->m_pDeGhostGroupBox->setChecked(true);
        emit m_pDock->m_pDeGhostGroupBox->clicked(true);
        EXPECT_EQ(m_Services.m_DockCalls, QStringList({"CalcDeGhosting(1)"}));
    }
}

// Each control is checked for two effects: the RAW window holds the same values as the dock
// afterwards, and exactly one service is called. Intensity only needs a new merge, while the other
// controls listed need the de-ghosting calculated anew.
TEST_F(HDROperatorDockState, EachControlCopiesToTheWindowThenRecalculatesOrOnlyRemerges)
{
    m_pDock->SetDeGhostValuesFromRAWDevelopment();
    // An unchecked group disables its controls: the user could not click them.
    m_pDock->m_pDeGhostGroupBox->setChecked(true);
    // The cases run in this order on one dock and their changes add up. Gradient button 5, for
    // example, is still checked when the reset is tested at the end.
    const struct
    {
        const char *what;
        std::function<void()> act;
        QString call;
    } cases[] = {
        {"intensity changes only the merge",
         [&] {
             // setRelativeValue() by itself reports nothing, so the signal is emitted by hand to
             // play the user's part. For the method box, changing the index is enough: it goes
             // from 2 to 0, and setting the same index again would send no signal.
             m_pDock->m_pDeGhostBlendSlider->setRelativeValue(0.75f);
             emit m_pDock->m_pDeGhostBlendSlider->valueUpdated();
         },
         "ForceOperatorUpdate"},
        {"sharpness",
         [&] {
             m_pDock->m_pDeGhostSlider->setRelativeValue(1.0f);
             emit m_pDock->m_pDeGhostSlider->valueUpdated();
         },
         "CalcDeGhosting(1)"},
        {"panorama", [&] { m_pDock->m_pDeGhostPanoramaCheckBox->click(); }, "CalcDeGhosting(1)"},
        {"method", [&] { m_pDock->m_pDeGhostLocalComboBox->setCurrentIndex(0); }, "CalcDeGhosting(1)"},
        {"gradient button", [&] { m_pDock->m_pDeGhostGradientButton5->click(); }, "CalcDeGhosting(1)"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        // Cleared per case, so the comparison after the action also catches a control that calls
        // the service twice.
        m_Services.m_DockCalls.clear();
        c.act();
        EXPECT_EQ(m_Services.m_DockCalls, QStringList({c.call}));
        EXPECT_EQ(m_Services.m_RAW.deGhostControls(), m_pDock->deGhostControls());
    }
    EXPECT_EQ(m_pForced->count(), 0) << "the main window is called directly";

    // The local check box enables the method without asking the group.
    m_pDock->m_pDeGhostLocalCheckBox->setChecked(false);
    m_pDock->m_pDeGhostLocalCheckBox->click();
    EXPECT_TRUE(m_pDock->m_pDeGhostLocalComboBox->isEnabled());

    // The reset unchecks the buttons and puts the sliders back.
    m_pDock->m_pDeGhostGradientSlider->setRelativeValue(1.0f);
    m_Services.m_DockCalls.clear();
    m_pDock->m_pDeGhostGradientResetButton->click();
    EXPECT_FALSE(m_pDock->m_pDeGhostGradientButton5->isChecked());
    EXPECT_EQ(m_pDock->m_pDeGhostGradientSlider->value(), 50);
    EXPECT_EQ(m_Services.m_DockCalls, QStringList({"CalcDeGhosting(1)"}));
}

TEST_F(HDROperatorDockState, GradientPreviewIsOpaqueWhite)
{
    m_pDock->m_pDeGhostGradientButton1->setChecked(true);
    m_pDock->m_pDeGhostGradientMinimumSlider->setRelativeValue(0.7f);
    m_pDock->deGhostGradientLabelUpdate();
    // Converted to a fixed format so that pixel() can be compared as one number including alpha.
    // All 74 x 77 = 5,698 pixels have to match; the assertion ends the test at the first one that
    // does not.
    const QImage preview = m_pDock->m_pDeGhostGradientLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(preview.size(), QSize(74, 77));
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            ASSERT_EQ(preview.pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
}

TEST_F(HDROperatorDockState, TheRAWStandInKeepsTheSettingsRecord)
{
    CExposureSeries series;
    CRAWLoadSettingsWindow window;
    SDeGhostControls controls;
    controls.group = true;
    controls.intensity = 0.25f;
    // What goes in through the shared controls record must come out in two ways: in the settings
    // record under the names of the window's controls, and again as a controls record.
    window.syncDeGhostControls(controls);
    EXPECT_TRUE(window.settings().m_pDeGhostGroupBox);
    EXPECT_EQ(window.settings().m_pDeGhostBlendSlider, 0.25f);
    EXPECT_EQ(window.deGhostControls(), controls);
    // Its defaults are the window's.
    EXPECT_EQ(CRAWLoadSettingsWindow().deGhostControls(), SDeGhostControls());
}

// --- HDR-Dynamik ---------------------------------------------------------------

TEST_F(HDROperatorDockState, OptimisationSetsTheSliderFromTheMergedMean)
{
    HDRStatistic statistic(QTemporaryDir().path() + "/");
    m_Services.m_pStatistic = &statistic;
    const struct
    {
        const char *what;
        // A pointer to member, so the table can name a button without a dock at hand; it is
        // applied to m_pDock in the loop.
        QPushButton *HDROperatorDockWidget::*button;
        // With a constant mean the second pass finds the slider where the first one put it, which
        // gives two passes. Means that alternate between 0.2 and 0.8 give every pass a new target,
        // so only the limit of ten ends that search.
        std::function<float(int)> mean; // by merge count
        int slider;
        int passes;
    } cases[] = {
        // The slider truncates toward zero: 0.5^2.2 of -100..100 is -56.3.
        {"Optimal at 0.5: 0.5^2.2", &HDROperatorDockWidget::m_pSigmoidOptimalButton, [](int) { return 0.5f; }, -56,
         2},
        {"Komprimiert at 0.2: sqrt(0.8)", &HDROperatorDockWidget::m_pSigmoidBrightButton, [](int) { return 0.2f; },
         79, 2},
        {"never settling: at most 10 passes", &HDROperatorDockWidget::m_pSigmoidDarkButton,
         [](int merge) { return merge % 2 ? 0.8f : 0.2f; }, -99, 10},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        CFakeMerge merge(*m_pDock, c.mean);
        m_pForced->clear();
        m_Services.m_DockCalls.clear();
        (m_pDock.get()->*c.button)->click();
        EXPECT_EQ(m_pDock->m_pSigmoidSlider->value(), c.slider);
        EXPECT_EQ(m_pForced->count(), c.passes);
        // The view is stored and restored once per search, not once per pass. No preview toggle
        // appears because the preview mode is already on.
        EXPECT_EQ(m_Services.m_DockCalls, QStringList({"StoreViewState", "RestoreViewState"}));
        // The lambda in CFakeMerge points to `merge`, which dies at the end of this round. Without
        // the disconnect the next forced update would write through a dangling pointer. The spies
        // are receivers of their own and stay connected.
        QObject::disconnect(m_pDock.get(), &HDROperatorDockWidget::operatorUpdatedForced, m_pDock.get(), nullptr);
    }
    // Three clicks, one for each button, and each counter stands at one: a use is counted per
    // click, however many passes the search took.
    EXPECT_EQ(statistic.m_iHDRDynamicOptimalUsed, 1);
    EXPECT_EQ(statistic.m_iHDRDynamicCompressedUsed, 1);
    EXPECT_EQ(statistic.m_iHDRDynamicHighUsed, 1);

    // Without a series the mean is 0: the slider goes to the top.
    m_pForced->clear();
    // The fake merges are gone by now. The slider follows one minus the mean, so a mean of 0 gives
    // 1 to the power of 2.2, which is still 1 and the top of -100..100. The return value is the
    // number of passes, equal to the number of forced updates.
    EXPECT_EQ(m_pDock->optimizeDynamic(2.2f), 2);
    EXPECT_EQ(m_pDock->m_pSigmoidSlider->value(), 100);
    EXPECT_EQ(m_pForced->count(), 2);
}

TEST_F(HDROperatorDockState, OptimisationOutsideThePreviewModeOffersItAndSwitchesBack)
{
    g_Options.m_bPreviewMode = false;
    CScriptedDialogRunner runner;
    // The two answers are used up in turn, one for each search below.
    runner.Then(CScriptedDialogRunner::PressButton("Ja")).Then(CScriptedDialogRunner::PressButton("Nein"));
    m_pDock->optimizeDynamic(2.2f);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "HDR-Dynamik Optimierung");
    // The view is stored before the switch to the preview and restored after the switch back, so
    // both happen in the mode the user started from.
    EXPECT_EQ(m_Services.m_DockCalls, QStringList({"StoreViewState", "togglePreviewModeButton", "togglePreviewModeButton",
                                               "RestoreViewState"}));
    EXPECT_FALSE(g_Options.m_bPreviewMode);

    // Declined: the search runs on the full image.
    m_Services.m_DockCalls.clear();
    m_pDock->optimizeDynamic(2.2f);
    EXPECT_EQ(m_Services.m_DockCalls, QStringList({"StoreViewState", "RestoreViewState"}));
}

TEST_F(HDROperatorDockState, RangeReadOut)
{
    // A marker text: if it is still there after the call, the label was not touched at all, not
    // even cleared.
    m_pDock->m_pDynamicRangeLabel->setText("before");
    m_pDock->setDynamicRange();
    EXPECT_EQ(m_pDock->m_pDynamicRangeLabel->text(), "before") << "no series: nothing";

    // Creating the series is enough for the dock to find it; nothing is passed to the dock.
    CExposureSeries series;
    g_Options.m_bPreviewMode = false;
    const struct
    {
        float range;
        // For the two larger ranges the EV figure is the base-2 logarithm in two decimals, padded
        // to five characters: 1000 gives " 9.97" with a leading blank and 100000 gives "16.61".
        const char *text;
    } cases[] = {{1.0f, "Dynamik: 1:1 ( 1.00 EV)"}, {1000.0f, "Dynamik: 1000:1 ( 9.97 EV)"},
                 {100000.0f, "Dynamik: 100000:1 (16.61 EV)"}};
    for (const auto &c : cases)
    {
        series.m_fDynamicRange = c.range;
        m_pDock->setDynamicRange();
        EXPECT_EQ(m_pDock->m_pDynamicRangeLabel->text(), c.text);
    }
    // In the preview mode the range of the preview would mislead.
    g_Options.m_bPreviewMode = true;
    // The notice is tested with the preview mode on and the button visible together. The series
    // still holds 100000 from the last case, so the text comes from the mode and not from missing
    // data.
    m_Services.m_bPreviewButtonVisible = true;
    m_pDock->setDynamicRange();
    EXPECT_EQ(m_pDock->m_pDynamicRangeLabel->text(), "Dynamik: nur im Vollbild-Modus");
}

TEST_F(HDROperatorDockState, CurveSliderAndDepthMapOnlyRemerge)
{
    // The curve is drawn into the label's pixmap, so a copy from before the change shows whether
    // it was redrawn.
    const QImage before = m_pDock->m_pSigmoidLabel->pixmap().toImage();
    ASSERT_EQ(before.size(), QSize(296, 195));
    m_pDock->m_pSigmoidSlider->setRelativeValue(0.9f);
    emit m_pDock->m_pSigmoidSlider->valueUpdated();
    EXPECT_NE(m_pDock->m_pSigmoidLabel->pixmap().toImage(), before) << "the curve follows the slider";
    emit m_pDock->m_pDepthMapSmoothSlider->valueUpdated();
    emit m_pDock->m_pDepthMapErodeSlider->valueUpdated();
    m_pDock->m_pDepthMapInvertCheckBox->click();
    // One forced update each for the compression slider, the two depth map sliders and the invert
    // box. Saving the depth map goes to the main window directly instead.
    EXPECT_EQ(m_pForced->count(), 4);
    EXPECT_EQ(m_pUpdated->count(), 0);
    EXPECT_TRUE(m_Services.m_DockCalls.isEmpty());
    m_pDock->m_pDepthMapSaveButton->click();
    EXPECT_EQ(m_Services.m_DockCalls, QStringList({"SaveDepthMapDialog"}));
}

// --- Plug-in mode ----------------------------------------------------------------

TEST_F(HDROperatorDockState, PluginModeShowsTheSourcesButtonAndCancelLeavesWithoutQuestions)
{
    // All cases run on the same dock, so each one also proves that the buttons of the case before
    // are hidden again. The last case shows that the source name is compared with its capitals:
    // "photoshop" brings up nothing.
    const struct
    {
        const char *source;
        const char *type;
        bool lr, ps, pse, cancel;
    } cases[] = {
        {"Lightroom", "EXPORT", true, false, false, false},
        {"Photoshop", "FILTER", false, true, false, true},
        {"Photoshop Elements", "", false, false, true, false},
        {"photoshop", "filter", false, false, false, false},
    };
    // Without a visible parent isVisible() would be false for every button, and the expected true
    // values could not be met.
    m_pParent->show();
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.source);
        m_pDock->setPluginMode(c.source, c.type);
        EXPECT_EQ(m_pDock->m_pExportLRButton->isVisible(), c.lr);
        EXPECT_EQ(m_pDock->m_pExportPSButton->isVisible(), c.ps);
        EXPECT_EQ(m_pDock->m_pExportPSEButton->isVisible(), c.pse);
        EXPECT_EQ(m_pDock->m_pExportCancelButton->isVisible(), c.cancel);
    }
    m_pDock->setPluginMode("Photoshop", "FILTER");
    m_pDock->m_pExportPSButton->click();
    EXPECT_EQ(m_Services.m_DockCalls, QStringList({"exportToSourceApplication"}));
    // Set to 1 so that the 0 found after the click must come from the dock. The dialogs are off
    // before the program is told to exit, so leaving asks nothing.
    MP_UI_SetConfirmDialogs(1);
    m_pDock->m_pExportCancelButton->click();
    EXPECT_EQ(MP_UI_GetConfirmDialogs(), 0);
    EXPECT_EQ(m_Services.m_DockCalls.last(), "exit");
}

// --- Project ---------------------------------------------------------------------

TEST_F(HDROperatorDockState, ProjectRoundTripRestoresEverythingButFusion)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("project.ini");
    // Preset 3 ("HDR Preset Entropie weich") puts row 1 in force.
    m_pDock->m_pHDRPresetComboBox->setCurrentIndex(3);
    m_pDock->m_pSigmoidSlider->setRelativeValue(0.8f);
    m_pDock->m_pDepthMapSmoothSlider->setRelativeValue(0.3f);
    m_pDock->m_pDepthMapErodeSlider->setRelativeValue(0.6f);
    m_pDock->m_pDepthMapInvertCheckBox->setChecked(true);
    m_pDock->m_pDeGhostGroupBox->setChecked(true);
    m_pDock->m_pDeGhostLocalCheckBox->setChecked(false);
    m_pDock->m_pDeGhostLocalComboBox->setCurrentIndex(1);
    m_pDock->m_pDeGhostBlendSlider->setRelativeValue(0.25f);
    m_pDock->m_pDeGhostGradientButton7->setChecked(true);
    m_pDock->m_pDeGhostGradientMinimumSlider->setRelativeValue(0.4f);
    // Set to 1 on purpose although it does not come back: after loading, the fusion box is
    // expected at 0 with the first mode button checked.
    m_pDock->m_pFusionComboBox->setCurrentIndex(1);
    const float row1slot3 = m_pDock->m_pParameterSliders[1][3]->relativeValue();
    const SDeGhostControls deGhost = m_pDock->deGhostControls();
    {
        // The block closes the settings object, which writes the file. The later block opens a new
        // object on the same path and so reads what was saved.
        QSettings file(path, QSettings::IniFormat);
        EXPECT_TRUE(m_pDock->SaveProject(&file, folder.path()));
        EXPECT_EQ(file.allKeys().size(), 26);
        // The value has to be stored as a float. The slider of row 1, slot 3 is compared without
        // tolerance after loading, which a detour through a rounded text would not allow.
        EXPECT_EQ(file.value("OperatorDock/Operator0001/Parameter0003").typeId(), QMetaType::Float);
    }

    // Another state, then the project back.
    m_pDock->m_pHDRPresetComboBox->setCurrentIndex(0);
    m_pDock->m_pSigmoidSlider->resetToDefault();
    m_pDock->m_pDepthMapInvertCheckBox->setChecked(false);
    m_pDock->SetDeGhostValuesFromRAWDevelopment();
    // Changing the state above has sent signals of its own. They are cleared here, so that
    // whatever is counted at the end comes from LoadProject().
    m_pForced->clear();
    m_pUpdated->clear();
    m_Services.m_DockCalls.clear();
    CScriptedDialogRunner runner;
    {
        QSettings file(path, QSettings::IniFormat);
        m_pDock->LoadProject(&file, folder.path());
    }
    EXPECT_EQ(m_pDock->m_pHDRPresetComboBox->currentIndex(), 3);
    EXPECT_EQ(m_pDock->m_pOperatorList->currentRow(), 1);
    EXPECT_EQ(m_pDock->m_pParameterSliders[1][3]->relativeValue(), row1slot3);
    EXPECT_EQ(m_pDock->m_pSigmoidSlider->relativeValue(), 0.8f);
    EXPECT_FLOAT_EQ(m_pDock->m_pDepthMapSmoothSlider->relativeValue(), 0.3f);
    EXPECT_FLOAT_EQ(m_pDock->m_pDepthMapErodeSlider->relativeValue(), 0.6f);
    EXPECT_TRUE(m_pDock->m_pDepthMapInvertCheckBox->isChecked());
    EXPECT_EQ(m_pDock->deGhostControls(), deGhost);
    // Checked separately from the controls record, which does not show whether a gradient button
    // came back.
    EXPECT_TRUE(m_pDock->m_pDeGhostGradientButton7->isChecked());
    EXPECT_FALSE(m_pDock->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(m_Services.m_RAW.deGhostControls(), deGhost) << "the window takes the loaded state";
    EXPECT_EQ(m_pDock->m_pFusionComboBox->currentIndex(), 0);
    EXPECT_TRUE(m_pDock->m_pHDRMode1Button->isChecked());
    EXPECT_EQ(m_pForced->count() + m_pUpdated->count(), 0);
    EXPECT_TRUE(runner.m_Runs.isEmpty());
    EXPECT_TRUE(m_Services.m_DockCalls.isEmpty()) << m_Services.m_DockCalls.join(", ").toStdString();
}

TEST_F(HDROperatorDockState, EmptyProjectGivesTheLoadDefaults)
{
    QTemporaryDir folder;
    // Puts row 1 and another preset in force, so that the return to row 0 and preset 0 below is
    // the work of the load.
    m_pDock->ResetPreset();
    m_pDock->m_pDeGhostPanoramaCheckBox->setChecked(true);
    m_pDock->m_pDepthMapInvertCheckBox->setChecked(true);
    m_pDock->m_pSigmoidSlider->setRelativeValue(0.9f);
    m_pForced->clear();
    m_pUpdated->clear();
    {
        QSettings file(folder.filePath("empty.ini"), QSettings::IniFormat);
        m_pDock->LoadProject(&file, folder.path());
    }
    EXPECT_EQ(m_pDock->m_pOperatorList->currentRow(), 0);
    EXPECT_EQ(m_pDock->m_pHDRPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(m_pDock->m_pParameterSliders[0][2]->relativeValue(), 0.2f) << "preset 0 applied";
    // A parameter missing from the file loads as 0, not as the slider's own default, which is 0.5
    // for slots 3 and 4. Row 0 escapes this because preset 0 is applied to it.
    for (int slot : {2, 3, 4})
        EXPECT_EQ(m_pDock->m_pParameterSliders[1][slot]->relativeValue(), 0.0f) << slot;
    EXPECT_EQ(m_pDock->m_pSigmoidSlider->value(), 0);
    EXPECT_FALSE(m_pDock->m_pDepthMapInvertCheckBox->isChecked());
    EXPECT_FALSE(m_pDock->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(m_pDock->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(m_pDock->m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_TRUE(m_pDock->m_pDeGhostPanoramaCheckBox->isChecked()) << "no load default";
    EXPECT_EQ(m_pForced->count() + m_pUpdated->count(), 0);
    EXPECT_TRUE(m_Services.m_DockCalls.isEmpty());
}

TEST_F(HDROperatorDockState, StoredIndicesOutsideTheWidgetsKeepTheCurrentOnes)
{
    QTemporaryDir folder;
    m_pDock->m_pHDRPresetComboBox->setCurrentIndex(3);
    const QString title = m_pDock->m_pParameterGroupBox->title();
    // Two rows and five presets exist, so 7 lies beyond the end. -1 is the other case: passed on
    // to the list it would deselect the row, which is why the current item is checked for null
    // below.
    for (int stored : {7, -1})
    {
        SCOPED_TRACE(stored);
        QSettings file(folder.filePath(QString("bad%1.ini").arg(stored)), QSettings::IniFormat);
        file.setValue("OperatorDock/Operator", stored);
        file.setValue("OperatorDock/Preset", stored);
        file.setValue("OperatorDock/m_pDeGhostLocalComboBox", stored);
        m_pDock->LoadProject(&file, folder.path());
        EXPECT_EQ(m_pDock->m_pOperatorList->currentRow(), 1);
        EXPECT_NE(m_pDock->m_pOperatorList->currentItem(), nullptr);
        EXPECT_EQ(m_pDock->m_pHDRPresetComboBox->currentIndex(), 3);
        EXPECT_EQ(m_pDock->m_pDeGhostLocalComboBox->currentIndex(), 2);
        EXPECT_EQ(m_pDock->m_pParameterGroupBox->title(), title);
    }
}

} // namespace HDROperatorDockState_test
