// The HD luminance non-local-means denoise and sharpen: the window each
// quality gives, the weight table, the conversion-only cases, and every
// kernel against a slow reference that evaluates each pixel with the patch
// and window cut at the image (on images just large enough for both the
// interior path and the cut one).
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace HDLumFilter_test
{
using testsupport::ImageRGB16;

namespace
{
constexpr float kUnit = 1.0f / 65535.0f;

using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

struct SKernelCase
{
    const char *name;
    Driver driver;
    EHDLumWindow window;
    int curveRow;
    bool sharpen;
};
const SKernelCase kKernels[] = {
    {"DeNoiseLumHD", MP_calcPixelDeNoiseLumHD, EHDLumWindow::HD, 2, false},
    {"DeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD, EHDLumWindow::IterHD, 3, false},
    {"DeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD, EHDLumWindow::UHD, 2, false},
    {"DeNoiseLumU2HD", MP_calcPixelDeNoiseLumU2HD, EHDLumWindow::U2HD, 2, false},
    {"HDLumSharpen", MP_calcPixelHDLumSharpen, EHDLumWindow::HD, 2, true},
    {"UHDLumSharpen", MP_calcPixelUHDLumSharpen, EHDLumWindow::UHD, 2, true},
    {"U2HDLumSharpen", MP_calcPixelU2HDLumSharpen, EHDLumWindow::U2HD, 2, true},
};

// A record with strength s, quality q, a flat mask curve at `mask` (or the
// straight curve y = x for a negative value), layer method 0, opacity 100 %.
std::unique_ptr<MP_Params> Record(const SKernelCase &k, float s, float q, float mask = 1.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = s;
    p->p[1][0] = q;
    for (int i = 0; i < 6; ++i) {
        p->p[k.curveRow][2 * i] = 0.2f * (float)i;
        p->p[k.curveRow][2 * i + 1] = mask < 0.0f ? 0.2f * (float)i : mask;
    }
    p->p[k.curveRow + 1][1] = 100.0f;
    return p;
}

// A smooth colour ramp with seeded noise of +-amplitude (16-bit units).
ImageRGB16 NoisyRamp(int width, int height, int amplitude, uint32_t seed)
{
    ImageRGB16 img(width, height, 3);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-amplitude, amplitude);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int base = 12000 + 30000 * x / std::max(1, width - 1) + 6000 * y / std::max(1, height - 1) +
                                 4000 * c;
                img.at(x, y, c) = (uint16_t)std::clamp(base + noise(random), 0, 65535);
            }
    return img;
}

// A 16-bit value through the float plane and back.
uint16_t Converted(uint16_t v)
{
    return (uint16_t)(int)((float)v * kUnit * 65535.0f);
}

// The filter as written down, one pixel at a time: the patch is the diamond
// |u| + |v| <= K cut at the image, a candidate of the diamond window counts
// when the same patch around it lies inside the image.
class Reference
{
public:
    Reference(const ImageRGB16 &img, const MP_Params &p, int K, int L, float h, int curveRow)
        : m_w(img.width), m_h(img.height), m_K(K), m_L(L), m_p(p), m_curveRow(curveRow),
          m_rgb(img.pixels.size()), m_lum((size_t)img.width * img.height)
    {
        for (size_t i = 0; i < m_lum.size(); ++i) {
            const float r = img.pixels[3 * i] * kUnit, g = img.pixels[3 * i + 1] * kUnit, b = img.pixels[3 * i + 2] * kUnit;
            m_rgb[3 * i] = r;
            m_rgb[3 * i + 1] = g;
            m_rgb[3 * i + 2] = b;
            m_lum[i] = p.lumr * r + p.lumg * g + p.lumb * b;
        }
        m_inverse = 1.0f / (h * h);
    }

    // Weighted mean of the candidates' colours.
    void Estimate(int x, int y, float est[3]) const
    {
        float sum = 0.0f, acc[3] = {0.0f, 0.0f, 0.0f};
        for (int dy = -m_L; dy <= m_L; ++dy)
            for (int dx = -m_L; dx <= m_L; ++dx) {
                if (std::abs(dx) + std::abs(dy) > m_L)
                    continue;
                float q = 0.0f, wsum = 0.0f;
                bool fits = true;
                for (int v = -m_K; v <= m_K && fits; ++v)
                    for (int u = -m_K; u <= m_K; ++u) {
                        if (std::abs(u) + std::abs(v) > m_K || !inside(x + u, y + v))
                            continue;
                        if (!inside(x + dx + u, y + dy + v)) {
                            fits = false;
                            break;
                        }
                        const float w = expf(-(float)(u * u + v * v));
                        const float d = lum(x + dx + u, y + dy + v) - lum(x + u, y + v);
                        q += w * d * d;
                        wsum += w;
                    }
                if (!fits)
                    continue;
                const float D = 65535.0f / wsum * q;
                const int i = std::min((int)D, 65535);
                const float weight = expf(-((float)i * kUnit * (float)i * kUnit) * m_inverse);
                sum += weight;
                for (int c = 0; c < 3; ++c)
                    acc[c] += weight * colour(x + dx, y + dy, c);
            }
        for (int c = 0; c < 3; ++c)
            est[c] = acc[c] / sum;
    }

    float Mask(int x, int y) const
    {
        const float *s = m_p.p[m_curveRow];
        const int i = std::clamp((int)(lum(x, y) * 65535.0f), 0, 65535);
        return MP_cubicSpline((float)i * kUnit, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                              s[11], 1);
    }

    float colour(int x, int y, int c) const { return m_rgb[((size_t)y * m_w + x) * 3 + c]; }

    // The kernel's output colour before the 16-bit conversion.
    void Output(int x, int y, bool sharpen, float out[3]) const
    {
        float est[3];
        Estimate(x, y, est);
        const float m = Mask(x, y);
        for (int c = 0; c < 3; ++c) {
            const float v = colour(x, y, c);
            out[c] = sharpen ? v + 1.2f * m * (v - est[c]) : (1.0f - m) * v + m * est[c];
        }
    }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_w && y < m_h; }
    float lum(int x, int y) const { return m_lum[(size_t)y * m_w + x]; }

    int m_w, m_h, m_K, m_L;
    const MP_Params &m_p;
    int m_curveRow;
    std::vector<float> m_rgb, m_lum;
    float m_inverse = 0.0f;
};

uint16_t ToSample(float v)
{
    return (uint16_t)(int)(std::clamp(v, 0.0f, 1.0f) * 65535.0f);
}

ImageRGB16 RunDriver(const SKernelCase &k, const ImageRGB16 &src, MP_Params &p)
{
    ImageRGB16 out(src.width, src.height, 3, 0xA5A5);
    ImageRGB16 in = src;
    EXPECT_EQ(k.driver(src.width, src.height, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

class HDLumFilter : public DenoiseTest
{
};

TEST_F(HDLumFilter, QualityChoosesPatchSearchRadiusAndStripes)
{
    struct Case
    {
        EHDLumWindow kind;
        float quality;
        int K, L, stripeFactor;
    };
    const Case cases[] = {
        {EHDLumWindow::HD, 0.0f, 1, 1, 1},     {EHDLumWindow::HD, 0.112f, 1, 2, 1},
        {EHDLumWindow::HD, 0.223f, 2, 3, 1},   {EHDLumWindow::HD, 0.445f, 2, 5, 1},
        {EHDLumWindow::HD, 1.0f, 2, 10, 1},    {EHDLumWindow::IterHD, 1.0f, 1, 10, 1},
        {EHDLumWindow::UHD, 0.0f, 2, 11, 1},   {EHDLumWindow::UHD, 0.5f, 2, 15, 1},
        {EHDLumWindow::UHD, 1.0f, 2, 20, 2},   {EHDLumWindow::U2HD, 0.0f, 2, 1, 1},
        {EHDLumWindow::U2HD, 0.195f, 2, 10, 1}, {EHDLumWindow::U2HD, 1.0f, 2, 50, 6},
        // A stored value beyond the slider's travel reads as its end.
        {EHDLumWindow::HD, 7.0f, 2, 10, 1},    {EHDLumWindow::U2HD, -3.0f, 2, 1, 1},
        {EHDLumWindow::U2HD, std::nanf(""), 2, 1, 1},
    };
    MP_Params p{};
    for (const Case &c : cases) {
        p.p[1][0] = c.quality;
        const SHDLumWindow w = MP_HDLumWindow(c.kind, p);
        EXPECT_EQ(w.K, c.K) << "quality " << c.quality << " kind " << (int)c.kind;
        EXPECT_EQ(w.L, c.L) << "quality " << c.quality << " kind " << (int)c.kind;
        EXPECT_EQ(w.stripeFactor, c.stripeFactor) << "quality " << c.quality << " kind " << (int)c.kind;
    }
}

TEST_F(HDLumFilter, StrengthZeroKeepsOnlyDistancesBelowOne)
{
    const SKernelCase &k = kKernels[0];
    auto p = Record(k, 0.0f, 0.223f);
    EXPECT_FLOAT_EQ(MP_HDLumFilterWidth(*p), 0.000001f);
    const ImageRGB16 src = NoisyRamp(16, 12, 3000, 5);
    const ImageRGB16 out = RunDriver(k, src, *p);
    EXPECT_EQ(MP_SharedLut[0], 1.0f);
    EXPECT_EQ(MP_SharedLut[1], 0.0f);
    EXPECT_EQ(MP_SharedLut[65535], 0.0f);
    // No two patches of this noise come that close: the source comes back.
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], Converted(src.pixels[i])) << "sample " << i;

    // A preview scale shrinks the width: f (1 - sqrt(1 - f)) of it.
    p->p[0][0] = 0.5f;
    p->previewscalingfactor = 0.75f;
    EXPECT_NEAR(MP_HDLumFilterWidth(*p), 0.000001f + 0.09f * 0.25f * 0.75f * 0.5f, 1e-8f);
}

TEST_F(HDLumFilter, ConversionOnlyCasesReturnTheSource)
{
    const ImageRGB16 uniform = testsupport::MakeFlatRGB16(17, 13, 1234, 40001, 65535);
    const ImageRGB16 single = NoisyRamp(1, 1, 0, 1);
    const ImageRGB16 noisy = NoisyRamp(19, 14, 4000, 9);
    for (const SKernelCase &k : kKernels) {
        SCOPED_TRACE(k.name);
        struct Case
        {
            const char *what;
            const ImageRGB16 &image;
            float strength, mask;
            bool roundsMean;
        };
        const Case cases[] = {
            {"uniform", uniform, 0.8f, 1.0f, true},
            {"1 x 1", single, 0.8f, 1.0f, false},
            {"mask curve 0", noisy, 0.8f, 0.0f, false},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            auto p = Record(k, c.strength, 0.5f, c.mask);
            const ImageRGB16 out = RunDriver(k, c.image, *p);
            // The mean of equal colours may round one unit below them.
            for (size_t i = 0; i < c.image.pixels.size(); ++i) {
                const int v = c.image.pixels[i], got = out.pixels[i];
                ASSERT_TRUE(got == Converted(c.image.pixels[i]) || (c.roundsMean && got >= v - 1 && got <= v))
                    << "sample " << i << ": " << v << " became " << got;
            }
        }
    }
}

// Interior and cut pixels against the reference: the image holds a few
// interior pixels for the largest window of each case and a border all round.
TEST_F(HDLumFilter, EveryKernelMatchesTheSlowReference)
{
    struct Case
    {
        float strength, quality, mask;
        int noise;
        float opacity;
    };
    const Case cases[] = {
        {0.3f, 0.223f, 1.0f, 6000, 100.0f},  // defaults on real noise: weights between 0 and 1
        {0.15f, 0.0f, 1.0f, 2500, 100.0f},   // K 1, L 1
        {0.15f, 0.112f, -1.0f, 2500, 100.0f},// K 1, L 2, the straight mask curve
        {0.5f, 0.445f, 1.0f, 9000, 100.0f},  // K 2, L 5
        {0.2f, 0.223f, 1.0f, 4000, 50.0f},   // blended worker: opacity 50 %
    };
    for (const SKernelCase &k : kKernels) {
        for (const Case &c : cases) {
            auto p = Record(k, c.strength, c.quality, c.mask);
            p->p[k.curveRow + 1][1] = c.opacity;
            const SHDLumWindow w = MP_HDLumWindow(k.window, *p);
            if (w.L > 15)
                p->p[1][0] = 0.2f; // keeps the reference quick: UHD stays wide anyway
            const SHDLumWindow used = MP_HDLumWindow(k.window, *p);
            const int side = 2 * (used.L + used.K) + 4;
            SCOPED_TRACE(std::string(k.name) + " s " + std::to_string(c.strength) + " K " + std::to_string(used.K) +
                         " L " + std::to_string(used.L) + " opacity " + std::to_string(c.opacity));
            const ImageRGB16 src = NoisyRamp(side, side - 1, c.noise, 11);
            const ImageRGB16 out = RunDriver(k, src, *p);
            const Reference ref(src, *p, used.K, used.L, MP_HDLumFilterWidth(*p), k.curveRow);
            const float o = c.opacity * 0.01f;
            ImageRGB16 expected(src.width, src.height, 3);
            for (int y = 0; y < src.height; ++y)
                for (int x = 0; x < src.width; ++x) {
                    float f[3];
                    ref.Output(x, y, k.sharpen, f);
                    for (int ch = 0; ch < 3; ++ch) {
                        const float base = ref.colour(x, y, ch);
                        expected.at(x, y, ch) = ToSample(o < 1.0f ? (1.0f - o) * base + o * f[ch] : f[ch]);
                    }
                }
            EXPECT_TRUE(testsupport::SamplesNear(expected.data(), out.data(), src.width, src.height, 3, 1));
            size_t changed = 0;
            for (size_t i = 0; i < src.pixels.size(); ++i)
                changed += std::abs(out.pixels[i] - Converted(src.pixels[i])) > 1;
            EXPECT_GT(changed, src.pixels.size() / 2) << "the case should filter most pixels";
        }
    }
}

// Quality 9 (search radius 10): the rows of each stripe go out on demand,
// each job on its own distance buffer; the bytes do not depend on the thread
// count (1, 3, 8, 64), for the plain and the blended worker.
TEST_F(HDLumFilter, QualityNineGivesTheSameBytesAtEveryThreadCount)
{
    const ImageRGB16 src = NoisyRamp(61, 47, 6000, 5);
    for (const SKernelCase &k : {kKernels[0], kKernels[4]}) {
        for (float opacity : {100.0f, 60.0f}) {
            auto p = Record(k, 0.4f, 1.0f);
            p->p[k.curveRow + 1][1] = opacity;
            EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
                MP_Params record = *p;
                return testsupport::BytesOf(RunDriver(k, src, record).pixels);
            })) << k.name << " opacity " << opacity;
        }
    }
}

