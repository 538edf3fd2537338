/*
 * Pins the exact pixels that 16-bit RGB images turn into for display, as packed ARGB, as 8-bit RGB
 * and through the scaled conversion, plus the grey picture of a weight map. The conversions depend
 * on engine-wide settings (thread count, gamma, show limits), so the fixture sets a known state
 * before a test and puts it back afterwards. Output buffers are filled with a marker first, which
 * lets the tests tell a skipped pixel from a converted one. Expected values are worked out by hand
 * from truncating integer formulas, so a change in rounding fails here.
 */
#include "engine/view/MP_DisplayConversion.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/kernelkit/MP_ToneTables.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace MP_DisplayConversion_test
{
using namespace testsupport;

namespace
{

// Converted pixels carry alpha 0xFF, so this marker with alpha 0x12 cannot be mistaken for one.
constexpr uint32_t kUntouched = 0x12345678u;

// Settings the scaled conversion reads, restored after every test.
class DisplayConversion : public ::testing::Test
{
protected:
    // Thread count and gamma are saved because they outlive the test. Show limits has to be off at
    // the start, since it replaces colours with warning colours and greys; it is set to 0 again at
    // the end, not to a saved value.
    void SetUp() override
    {
        m_iThreads = MP_UI_GetThreadCount();
        m_fGamma = MP_UI_GetGamma();
        MP_UI_SetShowLimits(0);
    }
    void TearDown() override
    {
        MP_UI_SetThreadCount(m_iThreads);
        MP_UI_SetGamma(m_fGamma);
        MP_UI_SetShowLimits(0);
    }

    // Whole-image scaled conversion at the same size, as the image view's
    // callers do.
    static std::vector<uint32_t> scaleWhole(const ImageRGB16 &image, int gammaDisplay)
    {
        std::vector<uint32_t> out((size_t)image.width * image.height, kUntouched);
        const float w = (float)image.width, h = (float)image.height;
        // The arguments are output width and height, destination row length, source row length,
        // then the source rectangle as left, top, right, bottom. Here they all describe the same
        // whole image, so each source pixel lands on one output pixel.
        MP_ScaleRGB16ToARGB32(w, h, w, w, 0.0f, 0.0f, w, h, image.data(), out.data(), gammaDisplay);
        return out;
    }

    int m_iThreads = 1;
    float m_fGamma = 1.0f;
};

// One 16-bit input pixel and its packed result, with red in bits 16..23, green in 8..15 and blue
// in 0..7.
struct PixelCase
{
    uint16_t r, g, b;
    uint32_t argb;
    const char *why;
};

// The high byte of each channel, never rounded up; alpha always 0xFF.
const PixelCase kPixelCases[] = {
    {0xFFFF, 0x8000, 0x00FF, 0xFFFF8000u, "low bytes dropped, 0x00FF stays 0"},
    {0x0000, 0x0000, 0x0000, 0xFF000000u, "black keeps alpha"},
    {0x01FF, 0x80FF, 0xFEFF, 0xFF0180FEu, "0x..FF never carries into the next value"},
    {0x1234, 0x5678, 0x9ABC, 0xFF12569Au, "channel order R, G, B"},
};

// Three conversions run over the same row of cases and must agree: direct ARGB, direct RGB8 and
// the scaled one at equal size without gamma. The RGB8 bytes are checked against the ARGB value
// taken apart, in the order R, G, B.
TEST_F(DisplayConversion, WholeImageConversionsKeepTheHighByte)
{
    const int n = (int)std::size(kPixelCases);
    ImageRGB16 image(n, 1, 3);
    for (int i = 0; i < n; ++i) {
        image.at(i, 0, 0) = kPixelCases[i].r;
        image.at(i, 0, 1) = kPixelCases[i].g;
        image.at(i, 0, 2) = kPixelCases[i].b;
    }
    std::vector<uint32_t> argb(n, kUntouched);
    std::vector<uint8_t> rgb8(3 * n, 0x55);
    MP_MT_RGB16toARGB32(n, 1, image.data(), argb.data());
    MP_MT_RGB16toRGB8(n, 1, n, image.data(), rgb8.data());
    const std::vector<uint32_t> scaled = scaleWhole(image, 0);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(kPixelCases[i].why);
        EXPECT_EQ(argb[i], kPixelCases[i].argb);
        EXPECT_EQ(scaled[i], kPixelCases[i].argb);
        EXPECT_EQ(rgb8[3 * i + 0], (kPixelCases[i].argb >> 16) & 0xFF);
        EXPECT_EQ(rgb8[3 * i + 1], (kPixelCases[i].argb >> 8) & 0xFF);
        EXPECT_EQ(rgb8[3 * i + 2], kPixelCases[i].argb & 0xFF);
    }
}

TEST_F(DisplayConversion, BandedConversionsGiveTheSameBytesAtAnyThreadCount)
{
    // A single row at 64 threads leaves 63 bands empty.
    for (const auto &[w, h] : {std::pair{37, 29}, std::pair{50, 1}, std::pair{1, 70}}) {
        SCOPED_TRACE(::testing::Message() << w << " x " << h);
        const ImageRGB16 image = MakeNoiseRGB16(w, h, 7u);
        // Each run starts from a fresh marked buffer, so a row that no band converts differs from
        // the runs that do convert it. Noise makes a row written to the wrong place differ as
        // well.
        EXPECT_TRUE(SameAtThreadCounts([&] {
            std::vector<uint32_t> out((size_t)w * h, kUntouched);
            MP_MT_RGB16toARGB32(w, h, image.data(), out.data());
            return BytesOf(out);
        }));
        EXPECT_TRUE(SameAtThreadCounts([&] {
            std::vector<uint8_t> out((size_t)w * h * 3, 0x55);
            MP_MT_RGB16toRGB8(w, h, w, image.data(), out.data());
            return out;
        }));
    }
}

TEST_F(DisplayConversion, RGB8ReadsTheTopLeftOfALongerSourceRow)
{
    // Source rows of 5 pixels, converted 3 x 2: columns 3 and 4 are not read.
    const ImageRGB16 image = MakeNoiseRGB16(5, 2, 3u);
    std::vector<uint8_t> out(3 * 3 * 2, 0x55);
    MP_MT_RGB16toRGB8(3, 2, 5, image.data(), out.data());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(out[(y * 3 + x) * 3 + c], image.at(x, y, c) >> 8) << x << "," << y << "," << c;
}

// The band count is the thread count, held down by a limit that grows with the pixel count. With
// 40 threads, 240000 pixels get 8 bands, 999000 get 16 and 1000000 get 32. The limit never raises
// the count: 3 threads stay at 3 bands.
TEST_F(DisplayConversion, RGB8BandCountShrinksForSmallImages)
{
    struct Case
    {
        int threads, width, height, bands;
    } cases[] = {
        {40, 600, 400, 8},    // 240000 pixels
        {40, 1000, 999, 16},  // just below 1000000
        {40, 1000, 1000, 32}, // 1000000 is not below the 16-band limit
        {40, 1500, 1000, 40}, // 1500000: all threads
        {64, 1200, 1200, 32},
        {8, 100, 100, 8},     // 8 threads are not more than 8
        {3, 10, 10, 3},
    };
    for (const Case &c : cases) {
        MP_UI_SetThreadCount(c.threads);
        EXPECT_EQ(MP_RGB16toRGB8BandCount(c.width, c.height), c.bands)
            << c.threads << " threads, " << c.width << " x " << c.height;
    }
}

// All calls share two buffers that are checked once at the end, so a failure says that some call
// wrote, not which one. Each call breaks one condition and keeps the other arguments usable.
TEST_F(DisplayConversion, RefusedArgumentsWriteNothing)
{
    const ImageRGB16 image = MakeNoiseRGB16(4, 4, 1u);
    std::vector<uint32_t> argb(16, kUntouched);
    std::vector<uint8_t> rgb8(48, 0x55);
    MP_MT_RGB16toARGB32(0, 4, image.data(), argb.data());
    MP_MT_RGB16toARGB32(4, -1, image.data(), argb.data());
    MP_MT_RGB16toARGB32(4, 4, nullptr, argb.data());
    MP_MT_RGB16toRGB8(4, 4, 4, nullptr, rgb8.data());
    MP_MT_RGB16toRGB8(4, 4, 3, image.data(), rgb8.data()); // rows shorter than the width
    MP_ScaleRGB16ToARGB32(0.0f, 4.0f, 4.0f, 4.0f, 0, 0, 4, 4, image.data(), argb.data(), 0);
    MP_ScaleRGB16ToARGB32(4.0f, -2.0f, 4.0f, 4.0f, 0, 0, 4, 4, image.data(), argb.data(), 0);
    MP_ScaleRGB16ToARGB32(4.0f, 4.0f, 4.0f, 4.0f, 0, 0, 4, 4, nullptr, argb.data(), 0);
    for (uint32_t v : argb)
        ASSERT_EQ(v, kUntouched);
    for (uint8_t v : rgb8)
        ASSERT_EQ(v, 0x55);
}

// Luminance up to 8191 counts as shadow and from 57344 on as highlight, with the two extremes 0
// and 65535 in colours of their own. Pixels in between lose their colour: pure red gives 65535 >>
// 2 = 16383, and its high byte 0x3F goes into all three channels.
TEST_F(DisplayConversion, ShowLimitsPaintsClippedShadowsAndHighlights)
{
    // For R = G = B = v the clipping luminance (R + 2G + B) >> 2 is v itself.
    struct Case
    {
        uint16_t r, g, b;
        uint32_t argb;
        const char *why;
    } cases[] = {
        {57343, 57343, 57343, 0xFFDFDFDFu, "last grey below the highlights"},
        {57344, 57344, 57344, 0xFFFFFF00u, "first highlight is yellow"},
        {65535, 65535, 65535, 0xFFFF0000u, "white is red"},
        {8191, 8191, 8191, 0xFFFF00FFu, "last shadow is magenta"},
        {8192, 8192, 8192, 0xFF202020u, "first grey above the shadows"},
        {0, 0, 0, 0xFF0000FFu, "black is blue"},
        {65535, 0, 0, 0xFF3F3F3Fu, "pure red shows as its grey L = 16383"},
    };
    const int n = (int)std::size(cases);
    ImageRGB16 image(n, 1, 3);
    for (int i = 0; i < n; ++i) {
        image.at(i, 0, 0) = cases[i].r;
        image.at(i, 0, 1) = cases[i].g;
        image.at(i, 0, 2) = cases[i].b;
    }
    MP_UI_SetShowLimits(1);
    // A gamma other than 1.0 is needed here, because at 1.0 the flag would make no difference
    // anyway.
    MP_UI_SetGamma(2.2f);
    const std::vector<uint32_t> plain = scaleWhole(image, 0);
    const std::vector<uint32_t> withGamma = scaleWhole(image, 1); // the gamma flag has no effect here
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(cases[i].why);
        EXPECT_EQ(plain[i], cases[i].argb);
        EXPECT_EQ(withGamma[i], cases[i].argb);
    }
}

