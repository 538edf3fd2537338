// Surfaces: height fields in green (cloth, cracks, paper, linen, stone),
// normal maps around level 128 (metal, puzzle, waves), the glass relief and
// the cube strip, grains, fog, dust and the fine details of the micro
// structure. All noise wraps over the picture, so the surfaces tile.
#include "generators/systemtextures/PainterKit.h"

#include <cmath>
#include <vector>

namespace
{
constexpr float kSurfacePi = 3.14159265f;

int WrapX(int x, int width) { return x < 0 ? x + width : (x >= width ? x - width : x); }

// Threads whose count across the picture is a whole number, so they wrap:
// a raised sine profile of the thread at fraction t of its period.
float ThreadProfile(float t) { return 0.5f - 0.5f * std::cos(2.0f * kSurfacePi * t); }

// Woven heights: warp and weft alternate on top by the cell's parity.
float Weave(const STexContext &c, float x, float y, int threads, float irregular)
{
    const float u = x * threads / c.width, v = y * threads / c.height;
    const int cu = (int)std::floor(u), cv = (int)std::floor(v);
    const float jitterU = irregular * (PeriodicFbm(x, 0.0f, c.width, 1, 8, 2, c.seed + 7u) - 0.5f);
    const float jitterV = irregular * (PeriodicFbm(y, 0.0f, c.height, 1, 8, 2, c.seed + 9u) - 0.5f);
    const float warp = ThreadProfile(u - cu + 0.5f) * (0.8f + jitterU);
    const float weft = ThreadProfile(v - cv + 0.5f) * (0.8f + jitterV);
    const bool warpOnTop = ((cu + cv) & 1) == 0;
    return warpOnTop ? 0.15f + 0.75f * warp + 0.1f * weft : 0.15f + 0.75f * weft + 0.1f * warp;
}

// Heights of rows y - 1, y and y + 1 (wrapping) into `rows`: three rows of
// `width` values, so that slopes need each height once.
template <typename Height> void HeightRows(const STexContext &c, int y, std::vector<float> &rows, Height height)
{
    rows.resize((size_t)c.width * 3);
    const int ys[3] = {y == 0 ? c.height - 1 : y - 1, y, y + 1 == c.height ? 0 : y + 1};
    for (int k = 0; k < 3; ++k)
        for (int x = 0; x < c.width; ++x)
            rows[(size_t)k * c.width + x] = height(x, ys[k]);
}

// Normal map of a height function: red and green the slopes around 128,
// blue the height around 128. Slopes wrap, so the map tiles.
template <typename Height> void NormalRow(const STexContext &c, int y, float *rgb, float strength, Height height)
{
    std::vector<float> rows;
    HeightRows(c, y, rows, height);
    const float *up = rows.data(), *mid = up + c.width, *down = mid + c.width;
    for (int x = 0; x < c.width; ++x) {
        const float dx = mid[WrapX(x + 1, c.width)] - mid[WrapX(x - 1, c.width)];
        rgb[3 * x] = 0.5f - strength * dx;
        rgb[3 * x + 1] = 0.5f - strength * (down[x] - up[x]);
        rgb[3 * x + 2] = 0.5f + 0.25f * (mid[x] - 0.5f);
    }
}

// Jigsaw pieces about 128 pixels wide, each with a knob into or out of each
// of its right and lower neighbours. Returns the piece that owns (u, v).
uint32_t PuzzlePiece(float u, float v, int across, int down, uint32_t seed)
{
    int cu = (int)std::floor(u), cv = (int)std::floor(v);
    int pu = cu, pv = cv;
    // The four edges around the cell: a knob centred on each edge, pushed to
    // one side by the edge's hash.
    for (int e = 0; e < 4; ++e) {
        const bool vertical = e < 2;
        const int eu = vertical ? cu + e : cu, ev = vertical ? cv : cv + (e - 2);
        const uint32_t h = TextureHash((uint32_t)((eu % across + across) % across),
                                       (uint32_t)((ev % down + down) % down), seed + (vertical ? 11u : 13u));
        const float side = (h & 1) ? 0.16f : -0.16f;
        const float kx = vertical ? eu + side : cu + 0.5f;
        const float ky = vertical ? cv + 0.5f : ev + side;
        if ((u - kx) * (u - kx) + (v - ky) * (v - ky) < 0.2f * 0.2f) {
            // The knob belongs to the cell on the side it was pushed to.
            if (vertical) {
                pu = side > 0 ? eu : eu - 1;
                pv = cv;
            } else {
                pu = cu;
                pv = side > 0 ? ev : ev - 1;
            }
        }
    }
    pu = (pu % across + across) % across;
    pv = (pv % down + down) % down;
    return (uint32_t)(pv * across + pu);
}
} // namespace

