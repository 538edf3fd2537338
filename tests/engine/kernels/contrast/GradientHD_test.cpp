// The gradient HD sharpen and soften against a slow reference of their map
// and mix (the gradient window walked pixel by pixel and clipped at the
// borders, the power from "Konturen"), with the local-contrast image taken
// from that driver (tested on its own) under the record the pair gives it;
// a flat picture, "Stärke" 0 and the hidden "Qualität"; the caller's record
// after a run and after a failed local-contrast stage.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/engine/kernels/contrast/LocalContrastTest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace GradientHD_test
{
using testsupport::ImageRGB16;

namespace
{
constexpr float kUnit = 1.0f / 65535.0f;

using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

int RadiusOf(const MP_Params &p)
{
    const float raw = p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier;
    return std::max(1, std::min(500, (int)std::min(raw, 1000.0f)));
}

// Defaults of the operator, a preview scale that keeps the local contrast's
// radius small, and the row half-widths filled for the gradient radius.
std::unique_ptr<MP_Params> Record(float radius = 0.125f, float contours = 0.5f, float strength = 0.75f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 1000.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->previewscalingfactor = 0.1f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = radius;
    p->p[1][0] = contours;
    p->p[2][0] = strength;
    p->p[3][0] = 0.223f;
    std::copy(kFlatCurve, kFlatCurve + 12, p->p[4]);
    p->p[5][1] = 100.0f;
    MP_calcKernelWidths(RadiusOf(*p), p.get());
    return p;
}

ImageRGB16 Picture(int w, int h, unsigned seed)
{
    // Soft ramps with a few hard edges and some grain: gradients of every size.
    ImageRGB16 img(w, h, 3);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int v = 6000 + x * 700 + y * 300 + c * 3000 + (int)(rng() % 1500);
                if ((x > w / 2) != (y > h / 3))
                    v += 14000;
                img.at(x, y, c) = (uint16_t)std::min(v, 65535);
            }
    return img;
}

int Apply(Driver driver, const ImageRGB16 &src, MP_Params &params, ImageRGB16 &out)
{
    out = ImageRGB16(src.width, src.height, 3);
    return driver(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &params);
}

// The local-contrast image as the pair's stage asks for it.
ImageRGB16 ContrastImage(const ImageRGB16 &src, const MP_Params &p, bool soften)
{
    MP_Params q = p;
    q.p[0][0] = 0.1f;
    MP_calcKernelWidths(std::max(1, (int)(q.previewscalingfactor * 50.0f * q.unit_kernel_multiplier)), &q);
    q.p[1][0] = soften ? 0.0f : 1.0f;
    std::copy(p.p[4], p.p[4] + MP_MAX_PARAMETERSETS, q.p[2]);
    std::fill(q.p[3], q.p[3] + MP_MAX_PARAMETERSETS, 0.0f);
    q.p[3][1] = 100.0f;
    std::fill(q.p[4], q.p[4] + MP_MAX_PARAMETERSETS, 0.0f);
    ImageRGB16 out(src.width, src.height, 3);
    EXPECT_EQ(MP_calcPixelLocalContrast(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6,
                                        &q),
              MP_SUCCESS);
    return out;
}

std::vector<uint16_t> ReferenceMap(const ImageRGB16 &src, const MP_Params &p, bool soften)
{
    const int W = src.width, H = src.height, R = RadiusOf(p);
    const float c = std::clamp(p.p[1][0], 0.0f, 1.0f);
    const float e = 0.75f * (soften ? c : 1.0f - c);
    const float power = 4.0f * e * e + 0.001f;
    std::vector<float> plane((size_t)W * H);
    const int64_t wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            plane[(size_t)y * W + x] =
                (float)((src.at(x, y, 0) * wr + src.at(x, y, 1) * wg + src.at(x, y, 2) * wb) >> 14) * kUnit;
    auto T1 = [&](int i) { return i == 0 ? 0.0f : (i > 0 ? 1.0f : -1.0f) * (float)R / (float)(std::abs(i) + 1); };
    std::vector<uint16_t> map((size_t)W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float m = p.lumg * (src.at(x, y, 1) * kUnit) + p.lumr * (src.at(x, y, 0) * kUnit) +
                            p.lumb * (src.at(x, y, 2) * kUnit);
            float sx = 0, sy = 0, wx = 0, wy = 0;
            for (int dy = std::max(-R, -y); dy <= std::min(R, H - 1 - y); ++dy) {
                const int h = p.lx[500 + dy];
                const int x0 = std::max(-h, -x), x1 = std::min(h, W - 1 - x);
                for (int dx = x0; dx <= x1; ++dx) {
                    const float d = m - plane[(size_t)(y + dy) * W + x + dx];
                    sy += d * T1(dy);
                    sx += d * T1(dx);
                    wx += std::fabs(T1(dx));
                }
                wy += (float)(x1 - x0 + 1) * std::fabs(T1(dy));
            }
            const float gy = wy > 0 ? sy * 5.0f / wy : sy;
            const float gx = wx > 0 ? sx * 5.0f / wx : sx;
            const float v = std::min(std::fabs(gx) + std::fabs(gy), 1.0f);
            const int index = std::clamp((int)((soften ? 1.0f - v : v) * 65535.0f), 0, 65535);
            map[(size_t)y * W + x] = (uint16_t)(int)(powf((float)index * 1.5259022e-05f, power) * 65535.0f);
        }
    return map;
}

// The plain mix in 14-bit integers, or with an opacity below 100 % the
// blended one in 0..1.
ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p, bool soften)
{
    const std::vector<uint16_t> map = ReferenceMap(src, p, soften);
    const ImageRGB16 effect = ContrastImage(src, p, soften);
    const float strength = std::clamp(p.p[2][0], 0.0f, 1.0f);
    const float opacity = p.p[5][1] * 0.01f;
    ImageRGB16 out(src.width, src.height, 3);
    for (size_t i = 0; i < map.size(); ++i)
        for (int c = 0; c < 3; ++c) {
            const int s = src.pixels[3 * i + c], f = effect.pixels[3 * i + c];
            if (opacity >= 1.0f) {
                const int k = ((map[i] >> 2) * (int)(strength * 16384.0f)) >> 14;
                out.pixels[3 * i + c] = (uint16_t)((s * (16384 - k) + f * k) >> 14);
            } else {
                const float b = map[i] * kUnit * strength;
                const float o = s * kUnit, colour = (1.0f - b) * o + b * (f * kUnit);
                const float mixed = std::clamp((1.0f - opacity) * o + opacity * colour, 0.0f, 1.0f);
                out.pixels[3 * i + c] = (uint16_t)(int)(mixed * 65535.0f);
            }
        }
    return out;
}

