/*
 * Sets up one overlay run: it looks up the picture, derives from the two aspects how much of it
 * the image shows, and passes the block and both row workers to the scratch runner, whose result
 * it returns.
 */
#include "engine/kernels/artistic/MP_PictureOverlay.h"

#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"

namespace
{
// Both overlays run with the one row constant below, so the build stops if theirs ever differ.
static_assert(MP_FLAGS_GEOMETRY_ROW == MP_MOTIV_GEOMETRY_ROW, "one overlay frame for both");
constexpr int kPictureOverlayGeometryRow = MP_FLAGS_GEOMETRY_ROW;
constexpr int kPictureOverlayComboRow = 2;
constexpr int kPictureOverlayReportEvery = 4; // progress after the passes 0, 4, 8, ...
} // namespace

int MP_RunPictureOverlay(int firstSlot, int lastSlot, bool cover, int width, int height, uint16_t *source,
                         uint16_t *destination, MP_Params *params, MP_JobWorker plain, MP_JobWorker blended)
{
    const int slot = MP_OpTypSlot(*params, 0, firstSlot, lastSlot);
    SPictureOverlayBlock b;
    b.picture = MP_OpTextureTexels(slot, 3, 1, 1);
    // Returning before the run starts leaves the destination untouched.
    if (b.picture == nullptr)
        return MP_OUTOFMEMORY;
    b.pictureWidth = MP_GetTextureWidth(slot);
    b.pictureHeight = MP_GetTextureHeight(slot);
    b.intensity = MP_OpSliderFraction(*params, 1);
    // The size test keeps a zero height out of the division; both fits then stay 1.
    if (cover && width > 0 && height > 0) {
        // The picture's short side fills the image; the long one is cut.
        const float imageAspect = (float)width / (float)height;
        const float pictureAspect = (float)b.pictureWidth / (float)b.pictureHeight;
        // A 200 x 100 image and a square picture compare 2 with 1, so fitY becomes 0.5; a 100 x
        // 200 image gives fitX 0.5 instead.
        if (imageAspect >= pictureAspect)
            b.fitY = pictureAspect / imageAspect;
        else
            b.fitX = imageAspect / pictureAspect;
    }
    SScratchRun run;
    run.geometryRow = kPictureOverlayGeometryRow;
    run.comboRow = kPictureOverlayComboRow;
    run.plain = plain;
    run.blended = blended;
    run.reportEvery = kPictureOverlayReportEvery;
    run.direct = true;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
