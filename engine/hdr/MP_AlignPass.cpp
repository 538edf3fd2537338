#include "engine/hdr/MP_AlignPass.h"

#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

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

int MP_AlignAgreementStep(int width, int height)
{
    const int shorter = width < height ? width : height;
    const int step = shorter / 400;
    return step < 1 ? 1 : (step > 4 ? 4 : step);
}

namespace
{
// `matchTo`: the image whose level borders the map follows (null: the
// image's own); `mark`: clipped and black pixels never agree.
void buildPassMap(int group, const uint16_t *image, const uint16_t *matchTo, bool mark, int width, int height,
                  MP_AlignWork &work, float *low, float *mid, float *high, const int *weights)
{
    uint8_t unsure[MP_MTB_INDEX_COUNT];
    uint8_t levels[MP_MTB_INDEX_COUNT];
    if (weights)
        MP_CreateMTBMatchedOn(group, weights, image, matchTo, work.map, width, height, low, mid, high, unsure,
                              levels);
    else
        MP_CreateMTBMatched(group, image, matchTo, work.map, width, height, low, mid, high, unsure, levels);
    MP_AlignSmoothMap(group, width, height, work.map, work.scratch);
    if (mark)
        MP_MarkUnexposedMTBOn(group, weights, image, work.map, width, height, unsure, levels);
}
} // namespace

float MP_AlignMapAgreement(int group, const uint16_t *image, const uint16_t *master, const uint8_t *referenceMap,
                           int width, int height, MP_AlignWork &work, float *low, float *mid, float *high)
{
    buildPassMap(group, image, master, master != nullptr, width, height, work, low, mid, high, nullptr);
    return MP_CountMTBAgreementExposed(referenceMap, work.map, image, width, height, nullptr,
                                       MP_AlignAgreementStep(width, height));
}

void MP_AlignBuildPassMap(int group, const uint16_t *image, const uint16_t *master, int width, int height,
                          MP_AlignWork &work, const int *weights)
{
    buildPassMap(group, image, master != image ? master : nullptr, master != nullptr, width, height, work, nullptr,
                 nullptr, nullptr, weights);
}

bool MP_AlignAccepts(float before, float after)
{
    return after > before + MP_align_minimum_improvement && after >= MP_def_pic_min_equality;
}

bool MP_AlignHalvesMisses(double missesWithout, double missesWith)
{
    return missesWith <= 0.5 * missesWithout && missesWithout - missesWith >= MP_ALIGN_LEAST_SAMPLES_SET_RIGHT;
}

bool MP_AlignAcceptsMove(float before, float after, int64_t votingBefore)
{
    if (MP_AlignAccepts(before, after))
        return true;
    const double voting = (double)votingBefore;
    return after >= MP_def_pic_min_equality &&
           MP_AlignHalvesMisses((1.0 - (double)before) * voting, (1.0 - (double)after) * voting);
}

