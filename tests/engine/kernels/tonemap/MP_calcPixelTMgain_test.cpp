// The single-gain tone-mapping kernels (exponential mean, intensity, gradient
// luminance, constant gradient luminance, sigmoid, luminance mean gradient):
// their kernel steps on the values the formulas fix, each driver per worker
// against a slow reference written straight from the formulas, in-place and
// thread-count agreement, and the loop step the kernel list gives them.
#include "engine/kernels/tonemap/TonemapFrame.h"
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapSteps.h"
#include "tests/engine/kernels/tonemap/TonemapReference.h"

#include "engine/pipeline/MP_KernelInfo.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "engine/runtime/kernelkit/MP_ToneTables.h"
#include "engine/runtime/core/MP_Tables.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_calcPixelTMgain_test
{
using testsupport::ImageRGB16;

namespace
{
// The selector shared by RunKernel and Reference, so one loop over kinds can run a driver and its
// formula side by side. A new kind needs a case in both switches as well as in Name and kKinds.
enum class Kind
{
    MeanExp,
    Intense,
    GradLum,
    ConstGradLum,
    Sigmoid,
    LumMeanGrad,
    Fattal,
    IterPass,
};
// The loop tests iterate over this array, not over the enum, so a kind left out here compiles but
// is skipped by the reference, in-place and thread-count checks.
const Kind kKinds[] = {Kind::MeanExp, Kind::Intense, Kind::GradLum, Kind::ConstGradLum, Kind::Sigmoid,
                       Kind::LumMeanGrad, Kind::Fattal, Kind::IterPass};

const char *Name(Kind kind)
{
    switch (kind) {
    case Kind::MeanExp: return "MP_calcPixelTMmeanexp";
    case Kind::Intense: return "MP_calcPixelTMintense";
    case Kind::GradLum: return "MP_calcPixelTMgradlum";
    case Kind::ConstGradLum: return "MP_calcPixelTMconstgradlum";
    case Kind::Sigmoid: return "MP_calcPixelTMsigmoid";
    case Kind::LumMeanGrad: return "MP_calcPixelTMlummeangrad";
    case Kind::Fattal: return "MP_calcPixelTMfattal";
    case Kind::IterPass: return "MP_calcPixelTMiterpass";
    }
    return "";
}

// Runs one driver on a private copy of the record and hands back its status. The copy lets callers
// pass the same base again for repeated runs, and src may equal dst, which is how the in-place
// test calls it.
int RunKernel(Kind kind, int w, int h, const uint16_t *src, uint16_t *dst, const MP_Params &base)
{
    MP_Params params = base; // the driver prepares its geometry row in place
    uint16_t *s = const_cast<uint16_t *>(src);
    switch (kind) {
    case Kind::MeanExp: return MP_calcPixelTMmeanexp(w, h, s, dst, 6, 6, &params);
    case Kind::Intense: return MP_calcPixelTMintense(w, h, s, dst, 6, 6, &params);
    case Kind::GradLum: return MP_calcPixelTMgradlum(w, h, s, dst, 6, 6, &params);
    case Kind::ConstGradLum: return MP_calcPixelTMconstgradlum(w, h, s, dst, 6, 6, &params);
    case Kind::Sigmoid: return MP_calcPixelTMsigmoid(w, h, s, dst, 6, 6, &params);
    case Kind::LumMeanGrad: return MP_calcPixelTMlummeangrad(w, h, s, dst, 6, 6, &params);
    case Kind::Fattal: return MP_calcPixelTMfattal(w, h, s, dst, 6, 6, &params);
    case Kind::IterPass: {
        // The iterative pass works in buffers its caller owns: one value per pixel for the plane,
        // three per pixel for the weights. They are new for each call, so nothing carries over
        // between runs. Widening w first keeps the product out of int arithmetic.
        std::vector<uint16_t> plane((size_t)w * h), weights((size_t)w * h * 3);
        return MP_calcPixelTMiterpass(w, h, src, dst, 6, 6, &params, plane.data(), weights.data());
    }
    }
    return -1;
}

using tmref::Record;

// ---- The reference: straight from the formulas, one pixel at a time.
ImageRGB16 Reference(Kind kind, const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    using namespace tmref;
    const int W = src.width, H = src.height;
    const float k = kUnit;
    const Plan plan = PlanOf(p);
    const bool small = plan.small;
    const int R = plan.radius;
    // The 0.001 floor keeps the divisions by s finite when the slider is 0. The iterative pass
    // also shrinks the slider by 0.999, so 1 maps to 1.0 there but to 1.001 for the other kinds.
    const float s = kind == Kind::IterPass ? p.p[1][0] * 0.999f + 0.001f : p.p[1][0] + 0.001f;
    // The spatial scale depends on the kernel: at R = 5 the exponential mean uses 65535 / 50 =
    // 1310.7, the others 1 / 25 = 0.04.
    const float scale = kind == Kind::MeanExp ? 65535.0f / ((float)R * 2.0f * (float)R) : 1.0f / (float)(R * R);

    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The gradient attenuation's and the iterative pass's wide
            // workers take the centre from the colour in floating point.
            float c0[3], c0b[3], ce[3];
            for (int c = 0; c < 3; ++c)
                c0[c] = (float)src.at(x, y, c) * k;
            const float colourL0 = p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2];
            const bool fromColour = (kind == Kind::Fattal || kind == Kind::IterPass) && !small;
            // L0 is a whole level in both branches because the range weight works on integer
            // differences. When it comes from the colour, the fraction is cut off here, while l0
            // below keeps the full floating-point value.
            const int L0 = fromColour ? (int)(colourL0 * 65535.0f) : PlaneLuminance(src, p, x, y);
            // Four sums over the window: weights, weighted luminance, weighted absolute difference
            // and weighted signed difference. For a centre of 100 with neighbours 90 and 110 at
            // weight 1, sd is 20 but sv is 0, so only sd registers structure that balances out.
            float sw = 0, sl = 0, sd = 0, sv = 0;
            for (const Sample &t : WindowOf(plan, p, W, H, x, y, panorama)) {
                const int L1 = PlaneLuminance(src, p, t.x, t.y);
                const float w = Range(std::abs(L0 - L1)) * Spatial(t.kx, t.ky, scale);
                sw += w;
                sl += (float)L1 * w;
                sd += (float)std::abs(L0 - L1) * w;
                sv += (float)(L0 - L1) * w;
            }
            // If every sample was weighted to zero there is no mean to divide by, so the source
            // pixel is copied unchanged and the finishing chain is skipped.
            if (sw == 0.0f) {
                for (int c = 0; c < 3; ++c)
                    out.at(x, y, c) = src.at(x, y, c);
                continue;
            }
            const float l0 = fromColour ? colourL0 : (float)L0 * k;
            // One factor both normalises by the weight sum and scales levels by kUnit, so m, g and
            // D share the scale of l0.
            const float q = (1.0f / sw) * k;
            const float m = sl * q, g = sd * q, D = sv * q;
            CompressTones(p, l0, c0, c0b);
            // The 0.001 under the root keeps 1 / n finite for black, where n is about 0.032
            // instead of 0.
            const float n = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);
            float f = 1.0f;
            switch (kind) {
            case Kind::MeanExp:
                // The gain is 1 where the mean equals 0.75 (0.999 s + l0). With s = 1.001 and l0 =
                // m = 0.5 the base is 2.25 and the exponent 1.5, giving about 3.375. A black mean
                // would divide by zero, hence the guard.
                f = m <= 0.0f ? 1.0f : std::pow((s * 0.999f + l0) * 0.75f / m, s * 0.999f * 1.5f);
                break;
            // Intensity has no common gain. Its colour is raised to a power channel by channel
            // further down, so f stays unused for it.
            case Kind::Intense: break;
            case Kind::GradLum: {
                const float qq = m / (l0 + 0.01f) * g;
                const float tm = s * 0.99f;
                // qq mixes two gains: 1 / n for strong structure and a lift that grows as the
                // pixel gets darker. In a flat window g = 0 makes qq = 0, so only the lift
                // remains.
                f = qq / n + (1.0f - qq) * ((1.0f - tm) + 0.75f * tm / (l0 + 0.01f));
                break;
            }
            case Kind::ConstGradLum: {
                const float r4 = std::pow(g, 0.25f);
                // The fourth root makes even a small g count: g = 0.0001 already gives r4 = 0.1.
                // At g = 1 the lift drops out and f is 1 for any s.
                f = (1.0f - s) + s * (r4 + (1.0f - r4) * 0.75f / (m + 0.01f));
                break;
            }
            case Kind::Sigmoid: {
                // The logarithm maps levels 0 to 65535 onto 0 to 1, and black takes 0.001 in place
                // of 0. It is computed in double before being narrowed to float.
                const float lg = L0 == 0 ? 0.001f : (float)std::log2(1.0 + (double)L0 / 65535.0);
                const float z = 16.0f * D - (8.0f * lg - 4.0f);
                f = (1.0f - s) + s * 0.5f * (1.0f / n + 1.0f) * ((std::exp(z) + 1.0f) * l0);
                break;
            }
            case Kind::LumMeanGrad: {
                // The magnitude of D is cut to a whole level to match a lookup in a 65536-entry
                // power table. The sign is put back afterwards, since a negative base has no real
                // value for this fractional exponent.
                const int level = (int)(std::fabs(D) * 65535.0f);
                const float power = std::pow((float)level * k, 1.0f - s * 0.5f);
                f = (1.0f / (m + 0.01f) + (D < 0.0f ? -power : power)) * s + (1.0f - s);
                break;
            }
            case Kind::Fattal:
                // Both formulas below are algebraically the same and equal 1 at m = s. They are
                // grouped as the 3 x 3 and the wider workers group them because float rounding
                // differs with the order. A black mean is handled first, as both divide by m.
                if (m <= 0.0f)
                    f = 1.0f - s;
                else if (small)
                    f = (1.0f - s) + std::pow(m / s, g + 0.05f) * (s * s / m);
                else
                    f = (1.0f - s) + s * (s / m) * std::pow(m / s, g + 0.05f);
                break;
            case Kind::IterPass: {
                // The gain table at the mean's 16-bit level: Sl / Sw in the
                // 3 x 3 worker without edge protection, else trunc(m 65535).
                const bool sixteenBit = small && p.tmedgeprotectmul < 0.001f;
                // The two routes to a level can differ by one: Sl / Sw is truncated directly,
                // while m has been scaled down and up again before truncation. The mask keeps the
                // index within 65536 entries.
                const int level = (sixteenBit ? (int)(sl / sw) : (int)(m * 65535.0f)) & 0xffff;
                const float mean = (float)level * k;
                f = level == 0 ? 1.0f - s : (1.0f - s) + s * (s / mean) * std::pow(mean / s, 1.0f / 16.0f);
                break;
            }
            }
            for (int c = 0; c < 3; ++c)
                ce[c] = kind == Kind::Intense
                            ? std::pow(c0b[c] * (l0 > 0.0f ? (s * 0.4f + 0.1f) / l0 * 1.5f : 0.0f), 1.5f - l0)
                            : c0b[c] * f;
            // These two workers derive the level from l0 again instead of reusing L0. The trip
            // through float can truncate one level lower, so the reference has to follow the same
            // route.
            const bool levelIndex = (kind == Kind::MeanExp && plan.full) || (kind == Kind::GradLum && !small);
            FinishChain(p, plan, s, l0, g, levelIndex ? (int)(l0 * 65535.0f) : L0, c0, c0b, ce, &out.at(x, y, 0));
        }
    return out;
}

