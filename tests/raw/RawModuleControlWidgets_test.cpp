/*
 * Checks the single controls of the RAW panel: how they are numbered, created, shown, sized and
 * reset, and how the composite ones report changes. The panel's factories build a control from its
 * catalogue entry and give it the next free number, by which groups and headlines refer to it. The
 * pickers and the grid wrap several widgets. They change a value first and then report once, while
 * the look of the buttons and sliders they enable follows only when UpdateControl runs. A pick
 * travels from picker to panel and back, and must not start a second round.
 */
#include "app/desktop/DesktopFunctions.h"
#include "gui/toolkit/OpacitySlider.h"
#include "gui/toolkit/OpacityWidgets.h"
#include "gui/toolkit/PushButtons.h"
#include "raw/RawModule.h"
#include "raw/RawModuleCatalogue.h"
#include "raw/RawModuleCustomControls.h"
#include "tests/raw/RawModuleControlsFixture.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>

#include <algorithm>
#include <vector>

namespace RawModuleControlWidgets_test
{
namespace
{
// Collects the numbers from all six lists of the panel. Sorted, a gapless numbering from zero has
// each number equal to its index, which is how the test checks it.
std::vector<int> AllControlNumbers(const CRawModuleControls &panel)
{
    std::vector<int> numbers;
    const auto collect = [&numbers](const auto &list) {
        for (const auto *control : list)
            numbers.push_back(control->m_iControlNumber);
    };
    collect(panel.m_Sliders);
    collect(panel.m_SpinBoxes);
    collect(panel.m_CheckBoxes);
    collect(panel.m_CustomControls);
    collect(panel.m_Seperators);
    collect(panel.m_Headlines);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Stands in for the desktop while it lives. The destructor installs null and not the screen that
// was there before, so two of these must not overlap.
class CFixedScreen : public IDesktopScreen
{
public:
    explicit CFixedScreen(QRect rect) : m_Rect(rect) { Install(this); }
    ~CFixedScreen() override { Install(nullptr); }
    QRect Geometry() override { return m_Rect; }
    QRect AvailableGeometry() override { return m_Rect; }

private:
    QRect m_Rect;
};
} // namespace

TEST_F(RawModuleControlsTest, AllGroupsBuildEveryControlWithGaplessNumbers)
{
    const std::vector<int> numbers = AllControlNumbers(*m_pPanel);
    ASSERT_EQ(numbers.size(), 163u) << "102 layout items, 4 embedded controls, 32 separators, 25 headlines";
    for (int i = 0; i < 163; ++i)
        ASSERT_EQ(numbers[i], i);
    // The four embedded controls have numbers and sit in the panel's lists, yet no group places
    // them: 163 - 4 = 159.
    int placed = 0;
    for (const CRawModuleGroup *group : m_pPanel->m_pGroups)
        placed += int(group->m_ControlNumbers.size());
    EXPECT_EQ(placed, 159) << "embedded controls sit inside their picker, not in the group";

    const SRawModuleContent &content = RawModuleContent();
    EXPECT_EQ(content.AvailableItems.size(), 106u);
    EXPECT_EQ(content.AvailableFloatValues.size(), 101u);
    EXPECT_EQ(content.AvailableBoolValues.size(), 2u);

    // Every member of a separator or headline is a control of its own group.
    for (const CRawModuleLayoutControlHeadline *headline : m_pPanel->m_Headlines)
        for (int number : headline->m_Members) {
            const CRawModuleControlBase *member = m_pPanel->FindControlByNumber(number);
            ASSERT_NE(member, nullptr);
            EXPECT_EQ(member->m_iGroup, headline->m_iGroup);
            EXPECT_FALSE(member->IsSeperator());
        }
    // Numbers run from 0 to 162, so 163 is the first one nobody has.
    EXPECT_EQ(m_pPanel->FindControlByNumber(163), nullptr);
}

TEST_F(RawModuleControlsTest, FactoriesRefuseItemsTheCatalogueLacks)
{
    // The count is taken before the refused calls and compared afterwards, because a factory that
    // fails must not leave its item registered as available.
    const size_t available = RawModuleContent().AvailableItems.size();
    EXPECT_EQ(m_pPanel->CreateSlider(999, 0), nullptr);
    EXPECT_EQ(m_pPanel->CreateSpinBox(0, 0), nullptr) << "item 0 is a slider";
    EXPECT_EQ(m_pPanel->CreateCheckBox(0, 0), nullptr);
    // Item 0 is a valid slider here and only the group is wrong, so the refusal comes from the
    // group check. Groups run from 0 to 10.
    EXPECT_EQ(m_pPanel->AddSlider(0, 11), nullptr) << "no group 11";
    EXPECT_EQ(m_pPanel->AddCustomControl(5, 0), nullptr) << "only 4, 68 and 72 are custom";
    EXPECT_EQ(RawModuleContent().AvailableItems.size(), available);
    EXPECT_EQ(m_pPanel->FindControl(999), nullptr);
}

TEST_F(RawModuleControlsTest, SlidersAndSpinBoxesStartAtTheirMinimum)
{
    auto *temperature = Find<CRawModuleSlider>(0);
    ASSERT_NE(temperature, nullptr);
    // A new slider stands at the low end of its range and not at its default of 5700. It takes its
    // proper value only when it is reset or loaded.
    EXPECT_EQ(temperature->GetValue(), 1000);
    // (5700 - 1000) / (14500 - 1000) = 0.348 of the range.
    EXPECT_NEAR(temperature->m_Desc.Normalise(temperature->m_Desc.iDefault), 0.348148f, 1e-5f);
    EXPECT_EQ(temperature->Slider()->GetReferenceValue(), 5700);
    EXPECT_FALSE(temperature->IsAtReferenceValue());

    auto *red = Find<CRawModuleSpinBox>(1);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->value(), 0);
    EXPECT_EQ(red->buttonSymbols(), QAbstractSpinBox::NoButtons);
    red->ResetValue(true);
    EXPECT_EQ(red->value(), 255) << "reset goes to the default, not mid-range";
    EXPECT_TRUE(red->IsAtReferenceValue());
}

TEST_F(RawModuleControlsTest, InactiveControlRefusesToShow)
{
    // A top level of its own, so that show() acts at once.
    CRawModuleSlider slider(nullptr, 0, m_Module->Values().Sliders().At(0));
    EXPECT_EQ(slider.m_iControlNumber, 163) << "the next number after the panel's";
    ::testing::internal::CaptureStdout();
    // The control itself turns the request down and logs it, so neither a parent nor a layout can
    // bring an inactive control into view.
    slider.show();
    const std::string shown = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(slider.isHidden());
    EXPECT_NE(shown.find("CRawModuleControl::setVisible() -> Hide control 163 since it's not active.\n"),
              std::string::npos)
        << shown;

    ::testing::internal::CaptureStdout();
    // Hiding is allowed in either state and logs nothing.
    slider.hide();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    slider.m_bActive = true;
    slider.show();
    EXPECT_FALSE(slider.isHidden());
}

TEST_F(RawModuleControlsTest, SeparatorHeightsAndLinePlace)
{
    struct SCase
    {
        int height;
        bool line;
        int expected;
    };
    // The line adds 7 pixels to the requested height: 30 becomes 37, and a height of 0 still
    // leaves 7.
    for (const SCase &c : {SCase{30, true, 37}, SCase{30, false, 30}, SCase{0, true, 7}}) {
        SRawModuleSeperatorDesc desc;
        desc.iHeight = c.height;
        desc.bLine = c.line;
        CRawModuleLayoutControlSeperator *separator = m_pPanel->AddSeperator(0, desc);
        ASSERT_NE(separator, nullptr);
        EXPECT_TRUE(separator->IsSeperator());
        EXPECT_EQ(separator->height(), c.expected) << c.height << (c.line ? " with line" : "");
        auto *line = separator->findChild<GUI::CLine *>();
        EXPECT_EQ(line != nullptr, c.line);
        if (line) {
            // The separator is not shown here, so the layout is run by hand to give the line its
            // place.
            separator->resize(200, separator->height());
            separator->layout()->activate();
            separator->layout()->setGeometry(separator->rect());
            // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a height
            // of 37 the line must end at 33.
            EXPECT_EQ(line->geometry().bottom() + 1, c.expected - 4) << "4 pixels below the line";
        }
    }
}

TEST_F(RawModuleControlsTest, HeadlineIsBoldAndSizedByScreen)
{
    struct SCase
    {
        int screen;
        int pixels;
    };
    for (const SCase &c : {SCase{1920, 12}, SCase{2560, 14}, SCase{3840, 16}}) {
        // The font size is chosen when the headline is created, so the width has to be in place
        // before AddHeadline.
        testsupport::CScreenWidthScope screen(c.screen);
        SRawModuleHeadlineDesc desc;
        desc.strTitle = QStringLiteral("Kopf");
        CRawModuleLayoutControlHeadline *headline = m_pPanel->AddHeadline(1, desc);
        ASSERT_NE(headline, nullptr);
        auto *label = headline->findChild<QLabel *>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().pixelSize(), c.pixels);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
        EXPECT_EQ(headline->m_strType, QStringLiteral("Headline"));
    }
    EXPECT_EQ(m_pPanel->AddHeadline(-1, SRawModuleHeadlineDesc()), nullptr);
}

