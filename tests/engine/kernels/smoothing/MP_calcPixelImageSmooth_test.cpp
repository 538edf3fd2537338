// Edge-preserving smoothing against a slow reference written from its
// formula (window on the loop-step grid, panorama, the detail exponent), and
// what its users see: a flat image stays flat, a curve at 0 copies, a hard
// edge stays in place, the blended path mixes by its opacity, a window
// without a sample keeps its pixel.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/runtime/core/MP_Tables.h"
#include "tests/engine/kernels/denoise/DenoiseBilateralTest.h"

namespace MP_calcPixelImageSmooth_test
{
using namespace denoisewindow;

namespace
{
constexpr const char *kSmooth = "MP_calcPixelImageSmooth";

// out = trunc(c0 (1 - g + g t) + g (1 - t) / V sum(w c)), t = D / V, g the
// (flat) curve; a window without a sample keeps its pixel.
ImageRGB16 SmoothReference(const ImageRGB16 &src, const MP_Params &p, float curve, bool panorama)
{
    const int k0 = (int)(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = p.loopstep + k0 / std::max(1, (int)p.cpu_loopstep_mulitplier);
    const int k = std::max(1, k0 - k0 % s);
    const float e = (p.p[1][0] * 0.999f + 0.001f) * 2.0f;
    const std::vector<int> plane = Plane(src, p);
    ImageRGB16 out = src;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const BilateralSums sums = BilateralAt(src, plane, p, k, s, e, panorama, x, y);
            if (sums.weight <= 0.0f)
                continue;
            const float t = sums.power / sums.weight;
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = (uint16_t)((float)src.at(x, y, c) * (1.0f - curve + curve * t) +
                                             curve * (1.0f - t) / sums.weight * sums.colour[c]);
        }
    return out;
}

// Grey blocks with seeded noise and a coloured checker, so that windows
// straddle edges of every strength.
ImageRGB16 Textured(int width, int height)
{
    ImageRGB16 img = NoisyGrey(width, height, 7, 1500);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x / 7 + y / 5) % 2)
                for (int c = 0; c < 3; ++c)
                    img.at(x, y, c) = (uint16_t)(img.at(x, y, c) + 9000 * c + 4000);
    return img;
}
} // namespace

class ImageSmoothTest : public DenoiseWindowTest
{
};

TEST_F(ImageSmoothTest, PlainWorkerMatchesTheReference)
{
    struct Case
    {
        float radius;
        float sharpness;
        float curve;
        bool panorama;
        const char *why;
    } cases[] = {
        {0.02f, 0.25f, 1.0f, false, "k 10 at every pixel, the default sharpness"},
        {0.1f, 0.25f, 1.0f, false, "k0 50: a loop step above 1, the window on its grid"},
        {0.0f, 0.5f, 1.0f, false, "radius slider 0: k 1, the 3 x 3 window"},
        {0.0f, 0.0f, 1.0f, false, "sharpness 0: differing neighbours keep most detail"},
        {0.03f, 1.0f, 0.6f, false, "sharpness 100 %, the curve at 0.6"},
        {0.1f, 0.4f, 1.0f, true, "panorama: wrapped columns, top rows from row 0"},
    };
    const ImageRGB16 source = Textured(41, 29);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto record = Record(c.radius, c.sharpness, c.curve);
        const ImageRGB16 out = RunKernel(kSmooth, *record, source);
        auto completed = Completed(kSmooth, *record, source.width, source.height);
        EXPECT_TRUE(testsupport::ImagesNear(SmoothReference(source, *completed, c.curve, c.panorama), out, 1));
    }
}

TEST_F(ImageSmoothTest, FlatImagesAndAZeroCurve)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(23, 17, 12000, 30000, 51000);
    const ImageRGB16 smoothed = RunKernel(kSmooth, *Record(0.05f, 0.25f), flat);
    EXPECT_TRUE(testsupport::ImagesNear(flat, smoothed, 1)) << "the mean of equal values is the value";

    const ImageRGB16 textured = Textured(23, 17);
    const ImageRGB16 copied = RunKernel(kSmooth, *Record(0.05f, 0.25f, 0.0f), textured);
    EXPECT_TRUE(testsupport::ImagesNear(textured, copied, 0)) << "a curve at 0 leaves every pixel";
}

TEST_F(ImageSmoothTest, SharpnessZeroCountsEveryDifferenceAlmostFully)
{
    // e = 0.002: a difference of one unit already has the power 0.978.
    RunKernel(kSmooth, *Record(0.02f, 0.0f), Textured(9, 9));
    EXPECT_NEAR(MP_SignedPowerLut[65536 + 1], 0.978f, 0.0005f);
    EXPECT_NEAR(MP_SignedPowerLut[65536 - 1], 0.978f, 0.0005f);
    EXPECT_EQ(MP_SignedPowerLut[65536], 0.0f);
}

TEST_F(ImageSmoothTest, HardEdgeStaysInPlace)
{
    // Black left of column 8, white from it on; k 1 and the defaults: the
    // dark pixel beside the edge takes only the bright neighbours' small
    // range weight, about 1137 (1.8 % of full scale).
    ImageRGB16 edge = testsupport::MakeFlatRGB16(16, 9, 0, 0, 0);
    for (int y = 0; y < edge.height; ++y)
        for (int x = 8; x < edge.width; ++x)
            for (int c = 0; c < 3; ++c)
                edge.at(x, y, c) = 65535;
    const ImageRGB16 out = RunKernel(kSmooth, *Record(0.0f, 0.25f), edge);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(out.at(7, 4, c), 1137, 2);
        EXPECT_NEAR(out.at(8, 4, c), 65535 - 1137, 2);
        EXPECT_EQ(out.at(5, 4, c), 0) << "two columns off the edge nothing differs";
    }
}

TEST_F(ImageSmoothTest, BlendedPathMixesByTheOpacity)
{
    const ImageRGB16 source = Textured(31, 21);
    const ImageRGB16 full = RunKernel(kSmooth, *Record(0.02f, 0.5f), source);
    const ImageRGB16 half = RunKernel(kSmooth, *Record(0.02f, 0.5f, 1.0f, 50.0f), source);
    ImageRGB16 expected = source;
    for (size_t i = 0; i < source.pixels.size(); ++i)
        expected.pixels[i] = (uint16_t)(((int)source.pixels[i] + (int)full.pixels[i]) / 2);
    EXPECT_TRUE(testsupport::ImagesNear(expected, half, 2));
}

TEST_F(ImageSmoothTest, WindowWithoutSampleKeepsItsPixel)
{
    // Loop step 3 and radius slider 0: k 1 on the grid -1, 2, ..., so the
    // first row's window holds no row of the image.
    auto record = Record(0.0f, 0.25f);
    record->loopstep = 3;
    const ImageRGB16 source = Textured(13, 7);
    const ImageRGB16 out = RunKernel(kSmooth, *record, source);
    for (int x = 0; x < source.width; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out.at(x, 0, c), source.at(x, 0, c)) << "column " << x;
}

} // namespace MP_calcPixelImageSmooth_test