// Panorama mode and per-pixel luminance are engine-wide settings, so SetUp puts both to 0 whatever
// an earlier test left. TearDown resets panorama because the reference test ends with it switched
// on.
class TonemapGain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetLuminancePerPixel(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    static ImageRGB16 Apply(Kind kind, const ImageRGB16 &src, const MP_Params &p)
    {
        // The status check is non-fatal because a function that returns a value cannot use ASSERT.
        // After a failed driver the image is still returned and the caller's comparison goes on.
        ImageRGB16 out(src.width, src.height, 3);
        EXPECT_EQ(RunKernel(kind, src.width, src.height, src.data(), out.data(), p), MP_SUCCESS);
        return out;
    }
};
} // namespace

TEST(TonemapGainSteps, ValuesTheFormulasFix)
{
    testsupport::EnsureEngineStarted(); // MP_Log2Lut
    const float s = 1.0f + 0.001f; // strength slider at 1
    // Exponential mean: an all-black window leaves the colour.
    EXPECT_EQ(MP_TMmeanexpGain(s, 0.0f, 0.0f), 1.0f);
    EXPECT_EQ(MP_TMmeanexpGain(0.001f, 0.3f, 0.0f), 1.0f);
    // Gradient attenuation: 1 - s for a black window, 1 where the mean equals
    // s, in both groupings.
    for (bool square : {false, true}) {
        EXPECT_EQ(MP_TMfattalGain(0.3f, 0.0f, 0.2f, square), 1.0f - 0.3f);
        EXPECT_NEAR(MP_TMfattalGain(0.3f, 0.3f, 0.0f, square), 1.0f, 1e-6f);
        EXPECT_NEAR(MP_TMfattalGain(0.3f, 0.3f, 0.4f, square), 1.0f, 1e-6f);
        // A mean below s brightens and one above it darkens: for s = 0.3, m = 0.1 gives about 1.55
        // and m = 0.8 about 0.82.
        EXPECT_GT(MP_TMfattalGain(0.3f, 0.1f, 0.0f, square), 1.0f);
        EXPECT_LT(MP_TMfattalGain(0.3f, 0.8f, 0.0f, square), 1.0f);
    }
    // Intensity on a grey pixel: ((0.4 s + 0.1) 1.5)^(1.5 - l0) per channel.
    const struct
    {
        // At l0 = 0.5 the base is (0.4004 + 0.1) 1.5 = 0.7506 and the exponent 1, hence 0.751. At
        // 0.1 the exponent is 1.4, hence 0.669.
        float l0, ce;
    } intense[] = {{0.1f, 0.669f}, {0.5f, 0.751f}, {0.9f, 0.842f}};
    for (const auto &c : intense) {
        const float grey[3] = {c.l0, c.l0, c.l0};
        float ce[3];
        MP_TMintenseStep(s, c.l0, grey, ce);
        for (float v : ce)
            EXPECT_NEAR(v, c.ce, 0.001f) << "l0 " << c.l0;
    }
    float black[3] = {0.0f, 0.0f, 0.0f}, ce[3];
    MP_TMintenseStep(s, 0.0f, black, ce);
    EXPECT_EQ(ce[0], 0.0f) << "black: q = 0, no division";
    // Flat windows (g = 0), l0 = m = 0.5.
    const float mid[3] = {0.5f, 0.5f, 0.5f};
    // With tm = 0.991 the flat-window gain is 0.009 + 0.743 / 0.51 = 1.466.
    EXPECT_NEAR(MP_TMgradlumGain(s, 0.5f, 0.5f, 0.0f, mid), 1.466f, 0.001f);
    // Here r4 = 0 leaves -0.001 + 1.001 x 0.75 / 0.51 = 1.471.
    EXPECT_NEAR(MP_TMconstgradlumGain(s, 0.5f, 0.0f), 1.471f, 0.001f);
    EXPECT_NEAR(MP_TMconstgradlumGain(s, 0.5f, 1.0f), 1.0f, 1e-6f) << "full structure keeps the colour";
    // Sigmoid on a uniform window (D = 0): the factor (e^z + 1) l0 behind the gain.
    const struct
    {
        // For white, lg = 1 gives z = -4 and e^-4 + 1 = 1.018. For l0 = 0.1, lg is 0.1375, z is
        // 2.9 and (18.2 + 1) 0.1 = 1.92.
        float l0, factor;
    } sigmoid[] = {{0.1f, 1.92f}, {1.0f, 1.018f}};
    for (const auto &c : sigmoid) {
        const float grey[3] = {c.l0, c.l0, c.l0};
        const float n = std::sqrt(3.0f * c.l0 * c.l0 + 0.001f);
        const float gain = MP_TMsigmoidGain(s, c.l0, (int)(c.l0 * 65535.0f), 0.0f, grey);
        // Undoes the strength mix and the 1 / n term, so what is left can be compared with the
        // bare factor in the table.
        EXPECT_NEAR((gain - (1.0f - s)) / (s * 0.5f * (1.0f / n + 1.0f)), c.factor, 0.005f) << "l0 " << c.l0;
    }
    // Luminance mean gradient with its power table for this strength.
    std::vector<float> power(65536);
    // The exponent depends on the strength, here 1 - 1.001 / 2 = 0.4995, so a table built for one
    // s is wrong for another.
    for (int i = 0; i < 65536; ++i)
        power[i] = powf((float)i / 65535.0f, 1.0f - s * 0.5f);
    // D = 0 reads entry 0, which is 0, leaving 1.001 / 0.11 - 0.001 = 9.1.
    EXPECT_NEAR(MP_TMlummeangradGain(s, 0.1f, 0.0f, power.data()), 9.1f, 0.01f);
    float lowest = 1e9f;
    // Both steps are exact binary fractions, so the sweep lands on its end points. The minimum is
    // at m = 1, D = -1: (1 / 1.01 - 1) 1.001 - 0.001 = -0.0109. The gain can therefore dip just
    // below zero, and code that uses it must cope with that.
    for (float m = 0.0f; m <= 1.0f; m += 0.125f)
        for (float D = -1.0f; D <= 1.0f; D += 0.0625f)
            lowest = std::min(lowest, MP_TMlummeangradGain(s, m, D, power.data()));
    EXPECT_LT(lowest, 0.0f);
    EXPECT_GE(lowest, -0.011f);
    // Differences a hostile record can produce read the table's ends (a NaN
    // index cast was undefined before).
    EXPECT_FLOAT_EQ(MP_TMlummeangradGain(s, 0.1f, 3.0f, power.data()),
                    MP_TMlummeangradGain(s, 0.1f, 1.0f, power.data()));
    EXPECT_FLOAT_EQ(MP_TMlummeangradGain(s, 0.1f, std::nanf(""), power.data()),
                    MP_TMlummeangradGain(s, 0.1f, 0.0f, power.data()));
}

