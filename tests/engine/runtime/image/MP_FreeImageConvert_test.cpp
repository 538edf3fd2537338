/*
 * Checks the conversions between the engine's three-channel images and FreeImage bitmaps, in both
 * directions, for 8-bit, 16-bit and float pixels. FreeImage counts scan lines from the bottom, so
 * engine row y is always compared with scan line height - 1 - y. Expected float results are
 * computed here with the gamma of 2.2 that the fixture sets, and the captured standard output
 * shows the value range a conversion found. The expected values are mostly exact, so a change of
 * rounding or of the order of float operations can fail a test.
 */
#include "engine/runtime/image/MP_FreeImageConvert.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/TestImages.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace MP_FreeImageConvert_test
{
using namespace testsupport;

namespace
{
struct BitmapDeleter
{
    // Bitmaps come from FreeImage's own allocator and must go back through FreeImage_Unload, not
    // delete.
    void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// Engine gamma 2.2 and a known debug level during a test.
class FreeImageConvert : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_fGamma = MP_UI_GetGamma();
        // Tests that depend on the debug level set it themselves; saving it here lets TearDown
        // undo that for the tests that follow.
        m_iDebug = MP_UI_GetDebugLevel();
        MP_UI_SetGamma(2.2f);
    }
    void TearDown() override
    {
        MP_UI_SetGamma(m_fGamma);
        MP_UI_SetDebugLevel(m_iDebug);
    }

private:
    float m_fGamma = 1.0f;
    int m_iDebug = 0;
};

float *floatLine(FIBITMAP *b, int line)
{
    return reinterpret_cast<float *>(FreeImage_GetScanLine(b, line));
}

// A float RGB bitmap whose top row (scan line height - 1) holds `values`,
// the rest `fill`.
Bitmap floatBitmap(int width, int height, float fill, const std::vector<float> &topRow)
{
    Bitmap b(FreeImage_AllocateT(FIT_RGBF, width, height));
    for (int line = 0; line < height; ++line)
        for (int i = 0; i < width * 3; ++i)
            floatLine(b.get(), line)[i] = fill;
    // The values are components, not pixels, so at most width * 3 fit; an empty list leaves the
    // bitmap flat.
    for (size_t i = 0; i < topRow.size(); ++i)
        floatLine(b.get(), height - 1)[i] = topRow[i];
    return b;
}
} // namespace

TEST_F(FreeImageConvert, Rgb16RoundTripIsExactAndFlipsRows)
{
    const ImageRGB16 engine = MakeNoiseRGB16(37, 23, 12);
    Bitmap bmp(FreeImage_AllocateT(FIT_RGB16, 37, 23));
    ASSERT_TRUE(bmp);
    // A row is 37 * 6 = 222 bytes, but FreeImage pads scan lines to a multiple of four, here 224.
    // Rows are therefore copied one by one, and the converter is given the pitch.
    for (int y = 0; y < 23; ++y) // engine row y is scan line 22 - y
        std::memcpy(FreeImage_GetScanLine(bmp.get(), 22 - y), &engine.at(0, y), 37 * 6);
    EXPECT_TRUE(SameAtThreadCounts([&] {
        // A fresh image for each run, so that a row left unwritten cannot pass on pixels from an
        // earlier run.
        ImageRGB16 back(37, 23, 3);
        MP_MT_FreeImageRGB16toRGB16(37, 23, bmp.get(), (int)FreeImage_GetPitch(bmp.get()), back.data());
        EXPECT_TRUE(ImagesNear(engine, back, 0));
        return BytesOf(back.pixels);
    }));
}

TEST_F(FreeImageConvert, EightBitBitmapsScaleBytesBy256)
{
    for (int bpp : {24, 32}) {
        Bitmap bmp(FreeImage_Allocate(5, 3, bpp));
        for (int line = 0; line < 3; ++line) {
            BYTE *p = FreeImage_GetScanLine(bmp.get(), line);
            for (int x = 0; x < 5; ++x, p += bpp / 8) {
                p[0] = (BYTE)(10 + x);   // blue
                p[1] = (BYTE)(100 + line); // green
                p[2] = 255;              // red
            }
        }
        ImageRGB16 out(5, 3, 3);
        MP_MT_FreeImageBitmapToRGB16(5, 3, bmp.get(), (int)FreeImage_GetPitch(bmp.get()), out.data());
        // Full 8-bit white becomes 65280, not 65535: bytes are multiplied by 256, not stretched to
        // the full range.
        EXPECT_EQ(out.at(4, 0, 0), 255 * 256) << bpp;
        EXPECT_EQ(out.at(0, 0, 1), (100 + 2) * 256) << bpp << ": engine row 0 is the top scan line";
        EXPECT_EQ(out.at(3, 2, 2), (10 + 3) * 256) << bpp;
    }
}

