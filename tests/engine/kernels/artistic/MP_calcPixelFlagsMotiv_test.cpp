// The flag and motif overlays against a per-pixel reference of their
// sampling (the flag stretched to the image, the motif fitted to cover it),
// the slots the "Typ" slider reaches at its ends, the crop of a motif on a
// wide image, and an empty slot.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace MP_calcPixelFlagsMotiv_test
{
namespace
{
using testsupport::ImageRGB16;

using Texel = uint8_t (*)(int x, int y, int c);

// Fills one slot with a three-channel, 8-bit picture computed texel by texel, replacing whatever
// the slot held. The tests reuse slots at different sizes (24 x 16, 4 x 4, 64 x 64), so the old
// picture is freed before the new one is allocated.
void installPicture(int slot, int width, int height, Texel texel)
{
    MP_UI_FreeTexture(slot);
    // A failed ASSERT leaves only this helper, not the calling test, and it compiles only because
    // the helper returns void.
    ASSERT_EQ(MP_UI_AllocTexture(slot, width, height, 3, 0), MP_SUCCESS);
    uint8_t *t = MP_GetTextureData(slot);
    // Texels lie row by row with the channels interleaved: in a 24 wide picture, texel (2, 1),
    // channel 1 is byte (24 + 2) * 3 + 1 = 79.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                t[(y * width + x) * 3 + c] = texel(x, y, c);
}

// A pattern that varies along both axes and per channel.
uint8_t pattern(int x, int y, int c)
{
    // The sum wraps at 256: (3, 4, 1) gives 111 + 244 + 85 = 440, stored as 184. Swapped axes or
    // channels therefore show up as different values.
    return (uint8_t)((x * 37 + y * 61 + c * 85) & 255);
}

class FlagsMotiv : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

// Column 1 of the row after the two sliders gets 100, the same place in which the halftone and
// kaleidoscope records keep their opacity percentage.
std::unique_ptr<MP_Params> overlayRecord(float type, float intensity)
{
    auto p = testsupport::KernelTestRecord();
    p->p[0][0] = type;
    p->p[1][0] = intensity;
    p->p[2][1] = 100.0f;
    return p;
}

enum class EOverlay { Flags, Motiv };

// Computes the expected overlay pixel by pixel in float. The slot must already hold a picture,
// because its size and data are read straight from the texture store.
ImageRGB16 reference(EOverlay kind, const ImageRGB16 &source, int slot, float intensity)
{
    const int W = source.width, H = source.height;
    const int tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    const uint8_t *picture = MP_GetTextureData(slot);
    const float ai = (float)W / (float)H, at = (float)tw / (float)th;
    // The motif keeps its aspect by using only part of one axis. A 24 x 16 picture (1.5) on a 60 x
    // 20 image (3.0) gives sx = 1, sy = 0.5, so only rows 4 to 12 are sampled; on 20 x 40 (0.5) sx
    // = 1/3 leaves columns 8 to 16. Equal aspects give 1 and 1.
    const float sx = ai >= at ? 1.0f : ai / at, sy = ai >= at ? at / ai : 1.0f;
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float t[3];
            // Flags scale each axis on its own, so pixel 30 of 60 reads column 12 of 24 whatever
            // the aspect. The motif scales around the centre 0.5, which cuts the same amount from
            // both sides.
            if (kind == EOverlay::Flags)
                MP_tex2D8intBilinearSeemless((float)x / (float)W * (float)tw, (float)y / (float)H * (float)th, tw,
                                             th, picture, t);
            else
                MP_tex2D8intBilinearSeemless((((float)x / (float)W - 0.5f) * sx + 0.5f) * (float)tw,
                                             (((float)y / (float)H - 0.5f) * sy + 0.5f) * (float)th, tw, th, picture,
                                             t);
            for (int c = 0; c < 3; ++c) {
                const float s = (float)source.at(x, y, c) / 65535.0f;
                // A flag replaces the source, a motif multiplies it. With s = 0.5, t = 0.4 and
                // intensity 0.6 the flag gives 0.2 + 0.24 = 0.44, the motif 0.2 + 0.12 = 0.32.
                const float e = kind == EOverlay::Flags ? (1.0f - intensity) * s + intensity * t[c]
                                                        : (1.0f - intensity) * s + intensity * t[c] * s;
                // Clamped before the conversion, since a value above 1 would wrap in 16 bits; the
                // fraction is cut off, not rounded.
                out.at(x, y, c) = (uint16_t)(int)(std::clamp(e, 0.0f, 1.0f) * 65535.0f);
            }
        }
    return out;
}

// The largest difference over all samples, 0 for empty images. The loop runs over the size of a,
// so b must hold at least as many samples. The casts to int keep the difference signed.
int maxDiff(const ImageRGB16 &a, const ImageRGB16 &b)
{
    int d = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        d = std::max(d, std::abs((int)a.pixels[i] - (int)b.pixels[i]));
    return d;
}

TEST_F(FlagsMotiv, MatchTheirSamplingReference)
{
    installPicture(MP_FLAGS_FIRST_SLOT, 24, 16, pattern);
    installPicture(MP_MOTIV_FIRST_SLOT, 24, 16, pattern);
    installPicture(MP_HWMOTIV_FIRST_SLOT, 24, 16, pattern);
    using Driver = testsupport::KernelDriver;
    const struct
    {
        EOverlay kind;
        Driver driver;
        int slot, width, height;
        float intensity;
        const char *why;
    } cases[] = {
        {EOverlay::Flags, MP_calcPixelFlags, MP_FLAGS_FIRST_SLOT, 60, 20, 0.25f, "flag stretched, default intensity"},
        {EOverlay::Flags, MP_calcPixelFlags, MP_FLAGS_FIRST_SLOT, 20, 40, 1.0f,
         "intensity 1: the flag alone, stretched on a tall image"},
        {EOverlay::Motiv, MP_calcPixelMotiv, MP_MOTIV_FIRST_SLOT, 60, 20, 0.6f,
         "image wider than the picture: top and bottom cut"},
        {EOverlay::Motiv, MP_calcPixelHWMotiv, MP_HWMOTIV_FIRST_SLOT, 20, 40, 0.6f,
         "image taller than the picture: left and right cut"},
        {EOverlay::Motiv, MP_calcPixelMotiv, MP_MOTIV_FIRST_SLOT, 33, 22, 1.0f, "same aspect: the whole picture"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const ImageRGB16 source = testsupport::MakeNoiseRGB16(c.width, c.height, 8u);
        auto params = overlayRecord(0.0f, c.intensity);
        // The reference is told the slot directly, while the driver has to find it from type 0.
        // One step of 65535 is allowed for float rounding.
        EXPECT_LE(maxDiff(reference(c.kind, source, c.slot, c.intensity),
                          testsupport::ApplyKernel(c.driver, source, *params)),
                  1);
    }
}

// At intensity 0 both blend formulas reduce to the source sample, leaving only the rounding of the
// trip through float.
TEST_F(FlagsMotiv, IntensityZeroKeepsTheSource)
{
    installPicture(MP_FLAGS_FIRST_SLOT, 24, 16, pattern);
    installPicture(MP_MOTIV_FIRST_SLOT, 24, 16, pattern);
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(31, 17, 4u);
    for (auto driver : {MP_calcPixelFlags, MP_calcPixelMotiv})
        EXPECT_LE(maxDiff(source, testsupport::ApplyKernel(driver, source, *overlayRecord(0.0f, 0.0f))), 1);
}

TEST_F(FlagsMotiv, TypSliderEndsChooseTheFirstAndLastSlots)
{
    // Each slot a flat picture of its own grey, 8-bit v read as v * 256.
    const int flagSlots[] = {360, 391, 420, 429, 480, 497};
    for (int slot : flagSlots)
        installPicture(slot, 4, 4, [](int, int, int) { return (uint8_t)0; });
    installPicture(360, 4, 4, [](int, int, int) { return (uint8_t)10; });
    installPicture(391, 4, 4, [](int, int, int) { return (uint8_t)20; });
    installPicture(420, 4, 4, [](int, int, int) { return (uint8_t)30; });
    installPicture(429, 4, 4, [](int, int, int) { return (uint8_t)40; });
    installPicture(480, 4, 4, [](int, int, int) { return (uint8_t)50; });
    installPicture(497, 4, 4, [](int, int, int) { return (uint8_t)60; });
    // On white at intensity 1 both formulas yield the picture's own value, so one set of expected
    // greys serves flags and motifs alike.
    const ImageRGB16 white = testsupport::MakeFlatRGB16(8, 6, 65535, 65535, 65535);
    const struct
    {
        testsupport::KernelDriver driver;
        float type;
        int grey;
    } cases[] = {{MP_calcPixelFlags, 0.0f, 10},   {MP_calcPixelFlags, 1.0f, 20},   {MP_calcPixelMotiv, 0.0f, 30},
                 {MP_calcPixelMotiv, 1.0f, 40},   {MP_calcPixelHWMotiv, 0.0f, 50}, {MP_calcPixelHWMotiv, 1.0f, 60}};
    for (const auto &c : cases) {
        SCOPED_TRACE("grey " + std::to_string(c.grey));
        const ImageRGB16 out = testsupport::ApplyKernel(c.driver, white, *overlayRecord(c.type, 1.0f));
        // One sample is enough because picture and image are flat. Neighbouring greys lie 10 * 256
        // = 2560 apart, so a wrong slot among the six cannot pass the tolerance of 1.
        EXPECT_NEAR(out.at(3, 2, 1), c.grey * 256, 1);
    }
}

TEST_F(FlagsMotiv, SquareMotifOnAWideImageShowsItsMiddleRows)
{
    // A 64 x 64 picture whose green holds the row and red the column (x 4):
    // on a 200 x 100 image the whole width shows, rows 16 .. 48 only.
    installPicture(MP_MOTIV_FIRST_SLOT, 64, 64, [](int x, int y, int c) {
        return (uint8_t)(c == 0 ? x * 4 : (c == 1 ? y * 4 : 255));
    });
    const ImageRGB16 white = testsupport::MakeFlatRGB16(200, 100, 65535, 65535, 65535);
    const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelMotiv, white, *overlayRecord(0.0f, 1.0f));
    // The minima start above any possible row or column, so the first pixel replaces them.
    int lowRow = 1 << 30, highRow = 0, lowColumn = 1 << 30, highColumn = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            // One row or column is 4 steps of 8 bits, or 4 * 256 = 1024 in 16 bits, so the
            // division turns a colour back into a picture position.
            const float row = out.at(x, y, 1) / 1024.0f, column = out.at(x, y, 0) / 1024.0f;
            lowRow = std::min(lowRow, (int)(row + 0.5f));
            highRow = std::max(highRow, (int)(row + 0.5f));
            lowColumn = std::min(lowColumn, (int)(column + 0.5f));
            highColumn = std::max(highColumn, (int)(column + 0.5f));
        }
    EXPECT_EQ(lowRow, 16);
    // The last image row samples at (0.99 - 0.5) * 0.5 + 0.5 = 0.745 of 64, about row 47.7, hence
    // the tolerance.
    EXPECT_NEAR(highRow, 48, 1);
    EXPECT_EQ(lowColumn, 0);
    EXPECT_GE(highColumn, 62);
}

TEST_F(FlagsMotiv, EmptySlotLeavesTheDestinationUntouched)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(9, 7, 2u);
    MP_UI_FreeTexture(365);
    MP_UI_FreeTexture(MP_HWMOTIV_FIRST_SLOT + 5);
    for (auto driver : {MP_calcPixelFlags, MP_calcPixelHWMotiv}) {
        ImageRGB16 destination(9, 7, 3, 0xA5A5);
        // The slider spans the slots from first to last: 5/31 of the 32 flag slots 360 to 391 is
        // slot 365, and 5/17 of the 18 slots 480 to 497 is the first plus 5, the two slots freed
        // above.
        auto params = overlayRecord(driver == MP_calcPixelFlags ? 5.0f / 31.0f : 5.0f / 17.0f, 0.5f);
        EXPECT_EQ(driver(9, 7, const_cast<uint16_t *>(source.data()), destination.data(), 6, 6, params.get()),
                  MP_OUTOFMEMORY);
        // The fill value 0xA5A5 makes a write visible, even one that stores black or copies the
        // source.
        EXPECT_TRUE(destination.pixels == ImageRGB16(9, 7, 3, 0xA5A5).pixels);
    }
}

} // namespace

} // namespace MP_calcPixelFlagsMotiv_test
