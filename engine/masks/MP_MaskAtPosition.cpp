// Picks a mask by similarity to a clicked position: a distance per pixel in
// the cached analysis image, turned into a mask value through the similarity
// table (65535 at distance 0, falling linearly to 0 at the threshold F).
#include "engine/masks/MP_MaskAtPosition.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int kUnknownType = -99;

enum class EPick
{
    Color,
    Luminance,
    Detail,
};

struct SPickBlock : KernelJobBlock
{
    const uint16_t *analysis = nullptr;
    uint16_t *mask = nullptr;
    int width = 0;
    int threshold = 1;               // F
    int r0 = 0, g0 = 0, b0 = 0;      // the reference
    int luminance0 = 0;              // (r0 + 2 g0 + b0) >> 2
};

template <EPick Kind> inline int distance(const SPickBlock &b, int r, int g, int bl)
{
    if constexpr (Kind == EPick::Color)
        return (std::abs(b.r0 - r) + 2 * std::abs(b.g0 - g) + std::abs(b.b0 - bl)) >> 4;
    else if constexpr (Kind == EPick::Luminance)
        return std::abs(b.luminance0 - ((r + 2 * g + bl) >> 2)) >> 2;
    else
        return (std::abs(b.r0 - r) + std::abs(b.g0 - g) + std::abs(b.b0 - bl)) / 3;
}

// Mode 1 (Overwrite) writes every pixel; mode 0 only raises.
template <EPick Kind, bool Overwrite> void pickRows(MP_Job job)
{
    const SPickBlock &b = job.blockAs<SPickBlock>();
    const size_t first = (size_t)job.y_begin * b.width;
    const size_t count = (size_t)(job.y_end - job.y_begin) * b.width;
    const uint16_t *in = b.analysis + first * 3;
    uint16_t *out = b.mask + first;
    const int32_t *similarity = MP_SharedIntLut;
    for (size_t i = 0; i < count; ++i) {
        const int d = distance<Kind>(b, in[3 * i], in[3 * i + 1], in[3 * i + 2]);
        const bool similar = d < b.threshold;
        const int value = similar ? similarity[d] : 0;
        if constexpr (Overwrite)
            out[i] = (uint16_t)value;
        else if (similar && out[i] < value)
            out[i] = (uint16_t)value;
    }
}

template <EPick Kind> MP_JobWorker pickWorker(int mode)
{
    return mode == 1 ? pickRows<Kind, true> : pickRows<Kind, false>;
}

// F from the tolerance: colour and luminance grow with its square from 5 %,
// detail with its power 2.7 from 2 % of the 14-bit distance range.
int threshold(EPick kind, float tolerance)
{
    const float t = std::isnan(tolerance) ? 0.0f : std::clamp(tolerance, 0.0f, 1.0f);
    const float scale = kind == EPick::Detail ? std::pow(t, 2.7f) * 0.98f + 0.02f : t * t * 0.95f + 0.05f;
    return std::max(1, (int)(scale * 16383.0f));
}

const char *lineOf(EPick kind)
{
    switch (kind) {
    case EPick::Color:
        return "MP_UI_CreateMaskAtPosFromColor %10.4f ms \r\n";
    case EPick::Luminance:
        return "MP_UI_CreateMaskAtPosFromLuminance %10.4f ms \r\n";
    default:
        return "MP_UI_CreateMaskAtPosFromDetail %10.4f ms \r\n";
    }
}

int createMaskAtPos(EPick kind, int mode, int x, int y, int width, int height, uint16_t *mask,
                    const uint16_t *image, float tolerance)
{
    // 1.-2. The analysis buffer below takes its blur's temporary image itself.
    const double start = MP_TimerTicks();
    if (!mask || !image)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    MP_EngineOperationScope scope(0);
    if (scope.Refused())
        return MP_NESTEDRUN;

    // 3.-4. The threshold and the similarity table (only entries below F are
    // read). F x 65535 stays below 2^31 for F <= 16383.
    SPickBlock b;
    b.threshold = threshold(kind, tolerance);
    for (int k = 0; k < b.threshold; ++k)
        MP_SharedIntLut[k] = (b.threshold * 65535 - k * 65535) / b.threshold;

    // 5. The analysis image, cached by size and kind.
    const int analysisKind = kind == EPick::Color ? 1 : kind == EPick::Luminance ? 0 : 2;
    b.analysis = MP_UI_AllocCreateMaskBuffer(width, height, image, analysisKind);
    if (!b.analysis)
        return MP_OUTOFMEMORY;

    // 6. The reference: the 7 x 7 mean for colour and luminance; detail
    // compares against the analysed pixel itself, at the position clamped
    // into the image like the mean's window.
    if (kind == EPick::Detail) {
        const size_t at = (size_t)std::clamp(y, 0, height - 1) * width + (size_t)std::clamp(x, 0, width - 1);
        b.r0 = b.analysis[at * 3];
        b.g0 = b.analysis[at * 3 + 1];
        b.b0 = b.analysis[at * 3 + 2];
    } else {
        MP_GetMeanRGBAtPos(x, y, width, height, b.analysis, 3, &b.r0, &b.g0, &b.b0);
    }
    b.luminance0 = (b.r0 + 2 * b.g0 + b.b0) >> 2;

    // 7. Every pixel, in bands.
    b.mask = mask;
    b.width = width;
    MP_Job job;
    job.block = &b;
    const MP_JobWorker worker = kind == EPick::Color       ? pickWorker<EPick::Color>(mode)
                                : kind == EPick::Luminance ? pickWorker<EPick::Luminance>(mode)
                                                           : pickWorker<EPick::Detail>(mode);
    MP_RunRowChunksDefault(worker, job, height);

    // 8.
    if (MP_UI_GetDebugLevel() == 1)
        std::printf(lineOf(kind), MP_TimerElapsedMs(start));
    return MP_SUCCESS;
}
} // namespace

int MP_UI_CreateMaskAtPosFromColor(int mode, int x, int y, int width, int height, uint16_t *mask,
                                   const uint16_t *image, float tolerance)
{
    return createMaskAtPos(EPick::Color, mode, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromLuminance(int mode, int x, int y, int width, int height, uint16_t *mask,
                                       const uint16_t *image, float tolerance)
{
    return createMaskAtPos(EPick::Luminance, mode, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromDetail(int mode, int x, int y, int width, int height, uint16_t *mask,
                                    const uint16_t *image, float tolerance)
{
    return createMaskAtPos(EPick::Detail, mode, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPos(int type, int commit, int x, int y, int width, int height, uint16_t *mask,
                          const uint16_t *image, float tolerance)
{
    // A click (commit 1) adds to the selection; the hover preview replaces
    // the overlay mask.
    const int mode = commit == 1 ? 0 : 1;
    switch (type) {
    case 1:
        return MP_UI_CreateMaskAtPosFromColor(mode, x, y, width, height, mask, image, tolerance);
    case 2:
        return MP_UI_CreateMaskAtPosFromLuminance(mode, x, y, width, height, mask, image, tolerance);
    case 3:
        return MP_UI_CreateMaskAtPosFromDetail(mode, x, y, width, height, mask, image, tolerance);
    default:
        return kUnknownType;
    }
}
