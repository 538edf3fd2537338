// The brush painters' shared frame: layers of brush stamps from a texture,
// each stamp a scaled copy of the brush on a jittered grid, filled with the
// source's mean colour under it and laid onto a canvas by the brush's
// coverage; then the canvas over the source by layer method, opacity and
// geometry, and optionally the wax relief. The jitter comes from a table
// drawn from the engine's seeded generator before each layer and indexed by
// a hash of the grid position, so no band draws a number and the painting is
// the same at every thread count.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

#include <cstdint>

struct BrushBlock : MP_OpBlock
{
    const uint16_t *texture = nullptr; // RGB16 brush; the green channel's high byte is the coverage
    int textureWidth = 0;
    int textureHeight = 0;
    uint16_t *canvas = nullptr;
    const int32_t *jitter = nullptr; // 65536 offsets of the current layer
    int32_t *offsets = nullptr;      // per band: width column offsets, then height row offsets
    int offsetBands = 0;             // bands the offset tables are laid out for
    int half = 1;                    // stamp half-size A
    int gridStep = 2;
    int paint = 0;                   // paint opacity in 14-bit fixed point
    const uint16_t *mask = nullptr;  // detail mask, or null: every stamp is painted
    int low = 0;                     // the layer's detail band [low, high) of the mask
    int high = 0;
};

// One layer's stamp geometry: half-size, grid step, jitter draw
// (MP_Random() % jitterRange - jitterShift) and detail band.
struct SBrushLayer
{
    int half = 1;
    int gridStep = 2;
    int jitterRange = 1;
    int jitterShift = 0;
    int low = 0;
    int high = 0;
};

struct SBrushPainter
{
    int slot = 0;                 // brush texture slot
    int layers = 1;               // n
    int paint = 0;                // paint opacity in 14-bit fixed point
    int reseeds = 0;              // "Zufall": reseeds of the stream before the first layer
    bool whitePaper = false;      // canvas starts white (else a copy of the source)
    bool detailMask = false;      // stamps only where the detail mask lies in the layer's band
    float detail = 0.0f;          // the detail measure's strength
    int geometryRow = 0;
    int comboRow = 0;
    MP_JobWorker stamp = nullptr; // the operator's stamp worker (MP_BrushStampRows)
    MP_JobWorker composite = nullptr;
    // Layer i of n, for a texture `textureWidth` texels wide.
    void (*shape)(const MP_Params &params, int layer, int layers, int textureWidth, SBrushLayer &out) = nullptr;
};

// The stamp worker for rows y_begin .. y_end - 1 of the canvas: every stamp
// of the layer in grid order (later stamps paint over earlier ones), its mean
// taken over the whole stamp, so a stamp cut by a band has one colour.
void MP_BrushStampRows(const MP_Job &job);

// The painter's layers onto its canvas, then the canvas laid over the source
// into the destination, or, with `relief` set, into the canvas itself and
// from there through the wax relief (run with the record `relief`) into the
// destination. MP_OUTOFMEMORY with the destination untouched when the brush
// slot holds no RGB16 texture or a buffer, the geometry tables or the relief
// cannot be had.
int MP_runBrushPainter(const SBrushPainter &painter, int width, int height, const uint16_t *source,
                       uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                       MP_Params *relief);

// Seeds the engine's generator for the painters (305419896), then reseeds it
// `reseeds` times from two draws each: every "Zufall" value its own stream.
void MP_BrushRandomStream(int reseeds);

// The watercolour painter's detail band of layer i of n: G = n * 0.25 * (1 -
// 0.9 smoothing), low = (int)((i - G) / n * 65535), high = (int)((i + 1 + G)
// / n * 65535); neighbouring layers overlap by G, less as smoothing rises.
void MP_AquaDetailBand(int layer, int layers, float smoothing, int &low, int &high);
