// The stencil engine: the source search (refusals, an exact repeat found,
// ties, the same choice at every thread count), the soft-edged copies and the
// edge preview.
#include "engine/masks/MP_Stencils.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_StencilPreset.h"
#include "engine/pipeline/MP_EngineStart.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace MP_Stencils_test
{
namespace
{
using Pixels = std::vector<uint16_t>;

Pixels Noise(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    Pixels p((size_t)w * h * 3);
    for (uint16_t &v : p)
        v = (uint16_t)(rng() & 0xFFFF);
    return p;
}

// Copies the square of half size `half` around (fx, fy) to around (tx, ty).
void CopySquare(Pixels &p, int w, int fx, int fy, int tx, int ty, int half)
{
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx)
            for (int c = 0; c < 3; ++c)
                p[((size_t)(ty + dy) * w + tx + dx) * 3 + c] = p[((size_t)(fy + dy) * w + fx + dx) * 3 + c];
}

// The stencil list as separate arrays of exactly MP_MAX_STENCILS values, so
// that a read past them is caught by the address sanitizer.
struct SList
{
    std::vector<float> x = std::vector<float>(MP_MAX_STENCILS, 0.0f);
    std::vector<float> y = std::vector<float>(MP_MAX_STENCILS, 0.0f);
    std::vector<float> r = std::vector<float>(MP_MAX_STENCILS, 0.0f);
    std::vector<float> x2 = std::vector<float>(MP_MAX_STENCILS, 0.0f);
    std::vector<float> y2 = std::vector<float>(MP_MAX_STENCILS, 0.0f);
};

struct SFound
{
    int code;
    float x, y;
};

class Stencils : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        m_threads = MP_UI_GetThreadCount();
        MP_UI_SetStencilPreset(1);
    }
    void TearDown() override
    {
        MP_UI_SetThreadCount(m_threads);
        MP_UI_SetStencilPreset(1);
    }
    static SFound Search(const SList &l, int count, int index, const Pixels &image, int w, int h,
                         float quality = 1.0f)
    {
        SFound f{0, 7.0f, 7.0f};
        f.code = MP_StencilFindBestMatchEngine(quality, count, index, l.x.data(), l.y.data(), l.r.data(), w, h,
                                               image.data(), &f.x, &f.y);
        return f;
    }
    int m_threads = 1;
};

