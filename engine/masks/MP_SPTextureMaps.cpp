// What a texture mask is computed from: the gradient plane of the picture's
// blurred luminance (its structure), the Phong and gamma curves of a slot,
// the texture's UV map (grey value and relief gradients per texel) and the
// perspective ramps; and the registration of the texture family.
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPLayerRows.h"
#include "engine/masks/MP_SPTextureEffects.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkBuffers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// --- gradient plane ----------------------------------------------------------

struct GradientBlock : KernelJobBlock
{
    const uint16_t *lum = nullptr;
    uint16_t *gradient = nullptr;
    int width = 0, height = 0;
    int x0 = 0, x1 = 0;
    float scale = 1.0f;
};

inline uint16_t gradientValue(int sum, float scale)
{
    // The shift is arithmetic: negative slopes stay negative.
    return static_cast<uint16_t>(32768 + (static_cast<int>(static_cast<float>(sum) * scale) >> 4));
}

inline void gradientAt(const GradientBlock &b, const uint16_t *up, const uint16_t *row, const uint16_t *down, int x,
                       int xl, int xr, uint16_t *out)
{
    const int px = up[xr] + row[xr] + down[xr] - up[xl] - row[xl] - down[xl];
    const int py = down[xl] + down[x] + down[xr] - up[xl] - up[x] - up[xr];
    out[0] = gradientValue(px, b.scale);
    out[1] = gradientValue(py, b.scale);
}

void gradientRows(MP_Job job)
{
    const GradientBlock &b = job.blockAs<GradientBlock>();
    const int w = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        // Neighbours wrap around the image: row -1 is the last row.
        const uint16_t *up = b.lum + static_cast<size_t>(y == 0 ? b.height - 1 : y - 1) * w;
        const uint16_t *row = b.lum + static_cast<size_t>(y) * w;
        const uint16_t *down = b.lum + static_cast<size_t>(y + 1 == b.height ? 0 : y + 1) * w;
        uint16_t *out = b.gradient + static_cast<size_t>(y) * w * 2;
        // The inner columns without wrapping, the edge columns apart.
        const int inner0 = std::max(b.x0, 1);
        const int inner1 = std::min(b.x1, w - 1);
        for (int x = b.x0; x < std::min(inner0, b.x1); ++x)
            gradientAt(b, up, row, down, x, x == 0 ? w - 1 : x - 1, x + 1 == w ? 0 : x + 1, out + 2 * x);
        for (int x = inner0; x < inner1; ++x)
            gradientAt(b, up, row, down, x, x - 1, x + 1, out + 2 * x);
        for (int x = std::max(inner1, inner0); x < b.x1; ++x)
            gradientAt(b, up, row, down, x, x == 0 ? w - 1 : x - 1, x + 1 == w ? 0 : x + 1, out + 2 * x);
    }
}

// --- curves ------------------------------------------------------------------

struct SPTextureMapsCurvesBlock : KernelJobBlock
{
    float phong = 1.0f;
    float gamma[3] = {1.0f, 1.0f, 1.0f};
    bool cached = false; // the cache holds these curves: copy them
};

// The curves of the last call with their exponents: a brush stroke asks for
// the same ones at every step, so they are copied from here instead of taking
// 262,144 powers again. The shared tables may have been overwritten by other
// effects in between, so they are always written.
struct STextureCurveCache
{
    bool valid;
    float phong;
    float gamma[3];
    float curves[4][MP_LUT_SIZE]; // Phong, then the gamma curves
};
STextureCurveCache g_textureCurveCache; // zero-filled: not valid

float *const kSPTextureMapsGammaCurves[3] = {MP_SharedLut2, MP_SharedLut3, MP_SharedLutWide};

