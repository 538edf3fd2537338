// The photo and theme mosaics against a slow reference that builds the tile
// store from the cells (resized, curve by powf, orientations by index) and
// picks each block's tile by the full distance sum without early rejection;
// the tie rule of the matching; the theme sheet's slot choice and its
// refusal of sheets too small for 6 x 6 pictures.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/artistic/MP_Mosaic.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Resize.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace MP_Mosaic_test
{
namespace
{
using testsupport::ImageRGB16;
using Tile = std::vector<uint16_t>;

// Zeroes the whole record and then sets four entries, so the rest, p[3][0] beside the opacity
// included, stay 0. What p0 and p1 mean depends on the driver: fineness and cell count for the
// photo mosaic, sheet choice and tile size for the theme mosaic.
std::unique_ptr<MP_Params> record(float p0, float p1, float toning, float opacityPercent = 100.0f)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = p0;
    params->p[1][0] = p1;
    params->p[2][0] = toning;
    params->p[3][1] = opacityPercent;
    return params;
}

using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// Hands the driver its own copy of the parameters, because it takes a writable pointer. A record
// can therefore be reused after a run, whatever the driver did to its copy.
int run(Driver driver, const MP_Params &base, const ImageRGB16 &source, ImageRGB16 &out)
{
    auto params = std::make_unique<MP_Params>(base);
    return driver(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                  params.get());
}

// Variant o of a tw x th tile: 0 as is, 1 rows reversed, 2 columns
// reversed, 3 both; every value through powf(v / 65535, e).
Tile variant(const Tile &cell, int tw, int th, float e, int o)
{
    Tile t(cell.size());
    for (int j = 0; j < th; ++j)
        for (int c = 0; c < tw; ++c) {
            // Bit 0 of o turns the rows round and bit 1 the columns. With th = 5 and o = 1, output
            // row 0 reads cell row 4.
            const int fj = (o & 1) ? th - 1 - j : j;
            const int fc = (o & 2) ? tw - 1 - c : c;
            // The result is cut, not rounded: v = 16384 with e = 0.5 gives about 32767.75 and is
            // stored as 32767. The ends 0 and 65535 map to themselves under every exponent used
            // here, since 0 and 1 are fixed points of a power.
            for (int k = 0; k < 3; ++k)
                t[((size_t)j * tw + c) * 3 + k] =
                    (uint16_t)(int)(powf((float)cell[((size_t)fj * tw + fc) * 3 + k] / 65535.0f, e) * 65535.0f);
        }
    return t;
}

// The order matters as well as the values: among equal distances the tile stored first wins, so
// another order could pick other tiles.
const float kExponents[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

// The photo mosaic's store: n x n cells of the image, 5 curves x 4 orientations.
std::vector<Tile> photoStore(const ImageRGB16 &img, int tw, int th, int n)
{
    // A tile's index is ((i * n + j) * 5 + curve) * 4 + orientation, with i the cell's row and j
    // its column. For n = 3, i = 1, j = 0, curve 2 and orientation 3 that is 71. The store holds
    // 20 tiles for n = 1 and 2000 for n = 10.
    std::vector<Tile> store;
    const float W = (float)img.width, H = (float)img.height, fn = (float)n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            Tile cell((size_t)tw * th * 3);
            // The cell's corners are fractions of a pixel and are not rounded: width 43 cut into 6
            // cells puts column 1 between about 7.17 and 14.33. The finished mosaics are compared
            // bit for bit, so the order of these float operations counts.
            MP_Resize(tw, th, tw, img.width, img.height, W * ((float)j / fn), H * ((float)i / fn),
                      W * ((float)(j + 1) / fn), H * ((float)(i + 1) / fn), img.data(), cell.data());
            for (float e : kExponents)
                for (int o = 0; o < 4; ++o)
                    store.push_back(variant(cell, tw, th, e, o));
        }
    return store;
}

// The theme mosaic's store: 36 cells of the sheet, 5 curves each.
std::vector<Tile> themeStore(const ImageRGB16 &sheet, int tw, int th)
{
    std::vector<Tile> store;
    // Integer division drops what does not fill six pictures: a sheet of 40 x 38 gives pictures of
    // 6 x 6 and leaves 4 columns and 2 rows unread.
    const int cw = sheet.width / 6, ch = sheet.height / 6;
    for (int cy = 0; cy < 6; ++cy)
        for (int cx = 0; cx < 6; ++cx) {
            // Each picture is copied into an image of its own before it is resized, so the
            // resampling cannot mix in pixels of its neighbours on the sheet.
            ImageRGB16 cellImage(cw, ch, 3);
            for (int r = 0; r < ch; ++r)
                for (int c = 0; c < cw; ++c)
                    for (int k = 0; k < 3; ++k)
                        cellImage.at(c, r, k) = sheet.at(cx * cw + c, cy * ch + r, k);
            Tile cell((size_t)tw * th * 3);
            MP_Resize(tw, th, tw, cw, ch, 0.0f, 0.0f, (float)cw, (float)ch, cellImage.data(), cell.data());
            // Orientation 0 only: the sheet's pictures are neither mirrored nor turned, which
            // makes 36 * 5 = 180 tiles.
            for (float e : kExponents)
                store.push_back(variant(cell, tw, th, e, 0));
        }
    return store;
}

// Every block replaced by the tile of least full distance (the first of
// equals), toned toward the block's mean.
ImageRGB16 mosaicReference(const ImageRGB16 &img, const std::vector<Tile> &store, int tw, int th, float T)
{
    ImageRGB16 out(img.width, img.height, 3);
    for (int y0 = 0; y0 < img.height; y0 += th)
        for (int x0 = 0; x0 < img.width; x0 += tw) {
            // Blocks at the right and bottom edges are cut, not scaled. An image 12 wide with
            // 5-pixel tiles has blocks of 5, 5 and 2 columns, and only that part of a tile is
            // compared and drawn.
            const int rows = std::min(th, img.height - y0), cols = std::min(tw, img.width - x0);
            // A start value far above what the small blocks here can reach: a full 5 x 5 block
            // differs by at most 5 * 3839 = 19195. The first tile therefore always replaces it.
            long long bestD = 2147483647;
            size_t best = 0;
            for (size_t t = 0; t < store.size(); ++t) {
                long long D = 0;
                for (int j = 0; j < rows; ++j) {
                    long long S = 0;
                    for (int c = 0; c < cols; ++c)
                        for (int k = 0; k < 3; ++k)
                            S += std::abs((int)img.at(x0 + c, y0 + j, k) - (int)store[t][((size_t)j * tw + c) * 3 + k]);
                    // The shift belongs to each row, not to the total. Two rows that each differ
                    // by 255 add 0, while 510 >> 8 taken once would add 1, so moving the shift
                    // changes distances and ties.
                    D += S >> 8;
                }
                // Strictly less, so an equal later tile does not replace an earlier one.
                if (D < bestD) {
                    bestD = D;
                    best = t;
                }
            }
            long long sum[3] = {0, 0, 0};
            for (int j = 0; j < rows; ++j)
                for (int c = 0; c < cols; ++c)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += img.at(x0 + c, y0 + j, k);
            float m[3];
            // The mean is an integer division made before the conversion to float: a sum of 7 over
            // 4 pixels gives 1, not 1.75.
            for (int k = 0; k < 3; ++k)
                m[k] = (float)(sum[k] / (rows * cols));
            // The floor keeps the division by L below defined for a black block, whose means are
            // all 0.
            const float L = std::max(0.001f, (m[0] + m[1] + m[2]) / 3.0f / 65535.0f);
            for (int j = 0; j < rows; ++j)
                for (int c = 0; c < cols; ++c) {
                    // The row stride is the full tile width tw even where the block is cut, since
                    // the store keeps whole tiles.
                    const uint16_t *P = &store[best][((size_t)j * tw + c) * 3];
                    const float l = ((float)P[0] + (float)P[1] + (float)P[2]) / 3.0f / 65535.0f;
                    for (int k = 0; k < 3; ++k) {
                        // The toned value carries the block's colour at the tile pixel's
                        // brightness. A grey block of mean 20000 under a tile pixel of 40000 gives
                        // 20000 * 2 = 40000. A block mean of (60000, 0, 0) under white would give
                        // 196605 in the first channel, hence the limit.
                        const float toned = std::min(65535.0f, m[k] * l / L);
                        out.at(x0 + c, y0 + j, k) = (uint16_t)(int)((float)P[k] * (1.0f - T) + toned * T);
                    }
                }
        }
    return out;
}

// Tiles are a share of the image's extent but at least 5 pixels: 40 * 0.0135 = 0.54 becomes 5.
// Width and height are worked out separately, so tiles need not be square.
int tileSize(int extent, float s)
{
    return std::max(5, (int)((float)extent * s));
}

// The slot is freed first because an earlier test may have left a sheet in it. The copy takes the
// texture's rows as packed without gaps. The function returns void because ASSERT_EQ needs that; a
// failure leaves this helper but not the test that called it.
void installSheet(int slot, const ImageRGB16 &sheet)
{
    MP_UI_FreeTexture(slot);
    ASSERT_EQ(MP_UI_AllocTexture(slot, sheet.width, sheet.height, 6, 0), MP_SUCCESS);
    std::memcpy(MP_GetTextureData(slot), sheet.data(), sheet.bytes());
}

// There is no TearDown, so sheets stay in their slots from one test to the next. Each test that
// depends on a slot's content has to set it up itself.
class Mosaic : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

TEST_F(Mosaic, PhotoMosaicMatchesTheFullDistanceReference)
{
    struct Case
    {
        int width, height;
        float fineness, cells, toning;
        const char *why;
    };
    const Case cases[] = {
        {40, 30, 0.75f, 0.3f, 0.5f, "seeded noise, 4 x 4 cells: early rejection picks the full sum's tiles"},
        {12, 9, 0.75f, 0.0f, 0.0f, "5-pixel tiles cut at the right and bottom; cells 0 gives 20 tiles, raw"},
        {12, 9, 0.75f, 1.0f, 1.0f, "cells 1 gives 2000 tiles, fully toned"},
        {43, 31, 0.0f, 0.56f, 0.5f, "coarsest tiles with a remainder column and row"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const ImageRGB16 img = testsupport::MakeNoiseRGB16(c.width, c.height, 17u);
        const float s = (1.0f - c.fineness) * 0.022f + 0.008f;
        const int tw = tileSize(c.width, s), th = tileSize(c.height, s);
        // The added 0.001 keeps the slider's upper end clear of a rounding loss: 1 gives 10.009
        // and so 10 cells a side, 0 gives 1.009 and so 1, and 0.56 gives 6.049 and so 6.
        const int n = std::clamp((int)((c.cells + 0.001f) * 9.0f + 1.0f), 1, 10);
        const std::vector<Tile> store = photoStore(img, tw, th, n);
        ImageRGB16 out(c.width, c.height, 3);
        ASSERT_EQ(run(MP_calcPixelFotoMosaik, *record(c.fineness, c.cells, c.toning), img, out), MP_SUCCESS);
        // Exact equality, with no tolerance: one differently chosen tile or one differently
        // rounded sample fails the case.
        EXPECT_TRUE(out.pixels == mosaicReference(img, store, tw, th, c.toning).pixels);
    }
}

TEST_F(Mosaic, ThemeMosaicMatchesTheFullDistanceReference)
{
    const ImageRGB16 sheet = testsupport::MakeNoiseRGB16(40, 38, 5u); // 6 x 6 cells of 6 x 6, remainder unused
    installSheet(MP_THEMEMOSAIK_FIRST_SLOT, sheet);
    // With 5-pixel tiles, 37 x 26 leaves a last column 2 pixels wide and a last row 1 pixel high,
    // so cut blocks are compared here too.
    const ImageRGB16 img = testsupport::MakeGradientRGB16(37, 26, 30000, 20000);
    for (float toning : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(toning);
        // The tile share for the setting 0.75 that is passed below: 0.25 * 0.026 + 0.004 = 0.0105,
        // which the lower limit turns into 5 pixels both ways.
        const float s = (1.0f - 0.75f) * 0.026f + 0.004f;
        const int tw = tileSize(img.width, s), th = tileSize(img.height, s);
        ImageRGB16 out(img.width, img.height, 3);
        ASSERT_EQ(run(MP_calcPixelThemeMosaik, *record(0.0f, 0.75f, toning), img, out), MP_SUCCESS);
        EXPECT_TRUE(out.pixels == mosaicReference(img, themeStore(sheet, tw, th), tw, th, toning).pixels);
    }
}

TEST_F(Mosaic, BlackBlockTurnsItsTileBlackWhenFullyToned)
{
    // A black top-left block: its mean is 0, so L = 0.001 and every toned
    // value 0. One cell: the tiles are the whole (mostly bright) picture.
    ImageRGB16 img = testsupport::MakeNoiseRGB16(20, 10, 3u);
    // The black area is exactly the first 5 x 5 tile. If the tile size grew, bright pixels would
    // enter the block's mean and the toned result would no longer be 0.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            for (int k = 0; k < 3; ++k)
                img.at(x, y, k) = 0;
    ImageRGB16 toned(20, 10, 3), raw(20, 10, 3);
    ASSERT_EQ(run(MP_calcPixelFotoMosaik, *record(0.75f, 0.0f, 1.0f), img, toned), MP_SUCCESS);
    ASSERT_EQ(run(MP_calcPixelFotoMosaik, *record(0.75f, 0.0f, 0.0f), img, raw), MP_SUCCESS);
    // The untoned run is the control: without it, a tile that is itself black would satisfy the
    // check on the toned picture.
    bool rawShowsTile = false;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(toned.at(x, y, k), 0) << x << "," << y;
                rawShowsTile = rawShowsTile || raw.at(x, y, k) != 0;
            }
    EXPECT_TRUE(rawShowsTile) << "untoned, the block shows its tile as stored";
}

TEST_F(Mosaic, EqualDistancesKeepTheEarlierTile)
{
    // A flat block of 30000 and tiles of 20000 and 40000: equal distances.
    ImageRGB16 block(5, 5, 3, 30000);
    // Samples per tile. The tiles lie back to back in the store, so tile t starts at t * 75.
    const size_t values = 5 * 5 * 3;
    struct Case
    {
        std::vector<uint16_t> levels;
        int expected;
        const char *why;
    };
    // Each row of the block differs from a tile of 20000 or 40000 by 15 * 10000 = 150000, or 585
    // after the shift, which makes 2925 for both. The tile of 30001 differs by 15 a row, which the
    // shift turns into 0.
    const Case cases[] = {
        {{0, 20000, 40000}, 1, "the lower of two equals comes first"},
        {{0, 40000, 20000}, 1, "the higher of two equals comes first"},
        {{20000, 0, 40000, 30001}, 3, "a strictly nearer later tile wins"},
        {{30000, 30000}, 0, "identical tiles: the first"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<uint16_t> store;
        for (uint16_t level : c.levels)
            store.insert(store.end(), values, level);
        // The block description only points at the image and the store, so both must outlive the
        // calls below.
        SMosaicBlock b;
        b.width = 5;
        b.height = 5;
        b.source = block.data();
        b.tiles = store.data();
        b.tileWidth = b.tileHeight = 5;
        b.tileValues = values;
        b.tileCount = (int)c.levels.size();
        // Hint -1 stands for no hint. With hint 2 in the first case the tile of 40000 is measured
        // first, and tile 1 must still win with the same distance. A plain "strictly less" against
        // the hinted distance would miss it.
        for (bool early : {true, false}) {
            b.earlyRejection = early;
            // A hinted tile is tried first and must not change the choice.
            for (int hint = -1; hint < b.tileCount; ++hint)
                EXPECT_EQ(MP_MosaicBestTile(b, 0, 0, 5, 5, hint), c.expected)
                    << (early ? "early rejection" : "full sums") << ", hint " << hint;
        }
    }
}

TEST_F(Mosaic, TypSliderChoosesTheSheet)
{
    // Sheet 540 red, 541 green, 542 blue: untoned, the tiles keep the colour.
    for (int i = 0; i < 3; ++i) {
        // A sheet of 12 x 12 holds pictures of 2 x 2, the drawn tiles being larger. Two channels
        // are 0 throughout, and neither resizing nor a power curve can lift them.
        ImageRGB16 sheet(12, 12, 3, 0);
        for (int p = 0; p < 144; ++p)
            sheet.pixels[3 * p + i] = 50000;
        installSheet(MP_THEMEMOSAIK_FIRST_SLOT + i, sheet);
    }
    const ImageRGB16 img = testsupport::MakeFlatRGB16(10, 10, 40000, 40000, 40000);
    // The values sit in close pairs around the two switches: 0.47 still takes the first sheet and
    // 0.475 the second, 0.97 still the second and 0.975 the third.
    const struct
    {
        float typ;
        int channel;
    } cases[] = {{0.0f, 0}, {0.47f, 0}, {0.475f, 1}, {0.97f, 1}, {0.975f, 2}, {1.0f, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typ);
        ImageRGB16 out(10, 10, 3);
        // Toning must be 0 here: the grey image would otherwise add its mean to all three channels
        // and hide which sheet was used.
        ASSERT_EQ(run(MP_calcPixelThemeMosaik, *record(c.typ, 0.75f, 0.0f), img, out), MP_SUCCESS);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(out.at(4, 4, k) != 0, k == c.channel) << "channel " << k;
    }
}

TEST_F(Mosaic, ThemeSheetWithoutRoomForItsPicturesFailsWithoutWriting)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(12, 9, 4u);
    // Width or height 5 leaves pictures of 5 / 6 = 0 pixels. The 30 x 30 sheet is large enough and
    // fails by its texel size alone. Width 0 means that the slot stays empty.
    const struct
    {
        int width, height, bytesPerPixel;
        const char *why;
    } cases[] = {{5, 30, 6, "narrower than 6"}, {30, 5, 6, "lower than 6"}, {30, 30, 3, "8-bit texels"},
                 {0, 0, 0, "empty slot"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        MP_UI_FreeTexture(MP_THEMEMOSAIK_FIRST_SLOT);
        if (c.width > 0) {
            ASSERT_EQ(MP_UI_AllocTexture(MP_THEMEMOSAIK_FIRST_SLOT, c.width, c.height, c.bytesPerPixel, 0),
                      MP_SUCCESS);
            std::memset(MP_GetTextureData(MP_THEMEMOSAIK_FIRST_SLOT), 0x7F,
                        (size_t)c.width * c.height * c.bytesPerPixel);
        }
        // The fill pattern makes a write visible: the refusal has to come before the first output
        // pixel. It is reported with the same code as a lack of memory.
        ImageRGB16 out(12, 9, 3, 0xA5A5);
        EXPECT_EQ(run(MP_calcPixelThemeMosaik, *record(0.0f, 0.75f, 0.5f), img, out), MP_OUTOFMEMORY);
        EXPECT_TRUE(out.pixels == ImageRGB16(12, 9, 3, 0xA5A5).pixels);
    }
    MP_UI_FreeTexture(MP_THEMEMOSAIK_FIRST_SLOT);
}

TEST_F(Mosaic, HalfOpacityMixesTheMosaicWithTheSource)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(23, 17, 8u);
    ImageRGB16 full(23, 17, 3), half(23, 17, 3);
    ASSERT_EQ(run(MP_calcPixelFotoMosaik, *record(0.75f, 0.3f, 0.5f), img, full), MP_SUCCESS);
    // The opacity is given in percent. The full-strength run serves as the effect, so this checks
    // the mixing alone and not the choice of tiles.
    ASSERT_EQ(run(MP_calcPixelFotoMosaik, *record(0.75f, 0.3f, 0.5f, 50.0f), img, half), MP_SUCCESS);
    for (size_t i = 0; i < img.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], 0.5 * img.pixels[i] + 0.5 * full.pixels[i], 1.0) << i;
}

TEST_F(Mosaic, SameSettingsGiveTheSameMosaic)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(31, 22, 9u);
    installSheet(MP_THEMEMOSAIK_FIRST_SLOT, testsupport::MakeNoiseRGB16(24, 24, 2u));
    // Both drivers take the same record, though its first two entries mean different things to
    // them; the sheet installed above is there for the theme mosaic.
    for (Driver driver : {MP_calcPixelFotoMosaik, MP_calcPixelThemeMosaik}) {
        ImageRGB16 first(31, 22, 3), second(31, 22, 3);
        ASSERT_EQ(run(driver, *record(0.0f, 0.6f, 0.4f), img, first), MP_SUCCESS);
        ASSERT_EQ(run(driver, *record(0.0f, 0.6f, 0.4f), img, second), MP_SUCCESS);
        EXPECT_TRUE(first.pixels == second.pixels);
    }
}
} // namespace

} // namespace MP_Mosaic_test