TEST_F(DisplayConversion, GammaDisplayMapsThroughTheEngineGamma)
{
    // Every 16-bit value once in the red channel.
    ImageRGB16 image(256, 256, 3);
    // Pixel v sits at index 3 * v of the interleaved data. Green runs backwards and blue wraps
    // around at 65536, so the channels differ and a mix-up between them shows in the comparison at
    // gamma 1.0.
    for (int v = 0; v < 65536; ++v) {
        image.pixels[3 * v] = (uint16_t)v;
        image.pixels[3 * v + 1] = (uint16_t)(65535 - v);
        image.pixels[3 * v + 2] = (uint16_t)(v * 7);
    }
    MP_UI_SetGamma(1.0f);
    EXPECT_EQ(scaleWhole(image, 1), scaleWhole(image, 0)) << "gamma 1.0 must equal the plain picture";

    // Red channel of the 16-bit value 32768 (pixel 32768) and of the ends:
    // 0.5^2.2 * 65535 = 14263 (high byte 55), 0.5^0.5 * 65535 = 46341 (181).
    const struct
    {
        float gamma;
        uint32_t mid;
    } cases[] = {{2.2f, 55}, {0.5f, 181}, {2.2f, 55}}; // the last one after a change back
    // Going back to 2.2 checks that a gamma change takes effect each time; a mapping left over
    // from 0.5 would give 181 instead of 55. The ends 0 and 65535 stay fixed because 0 and 1 keep
    // their value under any positive power.
    for (const auto &c : cases) {
        MP_UI_SetGamma(c.gamma);
        const std::vector<uint32_t> out = scaleWhole(image, 1);
        EXPECT_EQ((out[32768] >> 16) & 0xFF, c.mid) << "gamma " << c.gamma;
        EXPECT_EQ((out[0] >> 16) & 0xFF, 0u);
        EXPECT_EQ((out[65535] >> 16) & 0xFF, 255u);
        EXPECT_EQ(out[32768] >> 24, 0xFFu);
    }
}

