// Position picker preview and its primitives.
#include "engine/view/MP_PositionPicker.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <vector>

namespace MP_PositionPicker_test
{
using namespace testsupport;

namespace
{
class PositionPicker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureEngineStarted();
        MP_UI_SetPickerHandleSize(3);
    }
};

ImageARGB32 draw(int mode, int positionType, std::vector<float> points, int channel = 0)
{
    ImageARGB32 out(64, 48, 1, 0);
    EXPECT_EQ(MP_DrawPositionPicker(0, 0, nullptr, 64, 48, out.data(), points.data(), 0x2E00, 0x2E00, 0x2E00, 1, 0,
                                    mode, positionType, channel, 0),
              0);
    return out;
}

int countHandles(const ImageARGB32 &p)
{
    int white = 0;
    for (uint32_t v : p.pixels)
        white += v == 0xFFFFFFFFu ? 1 : 0;
    return white;
}
} // namespace

TEST_F(PositionPicker, LinesAndHandles)
{
    // Coincident points: no line, only the two handles (5 x 5 white insides).
    const ImageARGB32 coincident = draw(1, 0, {0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(countHandles(coincident), 25);
    EXPECT_NE(coincident.at(5, 24), 0xFFCBCBCBu) << "no thick line";
    const ImageARGB32 line = draw(1, 0, {0.25f, 0.5f, 0.75f, 0.5f});
    EXPECT_EQ(line.at(1, 24), 0xFFCBCBCBu) << "the line runs past both points to the edge";

    // A handle on the edge is moved one pixel inside: centre (1, 1).
    std::vector<uint16_t> img(10 * 10 * 3, 0);
    MP_DrawPickerHandle(0, 0, 10, 10, 10, 1, img.data());
    EXPECT_EQ(img[(1 * 10 + 1) * 3], 0xFFFF);
    EXPECT_EQ(img[(0 * 10 + 1) * 3], 0x3FFF) << "edge of the square";
    EXPECT_EQ(img[(0 * 10 + 0) * 3], 0) << "corners are left out";

    // Position type 1 (light source): no crosshair, no handle.
    EXPECT_EQ(countHandles(draw(0, 1, {0.5f, 0.5f})), 0);
    EXPECT_GT(countHandles(draw(0, 0, {0.5f, 0.5f})), 25) << "plain: crosshair and handle";
}

TEST_F(PositionPicker, SplineBarAndOutOfRangeCurve)
{
    // A curve that rises above 1 in the middle.
    const std::vector<float> points = {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 1.4f, 0.6f, 1.4f, 0.8f, 0.5f, 1.0f, 1.0f};
    const ImageARGB32 p = draw(3, 0, points, 0);
    // First bar row (36): (77823 - N) >> 1 falling from 38911 toward 6144
    // (columns off the grid).
    for (int x : {1, 62}) {
        const int N = (int)((float)x / 64.0f * 65535.0f);
        EXPECT_EQ(p.at(x, 36) & 0xFF, (uint32_t)(((77823 - N) >> 1) >> 8)) << x;
    }
    // Out of range above: drawn on the top rows in (52000, 22000, 16000).
    const uint32_t over = 0xFF000000u | (52000u >> 8) << 16 | (22000u >> 8) << 8 | (16000u >> 8);
    bool topHasOver = false;
    for (int x = 0; x < 64; ++x)
        topHasOver = topHasOver || p.at(x, 0) == over;
    EXPECT_TRUE(topHasOver);
    EXPECT_EQ(MP_DrawPositionPicker(0, 0, nullptr, 64, 48, nullptr, points.data(), 0, 0, 0, 1, 0, 3, 0, 0, 0),
              MP_ZEROPOINTER);
}

} // namespace MP_PositionPicker_test
