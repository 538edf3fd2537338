// The mask operators: each measure against its formula, computed slowly here,
// and the steps around it (stretching, inversion, intersection, preview, the
// horizon and the missing optimizer set).
#include "engine/masks/MaskKernels.h"

#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MaskKernels_test
{
namespace
{
using testsupport::ImageRGB16;
using Plane = std::vector<uint16_t>;
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// --- The formulas, slowly ----------------------------------------------------

int RefLuminance(const ImageRGB16 &image, int x, int y, const MP_Params &p)
{
    // The weights become 14-bit fixed point by truncation, and the results have to match the
    // engine to the unit. With the fixture's 0.299, 0.587 and 0.114 they are 4898, 9617 and 1867,
    // together 16382 instead of 16384, so a white pixel of 65535 gives 65527.
    const int r = (int)(p.lumr * 16384.0f), g = (int)(p.lumg * 16384.0f), b = (int)(p.lumb * 16384.0f);
    return (image.at(x, y, 0) * r + image.at(x, y, 1) * g + image.at(x, y, 2) * b) >> 14;
}

// The addition for one pixel, driven by its luminance. It is never negative for a luminance of 0
// to 65535: a positive amount lifts the bright half, a negative one the dark half, and 0 adds
// nothing.
int RefTerm(float a, int lum)
{
    // For a = 0.49 a luminance of 49152 adds 0.98 * 16384, cut to 16056; up to 32768 nothing is
    // added.
    if (a > 0.0f)
        return (int)(a * 2.0f * (float)std::max(0, lum - 32768));
    // Both factors are negative or zero here, so the product adds: a = -0.5 gives 32767 at
    // luminance 0 and falls to 0 at 32767.
    if (a < 0.0f)
        return (int)(a * (float)(2 * std::min(32767, lum) - 65534));
    return 0;
}

// Maps a slider of 0 to 1 to a signed square between -1 and 1, with 0.5 as the neutral middle. For
// 0.85 the distance is 0.7 and the amount 0.49; for 0 it is -1.
float RefAmount(float f)
{
    const float d = (f - 0.5f) * 2.0f;
    return f > 0.5f ? d * d : -(d * d);
}

// The strength curve, a power function of x in 0 to 1. A strength below 0.5 gives an exponent
// above 1 and darkens the mask, one above 0.5 brightens it. Both branches meet at exponent 1 for s
// = 0.5, where the curve is linear.
int RefCurve(float s, float x)
{
    // The small offset keeps the base of the power above 0 while x = 1 still maps to 1. At s = 0.5
    // it is 0.0000505, so x = 0 gives 3 and not 0.
    const float eps = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
    // For s = 0.37 the lower branch applies: 0.13 * 1.999 is about 0.26, its square times 4 about
    // 0.27, so the exponent is about 1.27.
    const float gamma = s >= 0.5f ? 1.0f - ((s - 0.5f) * 1.999f) * ((s - 0.5f) * 1.999f)
                                  : 4.0f * (((0.5f - s) * 1.999f) * ((0.5f - s) * 1.999f)) + 1.0f;
    return (int)(65535.0f * powf(x * (1.0f - eps) + eps, gamma));
}

// Only the upper end needs a limit, because the curve and the addition are both non-negative.
// Without it the cast to uint16_t would wrap a bright sum round to a dark value.
int Limited(int v) { return std::min(65535, v); }

// Stretches a plane to 0 to 65532 in steps of 4. Stretching the result again changes nothing,
// since each value 4k comes back as k * 4.
Plane RefNormalize(Plane plane)
{
    const auto [lo, hi] = std::minmax_element(plane.begin(), plane.end());
    const int l = *lo, h = *hi;
    // A flat plane stays as it is; its range of 0 would be a division by zero below.
    if (l >= h)
        return plane;
    // The multiplication comes before the integer division and fits an int, as 65535 * 16383 is
    // below 2^31. In a plane from 1000 to 3000 the value 2000 becomes 8191 * 4 = 32764, and the
    // top becomes 16383 * 4 = 65532.
    for (uint16_t &v : plane)
        v = (uint16_t)std::clamp(((v - l) * 16383 / (h - l)) * 4, 0, 65535);
    return plane;
}

// The median of each 3 x 3 neighbourhood, written to a separate plane so that results never feed
// into later pixels.
Plane RefMedian(const Plane &plane, int width, int height)
{
    Plane out(plane.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::vector<uint16_t> n;
            // Coordinates outside are clamped to the border, so there are nine values everywhere;
            // a corner pixel counts four times.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    n.push_back(plane[(size_t)std::clamp(y + dy, 0, height - 1) * width + std::clamp(x + dx, 0, width - 1)]);
            // Only the fifth smallest of the nine has to be in place, so a full sort is not
            // needed.
            std::nth_element(n.begin(), n.begin() + 4, n.end());
            out[(size_t)y * width + x] = n[4];
        }
    return out;
}

// --- Running a driver ---------------------------------------------------------

struct SResult
{
    // What one driver call left behind. The planes are copies, so they stay valid when a later run
    // allocates the optimizer set anew and two results can be compared.
    int code = 0;
    ImageRGB16 image;
    Plane mask;
    Plane work;
};

// Holds neutral settings and runs a driver on a fresh set of optimizer buffers. The tests build
// their parameters from a copy of params, so the luminance weights are the same for the engine and
// for RefLuminance.
class MaskKernels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        // The formulas here know neither panorama mode nor luminance per pixel, so both are
        // switched off before each test.
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetLuminancePerPixel(0);
        params = std::make_unique<MP_Params>();
        params->lumr = 0.299f;
        params->lumg = 0.587f;
        params->lumb = 0.114f;
        params->previewscalingfactor = 1.0f;
    }
    // The optimizer set outlives a single driver call, so it is released here and no test inherits
    // the size or mask of another.
    void TearDown() override { MP_UI_FreeOptimizerBuffers(1); }

    // In place on a fresh optimizer set with the full mask, as the pipeline
    // runs the first mask operator of a stack.
    SResult Run(Driver driver, const ImageRGB16 &image, const MP_Params &p)
    {
        SResult r;
        r.image = image;
        // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
        // function with a result.
        EXPECT_EQ(MP_UI_AllocOptimizerBuffers(image.width, image.height, 1), MP_SUCCESS);
        // The driver takes a non-const pointer; with a copy the caller's sliders stay as they were
        // for the reference formula and for further runs.
        auto copy = std::make_unique<MP_Params>(p);
        r.code = driver(image.width, image.height, r.image.data(), r.image.data(), 6, 6, copy.get());
        const size_t n = (size_t)image.width * image.height;
        r.mask.assign(MP_UI_GetOptimizerMaskBuffer(), MP_UI_GetOptimizerMaskBuffer() + n);
        r.work.assign(MP_UI_GetOptimizerWorkBuffer(), MP_UI_GetOptimizerWorkBuffer() + n);
        return r;
    }
    // The common rows: strength, smoothing, addition, invert, preview.
    MP_Params Sliders(float strength, float smoothing, float addition, float invert, float preview) const
    {
        // Starts from the fixture's settings and replaces only slot 0 of rows 0 to 4. Since the
        // whole struct is returned, callers must set further slots after assigning it, or lose
        // them.
        MP_Params p = *params;
        const float v[5] = {strength, smoothing, addition, invert, preview};
        for (int k = 0; k < 5; ++k)
            p.p[k][0] = v[k];
        return p;
    }
    std::unique_ptr<MP_Params> params;
};