// Output column j reads source column (j * 5461) >> 14. Column 3 gives 16383 >> 14 = 0, where an
// exact third would already reach 1, and column 297 still gives 98. The lag shifts each change by
// one output pixel, so the counts are 4 + 98 * 3 + 2 = 300.
TEST_F(DisplayConversion, ScaledColumnsStepInTruncatedFixedPoint)
{
    // Source columns 0..99 (red = column), rectangle x 0..100 onto 300
    // pixels: S = (int)(100 / 300 * 16384) = 5461, one short of a third, so
    // column 0 shows four times and column 99 only twice.
    ImageRGB16 image(100, 1, 3);
    for (int x = 0; x < 100; ++x)
        image.at(x, 0, 0) = (uint16_t)(x << 8);
    std::vector<uint32_t> out(300, kUntouched);
    MP_ScaleRGB16ToARGB32(300.0f, 1.0f, 300.0f, 100.0f, 0.0f, 0.0f, 100.0f, 1.0f, image.data(), out.data(), 0);
    std::vector<int> shown(100, 0);
    for (uint32_t v : out)
        ++shown[(v >> 16) & 0xFF];
    EXPECT_EQ(shown[0], 4);
    for (int x = 1; x <= 98; ++x)
        EXPECT_EQ(shown[x], 3) << "source column " << x;
    EXPECT_EQ(shown[99], 2);
    EXPECT_EQ((out[3] >> 16) & 0xFF, 0u);
    EXPECT_EQ((out[4] >> 16) & 0xFF, 1u);
    EXPECT_EQ((out[297] >> 16) & 0xFF, 98u);
    EXPECT_EQ((out[298] >> 16) & 0xFF, 99u);
}