TEST_F(Stencils, SearchRefusesWhatItCannotPlace)
{
    constexpr int w = 40, h = 30;
    const Pixels image = Noise(w, h, 1);
    SList l;
    l.x[0] = 0.5f;
    l.y[0] = 0.5f;
    l.r[0] = 0.1f;
    struct
    {
        float x, y, r;
        int count, index, w, h;
        int code;
        const char *why;
    } const cases[] = {
        {1.2f, 0.5f, 0.1f, 1, 0, w, h, MP_STENCIL_NOMATCH, "target right of the image"},
        {0.5f, -0.1f, 0.1f, 1, 0, w, h, MP_STENCIL_NOMATCH, "target above the image"},
        {1.0f, 0.5f, 0.05f, 1, 0, w, h, MP_STENCIL_NOMATCH, "x = 1 is one column past the image"},
        {0.5f, 1.0f, 0.05f, 1, 0, w, h, MP_STENCIL_NOMATCH, "y = 1 is one row past the image"},
        {0.5f, 0.5f, 0.45f, 1, 0, w, h, MP_STENCIL_NOMATCH, "every fitting centre lies in the exclusion disc"},
        {0.5f, 0.5f, 1.5f, 1, 0, w, h, MP_STENCIL_NOMATCH, "a patch larger than the image"},
        {0.5f, 0.5f, -0.1f, 1, 0, w, h, MP_STENCIL_NOMATCH, "a negative radius has no patch"},
        {0.5f, 0.5f, 0.1f, 1, 1, w, h, MP_STENCIL_NOMATCH, "index past the count"},
        {0.5f, 0.5f, 0.1f, 1, -1, w, h, MP_STENCIL_NOMATCH, "negative index"},
        {0.5f, 0.5f, 0.1f, 600, 550, w, h, MP_STENCIL_NOMATCH, "the count is limited to 500"},
        {0.5f, 0.5f, 0.1f, 600, 0, w, h, MP_SUCCESS, "a count of 600 reads 500 stencils"},
        {0.5f, 0.5f, 0.1f, 1, 0, 0, h, MP_STENCIL_NOMATCH, "an empty image"},
    };
    for (const auto &c : cases) {
        SList s;
        s.x[0] = c.x;
        s.y[0] = c.y;
        s.r[0] = c.r;
        // The other stencils of a long list sit far outside the image.
        for (int i = 1; i < MP_MAX_STENCILS; ++i)
            s.x[i] = s.y[i] = 50.0f;
        const SFound f = Search(s, c.count, c.index, image, c.w, c.h);
        EXPECT_EQ(f.code, c.code) << c.why;
        if (c.code != MP_SUCCESS) {
            EXPECT_EQ(f.x, -1.0f) << c.why;
            EXPECT_EQ(f.y, -1.0f) << c.why;
        }
    }

    // Null arrays and outputs leave the outputs alone.
    float sx = 7.0f, sy = 7.0f;
    EXPECT_EQ(MP_StencilFindBestMatchEngine(1.0f, 1, 0, nullptr, l.y.data(), l.r.data(), w, h, image.data(), &sx,
                                            &sy),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_StencilFindBestMatchEngine(1.0f, 1, 0, l.x.data(), l.y.data(), l.r.data(), w, h, nullptr, &sx, &sy),
              MP_ZEROPOINTER);
    EXPECT_EQ(sx, 7.0f);
    EXPECT_EQ(sy, 7.0f);
    EXPECT_EQ(MP_StencilFindBestMatchEngine(1.0f, 1, 0, l.x.data(), l.y.data(), l.r.data(), w, h, image.data(),
                                            nullptr, &sy),
              MP_ZEROPOINTER);

    // A quality below 0 shrinks to a tenth of the pixels and ends.
    EXPECT_EQ(Search(l, 1, 0, image, w, h, -5.0f).code, MP_SUCCESS);
}

TEST_F(Stencils, SearchFindsTheRepeatOfTheTargetsSurroundings)
{
    // Noise whose left half repeats in the right half: the stencil's
    // surroundings at (16, 20) recur exactly at (64, 20).
    constexpr int w = 96, h = 40;
    Pixels image = Noise(w, h, 7);
    for (int y = 0; y < h; ++y)
        std::copy_n(&image[(size_t)y * w * 3], 48 * 3, &image[((size_t)y * w + 48) * 3]);
    SList l;
    l.x[0] = 16.0f / w;
    l.y[0] = 20.0f / h;
    l.r[0] = 5.0f / h; // 5 pixels
    for (const int preset : {1, 4, 99}) {
        MP_UI_SetStencilPreset(preset);
        const SFound f = Search(l, 1, 0, image, w, h);
        EXPECT_EQ(f.code, MP_SUCCESS) << preset;
        EXPECT_EQ(f.x, 64.0f / w) << preset;
        EXPECT_EQ(f.y, 20.0f / h) << preset;
    }

    // A second stencil whose disc covers the repeat pushes the source elsewhere.
    l.x[1] = 64.0f / w;
    l.y[1] = 20.0f / h;
    l.r[1] = 2.0f / h;
    const SFound f = Search(l, 2, 0, image, w, h);
    EXPECT_EQ(f.code, MP_SUCCESS);
    EXPECT_FALSE(f.x == 64.0f / w && f.y == 20.0f / h);
}

