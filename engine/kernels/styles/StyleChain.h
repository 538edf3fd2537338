// The chain runner of the photographic styles. A look is a constant table of
// steps, each one another operator's driver with the parameter entries the
// look computes from its own sliders. The runner works on a temporary image
// T and a private copy of the caller's record: step 1 reads the source and
// writes T, every later step works on T in place, and the look's own layer
// method, opacity and geometry sets act once, when T is laid over the source
// at the end. The steps never see the look's geometry: each finds its layer
// combo at method 0 / opacity 100 and its geometry row empty, unless the
// look's entries set them otherwise.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// A step's operator: the common driver signature (width, height, source,
// destination, bytes per pixel of both, record) returning an engine code.
using MP_StyleDriver = int (*)(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Writes a step's entries into the parameter copy; `caller` is the look's own
// record, where its sliders are read.
using MP_StyleEntries = void (*)(MP_Params &copy, const MP_Params &caller);
// Whether a conditional step runs, from the look's own record.
using MP_StyleCondition = bool (*)(const MP_Params &caller);

struct SStyleStep
{
    MP_StyleDriver driver;
    int comboRow;     // set to layer method 0, opacity 100 before the entries
    int geometryRow;  // cleared to zeros before the entries
    MP_StyleEntries entries;
    MP_StyleCondition condition = nullptr; // null: the step always runs
    int widthsRadius = 0;                  // > 0: lx refilled for this radius (times the scales) first
    bool advancesProgress = true;          // the progress offset moves on after the step, run or skipped
};

struct SStyleLook
{
    const SStyleStep *steps;
    int stepCount;
    int progressDivisor; // the caller's progress range is cut into this many shares
    int comboRow;        // the look's layer method and opacity
    int geometryRow;     // the look's geometry sets, prepared on the caller's record
    MP_JobWorker composite; // MP_JobCompositeRow<geometryRow>
};

// Runs the look's steps and lays T over the source into the destination (or
// copies it there without layer method, opacity below 100 % or geometry
// sets). The caller's record keeps everything but its prepared geometry row;
// the progress mapping ends where the steps moved it.
// MP_OUTOFMEMORY with the destination untouched and the progress mapping
// restored when T or the geometry tables cannot be had, or when a step
// fails: T would then hold a half-finished chain or nothing at all.
int MP_runStyle(const SStyleLook &look, int width, int height, const uint16_t *source, uint16_t *destination,
                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Six spline control points (x0, y0, ..., x5, y5) into row `row` of the copy.
void MP_StyleSetCurve(MP_Params &copy, int row, const float (&points)[12]);
// A colour element's red, green and blue (slots 2..4) into row `row`.
void MP_StyleSetColour(MP_Params &copy, int row, float red, float green, float blue);
// The colour of the look's colour element `row`, copied into row `to`.
void MP_StyleCopyColour(MP_Params &copy, int to, const MP_Params &caller, int row);
// The x and y fractions of the look's position element `row` into row `to`.
void MP_StyleCopyPosition(MP_Params &copy, int to, const MP_Params &caller, int row);

// The masks the steps weight their effect with.
extern const float MP_StyleFlatMask[12];    // 1 everywhere
extern const float MP_StyleMidtoneMask[12]; // 0 at black and white, 1 in the mid-tones
extern const float MP_StyleGlowMask[12];    // 0 at black and white, 1 from 0.4 to 0.6, softer shoulders

// The two steps most looks end with, as their entries: dynamic luminance
// (row 0 brightness, row 1 compression 0) and film grain (row 0 strength, row
// 1 smoothing 0.1, row 2 the mid-tone mask).
void MP_StyleDynamicLuminance(MP_Params &copy, float brightness);
void MP_StyleGrain(MP_Params &copy, float grain);

// The conditions of the optional last steps of the toy-camera looks: the
// dynamic-luminance step runs only when "Helligkeit" (row 1) lies 0.001 or
// more from its neutral 0.5, the grain step only from a "Körnung" (row 2) of
// 0.001 up.
bool MP_StyleBrightnessMoves(const MP_Params &caller);
bool MP_StyleHasGrain(const MP_Params &caller);
