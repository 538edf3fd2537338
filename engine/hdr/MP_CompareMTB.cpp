// Agreement of two MTBs: sampled on every fourth row and column, complete, and
// the banded test against a map turned by 180 degrees that the frame stacking
// uses to find upside-down frames. Also the one-call similarity of an image
// to a reference map.
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <cstddef>
#include <memory>
#include <new>

namespace
{

// Shares are taken in double and rounded once, so that counts beyond 2^24
// (maps of more than 16 megapixels) do not lose their last digits first.
inline float share(int64_t equal, int64_t total)
{
    return (float)((double)equal / (double)total);
}

struct CompareBlock : KernelJobBlock
{
    const uint8_t *a = nullptr;
    const uint8_t *b = nullptr;
    int width = 0;
    int height = 0;
    int64_t *counts = nullptr; // per band: equal, equal to the turned map
};

void compareBand(MP_Job job)
{
    const CompareBlock &c = job.blockAs<CompareBlock>();
    const int width = c.width;
    int64_t same = 0;
    int64_t turned = 0;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint8_t *a = c.a + (size_t)y * width;
        const uint8_t *b = c.b + (size_t)y * width;
        // Row height - 1 - y of B read from its end: B turned by 180 degrees.
        const uint8_t *bTurnedEnd = c.b + (size_t)(c.height - 1 - y) * width + (width - 1);
        int rowSame = 0;
        int rowTurned = 0;
        for (int x = 0; x < width; ++x) {
            rowSame += a[x] == b[x];
            rowTurned += a[x] == *(bTurnedEnd - x);
        }
        same += rowSame;
        turned += rowTurned;
    }
    c.counts[2 * job.band] = same;
    c.counts[2 * job.band + 1] = turned;
}

} // namespace

float MP_CountMTBAgreement(const uint8_t *mapA, const uint8_t *mapB, int width, int height)
{
    // An empty map has no samples; its share would be 0 / 0.
    if (!mapA || !mapB || width <= 0 || height <= 0)
        return 0.0f;
    int64_t equal = 0;
    int64_t samples = 0;
    for (int y = 0; y < height; y += 4) {
        const uint8_t *a = mapA + (size_t)y * width;
        const uint8_t *b = mapB + (size_t)y * width;
        for (int x = 0; x < width; x += 4) {
            equal += a[x] == b[x];
            ++samples;
        }
    }
    return share(equal, samples);
}

namespace
{
// One row of a marked map's agreement count, every `step`th pixel from 0.
// Counts the compiler can see, no branch and byte-wide sums over runs short
// enough for them keep the loop in byte lanes; a step of 1 reads straight.
template <int FixedStep>
void countMarkedRow(const uint8_t *a, const uint8_t *b, int width, int step, int64_t &equal, int64_t &voting)
{
    if (FixedStep > 0)
        step = FixedStep;
    const int samples = (width + step - 1) / step;
    constexpr int kRun = 255;
    for (int start = 0; start < samples; start += kRun) {
        const int end = samples - start < kRun ? samples : start + kRun;
        uint8_t runEqual = 0, runVoting = 0;
        for (int i = start; i < end; ++i) {
            const uint8_t m = b[(size_t)i * step];
            const uint8_t votes = m != MP_MTB_UNEXPOSED;
            runEqual = (uint8_t)(runEqual + (votes & (uint8_t)MP_MTBAgrees(m, a[(size_t)i * step])));
            runVoting = (uint8_t)(runVoting + votes);
        }
        equal += runEqual;
        voting += runVoting;
    }
}
} // namespace

