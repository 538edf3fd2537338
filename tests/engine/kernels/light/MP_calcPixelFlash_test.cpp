// The lightning flash: the trunk's walk against a reference written from the
// formulas (read back from the light buffer, which the engine's scratch buffer
// keeps), the add stages, repeatability, the heavy branching case, a line
// without length and the failure path.
#include "engine/kernels/light/LightKernels.h"

#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/engine/kernels/light/LightReference.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace MP_calcPixelFlash_test
{
namespace
{
using lightreference::Lcg;
using testsupport::ImageRGB16;

// The operator's defaults (its definition entry), opacity 100 %.
std::unique_ptr<MP_Params> defaults()
{
    // The start point (p[6][0], p[6][1]) is (0.5, 0.10); the length-0 case in
    // NothingToDrawKeepsTheSource moves the end point onto exactly these values, so the two must
    // change together.
    auto p = std::make_unique<MP_Params>();
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = 0.25f;
    p->p[1][0] = 0.75f;
    p->p[2][0] = 0.20f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.0f;
    p->p[6][0] = 0.5f;
    p->p[6][1] = 0.10f;
    p->p[6][2] = 0.5f;
    p->p[6][3] = 0.80f;
    p->p[7][2] = 0.31f;
    p->p[7][3] = 0.31f;
    p->p[7][4] = 0.35f;
    p->p[8][1] = 100.0f;
    return p;
}

ImageRGB16 run(const MP_Params &record, const ImageRGB16 &source, int expected = MP_SUCCESS)
{
    auto params = std::make_unique<MP_Params>(record); // the driver rewrites its geometry row
    // The output starts at zero, and the allocation failure test compares against a zero image for
    // that reason.
    ImageRGB16 out(source.width, source.height, 3, 0);
    EXPECT_EQ(MP_calcPixelFlash(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                                params.get()),
              expected);
    return out;
}


// The trunk of a bolt without branching (Teilung 0: each step still draws its
// branch test) into a float RGB light buffer, from the operator's formulas.
std::vector<float> referenceTrunk(const MP_Params &p, int width, int height)
{
    // Values add up without a limit, since overlapping stamps can pass 1. Callers clamp to 1 when
    // they compare with an image.
    std::vector<float> light((size_t)width * height * 3, 0.0f);
    const float psf = p.previewscalingfactor;
    const float s = std::sqrt(psf);
    // The width slider gives 1 to 16 pixels at full scale: the default 0.25 gives 4.75, so the
    // stamp loops reach 4 pixels to each side.
    const float thickness = psf * (p.p[0][0] * 15.0f + 1.0f);
    const float D0 = p.p[1][0];
    const float wander = p.p[4][0] * 2.0f;
    Lcg random{0x12345678u};
    // Variation reseeds the generator once per thousandth: 0 keeps the plain seed, 0.001 reseeds
    // once, 0.37 does it 370 times.
    for (int k = 0; k < (int)(p.p[5][0] * 1000.0f); ++k) {
        // The two draws stay in separate statements because the high part must come first; inside
        // one expression C++ would leave their order open.
        const int hi = (random.next() & 0x7fff) << 16;
        const int lo = random.next() & 0x7fff;
        random.state = (uint32_t)(hi + lo);
    }
    float c[4];
    // Stretches the slider range a little past the image, 0 to -0.02 and 1 to 1.02, so a bolt can
    // begin or end just outside. The factor s puts the walk in scaled coordinates, which the stamp
    // position divides out again.
    for (int k = 0; k < 4; ++k)
        c[k] = (p.p[6][k] * 1.04f - 0.02f) * s;
    float px = (float)width * c[0], py = (float)height * c[1];
    const float dx = (c[2] - c[0]) * (float)width, dy = (c[3] - c[1]) * (float)height;
    // Must not be 0, as the direction and the energy step both divide by it. The trunk cases keep
    // the default end points, which lie apart.
    const float length = std::sqrt(dx * dx + dy * dy);
    float vx = dx * s / (std::sqrt(2.0f) * length), vy = dy * s / (std::sqrt(2.0f) * length);
    // The energy step fixes the number of steps, about 2 * D0 * length / s. With D0 = 0.75 that is
    // 1.5 steps per image pixel of line length, each about 0.71 pixels long, so without wander the
    // bolt covers about 1.06 times its line.
    const float vx0 = vx, vy0 = vy, step = 0.5f * s / length;
    float D = D0;
    for (;;) {
        const int x = (int)(px * (1.0f / s)), y = (int)(py * (1.0f / s));
        const int K = (int)thickness;
        // Fades the bolt in over the first 5 % of its energy. The first stamp has J = 0, and at D
        // = 0.95 * D0 the ramp reaches D itself, so the switch to plain D makes no jump.
        const float J = D > 0.95f * D0 ? (D0 - D) * D / (0.05f * D0) : D;
        if (K >= 1 || thickness < 1.0f)
            for (int j = -K; j <= K; ++j)
                for (int i = -K; i <= K; ++i) {
                    // Only the stamp is clipped. A walk that leaves the image goes on drawing
                    // random numbers and may come back in.
                    if (x + i < 0 || x + i >= width || y + j < 0 || y + j >= height)
                        continue;
                    // Squared distance relative to the thickness. At thickness 4.75 a pixel 4 to
                    // the side has q = 0.71 and weight 0.007, while the corner (4, 4) is past 1
                    // and is skipped. At thickness 0.5 only the centre remains, with q = 0 and
                    // weight 1.
                    const float q = (float)(i * i + j * j) / (thickness * thickness);
                    if (q >= 1.0f)
                        continue;
                    const float w = std::pow(1.0f - q, 4.0f);
                    for (int ch = 0; ch < 3; ++ch)
                        light[((size_t)(y + j) * width + x + i) * 3 + ch] += J * w * p.p[7][2 + ch];
                }
        px += vx;
        py += vy;
        // The wander weakens with the energy, from 0.875 at D = 0.75 towards 0.5 at the end of the
        // bolt.
        const float amp = 0.5f * D + 0.5f;
        // The random kick lies between -1 and just under 1 before scaling. Keeping 7/8 of the
        // result and adding 1/8 of the starting direction pulls the bolt back towards its line.
        // The horizontal draw must come before the vertical one to stay on the same random
        // sequence.
        vx = ((float)((random.next() & 0x7fff) - 16384) / 16384.0f * 0.5f * amp * wander * s + vx) * 0.875f +
             vx0 * 0.125f;
        vy = ((float)((random.next() & 0x7fff) - 16384) / 16384.0f * 0.5f * amp * wander * s + vy) * 0.875f +
             vy0 * 0.125f;
        D -= step;
        // Leaving out this draw would shift the random numbers of the following steps and so give
        // another bolt.
        random.next(); // the branch test, never passed at chance 0
        if (D < 0.001f)
            break;
    }
    return light;
}

// The light buffer of a run as a black source shows it: with Aura 0 the
// image is min(1, source + light), so over black it is the light itself,
// clipped to 1 (the kernel keeps its buffer to itself).
std::vector<float> lightOverBlack(const MP_Params &record, int width, int height)
{
    // Works only with Aura 0 and full opacity in the record, because otherwise the image over
    // black is no longer the clipped light alone.
    const ImageRGB16 out = run(record, ImageRGB16(width, height, 3, 0));
    std::vector<float> light(out.pixels.size());
    for (size_t i = 0; i < light.size(); ++i)
        light[i] = out.pixels[i] / 65535.0f;
    return light;
}

class Flash : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(Flash, TrunkFollowsTheWalkOfItsSeed)
{
    struct Case
    {
        const char *why;
        float variation, psf, width, wander;
    };
    // The first two rows must stay first and differ only in variation, because the last check of
    // the test compares lights[0] with lights[1].
    const Case cases[] = {
        {"variation 0 walks from the plain seed", 0.0f, 1.0f, 0.25f, 0.5f},
        {"variation 0.001 reseeds once: another bolt", 0.001f, 1.0f, 0.25f, 0.5f},
        {"a wide, wild bolt", 0.37f, 1.0f, 1.0f, 1.0f},
        {"preview 0.5, width 0: thickness 0.5, every stamp one pixel at weight 1", 0.0f, 0.5f, 0.0f, 0.5f},
    };
    const ImageRGB16 source = testsupport::MakeGradientRGB16(96, 64, 20000, 8000);
    std::vector<std::vector<float>> lights;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        auto p = defaults();
        p->p[2][0] = 0.0f; // no branches
        p->p[3][0] = 0.0f; // no aura: the light buffer stays as drawn
        p->p[5][0] = c.variation;
        p->previewscalingfactor = c.psf;
        p->p[0][0] = c.width;
        p->p[4][0] = c.wander;
        const ImageRGB16 out = run(*p, source);
        const std::vector<float> light = lightOverBlack(*p, source.width, source.height);
        const std::vector<float> expected = referenceTrunk(*p, source.width, source.height);
        float largest = 0.0f;
        for (size_t i = 0; i < light.size(); ++i) {
            // Two steps of the 16-bit image.
            ASSERT_NEAR(light[i], std::min(1.0f, expected[i]), 3.1e-5f) << "value " << i;
            largest = std::max(largest, light[i]);
        }
        // Two empty buffers would also agree, so this makes sure that light was really drawn.
        EXPECT_GT(largest, 0.1f) << "the bolt should be drawn";
        // The add stages: min(1, source + light), then the aura's weight 0.
        for (size_t i = 0; i < light.size(); ++i) {
            const float v = std::min(1.0f, source.pixels[i] / 65535.0f + expected[i]);
            ASSERT_NEAR(out.pixels[i], (int)(v * 65535.0f), 2) << "value " << i;
        }
        lights.push_back(light);
    }
    EXPECT_NE(lights[0], lights[1]) << "Variation 0.001 should lay another bolt";
}

TEST_F(Flash, SameBoltOnRepeatAndAtEveryThreadCount)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(80, 60, 3u);
    // Variation stays at 0 here, so the seed is the same for each run and a difference must come
    // from state carried over or from the threading.
    auto p = defaults();
    p->p[2][0] = 0.8f; // with branches
    const ImageRGB16 first = run(*p, source);
    EXPECT_TRUE(first.pixels == run(*p, source).pixels);
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return testsupport::BytesOf(run(*p, source).pixels); }));
}