// A noisy step edge near black and white: the sharpener pushes each pixel
// away from its estimate, past 0 and 1 where the noise points that way, and
// clamps to 0..1.
TEST_F(HDLumFilter, SharpenOnAStepEdgeOvershootsAndClamps)
{
    const SKernelCase &k = kKernels[4];
    ImageRGB16 src(24, 20, 3);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> noise(-900, 900);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = (uint16_t)std::clamp((x < 12 ? 300 : 65200) + noise(random), 0, 65535);
    auto p = Record(k, 0.6f, 0.445f);
    const ImageRGB16 out = RunDriver(k, src, *p);
    const SHDLumWindow w = MP_HDLumWindow(k.window, *p);
    const Reference ref(src, *p, w.K, w.L, MP_HDLumFilterWidth(*p), k.curveRow);
    int clamped = 0;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            float est[3];
            ref.Estimate(x, y, est);
            for (int c = 0; c < 3; ++c) {
                const float v = ref.colour(x, y, c);
                const float sharpened = v + 1.2f * (v - est[c]);
                clamped += sharpened > 1.0f || sharpened < 0.0f;
                ASSERT_NEAR(out.at(x, y, c), ToSample(sharpened), 1) << x << "," << y << " channel " << c;
            }
        }
    EXPECT_GT(clamped, 0) << "the step should drive some pixels past 0 or 1";
}
} // namespace

} // namespace HDLumFilter_test
