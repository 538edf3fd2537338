// Fractal grain: its sizes from the sliders, one octave against the stream
// noise written out, the cases that leave the source, the pattern choice and
// the HSV and HSL variants on grey.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/runtime/core/MP_AnimationSettings.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_calcPixelFractalGrain_test
{
using testsupport::ImageRGB16;

namespace
{
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

std::unique_ptr<MP_Params> Record(float iso, float pattern, float octaves)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = iso;
    p->p[1][0] = pattern;
    p->p[2][0] = octaves;
    for (int i = 0; i < 6; ++i) {
        p->p[3][2 * i] = 0.2f * (float)i;
        p->p[3][2 * i + 1] = 1.0f;
    }
    p->p[4][1] = 100.0f;
    return p;
}

// Each call works on a fresh copy of the record, so two runs from equal records start from the
// same input and can be compared exactly.
ImageRGB16 Apply(const ImageRGB16 &source, const MP_Params &base, Driver driver = MP_calcPixelFractalGrain)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3);
    EXPECT_EQ(driver(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                     params.get()),
              MP_SUCCESS);
    return out;
}

// The generator, written out: state * 214013 + 2531011, result bits 16..30.
struct Lcg
{
    // The 32-bit unsigned state wraps modulo 2^32, which the sequence relies on. From state 1 the
    // step gives 2745024, and bits 16 to 30 of that are 41. Results lie in 0..32767.
    uint32_t state;
    int next()
    {
        state = state * 214013u + 2531011u;
        return (int)((state >> 16) & 0x7FFFu);
    }
};

// One octave (no others run) of amplitude a at frame 0: band j of the eight
// takes its rows from stream j, seeded from the engine generator after the
// 17351 discarded draws and stepped z times.
std::vector<int> OneOctave(int width, int height, int a, int z)
{
    // The start state and the number of discarded draws both have to match the engine's, otherwise
    // all eight band seeds differ from the kernel's.
    Lcg engine{0x12345678u};
    for (int i = 0; i < 17351; ++i)
        engine.next();
    std::vector<int> noise((size_t)width * height);
    for (int j = 0; j < 8; ++j) {
        uint32_t seed = (uint32_t)((engine.next() << 16) + engine.next());
        for (int i = 0; i < z; ++i) {
            Lcg s{seed};
            // The first draw goes to bits 16 to 30 and the second to bits 0 to 14, so hi is taken
            // in its own statement to fix the order.
            const int hi = s.next();
            seed = (uint32_t)((hi << 16) + s.next());
        }
        Lcg band{seed};
        // Both band limits truncate the same way, so one band ends where the next begins. At
        // height 30 band 0 has rows 0 to 2, band 1 rows 3 to 6, and band 7 ends at row 29. A draw
        // of 0 gives -a and the largest draw stays just below a, so the noise is roughly centred
        // on 0.
        for (int y = (int)(j * 0.125f * height); y < std::min(height, (int)((j + 1) * 0.125f * height)); ++y)
            for (int x = 0; x < width; ++x)
                noise[(size_t)y * width + x] = ((band.next() * a) >> 14) - a;
    }
    return noise;
}

class FractalGrain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        // OneOctave is written for frame 0, so the kernel must run at that frame too.
        MP_UI_SetFrameIndex(0);
    }
};
} // namespace

TEST_F(FractalGrain, SizesFromTheSliders)
{
    const SFractalGrainShape d = MP_calcFractalGrainShape(0.125f, 0.5f, 0.5125f);
    EXPECT_EQ(d.baseAmplitude, 6889);
    EXPECT_EQ(d.octaves, 25);
    // The base amplitude is shared out over sqrt(octaves) + 1: 6889 / (5 + 1) truncates to 1148.
    EXPECT_EQ(d.amplitude, 1148);
    EXPECT_EQ(d.repetitions, 500);
    EXPECT_EQ(MP_calcFractalGrainShape(0.125f, 0.25f, 0.5f).repetitions, 250);
    // 251.5 is truncated, not rounded. This slider and 0.25 therefore give neighbouring counts,
    // 251 and 250.
    EXPECT_EQ(MP_calcFractalGrainShape(0.125f, 0.2515f, 0.5f).repetitions, 251);
    EXPECT_EQ(MP_calcFractalGrainShape(1.0f, 0.5f, 0.0f).baseAmplitude, 32767);
    EXPECT_EQ(MP_calcFractalGrainShape(0.0f, 0.5f, 0.1f).amplitude, 0); // A0 1 over sqrt(5) + 1
}

