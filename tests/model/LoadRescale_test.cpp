// Load rescaling, thumbnail size and the filter-mode test.
#include "model/LoadRescale.h"

#include "model/imagefiles/RAWLoadSettings.h"
#include "tests/support/FakeMainWindowServices.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

namespace LoadRescale_test
{
using namespace testsupport;

TEST(LoadRescale, SizesFromThePercentageWithinTheLimits)
{
    // RescaleLoadedImage takes no services argument, yet the plugin type set on this object
    // further down changes its result. The object therefore has to stay alive across the calls.
    CFakeMainWindowServices services;
    struct Case { double percentage; int w, h; int forcedW, forcedH; int expectedW, expectedH; const char *why; };
    // The percentage counts pixels, so each side scales with its square root: 25 % gives 0.5, and
    // 2400 x 1600 becomes 1200 x 800. At 1 %, 1000 x 800 would shrink to 100 x 80; lifting the
    // smaller side to 500.25 makes the larger one 625.3, hence 625 x 500. The forced 700 x 300
    // keeps its 300 although that is below the minimum.
    const Case cases[] = {
        {100, 1200, 800, 0, 0, 1200, 800, "100 %: the same bitmap"},
        {25, 2400, 1600, 0, 0, 1200, 800, "25 % of the pixels: half the sides"},
        {1, 1000, 800, 0, 0, 625, 500, "the smaller side lifted to 500.25"},
        {100, 600, 400, 700, 300, 700, 300, "a forced size wins over the minimum side"},
    };
    for (const Case &c : cases) {
        SRAWLoadSettings settings;
        settings.m_pScaleSpinBox = c.percentage;
        FIBITMAP *b = FreeImage_Allocate(c.w, c.h, 24);
        FIBITMAP *result = RescaleLoadedImage(settings, b, 0.0f, c.forcedW, c.forcedH);
        ASSERT_NE(result, nullptr) << c.why;
        EXPECT_EQ((int)FreeImage_GetWidth(result), c.expectedW) << c.why;
        EXPECT_EQ((int)FreeImage_GetHeight(result), c.expectedH) << c.why;
        if (c.expectedW == c.w && c.expectedH == c.h) {
            EXPECT_EQ(result, b) << c.why;
        }
        FreeImage_Unload(result);
    }
    // Filter mode keeps 100 % whatever the window says.
    services.m_strPluginType = "FILTER";
    SRAWLoadSettings quarter;
    quarter.m_pScaleSpinBox = 25;
    FIBITMAP *b = FreeImage_Allocate(1200, 800, 24);
    EXPECT_EQ(RescaleLoadedImage(quarter, b, 0.0f, 0, 0), b);
    FreeImage_Unload(b);
    EXPECT_EQ(RescaleLoadedImage(quarter, nullptr, 0.0f, 0, 0), nullptr);
}

TEST(LoadRescale, HugeRequestsStayBelowFourGibibytesOfRGB16)
{
    CFakeMainWindowServices services;
    SRAWLoadSettings settings;
    float w = 0, h = 0;
    CalcLoadedImageSize(settings, 40000, 30000, 0.0f, 0, 0, &w, &h);
    // 715827881 pixels of 6 bytes are 4294967286 bytes, just under 2^32 = 4294967296. The request
    // of 40000 x 30000 is 1.2 billion pixels, so it has to shrink.
    EXPECT_LE((double)w * (double)h, 715827881.0);
    // Even if a step shortens both sides, it keeps 0.995 * 0.995 = 0.990025 of the area, so
    // stopping at the first size that fits stays above 0.99 of the limit.
    EXPECT_GT((double)w * (double)h, 715827881.0 * 0.99) << "reduced in steps of 0.995, not more";
}

TEST(LoadRescale, FilterModeIsTheExactPluginType)
{
    CFakeMainWindowServices services;
    struct Case { const char *type; bool filter; };
    for (const Case &c : {Case{"FILTER", true}, Case{"filter", false}, Case{"FILTER ", false}, Case{"", false}}) {
        services.m_strPluginType = c.type;
        EXPECT_EQ(IsFilterMode(), c.filter) << "'" << c.type << "'";
    }
}

TEST(LoadRescale, ThumbnailCoversTheSmallPreview)
{
    int w = 0, h = 0;
    EXPECT_EQ(CalcThumbnailSize(100, 100, &w, &h), 100.0f);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 100);
    CalcThumbnailSize(1600, 1200, &w, &h);
    EXPECT_EQ(w, 160);
    EXPECT_EQ(h, 120);
    // Both size pointers may be null; the call only has to get through without writing to them.
    CalcThumbnailSize(1600, 1200, nullptr, nullptr);
}

} // namespace LoadRescale_test
