// The chalk drawing against a slow reference written from its steps (the
// smoothed copy taken from the min-max de-noise, then chroma, edge curve,
// edges, discs stamped one by one over the whole image, texture,
// normalisation and board), the board of a flat image, the disc step on its
// own (radius, the smallest stamping edge, any band split), and the errors:
// an empty or 16-bit texture slot and a failed smoothing.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/engine/kernels/common/ReferenceWindow.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace MP_calcPixelChalkPaint_test
{
namespace
{
using testsupport::ImageGrey16;
using testsupport::ImageRGB16;

// Chalk textures of different sizes, seeded green channels (the only one
// read); red and blue stay 0.
void installChalkTextures()
{
    // The four sizes differ in width, height and shape, so a kernel that reads the wrong slot or
    // swaps width and height samples other texels and misses the reference.
    const int sizes[4][2] = {{32, 32}, {24, 40}, {16, 16}, {48, 20}};
    for (int t = 0; t < 4; ++t) {
        const int slot = MP_CHALKPAINT_FIRST_SLOT + t;
        // The slot may still hold a texture from an earlier test; the error test at the end leaves
        // a 6-byte one in the third slot. Freeing first gives each test the same 3-byte textures.
        MP_UI_FreeTexture(slot);
        ASSERT_EQ(MP_UI_AllocTexture(slot, sizes[t][0], sizes[t][1], 3, 0), MP_SUCCESS);
        uint8_t *texels = MP_GetTextureData(slot);
        // A fixed seed for each slot makes the texels repeat from run to run while the four
        // textures stay different from one another.
        std::mt19937 random(90u + (uint32_t)t);
        for (int i = 0; i < sizes[t][0] * sizes[t][1]; ++i) {
            texels[3 * i] = 0;
            // The green values run from 64 to 255. With no zero among them, the texture thins the
            // chalk but does not punch holes into it.
            texels[3 * i + 1] = (uint8_t)(64 + random() % 192);
            texels[3 * i + 2] = 0;
        }
    }
}

// Reinstalls the textures before each test, because one test empties a slot and refills it in
// another format. The tests of the disc step use plain TEST, as that step takes its edges and
// sizes as arguments and reads no texture slot.
class ChalkPaint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        installChalkTextures();
    }
};

// One setting of the sliders. chalkRecord puts the five floats into column 0 of parameter rows 0
// to 4 and the board colour into columns 2 to 4 of row 5.
struct SChalkCase
{
    // type picks the texture as trunc(type * 3 + 0.05): 0.34 gives 1.07 and so texture 1, 0.67
    // gives 2.06 and so texture 2. The 0.05 keeps rounded slider values from falling to the
    // texture below.
    float type, details, fineness, bleach, mix;
    float board[3];
    const char *why;
};

// Builds a fresh record on each call, so a test can change or hand over one without touching
// another. Opacity is in percent, and 100 leaves the drawing unmixed, which is what the reference
// computes.
std::unique_ptr<MP_Params> chalkRecord(const SChalkCase &c, float opacityPercent = 100.0f)
{
    auto p = testsupport::KernelTestRecord();
    p->p[0][0] = c.type;
    p->p[1][0] = c.details;
    p->p[2][0] = c.fineness;
    p->p[3][0] = c.bleach;
    p->p[4][0] = c.mix;
    p->p[5][2] = c.board[0];
    p->p[5][3] = c.board[1];
    p->p[5][4] = c.board[2];
    p->p[6][1] = opacityPercent;
    return p;
}

// Blocks of red, black, grey and a blue ramp with a little noise: edges of
// every strength, pure red and black areas for the chroma.
ImageRGB16 blockImage(int w, int h)
{
    ImageRGB16 image(w, h, 3);
    std::mt19937 random(5u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Numbers a grid of three columns and two rows from 0 to 5. At width 70, x = 23 gives
            // 69 / 70 = 0 and x = 24 gives 72 / 70 = 1, so the second column starts at 24.
            const int block = (x * 3 / w) + 3 * (y * 2 / h);
            uint16_t rgb[3] = {0, 0, 0};
            switch (block) {
            case 0: rgb[0] = 65535; break;
            case 1: break;
            case 2: rgb[0] = rgb[1] = rgb[2] = 30000; break;
            // This block lies in the left column, so the ramp covers only the first third of the
            // range: at width 70 it ends at 23 * 65535 / 70 = 21532.
            case 3: rgb[2] = (uint16_t)(x * 65535 / w); break;
            case 4: rgb[0] = 65535; rgb[1] = 20000; break;
            default: rgb[1] = (uint16_t)(40000 + random() % 4000); break;
            }
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = rgb[c];
        }
    return image;
}

