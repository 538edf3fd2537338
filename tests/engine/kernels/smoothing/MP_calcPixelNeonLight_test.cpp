// Neon light: the similarity of a pixel's colour direction to the neon
// colour, the whole driver against a slow reference written from its steps
// (with the engine's Grey16 blur for the halo), the neutral settings, and a
// missing scratch buffer reported as a failure.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace MP_calcPixelNeonLight_test
{
using testsupport::ImageRGB16;

namespace
{
// The record is zeroed first, so a setting not written here reaches the driver as 0. The neon
// colour sits in slots 2 to 4 of row 3, not from slot 0 on.
std::unique_ptr<MP_Params> Record(float intensity, float softness, float darkening, float r = 1.0f, float g = 0.2f,
                                  float b = 0.2f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->p[0][0] = intensity;
    p->p[1][0] = softness;
    p->p[2][0] = darkening;
    p->p[3][2] = r;
    p->p[3][3] = g;
    p->p[3][4] = b;
    p->p[4][1] = 100.0f;
    return p;
}

// Runs the driver on a copy of the record, so a test's own record stays as it was built. The two
// sixes are the bytes of one pixel in source and destination: three channels of two bytes.
ImageRGB16 Apply(const ImageRGB16 &source, const MP_Params &base)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3);
    EXPECT_EQ(MP_calcPixelNeonLight(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6,
                                    6, params.get()),
              MP_SUCCESS);
    return out;
}

void Direction(float r, float g, float b, float *n)
{
    // The offset keeps the length above zero. Black (0, 0, 0) becomes 0.001 in each channel, has
    // the length 0.00173 and ends as 0.577 three times, which is the grey direction.
    const float v[3] = {r + 0.001f, g + 0.001f, b + 0.001f};
    const float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int k = 0; k < 3; ++k)
        n[k] = v[k] / l;
}

class NeonLight : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(NeonLight, SimilarityOfAPixelToTheNeonColour)
{
    // The direction comes out as (0.9620, 0.1932, 0.1932). Grey has 0.5774 in each channel, so red
    // differs by 0.3846, and 0.0166 * 32767 gives the 544 expected below. For the darker pixel the
    // offset turns 0.1932 into 0.1948; that gap of 0.0016 costs about 350 of 32767, hence the
    // tolerance of 400.
    float red[3];
    Direction(1.0f, 0.2f, 0.2f, red);
    const struct
    {
        uint16_t pixel[3];
        int expected, tolerance;
        const char *why;
    } cases[] = {
        {{30000, 30000, 30000}, 544, 0, "grey: d = 0.3846, a = (0.2154 / 0.6)^4 = 0.0166"},
        {{65535, 13107, 13107}, 32767, 2, "the colour itself: d = 0"},
        {{20000, 4000, 4000}, 32767, 400, "the colour's direction, darker: only the 0.001 offset moves it"},
        {{0, 65535, 0}, 0, 0, "green differs by far more than 0.6"},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(MP_calcNeonLightSimilarity(red, c.pixel), c.expected, c.tolerance) << c.why;
}

TEST_F(NeonLight, DriverMatchesTheStepsWrittenOut)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(70, 50, 21);
    const struct
    {
        float intensity, softness, darkening, r, g, b;
    } cases[] = {
        {0.5f, 0.5f, 0.1f, 1.0f, 0.2f, 0.2f}, // the defaults
        {1.0f, 0.0f, 0.6f, 0.1f, 0.9f, 0.4f}, // strongest glow, smallest halo, dark
        {0.3f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f}, // no colour: the grey direction, no halo colour
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.softness);
        const int w = source.width, h = source.height;
        float n[3];
        Direction(c.r, c.g, c.b, n);
        std::vector<uint16_t> plane((size_t)w * h);
        for (int i = 0; i < w * h; ++i)
            plane[i] = MP_calcNeonLightSimilarity(n, source.data() + 3 * i);
        // With the longer side at 70, softness 0 gives -0.16 and 0.5 gives 1.52, so both are
        // raised to the minimum of 2; softness 1 gives 3.2, cut to 3.
        const int halo = (int)std::max(std::max(w, h) * (c.softness * 0.1f + 0.025f) * 0.48f - 1.0f, 2.0f);
        // The plane is blurred in place, so from here on it holds the halo and no longer the
        // similarity of single pixels.
        ASSERT_EQ(MP_MT_BlurGrey16(halo, 2, w, h, plane.data(), plane.data(), 2, 2), MP_SUCCESS);
        // Darkening acts by its square: 0.1 gives the exponent 1.1, 0.6 gives 4.6, and 0 gives 1,
        // which leaves the values alone.
        const float e = c.darkening * c.darkening * 10.0f + 1.0f;
        const float tint[3] = {c.r, c.g, c.b};
        ImageRGB16 expected(w, h, 3);
        for (int i = 0; i < w * h; ++i) {
            // 32767 is a full match, so at intensity 0.5 such a pixel gets a glow of 2.5 before
            // the tint.
            const float glow = c.intensity * 5.0f * plane[i] / 32767.0f;
            for (int k = 0; k < 3; ++k) {
                const float v = std::pow(source.pixels[3 * i + k] / 65535.0f, e);
                // The glow can lift a channel far above 1, so it is limited before the cast; a
                // larger value would not fit 16 bits.
                expected.pixels[3 * i + k] = (uint16_t)(std::min(1.0f, v + glow * tint[k]) * 65535.0f);
            }
        }
        EXPECT_TRUE(testsupport::ImagesNear(expected, Apply(source, *Record(c.intensity, c.softness, c.darkening, c.r,
                                                                          c.g, c.b)),
                                            1));
    }
}

TEST_F(NeonLight, NoIntensityAndNoDarkeningLeaveTheImage)
{
    // Intensity 0 makes the glow 0 and darkening 0 makes the exponent 1, so only the rounding of
    // the round trip can show.
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(33, 17, 4);
    EXPECT_TRUE(testsupport::ImagesNear(source, Apply(source, *Record(0.0f, 0.5f, 0.0f)), 1));
}

TEST_F(NeonLight, MissingScratchBufferIsAFailureWithTheDestinationUntouched)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(20, 10, 8);
    // The fill pattern makes a write to the destination visible, which a zeroed image would hide
    // if zeros were written.
    ImageRGB16 out(20, 10, 3, 0xA5A5);
    auto params = Record(0.5f, 0.5f, 0.1f);
    // A scratch buffer left by an earlier test could serve this call without an allocation, and
    // the failure set up below would then never happen.
    MP_UI_FreeScratchBuffer();
    {
        const testalloc::FailNothrowArrays fail(0);
        EXPECT_EQ(MP_calcPixelNeonLight(20, 10, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                                        params.get()),
                  MP_OUTOFMEMORY);
    }
    EXPECT_TRUE(out.pixels == ImageRGB16(20, 10, 3, 0xA5A5).pixels);
}

} // namespace MP_calcPixelNeonLight_test