TEST_F(RawModuleControlsTest, ColorPickerSetsResetsAndEchoesOnce)
{
    auto *picker = Find<CRawModuleColorPicker>(eITEM_COLORPICKER);
    ASSERT_NE(picker, nullptr);
    auto *red = Find<CRawModuleSpinBox>(1);
    ASSERT_NE(red, nullptr);
    QSignalSpy updates(picker, &CRawModuleColorPicker::SigControlUpdate);

    // The spin boxes stand at 0: picking black changes nothing, but the
    // picker still reports once.
    picker->OnSetColor(QColor(0, 0, 0));
    EXPECT_EQ(updates.count(), 1);
    // 300 % 256 is 44. Three spin boxes change in this call, yet the picker sends one report, not
    // three.
    picker->OnSetColor(QColor(10, 20, 300 % 256));
    EXPECT_EQ(updates.count(), 2);
    EXPECT_EQ(red->value(), 10);
    // The swatch and the reset button are brought up to date here and not by OnSetColor, so the
    // refresh comes before the checks.
    picker->UpdateControl();
    EXPECT_TRUE(picker->ResetButton()->isEnabled());
    EXPECT_EQ(picker->ShownColor(), QColor(10, 20, 44));

    // Resetting takes the three boxes to 255, which is white, again with a single report.
    picker->OnResetColor();
    EXPECT_EQ(updates.count(), 3);
    EXPECT_EQ(red->value(), 255);
    EXPECT_EQ(Find<CRawModuleSpinBox>(3)->value(), 255);
    picker->UpdateControl();
    EXPECT_FALSE(picker->ResetButton()->isEnabled());
    EXPECT_EQ(picker->ShownColor(), QColor(255, 255, 255));
    EXPECT_EQ(picker->Swatch()->pixmap().toImage().pixelColor(0, 0), QColor(255, 255, 255));

    // Checking the pipette reports once; the panel's echo comes back
    // silently.
    QSignalSpy pickerPicks(picker, &CRawModuleColorPicker::SigPickColor);
    QSignalSpy panelPicks(m_pPanel, &CRawModuleControls::SigPickColor);
    // The click goes through the picker's signal to the panel, and the panel hands the state back
    // to the picker. Counts of one on both sides show that this return does not start another
    // round.
    picker->PickButton()->click();
    ASSERT_EQ(pickerPicks.count(), 1);
    EXPECT_TRUE(pickerPicks.at(0).at(0).toBool());
    EXPECT_EQ(panelPicks.count(), 1);
    // A pick ended elsewhere unchecks the pipette without a report.
    m_pPanel->OnPickColor(false);
    EXPECT_FALSE(picker->PickButton()->isChecked());
    EXPECT_EQ(pickerPicks.count(), 1);
}