// The discs stamped one edge pixel at a time over the whole map.
ImageGrey16 referenceDiscs(const ImageGrey16 &edges, float a)
{
    const int w = edges.width, h = edges.height;
    // The map starts at 0 because stamping only raises values; a pixel that no disc reaches keeps
    // 0.
    ImageGrey16 chalk(w, h, 1, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int u = edges.at(x, y);
            // The radius grows with the edge strength and is cut to a whole number: u = 32768 with
            // a = 20.6 gives 10.3 and so 10. A product below 1 gives 0, and the pixel stamps
            // nothing.
            const int r = (int)((float)u / 65535.0f * a);
            if (r <= 0)
                continue;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int d2 = dx * dx + dy * dy;
                    // Pixels at distance r are left out along with those beyond it, since their
                    // weight would be 0. A disc of radius 1 is therefore just its own centre.
                    if (x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= h || d2 >= r * r)
                        continue;
                    // The value falls with the squared distance, from u at the centre towards 0 at
                    // the rim. With r = 10, a pixel 5 away gets 1 - 25 / 100, three quarters of u.
                    const int v = (int)((1.0f - (float)d2 * (1.0f / (float)(r * r))) * (float)u);
                    // Overlapping discs keep the larger value instead of adding up, so the result
                    // does not depend on the order of stamping. This is what lets the kernel's
                    // bands be compared with this loop exactly.
                    chalk.at(x + dx, y + dy) = (uint16_t)std::max<int>(chalk.at(x + dx, y + dy), v);
                }
        }
    return chalk;
}

