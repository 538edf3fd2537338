// What the painters of the system textures share. A painter fills one row
// of a picture with red, green and blue in [0, 1]; it reads nothing but its
// context and the row number, so rows may be drawn in any order.
#pragma once

#include "generators/systemtextures/SystemTextureList.h"
#include "generators/systemtextures/TextureNoise.h"

#include <cstdint>

struct STexContext
{
    const SSystemTextureRow *row;
    int width;
    int height;
    int index; // 0-based position in the run
    uint32_t seed;
};

using TexPainter = void (*)(const STexContext &c, int y, float *rgb);

// Surfaces: heights, normal maps, grains and details.
void PaintGlassRelief(const STexContext &c, int y, float *rgb);
void PaintCubes(const STexContext &c, int y, float *rgb);
void PaintFabric(const STexContext &c, int y, float *rgb);
void PaintCrack(const STexContext &c, int y, float *rgb);
void PaintPaper(const STexContext &c, int y, float *rgb);
void PaintLinen(const STexContext &c, int y, float *rgb);
void PaintStone(const STexContext &c, int y, float *rgb);
void PaintMetal(const STexContext &c, int y, float *rgb);
void PaintPuzzle(const STexContext &c, int y, float *rgb);
void PaintWave(const STexContext &c, int y, float *rgb);
void PaintChalk(const STexContext &c, int y, float *rgb);
void PaintFog(const STexContext &c, int y, float *rgb);
void PaintDetail(const STexContext &c, int y, float *rgb);
void PaintDust(const STexContext &c, int y, float *rgb);

// Stamps and sheets: shapes on black.
void PaintBubble(const STexContext &c, int y, float *rgb);
void PaintApertureBokeh(const STexContext &c, int y, float *rgb);
void PaintLightBokeh(const STexContext &c, int y, float *rgb);
void PaintBrushTip(const STexContext &c, int y, float *rgb);
void PaintWatercolour(const STexContext &c, int y, float *rgb);
void PaintGrainClump(const STexContext &c, int y, float *rgb);
void PaintSnowAtlas(const STexContext &c, int y, float *rgb);
void PaintMoon(const STexContext &c, int y, float *rgb);
void PaintThemeSheet(const STexContext &c, int y, float *rgb);

// Light, frames, scenes and motifs.
void PaintColourLight(const STexContext &c, int y, float *rgb);
void PaintToneGradient(const STexContext &c, int y, float *rgb);
void PaintVignette(const STexContext &c, int y, float *rgb);
void PaintDoubleScene(const STexContext &c, int y, float *rgb);
void PaintFilmFrame(const STexContext &c, int y, float *rgb);
void PaintProjection(const STexContext &c, int y, float *rgb);
void PaintFlag(const STexContext &c, int y, float *rgb);
void PaintMotif(const STexContext &c, int y, float *rgb);
void PaintGlow(const STexContext &c, int y, float *rgb);
void PaintBorderLight(const STexContext &c, int y, float *rgb);
void PaintLightLeak(const STexContext &c, int y, float *rgb);
void PaintFirework(const STexContext &c, int y, float *rgb);
void PaintSpot(const STexContext &c, int y, float *rgb);
void PaintWindowLight(const STexContext &c, int y, float *rgb);
void PaintLaser(const STexContext &c, int y, float *rgb);
void PaintHarmonic(const STexContext &c, int y, float *rgb);

// Sets all three channels of pixel x to v.
inline void SetGrey(float *rgb, int x, float v) { rgb[3 * x] = rgb[3 * x + 1] = rgb[3 * x + 2] = v; }
