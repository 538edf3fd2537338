// Building the brush stamp: the settings, the edge attenuation table, the
// image window with its pre-blur and edge map, then the shape (region growing
// or rays, MP_BrushShapes.cpp) and the softening blur.
#include "engine/masks/MP_BrushStamp.h"
#include "engine/masks/MP_BrushWorkspace.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/blur/MP_BoxBlurGrey16Stream.h"
#include "engine/runtime/blur/MP_BoxBlurRGB16Stream.h"
#include "engine/runtime/blur/MP_BoxStreamChunks.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

uint16_t MP_BrushStamp[MP_BRUSH_CELLS];
SBrushWorkspace MP_BrushWorkspace;

namespace
{
constexpr int BrushStampC = MP_BRUSH_CENTRE;
constexpr int BrushStampN = MP_BRUSH_WINDOW;

// The edge exponent the attenuation table holds (none before the first call).
float g_attenuationExponent = -1.0f;
// MP_BrushStampReach.
int g_stampReach = BrushStampC;
int g_attenuationBuilds = 0;

struct SStampBlock : KernelJobBlock
{
    const uint16_t *image = nullptr;
    int width = 0, height = 0;
    int x = 0, y = 0;        // brush position
    int edgeRadius = 1;      // Re
    float exponent = 0.0f;   // f
    // Window rows [rawFirst, rawEnd) go to the temporary image, which the
    // pre-blur reads into the window.
    int rawFirst = 0, rawEnd = 0;
};

float unitFraction(float v)
{
    return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; // NaN counts as 0
}

// A[i] for entries [y_begin, y_end): edges drain energy more steeply the
// stronger the edge detection.
void attenuationEntries(MP_Job job)
{
    const float f = job.blockAs<SStampBlock>().exponent;
    const float power = 1.0f - 0.25f * f;
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float a = f * 65535.0f * std::pow((float)i * 1.5259022e-05f, power);
        MP_BrushWorkspace.attenuation[i] = (uint16_t)(int)std::min(65535.0f, a);
    }
}

// Window row r: the image around the brush, border pixels repeated beyond
// the image. The columns inside the image are one copy; only those beyond
// its sides repeat a border pixel.
void windowRow(const SStampBlock &b, int r, uint16_t *out)
{
    // Window columns [inside0, inside1) lie over image columns.
    const int64_t left = (int64_t)b.x - BrushStampC;
    const int inside0 = (int)std::clamp<int64_t>(-left, 0, BrushStampN);
    const int inside1 = (int)std::clamp<int64_t>((int64_t)b.width - left, inside0, BrushStampN);
    const int64_t iy = std::clamp<int64_t>((int64_t)b.y + r - BrushStampC, 0, b.height - 1);
    const uint16_t *row = b.image + (size_t)iy * b.width * 3;
    const auto repeat = [&](int c0, int c1, const uint16_t *pixel) {
        for (int c = c0; c < c1; ++c) {
            out[3 * c] = pixel[0];
            out[3 * c + 1] = pixel[1];
            out[3 * c + 2] = pixel[2];
        }
    };
    repeat(0, inside0, row);
    if (inside1 > inside0)
        std::memcpy(out + 3 * inside0, row + 3 * (left + inside0), (size_t)(inside1 - inside0) * 3 * sizeof(uint16_t));
    repeat(inside1, BrushStampN, row + (size_t)(b.width - 1) * 3);
}

// Window rows [y_begin, y_end). Rows the pre-blur reads from the temporary
// image go there, at the same place.
void windowRows(MP_Job job)
{
    const SStampBlock &b = job.blockAs<SStampBlock>();
    for (int r = job.y_begin; r < job.y_end; ++r)
        windowRow(b, r,
                  (r >= b.rawFirst && r < b.rawEnd ? MP_BrushWorkspace.temporary : MP_BrushWorkspace.window) +
                      (size_t)r * BrushStampN * 3);
}

// Edge rows [y_begin, y_end): inside the circle of radius Re the largest
// channel difference to the 12 cells within city-block distance 2; outside
// it 65535, so nothing grows or travels there.
//
// A row is worked on as a flat run of samples (three per cell): first every
// sample's largest difference to the same channel of the 12 neighbours, which
// are fixed sample offsets in the five rows, many samples side by side; then
// each cell takes the largest of its three samples. Differences and maxima
// are exact integers, so the lane width cannot change a value.
typedef uint16_t StampWords8 __attribute__((vector_size(16)));
typedef uint16_t StampWords16 __attribute__((vector_size(32)));