void PaintGlassRelief(const STexContext &c, int y, float *rgb)
{
    // Heights wrap, so the slopes at the first and last columns and rows
    // read across the seam.
    std::vector<float> rows;
    HeightRows(c, y, rows, [&](int x, int yy) { return PeriodicFbm(x, yy, c.width, c.height, 6, 5, c.seed); });
    const float *up = rows.data(), *mid = up + c.width, *down = mid + c.width;
    for (int x = 0; x < c.width; ++x) {
        rgb[3 * x] = 0.5f + 12.0f * (mid[WrapX(x + 1, c.width)] - mid[WrapX(x - 1, c.width)]);
        rgb[3 * x + 1] = mid[x];
        rgb[3 * x + 2] = 0.5f + 12.0f * (down[x] - up[x]);
    }
}

void PaintCubes(const STexContext &c, int y, float *rgb)
{
    // Band s (1..8) of 64 rows holds a cube 4s + 2 pixels wide at its top
    // left: top face full, left face two thirds, right face 29000; black
    // elsewhere, which the tiling kernel reads as "no cube".
    const int s = y / 64 + 1, n = 4 * s + 2, row = y % 64;
    if (s > 8 || row >= n)
        return;
    const float half = n * 0.5f;
    for (int x = 0; x < n; ++x) {
        const float fx = (x + 0.5f - half) / half, fy = (row + 0.5f - half) / half;
        // A hexagon that fills the square's width: vertices at (+-1, +-0.5)
        // and (0, +-1).
        if (std::fabs(fy) + 0.5f * std::fabs(fx) > 1.0f)
            continue;
        float v;
        if (fy < -0.5f * std::fabs(fx) + 0.0f)
            v = 65535.0f;
        else
            v = fx < 0.0f ? 43690.0f : 29000.0f;
        SetGrey(rgb, x, v / 65535.0f);
    }
}

void PaintFabric(const STexContext &c, int y, float *rgb)
{
    const int threads = 48 + 16 * c.index;
    for (int x = 0; x < c.width; ++x) {
        const float fibre = PeriodicFbm(x, y, c.width, c.height, 64, 2, c.seed);
        SetGrey(rgb, x, 0.85f * Weave(c, x, y, threads, 0.1f) + 0.15f * fibre);
    }
}

void PaintLinen(const STexContext &c, int y, float *rgb)
{
    // Coarser threads of uneven thickness.
    const int threads = 96 + 32 * c.index;
    for (int x = 0; x < c.width; ++x) {
        const float slub = PeriodicFbm(x, y, c.width, c.height, 16, 3, c.seed + 5u);
        SetGrey(rgb, x, 0.7f * Weave(c, x, y, threads, 0.6f) + 0.3f * slub);
    }
}

void PaintCrack(const STexContext &c, int y, float *rgb)
{
    const int cells = 5 + 2 * c.index;
    for (int x = 0; x < c.width; ++x) {
        const SWorley w = PeriodicWorley(x, y, c.width, c.height, cells, c.seed);
        const float crack = SmoothStep(0.0f, 0.06f, w.f2 - w.f1);
        const float ground = PeriodicFbm(x, y, c.width, c.height, 8, 4, c.seed + 3u);
        SetGrey(rgb, x, 0.15f + 0.55f * crack + 0.3f * ground * crack);
    }
}

void PaintPaper(const STexContext &c, int y, float *rgb)
{
    // Heights in green; red and blue stay near 128 with a faint tint.
    const int cells = 16 + 8 * c.index;
    for (int x = 0; x < c.width; ++x) {
        const float fibre = PeriodicFbm(x, y, c.width, c.height, cells, 4, c.seed);
        const float grain = TextureHash01(x, y, c.seed + 17u);
        rgb[3 * x] = 0.5f + 0.04f * (PeriodicFbm(x, y, c.width, c.height, 4, 2, c.seed + 1u) - 0.5f);
        rgb[3 * x + 1] = 0.5f + 0.8f * (fibre - 0.5f) + 0.08f * (grain - 0.5f);
        rgb[3 * x + 2] = 0.5f + 0.04f * (PeriodicFbm(x, y, c.width, c.height, 4, 2, c.seed + 2u) - 0.5f);
    }
}

