/*
 * Fills single rows of a chained operator's record and takes the chain's work image. Each helper
 * overwrites just the slots it names, so the other settings survive from step to step.
 */
#include "engine/kernels/analysis/AnalysisChain.h"

#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <cstring>

const float MP_CHAIN_MIDTONE_MASK[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
const float MP_CHAIN_FLAT_MASK[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

void MP_setChainLayer(MP_Params &record, int row)
{
    record.p[row][0] = 0.0f;
    record.p[row][1] = 100.0f;
}

void MP_clearChainRow(MP_Params &record, int row)
{
    std::fill(std::begin(record.p[row]), std::end(record.p[row]), 0.0f);
}

void MP_setChainCurve(MP_Params &record, int row, const float *points)
{
    // Reads exactly 12 floats, so a shorter point array would be overrun.
    std::memcpy(record.p[row], points, 12 * sizeof(float));
}

void MP_setChainPlain(MP_Params &record, int layerRow)
{
    MP_setChainLayer(record, layerRow);
    MP_clearChainRow(record, layerRow + 1);
}

uint16_t *MP_acquireChainImage(MP_WorkBlock &block, int width, int height)
{
    // Widening before multiplying avoids int overflow: 30000 x 30000 pixels need 5.4 billion
    // bytes.
    if (!block.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)))
        return nullptr;
    return block.as<uint16_t>();
}
