// Letterboxed renderers of the crop window, geometry painter and texture
// buttons: the fit, the crop lines, the veil and the texture kinds.
#include "engine/view/MP_LetterboxRenderers.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Textures.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace MP_LetterboxRenderers_test
{
using namespace testsupport;

namespace
{
// Every test starts with a running engine and a known background colour, since the renderers read
// that colour from the global settings.
class Letterbox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureEngineStarted();
        MP_UI_SetBackgroundColor(0x2E2E2E);
    }
};

// This is the colour set in SetUp with full alpha added; the two have to change together.
constexpr uint32_t kBackground = 0xFF2E2E2Eu;

// The multiplication copies v into the three colour bytes, so grey(0x4F) is 0xFF4F4F4F. It needs v
// in 0..255, as a larger value would carry into the next byte.
uint32_t grey(int v)
{
    return 0xFF000000u | (uint32_t)v * 0x010101u;
}
} // namespace

// The integer fit is the reference here. The compare fit must be the same rectangle divided by the
// view size, while the geometry fit may be up to one pixel away from it.
TEST_F(Letterbox, IntegerAndFloatFitKeepTheAspectRatio)
{
    // Right and bottom are exclusive. In the first case the fitted height is 400 * 3000 / 4000 =
    // 300, so the bands are 50 high and the picture covers rows 50 to 349.
    struct Case { int vw, vh, iw, ih; SFitRect expected; const char *why; };
    const Case cases[] = {
        {400, 400, 4000, 3000, {0, 50, 400, 350}, "wide image: bands above and below"},
        {401, 400, 3000, 4000, {50, 0, 350, 400}, "tall image: (401 - 300) / 2 truncates"},
        {300, 200, 300, 200, {0, 0, 300, 200}, "same shape fills the view"},
    };
    for (const Case &c : cases) {
        const SFitRect f = MP_FitLetterbox(c.vw, c.vh, c.iw, c.ih);
        EXPECT_EQ(f.left, c.expected.left) << c.why;
        EXPECT_EQ(f.top, c.expected.top) << c.why;
        EXPECT_EQ(f.right, c.expected.right) << c.why;
        EXPECT_EQ(f.bottom, c.expected.bottom) << c.why;
        float l, t, r, b, fl, ft, fr, fb;
        EXPECT_EQ(MP_FitCompareRect(c.vw, c.vh, c.iw, c.ih, &l, &t, &r, &b), 1);
        EXPECT_FLOAT_EQ(l, (float)c.expected.left / c.vw);
        EXPECT_FLOAT_EQ(b, (float)c.expected.bottom / c.vh);
        EXPECT_EQ(MP_FitGeometryRect(c.vw, c.vh, c.iw, c.ih, &fl, &ft, &fr, &fb), 1);
        // Multiplying by the view size turns the difference of two fractions back into pixels. In
        // the 401 wide view an untruncated left side would lie at 50.5, half a pixel from the
        // integer fit.
        EXPECT_LE(std::fabs((fl - l) * c.vw), 1.0f) << c.why;
        EXPECT_LE(std::fabs((ft - t) * c.vh), 1.0f) << c.why;
        EXPECT_LE(std::fabs((fr - r) * c.vw), 1.0f) << c.why;
        EXPECT_LE(std::fabs((fb - b) * c.vh), 1.0f) << c.why;
    }
    float l = 0, t = 0, r = 0, b = 0;
    MP_FitCompareRect(400, 400, 4000, 3000, &l, &t, &r, &b);
    EXPECT_FLOAT_EQ(t, 0.125f);
    EXPECT_FLOAT_EQ(b, 0.875f);
    MP_FitCompareRect(400, 400, 4000, 3000, nullptr, nullptr, nullptr, nullptr); // null outputs are skipped
}

