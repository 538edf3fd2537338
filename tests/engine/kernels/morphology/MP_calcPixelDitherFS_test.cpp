// Floyd-Steinberg dither: the levels of the intensity slider, the result
// against a reference written from the steps (edges, one column, one row,
// geometry sets), the quantisation the levels promise, and a separate
// destination that gives the in-place result whatever it held.
#include "engine/kernels/morphology/MorphologyKernels.h"

#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "tests/engine/kernels/morphology/MorphologyTestSupport.h"

#include <cmath>
#include <functional>
#include <vector>

namespace MP_calcPixelDitherFS_test
{
using namespace morphtest;

namespace
{
constexpr int kCombo = 1;

// Only the intensity is set here. A test that needs a geometry set writes that row itself.
std::unique_ptr<MP_Params> DitherRecord(float intensity)
{
    auto p = Record(kCombo);
    p->p[0][0] = intensity;
    return p;
}

// The dither written from its steps; `opacity` gives the geometry opacity of
// a pixel (pixels at 0 keep their input and send no error).
ImageRGB16 Reference(const ImageRGB16 &in, float levels, const std::function<float(int, int)> &opacity)
{
    const int w = in.width, h = in.height;
    // S is the input plus the error received so far, in int so that a sum can pass 65535 before
    // the clamp. The input itself stays unchanged, because the shares and the blend below read it.
    std::vector<int> S(in.pixels.begin(), in.pixels.end());
    ImageRGB16 out = in;
    // Row by row, left to right: every share goes to a pixel later in this order, so a pixel has
    // all its error before it is quantised.
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            const float m = opacity(j, i);
            // The copied input stays in the result, and error that S gathered for this pixel goes
            // no further.
            if (m <= 0.0f)
                continue;
            for (int c = 0; c < 3; ++c) {
                const float v = S[((size_t)i * w + j) * 3 + c] / 65535.0f;
                // Truncation picks the level at or below v. With 32 levels, S = 20000 gives v =
                // 0.3052, v * 32 = 9.77 and q = 9/32 = 0.28125. The remainder times 512 is 12.25,
                // so e = 12; the result is 18431.
                const float q = (float)(int)(v * levels) * (1.0f / levels);
                const int e = (int)((v - q) * 512.0f);
                // A share scales with the receiving pixel's own input, so a black neighbour
                // receives nothing. With e = 12, a right neighbour of 20000 gets 12 * 20000 * 7 >>
                // 11 = 820. The clamp keeps v at 1 or below, so the result fits 16 bits.
                auto share = [&](int x, int y, int weight) {
                    int &t = S[((size_t)y * w + x) * 3 + c];
                    t = std::min(65535, t + ((e * in.at(x, y, c) * weight) >> 11));
                };
                // Shares that would leave the image are dropped, not handed to the other
                // neighbours.
                if (j < w - 1)
                    share(j + 1, i, 7);
                if (j > 0 && i < h - 1)
                    share(j - 1, i + 1, 3);
                if (i < h - 1)
                    share(j, i + 1, 5);
                if (j < w - 1 && i < h - 1)
                    share(j + 1, i + 1, 1);
                // Partial opacity blends with the untouched input, not with S, which already holds
                // error from other pixels.
                const float o = in.at(j, i, c) * 1.5259022e-05f;
                const float r = m < 1.0f ? (1.0f - m) * o + m * q : q;
                out.at(j, i, c) = (uint16_t)(int)(r * 65535.0f);
            }
        }
    return out;
}
} // namespace

TEST(DitherFSLevels, IntensityFallsSteeplyFromFullDepth)
{
    EXPECT_FLOAT_EQ(MP_calcDitherFSLevels(0.0f), 65535.0f);
    // A straight line between the two ends would give about 32784 here, so this value pins the
    // curve.
    EXPECT_NEAR(MP_calcDitherFSLevels(0.5f), 77.4f, 0.1f); // the default
    EXPECT_FLOAT_EQ(MP_calcDitherFSLevels(1.0f), 32.0f);
}

