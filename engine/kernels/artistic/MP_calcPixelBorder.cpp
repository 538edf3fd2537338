// Frame: paints a frame of a chosen colour around the picture, T * max(width,
// height) pixels thick on every side, with rounded inner corners. Rows:
// 0 "Rundung" (corner exponent e = 0.25 p + 0.1; 0 gives a hard rectangular
// edge), 1 "Breite" (T = 0.32 p + 0.001), 2 frame colour, 3 layer combo,
// 4 geometry sets (rewritten in place). The column term comes from a power
// table, the row term from one powf per row.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace
{
constexpr int kBorderColourRow = 2;
constexpr int kBorderComboRow = 3;
constexpr int kBorderGeometryRow = MP_BORDER_GEOMETRY_ROW;
constexpr int kBorderReportEvery = 8; // progress after the passes 0, 8, 16, ...

struct SBorderBlock : MP_OpBlock
{
    float exponent = 0.2f; // e (also the power table's powerExponent)
    float rowInset = 0.0f; // W T / min(W, H): the frame in units of the height
    float columnInset = 0.0f;
    float colour[3] = {1.0f, 1.0f, 1.0f}; // C, 0..1
    uint16_t colour16[3] = {65535, 65535, 65535};
    bool hardEdge = false; // e <= 0.1: no rounding, the source up to the frame
};

// Distance of row y from the nearer edge as a fraction of the height, minus
// the frame: (y + 1) / H from the top and (H - 1 - y) / H from the bottom, so
// the frame is one row thicker at the bottom (and one column at the right).
inline float inside(int i, int size, float inset)
{
    return 0.5f - std::fabs((float)(size - 1 - i) / (float)size - 0.5f) - inset;
}

inline bool inFrame(float v)
{
    return !(v >= 0.0f && v <= 1.0f);
}

// The source's weight n = clamp(vy^e + vx^e, 0, 1)^8 at a pixel inside the
// frame's inner edge: 1 away from it, falling to 0 at the edge and towards
// the corners along a rounded curve.
inline float sourceWeight(float rowTerm, float vx)
{
    float m = rowTerm + MP_SharedLut[MP_OpLutIndexOf(vx)];
    m = m > 0.0f ? (m < 1.0f ? m : 1.0f) : 0.0f;
    const float m2 = m * m, m4 = m2 * m2;
    return m4 * m4;
}

// The row's term vy^e, or -1 where the whole row lies in the frame.
inline float rowTerm(const SBorderBlock &b, int y, bool &rowInFrame)
{
    const float vy = inside(y, b.height, b.rowInset);
    rowInFrame = inFrame(vy);
    return rowInFrame ? 0.0f : powf(vy, b.exponent);
}

// The effect colour 0..1 of pixel x of a row: C in the frame, the source
// inside, mixed by the source weight near the inner edge.
inline void effectColour(const SBorderBlock &b, bool rowInFrame, float vyTerm, int x, const float *o, float *e)
{
    const float vx = inside(x, b.width, b.columnInset);
    if (rowInFrame || inFrame(vx)) {
        e[0] = b.colour[0];
        e[1] = b.colour[1];
        e[2] = b.colour[2];
        return;
    }
    if (b.hardEdge) {
        e[0] = o[0];
        e[1] = o[1];
        e[2] = o[2];
        return;
    }
    const float n = sourceWeight(vyTerm, vx);
    for (int c = 0; c < 3; ++c)
        e[c] = (1.0f - n) * b.colour[c] + n * o[c];
}

// Plain: trunc(source16 * n + (1 - n) * C * 65535) per channel, C * 65535
// truncated where the frame colour alone is written.
void MP_calcPixelBorder_Rows(MP_Job job)
{
    const SBorderBlock &b = job.blockAs<SBorderBlock>();
    const float c65535[3] = {b.colour[0] * 65535.0f, b.colour[1] * 65535.0f, b.colour[2] * 65535.0f};
    for (int y = job.y_begin; y < job.y_end; ++y) {
        bool rowInFrame;
        const float vyTerm = rowTerm(b, y, rowInFrame);
        const size_t row = (size_t)y * (size_t)b.width * 3;
        const uint16_t *in = b.source + row;
        uint16_t *out = b.target + row;
        for (int x = 0; x < b.width; ++x) {
            const size_t at = 3 * (size_t)x;
            const float vx = inside(x, b.width, b.columnInset);
            if (rowInFrame || inFrame(vx)) {
                out[at] = b.colour16[0];
                out[at + 1] = b.colour16[1];
                out[at + 2] = b.colour16[2];
            } else if (b.hardEdge) {
                out[at] = in[at];
                out[at + 1] = in[at + 1];
                out[at + 2] = in[at + 2];
            } else {
                const float n = sourceWeight(vyTerm, vx);
                for (int c = 0; c < 3; ++c)
                    out[at + c] = MP_OpToSample16((float)in[at + c] * n + (1.0f - n) * c65535[c]);
            }
        }
    }
}

// Opacity only: ((1 - o) source + o effect) * 65535, truncated.
void MP_calcPixelBorder_RowsOpacity(MP_Job job)
{
    const SBorderBlock &b = job.blockAs<SBorderBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        bool rowInFrame;
        const float vyTerm = rowTerm(b, y, rowInFrame);
        for (int x = 0; x < b.width; ++x) {
            const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
            float o[3], e[3];
            MP_OpReadExact(b.source + at, o);
            effectColour(b, rowInFrame, vyTerm, x, o, e);
            for (int c = 0; c < 3; ++c)
                b.target[at + c] = MP_OpToSample((1.0f - b.opacity) * o[c] + b.opacity * e[c]);
        }
    }
}

