/*
 * Replaces each channel value by its entry in that channel's own table, the three tables lying end
 * to end in one shared array that must be filled before the rows run.
 */
#include "engine/kernels/colour/ChannelTables.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cstddef>

void MP_SharedIntTableRows(MP_Job job)
{
    const MP_FrameBlock &b = job.blockAs<MP_FrameBlock>();
    const int32_t *r = MP_SharedIntLut;
    const int32_t *g = r + MP_LUT_SIZE;
    const int32_t *bl = g + MP_LUT_SIZE;
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        uint16_t *out = b.target + 3 * i;
        // Entries are 32-bit, so one outside 0..65535 would wrap in this cast.
        out[0] = (uint16_t)r[in[0]];
        out[1] = (uint16_t)g[in[1]];
        out[2] = (uint16_t)bl[in[2]];
    }
}
