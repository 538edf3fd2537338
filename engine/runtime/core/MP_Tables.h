// Process-wide lookup tables. The first group is computed once by MP_UI_Init
// and only read afterwards; the work tables below have no content of their
// own: an operation fills the one it uses before starting its bands, its jobs
// only read it, and two operations that use the same table must not overlap.
#pragma once

#include <cstdint>

constexpr int MP_LUT_SIZE = 65536;

// Entry i stands for x = i / 65535.
extern float MP_ExpLut[MP_LUT_SIZE];     // e^(-x)
extern float MP_SqrtTable[MP_LUT_SIZE];  // sqrt(x)
extern float MP_Sqrt4Table[MP_LUT_SIZE]; // x^(1/4)
extern float MP_Log2Lut[MP_LUT_SIZE];    // log2(1 + x); entry 0 is 0.001
// Other names under which parts of the engine know the same tables.
inline float (&MP_ExpTable)[MP_LUT_SIZE] = MP_ExpLut;
inline float (&MP_SqrtLut)[MP_LUT_SIZE] = MP_SqrtTable;
// Fills the four tables above (engine start).
void MP_CalcValueTables();

// Unit direction of the colour (i, j, k) / 32 packed as 0xIIJJKK (components
// 0..255) at index i * 1024 + j * 32 + k; used by stencil matching.
constexpr int MP_DIRECTION_TABLE_SIZE = 32768;
extern int MP_DirectionTable[MP_DIRECTION_TABLE_SIZE];
void MP_CalcDirectionTable();

// Zoom weights 0..16384 (14-bit fixed point) for zoomed sampling; filled by
// MP_UI_CalcZoomTable (MP_ImageSettings.h).
extern int MP_ZoomTable[256];

// Pictures of the position picker, RGB16 interleaved, rows top-down.
constexpr int MP_COLORWHEEL_SIZE = 80;
constexpr int MP_PICKER_BACKGROUND_SIZE = 250;
extern uint16_t MP_ColorWheelImage[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
extern uint16_t MP_PickerBackground[MP_PICKER_BACKGROUND_SIZE * MP_PICKER_BACKGROUND_SIZE * 3];
inline uint16_t (&MP_ColorWheelPicture)[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3] = MP_ColorWheelImage;
inline uint16_t (&MP_FractalPicture)[MP_PICKER_BACKGROUND_SIZE * MP_PICKER_BACKGROUND_SIZE * 3] = MP_PickerBackground;

// Work tables, separate memory each because some kernels use several at once.
constexpr int MP_SHARED_LUT_SIZE = 131072;      // the most any kernel indexes
constexpr int MP_SHARED_LUT_WIDE_SIZE = 131072; // entry 65536 + d for a signed difference d
extern float MP_SharedLut[MP_SHARED_LUT_SIZE];
extern float MP_SharedLut2[MP_LUT_SIZE];
extern float MP_SharedLut3[MP_LUT_SIZE];
extern float MP_SharedLutWide[MP_SHARED_LUT_WIDE_SIZE];
// The window smoothers' power of a signed luminance difference d, at entry
// 65536 + d: the shared table used to its full length.
inline float (&MP_SignedPowerLut)[MP_SHARED_LUT_SIZE] = MP_SharedLut;
// Three consecutive integer tables (red, green, blue); a kernel may use the
// first one alone.
extern int32_t MP_SharedIntLut[3 * MP_LUT_SIZE];
// One further integer table, for a kernel that needs one beside the others.
extern int32_t MP_AuxIntLut[MP_LUT_SIZE];
// Luminance selection of the compare views (0 or 1 per level).
extern int32_t MP_LumSelectTable[MP_LUT_SIZE];
// Range weights of the window denoisers, indexed by a luminance difference in
// 16-bit steps: an absolute difference at entry d (the first 65536 entries),
// or a signed one at 65536 + d in the signed table. Refilled by each operator
// that uses them.
constexpr int MP_RANGE_WEIGHT_LUT_SIZE = 131072;
extern float MP_RangeWeightLut[MP_RANGE_WEIGHT_LUT_SIZE];
extern float MP_SignedRangeWeightLut[MP_RANGE_WEIGHT_LUT_SIZE];
// The local-contrast family's push of a luminance difference d (16-bit
// steps): (d / 65535)^(1 + 4 d / 65535), small differences hardly pushed.
extern float MP_ContrastPowLut[MP_LUT_SIZE];
// The mask curve filled by the shared spline jobs.
extern float MP_CurveLut[MP_LUT_SIZE];
inline float (&MP_SharedCurveLut)[MP_LUT_SIZE] = MP_CurveLut;
// A second curve table for a kernel that fills two beside the mask curve.
extern float MP_CurveLut2[MP_LUT_SIZE];
// The current operator's tonal mask or another curve of it, looked up by a
// 16-bit luminance; kept apart from the mask curve, which the same operator
// may fill as well.
extern float MP_MaskLut[MP_LUT_SIZE];
