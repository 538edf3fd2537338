// The smoothing sub-step against a reference written from its formulas (16-bit
// units, the same single-precision order, so the bytes must agree exactly),
// and its special cases: no pull at strength or weight 0, the window of a
// three-row strip in panorama mode, weights above 1 and geometry sets; and
// the progress cadence of both average kernels.
#include "engine/kernels/denoise/DenoiseKernels.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_calcPixelSubDeNoiseAverage_test
{
using testsupport::ImageRGB16;

namespace
{
// Zeroing leaves the geometry row empty, so the opacity stays out of play unless a test fills that
// row.
std::unique_ptr<MP_Params> Record(float strength, float weight)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = strength;
    p->p[1][0] = weight;
    return p;
}

// Runs the driver on `params`, which afterwards holds the prepared geometry
// row the reference asks for opacities.
ImageRGB16 Apply(const ImageRGB16 &src, MP_Params &params)
{
    ImageRGB16 out(src.width, src.height, 3);
    EXPECT_EQ(MP_calcPixelSubDeNoiseAverage(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6,
                                            6, &params),
              MP_SUCCESS);
    return out;
}

ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    const int W = src.width, H = src.height;
    // Wide integers are needed: nine samples of 65535 times weights that sum to 16381 come to
    // about 9.7 billion, beyond 32 bits. The scale is 16383 although the shifts below divide by
    // 16384; changing it would break the exact match.
    const long long wr = (int)(p.lumr * 16383.0f), wg = (int)(p.lumg * 16383.0f), wb = (int)(p.lumb * 16383.0f);
    const float s = p.p[0][0], a = p.p[1][0];
    // A weight above 1 makes u larger than 16384: 1.43 gives 23429, so the centre's share 16384 -
    // u turns negative.
    const long long u = (int)(a * 16384.0f);
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float g = 1.0f;
            // This reads what the driver prepared in the record, so Reference has to run after
            // Apply on the same record.
            if (p.geometry_needed != 0)
                g = MP_calcGeometryMethodOpacity(x, y, W, H, 2, &p);
            if (g <= 0.0f) {
                for (int ch = 0; ch < 3; ++ch)
                    out.at(x, y, ch) = src.at(x, y, ch);
                continue;
            }
            long long S[3] = {0, 0, 0};
            // Counts the samples really taken. A corner has 6 in either mode: normal mode loses a
            // column, panorama mode a row. A single pixel in normal mode counts itself 3 times.
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (panorama) {
                        if (ny < 0 || ny >= H)
                            continue;
                        nx = (nx + W) % W;
                    } else {
                        if (nx < 0 || nx >= W)
                            continue;
                        ny = std::clamp(ny, 0, H - 1);
                    }
                    for (int ch = 0; ch < 3; ++ch)
                        S[ch] += src.at(nx, ny, ch);
                    ++n;
                }
            const int c[3] = {src.at(x, y, 0), src.at(x, y, 1), src.at(x, y, 2)};
            const long long Lc = (c[0] * wr + c[1] * wg + c[2] * wb) >> 14;
            // The weighted sum is divided by n before the shift. Both steps truncate, so swapping
            // them could change the last digit.
            const long long M = ((S[0] * wr + S[1] * wg + S[2] * wb) / n) >> 14;
            // The blend of centre and mean luminance is divided by n once more. With a = 1, n = 9,
            // Lc = 30000 and M = 27000, X is 3000 and Hd is 27000 / 9 / 65535, about 0.046.
            const long long X = (((16384 - u) * Lc + u * M) >> 14) / n;
            const float Hd = (float)std::llabs(Lc - X) * (1.0f / n) * (1.0f / 65535.0f);
            // A applies to the sum and B to the centre, and n * A + B comes to 1 apart from
            // rounding, so a flat area keeps its level. A larger Hd moves weight back to the
            // centre.
            const float A = (1.0f / n) * a * (1.0f - Hd) * s;
            const float B = 1.0f - s + ((1.0f - a) * (1.0f - Hd) + Hd) * s;
            for (int ch = 0; ch < 3; ++ch) {
                float v = (float)S[ch] * A + (float)c[ch] * B;
                if (g < 1.0f)
                    v = (1.0f - g) * (float)c[ch] + g * v;
                // The value is cut to an integer and then clamped before it is narrowed; narrowing
                // -100 directly would give 65436.
                out.at(x, y, ch) = (uint16_t)std::clamp((double)(long long)v, 0.0, 65535.0);
            }
        }
    return out;
}