TEST_F(FreeImageConvert, FloatRangeMapsWithTheOffsetOfItsSpan)
{
    // At level 1 the conversion prints the range it found, which is compared below.
    MP_UI_SetDebugLevel(1);
    struct Case { float top; float add; };
    // Values spanning 0..1 need no offset; 0..100 add ln(ln 100 + 1).
    const Case cases[] = {{1.0f, 0.0f}, {100.0f, (float)std::log(std::log(100.0f) + 1.0f)}};
    for (const Case &c : cases) {
        // Pixel 0 is (top, top / 2, 0) and pixel 1 starts with top / 4. The zeros fix the minimum
        // at 0, so these become 1, 0.5 and 0.25 of the span in both cases.
        Bitmap bmp = floatBitmap(4, 2, 0.0f, {c.top, c.top / 2, 0.0f, c.top / 4});
        ImageRGB16 out(4, 2, 3);
        ::testing::internal::CaptureStdout();
        MP_MT_FreeImageRGBFtoRGB16(4, 2, bmp.get(), (int)FreeImage_GetPitch(bmp.get()), out.data());
        const std::string log = ::testing::internal::GetCapturedStdout();
        char expected[128];
        std::snprintf(expected, sizeof expected, "Min: %f | Max: %f -> add: %f\r\n", 0.0f, c.top, c.add);
        EXPECT_EQ(log, expected);
        // The offset is added to the gamma before the inverse is taken: for a top of 100 the
        // exponent is 1 / 3.9237, which lifts 0.5 to about 0.84 instead of 0.73. The casts below
        // truncate, so the converter must not round.
        const float exponent = 1.0f / (2.2f + c.add);
        EXPECT_EQ(out.at(0, 0, 0), 65535);
        EXPECT_EQ(out.at(0, 0, 1), (uint16_t)(std::pow(0.5f, exponent) * 65535.0f));
        EXPECT_EQ(out.at(1, 0, 0), (uint16_t)(std::pow(0.25f, exponent) * 65535.0f));
        EXPECT_EQ(out.at(0, 1, 0), 0) << "the bottom row is zeros";
    }
    EXPECT_NEAR(cases[1].add, 1.7237f, 1e-4f);
}

TEST_F(FreeImageConvert, ConstantNegativeAndNonFiniteFloats)
{
    MP_UI_SetDebugLevel(0);
    // Preset to 1234 so that a component the conversion skips shows up against the expected zeros.
    ImageRGB16 out(3, 2, 3, 1234);
    // A constant picture: range 0.001 above its value, every component 0.
    Bitmap flat = floatBitmap(3, 2, 5.0f, {});
    MP_MT_FreeImageRGBFtoRGB16(3, 2, flat.get(), (int)FreeImage_GetPitch(flat.get()), out.data());
    EXPECT_TRUE(ImagesNear(MakeFlatRGB16(3, 2, 0, 0, 0), out, 0));

    // One NaN and one infinity must not decide the range of the rest:
    // 0..1 still maps 1 to 65535 and 0.5 to 0.5^(1/2.2).
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Pixel 0 holds 1, -2 and NaN, pixel 1 holds infinity, minus infinity and 0; everything else
    // is 0.5.
    Bitmap odd = floatBitmap(3, 2, 0.5f, {1.0f, -2.0f, nan, inf, -inf, 0.0f});
    ::testing::internal::CaptureStdout();
    MP_MT_FreeImageRGBFtoRGB16(3, 2, odd.get(), (int)FreeImage_GetPitch(odd.get()), out.data());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "silent at debug level 0";
    EXPECT_EQ(out.at(0, 0, 0), 65535);
    EXPECT_EQ(out.at(0, 0, 1), 0) << "a negative value is cleared";
    EXPECT_EQ(out.at(0, 0, 2), 0) << "NaN becomes 0";
    EXPECT_EQ(out.at(1, 0, 0), 65535) << "infinity becomes the top";
    EXPECT_EQ(out.at(1, 0, 1), 0) << "minus infinity is negative: cleared";
    // This pixel lies in the untouched bottom row. Had -2 or an infinity widened the range, 0.5
    // would not come out at about 0.73 of full scale.
    EXPECT_EQ(out.at(2, 1, 1), (uint16_t)(std::pow(0.5f, 1.0f / 2.2f) * 65535.0f));
    // Index 1 of the top scan line held -2. The source bitmap is changed by the conversion, so a
    // caller cannot count on its old values afterwards.
    EXPECT_EQ(floatLine(odd.get(), 1)[1], 0.0f) << "negatives are cleared in the bitmap itself";
}

