// Kernel sharpen and the pieces it shares with the per-channel sharpener:
// the level list, the radius limits, the estimate split, the estimate
// against a slow reference, the shaping, the two convolution paths, the
// factor, and the driver on the images where it must change nothing.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/KernelSharpen.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

namespace MP_calcPixelKernelSharpen_test
{
using testsupport::ImageRGB16;

namespace
{
// The operator's defaults, full opacity, no geometry.
std::unique_ptr<MP_Params> Defaults()
{
    auto p = std::make_unique<MP_Params>();
    // Fields not set below stay 0, among them the second column of the slider rows.
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    // The first is the radius and the fourth the fineness; the level list test uses the same 0.5
    // and 0.499 as its defaults case. The second mixes the detail plane into the estimate, and at
    // 0 only the luminance plane counts.
    const float sliders[7] = {0.5f, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f};
    for (int i = 0; i < 7; ++i)
        p->p[i][0] = sliders[i];
    // Opacity in percent. Together with layer method 0 it skips the final blend, so tests see the
    // sharpened image itself.
    p->p[7][1] = 100.0f;
    return p;
}

// A block with its own planes and kernel arrays.
struct SBlockFixture
{
    // Holds raw pointers into the vectors below. Copying the fixture would leave the copy's block
    // pointing at the original's data, and resizing a vector would leave its pointer dangling.
    SKernelSharpenBlock b;
    std::vector<uint16_t> lum, detail, image;
    // The estimate is written here as floats and shaped in place; the integer weights derived from
    // it go to ints. Both use the full matrix size whatever the radius is.
    std::vector<float> weights = std::vector<float>(MP_KERNEL_SHARPEN_CELLS, 0.0f);
    std::vector<int32_t> ints = std::vector<int32_t>(MP_KERNEL_SHARPEN_CELLS, 0);
    std::vector<int32_t> celldx = std::vector<int32_t>(MP_KERNEL_SHARPEN_CELLS, 0);
    std::vector<int32_t> cellweight = std::vector<int32_t>(MP_KERNEL_SHARPEN_CELLS, 0);
    // Row extents are indexed by dy + 50 and hold dx values, so entry 50 is the centre row.
    std::vector<int32_t> first = std::vector<int32_t>(MP_KERNEL_SHARPEN_SIDE, 0);
    std::vector<int32_t> last = std::vector<int32_t>(MP_KERNEL_SHARPEN_SIDE, 0);