// The five rows n - 2 .. n + 2 (clamped into the window).
struct SStampEdgeRows
{
    const uint16_t *r2u, *r1u, *r0, *r1d, *r2d;
};

// Samples [j, end) of the row as far as whole vectors reach; returns where it stopped.
template <class V>
__attribute__((always_inline)) inline int stampEdgeSamples(const SStampEdgeRows &r, int j, int end, uint16_t *d)
{
    constexpr int L = sizeof(V) / sizeof(uint16_t);
    for (; j + L <= end; j += L) {
        const uint16_t *const neighbours[12] = {r.r2u + j,     r.r1u + j - 3, r.r1u + j,     r.r1u + j + 3,
                                                r.r0 + j - 6,  r.r0 + j - 3,  r.r0 + j + 3,  r.r0 + j + 6,
                                                r.r1d + j - 3, r.r1d + j,     r.r1d + j + 3, r.r2d + j};
        V p, m = V{};
        std::memcpy(&p, r.r0 + j, sizeof p);
        for (const uint16_t *q : neighbours) {
            V n;
            std::memcpy(&n, q, sizeof n);
            const V difference = n > p ? n - p : p - n;
            m = difference > m ? difference : m;
        }
        std::memcpy(d + j, &m, sizeof m);
    }
    return j;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) int stampEdgeSamplesAvx2(const SStampEdgeRows &r, int j, int end, uint16_t *d)
{
    return stampEdgeSamples<StampWords16>(r, j, end, d);
}
#endif

void edgeRowsBrushStamp(MP_Job job)
{
    MP_BrushEdgeRows(job.y_begin, job.y_end, job.blockAs<SStampBlock>().edgeRadius);
}

// 8. Softening by `blur` pixels. Without its work buffers the blur writes
// nothing, and the stamp takes the shape unsoftened.
void soften(const SBrushShape &shape, int blur)
{
    if (blur >= 1 &&
        MP_MT_BlurUnsignedShortBufferKernelSizeTemp(blur, blur == 1 ? 1 : 2, BrushStampN, BrushStampN, shape.stamp,
                                                    MP_BrushStamp, 2, 2, MP_BrushWorkspace.temporary) != MP_SUCCESS &&
        shape.stamp != MP_BrushStamp)
        std::memcpy(MP_BrushStamp, shape.stamp, sizeof MP_BrushStamp);
}

// The stamp's rows [first, ...) made from the grown region, for the
// softening to read.
class CRegionStampRows final : public IBoxStreamSource
{
public:
    CRegionStampRows(const SBrushShape &shape, int first) : m_Shape(shape), m_iFirst(first) {}
    void SourceRow(int y, uint16_t *row) const override { MP_BrushRegionStampRow(m_Shape, m_iFirst + y, row); }

private:
    const SBrushShape &m_Shape;
    int m_iFirst;
};

// The grown region softened into the stamp over the rows its reach covers
// only: beyond them the region and its blur are 0, and the clamped blur of
// those rows alone repeats a row of zeros at their ends, as the whole
// window's blur reads zeros there, so the rows come out the same. The rest
// of the stamp is cleared. Rows too few to stream on every thread are
// blurred with the whole window; false, with nothing written, where neither
// streams.
bool SoftenRegionStreamed(const SBrushShape &shape, int blur, int reach)
{
    const int passes = blur == 1 ? 1 : 2;
    const int first = std::max(0, BrushStampC - reach), end = std::min(BrushStampN, BrushStampC + reach + 1);
    if (!MP_BlurUnsignedShortSourceStreamed(blur, passes, BrushStampN, end - first, CRegionStampRows(shape, first),
                                            MP_BrushStamp + (size_t)first * BrushStampN))
        return MP_BlurUnsignedShortSourceStreamed(blur, passes, BrushStampN, BrushStampN, CRegionStampRows(shape, 0),
                                                  MP_BrushStamp);
    std::memset(MP_BrushStamp, 0, (size_t)first * BrushStampN * sizeof(uint16_t));
    std::memset(MP_BrushStamp + (size_t)end * BrushStampN, 0, (size_t)(BrushStampN - end) * BrushStampN * sizeof(uint16_t));
    return true;
}

// The pre-blur: one box pass of this radius, so that noise does not count
// as edges.
constexpr int kPreBlurRadius = 4;
constexpr int kPreBlurPasses = 1;

