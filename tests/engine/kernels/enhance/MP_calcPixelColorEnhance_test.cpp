// The colour-tone enhancer against a per-pixel reference of its formulas
// (tone match, signed power, weight sum from 0.0001), and which pixels it
// leaves alone.
#include "engine/kernels/enhance/EnhanceKernels.h"

#include "tests/engine/kernels/enhance/EnhanceReference.h"

namespace MP_calcPixelColorEnhance_test
{
using namespace enhancetest;

namespace
{
// Row of the record whose slot 1 holds the opacity in percent; Record sets it to 100, and
// Reference scales it to a fraction for Store.
constexpr int kCombo = 4;

// Detail `detail`, micro share 0.4, a white target.
std::unique_ptr<MP_Params> ColorRecord(float slider, int runnerRadius, float detail, int loopstep = 1)
{
    auto p = Record(slider, runnerRadius, kCombo, loopstep);
    p->p[1][0] = detail;
    p->p[2][0] = 0.4f;
    p->p[3][2] = p->p[3][3] = p->p[3][4] = 1.0f;
    return p;
}

ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    const int W = src.width, H = src.height;
    // Detail 0 gives exponent 1 and detail 1 gives 0.5, so more detail lifts small differences
    // more.
    const float power = 1.0f - p.p[1][0] * 0.5f, mu = p.p[2][0], o = p.p[kCombo][1] * 0.01f;
    // The 0.001 keeps the length above 0 for a black target; white becomes about 0.577 per
    // channel.
    float a[3] = {p.p[3][2] + 0.001f, p.p[3][3] + 0.001f, p.p[3][4] + 0.001f};
    const float len = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    for (float &v : a)
        v /= len;
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float c[3], e[3];
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = (float)src.at(x, y, ch) * kUnit;
            const float n = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            float t = 0.0f;
            for (int ch = 0; ch < 3; ++ch)
                t += std::fabs(a[ch] - c[ch] / (n + 0.001f));
            t *= 0.333333f;
            // The match is cut to 16-bit steps before the power. Tau passes 0 where the match is
            // about 0.908 (0.1 to the power 1/24), so pixels with t above roughly 0.09 keep k = 1.
            const float tau = (std::pow((float)(int)((1.0f - t) * 65535.0f) * kUnit, 24.0f) - 0.1f) / 0.9f;
            float k = 1.0f;
            if (tau > 0.0f) {
                const int l0 = Luminance(p, src, x, y);
                // Starting above 0 means a window without samples divides 0 by 0.0001: delta is 0
                // and k stays 1.
                float sw = 0.0001f, s = 0.0f;
                for (const Sample &smp : Window(p, W, H, x, y, panorama, true)) {
                    // Positive when the pixel is brighter than its neighbour, so such pixels are
                    // brightened. Reciprocal gives equal levels the largest weight, 1000.
                    const int v = l0 - Luminance(p, src, smp.x, smp.y);
                    const float omega = smp.w * Reciprocal(v);
                    sw += omega;
                    s += omega * SignedPower(v, power);
                }
                const float delta = s / sw;
                // Mu mixes a plain gain with one relative to the pixel's length, then tau fades
                // the result towards 1. With delta 0.1, n 0.5, mu 0.4 and tau 1, k is 1.1 * 0.6 +
                // 1.998 * 0.4, about 1.46.
                k = ((delta + 1.0f) * (1.0f - mu) + (5.0f * delta / (n + 0.001f) + 1.0f) * mu) * tau + (1.0f - tau);
            }
            for (int ch = 0; ch < 3; ++ch)
                e[ch] = k * c[ch];
            Store(out, x, y, c, e, o);
        }
    return out;
}

class ColorEnhance : public EnhanceTest
{
protected:
    // The base class runs the driver on a copy of the record, so p can still be handed to
    // Reference afterwards.
    static ImageRGB16 Apply(const ImageRGB16 &src, const MP_Params &p)
    {
        return EnhanceTest::Apply(MP_calcPixelColorEnhance, src, p);
    }
};

