// The standard family of the selective painter against a slow reference
// written from the formulas (one switch over the slots, whole-image loops,
// no bands), plain and smart, at several thread counts; spot values that a
// person can check by hand; and the family through the effect frame.
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tables.h"
#include "tests/engine/masks/MaskTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace MP_SPStandardEffects_test
{
namespace
{

using Pixels = std::vector<uint16_t>;
constexpr int kW = 37, kH = 23;
// This is 1 / 65535 in a form that a float holds exactly: 65537 x 65535 is 4294967295, which
// rounds to 2^32, so a full channel becomes exactly 1.0.
constexpr float kN = 65537.0f / 4294967296.0f;

float Clamp01(float x) { return std::min(std::max(x, 0.0f), 1.0f); }
// Truncates instead of rounding: 0.5 gives 32767.5 and so 32767. The results are compared bit for
// bit, so rounding here would fail the match.
uint16_t Back(float x) { return (uint16_t)std::clamp((int)(x * 65535.0f), 0, 65535); }

// The record points into the vectors of its own scene, so a copied scene would still work on the
// buffers of the first one.
struct Scene
{
    Pixels original, destination, blurred, scratch, mask;
    std::vector<int> columns, rows;
    SSePa_CalcParams p;

    explicit Scene(uint32_t seed)
    {
        // The fixed seed gives the same pixels for each thread count, so the runs of a slot differ
        // in nothing but the threads.
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> value(0, 65535);
        original.resize(kW * kH * 3);
        destination.resize(kW * kH * 3);
        blurred.resize(kW * kH * 3);
        for (size_t i = 0; i < original.size(); ++i) {
            original[i] = (uint16_t)value(random);
            destination[i] = (uint16_t)value(random);
            blurred[i] = (uint16_t)value(random);
        }
        // Some dark and flat pixels, where the formulas have their edges.
        for (int i = 0; i < 12; ++i)
            destination[(size_t)(i * 53 % (kW * kH)) * 3 + i % 3] = (uint16_t)(i * 3);
        mask = masktest::RampMask(kW, kH);
        // The mask has the size of the image, so both maps are the identity and a mask value sits
        // at the index of its pixel.
        columns = masktest::IdentityMap(kW);
        rows = masktest::IdentityMap(kH);
        p.iWidth = kW;
        p.iHeight = kH;
        p.iMaskWidth = kW;
        p.iMaskHeight = kH;
        p.pSeriesImage = original.data();
        // The operations are called without the frame and its copy step, so source and destination
        // are one image that is changed in place.
        p.pSource = destination.data();
        p.pDestination = destination.data();
    }

    // Builds the scratch image from the current pixels, so the image has to be filled before this
    // is called. The result points into the scene, and a later Call replaces the scratch image
    // under an earlier one.
    SSPEffectCall Call(int slot, bool smart, float intensity)
    {
        p.pSTD_Mask[slot] = mask.data();
        p.iSTD_Active[slot] = 1;
        p.fSTD_Intensity[slot] = intensity;
        SSPEffectCall c;
        c.params = &p;
        c.slot = slot;
        // The region is 2 to 34 by 1 to 21, with a different gap on each side, so writing past any
        // edge or swapping two of them shows up in the border.
        c.x0 = 2;
        c.y0 = 1;
        c.x1 = kW - 3;
        c.y1 = kH - 2;
        c.columnMap = columns.data();
        c.rowMap = rows.data();
        c.variant = smart ? 1 : 0;
        // What the frame leaves in the scratch image for the slot.
        if (slot == 7) {
            scratch = blurred;
        } else if (slot == 6) {
            scratch.assign(kW * kH * 3, 0);
            // A plane with one value per pixel at the front of the larger buffer. 5461 / 16384 is
            // just under a third: three channels of 65535 give 65531, and the product still fits
            // an int.
            for (int i = 0; i < kW * kH; ++i)
                scratch[i] = (uint16_t)(((destination[i * 3] + destination[i * 3 + 1] + destination[i * 3 + 2]) * 5461) >> 14);
        } else {
            scratch.assign(kW * kH * 3, 0);
            for (int i = 0; i < kW * kH; ++i)
                scratch[i] = (uint16_t)(blurred[i * 3] / 2 + 1000);
        }
        c.scratch = scratch.data();
        return c;
    }
};

// Details' last two steps with gain F, on channels c (floored), mean mu.
void RefGain(uint16_t *px, const float *c, float mu, float F, bool smart)
{
    float t[3];
    for (int k = 0; k < 3; ++k)
        t[k] = Clamp01(F * c[k]);
    // The ratio of the mean after the clamped gain to the mean before it. One factor for all three
    // channels keeps their proportions, which clamping each alone would not; the 0.001 keeps the
    // divisor away from 0.
    const float q = (t[0] + t[1] + t[2]) * 0.33333f / (mu + 0.001f);
    for (int k = 0; k < 3; ++k) {
        const float n = Clamp01(q * c[k]);
        const float d = std::fabs(n - c[k]);
        // Smart takes back more of a change the larger it is. For d = 0.25 the share is (0.25 +
        // 0.5) / 2 = 0.375, and for d = 1 the whole change is undone.
        px[k] = Back(smart ? n - (d + std::sqrt(d)) * 0.5f * (n - c[k]) : n);
    }
}

// One pixel of slot `slot`, from the formulas.
void Reference(int slot, bool smart, float intensity, int m, uint16_t *px, const uint16_t *O, const uint16_t *Bl,
               const Scene &s, int x, int y)
{
    const float scale = slot == 9 ? 0.75f : (slot == 13 ? 0.5f : 1.0f);
    // Intensity becomes a fixed-point weight with 16384 for 1. Slots 9 and 13 reach only 12288 and
    // 8192.
    const int I = (int)(intensity * scale * 16384.0f);
    // A full mask at intensity 1 gives 16383 and not 16384, so an integer blend leaves 1/16384 of
    // the other side.
    const int w = (I * m) >> 16;
    // The float weight keeps two more bits than w and does reach exactly 1.0 for a full mask at
    // intensity 1.
    const float sf = (float)((I * m) >> 14) / 65535.0f;
    // Taken before anything is written, since px is overwritten channel by channel while the later
    // channels still need the old values.
    const int R = px[0], G = px[1], B = px[2];
    float r = R * kN, g = G * kN, b = B * kN;
    switch (slot) {
    case 0:
        // The two weights add up to 16384, so the sum is at most 16384 x 65535 and fits an int.
        if (w > 0)
            for (int k = 0; k < 3; ++k)
                px[k] = (uint16_t)((w * O[k] + (16384 - w) * px[k]) >> 14);
        break;
    case 1:
    case 2: {
        const float ch[3] = {r, g, b};
        const float mu = (r + g + b) * 0.333333f;
        for (int k = 0; k < 3; ++k) {
            // Slot 1 mixes in the fourth power, which darkens. Slot 2 reads a table instead; the
            // 0.001 in its index makes black read entry 65 rather than entry 0.
            float v;
            if (slot == 1)
                v = std::pow(0.999f * ch[k], 4.0f) * sf + (1.0f - sf) * ch[k];
            else
                v = sf * MP_Sqrt4Table[(int)((0.999f * ch[k] + 0.001f) * 65535.0f)] + (1.0f - sf) * ch[k];
            if (smart) {
                // The effect is weighted by the mean brightness. At a mean of 0.25 slot 1 keeps
                // 0.375 of its change and slot 2 keeps 0.84375, so darkening spares dark pixels
                // and brightening spares bright ones.
                const float kk = slot == 1 ? (mu + std::sqrt(mu)) * 0.5f : 1.0f - (mu * mu + mu) * 0.5f;
                v = v * kk + (1.0f - kk) * ch[k];
            }
            px[k] = Back(v);
        }
        break;
    }
    case 3:
    case 4: {
        const int mu = (R + G + B) / 3;
        // Saturation, from 0 for grey to 1 when a channel is 0 and another is not. The tiny addend
        // makes a black pixel 0 instead of 0 / 0.
        const float S = (std::max({r, g, b}) - std::min({r, g, b})) / (std::max({r, g, b}) + 1e-20f);
        for (int k = 0; k < 3; ++k) {
            const int c = px[k];
            int out;
            // Slot 3 pushes a channel away from the mean by twice its weighted distance. Shifting
            // before doubling matters: at w = 8192 a distance of -1001 becomes -501 and then
            // -1002. Smart lowers the push to nothing as the saturation nears 1.
            if (slot == 3)
                out = smart ? c + ((((w * (c - mu)) >> 14) * (255 - (int)(S * 255.0f)) * 2) >> 8)
                            : c + ((w * (c - mu)) >> 14) * 2;
            else if (!smart)
                out = ((16384 - w) * c + mu * w) >> 14;
            else {
                // Smart moves towards the mean twice, first by the squared weight and then by that
                // weight times the saturation. For w = 8192 and full saturation these are 4096 and
                // 4080.
                const int w2 = (w * w) >> 14, w3 = (w2 * (int)(S * 255.0f)) >> 8;
                out = (mu * w3 + (16384 - w3) * ((mu * w2 + (16384 - w2) * c) >> 14)) >> 14;
            }
            px[k] = (uint16_t)std::clamp(out, 0, 65535);
        }
        break;
    }
    case 5:
        if (w > 0) {
            // Brings the 14-bit weight back to about 0 to 1: w = 8191 gives 0.49995.
            const float o = 4.0f * (float)w / 65535.0f;
            // Scales the original's colour to the brightness the pixel has now, so the colour
            // moves and the lightness stays. With a black original the factor is huge but
            // multiplies 0.
            const float k = ((float)(R + G + B) + 0.001f) / ((float)(O[0] + O[1] + O[2]) + 0.001f) * o;
            for (int c = 0; c < 3; ++c)
                px[c] = (uint16_t)std::min(65535, (int)((1.0f - o) * (float)px[c] + k * O[c]));
        }
        break;
    case 6: {
        int Mx = 0, Mn = 65535;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                // Neighbours beyond the image repeat the edge value. They are read from the plane
                // and not from px, so pixels already changed do not influence the next ones.
                const int v = s.scratch[std::clamp(y + dy, 0, kH - 1) * kW + std::clamp(x + dx, 0, kW - 1)];
                Mx = std::max(Mx, v);
                Mn = std::min(Mn, v);
            }
        const int t = s.scratch[y * kW + x];
        // A flat neighbourhood has nothing to sharpen, and t = 0 would make the divisor below 0.
        if (Mx == Mn || t == 0)
            break;
        // The strength grows with the local range and stops at 1.5, reached at a range of about
        // 3277.
        const float K = std::min((float)(Mx - Mn) * 0.00045777066f, 1.5f);
        // Tells where the pixel lies in its local range. With Mn = 20000 and Mx = 60000, t = 60000
        // gives about 1.035 and t = 20000 about 0.621, so the bright side is raised and the dark
        // side lowered.
        const float q = (float)(t - (Mn >> 1)) / ((float)t / 65535.0f * (float)((Mx >> 1) - (Mn >> 1) + 32768));
        const float L = 1.0f - sf + (1.0f - K + q * K) * sf;
        const float ch[3] = {r, g, b};
        for (int k = 0; k < 3; ++k) {
            // Half of the change is added once more: a channel of 0.4 with L = 1.1 goes to 0.44 +
            // 0.02 = 0.46.
            const float n = Clamp01(ch[k] * L + (ch[k] * L - ch[k]) * 0.5f);
            px[k] = Back(smart ? n - std::sqrt(std::fabs(n - ch[k])) * (n - ch[k]) : n);
        }
        break;
    }
    case 7:
        for (int k = 0; k < 3; ++k)
            px[k] = (uint16_t)((w * Bl[k] + (16384 - w) * px[k]) >> 14);
        break;
    case 8:
    case 9:
    case 13: {
        float c[3] = {std::max(r, 1.0f / 65535.0f), std::max(g, 1.0f / 65535.0f), std::max(b, 1.0f / 65535.0f)};
        // The inverse of the surrounding brightness. Multiplied by mu it is above 1 for a pixel
        // brighter than its surroundings; the 0.001 covers a surrounding of 0.
        const float ib = 1.0f / ((float)s.scratch[y * kW + x] / 65535.0f + 0.001f);
        float mu, F;
        if (slot == 8) {
            mu = (c[0] + c[1] + c[2]) * 0.33333f;
            const float u1 = 1.0f - sf + ib * mu * sf;
            // The ratio is applied a second time to its own result. Leaving the 0.001 aside, mu =
            // 0.5 on a surrounding of 0.25 at sf = 1 gives u1 = 2, u = 8, v = 1, A = 0.5 and a
            // gain of 4.5.
            const float u = u1 * (1.0f - sf + u1 * mu * ib * sf);
            const float v = std::min(u * mu, 1.0f);
            // This weight is 1 at mid grey and 0 at black and white, where the gain therefore
            // falls back to 1.
            const float wm = 1.0f - (0.5f - mu) * (0.5f - mu) * 4.0f;
            const float A = 1.0f - std::fabs(mu - v);
            F = (1.0f - wm) + (1.0f - A + A * u) * wm;
        } else {
            mu = (c[0] + c[1] + c[2]) * 0.333333f;
            const float o = 1.0f - std::fabs(0.5f - mu) * 2.0f;
            // The opposite of slot 8: a pixel that stands out is pulled back. For mu = 0.5, a
            // ratio ib x mu of 1.2 and sf = 0.75, v is 0.85 and the gain about 0.84; a ratio of
            // 0.8 gives about 1.22.
            const float v = sf + 1.0f - ib * mu * sf;
            F = 1.0f - o + (sf + 1.0f - v * mu * ib * sf) * v * o;
        }
        RefGain(px, c, mu, F, smart);
        break;
    }
    case 10:
    case 11: {
        // The factor on the distance from mid grey: up to 32767, almost double, for slot 10, and
        // down to 1, almost flat, for slot 11.
        const int e = slot == 10 ? w + 16384 : 16384 - w;
        const int o = std::abs(32767 - ((R + 2 * G + B) >> 2));
        for (int k = 0; k < 3; ++k) {
            const int n = std::clamp((((px[k] - 32767) * e) >> 14) + 32767, 0, 65535);
            // In smart mode o is the distance of the brightness from mid grey, so middle tones
            // take the new value and tones near black or white keep the old one.
            px[k] = (uint16_t)(smart ? ((32767 - o) * n + o * px[k]) >> 15 : n);
        }
        break;
    }
    case 12: {
        const float h = g + b;
        // Red is compared with the mean of green and blue, and 0.001 replaces that mean when both
        // are 0. From a ratio of 0.5 red slides towards the mean and reaches it at about 1.83.
        const float l = r / (h * 0.5f > 0.0f ? h * 0.5f : 0.001f);
        float rr = r;
        if (l > 0.5000001f) {
            const float o = std::min((l - 0.5000001f) * 0.75f, 1.0f);
            rr = (1.0f - o) * r + o * h * 0.5f;
        }
        rr = Clamp01(rr);
        px[0] = (uint16_t)((w * (int)(rr * 65535.0f) + (16384 - w) * (int)(r * 65535.0f)) >> 14);
        break;
    }
    case 14:
        // The weights are the other way round than in slot 0: the mask keeps the edited pixel and
        // its absence brings back the original. At 16383 the pixel is left alone, which avoids the
        // last 1/16384 of the original.
        if (w < 16383)
            for (int k = 0; k < 3; ++k)
                px[k] = (uint16_t)((w * px[k] + (16384 - w) * O[k]) >> 14);
        break;
    }
}

using Operation = void (*)(const SSPEffectCall &);
// The index is the slot number, which Reference switches on, so the order of this table must not
// change.
const Operation kOperations[MP_SP_STD_SLOTS] = {
    MP_CalcSPEffects_OriginalBlend, MP_CalcSPEffects_Expose_Neg,  MP_CalcSPEffects_Expose,
    MP_CalcSPEffects_ColorIntensity, MP_CalcSPEffects_ColorIntensity_Neg, MP_CalcSPEffects_ColorShift,
    MP_CalcSPEffects_Sharpen,        MP_CalcSPEffects_Blur,       MP_CalcSPEffects_Details,
    MP_CalcSPEffects_Details_Neg,    MP_CalcSPEffects_Contrast,   MP_CalcSPEffects_Contrast_Neg,
    MP_CalcSPEffects_Redeyes,        MP_CalcSPEffects_Beauty,     MP_CalcSPEffects_EffectBlend};

class SPStandardEffects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        // The thread count is a global setting. It is remembered here and restored in TearDown,
        // even after a failed ASSERT inside the loops.
        m_threads = MP_UI_GetThreadCount();
    }
    void TearDown() override { MP_UI_SetThreadCount(m_threads); }
    int m_threads = 1;
};

