// The structure family's shared pieces: the HSV tint in both variants, the
// texture placement box and its sampled columns, and the light-layer
// composite against its formula.
#include "engine/kernels/structure/StructureFrame.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Tables.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace StructureFrame_test
{
namespace
{
using testsupport::ImageRGB16;

// Tests that hand work to the engine's job runner derive from this fixture, so SetUp starts the
// engine before each of them. The tint test calls a plain function on three floats and gets by
// with TEST alone.
class StructureFrame : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

struct STintCase
{
    const char *why;
    float rgb[3];
    // In whole turns, of either sign: 1/3 takes red to green, and -1/3 takes blue to green.
    float hueShift;
    float saturationShift;
    bool chromaFloor;
    // The largest channel is the value V and the smallest is V (1 - S), so each triple shows the
    // saturation reached: 0.6 with 0.12 means S = 0.8, and 0.6 with 0.5994 means S = 0.001.
    float expected[3];
};

TEST(StructureTint, ShiftsHueAndSaturationAsEachVariantSays)
{
    const STintCase cases[] = {
        {"a dark grey with the floor gets chroma 0.001: hue red, saturation 0.1", {0.01f, 0.01f, 0.01f}, 0.0f, 0.0f,
         true, {0.01f, 0.009f, 0.009f}},
        {"without the floor a grey has saturation 0, lifted to the 0.001 minimum", {0.01f, 0.01f, 0.01f}, 0.0f,
         0.0f, false, {0.01f, 0.00999f, 0.00999f}},
        {"black light stays black (floor)", {0.0f, 0.0f, 0.0f}, 0.3f, 1.0f, true, {0.0f, 0.0f, 0.0f}},
        {"black light stays black (no floor)", {0.0f, 0.0f, 0.0f}, -0.4f, 0.7f, false, {0.0f, 0.0f, 0.0f}},
        {"a third of a turn makes red green", {1.0f, 0.0f, 0.0f}, 1.0f / 3.0f, 0.0f, true, {0.0f, 1.0f, 0.0f}},
        {"the same without the floor", {1.0f, 0.0f, 0.0f}, 1.0f / 3.0f, 0.0f, false, {0.0f, 1.0f, 0.0f}},
        {"a negative turn wraps: blue by -1/3 is green", {0.0f, 0.0f, 0.8f}, -1.0f / 3.0f, 0.0f, true,
         {0.0f, 0.8f, 0.0f}},
        {"more saturation is pulled back toward the light by its mean 0.4", {0.6f, 0.3f, 0.3f}, 0.0f, 0.5f, true,
         {0.6f, 0.12f, 0.12f}},
        {"full desaturation leaves saturation 0.001", {0.6f, 0.3f, 0.3f}, 0.0f, -1.0f, false,
         {0.6f, 0.5994f, 0.5994f}},
    };
    for (const STintCase &c : cases) {
        SCOPED_TRACE(c.why);
        float out[3];
        MP_StructureTint(c.rgb, c.hueShift, c.saturationShift, c.chromaFloor, out);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out[k], c.expected[k], 2e-5f) << "channel " << k;
    }
}

TEST_F(StructureFrame, GlowBoxAtSizeZeroCoversTheCentreAndPlacesOnlyInsideColumns)
{
    // 400 x 200 image, 64 x 64 texture, size 0: 1 % of 400 = 4 pixels wide.
    StructureBlock b;
    b.width = 400;
    b.height = 200;
    // Positions are fractions of the image size: 0.5 puts the centre at (200, 100), and the 4
    // pixel box reaches 2 pixels to each side. Right and bottom are exclusive.
    b.positionX = b.positionY = 0.5f;
    MP_StructureGlowBox(b, 64, 64, 0.0f);
    EXPECT_EQ(b.boxLeft, 198);
    EXPECT_EQ(b.boxRight, 202);
    EXPECT_EQ(b.boxTop, 98);
    EXPECT_EQ(b.boxBottom, 102);

    const ImageRGB16 texture = testsupport::MakeFlatRGB16(64, 64, 60000, 50000, 40000);
    // The marker differs from all three texture values, so a pixel that was never written can be
    // told from a placed one.
    constexpr uint16_t kMarker = 7;
    ImageRGB16 target(400, 200, 3, kMarker);
    // The block holds bare pointers into target and texture, so both images must outlive the
    // placement call.
    b.target = target.data();
    b.layerTexture = texture.data();
    b.layerTextureWidth = b.layerTextureHeight = 64;
    MP_Job job;
    MP_StructurePlaceTexture(b, job, false);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            // Rows with ty = 0 are placed; the column with tx = 0 is not.
            const bool placed = y >= 98 && y <= 101 && x >= 199 && x <= 201;
            // One box pixel steps 64 / 4 = 16 texels: x = 198 gives tx = 0 and is skipped, while
            // 199 to 201 give 16, 32 and 48. Checking channels 0 and 2, which hold different
            // values, also catches swapped channels.
            ASSERT_EQ(target.at(x, y, 0), placed ? 60000 : kMarker) << x << "," << y;
            ASSERT_EQ(target.at(x, y, 2), placed ? 40000 : kMarker) << x << "," << y;
        }
}

