// The brush stamp: the two shapes against values worked out by hand and a
// slow reference of the rays, edges stopping the brush, the window beyond
// the image, softening, the attenuation table's reuse and the largest brush
// at several thread counts.
#include "engine/masks/MP_BrushStamp.h"
#include "engine/masks/MP_BrushWorkspace.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Simd.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace MP_BrushStamp_test
{
namespace
{
using Stamp = std::vector<uint16_t>;
using testsupport::ImageRGB16;
constexpr int N = MP_BRUSH_WINDOW;
constexpr int C = MP_BRUSH_CENTRE;
enum { kRays = 1, kRegion = 2 };

Stamp currentStamp()
{
    const uint16_t *s = MP_UI_GetBrushStamp();
    return Stamp(s, s + N * N);
}

uint16_t cell(const Stamp &s, int dx, int dy)
{
    return s[(size_t)(C + dy) * N + C + dx];
}

// The first cell where two maps differ, -1 when they are equal (a plain
// comparison would print two million cells).
long firstDifference(const std::vector<uint16_t> &a, const std::vector<uint16_t> &b)
{
    if (a.size() != b.size())
        return 0;
    const auto [p, q] = std::mismatch(a.begin(), a.end(), b.begin());
    return p == a.end() ? -1 : (long)(p - a.begin());
}

int nonZeroCells(const Stamp &s)
{
    return (int)std::count_if(s.begin(), s.end(), [](uint16_t v) { return v != 0; });
}

// Rays without edge detection, written from the description: each ray falls
// linearly from o x 65535, marking its cell and four neighbours by maximum.
Stamp referenceRays(int R, float o)
{
    Stamp s((size_t)N * N, 0);
    const int rays = (int)((float)R * 6.2831855f), W = (int)(o * 16384.0f);
    const auto mark = [&](int cx, int cy, int v) {
        for (auto [x, y] : {std::pair{cx, cy}, {cx, cy - 1}, {cx - 1, cy}, {cx + 1, cy}, {cx, cy + 1}})
            s[(size_t)y * N + x] = (uint16_t)std::max<int>(s[(size_t)y * N + x], v);
    };
    for (int i = 0; i < rays; ++i) {
        const float theta = (float)i / (float)rays * 3.1415927f * 2.0f;
        const int dx = -(int)(std::sin(theta) * (float)R), dy = -(int)(std::cos(theta) * (float)R);
        const float L = std::sqrt((float)(dx * dx + dy * dy));
        int E = 65535;
        if (L == 0.0f) {
            mark(C, C, (E * W) >> 14);
            continue;
        }
        const int sx = (int)((float)dx / L * 65536.0f), sy = (int)((float)dy / L * 65536.0f);
        const int D = (int)(65536.0f / L);
        int px = C << 16, py = C << 16;
        do {
            mark(px >> 16, py >> 16, (E * W) >> 14);
            E -= D;
            px += sx;
            py += sy;
        } while (E > 0);
    }
    return s;
}

// Rays over an edge map, written from the description: every step marks its
// whole footprint and loses attenuation[edge - T] where the edge is above
// the threshold, besides its loss per step; a ray ends where its footprint
// would leave the window or when its energy is gone.
Stamp referenceRaysOverEdges(const std::vector<uint16_t> &edges, const std::vector<uint16_t> &attenuation, int R,
                             int T, float o)
{
    Stamp s((size_t)N * N, 0);
    const int rays = (int)((float)R * 6.2831855f), W = (int)(o * 16384.0f);
    const auto mark = [&](int cx, int cy, int v) {
        for (auto [x, y] : {std::pair{cx, cy}, {cx, cy - 1}, {cx - 1, cy}, {cx + 1, cy}, {cx, cy + 1}})
            s[(size_t)y * N + x] = (uint16_t)std::max<int>(s[(size_t)y * N + x], v);
    };
    for (int i = 0; i < rays; ++i) {
        const float theta = (float)i / (float)rays * 3.1415927f * 2.0f;
        const int dx = -(int)(std::sin(theta) * (float)R), dy = -(int)(std::cos(theta) * (float)R);
        const float L = std::sqrt((float)(dx * dx + dy * dy));
        const int sx = (int)((float)dx / L * 65536.0f), sy = (int)((float)dy / L * 65536.0f);
        const int D = (int)(65536.0f / L);
        int px = C << 16, py = C << 16, E = 65535;
        while (E > 0) {
            const int cx = px >> 16, cy = py >> 16;
            if (cx < 1 || cx > N - 2 || cy < 1 || cy > N - 2)
                break;
            mark(cx, cy, (E * W) >> 14);
            const int k = edges[(size_t)cy * N + cx] - T;
            if (k > 0)
                E -= attenuation[k];
            E -= D;
            px += sx;
            py += sy;
        }
    }
    return s;
}

// The edge map written from the description: inside the circle of radius Re
// the largest channel difference to the 12 cells within city-block distance
// 2 (rows clamped into the window), 65535 outside it.
std::vector<uint16_t> referenceEdges(const uint16_t *window, float size)
{
    const int Re = std::max(1, (int)(size * 704.0f));
    std::vector<uint16_t> edges((size_t)N * N, 65535);
    const auto at = [&](int r, int c, int k) { return (int)window[((size_t)std::clamp(r, 0, N - 1) * N + c) * 3 + k]; };
    for (int n = 0; n < N; ++n) {
        const int dy = std::abs(n - C);
        const int w = dy <= Re ? (int)std::sqrt((float)(Re * Re - dy * dy)) : 0;
        for (int c = C - w; c < C + w; ++c) {
            int strongest = 0;
            for (auto [dr, dc] : {std::pair{-2, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -2}, {0, -1}, {0, 1}, {0, 2},
                                  {1, -1}, {1, 0}, {1, 1}, {2, 0}})
                for (int k = 0; k < 3; ++k)
                    strongest = std::max(strongest, std::abs(at(n + dr, c + dc, k) - at(n, c, k)));
            edges[(size_t)n * N + c] = (uint16_t)strongest;
        }
    }
    return edges;
}

// Region growing written from the description, generation by generation
// with the list cap; `capped` tells whether some generation filled up.
Stamp referenceGrowth(const std::vector<uint16_t> &edges, int R, int T, float o, bool &capped)
{
    const int Q = std::max(1, R * R);
    std::vector<uint8_t> region((size_t)N * N);
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            region[(size_t)r * N + c] = (c - C) * (c - C) + (r - C) * (r - C) > Q ? 1 : 0;
    Stamp s((size_t)N * N, 0);
    s[(size_t)C * N + C] = (uint16_t)(int)(o * 65535.0f);
    region[(size_t)C * N + C] = 2;
    const float u = o * 65535.0f * (1.0f / (float)Q);
    std::vector<std::pair<int, int>> current{{C, C}}, next;
    capped = false;
    while (!current.empty()) {
        next.clear();
        for (auto [px, py] : current)
            for (auto [x, y] : {std::pair{px, py - 1}, {px - 1, py}, {px + 1, py}, {px, py + 1}}) {
                const size_t i = (size_t)y * N + x;
                if (region[i] != 0 || edges[i] >= T)
                    continue;
                if (next.size() >= (size_t)MP_BRUSH_LIST_SIZE) {
                    capped = true;
                    continue;
                }
                region[i] = 2;
                s[i] = (uint16_t)(int)((float)(Q - (x - C) * (x - C) - (y - C) * (y - C)) * u);
                next.push_back({x, y});
            }
        current.swap(next);
    }
    return s;
}

// Free corridors (edge 0) of an H-tree around the centre on a closed
// background: its many branches of equal length make generations larger
// than the list holds.
std::vector<uint16_t> treeEdges()
{
    std::vector<uint16_t> edges((size_t)N * N, 65535);
    const auto draw = [&](auto &self, int x, int y, int half, bool horizontal) -> void {
        if (half < 1)
            return;
        for (int d = -half; d <= half; ++d)
            edges[(size_t)(horizontal ? y : y + d) * N + (horizontal ? x + d : x)] = 0;
        const int nextHalf = horizontal ? half : half / 2;
        if (horizontal) {
            self(self, x - half, y, nextHalf, false);
            self(self, x + half, y, nextHalf, false);
        } else {
            self(self, x, y - half, nextHalf, true);
            self(self, x, y + half, nextHalf, true);
        }
    };
    draw(draw, C, C, 160, true);
    return edges;
}

class BrushStamp : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    // A flat grey image: no edges anywhere.
    const ImageRGB16 m_flat = testsupport::MakeFlatRGB16(64, 48, 30000, 30000, 30000);
};
} // namespace

