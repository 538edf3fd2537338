// Drivers of the light operators: light-shape layers, light window and laser,
// times of day and seasons, lightning, night sky, lens flare and glow,
// rainbow and polar light, rain and snow, water reflection and fog. Each
// takes the whole image, RGB16 source and destination (which may be one
// buffer), their bytes per pixel and the operator's parameter record, and
// returns an engine code.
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
// Parameter rows of the geometry sets (rewritten in place by the drivers).
constexpr int MP_FLASH_GEOMETRY_ROW = 9;
constexpr int MP_STARS_GEOMETRY_ROW = 6;
constexpr int MP_MOON_GEOMETRY_ROW = 7;

// Texture slot of the moon's surface (8-bit RGB).
constexpr int MP_MOON_TEXTURE_SLOT = 1;

// Lightning bolt along the line of row 6, with branches and a glow. Rows:
// 0 width, 1 energy, 2 branching, 3 aura, 4 wander, 5 variation, 7 colour,
// 8 layer combo. MP_OUTOFMEMORY, destination untouched, when the light
// buffer, the work image or the geometry tables cannot be had.
int MP_calcPixelFlash(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params);
// One path of the bolt into the float RGB light buffer, and recursively its
// branches; runs on the calling thread (the engine's random generator and the
// nesting counter are process-wide). Positions and steps are in pixels times
// sqrt(previewscalingfactor).
void MP_calcFlashPath(float *light, int trunk, float wander, float thickness, float energy, float energyStep,
                      float branchChance, float branchStep, float px, float py, float vx, float vy, float r, float g,
                      float b, int width, int height, MP_Params *params);

// Twinkling stars in the sky above the horizon of row 3, where the pixel is
// dark and near the sky colour of row 4. Rows: 0 density, 1 size, 2 sky
// sharpness, 5 layer combo. MP_OUTOFMEMORY when the star table, the star
// image or the geometry tables cannot be had.
int MP_calcPixelStars(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params);
// The star image of the record: its sky rows (those above the horizon, at
// least one) in RGB16 at the start of `image` (width x height); the rows below
// are not written. MP_OUTOFMEMORY, nothing written, when the star table
// cannot be had.
int MP_calcStarImage(int width, int height, const MP_Params *params, uint16_t *image);

// A textured, phase-lit moon with a glow at the position of row 5. Rows:
// 0 size, 1 phase, 2 intensity, 3 colour, 4 glow, 6 layer combo.
// MP_OUTOFMEMORY when the moon texture (slot 1), the moon image or the
// geometry tables are missing.
int MP_calcPixelMoon(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                     int destinationBytesPerPixel, MP_Params *params);

// Time of day: the hour of row 0 re-lights the image by colour temperature
// and brightness, weighed per pixel by the masking curve of row 1. Rows:
// 2 layer combo, 3 geometry sets. 0, or MP_OUTOFMEMORY, destination untouched,
// when the geometry tables cannot be had.
constexpr int MP_DAYTIME_SPLINE_ROW = 1;
constexpr int MP_DAYTIME_GEOMETRY_ROW = 3;
int MP_calcPixelDaytime(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);

// Season: the day of row 0 sets a colour palette, a colour temperature and
// a highlight adjustment, run in a chain on a temporary image. Rows: 1 layer
// combo, 2 geometry sets. MP_OUTOFMEMORY, destination untouched, when the
// temporary image or the geometry tables cannot be had; the code of a failing
// step, destination untouched.
constexpr int MP_YEARTIME_GEOMETRY_ROW = 2;
int MP_calcPixelYeartime(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);