void PaintStone(const STexContext &c, int y, float *rgb)
{
    const int cells = 3 + c.index % 6;
    for (int x = 0; x < c.width; ++x) {
        const SWorley w = PeriodicWorley(x, y, c.width, c.height, cells, c.seed);
        const float rock = PeriodicFbm(x, y, c.width, c.height, 6 + c.index % 4, 5, c.seed + 1u);
        const float pebble = 1.0f - Clamp01(w.f1);
        const float mix = (c.index % 3) * 0.25f;
        SetGrey(rgb, x, (1.0f - mix) * rock + mix * pebble);
    }
}

void PaintMetal(const STexContext &c, int y, float *rgb)
{
    // Brushed streaks along the rows, with hammered dents on every other plate.
    const bool dents = (c.index & 1) != 0;
    auto height = [&](int x, int yy) {
        const int across = 2 + c.index;
        float h = PeriodicValueNoise((x + 0.5f) * across / c.width, (yy + 0.5f) * 256.0f / c.height, across, 256,
                                     c.seed);
        h = 0.7f * h + 0.3f * PeriodicFbm(x, yy, c.width, c.height, 16, 3, c.seed + 1u);
        if (dents) {
            const SWorley w = PeriodicWorley(x, yy, c.width, c.height, 10 + c.index, c.seed + 2u);
            h -= 0.4f * (1.0f - SmoothStep(0.0f, 0.45f, w.f1));
        }
        return h;
    };
    NormalRow(c, y, rgb, 2.0f, height);
}

void PaintPuzzle(const STexContext &c, int y, float *rgb)
{
    const int across = c.width / 128, down = c.height / 128;
    // The pieces of rows y - 3 .. y + 3 (wrapping), then groove heights: 1
    // inside a piece, lower where a neighbour two pixels away belongs to
    // another piece.
    std::vector<uint32_t> pieces((size_t)c.width * 7);
    for (int k = 0; k < 7; ++k) {
        const int yy = (y + k - 3 + c.height) % c.height;
        for (int x = 0; x < c.width; ++x)
            pieces[(size_t)k * c.width + x] = PuzzlePiece((x + 0.5f) * across / c.width,
                                                          (yy + 0.5f) * down / c.height, across, down, c.seed);
    }
    auto piece = [&](int x, int k) { return pieces[(size_t)k * c.width + WrapX(x, c.width)]; };
    auto height = [&](int x, int k) {
        const uint32_t p = piece(x, k);
        return ((piece(x + 2, k) == p) + (piece(x - 2, k) == p) + (piece(x, k + 2) == p) + (piece(x, k - 2) == p)) *
               0.25f;
    };
    for (int x = 0; x < c.width; ++x) {
        rgb[3 * x] = 0.5f - 0.35f * (height(x + 1, 3) - height(x - 1, 3));
        rgb[3 * x + 1] = 0.5f - 0.35f * (height(x, 4) - height(x, 2));
        rgb[3 * x + 2] = 0.5f + 0.25f * (height(x, 3) - 0.5f);
    }
}

void PaintWave(const STexContext &c, int y, float *rgb)
{
    // Sums of sines with whole wave counts across and down the picture.
    auto height = [&](int x, int yy) {
        float h = 0.0f;
        for (int k = 0; k < 5; ++k) {
            const uint32_t hk = TextureHash(k, c.index, c.seed);
            const int fx = (int)(hk % 7) + 1 + c.index, fy = (int)((hk >> 8) % 5) - 2;
            const float phase = (float)((hk >> 16) % 628) * 0.01f;
            h += std::sin(2.0f * kSurfacePi * (fx * (x + 0.5f) / c.width + fy * (yy + 0.5f) / c.height) + phase) /
                 (k + 1.0f);
        }
        return 0.5f + 0.2f * h;
    };
    NormalRow(c, y, rgb, 3.0f, height);
}

void PaintChalk(const STexContext &c, int y, float *rgb)
{
    // Chalk on rough paper: bright grains where the paper stands high.
    for (int x = 0; x < c.width; ++x) {
        const float paper = PeriodicFbm(x, y, c.width, c.height, 64 + 32 * c.index, 3, c.seed);
        const float streak = PeriodicFbm(x, y * 0.25f, c.width, c.height, 8, 2, c.seed + 1u);
        const float grain = TextureHash01(x, y, c.seed + 2u);
        SetGrey(rgb, x, SmoothStep(0.35f, 0.65f, 0.6f * paper + 0.25f * streak + 0.15f * grain));
    }
}