// Computes the expected picture at full opacity. Only the smoothing and the texture lookup call
// engine code; the other steps are written out here, so an error in the kernel's own versions of
// them shows as a difference.
ImageRGB16 reference(const ImageRGB16 &source, const MP_Params &p)
{
    const int w = source.width, h = source.height;
    // 2. The smoothed copy.
    auto smoothing = std::make_unique<MP_Params>(p);
    // The smoothing reads the same parameter rows that hold the chalk sliders, so rows 0 to 3 are
    // overwritten in a private copy. The caller's record must stay as it is, because the steps
    // below still read the sliders from p.
    smoothing->p[0][0] = 1.0f;
    std::copy(kFlatCurve, kFlatCurve + 12, smoothing->p[1]);
    smoothing->p[2][0] = 0.0f;
    smoothing->p[2][1] = 100.0f;
    std::fill(std::begin(smoothing->p[3]), std::end(smoothing->p[3]), 0.0f);
    ImageRGB16 smooth(w, h, 3);
    EXPECT_EQ(MP_calcPixelDeNoiseMinMax(w, h, const_cast<uint16_t *>(source.data()), smooth.data(), 6, 6,
                                        smoothing.get()),
              MP_SUCCESS);

    const int t = (int)(p.p[0][0] * 3.0f + 0.05f);
    const int slot = MP_CHALKPAINT_FIRST_SLOT + t;
    // Exponent of the edge curve. Details 1 gives 0.25, which lifts weak edges strongly; details
    // 0.01 gives 0.9 * 0.65 + 0.25 = 0.835, which is close to linear.
    const float e = (1.0f - std::sqrt(p.p[1][0])) * 0.65f + 0.25f;
    const float b = p.p[3][0];
    // Upper bound of the disc radius: 2 % of the longer side but at least 7, scaled down to half
    // as fineness goes to 1. A 70 pixel wide image at fineness 0.5 gives 7 * 0.75 = 5.25, so
    // radius 5 at most.
    const float a = std::max(7.0f, (float)std::max(w, h) * 0.02f) * ((1.0f - p.p[2][0]) * 0.5f + 0.5f);
    // Number of texture repeats along the longer side. Fineness 0.9 gives 20, and textures 1 and 2
    // cut that to 8.
    const float repeat = (p.p[2][0] * 20.0f + 2.0f) * (t == 1 || t == 2 ? 0.4f : 1.0f);
    const float m = p.p[4][0];

    // 3. Chroma.
    ImageRGB16 chroma(w, h, 3);
    // Bleach as a 14-bit weight towards white. At 1 it is 16384, each channel becomes 65535
    // whatever the photograph holds, and the chalk is white.
    const int q = (int)(b * 16384.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float lifted[3];
            for (int c = 0; c < 3; ++c)
                lifted[c] = (float)(((q * 65535 + smooth.at(x, y, c) * (16384 - q)) >> 14) + 1) / 65535.0f;
            // Dividing by the largest channel brings each pixel to full brightness and keeps its
            // hue. The 1 added above keeps this divisor above 0: unbleached black is 1, 1, 1 and
            // turns white, while pure red is 65536, 1, 1 and stays red.
            const float top = std::max({lifted[0], lifted[1], lifted[2]});
            for (int c = 0; c < 3; ++c)
                chroma.at(x, y, c) = (uint16_t)(int)(65535.0f * lifted[c] / top);
        }
    // 4., 5. Edge curve and edges.
    auto sum = [&](int x, int y) {
        // Neighbours outside the image repeat the border pixel, so the image border itself does
        // not count as an edge.
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return smooth.at(x, y, 0) + smooth.at(x, y, 1) + smooth.at(x, y, 2);
    };
    ImageGrey16 edges(w, h, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int total = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    total += std::abs(sum(x, y) - sum(x + dx, y + dy));
            // The shift averages over the eight neighbours, as the centre's difference to itself
            // is 0, and the division by 3 turns the channel sum back into a single channel's
            // range. The index therefore stays within 0 to 65535.
            const int index = (total >> 3) / 3;
            // Curve values up to 0.2 are dropped and the rest is stretched back to the full range.
            // With exponent 0.25 the cut lies at 0.2 to the power 4 = 0.0016, an index of about
            // 105; with 0.835 it lies near 9500.
            const float v = std::max(0.0f, powf((float)index / 65535.0f, e) - 0.2f) / 0.8f * 65535.0f;
            edges.at(x, y) = (uint16_t)v;
        }
    // 6. Discs; 7. texture.
    ImageGrey16 chalk = referenceDiscs(edges, a);
    const uint8_t *texels = MP_GetTextureData(slot);
    const int tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    const float longer = (float)std::max(w, h);
    int kmax = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Both axes are divided by the longer side, so the texture is not stretched on an
            // image that isn't square. Coordinates go negative in the upper left, and the lookup
            // has to wrap them.
            const unsigned hv = MP_tex2D8intBilinearGSeemlessInt(((float)x / longer - 0.5f) * (float)tw * repeat,
                                                                 ((float)y / longer - 0.5f) * (float)th * repeat,
                                                                 tw, th, texels);
            chalk.at(x, y) = (uint16_t)(((hv >> 2) * chalk.at(x, y)) >> 14);
            // The maximum is taken after the texture has darkened the chalk, because the
            // normalisation refers to the textured values.
            kmax = std::max<int>(kmax, chalk.at(x, y));
        }
    // 8. Normalisation; 9. board and chalk.
    const float f = kmax > 0 ? (float)kmax / 65535.0f : 0.001f;
    ImageRGB16 out(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Scales the strongest chalk of the image to a weight of about 1. With kmax = 30000, a
            // value of 15000 becomes 32767 and so a weight of one half.
            const float wk = (float)(int)((float)chalk.at(x, y) * (1.0f / f)) / 65535.0f;
            for (int c = 0; c < 3; ++c) {
                // The ground mixes the unsmoothed source with the board colour: mix 0 is the bare
                // board, mix 1 the photograph. The chalk is then laid over it by its weight.
                const float ground = (float)source.at(x, y, c) * m + p.p[5][2 + c] * 65535.0f * (1.0f - m);
                out.at(x, y, c) =
                    (uint16_t)(int)std::min(65535.0f, ground * (1.0f - wk) + (float)chroma.at(x, y, c) * wk);
            }
        }
    return out;
}

TEST_F(ChalkPaint, MatchesTheStepByStepReference)
{
    const SChalkCase cases[] = {
        {0.0f, 0.75f, 0.5f, 1.0f, 0.0f, {0.05f, 0.25f, 0.2f}, "defaults: white chalk on the green board"},
        {0.34f, 0.3f, 0.9f, 0.0f, 0.4f, {0.6f, 0.1f, 0.3f},
         "texture 1 repeated 0.4 times as often; coloured chalk (red stays red, black turns white); photo mixed in"},
        {1.0f, 1.0f, 0.01f, 0.5f, 1.0f, {0.0f, 0.0f, 0.0f}, "texture 3, strongest edges, widest discs, photo board"},
        {0.67f, 0.01f, 0.5f, 0.2f, 0.0f, {1.0f, 1.0f, 1.0f}, "texture 2; details 0.01 keeps only strong edges"},
    };
    // At 70 by 46 the 2 % rule gives only 1.4, so the disc size in these cases comes from the
    // lower bound of 7.
    const ImageRGB16 source = blockImage(70, 46);
    for (const SChalkCase &c : cases) {
        SCOPED_TRACE(c.why);
        auto params = chalkRecord(c);
        const ImageRGB16 expected = reference(source, *params);
        const ImageRGB16 actual = testsupport::ApplyKernel(MP_calcPixelChalkPaint, source, *params);
        // One step of tolerance allows for float results that land on either side of a whole
        // number before they are truncated.
        EXPECT_LE(MaxDiff(expected, actual), 1);
        EXPECT_GT(MaxDiff(actual, source), 1000) << "the drawing should differ from the photograph";
    }
}

