// Local white balance: every pixel's neighbourhood colour, averaged with
// weights that fall with distance and with luminance difference (so that an
// edge does not bleed across), is taken as the local colour cast, and the
// pixel is pushed away from it. Rows: 0 radius slider (500 px at 1), 1
// strength (0.45 at 1), 2 layer method and opacity, 3 geometry sets. Reads
// the window shape lx from the record and the engine's panorama mode.
//
// The window reads neighbours, so the frame writes the scratch image and
// copies it into the destination.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/common/MP_WindowExtent.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_KernelWeights.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include <algorithm>

namespace
{
constexpr int kLocalWhitebalanceComboRow = 2;
constexpr int kLocalWhitebalanceGeometryRow = MP_LOCALWHITEBALANCE_GEOMETRY_ROW;
constexpr int kCentre = MP_MAX_WINDOW_RADIUS;

// What the row workers read beside the family block (its kernelData); the
// driver's own, filled before the frame starts any job.
struct SLocalWindow
{
    int radius = 1;               // k, a multiple of the step
    int step = 1;                 // s
    int reach = 0;                // widest half-width of the rows -k..k
    bool panorama = false;        // columns wrap around the image width
    float strength = 0.0f;        // w = slider * 0.45
    const uint16_t *plane = nullptr; // Grey16 luminance of the source
    const int *wrap = nullptr;    // panorama: column of x + reach, for x = -reach .. width - 1 + reach
    int halfWidth[2 * MP_MAX_WINDOW_RADIUS + 1] = {};
};

// MP_SharedLut[i] = (i / 65535)^2 squares the averaged colour;
// MP_SharedLutWide[65536 +- i] = 1 / (i / 65535 + 0.001) is the similarity
// weight of a luminance difference of i 16-bit steps.
void MP_calcPixelLocalWhitebalance_Lut(MP_Job job)
{
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * MP_FROM16;
        MP_SharedLut[i] = x * x;
        const float similarity = 1.0f / (x + 0.001f);
        MP_SharedLutWide[65536 + i] = similarity;
        MP_SharedLutWide[65536 - i] = similarity;
    }
}

// The weighted sums of four neighbouring pixels' windows.
struct SWindowSums
{
    MP_Float4 r{}, g{}, b{}, w{};
};