TEST_F(BrushStamp, SmallestBrushes)
{
    // Size 0 gives R = 1 and Q = 1. Region growing: the centre only. Ray
    // casting: 6 rays of length 1 or 0, each marking the centre and its
    // four neighbours with (65535 x 8192) >> 14 before it runs dry.
    MP_UI_CreateBrushStamp(kRegion, 30, 20, 64, 48, m_flat.data(), 0.0f, 0.5f, 0.0f, 0.0f);
    Stamp s = currentStamp();
    EXPECT_EQ(cell(s, 0, 0), 32767);
    EXPECT_EQ(nonZeroCells(s), 1);

    MP_UI_CreateBrushStamp(kRays, 30, 20, 64, 48, m_flat.data(), 0.0f, 0.5f, 0.0f, 0.0f);
    s = currentStamp();
    for (auto [dx, dy] : {std::pair{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}})
        EXPECT_EQ(cell(s, dx, dy), 32767) << dx << "," << dy;
    EXPECT_EQ(nonZeroCells(s), 5);
}

TEST_F(BrushStamp, RegionGrowingFillsTheParaboloidWithoutEdges)
{
    // s 0.0142: R = 10, Q = 100, u = 655.35; (Q - 9) u = 59636.85.
    MP_UI_CreateBrushStamp(kRegion, 30, 20, 64, 48, m_flat.data(), 0.0142f, 1.0f, 0.0f, 0.0f);
    Stamp s = currentStamp();
    EXPECT_EQ(cell(s, 0, 0), 65535);
    EXPECT_EQ(cell(s, 3, 0), 59636);
    EXPECT_EQ(cell(s, 0, -3), 59636);
    EXPECT_EQ(cell(s, 10, 0), 0); // on the circle: Q - R^2 = 0
    EXPECT_EQ(cell(s, 11, 0), 0); // beyond it

    // Every cell of a larger brush from the formula.
    MP_UI_CreateBrushStamp(kRegion, 30, 20, 64, 48, m_flat.data(), 0.05f, 0.8f, 0.0f, 0.0f);
    s = currentStamp();
    const int R = (int)(0.05f * 705.0f), Q = R * R;
    const float u = 0.8f * 65535.0f * (1.0f / (float)Q);
    int inside = 0;
    for (int dy = -R - 2; dy <= R + 2; ++dy)
        for (int dx = -R - 2; dx <= R + 2; ++dx) {
            const int d2 = dx * dx + dy * dy;
            const int expected = dx == 0 && dy == 0 ? (int)(0.8f * 65535.0f)
                                 : d2 > Q          ? 0
                                                   : (int)((float)(Q - d2) * u);
            ASSERT_EQ(cell(s, dx, dy), expected) << dx << "," << dy;
            inside += expected != 0;
        }
    EXPECT_EQ(nonZeroCells(s), inside); // nothing beyond the circle's square
}

