// The sixteen-colour look against a slow reference of its cells and nearest
// palette colour, the cell sizes of the "Raster" slider, the layer opacity
// and the progress reports.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_calcPixelC64_test
{
namespace
{
using testsupport::ImageRGB16;

// The home computer's sixteen colours, 8 bits per channel.
const int kColours[16][3] = {
    {0, 0, 0},     {255, 255, 255}, {104, 55, 43},  {112, 164, 178}, {111, 61, 134},  {88, 141, 67},
    {53, 40, 121}, {184, 199, 111}, {111, 79, 37},  {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149},
};

// Unset parameters are 0. The opacity is a percentage, and at its default of 100 the output is the
// pure palette picture that reference() describes.
std::unique_ptr<MP_Params> record(float raster, float opacityPercent = 100.0f)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = raster;
    params->p[1][1] = opacityPercent;
    return params;
}

// A failing status is recorded with EXPECT_EQ, so the test goes on and still gets an image, black
// where the kernel wrote nothing.
ImageRGB16 run(const MP_Params &base, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(base); // the driver rewrites its geometry row
    ImageRGB16 out(source.width, source.height, 3, 0);
    EXPECT_EQ(MP_calcPixelC64(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                              params.get()),
              MP_SUCCESS);
    return out;
}

// The reference: cells of e rows by 2e columns from the top left corner,
// the truncated mean of each channel over the cell in 8 bits, the palette
// colour at the smallest squared distance (the first of equals), times 256.
ImageRGB16 reference(const ImageRGB16 &source, int e)
{
    ImageRGB16 out(source.width, source.height, 3, 0);
    for (int top = 0; top < source.height; top += e)
        for (int left = 0; left < source.width; left += 2 * e) {
            // Cells that cross the right or bottom edge are cut to the image and averaged over the
            // pixels they have left. At e = 3 and width 41 there are six full cells of 6 columns
            // and one of 5.
            const int bottom = std::min(top + e, source.height);
            const int right = std::min(left + 2 * e, source.width);
            long long sum[3] = {0, 0, 0};
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += source.at(x, y, c);
            const long long count = (long long)(bottom - top) * (right - left);
            int best = 0;
            // A negative distance means no colour has been tried yet, so the first palette entry
            // is always taken.
            long long bestDistance = -1;
            for (int i = 0; i < 16; ++i) {
                long long d = 0;
                for (int c = 0; c < 3; ++c) {
                    // Two integer divisions truncate in turn, first to the 16-bit mean and then to
                    // 8 bits. A mean of 32768 gives 128 and 65535 gives 255. Rounding either step
                    // could push a cell to another palette colour.
                    const long long diff = sum[c] / count / 256 - kColours[i][c];
                    d += diff * diff;
                }
                // The strict comparison keeps the lower palette index on a tie, so the order of
                // the entries in kColours is part of the expected result.
                if (bestDistance < 0 || d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    for (int c = 0; c < 3; ++c)
                        out.at(x, y, c) = (uint16_t)(kColours[best][c] * 256);
        }
    return out;
}

class C64 : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(C64, GreyAndWhiteCells)
{
    struct Case
    {
        uint16_t value;
        uint16_t expected;
        const char *why;
    };
    const Case cases[] = {
        {32768, 27648, "mean 128: grey 108 at distance 1200 beats grey 149 at 1323"},
        {65535, 65280, "white is 255 * 256, not 65535"},
        {0, 0, "black"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // 13 x 8 is not a multiple of the 6 x 3 cells, so cut cells occur at both edges. On a flat
        // image they have to give the same colour as full ones, which fails if they divide by the
        // full cell's pixel count.
        const ImageRGB16 out = run(*record(0.2222f), testsupport::MakeFlatRGB16(13, 8, c.value, c.value, c.value));
        for (uint16_t v : out.pixels)
            ASSERT_EQ(v, c.expected);
    }
}

// Compares whole images on noise, where a wrong cell size or a shifted grid changes the means.
// Sums and distances are integers, so the match is exact. Cut cells appear in several cases: at 47
// x 31 with 20 x 10 cells, the last column of cells is 7 wide and the last row 1 high.
TEST_F(C64, RasterSetsTheCellSize)
{
    struct Case
    {
        float raster;
        int cellHeight; // the width is twice this
        int width, height;
        const char *why;
    };
    const Case cases[] = {
        {0.0f, 1, 9, 5, "finest raster: 1 x 2 cells, a one-column cell at the right edge"},
        {0.2222f, 3, 41, 23, "the default: 3 x 6 cells, smaller cells at the right and bottom"},
        {1.0f, 10, 47, 31, "coarsest raster: 10 x 20 cells"},
        {1.0f, 10, 7, 12, "narrower than a cell: one cell per cell row"},
        {-4.0f, 1, 6, 4, "a record below the slider's range keeps the finest raster"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const ImageRGB16 source = testsupport::MakeNoiseRGB16(c.width, c.height, 3u);
        const ImageRGB16 out = run(*record(c.raster), source);
        EXPECT_TRUE(out.pixels == reference(source, c.cellHeight).pixels);
    }
}

// Uses the plain run as the effect layer. This loses nothing, because palette values times 256 are
// whole numbers that need no rounding before the mix.
TEST_F(C64, HalfOpacityMixesTheCellsWithTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(31, 17, 9u);
    const ImageRGB16 plain = run(*record(0.2222f), source);
    const ImageRGB16 mixed = run(*record(0.2222f, 50.0f), source);
    // The blended step in float: S and E times 1/65535, (1 - a) S + a E,
    // clamped, times 65535, truncated.
    const float toUnit = 0x1.0001p-16f;
    for (size_t i = 0; i < mixed.pixels.size(); ++i) {
        const float v = 0.5f * ((float)source.pixels[i] * toUnit) + 0.5f * ((float)plain.pixels[i] * toUnit);
        ASSERT_EQ(mixed.pixels[i], (int)((v < 1.0f ? v : 1.0f) * 65535.0f)) << "sample " << i;
    }
}

// A report needs a cell row whose last line is a multiple of 1024. With three-row cells 1024 and
// 2048 fall inside a cell, and 3072 = 3 * 1024 is the first that fits. The value is finished rows
// over image height, so 3072 of 3100 rows give about 0.991, and the cut last cell row at 3100 adds
// no report.
TEST_F(C64, ReportsProgressWhereACellRowEndsOnAMultipleOf1024Rows)
{
    struct Case
    {
        float raster;
        int height;
        std::vector<float> expected;
        const char *why;
    };
    const Case cases[] = {
        {0.0f, 1023, {}, "below 1024 rows: no report"},
        {0.0f, 2048, {0.5f, 1.0f}, "one-row cells end on 1024 and 2048"},
        {0.2222f, 3100, {3072.0f / 3100.0f}, "three-row cells end on a multiple of 1024 only at 3072"},
    };
    // Saved because the loop changes the engine's own thread count, which would otherwise carry
    // over into later tests.
    const int threads = MP_UI_GetThreadCount();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // The same list of reports is expected from one thread and from three, so splitting the
        // rows among threads must not add, drop or reorder any.
        for (int t : {1, 3}) {
            MP_UI_SetThreadCount(t);
            MP_SetProgressMapping(0, 0.0f, 1.0f);
            MP_UI_ResetProgress();
            // Created after the reset and before the run, and new for each pass, so it holds the
            // reports of this run only.
            testsupport::ProgressRecorder sink;
            const ImageRGB16 source = testsupport::MakeNoiseRGB16(4, c.height, 1u);
            const ImageRGB16 out = run(*record(c.raster), source);
            EXPECT_EQ(sink.progressValues(), c.expected);
            // With several threads the picture is checked too, since a split in the middle of a
            // cell row would change that cell's mean.
            if (t == 3) {
                EXPECT_TRUE(out.pixels == reference(source, c.raster == 0.0f ? 1 : 3).pixels);
            }
        }
    }
    // Reached even after a mismatch, because the checks above are EXPECT and do not leave the test
    // early. Changing them to ASSERT would skip this clean-up.
    MP_SetProgressMapping(-1, 0.0f, 1.0f);
    MP_UI_SetThreadCount(threads);
}

} // namespace MP_calcPixelC64_test
