// The HD per-channel non-local-means denoise and sharpen: the filter width,
// channel independence, the conversion-only cases, the geometry pass-through
// and both kernels against a slow per-channel reference with the patch and
// the window cut at the image.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace HDChromaFilter_test
{
using testsupport::ImageRGB16;

namespace
{
// Scales a 16-bit sample to 0..1. The helpers and the slow reference multiply by this constant and
// never divide by 65535, so they all round a sample the same way.
constexpr float kUnit = 1.0f / 65535.0f;

using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// One driver under test. The sharpen flag selects the output formula in Reference::Output, and the
// name only labels failure traces.
struct SKernelCase
{
    const char *name;
    Driver driver;
    bool sharpen;
};
const SKernelCase kDeNoise = {"DeNoiseHD", MP_calcPixelDeNoiseHD, false};
const SKernelCase kSharpen = {"HDSharpen", MP_calcPixelHDSharpen, true};
// The progress test picks UHD and U2HD by their positions 1 and 2 here, so reordering the list
// would pair those kernels with the wrong pass ends.
const SKernelCase kAll[] = {
    kDeNoise,
    {"DeNoiseUHD", MP_calcPixelDeNoiseUHD, false},
    {"DeNoiseU2HD", MP_calcPixelDeNoiseU2HD, false},
    kSharpen,
};

// Strength s, quality q, a flat mask curve at `mask` (the straight y = x for
// a negative value), layer method `method` at `opacity` %.
std::unique_ptr<MP_Params> Record(float s, float q, float mask = 1.0f, float method = 0.0f, float opacity = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    // Rows that are not filled below stay zero. A test that needs another one, such as the
    // geometry row, writes it after this call.
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = s;
    p->p[1][0] = q;
    // Six knots at x = 0, 0.2, ... 1, stored as x, y pairs. Reference::Output reads the even
    // entries as x and the odd ones as y, so both places must keep this layout.
    for (int i = 0; i < 6; ++i) {
        p->p[MP_DENOISE_HD_CURVE_ROW][2 * i] = 0.2f * (float)i;
        p->p[MP_DENOISE_HD_CURVE_ROW][2 * i + 1] = mask < 0.0f ? 0.2f * (float)i : mask;
    }
    p->p[MP_DENOISE_HD_LAYER_ROW][0] = method;
    p->p[MP_DENOISE_HD_LAYER_ROW][1] = opacity;
    return p;
}

// Channels with unrelated noise so that each channel's weights differ.
ImageRGB16 NoisyImage(int width, int height, int amplitude, uint32_t seed, int level = 30000)
{
    ImageRGB16 img(width, height, 3);
    // The seed and the fixed y, x, channel order of the draws make the image repeatable for the
    // same arguments.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-amplitude, amplitude);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                // A ramp from left to right with each channel 5000 below the one before. At level
                // 30000 and width 37, column 18 of blue is 30000 + 10000 - 10000 = 30000. The max
                // keeps a one-pixel-wide image from dividing by zero.
                const int base = level + 20000 * x / std::max(1, width - 1) - 5000 * c;
                // The clamp comes before the narrowing cast, which would otherwise wrap. At level
                // 50000 the last red column has base 70000 and has to stop at 65535.
                img.at(x, y, c) = (uint16_t)std::clamp(base + noise(random), 0, 65535);
            }
    return img;
}

// A sample taken to float and back. The cast truncates, so a product that rounds just below v
// yields v - 1; tests of unfiltered pixels therefore compare with this value and not with the
// source itself.
uint16_t Converted(uint16_t v)
{
    return (uint16_t)(int)((float)v * kUnit * 65535.0f);
}

// Clamps first, then truncates without rounding: 0.5 gives 32767, and anything above 1 gives
// 65535.
uint16_t ToSample(float v)
{
    return (uint16_t)(int)(std::clamp(v, 0.0f, 1.0f) * 65535.0f);
}

ImageRGB16 RunDriver(const SKernelCase &k, const ImageRGB16 &src, MP_Params &p)
{
    // The output starts at a fixed pattern and not at zero or the source, so a pixel the driver
    // leaves unwritten shows up in the comparisons.
    ImageRGB16 out(src.width, src.height, 3, 0xA5A5);
    // Drivers take a non-const source pointer. Working on a copy keeps the caller's image intact
    // for the comparison afterwards.
    ImageRGB16 in = src;
    EXPECT_EQ(k.driver(src.width, src.height, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

// The per-channel filter written down pixel by pixel: the diamond patch cut
// at the image, a candidate of the diamond window counts when the same patch
// around it lies inside; every channel weighs it by its own distance.
class Reference
{
public:
    Reference(const ImageRGB16 &img, const MP_Params &p, int K, int L)
        : m_w(img.width), m_h(img.height), m_K(K), m_L(L), m_p(p), m_rgb(img.pixels.size())
    {
        for (size_t i = 0; i < m_rgb.size(); ++i)
            m_rgb[i] = img.pixels[i] * kUnit;
        // At preview scale 1 the width is 0.000001 + 0.27 s^2, so s = 0.5 gives 0.067501 and an
        // inverse square of about 219.5. The small constant keeps the division finite at strength
        // 0.
        const float h = MP_HDLumFilterWidth(p, 0.27f);
        m_inverse = 1.0f / (h * h);
    }

    // Samples are interleaved and the position is not checked, so callers must have passed
    // inside() or fits() first.
    float colour(int x, int y, int c) const { return m_rgb[((size_t)y * m_w + x) * 3 + c]; }

    // Computes one pixel before the layer blend, which the caller applies. The centre candidate
    // fits at every pixel and has distance 0, hence weight 1, so the sums are never zero when the
    // means are divided out.
    void Output(int x, int y, bool sharpen, float out[3]) const
    {
        float sum[3] = {0.0f, 0.0f, 0.0f}, acc[3] = {0.0f, 0.0f, 0.0f};
        for (int dy = -m_L; dy <= m_L; ++dy)
            for (int dx = -m_L; dx <= m_L; ++dx) {
                // A candidate counts for all three channels or for none, since fitting depends on
                // position alone. The diamond holds 13 offsets for L = 2 and 25 for L = 3.
                if (std::abs(dx) + std::abs(dy) > m_L || !fits(x, y, dx, dy))
                    continue;
                for (int c = 0; c < 3; ++c) {
                    float q = 0.0f, wsum = 0.0f;
                    for (int v = -m_K; v <= m_K; ++v)
                        for (int u = -m_K; u <= m_K; ++u) {
                            // Patch positions outside the image are left out of both q and wsum,
                            // so the distance stays a mean. With K = 1 an interior patch weighs 1
                            // + 4/e = 2.47, a corner one 1 + 2/e = 1.74.
                            if (std::abs(u) + std::abs(v) > m_K || !inside(x + u, y + v))
                                continue;
                            const float w = expf(-(float)(u * u + v * v));
                            const float d = colour(x + dx + u, y + dy + v, c) - colour(x + u, y + v, c);
                            q += w * d * d;
                            wsum += w;
                        }
                    // The mean squared difference is cut to a whole 1/65535 step before it is
                    // weighted. A constant difference of 0.1 gives a mean of 0.01 and i = 655; at
                    // strength 0.5 that weighs about 0.98. The min catches rounding past the top
                    // step.
                    const int i = std::min((int)(65535.0f / wsum * q), 65535);
                    const float weight = expf(-((float)i * kUnit * (float)i * kUnit) * m_inverse);
                    sum[c] += weight;
                    acc[c] += weight * colour(x + dx, y + dy, c);
                }
            }
        const float *s = m_p.p[MP_DENOISE_HD_CURVE_ROW];
        // The mask is looked up from the pixel's own unfiltered luminance, and one value m serves
        // all three channels. This is the only place where the channels influence each other.
        const float lum = m_p.lumr * colour(x, y, 0) + m_p.lumg * colour(x, y, 1) + m_p.lumb * colour(x, y, 2);
        const int li = std::clamp((int)(lum * 65535.0f), 0, 65535);
        const float m = MP_cubicSpline((float)li * kUnit, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7],
                                       s[9], s[11], 1);
        for (int c = 0; c < 3; ++c) {
            const float v = colour(x, y, c), est = acc[c] / sum[c];
            // Sharpening reduces to v + m (v - est), which can leave 0..1: v = 0.9, est = 0.7 and
            // m = 1 give 1.1, clamped to 1. Denoising mixes v with est, so a mask within 0..1
            // needs no clamp.
            out[c] = sharpen ? std::clamp(m * (2.0f * v - est) + (1.0f - m) * v, 0.0f, 1.0f) : m * est + (1.0f - m) * v;
        }
    }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_w && y < m_h; }
    // Only offsets that the pixel's own patch has inside the image are tested on the shifted
    // patch. With K = 1 a pixel in column 0 can use others of column 0, as both patches lose the
    // same side. A pixel in column 1 cannot use column 0, because its left neighbour would shift
    // to column -1.
    bool fits(int x, int y, int dx, int dy) const
    {
        for (int v = -m_K; v <= m_K; ++v)
            for (int u = -m_K; u <= m_K; ++u)
                if (std::abs(u) + std::abs(v) <= m_K && inside(x + u, y + v) && !inside(x + dx + u, y + dy + v))
                    return false;
        return true;
    }

    int m_w, m_h, m_K, m_L;
    // Held by reference, so the record must outlive this object. The curve and luminance weights
    // are read at each Output call, whereas the filter width is fixed in the constructor.
    const MP_Params &m_p;
    std::vector<float> m_rgb;
    float m_inverse = 0.0f;
};

class HDChromaFilter : public DenoiseTest
{
};

TEST_F(HDChromaFilter, FilterIsThreeTimesTheLuminanceWidth)
{
    auto p = Record(0.5f, 0.223f);
    // Strength enters squared: 0.5 contributes 0.27 * 0.25 = 0.0675. At strength 0 only the tiny
    // constant remains.
    EXPECT_NEAR(MP_HDLumFilterWidth(*p, 0.27f), 0.000001f + 0.27f * 0.25f, 1e-7f);
    p->p[0][0] = 0.0f;
    EXPECT_FLOAT_EQ(MP_HDLumFilterWidth(*p, 0.27f), 0.000001f);
}

// A flat mask curve makes the luminance irrelevant: G may change anywhere
// without moving R or B.
TEST_F(HDChromaFilter, ChannelsAreFilteredIndependently)
{
    const ImageRGB16 src = NoisyImage(31, 19, 5000, 4);
    ImageRGB16 changed = src;
    std::mt19937 random(8);
    for (int i = 0; i < 200; ++i)
        changed.at((int)(random() % 31), (int)(random() % 19), 1) = (uint16_t)(random() % 65536);
    for (const SKernelCase &k : kAll) {
        SCOPED_TRACE(k.name);
        auto p = Record(0.4f, 0.223f, 0.8f);
        const ImageRGB16 a = RunDriver(k, src, *p);
        const ImageRGB16 b = RunDriver(k, changed, *p);
        int gMoved = 0;
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x) {
                ASSERT_EQ(a.at(x, y, 0), b.at(x, y, 0)) << x << "," << y;
                ASSERT_EQ(a.at(x, y, 2), b.at(x, y, 2)) << x << "," << y;
                gMoved += a.at(x, y, 1) != b.at(x, y, 1);
            }
        // At most 200 of the 589 green samples were altered, so more than 200 moved outputs means
        // that neighbours reacted too. Without this check a kernel that ignores its input would
        // pass.
        EXPECT_GT(gMoved, 200);
    }
}

TEST_F(HDChromaFilter, ConversionOnlyCasesReturnTheSource)
{
    // Equal colours give every candidate weight 1, but summing and dividing in float may land just
    // below the common value. That is why this case alone sets roundsMean.
    const ImageRGB16 uniform = testsupport::MakeFlatRGB16(17, 13, 1234, 40001, 65535);
    const ImageRGB16 single = NoisyImage(1, 1, 0, 1);
    const ImageRGB16 noisy = NoisyImage(19, 14, 4000, 9);
    for (const SKernelCase &k : kAll) {
        SCOPED_TRACE(k.name);
        struct Case
        {
            const char *what;
            // A reference, so the images must be declared outside the kernel loop and outlive the
            // table.
            const ImageRGB16 &image;
            float mask;
            bool roundsMean;
        };
        const Case cases[] = {
            {"uniform", uniform, 1.0f, true},
            {"1 x 1", single, 1.0f, false},
            {"mask curve 0", noisy, 0.0f, false},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            auto p = Record(0.8f, 0.5f, c.mask);
            const ImageRGB16 out = RunDriver(k, c.image, *p);
            for (size_t i = 0; i < c.image.pixels.size(); ++i) {
                const int v = c.image.pixels[i], got = out.pixels[i];
                ASSERT_TRUE(got == Converted(c.image.pixels[i]) || (c.roundsMean && got >= v - 1 && got <= v))
                    << "sample " << i << ": " << v << " became " << got;
            }
        }
    }
}

// Outside the only geometry set the pixel comes back through the float plane
// untouched by the layer method (a screen at 60 % would brighten it).
TEST_F(HDChromaFilter, GeometryOpacityZeroPassesThePixelThrough)
{
    const ImageRGB16 src = NoisyImage(40, 40, 6000, 21);
    const float set[8] = {1.0f, 0.2f, 0.2f, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f};
    for (const SKernelCase &k : {kDeNoise, kSharpen}) {
        SCOPED_TRACE(k.name);
        auto p = Record(0.6f, 0.223f, 1.0f, 2.0f, 60.0f);
        std::copy(set, set + 8, p->p[MP_DENOISE_HD_GEOMETRY_ROW]);
        const ImageRGB16 out = RunDriver(k, src, *p);
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(out.at(0, 0, ch), Converted(src.at(0, 0, ch)));
            EXPECT_EQ(out.at(39, 39, ch), Converted(src.at(39, 39, ch)));
            EXPECT_EQ(out.at(39, 0, ch), Converted(src.at(39, 0, ch)));
        }
        int filtered = 0;
        // The centre block has 49 pixels, or 147 samples. Requiring some of them to change keeps a
        // kernel that returns the source everywhere from passing the corner checks.
        for (int y = 17; y < 24; ++y)
            for (int x = 17; x < 24; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    filtered += out.at(x, y, ch) != Converted(src.at(x, y, ch));
        EXPECT_GT(filtered, 20) << "inside the set the pixels are filtered";
    }
}

// 37 x 23 holds interior pixels for K 1 and K 2 and a cut border all round.
// The bright case drives sharpened values past 1; at 50 % opacity the clamp
// must come before the blend.
TEST_F(HDChromaFilter, BothKernelsMatchTheSlowReference)
{
    struct Case
    {
        float strength, quality, mask, opacity;
        int noise, level;
    };
    const Case cases[] = {
        {0.3f, 0.0f, 1.0f, 100.0f, 3000, 30000},    // K 1, L 1
        {0.3f, 0.112f, -1.0f, 100.0f, 3000, 30000}, // K 1, L 2, straight mask curve
        {0.3f, 0.223f, 1.0f, 100.0f, 6000, 30000},  // defaults: K 2, L 3
        {0.5f, 0.223f, 1.0f, 50.0f, 9000, 50000},   // blended, bright: clamps before the blend
    };
    for (const SKernelCase &k : {kDeNoise, kSharpen})
        for (const Case &c : cases) {
            auto p = Record(c.strength, c.quality, c.mask, 0.0f, c.opacity);
            // The reference takes K and L from the same function and record, so this test checks
            // the filtering for a given window, not the choice of window.
            const SHDLumWindow w = MP_HDLumWindow(EHDLumWindow::HD, *p);
            SCOPED_TRACE(std::string(k.name) + " K " + std::to_string(w.K) + " L " + std::to_string(w.L) + " opacity " +
                         std::to_string(c.opacity));
            const ImageRGB16 src = NoisyImage(37, 23, c.noise, 11, c.level);
            const ImageRGB16 out = RunDriver(k, src, *p);
            const Reference ref(src, *p, w.K, w.L);
            const float o = c.opacity * 0.01f;
            ImageRGB16 expected(src.width, src.height, 3);
            int clamped = 0;
            for (int y = 0; y < src.height; ++y)
                for (int x = 0; x < src.width; ++x) {
                    float f[3];
                    ref.Output(x, y, k.sharpen, f);
                    for (int ch = 0; ch < 3; ++ch) {
                        const float base = ref.colour(x, y, ch);
                        clamped += f[ch] >= 1.0f;
                        // Blends the already clamped colour with the source. At 50 % with base 0.9
                        // and a sharpened 1.1, clamping first gives 0.95, while clamping after the
                        // blend would give 1.
                        expected.at(x, y, ch) = ToSample(o < 1.0f ? (1.0f - o) * base + o * f[ch] : f[ch]);
                    }
                }
            EXPECT_TRUE(testsupport::SamplesNear(expected.data(), out.data(), src.width, src.height, 3, 1));
            if (k.sharpen && c.level > 40000) {
                // Confirms that the bright case reaches the clamp; otherwise a change of noise or
                // level could leave the order of clamp and blend untested.
                EXPECT_GT(clamped, 0) << "the bright case should clamp";
            }
        }
}
// One thread, 64 rows: rows units of 16 (HD, sharpen), 10 (UHD) and 8 (U2HD)
// rows give 4, 6 and 8 passes. A narrow search reports only after the passes
// 0, 4, 8, ...; a wide one after every pass, with the pass's end row.
TEST_F(HDChromaFilter, ProgressFollowsTheRowsUnitAndTheSearchWidth)
{
    struct Case
    {
        SKernelCase kernel;
        float quality;
        // End rows of the reporting passes, pass n ending at row (n + 1) * 64 / passes, truncated.
        // UHD has 6 passes: 10, 21, 32, 42, 53, 64. Its narrow search reports after passes 0 and 4
        // only, hence 10 and 53.
        std::vector<int> endRows;
    };
    const Case cases[] = {
        {kDeNoise, 0.223f, {16}},             // quality 2
        {kDeNoise, 0.556f, {16, 32, 48, 64}}, // quality 5
        {kSharpen, 0.223f, {16}},
        {kSharpen, 1.0f, {16, 32, 48, 64}},
        {kAll[1], 0.5f, {10, 53}},            // UHD quality 4
        {kAll[1], 0.6f, {10, 21, 32, 42, 53, 64}},
        {kAll[2], 0.0f, {8, 40}},             // U2HD L 1
        {kAll[2], 0.195f, {8, 16, 24, 32, 40, 48, 56, 64}}, // U2HD L 10
    };
    const ImageRGB16 src = NoisyImage(5, 64, 3000, 2);
    // The thread count outlives the test, so it is put back after the loop. Nothing in the loop
    // returns early, as its checks do not abort.
    const int savedThreads = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kernel.name) + " quality " + std::to_string(c.quality));
        // A new recorder for each case keeps the values of one run out of the next comparison.
        testsupport::ProgressRecorder sink;
        MP_UI_ResetProgress();
        MP_SetProgressMapping(0, 0.0f, 1.0f);
        auto p = Record(0.3f, c.quality);
        RunDriver(c.kernel, src, *p);
        MP_SetProgressMapping(-1, 0.0f, 1.0f);
        std::vector<float> expected;
        // Dividing by 64 is exact in float, for example 53 / 64 = 0.828125, so the lists are
        // compared without a tolerance.
        for (int end : c.endRows)
            expected.push_back((float)end / 64.0f);
        EXPECT_EQ(sink.progressValues(), expected);
    }
    MP_UI_SetThreadCount(savedThreads);
}
} // namespace

} // namespace HDChromaFilter_test