TEST_F(DisplayConversion, ScaledRectangleRowsAndDestinationStride)
{
    // 8 x 6 source (red = column, green = row); the rectangle (2, 1)-(6, 5)
    // scaled to 8 x 8 into rows of 10 pixels: each source column twice, each
    // source row twice; the two padding pixels of every row stay untouched.
    ImageRGB16 image(8, 6, 3);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            image.at(x, y, 0) = (uint16_t)(x << 8);
            image.at(x, y, 1) = (uint16_t)(y << 8);
        }
    std::vector<uint32_t> out(10 * 8, kUntouched);
    // Right and bottom are exclusive, so source columns 2..5 and rows 1..4 are shown. The step is
    // 4 / 8 = 0.5, which fixed point holds exactly, hence the plain j / 2 and i / 2 below. The 10
    // is the destination row length, two more than the output width.
    MP_ScaleRGB16ToARGB32(8.0f, 8.0f, 10.0f, 8.0f, 2.0f, 1.0f, 6.0f, 5.0f, image.data(), out.data(), 0);
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            const uint32_t v = out[i * 10 + j];
            EXPECT_EQ((v >> 16) & 0xFF, (uint32_t)(2 + j / 2)) << "row " << i << " column " << j;
            EXPECT_EQ((v >> 8) & 0xFF, (uint32_t)(1 + i / 2)) << "row " << i << " column " << j;
        }
        EXPECT_EQ(out[i * 10 + 8], kUntouched);
        EXPECT_EQ(out[i * 10 + 9], kUntouched);
    }
}

// The grey is (luminance + 2 * contrast) >> 8 with the sum clamped first. For example 4096 - 8000
// is negative and gives 0, while 65280 + 400 = 65680 exceeds 16 bits and gives 255 instead of
// wrapping round to a dark value.
TEST_F(DisplayConversion, WeightMapPictureAddsTwiceTheContrastValue)
{
    struct Case
    {
        uint16_t luminance;
        int16_t weight;
        int16_t contrast; // MP_ContrastLut at weight + 32768
        uint32_t grey;
        const char *why;
    } cases[] = {
        {0x8000, 0, 0, 0x80, "neutral weight shows the luminance"},
        {0x1000, -5, -4000, 0, "negative sum is black"},
        {0xFF00, 7, 200, 255, "sum of 65536 or more is white"},
        {1000, 3, 500, 7, "(1000 + 1000) >> 8"},
        {0, -32768, 32767, 255, "lowest weight indexes entry 0"},
        {65535, 32767, -32767, 0, "highest weight indexes entry 65535"},
    };
    const int n = (int)std::size(cases);
    std::vector<uint16_t> luminance(n);
    std::vector<int16_t> weight(n);
    for (int i = 0; i < n; ++i) {
        luminance[i] = cases[i].luminance;
        weight[i] = cases[i].weight;
        // The contrast entries are written straight into the shared table, so the expected greys
        // do not depend on how it was filled before. Adding 32768 maps weights -32768..32767 onto
        // indices 0..65535. The weights of the cases must differ, or a later case would overwrite
        // an earlier entry.
        MP_ContrastLut[cases[i].weight + 32768] = cases[i].contrast;
    }
    std::vector<uint32_t> out(n, kUntouched);
    MP_ScaleLumDetailToARGB32((float)n, 1.0f, (float)n, (float)n, 0.0f, 0.0f, (float)n, 1.0f, luminance.data(),
                              weight.data(), out.data());
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(out[i], 0xFF000000u | cases[i].grey * 0x010101u) << cases[i].why;

    // Refused calls leave the picture as it was.
    std::vector<uint32_t> refused(n, kUntouched);
    // A missing weight plane and a zero output width are each refused on their own.
    MP_ScaleLumDetailToARGB32((float)n, 1.0f, (float)n, (float)n, 0.0f, 0.0f, (float)n, 1.0f, luminance.data(),
                              nullptr, refused.data());
    MP_ScaleLumDetailToARGB32(0.0f, 1.0f, (float)n, (float)n, 0.0f, 0.0f, (float)n, 1.0f, luminance.data(),
                              weight.data(), refused.data());
    EXPECT_EQ(refused, std::vector<uint32_t>(n, kUntouched));
}

} // namespace

} // namespace MP_DisplayConversion_test