TEST(TonemapGainSteps, LoopStepFromTheKernelList)
{
    // R0 = 300, loopstep 1, sample rate 1.0: the runner's multiplier is
    // factor * 17.5, and the kernels with factor 1.0 sample more densely.
    const struct
    {
        const char *name;
        // The expected radius is the largest multiple of the step within 300: 16 x 18 = 288 and 14
        // x 21 = 294.
        int step, radius;
    } cases[] = {{"MP_calcPixelTMintense", 18, 288},   {"MP_calcPixelTMsigmoid", 18, 288},
                 {"MP_calcPixelTMmeanexp", 21, 294},   {"MP_calcPixelTMgradlum", 21, 294},
                 {"MP_calcPixelTMconstgradlum", 21, 294}, {"MP_calcPixelTMlummeangrad", 21, 294},
                 {"MP_calcPixelTMfattal", 21, 294}};
    for (const auto &c : cases) {
        MP_Params p;
        std::memset(&p, 0, sizeof(p));
        p.p[0][0] = 0.6f;
        p.loopstep = 1;
        p.previewscalingfactor = 1.0f;
        p.unit_kernel_multiplier = 1.0f;
        // This repeats by hand the product that the runner would store, so a changed factor in the
        // kernel list shows up as a different step.
        p.cpu_loopstep_mulitplier = MP_getKernelLoopstepFactor(c.name) * 1.0f * 17.5f;
        const STonemapRadius r = MP_calcTMRadius(p);
        EXPECT_EQ(r.radius0, 300) << c.name;
        EXPECT_EQ(r.step, c.step) << c.name;
        EXPECT_EQ(r.radius, c.radius) << c.name;
    }
}

