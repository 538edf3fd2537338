#include "engine/masks/MP_ColorModuleTables.h"

#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <future>
#include <mutex>

uint16_t MP_CMHSVTable[MP_CM_TABLE_CELLS * 3];

namespace
{
struct HSVTableBlock : KernelJobBlock
{
};
HSVTableBlock g_hsvBlock;

// Planes of equal red [y_begin, y_end).
void hsvPlanes(MP_Job job)
{
    // i / 127 as the single-precision constant the colour module uses, so
    // the cells agree with its other HSV computations to the last bit.
    const float step = 0.007874016f;
    for (int r = job.y_begin; r < job.y_end; ++r) {
        for (int g = 0; g < 128; ++g) {
            for (int b = 0; b < 128; ++b) {
                float h, s, v;
                MP_RGBtoHSVInline((float)r * step, (float)g * step, (float)b * step, h, s, v);
                uint16_t *cell = MP_CMHSVTable + ((size_t)(r * 128 + g) * 128 + b) * 3;
                cell[0] = (uint16_t)(h * 65535.0f);
                cell[1] = (uint16_t)(s * 65535.0f);
                cell[2] = (uint16_t)(v * 65535.0f);
            }
        }
    }
}
} // namespace

namespace
{
std::mutex g_HSVBuildMutex;
// Valid while a background build has not been awaited; destroyed at exit,
// which waits for a build still running.
std::future<void> g_HSVBuild;
} // namespace

void MP_CM_StartHSVTable()
{
    std::lock_guard<std::mutex> lock(g_HSVBuildMutex);
    if (g_HSVBuild.valid())
        return;
    // One thread through all planes, without the band pool: the pool takes
    // one engine operation at a time, so bands here would hold up the
    // start's own engine work instead of running beside it.
    g_HSVBuild = std::async(std::launch::async, [] {
        MP_Job job;
        job.block = &g_hsvBlock;
        job.y_begin = 0;
        job.y_end = 128;
        hsvPlanes(job);
    });
}

void MP_CM_AwaitHSVTable()
{
    std::lock_guard<std::mutex> lock(g_HSVBuildMutex);
    if (g_HSVBuild.valid())
        g_HSVBuild.get();
}

void MP_CM_CreateHSVTable()
{
    // A background build still writing would race the bands below.
    MP_CM_AwaitHSVTable();
    MP_Job job;
    job.block = &g_hsvBlock;
    MP_RunBandsDefault(hsvPlanes, job, 128);
}
