// The aging look against its five steps run by hand with the entries they
// are given, at age 0 and at a middle age, its opacity over the source, and
// a step that fails for want of memory.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace MP_calcPixelAging_test
{
namespace
{
using testsupport::ImageRGB16;

// Curves are six points stored as x, y pairs. This one is 1 everywhere; the next is 0 at both ends
// and 1 from 0.4 to 0.6.
constexpr float kFlat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
constexpr float kMidtones[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};

// Fills the rows as the aging driver reads them, with its opacity in row 3. The single steps lay
// out the same rows differently, which is why byHand rewrites them before each call.
std::unique_ptr<MP_Params> record(float age, float variation, float opacityPercent = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = age;
    p->p[1][0] = variation;
    p->p[2][2] = 0.7f;
    p->p[2][3] = 0.5f;
    p->p[2][4] = 0.2f;
    p->p[3][1] = opacityPercent;
    return p;
}

// The array reference makes the compiler insist on exactly 12 values.
void setCurve(MP_Params &p, int row, const float (&curve)[12])
{
    std::copy(curve, curve + 12, p.p[row]);
}

// Method 0 at opacity 100 in the combo row, the geometry row cleared.
void fullStrength(MP_Params &p, int combo, int geometry)
{
    p.p[combo][0] = 0.0f;
    p.p[combo][1] = 100.0f;
    std::fill(std::begin(p.p[geometry]), std::end(p.p[geometry]), 0.0f);
}

// The five steps by hand on one parameter copy, source into T, then T in
// place.
ImageRGB16 byHand(const MP_Params &caller, const ImageRGB16 &source)
{
    // Both settings are read from the caller's record first, because every step overwrites rows 0
    // and 1 of the copy.
    const float A = caller.p[0][0], V = caller.p[1][0];
    // The copy is not cleared between steps: entries that a step does not set keep what the step
    // before left there.
    auto c = std::make_unique<MP_Params>(caller);
    ImageRGB16 t(source.width, source.height, 3, 0);
    const int W = source.width, H = source.height;
    uint16_t *src = const_cast<uint16_t *>(source.data());

    fullStrength(*c, 4, 5);
    c->p[0][0] = 0.13f * A;
    // The two grain steps share the variation in opposite directions: V = 0.3 gives about 0.377
    // here and 0.7^0.75, about 0.765, in the last step.
    c->p[1][0] = powf(V, 0.81f);
    c->p[2][0] = 0.5f * A + 0.5f;
    setCurve(*c, 3, kMidtones);
    EXPECT_EQ(MP_calcPixelFractalGrain(W, H, src, t.data(), 6, 6, c.get()), 0);

    // Row 3 held the grain's curve a moment ago and is the geometry row of this step, so it has to
    // be cleared. The same happens in reverse when steps with rows 4 and 5 follow.
    fullStrength(*c, 2, 3);
    c->p[0][0] = 0.5f - 0.25f * A;
    setCurve(*c, 1, kFlat);
    EXPECT_EQ(MP_calcPixelColorIntensity(W, H, t.data(), t.data(), 6, 6, c.get()), 0);

    fullStrength(*c, 2, 3);
    // The sepia mask is strongest in the shadows and falls to 0 at white. Age 0.6 gives 0.6, 0.54,
    // 0.36, 0.24, 0.06 and 0; age 0 switches it off.
    const float sepia[12] = {0.0f, A, 0.2f, 0.9f * A, 0.4f, 0.6f * A, 0.6f, 0.4f * A, 0.8f, 0.1f * A, 1.0f, 0.0f};
    std::copy(sepia, sepia + 12, c->p[0]);
    c->p[1][2] = 0.7f;
    c->p[1][3] = 0.5f;
    c->p[1][4] = 0.2f;
    EXPECT_EQ(MP_calcPixelSepia(W, H, t.data(), t.data(), 6, 6, c.get()), 0);

    fullStrength(*c, 4, 5);
    c->p[0][0] = 0.5f;
    c->p[1][0] = 0.5f - 0.2f * A;
    c->p[2][0] = 0.5f;
    setCurve(*c, 3, kFlat);
    EXPECT_EQ(MP_calcPixelBasicTools(W, H, t.data(), t.data(), 6, 6, c.get()), 0);

    fullStrength(*c, 4, 5);
    // Rows 0 to 3 are set again in full because the steps in between have used them for other
    // things.
    c->p[0][0] = 0.11f * A;
    c->p[1][0] = powf(1.0f - V, 0.75f);
    c->p[2][0] = 0.5f * A + 0.5f;
    setCurve(*c, 3, kMidtones);
    EXPECT_EQ(MP_calcPixelFractalGrain(W, H, t.data(), t.data(), 6, 6, c.get()), 0);
    return t;
}

ImageRGB16 run(const MP_Params &base, const ImageRGB16 &source, int expected = MP_SUCCESS)
{
    auto params = std::make_unique<MP_Params>(base);
    // The fill value 1234 lets a caller see whether the driver wrote anything. EXPECT_EQ is used
    // since ASSERT_EQ cannot stand in a function that returns a value.
    ImageRGB16 out(source.width, source.height, 3, 1234);
    EXPECT_EQ(MP_calcPixelAging(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                                params.get()),
              expected);
    return out;
}

int g_grants = 0;
// Answers yes g_grants times and no from then on. The gate is a plain function without an
// argument, so the count has to be global.
bool grantFirst()
{
    return g_grants-- > 0;
}

class Aging : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    // Removes the gate even when an assertion ends the test early; otherwise later tests would be
    // refused memory.
    void TearDown() override { MP_SetWorkMemoryGate(nullptr); }
};
} // namespace