TEST_F(RawModuleControlsTest, GridSlidersFollowTheSwitchAtTheReload)
{
    auto *grid = Find<CRawModuleGridControl>(eITEM_GRID);
    ASSERT_NE(grid, nullptr);
    QSignalSpy updates(m_pPanel, &CRawModuleControls::SigUpdate);
    // The reset leaves the grid off with size and opacity at 0.5, the starting point for the steps
    // below.
    grid->ResetToDefaults();
    grid->UpdateControl();
    EXPECT_FALSE(grid->SizeSlider()->IsEnabled());

    grid->GridButton()->click();
    EXPECT_TRUE(grid->m_bEnabled);
    // The switch takes effect on the member at once, but the sliders stay disabled until this
    // refresh.
    grid->UpdateControl();
    ASSERT_TRUE(grid->SizeSlider()->IsEnabled());
    // The click on the switch has sent updates of its own, which must not count towards the slider
    // steps.
    updates.clear();

    grid->SizeSlider()->SingleStepPlus();
    ASSERT_EQ(updates.count(), 1);
    // The grid is no developed value, so its changes ask for a reload of the controls and not for
    // a full update.
    EXPECT_EQ(updates.at(0).at(0).toUInt(), RAW_UPDATE_CONTROLS);
    // One step is 5 on the slider and 0.05 in the member: 50 + 5 gives 0.55, and 50 - 5 gives 0.45
    // for the opacity.
    EXPECT_FLOAT_EQ(grid->m_fSize, 0.55f);
    grid->OpacitySlider()->SingleStepMinus();
    ASSERT_EQ(updates.count(), 2);
    EXPECT_EQ(updates.at(1).at(0).toUInt(), RAW_UPDATE_CONTROLS);
    EXPECT_FLOAT_EQ(grid->m_fOpacity, 0.45f);

    grid->GridButton()->click();
    EXPECT_FALSE(grid->m_bEnabled);
    EXPECT_EQ(updates.count(), 3);
    EXPECT_TRUE(grid->SizeSlider()->IsEnabled()) << "not before the reload";
    grid->UpdateControl();
    EXPECT_FALSE(grid->SizeSlider()->IsEnabled());
    EXPECT_FALSE(grid->OpacitySlider()->IsEnabled());
    // Switching the grid off disables the sliders but keeps their values, so it comes back as it
    // was.
    EXPECT_EQ(grid->SizeSlider()->GetValue(), 55);
    EXPECT_EQ(grid->OpacitySlider()->GetValue(), 45);
}

