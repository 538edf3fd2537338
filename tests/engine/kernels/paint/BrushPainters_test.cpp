// The brush painters on synthetic brushes: a brush that covers nothing, the
// random stream and thread counts, 64-bit stamp sums, the detail bands, and
// Paintbrush's relief step against the wax picture run on its painting.
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/kernels/paint/BrushPaint.h"

#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelParams.h"
#include "engine/runtime/core/MP_Textures.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace BrushPainters_test
{
namespace
{

using testsupport::ImageRGB16;

// Slot offsets the "Typ" slider reaches: 0 at 0, 1 at 1 / (slots - 1).
constexpr int kRoundBrush = 0;
// Filled with green 1023 in SetUp, a disc that is not empty but still too weak to leave any paint.
constexpr int kFaintBrush = 1;
// 512 texels wide, for the test of large stamp sums.
constexpr int kLargeBrush = 2;

// An RGB16 brush of size x size texels: green `inside` within the disc of
// radius `size` / 2, 0 outside (red and blue vary, unread).
void InstallBrush(int slot, int size, uint16_t inside)
{
    // SetUp runs before each test, so the slot may still hold the brush of the test before.
    MP_UI_FreeTexture(slot);
    ASSERT_EQ(MP_UI_AllocTexture(slot, size, size, 6, 0), MP_SUCCESS);
    auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(slot));
    // Texels are measured from their centres. At size 24 the radius is 12: texel (0, 0) lies 11.5
    // off on both axes, 264.5 against 144, and stays outside.
    const float r = (float)size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (float)x + 0.5f - r, dy = (float)y + 0.5f - r;
            const bool in = dx * dx + dy * dy < r * r;
            // Red and blue get a pattern unlike green, so a painter that read the wrong channel
            // would give other results. The cast wraps large values on purpose-free data.
            for (int c = 0; c < 3; ++c)
                t[((size_t)y * size + x) * 3 + c] = !in ? 0 : (c == 1 ? inside : (uint16_t)(x * 997 + y * 31));
        }
}

// A scene with edges and flat parts, so the detail mask varies.
ImageRGB16 Scene(int W, int H)
{
    // Both sides must be at least 2, since the ramps divide by W - 1 and H - 1.
    ImageRGB16 img(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            img.at(x, y, 0) = (uint16_t)(x * 65535 / (W - 1));
            img.at(x, y, 1) = (uint16_t)(y * 65535 / (H - 1));
            // Blue is flat in the left half and a checkerboard of 4 x 4 blocks in the right, which
            // gives the hard edges.
            img.at(x, y, 2) = x > W / 2 && ((x / 4 + y / 4) % 2) != 0 ? 60000 : 9000;
        }
    return img;
}

// What the shared tests need to run either painter: the name finds the kernel's registry entry,
// the driver is called directly, and the slot numbers place the brushes and scale the slider.
struct SPainter
{
    const char *kernel;
    testsupport::KernelDriver driver;
    int firstSlot;
    int slots;
};
const SPainter kPaintbrush{"MP_calcPixelPaintbrush", MP_calcPixelPaintbrush, MP_PAINTBRUSH_FIRST_SLOT, 32};
const SPainter kAqua{"MP_calcPixelAquaPaintbrush", MP_calcPixelAquaPaintbrush, MP_AQUAPAINTBRUSH_FIRST_SLOT, 16};

// Installs all three brushes for both painters before each test, so a test may free or replace a
// slot without affecting the next one.
class BrushPainters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        for (const SPainter *painter : {&kPaintbrush, &kAqua}) {
            InstallBrush(painter->firstSlot + kRoundBrush, 24, 52000);
            InstallBrush(painter->firstSlot + kFaintBrush, 24, 1023);
            InstallBrush(painter->firstSlot + kLargeBrush, 512, 65535);
        }
    }

    // The painter's defaults, combo at method 0 / 100 %, completed by the runner.
    static std::unique_ptr<MP_Params> Record(const SPainter &painter, int brush, int width, int height)
    {
        auto p = testsupport::KernelTestRecord();
        // The inverse of the slider's slot choice: brush 2 is 2 / 31 for Paintbrush with its 32
        // slots and 2 / 15 for Aqua with its 16.
        p->p[0][0] = (float)brush / (float)(painter.slots - 1);
        // The painter is recognised by its address, so callers must pass kPaintbrush itself and
        // not a copy.
        if (&painter == &kPaintbrush) {
            const float defaults[] = {0.5f, 0.4f, 0.6f, 0.5f, 0.5f};
            for (int row = 1; row <= 5; ++row)
                p->p[row][0] = defaults[row - 1];
            // Row 6 is the light of the relief, two values in one row. In Aqua the same row is an
            // ordinary slider.
            p->p[6][0] = 0.6f;
            p->p[6][1] = 0.4f;
        } else {
            const float defaults[] = {0.5f, 0.748f, 0.75f, 0.5f, 0.25f, 0.5f};
            for (int row = 1; row <= 6; ++row)
                p->p[row][0] = defaults[row - 1];
        }
        p->p[7][1] = 100.0f;
        // The completion takes the image size, so each test builds its record with the size of the
        // picture it paints.
        MP_CompleteKernelParams(*MP_FindKernel(painter.kernel), width, height, *p);
        return p;
    }
};