TEST_F(MorphologyTest, DitherFollowsTheReference)
{
    // Opacity 1 skips the blend, so the results are pure levels and can be compared with tolerance
    // 0.
    const auto everywhere = [](int, int) { return 1.0f; };
    struct
    {
        ImageRGB16 image;
        float intensity;
        const char *why;
    } const cases[] = {
        {testsupport::MakeNoiseRGB16(13, 9, 5), 1.0f, "32 levels"},
        {testsupport::MakeNoiseRGB16(13, 9, 6), 0.5f, "the default, about 77 levels"},
        {testsupport::MakeGradientRGB16(1, 12, 30000, 20000), 1.0f, "one column: only the lower share"},
        {testsupport::MakeGradientRGB16(12, 1, 30000, 20000), 1.0f, "one row: only the right share"},
        {testsupport::MakeFlatRGB16(8, 6, 0, 0, 0), 1.0f, "black stays black"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const ImageRGB16 expected = Reference(c.image, MP_calcDitherFSLevels(c.intensity), everywhere);
        EXPECT_TRUE(testsupport::ImagesNear(expected, Apply(MP_calcPixelDitherFS, c.image, *DitherRecord(c.intensity)), 0));
    }
    // Compared with the input itself, so this holds even if the reference were wrong about black.
    const ImageRGB16 black = testsupport::MakeFlatRGB16(8, 6, 0, 0, 0);
    EXPECT_TRUE(Apply(MP_calcPixelDitherFS, black, *DitherRecord(1.0f)).pixels == black.pixels);
}

TEST_F(MorphologyTest, DitherOutsideAGeometrySetKeepsTheInputAndSendsNoError)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 24, 7);
    auto params = DitherRecord(1.0f);
    const float set[8] = {1.0f, 0.2f, 0.3f, 0.5f, 0.5f, 1.0f, 0.2f, 0.5f}; // over the left part
    std::copy(set, set + 8, params->p[MP_DITHER_FS_GEOMETRY_ROW]);
    // The opacity lookup needs a prepared record. Preparing a copy leaves the record for the
    // kernel as it was filled.
    auto prepared = std::make_unique<MP_Params>(*params);
    ASSERT_EQ(MP_prepareGeometrySets(40, 24, MP_DITHER_FS_GEOMETRY_ROW, prepared.get()), MP_SUCCESS);
    const auto opacity = [&](int x, int y) {
        return MP_calcGeometryMethodOpacity(x, y, 40, 24, MP_DITHER_FS_GEOMETRY_ROW, prepared.get());
    };
    const ImageRGB16 out = Apply(MP_calcPixelDitherFS, source, *params);
    int outside = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            if (opacity(x, y) <= 0.0f) {
                ++outside;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out.at(x, y, c), source.at(x, y, c)) << x << "," << y;
            }
    // Of 960 pixels more than 200 must lie outside, otherwise the loop above would prove little.
    EXPECT_GT(outside, 200);
    EXPECT_TRUE(testsupport::ImagesNear(Reference(source, 32.0f, opacity), out, 1));
}

TEST_F(MorphologyTest, DitherLevelsShowInTheResult)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(33, 21, 9);
    // Intensity 0: full depth, every value within one step.
    EXPECT_TRUE(testsupport::ImagesNear(source, Apply(MP_calcPixelDitherFS, source, *DitherRecord(0.0f)), 1));
    // Intensity 1: every value is a multiple of 1/32 of full scale.
    const ImageRGB16 coarse = Apply(MP_calcPixelDitherFS, source, *DitherRecord(1.0f));
    for (uint16_t v : coarse.pixels) {
        // Finds the nearest level, then truncates as the reference does: 18431 gives k = 9, and
        // 9/32 of 65535 is 18431.7, cut to 18431.
        const int k = (int)std::lround(v * 32.0 / 65535.0);
        ASSERT_LE(std::abs((int)v - (int)(k / 32.0 * 65535.0)), 1) << v;
    }
}

TEST_F(MorphologyTest, DitherIgnoresWhatASeparateDestinationHeld)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(29, 17, 10);
    const auto params = DitherRecord(0.8f);
    // In place, a pixel's input must be read before its result overwrites it. Two different fills
    // then show whether old destination values leak into the result.
    const ImageRGB16 inPlace = ApplyInPlace(MP_calcPixelDitherFS, source, *params);
    EXPECT_TRUE(Apply(MP_calcPixelDitherFS, source, *params, 0).pixels == inPlace.pixels);
    EXPECT_TRUE(Apply(MP_calcPixelDitherFS, source, *params, 54321).pixels == inPlace.pixels);
}

} // namespace MP_calcPixelDitherFS_test
