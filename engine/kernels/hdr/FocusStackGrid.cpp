// The sampled-difference grid of the psf focus-stack maps. Summing the table
// values sample by sample would cost (grid offsets)^2 x 8 lookups per pixel;
// instead every pixel first gets the sum over its in-image neighbours of
// table(v(p) - v(neighbour)), and the grid sum of that plane is taken as
// strided column sums, then strided row sums. A sample whose neighbour lies
// outside contributes nothing to the plane, so the grid sum holds exactly the
// usable pairs, whose count follows from the offsets alone.
#include "engine/kernels/hdr/FocusStackFrame.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include <algorithm>

namespace
{

void powerTableRows(MP_Job job)
{
    const float exponent = job.blockAs<MergeWeightBlock>().bp;
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_setMergeSymmetric(MP_SharedLut, i, MP_Pow((float)i / 65535.0f, exponent));
}

// The values the differences are taken of: the luminance plane or RGB16.
template <int Channels> const uint16_t *valuesOf(const MergeWeightBlock &b)
{
    return Channels == 1 ? static_cast<const uint16_t *>(b.plane2) : b.source;
}

// Row y of the plane: per pixel, table(v(p) - v(q)) summed over the eight
// neighbours q inside the image and the channels, one direction at a time.
template <int Channels> void differenceRows(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const int w = b.width;
    const uint16_t *values = valuesOf<Channels>(b);
    const float *table = MP_SharedLut + MP_HDR_SYMMETRIC_MID;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        float *out = static_cast<float *>(b.plane) + (size_t)y * (size_t)w;
        std::fill(out, out + w, 0.0f);
        const uint16_t *centre = values + (size_t)y * (size_t)w * Channels;
        for (int dv = -1; dv <= 1; ++dv) {
            if (y + dv < 0 || y + dv >= b.height)
                continue;
            const uint16_t *row = values + (size_t)(y + dv) * (size_t)w * Channels;
            for (int du = -1; du <= 1; ++du) {
                if (du == 0 && dv == 0)
                    continue;
                const int x0 = du < 0 ? 1 : 0, x1 = du > 0 ? w - 1 : w;
                const uint16_t *n = row + du * Channels;
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < Channels; ++c)
                        out[x] += table[(int)centre[Channels * x + c] - (int)n[Channels * x + c]];
            }
        }
    }
}

void gridRows(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const int w = b.width, h = b.height, r1 = b.gridRadius, step = b.gridStep, count = b.gridCount;
    const float *plane = static_cast<const float *>(b.plane);
    float *column = b.bandRows + 2 * (size_t)w * (size_t)job.band;
    float *sum = column + w;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        // Strided column sums over the grid rows inside the image.
        std::fill(column, column + w, 0.0f);
        for (int k = 0; k < count; ++k) {
            const int yy = y - r1 + k * step;
            if (yy < 0 || yy >= h)
                continue;
            const float *row = plane + (size_t)yy * (size_t)w;
            for (int x = 0; x < w; ++x)
                column[x] += row[x];
        }
        // Strided sums of those over the grid columns inside the image.
        std::fill(sum, sum + w, 0.0f);
        for (int k = 0; k < count; ++k) {
            const int ox = -r1 + k * step;
            const int x0 = std::max(0, -ox), x1 = std::min(w, w - ox);
            for (int x = x0; x < x1; ++x)
                sum[x] += column[x + ox];
        }
        // Usable row offsets per vertical direction dv = -1, 0, 1: the sample
        // row and its neighbour's inside the image.
        int rows[3];
        for (int dv = -1; dv <= 1; ++dv)
            rows[dv + 1] = MP_focusGridOffsetsIn(std::max(-y, -y - dv), std::min(h - 1 - y, h - 1 - y - dv), r1,
                                                 step, count);
        const int rowsAll = rows[0] + rows[1] + rows[2];
        uint16_t *dst = b.destination + (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x) {
            const int left = MP_focusGridOffsetsIn(1 - x, w - 1 - x, r1, step, count);
            const int centre = MP_focusGridOffsetsIn(-x, w - 1 - x, r1, step, count);
            const int right = MP_focusGridOffsetsIn(-x, w - 2 - x, r1, step, count);
            const int pairs = (left + centre + right) * rowsAll - centre * rows[1];
            const float c = sum[x] / (float)std::max(1, pairs * b.channels);
            dst[x] = MP_encodeMergeWeight(c * b.W - b.tau);
        }
    }
}

} // namespace

int MP_runFocusStackGrid(int channels, float exponent, int width, int height, const uint16_t *source,
                         uint16_t *destination, const MP_Params &params)
{
    MP_setupMergeWeightBlock(width, height, source, destination, params);
    MergeWeightBlock &b = MP_HDRBlock;
    b.channels = channels;
    b.bp = exponent;
    b.gridRadius = std::max(1, b.radius0);
    b.gridStep = std::max(1, (int)MP_Pow((float)b.gridRadius, 0.4f));
    b.gridCount = 2 * b.gridRadius / b.gridStep + 1;
    b.tau = MP_Pow(params.p[3][0], 1.8f) * 0.13f;

    // The call's block: the difference plane, two rows per band, the
    // luminance plane.
    const int bands = MP_UI_GetThreadCount();
    const size_t pixels = (size_t)width * (size_t)height;
    const size_t rowFloats = 2 * (size_t)width * (size_t)bands;
    MP_WorkBlock block;
    if (!block.acquire((pixels + rowFloats) * sizeof(float) + (channels == 1 ? pixels * sizeof(uint16_t) : 0)))
        return MP_OUTOFMEMORY;
    char *scratch = block.as<char>();
    b.plane = scratch;
    b.bandRows = reinterpret_cast<float *>(scratch) + pixels;
    b.plane2 = channels == 1 ? b.bandRows + rowFloats : nullptr;

    MP_runMergeTableBands(powerTableRows);
    if (channels == 1) {
        MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, static_cast<uint16_t *>(b.plane2),
                             nullptr, &params);
        MP_runMergePlaneBands(differenceRows<1>);
    } else {
        MP_runMergePlaneBands(differenceRows<3>);
    }
    // Reads only the difference plane, so the map may lie over the source.
    MP_Job job;
    job.block = &MP_HDRBlock;
    job.band_count = bands;
    // Rows in small chunks on demand, each run as its job's band (the
    // job's two scratch rows).
    MP_RunRowChunksInBands(gridRows, job, height, MP_RowChunkSize(height, bands), bands);
    b.plane = b.plane2 = nullptr; // go back with the block
    b.bandRows = nullptr;
    return MP_SUCCESS;
}