void PaintFog(const STexContext &c, int y, float *rgb)
{
    for (int x = 0; x < c.width; ++x) {
        const float fog = PeriodicFbm(x, y, c.width, c.height, 2 + c.index % 4, 6, c.seed);
        SetGrey(rgb, x, SmoothStep(0.2f, 0.8f, fog));
    }
}

void PaintDetail(const STexContext &c, int y, float *rgb)
{
    // Fine zero-mean detail in green around 128; eight families of seven,
    // each family with its own structure.
    const std::string &run = c.row->run;
    const int family = run == "st_port"     ? 0
                       : run == "st_land"   ? 1
                       : run == "st_tech"   ? 2
                       : run == "st_animal" ? 3
                       : run == "st_arch"   ? 4
                       : run == "st_flower" ? 5
                       : run == "st_mount"  ? 6
                                            : 7;
    const int scale = 32 + 16 * c.index;
    for (int x = 0; x < c.width; ++x) {
        float d;
        switch (family) {
        case 0: // pores
            d = 1.0f - SmoothStep(0.0f, 0.5f, PeriodicWorley(x, y, c.width, c.height, scale, c.seed).f1) - 0.5f;
            break;
        case 2: { // fine grid lines
            const float gx = std::cos(2.0f * kSurfacePi * x * scale / 2 / c.width);
            const float gy = std::cos(2.0f * kSurfacePi * y * scale / 2 / c.height);
            d = 0.25f * (gx * gx * gx + gy * gy * gy);
            break;
        }
        case 3: // strands along the rows
            d = PeriodicFbm(x, y * 0.125f, c.width, c.height, scale, 2, c.seed) - 0.5f;
            break;
        case 4: { // brick joints
            const int bh = 16 << (2 - c.index % 3), bw = 2 * bh;
            const int r = y / bh, bx = (x + (r & 1) * bw / 2) % bw;
            d = (y % bh < 2 || bx < 2) ? -0.3f : 0.05f * (TextureHash01(bx / 4, r, c.seed) - 0.5f);
            break;
        }
        default: {
            const float f = PeriodicFbm(x, y, c.width, c.height, scale, 3, c.seed + (uint32_t)family);
            d = family == 6 ? std::fabs(f - 0.5f) * 2.0f - 0.33f : f - 0.5f;
        }
        }
        rgb[3 * x] = rgb[3 * x + 2] = 0.5f;
        rgb[3 * x + 1] = 0.5f + 0.8f * d;
    }
}

void PaintDust(const STexContext &c, int y, float *rgb)
{
    // 4 x 4 tiles of 128 pixels, each a white ground (at or above 65000,
    // which the kernel reads as "no dust") with dark specks and short hairs
    // kept well inside the tile.
    const int tile = c.width / 4, ty = y / tile, ly = y % tile;
    for (int x = 0; x < c.width; ++x) {
        const int tx = x / tile, lx = x % tile;
        float v = 1.0f;
        const int specks = 6 + 3 * c.index;
        for (int k = 0; k < specks; ++k) {
            const uint32_t h = TextureHash(ty * 4 + tx, k, c.seed);
            const float cx = 12.0f + (h % 104), cy = 12.0f + ((h >> 8) % 104);
            const float r = 1.0f + ((h >> 16) % 5);
            const float dx = lx - cx, dy = ly - cy;
            float d;
            if ((h >> 24) % 4 == 0) { // a hair: distance to a short segment
                const float ang = ((h >> 20) % 64) * 0.098f, len = 8.0f;
                const float ex = std::cos(ang) * len, ey = std::sin(ang) * len;
                float t = (dx * ex + dy * ey) / (len * len);
                t = t < -1.0f ? -1.0f : (t > 1.0f ? 1.0f : t);
                d = std::hypot(dx - t * ex, dy - t * ey) - 0.6f;
            } else
                d = std::hypot(dx, dy) - r;
            if (d < 1.0f) {
                const float shade = 0.25f + 0.5f * ((h >> 12) % 16) / 15.0f;
                v = std::fmin(v, d <= 0.0f ? shade : shade + (0.95f - shade) * d);
            }
        }
        SetGrey(rgb, x, v);
    }
}
