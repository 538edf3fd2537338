// Widget graphics: pixel loupe, brush stamp, sigmoid curve and the colour
// wheel's colour-to-position search.
#include "engine/view/MP_WidgetGraphics.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/start/MP_Engine.h"
#include "engine/view/MP_ColorWheel.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <vector>

namespace MP_WidgetGraphics_test
{
using namespace testsupport;

TEST(WidgetGraphics, PixelLoupeFramesEachCellAndTheCentreInWhite)
{
    std::vector<uint32_t> cells(49);
    for (int i = 0; i < 49; ++i)
        cells[(size_t)i] = 0x00010000u * (uint32_t)i;
    ImageARGB32 out(105, 105, 1, 0);
    MP_DrawPixelLoupe(105, 105, 7, 7, cells.data(), out.data());
    struct Case { int x, y; uint32_t expected; const char *why; };
    const Case cases[] = {
        {52, 45, 0xFFFFFFFFu, "top border of the centre cell"},
        {15, 15, 0xFF2E2E2Eu, "corner of cell (1, 1)"},
        {0, 50, 0xFFFFFFFFu, "picture edge"},
        {20, 20, 0xFF000000u | 0x00010000u * 8, "inside cell (1, 1)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(out.at(c.x, c.y), c.expected) << c.why;
    ImageARGB32 untouched(105, 105, 1, 3u);
    MP_DrawPixelLoupe(105, 105, 0, 7, cells.data(), untouched.data());
    EXPECT_EQ(untouched.at(50, 50), 3u);
}

TEST(WidgetGraphics, BrushStampFallsFromTheCentreAndIsKept)
{
    EnsureEngineStarted();
    MP_DrawPreviewLabel(129, 129, 10, 20, 30, 1.0f);
    ASSERT_NE(MP_PreviewStampBuffer, nullptr);
    EXPECT_EQ(MP_PreviewStampBuffer[64 * 129 + 64], 31u << 24 | 0x0A141Eu) << "centre";
    EXPECT_EQ(MP_PreviewStampBuffer[64 * 129 + 0], 0u) << "distance 64.5 from the centre";
    EXPECT_EQ(MP_PreviewStampBuffer[0], 0u) << "corner";
    // The same arguments again leave the buffer as it is.
    MP_PreviewStampBuffer[0] = 0x12345678u;
    MP_DrawPreviewLabel(129, 129, 10, 20, 30, 1.0f);
    EXPECT_EQ(MP_PreviewStampBuffer[0], 0x12345678u);
    MP_DrawPreviewLabel(129, 129, 10, 20, 30, 0.5f);
    EXPECT_EQ(MP_PreviewStampBuffer[0], 0u) << "a new strength redraws";
    // The engine releases the stamp when it shuts down.
    const int threads = MP_UI_GetThreadCount();
    MP_UI_Exit();
    EXPECT_EQ(MP_PreviewStampBuffer, nullptr);
    // Back to the engine the test program started.
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetDebugLevel(0);
}

TEST(WidgetGraphics, SigmoidCurveFillsTheAreaUnderIt)
{
    EnsureEngineStarted();
    MP_UI_SetBackgroundColor(0x2E2E2E);
    ImageARGB32 out(60, 40, 1, 0);
    ASSERT_EQ(MP_DrawSigmoidCurve(out.data(), 60, 40, 60, 0.5f), 0);
    EXPECT_EQ(out.at(59, 39), 0xFF000000u | (uint32_t)(59 * 255 / 60) * 0x010101u) << "right edge: y = 1";
    EXPECT_EQ(out.at(1, 1), 0xFF2E2E2Eu) << "above the curve at the left";
    EXPECT_EQ(out.at(14, 20), 0xFF808080u) << "grid column 14 above the curve";
    EXPECT_EQ(MP_DrawSigmoidCurve(nullptr, 60, 40, 60, 0.5f), MP_ZEROPOINTER);
}

TEST(WidgetGraphics, ColourWheelSearchFindsTheNearestPosition)
{
    struct Case { float r, g, b, x, y; const char *why; };
    const Case cases[] = {
        {1, 1, 1, 0.5f, 0.5f, "white: the centre"},
        {0, 0, 0, 0.0f, 0.0f, "black: the first coarse position (outside the circle)"},
        {0.5f, 0.25f, 0.25f, 0.5f, 0.25f, "half-value red: half way up"},
    };
    for (const Case &c : cases) {
        float x = -1, y = -1;
        MP_ColorWheelRGBToPos(c.r, c.g, c.b, &x, &y);
        EXPECT_FLOAT_EQ(x, c.x) << c.why;
        EXPECT_FLOAT_EQ(y, c.y) << c.why;
    }
}

} // namespace MP_WidgetGraphics_test
