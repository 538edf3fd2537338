#include "engine/kernels/denoise/HDLumFilter.h"

#include "engine/kernels/common/MP_ChunkedPasses.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// Radii the tables and the distance buffers are sized for.
constexpr int kMaxK = 5;
constexpr int kMaxL = 100;

int quality(const MP_Params &params)
{
    const int q = (int)(MP_OpSliderFraction(params, 1) * 9.0f + 0.1f);
    return std::clamp(q, 0, 9);
}
} // namespace

SHDLumWindow MP_HDLumWindow(EHDLumWindow kind, const MP_Params &params)
{
    SHDLumWindow w;
    const int q = quality(params);
    w.quality = q;
    switch (kind) {
    case EHDLumWindow::HD:
        w.K = q < 2 ? 1 : 2;
        w.L = q + 1;
        break;
    case EHDLumWindow::IterHD:
        w.K = 1;
        w.L = q + 1;
        break;
    case EHDLumWindow::UHD:
        w.K = 2;
        w.L = q + 11;
        w.stripeFactor = std::max(1, w.L / 8);
        break;
    case EHDLumWindow::U2HD:
        w.K = 2;
        w.L = std::clamp((int)(MP_OpSliderFraction(params, 1) * 49.0f + 1.0f + 0.001f), 1, 50);
        w.stripeFactor = std::max(1, w.L / 8);
        break;
    }
    return w;
}

SHDLumPasses MP_HDLumPasses(const SHDLumKernel &kernel, const SHDLumWindow &window, int height, int threads)
{
    SHDLumPasses passes;
    const int divisor = std::max(1, kernel.rowsUnitDivisor);
    const int unit = std::max(1, 64 * std::max(1, threads) / divisor);
    passes.passes = std::max(1, (int)((float)height / (float)unit));
    const bool wide = kernel.window == EHDLumWindow::U2HD ? window.L >= 5 : window.quality >= 5;
    passes.reportEvery = wide ? 1 : 4;
    return passes;
}

float MP_HDLumFilterWidth(const MP_Params &params, float factor)
{
    const float s = MP_OpSliderFraction(params, 0);
    const float f = params.previewscalingfactor;
    const float noise = s * s * f;
    return 0.000001f + factor * noise * (1.0f - powf(1.0f - f, 0.5f));
}

void MP_JobRGBLPlane(MP_Job job)
{
    const SHDFilterBlock &b = job.blockAs<SHDFilterBlock>();
    const MP_Params &p = *job.params;
    const float k = MP_FROM16;
    const size_t width = (size_t)b.width;
    auto *rgbl = const_cast<float *>(b.rgbl);
    auto *lum = const_cast<float *>(b.lum);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * width * 3;
        float *out = rgbl + (size_t)y * width * 4;
        float *l = lum ? lum + (size_t)y * width : nullptr;
        for (size_t x = 0; x < width; ++x) {
            const float r = (float)in[3 * x] * k, g = (float)in[3 * x + 1] * k, bl = (float)in[3 * x + 2] * k;
            const float L = p.lumr * r + p.lumg * g + p.lumb * bl;
            out[4 * x] = r;
            out[4 * x + 1] = g;
            out[4 * x + 2] = bl;
            out[4 * x + 3] = L;
            if (l)
                l[x] = L;
        }
    }
}

