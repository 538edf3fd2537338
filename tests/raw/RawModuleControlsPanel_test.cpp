/*
 * Checks the controls panel as a whole: which groups and controls are in view, how changes reach
 * the current data, and how a group goes back to its defaults. OnControlUpdated compares the
 * widgets with the module's current data, stores the differences and sends one flag word. The
 * fixture answers it as the dialog would, by calling UpdateControls. Changes to what is in view
 * are only marked while the panel is hidden and carried out at the first reload after it is shown.
 * Tests that look at visibility therefore show the module first.
 */
#include "gui/toolkit/PushButtons.h"
#include "model/ExposureSeries.h"
#include "raw/RawModule.h"
#include "raw/RawModuleCustomControls.h"
#include "tests/raw/RawModuleControlsFixture.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QShortcut>
#include <QSignalSpy>

#include <algorithm>
#include <vector>

namespace RawModuleControlsPanel_test
{
namespace
{
bool Has(const std::vector<int> &list, int number) { return std::find(list.begin(), list.end(), number) != list.end(); }

constexpr int kDetail = CRawModuleGroupData::eGRP_DETAIL;
constexpr int kBandingItem = 9; // minimum image size 500

// A panel inside a shown window that answers its updates as the dialog
// does: a reload whenever the flag word asks for one.
class RawModulePanelTest : public RawModuleControlsTest
{
protected:
    // The panel must exist before it can be connected. Current data starts as a copy of the
    // defaults, so no group counts as changed until a test alters a value.
    void SetUp() override
    {
        RawModuleControlsTest::SetUp();
        m_Module->m_CurrentData = m_Module->m_DefaultData;
        connect();
    }

    // The panel is also the context object, so the connection ends when the panel is deleted.
    void connect()
    {
        QObject::connect(m_pPanel, &CRawModuleControls::SigUpdate, m_pPanel, [this](quint32 flags) {
            m_Updates.push_back(flags);
            // Recorded before the reload, because UpdateControls clears this flag. Read
            // afterwards, it would be false each time.
            m_ChangeDuringUpdate.push_back(m_pPanel->m_bControlChange);
            m_pPanel->UpdateControls((flags & RAW_UPDATE_CONTROLS) != 0);
        });
    }

    // The panel lives in the dialog: it is visible once the dialog is.
    void ShowPanel()
    {
        ::testing::internal::CaptureStdout();
        m_Module->show();
        ::testing::internal::GetCapturedStdout();
    }

    // A real series whose full-size image is w x h; current while it lives.
    void SetImage(unsigned w, unsigned h)
    {
        // The old series leaves the current pointer empty when it goes.
        m_Series.reset();
        m_Series = std::make_unique<CExposureSeries>();
        m_Series->m_iWidth = w;
        m_Series->m_iHeight = h;
    }