TEST_F(SPStandardEffects, EverySlotMatchesItsFormulasAtEveryThreadCount)
{
    for (int slot = 0; slot < MP_SP_STD_SLOTS; ++slot)
        for (const bool smart : {false, true})
            for (const float intensity : {0.3f, 1.0f})
                for (const int threads : {1, 3, 8}) {
                    MP_UI_SetThreadCount(threads);
                    // The operation changes its image in place, so each run needs a new scene.
                    Scene scene(1000u + slot);
                    const SSPEffectCall call = scene.Call(slot, smart, intensity);
                    // Starts as the untouched image, so the comparison also proves that nothing
                    // outside the region was written.
                    Pixels expected = scene.destination;
                    for (int y = call.y0; y < call.y1; ++y)
                        for (int x = call.x0; x < call.x1; ++x) {
                            const int m = scene.mask[(size_t)y * kW + x];
                            // An empty mask leaves a pixel as it is, except in slot 14, where it
                            // means the original is put back.
                            if (m == 0 && slot != 14)
                                continue;
                            const size_t i = ((size_t)y * kW + x) * 3;
                            Reference(slot, smart, intensity, m, &expected[i], &scene.original[i], &scene.blurred[i],
                                      scene, x, y);
                        }
                    kOperations[slot](call);
                    ASSERT_EQ(scene.destination, expected)
                        << "slot " << slot << (smart ? " smart" : " plain") << " intensity " << intensity << " at "
                        << threads << " threads";
                }
}

