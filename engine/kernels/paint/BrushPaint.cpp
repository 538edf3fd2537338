#include "engine/kernels/paint/BrushPaint.h"

#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kCoveredGreen = 1024; // texels below belong to no stamp (coverage K < 4)
constexpr int kJitterEntries = 65536;

// Column and row offsets of the stamp centred at (cx, cy) for its clipped
// columns [c0, c1) and rows [r0, r1): the brush keeps its scale at the border.
void stampOffsets(const BrushBlock &b, int cx, int cy, int c0, int c1, int r0, int r1, int32_t *columns,
                  int32_t *rows)
{
    const int A = b.half;
    const int64_t size = 2 * (int64_t)A;
    for (int c = c0; c < c1; ++c)
        columns[c] = (int32_t)((int64_t)(c - (cx - A)) * b.textureWidth / size) * 3 + 1; // the green texel
    for (int r = r0; r < r1; ++r)
        rows[r] = (int32_t)((int64_t)(r - (cy - A)) * b.textureHeight / size) * b.textureWidth * 3;
}

// Paints one stamp into the rows [p0, p1) of the canvas.
void paintStamp(const BrushBlock &b, int c0, int c1, int r0, int r1, int p0, int p1, const int32_t *columns,
                const int32_t *rows)
{
    // Mean source colour (in 13-bit units) under the covered texels of the
    // whole stamp. 64-bit sums: a stamp of 2^18 pixels passes 2^31.
    int64_t sum[3] = {0, 0, 0};
    int64_t count = 0;
    for (int r = r0; r < r1; ++r) {
        const uint16_t *texels = b.texture + rows[r];
        const uint16_t *src = b.source + (size_t)r * b.width * 3;
        for (int c = c0; c < c1; ++c) {
            if (texels[columns[c]] < kCoveredGreen)
                continue;
            sum[0] += src[3 * c] >> 3;
            sum[1] += src[3 * c + 1] >> 3;
            sum[2] += src[3 * c + 2] >> 3;
            ++count;
        }
    }
    if (count == 0)
        return; // nothing of the stamp is covered: nothing to paint either
    const int Wd = b.paint;
    int paint[3];
    for (int ch = 0; ch < 3; ++ch)
        paint[ch] = (int)(sum[ch] / count) * 8 * Wd;
    for (int r = p0; r < p1; ++r) {
        const uint16_t *texels = b.texture + rows[r];
        uint16_t *out = b.canvas + (size_t)r * b.width * 3;
        for (int c = c0; c < c1; ++c) {
            const int K = texels[columns[c]] >> 8;
            if (K < 4)
                continue;
            for (int ch = 0; ch < 3; ++ch) {
                const int v = out[3 * c + ch];
                out[3 * c + ch] = (uint16_t)((v * (256 - K) + K * ((v * (16384 - Wd) + paint[ch]) >> 14)) >> 8);
            }
        }
    }
}
} // namespace

void MP_BrushStampRows(const MP_Job &job)
{
    const BrushBlock &b = job.blockAs<BrushBlock>();
    if (job.band < 0 || job.band >= b.offsetBands)
        return;
    int32_t *columns = b.offsets + (size_t)job.band * (b.width + b.height);
    int32_t *rows = columns + b.width;
    const int A = b.half, a = job.y_begin, e = job.y_end;
    for (int t = -A; t < A + b.height; t += b.gridStep) {
        const int maskRow = std::min(std::max(t, 0), b.height - 1);
        for (int u = -A; u < A + b.width; u += b.gridStep) {
            if (b.mask != nullptr) {
                const int m = b.mask[(size_t)maskRow * b.width + std::min(std::max(u, 0), b.width - 1)];
                if (m < b.low || m >= b.high)
                    continue;
            }
            // The jitter of this grid point, from a hash of its position.
            const int k = (int)((double)u * 0.1415926 * 17 + (double)t * 0.71281826 * 31) & 0xFFFF;
            const int cy = t + b.jitter[65535 - k], cx = u + b.jitter[k];
            const int r0 = std::max(0, cy - A), r1 = std::min(b.height, cy + A);
            const int c0 = std::max(0, cx - A), c1 = std::min(b.width, cx + A);
            const int p0 = std::max(r0, a), p1 = std::min(r1, e);
            if (p0 >= p1 || c0 >= c1)
                continue; // the stamp paints nothing in this band
            stampOffsets(b, cx, cy, c0, c1, r0, r1, columns, rows);
            paintStamp(b, c0, c1, r0, r1, p0, p1, columns, rows);
        }
    }
}

void MP_BrushRandomStream(int reseeds)
{
    MP_SetRandomSeed(305419896);
    for (int i = 0; i < reseeds; ++i) {
        const int r1 = MP_Random();
        const int r2 = MP_Random();
        MP_SetRandomSeed((r1 << 16) + r2);
    }
}