TEST_F(BrushStamp, RaysFormAConeWithoutEdges)
{
    for (float size : {0.0142f, 0.1f, 0.4f}) {
        MP_UI_CreateBrushStamp(kRays, 30, 20, 64, 48, m_flat.data(), size, 0.7f, 0.0f, 0.0f);
        EXPECT_EQ(currentStamp(), referenceRays((int)(size * 705.0f), 0.7f)) << size;
    }
}

TEST_F(BrushStamp, EdgesStopTheBrush)
{
    // Dark left of column 40, bright from it; the brush sits 8 pixels left
    // of the edge with radius 35.
    ImageRGB16 image(80, 60, 3);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = x < 40 ? 5000 : 60000;
    const float size = 35.0f / 705.0f;
    // Region growing with full edge detection stays on the dark side.
    MP_UI_CreateBrushStamp(kRegion, 32, 30, 80, 60, image.data(), size, 1.0f, 1.0f, 0.0f);
    Stamp s = currentStamp();
    EXPECT_GT(cell(s, -20, 0), 0);
    for (int dx = 12; dx <= 34; ++dx)
        EXPECT_EQ(cell(s, dx, 0), 0) << dx;
    // Without edge detection it crosses.
    MP_UI_CreateBrushStamp(kRegion, 32, 30, 80, 60, image.data(), size, 1.0f, 0.0f, 0.0f);
    EXPECT_GT(cell(currentStamp(), 20, 0), 0);
    // Rays lose their energy at the edge: beyond it the brush is weaker
    // than without edge detection, on the dark side it is the same.
    MP_UI_CreateBrushStamp(kRays, 32, 30, 80, 60, image.data(), size, 1.0f, 1.0f, 0.0f);
    const Stamp detected = currentStamp();
    MP_UI_CreateBrushStamp(kRays, 32, 30, 80, 60, image.data(), size, 1.0f, 0.0f, 0.0f);
    const Stamp plain = currentStamp();
    EXPECT_LT(cell(detected, 15, 0), cell(plain, 15, 0) / 2);
    EXPECT_EQ(cell(detected, -15, 0), cell(plain, -15, 0));
}

