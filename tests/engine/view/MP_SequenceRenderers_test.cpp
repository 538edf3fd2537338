// Sequence player: the blend of two frames with their weight maps, and the
// film strip.
#include "engine/view/MP_SequenceRenderers.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/kernelkit/MP_ToneTables.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <vector>

namespace MP_SequenceRenderers_test
{
using namespace testsupport;

namespace
{
struct Frames
{
    ImageRGB16 a = MakeFlatRGB16(4, 4, 0x4000, 0x4000, 0x4000);
    ImageRGB16 b = MakeFlatRGB16(4, 4, 0xC000, 0xC000, 0xC000);
    std::vector<uint16_t> luminance = std::vector<uint16_t>(16, 0x8000);
    std::vector<int16_t> weight = std::vector<int16_t>(16, 0);

    uint32_t render(float blend, float strength, int smooth)
    {
        std::vector<uint32_t> out(4);
        EXPECT_EQ(MP_MT_RenderSequenceFrame(4, 4, a.data(), luminance.data(), weight.data(), b.data(),
                                            luminance.data(), weight.data(), 2, 2, out.data(), blend, strength,
                                            smooth),
                  0);
        return out[3];
    }
};
} // namespace

TEST(SequenceFrame, BlendSwitchesAtTheMidpointAndWeightsModulate)
{
    EnsureEngineStarted();
    MP_ContrastLut[32768] = 0; // weight-map value 0 adds nothing
    Frames f;
    struct Case { float blend, strength; int smooth; uint32_t expected; const char *why; };
    const Case cases[] = {
        {0.49f, 0.0f, 0, 0xFF404040u, "hard switch: still frame a"},
        {0.5f, 0.0f, 0, 0xFFC0C0C0u, "hard switch: frame b from the midpoint"},
        {0.5f, 0.0f, 1, 0xFF808080u, "smooth: half of each"},
        // W = 0x8000 >> 8 = 128, W' = 192; h = 255:
        // (255 * ((0x4000 * 192) >> 8) + 1 * 0x4000) >> 16 = 48 of the plain 64.
        {0.0f, 1.0f, 0, 0xFF303030u, "full strength: 0.75 of the plain value"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(f.render(c.blend, c.strength, c.smooth), c.expected) << c.why;
    std::vector<uint32_t> out(4);
    EXPECT_EQ(MP_MT_RenderSequenceFrame(4, 4, nullptr, f.luminance.data(), f.weight.data(), f.b.data(),
                                        f.luminance.data(), f.weight.data(), 2, 2, out.data(), 0, 0, 0),
              MP_ZEROPOINTER);
}

TEST(PreviewStrip, ThumbnailsSpreadAcrossTheStripWithPerforations)
{
    EnsureEngineStarted();
    // Frames 3 : 2 into a strip 800 x 60: thumbW = 90, k = 8, m = 7, offsets
    // (int)(i / 7 * 710): 0, 101, 202, 304, 405, 507, 608, 710.
    std::vector<ImageRGB16> frames;
    std::vector<const uint16_t *> pointers;
    for (int i = 0; i < 8; ++i)
        frames.push_back(MakeFlatRGB16(300, 200, (uint16_t)(0x1000 * (i + 1)), 0, 0));
    for (const ImageRGB16 &f : frames)
        pointers.push_back(f.data());
    std::vector<uint32_t> strip(800 * 60);
    ASSERT_EQ(MP_MakePreviewStrip(300, 200, 800, 60, 8, pointers.data(), strip.data(), 0), 0);
    // Row 30 is clear of the perforated border; thumbnail i starts at its
    // offset, the column before it still shows its left neighbour or grey, and
    // without smoothing it shows frame min(o * 8 / 800, 7) = i.
    const int offsets[] = {0, 101, 202, 304, 405, 507, 608, 710};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ((strip[(size_t)30 * 800 + offsets[i]] >> 16) & 0xFF, (uint32_t)(0x10 * (i + 1))) << i;
    EXPECT_EQ(strip[(size_t)30 * 800 + 100] & 0xFFFFFFu, 0x2E2E2Eu) << "gap between thumbnails 0 and 1";
    EXPECT_EQ(strip[9] & 0xFFFFFFu, 0x2E2E2Eu) << "border row 0 is strip grey";
    EXPECT_EQ((strip[(size_t)3 * 800 + 2] >> 16) & 0xFF, 0x10u) << "row 3, (x & 7) = 2: a hole shows the picture";
    EXPECT_EQ(strip[(size_t)3 * 800 + 6] & 0xFFFFFFu, 0x2E2E2Eu) << "row 3, (x & 7) = 6: no hole";
    EXPECT_EQ(MP_MakePreviewStrip(300, 200, 800, 60, 8, pointers.data(), nullptr, 0), MP_ZEROPOINTER);
    // A frame taller than the strip is wide still gets one column.
    std::vector<uint32_t> narrow(4 * 16);
    EXPECT_EQ(MP_MakePreviewStrip(1, 1000, 4, 16, 1, pointers.data(), narrow.data(), 0), 0);
}

} // namespace MP_SequenceRenderers_test