using GradientHDTest = LocalContrastFixture;

TEST_F(GradientHDTest, BothDriversMatchTheReference)
{
    struct Case
    {
        const char *what;
        float radius, contours, strength, opacity;
        bool rampCurve;
    } cases[] = {
        {"defaults", 0.125f, 0.5f, 0.75f, 100.0f, false},
        {"Konturen 1", 0.125f, 1.0f, 0.75f, 100.0f, false},
        {"Konturen 0", 0.125f, 0.0f, 0.75f, 100.0f, false},
        {"radius 1, full strength, curve", 0.02f, 0.3f, 1.0f, 100.0f, true},
        {"opacity 60 % (blended mix)", 0.125f, 0.5f, 0.75f, 60.0f, false},
        {"radius beyond the tables, limited to 500", 30.0f, 0.5f, 0.75f, 100.0f, false},
    };
    const ImageRGB16 src = Picture(27, 21, 5);
    for (const Case &c : cases)
        for (bool soften : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (soften ? ", soften" : ", sharpen"));
            auto p = Record(c.radius, c.contours, c.strength);
            p->p[5][1] = c.opacity;
            if (c.rampCurve)
                std::copy(kRampCurve, kRampCurve + 12, p->p[4]);
            ImageRGB16 out;
            MP_Params params = *p;
            ASSERT_EQ(Apply(soften ? MP_calcPixelGradientSoften : MP_calcPixelGradientHDSharpen, src, params, out),
                      MP_SUCCESS);
            EXPECT_LE(MaxDiff(out, Reference(src, *p, soften)), 1);
            EXPECT_GT(MaxDiff(out, src), 200); // the case shows an effect
        }
}