void curveRange(MP_Job job)
{
    const SPTextureMapsCurvesBlock &b = job.blockAs<SPTextureMapsCurvesBlock>();
    float *const shared[4] = {MP_SharedLut, kSPTextureMapsGammaCurves[0], kSPTextureMapsGammaCurves[1], kSPTextureMapsGammaCurves[2]};
    if (b.cached) {
        for (int t = 0; t < 4; ++t)
            std::memcpy(shared[t] + job.y_begin, g_textureCurveCache.curves[t] + job.y_begin,
                        (size_t)(job.y_end - job.y_begin) * sizeof(float));
        return;
    }
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = static_cast<float>(i) / 65535.0f;
        MP_SharedLut[i] = std::pow(x, b.phong) + 0.5f;
        for (int c = 0; c < 3; ++c)
            kSPTextureMapsGammaCurves[c][i] = std::pow(x, b.gamma[c]);
    }
    for (int t = 0; t < 4; ++t)
        std::memcpy(g_textureCurveCache.curves[t] + job.y_begin, shared[t] + job.y_begin,
                    (size_t)(job.y_end - job.y_begin) * sizeof(float));
}

// --- UV map ------------------------------------------------------------------

struct UVBlock : KernelJobBlock
{
    const uint8_t *texture = nullptr;
    uint8_t *uv = nullptr;
    int width = 0, height = 0;
    int radius = 3;
};

void greyRowsSPTextureMaps(MP_Job job)
{
    const UVBlock &b = job.blockAs<UVBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = static_cast<size_t>(y) * b.width * 3;
        const uint8_t *in = b.texture + first;
        uint8_t *out = b.uv + first;
        for (int x = 0; x < b.width; ++x)
            out[3 * x + 1] = static_cast<uint8_t>((in[3 * x] + in[3 * x + 1] + in[3 * x + 2]) / 3);
    }
}

inline int wrapIndex(int i, int size)
{
    i %= size;
    return i < 0 ? i + size : i;
}

inline int8_t reliefByte(int sum, int shift) { return static_cast<int8_t>(std::clamp(sum >> shift, -127, 127)); }

// The window sums slide along the row: per column the sum of the window's
// rows (C) and the rows below minus the rows above (D) enter once, kept in a
// ring of the last 16 columns, so a texel costs two column sums instead of
// the whole window.
void reliefRows(MP_Job job)
{
    const UVBlock &b = job.blockAs<UVBlock>();
    const int r = b.radius;
    const int shift = r + 1;
    const int w = b.width;
    const uint8_t *rows[9];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int k = 0; k <= 2 * r; ++k)
            rows[k] = b.uv + static_cast<size_t>(wrapIndex(y + k - r, b.height)) * w * 3 + 1;
        int ringC[16], ringD[16];
        auto enter = [&](int p) {
            const int i = 3 * wrapIndex(p, w);
            int above = 0, below = 0;
            for (int k = 0; k < r; ++k) {
                above += rows[k][i];
                below += rows[r + 1 + k][i];
            }
            ringC[p & 15] = above + rows[r][i] + below;
            ringD[p & 15] = below - above;
        };
        int left = 0, right = 0, vertical = 0;
        for (int p = -r; p <= r; ++p) {
            enter(p);
            vertical += ringD[p & 15];
            if (p < 0)
                left += ringC[p & 15];
            else if (p > 0)
                right += ringC[p & 15];
        }
        uint8_t *out = b.uv + static_cast<size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            out[3 * x] = static_cast<uint8_t>(128 + reliefByte(right - left, shift));
            out[3 * x + 2] = static_cast<uint8_t>(128 + reliefByte(vertical, shift));
            const int q = x + r + 1;
            enter(q);
            left += ringC[x & 15] - ringC[(x - r) & 15];
            right += ringC[q & 15] - ringC[(x + 1) & 15];
            vertical += ringD[q & 15] - ringD[(x - r) & 15];
        }
    }
}

void runTextureRows(MP_JobWorker worker, const UVBlock &block)
{
    MP_Job job;
    job.block = &block;
    MP_RunBandsDefault(worker, job, block.height);
}