void MP_JobDeNoiseLumLut(MP_Job job)
{
    const SHDFilterBlock &b = job.blockAs<SHDFilterBlock>();
    const float k = MP_FROM16;
    const float inverse = 1.0f / (b.h * b.h);
    for (int i = std::max(job.y_begin, 0); i < job.y_end && i < MP_LUT_SIZE; ++i) {
        const float x = (float)i * k;
        MP_SharedLut[i] = expf(-(x * (float)i * k) * inverse);
    }
    const float *s = job.params->p[b.curveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
}

namespace
{
constexpr float kHDLumFilterUnit = MP_FROM16;

inline MP_Float4 load4HDLumFilter(const float *p)
{
    MP_Float4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Table index of a distance already in 16-bit units: truncated, limited to
// 0..65535 (NaN reads entry 0). The limit matters for luminance weights that
// sum above 1.
inline int weightIndex(float d)
{
    return MP_OpLutIndexScaled(d);
}

// The weighted sums of one pixel: sum w and sum w (R, G, B, L).
struct SSums
{
    float weight;
    MP_Float4 colour;
};

// Border path: the patch and the window cut at the image, candidate by
// candidate. Also the reference the interior path must agree with.
template <int K> SSums borderSums(const SHDFilterBlock &b, int x, int y)
{
    const int W = b.width, H = b.height, L = b.L;
    const float *lum = b.lum;
    const int kx0 = std::max(-K, -x), kx1 = std::min(K, W - 1 - x);
    const int ky0 = std::max(-K, -y), ky1 = std::min(K, H - 1 - y);
    constexpr int kMax = 2 * K * K + 2 * K + 1;
    int offset[kMax];
    float weight[kMax], centre[kMax];
    int n = 0;
    float patchWeight = 0.0f;
    for (int v = ky0; v <= ky1; ++v) {
        const int a = K - (v < 0 ? -v : v);
        for (int u = std::max(kx0, -a); u <= std::min(kx1, a); ++u) {
            offset[n] = v * W + u;
            weight[n] = b.patch[v + kMaxK][u + kMaxK];
            centre[n] = lum[(size_t)(y + v) * W + x + u];
            patchWeight += weight[n];
            ++n;
        }
    }
    const float scale = 65535.0f / patchWeight;
    SSums s{0.0f, MP_Float4{0.0f, 0.0f, 0.0f, 0.0f}};
    const int dy0 = std::max(-L, -(y + ky0)), dy1 = std::min(L, H - 1 - (y + ky1));
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int line = L - (dy < 0 ? -dy : dy);
        const int dx0 = std::max(-line, -(x + kx0)), dx1 = std::min(line, W - 1 - (x + kx1));
        for (int dx = dx0; dx <= dx1; ++dx) {
            const size_t at = (size_t)(y + dy) * W + (x + dx);
            float q = 0.0f;
            for (int i = 0; i < n; ++i) {
                const float d = lum[(ptrdiff_t)at + offset[i]] - centre[i];
                q += weight[i] * d * d;
            }
            const float w = MP_SharedLut[weightIndex(scale * q)];
            s.weight += w;
            s.colour += w * load4HDLumFilter(b.rgbl + 4 * at);
        }
    }
    return s;
}

// Interior path: the whole diamond window and patch lie inside the image. All
// candidate distances first, four neighbouring candidates per step, with the
// patch weights already normalised; then weights and colour sums. Every lane
// does the single-precision steps a pixel-by-pixel loop would, so the lanes
// change no result.
template <int K> SSums interiorSums(const SHDFilterBlock &b, float *distances, int x, int y)
{
    static constexpr SHDDiamond<K> diamond;
    constexpr int n = SHDDiamond<K>::count;
    const int W = b.width, L = b.L;
    const float *lum = b.lum;
    const float *centrePoint = lum + (size_t)y * W + x;
    ptrdiff_t offset[n];
    MP_Float4 centre4[n], coefficient4[n];
    for (int i = 0; i < n; ++i) {
        offset[i] = (ptrdiff_t)diamond.v[i] * W + diamond.u[i];
        const float centre = centrePoint[offset[i]], coefficient = b.fastPatch[i];
        centre4[i] = MP_Float4{centre, centre, centre, centre};
        coefficient4[i] = MP_Float4{coefficient, coefficient, coefficient, coefficient};
    }
    float *d = distances;
    for (int dy = -L; dy <= L; ++dy) {
        const int line = L - (dy < 0 ? -dy : dy);
        const float *row = centrePoint + (ptrdiff_t)dy * W;
        // Whole steps of four: the lanes past the row's end read up to three
        // columns further (the plane has room for them) and write distances
        // the next row overwrites (the buffer has room for the last row's).
        const int count = 2 * line + 1;
        for (int k = 0; k < count; k += 4) {
            MP_Float4 q = {0.0f, 0.0f, 0.0f, 0.0f};
            for (int i = 0; i < n; ++i) {
                const MP_Float4 diff = load4HDLumFilter(row + (k - line) + offset[i]) - centre4[i];
                q += coefficient4[i] * diff * diff;
            }
            std::memcpy(d + k, &q, sizeof q);
        }
        d += count;
    }
    SSums s{0.0f, MP_Float4{0.0f, 0.0f, 0.0f, 0.0f}};
    d = distances;
    const float *centreColour = b.rgbl + 4 * ((size_t)y * W + x);
    for (int dy = -L; dy <= L; ++dy) {
        const int line = L - (dy < 0 ? -dy : dy);
        const float *row = centreColour + 4 * (ptrdiff_t)dy * W;
        for (int dx = -line; dx <= line; ++dx) {
            const float w = MP_SharedLut[weightIndex(*d++)];
            s.weight += w;
            s.colour += w * load4HDLumFilter(row + 4 * dx);
        }
    }
    return s;
}

// Output steps: the colour f in 0..1 from the centre colour c (R, G, B, L),
// the sums and the mask curve value at L.
struct DenoiseStep
{
    static void apply(const float *c, const SSums &s, float mask, float *f)
    {
        const float share = mask / s.weight;
        for (int ch = 0; ch < 3; ++ch)
            f[ch] = (1.0f - mask) * c[ch] + share * s.colour[ch];
    }
};

struct SharpenStep
{
    static void apply(const float *c, const SSums &s, float mask, float *f)
    {
        for (int ch = 0; ch < 3; ++ch) {
            const float estimate = s.colour[ch] / s.weight;
            const float t = 2.0f * c[ch] - estimate;
            const float pushed = t + 0.2f * (t - c[ch]);
            f[ch] = mask * pushed + (1.0f - mask) * c[ch];
        }
    }
};

template <int K, bool Blend, class Step> void filterColumns(MP_Job job)
{
    const SHDFilterBlock &b = job.blockAs<SHDFilterBlock>();
    const MP_Params &p = *job.params;
    const int W = b.width, H = b.height;
    const int reach = b.L + K;
    const int step = job.band_count > 0 ? job.band_count : 1;
    float *distances = b.distances + (size_t)job.band * (size_t)b.distanceStride;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const bool rowInside = y - reach >= 0 && y + reach < H;
        for (int x = job.x_begin; x < job.x_end; x += step) {
            const size_t at = (size_t)y * W + x;
            const float *c = b.rgbl + 4 * at;
            uint16_t *out = b.target + 3 * at;
            float g = 1.0f;
            if (Blend) {
                g = MP_OpGeometryOpacity(x, y, b.geometryRow, b, p);
                if (g <= 0.0f) {
                    MP_OpWriteBase(c, out);
                    continue;
                }
            }
            const bool inside = rowInside && x - reach >= 0 && x + reach < W;
            const SSums s = inside ? interiorSums<K>(b, distances, x, y) : borderSums<K>(b, x, y);
            const float mask = MP_CurveLut[MP_OpLutIndexOf(c[3])];
            float f[3];
            Step::apply(c, s, mask, f);
            if (Blend) {
                MP_OpBlendEffect(c, f, g, b, out);
            } else {
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = MP_OpToSample(f[ch]);
            }
        }
    }
}
} // namespace

