// Doppler: each pixel becomes a mean of its (2R + 1)^2 window in which every
// neighbour counts by how far its luminance lies from the pixel's own, so
// edges repeat into their surroundings as a ghost outline. Rows: 0 quality
// (window radius R), 1 sharpness (flat to Gaussian spatial weights), 2 mask
// curve, 3 layer method and opacity, 4 geometry sets.
#include "engine/kernels/morphology/MorphologyKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include <cmath>

namespace
{
constexpr int kDopplerComboRow = 3;
constexpr int kMaxRadius = 10;
constexpr int kSide = 2 * kMaxRadius + 1;
// Rows per thread and pass: a window of up to 21 x 21 per pixel makes the
// usual 64 rows a long wait between progress reports.
constexpr int kDopplerRowsPerThread = 16;

struct SDopplerBlock : MP_FrameBlock
{
    const uint16_t *plane = nullptr; // Grey16 luminance of the source
    const int *columns = nullptr;    // column of x + dx at [x + dx + R], -1 where the window is cut
    int radius = 1;
    float kernel[kSide * kSide] = {}; // spatial weight / 65535 at (dy + R) * (2R + 1) + dx + R
};

// k(dx, dy) = ((1 - g) + g exp(-(dx^2 + dy^2) / sigma^2)) / 65535 with sigma =
// (s * 0.5 + 0.5) R and g = s^0.75: flat at sharpness 0, Gaussian at 1.
void buildKernel(SDopplerBlock &b, float sharpness)
{
    const int r = b.radius, side = 2 * r + 1;
    const float sigma = (sharpness * 0.5f + 0.5f) * (float)r;
    const float g = std::pow(sharpness, 0.75f);
    const float inv = 1.0f / (sigma * sigma);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            b.kernel[(dy + r) * side + dx + r] =
                ((1.0f - g) + g * std::exp(-(float)(dx * dx + dy * dy) * inv)) * 1.5259022e-05f;
}

// The Doppler effect colour of pixel (x, y) in 0..1.
inline void effectColour(const SDopplerBlock &b, int x, int y, float *e)
{
    const int r = b.radius, side = 2 * r + 1, w = b.width;
    const uint16_t *c = b.source + ((size_t)y * w + x) * 3;
    const float cu[3] = {c[0] * 1.5259022e-05f, c[1] * 1.5259022e-05f, c[2] * 1.5259022e-05f};
    // The pixel's own luminance from the plane its neighbours are measured
    // on: a float sum of the record's weights can lie a step above the
    // plane's fixed-point value, and equal colours would then weigh each
    // other in.
    const int J = b.plane[(size_t)y * w + x];
    const int y0 = y - r > 0 ? y - r : 0, y1 = y + r < b.height - 1 ? y + r : b.height - 1;
    const int *cols = b.columns + x; // cols[dx + r]
    float W = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    for (int yy = y0; yy <= y1; ++yy) {
        const uint16_t *planeRow = b.plane + (size_t)yy * w;
        const uint16_t *imageRow = b.source + (size_t)yy * w * 3;
        const float *k = b.kernel + (yy - y + r) * side;
        for (int d = 0; d < side; ++d) {
            const int col = cols[d];
            if (col < 0)
                continue;
            const int diff = (int)planeRow[col] - J;
            if (diff == 0)
                continue; // equal luminance takes no part, without a multiplication
            const float wt = (float)(diff < 0 ? -diff : diff) * k[d];
            const uint16_t *q = imageRow + (size_t)col * 3;
            W += wt;
            sr += wt * q[0];
            sg += wt * q[1];
            sb += wt * q[2];
        }
    }
    const float s = MP_CurveLut[J], rest = 1.0f - s;
    if (W > 0.0f) {
        const float inv = 1.5259022e-05f / W;
        e[0] = rest * cu[0] + s * (sr * inv);
        e[1] = rest * cu[1] + s * (sg * inv);
        e[2] = rest * cu[2] + s * (sb * inv);
    } else {
        for (int i = 0; i < 3; ++i)
            e[i] = rest * cu[i] + s * cu[i];
    }
}

void MP_calcPixelDoppler_Rows(MP_Job job)
{
    const SDopplerBlock &b = job.blockAs<SDopplerBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            float e[3];
            effectColour(b, x, y, e);
            uint16_t *t = b.target + ((size_t)y * b.width + x) * 3;
            t[0] = MP_OpToSample(e[0]);
            t[1] = MP_OpToSample(e[1]);
            t[2] = MP_OpToSample(e[2]);
        }
}

void MP_calcPixelDoppler_RowsBlend(MP_Job job)
{
    const SDopplerBlock &b = job.blockAs<SDopplerBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t i = ((size_t)y * b.width + x) * 3;
            float e[3] = {};
            // Pixels outside every geometry set keep the source: no window.
            if (MP_OpGeometryOpacity(x, y, MP_DOPPLER_GEOMETRY_ROW, b, p) > 0.0f)
                effectColour(b, x, y, e);
            MP_OpBlendPixel(b.source + i, e, x, y, MP_DOPPLER_GEOMETRY_ROW, b, p, b.target + i);
        }
}
} // namespace

int MP_calcDopplerRadius(float slider)
{
    const int r = (int)(slider * 9.0f + 1.01f);
    return r < 1 ? 1 : (r > kMaxRadius ? kMaxRadius : r);
}

int MP_calcPixelDoppler(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1. Controls, the luminance plane, the column table and the result image.
    SDopplerBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.radius = MP_calcDopplerRadius(MP_OpSliderFraction(*params, 0));
    buildKernel(b, MP_OpSliderFraction(*params, 1));
    MP_OpReadCombo(b, *params, kDopplerComboRow);
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock plane(pixels * sizeof(uint16_t));
    MP_WorkBlock columns(((size_t)width + 2 * kMaxRadius) * sizeof(int));
    MP_WorkBlock resultBlock(pixels * 6);
    if (!plane || !columns || !resultBlock)
        return MP_OUTOFMEMORY;
    auto *result = resultBlock.as<uint16_t>();
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    int *cols = columns.as<int>();
    for (int i = 0; i < width + 2 * b.radius; ++i) {
        const int x = i - b.radius;
        cols[i] = panorama ? MP_OpWindowColumn(x, width, true) : (x >= 0 && x < width ? x : -1);
    }
    b.columns = cols;
    b.target = result;

    // 2. Geometry sets.
    if (MP_prepareGeometrySets(width, height, MP_DOPPLER_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 3.-4. Luminance plane of the source and the mask curve.
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, plane.as<uint16_t>(), nullptr, params);
    b.plane = plane.as<uint16_t>();
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunLutJobs(MP_JobSplineLutRow2, job, MP_OpLutJobCount(false));

    // 5.-6. The rows, progress every 4th pass for large windows, else every 8th.
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? MP_calcPixelDoppler_RowsBlend : MP_calcPixelDoppler_Rows;
    const int passes = MP_OpPassCountForUnit(height, MP_UI_GetThreadCount() * kDopplerRowsPerThread);
    MP_OpRunPasses(worker, job, height, passes, b.radius > 4 ? 4 : 8);

    // 7. The result into the destination.
    MP_MT_CopyRGB16(result, destination, width, height);
    return MP_SUCCESS;
}
