// Entry points called as a hostile caller would: bitmaps of the wrong kind or
// size, NaN and huge coordinates, record weights outside 0..1. A refusal
// returns its code and leaves the destination as it was; the calls that are
// not refused give the sound result.
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/image/MP_FreeImageConvert.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/view/MP_DisplayConversion.h"
#include "tests/support/EngineFixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace
{
// Calls image conversion, display scaling, luminance and area resize entry points directly on
// small hand-made buffers and compares results with exact or near-exact values. Bitmaps are owned
// by a unique_ptr, so they are unloaded even when an assertion leaves a test early. The refusal
// test is a table: each row pairs a call with a function that copies its destination, and one loop
// compares the copies from before and after. The remaining tests feed accepted input whose result
// can be worked out by hand.
struct BitmapDeleter
{
    void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// Each byte is 0x3C, so an 8-bit channel reads 0x3C, a 16-bit one 0x3C3C and a float about 0.0115,
// a finite value. FreeImage uses bpp only for FIT_BITMAP; the other types fix their own depth.
Bitmap MakeBitmap(FREE_IMAGE_TYPE type, int width, int height, int bpp = 8)
{
    Bitmap b(FreeImage_AllocateT(type, width, height, bpp));
    // The pitch is the row length including alignment padding, so the padding is filled too and a
    // later byte comparison starts from known contents.
    std::memset(FreeImage_GetBits(b.get()), 0x3C, (size_t)FreeImage_GetPitch(b.get()) * height);
    return b;
}

// Copies whole rows with their padding, so a stray write past the last pixel of a row also shows
// as a change.
std::vector<uint8_t> BytesOf(FIBITMAP *b)
{
    const uint8_t *bits = FreeImage_GetBits(b);
    return std::vector<uint8_t>(bits, bits + (size_t)FreeImage_GetPitch(b) * FreeImage_GetHeight(b));
}

constexpr int kNoCode = 1; // the entry point returns nothing: only "untouched" is checked
constexpr uint16_t kUnwritten = 0xA5A5;

class HostileCalls : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

TEST_F(HostileCalls, RefusedCallsReturnTheirCodeAndTouchNothing)
{
    // At 6 x 4 a 24-bit row needs 18 bytes and has a pitch of 20, while the 5-pixel bitmap below
    // has a pitch of only 16.
    const int w = 6, h = 4;
    std::vector<uint16_t> engine16((size_t)w * h * 3, kUnwritten);
    std::vector<float> engineF((size_t)w * h * 3, 0.5f);
    std::vector<uint32_t> argb((size_t)w * h, 0xDEADBEEFu);
    const Bitmap bitmap8 = MakeBitmap(FIT_BITMAP, w, h, 8);
    const Bitmap bitmap24 = MakeBitmap(FIT_BITMAP, w, h, 24);
    const Bitmap narrow24 = MakeBitmap(FIT_BITMAP, w - 1, h, 24);
    const Bitmap short48 = MakeBitmap(FIT_RGB16, w, h - 1);
    const Bitmap rgb48 = MakeBitmap(FIT_RGB16, w, h);
    const Bitmap rgbf = MakeBitmap(FIT_RGBF, w, h);
    const Bitmap greyF = MakeBitmap(FIT_FLOAT, w, h);
    auto pitch = [](const Bitmap &b) { return (int)FreeImage_GetPitch(b.get()); };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Keeps the sizes valid and varies only the rectangle and the source row length. The scaler's
    // result is replaced by kNoCode, so the code comparison holds by construction and the
    // destination check decides.
    auto scale = [&](float x0, float y0, float x1, float y1, float sourceRow) {
        MP_ScaleRGB16ToARGB32((float)w, (float)h, (float)w, sourceRow, x0, y0, x1, y1, engine16.data(), argb.data(), 0);
        return kNoCode;
    };

    // The functions capture the test's local buffers by reference, so a row may only be used while
    // those locals live.
    struct Call
    {
        const char *what;
        int expected;
        std::function<int()> call;
        // Called twice per row, before and after the call, so it must return a fresh copy and not
        // a view of the buffer.
        std::function<std::vector<uint8_t>()> destination;
    };
    auto engineBytes = [&] {
        const uint8_t *p = reinterpret_cast<const uint8_t *>(engine16.data());
        return std::vector<uint8_t>(p, p + engine16.size() * 2);
    };
    auto argbBytes = [&] {
        const uint8_t *p = reinterpret_cast<const uint8_t *>(argb.data());
        return std::vector<uint8_t>(p, p + argb.size() * 4);
    };
    // Each row spoils one thing about an otherwise matching call. The doubled pitch claims 72
    // bytes per row where the bitmap has 36, and 3.0e9 lies above 2147483647, the largest 32-bit
    // int. The null row also passes pitch 0, yet the expected code is the one for the pointer.
    const Call calls[] = {
        {"8-bit bitmap to RGB16 (no red byte)", MP_WRONGFORMAT,
         [&] { return MP_MT_FreeImageBitmapToRGB16(w, h, bitmap8.get(), pitch(bitmap8), engine16.data()); }, engineBytes},
        {"24-bit bitmap narrower than the width", MP_WRONGFORMAT,
         [&] { return MP_MT_FreeImageBitmapToRGB16(w, h, narrow24.get(), pitch(narrow24), engine16.data()); },
         engineBytes},
        {"24-bit bitmap read as 48-bit RGB", MP_WRONGFORMAT,
         [&] { return MP_MT_FreeImageRGB16toRGB16(w, h, bitmap24.get(), pitch(bitmap24), engine16.data()); },
         engineBytes},
        {"48-bit bitmap with fewer rows than the height", MP_WRONGFORMAT,
         [&] { return MP_MT_FreeImageRGB16toRGB16(w, h, short48.get(), pitch(short48), engine16.data()); },
         engineBytes},
        {"48-bit bitmap with a pitch beyond its rows", MP_WRONGFORMAT,
         [&] { return MP_MT_FreeImageRGB16toRGB16(w, h, rgb48.get(), pitch(rgb48) * 2, engine16.data()); },
         engineBytes},
        {"48-bit bitmap read as float RGB", MP_WRONGFORMAT,
         [&] { return MP_MT_FreeImageRGBFtoRGB16(w, h, rgb48.get(), pitch(rgb48), engine16.data()); }, engineBytes},
        {"float RGB read with a negative pitch", MP_WRONGFORMAT,
         [&] { return MP_MT_FreeImageRGBFtoRGB16(w, h, rgbf.get(), -pitch(rgbf), engine16.data()); }, engineBytes},
        {"null bitmap", MP_ZEROPOINTER,
         [&] { return MP_MT_FreeImageBitmapToRGB16(w, h, nullptr, 0, engine16.data()); }, engineBytes},
        {"empty size", MP_EMPTYSIZE,
         [&] { return MP_MT_FreeImageRGB16toRGB16(0, h, rgb48.get(), pitch(rgb48), engine16.data()); }, engineBytes},
        {"RGB16 written into a 24-bit bitmap", MP_WRONGFORMAT,
         [&] { return MP_MT_RGB16toFreeImageRGBF(w, h, bitmap24.get(), engine16.data()); },
         [&] { return BytesOf(bitmap24.get()); }},
        {"float RGB written into a one-channel float bitmap", MP_WRONGFORMAT,
         [&] { return MP_MT_FloatToFreeImageRGBF(w, h, greyF.get(), engineF.data()); },
         [&] { return BytesOf(greyF.get()); }},
        {"float RGB written into a bitmap smaller than the size", MP_WRONGFORMAT,
         [&] { return MP_MT_FloatToFreeImageRGBF(w + 1, h, rgbf.get(), engineF.data()); },
         [&] { return BytesOf(rgbf.get()); }},
        {"display rectangle with NaN", kNoCode, [&] { return scale(nan, 0, (float)w, (float)h, (float)w); }, argbBytes},
        {"display rectangle with infinity", kNoCode, [&] { return scale(0, 0, inf, (float)h, (float)w); }, argbBytes},
        {"display rectangle beyond the column counter", kNoCode,
         [&] { return scale(3.0e9f, 0, 3.0e9f + 6, (float)h, (float)w); }, argbBytes},
        {"display source row length NaN", kNoCode, [&] { return scale(0, 0, (float)w, (float)h, nan); }, argbBytes},
    };
    for (const Call &c : calls) {
        SCOPED_TRACE(c.what);
        // Taken anew for each row because rows share buffers: if one call does write, the
        // following rows still compare against the state they started from.
        const std::vector<uint8_t> before = c.destination();
        EXPECT_EQ(c.call(), c.expected);
        // Comparing inside EXPECT_TRUE keeps a failure to one message instead of a dump of both
        // byte vectors.
        EXPECT_TRUE(c.destination() == before) << "the destination changed";
    }
}

// The counterpart to the refusals: checks that reject too much would pass the test above but fail
// here.
TEST_F(HostileCalls, ConversionsOfTheRightKindStillRun)
{
    const int w = 5, h = 3;
    const Bitmap bitmap32 = MakeBitmap(FIT_BITMAP, w, h, 32);
    std::vector<uint16_t> out((size_t)w * h * 3, kUnwritten);
    // An assertion that stops the test, since the loop and the export below both use the converted
    // values.
    ASSERT_EQ(MP_MT_FreeImageBitmapToRGB16(w, h, bitmap32.get(), (int)FreeImage_GetPitch(bitmap32.get()), out.data()),
              MP_SUCCESS);
    // The 8-bit value becomes the high byte and the low byte is zero: 0x3C gives 0x3C00, not the
    // repeated 0x3C3C.
    for (uint16_t v : out)
        EXPECT_EQ(v, 0x3C00);
    const Bitmap rgbf = MakeBitmap(FIT_RGBF, w, h);
    // Only the return code is checked here, not the floats written.
    EXPECT_EQ(MP_MT_RGB16toFreeImageRGBF(w, h, rgbf.get(), out.data()), MP_SUCCESS);
}

// A source wider than 2^17 pixels: the 14-bit fixed-point column of the
// display conversion no longer fits 32 bits, and the pixel read must still be
// the one at the rectangle's column.
TEST_F(HostileCalls, DisplayConversionOfAVeryWideSourceReadsTheRightColumn)
{
    const int width = 140000;
    std::vector<uint16_t> source((size_t)width * 3, 0);
    // 135000 * 16384 is 2211840000, above the signed 32-bit limit of 2147483647; column 131072 is
    // the first to pass it.
    const int column = 135000;
    // The only non-zero sample in the row, so a read from another column cannot give red.
    source[(size_t)column * 3] = 0xFF00; // red
    uint32_t pixel = 0;
    // Maps the one-pixel source rectangle from column 135000 to 135001 onto one output pixel. Both
    // edges are below 2^24, so float holds them exactly.
    MP_ScaleRGB16ToARGB32(1.0f, 1.0f, 1.0f, (float)width, (float)column, 0.0f, (float)column + 1.0f, 1.0f,
                          source.data(), &pixel, 0);
    // Opaque alpha, then red from the high byte of 0xFF00. As the pixel started at 0, a call that
    // wrote nothing fails too.
    EXPECT_EQ(pixel, 0xFFFF0000u);
}

// Record weights: NaN counts as 0, each weight is limited to 0..1, and the
// sum is capped at white instead of overflowing.
TEST_F(HostileCalls, LuminanceWeightsFromARecordAreClampedAndTheSumCapped)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        float r, g, b;
        uint16_t grey; // of the pixel (40000, 20000, 65535)
    };
    // First row: 10000 + 10000 + 16383.75 = 36383.75, cut to 36383. Second: the NaN drops red,
    // leaving 20000 * 0.5. Third: all weights become 1 and the sum 125535 is capped at 65535.
    // Fourth: -1 becomes 0 and 32767.5 is cut to 32767.
    const Case cases[] = {
        {0.25f, 0.5f, 0.25f, 36383},
        {nan, 0.5f, 0.0f, 10000},
        {3.0f, 1e9f, 1.0f, 65535},
        {-1.0f, 0.0f, 0.5f, 32767},
    };
    const uint16_t pixel[3] = {40000, 20000, 65535};
    for (const Case &c : cases) {
        // A new record per case, so no weight carries over from the case before.
        auto params = std::make_unique<MP_Params>();
        params->lumr = c.r;
        params->lumg = c.g;
        params->lumb = c.b;
        uint16_t grey = 0;
        MP_runLuminancePlane(MP_JobLuminancePlane, 1, 1, pixel, &grey, nullptr, params.get());
        EXPECT_EQ(grey, c.grey) << c.r << " " << c.g << " " << c.b;
    }
}

// Half black, half white, reduced to one pixel by the area average: about
// mid-grey, where float sums stop growing and give far less.
TEST_F(HostileCalls, AreaAverageOfALargeImageToOnePixel)
{
    // 33554432 pixels, or about 200 MB of samples: shrinking the image to save memory would also
    // remove the long sum this test depends on.
    const int width = 8192, height = 4096;
    std::vector<uint16_t> image((size_t)width * height * 3, 0);
    // Half of the samples is exactly 2048 full rows, so the split falls between rows and each
    // channel has equal black and white counts.
    std::fill(image.begin() + image.size() / 2, image.end(), (uint16_t)65535);
    uint16_t out[3] = {0, 0, 0};
    // The source rectangle spans the whole image, so the exact mean is 32767.5; the tolerance of 1
    // around 32767 accepts it rounded either way.
    MP_MT_ResizeArea(1, 1, 1, width, height, 0.0f, 0.0f, (float)width, (float)height, image.data(), out);
    for (uint16_t v : out)
        EXPECT_NEAR(v, 32767, 1);
}

} // namespace