// --- perspective ---------------------------------------------------------------

float spanOf(int n) { return static_cast<float>(n >= 3 ? n - 1 : 1); }

// One table of n entries from its perspective value f (see the header).
void perspectiveRamp(float *t, int n, float f)
{
    std::fill(t, t + n, 0.0f);
    if (f > 0.0f && f < 0.5f) {
        // Rises from 0 to 2f.
        for (int k = 0; k < n; ++k)
            t[k] = static_cast<float>(k) / spanOf(n) * f * 2.0f;
    } else if (f >= 0.5f) {
        // Rises from J to 1 up to column o, then falls towards 1 - J.
        const float J = (f - 0.5f) * 2.0f;
        const float K = 1.0f - J;
        const int o = std::clamp(static_cast<int>(static_cast<float>(n) - (f - 0.5f) * static_cast<float>(n) * 2.0f),
                                 0, n);
        for (int k = 0; k < o; ++k)
            t[k] = J + static_cast<float>(k) / spanOf(o) * (1.0f - J);
        for (int k = o; k < n; ++k)
            t[k] = K + static_cast<float>(n - k) / spanOf(n - o) * (1.0f - K);
    } else if (f < 0.0f && f > -0.5f) {
        // Falls from about 2|f| towards 0.
        for (int k = 0; k < n; ++k)
            t[k] = static_cast<float>(n - k) / spanOf(n) * f * -2.0f;
    } else if (f <= -0.5f) {
        // Rises from 1 - J to 1 up to column t, then falls towards J.
        const float a = std::fabs(f);
        const float J = (a - 0.5f) * 2.0f;
        const float K = 1.0f - J;
        const int turn =
            std::clamp(static_cast<int>(2.0f * static_cast<float>(n) * (a - 0.5f)), 0, n);
        for (int k = 0; k < turn; ++k)
            t[k] = K + static_cast<float>(k) / spanOf(turn) * (1.0f - K);
        for (int k = turn; k < n; ++k)
            t[k] = J + static_cast<float>(n - k) / spanOf(n - turn) * (1.0f - J);
    }
}

float largest(const float *t, int n)
{
    float m = 0.0f;
    for (int k = 0; k < n; ++k)
        m = std::max(m, t[k]);
    return m;
}

// --- hooks of the frame ----------------------------------------------------------

void gradientHook(const SSPEffectCall &call)
{
    MP_CalcGradientFromLuminanceMap(*call.params, call.scratch, call.x0, call.y0, call.x1, call.y1, call.margin,
                                    call.scale);
}
void phongHook(const SSPEffectCall &call) { MP_CalcSPPhongTable(*call.params, call.slot); }
const uint8_t *uvMapHook(const SSPEffectCall &call) { return MP_CalcSPUVMap(*call.params, call.slot); }
} // namespace

void MP_CalcGradientFromLuminanceMap(const SSePa_CalcParams &params, uint16_t *scratch, int x0, int y0, int x1,
                                     int y1, int margin, float scale)
{
    const int w = params.iWidth;
    const int h = params.iHeight;
    if (w <= 0 || h <= 0 || !scratch)
        return;
    GradientBlock block;
    block.lum = scratch;
    block.gradient = scratch + static_cast<size_t>(w) * h;
    block.width = w;
    block.height = h;
    block.x0 = std::max(x0 - margin, 0);
    block.x1 = std::min(x1 + margin, w);
    block.scale = scale;
    if (block.x1 <= block.x0)
        return;
    MP_Job job;
    job.block = &block;
    MP_RunSPEffectBands(gradientRows, job, std::max(y0 - margin, 0), std::min(y1 + margin, h), block.x1 - block.x0);
}

