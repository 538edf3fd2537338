// Drivers of the light operators (light-shape layers, light window, laser and
// the other light and weather looks). Each takes the whole image, RGB16
// source and destination (which may be one buffer), their bytes per pixel and
// the operator's parameter record, and returns an engine code.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows of the light-shape layer operators' mask spline and
// geometry sets.
constexpr int MP_STRUCTURE_GLOW_SPLINE_ROW = 7;
constexpr int MP_STRUCTURE_GLOW_GEOMETRY_ROW = 9;
constexpr int MP_LIGHT_BORDER_SPLINE_ROW = 7;
constexpr int MP_LIGHT_BORDER_GEOMETRY_ROW = 9;
constexpr int MP_FAULT_EXPOSURE_SPLINE_ROW = 7;
constexpr int MP_FAULT_EXPOSURE_GEOMETRY_ROW = 9;
constexpr int MP_LIGHT_WINDOW_SPLINE_ROW = 5;
constexpr int MP_LIGHT_WINDOW_GEOMETRY_ROW = 7;
constexpr int MP_STRUCTURE_LASER_SPLINE_ROW = 7;
constexpr int MP_STRUCTURE_LASER_GEOMETRY_ROW = 9;

// Light-shape layers: a light-shape texture (8-bit RGB slot chosen by "Typ",
// row 0), rotated and placed on a black light layer, tinted and added to the
// image sharp, then blurred as a halo. Rows: 0 Typ, 1 Größe, 2 Winkel,
// 3 Intensität, then Glow 4 Farbton, 5 Sättigung, 6 position; LightBorder and
// FaultExposure 4 Aura, 5 Farbton, 6 Sättigung; all 7 mask spline, 8 layer
// combo, 9 geometry sets (rewritten in place). 0, or MP_OUTOFMEMORY with the
// destination untouched when the slot is empty or memory is missing.
int MP_calcPixelStructureGlow(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelLightBorder(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelFaultExposure(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Sunlight through a window: the window shape lights the image, everything
// else in the mask is darkened. Rows: 0 Typ, 1 Größe, 2 Winkel, 3 Intensität,
// 4 Aura, 5 mask spline, 6 layer combo, 7 geometry sets.
int MP_calcPixelLightWindow(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);
// Laser-like light beams from a shape texture. Rows: 0 Typ, 1 Größe, 2 Winkel,
// 3 Intensität, 4 Aura, 5 Farbton, 6 Sättigung, 7 mask spline, 8 layer combo,
// 9 geometry sets.
int MP_calcPixelStructureLaser(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