void MP_CountMTBAgreementExposedRows(const uint8_t *mapA, const uint8_t *mapB, const uint16_t *imageB, int width,
                                     int firstRow, int endRow, int step, int64_t &equal, int64_t &voting)
{
    // The rows on the grid of `step` from row 0.
    const int firstGridRow = (firstRow + step - 1) / step * step;
    if (!imageB) {
        // A marked map: its bytes alone say which pixels vote.
        for (int y = firstGridRow; y < endRow; y += step) {
            const size_t row = (size_t)y * width;
            if (step == 1)
                countMarkedRow<1>(mapA + row, mapB + row, width, 1, equal, voting);
            else
                countMarkedRow<0>(mapA + row, mapB + row, width, step, equal, voting);
        }
        return;
    }
    for (int y = firstGridRow; y < endRow; y += step) {
        const uint8_t *a = mapA + (size_t)y * width;
        const uint8_t *b = mapB + (size_t)y * width;
        const uint16_t *p = imageB + (size_t)y * width * 3;
        int64_t rowEqual = 0, rowVoting = 0;
        for (int x = 0; x < width; x += step) {
            const uint16_t *q = p + (size_t)x * 3;
            // A pixel clipped in some channels only votes as its map says
            // (MP_MarkUnexposedMTB).
            const bool clipped = q[0] >= MP_MTB_CLIPPED_FROM && q[1] >= MP_MTB_CLIPPED_FROM &&
                                 q[2] >= MP_MTB_CLIPPED_FROM;
            const bool black = q[0] <= MP_MTB_BLACK_UP_TO && q[1] <= MP_MTB_BLACK_UP_TO && q[2] <= MP_MTB_BLACK_UP_TO;
            if (clipped || black || b[x] == MP_MTB_UNEXPOSED)
                continue;
            rowEqual += MP_MTBAgrees(b[x], a[x]);
            ++rowVoting;
        }
        equal += rowEqual;
        voting += rowVoting;
    }
}

float MP_CountMTBAgreementExposed(const uint8_t *mapA, const uint8_t *mapB, const uint16_t *imageB, int width,
                                  int height, int64_t *voting, int step)
{
    if (step < 1)
        step = 1;
    // Without a voting sample every sample of the grid counts.
    const auto everySample = [&]() {
        if (voting)
            *voting = width > 0 && height > 0 ? (int64_t)((width + 3) / 4) * ((height + 3) / 4) : 0;
        return MP_CountMTBAgreement(mapA, mapB, width, height);
    };
    if (!mapA || !mapB || !imageB || width <= 0 || height <= 0)
        return everySample();
    int64_t equal = 0;
    int64_t samples = 0;
    MP_CountMTBAgreementExposedRows(mapA, mapB, imageB, width, 0, height, step, equal, samples);
    if (samples == 0)
        return everySample();
    if (voting)
        *voting = samples;
    return share(equal, samples);
}

float MP_CountMTBAgreementFull(const uint8_t *mapA, const uint8_t *mapB, int width, int height)
{
    if (!mapA || !mapB || width <= 0 || height <= 0)
        return 0.0f;
    int64_t equal = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t *a = mapA + (size_t)y * width;
        const uint8_t *b = mapB + (size_t)y * width;
        int rowEqual = 0;
        for (int x = 0; x < width; ++x)
            rowEqual += a[x] == b[x];
        equal += rowEqual;
    }
    return share(equal, (int64_t)width * height);
}

void MP_MT_CompareMTB(const uint8_t *mapA, const uint8_t *mapB, int width, int height, float *same, float *turned)
{
    if (!mapA || !mapB || width <= 0 || height <= 0)
        return;
    const int threads = MP_UI_GetThreadCount();
    std::unique_ptr<int64_t[]> counts(new (std::nothrow) int64_t[2 * (size_t)threads]());
    if (!counts)
        return;
    CompareBlock block;
    block.a = mapA;
    block.b = mapB;
    block.width = width;
    block.height = height;
    block.counts = counts.get();
    MP_Job job;
    job.block = &block;
    MP_RunBands(compareBand, job, height, threads, 0);

    // Bands without rows were not started; their counters stay 0.
    int64_t sameCount = 0;
    int64_t turnedCount = 0;
    for (int i = 0; i < threads; ++i) {
        sameCount += counts[2 * i];
        turnedCount += counts[2 * i + 1];
    }
    const int64_t total = (int64_t)width * height;
    if (same)
        *same = share(sameCount, total);
    if (turned)
        *turned = share(turnedCount, total);
}

float MP_CalcMTBSimilarity(int group, const uint8_t *referenceMap, uint8_t *mtb, uint8_t *scratch,
                           const uint16_t *image, int width, int height)
{
    if (!referenceMap || !mtb || !scratch || !image || width <= 0 || height <= 0)
        return 0.0f;
    MP_CreateMTB(group, image, mtb, width, height, nullptr, nullptr, nullptr);
    if (width < 5 || height < 5)
        MP_SmoothMTB(group, 2, width, height, mtb, scratch);
    else
        MP_MT_SmoothMTB4x4(group, width, height, mtb, scratch);
    return MP_CountMTBAgreementFull(referenceMap, mtb, width, height);
}
