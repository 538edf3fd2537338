#include "engine/hdr/MP_AlignPass.h"

#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_AlignSettings.h"

#include <cstddef>

bool MP_AlignAcquireWork(uint8_t *workBuffer, int width, int height, MP_AlignWork &work)
{
    MP_AlignReleaseWork(work);
    if (width <= 0 || height <= 0)
        return false;
    const size_t pixels = (size_t)width * (size_t)height;
    uint8_t *base = workBuffer;
    if (!base) {
        if (!work.owned.acquire(pixels * MP_ALIGN_WORK_BYTES_PER_PIXEL))
            return false;
        base = work.owned.as<uint8_t>();
    }
    work.map = base;
    work.scratch = base + pixels;
    work.image = reinterpret_cast<uint16_t *>(base + 2 * pixels);
    return true;
}

void MP_AlignReleaseWork(MP_AlignWork &work)
{
    work.owned.release();
    work.map = work.scratch = nullptr;
    work.image = nullptr;
}

bool MP_AlignLacksInformation(float low, float mid, float high)
{
    (void)mid;
    return high < 0.001f || low > 0.999f;
}

void MP_AlignSmoothMap(int group, int width, int height, uint8_t *map, uint8_t *scratch)
{
    if (width > 4 && height > 4)
        MP_MT_SmoothMTB4x4(group, width, height, map, scratch);
    else
        MP_SmoothMTB(group, 2, width, height, map, scratch);
}

float MP_AlignMapAgreement(int group, const uint16_t *image, const uint8_t *referenceMap, int width, int height,
                           MP_AlignWork &work, float *low, float *mid, float *high)
{
    MP_CreateMTB(group, image, work.map, width, height, low, mid, high);
    MP_AlignSmoothMap(group, width, height, work.map, work.scratch);
    return MP_CountMTBAgreement(referenceMap, work.map, width, height);
}

bool MP_AlignAccepts(float before, float after)
{
    return after > before + MP_align_minimum_improvement && after >= MP_def_pic_min_equality;
}
