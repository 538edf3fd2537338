// Unprocessed-image blend: mixes the image as it was before the operator
// list back into the current one, as far as a mask curve over the current
// luminance allows; a negative intensity pushes the current image further
// from the unprocessed one. The buffers have roles of their own: the
// destination holds the current image and is changed in place, the source
// holds the unprocessed copy the pipeline keeps. Rows: 0 intensity (c = 2 s
// - 1), 1 mask curve, 2 layer method and opacity, 3 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"

namespace
{
constexpr int kOriginalBlendComboRow = 2;
constexpr int kOriginalBlendGeometryRow = MP_ORIGINALBLEND_GEOMETRY_ROW;
// The block's setting 0 holds c.

void prepareOriginalBlend(ColourJobBlock &b, const MP_Params &params)
{
    b.setting[0] = 2.0f * params.p[0][0] - 1.0f;
}

// cur moved towards orig by K c: (1 - K) cur + K ((1 - c) cur + c orig),
// written as cur + K c (orig - cur) so that orig = cur gives cur exactly (the
// expanded form can round a unit below it, and one buffer for both images
// must change nothing).
inline float blended(float cur, float orig, float K, float c)
{
    return cur + K * c * (orig - cur);
}

// In 16-bit units; the mask is read at the truncated luminance.
void MP_calcPixelOriginalBlend_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &params = *job.params;
    const float c = b.setting[0];
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    for (size_t i = first; i < end; i += 3) {
        uint16_t *cur = b.target + i;
        const uint16_t *orig = b.source + i;
        const float L = params.lumr * cur[0] + params.lumg * cur[1] + params.lumb * cur[2];
        // Limited to the table: weights summing above 1 from a record.
        const float K = MP_CurveLut[L > 0.0f ? (L < 65535.0f ? (int)L : 65535) : 0];
        float v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = blended(cur[k], orig[k], K, c);
        for (int k = 0; k < 3; ++k)
            cur[k] = MP_OpToSample16(v[k]);
    }
}

// The current pixel is the base colour; where the geometry opacity is 0 it
// stays as it is.
void MP_calcPixelOriginalBlend_RowsBlend(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &params = *job.params;
    const bool geometry = params.geometry_needed != 0;
    const float c = b.setting[0];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            uint16_t *cur = b.target + row + 3 * (size_t)x;
            const uint16_t *orig = b.source + row + 3 * (size_t)x;
            const float g = geometry ? MP_OpGeometryOpacity(x, y, kOriginalBlendGeometryRow, b, params) : 1.0f;
            if (g <= 0.0f)
                continue;
            const float base[3] = {cur[0] * MP_FROM16, cur[1] * MP_FROM16, cur[2] * MP_FROM16};
            const float K = MP_CurveLut[MP_OpLutIndexOf(params.lumr * base[0] + params.lumg * base[1] +
                                                        params.lumb * base[2])];
            float e[3];
            for (int k = 0; k < 3; ++k)
                e[k] = blended(base[k], orig[k] * MP_FROM16, K, c);
            MP_OpBlendEffect(base, e, g, b, cur);
        }
    }
}

const SColourKernel kOriginalBlend = {
    kOriginalBlendGeometryRow,
    kOriginalBlendComboRow,
    prepareOriginalBlend,
    MP_JobSplineLutRow1,
    false,
    MP_calcPixelOriginalBlend_Rows,
    MP_calcPixelOriginalBlend_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelOriginalBlend(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kOriginalBlend, width, height, source, destination, params);
}