TEST_F(Letterbox, CropPreviewShowsTheCropInColourAndTheRestDimmed)
{
    // A 16 x 8 red image into 16 x 16: fitted rows 4..11, all columns.
    const ImageRGB16 red = MakeFlatRGB16(16, 8, 65535, 0, 0);
    // Worked out, 255 >> 2 is 63, plus 32 is 95, and half of that is 47, so a dimmed pixel is
    // 0xFF2F2F2F whatever its hue was.
    const uint32_t colour = 0xFFFF0000u, dimmed = grey(((255 >> 2) + 32) >> 1);
    ImageARGB32 view(16, 16, 1, 0);

    float l = 0, t = 0, r = 0, b = 0;
    // Given output pointers make the call return the fitted rectangle as fractions of the view and
    // leave the pixels alone: rows 4 to 11 of 16 become 0.25 and 0.75. The calls below pass null
    // for all four and therefore draw.
    ASSERT_EQ(MP_MT_RenderCropPreview(16, 16, view.data(), 16, 8, red.data(), 0, 0, 1, 1, &l, &t, &r, &b), 1);
    EXPECT_EQ(view.at(8, 8), 0u) << "the first call only measures";
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.75f);

    // Full crop: only the outermost ring of the fitted picture is dimmed.
    ASSERT_EQ(MP_MT_RenderCropPreview(16, 16, view.data(), 16, 8, red.data(), 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                      nullptr),
              1);
    // Row 0 lies in the band above the picture. The points after it are two corners and the top
    // edge of the ring, then the two pixels diagonally inside those corners.
    EXPECT_EQ(view.at(5, 0), kBackground);
    EXPECT_EQ(view.at(0, 4), dimmed);
    EXPECT_EQ(view.at(15, 11), dimmed);
    EXPECT_EQ(view.at(5, 4), dimmed);
    EXPECT_EQ(view.at(1, 5), colour);
    EXPECT_EQ(view.at(14, 10), colour);

    // Crop sides at exactly 0.5 move one pixel outwards: (fw - 1) * 0.5 = 7.5
    // rounds to 8, the left line becomes 7 and the right line 9.
    struct Case { float cl, cr; int firstColour, lastColour; };
    // Only an exact 0.5 is pushed outwards. With 0.49, 15 * 0.49 = 7.35 rounds to 7 and the line
    // stays there, so the first coloured column is 8 in both left cases. On the right, 0.51 gives
    // 7.65, the line stays at 8 and colour ends at 7, while 0.5 moves the line to 9 and keeps
    // column 8.
    for (const Case &c : {Case{0.5f, 1.0f, 8, 14}, Case{0.49f, 1.0f, 8, 14}, Case{0.0f, 0.5f, 1, 8},
                          Case{0.0f, 0.51f, 1, 7}}) {
        MP_MT_RenderCropPreview(16, 16, view.data(), 16, 8, red.data(), c.cl, 0, c.cr, 1, nullptr, nullptr, nullptr,
                                nullptr);
        // The pixel just outside the coloured span is the crop line itself, and it is dimmed like
        // the area beyond it.
        EXPECT_EQ(view.at(c.firstColour - 1, 7), dimmed) << c.cl << " " << c.cr;
        EXPECT_EQ(view.at(c.firstColour, 7), colour) << c.cl << " " << c.cr;
        EXPECT_EQ(view.at(c.lastColour, 7), colour) << c.cl << " " << c.cr;
        EXPECT_EQ(view.at(c.lastColour + 1, 7), dimmed) << c.cl << " " << c.cr;
    }

    // A missing source: -1 in every given output, nothing drawn.
    ImageARGB32 untouched(16, 16, 1, 7u);
    // The top output is null here, so the failure path has to skip it just as the normal path
    // does.
    EXPECT_EQ(MP_MT_RenderCropPreview(16, 16, untouched.data(), 16, 8, nullptr, 0, 0, 1, 1, &l, nullptr, &r, &b), 0);
    EXPECT_EQ(l, -1.0f);
    EXPECT_EQ(r, -1.0f);
    EXPECT_EQ(b, -1.0f);
    EXPECT_EQ(untouched.at(8, 8), 7u);
}

