// The HDR preset table: which presets a dock with a given number of
// operator rows offers, and the values behind a few of them.
#include "docks/hdroperator/HDRPresetTable.h"

#include <gtest/gtest.h>

namespace HDRPresetTable_test
{
// Entry 0 is checked by itself because its row, -1, lies below every real row, and the loop starts
// with the pair (1, 2). Neighbours may share a row, so equal values pass and only a falling row
// fails. The offered presets can be cut off as a prefix only while this order holds.
TEST(HDRPresetTable, RowsAscendSoTheOfferedPresetsAreTheLeadingEntries)
{
    EXPECT_EQ(HDRPresetRow(0), -1) << "entry 0 stands for no preset";
    for (int entry = 2; entry < kHDRPresetEntries; ++entry)
        EXPECT_LE(HDRPresetRow(entry - 1), HDRPresetRow(entry)) << "entry " << entry;
    EXPECT_EQ(HDRPresetRow(kHDRPresetEntries - 1), 24);
    EXPECT_EQ(HDRPresetText(0), nullptr);
    // The table's size is itself out of range: the last entry with a name is kHDRPresetEntries -
    // 1.
    EXPECT_EQ(HDRPresetText(kHDRPresetEntries), nullptr);
}

TEST(HDRPresetTable, PresetsOfferedForTheRowsThatExist)
{
    const QStringList shipped = {"HDR Preset Durchschintt", "HDR Preset Entropie scharf",
                                 "HDR Preset Entropie normal", "HDR Preset Entropie weich",
                                 "HDR Preset Entropie sehr weich"};
    const struct
    {
        int rows;
        QStringList offered;
    } cases[] = {{2, shipped}, {1, {"HDR Preset Durchschintt"}}, {0, {}}};
    for (const auto &c : cases)
        EXPECT_EQ(HDROfferedPresetTexts(c.rows), c.offered) << c.rows << " rows";
    // Rows count from 0 and the last entry needs row 24, so 25 rows cover the whole table. Entry 0
    // is left out of the size.
    EXPECT_EQ(HDROfferedPresetTexts(25).size(), kHDRPresetEntries - 1) << "every row exists";
}

TEST(HDRPresetTable, ValuesOfEntriesWithTheirOwnSets)
{
    const struct
    {
        int entry;
        float values[kHDRPresetValues];
    } cases[] = {
        {1, {0, 0.01f, 0, 0.2f, 0.5f, 0}},
        {5, {1, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
        {12, {3, 0.01f, 0.2f, 0.1f, 0.5f, 1}},
        {44, {13, 0.01f, 0.5f, 0.1f, 0.5f, 0.75f}},
        {48, {14, 0.01f, 0.5f, 0.1f, 0.5f, 1}},
        {56, {17, 0.5f, 0.5f, 0, 0, 0.5f}},
        {73, {23, 0, 0.6f, 0, 0, 0.05f}},
        {78, {24, 0.1f, 0.6f, 0, 0, 0.2f}},
    };
    for (const auto &c : cases)
    {
        // The comparison is exact, without a tolerance.
        for (int v = 0; v < kHDRPresetValues; ++v)
            EXPECT_EQ(HDRPresetTable[c.entry][v], c.values[v]) << "entry " << c.entry << " value " << v;
    }
    EXPECT_STREQ(HDRPresetText(78), "HDR Preset DetailRevealLUM weich");
}

} // namespace HDRPresetTable_test