TEST_F(ChalkPaint, FlatImageShowsTheBoard)
{
    // No edges: K stays 0 (and the normalisation divides by 0.001 harmlessly).
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(40, 30, 20000, 30000, 40000);
    const SChalkCase board = {0.0f, 0.75f, 0.5f, 1.0f, 0.0f, {0.05f, 0.25f, 0.2f}, ""};
    const ImageRGB16 onBoard = testsupport::ApplyKernel(MP_calcPixelChalkPaint, flat, *chalkRecord(board));
    // The expected values are truncated as in the kernel: 0.05 * 65535 = 3276.75 becomes 3276.
    const int expected[3] = {(int)(0.05f * 65535.0f), (int)(0.25f * 65535.0f), (int)(0.2f * 65535.0f)};
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(onBoard.at(17, 11, c), expected[c]) << "\"Blenden\" 0: the board colour, channel " << c;
    // The pixel checked above names the channel when it fails; this comparison then covers the
    // whole image, borders included.
    EXPECT_EQ(MaxDiff(onBoard, testsupport::MakeFlatRGB16(40, 30, (uint16_t)expected[0], (uint16_t)expected[1],
                                                          (uint16_t)expected[2])),
              0);

    SChalkCase photo = board;
    photo.mix = 1.0f;
    EXPECT_EQ(MaxDiff(testsupport::ApplyKernel(MP_calcPixelChalkPaint, flat, *chalkRecord(photo)), flat), 0)
        << "\"Blenden\" 1: the photograph";
}

TEST_F(ChalkPaint, OpacityMixesTheDrawingWithTheSource)
{
    const ImageRGB16 source = blockImage(50, 40);
    const SChalkCase c = {0.0f, 0.75f, 0.5f, 1.0f, 0.0f, {0.05f, 0.25f, 0.2f}, ""};
    const ImageRGB16 drawing = testsupport::ApplyKernel(MP_calcPixelChalkPaint, source, *chalkRecord(c));
    const ImageRGB16 half = testsupport::ApplyKernel(MP_calcPixelChalkPaint, source, *chalkRecord(c, 50.0f));
    // The drawing at full opacity serves as one end of the mix, so this test needs no reference
    // and checks the blend alone.
    for (size_t i = 0; i < source.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], (source.pixels[i] + drawing.pixels[i]) / 2.0, 1.0) << "value " << i;
}

TEST_F(ChalkPaint, SameAtEveryThreadCount)
{
    // Discs of radius up to 6 reach across bands of two rows at 64 threads.
    const ImageRGB16 source = blockImage(160, 110);
    // The 2 % rule gives 3.2 here, so the bound is 7 * 0.9 = 6.3 and the strongest edges stamp
    // radius 6.
    const SChalkCase c = {0.34f, 0.9f, 0.2f, 0.3f, 0.2f, {0.05f, 0.25f, 0.2f}, ""};
    auto params = chalkRecord(c);
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        return testsupport::BytesOf(testsupport::ApplyKernel(MP_calcPixelChalkPaint, source, *params).pixels);
    }));
}

TEST(ChalkPaintDiscs, RadiusFollowsTheEdgeStrength)
{
    const int size = 101, centre = 50;
    // The fraction shows that the radius is truncated, not rounded: a rounded 20.6 would stamp 21.
    // The largest disc stays well inside the 101 pixel map.
    const float a = 20.6f;
    struct SCase
    {
        // The third case is u = 6362, and 6362 * 20.6 / 65535 is just under 2, so the radius is 1.
        // The fourth is 3179, just under 1, so nothing is stamped.
        uint16_t u;
        int radius;
        const char *why;
    } cases[] = {
        {65535, 20, "the strongest edge stamps a disc of radius trunc(a)"},
        {32768, 10, "half strength, half the radius"},
        {(uint16_t)(65535.0f / a * 2.0f), 1, "radius 1: the pixel itself"},
        {(uint16_t)(65535.0f / a) - 2, 0, "u * a / 65535 below 1 stamps nothing"},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.why);
        ImageGrey16 edges(size, size, 1, 0);
        edges.at(centre, centre) = c.u;
        // Prefilled with 7 so that the step has to clear its rows itself. Left-over values would
        // push the measured reach to 49.
        ImageGrey16 chalk(size, size, 1, 7);
        MP_ChalkPaintStampDiscRows(edges.data(), chalk.data(), size, size, a, 0, size);
        // Starting at -1 makes an empty map count as radius 0 in the check below.
        int reach = -1;
        for (int d = 0; d < size / 2; ++d)
            if (chalk.at(centre + d, centre) > 0 && chalk.at(centre, centre - d) > 0)
                reach = d;
        EXPECT_EQ(reach + 1, c.radius) << "values reach |d| < r along both axes";
        EXPECT_EQ(chalk.at(centre, centre), c.radius > 0 ? c.u : 0) << "brightest on the edge pixel";
    }
}

