// Lays a texture slot over the painted area: every pixel samples the texture
// (supersampled by the slot's quality) at a position moved by scale, offset,
// perspective and the picture's own brightness, lights it with the Phong
// curve from the texture's relief and the picture's gradient plane, tints it
// by contrast and the gamma curves, and blends it in by the mask, plainly or
// through a layer blend method. Reads the slot's texture fields.
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPTextureEffects.h"

#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The pixel lanes' helpers return 256-bit lanes from functions compiled
// without AVX, which GCC notes as an ABI change; they are always inlined
// into the AVX2 run, so no call between differently compiled functions
// passes such a value.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace
{
constexpr float kCalcSPTextureNormalise = 65537.0f / 4294967296.0f; // 0x10001 x 2^-32, just below 1/65535

// Sample rows of each quality: row offset and half-width.
struct SampleRow
{
    int offset;
    int halfWidth;
};
struct SamplePattern
{
    int rows;
    SampleRow row[5];
};
constexpr SamplePattern kPatterns[5] = {
    {1, {{0, 0}}},
    {3, {{-1, 0}, {0, 1}, {1, 0}}},
    {3, {{-1, 1}, {0, 1}, {1, 1}}},
    {5, {{-2, 0}, {-1, 1}, {0, 2}, {1, 1}, {2, 0}}},
    {5, {{-2, 1}, {-1, 2}, {0, 2}, {1, 2}, {2, 1}}},
};

// Clamped to 0..1; NaN becomes 0, so no table index is ever undefined.
inline float clamp01CalcSPTexture(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
// trunc(v) limited to a 65536-entry table, NaN at 0.
inline int tableIndex(float v) { return v > 0.0f ? (v < 65535.0f ? static_cast<int>(v) : 65535) : 0; }

// The gamma curves of red, green and blue.
float *const kCalcSPTextureGammaCurves[3] = {MP_SharedLut2, MP_SharedLut3, MP_SharedLutWide};

struct TextureBlock : KernelJobBlock
{
    const SSPEffectCall *call = nullptr;
    const uint16_t *mask = nullptr;
    // The texture and its UV map, packed (MP_PackSeemlessTexels).
    const uint64_t *columns = nullptr;
    const uint32_t *corners = nullptr;
    const float *perspectiveH = nullptr;
    const float *perspectiveV = nullptr;
    int textureWidth = 0, textureHeight = 0;
    SSPTextureSamples samples;
    int strength = 0;
    int method = 0;
    float halfWidth = 0.0f, halfHeight = 0.0f;
    float Sx = 0.0f, Sy = 0.0f, Ox = 0.0f, Oy = 0.0f, Dx = 0.0f, Dy = 0.0f;
    float phongWeight = 0.0f, structure = 0.0f, lift = 0.0f, luminance = 0.0f, contrast = 0.0f;
    float colourSource = 0.0f;
    // Per distinct column offset c of the samples (colOf[k]): the horizontal
    // perspective and (x + dx - half width) x Sx at every column, padded by
    // kTexturePad entries; per distinct row offset (rowOf[k]) the same
    // along the rows.
    int columnOffsets = 0, rowOffsets = 0;
    int colOf[21] = {}, rowOf[21] = {};
    const float *columnPerspective = nullptr; // columnOffsets x columnStride
    const float *columnPosition = nullptr;
    const float *rowPerspective = nullptr;    // rowOffsets x rowStride
    const float *rowPosition = nullptr;
    size_t columnStride = 0, rowStride = 0;
};

// Pixels of a row handled per step: their sample coordinates stay in the
// first-level cache (21 samples x 2 x 128 floats).
constexpr int kTextureChunk = 128;
// Lanes taken at once at most (AVX2): runs are padded to it, and the
// tables past the last column hold enough of it.
constexpr int kTexturePad = 8;
constexpr size_t kTextureStride = kTextureChunk + kTexturePad; // of a plane of sums
typedef float TextureLanes __attribute__((vector_size(16)));
typedef int32_t TextureInt4 __attribute__((vector_size(16)));
typedef float TextureFloat8 __attribute__((vector_size(32)));
typedef int32_t TextureInt8 __attribute__((vector_size(32)));

// Linear interpolation in a perspective table; the neighbour is clamped to
// the last entry, a position just left of 0 extrapolates.
inline float tableAt(const float *t, int n, float position)
{
    const int i = static_cast<int>(position);
    const int next = std::min(i + 1, n - 1);
    return t[i] + (t[next] - t[i]) * (position - static_cast<float>(i));
}

// Steps 1 and 3-11 of one pixel blended through the layer method.
void textureMethodPixel(const TextureBlock &b, int x, int y, int m, uint16_t *px, const int totals[5])
{
    const SSPEffectCall &call = *b.call;
    const SSePa_CalcParams &p = *call.params;
    const size_t at = static_cast<size_t>(y) * p.iWidth + x;
    // 1. Weight, pixel, luminance.
    const float s = static_cast<float>((m * b.strength) >> 14) / 65535.0f;
    const float c[3] = {px[0] * kCalcSPTextureNormalise, px[1] * kCalcSPTextureNormalise, px[2] * kCalcSPTextureNormalise};
    const int l = call.scratch[at];
    const float lf = static_cast<float>(l);
    const SSPTextureSamples &ss = b.samples;
    const int width = p.iWidth;
    const int height = p.iHeight;
    // 3. Texture colour and relief, about 0..1.
    const float total = static_cast<float>(ss.count) * 65535.0f;
    const float du = static_cast<float>(totals[3]) / total;
    const float dv = static_cast<float>(totals[4]) / total;
    // 4. Contrast, then the gamma curves.
    float t[3];
    for (int ch = 0; ch < 3; ++ch) {
        const float raw = static_cast<float>(totals[ch]) / total;
        const float stretched = clamp01CalcSPTexture(raw + (raw - 0.5f) * b.contrast);
        t[ch] = kCalcSPTextureGammaCurves[ch][tableIndex(stretched * 65535.0f)];
    }
    // 5. Brightness.
    const float V = (lf / 65535.0f * 1.5f + b.lift + std::max(c[0], std::max(c[1], c[2]))) * b.luminance;
    // 6. Relief normal: the picture's structure against the texture's.
    const uint16_t *g = call.scratch + static_cast<size_t>(width) * height + 2 * at;
    const float nx = static_cast<float>(g[0] - 32768) * b.structure - (2.0f * du - 1.0f);
    const float ny = static_cast<float>(g[1] - 32768) * b.structure - (2.0f * dv - 1.0f);
    // 7. Shade.
    const float facing = 65535.0f / (nx * nx + ny * ny + 1.0f);
    const float shade = b.phongWeight * MP_SharedLut[tableIndex(facing)] + (1.0f - b.phongWeight);
    // 8. Target colour: the picture's colour at the texture's brightness,
    // moved towards the texture's own colour by the colour source.
    const float sum = c[0] + c[1] + c[2];
    const float a = (1.0f - b.colourSource) * (t[0] + t[1] + t[2]) * V / (sum > 0.0f ? sum : 0.001f);
    float T[3];
    for (int ch = 0; ch < 3; ++ch)
        T[ch] = a * c[ch] + b.colourSource * t[ch] * V;
    // 9-11. Blend and store.
    for (int ch = 0; ch < 3; ++ch)
        T[ch] = clamp01CalcSPTexture(T[ch]);
    float P[3];
    MP_calcLayerMethod(P, c, T, b.method);
    for (int ch = 0; ch < 3; ++ch)
        px[ch] = static_cast<uint16_t>(clamp01CalcSPTexture(shade * s * P[ch] + (1.0f - s) * c[ch]) * 65535.0f);
}

// Steps 1 and 3-11 of the plain blend (no layer method) for lanes of pixels
// side by side: lane for lane the single-precision operations of
// textureMethodPixel up to step 8, then (1 - s) c + shade s T, in the same
// order as one pixel at a time, so the same bytes at every lane width. A run
// of n pixels of row y from column x, its mask values and its sums.
struct STexturePixelRun
{
    int x, y, n;
    const int *mask;   // per pixel of the run; 0 leaves the pixel alone
    const int *totals; // planes of sums, kTextureStride apart
};

template <class F, class I> __attribute__((always_inline)) inline F texturePlainClamp(F v)
{
    return v > 0.0f ? (v < 1.0f ? v : F{} + 1.0f) : F{};
}

// Per lane table[tableIndex(v)].
template <class F, class I> __attribute__((always_inline)) inline F texturePlainLookup(const float *table, F v)
{
    const F limited = v > 0.0f ? (v < 65535.0f ? v : F{} + 65535.0f) : F{};
    const I index = __builtin_convertvector(limited, I);
    F out;
    for (size_t k = 0; k < sizeof(F) / sizeof(float); ++k)
        out[k] = table[index[k]];
    return out;
}

template <class F, class I>
__attribute__((always_inline)) inline void texturePlainLanes(const TextureBlock &b, const STexturePixelRun &r, int i)
{
    constexpr int N = sizeof(F) / sizeof(float);
    const SSPEffectCall &call = *b.call;
    const SSePa_CalcParams &p = *call.params;
    const size_t at = static_cast<size_t>(r.y) * p.iWidth + r.x + i;
    uint16_t *px = p.pDestination + at * 3;
    const uint16_t *lum = call.scratch + at;
    const uint16_t *g = call.scratch + static_cast<size_t>(p.iWidth) * p.iHeight + 2 * at;
    // Lanes past the run read nothing: they may lie past the image.
    I m{}, l{}, gx{}, gy{}, p0{}, p1{}, p2{};
    const int lanes = std::min(N, r.n - i);
    for (int k = 0; k < lanes; ++k) {
        m[k] = r.mask[i + k];
        l[k] = lum[k];
        gx[k] = g[2 * k];
        gy[k] = g[2 * k + 1];
        p0[k] = px[3 * k];
        p1[k] = px[3 * k + 1];
        p2[k] = px[3 * k + 2];
    }
    I sums[5];
    for (int c = 0; c < 5; ++c)
        std::memcpy(&sums[c], r.totals + c * kTextureStride + i, sizeof(I));
    // 1. Weight, pixel, luminance.
    const F s = __builtin_convertvector((m * b.strength) >> 14, F) / 65535.0f;
    const F c[3] = {__builtin_convertvector(p0, F) * kCalcSPTextureNormalise,
                    __builtin_convertvector(p1, F) * kCalcSPTextureNormalise,
                    __builtin_convertvector(p2, F) * kCalcSPTextureNormalise};
    const F lf = __builtin_convertvector(l, F);
    // 3. Texture colour and relief.
    const float total = static_cast<float>(b.samples.count) * 65535.0f;
    const F du = __builtin_convertvector(sums[3], F) / total;
    const F dv = __builtin_convertvector(sums[4], F) / total;
    // 4. Contrast, then the gamma curves.
    F t[3];
    for (int ch = 0; ch < 3; ++ch) {
        const F raw = __builtin_convertvector(sums[ch], F) / total;
        const F stretched = texturePlainClamp<F, I>(raw + (raw - 0.5f) * b.contrast);
        t[ch] = texturePlainLookup<F, I>(kCalcSPTextureGammaCurves[ch], stretched * 65535.0f);
    }
    // 5. Brightness; std::max(a, b) is a < b ? b : a.
    const F m12 = c[1] < c[2] ? c[2] : c[1];
    const F top = c[0] < m12 ? m12 : c[0];
    const F V = (lf / 65535.0f * 1.5f + b.lift + top) * b.luminance;
    // 6. Relief normal.
    const F nx = __builtin_convertvector(gx - 32768, F) * b.structure - (2.0f * du - 1.0f);
    const F ny = __builtin_convertvector(gy - 32768, F) * b.structure - (2.0f * dv - 1.0f);
    // 7. Shade.
    const F facing = 65535.0f / (nx * nx + ny * ny + 1.0f);
    const F shade = b.phongWeight * texturePlainLookup<F, I>(MP_SharedLut, facing) + (1.0f - b.phongWeight);
    // 8. Target colour.
    const F sum = c[0] + c[1] + c[2];
    const F a = (1.0f - b.colourSource) * (t[0] + t[1] + t[2]) * V / (sum > 0.0f ? sum : F{} + 0.001f);
    // 9-11. Blend and store the painted lanes.
    I out[3];
    for (int ch = 0; ch < 3; ++ch) {
        const F T = a * c[ch] + b.colourSource * t[ch] * V;
        out[ch] = __builtin_convertvector(texturePlainClamp<F, I>((1.0f - s) * c[ch] + shade * s * T) * 65535.0f, I);
    }
    for (int k = 0; k < lanes; ++k)
        if (m[k] != 0) {
            px[3 * k] = static_cast<uint16_t>(out[0][k]);
            px[3 * k + 1] = static_cast<uint16_t>(out[1][k]);
            px[3 * k + 2] = static_cast<uint16_t>(out[2][k]);
        }
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) int texturePlainRunAvx2(const TextureBlock &b, const STexturePixelRun &r)
{
    int i = 0;
    for (; i < r.n; i += 8)
        texturePlainLanes<TextureFloat8, TextureInt8>(b, r, i);
    return i;
}
#endif

// The plain blend over a run, eight lanes at a time with AVX2, else four.
void texturePlainRun(const TextureBlock &b, const STexturePixelRun &r)
{
#if defined(__x86_64__)
    if (MP_UseAvx2()) {
        texturePlainRunAvx2(b, r);
        return;
    }
#endif
    for (int i = 0; i < r.n; i += 4)
        texturePlainLanes<TextureLanes, TextureInt4>(b, r, i);
}

// The texture coordinates of one sample over a padded run.
struct STextureCoordinates
{
    const float *perspective, *position, *lum; // per pixel: pH, (x + dx - half width) Sx, l
    float rowPerspective, rowPosition;         // pV, (y + dy - half height) Sy
    float *us, *vs;
};

// Lane for lane the same single-precision steps as one pixel at a time:
// z = 1 / (1 - pH - pV + 0.001), u = A z - l Dx + Ox, v = B z - l Dy + Oy.
template <class F>
__attribute__((always_inline)) inline void textureCoordinates(const TextureBlock &b, const STextureCoordinates &c,
                                                              int padded)
{
    for (int i = 0; i < padded; i += static_cast<int>(sizeof(F) / sizeof(float))) {
        F h, a, lf;
        std::memcpy(&h, c.perspective + i, sizeof h);
        std::memcpy(&a, c.position + i, sizeof a);
        std::memcpy(&lf, c.lum + i, sizeof lf);
        const F z = 1.0f / (1.0f - h - c.rowPerspective + 0.001f);
        const F u = a * z - lf * b.Dx + b.Ox;
        const F v = c.rowPosition * z - lf * b.Dy + b.Oy;
        std::memcpy(c.us + i, &u, sizeof u);
        std::memcpy(c.vs + i, &v, sizeof v);
    }
}

#if defined(__x86_64__)
// Eight lanes: the runs are padded to kTexturePad = 8.
__attribute__((target("avx2"))) void textureCoordinatesAvx2(const TextureBlock &b, const STextureCoordinates &c,
                                                            int padded)
{
    textureCoordinates<TextureFloat8>(b, c, padded);
}
#endif

// Step 2 for a run of n pixels of row y from column x: the texture
// coordinates of every sample (the perspective divide eight pixels at a time
// with AVX2, else four),
// then the sums of the bilinear samples, 8.8 fixed point: the five sums of
// pixel i at totals[c * kTextureStride + i]. The run is padded to whole
// groups of kTexturePad; the sums of the padding are not used.
void textureSums(const TextureBlock &b, int x, int y, int n, int *totals)
{
    const SSPEffectCall &call = *b.call;
    const SSePa_CalcParams &p = *call.params;
    alignas(32) float lum[kTextureChunk + kTexturePad];
    alignas(32) float us[kTextureChunk + kTexturePad];
    alignas(32) float vs[kTextureChunk + kTexturePad];
    const uint16_t *l = call.scratch + static_cast<size_t>(y) * p.iWidth + x;
    const int padded = (n + kTexturePad - 1) / kTexturePad * kTexturePad;
    for (int i = 0; i < n; ++i)
        lum[i] = static_cast<float>(l[i]);
    for (int i = n; i < padded; ++i)
        lum[i] = 0.0f;
    for (int ch = 0; ch < 5; ++ch)
        std::fill(totals + ch * kTextureStride, totals + ch * kTextureStride + padded, 0);
    const SSPTextureSamples &ss = b.samples;
    for (int k = 0; k < ss.count; ++k) {
        const float *pH = b.columnPerspective + b.colOf[k] * b.columnStride + x;
        const float *A = b.columnPosition + b.colOf[k] * b.columnStride + x;
        const float pV = b.rowPerspective[b.rowOf[k] * b.rowStride + y];
        const float B = b.rowPosition[b.rowOf[k] * b.rowStride + y];
        const STextureCoordinates in{pH, A, lum, pV, B, us, vs};
#if defined(__x86_64__)
        if (MP_UseAvx2())
            textureCoordinatesAvx2(b, in, padded);
        else
#endif
            textureCoordinates<TextureLanes>(b, in, padded);
        MP_tex2D8intAccumulateSeemlessPacked(us, vs, padded, b.textureWidth, b.textureHeight, b.columns, b.corners,
                                             totals, kTextureStride);
    }
}

template <bool Method> void textureRows(MP_Job job)
{
    const TextureBlock &b = job.blockAs<TextureBlock>();
    const SSPEffectCall &call = *b.call;
    const SSePa_CalcParams &p = *call.params;
    alignas(32) int totals[5 * kTextureStride];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *maskRow = b.mask + static_cast<size_t>(call.rowMap[y]) * p.iMaskWidth;
        uint16_t *row = p.pDestination + static_cast<size_t>(y) * p.iWidth * 3;
        for (int x = call.x0; x < call.x1;) {
            // Skip unpainted columns, then take a run of up to a chunk that
            // starts on a painted one.
            if (maskRow[call.columnMap[x]] == 0) {
                ++x;
                continue;
            }
            const int n = std::min(kTextureChunk, call.x1 - x);
            textureSums(b, x, y, n, totals);
            if constexpr (Method) {
                for (int i = 0; i < n; ++i) {
                    const int m = maskRow[call.columnMap[x + i]];
                    if (m != 0) {
                        const int sums[5] = {totals[i], totals[kTextureStride + i], totals[2 * kTextureStride + i],
                                             totals[3 * kTextureStride + i], totals[4 * kTextureStride + i]};
                        textureMethodPixel(b, x + i, y, m, row + static_cast<size_t>(x + i) * 3, sums);
                    }
                }
            } else {
                int mask[kTextureChunk];
                for (int i = 0; i < n; ++i)
                    mask[i] = maskRow[call.columnMap[x + i]];
                texturePlainRun(b, STexturePixelRun{x, y, n, mask, totals});
            }
            x += n;
        }
    }
}

// The texture and its UV map packed for the sampler, rows in chunks.
struct STexturePackBlock : KernelJobBlock
{
    const uint8_t *texture = nullptr;
    const uint8_t *uv = nullptr;
    uint64_t *columns = nullptr;
    uint32_t *corners = nullptr;
    int width = 0, height = 0;
};

void texturePackRows(MP_Job job)
{
    const STexturePackBlock &b = job.blockAs<STexturePackBlock>();
    MP_PackSeemlessTexels(b.texture, b.uv, b.width, b.height, job.y_begin, job.y_end, b.columns, b.corners);
}

// (scale + 1) x 0.9 + 0.1 below 0 (down to 0.1), (2 scale + 1)^2 above (up to 9).
float axisScale(float s) { return s < 0.0f ? (s + 1.0f) * 0.9f + 0.1f : (s * 2.0f + 1.0f) * (s * 2.0f + 1.0f); }
} // namespace

