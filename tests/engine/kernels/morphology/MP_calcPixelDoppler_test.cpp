// Doppler: the window radius of the quality slider, the result against a
// slow reference written from the formulas, a bright pixel spread over its
// window, and the cases that leave the image as it is.
#include "engine/kernels/morphology/MorphologyKernels.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/engine/kernels/morphology/MorphologyTestSupport.h"

#include <cmath>
#include <vector>

namespace MP_calcPixelDoppler_test
{
using namespace morphtest;

namespace
{
// Row of the layer settings in this kernel's record. The shared Record puts 100 in its column 1,
// so the results here are at full opacity.
constexpr int kCombo = 3;

// Row 0 holds the quality, which sets the window radius, and row 1 the sharpness. The mask is a
// flat curve, so one number describes it for the whole picture.
std::unique_ptr<MP_Params> DopplerRecord(float quality, float sharpness, float mask = 1.0f)
{
    auto p = Record(kCombo, MP_DOPPLER_SPLINE_ROW, mask);
    p->p[0][0] = quality;
    p->p[1][0] = sharpness;
    return p;
}

// Each pixel becomes the weighted mean of its window, mixed with its own colour by s. Weights grow
// with the difference in plane value, so unlike neighbours dominate. Only the input is read, so no
// result feeds into a later pixel.
ImageRGB16 Reference(const ImageRGB16 &in, const MP_Params &p, float s, bool panorama)
{
    const int w = in.width, h = in.height;
    const int R = MP_calcDopplerRadius(p.p[0][0]);
    const double sharp = p.p[1][0];
    // Sharpness 0 gives g = 0 and every distance counts alike; sharpness 1 gives g = 1 and sigma =
    // R, a pure Gaussian. Since R is at least 1, sigma is never 0.
    const double sigma = (sharp * 0.5 + 0.5) * R, g = std::pow(sharp, 0.75);
    // Weights in 14-bit fixed point, cut rather than rounded: 0.299, 0.587 and 0.114 become 4898,
    // 9617 and 1867. They sum to 16382, so white has the plane value 65527.
    const int lr = (int)(p.lumr * 16384), lg = (int)(p.lumg * 16384), lb = (int)(p.lumb * 16384);
    auto plane = [&](int x, int y) {
        return (in.at(x, y, 0) * lr + in.at(x, y, 1) * lg + in.at(x, y, 2) * lb) >> 14;
    };
    ImageRGB16 out = in;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = in.at(x, y, k) / 65535.0;
            const int J = plane(x, y); // the pixel's own plane value
            double W = 0, sum[3] = {};
            for (int dy = -R; dy <= R; ++dy)
                for (int dx = -R; dx <= R; ++dx) {
                    const int yy = y + dy;
                    int xx = x + dx;
                    if (yy < 0 || yy >= h)
                        continue;
                    // The remainder of a negative column is negative, hence the added width:
                    // column -3 of 26 becomes 23. Rows do not wrap, even in panorama mode.
                    if (panorama)
                        xx = ((xx % w) + w) % w;
                    else if (xx < 0 || xx >= w)
                        continue;
                    const int n = plane(xx, yy);
                    // An equal value would weigh 0 anyway. The centre is always among these, so a
                    // flat window ends with W = 0.
                    if (n == J)
                        continue;
                    const double wt = std::abs(n - J) * ((1 - g) + g * std::exp(-(dx * dx + dy * dy) / (sigma * sigma)));
                    W += wt;
                    for (int k = 0; k < 3; ++k)
                        sum[k] += wt * in.at(xx, yy, k) / 65535.0;
                }
            for (int k = 0; k < 3; ++k) {
                // Without a differing neighbour there is no mean, and the pixel's own colour
                // stands in for 0 / 0.
                const double mean = W > 0 ? sum[k] / W : c[k];
                // The cast cuts the fraction off, which is why the comparisons below allow a
                // difference of 1.
                out.at(x, y, k) = (uint16_t)(((1 - s) * c[k] + s * mean) * 65535);
            }
        }
    return out;
}
} // namespace

TEST(DopplerRadius, QualitySliderGivesOneToTen)
{
    EXPECT_EQ(MP_calcDopplerRadius(0.0f), 1);
    EXPECT_EQ(MP_calcDopplerRadius(0.223f), 3); // the default
    EXPECT_EQ(MP_calcDopplerRadius(1.0f), 10);
}

TEST_F(MorphologyTest, DopplerMatchesTheReference)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(26, 19, 8);
    struct
    {
        float quality, sharpness, mask;
        bool panorama;
        const char *why;
    } const cases[] = {
        {0.223f, 0.3f, 1.0f, false, "the defaults, R = 3"},
        {0.0f, 0.0f, 0.5f, false, "R = 1, flat kernel, half the mean"},
        {0.6f, 1.0f, 1.0f, false, "R = 6 (progress every 4th pass), Gaussian kernel"},
        {0.223f, 0.3f, 1.0f, true, "panorama: the window wraps round"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // The mode is engine state outside the record, so it must be set before the kernel runs
        // and put back after the loop, or later tests would wrap too.
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const auto params = DopplerRecord(c.quality, c.sharpness, c.mask);
        const ImageRGB16 expected = Reference(source, *params, c.mask, c.panorama);
        EXPECT_TRUE(testsupport::ImagesNear(expected, Apply(MP_calcPixelDoppler, source, *params), 1));
        // In place the kernel overwrites its own source, so this run fails if it reads neighbours
        // that are already changed.
        EXPECT_TRUE(testsupport::ImagesNear(expected, ApplyInPlace(MP_calcPixelDoppler, source, *params), 1));
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(MorphologyTest, ABrightPixelSpreadsOverItsWindow)
{
    for (float quality : {0.0f, 0.223f, 1.0f}) {
        const int R = MP_calcDopplerRadius(quality);
        SCOPED_TRACE(R);
        // The largest window, R = 10 around (15, 13), covers columns 5 to 25 and rows 3 to 23, so
        // no border cuts it.
        ImageRGB16 image = testsupport::MakeFlatRGB16(31, 27, 2000, 2000, 2000);
        for (int c = 0; c < 3; ++c)
            image.at(15, 13, c) = 60000;
        const ImageRGB16 out = Apply(MP_calcPixelDoppler, image, *DopplerRecord(quality, 0.3f));
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 31; ++x) {
                const bool centre = x == 15 && y == 13;
                // A dark pixel in this square has exactly one neighbour of another plane value,
                // the bright one. Its weight cancels out of the mean, so 60000 is expected
                // whatever the sharpness.
                const bool inside = std::abs(x - 15) <= R && std::abs(y - 13) <= R;
                // The bright pixel itself becomes the mean of its dark neighbours.
                const int expected = inside && !centre ? 60000 : 2000;
                ASSERT_LE(std::abs(out.at(x, y, 1) - expected), 1) << x << "," << y;
            }
    }
}

TEST_F(MorphologyTest, DopplerKeepsFlatAreasAndAZeroMask)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(20, 14, 30000, 20000, 10000);
    EXPECT_TRUE(testsupport::ImagesNear(flat, Apply(MP_calcPixelDoppler, flat, *DopplerRecord(0.5f, 0.3f)), 1));
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(20, 14, 3);
    // A mask of 0 takes nothing from the mean, although nearly every noise pixel has differing
    // neighbours.
    EXPECT_TRUE(testsupport::ImagesNear(noise, Apply(MP_calcPixelDoppler, noise, *DopplerRecord(0.5f, 0.3f, 0.0f)), 1));
}

} // namespace MP_calcPixelDoppler_test
