// The painter's mask vocabulary and its two per-mask records: which keys are
// enabled, how slots and keys map, what a reset gives, what a record writes
// and reads back, and which differences the Defaults buttons see.
#include "selectivepainter/SePa_MaskBufferParam.h"
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_TypeParam.h"

#include "gui/toolkit/DockHost.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace SePa_MaskModel_test
{

namespace
{
using D = CSePa_MaskDescription;

// Family constants count from zero, so adding one to eGC_TYPE_STANDARD gives that family's group
// code, which together with the slot decides the settings group the record uses.
SSePa_TypeParam TypeRecord(int family, int slot) { return SSePa_TypeParam(eGC_TYPE_STANDARD + family, slot); }
} // namespace

TEST(SePaMaskDescription, EnabledKeysAcrossFamilies)
{
    struct Case
    {
        int type, key;
        bool enabled;
        const char *why;
    };
    // Valid keys follow family times 100 plus slot, so 215 is slot 15 of family 2. The pair {1,
    // 215} still counts as enabled because the key is looked up whatever family is passed.
    const Case cases[] = {
        {0, 5, false, "Standard slot 5 has no key"},
        {0, 14, false, "nor has slot 14"},
        {3, 0, false, "the 3D family has no keys at all"},
        {3, 1, false, "whatever the key"},
        {2, 215, true, "the last Texture key"},
        {1, 215, true, "the family does not restrict the search"},
        {0, 13, true, "the last Standard key"},
        {6, 0, false, "no such family"},
        {-1, 100, false, "no family"},
    };
    // Each round checks both directions: a refused key must log its pair, and an enabled key must
    // not. The capture has to end within the round, as googletest allows one stdout capture at a
    // time.
    for (const Case &c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(D::sIsEnabled(c.type, c.key), c.enabled) << c.why;
        const std::string log = testing::internal::GetCapturedStdout();
        const std::string line = "CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: " +
                                 std::to_string(c.type) + " / " + std::to_string(c.key);
        EXPECT_EQ(log.find(line) != std::string::npos, !c.enabled) << c.why;
    }
}

TEST(SePaMaskDescription, SlotsKeysAndValidity)
{
    // Family 1 has eight slots, 0 to 7, so slot 8 is the first one outside and gives -1, while
    // slot 7 gives 100 + 7 = 107.
    EXPECT_EQ(D::sKeyOfSlot(1, 8), -1);
    EXPECT_EQ(D::sKeyOfSlot(1, 7), 107);
    // Mapping a slot to a key does not ask whether the key is enabled: slot 14 yields key 14,
    // which sIsEnabled refuses.
    EXPECT_EQ(D::sKeyOfSlot(0, 14), 14);
    // The 3D family counts one slot but has no key for it, hence -1 even for slot 0.
    EXPECT_EQ(D::sKeyOfSlot(3, 0), -1);
    EXPECT_EQ(D::sSlotOfKey(4, 403), 3);
    // Key 503 exists, but in family 5. Unlike sIsEnabled, the slot lookup does respect the family
    // it is given.
    EXPECT_EQ(D::sSlotOfKey(4, 503), -1);
    EXPECT_EQ(D::sSlotOfKey(0, 7), 7);
    const int slotCounts[] = {15, 8, 16, 1, 8, 8};
    const int keyCounts[] = {12, 8, 16, 0, 8, 8};
    // The slot counts add up to 56 and the key counts to 52. Summing sIsSlotEnabled over the slots
    // must reach the second figure, which ties the two tables together.
    int enabled = 0;
    for (int type = 0; type < D::eNUM_TYPES; ++type) {
        EXPECT_EQ(D::sNumSlots(type), slotCounts[type]);
        EXPECT_EQ(D::sNumKeys(type), keyCounts[type]);
        for (int slot = 0; slot < D::sNumSlots(type); ++slot)
            enabled += D::sIsSlotEnabled(type, slot);
    }
    EXPECT_EQ(enabled, 52) << "56 slots less Standard 5, 7, 14 and the 3D slot";
    EXPECT_EQ(D::sNumSlots(6), 0);

    EXPECT_TRUE(D(0, 14).IsValid()) << "slot 14 lies inside the family although its key is not enabled";
    EXPECT_FALSE(D(1, 99).IsValid()) << "a key outside the list has no slot";
    EXPECT_FALSE(D(3, 0).IsValid());
    EXPECT_FALSE(D().IsValid());
    EXPECT_TRUE(D(5, 507).IsValid());

    // The docks' pair converts both ways, and travels in a variant.
    SSePa_TypeId id;
    id.iType = 2;
    id.iSubType = 203;
    EXPECT_EQ(D::FromTypeId(id), D(2, 203));
    EXPECT_EQ(D(2, 203).ToTypeId().iSubType, 203);
    D::sRegisterMetaType();
    EXPECT_EQ(QVariant::fromValue(D(4, 401)).value<D>(), D(4, 401));
}

TEST(SePaTypeParam, ResetGivesTheRelativeDefaultsAndKeepsTheChoices)
{
    SSePa_TypeParam record = TypeRecord(D::eTEXTURE, 0);
    // The first two fields are choices that Reset has to keep. The other four are settings, each
    // given a value away from its default, so a Reset that skipped one would be noticed.
    record.strCOM_ImagePath = "a.png";
    record.iTXT_TextureIdx = 12;
    record.fTXT_ImageStructureRel = 0.9f;
    record.fCOM_TemperaturRel = 0.0f;
    record.iTXT_TextureQuality = 3;
    record.bSTD_SmartMode = false;
    record.Reset();
    EXPECT_EQ(record.strCOM_ImagePath, "a.png");
    EXPECT_EQ(record.iTXT_TextureIdx, 12);
    // A relative value is the position of the absolute default within its range: (0.4 - 0) / (2 -
    // 0) = 0.2.
    EXPECT_FLOAT_EQ(record.fTXT_ImageStructureRel, 0.2f) << "0.4 on 0..2";
    EXPECT_FLOAT_EQ(record.fCOM_TemperaturRel, 0.35f);
    EXPECT_FLOAT_EQ(record.fTXT_ScaleRel, 0.0f) << "the default is the minimum";
    EXPECT_FLOAT_EQ(record.fTXT_SpecularityRel, 0.0f);
    EXPECT_FLOAT_EQ(record.fCOM_ScrollHRel, 0.5f);
    EXPECT_EQ(record.iTXT_TextureQuality, 0);
    EXPECT_TRUE(record.bSTD_SmartMode);
    EXPECT_EQ(record.ColCOLORIZE_DstColor, QColor(128, 128, 128, 255));

    int count = 0;
    SePa_TypeRanges(&count);
    EXPECT_EQ(count, 25) << "eight Composite and seventeen Texture sliders";
    const SSePa_TypeRangeEntry *specularity = SePa_FindTypeRange("fTXT_SpecularityRel");
    // An unknown field name would give no entry to read, so the test stops here before the pointer
    // is dereferenced.
    ASSERT_NE(specularity, nullptr);
    EXPECT_FLOAT_EQ(SePa_ToAbsolute(specularity->range, 1.0f), 256.0f);
    EXPECT_FLOAT_EQ(SePa_ToAbsolute(specularity->range, 2.0f), 256.0f) << "clamped";
    // Minimum and maximum are equal here, so the usual division by the width of the range would
    // divide by zero; the expected answer is 0.
    EXPECT_FLOAT_EQ(SePa_RelativeDefault({1.0f, 1.0f, 1.0f}), 0.0f) << "an empty range";
}

TEST(SePaTypeParam, IsDifferentSeesEditsOnly)
{
    const SSePa_TypeParam reset = TypeRecord(D::eCOMPOSITE, 1);
    SSePa_TypeParam record = reset;
    record.strCOM_ImagePath = "b.tif";
    record.bCOM_Tiling = record.bCOM_AutoAspect = true;
    record.iCOM_OriginalWidth = 640;
    record.iTXT_TextureIdx = 5;
    EXPECT_FALSE(record.IsDifferent(reset)) << "the chosen image and texture are not settings";
    // Floats near 0.35 lie about 3e-8 apart, so adding 1e-7 really changes the stored value, yet
    // the difference stays below the float epsilon of about 1.19e-7.
    record.fCOM_TemperaturRel += 1e-7f;
    EXPECT_FALSE(record.IsDifferent(reset)) << "the temperature compares within the float epsilon";
    record.fCOM_TemperaturRel = 0.36f;
    EXPECT_TRUE(record.IsDifferent(reset));
    // Starting again from the reset copy leaves a single edited field, so the next result can be
    // put down to that field alone.
    record = reset;
    record.fTXT_DistortVRel = 0.50001f;
    EXPECT_TRUE(record.IsDifferent(reset)) << "every other float compares exactly";
    record = reset;
    record.ColCOLORIZE_DstColor = Qt::red;
    EXPECT_TRUE(record.IsDifferent(reset));
}

TEST(SePaTypeParam, EachFamilyWritesItsOwnKeysAndReadsThemBack)
{
    QTemporaryDir folder;
    // The settings object is declared after the folder and therefore destroyed first, so its last
    // write still finds the directory in place.
    QSettings settings(folder.filePath("p.ini"), QSettings::IniFormat);
    SSePa_TypeParam standard = TypeRecord(D::eSTANDARD, 3);
    standard.bSTD_SmartMode = false;
    SSePa_TypeParam composite = TypeRecord(D::eCOMPOSITE, 2);
    composite.strCOM_ImagePath = "TransferedImage";
    composite.iCOM_OriginalHeight = 480;
    composite.fCOM_AspectRel = 0.25f;
    SSePa_TypeParam texture = TypeRecord(D::eTEXTURE, 15);
    texture.iTXT_TextureIdx = 7;
    texture.iTXT_TextureQuality = 2;
    texture.fTXT_ColorSourceRel = 0.75f;
    SSePa_TypeParam colorize = TypeRecord(D::eCOLORIZE, 0);
    colorize.ColCOLORIZE_DstColor = QColor(10, 20, 30, 255);
    colorize.fCOLORIZE_Contrast = 0.125f;
    const SSePa_TypeParam filter = TypeRecord(D::eCOLORFILTER, 0);
    // The list type is spelled out because filter is const and the other records are not; with
    // mixed pointer types the loop could not deduce it from the braces.
    for (const SSePa_TypeParam *record :
         std::initializer_list<const SSePa_TypeParam *>{&standard, &composite, &texture, &colorize, &filter})
        record->SaveData(settings);
    settings.sync();

    // Group names join the family name and a two-digit slot, so slot 3 of the Standard family
    // becomes Type_Standard_03. The expected list is in alphabetical order.
    EXPECT_EQ(settings.childGroups(),
              QStringList({"Type_Colorize_00", "Type_Composite_02", "Type_Standard_03", "Type_Texture_15"}))
        << "a Colorfilter record writes nothing";
    settings.beginGroup("Type_Standard_03");
    EXPECT_EQ(settings.childKeys(), QStringList{"bSTD_SmartMode"});
    // Groups nest in QSettings, so each one opened for a check must be closed before LoadData
    // runs, or the record's group would be looked up beneath it.
    settings.endGroup();
    settings.beginGroup("Type_Texture_15");
    // The number matches the seventeen Texture sliders plus the texture index and the quality.
    EXPECT_EQ(settings.childKeys().size(), 19);
    settings.endGroup();

    for (SSePa_TypeParam *record : {&standard, &composite, &texture, &colorize}) {
        // Group code and slot are all a fresh record needs to find its stored group again.
        SSePa_TypeParam loaded(record->eGroupCode, record->iIndex);
        // The flag starts out opposite to the saved one. For the Standard record that means true
        // here and false in the file, so a load that left the flag alone would show as a
        // difference.
        loaded.bSTD_SmartMode = !record->bSTD_SmartMode;
        loaded.LoadData(settings);
        EXPECT_FALSE(loaded.IsDifferent(*record)) << record->eGroupCode;
        // IsDifferent ignores the image path and the texture index, so a loss of either would pass
        // the check above and has to be tested directly.
        EXPECT_EQ(loaded.strCOM_ImagePath, record->strCOM_ImagePath);
        EXPECT_EQ(loaded.iCOM_OriginalHeight, record->iCOM_OriginalHeight);
        EXPECT_EQ(loaded.iTXT_TextureIdx, record->iTXT_TextureIdx);
    }
}

TEST(SePaTypeParam, LoadingClearsAndLimits)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("p.ini"), QSettings::IniFormat);
    settings.setValue("Type_Texture_03/iTXT_TextureQuality", 7);
    settings.setValue("Type_Colorize_01/ColCOLORIZE_DstColor", 5);
    // An unrelated key makes the group exist without a smart mode entry, so the case below is a
    // missing key inside a present group.
    settings.setValue("Type_Standard_00/other", 1);

    SSePa_TypeParam texture = TypeRecord(D::eTEXTURE, 3);
    // The index is set to 9 beforehand to show that loading clears the old choice to -1 instead of
    // keeping it when the file has no entry.
    texture.iTXT_TextureIdx = 9;
    texture.LoadData(settings);
    EXPECT_EQ(texture.iTXT_TextureQuality, 4) << "a stored 7 reads as the highest quality";
    EXPECT_EQ(texture.iTXT_TextureIdx, -1) << "a missing key leaves the cleared value";

    SSePa_TypeParam colorize = TypeRecord(D::eCOLORIZE, 1);
    colorize.LoadData(settings);
    EXPECT_FALSE(colorize.ColCOLORIZE_DstColor.isValid()) << "a number is no colour";

    SSePa_TypeParam standard = TypeRecord(D::eSTANDARD, 0);
    standard.LoadData(settings);
    EXPECT_FALSE(standard.bSTD_SmartMode) << "a missing smart mode reads false, unlike the reset value";
}

