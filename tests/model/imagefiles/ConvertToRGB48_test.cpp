// Bitmap to RGB16 conversion over every accepted FreeImage type, on both
// paths, and the luminance weights it publishes.
#include "model/imagefiles/ConvertToRGB48.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/Options.h"
#include "tests/support/EngineFixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QHash>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace ConvertToRGB48_test
{
using namespace testsupport;

namespace
{
struct Unload
{
    void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, Unload>;

// An options store with the given values; other keys are invalid.
class FakeOptions : public IOptions
{
public:
    // Installs itself for the whole program, replacing the store in force. The destructor installs
    // null and not the previous store, so once an inner instance ends, later code that needs
    // options must install its own.
    explicit FakeOptions(QHash<QString, QVariant> values) : m_Values(std::move(values)) { IOptions::Install(this); }
    ~FakeOptions() override { IOptions::Install(nullptr); }
    QVariant Value(const QString &key) const override { return m_Values.value(key); }

private:
    QHash<QString, QVariant> m_Values;
};

// Pixel (x, y) of a bitmap, y counted from the top as the engine counts.
template <class T> T *pixel(FIBITMAP *b, int x, int y, int samples)
{
    return reinterpret_cast<T *>(FreeImage_GetScanLine(b, FreeImage_GetHeight(b) - 1 - y)) + (size_t)x * samples;
}

// The return value is dropped here. A conversion that wrote nothing would show as samples still
// equal to `fill`.
std::vector<uint16_t> convert(FIBITMAP *b, bool multiThreaded, uint16_t fill = 7)
{
    std::vector<uint16_t> out((size_t)FreeImage_GetWidth(b) * FreeImage_GetHeight(b) * 3, fill);
    ConvertToRGB48(b, out.data(), multiThreaded);
    return out;
}

class Convert : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureEngineStarted();
        MP_UI_SetGamma(2.2f);
    }
    // Built with the fixture, so it is installed before SetUp starts the engine. With
    // "luminance/auto" off, the weights are not measured from the test bitmaps.
    FakeOptions m_Options{{{"luminance/auto", false}}};
};
} // namespace

