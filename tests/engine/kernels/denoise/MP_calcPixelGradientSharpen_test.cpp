// Adaptive sharpness: the smoothing radius, the driver against a slow
// reference (window gradients summed cell by cell), the settings that must
// leave the picture alone, black under the colour correction, the guard that
// never turns the sharpening round, and a failing blur.
#include "engine/kernels/denoise/DenoiseKernels.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace MP_calcPixelGradientSharpen_test
{
using testsupport::ImageRGB16;

namespace
{
struct SSliders
{
    float radius = 0.5f, strength = 0.5f, smoothing = 0.5f, guard = 0.75f, noise = 0.75f, colour = 0.5f;
};

std::unique_ptr<MP_Params> Record(const SSliders &s)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    const float v[6] = {s.radius, s.strength, s.smoothing, s.guard, s.noise, s.colour};
    for (int i = 0; i < 6; ++i)
        p->p[i][0] = v[i];
    p->p[6][1] = 100.0f;
    return p;
}

ImageRGB16 Sharpen(const ImageRGB16 &src, const MP_Params &record, int expected = MP_SUCCESS)
{
    auto p = std::make_unique<MP_Params>(record);
    ImageRGB16 out(src.width, src.height, 3, 0);
    EXPECT_EQ(MP_calcPixelGradientSharpen(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6,
                                          p.get()),
              expected);
    return out;
}

ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p)
{
    const int w = src.width, h = src.height;
    const float unit = 1.0f / 65535.0f;
    std::vector<uint16_t> lum((size_t)w * h), smooth;
    const int wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            lum[(size_t)y * w + x] =
                (uint16_t)((src.at(x, y, 0) * wr + src.at(x, y, 1) * wg + src.at(x, y, 2) * wb) >> 14);
    smooth = lum;
    MP_MT_BlurUnsignedShortBufferKernelSize(MP_GradientSharpenSmoothRadius(w, p.p[2][0]), 3, w, h, smooth.data(),
                                            smooth.data(), 2, 2);
    const auto L = [&](const std::vector<uint16_t> &plane, int x, int y) { return (int64_t)plane[(size_t)y * w + x]; };
    const int radius = 1 + (int)(24.0f * p.p[0][0] * p.previewscalingfactor);
    const int half = std::max(1, radius / 2);
    const float S = 4.0f * std::sqrt(p.p[1][0]);
    const float a = p.p[3][0], n = p.p[4][0], cc = p.p[5][0];
    ImageRGB16 out(w, h, 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int64_t I = L(smooth, x, y);
            int64_t gx = 0, gy = 0, cells = 0;
            for (int yy = std::max(0, y - half); yy <= std::min(h - 1, y + half); ++yy)
                for (int xx = std::max(0, x - half); xx <= std::min(w - 1, x + half); ++xx) {
                    const int64_t d = I - L(smooth, xx, yy);
                    gx += xx < x ? d : (xx > x ? -d : 0);
                    gy += yy < y ? d : (yy > y ? -d : 0);
                    ++cells;
                }
            const float k = 0.0030518044f / (float)cells * (float)radius * S;
            const float ux = k * (float)gx, uy = k * (float)gy;
            const int m = std::max(1, (int)std::sqrt(std::sqrt((2 * ux) * (2 * ux) + (2 * uy) * (2 * uy))));
            int acc[3] = {0, 0, 0};
            for (int i = 0; i <= m; ++i) {
                const float t = (float)i / (float)m;
                MP_tex2D16intBilinearAdd(x - ux + t * 2 * ux, y - uy + t * 2 * uy, w, h, src.data(), acc);
                MP_tex2D16intBilinearAdd(x - uy + t * 2 * uy, y + ux - t * 2 * ux, w, h, src.data(), acc);
            }
            float c[3], c2[3], c3[3];
            int64_t dev = 0, count = 0;
            for (int yy = std::max(0, y - 2); yy <= std::min(h - 1, y + 2); ++yy)
                for (int xx = std::max(0, x - 2); xx <= std::min(w - 1, x + 2); ++xx, ++count)
                    dev += std::abs(L(lum, x, y) - L(lum, xx, yy));
            const float v = 1.0f - n + n * std::sqrt((float)dev / (float)count / 65535.0f);
            for (int ch = 0; ch < 3; ++ch) {
                c[ch] = src.at(x, y, ch) * unit;
                const float mean = (float)acc[ch] / 65535.0f / (float)(2 * m + 2);
                c2[ch] = (1 - v) * c[ch] + v * (c[ch] - (mean - c[ch]) * S);
            }
            const float dL = p.lumr * c2[0] + p.lumg * c2[1] + p.lumb * c2[2] - (float)L(lum, x, y) * unit;
            const float q = (1 - a) + a * std::pow(std::max(0.0f, 1 - std::fabs(dL)), 3.0f);
            for (int ch = 0; ch < 3; ++ch)
                c3[ch] = (1 - q) * c[ch] + q * c2[ch];
            const float L3 = p.lumr * c3[0] + p.lumg * c3[1] + p.lumb * c3[2];
            const float len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            float u[3];
            for (int ch = 0; ch < 3; ++ch)
                u[ch] = len > 0 ? c[ch] / len : 0.57734996f;
            float Lu = p.lumr * u[0] + p.lumg * u[1] + p.lumb * u[2];
            Lu = Lu > 0 ? Lu : 0.001f;
            for (int ch = 0; ch < 3; ++ch) {
                const float e = (1 - cc) * c3[ch] + cc * (L3 / Lu) * u[ch];
                out.at(x, y, ch) = (uint16_t)(std::clamp(e, 0.0f, 1.0f) * 65535.0f);
            }
        }
    return out;
}

