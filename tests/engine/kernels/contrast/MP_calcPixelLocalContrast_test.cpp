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
#include "tests/support/EngineChecks.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace MP_calcPixelLocalContrast_test
{
using testsupport::ImageRGB16;

namespace
{
constexpr float kUnit = 1.0f / 65535.0f;

std::unique_ptr<MP_Params> Record(int k, float strength, float preview = 1.0f, int loopstep = 1)
{
    auto p = RadiusRecord(k, preview, loopstep);
    p->p[1][0] = strength;
    std::copy(kFlatCurve, kFlatCurve + 12, p->p[2]);
    p->p[3][1] = 100.0f;
    return p;
}

ImageRGB16 Noise(int w, int h, unsigned seed)
{
    return TexturedNoise(w, h, seed);
}

int Apply(const ImageRGB16 &src, const MP_Params &base, ImageRGB16 &out)
{
    MP_Params params = base;
    out = ImageRGB16(src.width, src.height, 3);
    return MP_calcPixelLocalContrast(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6,
                                     &params);
}


// The plain worker's result from the chained services and the row formulas.
ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p)
{
    const int W = src.width, H = src.height;
    const size_t n = (size_t)W * H;
    // De-noised copy with the fixed record.
    MP_Params local = DenoiseRecordOf(p);
    ImageRGB16 den(W, H, 3);
    EXPECT_EQ(MP_calcPixelDeNoiseMinMax(W, H, const_cast<uint16_t *>(src.data()), den.data(), 6, 6, &local),
              MP_SUCCESS);
    std::vector<uint16_t> lum(n), mask(n);
    MP_MT_CalcGrey16Luminance(den.data(), nullptr, lum.data(), W, H, &p);
    const float S = MP_LocalContrastStrength(p.p[1][0]);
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
    int k = 1, step = 1;
    ReferenceRadius(p, k, step);

    const bool panorama = MP_UI_GetPanoramaMode() != 0;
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
            ReferenceBilateralWalk(lum.data(), W, H, x, y, k, step, p, panorama, [&](int cx, int cy, float q) {
                sqn += q * (float)lum[(size_t)cy * W + cx];
                sq += q;
            });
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

class LocalContrastTest : public LocalContrastFixture
{
protected:
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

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
        MP_MT_CalcGrey16Refine(0.8f, 0.0f, MP_LocalContrastStrength(strength), 1, 1, 1, 1, &c, &m, p.get());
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
    EXPECT_GE(refused, 4); // the mask, the de-noised copy, the denoise's plane, the luminance plane at least
}
TEST_F(LocalContrastTest, StrengthFollowsItsTwoBranches)
{
    const struct
    {
        float slider, strength;
    } cases[] = {{0.0f, -1.25f}, {0.25f, 0.0f}, {0.5f, 3.2902f}, {1.0f, 7.5f}};
    for (const auto &c : cases)
        EXPECT_NEAR(MP_LocalContrastStrength(c.slider), c.strength, 1e-4f) << c.slider;
}

TEST_F(LocalContrastTest, MeanMatchesTheReferenceOnTheGridWithAndWithoutPanoramaAtAnyThreadCount)
{
    // Loop step 2 with odd half widths never samples dx = 0; panorama mode
    // wraps the columns and starts the top windows at row 0.
    const ImageRGB16 src = Noise(37, 23, 5);
    for (int loopstep : {1, 2})
        for (int panorama : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "loop step " << loopstep << ", panorama " << panorama);
            MP_UI_SetPanoramaMode(panorama);
            auto p = Record(5, 0.8f, 1.0f, loopstep);
            ImageRGB16 out;
            ASSERT_EQ(Apply(src, *p, out), MP_SUCCESS);
            EXPECT_LE(MaxDiff(out, Reference(src, *p)), 1);
            EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
                ImageRGB16 o;
                EXPECT_EQ(Apply(src, *p, o), MP_SUCCESS);
                return testsupport::BytesOf(o.pixels);
            }));
        }
}

TEST_F(LocalContrastTest, KernelWiderThanTheImageReadsOnlyItsColumns)
{
    // 5 x 3 with radius 6: every window spans more than the row; the
    // sanitizer build checks that no read leaves the planes.
    const ImageRGB16 src = Noise(5, 3, 9);
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        MP_UI_SetPanoramaMode(panorama);
        auto p = Record(6, 0.9f);
        ASSERT_GE(p->lx_max, src.width);
        ImageRGB16 out;
        ASSERT_EQ(Apply(src, *p, out), MP_SUCCESS);
        EXPECT_LE(MaxDiff(out, Reference(src, *p)), 1);
    }
}

TEST_F(LocalContrastTest, UniformImageWithoutMaskBlurIsScaledByTheFlatTextureValue)
{
    // A flat plane's texture value is 26113 everywhere; normalising keeps a
    // constant, so every pixel takes h = 26113 / 65535 and M = c.
    ImageRGB16 src = testsupport::MakeFlatRGB16(9, 7, 30000, 20000, 10000);
    auto p = Record(1, 0.8f, 0.00001f);
    ImageRGB16 out;
    ASSERT_EQ(Apply(src, *p, out), MP_SUCCESS);
    const int wr = (int)(p->lumr * 16384), wg = (int)(p->lumg * 16384), wb = (int)(p->lumb * 16384);
    const int c = (30000 * wr + 20000 * wg + 10000 * wb) >> 14;
    const float h = 26113.0f * kUnit;
    const float f = 1.0f - h + h * (float)c / ((float)c + 65.536f);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(out.at(x, y, ch), (int)((float)src.at(x, y, ch) * f), 1) << x << "," << y;
}

