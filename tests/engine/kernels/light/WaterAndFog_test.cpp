// Water reflection and tilted fog: the horizon at the bottom, the plain mirror
// without ripples against its formula, uniform fog over the whole width, a
// line of length 0 and the missing fog texture.
#include "engine/kernels/light/LightKernels.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace WaterAndFog_test
{
namespace
{
using testsupport::ImageRGB16;

constexpr int kW = 40;
constexpr int kH = 64;

// Rows of distinct values, so the mirrored row shows.
ImageRGB16 rowRamp()
{
    ImageRGB16 img(kW, kH, 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)(1000 + y * 900 + c * 300 + x * 7);
    return img;
}

std::unique_ptr<MP_Params> reflectionRecord(float intensity, float angle, float refraction, float horizon)
{
    auto p = std::make_unique<MP_Params>();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = intensity;
    p->p[1][0] = angle;
    p->p[2][0] = refraction;
    p->p[3][0] = 0.5f;
    p->p[3][1] = horizon;
    p->p[4][1] = 100.0f;
    return p;
}

ImageRGB16 runReflection(MP_Params &record, const ImageRGB16 &source)
{
    ImageRGB16 out(source.width, source.height, 3, 0xA5A5);
    EXPECT_EQ(MP_calcPixelReflection(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(),
                                     6, 6, &record),
              MP_SUCCESS);
    return out;
}

class WaterAndFog : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override { MP_UI_FreeTexture(MP_TILT_FOG_FIRST_SLOT); }
};

TEST_F(WaterAndFog, ReflectionWithTheHorizonAtTheBottomKeepsTheSource)
{
    const ImageRGB16 src = rowRamp();
    auto p = reflectionRecord(0.8f, 0.25f, 0.5f, 1.0f);
    EXPECT_EQ(runReflection(*p, src).pixels, src.pixels);
}

// Without refraction and with stretch 0 row g + k mirrors row g - k, faded
// by 1 - sqrt(k / H); intensity 1 leaves nothing of the water's own colour.
TEST_F(WaterAndFog, ReflectionWithoutRefractionMirrorsRowByRow)
{
    const ImageRGB16 src = rowRamp();
    auto p = reflectionRecord(1.0f, 0.25f, 0.0f, 0.5f);
    const ImageRGB16 out = runReflection(*p, src);
    const int g = kH / 2;
    for (int y = 0; y < g; ++y)
        for (int x = 0; x < kW; x += 7)
            ASSERT_EQ(out.at(x, y, 1), src.at(x, y, 1)) << y;
    for (int k = 0; g + k < kH; ++k) {
        const float fade = 1.0f - std::sqrt((float)k / (float)kH);
        for (int x = 0; x < kW; x += 7)
            for (int c = 0; c < 3; ++c) {
                const float expected = (float)src.at(x, g - k, c) * fade;
                ASSERT_NEAR(out.at(x, g + k, c), expected, 1.5f) << "k " << k << " x " << x;
            }
    }
}

// A flat 8-bit fog texture (green `value`) in the first fog slot.
void installFlatFog(uint8_t value, int size = 16)
{
    ASSERT_EQ(MP_UI_AllocTexture(MP_TILT_FOG_FIRST_SLOT, size, size, 3, 0), MP_SUCCESS);
    uint8_t *t = MP_GetTextureData(MP_TILT_FOG_FIRST_SLOT);
    for (int i = 0; i < size * size * 3; ++i)
        t[i] = value;
}

std::unique_ptr<MP_Params> fogRecord(float width, float x1, float y1, float x2, float y2)
{
    auto p = std::make_unique<MP_Params>();
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.3f;
    p->lumg = 0.59f;
    p->lumb = 0.11f;
    p->p[0][0] = 0.0f;
    p->p[1][0] = width;
    p->p[2][0] = 0.8f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = x1;
    p->p[4][1] = y1;
    p->p[4][2] = x2;
    p->p[4][3] = y2;
    for (int c = 0; c < 3; ++c)
        p->p[5][2 + c] = 0.9f;
    p->p[6][1] = 100.0f;
    return p;
}

int runFog(MP_Params &record, const ImageRGB16 &source, ImageRGB16 &out)
{
    return MP_calcPixelTiltFog(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                               &record);
}

TEST_F(WaterAndFog, FogAtFullWidthIsUniformOverAFlatImage)
{
    installFlatFog(200);
    const ImageRGB16 src = testsupport::MakeFlatRGB16(kW, kH, 10000, 20000, 30000);
    auto p = fogRecord(1.0f, 0.1f, 0.85f, 0.9f, 0.85f);
    ImageRGB16 out(kW, kH, 3, 0);
    ASSERT_EQ(runFog(*p, src, out), MP_SUCCESS);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.at(x, y, c), out.at(0, 0, c)) << x << "," << y;
    // Fog of the light colour: every channel rises.
    for (int c = 0; c < 3; ++c)
        EXPECT_GT(out.at(0, 0, c), src.at(0, 0, c));
}

// A line without length is a point: fog around it, the source far from it,
// and no NaN anywhere.
TEST_F(WaterAndFog, FogAlongALineOfLengthZeroSurroundsThePoint)
{
    installFlatFog(200);
    const ImageRGB16 src = testsupport::MakeFlatRGB16(kW, kH, 10000, 20000, 30000);
    auto p = fogRecord(0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
    ImageRGB16 out(kW, kH, 3, 0);
    ASSERT_EQ(runFog(*p, src, out), MP_SUCCESS);
    EXPECT_GT(out.at(kW / 2, kH / 2, 0), src.at(kW / 2, kH / 2, 0));
    EXPECT_EQ(out.at(0, 0, 0), src.at(0, 0, 0));
    EXPECT_EQ(out.at(kW - 1, kH - 1, 2), src.at(kW - 1, kH - 1, 2));
}

TEST_F(WaterAndFog, FogWithoutItsTextureFailsAndWritesNothing)
{
    MP_UI_FreeTexture(MP_TILT_FOG_FIRST_SLOT);
    const ImageRGB16 src = rowRamp();
    auto p = fogRecord(0.5f, 0.1f, 0.85f, 0.9f, 0.85f);
    ImageRGB16 out(kW, kH, 3, 0x1234);
    EXPECT_EQ(runFog(*p, src, out), MP_OUTOFMEMORY);
    EXPECT_EQ(out.pixels, ImageRGB16(kW, kH, 3, 0x1234).pixels);
}
} // namespace

} // namespace WaterAndFog_test
