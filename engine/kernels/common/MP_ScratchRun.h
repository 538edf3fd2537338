// The driver steps of a kernel whose pixels read a neighbourhood of the
// source (a line, a circle, a window): the result goes into a work image and
// reaches the destination only after every band has ended, so source and
// destination may be one buffer. A kernel whose pixels read only their own
// position writes the destination directly instead.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

#include <cstdint>

struct SScratchRun
{
    int geometryRow = -1;              // parameter row of the geometry sets
    int comboRow = -1;                 // layer method and opacity
    MP_JobWorker tableJob = nullptr;   // run over the 65536 table entries before the rows, when set
    MP_JobWorker blendedTableJob = nullptr; // the blended worker's table job, when it differs
    int tableJobs = 0;
    MP_JobWorker plain = nullptr;      // row workers; the blended one when MP_OpNeedsBlend
    MP_JobWorker blended = nullptr;
    int reportEvery = 1;               // passes between progress reports
    bool direct = false;               // no work image: each pixel reads only its own position
};

// Takes the work image (MP_OUTOFMEMORY, nothing written, when it cannot be
// had), prepares the geometry row, reads the combo row and chooses the
// worker, runs its table job, fills the block's width, height, source and
// target (the work image), runs the worker in row passes and copies the work
// image into the destination. An abort leaves the destination untouched
// (direct runs: the rows of the bands not started).
int MP_OpRunScratch(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                    MP_FrameBlock &block, const SScratchRun &run);

// The row workers of a kernel whose effect colour is computed pixel by pixel
// from the source colour O (read with MP_OpReadExact): `effect` writes the
// effect colour (0..1 per channel) of pixel (x, y) of the job's block (an
// MP_FrameBlock). The plain worker writes it clamped to 16 bits; the blended
// one takes the geometry opacity of `geometryRow` first (O unchanged where it
// is 0 or less, without computing the effect), then the layer blend.
using MP_PixelEffect = void (*)(const MP_Job &job, int x, int y, const float *o, float *effect);
void MP_OpPixelRows(const MP_Job &job, MP_PixelEffect effect);
void MP_OpPixelRowsBlend(const MP_Job &job, int geometryRow, MP_PixelEffect effect);
