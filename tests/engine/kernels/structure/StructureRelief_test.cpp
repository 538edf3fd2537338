// The relief structures against their formulas: the pass-through without
// emboss or shift, embossing by dark and bright texels, the shift direction,
// the paper tint, the metal light, the puzzle table and tiling, the slot the
// "Typ" slider selects, the blended worker, and the stone's direct path and
// failed rotation.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace StructureRelief_test
{
namespace
{
using testsupport::ImageRGB16;
using testsupport::KernelDriver;

struct SRelief
{
    const char *name;
    KernelDriver driver;
    int firstSlot;
    int lastSlot;
    int embossRow;  // Prägung
    int blurRow;    // Unschärfe, -1 without
    int comboRow;
};
const SRelief kCloth = {"Cloth", MP_calcPixelStructureCloth, 4, 10, 2, 3, 4};
const SRelief kLinen = {"Linen", MP_calcPixelStructureLinen, 46, 52, 2, 3, 4};
const SRelief kCrack = {"Crack", MP_calcPixelStructureCrack, 11, 17, 2, 3, 4};
const SRelief kStone = {"Stone", MP_calcPixelStructureStone, 200, 227, 2, 3, 6};
const SRelief kPaper = {"Paper", MP_calcPixelStructurePaper, 18, 24, 2, -1, 4};
const SRelief kMetal = {"Metal", MP_calcPixelStructureMetal, 25, 31, 2, 3, 5};
const SRelief kWave = {"Wave", MP_calcPixelStructureWave, 400, 403, 1, 2, 4};
const SRelief kPuzzle = {"Puzzle", MP_calcPixelStructurePuzzle, 33, 39, 2, -1, 4};
const SRelief kAll[] = {kCloth, kLinen, kCrack, kStone, kPaper, kMetal, kWave, kPuzzle};

constexpr uint16_t kUnwritten = 0xA5A5;

class StructureRelief : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override
    {
        for (const SRelief &r : kAll)
            for (int slot = r.firstSlot; slot <= r.lastSlot; ++slot)
                MP_UI_FreeTexture(slot);
    }

    // An 8-bit RGB texture in `slot`: (r, g, b) everywhere.
    static void flatTexture(int slot, int size, uint8_t r, uint8_t g, uint8_t b)
    {
        MP_UI_FreeTexture(slot);
        ASSERT_EQ(MP_UI_AllocTexture(slot, size, size, 3, 0), MP_SUCCESS);
        uint8_t *t = MP_GetTextureData(slot);
        for (int i = 0; i < size * size; ++i) {
            t[3 * i] = r;
            t[3 * i + 1] = g;
            t[3 * i + 2] = b;
        }
    }
    // A seeded texture in every slot of the operator.
    static void noiseTextures(const SRelief &r)
    {
        for (int slot = r.firstSlot; slot <= r.lastSlot; ++slot) {
            MP_UI_FreeTexture(slot);
            ASSERT_EQ(MP_UI_AllocTexture(slot, 16, 12, 3, 0), MP_SUCCESS);
            uint8_t *t = MP_GetTextureData(slot);
            for (int i = 0; i < 16 * 12 * 3; ++i)
                t[i] = (uint8_t)((i * 7919 + slot * 31) >> 2);
        }
    }

    // Full opacity, Feinheit at its low end, light positions at the centre.
    static std::unique_ptr<MP_Params> record(const SRelief &r)
    {
        auto p = testsupport::KernelTestRecord();
        p->p[r.comboRow][1] = 100.0f;
        for (int row = 0; row < r.comboRow; ++row)
            p->p[row][1] = 0.5f; // the position rows' y; sliders read only entry 0
        if (r.driver == MP_calcPixelStructureStone || r.driver == MP_calcPixelStructureMetal)
            p->p[r.driver == MP_calcPixelStructureStone ? 5 : 4][0] = 0.5f;
        if (r.driver == MP_calcPixelStructureWave || r.driver == MP_calcPixelStructurePuzzle)
            p->p[3][0] = 0.5f;
        return p;
    }

    static int run(const SRelief &r, const ImageRGB16 &source, const MP_Params &params, ImageRGB16 &out)
    {
        auto copy = std::make_unique<MP_Params>(params);
        return r.driver(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                        copy.get());
    }
    static ImageRGB16 apply(const SRelief &r, const ImageRGB16 &source, const MP_Params &params)
    {
        ImageRGB16 out(source.width, source.height, 3, kUnwritten);
        EXPECT_EQ(run(r, source, params, out), MP_SUCCESS);
        return out;
    }
};

// Without emboss and shift the image passes through the float round trip:
// every channel exact or one step lower.
TEST_F(StructureRelief, WithoutEmbossOrShiftTheSourcePassesThrough)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(33, 27, 5u);
    for (const SRelief &r : {kCloth, kLinen, kCrack, kStone, kPaper, kMetal, kWave}) {
        SCOPED_TRACE(r.name);
        noiseTextures(r);
        auto p = record(r);
        p->p[0][0] = 0.5f;
        if (r.embossRow != 1)
            p->p[1][0] = 0.3f; // Feinheit
        if (r.blurRow >= 0)
            // The lit reliefs shift by Q D: with Prägung 0 any Unschärfe stays put.
            p->p[r.blurRow][0] = r.driver == MP_calcPixelStructureMetal || r.driver == MP_calcPixelStructureWave
                                     ? 0.7f
                                     : 0.0f;
        const ImageRGB16 out = apply(r, source, *p);
        for (size_t i = 0; i < out.pixels.size(); ++i) {
            const int d = (int)source.pixels[i] - (int)out.pixels[i];
            ASSERT_TRUE(d == 0 || d == 1) << "value " << i << ": " << source.pixels[i] << " -> " << out.pixels[i];
        }
    }
}