int MP_AlignRunWarpPass(int group, int threads, uint8_t *workBuffer, uint16_t *image, const uint16_t *master,
                        int width, int height, const uint8_t *referenceMap, bool flatTest, float &before,
                        float &after, MP_AlignWarpStep step, void *context, bool stepJudges,
                        const int *weights)
{
    if (width <= 0 || height <= 0)
        return MP_NOINFORMATION;
    MP_AlignWork work;
    if (!referenceMap || !MP_AlignAcquireWork(workBuffer, width, height, work))
        return MP_OUTOFMEMORY;
    // A pass handed the image itself as its master has no other image to
    // take borders from: its map keeps its own. (The series and the frame
    // stacking hand the master, the first frame, and every other frame's
    // map follows its borders.)
    const uint16_t *matchTo = master != image ? master : nullptr;
    const bool mark = master != nullptr;
    int code = MP_NOIMPROVEMENT;
    do {
        float low = 0.0f, mid = 0.0f, high = 0.0f;
        uint8_t unsure[MP_MTB_INDEX_COUNT];
        uint8_t levels[MP_MTB_INDEX_COUNT];
        if (weights)
            MP_CreateMTBMatchedOn(group, weights, image, matchTo, work.map, width, height, &low, &mid, &high, unsure,
                                  levels);
        else
            MP_CreateMTBMatched(group, image, matchTo, work.map, width, height, &low, &mid, &high, unsure, levels);
        const bool flat = std::fabs(low - mid) < 0.0001f && std::fabs(high - mid) < 0.0001f;
        if (MP_AlignLacksInformation(low, mid, high) || (flatTest && flat)) {
            code = MP_NOINFORMATION;
            break;
        }
        MP_AlignSmoothMap(group, width, height, work.map, work.scratch);
        if (mark)
            MP_MarkUnexposedMTBOn(group, weights, image, work.map, width, height, unsure, levels);
        // Before and after are judged on the pixels that are neither clipped
        // nor black: a bracket whose sky is burnt out puts the whole sky into
        // its top level, and a warp that trades those levels against the
        // master's could otherwise pass for a gain and move a frame that
        // needed no move.
        const int sampleStep = MP_AlignAgreementStep(width, height);
        int64_t voting = 0;
        before = MP_CountMTBAgreementExposed(referenceMap, work.map, image, width, height, &voting, sampleStep);
        // On a picture with few edges a move of a few pixels, or a turn that
        // tilts a horizon by a few pixels at its ends, changes less than a
        // hundredth of the samples: a high share of agreeing samples is no
        // proof that the frame lies right. Every pass searches, and reports
        // "no alignment needed" only when it finds nothing.
        const bool equal = before >= MP_def_pic_percentil_for_equal;
        code = step(context, work);
        if (code == MP_NOIMPROVEMENT && equal)
            code = MP_NOALIGNMENTNEEDED;
        if (code != MP_SUCCESS)
            break;
        // A turn, a scale or a local warp blends neighbouring pixels into
        // values between the 8-bit steps: by its own histogram the moved
        // image's map would shift its borders and leave the blended pixels
        // next to them unmarked, so a frame brought into place would read as
        // worse. Its map takes the borders and the unsure indexes of the
        // image's own. The translation copies whole pixels: its moved image
        // gets a map of its own, as it always has.
        if (flatTest) {
            buildPassMap(group, work.image, matchTo, mark, width, height, work, nullptr, nullptr, nullptr, weights);
        } else {
            MP_ApplyMTBLevelsOn(group, weights, work.image, work.map, width, height, levels);
            MP_AlignSmoothMap(group, width, height, work.map, work.scratch);
            if (mark)
                MP_MarkUnexposedMTBOn(group, weights, work.image, work.map, width, height, unsure, levels);
        }
        after = MP_CountMTBAgreementExposed(referenceMap, work.map, work.image, width, height, nullptr, sampleStep);
        // A step that has told its move from none itself (the translation
        // by the voting samples it sets right on the full maps, the rotation
        // on its fine grid) only needs the moved frame's own map to hold the
        // least agreement.
        const bool accepted = flatTest || stepJudges ? after >= MP_def_pic_min_equality
                                                     : MP_AlignAcceptsMove(before, after, voting);
        if (accepted)
            MP_MT_CopyRGB16InGroup(threads, group, width, height, work.image, image);
        else
            code = equal ? MP_NOALIGNMENTNEEDED : MP_NOIMPROVEMENT;
    } while (false);
    MP_AlignReleaseWork(work);
    return code;
}

void MP_AlignFinishPass(const char *name, double startTicks, float before, float after, float *beforeOut,
                        float *afterOut)
{
    if (beforeOut)
        *beforeOut = before;
    if (afterOut)
        *afterOut = after;
    if (name && MP_UI_GetDebugLevel() != 0)
        std::printf("%s %f -> %f | Time:%9.2f ms \r\n", name, before, after, MP_TimerElapsedMs(startTicks));
}
