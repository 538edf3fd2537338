// Local contrast against a slow reference of its row stage (the bilateral
// mean walked pixel by pixel, the push and factor from their formulas) built
// on the engine services it chains (min-max denoise, luminance plane, detail
// measure, stretch and blur, each tested on its own); the factor a textured
// dark pixel gets at strength 0, the exact copy under the mask floor, the
// 1 x 1 image, and the refused de-noising.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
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

using testsupport::ImageRGB16;

namespace
{
constexpr float kUnit = 1.0f / 65535.0f;

// Radius slider giving kernel size k at preview scale `preview`, the window
// widths filled for it as the kernel runner fills them.
std::unique_ptr<MP_Params> Record(int k, float strength, float preview = 1.0f, int loopstep = 1)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = loopstep;
    p->cpu_loopstep_mulitplier = 1000.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->previewscalingfactor = preview;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = ((float)k + 0.5f) / (500.0f * preview);
    p->p[1][0] = strength;
    std::copy(kFlatCurve, kFlatCurve + 12, p->p[2]);
    p->p[3][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, k), p.get());
    return p;
}

ImageRGB16 Noise(int w, int h, unsigned seed)
{
    ImageRGB16 img(w, h, 3);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Patches of texture on a smooth ramp, so the mask spans its range.
            const bool textured = ((x / 6) + (y / 5)) % 2 == 0;
            for (int c = 0; c < 3; ++c) {
                const int base = 8000 + x * 900 + c * 2500;
                const int noise = textured ? (int)(rng() % 12000) : 0;
                img.at(x, y, c) = (uint16_t)std::min(65535, base + noise);
            }
        }
    return img;
}

int Apply(const ImageRGB16 &src, const MP_Params &base, ImageRGB16 &out)
{
    MP_Params params = base;
    out = ImageRGB16(src.width, src.height, 3);
    return MP_calcPixelLocalContrast(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6,
                                     &params);
}

float StrengthOf(float p)
{
    float g = p - 0.25f;
    if (g > 0.0f)
        g = 2.0f * 0.75f * powf(g / 0.75f, 0.75f);
    return 5.0f * g;
}