// Grey pixels whose luminance runs from `low` to `high` along the rows.
ImageRGB16 GreyRamp(int width, int height, int low, int high)
{
    // Needs at least two pixels because of the division by n - 1. The product is taken in 64 bits,
    // as a full range times the index can pass 2^31. From 1000 to 3000 over 200 pixels, index 1
    // gives 1010 and index 199 exactly 3000.
    ImageRGB16 image(width, height, 3, 0);
    const int n = width * height;
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            image.pixels[(size_t)i * 3 + c] = (uint16_t)(low + (int64_t)(high - low) * i / (n - 1));
    return image;
}

// The exponential vignette of radius 0.4, exponent 0.5, centre (0.5, 0.4).
int ExpVignette(const ImageRGB16 &im, int x, int y)
{
    // The constants repeat what expVignetteSliders sets, so both must be changed together. The
    // offsets are divided by 0.5757 and raised to 2.25. At pixel (0, 0) the two powers are about
    // 0.73 and 0.44; their sum is limited to 1 and the mask is 0, while at the centre it is 65535.
    const float d = (float)M_SQRT2 * 0.4f + 0.01f, n = 1.5f * 1.5f;
    const float m = std::min(1.0f, powf(std::fabs(((float)x / (float)im.width - 0.5f) / d), n) +
                                       powf(std::fabs(((float)y / (float)im.height - 0.4f) / d), n));
    return (int)(65535.0f * (1.0f - sqrtf(m)));
}

