// The abstract painting against a slow reference of its guide plane and its
// propagation steps (the best neighbour searched afresh in every step), the
// step count of the brush slider, and the images it leaves alone.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_calcPixelPointilize_test
{
namespace
{
using testsupport::ImageRGB16;

// Zeroes the whole record first, so any slider or flag a test does not name reaches the kernel as
// 0 and not as stack or heap leftovers. The preview factor must be set for the same reason, since
// a zeroed one would not mean full size.
std::unique_ptr<MP_Params> record(float brush, float smoothing, float preview = 1.0f)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    params->previewscalingfactor = preview;
    params->p[0][0] = brush;
    params->p[1][0] = smoothing;
    params->p[2][1] = 100.0f;
    return params;
}

// Hands the kernel a private copy of the record, because it takes a non-const pointer and the
// caller's record is read again by reference(). The output starts at 0, so a pixel the kernel
// fails to write shows up as a difference.
ImageRGB16 run(const MP_Params &base, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3, 0);
    EXPECT_EQ(MP_calcPixelPointilize(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(),
                                     6, 6, params.get()),
              MP_SUCCESS);
    return out;
}

// `steps` propagation steps with keep share c: guide = half the channel
// spread plus half the luminance, softened by the engine's two radius-1 box
// passes; each interior pixel mixes in the neighbour of the strictly highest
// guide value (itself first, then the neighbours row by row).
ImageRGB16 reference(const ImageRGB16 &source, const MP_Params &p, int steps, int c)
{
    const int w = source.width, h = source.height;
    std::vector<uint16_t> guide((size_t)w * h);
    // Weights are truncated to 14 bits: 0.299, 0.587 and 0.114 become 4898, 9617 and 1867.
    const int wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int r = source.at(x, y, 0), g = source.at(x, y, 1), b = source.at(x, y, 2);
            const int spread = std::max({r, g, b}) - std::min({r, g, b});
            // The shift by 15 removes the 14-bit scale and halves the luminance in one go. For
            // (5000, 30000, 60000) the spread gives 55000 >> 1 = 27500 and the luminance 425020000
            // >> 15 = 12970, so the guide is 40470.
            guide[(size_t)y * w + x] = (uint16_t)((spread >> 1) + ((r * wr + g * wg + b * wb) >> 15));
        }
    // The guide is softened in place and then stays fixed: the steps below move colours only and
    // never recompute it.
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, w, h, guide.data(), guide.data(), 2, 2), 0);
    ImageRGB16 image = source;
    for (int step = 0; step < steps; ++step) {
        // Each step reads the finished previous image and writes a copy of it. Writing into the
        // image being read would let a colour travel several pixels in one step, and the copy also
        // carries the untouched border along.
        ImageRGB16 next = image;
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x) {
                int bx = x, by = y;
                // The comparison is against the best found so far, so on equal guide values the
                // earlier candidate stays, and a pixel on a local plateau keeps itself.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (guide[(size_t)(y + dy) * w + x + dx] > guide[(size_t)by * w + bx]) {
                            bx = x + dx;
                            by = y + dy;
                        }
                // With c = 134, a best neighbour of 40000 and an own value of 20000 give (40000 *
                // 122 + 20000 * 134) >> 8 = 29531. The shares add up to 256, so two equal values
                // come back unchanged.
                for (int ch = 0; ch < 3; ++ch)
                    next.at(x, y, ch) = (uint16_t)((image.at(bx, by, ch) * (256 - c) + image.at(x, y, ch) * c) >> 8);
            }
        image = next;
    }
    return image;
}

class Pointilize : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(Pointilize, StepsFollowTheGuidePlane)
{
    struct Case
    {
        float brush, smoothing, preview;
        int steps, keep;
        const char *why;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f, 1, 0, "finest brush: one step; no smoothing, the best neighbour's colour exactly"},
        {0.505f, 0.0f, 1.0f, 25, 0, "the default brush: 25 steps at full size"},
        {0.505f, 0.0f, 0.5f, 7, 0, "a half-size preview takes a quarter of the steps"},
        {0.3f, 1.0f, 1.0f, 15, 250, "full smoothing: a pixel keeps 250 / 256 of its colour"},
        {0.2f, 0.5f, 1.0f, 10, 134, "half smoothing, an even step count ends in the other image"},
    };
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(31, 23, 6u);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const auto params = record(c.brush, c.smoothing, c.preview);
        // Ties the table's keep share to the smoothing slider: 0.5 gives 134.4 and 1.0 gives
        // 250.88, both truncated. The step counts are plain literals, checked only through the
        // image comparison.
        EXPECT_EQ((int)(powf(c.smoothing, 0.9f) * 0.98f * 256.0f), c.keep);
        EXPECT_TRUE(run(*params, source).pixels == reference(source, *params, c.steps, c.keep).pixels);
    }
}

TEST_F(Pointilize, LeavesUniformImagesAndTheBorderAlone)
{
    // Every neighbour has the same colour, so whichever one the guide picks, the mix returns that
    // colour.
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(12, 9, 5000, 30000, 60000);
    EXPECT_TRUE(run(*record(1.0f, 0.0f), flat).pixels == flat.pixels);

    const ImageRGB16 source = testsupport::MakeNoiseRGB16(17, 13, 1u);
    const ImageRGB16 out = run(*record(1.0f, 0.0f), source);
    for (int x = 0; x < 17; ++x)
        for (int ch = 0; ch < 3; ++ch) {
            ASSERT_EQ(out.at(x, 0, ch), source.at(x, 0, ch));
            ASSERT_EQ(out.at(x, 12, ch), source.at(x, 12, ch));
        }
    for (int y = 0; y < 13; ++y)
        for (int ch = 0; ch < 3; ++ch) {
            ASSERT_EQ(out.at(0, y, ch), source.at(0, y, ch));
            ASSERT_EQ(out.at(16, y, ch), source.at(16, y, ch));
        }
}

} // namespace MP_calcPixelPointilize_test
