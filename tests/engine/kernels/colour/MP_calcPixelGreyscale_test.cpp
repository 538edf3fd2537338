// Greyscale and colour filter: both against references written from their
// formulas in double precision, and the cases whose result is known.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace MP_calcPixelGreyscale_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Hue in degrees and saturation by the six-sector formula (grey: the
// difference counts as 0.001).
void HueSaturation(double r, double g, double b, double &h, double &s)
{
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    // Channels are on the 16-bit scale here, so 0.001 avoids a division by zero while leaving a
    // grey's saturation close to 0: about 3e-8 at 30000.
    const double d = mx - mn > 0.0 ? mx - mn : 0.001;
    // Black has to leave before the division by the maximum.
    if (mx <= 0.0) {
        h = s = 0.0;
        return;
    }
    s = d / mx;
    // On a tie red is tested before green and green before blue. The cyan (100, 50000, 45000) has
    // its maximum in green and gives 60 * (44900 / 49900 + 2), about 174 degrees.
    h = r == mx ? 60.0 * (g - b) / d : (g == mx ? 60.0 * ((b - r) / d + 2.0) : 60.0 * ((r - g) / d + 4.0));
    // Hues between magenta and red come out negative: (60000, 1000, 3000) gives about -2 and
    // becomes 358.
    if (h < 0.0)
        h += 360.0;
}

double GreyOf(double r, double g, double b, const double *w)
{
    double h, s;
    HueSaturation(r, g, b, h, s);
    // Adding 360 to a tiny negative hue can round to 360 itself, which would select a seventh
    // sector. Kept in sector 5, it gets the full weight of w[0].
    const int i = std::min(5, (int)(h / 60.0));
    // Linear mix of the two neighbouring hue weights: 90 degrees takes half of w[1] and half of
    // w[2]. The index wraps, so 330 degrees mixes w[5] with w[0].
    const double W = ((60.0 * i + 60.0 - h) * w[i] + (h - 60.0 * i) * w[(i + 1) % 6]) / 60.0;
    // The hue weight fades to 1 as the saturation falls, so a grey keeps its mean whatever the
    // sliders say.
    return (W * s + (1.0 - s)) * (r + g + b) * 0.3333;
}

std::unique_ptr<MP_Params> GreyRecord(const float (&sliders)[6], float opacity)
{
    auto p = Record(6);
    for (int i = 0; i < 6; ++i)
        p->p[i][0] = sliders[i];
    p->p[6][1] = opacity;
    return p;
}

ImageRGB16 GreyReference(const ImageRGB16 &src, const MP_Params &p)
{
    double w[6];
    // Slider 0.5 is the neutral weight 1, and the full range gives 0 to 2.
    for (int i = 0; i < 6; ++i)
        w[i] = 2.0 * p.p[i][0];
    const float o = p.p[6][1] * 0.01f;
    ImageRGB16 out(src.width, src.height, 3);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double grey = GreyOf(src.at(x, y, 0), src.at(x, y, 1), src.at(x, y, 2), w) / 65535.0;
            // The grey is limited before the mix, not after it: a pure yellow with weight 2
            // reaches 1.33 and would otherwise brighten the blend too much.
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = Store(Unit(src.at(x, y, c)) * (1.0f - o) + std::clamp((float)grey, 0.0f, 1.0f) * o);
        }
    return out;
}

// The filter colour and the filtered pixel (0..1), from the operator's
// sector table.
void FilterReference(const MP_Params &p, const double *c, double *out)
{
    static const double sectors[6][3] = {{1, 0.1, 0.1}, {1, 1, 0.1}, {0.1, 1, 0.1},
                                         {0.1, 1, 1},   {0.1, 0.1, 1}, {1, 0.1, 1}};
    // The intensity is stretched by 4, so 0.25 gives the sector colour as listed, 0 gives grey,
    // and values above 0.25 push the filter beyond the table.
    const double H = 6.0 * p.p[0][0], q = 4.0 * p.p[1][0], keep = 1.0 - p.p[2][0];
    // Both sectors wrap at 6. Hue position 1 gives H = 6, sector 0 and fraction 0, the same as
    // position 0.
    const int i0 = (int)H % 6, i1 = ((int)H + 1) % 6;
    const double f = H - std::floor(H);
    double filter[3], sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        // Moves away from mid grey 0.5 by the factor q. At q = 4 a table value of 1 becomes 2.5
        // and 0.1 becomes -1.1, so filter parts can be negative.
        filter[k] = (f * sectors[i1][k] + (1.0 - f) * sectors[i0][k]) * q + (1.0 - q) * 0.5;
        sum += filter[k];
    }
    // The pixel's mean weighted by the filter. Dividing by the sum cancels the filter's overall
    // brightness, and a sum that is not positive is replaced by 1.
    const double o = std::min(1.0, (filter[0] * c[0] + filter[1] * c[1] + filter[2] * c[2]) / (sum > 0.0 ? sum : 1.0));
    // The lower limit keeps black from dividing by zero below.
    const double mean = std::max(0.001, (c[0] + c[1] + c[2]) / 3.0);
    // Scaling by o / mean gives the pixel the filtered brightness and keeps its channel ratios,
    // while washing replaces a share of it with the plain grey o. With q = 0 all filter parts are
    // 0.5, o equals the mean and the colour stays.
    for (int k = 0; k < 3; ++k)
        out[k] = std::clamp((o / mean) * keep * c[k] + (1.0 - keep) * o, 0.0, 1.0);
}