void MP_JobDeNoiseLumPatch1(MP_Job job)
{
    filterColumns<1, false, DenoiseStep>(job);
}
void MP_JobDeNoiseLumPatch2(MP_Job job)
{
    filterColumns<2, false, DenoiseStep>(job);
}
void MP_JobDeNoiseLumPatch1Blend(MP_Job job)
{
    filterColumns<1, true, DenoiseStep>(job);
}
void MP_JobDeNoiseLumPatch2Blend(MP_Job job)
{
    filterColumns<2, true, DenoiseStep>(job);
}
void MP_JobHDLumSharpenPatch1(MP_Job job)
{
    filterColumns<1, false, SharpenStep>(job);
}
void MP_JobHDLumSharpenPatch2(MP_Job job)
{
    filterColumns<2, false, SharpenStep>(job);
}
void MP_JobHDLumSharpenPatch1Blend(MP_Job job)
{
    filterColumns<1, true, SharpenStep>(job);
}
void MP_JobHDLumSharpenPatch2Blend(MP_Job job)
{
    filterColumns<2, true, SharpenStep>(job);
}

namespace
{
// Patch weights for |u|, |v| <= 5 and the normalised coefficients of the
// full diamond of radius K for the interior path.
void fillPatchWeights(SHDFilterBlock &b)
{
    const float inverse = 1.0f / (b.a * b.a);
    for (int v = -kMaxK; v <= kMaxK; ++v)
        for (int u = -kMaxK; u <= kMaxK; ++u)
            b.patch[v + kMaxK][u + kMaxK] = expf(-(float)(u * u + v * v) * inverse);
    float sum = 0.0f;
    int n = 0;
    for (int v = -b.K; v <= b.K; ++v) {
        const int a = b.K - (v < 0 ? -v : v);
        for (int u = -a; u <= a; ++u)
            sum += b.patch[v + kMaxK][u + kMaxK];
    }
    for (int v = -b.K; v <= b.K; ++v) {
        const int a = b.K - (v < 0 ? -v : v);
        for (int u = -a; u <= a && n < 13; ++u)
            b.fastPatch[n++] = 65535.0f * b.patch[v + kMaxK][u + kMaxK] / sum;
    }
}
} // namespace