// Tells the formula test which steps to apply to the measured plane before comparing it with the
// work buffer and the mask buffer.
enum class EFrame
{
    Luminance, // stretched twice (the new mask, then the intersection)
    Shape,     // as measured
    ColourRule // one 3 x 3 median
};

// One row of the formula table: how to set the sliders for a driver, and how to compute by hand
// what it must measure.
struct SMeasureCase
{
    const char *name;
    Driver driver;
    EFrame frame;
    std::function<void(MP_Params &)> set;
    // The new mask at (x, y) before the frame's steps.
    std::function<int(const ImageRGB16 &, int x, int y, const MP_Params &)> measure;
};

// Runs each driver of the table on one noise image and compares both buffers value for value with
// the slow formula. The sides of the image differ, so mixing up width and height shows.
TEST_F(MaskKernels, EachMeasureFollowsItsFormula)
{
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(37, 23, 4242u);
    // Both values lie off the neutral 0.5, so the strength curve (exponent about 1.27) and the
    // addition (amount 0.49) really take part in the result.
    const float s = 0.37f, addition = 0.85f;
    auto lumSliders = [&](MP_Params &p) { p = Sliders(s, 0.0f, addition, 0.0f, 0.0f); };
    auto tone = [&](float (*f)(float)) {
        // The inner lambda captures by value because it outlives this call, and a reference to f
        // would dangle.
        return [=](const ImageRGB16 &im, int x, int y, const MP_Params &p) {
            const int lum = RefLuminance(im, x, y, p);
            return Limited(RefCurve(s, f((float)lum / 65535.0f)) + RefTerm(RefAmount(addition), lum));
        };
    };
    // Hands f the channels both scaled to 0 to 1 and raw. The addition still follows the luminance
    // of the pixel, not the colour measure.
    auto colour = [&](std::function<float(float, float, float, int, int, int)> f) {
        return [=](const ImageRGB16 &im, int x, int y, const MP_Params &p) {
            const int R = im.at(x, y, 0), G = im.at(x, y, 1), B = im.at(x, y, 2);
            const float x01 = f(R / 65535.0f, G / 65535.0f, B / 65535.0f, R, G, B);
            return Limited(RefCurve(s, x01) + RefTerm(RefAmount(addition), RefLuminance(im, x, y, p)));
        };
    };
    auto share = [](int k) {
        return [k](float, float, float, int R, int G, int B) {
            const int c[3] = {R, G, B};
            // The 1 in the divisor keeps black from dividing by zero. A grey of 20000 has a share
            // of about 0.333, squared 0.111.
            const float v = (float)c[k] / (float)(R + G + B + 1);
            return v * v;
        };
    };
    const float colourSlots[5] = {0.0f, 0.0f, 0.3f, 0.6f, 0.2f};
    // Six points as x, y pairs: (0, 0.1), (0.2, 0.5), (0.4, 0.3), (0.6, 0.9), (0.8, 0.6), (1,
    // 0.2).
    const float spline[12] = {0.0f, 0.1f, 0.2f, 0.5f, 0.4f, 0.3f, 0.6f, 0.9f, 0.8f, 0.6f, 1.0f, 0.2f};
    std::vector<float> curve(65536);
    // The function wants all x values first and then all y values, unlike the pairs in the slider
    // row. The table has one entry per 16-bit luminance and comes from the engine, so the
    // gradation case checks how the curve is applied, not the spline itself.
    MP_calcSplineTable(0, 65536, curve.data(), spline[0], spline[2], spline[4], spline[6], spline[8], spline[10],
                       spline[1], spline[3], spline[5], spline[7], spline[9], spline[11]);
    // The weight functions are the engine's own; this reference checks what the drivers do around
    // them: the HSV input, the threshold's power of 0.75, the fade towards the horizon and the
    // reversal.
    auto rule = [](float (*weight)(float, float, float, float), float t, bool reversed, float horizon) {
        return [=](const ImageRGB16 &im, int x, int y, const MP_Params &) {
            float h = 0.0f, sat = 0.0f, v = 0.0f;
            MP_RGBtoHSV(im.at(x, y, 0) / 65535.0f, im.at(x, y, 1) / 65535.0f, im.at(x, y, 2) / 65535.0f, &h, &sat,
                        &v);
            float fade = 1.0f;
            if (horizon > 0.0f) {
                // With a horizon of 0.7 a row at 0.35 of the height has q = 0.5 and keeps 0.9375
                // of its weight; from the horizon down nothing is left. A horizon of 0 means no
                // fade.
                const float q = ((float)y / (float)im.height) / horizon;
                fade = q < 1.0f ? 1.0f - q * q * q * q : 0.0f;
            }
            const int w = std::clamp((int)(65535.0f * (weight(h, sat, v, powf(t, 0.75f)) * fade)), 0, 65535);
            return reversed ? 65535 - w : w;
        };
    };

    // Radius 0.4, exponent 0.5, centre (0.5, 0.4).
    auto expVignetteSliders = [&](MP_Params &p) {
        // This operator has its own slot layout: row 4 holds the centre, not the preview switch of
        // the common rows.
        p = *params;
        p.p[0][0] = 0.4f;
        p.p[1][0] = 0.5f;
        p.p[4][0] = 0.5f;
        p.p[4][1] = 0.4f;
    };

    const SMeasureCase cases[] = {
        {"luminance", MP_calcPixelMaskLuminance, EFrame::Luminance, lumSliders, tone([](float l) { return l; })},
        {"highlights", MP_calcPixelMaskHighlights, EFrame::Luminance, lumSliders,
         tone([](float l) { return std::max(0.0f, 2.0f * l - 1.0f); })},
        {"midtones", MP_calcPixelMaskMidtones, EFrame::Luminance, lumSliders,
         tone([](float l) { return 1.0f - 2.0f * std::fabs(0.5f - l); })},
        {"shadows", MP_calcPixelMaskShadows, EFrame::Luminance, lumSliders,
         tone([](float l) { return std::max(0.0f, 1.0f - 2.0f * l); })},
        {"saturation", MP_calcPixelMaskSaturation, EFrame::Luminance, lumSliders,
         colour([](float r, float g, float b, int, int, int) {
             const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
             // A grey pixel counts as having a tiny spread instead of none. For very dark greys
             // 0.001 / hi would pass 1, which the clamp below catches.
             const float d = hi - lo > 0.0f ? hi - lo : 0.001f;
             return hi > 0.0f ? std::clamp(d / hi, 0.0f, 1.0f) : 0.0f;
         })},
        {"colour", MP_calcPixelMaskColor, EFrame::Luminance,
         [&](MP_Params &p) {
             // Must come first, since it assigns the whole struct and would wipe row 5.
             lumSliders(p);
             std::copy(colourSlots, colourSlots + 5, p.p[5]);
         },
         colour([&](float r, float g, float b, int, int, int) {
             // Closeness to the colour in slots 2 to 4, here (0.3, 0.6, 0.2). An exact match gives
             // 1; if each channel is off by 0.5, the mean square is 0.25 and its fourth power only
             // about 0.004.
             const float dr = 1.0f - std::fabs(colourSlots[2] - r), dg = 1.0f - std::fabs(colourSlots[3] - g),
                         db = 1.0f - std::fabs(colourSlots[4] - b);
             const float m = (dr * dr + dg * dg + db * db) / 3.0f;
             return (m * m) * (m * m);
         })},
        {"red share", MP_calcPixelMaskChannelR, EFrame::Luminance, lumSliders, colour(share(0))},
        {"green share", MP_calcPixelMaskChannelG, EFrame::Luminance, lumSliders, colour(share(1))},
        {"blue share", MP_calcPixelMaskChannelB, EFrame::Luminance, lumSliders, colour(share(2))},
        {"min max", MP_calcPixelMaskMinMax, EFrame::Luminance,
         [&](MP_Params &p) {
             p = *params;
             p.p[0][0] = 0.3f;
             p.p[1][0] = 0.7f;
             p.p[3][0] = addition;
         },
         [&](const ImageRGB16 &im, int x, int y, const MP_Params &p) {
             const int lum = RefLuminance(im, x, y, p);
             const float l = (float)lum * (1.0f / 65535.0f);
             // The limits are widened slightly, here to 0.2997 and 0.7003, so that equal limits
             // still leave a band 0.001 wide.
             const bool in = 0.3f * 0.999f <= l && l <= 0.7f * 0.999f + 0.001f;
             // Inside the band the value is already full, so the addition shows only outside it.
             return Limited((in ? 65535 : 0) + RefTerm(RefAmount(addition), lum));
         }},
        {"gradation", MP_calcPixelMaskGradation, EFrame::Luminance,
         [&](MP_Params &p) {
             p = *params;
             // The addition sits in row 1 here, and the spline fills twelve slots of row 4.
             p.p[1][0] = addition;
             std::copy(spline, spline + 12, p.p[4]);
         },
         [&](const ImageRGB16 &im, int x, int y, const MP_Params &p) {
             const int lum = RefLuminance(im, x, y, p);
             return Limited((int)(curve[lum] * 65535.0f) + RefTerm(RefAmount(addition), lum));
         }},
        {"gradient", MP_calcPixelMaskGradient, EFrame::Shape,
         [&](MP_Params &p) {
             p = *params;
             p.p[0][0] = 0.3f;
             const float line[4] = {0.1f, 0.2f, 0.8f, 0.7f};
             std::copy(line, line + 4, p.p[3]);
         },
         [](const ImageRGB16 &im, int x, int y, const MP_Params &) {
             const float fx = (float)x / (float)im.width - 0.1f, fy = (float)y / (float)im.height - 0.2f;
             const float dx = 0.8f - 0.1f, dy = 0.7f - 0.2f, q = dx * dx + dy * dy;
             // The foot of the perpendicular on the line. It is not limited to 0 to 1, so the
             // distance is to the endless line, not to the piece between the two points.
             const float u = (fx * dx + fy * dy) / q;
             const float ex = fx - u * dx, ey = fy - u * dy;
             // With softness 0.3 the squared distance is raised to 0.475 and g is 0.693. The mask
             // is full on the line and reaches 0 where v is 0.307, at a distance of about 0.29.
             const float v = powf(ex * ex + ey * ey, 0.25f + 0.75f * 0.3f);
             const float g = 0.99f - 0.99f * 0.3f;
             return (int)(65535.0f * std::max(0.0f, 1.0f - std::min(v, 1.0f) - g) / (1.0f - g));
         }},
        {"vignette", MP_calcPixelMaskVignette, EFrame::Shape,
         [&](MP_Params &p) {
             p = *params;
             p.p[0][0] = 0.4f;
             p.p[3][0] = 0.3f;
             p.p[3][1] = 0.6f;
         },
         [](const ImageRGB16 &im, int x, int y, const MP_Params &) {
             // Offsets are fractions of width and height, so the vignette is an ellipse in pixels
             // on an image that is not square.
             const float k = 1.0f / ((float)M_SQRT2 * 0.4f + 0.01f);
             const float dx = ((float)x / (float)im.width - 0.3f) * k, dy = ((float)y / (float)im.height - 0.6f) * k;
             return (int)(65535.0f * (1.0f - sqrtf(std::min(1.0f, dx * dx + dy * dy))));
         }},
        {"exponential vignette", MP_calcPixelMaskExpVignette, EFrame::Shape,
         expVignetteSliders,
         [](const ImageRGB16 &im, int x, int y, const MP_Params &) {
             return ExpVignette(im, x, y);
         }},
        {"exponential vignette faded", MP_calcPixelMaskExpVignetteExt, EFrame::Shape,
         [&](MP_Params &p) {
             expVignetteSliders(p);
             p.p[5][0] = 0.25f;
         },
         [](const ImageRGB16 &im, int x, int y, const MP_Params &) {
             const int w = ExpVignette(im, x, y);
             // Blends towards the full mask: with 0.25 a pixel outside the vignette still gets
             // 49151 instead of 0.
             return (int)((float)w * 0.25f + (1.0f - 0.25f) * 65535.0f);
         }},
        {"skin", MP_calcPixelMaskSkin, EFrame::ColourRule, [&](MP_Params &p) { p = Sliders(0.6f, 0, 0, 0, 0); },
         rule(MP_calcSkinWeight, 0.6f, false, 0.0f)},
        {"skin protected", MP_calcPixelMaskProtectSkin, EFrame::ColourRule,
         [&](MP_Params &p) { p = Sliders(0.6f, 0, 0, 0, 0); }, rule(MP_calcSkinWeight, 0.6f, true, 0.0f)},
        {"sky", MP_calcPixelMaskSky, EFrame::ColourRule,
         [&](MP_Params &p) {
             // The horizon shares row 4 with the preview switch, in slot 1, so it is set after the
             // common rows.
             p = Sliders(0.8f, 0, 0, 0, 0);
             p.p[4][1] = 0.7f;
         },
         rule(MP_calcSkyWeight, 0.8f, false, 0.7f)},
        {"vegetation", MP_calcPixelMaskGrass, EFrame::ColourRule, [&](MP_Params &p) { p = Sliders(0.9f, 0, 0, 0, 0); },
         rule(MP_calcGrassWeight, 0.9f, false, 0.0f)},
    };
    for (const SMeasureCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that slots set by one operator do not reach the next,
        // which may read them differently.
        MP_Params p = *params;
        c.set(p);
        Plane expected((size_t)image.width * image.height);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                expected[(size_t)y * image.width + x] = (uint16_t)c.measure(image, x, y, p);
        Plane expectedMask = expected;
        if (c.frame == EFrame::Luminance) {
            expected = RefNormalize(expected);
            // The second stretch finds a plane from 0 to 65532 and leaves it as it is, so both
            // buffers are expected to be equal.
            expectedMask = RefNormalize(expected);
        } else if (c.frame == EFrame::ColourRule) {
            expected = expectedMask = RefMedian(expected, image.width, image.height);
        }
        const SResult r = Run(c.driver, image, p);
        ASSERT_EQ(r.code, MP_SUCCESS);
        EXPECT_EQ(r.work, expected);
        EXPECT_EQ(r.mask, expectedMask);
        EXPECT_EQ(r.image.pixels, image.pixels) << "without a preview the picture stays";
        EXPECT_NE(*std::min_element(expected.begin(), expected.end()),
                  *std::max_element(expected.begin(), expected.end()))
            << "a case that selects everything or nothing shows little";
    }
}

