/*
 * Checks the fixed table that sorts the dialog's controls into groups, and the preset lists that
 * hang on the same groups. The layout tests read Items(group) and compare counts, order and texts.
 * The preset tests go through a current group: SetCurrentGroup has to succeed before AddPreset or
 * AddSeparator puts something into a list. A preset made by NewPreset starts from the module's
 * m_DefaultData, so the defaults in force at that moment matter. The fixture resets the shared
 * content registry and builds a new module per test, so groups and presets do not carry over.
 */
#include "raw/RawModuleDescriptors.h"
#include "tests/raw/RawModuleFixture.h"

#include <algorithm>
#include <set>
#include <vector>

namespace RawModuleGroupData_test
{
namespace
{
// Separators and headlines stay in the result under their marker ids, so an index found here is
// also valid for groups.Items(group).
std::vector<int> ItemIds(const CRawModuleGroupData &groups, int group)
{
    std::vector<int> ids;
    for (const SRawModuleGroupItem &item : groups.Items(group))
        ids.push_back(item.iItem);
    return ids;
}

// Position of id in the list, -1 when absent.
int IndexOf(const std::vector<int> &ids, int id)
{
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : int(found - ids.begin());
}
} // namespace

TEST_F(RawModuleTest, LayoutHoldsEveryControlOnceExceptTheEmbeddedOnes)
{
    // The eleven counts add up to the 159 entries checked below, which split into 32 separators,
    // 25 headlines and 102 controls. A control added to a group therefore changes its group's
    // count, the 159 and the 102.
    const int perGroup[CRawModuleGroupData::eGRP_COUNT] = {5, 15, 17, 19, 17, 9, 22, 10, 25, 19, 1};
    int entries = 0, separators = 0, headlines = 0;
    // A multiset keeps duplicates, so a control listed in two groups shows up as a count of 2 in
    // the id loop.
    std::multiset<int> items;
    for (int group = 0; group < CRawModuleGroupData::eGRP_COUNT; ++group) {
        EXPECT_EQ(int(Groups().Items(group).size()), perGroup[group]) << "group " << group;
        for (const SRawModuleGroupItem &item : Groups().Items(group)) {
            ++entries;
            if (item.iItem == eITEM_SEPERATOR) {
                ++separators;
                EXPECT_GE(item.iHeight, 0);
                EXPECT_TRUE(item.strText.isEmpty());
            } else if (item.iItem == eITEM_HEADLINE) {
                ++headlines;
                EXPECT_FALSE(item.strText.isEmpty());
                EXPECT_EQ(item.iHeight, -1);
            } else {
                items.insert(item.iItem);
                EXPECT_EQ(item.iHeight, -1);
                EXPECT_FALSE(item.bLine);
            }
        }
    }
    EXPECT_EQ(entries, 159);
    EXPECT_EQ(separators, 32);
    EXPECT_EQ(headlines, 25);
    EXPECT_EQ(items.size(), 102u);
    for (int id = 0; id <= 105; ++id) {
        // Ids 0 to 105 are 106 controls; less these four, which sit inside other controls, that
        // leaves the 102 counted above.
        const bool embedded = id == 1 || id == 2 || id == 3 || id == 71;
        EXPECT_EQ(int(items.count(id)), embedded ? 0 : 1) << "item " << id;
    }
    EXPECT_TRUE(Groups().Items(11).empty());
    EXPECT_TRUE(Groups().Items(-1).empty());
}

TEST_F(RawModuleTest, LayoutOrdersTheGroupsAsShown)
{
    // Lens before vignette; trapezoids then stretches.
    const std::vector<int> distortion = ItemIds(Groups(), CRawModuleGroupData::eGRP_DISTORTION);
    EXPECT_LT(IndexOf(distortion, 70), IndexOf(distortion, 69));
    const int trapez = IndexOf(distortion, 76);
    // IndexOf gives -1 for a missing id, and the iterator arithmetic below needs a real position,
    // so a missing id has to end the test here.
    ASSERT_GE(trapez, 0);
    EXPECT_EQ(std::vector<int>(distortion.begin() + trapez, distortion.begin() + trapez + 4),
              (std::vector<int>{76, 77, 78, 79}));
    // Soft contrast stands with the contrast, not under shadows and lights.
    const std::vector<int> expose = ItemIds(Groups(), CRawModuleGroupData::eGRP_EXPOSE);
    EXPECT_EQ(IndexOf(expose, 32), IndexOf(expose, 29) + 1);
    EXPECT_EQ(ItemIds(Groups(), CRawModuleGroupData::eGRP_GENERAL), std::vector<int>{97});
    // The colour filters start with a separator but have no headline.
    const std::vector<int> filters = ItemIds(Groups(), CRawModuleGroupData::eGRP_COLORFILTER);
    EXPECT_EQ(filters.front(), int(eITEM_SEPERATOR));
    EXPECT_EQ(IndexOf(filters, eITEM_HEADLINE), -1);
    // A separator with a line and its height as written.
    const SRawModuleGroupItem &gap = Groups().Items(CRawModuleGroupData::eGRP_DISTORTION)[2];
    EXPECT_EQ(gap.iItem, int(eITEM_SEPERATOR));
    EXPECT_EQ(gap.iHeight, 15);
    EXPECT_TRUE(gap.bLine);
    EXPECT_EQ(Groups().Items(CRawModuleGroupData::eGRP_DENOISE)[1].strText, QStringLiteral("Präzision"));
}

TEST_F(RawModuleTest, GroupNamesAndMenuTexts)
{
    EXPECT_EQ(CRawModuleGroupData::GroupName(0), QStringLiteral("Weißabgleich"));
    EXPECT_EQ(CRawModuleGroupData::GroupName(10), QStringLiteral("Allgemein"));
    EXPECT_EQ(CRawModuleGroupData::GroupName(11), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(CRawModuleGroupData::GroupName(-1), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(CRawModuleGroupData::DefaultsText(), QStringLiteral("Defaults"));
    EXPECT_EQ(CRawModuleGroupData::UserText(), QStringLiteral("User"));
}

TEST_F(RawModuleTest, EveryGroupIsRegisteredOnceInOrder)
{
    EXPECT_EQ(RawModuleContent().AvailableGroups, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Registering a group a second time leaves the list at 11 entries instead of appending a
    // duplicate.
    CRawModuleGroupData::RegisterAvailableGroup(3);
    EXPECT_EQ(RawModuleContent().AvailableGroups.size(), 11u);
}

TEST_F(RawModuleTest, PresetsNeedAValidCurrentGroup)
{
    // No group is current in a fresh module, so AddPreset returns false and AddSeparator adds
    // nothing. The refused 11 must not become current either, which the empty lists show.
    const SRawModuleGroupPreset preset = Groups().NewPreset(QStringLiteral("x"));
    EXPECT_FALSE(Groups().AddPreset(preset));
    Groups().AddSeparator();
    EXPECT_FALSE(Groups().SetCurrentGroup(11));
    EXPECT_FALSE(Groups().AddPreset(preset));
    for (int group = 0; group < CRawModuleGroupData::eGRP_COUNT; ++group)
        EXPECT_TRUE(Groups().Presets(group).empty());

    ASSERT_TRUE(Groups().SetCurrentGroup(2));
    EXPECT_FALSE(Groups().SetCurrentGroup(-1)) << "a refused group keeps the current one";
    EXPECT_TRUE(Groups().AddPreset(preset));
    Groups().AddSeparator();
    const std::vector<SRawModuleGroupPreset> &presets = Groups().Presets(2);
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_FALSE(presets[0].bSeperator);
    EXPECT_TRUE(presets[1].bSeperator);
    EXPECT_EQ(presets[1].strPresetName, QStringLiteral("Unnamed"));
    // A separator does not copy the dialog's defaults: NewPreset would give 0.3481481 for the
    // temperature here.
    EXPECT_FLOAT_EQ(presets[1].sData.GetFloat(SRawModuleData::eWHITEBALANCE_TEMPERATURE), 0.0f) << "a reset record";

    // The list handed out for a bad index is emptied each time.
    Groups().Presets(42).push_back(preset);
    EXPECT_TRUE(Groups().Presets(-3).empty());
    EXPECT_EQ(Groups().PresetIds().size(), 32u);
    EXPECT_EQ(Groups().PresetIds()[31], 31);
}

TEST_F(RawModuleTest, NewPresetCopiesTheDialogsCurrentDefaults)
{
    m_Module->m_DefaultData.SetFloat(SRawModuleData::eFX_AURA, 0.75f);
    m_Module->m_DefaultData.strName = QStringLiteral("camera");
    const SRawModuleGroupPreset preset = Groups().NewPreset(QString());
    EXPECT_EQ(preset.strPresetName, QStringLiteral("Unnamed"));
    EXPECT_FALSE(preset.bSeperator);
    EXPECT_FLOAT_EQ(preset.sData.GetFloat(SRawModuleData::eFX_AURA), 0.75f);
    // The untouched default is 5700 K on the slider's 1000..14500 range: 4700 / 13500 = 0.3481481.
    EXPECT_FLOAT_EQ(preset.sData.GetFloat(SRawModuleData::eWHITEBALANCE_TEMPERATURE), 0.3481481f);
    EXPECT_EQ(preset.sData.strName, QStringLiteral("camera"));
}

} // namespace RawModuleGroupData_test