TEST_F(Flash, NothingToDrawKeepsTheSource)
{
    struct Case
    {
        const char *why;
        float energy, x2, y2;
    };
    // Aura keeps its default of 0.5 in both cases, so the test also covers the aura stage working
    // on a buffer without light.
    const Case cases[] = {
        {"energy 0 draws nothing; the image only passes the add stages", 0.0f, 0.5f, 0.8f},
        {"a line of length 0 has no direction and draws nothing", 0.75f, 0.5f, 0.1f},
    };
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 30, 9u);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        auto p = defaults();
        p->p[1][0] = c.energy;
        p->p[6][2] = c.x2;
        p->p[6][3] = c.y2;
        const ImageRGB16 out = run(*p, source);
        for (size_t i = 0; i < out.pixels.size(); ++i)
            ASSERT_LE(std::abs(out.pixels[i] - source.pixels[i]), 2) << "value " << i;
    }
}

TEST_F(Flash, HalfOpacityMixesTheBoltWithTheSource)
{
    const ImageRGB16 source = testsupport::MakeGradientRGB16(64, 48, 30000, 10000);
    auto p = defaults();
    const ImageRGB16 plain = run(*p, source);
    // Opacity is in percent. At 50 a source value of 20000 under a bolt value of 30000 must give
    // 25000, with 1.5 steps allowed for rounding.
    p->p[8][1] = 50.0f;
    const ImageRGB16 half = run(*p, source);
    for (size_t i = 0; i < half.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], (source.pixels[i] + plain.pixels[i]) / 2.0, 1.5) << "value " << i;
}