SSPTextureSamples MP_SPTextureSamples(int quality)
{
    const SamplePattern &pattern = kPatterns[std::clamp(quality, 0, 4)];
    int E = 0;
    for (int i = 0; i < pattern.rows; ++i)
        E = std::max(E, std::abs(pattern.row[i].offset));
    const float step = (1.0f - 1.0f / static_cast<float>(2 * E + 1)) * 0.5f / static_cast<float>(std::max(E, 1));
    SSPTextureSamples samples;
    samples.count = 0;
    for (int i = 0; i < pattern.rows; ++i)
        for (int j = -pattern.row[i].halfWidth; j <= pattern.row[i].halfWidth; ++j) {
            samples.dx[samples.count] = static_cast<float>(j) * step;
            samples.dy[samples.count] = static_cast<float>(pattern.row[i].offset) * step;
            ++samples.count;
        }
    return samples;
}

void MP_CalcSPTexture(const SSPEffectCall &call)
{
    const SSePa_CalcParams &p = *call.params;
    const int i = call.slot;
    const int index = p.iTXT_TextureIdx[i];
    const uint8_t *texture = MP_GetTextureData(index);
    const int tw = MP_GetTextureWidth(index);
    const int th = MP_GetTextureHeight(index);
    if (!texture || tw <= 0 || th <= 0 || !call.uvMap || !p.pTXT_Mask[i] || call.x1 <= call.x0 ||
        call.y1 <= call.y0)
        return;

    // 1. Perspective tables for this call, and per distinct sample offset
    // the perspective and position of every column and row.
    const SSPTextureSamples samples = MP_SPTextureSamples(p.iTXT_Quality[i]);
    float columnDx[21], rowDy[21];
    int columnOffsets = 0, rowOffsets = 0;
    int colOf[21], rowOf[21];
    for (int k = 0; k < samples.count; ++k) {
        int c = 0;
        while (c < columnOffsets && columnDx[c] != samples.dx[k])
            ++c;
        if (c == columnOffsets)
            columnDx[columnOffsets++] = samples.dx[k];
        colOf[k] = c;
        int r = 0;
        while (r < rowOffsets && rowDy[r] != samples.dy[k])
            ++r;
        if (r == rowOffsets)
            rowDy[rowOffsets++] = samples.dy[k];
        rowOf[k] = r;
    }
    const size_t columnStride = static_cast<size_t>(p.iWidth) + kTextureChunk + kTexturePad;
    const size_t rowStride = static_cast<size_t>(p.iHeight);
    MP_WorkBlock horizontal, vertical, columns, rows, texels;
    if (!horizontal.acquire(static_cast<size_t>(p.iWidth) * sizeof(float)) ||
        !vertical.acquire(static_cast<size_t>(p.iHeight) * sizeof(float)) ||
        !columns.acquire(2 * columnOffsets * columnStride * sizeof(float)) ||
        !rows.acquire(2 * rowOffsets * rowStride * sizeof(float)) ||
        !texels.acquire(static_cast<size_t>(tw) * th * (sizeof(uint64_t) + sizeof(uint32_t))))
        return;
    MP_CalcSPPerspectiveTables(horizontal.as<float>(), vertical.as<float>(), p.iWidth, p.iHeight, p, i);
    STexturePackBlock pack;
    pack.texture = texture;
    pack.uv = call.uvMap;
    pack.columns = texels.as<uint64_t>();
    pack.corners = reinterpret_cast<uint32_t *>(pack.columns + static_cast<size_t>(tw) * th);
    pack.width = tw;
    pack.height = th;
    {
        MP_Job job;
        job.block = &pack;
        MP_RunSPEffectBands(texturePackRows, job, 0, th, tw);
    }

    // What every pixel shares.
    TextureBlock b;
    b.call = &call;
    b.mask = p.pTXT_Mask[i];
    b.perspectiveH = horizontal.as<float>();
    b.perspectiveV = vertical.as<float>();
    b.textureWidth = tw;
    b.textureHeight = th;
    b.columns = pack.columns;
    b.corners = pack.corners;
    b.samples = samples;
    b.strength = static_cast<int>(p.fTXT_Intensity[i] * 16384.0f);
    b.method = p.iTXT_LayerFX[i];
    b.halfWidth = static_cast<float>(p.iWidth) * 0.5f;
    b.halfHeight = static_cast<float>(p.iHeight) * 0.5f;
    // The texture spans the long side of the picture once at scale 1; a
    // one-pixel picture counts as two.
    const float M = static_cast<float>(std::max(std::max(p.iWidth, p.iHeight) - 1, 1));
    const float scale = p.fTXT_Scale[i];
    b.Sx = static_cast<float>(tw) / M * scale * axisScale(p.fTXT_ScaleH[i]);
    b.Sy = static_cast<float>(th) / M * scale * axisScale(p.fTXT_ScaleV[i]);
    b.Ox = -static_cast<float>(tw) * p.fTXT_OffsetH[i];
    b.Oy = -static_cast<float>(th) * p.fTXT_OffsetV[i];
    b.Dx = static_cast<float>(tw) / 65535.0f * p.fTXT_DistortH[i] * (scale * 0.25f + 1.0f);
    b.Dy = static_cast<float>(th) / 65535.0f * p.fTXT_DistortV[i] * (scale * 0.25f + 1.0f);
    const float structure = p.fTXT_ImageStructure[i];
    const float specularity = p.fTXT_Specularity[i];
    b.phongWeight = std::max(std::sqrt(structure * 0.5f), std::sqrt((specularity - 1.0f) / 255.0f));
    b.structure = structure * 1000.0f / 65535.0f;
    b.lift = specularity / 2048.0f;
    b.luminance = std::pow(p.fTXT_Luminance[i] * 0.5f, 1.5f) * 2.0f;
    const float contrast = p.fTXT_Contrast[i];
    b.contrast = contrast >= 0.0f ? contrast * 2.0f : contrast * 0.75f;
    b.colourSource = p.fTXT_ColorSource[i];

    // One sample reads the tables directly, several interpolate them.
    const bool direct = samples.count == 1;
    float *columnPerspective = columns.as<float>();
    float *columnPosition = columnPerspective + columnOffsets * columnStride;
    for (int c = 0; c < columnOffsets; ++c) {
        float *h = columnPerspective + c * columnStride;
        float *a = columnPosition + c * columnStride;
        for (int x = 0; x < p.iWidth; ++x) {
            const float sx = static_cast<float>(x) + columnDx[c];
            h[x] = direct ? b.perspectiveH[x] : tableAt(b.perspectiveH, p.iWidth, sx);
            a[x] = (sx - b.halfWidth) * b.Sx;
        }
        // Lanes past the last column compute nothing that is used.
        for (size_t x = static_cast<size_t>(p.iWidth); x < columnStride; ++x)
            h[x] = a[x] = 0.0f;
    }
    float *rowPerspective = rows.as<float>();
    float *rowPosition = rowPerspective + rowOffsets * rowStride;
    for (int r = 0; r < rowOffsets; ++r)
        for (int y = 0; y < p.iHeight; ++y) {
            const float sy = static_cast<float>(y) + rowDy[r];
            rowPerspective[r * rowStride + y] = direct ? b.perspectiveV[y] : tableAt(b.perspectiveV, p.iHeight, sy);
            rowPosition[r * rowStride + y] = (sy - b.halfHeight) * b.Sy;
        }
    b.columnOffsets = columnOffsets;
    b.rowOffsets = rowOffsets;
    std::copy(colOf, colOf + samples.count, b.colOf);
    std::copy(rowOf, rowOf + samples.count, b.rowOf);
    b.columnPerspective = columnPerspective;
    b.columnPosition = columnPosition;
    b.rowPerspective = rowPerspective;
    b.rowPosition = rowPosition;
    b.columnStride = columnStride;
    b.rowStride = rowStride;

    // 2. Rows in chunks on demand: a mask painted over part of the picture
    // still spreads its work over every thread.
    MP_Job job;
    job.block = &b;
    MP_RunSPEffectBands(b.method > 0 ? textureRows<true> : textureRows<false>, job, call.y0, call.y1,
                        call.x1 - call.x0);
}
