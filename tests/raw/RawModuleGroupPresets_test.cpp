/*
 * Checks the built-in preset table and the helpers around it. BuildGroupPresets fills the lists of
 * a fresh module, and its presets keep the values of m_DefaultData outside their own group. A test
 * that changes the defaults therefore has to do so before the build. SetPresetValue and
 * SetPresetBool take a control's item id and write into the preset's record, with control values
 * normalised on the way. The last tests cover the round trip between a preset position and a
 * QVariant, and the search for such a variant in a combo box.
 */
#include "raw/RawModuleCatalogue.h"
#include "raw/RawModuleGroupPresets.h"
#include "tests/raw/RawModuleFixture.h"

#include <QComboBox>

#include <cstring>
#include <map>
#include <set>

namespace RawModuleGroupPresets_test
{
namespace
{
using D = SRawModuleData;

// The result points into the group's own vector and can become invalid when a preset is added to
// that group. Separators are skipped because they carry a name too, "Unnamed".
const SRawModuleGroupPreset *FindPreset(CRawModuleGroupData &groups, int group, const QString &name)
{
    for (const SRawModuleGroupPreset &preset : groups.Presets(group))
        if (!preset.bSeperator && preset.strPresetName == name)
            return &preset;
    return nullptr;
}

// The float and bool values a group's controls edit, the ones inside its
// custom controls included.
void GroupValues(const CRawModule &module, const CRawModuleGroupData &groups, int group, std::set<int> &floats,
                 std::set<int> &bools)
{
    // These ids have no layout entry of their own: 1, 2 and 3 sit inside item 4, and 71 inside
    // item 72. The embedded ids replace the outer one, which is itself not looked up.
    const std::map<int, std::vector<int>> embedded = {{4, {1, 2, 3}}, {72, {71}}};
    const CRawModuleValueContainer &values = module.Values();
    for (const SRawModuleGroupItem &entry : groups.Items(group)) {
        std::vector<int> ids{entry.iItem};
        if (embedded.count(entry.iItem))
            ids = embedded.at(entry.iItem);
        for (int id : ids) {
            // The layout knows item ids and the record knows value numbers; the container's
            // entries join the two. Sets absorb the case where two controls edit the same value.
            for (int i = 0; i < values.Sliders().Count(); ++i)
                if (values.Sliders().At(i).iItem == id)
                    floats.insert(values.Sliders().At(i).eValue);
            for (int i = 0; i < values.SpinBoxes().Count(); ++i)
                if (values.SpinBoxes().At(i).iItem == id)
                    floats.insert(values.SpinBoxes().At(i).eValue);
            for (int i = 0; i < values.CheckBoxes().Count(); ++i)
                if (values.CheckBoxes().At(i).iItem == id)
                    bools.insert(values.CheckBoxes().At(i).eValue);
        }
    }
}
} // namespace

TEST_F(RawModuleTest, PresetTableHasItsPresetsAndSeparators)
{
    BuildGroupPresets(Groups());
    const char *const kGroupWords[10] = {"eGRP_WHITEBALANCE", "eGRP_DENOISE", "eGRP_COLORBALANCE", "eGRP_EXPOSE",
                                         "eGRP_DETAIL",       "eGRP_COLORFILTER", "eGRP_COLOR",     "eGRP_PALETTE",
                                         "eGRP_DISTORTION",   "eGRP_FX"};
    // The ten counts add up to the 114 below; separators are counted apart.
    const int presetsPerGroup[10] = {10, 13, 10, 13, 9, 12, 12, 6, 16, 13};
    int presets = 0, separators = 0;
    for (int group = 0; group < 10; ++group) {
        int inGroup = 0;
        for (const SRawModuleGroupPreset &preset : Groups().Presets(group)) {
            if (preset.bSeperator) {
                ++separators;
                continue;
            }
            ++inGroup;
            EXPECT_TRUE(preset.strPresetName.startsWith(QStringLiteral("RAWPreset ") +
                                                        QString::fromLatin1(kGroupWords[group]) + QLatin1Char(' ')))
                << preset.strPresetName.toStdString();
        }
        EXPECT_EQ(inGroup, presetsPerGroup[group]) << "group " << group;
        presets += inGroup;
    }
    EXPECT_EQ(presets, 114);
    EXPECT_EQ(separators, 23);
    EXPECT_TRUE(Groups().Presets(CRawModuleGroupData::eGRP_GENERAL).empty());
    // No separator between the colour filters; group 0 separates temperatures
    // from colour casts.
    for (const SRawModuleGroupPreset &preset : Groups().Presets(CRawModuleGroupData::eGRP_COLORFILTER))
        EXPECT_FALSE(preset.bSeperator);
    EXPECT_TRUE(Groups().Presets(CRawModuleGroupData::eGRP_WHITEBALANCE)[4].bSeperator);
}

// With defaults no preset value can equal, a preset that forgot one of its
// group's values, or wrote into another group, shows at once.
TEST_F(RawModuleTest, EveryPresetSetsExactlyItsOwnGroup)
{
    // The marker is copied into the presets, never calculated, so it can be compared for exact
    // equality below.
    const float kMarker = 0.123f;
    for (int value = 0; value < D::eVALUE_FLOAT_COUNT; ++value)
        m_Module->m_DefaultData.SetFloat(value, kMarker);
    // The two switches start on opposite values: autofit off reveals a preset that turns it on,
    // and panorama mode on reveals one that turns it off.
    m_Module->m_DefaultData.SetBool(D::eDISTORTION_AUTOFIT, false);
    m_Module->m_DefaultData.SetBool(D::ePANORAMA_MODE, true);
    BuildGroupPresets(Groups());

    for (int group = 0; group < 10; ++group) {
        std::set<int> floats, bools;
        GroupValues(*m_Module, Groups(), group, floats, bools);
        // With no floats found, the loop below would take every value for a foreign one and test
        // nothing about omissions.
        ASSERT_FALSE(floats.empty());
        for (const SRawModuleGroupPreset &preset : Groups().Presets(group)) {
            if (preset.bSeperator)
                continue;
            const QByteArray name = preset.strPresetName.toUtf8();
            for (int value = 0; value < D::eVALUE_FLOAT_COUNT; ++value) {
                if (floats.count(value))
                    EXPECT_NE(preset.sData.GetFloat(value), kMarker) << name.constData() << " misses value " << value;
                else
                    EXPECT_EQ(preset.sData.GetFloat(value), kMarker) << name.constData() << " writes value " << value;
            }
            // Where autofit is one of the group's check boxes the presets have to turn it on;
            // elsewhere it keeps the false of the defaults.
            EXPECT_EQ(preset.sData.GetBool(D::eDISTORTION_AUTOFIT), bools.count(D::eDISTORTION_AUTOFIT) == 1)
                << name.constData();
            EXPECT_TRUE(preset.sData.GetBool(D::ePANORAMA_MODE)) << name.constData();
        }
    }
}

TEST_F(RawModuleTest, PresetValuesAreStoredNormalised)
{
    BuildGroupPresets(Groups());
    // A row names a preset, one of its values and the number the record must hold. 8000 K is (8000
    // - 1000) / 13500 = 0.5185185, and the spin box value 0.9686275 is 247 / 255.
    struct Case
    {
        int iGroup;
        const char *pName;
        D::EValueFloat eValue;
        float fStored;
    } const cases[] = {
        {0, "RAWPreset eGRP_WHITEBALANCE warm", D::eWHITEBALANCE_TEMPERATURE, 0.5185185f}, // 8000 K in 1000..14500
        {0, "RAWPreset eGRP_WHITEBALANCE warm", D::eWHITEBALANCE_RED, 1.0f},
        {0, "RAWPreset eGRP_WHITEBALANCE warm", D::eWHITEBALANCE_GREEN, 1.0f},
        {0, "RAWPreset eGRP_WHITEBALANCE warm", D::eWHITEBALANCE_BLUE, 1.0f},
        {0, "RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren", D::eWHITEBALANCE_GREEN, 0.9686275f}, // spin box
        {2, "RAWPreset eGRP_COLORBALANCE roter Farbton", D::eCOLORBALANCE_CR, 0.6f},
        {2, "RAWPreset eGRP_COLORBALANCE roter Farbton", D::eCOLORBALANCE_MG, 0.475f},
        {2, "RAWPreset eGRP_COLORBALANCE roter Farbton", D::eCOLORBALANCE_YB, 0.45f},
        {8, "RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern", D::eDISTORTION_ZOOM, 0.4f},
        {3, "RAWPreset eGRP_EXPOSE stark normalisieren", D::eEXPOSE_WHITEPOINT, 1.0f}, // shared value
        {6, "RAWPreset eGRP_COLOR Beugung Magenta-Grün", D::eCOLOR_CA_GREEN, 0.67f},
    };
    for (const Case &c : cases) {
        // Some names contain umlauts, so the bytes are read as UTF-8; a Latin-1 conversion would
        // not find those presets.
        const SRawModuleGroupPreset *preset = FindPreset(Groups(), c.iGroup, QString::fromUtf8(c.pName));
        ASSERT_NE(preset, nullptr) << c.pName;
        EXPECT_FLOAT_EQ(preset->sData.GetFloat(c.eValue), c.fStored) << c.pName << " value " << c.eValue;
    }
    const SRawModuleGroupPreset *zoom =
        FindPreset(Groups(), 8, QStringLiteral("RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern"));
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->sData.GetBool(D::eDISTORTION_AUTOFIT));
}

