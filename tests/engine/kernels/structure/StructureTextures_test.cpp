// The texture operators that do not tint their texture (dust, film frame,
// projection, texture vignette) and the virtual-detail micro-structure:
// the settings that leave the image alone, what the effect does where it
// acts, repeatability, and the empty slot.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace StructureTextures_test
{
namespace
{
using testsupport::ImageRGB16;
using testsupport::KernelDriver;

constexpr int kDustSlot = 61;
constexpr int kFrameSlot = 300;
constexpr int kSurfaceSlot = 340;
constexpr int kVignetteSlot = 240;
constexpr int kMicroSlot = 1000; // category 0: grey, red, yellow, green, cyan, blue, purple

class StructureTextures : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override
    {
        for (int slot : m_slots)
            MP_UI_FreeTexture(slot);
    }

    // An 8-bit RGB texture of size x size, texel (x, y) channel c = texel(x, y, c).
    void install8(int slot, int size, const std::function<uint8_t(int, int, int)> &texel)
    {
        ASSERT_EQ(MP_UI_AllocTexture(slot, size, size, 3, 0), MP_SUCCESS);
        uint8_t *t = MP_GetTextureData(slot);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                for (int c = 0; c < 3; ++c)
                    t[(y * size + x) * 3 + c] = texel(x, y, c);
        m_slots.push_back(slot);
    }
    void installUniform(int slot, uint8_t v)
    {
        install8(slot, 16, [v](int, int, int) { return v; });
    }

    // A dust atlas: white background, in every tile a dark disc.
    void installAtlas(int slot, int size = 512)
    {
        ASSERT_EQ(MP_UI_AllocTexture(slot, size, size, 6, 0), MP_SUCCESS);
        auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(slot));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int dx = x % 128 - 64, dy = y % 128 - 64;
                const uint16_t v = dx * dx + dy * dy < 48 * 48 ? 8000 : 65535;
                for (int c = 0; c < 3; ++c)
                    t[((size_t)y * size + x) * 3 + c] = v;
            }
        m_slots.push_back(slot);
    }

    // The seven textures of micro-structure category 0: 128 (no pattern)
    // except the bands in `patterned`, which get a busy pattern.
    void installMicro(const std::vector<int> &patterned)
    {
        for (int band = 0; band < 7; ++band) {
            const bool busy = std::find(patterned.begin(), patterned.end(), band) != patterned.end();
            install8(kMicroSlot + band, 64, [busy](int x, int y, int) {
                return busy ? (uint8_t)((x * 37 + y * 91 + x * y) & 255) : (uint8_t)128;
            });
        }
    }

    std::vector<int> m_slots;
};

// Records at the operators' defaults where they matter, full opacity.
std::unique_ptr<MP_Params> microRecord(float strength)
{
    auto p = testsupport::KernelTestRecord();
    p->p[1][0] = strength;
    for (int k = 2; k <= 8; ++k)
        p->p[k][0] = 0.5f;
    p->p[9][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> dustRecord(float size, float intensity)
{
    auto p = testsupport::KernelTestRecord();
    p->p[1][0] = 0.4f;
    p->p[2][0] = size;
    p->p[3][0] = intensity;
    p->p[4][0] = 0.5f;
    p->p[5][0] = p->p[5][1] = 0.5f;
    p->p[6][1] = 100.0f;
    return p;
}

int MaxDifference(const ImageRGB16 &a, const ImageRGB16 &b)
{
    int most = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        most = std::max(most, std::abs((int)a.pixels[i] - (int)b.pixels[i]));
    return most;
}

int ChangedValues(const ImageRGB16 &a, const ImageRGB16 &b, int tolerance)
{
    int changed = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        changed += std::abs((int)a.pixels[i] - (int)b.pixels[i]) > tolerance ? 1 : 0;
    return changed;
}

// A checker of one colour at two brightnesses (cells of one pixel), so that
// every pixel has a rough neighbourhood.
ImageRGB16 BrightnessChecker(float r, float g, float b)
{
    ImageRGB16 image(24, 24, 3);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const float v = (x + y) % 2 == 0 ? 0.35f : 0.85f;
            image.at(x, y, 0) = (uint16_t)(r * v * 65535.0f);
            image.at(x, y, 1) = (uint16_t)(g * v * 65535.0f);
            image.at(x, y, 2) = (uint16_t)(b * v * 65535.0f);
        }
    return image;
}

// Where the micro-structure adds nothing, the colour comes back through the
// HSV round trip only.
TEST_F(StructureTextures, MicroStructureKeepsTheColourWhereItAddsNothing)
{
    struct SCase
    {
        const char *why;
        bool patterned;
        float strength;
        bool flat;
    };
    const SCase cases[] = {
        {"strength 0", true, 0.0f, false},
        {"flat surroundings: roughness 0", true, 1.0f, true},
        {"every texture 128: pattern 0", false, 1.0f, false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.why);
        installMicro(c.patterned ? std::vector<int>{0, 1, 2, 3, 4, 5, 6} : std::vector<int>{});
        const ImageRGB16 source = c.flat ? testsupport::MakeFlatRGB16(20, 16, 40000, 21000, 9000)
                                         : testsupport::MakeNoiseRGB16(20, 16, 5u);
        const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelAddMicroStructure, source, *microRecord(c.strength));
        EXPECT_LE(MaxDifference(out, source), 1);
        TearDown();
        m_slots.clear();
    }
}

