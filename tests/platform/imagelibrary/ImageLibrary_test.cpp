// The image library loaded on first use: its entry points reach the
// library's own functions, and the libraries it brought in can be asked for
// their functions, too.
#include "platform/imagelibrary/ImageLibrary.h"

#include <FreeImage.h>

#include <gtest/gtest.h>

#include <cstring>

namespace ImageLibrary_test
{
TEST(ImageLibrary, EntryPointsReachTheLibrarysOwnFunctions)
{
    platform::LoadImageLibrary();
    using VersionFunction = const char *(*)();
    auto version = reinterpret_cast<VersionFunction>(platform::FindImageLibrarySymbol("FreeImage_GetVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_STREQ(FreeImage_GetVersion(), version());

    // A round trip through several entry points: what one call made, the
    // next ones read back.
    FIBITMAP *bitmap = FreeImage_Allocate(7, 5, 24);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 7u);
    EXPECT_EQ(FreeImage_GetHeight(bitmap), 5u);
    EXPECT_EQ(FreeImage_GetBPP(bitmap), 24u);
    std::memset(FreeImage_GetScanLine(bitmap, 2), 0x5a, 3);
    RGBQUAD colour{};
    ASSERT_TRUE(FreeImage_GetPixelColor(bitmap, 0, 2, &colour));
    EXPECT_EQ(colour.rgbRed, 0x5a);
    FreeImage_Unload(bitmap);
}

TEST(ImageLibrary, FindsFunctionsOfTheLibrariesItBroughtIn)
{
    // FreeImage reads TIFFs through the system's TIFF library, whose message
    // handlers the program replaces.
    EXPECT_NE(platform::FindImageLibrarySymbol("TIFFSetWarningHandler"), nullptr);
    EXPECT_EQ(platform::FindImageLibrarySymbol("FreeImage_NoSuchFunction"), nullptr);
}
} // namespace ImageLibrary_test
