// Small graphics of single widgets, drawn on the GUI thread into ARGB32
// pictures: the pick cursor's pixel loupe, the brush stamp and the sigmoid
// slider's curve.
#pragma once

#include <cstdint>

// Magnifies cellsX x cellsY source values (ARGB32, only R, G, B used) into an
// outputWidth x outputHeight grid of cells with a one-pixel border: dark grey,
// white for the centre cell and on the picture's edge. Nothing for a null
// buffer or a cell count <= 0.
void MP_DrawPixelLoupe(int outputWidth, int outputHeight, int cellsX, int cellsY, const uint32_t *source,
                       uint32_t *output);

// The soft round brush stamp of width x height in the brush colour, its
// opacity (in the alpha byte) falling from the centre to the rim, scaled by
// `strength`. Drawn into MP_PreviewStampBuffer and kept: a call with the same
// arguments does nothing. The buffer is null when it could not be allocated.
void MP_DrawPreviewLabel(int width, int height, int red, int green, int blue, float strength);
extern uint32_t *MP_PreviewStampBuffer;

// The sigmoid slider's curve for the slider value (0..1) over a dotted grid,
// the area under it a black-to-white ramp. Returns 0, or MP_ZEROPOINTER on a
// null buffer.
int MP_DrawSigmoidCurve(uint32_t *buffer, int width, int height, int rowLength, float value);
