// Re-exposure: every channel goes through one power curve that maps the old
// exposure setting a (row 0) to the new one b (row 1): b above a brightens,
// below darkens, a = b leaves the picture (but for the last bit). The
// exposure model runs it per exposure and during alignment; image stacking
// runs it in place. No layer settings, no geometry, no progress.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cmath>

namespace
{
constexpr int kReExposePictureExponent = 0; // q = e_new / e_old
constexpr int kReExposePictureKeep = 1;     // 1: no exponent could be had, the values stay
constexpr size_t kReExposePictureEntries = 65536;

// e = (1 - s + 0.5)^1.3 for either setting. Positions beyond 1.5 would make
// the base negative and q NaN; such a record leaves the values as they are
// instead of writing undefined samples.
void prepareReExposePicture(ColourJobBlock &b, const MP_Params &params)
{
    const float oldExposure = std::pow(1.0f - params.p[0][0] + 0.5f, 1.3f);
    const float newExposure = std::pow(1.0f - params.p[1][0] + 0.5f, 1.3f);
    const float q = newExposure / oldExposure;
    b.setting[kReExposePictureExponent] = q;
    b.setting[kReExposePictureKeep] = std::isnan(q) ? 1.0f : 0.0f;
}

// T[i] = trunc((i / 65535)^q * 65535), over entries y_begin .. y_end - 1.
void tableJobReExposePicture(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float q = b.setting[kReExposePictureExponent];
    const bool keep = b.setting[kReExposePictureKeep] != 0.0f;
    for (int i = job.y_begin; i < job.y_end; ++i)
        b.lut[i] = keep ? (uint16_t)i : MP_OpToSample16(std::pow((float)i * MP_FROM16, q) * 65535.0f);
}

void rowsReExposePicture(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    const uint16_t *table = b.lut;
    for (size_t i = first; i < end; ++i)
        b.target[i] = table[b.source[i]];
}

const SColourKernel kReExpose = {
    -1, -1, prepareReExposePicture, tableJobReExposePicture, false, rowsReExposePicture, nullptr, MP_COLOUR_ONE_PASS, false,
};
} // namespace

int MP_calcPixelReExposePicture(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    // A table of its own: direct callers (image stacking) may hold the
    // scratch buffer, and the shared tables are float.
    MP_WorkBlock table(kReExposePictureEntries * sizeof(uint16_t));
    if (!table)
        return MP_OUTOFMEMORY;
    return MP_runColourKernel(kReExpose, width, height, source, destination, params, table.as<uint16_t>());
}