// Full emboss on a flat image: the darkest texel blackens, the brightest
// (g = 65280 / 65535) multiplies by 1 - P + k P g, clipped at 65535.
TEST_F(StructureRelief, FullEmbossFollowsTheTexelBrightness)
{
    struct SCase
    {
        SRelief relief;
        uint8_t texel;
        uint16_t value;
        float expected;
    };
    const float g = 65280.0f / 65535.0f;
    const SCase cases[] = {
        {kCloth, 0, 40000, 0.0f},
        {kCloth, 255, 30000, 30000.0f * 1.8f * g},  // 1.793
        {kCloth, 255, 40000, 65535.0f},             // clipped
        {kCrack, 255, 30000, 30000.0f * 1.8f * g},
        {kStone, 0, 40000, 0.0f},
        {kStone, 255, 20000, 20000.0f * 2.5f * g},  // 2.49
        {kStone, 255, 30000, 65535.0f},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(std::string(c.relief.name) + " texel " + std::to_string(c.texel));
        flatTexture(c.relief.firstSlot, 8, c.texel, c.texel, c.texel);
        auto p = record(c.relief);
        p->p[c.relief.embossRow][0] = 1.0f;
        p->p[c.relief.blurRow][0] = 0.5f;
        const ImageRGB16 out = apply(c.relief, testsupport::MakeFlatRGB16(20, 16, c.value, c.value, c.value), *p);
        for (uint16_t v : out.pixels)
            ASSERT_NEAR(v, c.expected, 1.0f);
    }
}

// A black texel moves the sampling point by -D along the diagonal: pixel (x,
// y) shows the source at (x + D, y - D), D = 20 pixels at full Unschärfe.
TEST_F(StructureRelief, BlackTexelsShiftTheSourceByMinusD)
{
    flatTexture(4, 8, 0, 0, 0);
    ImageRGB16 source(64, 48, 3);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x)
            for (int c = 0; c < 3; ++c)
                source.at(x, y, c) = (uint16_t)(x * 1000 + y * 10 + c);
    auto p = record(kCloth);
    p->p[3][0] = 1.0f;
    const ImageRGB16 out = apply(kCloth, source, *p);
    for (int y = 20; y < source.height; ++y)
        for (int x = 0; x + 20 < source.width; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out.at(x, y, c), source.at(x + 20, y - 20, c), 1) << x << "," << y;
}

