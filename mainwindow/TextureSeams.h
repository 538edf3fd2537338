// Making a 1024 x 1024 RGB16 texture tile without visible seams: the three
// edge-blending methods, the half shifts they are built from and the
// brightness pass, as plain functions over the texture P and a scratch
// buffer Q of the same size (rows top-down). Blends are 14-bit fixed point:
// a weight w becomes W = trunc(w * 16384), and a over b is
// (a * W + b * (16384 - W)) >> 14 per component.
#pragma once

#include <cstdint>

class IKernelRunner;

constexpr int kTextureSide = 1024;
constexpr int kTextureBytes = kTextureSide * kTextureSide * 6;

enum ETextureSeamMode
{
    eSEAM_NONE = 0,
    eSEAM_SYMMETRY = 1,
    eSEAM_RADIAL = 2,
    eSEAM_STENCILCOPY = 3
};

// dst = src moved by half the side down (`rows`) and/or right (`columns`),
// wrapping around; each shift is its own inverse. src and dst must differ.
void HalfShiftTexture(const uint16_t *src, uint16_t *dst, bool rows, bool columns);

// Each pixel blended with its mirror pixel across the centre line, rows from
// P into Q, then columns from Q back into P: opposite borders end up nearly
// equal while the centre lines stay as they were.
void BlendTextureSymmetric(uint16_t *p, uint16_t *q);
// The 14-bit weight of position k (0..1023) of the symmetric blend: 8192 at
// the border, 16384 at the centre, 8554 at the last pixel.
int SymmetricTextureWeight(int k);

// The centre kept, the half-shifted image (whose borders are P's continuous
// centre lines) blended in towards the borders and, more strongly, the
// corners. Q ends up holding the shifted image.
void BlendTextureRadial(uint16_t *p, uint16_t *q);

// The stencils laid over the seams: two per step, zigzagging along the
// vertical and the horizontal centre line of the shifted image.
constexpr int kMaxTextureStencils = 200;
struct STextureStencils
{
    int count = 0;
    float x[kMaxTextureStencils] = {};
    float y[kMaxTextureStencils] = {};
    float r[kMaxTextureStencils] = {};
    float sourceX[kMaxTextureStencils] = {}; // -1: no source found
    float sourceY[kMaxTextureStencils] = {};
};
// Fills the list for the relative structure size t (the stencil radius).
void BuildTextureStencils(float t, STextureStencils &stencils);

// Covers the seams with soft circular patches copied from the best-matching
// places of the image, found by the mask engine's stencil search. Returns 0,
// or MP_NODRIVER when the search or the copy is not available, before P is
// written.
int BlendTextureStencilCopy(uint16_t *p, uint16_t *q, float t);

// Runs `mode` on P (eSEAM_NONE leaves it). The result of the method.
int BlendTextureSeams(ETextureSeamMode mode, uint16_t *p, uint16_t *q, float t);

// Evens out the brightness of P in place: five soft-contrast runs of falling
// strength through `runner`, with horizontal wrap-around switched on for
// their duration.
void EqualiseTextureBrightness(IKernelRunner &runner, uint16_t *p);
