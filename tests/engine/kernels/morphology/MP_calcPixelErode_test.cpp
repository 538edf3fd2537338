// Erosion and dilation: the pass schedule of the radius slider, one pass
// against a slow reference written from the formulas (weights, window, mask,
// strength, panorama wrap), the picture-level promises (a bright line
// vanishes or widens, flat areas and a zero mask stay) and the progress of
// the passes.
#include "engine/kernels/morphology/MorphologyKernels.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Simd.h"
#include "tests/engine/kernels/morphology/MorphologyTestSupport.h"
#include "tests/support/ProgressRecorder.h"

#include <cmath>
#include <vector>

namespace MP_calcPixelErode_test
{
using namespace morphtest;

namespace
{
constexpr int kCombo = 3;

std::unique_ptr<MP_Params> MorphRecord(float radius, float sharpness, float mask = 1.0f)
{
    auto p = Record(kCombo, MP_MORPH_SPLINE_ROW, mask);
    p->p[0][0] = radius;
    p->p[1][0] = sharpness;
    return p;
}

// One pass of strength e with a flat mask s, from the formulas.
ImageRGB16 ReferencePass(const ImageRGB16 &in, const MP_Params &p, bool dilate, float e, float s, bool panorama)
{
    const int w = in.width, h = in.height;
    const int lr = (int)(p.lumr * 16384), lg = (int)(p.lumg * 16384), lb = (int)(p.lumb * 16384);
    std::vector<int> plane((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            plane[(size_t)y * w + x] = (in.at(x, y, 0) * lr + in.at(x, y, 1) * lg + in.at(x, y, 2) * lb) >> 14;
    const double q = (p.p[1][0] * 0.98 * 2 + 1) * 0.5;
    ImageRGB16 out = in;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = plane[(size_t)y * w + x]; // the pixel's own plane value
            double W = 0, sum[3] = {};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yy = y + dy;
                    int xx = x + dx;
                    if (yy < 0 || yy >= h)
                        continue;
                    if (panorama)
                        xx = (xx + w) % w;
                    else if (xx < 0 || xx >= w)
                        continue;
                    const int n = plane[(size_t)yy * w + xx];
                    if (dilate ? n <= a : n >= a)
                        continue;
                    const double wt = std::exp(-q * (dx * dx + dy * dy));
                    W += wt;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += wt * in.at(xx, yy, c);
                }
            if (W <= 0)
                continue;
            for (int c = 0; c < 3; ++c) {
                const double v = in.at(x, y, c);
                out.at(x, y, c) = (uint16_t)(((1 - s) * v + sum[c] / W * s) * e + (1 - e) * v);
            }
        }
    return out;
}

ImageRGB16 Line(int width, int height, int column)
{
    ImageRGB16 image = testsupport::MakeFlatRGB16(width, height, 1000, 1200, 900);
    for (int y = 0; y < height; ++y)
        for (int c = 0; c < 3; ++c)
            image.at(column, y, c) = 50000;
    return image;
}

// Columns whose pixels all hold the line colour (within one step).
std::vector<int> BrightColumns(const ImageRGB16 &image)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width; ++x) {
        bool bright = true;
        for (int y = 0; y < image.height; ++y)
            bright = bright && std::abs(image.at(x, y, 0) - 50000) <= 1 && std::abs(image.at(x, y, 2) - 50000) <= 1;
        if (bright)
            columns.push_back(x);
    }
    return columns;
}
} // namespace

TEST(MorphPassStrengths, FullPassesThenTheFractionalRest)
{
    struct
    {
        float slider;
        std::vector<float> strengths;
    } const cases[] = {
        {0.0f, {0.0f}},                // one pass of strength 0: the source
        {0.1f, {1.0f, 0.0f}},          // the default: one full pass, then a rest of 0
        {0.25f, {1.0f, 1.0f, 0.5f}},   // two full passes and a half one
        {1.0f, std::vector<float>(10, 1.0f)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.slider);
        float strengths[11];
        const int n = MP_calcMorphPassStrengths(c.slider, strengths);
        std::vector<float> expected = c.strengths;
        if (c.slider == 1.0f)
            expected.push_back(0.0f);
        ASSERT_EQ(n, (int)expected.size());
        for (int k = 0; k < n; ++k)
            EXPECT_FLOAT_EQ(strengths[k], expected[k]) << k;
    }
}