size_t MP_HDLumPlaneBytes(int width, int height)
{
    constexpr size_t kPad = 4; // the interior path's last step of four reads past the last column
    return ((size_t)width * (size_t)height * 5 + kPad) * sizeof(float);
}

EHDLumStage MP_runHDLumFilter(const SHDLumKernel &kernel, int width, int height, const uint16_t *source,
                              uint16_t *target, MP_Params *params, float *plane)
{
    const SHDLumWindow window = MP_HDLumWindow(kernel.window, *params);
    const int K = std::clamp(window.K, 1, 2);
    const int L = std::clamp(window.L, 0, kMaxL);

    // One distance buffer per job, and the geometry tables, before anything
    // is written.
    const size_t pixels = (size_t)width * (size_t)height;
    constexpr int kPad = 4;
    const int jobs = std::max(1, MP_UI_GetThreadCount());
    const int stride = (2 * L + 1) * (2 * L + 1) + kPad;
    MP_WorkBlock distances((size_t)jobs * (size_t)stride * sizeof(float));
    if (!plane || !distances)
        return EHDLumStage::OutOfMemory;
    if (MP_prepareGeometrySets(width, height, kernel.geometryRow, params) == MP_OUTOFMEMORY)
        return EHDLumStage::OutOfMemory;

    SHDFilterBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = target;
    MP_OpReadCombo(b, *params, kernel.layerRow);
    b.rgbl = plane;
    b.lum = plane + pixels * 4;
    b.distances = distances.as<float>();
    b.distanceStride = stride;
    b.h = MP_HDLumFilterWidth(*params, kernel.widthFactor);
    b.K = K;
    b.L = L;
    b.curveRow = kernel.curveRow;
    b.geometryRow = kernel.geometryRow;
    fillPatchWeights(b);
    MP_Job job;
    job.params = params;
    job.block = &b;

    // Tables and plane; an abort before the stripes leaves the target as it
    // was.
    if (MP_OpRunLutJobs(MP_JobDeNoiseLumLut, job, MP_OpLutJobCount(true)).aborted)
        return EHDLumStage::Aborted;
    if (MP_OpRunOnePass(MP_JobRGBLPlane, job, height).aborted)
        return EHDLumStage::Aborted;

    const bool blend = MP_OpNeedsBlend(b, *params);
    const MP_JobWorker worker = K == 1 ? (blend ? kernel.blend1 : kernel.plain1) : (blend ? kernel.blend2 : kernel.plain2);
    if (kernel.rowsUnitDivisor > 0) {
        // Whole rows per band: the workers see x_begin 0, x_end width, step 1.
        job.x_begin = 0;
        job.x_end = width;
        job.band_count = 0;
        const SHDLumPasses passes = MP_HDLumPasses(kernel, window, height, jobs);
        return MP_OpRunPasses(worker, job, height, passes.passes, passes.reportEvery).aborted ? EHDLumStage::Aborted
                                                                                              : EHDLumStage::Done;
    }
    // Whole rows in chunks on demand, each job's chunks on its own distance
    // buffer (band index < thread count).
    job.band_count = 0;
    return MP_OpRunStripesOnDemand(worker, job, width, height, window.stripeFactor).aborted ? EHDLumStage::Aborted
                                                                                             : EHDLumStage::Done;
}

int MP_runHDLumKernel(const SHDLumKernel &kernel, int width, int height, const uint16_t *source,
                      uint16_t *destination, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    // The call's own work block: a run started inside one of its
    // progress reports cannot overwrite it.
    MP_WorkBlock planeBlock;
    if (!planeBlock.acquire(MP_HDLumPlaneBytes(width, height)))
        return MP_OUTOFMEMORY;
    auto *plane = planeBlock.as<float>();
    // An abort keeps what the stripes wrote: the picture is dropped anyway.
    return MP_runHDLumFilter(kernel, width, height, source, destination, params, plane) == EHDLumStage::OutOfMemory
               ? MP_OUTOFMEMORY
               : MP_SUCCESS;
}