// Mostly greyish colours (which the white target enhances) with some
// saturated ones (which it leaves alone).
ImageRGB16 Greyish(int w, int h)
{
    ImageRGB16 img = testsupport::MakeNoiseRGB16(w, h, 31);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Leaves one pixel in seven of each row as raw noise, shifted from row to row.
            if ((x + 2 * y) % 7 == 0)
                continue;
            const int base = img.at(x, y, 0);
            // Green and blue land within -2000 to +1999 of red; clamping before the cast prevents
            // wrapping at either end.
            img.at(x, y, 1) = (uint16_t)std::clamp(base + (img.at(x, y, 1) % 4000) - 2000, 0, 65535);
            img.at(x, y, 2) = (uint16_t)std::clamp(base + (img.at(x, y, 2) % 4000) - 2000, 0, 65535);
        }
    return img;
}
} // namespace

TEST_F(ColorEnhance, AgreesWithThePerPixelFormulas)
{
    const DetailCase cases[] = {
        {"detail 0: linear differences", 0.0f, 1, 100.0f, false},
        {"detail 1: square roots", 1.0f, 1, 100.0f, false},
        {"detail 0.5, loop step 2, full worker", 0.5f, 2, 60.0f, false},
        {"panorama", 0.7f, 2, 100.0f, true},
    };
    const ImageRGB16 src = Greyish(37, 21);
    for (const DetailCase &c : cases) {
        // Slider 0.0101 gives radius 5, matching the footprint; at loop step 2 Window lowers it to
        // 4, a multiple of the step.
        auto p = ColorRecord(0.0101f, 5, c.detail, c.loopstep);
        p->p[kCombo][1] = c.opacity;
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const ImageRGB16 out = Apply(src, *p);
        EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *p, c.panorama), out, 1)) << c.why;
        // Without this, a driver that merely copied its input could pass wherever the reference
        // changes little.
        EXPECT_FALSE(testsupport::ImagesNear(src, out, 1)) << c.why << ": greys are enhanced";
    }
}

TEST_F(ColorEnhance, OnlyColoursNearTheToneChange)
{
    // A grey pixel on a darker grey surround is enhanced (tau near 1); pure
    // red (t about 0.53) and black (t = 0.577) give tau < 0 and stay.
    auto p = ColorRecord(0.0101f, 5, 1.0f);
    // Micro share 0 leaves only the plain gain 1 + delta, faded by tau.
    p->p[2][0] = 0.0f;
    const struct
    {
        const char *why;
        uint16_t r, g, b;
        bool changes;
    } cases[] = {
        {"grey", 40000, 40000, 40000, true},
        {"pure red", 65535, 0, 0, false},
        {"black", 0, 0, 0, false},
    };
    for (const auto &c : cases) {
        ImageRGB16 src = testsupport::MakeFlatRGB16(15, 15, 20000, 20000, 20000);
        src.at(7, 7, 0) = c.r;
        src.at(7, 7, 1) = c.g;
        src.at(7, 7, 2) = c.b;
        const ImageRGB16 out = Apply(src, *p);
        if (c.changes) {
            // Delta is roughly 0.1 here, because the pixel's own zero difference carries most of
            // the weight; 40000 rises to around 44000.
            EXPECT_GT(out.at(7, 7, 1), 41000) << c.why;
        } else {
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(out.at(7, 7, ch), src.at(7, 7, ch)) << c.why;
        }
    }
}

TEST_F(ColorEnhance, ThreadCountsAgreeAndInPlaceEqualsOutOfPlace)
{
    ExpectSameEverywhere(MP_calcPixelColorEnhance, Greyish(33, 140), *ColorRecord(0.018f, 9, 0.6f, 2));
}

} // namespace MP_calcPixelColorEnhance_test
