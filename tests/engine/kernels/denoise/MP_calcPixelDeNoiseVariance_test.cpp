// Variance denoise against a slow reference of its bilateral mean (plain
// worker, radius cases, panorama), and what its users see: a flat image
// stays flat, a lone bright pixel is pulled only partly and its neighbours
// barely move, the mask curve at 0 copies.
#include "tests/engine/kernels/denoise/DenoiseBilateralTest.h"

namespace MP_calcPixelDeNoiseVariance_test
{
using namespace denoisewindow;

namespace
{
constexpr const char *kVariance = "MP_calcPixelDeNoiseVariance";

// Expects the completed record, since the radius depends on the preview scale and the kernel
// multiplier as well as on the slider.
ImageRGB16 VarianceReference(const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    // With both scale factors at 1, slider 0.5 gives 25. Slider 0 would give 0 and is raised to 1.
    const int k = std::max(1, (int)(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
    // Maps sharpness 0..1 to 0.001..1, so the value handed to the bilateral sum is never 0.
    const float e = p.p[1][0] * 0.999f + 0.001f;
    const std::vector<int> plane = Plane(src, p);
    ImageRGB16 out(src.width, src.height, 3);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const BilateralSums s = BilateralAt(src, plane, p, k, 1, e, panorama, x, y);
            // The share of its own colour that the pixel keeps; the rest comes from the weighted
            // mean. With a mean of 20000, a pixel of 40000 and lambda 0.6 the result is 0.4 x
            // 20000 + 0.6 x 40000 = 32000.
            const float lambda = s.power / s.weight;
            for (int c = 0; c < 3; ++c) {
                const float c0 = (float)src.at(x, y, c);
                out.at(x, y, c) = (uint16_t)(s.colour[c] * ((1.0f - lambda) / s.weight) + lambda * c0);
            }
        }
    return out;
}

// Raises alternate 6 x 4 blocks by 6000, 12000 and 18000 in the three channels, so block borders
// are edges in colour as well as in brightness. The base must stay at or below 47535, or the third
// channel wraps round in the cast.
ImageRGB16 Textured(int width, int height)
{
    ImageRGB16 img = NoisyGrey(width, height, 11, 900);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x / 6 + y / 4) % 2)
                for (int c = 0; c < 3; ++c)
                    img.at(x, y, c) = (uint16_t)(img.at(x, y, c) + 6000 * (c + 1));
    return img;
}
} // namespace

class VarianceTest : public DenoiseWindowTest
{
};

TEST_F(VarianceTest, PlainWorkerMatchesTheReference)
{
    struct Case
    {
        float radius;
        float sharpness;
        bool panorama;
        const char *why;
    } cases[] = {
        {0.1f, 0.25f, false, "k 5 at the default sharpness"},
        {0.0f, 0.5f, false, "radius slider 0: k 1, a 3-row window"},
        {0.06f, 1.0f, true, "panorama: columns wrap, top rows start at row 0"},
        {0.1f, 0.0f, false, "sharpness 0: the pixel keeps most of its colour"},
        {0.5f, 0.5f, true, "k 25: panorama window wider than the image"},
    };
    const ImageRGB16 src = Textured(23, 19);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // Set for both values, so that a plain case following a panorama case does not inherit its
        // mode.
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const auto record = Record(c.radius, c.sharpness);
        const auto completed = Completed(kVariance, *record, src.width, src.height);
        EXPECT_TRUE(testsupport::ImagesNear(VarianceReference(src, *completed, c.panorama),
                                            RunKernel(kVariance, *record, src), 1));
    }
}

TEST_F(VarianceTest, FlatStaysFlatAndALoneBrightPixelIsPulledOnlyPartly)
{
    const auto record = Record(0.08f, 0.25f);
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(15, 13, 20000, 31000, 45000);
    EXPECT_TRUE(testsupport::ImagesNear(flat, RunKernel(kVariance, *record, flat), 1));

    // The spot sits in the exact centre of the 15 x 13 image, as far from the borders as possible.
    ImageRGB16 spot = testsupport::MakeFlatRGB16(15, 13, 20000, 20000, 20000);
    for (int c = 0; c < 3; ++c)
        spot.at(7, 6, c) = 40000;
    const ImageRGB16 out = RunKernel(kVariance, *record, spot);
    for (int c = 0; c < 3; ++c) {
        // 30000 is halfway between the background and the spot, so passing it means that lambda is
        // above one half if the mean is near the background.
        EXPECT_GT(out.at(7, 6, c), 30000) << "more than half of the bright pixel survives";
        EXPECT_LT(out.at(7, 6, c), 39000) << "but it is pulled towards the background";
    }
    for (int y = 0; y < spot.height; ++y)
        for (int x = 0; x < spot.width; ++x)
            for (int c = 0; c < 3; ++c) {
                if (x != 7 || y != 6) {
                    // The limit is 1 % of the 20000 step between background and spot: a neighbour
                    // must hardly take the spot into its mean.
                    EXPECT_NEAR(out.at(x, y, c), 20000, 200) << x << "," << y;
                }
            }
}

TEST_F(VarianceTest, AMaskCurveAtZeroCopiesTheSource)
{
    const ImageRGB16 src = Textured(17, 11);
    const auto record = Record(0.1f, 1.0f, 0.0f);
    // Tolerance 0, unlike the other comparisons: with the mask at 0 not even a rounding step is
    // accepted.
    EXPECT_TRUE(testsupport::ImagesNear(src, RunKernel(kVariance, *record, src), 0));
}

} // namespace MP_calcPixelDeNoiseVariance_test