    SBlockFixture(int width, int height, uint32_t seed)
        : lum((size_t)width * height), detail((size_t)width * height), image((size_t)width * height * 3)
    {
        // mt19937 yields the same sequence on every platform for a given seed, so a failure can be
        // reproduced.
        std::mt19937 random(seed);
        for (auto &v : lum)
            v = (uint16_t)(random() & 0xFFFF);
        for (auto &v : detail)
            v = (uint16_t)(random() & 0xFFFF);
        b.width = width;
        b.height = height;
        // The vectors already have their final size here, which keeps these pointers valid for the
        // life of the fixture.
        b.lumplane = lum.data();
        b.detailplane = detail.data();
        b.target = image.data();
        b.kernelweights = weights.data();
        b.kernelints = ints.data();
        b.rowfirst = first.data();
        b.rowlast = last.data();
        b.celldx = celldx.data();
        b.cellweight = cellweight.data();
    }
    // The centre is fixed at index 50 in both directions, also for small radii: shift (0, 0) is
    // element 50 x 101 + 50 = 5100. dx and dy must lie in -50..50.
    float &cell(int dx, int dy) { return weights[(dy + 50) * MP_KERNEL_SHARPEN_SIDE + dx + 50]; }
    int weight(int dx, int dy) const { return ints[(dy + 50) * MP_KERNEL_SHARPEN_SIDE + dx + 50]; }
};

// Fills the shared MP_SharpenNoiseLut, which keeps its values until the next fill. A test that
// depends on the table has to fill it first.
void FillNoiseLut(float noiseReduction)
{
    SKernelSharpenBlock b;
    b.noisereduction = noiseReduction;
    MP_Job job;
    job.block = &b;
    // For this job the y range counts table entries and not image rows: one entry for each 16-bit
    // value.
    job.y_begin = 0;
    job.y_end = 65536;
    MP_JobSharpenNoiseLut(job);
}
} // namespace

class KernelSharpenTest : public DenoiseTest
{
};

TEST_F(KernelSharpenTest, LevelListFollowsTheRadiusRatioAndEndsWhereItStopsShrinking)
{
    struct Case
    {
        float radius, scale, fineness;
        std::vector<int> integers;
        std::vector<bool> runs;
        const char *why;
    };
    const float endless = 4.0f / 3.0f;
    // At scale 1 the first radius is 1 + 49 x slider, so 0.5 gives 25.5 and 1.9 / 49 gives 2.9.
    // Radii are truncated to integers and the list ends before one falls below 1. Where two
    // successive radii truncate to the same integer, only the first is marked to run.
    const Case cases[] = {
        {0.5f, 1.0f, 0.499f, {25, 12, 6, 3, 1}, {true, true, true, true, true}, "defaults: 25.5 .. 1.59, 0.79 ends"},
        {0.0f, 1.0f, 0.499f, {1}, {true}, "radius 0: Y0 = 1, one level"},
        {1.9f / 49.0f, 1.0f, 1.0f, {2, 2, 1, 1}, {true, false, true, false}, "repeats of an integer radius skipped"},
        {0.5f, 1.0f, endless, {25}, {true}, "a ratio of 1 never shrinks: one level, not an endless list"},
        {0.5f, 1.0f, 2.0f, {25}, {true}, "a ratio above 1 grows: one level"},
        {0.5f, 1.0f, NAN, {25}, {true}, "a NaN fineness: one level"},
        {0.5f, 1.0e30f, 0.499f, {}, {}, "a huge scale keeps the radius an int (list checked for length only)"},
    };
    for (const Case &c : cases) {
        const SKernelSharpenLevels l = MP_KernelSharpenLevels(c.radius, c.scale, c.fineness);
        // An empty expected list marks the case that is checked for its length only. Converting a
        // float beyond the int range is undefined, so the radius has to be limited before it is
        // truncated.
        if (c.integers.empty()) {
            EXPECT_LT(l.count, MP_KERNEL_SHARPEN_MAX_LEVELS + 1) << c.why;
            continue;
        }
        // An assertion and not an expectation, because the loop below indexes the expected lists
        // by l.count.
        ASSERT_EQ(l.count, (int)c.integers.size()) << c.why;
        int distinct = 0;
        for (int i = 0; i < l.count; ++i) {
            EXPECT_EQ(l.integer[i], c.integers[i]) << c.why << ", level " << i;
            EXPECT_EQ(l.runs[i], c.runs[i]) << c.why << ", level " << i;
            distinct += c.runs[i] ? 1 : 0;
        }
        // Skipped repeats stay in the list and in count; distinct counts only the levels that run.
        EXPECT_EQ(l.distinct, distinct) << c.why;
    }
}

TEST_F(KernelSharpenTest, RadiusIsLimitedByTheImageAndTheMatrices)
{
    struct Case
    {
        int integer, width, height, expected;
        const char *why;
    };
    // The limit is a quarter of the shorter side, and 50 at most because 2 x 50 + 1 = 101. The
    // minimum of 1 applies to the requested radius only: 3 / 4 = 0 wins over it, and 0 tells the
    // caller that there is no level.
    const Case cases[] = {
        {25, 40, 400, 10, "40 x 400 at the defaults: width / 4"},
        {12, 40, 400, 10, "the second level runs at 10 as well"},
        {6, 40, 400, 6, ""},
        {1, 40, 400, 1, ""},
        {0, 100, 100, 1, "at least 1"},
        {80, 1000, 1000, 50, "never past the 101 x 101 matrices"},
        {5, 3, 100, 0, "under 4 pixels wide: no level"},
        {5, 100, 3, 0, "under 4 pixels high: no level"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MP_KernelSharpenRadius(c.integer, c.width, c.height), c.expected) << c.why;
}

TEST_F(KernelSharpenTest, EstimateJobsCoverEveryKernelRowOnce)
{
    // Radius 1 has 3 rows for up to 16 jobs, so some jobs must come out empty without losing or
    // repeating a row.
    for (int w : {1, 2, 10, 25, 50})
        for (int jobs = 1; jobs <= 16; ++jobs) {
            std::vector<int> covered(2 * w + 1, 0);
            // One before the first row, so that job 1 starts at -w. Jobs are numbered from 1 here.
            int previous = -w - 1;
            for (int j = 1; j <= jobs; ++j) {
                const int last = MP_KernelEstimateLastRow(w, jobs, j);
                // A job owns the rows after its predecessor's last one. If its own last row is not
                // beyond that, the loop does not run and the job is empty.
                for (int dy = previous + 1; dy <= last; ++dy)
                    ++covered[dy + w];
                previous = std::max(previous, last);
            }
            // A count of 0 would be a gap and a count of 2 a row computed by two jobs.
            for (int dy = -w; dy <= w; ++dy)
                EXPECT_EQ(covered[dy + w], 1) << "w " << w << ", " << jobs << " jobs, row " << dy;
        }
}

TEST_F(KernelSharpenTest, EstimateIsOneMinusTheRmsDifferenceOnTheSampleGrid)
{
    // Both sides are odd and neither is a multiple of the sample step, so the end of the sample
    // grid is tested too.
    const int width = 37, height = 29, w = 4;
    for (float mix : {0.0f, 0.5f, 1.0f}) {
        SBlockFixture f(width, height, 7);
        f.b.radius = w;
        f.b.samplestep = 3;
        f.b.planemix = mix;
        MP_Job job;
        job.block = &f.b;
        // The job range is in kernel rows dy, with the end exclusive, so this one job covers
        // -4..4.
        job.y_begin = -w;
        job.y_end = w + 1;
        MP_JobKernelEstimate(job);
        for (int dy = -w; dy <= w; ++dy)
            for (int dx = -w; dx <= w; ++dx) {
                double sum = 0.0;
                int n = 0;
                // The grid keeps w + 1 pixels from the border so that shifted samples need no
                // clamping. Here y runs 5, 8 .. 23 and x runs 5, 8 .. 29, which makes 7 x 9 = 63
                // samples, and a shift of 4 reaches at most row 27 of 29 and column 33 of 37.
                for (int y = w + 1; y <= w + 1 + 2 * (height / 2 - w - 1); y += 3)
                    for (int x = w + 1; x <= w + 1 + 2 * (width / 2 - w - 1); x += 3) {
                        const size_t a = (size_t)y * width + x, s = (size_t)(y + dy) * width + x + dx;
                        const double dl = ((double)f.lum[s] - f.lum[a]) / 65535.0;
                        const double dd = ((double)f.detail[s] - f.detail[a]) / 65535.0;
                        // The planes are mixed before squaring, so their differences can cancel.
                        // Averaging two separate RMS values would give another result.
                        const double d = (1.0 - mix) * dl + mix * dd;
                        sum += d * d;
                        ++n;
                    }
                // 1 means that the shifted plane matches at the samples, 0 that it differs by full
                // scale at each one. The small tolerance covers float sums against this double
                // reference.
                EXPECT_NEAR(f.cell(dx, dy), 1.0 - std::sqrt(sum / n), 1e-5) << "mix " << mix << " at " << dx << ", " << dy;
            }
        EXPECT_EQ(f.cell(0, 0), 1.0f) << "the unshifted plane matches itself";
    }
}

TEST_F(KernelSharpenTest, ShapingKeepsTheCentreAndDropsTheCornersAndZeroEstimates)
{
    // A one-pixel checkerboard: shifts by an odd distance turn every sample
    // into its opposite (estimate exactly 0), the others leave it (1).
    for (float mix : {0.0f, 0.5f, 1.0f}) {
        SBlockFixture f(64, 64, 1);
        f.b.radius = 3;
        f.b.planemix = mix;
        // Odd shifts get 0 and even ones lose 0.05 per pixel of distance, so (1, 1) has 0.9 and
        // the corner (3, 3) still has 0.7.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                f.cell(dx, dy) = ((dx + dy) & 1) ? 0.0f : 1.0f - 0.05f * (float)(std::abs(dx) + std::abs(dy));
        const int kept = MP_KernelSharpenShape(f.b, 0.0995f);
        // At least one cell besides the centre must survive; a kernel of the centre alone would
        // compare a pixel with itself.
        EXPECT_GE(kept, 2) << mix;
        EXPECT_EQ(f.weight(0, 0), 255) << mix;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                // Checked on the floats, because a NaN or an infinity may no longer be
                // recognisable after the conversion to an integer weight.
                EXPECT_TRUE(std::isfinite(f.cell(dx, dy))) << mix << " at " << dx << ", " << dy;
                if ((dx + dy) & 1) {
                    EXPECT_EQ(f.weight(dx, dy), 0) << "a zero estimate ends as weight 0";
                }
            }
        // The corner's estimate is well above 0, so the fade alone removes it: (9 + 9) / (2 x 9) =
        // 1, and 1 - 1 x 1 = 0.
        EXPECT_EQ(f.weight(3, 3), 0) << "the corners fade to 0";
    }

    // A flat estimate (every shift alike): no kept cell.
    SBlockFixture flat(64, 64, 1);
    flat.b.radius = 5;
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx)
            flat.cell(dx, dy) = 1.0f;
    // The smallest and largest estimates are equal, so normalising by their difference would be 0
    // / 0. The return value 0 tells the caller to leave the image alone.
    EXPECT_EQ(MP_KernelSharpenShape(flat.b, 0.0995f), 0);
    EXPECT_EQ(flat.b.totalWeight, 0u);

