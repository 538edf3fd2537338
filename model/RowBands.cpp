#include "model/RowBands.h"

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Tasks.h"

namespace
{
struct SRowBandBlock : KernelJobBlock
{
    const std::function<void(int, int)> *body = nullptr;
};

void RowBandJob(MP_Job job)
{
    (*job.blockAs<SRowBandBlock>().body)(job.y_begin, job.y_end);
}

// Below this many rows a band's start costs more than its work.
constexpr int kSmallestBandedLoop = 16;
} // namespace

void RunRowBands(int rows, const std::function<void(int begin, int end)> &body)
{
    if (rows <= 0)
        return;
    if (rows < kSmallestBandedLoop) {
        body(0, rows);
        return;
    }
    // The block lives on this stack: MP_RunBands waits for every band.
    SRowBandBlock block;
    block.body = &body;
    MP_Job job;
    job.block = &block;
    MP_RunBandsDefault(RowBandJob, job, rows);
}
