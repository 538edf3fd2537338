/*
 * Stretches 16-bit values between black and white points in two phases. The points and the table
 * count go into the block's settings, the table job turns them into lookup tables in the block's
 * lut, and a row worker then reads those tables for each pixel. The tables must be complete before
 * rows start, and a count left at 0 fills none.
 */
#include "engine/kernels/colour/BwTables.h"

// The table index must be 0 to 2, since 3 would write settings 6 and 7, the table count and the
// empty-range flag.
void MP_BwSetPoints(ColourJobBlock &block, int table, float black, float white)
{
    block.setting[2 * table] = black;
    block.setting[2 * table + 1] = white;
}

void MP_BwPointsFromRecord(ColourJobBlock &block, const MP_Params &params)
{
    MP_BwSetPoints(block, 0, params.lummin, params.lummax);
    block.setting[MP_BW_TABLES] = 1.0f;
}

void MP_BwTableJob(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const int tables = (int)b.setting[MP_BW_TABLES];
    for (int t = 0; t < tables; ++t) {
        const float black = b.setting[2 * t];
        const float range = b.setting[2 * t + 1] - black;
        uint16_t *table = b.lut + (size_t)t * MP_BW_TABLE_ENTRIES;
        // The negated test sends a NaN range to the identity too. With the flag set, an empty
        // range shifts instead: b = w = 0.25 maps 32768 to 16384.
        if (!(range > 0.0f) && b.setting[MP_BW_FACTOR1] == 0.0f) {
            for (int i = job.y_begin; i < job.y_end; ++i)
                table[i] = (uint16_t)i;
            continue;
        }
        // Multiplying by the reciprocal, not dividing, is what the stored
        // entries are made of (257 -> 256 at the defaults comes from it).
        const float factor = range > 0.0f ? 1.0f / range : 1.0f;
        for (int i = job.y_begin; i < job.y_end; ++i) {
            // With b = 0.25 and w = 0.75 the factor is 2, so entry 20000 becomes 7232.
            float x = ((float)i * MP_FROM16 - black) * factor;
            // NaN (a damaged black point or range) reads as 0.
            x = x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f;
            table[i] = (uint16_t)(x * 65535.0f);
        }
    }
}

void MP_BwTableRows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    const uint16_t *src = b.source;
    uint16_t *dst = b.target;
    const uint16_t *r = b.lut;
    const bool perChannel = b.setting[MP_BW_TABLES] == 3.0f;
    const uint16_t *g = perChannel ? r + MP_BW_TABLE_ENTRIES : r;
    const uint16_t *bl = perChannel ? r + 2 * MP_BW_TABLE_ENTRIES : r;
    for (size_t i = first; i < end; ++i) {
        dst[3 * i] = r[src[3 * i]];
        dst[3 * i + 1] = g[src[3 * i + 1]];
        dst[3 * i + 2] = bl[src[3 * i + 2]];
    }
}

void MP_BwTableBlendRows(const MP_Job &job, int geometryRow)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    // A step of 0 makes all three channels read the first table.
    const size_t step = b.setting[MP_BW_TABLES] == 3.0f ? MP_BW_TABLE_ENTRIES : 0;
    const uint16_t *lut = b.lut;
    MP_ColourBlendRows(job, geometryRow, [lut, step](const float *c, float *effect) {
        for (int k = 0; k < 3; ++k) {
            // The base colour is v / 65535 exactly enough that rounding gives v back.
            const int v = (int)(c[k] * 65535.0f + 0.5f);
            effect[k] = (float)lut[(size_t)k * step + (size_t)v] * MP_FROM16;
        }
    });
}