TEST_F(Stencils, EqualCandidatesGoToTheFirstInScanOrderThenToTheLowerJob)
{
    constexpr int w = 200, h = 60, half = 7;
    SList l;
    l.x[0] = 20.0f / w;
    l.y[0] = 30.0f / h;
    l.r[0] = 6.0f / h;
    struct
    {
        int ax, ay, bx, by; // two exact repeats of the target's surroundings
        int x, y;           // the one chosen
        const char *why;
    } const cases[] = {
        {148, 45, 84, 15, 84, 15, "one job (column % 64 = 20): the upper row is scanned first"},
        {84, 40, 148, 40, 84, 40, "one job, one row: the left column is scanned first"},
        {100, 10, 140, 40, 140, 40, "jobs 36 and 12: the lower job wins though its row comes later"},
    };
    for (const auto &c : cases) {
        Pixels image = Noise(w, h, 11);
        CopySquare(image, w, 20, 30, c.ax, c.ay, half);
        CopySquare(image, w, 20, 30, c.bx, c.by, half);
        const SFound f = Search(l, 1, 0, image, w, h);
        EXPECT_EQ(f.code, MP_SUCCESS) << c.why;
        EXPECT_EQ(f.x, (float)c.x / w) << c.why;
        EXPECT_EQ(f.y, (float)c.y / h) << c.why;
    }
}

TEST_F(Stencils, SearchChoosesTheSameAtEveryThreadCountWithOrWithoutAbandoning)
{
    constexpr int w = 90, h = 70;
    // Smooth gradients with noise: many near matches, none exact.
    Pixels image = Noise(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                uint16_t &v = image[((size_t)y * w + x) * 3 + c];
                v = (uint16_t)(v / 16 + x * 500 + y * 300 + c * 2000);
            }
    // The search without abandoning scores every candidate in full; the
    // abandoning search (with its shared bound and pre-pass) must agree with
    // it everywhere, also where candidates near the border count fewer
    // samples (preset 4's outer ring reaches past the patch).
    struct
    {
        int preset;
        float x, y, r;
        const char *why;
    } const cases[] = {
        {1, 0.3f, 0.4f, 0.08f, "the painter's default"},
        {4, 0.3f, 0.4f, 0.08f, "outer ring 1.2: the sample count varies"},
        {4, 0.04f, 0.95f, 0.1f, "target in a corner: only some angles count"},
        {99, 0.5f, 0.5f, 0.03f, "two rings, few angles"},
        {3, 0.9f, 0.1f, 0.2f, "a patch a third of the image high"},
    };
    for (const auto &c : cases) {
        MP_UI_SetStencilPreset(c.preset);
        SList l;
        l.x[0] = c.x;
        l.y[0] = c.y;
        l.r[0] = c.r;
        l.x[1] = 0.7f;
        l.y[1] = 0.6f;
        l.r[1] = 0.05f;
        for (const float quality : {1.0f, 0.5f}) {
            MP_UI_SetThreadCount(1);
            MP_SetStencilSearchEarlyAbandon(false);
            const SFound first = Search(l, 2, 0, image, w, h, quality);
            ASSERT_EQ(first.code, MP_SUCCESS) << c.why;
            for (const int threads : {1, 3, 8}) {
                MP_UI_SetThreadCount(threads);
                for (const bool abandon : {true, false}) {
                    MP_SetStencilSearchEarlyAbandon(abandon);
                    const SFound f = Search(l, 2, 0, image, w, h, quality);
                    EXPECT_EQ(f.code, MP_SUCCESS);
                    EXPECT_EQ(f.x, first.x) << c.why << " " << quality << " " << threads << " " << abandon;
                    EXPECT_EQ(f.y, first.y) << c.why << " " << quality << " " << threads << " " << abandon;
                }
            }
            MP_SetStencilSearchEarlyAbandon(true);
        }
    }
}