TEST_F(RawModuleTest, PresetSettersRefuseUnknownItems)
{
    SRawModuleGroupPreset preset = Groups().NewPreset(QStringLiteral("p"));
    const SRawModuleData before = preset.sData;
    EXPECT_FALSE(SetPresetValue(Groups(), preset, 999, 10));
    EXPECT_FALSE(SetPresetValue(Groups(), preset, 83, 1)) << "a check box is no float control";
    EXPECT_FALSE(SetPresetBool(Groups(), preset, 0, true)) << "a slider is no check box";
    // A refused setter must leave no trace. Comparing the bytes of the value block covers its
    // values in one go, and the casts limit the comparison to that base of the record.
    EXPECT_EQ(std::memcmp(static_cast<const SRawModuleValueBlock *>(&before),
                          static_cast<const SRawModuleValueBlock *>(&preset.sData), sizeof(SRawModuleValueBlock)),
              0);

    // Out-of-range control values are clamped by the normalisation.
    EXPECT_TRUE(SetPresetValue(Groups(), preset, 6, 5000));
    // 5000 lies above the range of item 6, so the stored value is the top of the normalised range.
    EXPECT_EQ(preset.sData.GetFloat(D::eDENOISE_NOISE), 1.0f);
    EXPECT_TRUE(SetPresetBool(Groups(), preset, 97, true));
    EXPECT_TRUE(preset.sData.GetBool(D::ePANORAMA_MODE));
}