    std::vector<quint32> m_Updates;
    // Runs in step with m_Updates: entry i belongs to the i-th flag word.
    std::vector<bool> m_ChangeDuringUpdate;
    std::unique_ptr<CExposureSeries> m_Series;
};
} // namespace

TEST_F(RawModuleControlsTest, PanelAndGroupWidthsFollowTheScreen)
{
    struct SCase
    {
        int screen;
        int panel;
        int group;
    };
    for (const SCase &c : {SCase{1920, 430, 400}, SCase{2560, 510, 477}, SCase{3840, 620, 582}}) {
        // The widths are fixed when a panel is built, so each case sets the screen first and then
        // makes a new panel.
        testsupport::CScreenWidthScope screen(c.screen);
        auto *panel = new CRawModuleControls(m_Module.get());
        EXPECT_EQ(panel->width(), c.panel) << c.screen;
        EXPECT_EQ(panel->m_pGroups[0]->width(), c.group) << c.screen;
        // The first group needs no gap above it, so its spacer has no height.
        EXPECT_EQ(panel->m_pGroupSpacers[0]->height(), 0);
        EXPECT_EQ(panel->m_pGroupSpacers[1]->height(), 6);
        EXPECT_EQ(panel->m_pGroupSpacers[10]->height(), 16);
        EXPECT_EQ(panel->m_DefaultsButtons.size(), 10) << "the general group has none";
        // Deleted here and not left to the module, so that the panels of the earlier cases do not
        // pile up in it.
        delete panel;
    }
}

TEST_F(RawModulePanelTest, ActiveItemsFollowTheImageSize)
{
    // No image: only the controls that ask for no size.
    const SRawModuleContent &content = RawModuleContent();
    // Without an image 25 of the 106 items drop out, and with them 25 of the 101 float values.
    // Both switches stay.
    EXPECT_EQ(content.ActiveItems.size(), 81u);
    EXPECT_EQ(content.ActiveFloatValues.size(), 76u);
    EXPECT_EQ(content.ActiveBoolValues.size(), 2u);
    EXPECT_FALSE(Has(content.ActiveGroups, kDetail));

    struct SCase
    {
        unsigned w, h;
        bool banding;
        bool detail;
    };
    // The smaller side decides. 400 x 3000 fails the 500 needed for banding despite its long side,
    // and 40 x 3000 loses the whole detail group.
    for (const SCase &c : {SCase{400, 3000, false, true}, SCase{600, 600, true, true}, SCase{40, 3000, false, false}}) {
        SetImage(c.w, c.h);
        ::testing::internal::CaptureStdout();
        // The active lists are worked out here from the current series; a new image alone changes
        // nothing.
        m_pPanel->SetUpControls();
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(m_pPanel->FindControl(kBandingItem)->m_bActive, c.banding) << c.w << "x" << c.h;
        EXPECT_EQ(Has(content.ActiveGroups, kDetail), c.detail) << c.w << "x" << c.h;
        ShowPanel();
        m_pPanel->UpdateControls(true);
        EXPECT_EQ(m_pPanel->m_pGroups[kDetail]->isVisible(), c.detail);
        // A control in a folded group is invisible whatever its state. Unfolding the group makes
        // isVisible() depend on the control being active.
        m_pPanel->m_pGroups[1]->setExpanded(true);
        EXPECT_EQ(dynamic_cast<QWidget *>(m_pPanel->FindControl(kBandingItem))->isVisible(), c.banding);
        // Hidden again, so that the next size is also set up on a panel that is out of view.
        m_Module->hide();
    }
}

TEST_F(RawModulePanelTest, OneUpdateForManyChangesNoneForTheStoredValue)
{
    ShowPanel();
    auto *temperature = Find<CRawModuleSlider>(0);
    auto *noise = Find<CRawModuleSlider>(6);
    auto *contrast = Find<CRawModuleSlider>(13);
    ASSERT_TRUE(temperature && noise && contrast);
    // Loads the stored values into the widgets first. Without it they would stand at their
    // minimum, and each one would count as changed.
    m_pPanel->UpdateControls(true);
    // The true keeps the sliders silent, so the three changes wait until OnControlUpdated picks
    // them all up in one pass.
    temperature->SetValue(6000, true);
    noise->SetValue(500, true);
    contrast->SetValue(contrast->GetValue() + 10, true);
    ::testing::internal::CaptureStdout();
    m_pPanel->OnControlUpdated();
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(m_Updates, std::vector<quint32>{RAW_UPDATE_ALL});
    EXPECT_EQ(m_ChangeDuringUpdate, std::vector<bool>{true});
    EXPECT_FALSE(m_pPanel->m_bControlChange) << "only inside the emission";
    // The slider's 500 is stored as 0.5, scaled to its range.
    EXPECT_FLOAT_EQ(m_Module->m_CurrentData.GetFloat(SRawModuleData::eDENOISE_NOISE), 0.5f);

    // A value within 1.19e-6 of the stored one counts as unchanged.
    m_Module->m_CurrentData.SetFloat(SRawModuleData::eDENOISE_NOISE, 0.5f + 1.0e-6f);
    ::testing::internal::CaptureStdout();
    m_pPanel->OnControlUpdated();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_Updates.size(), 1u);
}

