// The hatching against a slow reference written from its steps (the seeded
// strokes of each chunk, the four drawing bands one after another, then the
// remainder), the stroke count of a camera frame, the rows strokes never
// reach, and the two buffers: the caller's source stays as it was, and a
// blend in place without its copy of the source is an error before any
// stroke is drawn.
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/engine/kernels/common/ReferenceWindow.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace MP_calcPixelHatching_test
{
namespace
{
using testsupport::ImageRGB16;

// The hatching takes everything from the source and the record, so starting the engine is all the
// set-up these tests need.
class Hatching : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

// One image size with its slider settings. white selects a flat white source in place of seeded
// noise, for the tests that detect strokes by the slight dimming they leave.
struct SHatchCase
{
    int width, height;
    float density, length, direction, intensity, preview;
    bool white;
    const char *why;
};

// Builds a new record for each call. preview goes into the scaling factor, whose square root
// shortens the strokes; opacity is in percent.
std::unique_ptr<MP_Params> hatchRecord(const SHatchCase &c, float opacityPercent = 100.0f)
{
    auto p = testsupport::KernelTestRecord();
    p->p[0][0] = c.density;
    p->p[1][0] = c.length;
    p->p[2][0] = c.direction;
    p->p[3][0] = c.intensity;
    p->p[4][1] = opacityPercent;
    p->previewscalingfactor = c.preview;
    return p;
}

ImageRGB16 sourceFor(const SHatchCase &c)
{
    return c.white ? testsupport::MakeFlatRGB16(c.width, c.height, 65535, 65535, 65535)
                   : testsupport::MakeNoiseRGB16(c.width, c.height, 21u);
}

// A stroke starts at (x, y) and runs downwards for 2 * h rows; w is its greatest weight. pending
// stays true until a band or the remainder has taken the stroke.
struct SStroke
{
    float y, x, w, h;
    bool pending;
};

// Draws one stroke in a single colour, read from the canvas before its first pixel is written.
// Earlier strokes may already have changed that colour, so the order of the strokes is part of the
// result.
void drawReferenceStroke(ImageRGB16 &canvas, const SStroke &s, float k)
{
    const int w = canvas.width, h = canvas.height;
    const int y0 = (int)s.y;
    const float t = 2.0f * s.h;
    const int u = (int)t;
    // The colour comes from the stroke's midpoint, half its rows down and shifted by the slope,
    // and clamped because that point can lie outside the image.
    const int cx = std::clamp((int)(t * k * 0.5f + s.x), 0, w - 1);
    const int cy = std::clamp((int)(t * 0.5f + s.y), 0, h - 1);
    const int colour[3] = {canvas.at(cx, cy, 0), canvas.at(cx, cy, 1), canvas.at(cx, cy, 2)};
    // The loop stops before row h - 1, so the last row keeps its source values even under a stroke
    // that runs out of the image.
    for (int y = y0; y < std::min(y0 + u, h - 1); ++y) {
        const int j = y - y0;
        // The slope is k columns per row. The stroke moves by fractions of a column, which the two
        // neighbouring pixels below share.
        const float x = s.x + (float)j * k;
        const int L = (int)x;
        if (L < 0 || L >= w || y < 0)
            continue;
        // The weight rises from 0 to 1 over the first 80 % of the length and falls back over the
        // rest: it is one half at 0.4 and again at 0.9.
        const float P = (float)j / t < 0.8f ? (float)j / t * 1.25f : 1.0f - ((float)j / t - 0.8f) * 5.0f;
        const float A = (1.0f - (x - (float)L)) * s.w * P;
        const int q = (int)(A * 16383.0f);
        for (int c = 0; c < 3; ++c)
            canvas.at(L, y, c) = (uint16_t)((colour[c] * q + canvas.at(L, y, c) * (16383 - q)) >> 14);
        if (L + 1 < w) {
            const int q2 = (int)((1.0f - A) * s.w * P * 16383.0f);
            for (int c = 0; c < 3; ++c)
                canvas.at(L + 1, y, c) = (uint16_t)((canvas.at(L + 1, y, c) * (16383 - q2) + colour[c] * q2) >> 14);
        }
    }
}

ImageRGB16 reference(const ImageRGB16 &source, const MP_Params &p)
{
    const int w = source.width, h = source.height;
    ImageRGB16 canvas = source;
    // The count follows the sum of the sides, not the area. 90 by 70 at density 0.495 gives 160 *
    // 250 * 0.50005 = 20002 strokes.
    const int n = (int)((float)(h + w) * 250.0f * (p.p[0][0] * 0.99f + 0.01f));
    // Longest half length of a stroke. Height 70 gives about 12.8, and the length slider at 0.7
    // brings that to about 9.
    const float lambda = powf((float)h, 0.6f) * (p.p[1][0] * 0.99f + 0.01f) * std::sqrt(p.previewscalingfactor);
    // Direction 0 to 1 becomes a slope of -2 to 2; the default 0.28 gives -0.88, leaning left on
    // the way down.
    const float k = (p.p[2][0] - 0.5f) * 4.0f;
    // Seeded once, outside the loop over the chunks, so the second chunk continues the sequence
    // and doesn't repeat the first one's strokes.
    uint32_t state = 0x12345678u;
    auto random = [&] {
        // The state is meant to wrap at 32 bits, which unsigned arithmetic guarantees. The 15 bits
        // taken from its upper half give values from 0 up to, but not including, 1.
        state = state * 214013u + 2531011u;
        return (float)((state >> 16) & 0x7fff) / 32768.0f;
    };
    for (int o = 0; o < n; o += 65536) {
        // 77500 strokes split into 65536 and 11964. Each chunk covers the full height again, since
        // the rows below are spread by its own count.
        const int count = std::min(o + 65536, n) - o;
        std::vector<SStroke> strokes(count);
        for (int i = 0; i < count; ++i) {
            SStroke &s = strokes[i];
            // Starts are spread evenly from 20 % above the image to 20 % below it, so strokes can
            // also enter from over the top edge.
            s.y = ((float)i / (float)(count + 1) * 1.4f - 0.2f) * (float)h;
            // The three draws must stay in this order, x, weight, length. Swapping them would hand
            // the same random numbers to other properties and change the whole picture.
            s.x = (random() * 1.2f - 0.1f) * (float)w;
            s.w = random() * 0.4f * p.p[3][0];
            s.h = std::max(1.0f, (random() * 0.5f + 0.5f) * lambda);
            s.pending = true;
        }
        // Four bands (their strokes never share a pixel, so one after the
        // other gives what they draw at once), then the remainder.
        std::vector<std::pair<int, int>> jobs;
        // Band limits are rounded down: height 70 gives 0, 17, 35, 52 and 70.
        for (int j = 0; j < 4; ++j)
            jobs.push_back({j * h / 4, (j + 1) * h / 4});
        jobs.push_back({-h, 2 * h});
        for (const auto &[a, b] : jobs)
            for (SStroke &s : strokes) {
                const int y0 = (int)s.y, u = (int)(2.0f * s.h);
                // A band takes a stroke only if it lies wholly inside. With the first band ending
                // at 17, a stroke from row 10 with 8 rows reaches 18 and waits for the remainder.
                if (!s.pending || y0 < a || y0 + u >= b)
                    continue;
                // Cleared even when the stroke is off the image and not drawn, so the remainder
                // doesn't look at it again.
                s.pending = false;
                if (y0 < h && y0 + u >= 0)
                    drawReferenceStroke(canvas, s, k);
            }
    }
    return canvas;
}

TEST_F(Hatching, MatchesTheStrokeByStrokeReference)
{
    const SHatchCase cases[] = {
        {90, 70, 0.495f, 0.7f, 0.28f, 0.5f, 1.0f, false, "defaults"},
        {90, 70, 0.3f, 0.9f, 0.5f, 1.0f, 1.0f, false, "direction 0.5: vertical strokes"},
        {90, 70, 0.3f, 0.9f, 0.0f, 1.0f, 1.0f, false, "direction 0: two columns to the left per row"},
        {90, 70, 0.3f, 0.9f, 1.0f, 1.0f, 1.0f, false, "direction 1: two columns to the right per row"},
        {60, 200, 0.6f, 0.01f, 0.7f, 0.8f, 0.25f, false, "shortest strokes, half length below 1: length 2"},
        {250, 60, 1.0f, 1.0f, 0.4f, 0.7f, 1.0f, false, "77500 strokes: a second chunk"},
        {7, 300, 0.5f, 1.0f, 0.9f, 1.0f, 1.0f, false, "strokes longer than a band go to the remainder"},
    };
    for (const SHatchCase &c : cases) {
        SCOPED_TRACE(c.why);
        const ImageRGB16 source = sourceFor(c);
        auto params = hatchRecord(c);
        const ImageRGB16 actual = testsupport::ApplyKernel(MP_calcPixelHatching, source, *params);
        // No tolerance here: strokes read colours that earlier ones wrote, so one rounding
        // difference or a changed order could spread through the picture.
        EXPECT_EQ(MaxDiff(reference(source, *params), actual), 0);
        EXPECT_GT(MaxDiff(source, actual), 100) << "strokes should show";
    }
}

TEST_F(Hatching, StrokesAtIntensityZeroOnlyDimByOneStepInFourThousand)
{
    // Weight 0: each pixel a stroke passes becomes (v * 16383) >> 14, so
    // white 65535 becomes 65531 (and 65527 where a second stroke passes).
    const SHatchCase c = {80, 60, 0.0f, 0.01f, 0.28f, 0.0f, 1.0f, true, ""}; // short, sparse strokes
    const ImageRGB16 source = sourceFor(c);
    const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelHatching, source, *hatchRecord(c));
    int once = 0;
    for (uint16_t v : out.pixels) {
        int expected = 65535;
        // Replays the dimming until it reaches or passes the output. Any value off this sequence,
        // such as 65533, is overshot and fails the check.
        while (expected > v)
            expected = (expected * 16383) >> 14;
        ASSERT_EQ(v, expected) << "only repeated 16383/16384 steps";
        once += v == 65531 ? 1 : 0;
    }
    // Without this an output with no strokes at all would pass, as plain 65535 matches at once.
    EXPECT_GT(once, 100);
}

TEST_F(Hatching, StrokesNeverReachTheLastRow)
{
    // On white, a stroke also paints white, but the weights add up to 16383 while the shift
    // divides by 16384. Each pass therefore lowers a value, and one still at 65535 was not
    // touched.
    const SHatchCase c = {50, 40, 1.0f, 1.0f, 0.28f, 1.0f, 1.0f, true, ""};
    const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelHatching, sourceFor(c), *hatchRecord(c));
    int touchedAbove = 0;
    for (int x = 0; x < c.width; ++x) {
        for (int ch = 0; ch < 3; ++ch)
            ASSERT_EQ(out.at(x, c.height - 1, ch), 65535) << "column " << x;
        touchedAbove += out.at(x, c.height - 2, 0) != 65535 ? 1 : 0;
    }
    EXPECT_GT(touchedAbove, 0) << "the row above is drawn";
}

