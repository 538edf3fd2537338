/*
 * Drives the preset menus of the controls panel the way a user would and checks what they show and
 * write. A pick changes the menu's index, the preset's values arrive in m_CurrentData and
 * SigUpdate is emitted; the connected handler plays the dialog's part by calling UpdateControls,
 * which selects the matching entry again. Slider moves take the same way back. The panel keeps the
 * last state per group in m_iGroupPreset, where User means that a pick asks before it overwrites.
 * The answer to that question is queued in m_Runner before the pick.
 */
#include "gui/toolkit/ComboBox.h"
#include "raw/RawModule.h"
#include "raw/RawModuleGroupPresets.h"
#include "tests/raw/RawModuleControlsFixture.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QStandardItemModel>
#include <QTest>

#include <vector>

namespace RawModuleGroupPresetMenus_test
{
namespace
{
using EPreset = CRawModuleGroupData::EGroupPreset;
constexpr int kWhiteBalance = CRawModuleGroupData::eGRP_WHITEBALANCE;
constexpr int kTemperatureItem = 0;
// Positions in the white-balance preset list.
constexpr int kWarm = 0;
constexpr int kCool = 2;
constexpr int kVeryCool = 3;

// The panel shown inside its dialog, answering its updates as the dialog
// does (a reload when the word asks for one), with security queries on.
class RawModulePresetMenuTest : public RawModuleControlsTest
{
protected:
    void SetUp() override
    {
        RawModuleControlsTest::SetUp();
        m_Options.m_Values.insert(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox"), true);
        m_Module->m_CurrentData = m_Module->m_DefaultData;
        QObject::connect(m_pPanel, &CRawModuleControls::SigUpdate, m_pPanel, [this](quint32 flags) {
            // The flags are recorded before UpdateControls runs, so updates emitted during the
            // reload would be appended behind them and seen by the tests.
            m_Updates.push_back(flags);
            m_pPanel->UpdateControls((flags & RAW_UPDATE_CONTROLS) != 0);
        });
        ::testing::internal::CaptureStdout();
        m_Module->show();
        m_pPanel->UpdateControls(true);
        ::testing::internal::GetCapturedStdout();
    }

    // Menus are found by their group tag. The result is null for a group without a menu, so Shown
    // and Pick need one of the groups 0 to 9.
    GUI::CComboBox *Menu(int group) const
    {
        for (GUI::CComboBox *box : m_pPanel->m_PresetComboBoxes)
            if (box->m_iTag == group)
                return box;
        return nullptr;
    }
    EPreset Shown(int group) const { return GroupPresetFromVariant(Menu(group)->currentData()); }
    // A pick as the user makes it: the menu's current item changes.
    void Pick(int group, int position)
    {
        ::testing::internal::CaptureStdout();
        Menu(group)->setCurrentIndex(FindGroupPresetIndex(Menu(group), EPreset(position)));
        ::testing::internal::GetCapturedStdout();
    }
    // The temperature slider moved by the user to `kelvin`.
    void MoveTemperature(int kelvin)
    {
        auto *slider = dynamic_cast<CRawModuleSlider *>(m_pPanel->FindControl(kTemperatureItem));
        ASSERT_NE(slider, nullptr);
        slider->SetValue(kelvin, true);
        ::testing::internal::CaptureStdout();
        // The test calls the panel's handler itself after setting the value; the outcome is the
        // new temperature in m_CurrentData and a new state of the group's menu.
        m_pPanel->OnControlUpdated();
        ::testing::internal::GetCapturedStdout();
    }
    float Temperature() const { return m_Module->m_CurrentData.GetFloat(SRawModuleData::eWHITEBALANCE_TEMPERATURE); }
    // Maps the slider's 1000..14500 K to 0..1 as the record stores it: 4000 K becomes 3000 / 13500
    // = 0.2222.
    static float Kelvin(int k) { return float(k - 1000) / float(14500 - 1000); }

    testsupport::COptionValues m_Options;
    testsupport::CScriptedDialogRunner m_Runner;
    std::vector<quint32> m_Updates;
};
} // namespace

TEST_F(RawModulePresetMenuTest, MenusListStateEntriesSeparatorsAndPresets)
{
    ASSERT_EQ(m_pPanel->m_PresetComboBoxes.size(), 10) << "one per group 0..9";
    EXPECT_EQ(Menu(CRawModuleGroupData::eGRP_GENERAL), nullptr);

    struct SCase
    {
        int group;
        int count;
        std::vector<int> separators;
        QString third;
    };
    // The white-balance menu has two state entries, a separator and eleven list entries, 14 in
    // all. List position 4 is a separator and lands at menu index 3 + 4 = 7. The colour filters
    // have 12 presets and no separator of their own, which makes 15 entries with a separator at
    // index 2 alone.
    const SCase cases[] = {
        {kWhiteBalance, 14, {2, 7}, CRawModuleGroupData::tr("RAWPreset eGRP_WHITEBALANCE warm")},
        {CRawModuleGroupData::eGRP_COLORFILTER, 15, {2}, CRawModuleGroupData::tr("RAWPreset eGRP_COLORFILTER Rotfilter (gering)")},
    };
    for (const SCase &c : cases) {
        GUI::CComboBox *box = Menu(c.group);
        ASSERT_EQ(box->count(), c.count) << c.group;
        EXPECT_EQ(box->itemText(0), CRawModuleGroupData::DefaultsText());
        EXPECT_EQ(box->itemText(1), CRawModuleGroupData::UserText());
        EXPECT_EQ(box->itemText(3), c.third) << c.group;
        std::vector<int> separators;
        for (int i = 0; i < box->count(); ++i)
            if (!box->itemData(i).isValid())
                separators.push_back(i);
        EXPECT_EQ(separators, c.separators) << c.group;
        // Only the two state entries cannot be chosen.
        EXPECT_EQ(box->CountSelectableItems(), c.count - 2 - int(c.separators.size())) << c.group;
        const auto *model = qobject_cast<QStandardItemModel *>(box->model());
        EXPECT_FALSE(model->item(0)->isSelectable());
        EXPECT_FALSE(model->item(1)->isSelectable());
        EXPECT_TRUE(box->toolTip().startsWith(QStringLiteral("<H4><p>")));
        EXPECT_EQ(box->currentIndex(), 0) << "Defaults while the group is unchanged";
    }

    // Up and Down do not walk through the presets.
    GUI::CComboBox *box = Menu(kWhiteBalance);
    box->setFocus();
    ::testing::internal::CaptureStdout();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Up);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_TRUE(m_Updates.empty());
}

TEST_F(RawModulePresetMenuTest, PickSetsOnlyItsGroupAndTheReloadShowsIt)
{
    SRawModuleData &current = m_Module->m_CurrentData;
    current.SetFloat(SRawModuleData::eEXPOSE_CONTRAST, 0.8f);
    current.SetFloat(SRawModuleData::eWHITEBALANCE_GREEN, 0.5f);
    // current is a reference and changes with the pick, so the expected record is copied first.
    // Red and blue are not set here, although the preset writes 1.0 to both: the comparison counts
    // on the defaults holding that already.
    SRawModuleData expected = current;
    expected.SetFloat(SRawModuleData::eWHITEBALANCE_TEMPERATURE, Kelvin(8000));
    expected.SetFloat(SRawModuleData::eWHITEBALANCE_GREEN, 1.0f);

    // Never moved since the panel's reset: no question.
    ASSERT_EQ(m_pPanel->m_iGroupPreset[kWhiteBalance], -1);
    Pick(kWhiteBalance, kWarm);
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());
    EXPECT_TRUE(current.HasSameValues(expected));
    // One update and no more: selecting the entry during the reload must not count as another
    // pick.
    EXPECT_EQ(m_Updates, std::vector<quint32>{RAW_UPDATE_ALL});
    EXPECT_EQ(Shown(kWhiteBalance), EPreset(kWarm));
    EXPECT_EQ(m_pPanel->m_iGroupPreset[kWhiteBalance], kWarm);
    // The contrast of 0.8 matches no preset of that group, so its menu reads User while the white
    // balance shows a preset.
    EXPECT_EQ(Shown(CRawModuleGroupData::eGRP_EXPOSE), CRawModuleGroupData::eGROUPPRESET_USER);
}

