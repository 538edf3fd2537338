// GlasStruct and WaveDistort: the glass's texture slot (empty or of another
// pixel format: refused, nothing written), its clear pane at refraction 0 and
// its relief against a slow reference; the waves' still surface, the zoom
// about the middle, the reflection curve and the animation counter.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "tests/engine/kernels/geometry/GeometryTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GlassWave_test
{
using namespace geometrytest;

namespace
{
constexpr int kSlot = MP_GLASSTRUCT_TEXTURE_SLOT;
constexpr int kTexture = 8;

// A synthetic RGB16 texture in the glass's slot: smooth bumps in red and
// blue, so the normals and displacements vary over a tile.
void InstallGlassTexture()
{
    ASSERT_EQ(MP_UI_AllocTexture(kSlot, kTexture, kTexture, 6, 0), MP_SUCCESS);
    auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(kSlot));
    for (int y = 0; y < kTexture; ++y)
        for (int x = 0; x < kTexture; ++x) {
            uint16_t *p = t + (y * kTexture + x) * 3;
            p[0] = (uint16_t)(32768 + 30000 * std::sin(x * 0.785398));
            p[1] = 20000;
            p[2] = (uint16_t)(32768 + 30000 * std::cos(y * 0.785398));
        }
}

class GlassWave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        InstallGlassTexture();
    }
    void TearDown() override { MP_UI_FreeTexture(kSlot); }
};

std::unique_ptr<MP_Params> GlassRecord(float structure, float refraction)
{
    auto p = Record(3);
    p->p[0][0] = structure;
    p->p[1][0] = refraction;
    p->p[2][0] = 0.9f;
    p->p[2][1] = 0.1f;
    return p;
}

// The wave record: frequencies, amplitudes, zoom, and a flat reflection
// curve at `reflection`.
std::unique_ptr<MP_Params> WaveRecord(float amplitude, float zoom, float reflection)
{
    auto p = Record(6);
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = p->p[1][0] = 0.3f;
    p->p[2][0] = p->p[3][0] = amplitude;
    p->p[4][0] = zoom;
    for (int i = 0; i < 6; ++i) {
        p->p[5][2 * i] = 0.2f * (float)i;
        p->p[5][2 * i + 1] = reflection;
    }
    return p;
}
} // namespace

TEST_F(GlassWave, GlasStructWithoutAnRGB16TextureIsRefused)
{
    const ImageRGB16 source = Planes(12, 9);
    for (int bytes : {0, 3}) { // empty, and an 8-bit texture that would be read past its end
        SCOPED_TRACE(bytes);
        MP_UI_FreeTexture(kSlot);
        if (bytes > 0) {
            ASSERT_EQ(MP_UI_AllocTexture(kSlot, kTexture, kTexture, bytes, 0), MP_SUCCESS);
        }
        ImageRGB16 out(12, 9, 3, 0xA5A5);
        auto p = GlassRecord(0.2f, 0.5f);
        EXPECT_EQ(MP_calcPixelGlasStruct(12, 9, const_cast<uint16_t *>(source.data()), out.data(), 6, 6, p.get()),
                  MP_OUTOFMEMORY);
        EXPECT_TRUE(out.pixels == ImageRGB16(12, 9, 3, 0xA5A5).pixels);
    }
}

TEST_F(GlassWave, GlasStructAtRefractionZeroIsAClearPane)
{
    // No displacement and brightness 1: the source up to one level of the
    // float round trip, never black, at either end of the structure slider.
    const ImageRGB16 source = Planes(30, 20);
    for (float structure : {0.0f, 1.0f}) {
        const ImageRGB16 out = Apply(MP_calcPixelGlasStruct, source, *GlassRecord(structure, 0.0f));
        EXPECT_TRUE(testsupport::ImagesNear(source, out, 1.0)) << structure;
    }
}