// Layer method, opacity and the geometry sets of row 4; the source where a
// set's opacity is 0 or less.
void MP_calcPixelBorder_RowsBlend(MP_Job job)
{
    const SBorderBlock &b = job.blockAs<SBorderBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        bool rowInFrame;
        const float vyTerm = rowTerm(b, y, rowInFrame);
        for (int x = 0; x < b.width; ++x) {
            const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
            float o[3], e[3];
            MP_OpReadExact(b.source + at, o);
            const float g = MP_OpGeometryOpacity(x, y, kBorderGeometryRow, b, p);
            if (g <= 0.0f) {
                MP_OpWriteBase(o, b.target + at);
                continue;
            }
            effectColour(b, rowInFrame, vyTerm, x, o, e);
            MP_OpBlendEffect(o, e, g, b, b.target + at);
        }
    }
}
} // namespace

int MP_calcPixelBorder(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;
    SBorderBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.exponent = 0.25f * MP_OpSliderFraction(p, 0) + 0.1f;
    b.powerExponent = b.exponent;
    b.hardEdge = b.exponent <= 0.1f;
    const float T = 0.32f * MP_OpSliderFraction(p, 1) + 0.001f;
    const float shorter = (float)std::min(width, height);
    b.rowInset = (float)width * T / shorter;
    b.columnInset = (float)height * T / shorter;
    for (int c = 0; c < 3; ++c) {
        const float v = p.p[kBorderColourRow][2 + c];
        b.colour[c] = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; // NaN to 0
        b.colour16[c] = MP_OpToSample16(b.colour[c] * 65535.0f);
    }
    MP_OpReadCombo(b, p, kBorderComboRow);
    if (MP_prepareGeometrySets(width, height, kBorderGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    MP_Job job;
    job.params = params;
    job.block = &b;
    if (MP_OpRunLutJobs(MP_JobPowerLut, job, MP_OpLutJobCount(true)).aborted)
        return MP_SUCCESS;
    MP_JobWorker worker = MP_calcPixelBorder_Rows;
    if (b.layerMethod > 0 || params->geometry_needed != 0)
        worker = MP_calcPixelBorder_RowsBlend;
    else if (b.opacity < 1.0f)
        worker = MP_calcPixelBorder_RowsOpacity;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), kBorderReportEvery);
    return MP_SUCCESS;
}