// The window of the pixels x0 .. x0 + 3 of row y. Rows ky: from -k on the
// step grid, the first that lies inside the image (in panorama mode row 0
// itself when the window reaches above the image), up to min(k, height - 1 -
// y). Columns of row ky: -h, -h + s, .. h with h = lx of the row; outside the
// image they are skipped, or wrapped in panorama mode. Each lane sums in that
// order, so the result of a pixel depends neither on its lane nor on which
// steps are loaded four at a time.
SWindowSums sumWindow(const ColourJobBlock &b, int x0, int y, MP_Int4 lanes, MP_Int4 active, MP_Int4 centre)
{
    const SLocalWindow &win = *static_cast<const SLocalWindow *>(b.kernelData);
    const int width = b.width;
    const int k = win.radius, s = win.step;
    const float *similarity = MP_SharedLutWide + 65536;
    // Offsets at which all four lanes read inside the image: there the
    // samples are four neighbouring pixels, loaded at once. Elsewhere (the
    // border zones) each lane clips or wraps its own column.
    const int insideFirst = -x0;
    const int insideLast = x0 + 3 < width ? width - 4 - x0 : -x0 - 1;
    int first = -k;
    if (y - k < 0)
        first = win.panorama ? -y : -k + (k - y + s - 1) / s * s;
    const int last = std::min(k, b.height - 1 - y);
    SWindowSums sum;
    for (int ky = first; ky <= last; ky += s) {
        const int h = win.halfWidth[kCentre + ky];
        const size_t row = (size_t)(y + ky) * (size_t)width;
        const uint16_t *plane = win.plane + row;
        const uint16_t *rgb = b.source + 3 * row;
        const float *kernelRow = MP_KernelWeightTable[kCentre + ky] + kCentre;
        const auto inner = [&](int kx) {
            const int x = x0 + kx;
            const MP_Float4 w = kernelRow[kx] * MP_Gather4(similarity, MP_LoadU16x4(plane + x) - centre);
            MP_Float4 r, g, bl;
            MP_LoadRGB16x4(rgb + 3 * x, r, g, bl);
            sum.r += w * r;
            sum.g += w * g;
            sum.b += w * bl;
            sum.w += w;
        };
        const auto border = [&](int kx) {
            MP_Int4 column = lanes + kx;
            MP_Int4 inside = active;
            if (win.panorama) {
                column = MP_Gather4(win.wrap, column + win.reach);
            } else {
                inside &= (column >= 0) & (column < width);
                column = MP_Clamp4(column, 0, width - 1);
            }
            const MP_Float4 w = MP_Select4(
                inside, kernelRow[kx] * MP_Gather4(similarity, MP_Gather4(plane, column) - centre), MP_Float4{});
            MP_Float4 r, g, bl;
            for (int l = 0; l < 4; ++l) {
                const uint16_t *p = rgb + 3 * (size_t)column[l];
                r[l] = p[0];
                g[l] = p[1];
                bl[l] = p[2];
            }
            sum.r += w * r;
            sum.g += w * g;
            sum.b += w * bl;
            sum.w += w;
        };
        // Without panorama mode only the steps that some lane has inside.
        int kx = -h;
        if (!win.panorama && x0 + 3 + kx < 0)
            kx += (-(x0 + 3 + kx) + s - 1) / s * s;
        const int kxLast = win.panorama ? h : std::min(h, width - 1 - x0);
        for (; kx <= kxLast && kx < insideFirst; kx += s)
            border(kx);
        for (const int innerLast = std::min(kxLast, insideLast); kx <= innerLast; kx += s)
            inner(kx);
        for (; kx <= kxLast; kx += s)
            border(kx);
    }
    return sum;
}

// The effect of one pixel with colour c (0..1) from its window sums: the
// averaged colour squared, normalised to its largest channel, and each
// channel scaled by (v - n)^2 w + (1 - w) with v = mean(n) + 1.
void effectOfLocalWhitebalance(const SLocalWindow &win, const float *c, float sr, float sg, float sb, float sw,
                               float *e)
{
    const float w = win.strength;
    const float sums[3] = {sr, sg, sb};
    float m[3];
    for (int k = 0; k < 3; ++k) {
        // No sample at all (a step grid missing a one-pixel image) counts as
        // a black neighbourhood: the pixel keeps its colour.
        const float average = sw > 0.0f ? sums[k] / sw : 0.0f;
        m[k] = MP_SharedLut[MP_OpLutIndex(MP_TruncToInt(average))];
    }
    const float M = std::max(m[0], std::max(m[1], m[2]));
    float n[3] = {0.0f, 0.0f, 0.0f};
    if (M > 0.0f)
        for (int k = 0; k < 3; ++k)
            n[k] = m[k] / M;
    const float v = (n[0] + n[1] + n[2]) * 0.33333f + 1.0f;
    for (int k = 0; k < 3; ++k) {
        const float d = v - n[k];
        e[k] = c[k] * (d * d * w + (1.0f - w));
    }
}