TEST(ChalkPaintDiscs, AnyBandSplitGivesTheWholeImageStamping)
{
    // Sparse random edges, a disc reach (a = 9) larger than some bands.
    const int w = 47, h = 39;
    const float a = 9.5f;
    ImageGrey16 edges(w, h, 1, 0);
    std::mt19937 random(3u);
    // About one pixel in five is an edge, so discs overlap in places and gaps remain between them.
    for (uint16_t &v : edges.pixels)
        v = random() % 5 == 0 ? (uint16_t)(random() % 65536) : 0;
    // Full-strength edges in two opposite corners make discs that must be clipped on two sides at
    // once.
    edges.at(0, 0) = 65535;
    edges.at(w - 1, h - 1) = 65535;
    const ImageGrey16 expected = referenceDiscs(edges, a);
    // Each list holds band limits, and neighbouring entries form one half-open band. Bands of a
    // single row must pick up discs whose centres lie several bands away.
    const std::vector<std::vector<int>> splits = {{0, h}, {0, 1, 2, 20, h}, {0, 7, 8, 9, 31, h}};
    for (const std::vector<int> &split : splits) {
        // The fill value must vanish everywhere, which shows that the bands together write each
        // row.
        ImageGrey16 chalk(w, h, 1, 12345);
        for (size_t i = 0; i + 1 < split.size(); ++i)
            MP_ChalkPaintStampDiscRows(edges.data(), chalk.data(), w, h, a, split[i], split[i + 1]);
        EXPECT_TRUE(chalk.pixels == expected.pixels) << "split into " << split.size() - 1 << " bands";
    }
}

TEST_F(ChalkPaint, MissingOrWrongTextureAndFailedSmoothingLeaveTheDestinationUntouched)
{
    const ImageRGB16 source = blockImage(30, 20);
    const SChalkCase c = {0.67f, 0.75f, 0.5f, 1.0f, 0.0f, {0.05f, 0.25f, 0.2f}, ""}; // texture 2: slot 512
    auto runUntouched = [&](const char *why) {
        SCOPED_TRACE(why);
        // The pattern is compared after the call, so even a partial write before the error is
        // noticed.
        ImageRGB16 destination(source.width, source.height, 3, 0xA5A5);
        auto params = chalkRecord(c);
        EXPECT_EQ(MP_calcPixelChalkPaint(source.width, source.height, const_cast<uint16_t *>(source.data()),
                                         destination.data(), 6, 6, params.get()),
                  MP_OUTOFMEMORY);
        EXPECT_TRUE(destination.pixels == ImageRGB16(source.width, source.height, 3, 0xA5A5).pixels);
    };

    // The smoothing's plane is the fifth block asked for, after the four work
    // images: without it the smoothed copy would be whatever memory held.
    static int requests;
    // A static keeps its value when the test is repeated in one process, so the count is reset
    // here.
    requests = 0;
    MP_SetWorkMemoryGate([] { return ++requests != 5; });
    runUntouched("the min-max smoothing finds no memory");
    // The gate is removed before the texture cases; otherwise a refused block could produce the
    // same return code and hide a missing texture check.
    MP_SetWorkMemoryGate(nullptr);
    // Shows that the refused fifth request was really made, so the error came from the gate.
    EXPECT_GE(requests, 5);

    MP_UI_FreeTexture(MP_CHALKPAINT_FIRST_SLOT + 2);
    runUntouched("empty slot");
    // Six bytes per pixel instead of three, at the same 16 by 16 size, so only the format can be
    // the reason for the error.
    ASSERT_EQ(MP_UI_AllocTexture(MP_CHALKPAINT_FIRST_SLOT + 2, 16, 16, 6, 0), MP_SUCCESS);
    runUntouched("a 16-bit texture would be read past its end as 8-bit");
}

} // namespace

} // namespace MP_calcPixelChalkPaint_test
