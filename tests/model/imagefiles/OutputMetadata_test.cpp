// Stamping output bitmaps: the program tags once with the current texts,
// resolution from the master's dpi or 300 dpi, the ICC profile copied, and
// nothing at all from a null source.
#include "model/imagefiles/OutputMetadata.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstring>
#include <map>
#include <string>

namespace OutputMetadata_test
{
namespace
{
// Key -> (length, text) of every tag of one model.
std::map<std::string, std::pair<unsigned, std::string>> tagsOf(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model)
{
    std::map<std::string, std::pair<unsigned, std::string>> tags;
    FITAG *tag = nullptr;
    // FreeImage gives a null handle when the model holds no tags; nothing was opened then, so the
    // empty map goes back without a close call.
    FIMETADATA *it = FreeImage_FindFirstMetadata(model, bitmap, &tag);
    if (!it)
        return tags;
    do {
        const char *value = static_cast<const char *>(FreeImage_GetTagValue(tag));
        // The length is kept beside the text because the string built from `value` stops at the
        // first zero byte and so cannot show whether the tag counts it.
        tags[FreeImage_GetTagKey(tag)] = {FreeImage_GetTagLength(tag), value ? value : ""};
    } while (FreeImage_FindNextMetadata(it, &tag));
    FreeImage_FindCloseMetadata(it);
    return tags;
}
} // namespace

TEST(OutputMetadata, ProgramTagsEndUpOnceWithTheCurrentTexts)
{
    FIBITMAP *earlier = FreeImage_Allocate(4, 4, 24);
    // Both program tags start with texts other than the current ones, so a plain copy of the
    // source's tags would fail; the caption has to come through unchanged.
    SetAsciiTag(FIMD_IPTC, earlier, "OriginatingProgram", QByteArray("an older build"));
    SetAsciiTag(FIMD_IPTC, earlier, "ProgramVersion", QByteArray("V0.1"));
    SetAsciiTag(FIMD_IPTC, earlier, "Caption-Abstract", QByteArray("kept"));
    FIBITMAP *output = FreeImage_Allocate(4, 4, 24);
    CopyImageMetadata(earlier, output, 0);
    // The second call meets a target that already has the tags: they must be replaced, leaving two
    // program tags and the caption, three in all.
    CopyImageMetadata(earlier, output, 0);

    const auto tags = tagsOf(output, FIMD_IPTC);
    EXPECT_EQ(tags.size(), 3u) << "one tag per key";
    const std::string name = "VERSION_NAME_NEUTRAL VORNEL";
    const std::string version = "VORNEL VERSION_PRO V7.21.03822";
    ASSERT_TRUE(tags.count("OriginatingProgram"));
    EXPECT_EQ(tags.at("OriginatingProgram").second, name) << "untranslated: the keys themselves";
    EXPECT_EQ(tags.at("OriginatingProgram").first, name.size() + 1) << "the closing zero counts";
    ASSERT_TRUE(tags.count("ProgramVersion"));
    EXPECT_EQ(tags.at("ProgramVersion").second, version);
    EXPECT_EQ(tags.at("ProgramVersion").first, version.size() + 1);
    EXPECT_EQ(tags.at("Caption-Abstract").second, "kept");
    FreeImage_Unload(earlier);
    FreeImage_Unload(output);
}

TEST(OutputMetadata, ResolutionFromTheMasterOrThreeHundredDpi)
{
    struct Case { int masterDpi; unsigned dotsPerMetre; const char *why; };
    // Whole dots per metre: 300 / 0.0254 = 11811.02 is cut to 11811, and a master dpi of 0 has to
    // end at the same number.
    const Case cases[] = {
        {0, 11811, "no master: 300 dpi"},
        {72, 2834, "72 / 0.0254 = 2834.6, truncated"},
        {300, 11811, "300 dpi"},
    };
    for (const Case &c : cases) {
        FIBITMAP *source = FreeImage_Allocate(2, 2, 24);
        FIBITMAP *target = FreeImage_Allocate(2, 2, 24);
        CopyImageMetadata(source, target, c.masterDpi);
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(target), c.dotsPerMetre) << c.why;
        EXPECT_EQ(FreeImage_GetDotsPerMeterY(target), c.dotsPerMetre) << c.why;
        FreeImage_Unload(source);
        FreeImage_Unload(target);
    }
}

TEST(OutputMetadata, NullSourceStampsNothing)
{
    FIBITMAP *target = FreeImage_Allocate(2, 2, 24);
    // Compared with its own earlier value instead of 0, so the test need not know what resolution
    // a fresh bitmap starts with.
    const unsigned before = FreeImage_GetDotsPerMeterX(target);
    CopyImageMetadata(nullptr, target, 300);
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(target), before);
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_IPTC, target), 0u);
    // A null target has to be accepted as well; there is nothing to compare afterwards, so
    // returning from both calls is the check.
    CopyImageMetadata(target, nullptr, 300);
    SetResolutionDpi(nullptr, 300);
    FreeImage_Unload(target);
}

TEST(OutputMetadata, IccProfileBytesAndFlagsAreCopied)
{
    FIBITMAP *source = FreeImage_Allocate(2, 2, 24);
    FIBITMAP *target = FreeImage_Allocate(2, 2, 24);
    // The array takes in the closing zero, so the profile is 31 bytes long.
    const char profile[] = "not a real profile, just bytes";
    // FreeImage copies the bytes and hands back the bitmap's own profile record, so the flag set
    // through the pointer belongs to `source`.
    FreeImage_CreateICCProfile(source, (void *)profile, (long)sizeof(profile))->flags = FIICC_COLOR_IS_CMYK;
    CopyImageMetadata(source, target, 0);
    const FIICCPROFILE *copied = FreeImage_GetICCProfile(target);
    ASSERT_EQ(copied->size, (DWORD)sizeof(profile));
    EXPECT_EQ(std::memcmp(copied->data, profile, sizeof(profile)), 0);
    // Unloading a bitmap frees its profile, so shared bytes would be freed twice by the two unload
    // calls below.
    EXPECT_NE(copied->data, FreeImage_GetICCProfile(source)->data) << "a copy, not shared bytes";
    EXPECT_EQ(copied->flags, FIICC_COLOR_IS_CMYK);
    FreeImage_Unload(source);
    FreeImage_Unload(target);
}

TEST(OutputMetadata, ProgramTagsReachTheWrittenFile)
{
    FIBITMAP *output = FreeImage_Allocate(8, 8, 24);
    WriteProgramMetadata(output);
    FIMEMORY *memory = FreeImage_OpenMemory();
    ASSERT_TRUE(FreeImage_SaveToMemory(FIF_JPEG, output, memory, 0));
    // Saving leaves the stream position behind the JPEG data, and loading reads from the current
    // position, so it has to go back to the start.
    FreeImage_SeekMemory(memory, 0, SEEK_SET);
    FIBITMAP *reread = FreeImage_LoadFromMemory(FIF_JPEG, memory, 0);
    ASSERT_NE(reread, nullptr);
    const auto tags = tagsOf(reread, FIMD_IPTC);
    ASSERT_TRUE(tags.count("OriginatingProgram"));
    EXPECT_EQ(tags.at("OriginatingProgram").second, "VERSION_NAME_NEUTRAL VORNEL");
    ASSERT_TRUE(tags.count("ProgramVersion"));
    EXPECT_EQ(tags.at("ProgramVersion").second, "VORNEL VERSION_PRO V7.21.03822");
    FreeImage_Unload(reread);
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(output);
}

} // namespace OutputMetadata_test