TEST_F(RawModulePanelTest, OneGroupAloneOrAllWithChangedOnesOpen)
{
    ShowPanel();
    // A group shown alone is open and cannot be folded, and the spacers go with the other groups.
    m_pPanel->OnGroupSelected(3);
    for (int g = 0; g < CRawModuleControls::kGroupCount; ++g) {
        EXPECT_EQ(m_pPanel->m_pGroups[g]->isVisible(), g == 3) << g;
        EXPECT_FALSE(m_pPanel->m_pGroupSpacers[g]->isVisible()) << g;
        EXPECT_FALSE(m_pPanel->m_pGroups[g]->isCollapsible()) << g;
    }
    EXPECT_TRUE(m_pPanel->m_pGroups[3]->isExpanded());
    for (GUI::CPushButton *button : m_pPanel->m_DefaultsButtons)
        EXPECT_FALSE(button->isEnabled()) << "group " << button->Index() << " is at its defaults";

    // Group 2 away from its defaults, then back to all groups.
    m_Module->m_CurrentData.SetFloat(SRawModuleData::eCOLORBALANCE_CR, 1.0f);
    // -1 stands for all groups. On the way back only those that differ from their defaults are
    // unfolded, here group 2.
    m_pPanel->OnGroupSelected(-1);
    for (int g = 0; g < CRawModuleControls::kGroupCount; ++g) {
        // The detail group stays out even now, since no image is loaded.
        const bool active = g != kDetail;
        EXPECT_EQ(m_pPanel->m_pGroups[g]->isVisible(), active) << g;
        EXPECT_EQ(m_pPanel->m_pGroups[g]->isCollapsible(), active) << g;
        if (active) {
            EXPECT_EQ(m_pPanel->m_pGroups[g]->isExpanded(), g == 2) << g;
        }
    }
    EXPECT_TRUE(m_pPanel->m_DefaultsButtons[2]->isEnabled());
    EXPECT_FALSE(m_pPanel->m_DefaultsButtons[1]->isEnabled());
}

TEST_F(RawModulePanelTest, GroupResetAsksAndCopiesOnlyThatGroup)
{
    testsupport::COptionValues options;
    options.m_Values.insert(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox"), true);
    testsupport::CScriptedDialogRunner runner;
    ShowPanel();
    auto *grid = Find<CRawModuleGridControl>(eITEM_GRID);
    grid->m_bEnabled = true;
    SRawModuleData &current = m_Module->m_CurrentData;
    current.SetFloat(SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.9f);   // group 0, slider
    current.SetFloat(SRawModuleData::eWHITEBALANCE_RED, 0.2f);           // group 0, embedded spin box
    current.SetFloat(SRawModuleData::eDISTORTION_ROTATE, 0.7f);          // group 8, embedded slider
    const SRawModuleData &defaults = m_Module->m_DefaultData;
    // Inverted and not set to a fixed value, so it differs from the default whichever way that
    // stands.
    current.SetBool(SRawModuleData::eDISTORTION_AUTOFIT, !defaults.GetBool(SRawModuleData::eDISTORTION_AUTOFIT));
    current.SetFloat(SRawModuleData::eEXPOSE_CONTRAST, 0.8f);            // group 3
    // A full copy, so the refused reset can be checked over all values and not only those changed
    // above.
    const SRawModuleData before = current;

    // The answer is queued before the call because OnGroupDefaults does not return until its
    // dialog is closed.
    runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Nein")));
    ::testing::internal::CaptureStdout();
    m_pPanel->OnGroupDefaults(8);
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(m_Updates.empty());
    EXPECT_TRUE(current.HasSameValues(before));

    runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    ::testing::internal::CaptureStdout();
    // One update covers the whole group: the switch, and the rotation slider that sits inside its
    // picker and is missing from the group's own list of controls.
    m_pPanel->OnGroupDefaults(8);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_Updates, std::vector<quint32>{RAW_UPDATE_ALL});
    EXPECT_EQ(current.GetBool(SRawModuleData::eDISTORTION_AUTOFIT),
              defaults.GetBool(SRawModuleData::eDISTORTION_AUTOFIT));
    // Compared exactly, since the default is copied and not calculated again.
    EXPECT_EQ(current.GetFloat(SRawModuleData::eDISTORTION_ROTATE),
              defaults.GetFloat(SRawModuleData::eDISTORTION_ROTATE));
    EXPECT_FLOAT_EQ(current.GetFloat(SRawModuleData::eWHITEBALANCE_TEMPERATURE), 0.9f) << "other groups stay";
    EXPECT_FLOAT_EQ(current.GetFloat(SRawModuleData::eEXPOSE_CONTRAST), 0.8f);
    EXPECT_TRUE(grid->m_bEnabled) << "the grid's own state is no value";

    runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    ::testing::internal::CaptureStdout();
    m_pPanel->OnGroupDefaults(0);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(current.GetFloat(SRawModuleData::eWHITEBALANCE_RED),
              defaults.GetFloat(SRawModuleData::eWHITEBALANCE_RED));
    // The widget has to follow as well. If only the data were reset, the next OnControlUpdated
    // would write the old widget value back.
    EXPECT_EQ(Find<CRawModuleSpinBox>(1)->value(), 255);

    // Already at the defaults: still one update.
    runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    ::testing::internal::CaptureStdout();
    m_pPanel->OnGroupDefaults(8);
    ::testing::internal::GetCapturedStdout();
    // Three confirmed resets gave three updates; the fourth dialog is the one that was refused.
    EXPECT_EQ(m_Updates.size(), 3u);
    EXPECT_EQ(runner.m_Runs.size(), 4);
}