TEST_F(MorphologyTest, RadiusZeroGivesTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(31, 19, 4);
    for (Driver driver : {MP_calcPixelErode, MP_calcPixelDilate}) {
        EXPECT_TRUE(Apply(driver, source, *MorphRecord(0.0f, 0.75f), 777).pixels == source.pixels);
        EXPECT_TRUE(ApplyInPlace(driver, source, *MorphRecord(0.0f, 0.75f)).pixels == source.pixels);
    }
}

TEST_F(MorphologyTest, OnePassMatchesTheReference)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(23, 17, 11);
    struct
    {
        bool dilate;
        float radius, sharpness, mask;
        bool panorama;
        const char *why;
    } const cases[] = {
        {false, 0.1f, 0.75f, 1.0f, false, "erosion at its defaults: one full pass"},
        {true, 0.1f, 0.75f, 1.0f, false, "dilation at its defaults"},
        {false, 0.05f, 0.0f, 1.0f, false, "half strength, the widest weights"},
        {true, 0.1f, 1.0f, 0.5f, false, "the narrowest weights, half the mean mixed in"},
        {false, 0.1f, 0.5f, 1.0f, true, "panorama: the first and last columns are neighbours"},
        {true, 0.1f, 0.5f, 1.0f, true, "panorama dilation"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const auto params = MorphRecord(c.radius, c.sharpness, c.mask);
        const float strength = std::fmin(1.0f, 10.0f * c.radius);
        const ImageRGB16 expected = ReferencePass(source, *params, c.dilate, strength, c.mask, c.panorama);
        const Driver driver = c.dilate ? MP_calcPixelDilate : MP_calcPixelErode;
        EXPECT_TRUE(testsupport::ImagesNear(expected, Apply(driver, source, *params), 1));
        EXPECT_TRUE(testsupport::ImagesNear(expected, ApplyInPlace(driver, source, *params), 1));
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(MorphologyTest, EightPixelLanesGiveTheBytesOfThePixelLoop)
{
    // 45 columns: five spans of eight inner pixels and a tail of three (two
    // steps of sixteen and a tail of eleven); a noisy picture takes and
    // leaves neighbours in every pattern. Two passes at half strength, a
    // mask below 1: every term of the formula counts.
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(45, 13, 29);
    const struct
    {
        bool wide;
        float lumWeight; // 0: the usual luminance weights
        const char *why;
    } cases[] = {
        {false, 0.0f, "eight lanes"},
        {true, 0.0f, "sixteen lanes, where the processor has AVX-512"},
        {false, 0.9f, "eight lanes, weights summing above 1: bright pixels' luminance capped at white, ties"},
        {true, 0.9f, "sixteen lanes, the capped luminance"},
    };
    for (const auto &c : cases)
        for (bool dilate : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.why << (dilate ? ", dilation" : ", erosion"));
            auto params = MorphRecord(0.15f, 0.3f, 0.6f);
            if (c.lumWeight > 0.0f)
                params->lumr = params->lumg = params->lumb = c.lumWeight;
            const Driver driver = dilate ? MP_calcPixelDilate : MP_calcPixelErode;
            MP_SetAvx2Allowed(false);
            const ImageRGB16 scalar = Apply(driver, source, *params);
            MP_SetAvx2Allowed(true);
            MP_SetAvx512Allowed(c.wide);
            EXPECT_TRUE(testsupport::ImagesNear(scalar, Apply(driver, source, *params), 0));
            MP_SetAvx512Allowed(true);
        }
}

TEST_F(MorphologyTest, LanesAtEveryThreadCountInAndOutOfPlaceGiveTheBytesOfThePixelLoop)
{
    // The eight-lane pass walks each span of 64 columns down the rows of its
    // chunk; 131 columns are two spans and a short third, 37 rows cut into
    // chunks that start and end anywhere at 3 and 8 threads. A tiny image
    // has a single inner pixel. One pass (out of place it writes the
    // destination itself) and two and a half passes, against the pixel loop
    // at one thread out of place.
    const struct
    {
        int width, height;
        float radius;
    } cases[] = {{131, 37, 0.1f}, {131, 37, 0.25f}, {3, 3, 0.1f}, {10, 2, 0.25f}};
    const int savedThreads = MP_UI_GetThreadCount();
    for (const auto &c : cases)
        for (Driver driver : {MP_calcPixelErode, MP_calcPixelDilate}) {
            SCOPED_TRACE(testing::Message() << (driver == MP_calcPixelErode ? "erosion " : "dilation ") << c.width
                                            << " x " << c.height << " radius " << c.radius);
            const ImageRGB16 source = testsupport::MakeNoiseRGB16(c.width, c.height, 53);
            const auto params = MorphRecord(c.radius, 0.4f, 0.7f);
            MP_UI_SetThreadCount(1);
            MP_SetAvx2Allowed(false);
            const ImageRGB16 scalar = Apply(driver, source, *params);
            MP_SetAvx2Allowed(true);
            for (int threads : {1, 3, 8}) {
                SCOPED_TRACE(testing::Message() << threads << " threads");
                MP_UI_SetThreadCount(threads);
                EXPECT_TRUE(testsupport::ImagesNear(scalar, Apply(driver, source, *params, 0xA5A5), 0));
                EXPECT_TRUE(testsupport::ImagesNear(scalar, ApplyInPlace(driver, source, *params), 0));
            }
        }
    MP_UI_SetThreadCount(savedThreads);
}

TEST_F(MorphologyTest, PassesLeaveTheSourceAndGiveTheSameBytesInPlace)
{
    // The first pass reads the caller's source, the later ones the two work
    // images in turn: none of them may write the source, and in place the
    // source is the destination, so both runs must agree to the byte. No
    // pass, one, two and three (the last a half one); with and without the
    // final blend (opacity below 100 %).
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(23, 11, 41);
    const struct
    {
        float radius;
        float opacity;
    } cases[] = {{0.0f, 100.0f}, {0.1f, 100.0f}, {0.2f, 100.0f}, {0.25f, 100.0f}, {0.25f, 60.0f}, {0.0f, 60.0f}};
    for (Driver driver : {MP_calcPixelErode, MP_calcPixelDilate})
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << (driver == MP_calcPixelErode ? "erosion" : "dilation") << " radius "
                                            << c.radius << " opacity " << c.opacity);
            auto params = MorphRecord(c.radius, 0.5f);
            params->p[kCombo][1] = c.opacity;
            const ImageRGB16 original = source;
            const ImageRGB16 separate = Apply(driver, source, *params);
            EXPECT_TRUE(source.pixels == original.pixels) << "the source was written";
            EXPECT_TRUE(testsupport::ImagesNear(separate, ApplyInPlace(driver, source, *params), 0));
        }
}