TEST_F(StructureFrame, ColumnPlacementSamplesEveryColumnOfItsRange)
{
    StructureBlock b;
    b.width = 64;
    b.height = 64;
    // Scale 1 makes the box the whole 64 x 64 image, so the 32 texel texture advances half a texel
    // per pixel.
    MP_StructureCentredBox(b, 1.0f);
    EXPECT_EQ(b.boxLeft, 0);
    EXPECT_EQ(b.boxRight, 64);
    EXPECT_EQ(b.clipRight, 64);
    const ImageRGB16 texture = testsupport::MakeFlatRGB16(32, 32, 65280, 65280, 65280);
    b.layerTexture = texture.data();
    b.layerTextureWidth = b.layerTextureHeight = 32;
    for (const bool columns : {false, true}) {
        SCOPED_TRACE(columns ? "column job" : "row job");
        // A fresh black target for each pass keeps the row job's pixels from passing for the
        // column job's.
        ImageRGB16 target(64, 64, 3, 0);
        b.target = target.data();
        MP_StructurePlaceTexture(b, MP_Job(), columns);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // ty = y / 2 must stay below 31; tx = x / 2 strictly inside
                // 0 .. 31 unless the column job samples every column.
                const bool rowPlaced = y < 62;
                // For the row job x = 0 gives tx = 0 and x = 62 gives tx = 31, both left out; x =
                // 1 (0.5) and x = 61 (30.5) are the outermost columns placed.
                const bool columnPlaced = columns || (x >= 1 && x < 62);
                ASSERT_EQ(target.at(x, y, 1), rowPlaced && columnPlaced ? 65280 : 0) << x << "," << y;
            }
    }
}

TEST_F(StructureFrame, BoxOutsideTheImagePlacesNothing)
{
    StructureBlock b;
    b.width = 50;
    b.height = 40;
    // The centre lies at 3 x 50 = 150, far to the right of the 50 pixel wide image.
    b.positionX = 3.0f;
    b.positionY = 0.5f;
    MP_StructureGlowBox(b, 16, 16, 0.2f);
    const ImageRGB16 texture = testsupport::MakeFlatRGB16(16, 16, 65280, 65280, 65280);
    ImageRGB16 target(50, 40, 3, 0);
    b.target = target.data();
    b.layerTexture = texture.data();
    b.layerTextureWidth = b.layerTextureHeight = 16;
    // The result must report that nothing was started, which unchanged pixels alone would not
    // prove.
    EXPECT_EQ(MP_StructurePlaceTexture(b, MP_Job(), false).started, 0);
    EXPECT_EQ(target.pixels, ImageRGB16(50, 40, 3, 0).pixels);
}

// The composite of the plain job against its formula, written out here:
// out = (1 - k) s + k (e s^E + (1 - e) s + e), at most 1, with a flat mask
// (k = 1) and the tint without the floor.
TEST_F(StructureFrame, PlainLightLayerRowsFollowTheCompositeFormula)
{
    auto params = testsupport::KernelTestRecord();
    // Six curve points (0, 1), (0.2, 1) up to (1, 1) form the flat mask, so k is 1 at every
    // brightness and the (1 - k) s term drops out.
    for (int i = 0; i < 6; ++i) {
        params->p[7][2 * i] = 0.2f * (float)i;
        params->p[7][2 * i + 1] = 1.0f;
    }
    StructureBlock b;
    b.width = 4;
    b.height = 1;
    b.powerExponent = 2.0f;
    b.intensity = 0.5f;
    MP_Job job;
    job.params = params.get();
    job.block = &b;
    // This pass runs before b has its image pointers. The job keeps the address of b, not a copy,
    // so the row pass below sees the pointers set in between.
    MP_OpRunLutJobs(MP_JobLightLayerLut, job, 3);

    // Pixel 0 unlit, 1 grey light, 2 red light, 3 bright light on white.
    const std::vector<uint16_t> source = {30000, 20000, 10000, 32768, 32768, 32768,
                                          40000, 40000, 40000, 65535, 65535, 65535};
    const std::vector<uint16_t> layer = {0, 0, 0, 32768, 32768, 32768, 65535, 0, 0, 65535, 65535, 65535};
    // Starting at 1, a value no pixel is expected to have, makes a skipped pixel fail.
    std::vector<uint16_t> target(12, 1);
    b.source = source.data();
    // The field takes a non-const pointer, but the loop below reads layer again for its expected
    // values, so the row pass must leave it unchanged.
    b.effect = const_cast<uint16_t *>(layer.data());
    b.target = target.data();
    MP_OpRunOnePass(MP_JobLightLayerRows, job, 1);

    for (int x = 0; x < 4; ++x) {
        float light[3], e[3];
        for (int c = 0; c < 3; ++c)
            light[c] = (float)layer[3 * x + c] / 65535.0f;
        // Zero shifts do not make the tint an identity: grey light is still lifted to saturation
        // 0.001, so the expected value has to go through the same call.
        MP_StructureTint(light, 0.0f, 0.0f, false, e);
        for (int c = 0; c < 3; ++c) {
            const float s = (float)source[3 * x + c] / 65535.0f;
            const float ec = e[c] * 0.5f;
            // Red of pixel 1: s = 0.5 and ec = 0.5 x 0.5 = 0.25 give 0.0625 + 0.375 + 0.25 =
            // 0.6875, about 45056. Red of pixel 3 reaches 1.5 and is cut to 1.
            const float expected = std::fmin(1.0f, ec * s * s + (1.0f - ec) * s + ec);
            EXPECT_NEAR(target[3 * x + c], expected * 65535.0f, 1.5f) << "pixel " << x << " channel " << c;
        }
    }
    // The loop allows an error of 1.5; where the light is zero the values must come back without
    // any rounding loss.
    EXPECT_EQ(target[0], 30000) << "no light: the source exactly";
    EXPECT_EQ(target[2], 10000);
}
} // namespace

} // namespace StructureFrame_test