TEST_F(FreeImageConvert, ToFloatBitmapsAppliesTheGamma)
{
    // Small and large images (the large one goes through a table) agree.
    for (int width : {5, 400}) {
        // 1,000 pixels in the narrow case, 80,000 in the wide one.
        ImageRGB16 src = MakeFlatRGB16(width, 200, 32768, 65535, 0);
        src.at(0, 0, 0) = 1000;
        Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, width, 200));
        MP_MT_RGB16toFreeImageRGBF(width, 200, bmp.get(), src.data());
        const float k = 1.0f / 65535.0f;
        // Exact comparison: the converter has to scale by 1 / 65535 first and then raise to the
        // gamma in float, as done here, on the table path too.
        EXPECT_EQ(floatLine(bmp.get(), 199)[0], std::pow(1000.0f * k, 2.2f)) << width;
        EXPECT_EQ(floatLine(bmp.get(), 0)[0], std::pow(32768.0f * k, 2.2f)) << width;
        EXPECT_EQ(floatLine(bmp.get(), 0)[1], 1.0f) << width;
        EXPECT_EQ(floatLine(bmp.get(), 0)[2], 0.0f) << width;
    }
    ImageFloat f = MakeFlatFloat(3, 2, 3, 0.25f);
    f.at(2, 0, 1) = 2.0f;
    Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, 3, 2));
    MP_MT_FloatToFreeImageRGBF(3, 2, bmp.get(), f.data());
    // Index 7 is green of pixel 2. Values above 1 are not clipped: 2 becomes about 4.59.
    EXPECT_EQ(floatLine(bmp.get(), 1)[7], std::pow(2.0f, 2.2f));
    EXPECT_EQ(floatLine(bmp.get(), 0)[7], std::pow(0.25f, 2.2f));
}

TEST_F(FreeImageConvert, FillsFromRGB16InRowSlices)
{
    // Filled in three slices (as the writer does between progress reports):
    // the result is the whole picture, rows flipped, 8-bit by the high byte.
    const ImageRGB16 engine = MakeNoiseRGB16(29, 17, 5);
    Bitmap eight(FreeImage_Allocate(29, 17, 24));
    Bitmap sixteen(FreeImage_AllocateT(FIT_RGB16, 29, 17));
    // The end row is exclusive, so 6 and 12 each belong to one slice. The outer slices reach past
    // the picture on purpose: -3 and 40 must be cut to rows 0 to 17.
    for (const auto &[first, end] : {std::pair{-3, 6}, std::pair{6, 12}, std::pair{12, 40}}) {
        EXPECT_EQ(MP_MT_RGB16toFreeImageBitmap(29, 17, eight.get(), engine.data(), first, end), MP_SUCCESS);
        EXPECT_EQ(MP_MT_RGB16toFreeImageRGB16(29, 17, sixteen.get(), engine.data(), first, end), MP_SUCCESS);
    }
    for (int y = 0; y < 17; ++y) {
        const BYTE *line8 = FreeImage_GetScanLine(eight.get(), 16 - y);
        const uint16_t *line16 = reinterpret_cast<const uint16_t *>(FreeImage_GetScanLine(sixteen.get(), 16 - y));
        for (int x = 0; x < 29; ++x) {
            // FreeImage's 8-bit channel order depends on the platform, hence the FI_RGBA indices;
            // 16-bit pixels are stored red first and use the plain channel number.
            ASSERT_EQ(line8[x * 3 + FI_RGBA_RED], engine.at(x, y, 0) >> 8) << x << ", " << y;
            ASSERT_EQ(line8[x * 3 + FI_RGBA_GREEN], engine.at(x, y, 1) >> 8);
            ASSERT_EQ(line8[x * 3 + FI_RGBA_BLUE], engine.at(x, y, 2) >> 8);
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(line16[x * 3 + c], engine.at(x, y, c));
        }
    }
    // A bitmap of the wrong kind is refused and left alone.
    EXPECT_EQ(MP_MT_RGB16toFreeImageBitmap(29, 17, sixteen.get(), engine.data(), 0, 17), MP_WRONGFORMAT);
    // The type has to be checked before writing: a 16-bit row takes 29 * 6 = 174 bytes, while a
    // scan line of this 24-bit bitmap has 88.
    EXPECT_EQ(MP_MT_RGB16toFreeImageRGB16(29, 17, eight.get(), engine.data(), 0, 17), MP_WRONGFORMAT);
}

} // namespace MP_FreeImageConvert_test
