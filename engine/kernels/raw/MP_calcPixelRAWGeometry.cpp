// RAW geometry correction in one inverse mapping: every destination pixel
// finds its source position through lens, perspective, rotation and zoom,
// keystone, stretch, aspect and shift, and samples it bilinearly; positions
// outside the source give black. An optional auto-fit first bisects the
// smallest zoom at which no border pixel falls outside. The result is built in
// a work block of the call's own and copied over the destination at the end.
#include "engine/kernels/raw/RawKernels.h"

#include "engine/kernels/raw/RawFrame.h"
#include "engine/kernels/raw/RawGeometry.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace
{
struct GeometryBlock : KernelJobBlock
{
    SRawGeometry geometry;
    float zoom = 1.0f;
    const uint16_t *source = nullptr;
    uint16_t *target = nullptr;
    // Out-of-image border pixels of each band of the running auto-fit chunk
    // (MP_RAW_MAX_BANDS entries, the fit's own).
    int *misses = nullptr;
};

void MP_calcPixelRAWGeometry_Rows(MP_Job job)
{
    const GeometryBlock &b = job.blockAs<GeometryBlock>();
    const SRawGeometry &g = b.geometry;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *out = b.target + (size_t)y * g.width * 3;
        for (int x = 0; x < g.width; ++x, out += 3) {
            float xs, ys;
            if (!MP_rawGeometryPosition(g, (float)x, (float)y, b.zoom, xs, ys)) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            float c[3];
            MP_tex2D16intBilinear(xs, ys, g.width, g.height, b.source, c);
            for (int i = 0; i < 3; ++i)
                out[i] = (uint16_t)(int)(c[i] * 65535.0f);
        }
    }
}

// Counts the border pixels of the band's rows whose position is outside;
// the band stops at its first miss, since only "none" matters.
void MP_calcPixelRAWGeometry_Border(MP_Job job)
{
    const GeometryBlock &b = job.blockAs<GeometryBlock>();
    const SRawGeometry &g = b.geometry;
    int &misses = b.misses[job.band];
    misses = 0;
    for (int y = job.y_begin; y < job.y_end && misses == 0; ++y) {
        const bool full = y == 0 || y == g.height - 1;
        const int step = full ? 1 : std::max(1, g.width - 1);
        for (int x = 0; x < g.width; x += step) {
            float xs, ys;
            if (!MP_rawGeometryPosition(g, (float)x, (float)y, b.zoom, xs, ys)) {
                ++misses;
                break;
            }
        }
    }
}

bool NoMissYet(const MP_Job &job, int /*endRow*/, int /*height*/)
{
    const int *misses = job.blockAs<GeometryBlock>().misses;
    int total = 0;
    for (int i = 0; i < MP_RAW_MAX_BANDS; ++i)
        total += misses[i];
    return total == 0;
}

bool ReportProgress(const MP_Job & /*job*/, int endRow, int height)
{
    MP_ReportKernelProgress((float)endRow / (float)height);
    return true;
}

} // namespace

// Bisects the zoom on the border pixels: 20 steps from 5.01 with step 5.
float MP_rawFitZoom(const SRawGeometry &geometry)
{
    // The block and the counts are the call's, as in the correction.
    int misses[MP_RAW_MAX_BANDS] = {};
    GeometryBlock b;
    b.geometry = geometry;
    b.misses = misses;
    MP_Job job;
    job.block = &b;
    float z = 5.01f, step = 5.0f, best = 5.01f;
    for (int i = 0; i < 20; ++i) {
        b.zoom = z;
        std::fill(std::begin(misses), std::end(misses), 0);
        MP_runRawChunks(MP_calcPixelRAWGeometry_Border, job, b.geometry.height, MP_RAW_MAX_BANDS, NoMissYet);
        if (NoMissYet(job, 0, 0)) {
            best = z;
            z -= step;
        } else {
            z += step;
        }
        step *= 0.5f;
    }
    return best;
}

int MP_calcPixelRAWGeometry(int width, int height, uint16_t *source, uint16_t *destination, int /*sourceBytesPerPixel*/,
                            int /*destinationBytesPerPixel*/, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t bytes = MP_rawImageBytes(width, height);
    // The result image and the block are the call's: a run started inside
    // one of its progress reports has its own.
    MP_WorkBlock result;
    if (!result.acquire(bytes))
        return MP_OUTOFMEMORY;
    uint16_t *scratch = result.as<uint16_t>();

    GeometryBlock b;
    b.geometry = MP_rawGeometryFromParams(*params, width, height);
    b.source = source;
    b.target = scratch;
    MP_Job job;
    job.params = params;
    job.block = &b;

    const float autoFit = params->p[8][0];
    const float fitted = !std::isnan(autoFit) && std::floor(autoFit) != 0.0f ? MP_rawFitZoom(b.geometry) : 1.0f;
    b.zoom = params->p[4][0] + fitted;
    MP_runRawChunks(MP_calcPixelRAWGeometry_Rows, job, height, MP_RAW_MAX_BANDS, ReportProgress);
    std::memcpy(destination, scratch, bytes);
    return MP_SUCCESS;
}