int MP_runBrushPainter(const SBrushPainter &painter, int width, int height, const uint16_t *source,
                       uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                       MP_Params *relief)
{
    // 1. The brush (RGB16 only: an 8-bit slot read as 16-bit would be read
    // past its end) and the buffers, all before anything is written. The
    // stamp jobs' offset tables are taken here too, one pair per band.
    BrushBlock b;
    b.texture = reinterpret_cast<const uint16_t *>(MP_OpTextureTexels(painter.slot, 6, 1, 1));
    if (b.texture == nullptr)
        return MP_OUTOFMEMORY;
    b.textureWidth = MP_GetTextureWidth(painter.slot);
    b.textureHeight = MP_GetTextureHeight(painter.slot);
    b.width = width;
    b.height = height;
    b.source = source;
    b.paint = painter.paint;
    MP_OpReadCombo(b, *params, painter.comboRow);
    const size_t pixels = (size_t)width * height;
    b.offsetBands = std::max(1, MP_UI_GetThreadCount());
    MP_WorkBlock canvas, jitter, offsets, luminance, mask;
    if (!canvas.acquire(pixels * 3 * sizeof(uint16_t)) || !jitter.acquire(kJitterEntries * sizeof(int32_t)) ||
        !offsets.acquire((size_t)b.offsetBands * (width + height) * sizeof(int32_t)))
        return MP_OUTOFMEMORY;
    if (painter.detailMask &&
        (!luminance.acquire(pixels * sizeof(uint16_t)) || !mask.acquire(pixels * sizeof(uint16_t))))
        return MP_OUTOFMEMORY;
    b.canvas = canvas.as<uint16_t>();
    b.offsets = offsets.as<int32_t>();
    auto *jitterTable = jitter.as<int32_t>();
    b.jitter = jitterTable;

    // 2. Geometry.
    if (MP_prepareGeometrySets(width, height, painter.geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 3. The detail mask: local variance of the luminance, stretched to the
    // full range.
    if (painter.detailMask) {
        MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, luminance.as<uint16_t>(), nullptr, params);
        MP_MT_CalcGrey16Refine(painter.detail, 0.0f, 1.0f, 1, b.offsetBands, width, height,
                               luminance.as<uint16_t>(), mask.as<uint16_t>(), params);
        MP_MT_CalcGrey16Normalize(mask.as<uint16_t>(), width, height, params);
        b.mask = mask.as<uint16_t>();
    }

    // 4. The canvas: white paper or a copy of the source.
    if (painter.whitePaper)
        std::fill(b.canvas, b.canvas + pixels * 3, (uint16_t)65535);
    else
        std::memcpy(b.canvas, source, pixels * 3 * sizeof(uint16_t));

    // 5. The layers, large stamps first.
    MP_BrushRandomStream(painter.reseeds);
    MP_Job job;
    job.params = params;
    job.block = &b;
    SOpBands work;
    for (int i = 0; i < painter.layers; ++i) {
        SBrushLayer layer;
        painter.shape(*params, i, painter.layers, b.textureWidth, layer);
        for (int j = 0; j < kJitterEntries; ++j)
            jitterTable[j] = MP_Random() % layer.jitterRange - layer.jitterShift;
        b.half = layer.half;
        b.gridStep = layer.gridStep;
        b.low = layer.low;
        b.high = layer.high;
        // Fixed bands: every call walks the whole stamp grid.
        MP_OpJoinBands(work, MP_OpRunOneFixedPass(painter.stamp, job, height));
        if (i % 4 == 0)
            MP_ReportKernelProgress((float)(i + 1) / (float)painter.layers * 0.9f);
    }
    if (work.aborted)
        return MP_SUCCESS; // the canvas is unfinished: the destination keeps its input

    // 6. The canvas over the source: into the destination, or, before the
    // relief, into the canvas itself, so a relief that cannot run leaves the
    // destination untouched.
    uint16_t *laid = relief != nullptr ? b.canvas : destination;
    if (b.layerMethod > 0 || b.opacity < 1.0f || params->geometry_needed != 0) {
        b.target = laid;
        b.effect = b.canvas;
        MP_OpJoinBands(work, MP_OpRunPasses(painter.composite, job, height, MP_OpRowPassCount(height),
                                            MP_OP_NO_PROGRESS));
        if (work.aborted)
            return MP_SUCCESS;
    } else if (laid != b.canvas && !MP_OpCopyResult(work, b.canvas, destination, width, height)) {
        return MP_SUCCESS;
    }
    if (relief == nullptr)
        return MP_SUCCESS;
    return MP_calcPixelWaxPaint(width, height, b.canvas, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                                relief);
}