TEST_F(Flash, FullBranchingAndEnergyOnALargeImageFinishesTheSameTwice)
{
    const ImageRGB16 source = testsupport::MakeFlatRGB16(1500, 1000, 8000, 9000, 12000);
    auto p = defaults();
    // Energy 1 makes the trunk long: the default line spans 728 of the 1000 rows, which by the
    // reference formulas is roughly 1450 steps, and branching at its maximum adds to that.
    p->p[1][0] = 1.0f;
    p->p[2][0] = 1.0f;
    const ImageRGB16 first = run(*p, source);
    EXPECT_TRUE(first.pixels == run(*p, source).pixels);
    // Repeating an unchanged image would pass the check above, so the bolt has to be visible.
    EXPECT_FALSE(first.pixels == source.pixels);
}

TEST_F(Flash, WithoutTheLightBufferNothingIsWrittenAndTheProgressEnds)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(30, 20, 5u);
    const ImageRGB16 untouched(source.width, source.height, 3, 0);
    auto p = defaults();
    MP_UI_ResetProgress();
    // Maps the driver's progress onto the full 0..1 range, so that a finished run reads as exactly
    // 1 below. Resetting first keeps progress left by an earlier test from satisfying that check.
    MP_SetProgressMapping(-1, 0.0f, 1.0f);
    ImageRGB16 out;
    {
        const testalloc::FailNothrowArrays fail(0);
        out = run(*p, source, MP_OUTOFMEMORY);
    }
    EXPECT_TRUE(out.pixels == untouched.pixels);
    // The failing path has to complete the progress too, although it returned an error and wrote
    // no pixel.
    EXPECT_EQ(MP_UI_GetProgress(), 1.0f);
}

} // namespace MP_calcPixelFlash_test