TEST_F(RawModulePanelTest, HiddenReloadWaitsAndEscapeOutsideAPickDoesNothing)
{
    m_pPanel->OnGroupSelected(5); // hidden: the reload waits
    EXPECT_TRUE(m_pPanel->m_bUpdateGroupVisibility);
    // These two flags show what a hidden reload does: the change mark is cleared, while the
    // requests to unfold and to switch groups are kept for later.
    m_pPanel->m_bControlChange = true;
    m_pPanel->m_bExpandChangedGroups = true;
    m_pPanel->UpdateControls(true);
    EXPECT_FALSE(m_pPanel->m_bControlChange);
    EXPECT_TRUE(m_pPanel->m_bExpandChangedGroups);
    EXPECT_TRUE(m_pPanel->m_bUpdateGroupVisibility);

    ShowPanel();
    // Now that the panel is in view, the same call carries out the waiting selection, and group 5
    // stands alone.
    m_pPanel->UpdateControls(true);
    EXPECT_FALSE(m_pPanel->m_bUpdateGroupVisibility);
    EXPECT_TRUE(m_pPanel->m_pGroups[5]->isVisible());
    EXPECT_FALSE(m_pPanel->m_pGroups[0]->isVisible());

    QSignalSpy colour(m_pPanel, &CRawModuleControls::SigPickColor);
    QSignalSpy rotate(m_pPanel, &CRawModuleControls::SigPickRotate);
    // The Escape shortcut is live only during a pick, so it does not take the key from the rest of
    // the dialog. OnAbort called directly outside a pick must stay silent too.
    EXPECT_FALSE(m_pPanel->m_pAbortShortcut->isEnabled());
    m_pPanel->OnAbort();
    EXPECT_EQ(colour.count() + rotate.count(), 0);
    m_pPanel->OnPickColor(true);
    EXPECT_TRUE(m_pPanel->m_pAbortShortcut->isEnabled());
    m_pPanel->OnPickColor(false);
    EXPECT_FALSE(m_pPanel->m_pAbortShortcut->isEnabled());
}

TEST_F(RawModulePanelTest, GridShowsWhenItsGroupIsInViewAndItIsOn)
{
    auto *grid = Find<CRawModuleGridControl>(eITEM_GRID);
    ASSERT_NE(grid, nullptr);
    const int distortion = CRawModuleGroupData::eGRP_DISTORTION;
    grid->m_bEnabled = true;
    EXPECT_FALSE(m_pPanel->IsGridVisible()) << "its group is folded";

    // Unfolding the group shows the grid: the preview repaints without a
    // new development.
    ::testing::internal::CaptureStdout();
    // Unfolding sends a flag word of 0, so the fixture's answer is a refresh without a reload.
    m_pPanel->m_pGroups[distortion]->setExpanded(true);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("CRawModuleControls::OnCollapseGroup -> Redraw grid.\n"),
              std::string::npos);
    EXPECT_EQ(m_Updates, std::vector<quint32>{0});
    EXPECT_TRUE(m_pPanel->IsGridVisible());

    // The panel is not shown in this test: IsGridVisible goes by the selected group, the folding
    // state and the grid's switch, not by what is on the screen.
    m_pPanel->m_iSelectedGroup = 3;
    EXPECT_FALSE(m_pPanel->IsGridVisible()) << "another group shown alone";
    m_pPanel->m_iSelectedGroup = distortion;
    m_pPanel->m_pGroups[distortion]->setExpanded(false);
    EXPECT_TRUE(m_pPanel->IsGridVisible()) << "shown alone, folded or not";
    grid->m_bEnabled = false;
    EXPECT_FALSE(m_pPanel->IsGridVisible());
}

} // namespace RawModuleControlsPanel_test