TEST_F(RawModulePresetMenuTest, OwnSettingsAskBeforeAPresetReplacesThem)
{
    Pick(kWhiteBalance, kWarm);
    MoveTemperature(8100);
    EXPECT_EQ(Shown(kWhiteBalance), CRawModuleGroupData::eGROUPPRESET_USER);
    EXPECT_EQ(m_pPanel->m_iGroupPreset[kWhiteBalance], CRawModuleGroupData::eGROUPPRESET_USER);
    const SRawModuleData before = m_Module->m_CurrentData;
    m_Updates.clear();

    // The answer is queued first because the question is run inside setCurrentIndex, which returns
    // after the dialog has closed.
    m_Runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Nein")));
    Pick(kWhiteBalance, kCool);
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Runner.m_Runs[0].title, QStringLiteral("Bereich Eigene Einstellungen überschreiben"));
    EXPECT_TRUE(m_Module->m_CurrentData.HasSameValues(before));
    // After a No there is nothing to develop, just a reload that puts the menu back from the
    // picked entry to User.
    EXPECT_EQ(m_Updates, std::vector<quint32>{RAW_UPDATE_CONTROLS});
    EXPECT_EQ(Shown(kWhiteBalance), CRawModuleGroupData::eGROUPPRESET_USER);

    m_Runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    Pick(kWhiteBalance, kCool);
    EXPECT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_FLOAT_EQ(Temperature(), Kelvin(4000));
    EXPECT_EQ(Shown(kWhiteBalance), EPreset(kCool));
}