void MP_CalcSPPhongTable(const SSePa_CalcParams &p, int slot)
{
    SPTextureMapsCurvesBlock block;
    // The sharper the highlight, the higher the exponent; a large picture
    // under a small mask sharpens it further.
    const float e = std::pow((p.fTXT_Specularity[slot] - 1.0f) / 255.0f, 1.5f);
    const uint32_t pixels = static_cast<uint32_t>(p.iWidth) * static_cast<uint32_t>(p.iHeight);
    const float maskPixels = static_cast<float>(static_cast<int64_t>(p.iMaskWidth) * p.iMaskHeight + 1);
    block.phong = static_cast<float>(pixels) / maskPixels * (e * 255.0f + 1.0f) * 0.2f + 1.0f;
    // Each channel's exponent gives up half of what the other two move.
    const float g[3] = {(1.0f - p.fTXT_GammaR[slot]) * 1.99f + 0.005f, (1.0f - p.fTXT_GammaG[slot]) * 1.99f + 0.005f,
                        (1.0f - p.fTXT_GammaB[slot]) * 1.99f + 0.005f};
    const float d[3] = {std::fabs(1.0f - g[0]), std::fabs(1.0f - g[1]), std::fabs(1.0f - g[2])};
    block.gamma[0] = std::clamp(g[0] - (d[1] + d[2]) * 0.5f, 0.0f, 4.0f);
    block.gamma[1] = std::clamp(g[1] - (d[0] + d[2]) * 0.5f, 0.0f, 4.0f);
    block.gamma[2] = std::clamp(g[2] - (d[0] + d[1]) * 0.5f, 0.0f, 4.0f);
    STextureCurveCache &cache = g_textureCurveCache;
    block.cached = cache.valid && std::memcmp(&cache.phong, &block.phong, sizeof block.phong) == 0 &&
                   std::memcmp(cache.gamma, block.gamma, sizeof block.gamma) == 0;
    cache.valid = false;
    MP_SPFillTable(curveRange, block, MP_UI_GetThreadCount());
    cache.phong = block.phong;
    std::memcpy(cache.gamma, block.gamma, sizeof cache.gamma);
    cache.valid = true;
}

const uint8_t *MP_CalcSPUVMap(const SSePa_CalcParams &p, int slot)
{
    const int index = p.iTXT_TextureIdx[slot];
    const uint8_t *texture = MP_GetTextureData(index);
    const int w = MP_GetTextureWidth(index);
    const int h = MP_GetTextureHeight(index);
    if (!texture || w <= 0 || h <= 0)
        return nullptr;
    // The map is the result, read by the texture step after this returns (no progress report in between).
    auto *uv = static_cast<uint8_t *>(MP_GetScratchBuffer(static_cast<size_t>(w) * h * 3));
    if (!uv)
        return nullptr;
    UVBlock block;
    block.texture = texture;
    block.uv = uv;
    block.width = w;
    block.height = h;
    // Wide textures get the wider window, so the relief keeps its scale.
    block.radius = w > 499 ? 4 : 3;
    runTextureRows(greyRowsSPTextureMaps, block);
    runTextureRows(reliefRows, block);
    return uv;
}

void MP_CalcSPPerspectiveTables(float *horizontal, float *vertical, int width, int height,
                                const SSePa_CalcParams &p, int slot)
{
    perspectiveRamp(horizontal, width, p.fTXT_PerspectiveH[slot]);
    perspectiveRamp(vertical, height, p.fTXT_PerspectiveV[slot]);
    // Both ramps together never reach the pole of the perspective factor.
    const float s = largest(horizontal, width) + largest(vertical, height);
    if (s > 1.0f) {
        for (int k = 0; k < width; ++k)
            horizontal[k] /= s;
        for (int k = 0; k < height; ++k)
            vertical[k] /= s;
    }
}

void MP_RegisterSPTextureEffects()
{
    MP_SetSPEffectHook(ESPHook::GradientMap, gradientHook);
    MP_SetSPEffectHook(ESPHook::PhongTable, phongHook);
    MP_SetSPUVMapHook(uvMapHook);
    MP_SetSPEffectHook(ESPHook::Texture, MP_CalcSPTexture);
}