    // Cells from 0.5 to 1 along dx on the centre row only: power 3 and the
    // fade give the integer weights; the threshold keeps about 10 %.
    SBlockFixture line(64, 64, 1);
    // The centre row holds 1, 0.875, 0.75, 0.625 and 0.5 going outwards. With the other rows at
    // 0.5, the minimum is 0.5 and those rows normalise to 0.
    line.b.radius = 4;
    for (int dx = -4; dx <= 4; ++dx)
        line.cell(dx, 0) = 1.0f - 0.125f * (float)std::abs(dx);
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            if (dy != 0)
                line.cell(dx, dy) = 0.5f;
    const int kept = MP_KernelSharpenShape(line.b, 0.0995f);
    // Normalised from 0.5..1: base (v - 0.5) / 0.5; dx = 1 gives 0.75^3 x (1 - (1/32)^2).
    const float k1 = 0.75f * 0.75f * 0.75f * (1.0f - (1.0f / 32.0f) * (1.0f / 32.0f));
    // 0.421875 x 0.99902 x 255 = 107.47, truncated to 107. In the same way dx = 2 gives 31 and dx
    // = 3 gives 3, so seven cells from -3 to 3 stay above 0.
    EXPECT_EQ(line.weight(1, 0), (int)(k1 * 255.0f));
    EXPECT_EQ(line.weight(0, 0), 255);
    EXPECT_EQ(kept, 7) << "the target (9 cells) is out of reach: after 200 steps every cell above 0 is kept";
    EXPECT_EQ(line.b.rowfirst[50], -3) << "dx = +-4 has base 0";
    EXPECT_EQ(line.b.rowlast[50], 3);
    // An empty row stores first = radius and last = -radius, so a loop from first to last runs
    // zero times without a special test.
    EXPECT_EQ(line.b.rowfirst[51], 4) << "an empty row";
    EXPECT_EQ(line.b.rowlast[51], -4);
    // The row limits are dy values relative to the centre, unlike the array index 50 used just
    // above.
    EXPECT_EQ(line.b.firstRow, 0);
    EXPECT_EQ(line.b.lastRow, 0);
}