TEST(SePaMaskBufferParam, VersionOneFilesKeepTheMaskKeysInTheTypeGroup)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("p.ini"), QSettings::IniFormat);
    // The two Texture groups disagree on purpose: bActive is true in the Type group and false in
    // the Mask group, and the intensity is stored in the Type group alone. The loaded values
    // therefore reveal which group was read.
    settings.setValue("Type_Texture_02/bActive", true);
    settings.setValue("Type_Texture_02/fIntensityRel", 0.25);
    // The occupied flag is stored just in the Mask group, yet it is expected for both file
    // versions: version 1 takes the other mask keys from the Type group but not this one.
    settings.setValue("Mask_Texture_02/bOccupied", true);
    settings.setValue("Mask_Texture_02/bActive", false);
    settings.setValue("Mask_Colorize_02/bActive", true);
    settings.setValue("Mask_Colorize_02/iLayerFX", 3);

    // LoadData receives the version through a pointer, so the numbers need variables that outlive
    // the loop.
    const int version1 = 1, version2 = 2;
    struct Case
    {
        int code, slot;
        const int *version;
        bool occupied, active;
        float intensity;
        int layerFX;
        const char *why;
    };
    const Case cases[] = {
        {eGC_MASK_STANDARD + int(D::eTEXTURE), 2, &version1, true, true, 0.25f, 0, "read in Type_Texture_02"},
        {eGC_MASK_STANDARD + int(D::eTEXTURE), 2, &version2, true, false, 1.0f, 0, "version 2 reads its own group"},
        {eGC_MASK_STANDARD + int(D::eCOLORIZE), 2, &version1, false, true, 1.0f, 3, "Colorize always its own group"},
    };
    for (const Case &c : cases) {
        SSePa_MaskBufferParam param;
        // Code and slot must be set before BeginGroup, which derives the group name from them.
        param.eGroupCode = c.code;
        param.iIndex = c.slot;
        param.Reset();
        ASSERT_TRUE(param.BeginGroup(settings));
        const QString group = settings.group();
        param.LoadData(settings, c.version);
        // For version 1 the load has to visit a sibling group, and since groups nest it must leave
        // the caller's group to get there. Reopening it keeps the caller's endGroup matched.
        EXPECT_EQ(settings.group(), group) << "the caller's group is open again: " << c.why;
        settings.endGroup();
        // An empty name means the root is reached again, so no group was left open for the next
        // case.
        EXPECT_EQ(settings.group(), "");
        EXPECT_EQ(param.bOccupied, c.occupied) << c.why;
        EXPECT_EQ(param.bActive, c.active) << c.why;
        EXPECT_FLOAT_EQ(param.fIntensityRel, c.intensity) << c.why;
        EXPECT_EQ(param.iLayerFX, c.layerFX) << c.why;
    }
}

} // namespace SePa_MaskModel_test
