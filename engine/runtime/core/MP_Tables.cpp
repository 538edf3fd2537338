/*
 * Holds the storage of the process-wide tables and computes two groups of them: the value curves
 * over 0..1 and the packed colour directions. The arrays start as zeros, and neither function
 * takes a lock, so a fill must finish before another thread reads its tables.
 */
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

float MP_ExpLut[MP_LUT_SIZE];
float MP_SqrtTable[MP_LUT_SIZE];
float MP_Sqrt4Table[MP_LUT_SIZE];
float MP_Log2Lut[MP_LUT_SIZE];
int MP_DirectionTable[MP_DIRECTION_TABLE_SIZE];
int MP_ZoomTable[256];
uint16_t MP_ColorWheelImage[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
uint16_t MP_PickerBackground[MP_PICKER_BACKGROUND_SIZE * MP_PICKER_BACKGROUND_SIZE * 3];
float MP_SharedLut[MP_SHARED_LUT_SIZE];
float MP_SharedLut2[MP_LUT_SIZE];
float MP_SharedLut3[MP_LUT_SIZE];
float MP_SharedLutWide[MP_SHARED_LUT_WIDE_SIZE];
int32_t MP_SharedIntLut[3 * MP_LUT_SIZE];
int32_t MP_AuxIntLut[MP_LUT_SIZE];
int32_t MP_LumSelectTable[MP_LUT_SIZE];
float MP_CurveLut[MP_LUT_SIZE];
float MP_CurveLut2[MP_LUT_SIZE];
float MP_ContrastPowLut[MP_LUT_SIZE];
float MP_RangeWeightLut[MP_RANGE_WEIGHT_LUT_SIZE];
float MP_SignedRangeWeightLut[MP_RANGE_WEIGHT_LUT_SIZE];
float MP_MaskLut[MP_LUT_SIZE];

void MP_CalcValueTables()
{
    const float ln2 = (float)std::log(2.0);
    for (int i = 0; i < MP_LUT_SIZE; ++i) {
        const float x = (float)i / 65535.0f;
        MP_ExpLut[i] = (float)std::exp(-(double)x);
        MP_SqrtTable[i] = sqrtf(x);
        // Takes the root of the root stored one line earlier, so the order matters: i = 4096 gives
        // about 0.25, then 0.5.
        MP_Sqrt4Table[i] = sqrtf(MP_SqrtTable[i]);
        const float log2 = (float)std::log(1.0 + (double)x) / ln2;
        // Callers divide by this entry: 0 (only at i = 0) would be a pole.
        MP_Log2Lut[i] = log2 <= 0.0f ? 0.001f : log2;
    }
}

void MP_CalcDirectionTable()
{
    for (int i = 0; i < 32; ++i) {
        for (int j = 0; j < 32; ++j) {
            for (int k = 0; k < 32; ++k) {
                const float u = (float)i / 32.0f;
                const float v = (float)j / 32.0f;
                const float w = (float)k / 32.0f;
                // The 0.001 keeps black (0, 0, 0) finite: it maps to 0.
                const float s = 1.0f / (sqrtf(u * u + v * v + w * w) + 0.001f);
                // The 0.001 in s also keeps components below 255: for (16, 0, 0), u = 0.5 and 255
                // * 0.5 / 0.501 = 254.49, truncated to 254. Each therefore fits its byte of the
                // packed value.
                const int I = (int)(255.0f * u * s);
                const int J = (int)(255.0f * v * s);
                const int K = (int)(255.0f * w * s);
                MP_DirectionTable[i * 1024 + j * 32 + k] = I * 65536 + J * 256 + K;
            }
        }
    }
}