TEST_F(RawModulePresetMenuTest, PresetReachedByHandIsShownAndAppliedOnceMore)
{
    Pick(kWhiteBalance, kWarm);
    MoveTemperature(8100); // own settings now
    m_Updates.clear();
    // 4000 K is the cool preset, and the other white-balance values are still the ones warm has
    // set, so the whole group matches.
    MoveTemperature(4000);
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty()) << "a change by the user never asks";
    EXPECT_EQ(Shown(kWhiteBalance), EPreset(kCool));
    EXPECT_EQ(m_pPanel->m_iGroupPreset[kWhiteBalance], kCool);
    EXPECT_EQ(m_Updates, (std::vector<quint32>{RAW_UPDATE_ALL, RAW_UPDATE_ALL})) << "one more preview";
}

TEST_F(RawModulePresetMenuTest, DefaultsWinOverAMatchingPresetAndTheEarlierOfTwoEqualOnes)
{
    std::vector<SRawModuleGroupPreset> &presets = Groups().Presets(kWhiteBalance);
    // A test table: "warm" holds the defaults, "kühl" the values of "sehr kühl".
    presets[kWarm].sData = m_Module->m_DefaultData;
    presets[kCool].sData = presets[kVeryCool].sData;

    // Another group is changed on purpose: the comparison with the defaults goes by group, so
    // white balance still reads Defaults.
    m_Module->m_CurrentData.SetFloat(SRawModuleData::eEXPOSE_CONTRAST, 0.8f);
    ::testing::internal::CaptureStdout();
    m_pPanel->UpdateControls(true);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(Shown(kWhiteBalance), CRawModuleGroupData::eGROUPPRESET_DEFAULTS);

    // 2000 K now matches positions 2 and 3 alike, and the lower one has to be shown.
    MoveTemperature(2000);
    EXPECT_EQ(Shown(kWhiteBalance), EPreset(kCool));
}

} // namespace RawModuleGroupPresetMenus_test