// The window made together with the edge map, chunk by chunk, so that region
// growing starts once the rows around the centre are there instead of after
// the whole window's copy and blur. A chunk's edge rows read the window two
// rows beyond the chunk, and a blurred row reads the image kPreBlurRadius
// rows further: each chunk blurs the rows it needs into its job's own
// buffers (reading the image where they lie wholly in it, else copies with
// the border repeated), puts its own rows into the window and makes its
// edges from its buffers. So no chunk waits for another; the few rows two
// chunks both read are blurred by both, with the same bytes as the whole
// window's blur.
class CStampWindowEdges final : public IBrushEdgeRows
{
public:
    // Rows [blurFirst, blurFirst + blurRows) of the window are blurred.
    // Without work memory for `jobs` jobs the source is not Ready().
    CStampWindowEdges(const SStampBlock &b, int blurFirst, int blurRows, int jobs)
        : m_b(b), m_iBlurFirst(blurFirst), m_iBlurRows(std::max(blurRows, 0))
    {
        if (m_iBlurRows > 0)
            m_streamBytes =
                alignUp(MP_BoxStreamRGB16RowsBytes(kPreBlurRadius, kPreBlurPasses, BrushStampN, m_iBlurRows));
        m_perJob = alignUp(kWindowRows * kRowBytes) + alignUp(kImageRows * kRowBytes) + m_streamBytes;
        m_Scratch.acquire(m_perJob * (size_t)std::max(jobs, 1));
    }
    bool Ready() const { return m_Scratch.data() != nullptr; }

    void MakeEdgeRows(int first, int end, int job) const override
    {
        if (first >= end)
            return;
        unsigned char *scratch = m_Scratch.as<unsigned char>() + (size_t)job * m_perJob;
        uint16_t *window = reinterpret_cast<uint16_t *>(scratch);
        uint16_t *image = reinterpret_cast<uint16_t *>(scratch + alignUp(kWindowRows * kRowBytes));
        unsigned char *stream = scratch + alignUp(kWindowRows * kRowBytes) + alignUp(kImageRows * kRowBytes);
        // Window rows [w0, w1) for the edges, of which [b0, b1) are blurred.
        const int w0 = std::max(0, first - 2), w1 = std::min(BrushStampN, end + 2);
        const int b0 = std::max(w0, m_iBlurFirst), b1 = std::min(w1, m_iBlurFirst + m_iBlurRows);
        for (int r = w0; r < w1; ++r)
            if (r < b0 || r >= b1)
                windowRow(m_b, r, window + (size_t)(r - w0) * kRowSamples);
        if (b0 < b1) {
            const int reach = kPreBlurRadius * kPreBlurPasses;
            const int i0 = std::max(m_iBlurFirst, b0 - reach);
            const int i1 = std::min(m_iBlurFirst + m_iBlurRows, b1 + reach);
            // Where those rows lie wholly in the image, the blur reads them
            // there; else their copies with the border repeated.
            const uint16_t *source = inImage(i0, i1);
            size_t stride = (size_t)m_b.width * 3;
            if (!source) {
                for (int r = i0; r < i1; ++r)
                    windowRow(m_b, r, image + (size_t)(r - i0) * kRowSamples);
                source = image;
                stride = kRowSamples;
            }
            MP_BoxStreamRGB16Rows(kPreBlurRadius, kPreBlurPasses, BrushStampN, m_iBlurRows, source,
                                  i0 - m_iBlurFirst, stride, window + (size_t)(b0 - w0) * kRowSamples,
                                  b0 - m_iBlurFirst, b1 - m_iBlurFirst, stream);
        }
        // The workspace's window is whole afterwards, as when it is made first.
        std::memcpy(MP_BrushWorkspace.window + (size_t)first * kRowSamples, window + (size_t)(first - w0) * kRowSamples,
                    (size_t)(end - first) * kRowBytes);
        MP_BrushEdgeRowsFrom(first, end, m_b.edgeRadius, window, w0);
    }

private:
    static constexpr size_t kRowSamples = (size_t)BrushStampN * 3;
    static constexpr size_t kRowBytes = kRowSamples * sizeof(uint16_t);
    // A chunk's rows and two on either side; the image rows of those, and
    // the pre-blur's reach on either side.
    static constexpr size_t kWindowRows = MP_BRUSH_MAP_FAR_CHUNK_ROWS + 4;
    static constexpr size_t kImageRows = kWindowRows + 2 * kPreBlurRadius * kPreBlurPasses;

    static size_t alignUp(size_t bytes) { return (bytes + 63) / 64 * 64; }

    // Window row r0 in the image when rows [r0, r1) lie wholly in it, else null.
    const uint16_t *inImage(int r0, int r1) const
    {
        const int64_t left = (int64_t)m_b.x - BrushStampC;
        const int64_t top = (int64_t)m_b.y - BrushStampC + r0, bottom = (int64_t)m_b.y - BrushStampC + r1;
        if (left < 0 || left + BrushStampN > m_b.width || top < 0 || bottom > m_b.height)
            return nullptr;
        return m_b.image + ((size_t)top * (size_t)m_b.width + (size_t)left) * 3;
    }