TEST_F(BrushStamp, WindowRepeatsTheBorderOutsideTheImage)
{
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(20, 10, 4);
    // A small brush: no pre-blur, so the window is the plain copy.
    for (auto [x, y] : {std::pair{-500, 300}, {10, 5}, {2000, -3}}) {
        MP_UI_CreateBrushStamp(kRegion, x, y, 20, 10, image.data(), 0.0f, 1.0f, 0.0f, 0.0f);
        const uint16_t *window = MP_GetBrushWindowCopy();
        for (int r = 0; r < N; r += 7)
            for (int c = 0; c < N; c += 5)
                for (int k = 0; k < 3; ++k) {
                    const int ix = std::clamp(x + c - C, 0, 19), iy = std::clamp(y + r - C, 0, 9);
                    ASSERT_EQ(window[((size_t)r * N + c) * 3 + k], image.at(ix, iy, k)) << x << "," << y;
                }
    }
}

TEST_F(BrushStamp, WindowIsBlurredWhereTheBrushReachesAtEveryThreadCount)
{
    // The rows the brush reaches are copied aside and blurred into the window
    // where a chunk of them goes to every thread, else blurred in place; both
    // must give the plain window blurred in place. R 705 in the middle; R 42
    // near a corner (repeated border rows), whose 80 blurred rows are too
    // few for a chunk per thread at 8 threads but not at 3.
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(1500, 1100, 5);
    struct Case { float size; int x, y; };
    for (const Case &c : {Case{1.0f, 750, 550}, Case{0.06f, 3, 1090}}) {
        std::vector<uint16_t> expected((size_t)N * N * 3), temporary(expected.size());
        for (int r = 0; r < N; ++r)
            for (int col = 0; col < N; ++col)
                for (int k = 0; k < 3; ++k)
                    expected[((size_t)r * N + col) * 3 + k] =
                        image.at(std::clamp(c.x + col - C, 0, 1499), std::clamp(c.y + r - C, 0, 1099), k);
        const int R = (int)(c.size * 705.0f), g = std::min(C, C + 2 - R);
        uint16_t *rows = expected.data() + (size_t)g * N * 3;
        ASSERT_EQ(MP_MT_BlurRGB16Temp(4, 1, N, N - 2 * g, rows, rows, 6, 6, temporary.data()), 0);
        EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
            MP_UI_CreateBrushStamp(kRegion, c.x, c.y, 1500, 1100, image.data(), c.size, 1.0f, 0.5f, 0.5f);
            const uint16_t *w = MP_GetBrushWindowCopy();
            const std::vector<uint16_t> window(w, w + expected.size());
            EXPECT_EQ(firstDifference(window, expected), -1) << "size " << c.size;
            std::vector<uint8_t> bytes = testsupport::BytesOf(window);
            const std::vector<uint8_t> stamp = testsupport::BytesOf(currentStamp());
            bytes.insert(bytes.end(), stamp.begin(), stamp.end());
            return bytes;
        })) << "size " << c.size;
    }
}

