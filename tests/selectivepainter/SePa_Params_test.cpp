// The painter records name their settings groups from one code table, and a
// buffer record keeps its value where the file has no key.
#include "selectivepainter/SePa_BufferContainer.h"
#include "selectivepainter/SePa_Params.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace SePa_Params_test
{

namespace
{

TEST(SePaParams, GroupNamesComeFromCodeAndSlot)
{
    struct Case
    {
        int32_t code;
        int32_t slot;
        const char *expected;
    } cases[] = {
        {1, -1, "Type_Standard"},       // no slot: kind and family only
        {15, 3, "Mask_Texture_03"},     // slot as two digits
        {19, 2, "Image_Composite_02"},  // the one code of its kind
        {4, 0, "Type_3D_00"},           // slot 0 is a slot
        {12, 41, "PaintParam_Colorize_41"},
        {17, 100, "Mask_Colorfilter_100"}, // more than two digits are kept
    };
    for (const Case &c : cases) {
        QString kind, family;
        ASSERT_TRUE(SePa_GroupOfCode(c.code, &kind, &family)) << c.code;
        const SSePa_ParamBase record(c.code, c.slot);
        EXPECT_EQ(record.GetGroupName(kind, family), QString::fromLatin1(c.expected)) << c.code;
    }
    for (const int32_t outside : {0, -1, 20})
        EXPECT_FALSE(SePa_GroupOfCode(outside, nullptr, nullptr)) << outside;
}

TEST(SePaParams, BeginGroupOpensOnlyKnownCodes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings settings(folder.filePath("groups.ini"), QSettings::IniFormat);
    const SSePa_ParamBase record(15, 3);
    struct Case
    {
        int32_t code;
        bool opens;
        const char *group;
    } cases[] = {
        {0, true, "Mask_Texture_03"},     // the record's own code
        {19, true, "Image_Composite_03"}, // another code, the record's slot
        {20, false, ""},
        {-1, false, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(record.BeginGroup(settings, c.code), c.opens) << c.code;
        EXPECT_EQ(settings.group(), QString::fromLatin1(c.group)) << c.code;
        if (c.opens)
            settings.endGroup();
    }
    EXPECT_FALSE(SSePa_ParamBase().BeginGroup(settings, 0)) << "a record of no group has nothing to open";
    EXPECT_TRUE(settings.group().isEmpty());
}

TEST(SePaParams, BufferRecordRoundTripsAndKeepsItsValueWithoutKey)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings settings(folder.filePath("record.ini"), QSettings::IniFormat);
    SSePa_BufferParam saved;
    saved.bOccupied = true;
    settings.beginGroup("Image_Composite_01");
    saved.SaveData(settings);
    settings.endGroup();

    SSePa_BufferParam loaded;
    settings.beginGroup("Image_Composite_01");
    loaded.LoadData(settings, nullptr);
    settings.endGroup();
    EXPECT_TRUE(loaded.bOccupied);

    settings.beginGroup("Image_Composite_02"); // no key here
    loaded.LoadData(settings, nullptr);
    settings.endGroup();
    EXPECT_TRUE(loaded.bOccupied) << "a missing key keeps the current value";
    loaded.Reset();
    EXPECT_FALSE(loaded.bOccupied);
    EXPECT_TRUE(loaded.bValid);
}

TEST(SePaParams, DataFileNamesCarryPrefixAndTwoDigitSlot)
{
    EXPECT_EQ(CSePa_BufferContainer<TSePa_MaskBuffer>::DataFileName("F", "ColorizeMask", 5), QString("F/ColorizeMask05.dat"));
    EXPECT_EQ(CSePa_BufferContainer<TSePa_ImageBuffer>::DataFileName("a/b", "CompositeImage", 7),
              QString("a/b/CompositeImage07.dat"));
}

} // namespace

} // namespace SePa_Params_test