std::unique_ptr<MP_Params> FilterRecord(float hue, float intensity, float wash, float opacity)
{
    auto p = Record(3);
    p->p[0][0] = hue;
    p->p[1][0] = intensity;
    p->p[2][0] = wash;
    p->p[3][1] = opacity;
    return p;
}

ImageRGB16 FilterReferenceImage(const ImageRGB16 &src, const MP_Params &p)
{
    const double o = p.p[3][1] * 0.01;
    ImageRGB16 out(src.width, src.height, 3);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double c[3] = {src.at(x, y, 0) / 65535.0, src.at(x, y, 1) / 65535.0, src.at(x, y, 2) / 65535.0};
            double e[3];
            FilterReference(p, c, e);
            for (int k = 0; k < 3; ++k)
                out.at(x, y, k) = Store((float)(c[k] * (1.0 - o) + e[k] * o));
        }
    return out;
}
} // namespace

TEST(Greyscale, FollowsTheHueWeightReference)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(47, 19, 8);
    const float uneven[6] = {0.9f, 0.1f, 0.6f, 0.3f, 0.75f, 0.0f};
    const float even[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    // Both slider sets run plain and blended. The tolerance of one step covers the difference
    // between this double reference and the kernel's result.
    for (float opacity : {100.0f, 60.0f})
        for (const float(*sliders)[6] : {&uneven, &even}) {
            SCOPED_TRACE(opacity);
            const auto p = GreyRecord(*sliders, opacity);
            EXPECT_TRUE(testsupport::ImagesNear(GreyReference(noise, *p), Apply(MP_calcPixelGreyscale, noise, *p), 1));
        }
}

TEST(Greyscale, KnownGreys)
{
    testsupport::EnsureEngineStarted();
    const float redHeavy[6] = {0.8f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f};
    const float even[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    struct Case
    {
        const char *why;
        const float (*sliders)[6];
        uint16_t in[3];
        float grey;
    };
    // The red has hue 0 and saturation 1, so only the first slider counts: 0.8 gives weight 1.6
    // and a grey of about 31997. The equal channels of the last case stay at 29997 under the same
    // sliders.
    const Case cases[] = {
        {"weights 1: the mean, a red", &even, {60000, 1000, 3000}, 64000 * 0.3333f},
        {"weights 1: the mean, a cyan", &even, {100, 50000, 45000}, 95100 * 0.3333f},
        {"saturated red: mean x red weight", &redHeavy, {60000, 0, 0}, 60000 * 0.3333f * 1.6f},
        {"grey: the mean whatever the weights", &redHeavy, {30000, 30000, 30000}, 90000 * 0.3333f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const ImageRGB16 src = testsupport::MakeFlatRGB16(3, 2, c.in[0], c.in[1], c.in[2]);
        const ImageRGB16 out = Apply(MP_calcPixelGreyscale, src, *GreyRecord(*c.sliders, 100.0f));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(1, 1, k), c.grey, 1.0f);
    }
}

TEST(ColorFilter, FollowsTheFilterReference)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(43, 17, 4);
    struct Case
    {
        const char *why;
        float hue, intensity, wash, opacity;
    };
    // The default intensity 0.3 means q = 1.2, which turns the red sector into about (1.1, 0.02,
    // 0.02). At intensity 1 the magenta case has a green part of -1.1, yet its sum stays positive.
    const Case cases[] = {
        {"default red filter", 0.0f, 0.3f, 0.0f, 100.0f},
        {"between green and cyan, washed", 0.55f, 0.25f, 0.4f, 100.0f},
        {"strong magenta: filter values above 1 and below 0", 0.9f, 1.0f, 0.2f, 100.0f},
        {"blended", 0.3f, 0.5f, 0.6f, 70.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const auto p = FilterRecord(c.hue, c.intensity, c.wash, c.opacity);
        EXPECT_TRUE(testsupport::ImagesNear(FilterReferenceImage(noise, *p), Apply(MP_calcPixelColorFilter, noise, *p), 1));
    }
}

TEST(ColorFilter, NeutralFilterFullWashAndHueWrap)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(29, 13, 6);
    // A grey filter (q = 0) without washing keeps the colours.
    EXPECT_TRUE(testsupport::ImagesNear(noise, Apply(MP_calcPixelColorFilter, noise, *FilterRecord(0.4f, 0.0f, 0.0f, 100.0f)), 1));
    // Full washing: the filter brightness in all three channels.
    const ImageRGB16 washed = Apply(MP_calcPixelColorFilter, noise, *FilterRecord(0.2f, 0.3f, 1.0f, 100.0f));
    // With full washing the share of the pixel's own colour is 0, so all channels store the same
    // number and can be compared for equality.
    for (int y = 0; y < noise.height; ++y)
        for (int x = 0; x < noise.width; ++x) {
            ASSERT_EQ(washed.at(x, y, 0), washed.at(x, y, 1));
            ASSERT_EQ(washed.at(x, y, 0), washed.at(x, y, 2));
        }
    // Hue position 1 is sector 0 again.
    EXPECT_EQ(Apply(MP_calcPixelColorFilter, noise, *FilterRecord(1.0f, 0.3f, 0.2f, 100.0f)).pixels,
              Apply(MP_calcPixelColorFilter, noise, *FilterRecord(0.0f, 0.3f, 0.2f, 100.0f)).pixels);
}

} // namespace MP_calcPixelGreyscale_test