template <bool Blended> void rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const SLocalWindow &win = *static_cast<const SLocalWindow *>(b.kernelData);
    const MP_Params &params = *job.params;
    const bool geometry = Blended && params.geometry_needed != 0;
    const int width = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)width;
        for (int x0 = 0; x0 < width; x0 += 4) {
            const int count = std::min(4, width - x0);
            float g[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            bool visible = true;
            if (geometry) {
                visible = false;
                for (int l = 0; l < count; ++l) {
                    g[l] = MP_OpGeometryOpacity(x0 + l, y, kLocalWhitebalanceGeometryRow, b, params);
                    visible = visible || g[l] > 0.0f;
                }
            }
            SWindowSums sum;
            if (visible) {
                const MP_Int4 active = (x0 + MP_LaneIndex4()) < width;
                const MP_Int4 lanes = MP_Select4(active, x0 + MP_LaneIndex4(), MP_Int4{} + (width - 1));
                const MP_Int4 centre = MP_Gather4(win.plane + row, lanes);
                sum = sumWindow(b, x0, y, lanes, active, centre);
            }
            for (int l = 0; l < count; ++l) {
                const uint16_t *in = b.source + 3 * (row + (size_t)(x0 + l));
                uint16_t *out = b.target + 3 * (row + (size_t)(x0 + l));
                const float base[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
                if (g[l] <= 0.0f) {
                    MP_OpWriteBase(base, out);
                    continue;
                }
                float e[3];
                effectOfLocalWhitebalance(win, base, sum.r[l], sum.g[l], sum.b[l], sum.w[l], e);
                if (Blended)
                    MP_OpBlendEffect(base, e, g[l], b, out);
                else
                    for (int c = 0; c < 3; ++c)
                        out[c] = MP_OpToSample(e[c]);
            }
        }
    }
}

void MP_calcPixelLocalWhitebalance_Rows(MP_Job job)
{
    rows<false>(job);
}

void MP_calcPixelLocalWhitebalance_RowsBlend(MP_Job job)
{
    rows<true>(job);
}

const SColourKernel kLocalWhitebalance = {
    kLocalWhitebalanceGeometryRow,
    kLocalWhitebalanceComboRow,
    nullptr,
    MP_calcPixelLocalWhitebalance_Lut,
    false,
    MP_calcPixelLocalWhitebalance_Rows,
    MP_calcPixelLocalWhitebalance_RowsBlend,
    1,
    true,
};
} // namespace

int MP_calcPixelLocalWhitebalance(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    SLocalWindow win;

    // 1. Radius k (at most the weight table's 500, whatever a file holds),
    // step s, strength; the window's half-widths from the record's lx.
    const SWindowRadius r = MP_calcWindowRadius(*params);
    win.radius = r.radius;
    win.step = r.step;
    win.strength = params->p[1][0] * 0.45f;
    win.reach = MP_calcWindowHalfWidths(*params, win.radius, win.halfWidth);
    win.panorama = MP_UI_GetPanoramaMode() != 0;

    // The luminance plane and, in panorama mode, the column wrap table (made
    // here so that no band works out a modulo per sample).
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock plane(pixels * sizeof(uint16_t));
    if (!plane)
        return MP_OUTOFMEMORY;
    MP_WorkBlock wrap;
    if (win.panorama) {
        if (!wrap.acquire(((size_t)width + 2 * (size_t)win.reach) * sizeof(int)))
            return MP_OUTOFMEMORY;
        int *columns = wrap.as<int>();
        for (int i = -win.reach; i < width + win.reach; ++i)
            columns[win.reach + i] = ((i % width) + width) % width;
    }
    win.plane = plane.as<uint16_t>();
    win.wrap = wrap.as<int>();

    // 2. The luminance plane from the record's global weights.
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, plane.as<uint16_t>(), nullptr, params);

    // 3. Spatial weights exp(-(kx^2 + ky^2) / (2 k^2)) for the rows -k..k,
    // out to every column a window row reads.
    MP_KernelWeightBlock weights;
    weights.weightRadius = std::min(std::max(win.radius, win.reach), MP_KERNEL_WEIGHT_RADIUS);
    weights.weightScale = 65535.0f / (2.0f * (float)win.radius * (float)win.radius);
    MP_Job weightJob;
    weightJob.params = params;
    weightJob.block = &weights;
    MP_RunKernelWeightRows(weightJob, win.radius, MP_UI_GetThreadCount());

    // 4.-6. The tables, the row passes (progress after each) and the copy of
    // the scratch image into the destination.
    ColourJobBlock seed;
    seed.kernelData = &win;
    return MP_runColourKernel(kLocalWhitebalance, width, height, source, destination, params, nullptr, &seed);
}