uint16_t *Pixel(Pixels &image) { return image.data() + ((size_t)5 * kW + 10) * 3; }

TEST_F(SPStandardEffects, SpotValues)
{
    // Intensity 1 and mask 65535: w = 16383.
    const auto run = [](int slot, float intensity, std::vector<uint16_t> colour, std::vector<uint16_t> original,
                        uint16_t maskValue = 65535) {
        Scene scene(7);
        std::fill(scene.mask.begin(), scene.mask.end(), maskValue);
        for (int i = 0; i < kW * kH; ++i)
            for (int k = 0; k < 3; ++k) {
                scene.destination[i * 3 + k] = colour[k];
                scene.original[i * 3 + k] = original[k];
                scene.blurred[i * 3 + k] = original[k];
            }
        // Call comes after the fills because it derives the scratch image from them. For slot 7
        // the argument named original serves as the blurred image.
        kOperations[slot](scene.Call(slot, false, intensity));
        const uint16_t *px = Pixel(scene.destination);
        return std::vector<uint16_t>(px, px + 3);
    };
    using V = std::vector<uint16_t>;
    // The trace is (16383 x 0 + 1 x 65535) >> 14 = 3.
    EXPECT_EQ(run(0, 1.0f, V{65535, 65535, 65535}, V{0, 0, 0}), (V{3, 3, 3})) << "OriginalBlend keeps 1/16384";
    EXPECT_EQ(run(7, 1.0f, V{65535, 65535, 65535}, V{0, 0, 0}), (V{3, 3, 3})) << "Blur";
    EXPECT_EQ(run(14, 1.0f, V{1000, 2000, 3000}, V{0, 0, 0}), (V{1000, 2000, 3000})) << "EffectBlend, full mask";
    EXPECT_EQ(run(14, 1.0f, V{1000, 2000, 3000}, V{7, 8, 9}, 0), (V{7, 8, 9})) << "EffectBlend, empty mask";
    // The green channel is 16384 above mid grey: (16384 x 32767) >> 14 = 32767, plus 32767 gives
    // 65534. The others sit on mid grey and do not move.
    EXPECT_EQ(run(10, 1.0f, V{32767, 49151, 32767}, V{0, 0, 0}), (V{32767, 65534, 32767})) << "Contrast, e = 32767";
    EXPECT_EQ(run(10, 1.0f, V{100, 49151, 40000}, V{0, 0, 0}, 0), (V{100, 49151, 40000})) << "m = 0 stays";
    // Here w is 8191, so (1 - 0.49995) x 40000 is just over 20002; the black original adds
    // nothing.
    EXPECT_EQ(run(5, 0.5f, V{40000, 40000, 40000}, V{0, 0, 0}), (V{20002, 20002, 20002})) << "ColorShift";
    EXPECT_EQ(run(12, 1.0f, V{16000, 40000, 40000}, V{0, 0, 0}), (V{16000, 40000, 40000})) << "Redeyes, ratio 0.4";
    // A red eye loses red.
    EXPECT_LT(run(12, 1.0f, V{60000, 10000, 10000}, V{0, 0, 0})[0], 60000);

    // Sharpen at a pixel whose luminance is 0 (channels summing to 2) next to
    // a bright one: the ratio would be 0 / 0, so the pixel stays.
    Scene dark(9);
    std::fill(dark.destination.begin(), dark.destination.end(), 0);
    uint16_t *black = Pixel(dark.destination);
    black[0] = 1;
    black[1] = 1;
    black[3] = 60000; // the right neighbour
    MP_CalcSPEffects_Sharpen(dark.Call(6, false, 1.0f));
    EXPECT_EQ(black[0], 1);
    EXPECT_EQ(black[1], 1);
    EXPECT_EQ(black[2], 0);
}