// A soft diagonal ramp with noise on it: the smoothed luminance slopes
// everywhere, so every pixel gets sample lines of some length.
ImageRGB16 Scene(int w, int h)
{
    ImageRGB16 img = testsupport::MakeNoiseRGB16(w, h, 21);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int ramp = 60000 * (x + y) / (w + h);
                img.at(x, y, c) = (uint16_t)std::clamp(ramp + (img.at(x, y, c) >> 3) - 4096, 0, 65535);
            }
    return img;
}
} // namespace

class GradientSharpenTest : public DenoiseTest
{
};

TEST_F(GradientSharpenTest, SmoothingFollowsTheImageWidth)
{
    EXPECT_EQ(MP_GradientSharpenSmoothRadius(1000, 0.5f), 375);
    EXPECT_EQ(MP_GradientSharpenSmoothRadius(1000, 0.0f), 3);
    EXPECT_EQ(MP_GradientSharpenSmoothRadius(1000, 1.0f), 750);
    EXPECT_EQ(MP_GradientSharpenSmoothRadius(8, 0.5f), 3);
    EXPECT_EQ(MP_GradientSharpenSmoothRadius(1000, 0.559f), 412); // trunc(100 p) = 55
    EXPECT_EQ(MP_GradientSharpenSmoothRadius(1000, std::numeric_limits<float>::quiet_NaN()), 3);
}

TEST_F(GradientSharpenTest, MatchesTheSlowReference)
{
    struct Case
    {
        int width, height;
        SSliders s;
        const char *why;
    };
    const Case cases[] = {
        {31, 23, {}, "defaults"},
        {17, 29, {1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f}, "longest window, full strength, no guard, no noise weight"},
        {24, 20, {0.2f, 0.8f, 0.1f, 1.0f, 1.0f, 1.0f}, "full guard, noise weight sqrt(D), full colour correction"},
        {5, 3, {0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f}, "window wider than the image"},
    };
    for (const Case &c : cases) {
        const ImageRGB16 src = Scene(c.width, c.height);
        const auto p = Record(c.s);
        const ImageRGB16 out = Sharpen(src, *p);
        EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *p), out, 2.0)) << c.why;
        EXPECT_NE(out.pixels, src.pixels) << c.why;
    }
}