TEST_F(Stencils, TiesAndNearTiesResolveAsOneScanAtEveryThreadCount)
{
    // Rows are searched side by side: a later row's copy near its left end is
    // often scored before an earlier row's copy near its right end. Whoever
    // scores first, the choice must be the one scan's: the first smallest sum
    // of a job (column % 64), then the job with the smallest error, the lower
    // one on ties.
    constexpr int w = 256, h = 96, half = 7;
    SList l;
    l.x[0] = 20.0f / w;
    l.y[0] = 30.0f / h;
    l.r[0] = 6.0f / h;
    struct SCopy
    {
        int x, y;
        bool off; // every red value one step off: a sum just above an exact copy's
    };
    struct
    {
        std::vector<SCopy> copies;
        int x, y; // the one chosen
        const char *why;
    } const cases[] = {
        {{{212, 50, false}, {84, 51, false}}, 212, 50, "one job: the upper row wins, though its copy lies far right"},
        {{{212, 50, true}, {84, 51, false}}, 84, 51, "one job: one step more loses to the later exact copy"},
        {{{212, 50, false}, {148, 60, false}, {84, 70, false}, {20, 85, false}},
         212,
         50,
         "one job, one copy in each of several row waves"},
        {{{100, 60, false}, {76, 75, false}, {140, 76, true}}, 76, 75, "jobs 36 and 12: the lower job wins"},
        {{{100, 60, true}, {76, 75, true}, {212, 80, false}}, 212, 80, "the only exact copy, in the last row"},
    };
    for (const auto &c : cases) {
        Pixels image = Noise(w, h, 19);
        for (const SCopy &copy : c.copies) {
            CopySquare(image, w, 20, 30, copy.x, copy.y, half);
            if (copy.off)
                for (int dy = -half; dy <= half; ++dy)
                    for (int dx = -half; dx <= half; ++dx) {
                        uint16_t &red = image[((size_t)(copy.y + dy) * w + copy.x + dx) * 3];
                        red = red < 0xFFFF ? red + 1 : red - 1;
                    }
        }
        // The search without abandoning scores every candidate in full.
        MP_UI_SetThreadCount(1);
        MP_SetStencilSearchEarlyAbandon(false);
        const SFound reference = Search(l, 1, 0, image, w, h);
        MP_SetStencilSearchEarlyAbandon(true);
        EXPECT_EQ(reference.x, (float)c.x / w) << c.why;
        EXPECT_EQ(reference.y, (float)c.y / h) << c.why;
        for (const int threads : {1, 3, 8}) {
            MP_UI_SetThreadCount(threads);
            // Which row is scored first changes from run to run.
            for (int run = 0; run < 4; ++run) {
                const SFound f = Search(l, 1, 0, image, w, h);
                ASSERT_EQ(f.code, MP_SUCCESS) << c.why;
                EXPECT_EQ(f.x, (float)c.x / w) << c.why << ", " << threads << " threads";
                EXPECT_EQ(f.y, (float)c.y / h) << c.why << ", " << threads << " threads";
            }
        }
    }
}

TEST_F(Stencils, AWideImageScannedInColumnStripsKeepsTheScanOrder)
{
    // A patch of 60 pixels across on a wide image: a row chunk is scanned in
    // column strips of a few hundred columns, all its rows one strip at a
    // time, so the copy in the later row but the left strip is scored before
    // the one in the earlier row far right. One scan meets the latter first.
    constexpr int w = 1024, h = 480, half = 31;
    MP_UI_SetStencilPreset(99);
    SList l;
    l.x[0] = 60.0f / w;
    l.y[0] = 60.0f / h;
    l.r[0] = 30.0f / h;
    Pixels image = Noise(w, h, 23);
    CopySquare(image, w, 60, 60, 828, 199, half); // job 60, earlier row, far right
    CopySquare(image, w, 60, 60, 188, 200, half); // job 60, next row, far left
    MP_UI_SetThreadCount(1);
    MP_SetStencilSearchEarlyAbandon(false);
    const SFound reference = Search(l, 1, 0, image, w, h);
    MP_SetStencilSearchEarlyAbandon(true);
    EXPECT_EQ(reference.x, 828.0f / w);
    EXPECT_EQ(reference.y, 199.0f / h);
    for (const int threads : {1, 3, 8}) {
        MP_UI_SetThreadCount(threads);
        const SFound f = Search(l, 1, 0, image, w, h);
        ASSERT_EQ(f.code, MP_SUCCESS);
        EXPECT_EQ(f.x, reference.x) << threads << " threads";
        EXPECT_EQ(f.y, reference.y) << threads << " threads";
    }
}