TEST_F(Letterbox, GeometryPreviewHalvesTheImageAndRefusesWhileBusy)
{
    const ImageRGB16 image = MakeFlatRGB16(8, 8, 40000, 20000, 1000);
    ImageARGB32 view(8, 8, 1, 0);
    std::vector<float> noSets(256, 0.0f);

    // The block is all zeros, so no set in it is active and nothing is warped. The expected shift
    // by 9 joins the reduction to 8 bits with the halving: 40000 gives 78 here and 156 in the
    // plain image below.
    ASSERT_EQ(MP_MT_RenderGeometryPreview(8, 8, view.data(), 8, 8, image.data(), noSets.data(), 256, 0.0f), 1);
    EXPECT_EQ(view.at(3, 3), 0xFF000000u | (40000u >> 9) << 16 | (20000u >> 9) << 8 | (1000u >> 9))
        << "a block without active sets: half brightness";
    ASSERT_EQ(MP_MT_RenderGeometryPreview(8, 8, view.data(), 8, 8, image.data(), nullptr, 0, 0.7f), 1);
    EXPECT_EQ(view.at(3, 3), 0xFF000000u | (40000u >> 8) << 16 | (20000u >> 8) << 8 | (1000u >> 8))
        << "no block: the plain image";

    ImageARGB32 untouched(8, 8, 1, 5u);
    // The busy flag is global. It is cleared again right after the call, so the refusal of the
    // null image below cannot come from it.
    MP_UI_SetProcessing(1);
    EXPECT_EQ(MP_MT_RenderGeometryPreview(8, 8, untouched.data(), 8, 8, image.data(), nullptr, 0, 0.5f), 0);
    MP_UI_SetProcessing(0);
    EXPECT_EQ(untouched.at(0, 0), 5u);
    EXPECT_EQ(MP_MT_RenderGeometryPreview(8, 8, untouched.data(), 8, 8, nullptr, nullptr, 0, 0.5f), 0);
}

TEST_F(Letterbox, TexturePreviewDrawsEachKind)
{
    // This is the highest usable slot, as 1280 is refused further down.
    const int slot = 1279;
    // 16-bit texture of 2 x 1: the key colour, then almost-key magenta.
    std::vector<uint16_t> texels = {65535, 0, 65535, 65535, 1, 65535};
    MP_TextureSlot &s = MP_TextureSlots[slot];
    // The slot belongs to a global table, and its data pointer is about to refer to the local
    // vector. The saved copy has to go back before that vector is destroyed, or the table would
    // keep a dangling pointer.
    const MP_TextureSlot saved = s;
    s.data = reinterpret_cast<uint8_t *>(texels.data());
    s.width = 2;
    s.height = 1;
    // Six bytes are three 16-bit channels, which matches the layout of the vector above.
    s.bytesPerPixel = 6;
    s.kind = 1;

    ImageARGB32 view(32, 32, 1, 0);
    ASSERT_EQ(MP_MT_RenderTexturePreview(32, 32, view.data(), slot), 1);
    // Fit 32 x 16 at rows 8..23; the left half samples the key: checkerboard
    // by view coordinates.
    EXPECT_EQ(view.at(0, 0), kBackground);
    EXPECT_EQ(view.at(2, 9), grey(0x4F)) << "x & 8 clear, y & 8 set";
    EXPECT_EQ(view.at(9, 9), grey(0x2F)) << "both set";
    EXPECT_EQ(view.at(9, 17), grey(0x4F)) << "x & 8 set, y & 8 clear";
    // Column 28 falls in the right half and samples the second texel. Its green value 1 vanishes
    // in the reduction to 8 bits, so the key must have been compared at 16 bits.
    EXPECT_EQ(view.at(28, 12), 0xFFFF00FFu) << "green 1 is not the key";

    s.kind = 2;
    MP_MT_RenderTexturePreview(32, 32, view.data(), slot);
    // The numbers fit v / 2 + 64 on the 8-bit value: 255 gives 127 + 64 = 191, and 0 gives 64.
    EXPECT_EQ(view.at(28, 12), 0xFF000000u | 191u << 16 | 64u << 8 | 191u) << "lifted colour";
    s.kind = 3;
    MP_MT_RenderTexturePreview(32, 32, view.data(), slot);
    // The first two channels are averaged and reduced to 8 bits in one shift: 65536 >> 9 = 128.
    EXPECT_EQ(view.at(28, 12), grey((65535 + 1) >> 9)) << "two-channel grey";

    ImageARGB32 untouched(32, 32, 1, 9u);
    EXPECT_EQ(MP_MT_RenderTexturePreview(32, 32, untouched.data(), 1280), 0);
    EXPECT_EQ(MP_MT_RenderTexturePreview(32, 32, untouched.data(), -1), 0);
    // From here on the slot is as the test found it, and the next check counts on that state being
    // empty.
    s = saved;
    EXPECT_EQ(MP_MT_RenderTexturePreview(32, 32, untouched.data(), slot), 0) << "empty slot";
    EXPECT_EQ(untouched.at(0, 0), 9u) << "not even the background is drawn";
}

} // namespace MP_LetterboxRenderers_test