// A pixel takes the patterns of the bands whose hue window holds it, and
// the grey pattern by its lack of saturation.
TEST_F(StructureTextures, MicroStructureAppliesOnlyTheBandsOfThePixelsHue)
{
    struct SCase
    {
        const char *why;
        int band;
        float rgb[3];
        bool changed;
    };
    const SCase cases[] = {
        {"yellow pattern, hue 0: red only", 2, {1.0f, 0.0f, 0.0f}, false},
        {"yellow pattern, hue 30: red and yellow", 2, {1.0f, 0.5f, 0.0f}, true},
        {"grey pattern, grey checker", 0, {1.0f, 1.0f, 1.0f}, true},
        {"grey pattern, saturated checker", 0, {0.0f, 1.0f, 0.0f}, false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.why);
        installMicro({c.band});
        const ImageRGB16 source = BrightnessChecker(c.rgb[0], c.rgb[1], c.rgb[2]);
        const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelAddMicroStructure, source, *microRecord(1.0f));
        if (c.changed)
            EXPECT_GT(ChangedValues(out, source, 64), (int)source.pixels.size() / 4);
        else
            EXPECT_LE(MaxDifference(out, source), 1);
        TearDown();
        m_slots.clear();
    }
}

// The category slider at its top selects the last category (slots 1049 ..
// 1055), not slots past the loaded ones.
TEST_F(StructureTextures, MicroStructureSliderTopReadsTheLastCategory)
{
    for (int band = 0; band < 7; ++band)
        install8(1049 + band, 64, [](int x, int y, int) { return (uint8_t)((x * 37 + y * 91 + x * y) & 255); });
    auto record = microRecord(1.0f);
    record->p[0][0] = 1.0f;
    const ImageRGB16 source = BrightnessChecker(0.3f, 0.3f, 0.3f);
    const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelAddMicroStructure, source, *record);
    EXPECT_GT(ChangedValues(source, out, 0), 0) << "the last category's pattern is applied";
}