TEST_F(RawModuleControlsTest, RotatePickerLineWidthFollowsTheScreen)
{
    struct SCase
    {
        QRect screen;
        int width;
    };
    // The last two screens share a width of 2560 and differ in height alone, so a choice made by
    // width would fail one of them.
    for (const SCase &c : {SCase{QRect(0, 0, 1920, 1080), 1}, SCase{QRect(0, 0, 2560, 1440), 3},
                           SCase{QRect(0, 0, 2560, 1080), 1}}) {
        // The picker stays the same for all cases; ResetToDefaults has to read the screen anew
        // each time.
        CFixedScreen screen(c.screen);
        auto *picker = Find<CRawModuleRotatePicker>(eITEM_ROTATEPICKER);
        ASSERT_NE(picker, nullptr);
        // Turned off first, so the check below can pass only if the reset turns it on again.
        picker->m_bShowCircle = false;
        picker->ResetToDefaults();
        EXPECT_EQ(picker->m_iLineWidth, c.width) << c.screen.width() << "x" << c.screen.height();
        EXPECT_TRUE(picker->m_bShowCircle);
    }
}

TEST_F(RawModuleControlsTest, RotatePickerSetsTheAngleAndEchoesOnce)
{
    auto *picker = Find<CRawModuleRotatePicker>(eITEM_ROTATEPICKER);
    auto *rotation = Find<CRawModuleSlider>(eITEM_ROTATE);
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(rotation, nullptr);
    QSignalSpy updates(picker, &CRawModuleRotatePicker::SigControlUpdate);
    picker->OnSetRotate(rotation->GetValue());
    EXPECT_EQ(updates.count(), 1) << "the current angle still reports";
    // The new angle moves the embedded slider, and that change must not come back as a second
    // report.
    picker->OnSetRotate(300);
    EXPECT_EQ(updates.count(), 2);
    EXPECT_EQ(rotation->GetValue(), 300);

    QSignalSpy picks(picker, &CRawModuleRotatePicker::SigPickRotate);
    picker->PickButton()->click();
    EXPECT_EQ(picks.count(), 1);
    // A pick ended by the panel only releases the button. Another report would send the end of the
    // pick round once more.
    m_pPanel->OnPickRotate(false);
    EXPECT_FALSE(picker->PickButton()->isChecked());
    EXPECT_EQ(picks.count(), 1);

    // Placed after the angle changes, so that only the update of the circle button is counted.
    QSignalSpy panelUpdates(m_pPanel, &CRawModuleControls::SigUpdate);
    ::testing::internal::CaptureStdout();
    picker->CircleButton()->click();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "CRawModuleRotatePicker::OnRotateCircle: 1\n");
    ASSERT_EQ(panelUpdates.count(), 1);
    EXPECT_EQ(panelUpdates.at(0).at(0).toUInt(), RAW_UPDATE_CONTROLS);
}

} // namespace RawModuleControlWidgets_test