TEST_F(Aging, EqualsTheFiveStepsRunByHand)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(48, 36, 21u);
    // At age 0 both grain amounts and the sepia curve are 0, yet the steps still run and must
    // match exactly.
    for (float age : {0.0f, 0.6f}) {
        SCOPED_TRACE(age);
        const auto p = record(age, 0.3f);
        EXPECT_TRUE(run(*p, source).pixels == byHand(*p, source).pixels);
    }
}

TEST_F(Aging, HalfOpacityMixesTheLookWithTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(30, 20, 22u);
    const ImageRGB16 look = byHand(*record(0.8f, 0.5f), source);
    const ImageRGB16 out = run(*record(0.8f, 0.5f, 50.0f), source);
    // This is (1 + 2^-16) / 2^16, which is 1 / 65535 to float precision.
    const float toUnit = 0x1.0001p-16f;
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        const float v = 0.5f * ((float)source.pixels[i] * toUnit) + 0.5f * ((float)look.pixels[i] * toUnit);
        ASSERT_NEAR(out.pixels[i], (int)(std::min(1.0f, v) * 65535.0f), 1) << i;
    }
}

TEST_F(Aging, AFailingStepLeavesTheDestinationAndProgressUntouched)
{
    // The temporary image is granted, the first grain step's buffers are not.
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(20, 14, 23u);
    // Recognisable values, so that a mapping left behind by an inner step would be noticed.
    MP_SetProgressMapping(3, 0.25f, 0.5f);
    g_grants = 1;
    MP_SetWorkMemoryGate(grantFirst);
    const ImageRGB16 out = run(*record(0.5f, 0.5f), source, MP_OUTOFMEMORY);
    // Taken away before the checks, as an assertion below can leave the test.
    MP_SetWorkMemoryGate(nullptr);
    for (uint16_t v : out.pixels)
        ASSERT_EQ(v, 1234);
    EXPECT_EQ(MP_ProgressStep, 3);
    EXPECT_FLOAT_EQ(MP_ProgressOffset, 0.25f);
    EXPECT_FLOAT_EQ(MP_ProgressScale, 0.5f);
}

} // namespace MP_calcPixelAging_test