TEST_F(BrushStamp, SofteningBlursByRadiusAndSoftness)
{
    // b = int(h^1.5 x R x 0.1): R 10 and h 1 give 1 (one pass of radius 1),
    // R 40 and h 1 give 4 (two passes); R 352 with h 0.5 (b 12) and h 1
    // (b 35) and R 705 (b 70) blur only the rows their reach covers, or the
    // whole window where those are too few to stream, which must give the
    // whole window's blur.
    for (auto [size, softness, passes, radius] :
         {std::tuple{0.0142f, 1.0f, 1, 1}, {40.5f / 705.0f, 1.0f, 2, 4}, {0.5f, 0.5f, 2, 12}, {0.5f, 1.0f, 2, 35},
          {1.0f, 1.0f, 2, 70}}) {
        MP_UI_CreateBrushStamp(kRegion, 30, 20, 64, 48, m_flat.data(), size, 1.0f, 0.0f, 0.0f);
        Stamp expected = currentStamp(), temporary((size_t)N * N);
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeTemp(radius, passes, N, N, expected.data(), expected.data(), 2,
                                                              2, temporary.data()),
                  0);
        MP_UI_CreateBrushStamp(kRegion, 30, 20, 64, 48, m_flat.data(), size, 1.0f, 0.0f, softness);
        EXPECT_EQ(currentStamp(), expected) << size << " softness " << softness;
    }
    // Softness too small for a pixel of blur leaves the shape.
    MP_UI_CreateBrushStamp(kRegion, 30, 20, 64, 48, m_flat.data(), 0.0142f, 1.0f, 0.0f, 0.0f);
    const Stamp sharp = currentStamp();
    MP_UI_CreateBrushStamp(kRegion, 30, 20, 64, 48, m_flat.data(), 0.0142f, 1.0f, 0.0f, 0.9f);
    EXPECT_EQ(currentStamp(), sharp);
}

TEST_F(BrushStamp, AttenuationTableIsBuiltOncePerEdgeSetting)
{
    MP_UI_CreateBrushStamp(kRays, 30, 20, 64, 48, m_flat.data(), 0.05f, 1.0f, 0.37f, 0.0f);
    const int builds = MP_GetBrushAttenuationBuilds();
    MP_UI_CreateBrushStamp(kRays, 31, 20, 64, 48, m_flat.data(), 0.05f, 1.0f, 0.37f, 0.0f);
    MP_UI_CreateBrushStamp(kRegion, 32, 20, 64, 48, m_flat.data(), 0.2f, 0.5f, 0.37f, 0.3f);
    EXPECT_EQ(MP_GetBrushAttenuationBuilds(), builds);
    MP_UI_CreateBrushStamp(kRays, 30, 20, 64, 48, m_flat.data(), 0.05f, 1.0f, 0.6f, 0.0f);
    EXPECT_EQ(MP_GetBrushAttenuationBuilds(), builds + 1);
}

TEST_F(BrushStamp, LargestBrushIsTheSameAtEveryThreadCount)
{
    // R 705 reaches the window border; rays of truncated loss take a few
    // steps past their length there (the sanitizer build checks the reads
    // and writes). Near a corner the window repeats the border pixels.
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(1500, 1100, 12);
    for (int type : {kRays, kRegion})
        for (auto [x, y] : {std::pair{750, 550}, {3, 1090}}) {
            EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
                MP_UI_CreateBrushStamp(type, x, y, 1500, 1100, image.data(), 1.0f, 1.0f, 0.5f, 1.0f);
                return testsupport::BytesOf(currentStamp());
            })) << type << " at " << x << "," << y;
        }
    // Without edges the rays reach the brush's rim.
    MP_UI_CreateBrushStamp(kRays, 30, 20, 64, 48, m_flat.data(), 1.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_GT(cell(currentStamp(), 700, 0), 0);
}

TEST_F(BrushStamp, EdgeMapMatchesItsDescription)
{
    // Noise with large steps, so every neighbour and channel can be the
    // largest; the largest brush in the middle and near a corner (repeated
    // border rows), and a small one whose rows end in short tails.
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(1500, 1100, 31);
    struct Case { int x, y; float size; };
    for (bool avx2 : {true, false}) {
        MP_SetAvx2Allowed(avx2);
        for (const Case &c : {Case{750, 550, 1.0f}, Case{3, 1090, 1.0f}, Case{400, 300, 0.013f}}) {
            MP_UI_CreateBrushStamp(kRegion, c.x, c.y, 1500, 1100, image.data(), c.size, 1.0f, 0.5f, 0.0f);
            const std::vector<uint16_t> expected = referenceEdges(MP_GetBrushWindowCopy(), c.size);
            const std::vector<uint16_t> edges(MP_BrushWorkspace.edges, MP_BrushWorkspace.edges + N * N);
            EXPECT_EQ(firstDifference(edges, expected), -1)
                << c.x << "," << c.y << " size " << c.size << " avx2 " << avx2;
        }
    }
    MP_SetAvx2Allowed(true);
}

