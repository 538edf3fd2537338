// Long-lived work buffers of the engine: the optimizer buffer set, the
// grow-only scratch buffer and the transfer image. They are unguarded: the
// buffers belong to the one engine operation that is running.
#pragma once

#include <cstddef>
#include <cstdint>

// Optimizer buffer set: one RGB16 image and two Grey16 planes (mask, work).
// Kept when all three exist and width * height fits the stored size (the mask
// is then refilled with 65535 only when fillMask is non-zero); otherwise all
// three are reallocated and the new mask is always 65535. On failure all
// three are freed, the stored size becomes 0 x 0 and MP_OUTOFMEMORY returns.
int MP_UI_AllocOptimizerBuffers(int width, int height, int fillMask);
uint16_t *MP_UI_GetOptimizerImageBuffer();
uint16_t *MP_UI_GetOptimizerMaskBuffer();
uint16_t *MP_UI_GetOptimizerWorkBuffer();
int MP_UI_GetOptimizerBufferWidth();
int MP_UI_GetOptimizerBufferHeight();
// Frees the set and clears its size; `force` has no further effect.
void MP_UI_FreeOptimizerBuffers(int force);

// Grow-only scratch block of at least `bytes` bytes (content left by earlier
// users), or null when 0 bytes were asked on an engine without a block or the
// allocation failed. After a failed allocation nothing is remembered, so the
// next request tries again. The engine owns the block; never free it.
// A larger request moves the block, so a pointer into it is good only until
// the next request: an operation started inside another's progress report
// could take it from under the outer one. Engine operations therefore keep
// their buffers in blocks of their own call (MP_WorkBlock); the one user left
// is the selective painter's UV map (MP_CalcSPUVMap), a result read by the
// step after it with no progress report in between.
void *MP_GetScratchBuffer(size_t bytes);
// Frees the block and forgets its size.
void MP_UI_FreeScratchBuffer();
// The byte size of the block now held (0 without one); diagnostics print it.
size_t MP_UI_GetScratchBufferSize();

// The picture exchanged between the docks and the engine, read directly.
struct MP_TransferRecord
{
    uint16_t *data = nullptr;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0; // 48 RGB16, 16 Grey16
};
extern MP_TransferRecord MP_TransferBuffer;
inline MP_TransferRecord &MP_TransferImage = MP_TransferBuffer;
// Frees the previous picture, clears the record and allocates
// bitsPerPixel / 8 * width * height bytes; the record is filled only on
// success (it stays cleared otherwise).
void MP_UI_AllocTransferBuffer(int width, int height, int bitsPerPixel);
// Frees the transfer picture and clears the record.
void MP_UI_FreeTransferBuffer();