class SubDeNoiseAverage : public DenoiseTest
{
};
} // namespace

TEST_F(SubDeNoiseAverage, AgreesWithTheFormulasExactly)
{
    struct Case
    {
        float strength, weight;
        bool panorama, geometry;
        int width, height;
        const char *why;
    };
    const Case cases[] = {
        {0.7f, 0.5f, false, false, 37, 23, "normal mode: clamped rows count again, missing columns drop out"},
        {0.7f, 0.5f, true, false, 37, 23, "panorama: wrapped columns, missing rows drop out"},
        {1.0f, 1.0f, true, false, 20, 3, "three-row strip: n = 6 in the top and bottom rows"},
        {0.9f, 1.43f, false, false, 37, 23, "weight above 1 as the pipeline passes it"},
        {0.8f, 0.6f, false, true, 40, 40, "geometry set: copy outside, mix at its edge"},
        {0.5f, 0.5f, false, false, 1, 1, "single pixel"},
    };
    for (const Case &c : cases) {
        // The mode is set for every case, in both directions, so one case cannot pass its mode on
        // to the next.
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const ImageRGB16 src = testsupport::MakeNoiseRGB16(c.width, c.height, 11);
        auto p = Record(c.strength, c.weight);
        if (c.geometry) {
            const float set[8] = {1.0f, 0.3f, 0.3f, 0.5f, 0.0f, 1.0f, 0.5f, 0.5f};
            // Row 2 is the row whose index Reference hands to the opacity function.
            std::copy(set, set + 8, p->p[2]);
        }
        // Apply comes first because it fills in the geometry state that Reference then reads from
        // the same record.
        const ImageRGB16 out = Apply(src, *p);
        // Tolerance 0 holds because Reference keeps the kernel's order of float operations;
        // regrouping a product there may break the match.
        EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *p, c.panorama), out, 0)) << c.why;
    }
}

TEST_F(SubDeNoiseAverage, ThreeRowStripInPanoramaModeLeavesOutTheMissingRows)
{
    // Rows 20000 / 40000 / 40000: normal mode counts the top row twice in its
    // own window (mean 26667), panorama mode only once (mean 30000).
    ImageRGB16 src = testsupport::MakeFlatRGB16(8, 3, 40000, 40000, 40000);
    for (int x = 0; x < 8; ++x)
        for (int ch = 0; ch < 3; ++ch)
            src.at(x, 0, ch) = 20000;
    auto normal = Record(1.0f, 1.0f);
    auto wrapped = Record(1.0f, 1.0f);
    // This run has to come before the switch to panorama mode. Column 3 is away from the sides, so
    // the two results differ through the rows alone. Following the formulas they are about 26470
    // and 29620, a little below the means because Hd gives some weight back to the centre.
    const int top = Apply(src, *normal).at(3, 0, 0);
    MP_UI_SetPanoramaMode(1);
    const int topWrapped = Apply(src, *wrapped).at(3, 0, 0);
    EXPECT_GT(topWrapped, top);
}

// In the formulas A becomes 0 and B becomes 1, but B is a float sum and the result is truncated,
// so a B just under 1 would lose a step. Comparing with the source itself, not with Reference,
// would show that.
TEST_F(SubDeNoiseAverage, NoStrengthOrNoWeightCopiesTheSourceExactly)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(31, 17, 2);
    for (const auto &sw : {std::pair{0.0f, 0.7f}, std::pair{0.8f, 0.0f}, std::pair{1.0f, 0.0f}}) {
        auto p = Record(sw.first, sw.second);
        EXPECT_EQ(Apply(src, *p).pixels, src.pixels) << "s " << sw.first << ", a " << sw.second;
    }
}