TEST_F(MaskKernels, LinearLuminanceMaskSpansTheRange)
{
    const ImageRGB16 image = GreyRamp(20, 10, 1000, 3000);
    // Strength 0.5 gives exponent 1 and addition 0.5 adds nothing, so the mask is the stretched
    // luminance alone. Its top is 16383 * 4 = 65532, not 65535.
    const SResult r = Run(MP_calcPixelMaskLuminance, image, Sliders(0.5f, 0.0f, 0.5f, 0.0f, 0.0f));
    ASSERT_EQ(r.code, MP_SUCCESS);
    EXPECT_EQ(r.mask.front(), 0);
    EXPECT_EQ(r.mask.back(), 65532);
    EXPECT_TRUE(std::is_sorted(r.mask.begin(), r.mask.end()));
}

TEST_F(MaskKernels, InvertsFromSixTenthsAndNonDetailsTheOtherWay)
{
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(19, 13, 7u);
    const Plane plain = Run(MP_calcPixelMaskLuminance, image, Sliders(0.5f, 0.0f, 0.5f, 0.0f, 0.0f)).work;
    const Plane at59 = Run(MP_calcPixelMaskLuminance, image, Sliders(0.5f, 0.0f, 0.5f, 0.59f, 0.0f)).work;
    const Plane at60 = Run(MP_calcPixelMaskLuminance, image, Sliders(0.5f, 0.0f, 0.5f, 0.6f, 0.0f)).work;
    EXPECT_EQ(at59, plain);
    // Inversion comes after the stretch and is not stretched again: 65532 turns into 3 and 0 into
    // 65535.
    for (size_t i = 0; i < plain.size(); ++i)
        ASSERT_EQ(at60[i], 65535 - plain[i]);

    // The non-detail mask is the detail mask of the opposite strength,
    // inverted below 0.6 and kept from 0.6.
    const Plane detail = Run(MP_calcPixelMaskDetail, image, Sliders(0.3f, 0.0f, 0.5f, 0.0f, 0.0f)).work;
    // Strength 0.7 is the opposite of the 0.3 above; the neutral addition of 0.5 is the same for
    // both.
    const Plane non59 = Run(MP_calcPixelMaskNonDetail, image, Sliders(0.7f, 0.0f, 0.5f, 0.59f, 0.0f)).work;
    const Plane non60 = Run(MP_calcPixelMaskNonDetail, image, Sliders(0.7f, 0.0f, 0.5f, 0.6f, 0.0f)).work;
    EXPECT_EQ(non60, detail);
    for (size_t i = 0; i < detail.size(); ++i)
        ASSERT_EQ(non59[i], 65535 - detail[i]);
}