TEST_F(BrushPainters, ABrushThatCoversNothingPaintsNothing)
{
    const ImageRGB16 img = Scene(60, 45);
    auto p = Record(kPaintbrush, kFaintBrush, img.width, img.height);
    p->p[5][0] = 0.0f; // no relief
    EXPECT_EQ(testsupport::ApplyKernel(MP_calcPixelPaintbrush, img, *p).pixels, img.pixels);
    // The value 0.01 is the edge itself: relief starts only above it, so the source must still
    // come back exactly.
    p->p[5][0] = 0.01f; // still none
    EXPECT_EQ(testsupport::ApplyKernel(MP_calcPixelPaintbrush, img, *p).pixels, img.pixels);

    // Where no stamp lands Paintbrush leaves the source, but Aqua leaves white paper, so the
    // expected picture differs.
    auto q = Record(kAqua, kFaintBrush, img.width, img.height);
    const ImageRGB16 white = testsupport::ApplyKernel(MP_calcPixelAquaPaintbrush, img, *q);
    EXPECT_TRUE(std::all_of(white.pixels.begin(), white.pixels.end(), [](uint16_t v) { return v == 65535; }));
}

TEST_F(BrushPainters, SameStreamSamePaintingAtEveryThreadCount)
{
    const ImageRGB16 img = Scene(70, 50);
    for (const SPainter *painter : {&kPaintbrush, &kAqua}) {
        SCOPED_TRACE(painter->kernel);
        auto p = Record(*painter, kRoundBrush, img.width, img.height);
        // The row whose value selects the random stream differs between the painters: 4 in
        // Paintbrush, 6 in Aqua.
        const int zufall = painter == &kPaintbrush ? 4 : 6;
        p->p[zufall][0] = 0.0f;
        const ImageRGB16 first = testsupport::ApplyKernel(painter->driver, img, *p);
        EXPECT_NE(first.pixels, img.pixels) << "the brush paints";
        // A second run of the same record must repeat the picture to the bit, so no random state
        // may carry over between calls.
        EXPECT_EQ(testsupport::ApplyKernel(painter->driver, img, *p).pixels, first.pixels);
        p->p[zufall][0] = 0.5f;
        EXPECT_NE(testsupport::ApplyKernel(painter->driver, img, *p).pixels, first.pixels)
            << "another stream places the stamps elsewhere";
        // Stamps overlap, so the order in which they are laid matters; the bytes must not depend
        // on how the work is split among threads.
        EXPECT_TRUE(testsupport::SameAtThreadCounts(
            [&] { return testsupport::BytesOf(testsupport::ApplyKernel(painter->driver, img, *p).pixels); }));
    }
}

// One stamp of a fully covering 512-texel brush spans the whole 700 x 500
// white image: its colour sum, 350000 x 8191, passes 2^31. Painted at full
// opacity, white comes back as 8191 x 8 = 65528 wherever a stamp lies.
TEST_F(BrushPainters, LargeStampsKeepTheirMeanColour)
{
    const ImageRGB16 img = testsupport::MakeFlatRGB16(700, 500, 65535, 65535, 65535);
    auto p = Record(kPaintbrush, kLargeBrush, img.width, img.height);
    p->p[1][0] = 0.0f; // 5 layers
    p->p[2][0] = 1.0f; // A = 1536 at the first layer
    p->p[3][0] = 1.0f;
    // Relief would emboss the white and hide the exact values checked below.
    p->p[5][0] = 0.0f;
    const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelPaintbrush, img, *p);
    // 65535 is allowed for pixels that no stamp reached. A sum that overflowed would give a mean
    // that is neither value.
    EXPECT_TRUE(std::all_of(out.pixels.begin(), out.pixels.end(), [](uint16_t v) { return v == 65528 || v == 65535; }));
    // Without this count a kernel that painted nothing would pass the check above, as the source
    // is all 65535.
    EXPECT_GT(std::count(out.pixels.begin(), out.pixels.end(), (uint16_t)65528), (long)out.pixels.size() / 2);
}

