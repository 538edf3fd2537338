// The edge-blending methods of the texture creation over 1024 x 1024 images,
// the stencil search and copy replaced by recording fakes.
#include "mainwindow/TextureSeams.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_StencilPreset.h"
#include "engine/runtime/core/MP_ReturnCodes.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace TextureSeams_test
{
namespace
{
// Every image in these tests is a square of this side with three interleaved 16-bit channels per
// pixel.
constexpr int N = kTextureSide;
using Image = std::vector<uint16_t>;

// Index of a channel in row-major order: x = 1, y = 2, c = 1 gives (2 * 1024 + 1) * 3 + 1 = 6148.
// The non-const version returns a reference, so it also serves for writing.
uint16_t &At(Image &image, int x, int y, int c) { return image[((size_t)y * N + x) * 3 + c]; }
uint16_t At(const Image &image, int x, int y, int c) { return image[((size_t)y * N + x) * 3 + c]; }

// Every pixel tells where it came from: red the column, green the row.
Image CoordinateImage()
{
    Image image((size_t)N * N * 3);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
        {
            // The factor 64 keeps each column distinct and inside 16 bits: column 1023 gives 65472
            // and column 512 gives 32768, the value the stencil tests look for after a shift.
            At(image, x, y, 0) = uint16_t(x * 64);
            At(image, x, y, 1) = uint16_t(y * 64);
            At(image, x, y, 2) = uint16_t((x * 7 + y * 13) & 0xffff);
        }
    return image;
}

// The plain reference for a wrapping shift: each target pixel is fetched from dx to the right and
// dy below. Offsets must not be negative, because % would then give a negative index. Two shifts
// by 512 restore the image.
Image Shifted(const Image &src, int dx, int dy)
{
    Image dst(src.size());
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            for (int c = 0; c < 3; ++c)
                At(dst, x, y, c) = At(src, (x + dx) % N, (y + dy) % N, c);
    return dst;
}

class TextureSeams : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

TEST_F(TextureSeams, HalfShiftsMoveByHalfTheSideAndWrap)
{
    Image p = CoordinateImage();
    Image q(p.size());
    // Shifting the rows moves the picture in y and shifting the columns moves it in x, hence dx =
    // 0 for the rows-only case.
    struct
    {
        bool rows, columns;
        int dx, dy;
    } const cases[] = {{true, true, 512, 512}, {true, false, 0, 512}, {false, true, 512, 0}};
    for (const auto &c : cases)
    {
        HalfShiftTexture(p.data(), q.data(), c.rows, c.columns);
        EXPECT_EQ(q, Shifted(p, c.dx, c.dy)) << c.rows << c.columns;
    }
}

// Mirror partners: a pixel and the one across the centre line. Columns (or
// rows) 0 and 1023 differ, 511 and 512 differ too; the other direction is
// constant, so the second pass changes nothing and the first is seen alone.
TEST_F(TextureSeams, SymmetricBlendWeighsMirrorPixelsFromHalfAtTheBorderToAllAtTheCentre)
{
    // Weights are in units of 1/16384, so 8192 is one half and 16384 is the pixel alone.
    EXPECT_EQ(SymmetricTextureWeight(0), 8192);
    EXPECT_EQ(SymmetricTextureWeight(512), 16384);
    EXPECT_EQ(SymmetricTextureWeight(1023), 8554);

    for (bool alongRows : {true, false})
    {
        Image p((size_t)N * N * 3, 1000);
        for (int i = 0; i < N; ++i)
        {
            // Writes one value pair at position k of the tested direction, for line i of the
            // other. Blue is never set and stays 1000 everywhere.
            const auto set = [&](int k, uint16_t r, uint16_t g) {
                At(p, alongRows ? k : i, alongRows ? i : k, 0) = r;
                At(p, alongRows ? k : i, alongRows ? i : k, 1) = g;
            };
            set(0, 0, 1);
            set(1023, 49152, 2);
            set(511, 7, 7);
            set(512, 30000, 40000);
        }
        Image q(p.size());
        BlendTextureSymmetric(p.data(), q.data());
        const int mid = 300; // any row (or column) of the constant direction
        const auto out = [&](int k, int c) { return At(p, alongRows ? k : mid, alongRows ? mid : k, c); };
        // The partner of k is 1023 - k. At k = 0 both weigh 8192, so red is (0 + 49152) / 2 =
        // 24576, and green is 1.5, cut down to 1.
        EXPECT_EQ(out(0, 0), 24576) << "half of 0 and 49152";
        EXPECT_EQ(out(0, 1), 1) << "the floor of the mean of 1 and 2";
        // The partner's red is 0, so only the pixel's own share is left: 49152 / 16384 = 3, times
        // 8554.
        EXPECT_EQ(out(1023, 0), 3 * 8554) << "49152 weighted 8554 / 16384";
        EXPECT_EQ(out(512, 0), 30000) << "the centre keeps its pixel";
        EXPECT_EQ(out(512, 1), 40000);
        EXPECT_EQ(out(700, 2), 1000) << "equal partners stay";
    }
}

TEST_F(TextureSeams, RadialBlendKeepsTheCentreAndTakesTheShiftedImageAtTheBorders)
{
    Image p = CoordinateImage();
    // Both references are taken before the blend, which writes its result into p.
    const Image in = p;
    const Image shifted = Shifted(p, 512, 512);
    Image q(p.size());
    BlendTextureRadial(p.data(), q.data());

    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
        {
            const int n = 512 - y, m = 512 - x;
            // True within 256 pixels of the centre. Going straight up, n = 255 gives 260100, below
            // 262144, while n = 256 reaches the limit and is left out.
            if (4 * (n * n + m * m) < 512 * 512) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(At(p, x, y, c), At(in, x, y, c)) << x << "," << y;
            }
        }
    // Row 0 and column 0 lie at least 512 from the centre, where nothing of the input is left.
    for (int k = 0; k < N; ++k)
        for (int c = 0; c < 3; ++c)
        {
            ASSERT_EQ(At(p, k, 0, c), At(shifted, k, 0, c)) << "top row " << k;
            ASSERT_EQ(At(p, 0, k, c), At(shifted, 0, k, c)) << "left column " << k;
        }
    // Where the bottom row and the right column cross the axes.
    for (auto [x, y] : {std::pair{512, 1023}, std::pair{1023, 512}})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(At(p, x, y, c), (At(in, x, y, c) * 7131 + At(shifted, x, y, c) * (16384 - 7131)) >> 14)
                << x << "," << y;
}

TEST_F(TextureSeams, StencilListZigzagsAlongTheCentreCross)
{
    struct
    {
        float t;
        int steps;
    } const cases[] = {{0.03f, 25}, {0.05f, 15}, {0.06f, 12}, {0.1f, 7}};
    for (const auto &c : cases)
    {
        STextureStencils s;
        BuildTextureStencils(c.t, s);
        // Each step adds two stencils, one on the vertical line at an even index and one on the
        // horizontal line at the odd index after it.
        EXPECT_EQ(s.count, 2 * c.steps) << c.t;
        EXPECT_NEAR(s.y[0], 0.8f * c.t, 1e-6f) << "first along the vertical line";
        EXPECT_NEAR(s.x[2 * c.steps - 1], 1.0f - 0.8f * c.t, 1e-6f) << "last along the horizontal line";
    }
    STextureStencils s;
    BuildTextureStencils(0.1f, s);
    // For t = 0.1 the seven steps run from 0.08 to 0.92, 0.14 apart, so the second lies at 0.22.
    // Its sideways offset is 0.0043, to the right for the vertical line and upwards for the
    // horizontal one.
    EXPECT_NEAR(s.x[2], 0.5043f, 1e-4f);
    EXPECT_NEAR(s.y[2], 0.22f, 1e-6f);
    EXPECT_NEAR(s.x[3], 0.22f, 1e-6f);
    EXPECT_NEAR(s.y[3], 0.4957f, 1e-4f);
    EXPECT_FLOAT_EQ(s.r[3], 0.1f);
    EXPECT_LT(s.x[4], 0.5f) << "even steps lie left of the line";
    EXPECT_EQ(s.x[0], 0.5f) << "the zigzag starts on the line";
}

// The fakes keep what the engine was asked.
struct SSearch
{
    int count, index;
    float x, y, r;
    uint16_t firstRed, firstGreen; // Q's top-left pixel: shows the shift searched in
    bool defaultPreset;
};
struct SCopy
{
    int count;
    // A copy of the values, since the caller's array need not outlive the call.
    std::vector<float> sourceX;
    bool inPlace;
};
// The engine entries are plain function pointers with no room for a context, so the fakes record
// into globals that SetUp clears before each test.
std::vector<SSearch> g_searches;
std::vector<SCopy> g_copies;
int g_failingIndex = -1;

int FakeSearch(float, int count, int index, const float *x, const float *y, const float *r, int, int,
               const uint16_t *image, float *sourceX, float *sourceY)
{
    // The top-left red and green of a coordinate image give the column and row that were shifted
    // there, 32768 standing for 512.
    g_searches.push_back({count, index, x[index], y[index], r[index], image[0], image[1],
                          MP_StencilSearchPreset.m_iRings == 3});
    MP_UI_SetStencilPreset(99); // the next search must choose its preset again
    // Returns before the source position is written, so the caller's own marker for a missing
    // source has to survive.
    if (index == g_failingIndex)
        return -3;
    *sourceX = 0.25f;
    *sourceY = 0.75f;
    return 0;
}

int FakeCopy(int count, const float *, const float *, const float *, const float *sourceX, const float *,
             int, int, uint16_t *target, const uint16_t *source)
{
    // Records the call but leaves the pixels alone, so any difference left in the image comes from
    // the shifts around it.
    g_copies.push_back({count, std::vector<float>(sourceX, sourceX + count), source == target});
    return 0;
}

class StencilSeams : public TextureSeams
{
protected:
    void SetUp() override
    {
        TextureSeams::SetUp();
        g_searches.clear();
        g_copies.clear();
        g_failingIndex = -1;
    }
    // Empty entries take the fakes out again, so that tests running later cannot call them.
    void TearDown() override { MP_SetMaskEngineEntries({}); }
    static void Install(bool search, bool copy)
    {
        SMaskEngineEntries entries;
        entries.stencilCopyList = copy ? FakeCopy : nullptr;
        entries.stencilFindBestMatch = search ? FakeSearch : nullptr;
        MP_SetMaskEngineEntries(entries);
    }
};

TEST_F(StencilSeams, SearchesEveryStencilThenCopiesThemAndCoversTheTwoBorderCentres)
{
    Install(true, true);
    // Fails the second stencil of the long list. The two single searches at the end use index 0
    // and still succeed.
    g_failingIndex = 1;
    Image p = CoordinateImage();
    const Image input = p;
    Image q(p.size());
    ASSERT_EQ(BlendTextureStencilCopy(p.data(), q.data(), 0.1f), MP_SUCCESS);

    // Seven steps give 14 stencils on the cross, followed by one search for each of the two border
    // centres.
    ASSERT_EQ(g_searches.size(), 14u + 2u);
    for (int i = 0; i < 14; ++i)
    {
        EXPECT_EQ(g_searches[i].count, 14);
        EXPECT_EQ(g_searches[i].index, i);
        EXPECT_TRUE(g_searches[i].defaultPreset) << i;
        EXPECT_EQ(g_searches[i].firstRed, 512 * 64) << "searched in the fully shifted image";
        EXPECT_EQ(g_searches[i].firstGreen, 512 * 64);
    }
    EXPECT_NEAR(g_searches[2].x, 0.5043f, 1e-4f);
    for (int i : {14, 15})
    {
        EXPECT_EQ(g_searches[i].count, 1);
        EXPECT_EQ(g_searches[i].x, 0.5f);
        EXPECT_EQ(g_searches[i].y, 0.5f);
        EXPECT_FLOAT_EQ(g_searches[i].r, 0.1f);
        EXPECT_TRUE(g_searches[i].defaultPreset);
    }
    // With only the rows moved, the top-left pixel still comes from column 0 but from row 512; the
    // next search shows the reverse.
    EXPECT_EQ(g_searches[14].firstRed, 0) << "rows shifted only";
    EXPECT_EQ(g_searches[14].firstGreen, 512 * 64);
    EXPECT_EQ(g_searches[15].firstRed, 512 * 64) << "columns shifted only";
    EXPECT_EQ(g_searches[15].firstGreen, 0);

    ASSERT_EQ(g_copies.size(), 3u);
    EXPECT_EQ(g_copies[0].count, 14);
    EXPECT_EQ(g_copies[0].sourceX[1], -1.0f) << "a failed search leaves its stencil without a source";
    EXPECT_EQ(g_copies[0].sourceX[2], 0.25f);
    EXPECT_EQ(g_copies[1].count, 1);
    EXPECT_EQ(g_copies[2].count, 1);
    EXPECT_TRUE(g_copies[0].inPlace && g_copies[1].inPlace && g_copies[2].inPlace);
    EXPECT_EQ(p, input) << "every shift is undone when the copies change nothing";

    // Only the searches are cleared, as only they are counted again: 25 steps for 0.03 make 50,
    // plus the two border centres.
    g_searches.clear();
    BlendTextureStencilCopy(p.data(), q.data(), 0.03f);
    EXPECT_EQ(g_searches.size(), 50u + 2u);
}

TEST_F(StencilSeams, WithoutTheStencilEngineNothingIsWritten)
{
    // Either entry missing is enough to refuse. The image must come back unshifted as well, so the
    // check has to precede the first write to p.
    for (auto [search, copy] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}})
    {
        Install(search, copy);
        Image p = CoordinateImage();
        const Image input = p;
        Image q(p.size());
        EXPECT_EQ(BlendTextureStencilCopy(p.data(), q.data(), 0.05f), MP_NODRIVER) << search << copy;
        EXPECT_EQ(p, input);
        EXPECT_TRUE(g_copies.empty());
    }
}
} // namespace

} // namespace TextureSeams_test
