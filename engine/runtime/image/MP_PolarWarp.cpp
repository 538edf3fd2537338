// Polar warp: every destination pixel looks up its source point on a circle
// about the centre, at its own angle plus a rotation and a twist that grows
// with the radius. The sine comes from a 65536-entry table in MP_SharedLut
// (one full turn), so the angle is an index: 65536 / 2pi = 10430.378 per radian.
#include "engine/runtime/image/MP_PolarWarp.h"

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_SineTable.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

constexpr int kSineEntries = MP_SINE_ENTRIES;
constexpr float kTwoPi = 6.28318530717958647692f;

struct PolarBlock : KernelJobBlock
{
    const uint16_t *source = nullptr;
    uint16_t *work = nullptr;
    int width = 0;
    int height = 0;
    float theta0 = 0.0f;
    float tau = 0.0f;
    float inverseScale = 1.0f;
    float cx = 0.0f;
    float cy = 0.0f;
    bool wrap = false;
};
PolarBlock g_polarBlock;

inline uint16_t toSample(float unit)
{
    const float v = unit * 65535.0f;
    return (uint16_t)(v < 0.0f ? 0.0f : (v > 65535.0f ? 65535.0f : v));
}

void warpRowsJob(MP_Job job)
{
    const PolarBlock &b = job.blockAs<PolarBlock>();
    const float *table = MP_SharedLut;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *out = b.work + (size_t)y * b.width * 3;
        const float dy = (float)y - b.cy;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float dx = (float)x - b.cx;
            const float rho = std::sqrt(dx * dx + dy * dy) * b.inverseScale * 0.9995f;
            const int index = MP_SineIndex(std::atan2(dy, dx) + b.theta0 + rho * b.tau);
            const float sx = b.cx - rho * table[index];
            const float sy = b.cy + rho * table[MP_CosineIndex(index)];
            float rgb[3];
            if (b.wrap) {
                MP_tex2D16intBilinearSeemless(sx, sy, b.width, b.height, b.source, rgb);
            } else if (sx >= 0.0f && sx < (float)b.width && sy >= 0.0f && sy < (float)b.height) {
                MP_tex2D16intBilinear(sx, sy, b.width, b.height, b.source, rgb);
            } else {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            out[0] = toSample(rgb[0]);
            out[1] = toSample(rgb[1]);
            out[2] = toSample(rgb[2]);
        }
    }
}

} // namespace

int MP_MT_PolarWarp(int width, int height, const uint16_t *source, uint16_t *destination, float rotation,
                    float twist, float scale, float centreX, float centreY, int wrap)
{
    if (!source || !destination)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    if (scope.Refused())
        return MP_NESTEDRUN;
    const size_t values = (size_t)width * height * 3;
    // 1. The work image lets source and destination be the same buffer.
    MP_WorkBlock work(values * sizeof(uint16_t));
    if (!work)
        return MP_OUTOFMEMORY;
    const int threads = MP_UI_GetThreadCount();

    // 2. Sine table over one turn.
    MP_Job job;
    MP_RunBands(MP_JobSineLut, job, kSineEntries, threads);

    // 3. Parameters.
    g_polarBlock.source = source;
    g_polarBlock.work = work.as<uint16_t>();
    g_polarBlock.width = width;
    g_polarBlock.height = height;
    g_polarBlock.theta0 = (rotation - 0.75f) * kTwoPi;
    g_polarBlock.tau = (0.5f - twist) * 0.01f;
    g_polarBlock.inverseScale = 1.0f / (scale + 1.0f);
    g_polarBlock.cx = centreX * (float)width;
    g_polarBlock.cy = centreY * (float)height;
    g_polarBlock.wrap = wrap != 0;

    // 4./5. The rows in small chunks on demand (each row is computed alone),
    // so a thread that loses its core takes fewer instead of holding up the
    // others.
    job.block = &g_polarBlock;
    job.y_begin = 0;
    MP_RunRowChunks(warpRowsJob, job, height, MP_RowChunkSize(height, threads), threads);

    // 6. Into the destination.
    std::memcpy(destination, work.data(), values * sizeof(uint16_t));
    return MP_SUCCESS;
}