// Runs every kind over five worker and geometry cases, each with and without edge protection, and
// allows one 16-bit level of difference per channel for rounding.
TEST_F(TonemapGain, AgreesWithTheReferenceWithinOneStep)
{
    struct Case
    {
        const char *why;
        float slider;
        int runnerRadius, loopstep;
        float opacity;
        bool panorama;
    };
    const Case cases[] = {
        {"fast worker, radius 5", 0.0101f, 5, 1, 100.0f, false},
        {"full worker (opacity 60 %), radius 5", 0.0101f, 5, 1, 60.0f, false},
        {"panorama, loop step 2", 0.0101f, 5, 2, 100.0f, true},
        {"3 x 3 worker", 0.0f, 1, 1, 100.0f, false},
        {"3 x 3 worker, panorama", 0.0f, 1, 1, 100.0f, true},
    };
    const float edgeProtection[] = {0.4f, 0.0f}; // the iterative pass's 3 x 3 worker differs without it
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(37, 23, 77);
    for (const Case &c : cases)
        for (float mul : edgeProtection)
            for (Kind kind : kKinds) {
                auto p = Record(c.slider, c.runnerRadius, c.loopstep);
                p->p[6][1] = c.opacity;
                p->tmedgeprotectmul = mul;
                // The driver reads panorama from the engine setting while Reference takes it as an
                // argument, so the two must be set from the same flag.
                MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
                const ImageRGB16 expected = Reference(kind, src, *p, c.panorama);
                EXPECT_TRUE(testsupport::ImagesNear(expected, Apply(kind, src, *p), 1))
                    << Name(kind) << ": " << c.why << ", edge protection " << mul;
            }
}