TEST_F(BrushStamp, RegionGrowingFollowsItsGenerationsAndListCap)
{
    // Edge maps put straight into the workspace: noise around the threshold
    // (ragged fronts, cut-off pockets, cells reached only around a bend),
    // the same with the centre's own cell closed (the growth starts there
    // all the same), and a tree of corridors whose generations overflow the
    // list, so the visiting order decides which cells are reached. Grown
    // from the whole map, and over rows made while it grows, on 1, 3 and 8
    // jobs.
    std::vector<uint16_t> noise((size_t)N * N);
    uint32_t state = 12345;
    for (uint16_t &e : noise) {
        state = state * 1664525u + 1013904223u;
        e = (uint16_t)(state >> 16);
    }
    std::vector<uint16_t> closedCentre = noise;
    closedCentre[(size_t)C * N + C] = 65535;
    // Edge rows copied from a map, as a stamp makes them from its window.
    class CCopiedEdges final : public IBrushEdgeRows
    {
    public:
        explicit CCopiedEdges(const std::vector<uint16_t> &edges) : m_edges(edges) {}
        void MakeEdgeRows(int first, int end, int) const override
        {
            std::copy(m_edges.begin() + (size_t)first * N, m_edges.begin() + (size_t)end * N,
                      MP_BrushWorkspace.edges + (size_t)first * N);
        }

    private:
        const std::vector<uint16_t> &m_edges;
    };
    struct Case { const char *name; const std::vector<uint16_t> *edges; int R, T; float opacity; bool capped; };
    const std::vector<uint16_t> tree = treeEdges();
    for (const Case &c : {Case{"noise, largest", &noise, 705, 42000, 1.0f, false},
                          Case{"noise, small", &noise, 40, 40000, 0.6f, false},
                          Case{"closed centre", &closedCentre, 300, 42000, 1.0f, false},
                          Case{"tree", &tree, 705, 20000, 0.9f, true}}) {
        std::copy(c.edges->begin(), c.edges->end(), MP_BrushWorkspace.edges);
        SBrushShape shape;
        shape.R = c.R;
        shape.Q = c.R * c.R;
        shape.T = c.T;
        shape.opacity = c.opacity;
        bool capped = false;
        const Stamp expected = referenceGrowth(*c.edges, c.R, c.T, c.opacity, capped);
        ASSERT_EQ(capped, c.capped) << c.name;
        EXPECT_GT(nonZeroCells(expected), 1) << c.name;
        MP_GrowBrushRegion(shape);
        EXPECT_EQ(firstDifference(currentStamp(), expected), -1) << c.name;
        for (int jobs : {1, 3, 8}) {
            std::fill(MP_BrushWorkspace.region, MP_BrushWorkspace.region + N * N, MP_REGION_OUTSIDE);
            std::fill(MP_BrushStamp, MP_BrushStamp + N * N, (uint16_t)1);
            MP_GrowBrushRegionOverEdges(shape, CCopiedEdges(*c.edges), jobs);
            MP_BrushStampFromRegion(shape);
            EXPECT_EQ(firstDifference(currentStamp(), expected), -1) << c.name << " on " << jobs << " jobs";
        }
    }
}