TEST(HatchingStrokes, CameraFrameAtTheDefaultDensity)
{
    auto p = testsupport::KernelTestRecord();
    p->p[0][0] = 0.495f;
    const int n = MP_HatchingStrokeCount(6000, 4000, *p);
    EXPECT_EQ(n, 1250125);
    // Rounds up to whole chunks: 19 full ones and a short last one.
    EXPECT_EQ((n + MP_HATCHING_CHUNK - 1) / MP_HATCHING_CHUNK, 20);
    p->p[0][0] = 0.0f;
    EXPECT_EQ(MP_HatchingStrokeCount(100, 100, *p), 500) << "density 0 still means 1 %";
}

TEST_F(Hatching, TheCallersSourceStaysAndInPlaceMatches)
{
    const SHatchCase c = {64, 48, 0.495f, 0.7f, 0.28f, 0.5f, 1.0f, false, ""};
    const ImageRGB16 source = sourceFor(c);
    // Full opacity and a real blend are both run, because only the blend still needs the undrawn
    // source after the strokes.
    for (float opacity : {100.0f, 60.0f}) {
        SCOPED_TRACE(opacity);
        auto params = hatchRecord(c, opacity);
        ImageRGB16 input = source;
        ImageRGB16 out(c.width, c.height, 3);
        // Each run gets its own copy of the record, so nothing a call might change in it carries
        // over to the next.
        auto run = std::make_unique<MP_Params>(*params);
        ASSERT_EQ(MP_calcPixelHatching(c.width, c.height, input.data(), out.data(), 6, 6, run.get()), MP_SUCCESS);
        EXPECT_TRUE(input.pixels == source.pixels) << "two buffers: the strokes go onto the destination only";
        EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(testsupport::BytesOf(source.pixels), [&](const void *s,
                                                                                                 void *d) {
            auto record = std::make_unique<MP_Params>(*params);
            return MP_calcPixelHatching(c.width, c.height, const_cast<uint16_t *>(static_cast<const uint16_t *>(s)),
                                        static_cast<uint16_t *>(d), 6, 6, record.get());
        }));
    }
}