TEST_F(SPStandardEffects, TheLuminanceMapCoversTheWidenedRegion)
{
    Scene scene(3);
    SSPEffectCall call = scene.Call(0, false, 1.0f);
    Pixels map(kW * kH * 3, 7);
    call.scratch = map.data();
    // The region 2 to 34 by 1 to 21 grows to -1 to 37 by -2 to 24 and is cut to the 37 x 23 image,
    // so the map has to stop at the image edges.
    call.margin = 3;
    MP_CalcSPLuminanceMap(call);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool inside = x >= std::max(call.x0 - 3, 0) && x < std::min(call.x1 + 3, kW) &&
                                y >= std::max(call.y0 - 3, 0) && y < std::min(call.y1 + 3, kH);
            const uint16_t *px = &scene.destination[((size_t)y * kW + x) * 3];
            const uint16_t want = inside ? (uint16_t)(((px[0] + px[1] + px[2]) * 5461) >> 14) : 7;
            ASSERT_EQ(map[(size_t)y * kW + x], want) << x << "," << y;
        }
}

TEST_F(SPStandardEffects, TheFrameRunsTheFamily)
{
    // Expose through the whole frame brightens the painted area only.
    MP_RegisterSPStandardEffects();
    Scene scene(11);
    // The frame copies from source to destination, so the two are separate here and the source
    // stays available for the comparison.
    Pixels source = scene.destination;
    Pixels result(source.size(), 0);
    scene.p.pSource = source.data();
    scene.p.pDestination = result.data();
    scene.p.pSTD_Mask[2] = scene.mask.data();
    scene.p.iSTD_Active[2] = 1;
    scene.p.fSTD_Intensity[2] = 1.0f;
    ASSERT_EQ(MP_CalcSPEffectsFrame(&scene.p, MP_SP_FAMILY_STANDARD), 0);
    int brighter = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int k = 0; k < 3; ++k) {
                const size_t i = ((size_t)y * kW + x) * 3 + k;
                if (x < 4)
                    EXPECT_EQ(result[i], source[i]) << "unpainted";
                else
                    brighter += result[i] > source[i];
            }
    // The painted part has 33 x 23 x 3 = 2277 values and at least 2050 must rise. Not all can: a
    // value at 65535 has no room, and a weak mask can be lost in truncation.
    EXPECT_GT(brighter, (kW - 4) * kH * 3 * 9 / 10);
}

} // namespace

} // namespace MP_SPStandardEffects_test