TEST_F(Stencils, MarkCircleMarksTheOpenDiscInsideTheMap)
{
    constexpr int w = 7, h = 7;
    std::vector<uint8_t> map(w * h, 0);
    // Centre (3, 3), rho = 2: dx^2 < 4 - dy^2 leaves a plus of nine pixels.
    ASSERT_EQ(MP_StencilMarkCircle(0.5f, 0.5f, 2.0f / 7.0f, w, h, map.data()), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = x - 3, dy = y - 3;
            EXPECT_EQ(map[y * w + x], dx * dx + dy * dy < 4 ? 1 : 0) << x << "," << y;
        }
    // Centres and radii from project data may be anything.
    std::fill(map.begin(), map.end(), 0);
    EXPECT_EQ(MP_StencilMarkCircle(-3.0f, 1e9f, 1e30f, w, h, map.data()), MP_SUCCESS);
    EXPECT_EQ(MP_StencilMarkCircle(0.5f, 0.5f, 1e30f, w, h, map.data()), MP_SUCCESS);
    EXPECT_EQ(std::count(map.begin(), map.end(), 1), w * h);
    EXPECT_EQ(MP_StencilMarkCircle(0.5f, 0.5f, 0.1f, w, h, nullptr), MP_ZEROPOINTER);
}

// The copy of one stencil from the description, on a snapshot of the source.
Pixels ReferenceCopy(Pixels target, const Pixels &source, int w, int h, float x1, float y1, float r, float x2,
                     float y2)
{
    float rho = (float)std::min(w, h) * r;
    if (rho <= 0.0f)
        rho = 0.001f;
    const int n = (int)rho;
    const int tx = (int)(w * x1), ty = (int)(h * y1), sx = (int)(w * x2), sy = (int)(h * y2);
    for (int dy = -n; dy <= n; ++dy)
        for (int dx = -n; dx <= n; ++dx) {
            const bool inside = tx + dx >= 0 && tx + dx < w && ty + dy >= 0 && ty + dy < h && sx + dx >= 0 &&
                                sx + dx < w && sy + dy >= 0 && sy + dy < h;
            if ((float)(dx * dx + dy * dy) >= rho * rho || !inside)
                continue;
            const float f = (float)(dx * dx + dy * dy) / (rho * rho);
            const int wgt = (int)(4096.0f * (1.0f - f * f));
            for (int c = 0; c < 3; ++c) {
                uint16_t &t = target[((size_t)(ty + dy) * w + tx + dx) * 3 + c];
                t = (uint16_t)((wgt * source[((size_t)(sy + dy) * w + sx + dx) * 3 + c] + (4096 - wgt) * t) >> 12);
            }
        }
    return target;
}