TEST_F(BrushStamp, RegionGrowingOverEdgesBeingMadeMatchesTheStepsInTurn)
{
    // In a stamp the growth starts on the rows around the centre while the
    // other jobs still make the edge and region maps outwards; on one thread
    // it makes each chunk of rows itself when a generation first reaches it.
    // The maps are first spoiled (every cell closed, every bit of the
    // sweeps set), so a generation or sweep that ran ahead of the rows made
    // would find a cell closed that it should take, or one free that it
    // should not. Cases: a band of dark rows with a corridor leaving it up and
    // down, entered through one free cell (a bright pixel two columns to
    // either side closes its neighbours) across the border of two chunks of
    // rows (702 | 703 and 710 | 711), from the band's cell next to it and no
    // other; no edges (a diamond front one row further each generation);
    // ragged fronts around the edges of noise; a small brush of few chunks;
    // the smallest.
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(1500, 1100, 8);
    std::vector<uint16_t> corridors((size_t)N * N * 3, 40000);
    for (int r = 600; r <= 800; ++r) {
        const bool band = r > 700 && r < 713;
        const int first = band ? 0 : 705, end = band ? N : 710;
        std::fill(corridors.begin() + ((size_t)r * N + first) * 3, corridors.begin() + ((size_t)r * N + end) * 3,
                  (uint16_t)10000);
    }
    for (auto [x, y] : {std::pair{704, 702}, {710, 702}, {704, 711}, {710, 711}})
        std::fill_n(corridors.begin() + ((size_t)y * N + x) * 3, 3, (uint16_t)40000);
    struct Case { const char *why; bool corridors; int R, edgeRadius, T; };
    for (const Case &c : {Case{"corridors", true, 705, 704, 20000}, Case{"no edges", false, 705, 704, 65536},
                          Case{"ragged fronts", false, 705, 704, 30000}, Case{"small brush", false, 40, 39, 30000},
                          Case{"smallest", false, 1, 1, 30000}}) {
        if (c.corridors)
            std::copy(corridors.begin(), corridors.end(), MP_BrushWorkspace.window);
        else
            MP_UI_CreateBrushStamp(kRegion, 740, 560, 1500, 1100, image.data(), 1.0f, 1.0f, 0.0f, 0.0f);
        SBrushShape shape;
        shape.R = c.R;
        shape.Q = c.R * c.R;
        shape.T = c.T;
        shape.opacity = 0.8f;
        MP_BrushEdgeRows(0, N, c.edgeRadius);
        const std::vector<uint16_t> edges(MP_BrushWorkspace.edges, MP_BrushWorkspace.edges + N * N);
        MP_GrowBrushRegion(shape);
        const Stamp expected = currentStamp();
        EXPECT_GT(nonZeroCells(expected), c.R > 1 ? 100 : 0) << c.why;
        if (c.corridors) { // both corridors are reached, nothing beyond the walls
            EXPECT_GT(cell(expected, 0, -100), 0);
            EXPECT_GT(cell(expected, 0, 90), 0);
            EXPECT_EQ(cell(expected, -3, -100), 0);
            EXPECT_EQ(cell(expected, 0, -109), 0);
        }
        EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
            std::fill(MP_BrushWorkspace.edges, MP_BrushWorkspace.edges + N * N, (uint16_t)0);
            std::fill(MP_BrushWorkspace.region, MP_BrushWorkspace.region + N * N, MP_REGION_OUTSIDE);
            // And the sweeps' rows of bits all free and swept.
            for (uint64_t *bits : {&MP_BrushWorkspace.freeBits[0][0][0], &MP_BrushWorkspace.sweptBits[0][0][0]})
                std::fill(bits, bits + sizeof MP_BrushWorkspace.freeBits / sizeof(uint64_t), ~uint64_t{0});
            MP_GrowBrushRegionOverEdges(shape, c.edgeRadius);
            const std::vector<uint16_t> madeEdges(MP_BrushWorkspace.edges, MP_BrushWorkspace.edges + N * N);
            EXPECT_EQ(firstDifference(madeEdges, edges), -1) << c.why;
            EXPECT_EQ(firstDifference(currentStamp(), expected), -1) << c.why;
            return testsupport::BytesOf(currentStamp());
        })) << c.why;
    }
}

TEST_F(BrushStamp, RaysOverEdgesMatchTheirDescriptionAtEveryThreadCount)
{
    // Edge maps and a loss table put straight into the workspace: noise
    // around the threshold, so rays drain at irregular steps and neighbours
    // end at different lengths; rings that stop some rays short of others.
    // Rays of the largest brush also run past their length to the window
    // border. Compared with the description at 1, 3 and 8 threads, whatever
    // the rays' split over the pool.
    std::vector<uint16_t> noise((size_t)N * N), rings((size_t)N * N);
    uint32_t state = 777;
    for (uint16_t &e : noise) {
        state = state * 1664525u + 1013904223u;
        e = (uint16_t)(state >> 16);
    }
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            const int d = (int)std::sqrt((float)((r - C) * (r - C) + (c - C) * (c - C)));
            rings[(size_t)r * N + c] = d % 97 < 3 && (c - C) * 3 > (r - C) ? 60000 : 1000;
        }
    std::vector<uint16_t> loss(65536);
    for (int k = 0; k < 65536; ++k)
        loss[k] = (uint16_t)std::min(65535, k / 6 + 40);
    const std::vector<uint16_t> savedLoss(MP_BrushWorkspace.attenuation, MP_BrushWorkspace.attenuation + 65536);
    std::copy(loss.begin(), loss.end(), MP_BrushWorkspace.attenuation);
    struct Case { const char *name; const std::vector<uint16_t> *edges; int R, T; float opacity; };
    const std::vector<uint16_t> flat((size_t)N * N, 0);
    const int saved = MP_UI_GetThreadCount();
    for (const Case &c : {Case{"noise, largest", &noise, 705, 60000, 1.0f}, Case{"noise, small", &noise, 23, 45000, 0.6f},
                          Case{"rings", &rings, 600, 20000, 0.8f}, Case{"no edges, largest", &flat, 705, 65536, 1.0f}}) {
        std::copy(c.edges->begin(), c.edges->end(), MP_BrushWorkspace.edges);
        const Stamp expected = referenceRaysOverEdges(*c.edges, loss, c.R, c.T, c.opacity);
        SBrushShape shape;
        shape.R = c.R;
        shape.Q = c.R * c.R;
        shape.T = c.T;
        shape.opacity = c.opacity;
        for (int threads : {1, 3, 8}) {
            MP_UI_SetThreadCount(threads);
            MP_CastBrushRays(shape);
            EXPECT_EQ(firstDifference(currentStamp(), expected), -1) << c.name << " at " << threads << " threads";
        }
    }
    MP_UI_SetThreadCount(saved);
    // Later stamps with the same edge setting reuse the table they built.
    std::copy(savedLoss.begin(), savedLoss.end(), MP_BrushWorkspace.attenuation);
}