// The plain worker's result from the chained services and the row formulas.
ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p)
{
    const int W = src.width, H = src.height;
    const size_t n = (size_t)W * H;
    // De-noised copy with the fixed record.
    MP_Params local = p;
    local.p[0][0] = 0.5f;
    std::copy(kFlatCurve, kFlatCurve + 12, local.p[1]);
    local.p[2][0] = 0.0f;
    local.p[2][1] = 100.0f;
    std::fill(local.p[3], local.p[3] + MP_MAX_PARAMETERSETS, 0.0f);
    ImageRGB16 den(W, H, 3);
    EXPECT_EQ(MP_calcPixelDeNoiseMinMax(W, H, const_cast<uint16_t *>(src.data()), den.data(), 6, 6, &local),
              MP_SUCCESS);
    std::vector<uint16_t> lum(n), mask(n);
    MP_MT_CalcGrey16Luminance(den.data(), nullptr, lum.data(), W, H, &p);
    const float S = StrengthOf(p.p[1][0]);
    MP_MT_CalcGrey16Refine(0.8f, 0.0f, S, 1, 4, W, H, lum.data(), mask.data(), &p);
    const float blur = 20.0f * p.previewscalingfactor;
    if (blur >= 0.001f) {
        MP_MT_CalcGrey16Normalize(mask.data(), W, H, &p);
        EXPECT_EQ(MP_CalcGrey16Blur(mask.data(), W, H, blur), MP_SUCCESS);
    }
    MP_MT_CalcGrey16Normalize(mask.data(), W, H, &p);

    std::vector<float> curve(65536);
    const float *s = p.p[2];
    MP_calcSplineTable(0, 65536, curve.data(), s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                       s[11]);
    const int k0 = (int)(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int step = p.loopstep + k0 / (int)p.cpu_loopstep_mulitplier;
    const int k = std::max(1, k0 - k0 % step);
    const float w = 65535.0f / ((float)k * 2.0f * (float)k);

    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int m = mask[(size_t)y * W + x];
            if (m < 256) {
                for (int ch = 0; ch < 3; ++ch)
                    out.at(x, y, ch) = src.at(x, y, ch);
                continue;
            }
            const int c = lum[(size_t)y * W + x];
            float sqn = 0.0f, sq = 0.0f;
            int y0 = -k;
            while (y + y0 < 0)
                y0 += step;
            const int y1 = y + k < H - 1 ? k : H - 1 - y;
            for (int dy = y0; dy <= y1; dy += step) {
                const int h = p.lx[500 + dy];
                int x0 = -h;
                while (x + x0 < 0)
                    x0 += step;
                const int x1 = x + h < W - 1 ? h : W - 1 - x;
                for (int dx = x0; dx <= x1; dx += step) {
                    const int v = lum[(size_t)(y + dy) * W + x + dx];
                    const float spatial = MP_ExpLut[std::min(65535, (int)((float)(dx * dx + dy * dy) * w))];
                    const float q = spatial * (1.0f / ((float)std::abs(v - c) * kUnit + 0.010000001f));
                    sqn += q * (float)v;
                    sq += q;
                }
            }
            const float M = sq > 0.0f ? sqn / sq : (float)c;
            const int a = std::abs((int)((float)c - M));
            const float pw = powf((float)a * kUnit, 1.0f + (float)a * 4.0f * kUnit);
            const float Z = S * 65535.0f * pw;
            const float t = M > (float)c ? (float)c - Z : (float)c + Z;
            const float r = t / ((float)c + 65.536f);
            const float hm = (float)m * curve[c] * kUnit;
            const float f = std::max(0.0f, r * hm + (1.0f - hm));
            for (int ch = 0; ch < 3; ++ch)
                out.at(x, y, ch) = (uint16_t)(int)std::min((float)src.at(x, y, ch) * f, 65535.0f);
        }
    return out;
}

using LocalContrastTest = LocalContrastFixture;

TEST_F(LocalContrastTest, PlainWorkerMatchesTheReference)
{
    struct Case
    {
        const char *what;
        int k;
        float strength;
        float preview;
        int loopstep;
        bool rampCurve;
    } cases[] = {
        {"default strength, radius 3", 3, 0.5f, 1.0f, 1, false},
        {"full strength, radius 5, curve", 5, 1.0f, 1.0f, 1, true},
        {"smoothing (inverted mask)", 4, 0.05f, 1.0f, 1, false},
        {"loop step 2, odd half widths", 5, 0.7f, 1.0f, 2, false},
        {"preview scale without mask blur", 2, 0.6f, 0.00004f, 1, false},
    };
    const ImageRGB16 src = Noise(29, 23, 7);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto p = Record(c.k, c.strength, c.preview, c.loopstep);
        if (c.rampCurve)
            std::copy(kRampCurve, kRampCurve + 12, p->p[2]);
        ImageRGB16 out;
        ASSERT_EQ(Apply(src, *p, out), MP_SUCCESS);
        // The walk sums four pixels at once in the same order: at most a
        // rounding step from the scalar reference.
        EXPECT_LE(MaxDiff(out, Reference(src, *p)), 1);
        EXPECT_GT(MaxDiff(out, src), 300); // the case shows an effect
    }
}

TEST_F(LocalContrastTest, StrengthZeroDarkensATexturedDarkPixelAndCopiesFlatOnes)
{
    // A dark pixel (luminance 999) in mid-grey: the most textured pixel, so
    // its mask is the stretched maximum 65532 and h is almost 1; far away
    // the mask is 0.
    ImageRGB16 src = testsupport::MakeFlatRGB16(21, 21, 20000, 20000, 20000);
    for (int c = 0; c < 3; ++c)
        src.at(10, 10, c) = 1000;
    auto p = Record(2, 0.25f, 0.00004f); // no mask blur
    ImageRGB16 out;
    ASSERT_EQ(Apply(src, *p, out), MP_SUCCESS);
    const float h = 65532.0f * kUnit;
    const float f = 1.0f - h + h * 999.0f / (999.0f + 65.536f);
    EXPECT_NEAR(f, 0.94f, 0.005f); // about 6 % darker
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out.at(10, 10, c), (int)(1000.0f * f), 1);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out.at(0, 20, c), 20000);
}

