// The record in which the application hands the planes of an exposure series
// to the engine, and the merge of a stack into a 32-bit floating-point RGB
// bitmap for 32-bit results.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

struct FIBITMAP;

// The stack holds one exposure slot.
constexpr int MP_EXPOSURE_STACK_SLOTS = 1;

// Every pointer is borrowed from the producer, which keeps the images alive
// during a call. A value-initialised record is the zeroed record producers
// start from.
struct MP_ExposureStack
{
    int32_t width = 0; // of every plane and of the bitmap
    int32_t height = 0;
    const uint16_t *slot_image[MP_EXPOSURE_STACK_SLOTS] = {};     // RGB16
    const uint16_t *slot_luminance[MP_EXPOSURE_STACK_SLOTS] = {}; // one value per pixel
    const int16_t *slot_weights[MP_EXPOSURE_STACK_SLOTS] = {};    // de-ghost weight map, 0 neutral
    int32_t slot_synthetic[MP_EXPOSURE_STACK_SLOTS] = {};         // derived from the master (series model only)
    float slot_setting[MP_EXPOSURE_STACK_SLOTS] = {};             // per-exposure value, 0.5 unless changed
    float slot_mean_luminance[MP_EXPOSURE_STACK_SLOTS] = {};      // 0..1
    const uint16_t *master_image = nullptr;                       // RGB16
    uint16_t *output_image = nullptr;                             // the series' result (series model only)
    float params[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS] = {};    // merge parameters, rows as in MP_Params
    float preview_scale = 0.0f;                                   // 1, or the engine preview scale
    float blend_value = 0.0f;                                     // one slider of the HDR operator dock, 0..1
    FIBITMAP *bitmap = nullptr; // the result: FIT_RGBF, width x height, allocated by the producer

    // Rows [firstRow, endRow) of the planes become the weighted mean colour
    // of the valid slots (image, luminance and weight map set), weight
    // max((L + 2 x MP_ContrastLut[G + 32768]) / 65535, 1 / 65535), in 0..1;
    // row y lands in scanline height - 1 - y. Then every channel v becomes
    // max(0, (v - darkest) / (brightest - darkest))^gamma over the darkest
    // and brightest pixel means (R + G + B) / 3; when all means are equal
    // only the gamma is applied. Progress goes to ProgressUpdate(progressStep,
    // ..) at rows 0, 128, .. of each pass and 0.25, 0.8 between and after.
    // Returns MP_SUCCESS; MP_ZEROPOINTER (nothing written, no progress) when
    // the bitmap is missing or is not a FIT_RGBF bitmap of width x height;
    // MP_OUTOFMEMORY (bitmap untouched) when the work rows cannot be had. The
    // contrast table and the engine gamma must not change during the call.
    int MergeToFloatBitmap(int firstRow, int endRow, int progressStep);
};