TEST_F(BrushStamp, ScaleToImageSize)
{
    struct Case { float value; int width, height; float expected; };
    for (const Case &c : {Case{1.0f, 6000, 4000, 1.0f}, Case{1.0f, 3000, 2000, 0.5f}, Case{0.4f, 12000, 8000, 0.4f},
                          Case{1.0f, 0, 0, 0.0f}})
        EXPECT_FLOAT_EQ(MP_UI_ScaleToImageSize(c.value, c.width, c.height), c.expected) << c.width;
}

// The paint modes touch only the cells within the stamp's reach: no weight
// may lie beyond it, for either shape, the smallest to the largest brush,
// unsoftened and fully softened, edges stopping it or not, on a noisy image
// and at its corner; a stamp taken out to be written covers the window.
TEST(MP_BrushStampReach, NoWeightLiesBeyondTheReach)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(1500, 1100, 9);
    struct Case { int type; float size, edges, softness; int x, y; };
    const Case cases[] = {
        {kRays, 0.002f, 0.0f, 0.0f, 750, 550},  {kRays, 0.1f, 0.0f, 1.0f, 750, 550},
        {kRays, 0.5f, 0.7f, 0.5f, 750, 550},    {kRays, 1.0f, 0.0f, 0.0f, 750, 550},
        {kRays, 0.3f, 0.0f, 1.0f, 2, 1097},     {kRegion, 0.002f, 0.0f, 1.0f, 750, 550},
        {kRegion, 0.5f, 0.0f, 0.5f, 750, 550},  {kRegion, 0.5f, 0.9f, 0.0f, 750, 550},
        {kRegion, 0.8f, 0.0f, 1.0f, 1497, 3},   {kRegion, 1.0f, 0.0f, 0.3f, 750, 550},
    };
    for (const Case &c : cases) {
        MP_UI_CreateBrushStamp(c.type, c.x, c.y, 1500, 1100, image.data(), c.size, 1.0f, c.edges, c.softness);
        const int reach = MP_BrushStampReach();
        int farthest = -1;
        for (int r = 0; r < N; ++r)
            for (int col = 0; col < N; ++col)
                if (MP_BrushStamp[(size_t)r * N + col] != 0)
                    farthest = std::max(farthest, std::max(std::abs(r - C), std::abs(col - C)));
        EXPECT_GE(farthest, 0) << "type " << c.type << " size " << c.size;
        EXPECT_LE(farthest, reach) << "type " << c.type << " size " << c.size << " softness " << c.softness;
    }
    // A later type keeps the last shape and only softens it.
    MP_UI_CreateBrushStamp(kRegion, 750, 550, 1500, 1100, image.data(), 0.1f, 1.0f, 0.0f, 0.0f);
    const int shape = MP_BrushStampReach();
    MP_UI_CreateBrushStamp(0, 750, 550, 1500, 1100, image.data(), 0.1f, 1.0f, 0.0f, 1.0f);
    EXPECT_GT(MP_BrushStampReach(), shape);
    MP_UI_GetBrushStamp();
    EXPECT_EQ(MP_BrushStampReach(), C);
}

} // namespace MP_BrushStamp_test
