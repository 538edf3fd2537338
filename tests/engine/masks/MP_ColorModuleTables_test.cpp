// The colour module's quantised HSV table and the stencil search presets.
#include "engine/masks/MP_ColorModuleTables.h"
#include "engine/masks/MP_StencilPreset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace MP_ColorModuleTables_test
{
namespace
{
const uint16_t *cell(int r, int g, int b)
{
    return MP_CMHSVTable + ((size_t)(r * 128 + g) * 128 + b) * 3;
}
} // namespace

TEST(ColorModuleHSVTable, CellsHoldTruncatedHueSaturationValue)
{
    MP_CM_CreateHSVTable();
    struct Case { int r, g, b; uint16_t h, s, v; };
    const Case cases[] = {
        {127, 0, 0, 0, 65535, 65535},       // pure red, the cell of (65535, 0, 0)
        {0, 127, 0, 21845, 65535, 65535},   // green: hue 1/3
        {0, 0, 127, 43689, 65535, 65535},   // blue: 2/3 computed as 1 - 1/3 lands just below
        {64, 64, 64, 0, 0, 33025},          // grey 64 / 127
        {0, 0, 0, 0, 0, 0},                 // black
        {127, 127, 0, 10922, 65535, 65535}, // yellow: hue 1/6
    };
    for (const Case &c : cases) {
        const uint16_t *hsv = cell(c.r, c.g, c.b);
        EXPECT_EQ(hsv[0], c.h) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(hsv[1], c.s) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(hsv[2], c.v) << c.r << "," << c.g << "," << c.b;
    }
    // A 16-bit pixel reads its cell by the top seven bits of each channel.
    const int R = 65535, G = 0, B = 0;
    EXPECT_EQ(MP_CMHSVTable[((R >> 9) * 16384 + (G >> 9) * 128 + (B >> 9)) * 3 + 2], 65535);
}

// The engine's start builds the table on a thread of its own; whoever reads
// it after waiting must find every cell as the banded build writes it.
TEST(ColorModuleHSVTable, BackgroundBuildMatchesTheBandedOne)
{
    MP_CM_CreateHSVTable();
    const std::vector<uint16_t> banded(MP_CMHSVTable, MP_CMHSVTable + MP_CM_TABLE_CELLS * 3);
    std::fill(MP_CMHSVTable, MP_CMHSVTable + MP_CM_TABLE_CELLS * 3, uint16_t(0x5a5a));
    MP_CM_StartHSVTable();
    MP_CM_AwaitHSVTable();
    EXPECT_TRUE(std::equal(banded.cbegin(), banded.cend(), MP_CMHSVTable));
}

TEST(StencilPreset, NumbersSelectRingsAndDensity)
{
    struct Case { int preset; int rings; float outer; float density; };
    const Case cases[] = {
        {1, 5, 1.0f, 0.25f},
        {4, 11, 1.2f, 0.4f},
        {7, 11, 1.2f, 0.4f},  // unknown number: the previous preset stays
        {-5, 3, 1.0f, 0.2f},  // negative numbers act like 0
        {99, 2, 1.0f, 0.1f},
        {100, 3, 1.0f, 0.2f},
        {3, 9, 1.1f, 0.35f},
    };
    for (const Case &c : cases) {
        MP_UI_SetStencilPreset(c.preset);
        EXPECT_EQ(MP_StencilSearchPreset.m_iRings, c.rings) << c.preset;
        EXPECT_EQ(MP_StencilSearchPreset.m_fOuterFactor, c.outer) << c.preset;
        EXPECT_EQ(MP_StencilSearchPreset.m_fDensity, c.density) << c.preset;
        EXPECT_EQ(MP_StencilSearchPreset.m_fInnerFactor, 0.75f) << c.preset;
    }
    MP_UI_SetStencilPreset(1); // the state of a started engine
}

} // namespace MP_ColorModuleTables_test