TEST_F(GradientHDTest, FlatPictureStrengthZeroAndHiddenQuality)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(24, 20, 20000, 30000, 12000);
    auto p = Record();
    ImageRGB16 out;
    // No gradient in the interior: the sharpener's map is 0 and the source
    // stays exactly. (At the border the clipped window weighs the small
    // difference between the float centre and the fixed-point plane.)
    MP_Params params = *p;
    ASSERT_EQ(Apply(MP_calcPixelGradientHDSharpen, flat, params, out), MP_SUCCESS);
    const int margin = RadiusOf(*p) + 1;
    for (int y = margin; y < flat.height - margin; ++y)
        for (int x = margin; x < flat.width - margin; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.at(x, y, c), flat.at(x, y, c)) << x << "," << y;
    // The softener's map is full: the source moves by "Stärke" toward the
    // contrast-reduced image, k = (16383 * trunc(0.75 * 16384)) >> 14.
    params = *p;
    ASSERT_EQ(Apply(MP_calcPixelGradientSoften, flat, params, out), MP_SUCCESS);
    const ImageRGB16 reduced = ContrastImage(flat, *p, true);
    ASSERT_GT(MaxDiff(reduced, flat), 10);
    const int k = (16383 * (int)(0.75f * 16384.0f)) >> 14;
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out.at(12, 10, c), (flat.at(12, 10, c) * (16384 - k) + reduced.at(12, 10, c) * k) >> 14) << c;

    const ImageRGB16 src = Picture(22, 17, 9);
    for (Driver driver : {MP_calcPixelGradientHDSharpen, MP_calcPixelGradientSoften}) {
        // "Stärke" 0: the source, whatever the map.
        auto none = Record(0.125f, 0.5f, 0.0f);
        params = *none;
        ASSERT_EQ(Apply(driver, src, params, out), MP_SUCCESS);
        EXPECT_EQ(MaxDiff(out, src), 0);
        // "Qualität" is not read.
        ImageRGB16 low, high;
        auto q = Record();
        q->p[3][0] = 0.0f;
        params = *q;
        ASSERT_EQ(Apply(driver, src, params, low), MP_SUCCESS);
        q->p[3][0] = 1.0f;
        params = *q;
        ASSERT_EQ(Apply(driver, src, params, high), MP_SUCCESS);
        EXPECT_EQ(MaxDiff(low, high), 0);
    }
}

TEST_F(GradientHDTest, TheCallersRecordComesBack)
{
    const ImageRGB16 src = Picture(19, 15, 2);
    auto p = Record();
    // One additive soft-edged set, so that row 6 has something to prepare.
    const float set[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.3f, 0.45f};
    std::copy(set, set + 8, p->p[6]);
    MP_Params expected = *p;
    ASSERT_NE(MP_prepareGeometrySets(src.width, src.height, 6, &expected), MP_OUTOFMEMORY);
    for (Driver driver : {MP_calcPixelGradientHDSharpen, MP_calcPixelGradientSoften}) {
        MP_Params params = *p;
        ImageRGB16 out;
        ASSERT_EQ(Apply(driver, src, params, out), MP_SUCCESS);
        EXPECT_EQ(std::memcmp(params.p, p->p, sizeof(float) * 6 * MP_MAX_PARAMETERSETS), 0);
        EXPECT_EQ(std::memcmp(params.lx, p->lx, sizeof params.lx), 0);
        EXPECT_EQ(params.lx_max, p->lx_max);
        EXPECT_EQ(std::memcmp(params.p[6], expected.p[6], sizeof params.p[6]), 0);
        EXPECT_EQ(params.geometry_needed, expected.geometry_needed);

        // The local contrast refused its first buffer (the pair's three
        // were granted): -1, the destination and the record as they were.
        params = *p;
        ImageRGB16 untouched = testsupport::MakeFlatRGB16(src.width, src.height, 9, 9, 9);
        int rc;
        {
            const testalloc::FailNothrowArrays fail(3);
            rc = driver(src.width, src.height, const_cast<uint16_t *>(src.data()), untouched.data(), 6, 6, &params);
        }
        EXPECT_EQ(rc, MP_OUTOFMEMORY);
        EXPECT_EQ(MaxDiff(untouched, testsupport::MakeFlatRGB16(src.width, src.height, 9, 9, 9)), 0);
        EXPECT_EQ(std::memcmp(params.p, p->p, sizeof params.p), 0);
        EXPECT_EQ(std::memcmp(params.lx, p->lx, sizeof params.lx), 0);
    }
}
} // namespace

} // namespace GradientHD_test