// Paper with a red tint: red takes 1.5 P T.g + 1 - P, green and blue about
// 0.5 P T.g + 1 - P (their tint 0.001); texels 128 give T.g = 32768 / 65535.
TEST_F(StructureRelief, PaperTintGivesTheStrongestChannelTheMostTexture)
{
    flatTexture(18, 8, 128, 128, 128);
    auto p = record(kPaper);
    p->p[2][0] = 1.0f;
    p->p[3][2] = 1.0f;
    p->p[3][3] = 0.0f;
    p->p[3][4] = 0.0f;
    const ImageRGB16 out = apply(kPaper, testsupport::MakeFlatRGB16(24, 18, 40000, 40000, 40000), *p);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            ASSERT_NEAR(out.at(x, y, 0), 30000, 1);
            ASSERT_NEAR(out.at(x, y, 1), 10020, 1);
            ASSERT_NEAR(out.at(x, y, 2), 10020, 1);
        }
}

// A level metal texel at full Prägung: F = 0.6 + L^2, L = 1 with the light at
// the centre and 1 / sqrt(1.125) with it at (0.75, 0.25).
TEST_F(StructureRelief, MetalLightsALevelReliefByTheLambertTerm)
{
    flatTexture(25, 8, 128, 128, 128);
    const struct
    {
        float x, y;
        float expected;
    } cases[] = {{0.5f, 0.5f, 48000.0f}, {0.75f, 0.25f, 44667.0f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        auto p = record(kMetal);
        p->p[2][0] = 1.0f;
        p->p[3][0] = 0.25f;
        p->p[4][0] = c.x;
        p->p[4][1] = c.y;
        const ImageRGB16 out = apply(kMetal, testsupport::MakeFlatRGB16(20, 20, 30000, 30000, 30000), *p);
        for (uint16_t v : out.pixels)
            ASSERT_NEAR(v, c.expected, 1.0f);
    }
}

// Prägung 0 makes the puzzle's table 1.2 everywhere: 20 % brighter, clipped.
TEST_F(StructureRelief, PuzzleWithoutEmbossBrightensByAFifth)
{
    noiseTextures(kPuzzle);
    for (const auto &c : {std::pair<uint16_t, uint16_t>{50000, 60000}, {60000, 65535}, {1000, 1200}}) {
        const ImageRGB16 out =
            apply(kPuzzle, testsupport::MakeFlatRGB16(17, 13, c.first, c.first, c.first), *record(kPuzzle));
        for (uint16_t v : out.pixels)
            ASSERT_EQ(v, c.second) << "from " << c.first;
    }
}

// Feinheit 0 lays one texture over the image, 1 four across each side: the
// fine result at (x, y) is the coarse one at (4x mod W, 4y mod H).
TEST_F(StructureRelief, PuzzleFeinheitLaysOneOrFourTexturesAcross)
{
    MP_UI_FreeTexture(33);
    ASSERT_EQ(MP_UI_AllocTexture(33, 16, 16, 3, 0), MP_SUCCESS);
    uint8_t *t = MP_GetTextureData(33);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            t[(y * 16 + x) * 3] = (uint8_t)(x * 16);
            t[(y * 16 + x) * 3 + 1] = 128;
            t[(y * 16 + x) * 3 + 2] = (uint8_t)(y * 16);
        }
    const ImageRGB16 source = testsupport::MakeFlatRGB16(64, 64, 40000, 40000, 40000);
    auto p = record(kPuzzle);
    p->p[2][0] = 1.0f;
    p->p[3][0] = 0.9f;
    p->p[3][1] = 0.1f;
    const ImageRGB16 coarse = apply(kPuzzle, source, *p);
    p->p[1][0] = 1.0f;
    const ImageRGB16 fine = apply(kPuzzle, source, *p);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(fine.at(x, y, 0), coarse.at((4 * x) % 64, (4 * y) % 64, 0)) << x << "," << y;
    // One texture: the coarse light changes along the whole width.
    EXPECT_NE(coarse.at(8, 8, 0), coarse.at(40, 8, 0));
}

// "Typ" at its top reads the last slot: empty, the operator fails without
// writing; lower it reads another slot and succeeds.
TEST_F(StructureRelief, TypAtTheTopSelectsTheLastSlot)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(12, 9, 3u);
    for (const SRelief &r : kAll) {
        SCOPED_TRACE(r.name);
        noiseTextures(r);
        MP_UI_FreeTexture(r.lastSlot);
        auto p = record(r);
        p->p[0][0] = 1.0f;
        ImageRGB16 out(source.width, source.height, 3, kUnwritten);
        EXPECT_EQ(run(r, source, *p, out), MP_OUTOFMEMORY);
        EXPECT_TRUE(out.pixels == ImageRGB16(source.width, source.height, 3, kUnwritten).pixels);
        p->p[0][0] = 0.9f;
        EXPECT_EQ(run(r, source, *p, out), MP_SUCCESS);
    }
}