TEST_F(SubDeNoiseAverage, AWeightAbove1ClampsInsteadOfWrapping)
{
    // A bright pixel among dark ones pulled with a = 1.43 overshoots below 0;
    // a dark one among bright ones above 65535. Keeping the low 16 bits would
    // turn them into their opposites.
    ImageRGB16 src = testsupport::MakeFlatRGB16(5, 5, 64000, 64000, 64000);
    for (int ch = 0; ch < 3; ++ch)
        src.at(2, 2, ch) = 2000;
    auto p = Record(1.0f, 1.43f);
    // The dark centre has a window sum of 514000. With A about 0.157 and B about -0.413 it lands
    // near 79880 and is clamped to 65535; its low 16 bits would be about 14340.
    const ImageRGB16 out = Apply(src, *p);
    EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *p, false), out, 0));
    const ImageRGB16 inverse = [&] {
        ImageRGB16 i = testsupport::MakeFlatRGB16(5, 5, 2000, 2000, 2000);
        for (int ch = 0; ch < 3; ++ch)
            i.at(2, 2, ch) = 64000;
        return i;
    }();
    auto q = Record(1.0f, 1.43f);
    // The bright centre has a window sum of 80000 and lands near -6040, which is clamped to 0; its
    // low 16 bits would be about 59500.
    const ImageRGB16 out2 = Apply(inverse, *q);
    EXPECT_TRUE(testsupport::ImagesNear(Reference(inverse, *q, false), out2, 0));
    const bool clampedSomewhere = std::any_of(out.pixels.begin(), out.pixels.end(), [](uint16_t v) { return v == 65535; }) ||
                                  std::any_of(out2.pixels.begin(), out2.pixels.end(), [](uint16_t v) { return v == 0; });
    // Guards the test itself: if neither image reached a limit, the two comparisons above would
    // say nothing about clamping.
    EXPECT_TRUE(clampedSomewhere) << "the fixture must overshoot";
}

TEST_F(SubDeNoiseAverage, SameBytesInPlaceAndAtEveryThreadCount)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(200, 90, 6);
    const auto p = Record(0.6f, 0.8f);
    EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(testsupport::BytesOf(src.pixels), [&](const void *s, void *d) {
        // The driver takes a non-const record and prepares geometry in it, so each run starts from
        // its own copy.
        MP_Params params = *p;
        return MP_calcPixelSubDeNoiseAverage(200, 90, (uint16_t *)s, (uint16_t *)d, 6, 6, &params);
    }));
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        MP_Params params = *p;
        return testsupport::BytesOf(Apply(src, params).pixels);
    }));
}

TEST_F(SubDeNoiseAverage, BothAverageKernelsReportAtTheirCadence)
{
    // 2000 rows at 4 threads: 7 passes. The average denoise reports after
    // every fourth pass (0 and 4), the sub-step after every eighth (0 only).
    const int threads = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount(4);
    MP_SetProgressMapping(0, 0.0f, 1.0f);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(2, 2000, 3);
    ImageRGB16 out(2, 2000, 3);
    {
        // The recorder lives inside this block, so it is gone before the second kernel runs and
        // the two lists cannot mix.
        testsupport::ProgressRecorder sink;
        MP_UI_ResetProgress();
        auto p = Record(0.5f, 0.5f);
        MP_calcPixelDeNoiseAverage(2, 2000, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, p.get());
        // The reported share is the rows finished after a pass: 1 * 2000 / 7 = 285 after pass 0
        // and 5 * 2000 / 7 = 1428 after pass 4.
        EXPECT_EQ(sink.progressValues(), (std::vector<float>{285.0f / 2000.0f, 1428.0f / 2000.0f}));
    }
    {
        testsupport::ProgressRecorder sink;
        MP_UI_ResetProgress();
        auto p = Record(0.5f, 0.5f);
        MP_calcPixelSubDeNoiseAverage(2, 2000, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, p.get());
        // The next report would be due at pass 8, but the passes end at 6, so a single value is
        // expected.
        EXPECT_EQ(sink.progressValues(), (std::vector<float>{285.0f / 2000.0f}));
    }
    MP_SetProgressMapping(-1, 0.0f, 1.0f);
    MP_UI_SetThreadCount(threads);
}

} // namespace MP_calcPixelSubDeNoiseAverage_test