TEST_F(RawModuleTest, GroupPresetVariantsKeepTheirOwnType)
{
    using P = CRawModuleGroupData::EGroupPreset;
    const QVariant user = GroupPresetToVariant(CRawModuleGroupData::eGROUPPRESET_USER);
    EXPECT_STREQ(user.metaType().name(), "CRawModuleGroupData::EGroupPreset");
    EXPECT_EQ(GroupPresetFromVariant(user), CRawModuleGroupData::eGROUPPRESET_USER);
    EXPECT_EQ(GroupPresetFromVariant(GroupPresetToVariant(P(7))), P(7));
    // The fallback equals a real preset position, so a caller that must tell them apart has to
    // look at the variant's type before converting.
    EXPECT_EQ(GroupPresetFromVariant(QVariant(5)), P(0)) << "a plain int is no preset";
    EXPECT_EQ(GroupPresetFromVariant(QVariant()), P(0));
    EXPECT_EQ(GroupPresetToVariant(P(3)).metaType(), GroupPresetToVariant(P(4)).metaType());
}

TEST_F(RawModuleTest, FindGroupPresetIndexSkipsItemsWithoutData)
{
    QComboBox box;
    box.addItem(QStringLiteral("plain int"), QVariant(0));
    // Inserting at 0 moves the plain int to index 1. Both it and the separator would convert to
    // preset 0, yet the search has to pass them and return 2.
    box.insertSeparator(0); // no data, which must not read as preset 0
    box.addItem(QStringLiteral("first"), GroupPresetToVariant(CRawModuleGroupData::EGroupPreset(0)));
    box.addItem(QStringLiteral("user"), GroupPresetToVariant(CRawModuleGroupData::eGROUPPRESET_USER));
    box.addItem(QStringLiteral("user again"), GroupPresetToVariant(CRawModuleGroupData::eGROUPPRESET_USER));
    EXPECT_EQ(FindGroupPresetIndex(&box, CRawModuleGroupData::EGroupPreset(0)), 2);
    // Of two equal entries the first is found.
    EXPECT_EQ(FindGroupPresetIndex(&box, CRawModuleGroupData::eGROUPPRESET_USER), 3);
    EXPECT_EQ(FindGroupPresetIndex(&box, CRawModuleGroupData::eGROUPPRESET_DEFAULTS), -1);
    EXPECT_EQ(FindGroupPresetIndex(nullptr, CRawModuleGroupData::eGROUPPRESET_USER), -1);
}

} // namespace RawModuleGroupPresets_test