TEST_F(Hatching, BlendInPlaceWithoutMemoryDrawsNothing)
{
    const SHatchCase c = {40, 30, 0.495f, 0.7f, 0.28f, 0.5f, 1.0f, false, ""};
    const ImageRGB16 source = sourceFor(c);
    auto params = hatchRecord(c, 50.0f);
    // Made before the gate is set, so this picture is drawn with memory available.
    const ImageRGB16 expected = testsupport::ApplyKernel(MP_calcPixelHatching, source, *params);

    // Refuses each request, so any work block the kernel asks for is missing.
    MP_SetWorkMemoryGate([] { return false; });
    ImageRGB16 image = source;
    auto inPlace = std::make_unique<MP_Params>(*params);
    const int code = MP_calcPixelHatching(c.width, c.height, image.data(), image.data(), 6, 6, inPlace.get());
    // Out of place the source itself is the blend's base: no copy needed.
    ImageRGB16 out(c.width, c.height, 3);
    auto outOfPlace = std::make_unique<MP_Params>(*params);
    const int outCode = MP_calcPixelHatching(c.width, c.height, const_cast<uint16_t *>(source.data()), out.data(), 6,
                                             6, outOfPlace.get());
    // Removed before the checks, so the gate can't affect the tests that follow.
    MP_SetWorkMemoryGate(nullptr);

    EXPECT_EQ(code, MP_OUTOFMEMORY);
    EXPECT_TRUE(image.pixels == source.pixels) << "not drawn at full strength in place of the blend";
    EXPECT_EQ(outCode, MP_SUCCESS);
    // Success alone isn't enough: the picture drawn without work memory must equal the one drawn
    // with it.
    EXPECT_TRUE(out.pixels == expected.pixels);
}

} // namespace

} // namespace MP_calcPixelHatching_test