TEST_F(GlassWave, GlasStructDisplacesAndLightsByTheTexture)
{
    const ImageRGB16 source = Planes(30, 20);
    const ImageRGB16 out = Apply(MP_calcPixelGlasStruct, source, *GlassRecord(0.3f, 1.0f));
    const auto *texture = reinterpret_cast<const uint16_t *>(MP_GetTextureData(kSlot));
    const double size = 0.3 * 2.5 + 0.1, lx = 0.4, ly = -0.4;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const double gx = size * kTexture / 30.0, gy = size * kTexture / 20.0;
            float t[3];
            MP_tex2D16intBilinearSeemless((float)((x - 15.0) * gx), (float)((y - 10.0) * gy), kTexture, kTexture,
                                          texture, t);
            const double nx = 2.0 - 4.0 * t[0], ny = 2.0 - 4.0 * t[2];
            const double e = ny * ly + nx * lx + 1.0;
            const double light = e > 0.0 ? e / std::sqrt((nx * nx + ny * ny + 1.0) * (lx * lx + ly * ly + 1.0)) : 0.0;
            float k[3];
            MP_tex2D16intBilinear((float)(30.0 * 0.05 * (t[0] - 0.5) + x), (float)(20.0 * 0.05 * (t[2] - 0.5) + y), 30,
                                  20, source.data(), k);
            for (int c = 0; c < 3; ++c) {
                const double v = std::min(1.0, k[c] * (light - 0.5 + 1.0));
                ASSERT_NEAR(out.at(x, y, c), v * 65535.0, 3.0) << x << "," << y << " channel " << c;
            }
        }
}

TEST_F(GlassWave, WaveDistortWithoutAmplitudeOrReflectionKeepsThePicture)
{
    const ImageRGB16 source = Planes(40, 30);
    // Amplitude 0, curve 0: neither displacement nor reflections. The zoom
    // about the middle may put a position a float step short of the pixel,
    // which with the truncations of the sample and of the float result
    // costs up to three levels.
    EXPECT_TRUE(testsupport::ImagesNear(source, Apply(MP_calcPixelWaveDistort, source, *WaveRecord(0.0f, 0.0f, 0.0f)),
                                        3.0));
    // Zoom slider at its end: twice the size about the middle.
    const ImageRGB16 zoomed = Apply(MP_calcPixelWaveDistort, source, *WaveRecord(0.0f, 1.0f, 0.0f));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            float e[3];
            MP_tex2D16intBilinear((float)((x / 40.0 - 0.5) * 0.5 + 0.5) * 40.0f,
                                  (float)((y / 30.0 - 0.5) * 0.5 + 0.5) * 30.0f, 40, 30, source.data(), e);
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(zoomed.at(x, y, c), e[c] * 65535.0, 2.0) << x << "," << y;
        }
}

TEST_F(GlassWave, WaveDistortReflectionsBrightenWhereTheCurveIsOn)
{
    // The ripple's brightness lies in 1.001 .. 1.501: with the curve at 1
    // every pixel brightens by that much (until it reaches white).
    const ImageRGB16 source = Planes(40, 30);
    const ImageRGB16 out = Apply(MP_calcPixelWaveDistort, source, *WaveRecord(0.0f, 0.0f, 1.0f));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            for (int c = 0; c < 3; ++c) {
                const double s = source.at(x, y, c);
                ASSERT_GE(out.at(x, y, c), std::min(65535.0, s * 1.001) - 3.0) << x << "," << y;
                ASSERT_LE(out.at(x, y, c), std::min(65535.0, s * 1.501) + 3.0) << x << "," << y;
            }
}

TEST_F(GlassWave, WaveDistortMovesWithTheAnimationCounter)
{
    const ImageRGB16 source = Planes(40, 30);
    auto p = WaveRecord(0.5f, 0.0f, 0.5f);
    const ImageRGB16 still = Apply(MP_calcPixelWaveDistort, source, *p);
    EXPECT_TRUE(Apply(MP_calcPixelWaveDistort, source, *p).pixels == still.pixels);
    EXPECT_FALSE(testsupport::ImagesNear(source, still, 100.0)); // the waves displace
    p->anim_count = 3.0f;
    EXPECT_FALSE(Apply(MP_calcPixelWaveDistort, source, *p).pixels == still.pixels);
}

TEST_F(GlassWave, WaveDistortPlainAndBlendedAgreeOnlyOnAStillImage)
{
    // The blended worker's animation factors are rounded versions of the
    // plain worker's: at counter 0 both give one picture (an opacity a hair
    // below 100 % takes the blended worker), in an animation they drift apart.
    const ImageRGB16 source = Planes(40, 30);
    auto plain = WaveRecord(0.5f, 0.0f, 0.5f);
    auto blended = WaveRecord(0.5f, 0.0f, 0.5f);
    blended->p[6][1] = 99.999f;
    EXPECT_TRUE(testsupport::ImagesNear(Apply(MP_calcPixelWaveDistort, source, *plain),
                                        Apply(MP_calcPixelWaveDistort, source, *blended), 1.0));
    plain->anim_count = blended->anim_count = 40.0f;
    EXPECT_FALSE(testsupport::ImagesNear(Apply(MP_calcPixelWaveDistort, source, *plain),
                                         Apply(MP_calcPixelWaveDistort, source, *blended), 100.0));
}

} // namespace GlassWave_test