// The three records steer the drivers to the fast, full and 3 x 3 workers, since each could break
// in-place use or thread splitting on its own.
TEST_F(TonemapGain, InPlaceEqualsOutOfPlaceAndThreadCountsAgree)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(45, 150, 11);
    auto fast = Record(0.018f, 9, 2);
    auto full = Record(0.018f, 9, 2);
    full->p[6][0] = 3.0f; // a layer method
    auto small = Record(0.0f, 1);
    for (Kind kind : kKinds)
        for (const MP_Params *p : {fast.get(), full.get(), small.get()}) {
            EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(testsupport::BytesOf(src.pixels),
                                                             [&](const void *s, void *d) {
                                                                 return RunKernel(kind, 45, 150, (const uint16_t *)s,
                                                                            (uint16_t *)d, *p);
                                                             }))
                << Name(kind);
            EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
                return testsupport::BytesOf(Apply(kind, src, *p).pixels);
            })) << Name(kind);
        }
}

// ---- The iterative tone mapping's pass.

TEST_F(TonemapGain, IterPassNeedsTheCallersBuffers)
{
    auto p = Record(0.0f, 1);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(13, 9, 4);
    std::vector<uint16_t> plane(13 * 9), weights(13 * 9 * 3);
    const struct
    {
        uint16_t *plane, *weights;
    } cases[] = {{nullptr, weights.data()}, {plane.data(), nullptr}, {nullptr, nullptr}};
    for (const auto &c : cases) {
        // The fill value 4321 reveals any write: a refused call must return -1 and leave the whole
        // output as it was.
        ImageRGB16 out(13, 9, 3, 4321);
        MP_Params params = *p;
        // Called directly because RunKernel would supply valid buffers and hide the null cases.
        EXPECT_EQ(MP_calcPixelTMiterpass(13, 9, src.data(), out.data(), 6, 6, &params, c.plane, c.weights), -1);
        EXPECT_EQ(out.pixels, std::vector<uint16_t>(out.pixels.size(), 4321));
    }
}

