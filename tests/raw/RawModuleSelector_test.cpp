/*
 * Checks two strips of the raw development dialog: the row of buttons that picks a group of
 * controls, and the row with the apply and close buttons. The tests build the strips on the shared
 * fixture's dialog, or as windows of their own, drive them with mouse events and read back
 * geometry, signals and check states. A press travels from a button through SigGroupSelected to
 * the panel, which stores the group; marks travel the other way, from the panel's groups to the
 * buttons, when UpdateMarks is called. The button for all groups stands at index 0, so with the
 * full list group n sits at index n + 1.
 */
#include "raw/RawModuleLowerControls.h"
#include "raw/RawModuleSelector.h"
#include "gui/toolkit/PushButtons.h"
#include "model/RawModuleContent.h"
#include "tests/raw/RawModuleControlsFixture.h"
#include "tests/support/FakeMainWindowServices.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <string>

namespace RawModuleSelector_test
{
namespace
{
class RawModuleSelectorTest : public RawModuleControlsTest
{
protected:
    std::vector<int> Groups(const CRawModuleSelector &selector) const
    {
        std::vector<int> groups;
        for (const CRawModuleGroupButton *button : selector.m_Buttons)
            groups.push_back(button->m_iGroup);
        return groups;
    }
    // The largest stretch of the selector's layout items.
    static int MaxStretch(const CRawModuleSelector &selector)
    {
        // Requires a selector whose layout is a QHBoxLayout, since the cast result is used
        // unchecked. The loop covers spacer items as well as buttons, so a stretch in the gap
        // after the first button is found too.
        auto *layout = qobject_cast<QHBoxLayout *>(selector.layout());
        int stretch = 0;
        for (int i = 0; i < layout->count(); ++i)
            stretch = std::max(stretch, layout->stretch(i));
        return stretch;
    }
};
} // namespace

TEST_F(RawModuleSelectorTest, AllAtTheLeftThenTheAvailableGroupsInOrder)
{
    CRawModuleSelector selector(nullptr); // a window of its own, to be shown
    EXPECT_EQ(Groups(selector), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(selector.m_Buttons[6]->toolTip(),
              QStringLiteral("<H4><p>%1</p></H4><p></p>")
                  .arg(QCoreApplication::translate("CRawModuleSelector", "tooltip Raw Adjust Window Category Selector %1")
                           .arg(CRawModuleGroupData::GroupName(5))));
    EXPECT_EQ(MaxStretch(selector), 1);
    selector.show();
    // Pending layout events run here, before positions are read.
    QCoreApplication::processEvents();
    EXPECT_LT(selector.m_Buttons[0]->x() + selector.m_Buttons[0]->width() + 50, selector.m_Buttons[1]->x())
        << "All apart at the left";
    // Starts at 2 because the step from button 0 to button 1 is the wide gap checked above. From
    // there on, neighbours lie 28 pixels apart: 22 for the button and 6 for the spacing.
    for (int i = 2; i < selector.m_Buttons.size(); ++i)
        EXPECT_EQ(selector.m_Buttons[i]->x(), selector.m_Buttons[i - 1]->x() + 22 + 6) << "groups side by side";
    EXPECT_GT(selector.m_Buttons.back()->x() + 22, selector.width() - 30) << "the groups at the right end";
    for (const CRawModuleGroupButton *button : selector.m_Buttons)
        EXPECT_FALSE(button->isChecked());

    // Without the white-balance group: no gap, no stretch.
    std::vector<int> &available = RawModuleContent().AvailableGroups;
    // The reference reaches into the shared content, so the change counts for selectors built
    // afterwards. Group 0 must be in the list, because erasing end() is undefined; the first
    // expectation has shown that it is.
    available.erase(std::find(available.begin(), available.end(), 0));
    CRawModuleSelector withoutFirst(m_Module.get());
    EXPECT_EQ(Groups(withoutFirst), (std::vector<int>{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(MaxStretch(withoutFirst), 0);
}

TEST_F(RawModuleSelectorTest, PressesAnnounceTheGroupAndAllIsNegative)
{
    CRawModuleSelector selector(nullptr);
    selector.show();
    QSignalSpy spy(&selector, &CRawModuleSelector::SigGroupSelected);
    QTest::mousePress(selector.m_Buttons[4], Qt::LeftButton);
    QTest::mouseRelease(selector.m_Buttons[4], Qt::LeftButton);
    QTest::mousePress(selector.m_Buttons[0], Qt::LeftButton);
    ASSERT_EQ(spy.count(), 2) << "on press, before release";
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
    // The button itself carries -1, yet a press on it sends -2, while SelectAll sends -1. A
    // receiver has to test for a negative number and not compare with one value.
    EXPECT_EQ(spy.at(1).at(0).toInt(), -2);
    QTest::mouseRelease(selector.m_Buttons[0], Qt::LeftButton);
    EXPECT_TRUE(selector.m_Buttons[0]->isChecked());
    EXPECT_FALSE(selector.m_Buttons[4]->isChecked()) << "exclusive";

    // The panel takes the negative number for all groups.
    QObject::connect(&selector, &CRawModuleSelector::SigGroupSelected, m_pPanel, &CRawModuleControls::OnGroupSelected);
    QTest::mousePress(selector.m_Buttons[4], Qt::LeftButton);
    EXPECT_EQ(m_pPanel->m_iSelectedGroup, 3);
    QTest::mousePress(selector.m_Buttons[0], Qt::LeftButton);
    EXPECT_FALSE(CRawModuleGroupData::IsValidGroup(m_pPanel->m_iSelectedGroup));
}

TEST_F(RawModuleSelectorTest, InactiveGroupsHideAndChangedGroupsAreMarked)
{
    CRawModuleSelector selector(nullptr);
    selector.show();
    QSignalSpy spy(&selector, &CRawModuleSelector::SigGroupSelected);
    // No image: the detail group (4) has no active control.
    ::testing::internal::CaptureStdout();
    selector.SelectAll();
    const std::string log = ::testing::internal::GetCapturedStdout();
    // The whole output is compared, so a second disabled group would fail the test as well.
    EXPECT_EQ(log, "CRawModuleSelector::EnableSelectors() -> Disable selector: 4\n");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), -1);
    EXPECT_TRUE(selector.m_Buttons[0]->isChecked());
    for (const CRawModuleGroupButton *button : selector.m_Buttons)
        EXPECT_EQ(button->isVisible(), button->m_iGroup != 4) << button->m_iGroup;

    m_pPanel->m_pGroups[2]->setChanged(true);
    m_pPanel->m_pGroups[9]->setChanged(true);
    // Changing a group's flag is followed by an explicit UpdateMarks, which reads the flags from
    // the panel it is given. A mark shows as a non-empty style sheet on the button.
    selector.UpdateMarks(*m_pPanel);
    for (const CRawModuleGroupButton *button : selector.m_Buttons) {
        const bool marked = button->m_iGroup == 2 || button->m_iGroup == 9;
        EXPECT_EQ(!button->styleSheet().isEmpty(), marked) << button->m_iGroup;
    }
    m_pPanel->m_pGroups[2]->setChanged(false);
    selector.UpdateMarks(*m_pPanel);
    EXPECT_TRUE(selector.m_Buttons[3]->styleSheet().isEmpty());
    EXPECT_TRUE(selector.m_Buttons[0]->styleSheet().isEmpty()) << "never on All";
}

TEST_F(RawModuleSelectorTest, StripAndButtonSizesFollowTheScreen)
{
    struct SCase
    {
        int screen;
        int strip;
        QSize button;
        int selectorButton;
    };
    for (const SCase &c : {SCase{1920, 430, {190, 34}, 22}, SCase{2560, 510, {205, 37}, 24},
                           SCase{3840, 620, {237, 43}, 28}}) {
        // Must stand before the two strips, whose sizes are read straight after construction
        // without a show.
        testsupport::CScreenWidthScope screen(c.screen);
        CRawModuleSelector selector(m_Module.get());
        CRawModuleLowerControls lower(m_Module.get());
        EXPECT_EQ(selector.width(), c.strip) << c.screen;
        EXPECT_EQ(lower.width(), c.strip) << c.screen;
        EXPECT_EQ(lower.m_pApplyButton->size(), c.button) << c.screen;
        EXPECT_EQ(lower.m_pCloseButton->size(), c.button) << c.screen;
        EXPECT_EQ(selector.m_Buttons[5]->size(), QSize(c.selectorButton, c.selectorButton)) << c.screen;
    }
}

TEST_F(RawModuleSelectorTest, ApplyAndCloseReachTheDialogAndApplyIsStyledAtEveryShow)
{
    testsupport::CFakeMainWindowServices services;
    // No delete follows: the strip is handed the dialog as its parent, and a Qt parent deletes its
    // children.
    auto *lower = new CRawModuleLowerControls(m_Module.get());
    EXPECT_EQ(lower->m_pApplyButton->text().trimmed(), QStringLiteral("Anwenden"));
    EXPECT_EQ(lower->m_pCloseButton->text().trimmed(), QStringLiteral("Schließen"));
    for (int show = 1; show <= 2; ++show) {
        m_Module->show();
        // The count equals the number of shows so far, 1 and then 2, so the style is applied once
        // per show. The hide at the end of the loop makes the next show a real one.
        EXPECT_EQ(services.m_Calls.count(QStringLiteral("SetGreenGradientButtonStyle")), show);
        EXPECT_EQ(services.m_pLastStyledWidget, lower->m_pApplyButton);
        m_Module->hide();
    }
    // Apply accepts the dialog, close rejects it.
    m_Module->show();
    QTest::mouseClick(lower->m_pApplyButton, Qt::LeftButton);
    EXPECT_FALSE(m_Module->isVisible());
    EXPECT_EQ(m_Module->result(), QDialog::Accepted);
    // Accepting has hidden the dialog, so it is shown again before the close button can be
    // clicked.
    m_Module->show();
    QTest::mouseClick(lower->m_pCloseButton, Qt::LeftButton);
    EXPECT_FALSE(m_Module->isVisible());
    EXPECT_EQ(m_Module->result(), QDialog::Rejected);
}

} // namespace RawModuleSelector_test
