// Season: the day of row 0 picks settings of three colour operators from the
// season table (colour palette, colour temperature, light and shadow), which
// run in a chain on a temporary image. Rows: 1 layer combo, 2 geometry sets.
// Each step gets the caller's geometry sets, so a restriction acts inside
// every step and again in the final composite.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cstring>

namespace
{
constexpr int kYeartimeComboRow = 1;
constexpr int kYeartimeGeometryRow = MP_YEARTIME_GEOMETRY_ROW;

// Knots at January, April, July, October and December: the eight palette
// weights, the colour temperature and the highlight adjustment.
constexpr int kSettings = 10;
constexpr float kSeason[kSettings][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f}, {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},
    {0.4f, 0.85f, 0.58f, 0.65f, 0.4f}, {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
    {0.46f, 0.5f, 0.5f, 0.47f, 0.46f}, {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},      {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},
    {0.1f, 0.45f, 0.5f, 0.25f, 0.1f},
};
constexpr int kYeartimeTemperature = 8;
constexpr int kHighlights = 9;

// Normal layer method at full opacity, and the caller's geometry sets.
void setStep(MP_Params &copy, int comboRow, int geometryRow, const float *geometry)
{
    copy.p[comboRow][0] = 0.0f;
    copy.p[comboRow][1] = 100.0f;
    std::memcpy(copy.p[geometryRow], geometry, sizeof(copy.p[geometryRow]));
}
} // namespace

int MP_calcPixelYeartime(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float season = MP_OpSliderFraction(*params, 0) * 4.0f * 0.9999f;
    const int i = (int)season;
    const float f = season - (float)i;
    float setting[kSettings];
    for (int k = 0; k < kSettings; ++k)
        setting[k] = f * kSeason[k][i + 1] + (1.0f - f) * kSeason[k][i];

    const size_t bytes = (size_t)width * (size_t)height * 3 * sizeof(uint16_t);
    MP_WorkBlock temporary;
    if (!temporary.acquire(bytes))
        return MP_OUTOFMEMORY;
    uint16_t *image = temporary.as<uint16_t>();

    // The steps change their rows of a copy; what a step does not set keeps
    // what the previous one or the caller left there.
    MP_Params copy = *params;
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[kYeartimeGeometryRow], sizeof(geometry));
    if (MP_prepareGeometrySets(width, height, kYeartimeGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // A step that fails leaves the temporary image undefined: its code is
    // returned and the destination keeps its input.
    for (int k = 0; k < 8; ++k)
        copy.p[k][0] = setting[k];
    setStep(copy, 8, MP_COLORPALETTE_GEOMETRY_ROW, geometry);
    int code = MP_calcPixelColorPalette(width, height, source, image, sourceBytesPerPixel, destinationBytesPerPixel,
                                        &copy);
    if (code != MP_SUCCESS)
        return code;

    copy.p[0][0] = setting[kYeartimeTemperature];
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(copy.p[MP_COLORTEMPERATURE_MASK_ROW], flat, sizeof(flat));
    setStep(copy, 2, MP_COLORTEMPERATURE_GEOMETRY_ROW, geometry);
    code = MP_calcPixelColorTemperature(width, height, image, image, destinationBytesPerPixel,
                                        destinationBytesPerPixel, &copy);
    if (code != MP_SUCCESS)
        return code;

    copy.p[0][0] = 1.0f;  // highlights clipped at white
    copy.p[1][0] = 0.0f;  // shadows not clipped
    copy.p[2][0] = setting[kHighlights];
    copy.p[3][0] = 0.5f;  // shadows unchanged
    setStep(copy, 4, MP_LIGHTSHADOW_GEOMETRY_ROW, geometry);
    code = MP_calcPixelLightShadow(width, height, image, image, destinationBytesPerPixel, destinationBytesPerPixel,
                                   &copy);
    if (code != MP_SUCCESS)
        return code;

    // An abort inside a step left the temporary image partly done.
    if (MP_UI_GetAbort() != 0)
        return MP_SUCCESS;
    MP_OpBlock b;
    MP_OpReadCombo(b, *params, kYeartimeComboRow);
    if (!MP_OpNeedsBlend(b, *params)) {
        MP_OpCopyResult(SOpBands{}, image, destination, width, height);
        return MP_SUCCESS;
    }
    b.width = width;
    b.height = height;
    b.source = source;
    b.effect = image;
    b.target = destination;
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunPasses(MP_JobCompositeRow2, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
    return MP_SUCCESS;
}
