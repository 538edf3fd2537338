// Tone-curve, tone-weight and contrast tables. Entries are single precision
// and unclamped; the tone tables are indexed by the low 16 bits of
// trunc(v * 65535), the contrast table by 32768 + a signed difference.
#include "engine/runtime/kernelkit/MP_ToneTables.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ReportEvents.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cmath>

alignas(64) float MP_TMCurveLut[65536];
alignas(64) float MP_TMWeightLut[65536];
alignas(64) int16_t MP_ContrastLut[65536];

namespace
{
constexpr int kEntries = 65536;
const float kInv65535 = MP_FROM16; // 1.5259022e-05

// Last arguments; -1 is never a value a caller fills the table for first.
float g_curveA = -1.0f;
float g_curveB = -1.0f;
float g_weightX = -1.0f;

struct ToneTableBlock : KernelJobBlock
{
    float a = 0.0f;
    float b = 0.0f;
    float q = 0.0f;
    float s = 0.0f;
};
ToneTableBlock g_toneTablesBlock;

void jobCurve(MP_Job job)
{
    const ToneTableBlock &t = job.blockAs<ToneTableBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_TMCurveLut[i] = 1.0f - powf((float)i * kInv65535, t.a) * t.b;
}

void jobWeight(MP_Job job)
{
    const ToneTableBlock &t = job.blockAs<ToneTableBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_TMWeightLut[i] = powf((float)i * kInv65535, t.q);
}

void jobContrast(MP_Job job)
{
    const float s = job.blockAs<ToneTableBlock>().s;
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float d = (float)(i - 32768) * (1.0f / 32768.0f);
        float v;
        if (s < 1.0f) {
            const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
            v = powf(std::fabs(d), s * 0.5f + 0.5f) * sign * s;
        } else {
            v = std::clamp(d * s, -1.0f, 1.0f);
        }
        MP_ContrastLut[i] = (int16_t)(v * 32767.0f); // truncates toward zero
    }
}

void fill(MP_JobWorker worker, int bands)
{
    MP_Job job;
    job.block = &g_toneTablesBlock;
    MP_RunBands(worker, job, kEntries, bands);
}
} // namespace

void MP_calcTMCurveTable(float a, float b)
{
    if (a == g_curveA && b == g_curveB)
        return;
    if (b >= 0.001f) {
        g_toneTablesBlock.a = a;
        g_toneTablesBlock.b = b;
        fill(jobCurve, std::min(16, MP_UI_GetThreadCount()));
    }
    g_curveA = a;
    g_curveB = b;
}

void MP_calcTMWeightTable(float x)
{
    if (x != g_weightX) {
        g_toneTablesBlock.q = x * 0.999f + 1.0f + 0.001f;
        fill(jobWeight, std::min(16, MP_UI_GetThreadCount()));
    }
    g_weightX = x;
}

bool MP_calcContrastTable(float x)
{
    // Refused (inside a progress report of the operation running on this
    // thread) before the block is set: the table stays as it was.
    const MP_EngineOperationScope operation(0, "MP_calcContrastTable");
    if (operation.Refused())
        return false;
    // Unlike the tables an operation fills and reads itself, this one
    // outlives the operation: the series fills it when its calculation
    // starts, and its merge and the pictures read it in later operations,
    // with progress reports between them that no operation guard covers. A
    // fill from a timer or slot such a report ran is undone when the report
    // ends, so the series reads its own table again.
    MP_KeepTableForOuterRun(MP_ContrastLut, sizeof MP_ContrastLut);
    g_toneTablesBlock.s = 2.0f * x;
    fill(jobContrast, MP_UI_GetThreadCount());
    return true;
}