// Lens flare (a chain of twenty elements on the line from the light source
// through the centre) and lens glow (one glow around the light source). Rows:
// 0 intensity, 1 size, 2 form, 3 streaks, 4 streak strength, 5 light source,
// 6 colour (elements 2..4), 7 layer combo, 8 geometry sets. MP_OUTOFMEMORY,
// destination untouched, when a copy or table cannot be had.
constexpr int MP_LENS_GEOMETRY_ROW = 8;
int MP_calcPixelLensFlare(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelLensGlow(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);

// The other drivers of the light unit.
int MP_calcPixelRegenbogen(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelPolarLight(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelRain(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                     int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelSnow(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                     int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelReflection(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelTiltFog(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);

// Parameter rows of the geometry sets of the sky, weather and water
// operators (rewritten in place by the drivers).
constexpr int MP_REGENBOGEN_GEOMETRY_ROW = 7;
constexpr int MP_POLAR_LIGHT_GEOMETRY_ROW = 7;
constexpr int MP_RAIN_GEOMETRY_ROW = 5;
constexpr int MP_SNOW_GEOMETRY_ROW = 4;
constexpr int MP_REFLECTION_GEOMETRY_ROW = 5;
constexpr int MP_TILT_FOG_GEOMETRY_ROW = 7;
// Texture slot of the snow flake atlas (RGB16, sprite cells in green) and the
// slots of the fog textures (8-bit RGB).
constexpr int MP_SNOW_ATLAS_SLOT = 32;
constexpr int MP_TILT_FOG_FIRST_SLOT = 520;
constexpr int MP_TILT_FOG_LAST_SLOT = 527;
// Parameter rows of the tinted texture overlays' mask spline and geometry
// sets, and of the spot and firework shapes' geometry sets.
constexpr int MP_STRUCTURE_TONE_SPLINE_ROW = 7;
constexpr int MP_STRUCTURE_TONE_GEOMETRY_ROW = 9;
constexpr int MP_STRUCTURE_LIGHT_SPLINE_ROW = 5;
constexpr int MP_STRUCTURE_LIGHT_GEOMETRY_ROW = 7;
constexpr int MP_STRUCTURE_DOUBLE_SPLINE_ROW = 5;
constexpr int MP_STRUCTURE_DOUBLE_GEOMETRY_ROW = 7;
constexpr int MP_STRUCTURE_SPOT_GEOMETRY_ROW = 8;
constexpr int MP_STRUCTURE_FIREWORK_GEOMETRY_ROW = 9;

// Double exposure: a texture (8-bit slots 280..291) laid over the image as a
// second exposure; the first slot is replaced by the image itself, resampled
// to the slot's size, and keeps that copy. Rows: 0 Typ, 1 Intensität,
// 2 Kontrast, 3 Sättigung, 4 position, 5 mask spline, 6 combo, 7 geometry.
// MP_OUTOFMEMORY, destination untouched, for an empty slot or missing memory.
int MP_calcPixelStructureDouble(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Tone overlay: the image coloured by a turned texture (16-bit slots
// 140..171) at its own brightness, shadows and highlights bleached toward
// grey. Rows: 0 Typ, 1 Intensität, 2 Winkel, 3 Farbton, 4 Sättigung,
// 5 Schatten, 6 Lichter, 7 mask spline, 8 combo, 9 geometry. MP_OUTOFMEMORY,
// destination untouched, for an empty slot, missing memory or a turn that
// could not run.
int MP_calcPixelStructureTone(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Part of the turned texture the tone overlay sees at Winkel `angle` (0..1):
// 0.95 at multiples of 90°, 0.525 at the odd multiples of 45°, linear between,
// so that the turned corners stay outside the window.
float MP_StructureToneWindowScale(float angle);

// Light overlay: a tinted texture (16-bit slots 110..139) added as light,
// then the image stretched between its darkest and brightest luminance. Rows:
// 0 Typ, 1 Intensität, 2 Farbton, 3 Sättigung, 4 position, 5 mask spline,
// 6 combo, 7 geometry. Leaves the record rewritten for the stretch (row 0 its
// combo, row 1 the geometry, rows 2..10 zero) and lummin, lummax set.
// MP_OUTOFMEMORY, destination untouched, for an empty slot or missing memory.
int MP_calcPixelStructureLight(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Spot light: a spot texture (8-bit slots 740..763, at most 1099 texels each
// way; larger ones are clipped) through a contrast curve, turned and placed
// in a square box, added in the light colour. Rows: 0 Typ, 1 Größe,
// 2 Winkel, 3 Intensität, 4 Schärfe, 5 position, 6 light colour (elements
// 2..4), 7 combo, 8 geometry. MP_OUTOFMEMORY, destination untouched, for an
// empty slot, missing memory or a turn that could not run.
int MP_calcPixelStructureSpot(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Firework: a firework texture (8-bit slots 720..737) placed with seeded
// random displacements, added with a power curve, then twice more after ever
// wider blurs. Rows: 0 Typ, 1 Größe, 2 Winkel, 3 Intensität, 4 Farbton,
// 5 Sättigung, 6 Zufall, 7 position, 8 combo, 9 geometry. Reseeds the
// engine's generator. MP_OUTOFMEMORY, destination untouched, for an empty
// slot, missing memory, or a turn or blur that could not run.
int MP_calcPixelStructureFirework(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The firework's displacement map: per texel three values, the first two
// 16384 plus a signed random amount of up to 16383 z / 1000 (z = Zufall x
// 1000), the third 0; drawn on the calling thread from the engine's
// generator, seeded so that equal settings give equal sparks.
void MP_StructureFireworkJitter(uint16_t *map, int texels, int z);