TEST_F(TonemapGain, IterPassStrengthAndGainTable)
{
    // Level 1 is a mean of 1 / 65535: 0.5 + 0.5 x 32767.5 x 32767.5^(-1/16) is about 8555. Level 0
    // would divide by zero, so it holds 1 - s, which is 0.5 here.
    EXPECT_NEAR(MP_TMiterGain(0.5f, 1), 8555.0f, 1.0f);
    EXPECT_EQ(MP_TMiterGain(0.5f, 0), 0.5f);
    EXPECT_NEAR(MP_TMiterGain(0.5f, 32768), 1.0f, 1e-4f) << "a mean equal to s keeps the colour";
    // The operators' default strength 0.501, as the pass stores and tabulates it.
    auto p = Record(0.0f, 1);
    p->p[1][0] = 0.501f;
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(13, 9, 4);
    ImageRGB16 out(13, 9, 3);
    std::vector<uint16_t> plane(13 * 9), weights(13 * 9 * 3);
    ASSERT_EQ(MP_calcPixelTMiterpass(13, 9, src.data(), out.data(), 6, 6, p.get(), plane.data(), weights.data()),
              MP_SUCCESS);
    // The stored strength, as the gain table holds it.
    EXPECT_EQ(MP_SharedLut3[1], MP_TMiterGain(0.501499f, 1));
    EXPECT_EQ(MP_SharedLut3[0], 1.0f - 0.501499f);
}