// A texture of the category missing, or an atlas too small or missing: -1,
// and neither a destination nor an in-place image is touched.
TEST_F(StructureTextures, MissingTextureLeavesTheImageUntouched)
{
    // Micro-structure category 2 with one of its slots (1014 .. 1020) empty.
    for (int slot = 1014; slot <= 1020; ++slot)
        if (slot != 1017)
            installUniform(slot, 128);
    installAtlas(kDustSlot + 1, 256); // below the 512 x 512 the tiles need
    struct SCase
    {
        const char *why;
        KernelDriver driver;
        std::unique_ptr<MP_Params> record;
    };
    std::vector<SCase> cases;
    cases.push_back({"micro-structure, category 2", MP_calcPixelAddMicroStructure, microRecord(1.0f)});
    cases.back().record->p[0][0] = 2.0f * 7.0f / 55.0f;
    cases.push_back({"dust, empty slot", MP_calcPixelStructureDust, dustRecord(0.5f, 1.0f)});
    cases.push_back({"dust, small atlas", MP_calcPixelStructureDust, dustRecord(0.5f, 1.0f)});
    cases.back().record->p[0][0] = 1.0f / 6.0f;
    cases.push_back({"film frame", MP_calcPixelStructureFilmframe, testsupport::KernelTestRecord()});
    cases.push_back({"projection", MP_calcPixelStructureProjection, testsupport::KernelTestRecord()});
    cases.push_back({"vignette", MP_calcPixelStructureVignette, testsupport::KernelTestRecord()});
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(12, 9, 3u);
    for (SCase &c : cases) {
        SCOPED_TRACE(c.why);
        ImageRGB16 destination(12, 9, 3, 0xA5A5);
        const ImageRGB16 untouched = destination;
        ImageRGB16 inPlace = source;
        EXPECT_EQ(c.driver(12, 9, const_cast<uint16_t *>(source.data()), destination.data(), 6, 6, c.record.get()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(c.driver(12, 9, inPlace.data(), inPlace.data(), 6, 6, c.record.get()), MP_OUTOFMEMORY);
        EXPECT_TRUE(destination.pixels == untouched.pixels);
        EXPECT_TRUE(inPlace.pixels == source.pixels);
    }
}

// Intensität in the middle (f = 0) and Größe 0 leave the image exactly as
// it was; otherwise the same record always stamps the same dust, darker for
// black dust and lighter for white.
TEST_F(StructureTextures, DustStampsRepeatablyAndOnlyWhenItShould)
{
    installAtlas(kDustSlot);
    const ImageRGB16 source = testsupport::MakeGradientRGB16(64, 48, 30000, 20000);
    EXPECT_TRUE(testsupport::ApplyKernel(MP_calcPixelStructureDust, source, *dustRecord(1.0f, 0.5f)).pixels ==
                source.pixels);
    EXPECT_TRUE(testsupport::ApplyKernel(MP_calcPixelStructureDust, source, *dustRecord(0.0f, 1.0f)).pixels ==
                source.pixels);

    for (const float intensity : {1.0f, 0.0f}) {
        SCOPED_TRACE(intensity == 1.0f ? "black dust" : "white dust");
        const auto record = dustRecord(1.0f, intensity);
        const ImageRGB16 first = testsupport::ApplyKernel(MP_calcPixelStructureDust, source, *record);
        const ImageRGB16 second = testsupport::ApplyKernel(MP_calcPixelStructureDust, source, *record);
        EXPECT_TRUE(first.pixels == second.pixels);
        EXPECT_GT(ChangedValues(first, source, 0), 100);
        for (size_t i = 0; i < source.pixels.size(); ++i)
            ASSERT_TRUE(intensity == 1.0f ? first.pixels[i] <= source.pixels[i] : first.pixels[i] >= source.pixels[i])
                << "value " << i;
    }
}

// The blended path stamps into the work image and lays it over the source:
// at 50 % opacity half-way between the source and the plain result.
TEST_F(StructureTextures, DustAtHalfOpacityLiesHalfWay)
{
    installAtlas(kDustSlot);
    const ImageRGB16 source = testsupport::MakeGradientRGB16(64, 48, 30000, 20000);
    auto record = dustRecord(1.0f, 1.0f);
    const ImageRGB16 plain = testsupport::ApplyKernel(MP_calcPixelStructureDust, source, *record);
    record->p[6][1] = 50.0f;
    const ImageRGB16 half = testsupport::ApplyKernel(MP_calcPixelStructureDust, source, *record);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        ASSERT_NEAR((int)half.pixels[i], ((int)source.pixels[i] + (int)plain.pixels[i]) / 2, 2) << "value " << i;
}

// Film frame at Intensität 0 returns the source; at full intensity a white
// frame texel multiplies by 255 / 255.99.
TEST_F(StructureTextures, FilmframeMultipliesByTheFrame)
{
    installUniform(kFrameSlot, 255);
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(17, 13, 9u);
    auto p = testsupport::KernelTestRecord();
    p->p[2][1] = 100.0f;
    EXPECT_LE(MaxDifference(testsupport::ApplyKernel(MP_calcPixelStructureFilmframe, source, *p), source), 1);
    p->p[1][0] = 1.0f;
    const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelStructureFilmframe, source, *p);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        ASSERT_NEAR(out.pixels[i], source.pixels[i] * (65280.0 / 65535.0), 1.0) << "value " << i;
}

// Perspektive 100 %, a black surface (depth 0): the photograph at full size,
// turned by 180 degrees with Spiegelung on, times the exposure 0.9; the first
// row and column map just outside it and stay black.
TEST_F(StructureTextures, ProjectionOnAFlatSurfaceTurnsThePhotograph)
{
    installUniform(kSurfaceSlot, 0);
    const int w = 23, h = 17;
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(w, h, 11u);
    auto p = testsupport::KernelTestRecord();
    p->p[1][0] = 1.0f; // Belichtung
    p->p[2][0] = 1.0f; // Perspektive
    p->p[3][0] = 1.0f; // Spiegelung
    p->p[4][1] = 100.0f;
    ImageRGB16 out = source; // in place, as the pipeline runs it
    ASSERT_EQ(MP_calcPixelStructureProjection(w, h, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const double expected = x == 0 || y == 0 ? 0.0 : 0.9 * source.at(w - x, h - y, c);
                ASSERT_NEAR(out.at(x, y, c), expected, 1.0) << x << "," << y << " channel " << c;
            }
}

// A uniform vignette texture: the slider's middle leaves the image exactly,
// 100 % turns texels darker than half black, -100 % triples the pixel under
// a black texel, up to full scale.
TEST_F(StructureTextures, VignetteScalesByTheTexture)
{
    struct SCase
    {
        const char *why;
        uint8_t texel;
        float slider;
        double factor; // < 0: unchanged exactly
    };
    const SCase cases[] = {
        {"slider in the middle", 40, 0.5f, -1.0},
        {"100 %, texel 127", 127, 1.0f, 0.0},
        {"-100 %, black texel", 0, 0.0f, 3.0},
    };
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(19, 14, 4u);
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.why);
        installUniform(kVignetteSlot, c.texel);
        auto p = testsupport::KernelTestRecord();
        p->p[1][0] = c.slider;
        p->p[2][0] = 0.3f;
        p->p[3][0] = p->p[3][1] = 0.5f;
        p->p[4][1] = 100.0f;
        const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelStructureVignette, source, *p);
        if (c.factor < 0.0) {
            EXPECT_TRUE(out.pixels == source.pixels);
        } else {
            for (size_t i = 0; i < source.pixels.size(); ++i)
                ASSERT_EQ(out.pixels[i], (uint16_t)std::min(65535.0, source.pixels[i] * c.factor)) << "value " << i;
        }
        TearDown();
        m_slots.clear();
    }
}
} // namespace

} // namespace StructureTextures_test