TEST_F(LocalContrastTest, OnePixelImageIsScaledByTheStrengthZeroFactor)
{
    ImageRGB16 src(1, 1, 3);
    src.at(0, 0, 0) = 30000;
    src.at(0, 0, 1) = 12000;
    src.at(0, 0, 2) = 5000;
    for (float strength : {0.25f, 0.8f}) {
        auto p = Record(1, strength);
        ImageRGB16 out;
        ASSERT_EQ(Apply(src, *p, out), MP_SUCCESS);
        // The window holds the pixel alone: M = c, no push whatever S.
        const int wr = (int)(p->lumr * 16384), wg = (int)(p->lumg * 16384), wb = (int)(p->lumb * 16384);
        const uint16_t c = (uint16_t)((30000 * wr + 12000 * wg + 5000 * wb) >> 14);
        uint16_t m = 0;
        MP_MT_CalcGrey16Refine(0.8f, 0.0f, StrengthOf(strength), 1, 1, 1, 1, &c, &m, p.get());
        ASSERT_GE(m, 256);
        const float h = (float)m * kUnit;
        const float f = 1.0f - h + h * (float)c / ((float)c + 65.536f);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out.at(0, 0, ch), (int)((float)src.at(0, 0, ch) * f), 1) << strength;
    }
}

TEST_F(LocalContrastTest, BlendedWorkerAtFullOpacityFollowsThePlainOne)
{
    // A layer method of 0 and 100 % opacity, but one geometry set covering
    // everything: the blended worker runs and gives the plain result up to
    // its 0..1 arithmetic.
    // Dim, so that no push reaches full scale, where the two clamp apart.
    ImageRGB16 src = Noise(26, 19, 11);
    for (uint16_t &v : src.pixels)
        v /= 2;
    auto p = Record(3, 0.6f);
    ImageRGB16 plain, blended;
    ASSERT_EQ(Apply(src, *p, plain), MP_SUCCESS);
    p->p[3][1] = 99.999f; // opacity just below 100 % selects the blended worker
    ASSERT_EQ(Apply(src, *p, blended), MP_SUCCESS);
    EXPECT_LE(MaxDiff(plain, blended), 2);
}

TEST_F(LocalContrastTest, RefusedBuffersLeaveTheDestinationAndReportFailure)
{
    // Every allocation refused in turn, the min-max denoise's plane among
    // them: -1, the destination as it was.
    const ImageRGB16 src = Noise(17, 13, 3);
    auto p = Record(2, 0.6f);
    ImageRGB16 good;
    ASSERT_EQ(Apply(src, *p, good), MP_SUCCESS);
    int refused = 0;
    for (int allowed = 0; allowed < 12; ++allowed) {
        MP_UI_FreeScratchBuffer();
        MP_Params params = *p;
        ImageRGB16 out = testsupport::MakeFlatRGB16(src.width, src.height, 7, 7, 7);
        int rc;
        {
            const testalloc::FailNothrowArrays fail(allowed);
            rc = MP_calcPixelLocalContrast(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6,
                                           6, &params);
        }
        if (rc == MP_SUCCESS) {
            EXPECT_EQ(MaxDiff(out, good), 0) << allowed;
            break;
        }
        ++refused;
        EXPECT_EQ(rc, MP_OUTOFMEMORY) << allowed;
        EXPECT_EQ(MaxDiff(out, testsupport::MakeFlatRGB16(src.width, src.height, 7, 7, 7)), 0) << allowed;
    }
    EXPECT_GE(refused, 4); // the mask, the scratch buffer, the denoise's plane, the luminance plane at least
}
} // namespace
