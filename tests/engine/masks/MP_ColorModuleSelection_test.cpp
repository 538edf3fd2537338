// The colour module's selection: the weight of one colour, the value
// fall-off, the weight table of the quantised colours against the single
// weight, and the two masks.
#include "engine/masks/MP_ColorModuleSelection.h"
#include "engine/masks/MP_ColorModuleTables.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace MP_ColorModuleSelection_test
{
namespace
{
// Checks the colour selection by two routes that must agree: a weight computed directly for one
// colour, and a table with one cell per quantised colour. The single weights are pinned to
// hand-worked numbers first, then serve as the reference for the table's cells. The selection mask
// is in turn compared with the table its own call leaves behind. The fall-off and cell tables are
// globals that later builds overwrite, so a test has to read them before building for another
// selection. The pickability mask takes only saturation and value limits and is checked against
// fixed pixels.
struct Selection
{
    float h0, h1, s0, s1, t, k;
    int invert;
};

float weightOf(float r, float g, float b, const Selection &s)
{
    return MP_CM_CalcSelectionWeight(r, g, b, s.h0, s.h1, s.s0, s.s1, s.t, s.k, s.invert);
}

// Fills both global tables for one selection, replacing whatever an earlier call left. Both calls
// get the same threshold, so that the fall-off and the cells describe the same selection.
void buildTable(const Selection &s)
{
    MP_CM_CreateValueLut(s.t);
    MP_CM_CreateRGBTable(s.h0, s.h1, s.s0, s.s1, s.t, s.k, s.invert);
}

// Distance of x from the nearest of the edges, on the hue circle.
float circleDistance(float x, std::initializer_list<float> edges)
{
    float best = 1.0f;
    for (float e : edges) {
        float d = std::fabs(x - e);
        // The shorter way round the circle wins: for x 0.98 and an edge at 0.02 the direct
        // difference is 0.96, while the way across 0 is 1 - 0.96 = 0.04.
        d = std::fmin(d, 1.0f - std::fmod(d, 1.0f));
        best = std::fmin(best, d);
    }
    return best;
}

// Colours spread over the whole cube, different in every pixel of a row.
std::vector<uint16_t> colourField(int width, int height)
{
    std::vector<uint16_t> image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t *p = &image[((size_t)y * width + x) * 3];
            // The factors of x are odd, so modulo 65536 no channel value repeats within a row of
            // up to 65536 pixels; the mask with 0xFFFF does the wrapping.
            p[0] = (uint16_t)((x * 2521 + y * 977) & 0xFFFF);
            p[1] = (uint16_t)((x * 7919 + y * 3301) & 0xFFFF);
            p[2] = (uint16_t)((x * 104729 + y * 15013) & 0xFFFF);
        }
    return image;
}

class ColorModuleSelection : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(ColorModuleSelection, SingleColourWeights)
{
    // A lower hue bound above the upper one means a window across 0: here 0.9 to 1 and 0 to 0.1.
    // Green, at hue 1/3, lies outside.
    const Selection wrapHard{0.9f, 0.1f, 0.0f, 1.0f, 0.0f, 0.0f, 0};
    const Selection redSoft{0.9f, 0.1f, 0.5f, 1.0f, 0.0f, 1.0f, 0};
    // Hue and saturation admit every colour, so only the value threshold can lower the weight.
    const Selection all{0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 0.0f, 0};
    struct Case { const char *why; float r, g, b; Selection sel; float weight; };
    const Case cases[] = {
        {"red inside a window through red", 1.0f, 0.0f, 0.0f, wrapHard, 1.0f},
        {"green outside it", 0.0f, 1.0f, 0.0f, wrapHard, 0.0f},
        {"hue 0.95 inside it", 1.0f, 0.0f, 0.3f, wrapHard, 1.0f},
        // Saturation 0.25, half the margin 0.5 below s0: membership 0.5, squared.
        {"soft saturation margin", 1.0f, 0.75f, 0.75f, redSoft, 0.25f},
        {"value 0.25 below threshold 0.5", 0.25f, 0.25f, 0.25f, all, 0.9375f},
        {"black below threshold", 0.0f, 0.0f, 0.0f, all, 0.0f},
        {"value above threshold", 0.75f, 0.75f, 0.75f, all, 1.0f},
        {"unselected, inverted", 0.0f, 1.0f, 0.0f, {0.9f, 0.1f, 0.0f, 1.0f, 0.0f, 0.0f, 1}, 1.0f},
        {"selected, inverted", 1.0f, 0.0f, 0.0f, {0.9f, 0.1f, 0.0f, 1.0f, 0.0f, 0.5f, 1}, 0.0f},
        {"hard edge without softness", 1.0f, 0.75f, 0.75f, {0.9f, 0.1f, 0.5f, 1.0f, 0.0f, 0.0f, 0}, 0.0f},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(weightOf(c.r, c.g, c.b, c.sel), c.weight, 1e-5f) << c.why;
}

TEST_F(ColorModuleSelection, ValueFallOffTable)
{
    // The table is indexed by the 16-bit value: 16384 / 65535 is about 0.25, and 32768 / 65535 is
    // just above 0.5, so that entry is already at full weight.
    MP_CM_CreateValueLut(0.5f);
    EXPECT_EQ(MP_SharedLut[0], 0.0f);
    EXPECT_NEAR(MP_SharedLut[16384], 0.9375f, 1e-4f); // value 0.25
    EXPECT_EQ(MP_SharedLut[32768], 1.0f);             // at the threshold
    EXPECT_EQ(MP_SharedLut[65535], 1.0f);
    // A threshold of 0 keeps every value.
    MP_CM_CreateValueLut(0.0f);
    EXPECT_EQ(MP_SharedLut[0], 1.0f);
}

// Every quantised colour's cell against the single weight of its colour
// k / 127. The cells hold truncated 16-bit hues and values, so colours within
// a step of an edge may fall on either side of it.
TEST_F(ColorModuleSelection, TableAgreesWithSingleWeightInEveryCell)
{
    // The tolerance is in 16-bit weight units. A hard window has only the weights 0 and 65535 and
    // must match exactly; on a soft slope the truncated hue and value shift the weight slightly,
    // so 96 of 65535 is allowed.
    struct Case { const char *why; Selection sel; int tolerance; };
    const Case cases[] = {
        {"hard window through red", {0.9f, 0.1f, 0.0f, 1.0f, 0.0f, 0.0f, 0}, 0},
        {"soft window through red", {0.8f, 0.05f, 0.3f, 0.7f, 0.0f, 0.6f, 0}, 96},
        {"soft window near red, margin across 0", {0.02f, 0.2f, 0.3f, 0.8f, 0.3f, 1.0f, 0}, 96},
        {"soft window reaching 1 with its margin", {0.7f, 0.98f, 0.1f, 0.9f, 0.2f, 0.5f, 1}, 96},
    };
    const float step = 0.007874016f;
    for (const Case &c : cases) {
        const Selection &s = c.sel;
        buildTable(s);
        // Softness widens the window by half its amount in saturation, and by that margin divided
        // by 2 pi in hue. Softness 0.6 gives 0.3 and about 0.048.
        const float cs = s.k / 2.0f, ch = cs / 6.2831855f;
        int compared = 0;
        for (int r = 0; r < 128; ++r)
            for (int g = 0; g < 128; ++g)
                for (int b = 0; b < 128; ++b) {
                    float h, sat, v;
                    MP_RGBtoHSVInline(r * step, g * step, b * step, h, sat, v);
                    const float near = 2.0f / 65535.0f;
                    // Cells within two 16-bit steps of a window edge or of the outer end of a
                    // margin are left out, since truncation may move them across it.
                    if (circleDistance(h, {s.h0, s.h1, s.h0 - ch, s.h1 + ch}) < near ||
                        std::fabs(sat - s.s0) < near || std::fabs(sat - s.s1) < near ||
                        std::fabs(sat - (s.s0 - cs)) < near || std::fabs(sat - (s.s1 + cs)) < near)
                        continue;
                    const int expected = (int)(weightOf(r * step, g * step, b * step, s) * 65535.0f);
                    // Blue runs fastest: cell (1, 2, 3) is at 16384 + 256 + 3 = 16643.
                    const int cell = MP_CMRGBTable[(r * 128 + g) * 128 + b];
                    ASSERT_NEAR(cell, expected, c.tolerance)
                        << c.why << ": cell " << r << "," << g << "," << b << " hue " << h << " sat " << sat;
                    ++compared;
                }
        // Keeps the skipping from emptying the test: of 128 x 128 x 128 = 2097152 cells at most
        // 97151 may be left out. The first case already loses the 48769 cells with a zero channel,
        // whose saturation lies on an edge at 0 or 1.
        EXPECT_GT(compared, 2000000) << c.why;
    }
}

TEST_F(ColorModuleSelection, SelectionMaskReadsTheTableCellOfEachPixel)
{
    const int width = 37, height = 23;
    const std::vector<uint16_t> image = colourField(width, height);
    const Selection sel{0.9f, 0.2f, 0.2f, 0.9f, 0.3f, 0.5f, 0};
    std::vector<uint16_t> mask(width * height, 1);
    // No table is built beforehand: the call itself must leave the table of this selection, which
    // the loop below reads.
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(sel.h0, sel.h1, sel.s0, sel.s1, sel.t, sel.k, sel.invert,
                                                image.data(), mask.data(), width, height),
              MP_SUCCESS);
    int selected = 0;
    for (int i = 0; i < width * height; ++i) {
        const uint16_t *p = &image[(size_t)i * 3];
        ASSERT_EQ(mask[i], MP_CMRGBTable[MP_CM_TableCell(p[0], p[1], p[2])]) << i;
        selected += mask[i] > 0;
    }
    // The field must hold both selected and unselected pixels, or a constant mask could pass.
    EXPECT_GT(selected, 0);
    EXPECT_LT(selected, width * height);

    // Every job of the interleaved rows writes only its own rows.
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        std::vector<uint16_t> out(width * height, 7);
        MP_CM_CreateGrey16MaskBySelection(sel.h0, sel.h1, sel.s0, sel.s1, sel.t, sel.k, sel.invert, image.data(),
                                          out.data(), width, height);
        return testsupport::BytesOf(out);
    }));

    // Inverted, an unselected colour (pure green) is fully in the mask and the table.
    const uint16_t green[3] = {0, 65535, 0};
    uint16_t value = 0;
    // This replaces the table of the selection above, so it has to follow the comparisons that
    // read it.
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.9f, 0.1f, 0.0f, 1.0f, 0.0f, 0.0f, 1, green, &value, 1, 1),
              MP_SUCCESS);
    EXPECT_EQ(value, 65535);
    EXPECT_EQ(MP_CMRGBTable[MP_CM_TableCell(0, 65535, 0)], 65535);
}