TEST_F(KernelSharpenTest, IntegerAndFloatSumsAgreeAroundTotalWeight65535)
{
    // 257 cells of 255 make 65535; one more weight of 1 makes 65536.
    for (int extra : {0, 1}) {
        // With radius 50 in a 120 x 110 image only columns 50..69 and rows 50..59 have their whole
        // window inside, so interior and cut-off windows can both be tested.
        SBlockFixture f(120, 110, 3);
        f.b.radius = 50;
        std::mt19937 random(11);
        int placed = 0;
        while (placed < 257) {
            const int dx = (int)(random() % 101) - 50, dy = (int)(random() % 101) - 50;
            int &cellWeight = f.ints[(dy + 50) * 101 + dx + 50];
            // Occupied cells are drawn again, so exactly 257 different cells are filled. The
            // centre is left out because it takes the extra weight.
            if (cellWeight == 0 && (dx != 0 || dy != 0)) {
                cellWeight = 255;
                ++placed;
            }
        }
        // Moves the total from 65535 to 65536. With pixels at full scale the sum of products is
        // then about 4.29e9, just under the limit of an unsigned 32-bit number.
        f.ints[50 * 101 + 50] = extra;
        // Must follow the last change of the weights: the row limits and totalWeight are derived
        // from them.
        MP_KernelSharpenRowExtents(f.b);
        ASSERT_EQ(f.b.totalWeight, 65535u + (uint32_t)extra);
        // Interior blocks of eight, blocks at the edges and single pixels.
        for (const auto &[x0, y, count] : std::vector<std::tuple<int, int, int>>{
                 {56, 55, 8}, {0, 0, 8}, {112, 109, 8}, {60, 3, 8}, {51, 55, 8}, {119, 60, 1}, {5, 100, 3}}) {
            float convI[8], wsumI[8], convF[8], wsumF[8];
            // The flag selects the float path. Both get the same block and must agree with the
            // double sum below. The result arrays hold eight values, the largest count in the
            // list.
            MP_KernelSharpenConvolve(f.b, x0, y, count, false, convI, wsumI);
            MP_KernelSharpenConvolve(f.b, x0, y, count, true, convF, wsumF);
            for (int i = 0; i < count; ++i) {
                double conv = 0.0, wsum = 0.0;
                for (int dy = -50; dy <= 50; ++dy)
                    for (int dx = -50; dx <= 50; ++dx) {
                        const int x = x0 + i + dx, yy = y + dy;
                        // Cells outside the image are skipped and not clamped, so near a border
                        // wsum is smaller than totalWeight and the mean is taken over the cells
                        // that remain.
                        if (x < 0 || yy < 0 || x >= 120 || yy >= 110)
                            continue;
                        const int v = f.ints[(dy + 50) * 101 + dx + 50];
                        conv += (double)v * f.lum[(size_t)yy * 120 + x];
                        wsum += v;
                    }
                // Sums of this size exceed the 24 bits of a float's mantissa, so the tolerance is
                // relative to the sum.
                EXPECT_NEAR(convI[i], conv, conv * 1e-6) << "integer sum, block " << x0 << ", " << y;
                EXPECT_NEAR(convF[i], conv, conv * 1e-6) << "float sum, block " << x0 << ", " << y;
                // Weight sums are integers up to 65536, which a float holds exactly, so no
                // tolerance is needed.
                EXPECT_EQ(wsumI[i], wsum);
                EXPECT_EQ(wsumF[i], wsum);
            }
        }
    }
}