TEST_F(Stencils, CopyBlendsTheSourceDiscWithAQuarticEdge)
{
    constexpr int w = 32, h = 24;
    const Pixels q = Noise(w, h, 21);
    const Pixels p0 = Noise(w, h, 22);
    struct
    {
        float x1, y1, r, x2, y2;
        const char *why;
    } const cases[] = {
        {0.5f, 0.5f, 0.2f, 0.25f, 0.3f, "a disc inside the image"},
        {0.5f, 0.5f, 0.3f, 0.05f, 0.95f, "the source disc reaches past the border"},
        {0.02f, 0.5f, 0.3f, 0.5f, 0.5f, "the target disc reaches past the border"},
    };
    for (const auto &c : cases) {
        Pixels p = p0;
        ASSERT_EQ(MP_StencilCopyCircle(c.x1, c.y1, c.r, c.x2, c.y2, w, h, p.data(), q.data()), MP_SUCCESS);
        EXPECT_EQ(p, ReferenceCopy(p0, q, w, h, c.x1, c.y1, c.r, c.x2, c.y2)) << c.why;
        // Weight 4096 at the centre: the source centre replaces the target's.
        const size_t t = ((size_t)(int)(h * c.y1) * w + (int)(w * c.x1)) * 3;
        const size_t s = ((size_t)(int)(h * c.y2) * w + (int)(w * c.x2)) * 3;
        EXPECT_TRUE(std::equal(&p[t], &p[t + 3], &q[s])) << c.why;
    }

    // A source centre on the last row: the target rows below its centre
    // have no source and stay, the ones above change.
    Pixels p = p0;
    MP_StencilCopyCircle(0.5f, 0.5f, 0.2f, 0.5f, 23.5f / h, w, h, p.data(), q.data());
    for (int y = 0; y < h; ++y) {
        const auto row = [&](const Pixels &image) { return Pixels(&image[(size_t)y * w * 3], &image[(size_t)(y + 1) * w * 3]); };
        if (y > 12 || y < 8)
            EXPECT_EQ(row(p), row(p0)) << y;
        else
            EXPECT_NE(row(p), row(p0)) << y;
    }

    // Radius 0: exactly one pixel, the source centre over the target centre.
    p = p0;
    MP_StencilCopyCircle(0.5f, 0.5f, 0.0f, 0.25f, 0.25f, w, h, p.data(), q.data());
    Pixels expected = p0;
    std::copy_n(&q[((size_t)6 * w + 8) * 3], 3, &expected[((size_t)12 * w + 16) * 3]);
    EXPECT_EQ(p, expected);

    EXPECT_EQ(MP_StencilCopyCircle(0.5f, 0.5f, 0.2f, 0.5f, 0.5f, w, h, nullptr, q.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_StencilCopyCircle(0.5f, 0.5f, 0.2f, 0.5f, 0.5f, w, h, p.data(), nullptr), MP_ZEROPOINTER);
}

TEST_F(Stencils, CopyInPlaceReadsRowsAlreadyBlended)
{
    constexpr int w = 20, h = 20;
    const Pixels p0 = Noise(w, h, 31);
    // Source one row above the target: each target row is blended from the
    // row above, which the previous row of the same stencil has just written.
    Pixels inPlace = p0;
    MP_StencilCopyCircle(0.5f, 0.5f, 0.3f, 0.5f, 9.0f / h, w, h, inPlace.data(), inPlace.data());
    const Pixels fromSnapshot = ReferenceCopy(p0, p0, w, h, 0.5f, 0.5f, 0.3f, 0.5f, 9.0f / h);
    EXPECT_NE(inPlace, fromSnapshot);
    // Blending row by row on the image itself is what the copy does.
    Pixels rowByRow = p0;
    for (int dy = -6; dy <= 6; ++dy) {
        // One row of the disc at a time, the source row read after the rows above were written.
        Pixels row = ReferenceCopy(rowByRow, rowByRow, w, h, 0.5f, 0.5f, 0.3f, 0.5f, 9.0f / h);
        std::copy_n(&row[(size_t)(10 + dy) * w * 3], w * 3, &rowByRow[(size_t)(10 + dy) * w * 3]);
    }
    EXPECT_EQ(inPlace, rowByRow);
}

TEST_F(Stencils, CopyListSkipsStencilsOutsideTheImageAndReadsAtMost500)
{
    constexpr int w = 16, h = 16;
    const Pixels q = Noise(w, h, 41);
    const Pixels p0 = Noise(w, h, 42);
    SList l;
    for (int i = 0; i < MP_MAX_STENCILS; ++i) {
        l.x[i] = l.y[i] = l.x2[i] = l.y2[i] = 0.5f;
        l.r[i] = 0.0f;
    }
    l.x2[0] = -0.1f; // skipped
    l.y2[0] = 0.2f;
    l.x[1] = 0.25f; // copied
    l.y[1] = 0.25f;
    l.x2[1] = 0.75f;
    l.y2[1] = 0.75f;
    l.r[1] = 0.2f;
    l.x[2] = std::numeric_limits<float>::quiet_NaN(); // skipped
    l.r[2] = 0.4f;
    Pixels p = p0;
    ASSERT_EQ(MP_StencilCopyListEngine(3, l.x.data(), l.y.data(), l.r.data(), l.x2.data(), l.y2.data(), w, h,
                                       p.data(), q.data()),
              MP_SUCCESS);
    EXPECT_EQ(p, ReferenceCopy(p0, q, w, h, 0.25f, 0.25f, 0.2f, 0.75f, 0.75f));

    // A count of 600 from a project file: 500 stencils, each copying a disc
    // onto itself; nothing read past the arrays.
    SList m;
    for (int i = 0; i < MP_MAX_STENCILS; ++i) {
        m.x[i] = m.x2[i] = 0.25f + 0.001f * (float)i;
        m.y[i] = m.y2[i] = 0.5f;
        m.r[i] = 0.2f;
    }
    Pixels same = p0;
    MP_StencilCopyListEngine(600, m.x.data(), m.y.data(), m.r.data(), m.x2.data(), m.y2.data(), w, h, same.data(),
                             same.data());
    EXPECT_EQ(same, p0);
}

TEST_F(Stencils, EngineStartInstallsTheSearchAndTheCopy)
{
    MP_RegisterEngineStartHooks();
    const SMaskEngineEntries entries = MP_GetMaskEngineEntries();
    EXPECT_EQ(entries.stencilCopyList, MP_StencilCopyListEngine);
    EXPECT_EQ(entries.stencilFindBestMatch, MP_StencilFindBestMatchEngine);
    // Through the list entry, target first: source pixel (1, 1) onto (3, 3).
    constexpr int w = 5, h = 5;
    const Pixels q = Noise(w, h, 51);
    Pixels p(q.size(), 0);
    const float x1 = 0.7f, y1 = 0.7f, r = 0.0f, x2 = 0.3f, y2 = 0.3f;
    ASSERT_EQ(MP_StencilCopyList(1, &x1, &y1, &r, &x2, &y2, w, h, p.data(), q.data()), MP_SUCCESS);
    EXPECT_TRUE(std::equal(&p[(3 * w + 3) * 3], &p[(3 * w + 3) * 3 + 3], &q[(1 * w + 1) * 3]));
}

TEST_F(Stencils, EdgePreviewOfAFlatImageStaysUniform)
{
    constexpr int w = 24, h = 18;
    for (const bool stretched : {true, false}) {
        if (!stretched)
            MP_SetStencilPreviewStretch(nullptr);
        Pixels image((size_t)w * h * 3);
        for (size_t i = 0; i < image.size(); i += 3) {
            image[i] = 30000;
            image[i + 1] = 20000;
            image[i + 2] = 10000;
        }
        MP_StencilPreviewEdges(0.5f, w, h, image.data(), image.data());
        for (size_t i = 3; i < image.size(); ++i)
            ASSERT_EQ(image[i], image[i % 3]) << (stretched ? "stretched " : "") << i;
    }
    MP_RegisterEngineStartHooks(); // the stretch back
}

TEST_F(Stencils, EdgePreviewBrightensEdgesAndSpreadsThemOverTheRange)
{
    // A vertical step: dark left, bright right.
    constexpr int w = 40, h = 20;
    Pixels source((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::fill_n(&source[((size_t)y * w + x) * 3], 3, (uint16_t)(x < 20 ? 8000 : 40000));
    Pixels target(source.size(), 0);
    MP_StencilPreviewEdges(1.0f, w, h, source.data(), target.data());
    const auto at = [&](int x) { return target[((size_t)10 * w + x) * 3 + 1]; };
    EXPECT_GT(at(19), at(2) + 20000) << "the step stands out";
    EXPECT_EQ(at(2), at(37)) << "flat areas on both sides look alike";
    EXPECT_GT(*std::max_element(target.begin(), target.end()), 60000) << "stretched to the full range";
}
} // namespace

} // namespace MP_Stencils_test