// The mask is 65535 where a pixel is too grey or too dark to pick, and 0 where it can be picked.
// 5000 / 65535 is a value of about 0.076, below 0.1; the pale pixel has saturation 10000 / 60000,
// about 0.17, and passes.
TEST_F(ColorModuleSelection, PickabilityMask)
{
    struct Case { const char *why; uint16_t r, g, b; uint16_t expected; };
    const Case cases[] = {
        {"black", 0, 0, 0, 65535},
        {"mid grey", 32768, 32768, 32768, 65535},
        {"white", 65535, 65535, 65535, 65535},
        {"saturated but dark (value < 0.1)", 5000, 0, 0, 65535},
        {"saturated red", 65535, 0, 0, 0},
        {"saturated mid blue", 1000, 2000, 40000, 0},
        {"pale but above saturation 0.1", 60000, 50000, 50000, 0},
    };
    const int n = (int)(sizeof(cases) / sizeof(cases[0]));
    // The fill 1234 is neither expected result, so a row that no job writes fails.
    std::vector<uint16_t> image, mask(n, 1234);
    for (const Case &c : cases)
        image.insert(image.end(), {c.r, c.g, c.b});
    // One column of cases: each row a job of its own at several threads.
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, image.data(), mask.data(), 1, n),
              MP_SUCCESS);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(mask[i], cases[i].expected) << cases[i].why;
}

TEST_F(ColorModuleSelection, NullImagesAreRefusedByBothMasks)
{
    uint16_t pixel[3] = {1, 2, 3};
    uint16_t target = 77;
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, nullptr, &target, 1, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, pixel, nullptr, 1, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1, 0.1f, 1, nullptr, &target, 1, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1, 0.1f, 1, pixel, nullptr, 1, 1), MP_ZEROPOINTER);
    // A refused call must return before it writes to the mask it was given.
    EXPECT_EQ(target, 77);
}

} // namespace MP_ColorModuleSelection_test