TEST_F(FractalGrain, OneOctaveIsTheStreamNoise)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 30, 3);
    const SFractalGrainShape shape = MP_calcFractalGrainShape(0.125f, 0.01f, 0.0f);
    // The reference holds a single octave, so a shape with further octaves could not be compared
    // with it.
    ASSERT_EQ(shape.octaves, 0);
    const std::vector<int> noise = OneOctave(40, 30, shape.amplitude, shape.repetitions);
    ImageRGB16 expected(40, 30, 3);
    // One noise value goes to all three channels of a pixel. The sum is formed as int and clamped,
    // because a uint16_t would wrap at black and white.
    for (size_t i = 0; i < noise.size(); ++i)
        for (int k = 0; k < 3; ++k)
            expected.pixels[3 * i + k] = (uint16_t)std::clamp((int)source.pixels[3 * i + k] + noise[i], 0, 65535);
    EXPECT_TRUE(Apply(source, *Record(0.125f, 0.01f, 0.0f)).pixels == expected.pixels);
}

TEST_F(FractalGrain, CasesWithoutGrainKeepTheSource)
{
    // Each case has one cause: the first image is large enough for octaves to run but has no
    // amplitude, while the other two have strength but one side of only 15 pixels.
    const struct
    {
        int width, height;
        float iso, octaves;
        const char *why;
    } cases[] = {
        {60, 40, 0.0f, 0.1f, "ISO 0 with five more octaves: octave amplitude 0"},
        {15, 40, 0.5f, 0.5125f, "15 px wide: no octave runs"},
        {40, 15, 0.5f, 0.0f, "15 px high, even a single octave is skipped"},
    };
    for (const auto &c : cases) {
        const ImageRGB16 source = testsupport::MakeNoiseRGB16(c.width, c.height, 7);
        EXPECT_TRUE(Apply(source, *Record(c.iso, 0.5f, c.octaves)).pixels == source.pixels) << c.why;
        // The colour round trip of the variants may move a channel by one step.
        for (Driver driver : {MP_calcPixelFractalHSVGrain, MP_calcPixelFractalHSLGrain})
            EXPECT_TRUE(testsupport::ImagesNear(source, Apply(source, *Record(c.iso, 0.5f, c.octaves), driver), 1))
                << c.why;
    }
}

TEST_F(FractalGrain, EachPatternChoiceIsItsOwnAndReproducible)
{
    const ImageRGB16 grey(64, 48, 3, 30000);
    const ImageRGB16 a = Apply(grey, *Record(0.125f, 0.25f, 0.1f));
    EXPECT_TRUE(a.pixels == Apply(grey, *Record(0.125f, 0.25f, 0.1f)).pixels);
    // The two sliders give 250 and 251 repetitions, so a single extra reseeding step must already
    // change the picture.
    EXPECT_FALSE(a.pixels == Apply(grey, *Record(0.125f, 0.2515f, 0.1f)).pixels);
    EXPECT_FALSE(a.pixels == grey.pixels);
}

TEST_F(FractalGrain, ValueAndLightnessGrainKeepGreyGrey)
{
    const ImageRGB16 grey(48, 40, 3, 25000);
    for (Driver driver : {MP_calcPixelFractalHSVGrain, MP_calcPixelFractalHSLGrain}) {
        const ImageRGB16 out = Apply(grey, *Record(0.3f, 0.5f, 0.1f), driver);
        // Without this check a driver that left the image untouched would pass the grey comparison
        // below.
        EXPECT_FALSE(out.pixels == grey.pixels);
        for (size_t i = 0; i < out.pixels.size(); i += 3) {
            ASSERT_EQ(out.pixels[i], out.pixels[i + 1]) << i;
            ASSERT_EQ(out.pixels[i], out.pixels[i + 2]) << i;
        }
    }
}

} // namespace MP_calcPixelFractalGrain_test