TEST_F(MaskKernels, PreviewShowsTheAccumulatedMask)
{
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(17, 11, 3u);
    const SResult hidden = Run(MP_calcPixelMaskSaturation, image, Sliders(0.5f, 0.1f, 0.5f, 0.0f, 0.0f));
    EXPECT_EQ(hidden.image.pixels, image.pixels);
    const SResult shown = Run(MP_calcPixelMaskSaturation, image, Sliders(0.5f, 0.1f, 0.5f, 0.0f, 1.0f));
    ASSERT_EQ(shown.code, MP_SUCCESS);
    // The preview may change only the picture; the mask for the following operators must be the
    // same with and without it.
    EXPECT_EQ(shown.mask, hidden.mask);
    for (size_t i = 0; i < shown.mask.size(); ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(shown.image.pixels[i * 3 + c], shown.mask[i]);

    // A separate destination gets the source and the preview; the source stays.
    ImageRGB16 source = image;
    // Filled with a pattern so that any pixel the driver fails to write is noticed. Run works in
    // place only, so the buffers are allocated by hand here.
    ImageRGB16 destination(17, 11, 3, 0xA5A5);
    ASSERT_EQ(MP_UI_AllocOptimizerBuffers(17, 11, 1), MP_SUCCESS);
    MP_Params p = Sliders(0.5f, 0.1f, 0.5f, 0.0f, 0.0f);
    ASSERT_EQ(MP_calcPixelMaskSaturation(17, 11, source.data(), destination.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(destination.pixels, image.pixels);
    EXPECT_EQ(source.pixels, image.pixels);
}

TEST_F(MaskKernels, MinMaxAtOnePointSelectsATenthOfAPerMille)
{
    // The ramp crosses the whole band: 0.4995 and 0.5005 of 65535 are about 32735 and 32800, and
    // both ends of the ramp lie outside.
    const ImageRGB16 image = GreyRamp(40, 10, 32600, 32950);
    MP_Params p = *params;
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[3][0] = 0.5f;
    const SResult r = Run(MP_calcPixelMaskMinMax, image, p);
    ASSERT_EQ(r.code, MP_SUCCESS);
    int selected = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float l = (float)RefLuminance(image, x, y, p) * (1.0f / 65535.0f);
            const bool in = 0.4995f <= l && l <= 0.5005f;
            selected += in;
            // A selected pixel holds 65532 because the plane of 0 and 65535 was stretched. That
            // needs both values to occur, which the two checks after the loop confirm.
            ASSERT_EQ(r.mask[(size_t)y * image.width + x], in ? 65532 : 0) << x << "," << y;
        }
    EXPECT_GT(selected, 0);
    EXPECT_LT(selected, image.width * image.height);
}

TEST_F(MaskKernels, SkyEndsAtTheHorizon)
{
    const ImageRGB16 image = testsupport::MakeFlatRGB16(24, 16, 20000, 36000, 60000);
    MP_Params p = Sliders(0.8f, 0.0f, 0.0f, 0.0f, 0.0f);
    p.p[4][1] = 0.5f;
    const SResult r = Run(MP_calcPixelMaskSky, image, p);
    ASSERT_EQ(r.code, MP_SUCCESS);
    EXPECT_GT(r.mask[0], 0) << "a sky blue at the top is selected";
    // Row 8 of 16 lies exactly on the horizon, where the fade is 0. The median does not carry the
    // selection over the line: only three of the nine neighbours of a pixel in row 8 lie above it.
    for (int y = 8; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(r.mask[(size_t)y * 24 + x], 0) << x << "," << y;
}

TEST_F(MaskKernels, GradientOfOnePointIsASpot)
{
    MP_Params p = *params;
    p.p[0][0] = 0.5f;
    // Start and end coincide, so the squared length of the line is 0 and the projection used for a
    // real line has no meaning; the plain distance to the point is expected instead.
    const float point[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    std::copy(point, point + 4, p.p[3]);
    const SResult r = Run(MP_calcPixelMaskGradient, testsupport::MakeNoiseRGB16(21, 21, 1u), p);
    ASSERT_EQ(r.code, MP_SUCCESS);
    auto at = [&](int x, int y) { return (int)r.mask[(size_t)y * 21 + x]; };
    // x = j / width: pixel 10 lies at 10 / 21, just below the point.
    EXPECT_GT(at(10, 10), 60000);
    EXPECT_GT(at(10, 10), at(7, 10));
    EXPECT_GT(at(7, 10), at(3, 10));
    EXPECT_EQ(at(0, 0), 0);
    // Both pixels have the same offsets with x and y swapped, so on a square image they must agree
    // exactly.
    EXPECT_EQ(at(13, 10), at(10, 13)) << "round";
}

TEST_F(MaskKernels, WithoutTheOptimizerSetNothingChanges)
{
    const Driver drivers[] = {
        MP_calcPixelMaskDetail,     MP_calcPixelMaskNonDetail,   MP_calcPixelMaskLuminance,
        MP_calcPixelMaskSaturation, MP_calcPixelMaskColor,       MP_calcPixelMaskHighlights,
        MP_calcPixelMaskMidtones,   MP_calcPixelMaskShadows,     MP_calcPixelMaskChannelR,
        MP_calcPixelMaskChannelG,   MP_calcPixelMaskChannelB,    MP_calcPixelMaskMinMax,
        MP_calcPixelMaskGradation,  MP_calcPixelMaskArtifacts,   MP_calcPixelMaskDetailExt,
        MP_calcPixelMaskGradient,   MP_calcPixelMaskVignette,    MP_calcPixelMaskExpVignette,
        MP_calcPixelMaskExpVignetteExt, MP_calcPixelMaskSkin,    MP_calcPixelMaskProtectSkin,
        MP_calcPixelMaskSky,        MP_calcPixelMaskGrass,
    };
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(9, 7, 5u);
    // The drivers must find no set at all, so this does not rely on what ran before.
    MP_UI_FreeOptimizerBuffers(1);
    for (size_t i = 0; i < std::size(drivers); ++i) {
        SCOPED_TRACE(i);
        ImageRGB16 inPlace = image;
        ImageRGB16 destination(9, 7, 3, 0xA5A5);
        const ImageRGB16 untouched = destination;
        // The preview is on, so a driver that went on without its buffers would show in the
        // picture.
        MP_Params p = Sliders(0.5f, 0.5f, 0.5f, 0.0f, 1.0f);
        EXPECT_EQ(drivers[i](9, 7, inPlace.data(), inPlace.data(), 6, 6, &p), MP_ZEROPOINTER);
        // The second call has a separate destination, which must keep its pattern: not even the
        // source may be copied into it on failure.
        EXPECT_EQ(drivers[i](9, 7, inPlace.data(), destination.data(), 6, 6, &p), MP_ZEROPOINTER);
        EXPECT_EQ(inPlace.pixels, image.pixels);
        EXPECT_EQ(destination.pixels, untouched.pixels);
    }
    // A set kept from a smaller picture would be overrun: it counts as missing.
    ASSERT_EQ(MP_UI_AllocOptimizerBuffers(4, 4, 1), MP_SUCCESS);
    ImageRGB16 larger = image;
    MP_Params p = Sliders(0.5f, 0.5f, 0.5f, 0.0f, 1.0f);
    // The set holds 16 pixels and the picture has 63.
    EXPECT_EQ(MP_calcPixelMaskLuminance(9, 7, larger.data(), larger.data(), 6, 6, &p), MP_ZEROPOINTER);
}

TEST_F(MaskKernels, FadedDetailMaskKeepsItsFading)
{
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(15, 9, 11u);
    MP_Params p = Sliders(0.5f, 0.0f, 0.5f, 0.0f, 0.0f);
    const SResult full = Run(MP_calcPixelMaskDetail, image, p);
    p.p[5][0] = 0.5f;
    const SResult faded = Run(MP_calcPixelMaskDetailExt, image, p);
    ASSERT_EQ(faded.code, MP_SUCCESS);
    // The fading lifts the darkest possible value to 32767. A stretch afterwards would pull the
    // lowest value back to 0 and undo it, so the accumulated mask is compared with the faded work
    // plane of the plain detail run.
    for (size_t i = 0; i < full.work.size(); ++i)
        ASSERT_EQ(faded.mask[i], (int)((float)full.work[i] * 0.5f + 0.5f * 65535.0f)) << "faded, not stretched";
    // At 1 the blend leaves the mask as it is, so the result must equal that of the plain detail
    // operator.
    p.p[5][0] = 1.0f;
    EXPECT_EQ(Run(MP_calcPixelMaskDetailExt, image, p).mask, full.mask);
}
} // namespace

} // namespace MaskKernels_test