TEST_F(LocalContrastTest, DriverReportsAtItsStagesAndLeavesTheSecondHalfOfItsRange)
{
    const ImageRGB16 src = Noise(23, 17, 4);
    auto p = Record(3, 0.6f);
    testsupport::ProgressRecorder recorder;
    MP_SetProgressMapping(5, 0.2f, 0.4f);
    ImageRGB16 out;
    ASSERT_EQ(Apply(src, *p, out), MP_SUCCESS);
    EXPECT_FLOAT_EQ(MP_ProgressOffset, 0.2f + 0.5f * 0.4f);
    EXPECT_FLOAT_EQ(MP_ProgressScale, 0.2f);
    const std::vector<float> values = recorder.progressValues();
    for (float stage : {0.2f, 0.5f})
        EXPECT_NE(std::find_if(values.begin(), values.end(),
                               [&](float v) { return std::fabs(v - (0.2f + stage * 0.4f)) < 1e-6f; }),
                  values.end())
            << stage;
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), 0.2f + 0.4f, 1e-6f); // the last row pass ends the range
    MP_SetProgressMapping(-1, 0.0f, 1.0f);
}

// The variant's buffers, owned as the iterative tone mapping owns them.
struct IterBuffers
{
    explicit IterBuffers(size_t pixels) : mask(pixels), weights(pixels * 3), denoised(pixels * 3) {}
    std::vector<uint16_t> mask, weights, denoised;
};

TEST_F(LocalContrastTest, IterInPlaceEqualsTheDriverWithoutProgressOrImageBuffers)
{
    const ImageRGB16 src = Noise(31, 19, 8);
    auto p = Record(4, 0.7f);
    ImageRGB16 expected;
    ASSERT_EQ(Apply(src, *p, expected), MP_SUCCESS);

    // The services it chains take their own working blocks (the de-noising
    // its plane, the mask blur its passes' rows); counted alone, to tell
    // them from the variant's.
    ImageRGB16 scratch(src.width, src.height, 3);
    std::vector<uint16_t> plane((size_t)src.width * src.height, 1000);
    testalloc::ResetNothrowArrayCount();
    {
        MP_Params local = *p;
        ASSERT_EQ(MP_calcPixelDeNoiseMinMax(src.width, src.height, const_cast<uint16_t *>(src.data()),
                                            scratch.data(), 6, 6, &local),
                  MP_SUCCESS);
        ASSERT_EQ(MP_CalcGrey16Blur(plane.data(), src.width, src.height, 20.0f), MP_SUCCESS);
    }
    const int denoiseBlocks = testalloc::NothrowArrayAllocations();

    IterBuffers buffers((size_t)src.width * src.height);
    ImageRGB16 image = src;
    MP_Params params = *p;
    testsupport::ProgressRecorder recorder;
    MP_SetProgressMapping(3, 0.25f, 0.5f);
    testalloc::ResetNothrowArrayCount();
    ASSERT_EQ(MP_calcPixelLocalContrastIter(src.width, src.height, image.data(), image.data(), 6, 6, &params,
                                            buffers.mask.data(), buffers.weights.data(), buffers.denoised.data()),
              MP_SUCCESS);
    EXPECT_EQ(testalloc::NothrowArrayAllocations() - denoiseBlocks, 1); // the luminance plane only
    EXPECT_EQ(MaxDiff(image, expected), 0);
    EXPECT_TRUE(recorder.m_messages.empty());
    EXPECT_EQ(MP_ProgressStep, 3);
    EXPECT_EQ(MP_ProgressOffset, 0.25f);
    EXPECT_EQ(MP_ProgressScale, 0.5f);
    MP_SetProgressMapping(-1, 0.0f, 1.0f);
    // The texture mask reached the caller's plane.
    EXPECT_NE(std::count(buffers.mask.begin(), buffers.mask.end(), 0), (long)buffers.mask.size());
}

TEST_F(LocalContrastTest, IterWithoutMaskPlaneOrDenoiseBufferFailsBeforeAnyWork)
{
    const ImageRGB16 src = Noise(11, 9, 2);
    auto p = Record(2, 0.7f);
    const size_t pixels = (size_t)src.width * src.height;
    for (int missing : {0, 1}) {
        SCOPED_TRACE(missing);
        IterBuffers buffers(pixels);
        std::fill(buffers.mask.begin(), buffers.mask.end(), 7);
        std::fill(buffers.denoised.begin(), buffers.denoised.end(), 7);
        ImageRGB16 out = testsupport::MakeFlatRGB16(src.width, src.height, 9, 9, 9);
        MP_Params params = *p;
        testalloc::ResetNothrowArrayCount();
        EXPECT_EQ(MP_calcPixelLocalContrastIter(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(),
                                                6, 6, &params, missing == 0 ? nullptr : buffers.mask.data(),
                                                buffers.weights.data(),
                                                missing == 1 ? nullptr : buffers.denoised.data()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(testalloc::NothrowArrayAllocations(), 0);
        EXPECT_EQ(MaxDiff(out, testsupport::MakeFlatRGB16(src.width, src.height, 9, 9, 9)), 0);
        EXPECT_EQ(std::count(buffers.mask.begin(), buffers.mask.end(), 7), (long)pixels);
        EXPECT_EQ(std::count(buffers.denoised.begin(), buffers.denoised.end(), 7), (long)pixels * 3);
    }
}
} // namespace

} // namespace MP_calcPixelLocalContrast_test