TEST_F(GradientSharpenTest, SettingsThatLeaveThePictureAlone)
{
    // A flat picture has no slope: both lines collapse onto the pixel. At
    // strength 0 nothing is sharpened and the colour correction of an
    // unchanged colour gives that colour back (within float precision).
    SSliders zero;
    zero.strength = 0.0f;
    zero.colour = 1.0f;
    struct Case
    {
        ImageRGB16 image;
        SSliders s;
        const char *why;
    };
    const Case cases[] = {
        {testsupport::MakeFlatRGB16(20, 14, 50000, 20000, 3000), SSliders{}, "flat picture"},
        {Scene(26, 18), zero, "strength 0"},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(testsupport::ImagesNear(c.image, Sharpen(c.image, *Record(c.s)), 1.0)) << c.why;
}

TEST_F(GradientSharpenTest, BlackStaysBlackUnderFullColourCorrection)
{
    // A black pixel has no chromaticity: the correction takes the grey unit
    // colour for it, and sharpening can only push it further down, so it
    // stays 0 in every channel, in the plain and the blended worker.
    ImageRGB16 src = Scene(21, 21);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x)
            src.at(x, y, 0) = (uint16_t)(src.at(x, y, 0) / 4);
    src.at(12, 12, 0) = src.at(12, 12, 1) = src.at(12, 12, 2) = 0;
    SSliders s;
    s.strength = 1.0f;
    s.colour = 1.0f;
    for (float opacity : {100.0f, 99.0f}) {
        auto p = Record(s);
        p->p[6][1] = opacity;
        const ImageRGB16 out = Sharpen(src, *p);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out.at(12, 12, c), 0) << "opacity " << opacity;
        EXPECT_NE(out.pixels, src.pixels);
    }
}

TEST_F(GradientSharpenTest, FullGuardNeverTurnsTheSharpeningRound)
{
    // A hard edge at full strength overshoots by more than full scale. The
    // guard then holds the pixel where it was; it never pushes the bright
    // side darker or the dark side brighter.
    const int w = 32, h = 8;
    ImageRGB16 src(w, h, 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = x < w / 2 ? 13000 : 65535;
    SSliders s;
    s.strength = 1.0f;
    s.smoothing = 0.0f;
    s.guard = 1.0f;
    s.noise = 0.0f;
    s.colour = 0.0f;
    const ImageRGB16 out = Sharpen(src, *Record(s));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                if (x < w / 2)
                    ASSERT_LE(out.at(x, y, c), src.at(x, y, c)) << x << "," << y;
                else
                    ASSERT_GE(out.at(x, y, c), src.at(x, y, c) - 1) << x << "," << y;
            }
}

TEST_F(GradientSharpenTest, EveryWorkBufferIsNeeded)
{
    // Whichever request of the call fails (the result and planes, the band
    // sums, the blur's temporary plane), the call fails and the destination
    // keeps its content: an unblurred plane would sharpen along the noise.
    const ImageRGB16 src = Scene(24, 16);
    const auto p = Record(SSliders{});
    static int requests;
    static int failing;
    requests = 0;
    failing = -1;
    MP_SetWorkMemoryGate([] { return ++requests != failing; });
    const ImageRGB16 normal = Sharpen(src, *p);
    const int count = requests;
    EXPECT_GE(count, 3);
    for (failing = 1; failing <= count; ++failing) {
        requests = 0;
        const ImageRGB16 out = Sharpen(src, *p, MP_OUTOFMEMORY);
        EXPECT_EQ(out.pixels, ImageRGB16(24, 16, 3, 0).pixels) << "request " << failing;
    }
    MP_SetWorkMemoryGate(nullptr);
    EXPECT_EQ(Sharpen(src, *p).pixels, normal.pixels);
}

} // namespace MP_calcPixelGradientSharpen_test