// At 50 % opacity the blended worker mixes source and effect: a black
// (fully embossed) effect halves the image.
TEST_F(StructureRelief, HalfOpacityMixesSourceAndEffect)
{
    for (const SRelief &r : {kCloth, kStone}) {
        SCOPED_TRACE(r.name);
        flatTexture(r.firstSlot, 8, 0, 0, 0);
        auto p = record(r);
        p->p[r.embossRow][0] = 1.0f;
        p->p[r.comboRow][1] = 50.0f;
        const ImageRGB16 source = testsupport::MakeNoiseRGB16(15, 11, 9u);
        const ImageRGB16 out = apply(r, source, *p);
        for (size_t i = 0; i < out.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], source.pixels[i] * 0.5f, 1.0f);
    }
}

// Below Unschärfe 0.001 the stone writes straight into the destination, each
// pixel from its own source pixel: the same bytes as Unschärfe 0, in place
// as out of place, at every thread count.
TEST_F(StructureRelief, StoneDirectPathReadsOnlyItsOwnPixel)
{
    noiseTextures(kStone);
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(37, 29, 11u);
    auto p = record(kStone);
    p->p[2][0] = 0.7f;
    p->p[4][0] = 0.3f;
    const ImageRGB16 still = apply(kStone, source, *p);
    p->p[3][0] = 0.0005f;
    EXPECT_TRUE(apply(kStone, source, *p).pixels == still.pixels);
    for (int blend = 0; blend < 2; ++blend) {
        p->p[6][1] = blend ? 60.0f : 100.0f;
        EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(testsupport::BytesOf(source.pixels),
                                                         [&](const void *s, void *d) {
                                                             auto copy = std::make_unique<MP_Params>(*p);
                                                             return MP_calcPixelStructureStone(
                                                                 source.width, source.height,
                                                                 static_cast<uint16_t *>(const_cast<void *>(s)),
                                                                 static_cast<uint16_t *>(d), 6, 6, copy.get());
                                                         }));
        EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return testsupport::BytesOf(apply(kStone, source, *p).pixels); }));
    }
}

int g_granted = 0;  // work memory requests still granted
int g_requests = 0; // requests seen
bool countingGate()
{
    ++g_requests;
    return g_granted-- > 0;
}

// Every work memory request refused in turn, the texture rotation's among
// them (the second, after the texture copy): -1 with the destination as it
// was and nothing kept, or the normal result.
TEST_F(StructureRelief, StoneFailsCleanlyWhereverMemoryRunsOut)
{
    noiseTextures(kStone);
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(21, 15, 4u);
    for (float blur : {0.0f, 0.4f}) {
        SCOPED_TRACE("Unschärfe " + std::to_string(blur));
        auto p = record(kStone);
        p->p[2][0] = 0.6f;
        p->p[3][0] = blur;
        p->p[4][0] = 0.5f;
        const ImageRGB16 expected = apply(kStone, source, *p);
        g_requests = 0;
        g_granted = 1000;
        MP_SetWorkMemoryGate(countingGate);
        apply(kStone, source, *p);
        const int requests = g_requests;
        ASSERT_GE(requests, 2);
        for (int granted = 0; granted <= requests; ++granted) {
            SCOPED_TRACE("granted " + std::to_string(granted));
            const size_t inUse = MP_GetWorkMemoryInUse();
            ImageRGB16 inPlace = source;
            g_granted = granted;
            const int code = run(kStone, inPlace, *p, inPlace);
            EXPECT_EQ(MP_GetWorkMemoryInUse(), inUse);
            if (granted < requests) {
                EXPECT_EQ(code, MP_OUTOFMEMORY);
                EXPECT_TRUE(inPlace.pixels == source.pixels);
            } else {
                EXPECT_EQ(code, MP_SUCCESS);
                EXPECT_TRUE(inPlace.pixels == expected.pixels);
            }
        }
        MP_SetWorkMemoryGate(nullptr);
    }
}

} // namespace

} // namespace StructureRelief_test
