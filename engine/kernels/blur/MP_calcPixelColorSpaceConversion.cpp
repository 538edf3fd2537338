// Colour space conversion: two 3 x 3 matrices in fixed point, RGB to XYZ
// (row 3) and XYZ to the target RGB (row 4), applied to every pixel and
// clamped. The RAW import converts its freshly loaded image in place with it.
// Rows: 3 first matrix, 4 second matrix, nine coefficients each, row by row.
#include "engine/kernels/blur/BlurKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <cmath>

namespace
{
constexpr int kFirstMatrixRow = 3;
constexpr int kSecondMatrixRow = 4;

struct ConversionBlock : MP_FrameBlock
{
    int64_t first[9] = {};  // trunc(1024 * M1)
    int64_t second[9] = {}; // trunc(1024 * M2)
};

// trunc(1024 * m). Matrices in use stay below 3.2; a damaged record's
// coefficients are held to +-1024 (NaN as 0) so the conversion is defined.
int64_t fixedCoefficient(float m)
{
    const float v = m * 1024.0f;
    return v > -1048576.0f ? (v < 1048576.0f ? (int64_t)v : 1048576) : (std::isnan(v) ? 0 : -1048576);
}

// The sums are 64 bits wide: 32 would wrap beyond 2^31 (three times the
// identity on white already reaches 2.4e9 in the second product).
void MP_calcPixelColorSpaceConversion_Rows(MP_Job job)
{
    const ConversionBlock &b = job.blockAs<ConversionBlock>();
    const int64_t *c = b.first, *d = b.second;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * (size_t)b.width * 3;
        uint16_t *out = b.target + (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            // The whole pixel is read before it is written: exact in place.
            const int64_t r = in[3 * x], g = in[3 * x + 1], bl = in[3 * x + 2];
            const int64_t X = (c[0] * r + c[1] * g + c[2] * bl) >> 8;
            const int64_t Y = (c[3] * r + c[4] * g + c[5] * bl) >> 8;
            const int64_t Z = (c[6] * r + c[7] * g + c[8] * bl) >> 8;
            for (int ch = 0; ch < 3; ++ch) {
                const int64_t v = (d[3 * ch] * X + d[3 * ch + 1] * Y + d[3 * ch + 2] * Z) >> 12;
                out[3 * x + ch] = (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
        }
    }
}
} // namespace

int MP_calcPixelColorSpaceConversion(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                     MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    ConversionBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    for (int i = 0; i < 9; ++i) {
        b.first[i] = fixedCoefficient(params->p[kFirstMatrixRow][i]);
        b.second[i] = fixedCoefficient(params->p[kSecondMatrixRow][i]);
    }
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunPasses(MP_calcPixelColorSpaceConversion_Rows, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
    return MP_SUCCESS;
}