    const SStampBlock &m_b;
    int m_iBlurFirst;
    int m_iBlurRows;
    size_t m_streamBytes = 0;
    size_t m_perJob = 0;
    MP_WorkBlock m_Scratch;
};
} // namespace

void MP_BrushEdgeRows(int first, int end, int edgeRadius)
{
    MP_BrushEdgeRowsFrom(first, end, edgeRadius, MP_BrushWorkspace.window, 0);
}

void MP_BrushEdgeRowsFrom(int first, int end, int edgeRadius, const uint16_t *rows, int rowsFirst)
{
    const int Re = edgeRadius;
    uint16_t samples[BrushStampN * 3];
    for (int n = first; n < end; ++n) {
        const int dy = std::abs(n - BrushStampC);
        const int w = dy <= Re ? (int)std::sqrt((float)(Re * Re - dy * dy)) : 0;
        uint16_t *out = MP_BrushWorkspace.edges + (size_t)n * BrushStampN;
        std::fill(out, out + (BrushStampC - w), (uint16_t)65535);
        std::fill(out + (BrushStampC + w), out + BrushStampN, (uint16_t)65535);
        if (w == 0)
            continue;
        const auto row = [&](int r) {
            return rows + (size_t)(std::clamp(r, 0, BrushStampN - 1) - rowsFirst) * BrushStampN * 3;
        };
        const SStampEdgeRows near{row(n - 2), row(n - 1), row(n), row(n + 1), row(n + 2)};
        // Re <= 704, so the columns c - 2 .. c + 2 always lie in the window.
        const int first = 3 * (BrushStampC - w), end = 3 * (BrushStampC + w);
        int j = first;
#if defined(__x86_64__)
        if (MP_UseAvx2())
            j = stampEdgeSamplesAvx2(near, j, end, samples);
#endif
        j = stampEdgeSamples<StampWords8>(near, j, end, samples);
        for (; j < end; ++j) {
            const int p = near.r0[j];
            const int neighbours[12] = {near.r2u[j],     near.r1u[j - 3], near.r1u[j],     near.r1u[j + 3],
                                        near.r0[j - 6],  near.r0[j - 3],  near.r0[j + 3],  near.r0[j + 6],
                                        near.r1d[j - 3], near.r1d[j],     near.r1d[j + 3], near.r2d[j]};
            int strongest = 0;
            for (int q : neighbours)
                strongest = std::max(strongest, std::abs(q - p));
            samples[j] = (uint16_t)strongest;
        }
        for (int c = BrushStampC - w; c < BrushStampC + w; ++c)
            out[c] = std::max(std::max(samples[3 * c], samples[3 * c + 1]), samples[3 * c + 2]);
    }
}