TEST_F(Convert, EachTypeOnBothPaths)
{
    // 8-bit palette: white through a 24-bit copy becomes 65280.
    Bitmap palette(FreeImage_Allocate(2, 2, 8));
    RGBQUAD *pal = FreeImage_GetPalette(palette.get());
    // Entry i is grey i, so the index bytes of 255 written below mean white, and 255 << 8 gives
    // the expected 65280.
    for (int i = 0; i < 256; ++i)
        pal[i].rgbRed = pal[i].rgbGreen = pal[i].rgbBlue = (BYTE)i;
    std::fill_n(FreeImage_GetBits(palette.get()), FreeImage_GetPitch(palette.get()) * 2, 255);
    // 16-bit grey.
    Bitmap grey16(FreeImage_AllocateT(FIT_UINT16, 2, 2));
    *pixel<uint16_t>(grey16.get(), 1, 0, 1) = 12345;
    // RGBA16 keeps its colour.
    Bitmap rgba16(FreeImage_AllocateT(FIT_RGBA16, 2, 2));
    // Left pixel of the lower row, four samples per pixel; the 9 is the alpha that must not reach
    // the output.
    uint16_t *p = pixel<uint16_t>(rgba16.get(), 0, 1, 4);
    p[0] = 100, p[1] = 200, p[2] = 300, p[3] = 9;
    // 5-6-5: full red.
    Bitmap rgb565(FreeImage_Allocate(2, 2, 16, FI16_565_RED_MASK, FI16_565_GREEN_MASK, FI16_565_BLUE_MASK));
    *pixel<uint16_t>(rgb565.get(), 0, 0, 1) = (uint16_t)FI16_565_RED_MASK;

    // The bitmap pointers are borrowed from the owners above, which outlive the table.
    struct Case { FIBITMAP *bitmap; int x, y; uint16_t r, g, b; const char *why; };
    const Case cases[] = {
        {palette.get(), 1, 1, 65280, 65280, 65280, "palette white"},
        {grey16.get(), 1, 0, 12345, 12345, 12345, "16-bit grey: three equal samples, top row first"},
        {rgba16.get(), 0, 1, 100, 200, 300, "RGBA16 drops only alpha"},
        {rgb565.get(), 0, 0, 255 << 8, 0, 0, "5-6-5 through a 24-bit copy"},
    };
    for (const Case &c : cases)
        for (bool mt : {false, true}) {
            const std::vector<uint16_t> out = convert(c.bitmap, mt);
            // Output rows run top-down without padding. The bitmaps are 2 wide, so (1, 0) is pixel
            // 1 and starts at sample 3.
            const uint16_t *px = out.data() + ((size_t)c.y * 2 + c.x) * 3;
            EXPECT_EQ(px[0], c.r) << c.why << " mt " << mt;
            EXPECT_EQ(px[1], c.g) << c.why << " mt " << mt;
            EXPECT_EQ(px[2], c.b) << c.why << " mt " << mt;
        }

    // 24-bit and RGB16 noise: both paths agree exactly.
    Bitmap rgb24(FreeImage_Allocate(5, 3, 24));
    // Five pixels make rows of 15 and 30 bytes, which FreeImage pads to 16 and 32. A path that
    // ignored the pitch would shift the later rows.
    Bitmap rgb48(FreeImage_AllocateT(FIT_RGB16, 5, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            for (int c = 0; c < 3; ++c) {
                // The largest value is 4 * 50 + 2 * 7 + 2 * 3 = 220, so no byte wraps.
                pixel<uint8_t>(rgb24.get(), x, y, 3)[c] = (uint8_t)(x * 50 + y * 7 + c * 3);
                pixel<uint16_t>(rgb48.get(), x, y, 3)[c] = (uint16_t)(x * 9000 + y * 700 + c * 30);
            }
    EXPECT_EQ(convert(rgb24.get(), true), convert(rgb24.get(), false));
    EXPECT_EQ(convert(rgb48.get(), true), convert(rgb48.get(), false));

    // Types that are not images are reported and leave the output untouched.
    for (FREE_IMAGE_TYPE t : {FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX}) {
        Bitmap other(FreeImage_AllocateT(t, 2, 2));
        std::vector<uint16_t> out(2 * 2 * 3, 7);
        EXPECT_FALSE(ConvertToRGB48(other.get(), out.data(), true)) << t;
        for (uint16_t v : out)
            ASSERT_EQ(v, 7) << t;
    }
    // The temporary vector lives until the call has returned, so its pointer stays valid
    // throughout.
    EXPECT_TRUE(ConvertToRGB48(rgb24.get(), std::vector<uint16_t>(5 * 3 * 3).data(), true));
}

TEST_F(Convert, FloatImagesAreCompressedWithTheGamma)
{
    // Range 0..4: add = ln(ln 4 + 1), value 1 -> 0.25^(1 / (2.2 + add)) * 65535.
    Bitmap f(FreeImage_AllocateT(FIT_FLOAT, 3, 1));
    float *row = reinterpret_cast<float *>(FreeImage_GetScanLine(f.get(), 0));
    row[0] = 0.0f, row[1] = 1.0f, row[2] = 4.0f;
    // Three samples per pixel: out[3] is the red of the middle pixel (value 1), out[6] the red of
    // the last one (value 4).
    std::vector<uint16_t> out = convert(f.get(), false);
    EXPECT_NEAR(out[3], 41720, 1);
    EXPECT_EQ(out[3], out[4]);
    EXPECT_EQ(out[6], 65535);
    // Range up to 1: exponent 1 / gamma.
    row[0] = 0.0f, row[1] = 0.25f, row[2] = 1.0f;
    out = convert(f.get(), false);
    // Exact equality works because the expected value is also computed in float and truncated by
    // the cast, to about 34900.
    EXPECT_EQ(out[3], (uint16_t)(std::pow(0.25f, 1.0f / 2.2f) * 65535.0f));
    // A constant image maps to 0.
    row[0] = row[1] = row[2] = 3.0f;
    out = convert(f.get(), false);
    EXPECT_EQ(out[3], 0);
    // Infinite and NaN samples take no part in the range: the others keep
    // the 0..4 mapping; NaN becomes 0, +inf 65535.
    row[0] = 0.0f, row[1] = 1.0f, row[2] = 4.0f;
    Bitmap g(FreeImage_AllocateT(FIT_FLOAT, 5, 1));
    float *r2 = reinterpret_cast<float *>(FreeImage_GetScanLine(g.get(), 0));
    // Pixel 3 is the infinity and pixel 4 the NaN, found again at out[9] and out[12].
    r2[0] = 0.0f, r2[1] = 1.0f, r2[2] = 4.0f, r2[3] = std::numeric_limits<float>::infinity(), r2[4] = NAN;
    out = convert(g.get(), false);
    EXPECT_NEAR(out[3], 41720, 1);
    EXPECT_EQ(out[9], 65535);
    EXPECT_EQ(out[12], 0);
    // Float RGBA: negative colour samples cleared, channels mapped apart.
    Bitmap rgbaf(FreeImage_AllocateT(FIT_RGBAF, 2, 1));
    float *q = reinterpret_cast<float *>(FreeImage_GetScanLine(rgbaf.get(), 0));
    // Two RGBA pixels. The alphas 99 and -5 lie outside the colour range on purpose: if they
    // counted, blue 1.0 would not be the maximum.
    const float values[8] = {-1.0f, 0.5f, 1.0f, 99.0f, 0.25f, 0.0f, 0.75f, -5.0f};
    std::copy(values, values + 8, q);
    out = convert(rgbaf.get(), false);
    // The conversion writes into its source, so a caller can't count on a float bitmap staying as
    // it was.
    EXPECT_EQ(q[0], 0.0f) << "negative colour sample cleared in the bitmap";
    EXPECT_EQ(out[2], 65535) << "blue 1.0 is the maximum";
    EXPECT_EQ(out[4], 0) << "green 0.0 is the minimum";
}

TEST_F(Convert, LuminanceWeightsFromTheImageOrTheOptions)
{
    Bitmap red(FreeImage_Allocate(32, 32, 24));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pixel<uint8_t>(red.get(), x, y, 3)[FI_RGBA_RED] = (uint8_t)(x * 8);
    {
        // Takes the place of the fixture's store until the block ends. The bitmap is the same in
        // both blocks, so the options make the difference.
        FakeOptions fixed({{"luminance/auto", false}, {"luminance/r", 0.5}, {"luminance/g", 0.25}, {"luminance/b", 0.25}});
        convert(red.get(), true);
        float r, g, b;
        MP_UI_GetLuminanceWeights(&r, &g, &b);
        EXPECT_FLOAT_EQ(r, 0.5f);
        EXPECT_FLOAT_EQ(g, 0.25f);
    }
    {
        FakeOptions automatic({{"luminance/auto", true}});
        // Known weights go in first, so any change after the conversion comes from measuring. The
        // exact result is left open; one differing weight is enough.
        MP_UI_SetLuminanceWeights(0.2f, 0.7f, 0.1f);
        convert(red.get(), true);
        float r, g, b;
        MP_UI_GetLuminanceWeights(&r, &g, &b);
        EXPECT_FALSE(r == 0.2f && g == 0.7f && b == 0.1f) << "measured from the image";
    }
}

} // namespace ConvertToRGB48_test