TEST_F(MorphologyTest, ABrightLineVanishesOrWidensByOnePixelPerPass)
{
    const ImageRGB16 line = Line(11, 9, 5);
    // Erosion: the line takes the mean of its darker neighbours, the dark
    // background has no darker neighbour and stays.
    const ImageRGB16 eroded = Apply(MP_calcPixelErode, line, *MorphRecord(0.1f, 0.75f));
    EXPECT_TRUE(BrightColumns(eroded).empty());
    EXPECT_TRUE(testsupport::ImagesNear(testsupport::MakeFlatRGB16(11, 9, 1000, 1200, 900), eroded, 1));
    // Dilation: one pixel on each side per full pass.
    EXPECT_EQ(BrightColumns(Apply(MP_calcPixelDilate, line, *MorphRecord(0.1f, 0.75f))), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(BrightColumns(Apply(MP_calcPixelDilate, line, *MorphRecord(0.2f, 0.75f))),
              (std::vector<int>{3, 4, 5, 6, 7}));
}

TEST_F(MorphologyTest, FlatAreasAndAZeroMaskStayUnchanged)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(17, 13, 20000, 30000, 40000);
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(17, 13, 2);
    for (Driver driver : {MP_calcPixelErode, MP_calcPixelDilate}) {
        EXPECT_TRUE(Apply(driver, flat, *MorphRecord(0.5f, 0.75f)).pixels == flat.pixels);
        EXPECT_TRUE(testsupport::ImagesNear(noise, Apply(driver, noise, *MorphRecord(0.5f, 0.75f, 0.0f)), 1));
    }
}

TEST_F(MorphologyTest, OpacityZeroKeepsTheSourceAndTheLastReportEndsTheKernel)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 30, 6);
    auto params = MorphRecord(0.25f, 0.75f);
    params->p[kCombo][1] = 0.0f;
    testsupport::ProgressRecorder recorder;
    MP_SetProgressMapping(3, 0.2f, 0.5f);
    EXPECT_TRUE(testsupport::ImagesNear(source, Apply(MP_calcPixelErode, source, *params), 1));
    MP_SetProgressMapping(-1, 0.0f, 1.0f);
    const std::vector<float> values = recorder.progressValues();
    ASSERT_EQ(values.size(), 3u); // one report per pass
    EXPECT_FLOAT_EQ(values.back(), 0.7f);
}

} // namespace MP_calcPixelErode_test