TEST_F(KernelSharpenTest, NoiseTableAndFactor)
{
    FillNoiseLut(0.0f);
    for (int i : {0, 1000, 65535})
        EXPECT_EQ(MP_SharpenNoiseLut[i], 1.0f) << "noise reduction 0: T = 1";
    // Dark entries are damped most: entry 1000 becomes sqrt(1000 / 65535) = 0.124, entry 65535
    // stays 1.
    FillNoiseLut(1.0f);
    for (int i : {0, 1000, 65535})
        EXPECT_FLOAT_EQ(MP_SharpenNoiseLut[i], std::sqrt(i / 65535.0f)) << "noise reduction 1: T = sqrt(Bd / 65535)";

    // Back to T = 1, because the expected factors below are worked out without it. The calls look
    // up entry 0, which the previous fill left at 0.
    FillNoiseLut(0.0f);
    SKernelSharpenBlock b;
    b.strength = 1.5f;
    struct Case
    {
        float artefact;
        int A;
        float ratio;
        float expected;
        const char *why;
    };
    // The guard's formula in double. d is the change as a fraction of full scale and P the part of
    // it that is let through. For A = 30000, f = 0.7 and full guard, d = 0.137, P = 0.863^16 =
    // 0.094, and the factor becomes 1 - 0.3 x 0.094 = 0.972.
    const auto guarded = [](int A, float f, float ap) {
        const double d = std::fabs(A / 65535.0 * (f - 1.0));
        // The clamp matters because 16 is an even power: at d = 2 the base would be -1 and its
        // power 1, letting the whole change through.
        const double P = std::pow(std::max(0.0, 1.0 - d), 16) * ap + (1.0 - ap);
        return (float)std::max(0.0, f * P + (1.0 - P));
    };
    const Case cases[] = {
        {0.0f, 30000, 1.2f, 1.0f - 1.5f * 0.2f, "guard off: P = 1, f = 1 - s (ratio - 1)"},
        {0.0f, 30000, 0.8f, 1.0f + 1.5f * 0.2f, "a brighter pixel is brightened"},
        {0.0f, 100, 2.0f, 0.0f, "never below 0"},
        {1.0f, 30000, 1.2f, guarded(30000, 0.7f, 1.0f), "guard on: P = (1 - d)^16"},
        {0.75f, 60000, 0.9f, guarded(60000, 1.15f, 0.75f), "the default guard"},
        {1.0f, 65535, 0.0f, 1.0f, "a change past full scale is held back entirely, not amplified"},
    };
    for (const Case &c : cases) {
        b.artefactprotect = c.artefact;
        const float wsum = 1000.0f;
        // Inverts the division in the factor, which uses A + 1 so that a black pixel does not
        // divide by 0. The ratio is the weighted mean over A + 1.
        const float conv = c.ratio * wsum * (float)(c.A + 1);
        // With ratio 0 the factor before the guard is 1 - 2 x (0 - 1) = 3, which gives d = 2 at A
        // = 65535. The strength is put back after the check.
        if (c.ratio == 0.0f)
            b.strength = 2.0f; // f = 3: d = 2 at full scale
        EXPECT_NEAR(MP_KernelSharpenFactor(b, c.A, 0, conv, wsum), c.expected, 1e-4f) << c.why;
        b.strength = 1.5f;
    }
}