// A band is the layer's share of the range, widened by the overlap on both sides. For layer 3 of 8
// with overlap 2 it runs from 1/8 to 6/8 of 65535, about 8192 to 49151. At smoothing 0.5 the
// factor lies midway, 0.1375, which gives 0.275 for 2 layers.
TEST_F(BrushPainters, DetailBandsOverlapLessWhenSmoothed)
{
    struct Case { int layer, layers; float smoothing, overlap; };
    const Case cases[] = {
        {0, 20, 1.0f, 0.5f},  // "Glätten" 1: G = 0.025 n
        {7, 20, 1.0f, 0.5f},
        {3, 8, 0.0f, 2.0f},   // "Glätten" 0: G = 0.25 n
        {1, 2, 0.5f, 0.275f},
    };
    for (const Case &c : cases) {
        int low = 0, high = 0;
        MP_AquaDetailBand(c.layer, c.layers, c.smoothing, low, high);
        const float n = (float)c.layers;
        // The limits are not clamped to the pixel range: layer 0 of 20 starts near -1638, and
        // layer 1 of 2 ends near 74546.
        EXPECT_NEAR(low, ((float)c.layer - c.overlap) / n * 65535.0f, 1.0f) << c.layer << " of " << c.layers;
        EXPECT_NEAR(high, ((float)c.layer + 1.0f + c.overlap) / n * 65535.0f, 1.0f) << c.layer << " of " << c.layers;
    }
}

// Relief above 0.01: the painting embossed by the wax picture with radius
// 0.1, sharpness 0.5, the light of row 6 and the relief as its opacity.
TEST_F(BrushPainters, PaintbrushReliefIsTheWaxPictureOfItsPainting)
{
    const ImageRGB16 img = Scene(64, 48);
    for (float relief : {0.3f, 1.0f}) {
        SCOPED_TRACE(relief);
        auto p = Record(kPaintbrush, kRoundBrush, img.width, img.height);
        p->p[5][0] = relief;
        const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelPaintbrush, img, *p);

        auto plain = std::make_unique<MP_Params>(*p);
        // Only the relief differs from the first record, so the same stamps fall in the same
        // places and this is the painting before embossing.
        plain->p[5][0] = 0.0f;
        const ImageRGB16 painted = testsupport::ApplyKernel(MP_calcPixelPaintbrush, img, *plain);
        // The copy keeps the painter's completed record; rows 0 to 4 are then rewritten because
        // the wax kernel gives them other meanings.
        auto wax = std::make_unique<MP_Params>(*p);
        wax->p[0][0] = 0.1f;
        wax->p[1][0] = 0.5f;
        wax->p[2][0] = 0.6f;
        wax->p[2][1] = 0.4f;
        wax->p[3][0] = 0.0f;
        // Opacity is in percent, so a relief of 0.3 becomes 30.
        wax->p[3][1] = relief * 100.0f;
        // Row 4 still holds the painter's stream value, which must not reach the wax kernel.
        std::fill(std::begin(wax->p[4]), std::end(wax->p[4]), 0.0f);
        EXPECT_EQ(out.pixels, testsupport::ApplyKernel(MP_calcPixelWaxPaint, painted, *wax).pixels);
    }
}

TEST_F(BrushPainters, AnEmptyOrEightBitSlotIsRefused)
{
    const ImageRGB16 img = Scene(20, 15);
    for (const SPainter *painter : {&kPaintbrush, &kAqua}) {
        SCOPED_TRACE(painter->kernel);
        const int slot = painter->firstSlot + kRoundBrush;
        auto p = Record(*painter, kRoundBrush, img.width, img.height);
        // The fill of 7 marks the destination, so any write before the refusal shows up in the
        // last check.
        ImageRGB16 out(img.width, img.height, 3, 7);
        MP_UI_FreeTexture(slot);
        EXPECT_EQ(painter->driver(img.width, img.height, const_cast<uint16_t *>(img.data()), out.data(), 6, 6, p.get()),
                  MP_OUTOFMEMORY);
        // Format 3 has one byte per channel, where the painters need the 16-bit format 6. The slot
        // is filled with full white, so the refusal comes from the format and not from an empty
        // brush.
        ASSERT_EQ(MP_UI_AllocTexture(slot, 24, 24, 3, 0), MP_SUCCESS);
        std::memset(MP_GetTextureData(slot), 255, 24 * 24 * 3);
        EXPECT_EQ(painter->driver(img.width, img.height, const_cast<uint16_t *>(img.data()), out.data(), 6, 6, p.get()),
                  MP_OUTOFMEMORY);
        EXPECT_TRUE(std::all_of(out.pixels.begin(), out.pixels.end(), [](uint16_t v) { return v == 7; }));
    }
}

} // namespace

} // namespace BrushPainters_test