void MP_UI_CreateBrushStamp(int type, int x, int y, int width, int height, const uint16_t *image, float size,
                            float opacity, float edgeDetection, float softness)
{
    if (!image || width <= 0 || height <= 0)
        return;
    MP_EngineOperationScope scope(0);
    if (scope.Refused())
        return;
    // 1. Radius, edge exponent and threshold. The window holds no brush
    // larger than size 1, and a fraction outside [0, 1] has no meaning.
    const float s = unitFraction(size), o = unitFraction(opacity), e = unitFraction(edgeDetection);
    const float h = unitFraction(softness);
    SBrushShape shape;
    shape.R = std::max(1, (int)(s * 705.0f));
    shape.Q = std::max(1, shape.R * shape.R);
    shape.opacity = o;
    const float f = e < 0.001f ? 0.0f : std::pow(e, 0.166f);
    shape.T = f < 0.001f ? 65536 : (int)((1.0f - f) * 16384.0f + (1.0f - 0.99f * f) * 2048.0f);

    SStampBlock b;
    b.image = image;
    b.width = width;
    b.height = height;
    b.x = x;
    b.y = y;
    b.edgeRadius = std::max(1, (int)(s * 704.0f));
    b.exponent = f;
    MP_Job job;
    job.block = &b;

    // 2. The attenuation table, only when the edge setting changed.
    if (f != g_attenuationExponent) {
        g_attenuationExponent = f;
        MP_RunBandsDefault(attenuationEntries, job, 65536);
        ++g_attenuationBuilds;
    }

    // A shape that is softened goes to a plane of the temporary image (its
    // second third; the blurs may take the first) and is blurred from there
    // into the stamp: blurred in place on several threads, it would first be
    // copied once more.
    const int blur = (int)(std::pow(h, 1.5f) * (float)shape.R * 0.1f);
    if (blur >= 1 && (type == 1 || type == 2))
        shape.stamp = MP_BrushWorkspace.temporary + MP_BRUSH_CELLS;
    // Where the stamp can hold weight: a region stays inside the radius; a
    // ray loses 65536 / L truncated per step, so it runs up to L^2 / 65536
    // steps beyond its length L <= R and raises its neighbours; each pass of
    // the softening spreads by its radius.
    const int spread = blur >= 2 ? 2 * blur : std::max(blur, 0);
    const int shapeReach = type == 1 || type == 2 ? shape.R + shape.R * shape.R / 65536 + 4 : g_stampReach;
    g_stampReach = std::min(BrushStampC, shapeReach + spread);

    // 3. and 4. The window, blurred a little over the rows the brush reaches
    // so that noise does not count as edges.
    const int g = std::min(BrushStampC, BrushStampC + 2 - shape.R);
    const int blurRows = BrushStampN - 2 * g;
    const int threads = MP_UI_GetThreadCount();
    // Region growing on several threads: the window, the edge map and the
    // shape together (steps 3 to 7), the growth starting on the rows around
    // the centre while the rest is still being made. On one thread nothing
    // would overlap, and the chunks' shared rows would only cost.
    if (type == 2 && threads > 1) {
        const CStampWindowEdges windowEdges(b, g, blurRows, threads);
        if (windowEdges.Ready()) {
            MP_GrowBrushRegionOverEdges(shape, windowEdges, threads);
            // A softened stamp is blurred from its rows as they are made
            // from the region, where the blur streams; else made, then
            // softened.
            if (blur < 1 || !SoftenRegionStreamed(shape, blur, g_stampReach)) {
                MP_BrushStampFromRegion(shape);
                soften(shape, blur);
            }
            return;
        }
    }
    // The rows to blur are copied into the temporary image and blurred from
    // there into the window: blurred in place on several threads, they would
    // first be copied once more, as the chunks of the blur read rows their
    // neighbours write.
    const bool streamed =
        blurRows > 0 && MP_BoxStreamRGB16Fits(kPreBlurRadius, kPreBlurPasses, BrushStampN, blurRows, threads);
    if (streamed) {
        b.rawFirst = g;
        b.rawEnd = g + blurRows;
    }
    MP_RunRowChunksDefault(windowRows, job, BrushStampN);
    if (blurRows > 0) {
        uint16_t *rows = MP_BrushWorkspace.window + (size_t)g * BrushStampN * 3;
        if (!streamed) {
            MP_MT_BlurRGB16Temp(kPreBlurRadius, kPreBlurPasses, BrushStampN, blurRows, rows, rows, 6, 6,
                                MP_BrushWorkspace.temporary);
        } else {
            const uint16_t *raw = MP_BrushWorkspace.temporary + (size_t)g * BrushStampN * 3;
            // Without its work buffers the blur writes nothing: the window
            // then holds the image unblurred, as an in-place blur leaves it.
            if (MP_BoxStreamRGB16(kPreBlurRadius, kPreBlurPasses, BrushStampN, blurRows, raw, rows, nullptr,
                                  threads) != MP_SUCCESS)
                std::memcpy(rows, raw, (size_t)blurRows * BrushStampN * 3 * sizeof(uint16_t));
        }
    }

    // 5. to 7. The edge map and the shape. Region growing starts on the rows
    // around the centre while the rest of the edge map is still being made.
    if (type == 2) {
        MP_GrowBrushRegionOverEdges(shape, b.edgeRadius);
    } else {
        MP_RunRowChunksDefault(edgeRowsBrushStamp, job, BrushStampN);
        if (type == 1)
            MP_CastBrushRays(shape);
    }
    soften(shape, blur);
}


uint16_t *MP_UI_GetBrushStamp()
{
    // Whoever takes the address may write any cell.
    g_stampReach = BrushStampC;
    return MP_BrushStamp;
}

int MP_BrushStampReach()
{
    return g_stampReach;
}

float MP_UI_ScaleToImageSize(float value, int width, int height)
{
    const float megapixels = (float)((int64_t)width * height) / 24000000.0f;
    return value * std::clamp(std::sqrt(megapixels), 0.0f, 1.0f);
}

int MP_GetBrushAttenuationBuilds()
{
    return g_attenuationBuilds;
}

const uint16_t *MP_GetBrushWindowCopy()
{
    return MP_BrushWorkspace.window;
}