TEST_F(KernelSharpenTest, ImagesWithoutAKeptCellComeBackUnchanged)
{
    struct Case
    {
        ImageRGB16 image;
        const char *why;
    };
    const Case cases[] = {
        {testsupport::MakeNoiseRGB16(3, 40, 5), "3 pixels wide: radius 0"},
        {testsupport::MakeNoiseRGB16(40, 3, 5), "3 pixels high: radius 0"},
        {testsupport::MakeFlatRGB16(48, 40, 20000, 30000, 40000), "flat: every shift alike, no kept cell"},
    };
    for (const Case &c : cases)
        for (auto driver : {MP_calcPixelKernelSharpen, MP_calcPixelKernelRGBSharpen}) {
            // A new record for each run, since the drivers take it through a non-const pointer.
            auto p = Defaults();
            ImageRGB16 out = c.image;
            // Source and destination are the same buffer, so "unchanged" also covers the way a
            // driver handles working in place.
            EXPECT_EQ(driver(c.image.width, c.image.height, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
            EXPECT_EQ(out.pixels, c.image.pixels) << c.why;
        }
}

TEST_F(KernelSharpenTest, SharpensAHorizontalShakeAndKeepsBlackAtZero)
{
    // Random 4 x 4 blocks smeared horizontally over 9 pixels (a shake): the
    // estimate finds the horizontal kernel and the result gains horizontal
    // detail; the green channel, 0 everywhere, stays 0.
    const int width = 96, height = 64;
    // A fixed seed keeps the blocks, and with them the 5 % margin below, the same in each run.
    std::mt19937 random(5);
    std::vector<int> blocks((width / 4) * (height / 4));
    for (int &v : blocks)
        v = 8000 + (int)(random() % 48000);
    ImageRGB16 src(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            // Nine samples in a row make the horizontal smear. The column is clamped first and
            // then divided by 4 to find its block, so the edges repeat the outer blocks.
            for (int k = -4; k <= 4; ++k)
                sum += blocks[(y / 4) * (width / 4) + std::clamp(x + k, 0, width - 1) / 4];
            src.at(x, y, 0) = (uint16_t)(sum / 9);
            src.at(x, y, 1) = 0;
            // Half of red, so the smear is the same in both channels but at another level.
            src.at(x, y, 2) = (uint16_t)(sum / 18);
        }
    // Sums the squared differences between horizontal neighbours in the red channel. Smearing
    // lowers this value and sharpening along the shake raises it.
    const auto detail = [&](const ImageRGB16 &img) {
        double e = 0.0;
        for (int y = 0; y < height; ++y)
            for (int x = 1; x < width; ++x) {
                const double d = (double)img.at(x, y, 0) - img.at(x - 1, y, 0);
                e += d * d;
            }
        return e;
    };
    for (auto driver : {MP_calcPixelKernelSharpen, MP_calcPixelKernelRGBSharpen}) {
        auto p = Defaults();
        p->p[0][0] = 0.1f; // radii 5.9 and 2.9
        ImageRGB16 out = src;
        ASSERT_EQ(driver(width, height, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        // A margin of 5 % over the source, so that rounding noise cannot pass for sharpening.
        EXPECT_GT(detail(out), detail(src) * 1.05);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(out.at(x, y, 1), 0) << "a channel at 0 stays 0";
    }
}

TEST_F(KernelSharpenTest, OpacityBlendsTheResultWithTheUntouchedInput)
{
    // Opacity 0 restores the input through the final blend (within the one
    // step of its float round trip); at 100 % with layer method 0 the blend
    // is skipped and the sharpened image stays.
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(40, 32, 9);
    for (auto driver : {MP_calcPixelKernelSharpen, MP_calcPixelKernelRGBSharpen}) {
        auto full = Defaults();
        ImageRGB16 sharpened = src;
        ASSERT_EQ(driver(40, 32, sharpened.data(), sharpened.data(), 6, 6, full.get()), MP_SUCCESS);
        // Guards the check below: a driver that does nothing would pass it at opacity 0.
        EXPECT_NE(sharpened.pixels, src.pixels);
        auto none = Defaults();
        none->p[7][1] = 0.0f;
        ImageRGB16 restored = src;
        ASSERT_EQ(driver(40, 32, restored.data(), restored.data(), 6, 6, none.get()), MP_SUCCESS);
        EXPECT_TRUE(testsupport::ImagesNear(src, restored, 1.0));
    }
}

TEST_F(KernelSharpenTest, CheckerboardWithMixedPlanesStaysDefined)
{
    // One-pixel checkerboard: odd shifts give estimates of exactly 0.
    const ImageRGB16 src = testsupport::MakeCheckerRGB16(32, 32, 1, 1000, 60000);
    for (auto driver : {MP_calcPixelKernelSharpen, MP_calcPixelKernelRGBSharpen}) {
        auto p = Defaults();
        // Mixes luminance and detail half and half in the estimate; the defaults use luminance
        // only.
        p->p[1][0] = 0.5f;
        ImageRGB16 a = src, b = src;
        ASSERT_EQ(driver(32, 32, a.data(), a.data(), 6, 6, p.get()), MP_SUCCESS);
        // A second, fresh record, so the runs start from equal input even if the first one changed
        // its own.
        auto q = Defaults();
        q->p[1][0] = 0.5f;
        ASSERT_EQ(driver(32, 32, b.data(), b.data(), 6, 6, q.get()), MP_SUCCESS);
        // An uninitialised value would tend to differ between the two runs, while a correct result
        // depends on the input alone.
        EXPECT_EQ(a.pixels, b.pixels) << "the same result twice: no undefined values in the factor";
    }
}

TEST_F(KernelSharpenTest, RgbPhasesGrowWithTheImage)
{
    // The last argument is the base count. It is kept at 1,000,000 and 1,999,000 pixels, doubled
    // at 2,000,000 and multiplied by four at 5,000,000.
    EXPECT_EQ(MP_KernelRGBSharpenPhases(1000, 1000, 8), 8);
    EXPECT_EQ(MP_KernelRGBSharpenPhases(2000, 1000, 8), 16);
    EXPECT_EQ(MP_KernelRGBSharpenPhases(2500, 2000, 8), 32);
    EXPECT_EQ(MP_KernelRGBSharpenPhases(1999, 1000, 3), 3);
}

} // namespace MP_calcPixelKernelSharpen_test