TEST_F(TonemapGain, IterPassBlendsItsStepByTheFlatSpline)
{
    // The caller sets row 5 to a flat spline at C = min(1, b / (N 0.25)), b =
    // 0.4 (contrast) or 0.25 (brilliance): every pixel becomes mix(c0, step, C).
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(31, 19, 9);
    auto flat = [](float C) {
        auto p = Record(0.0f, 1);
        for (int i = 0; i < 6; ++i) {
            // The row stores six knots as alternating position and value. Positions run from 0 to
            // 1 in steps of 0.2 and all values equal C, which makes the blend independent of the
            // pixel's brightness.
            p->p[5][2 * i] = 0.2f * (float)i;
            p->p[5][2 * i + 1] = C;
        }
        return p;
    };
    const ImageRGB16 full = Apply(Kind::IterPass, src, *flat(1.0f));
    // If the full step changed nothing, every blend would equal the source and the checks below
    // would pass for any C.
    ASSERT_NE(full.pixels, src.pixels);
    const struct
    {
        int N;
        // For N = 8 and b = 0.4 the share is 0.4 / 2 = 0.2. For N = 1 and b = 0.4 it would be 1.6
        // and is capped at 1.
        float b, C;
    } cases[] = {{1, 0.25f, 1.0f}, {1, 0.4f, 1.0f},   {4, 0.25f, 0.25f},
                 {4, 0.4f, 0.4f},  {8, 0.25f, 0.125f}, {8, 0.4f, 0.2f}};
    for (const auto &c : cases) {
        const float C = std::min(1.0f, c.b / ((float)c.N * 0.25f));
        ASSERT_NEAR(C, c.C, 1e-6f);
        const ImageRGB16 out = Apply(Kind::IterPass, src, *flat(C));
        size_t checked = 0;
        for (size_t i = 0; i < out.pixels.size(); ++i) {
            if (full.pixels[i] == 0 || full.pixels[i] == 65535)
                continue; // the step's colour was clamped: its true value is unknown here
            ++checked;
            // A source of 1000 and a full step of 3000 must give 1500 at C = 0.25. The tolerance
            // covers the rounding already in the full-step image plus that of the blended one.
            ASSERT_NEAR(out.pixels[i], src.pixels[i] * (1.0f - C) + full.pixels[i] * C, 1.5)
                << "C " << C << " at " << i;
        }
        // Makes sure the skipped extremes do not hollow out the test: more than half of the 1767
        // channel values must have been compared.
        EXPECT_GT(checked, out.pixels.size() / 2);
    }
}

TEST_F(TonemapGain, IterPassKeepsTheEdgeProtectionTableWhileItIsOff)
{
    auto p = Record(0.0101f, 5);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(13, 9, 4);
    Apply(Kind::IterPass, src, *p); // builds the table for (0.7, 0.4) and remembers the pair
    MP_TMCurveLut[100] = -7.0f;     // a mark: a rebuild for another pair would overwrite it
    // Just under the 0.001 limit below which edge protection counts as off, though still not zero.
    p->tmedgeprotectmul = 0.0009f;
    Apply(Kind::IterPass, src, *p);
    EXPECT_EQ(MP_TMCurveLut[100], -7.0f) << "the table was rebuilt";
    // Asks for the pair from the first pass again. If the second pass had replaced the remembered
    // pair, this call would rebuild the table and wipe the mark.
    MP_calcTMCurveTable(0.7f, 0.4f);
    EXPECT_EQ(MP_TMCurveLut[100], -7.0f) << "the cache no longer holds the last pair";
    // The second value has to differ from 0.4, because the remembered pair would be served from
    // the cache and leave the -7 in the table for later tests.
    MP_calcTMCurveTable(0.7f, 0.5f); // leave a sound table behind
}

} // namespace MP_calcPixelTMgain_test
