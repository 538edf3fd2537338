// Crop-and-caption pixel steps: one banded pass each over the crop or the
// box they touch. The parameters travel on the stack in the job's block, so
// two saves never share state.
#include "engine/view/MP_CaptionCrop.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cstring>

namespace
{
// Full 16-bit white. maskRows stores it for text and composeRows later mixes the stored value with
// the picture, so it decides how bright the finished text gets.
constexpr uint16_t kTextValue = 65535;
// The box behind the subtitle keeps 240/256 of the picture per pass.
constexpr uint32_t kBoxKeep = 240;
// Text ends at 180/256 of its white over 76/256 of the picture.
constexpr uint32_t kPictureShare = 76;
// Both shares add up to 256, so the mix shifted right by 8 stays within 16 bits: white text gives
// 65535 over a white picture and 65535 * 180 >> 8 = 46079 over a black one.
constexpr uint32_t kTextShare = 180;

// Shared by the four row workers below; an entry point fills just the fields its worker reads and
// leaves the rest at their defaults. Jobs hold a bare pointer to it, so the run must end before
// the entry point's stack frame does.
struct CaptionBlock : KernelJobBlock
{
    const uint16_t *source = nullptr;
    uint16_t *destination = nullptr;
    int sourceStride = 0; // pixels
    int width = 0;
    int left = 0;
    // Set for the copy alone; the darkened box passes its first row through the job's y_begin
    // instead.
    int top = 0;
    // Exclusive end of the darkened columns.
    int right = 0;
    const uint32_t *raster = nullptr;
    int rasterWidth = 0;
    int rasterHeight = 0;
    int rasterStride = 0;
    int factor = 1;
    int height = 0;
    // Text bounds per band (minX, maxX, minY, maxY), one row per band index,
    // merged after the bands.
    int (*bounds)[4] = nullptr;
};

// Workers treat job rows as absolute rows, so the start and the count travel apart: a box with top
// 20 and bottom 50 arrives as first row 20 and 30 rows.
void runRows(MP_JobWorker worker, const CaptionBlock &block, int firstRow, int rows)
{
    // Also covers the callers that do not test their heights, such as a box whose bottom is not
    // below its top.
    if (rows <= 0)
        return;
    MP_Job job;
    job.block = &block;
    job.y_begin = firstRow;
    MP_RunRowChunksDefault(worker, job, rows);
}

// Job rows are crop rows and the source offset is added per row: with top 10, left 5 and a stride
// of 100, crop row 2 starts at source pixel 1205. A pixel is three 16-bit values, hence 6 bytes.
// memcpy requires that the two buffers do not overlap.
void copyRows(MP_Job job)
{
    const CaptionBlock &b = job.blockAs<CaptionBlock>();
    for (int j = job.y_begin; j < job.y_end; ++j)
        std::memcpy(b.destination + (size_t)j * b.width * 3,
                    b.source + ((size_t)(b.top + j) * b.sourceStride + b.left) * 3, (size_t)b.width * 6);
}

// Writes the mask and gathers the text bounds in locals, storing them once at the end in the row
// of its own band, so bands need no lock.
void maskRows(MP_Job job)
{
    const CaptionBlock &b = job.blockAs<CaptionBlock>();
    const float stepX = (float)b.rasterWidth / (float)b.width;
    const float stepY = (float)b.rasterHeight / (float)b.height;
    int minX = b.width, maxX = 0, minY = b.height, maxY = -1;
    for (int j = job.y_begin; j < job.y_end; ++j) {
        // The scaled index is capped at the last raster row in case the float product rounds up to
        // the row count. Factor 1 reads without scaling or cap, so the raster must then cover the
        // whole crop.
        const int ry = b.factor == 1 ? j : std::min((int)(stepY * (float)j), b.rasterHeight - 1);
        const uint32_t *line = b.raster + (size_t)ry * b.rasterStride;
        uint16_t *out = b.destination + (size_t)j * b.width * 3;
        int first = b.width, last = -1;
        for (int k = 0; k < b.width; ++k) {
            const int rx = b.factor == 1 ? k : std::min((int)(stepX * (float)k), b.rasterWidth - 1);
            // Alpha is masked away, so opaque black (0xFF000000) counts as background.
            const bool text = (line[rx] & 0x00FFFFFFu) != 0;
            const uint16_t v = text ? kTextValue : 0;
            out[(size_t)k * 3] = v;
            out[(size_t)k * 3 + 1] = v;
            out[(size_t)k * 3 + 2] = v;
            if (text) {
                first = std::min(first, k);
                last = k;
            }
        }
        // last stays -1 in a row without text. Rows ascend within a band, so the latest text row
        // is the band's maxY without a comparison.
        if (last >= 0) {
            minX = std::min(minX, first);
            maxX = std::max(maxX, last);
            minY = std::min(minY, j);
            maxY = j;
        }
    }
    int *bounds = b.bounds[job.band];
    bounds[0] = minX;
    bounds[1] = maxX;
    bounds[2] = minY;
    bounds[3] = maxY;
}

void darkenRows(MP_Job job)
{
    const CaptionBlock &b = job.blockAs<CaptionBlock>();
    for (int j = job.y_begin; j < job.y_end; ++j) {
        uint16_t *px = b.destination + ((size_t)j * b.width + b.left) * 3;
        // The product is computed in 32 bits: 65535 * 240 = 15728400 fits, and the shift gives
        // 61439.
        for (int i = 0; i < (b.right - b.left) * 3; ++i)
            px[i] = (uint16_t)((px[i] * kBoxKeep) >> 8);
    }
}

// The destination is mask and result at once: a pixel's mask value is read before it is
// overwritten. A second run would take the finished picture for a mask.
void composeRows(MP_Job job)
{
    const CaptionBlock &b = job.blockAs<CaptionBlock>();
    for (int j = job.y_begin; j < job.y_end; ++j) {
        const uint16_t *s = b.source + (size_t)j * b.sourceStride * 3;
        uint16_t *t = b.destination + (size_t)j * b.width * 3;
        for (int k = 0; k < b.width; ++k, s += 3, t += 3) {
            // One channel is enough for the test because maskRows writes the same value to all
            // three.
            if (t[0] != 0) {
                for (int c = 0; c < 3; ++c)
                    t[c] = (uint16_t)((s[c] * kPictureShare + t[c] * kTextShare) >> 8);
            } else {
                t[0] = s[0];
                t[1] = s[1];
                t[2] = s[2];
            }
        }
    }
}
} // namespace

bool MP_MT_CopyRGB16Region(const uint16_t *source, int sourceWidth, int left, int top, uint16_t *destination,
                           int cropWidth, int cropHeight)
{
    // Declared first so that it stays in force until the copy has run.
    const MP_EngineOperationScope operation(0, "MP_MT_CopyRGB16Region");
    if (operation.Refused() || !source || !destination)
        return false;
    if (cropWidth <= 0)
        return true;
    CaptionBlock b;
    b.source = source;
    b.sourceStride = sourceWidth;
    b.left = left;
    b.top = top;
    b.destination = destination;
    b.width = cropWidth;
    runRows(copyRows, b, 0, cropHeight);
    return true;
}

bool MP_MT_CaptionMaskFromRaster(const uint32_t *raster, int rasterWidth, int rasterHeight, int rasterStride,
                                 int factor, uint16_t *mask, int cropWidth, int cropHeight, int *minX, int *maxX,
                                 int *minY, int *maxY)
{
    int box[4] = {cropWidth, 0, cropHeight, -1};
    bool found = false;
    if (raster && mask && rasterWidth > 0 && rasterHeight > 0 && cropWidth > 0 && cropHeight > 0) {
        // One row of bounds per band index; a band that is never started
        // keeps the empty box (minY > maxY).
        int perBand[MP_TASK_GROUPS][4];
        for (int *r : perBand) {
            r[0] = cropWidth;
            r[1] = 0;
            r[2] = cropHeight;
            r[3] = -1;
        }
        CaptionBlock b;
        b.raster = raster;
        b.rasterWidth = rasterWidth;
        b.rasterHeight = rasterHeight;
        b.rasterStride = rasterStride;
        b.factor = factor;
        b.destination = mask;
        b.width = cropWidth;
        b.height = cropHeight;
        b.bounds = perBand;
        MP_Job job;
        job.block = &b;
        // The band count is capped at MP_TASK_GROUPS because perBand has that many rows and
        // maskRows indexes it by band.
        MP_RunBands(maskRows, job, cropHeight, std::clamp(MP_UI_GetThreadCount(), 1, MP_TASK_GROUPS));
        for (const int *r : perBand) {
            if (r[2] > r[3])
                continue; // no text in that band
            // The union of the band boxes: columns 10..50 in one band and 5..40 in another give
            // 5..50.
            box[0] = std::min(box[0], r[0]);
            box[1] = found ? std::max(box[1], r[1]) : r[1];
            box[2] = std::min(box[2], r[2]);
            box[3] = std::max(box[3], r[3]);
            found = true;
        }
    }
    *minX = box[0];
    *maxX = box[1];
    *minY = box[2];
    *maxY = box[3];
    return found;
}

void MP_MT_DarkenBox(uint16_t *image, int width, int left, int top, int right, int bottom)
{
    if (!image || right <= left)
        return;
    CaptionBlock b;
    b.destination = image;
    b.width = width;
    b.left = left;
    b.right = right;
    runRows(darkenRows, b, top, bottom - top);
}

void MP_MT_ComposeCaption(const uint16_t *picture, int pictureStride, uint16_t *maskAndResult, int width,
                          int height)
{
    if (!picture || !maskAndResult || width <= 0)
        return;
    CaptionBlock b;
    b.source = picture;
    b.sourceStride = pictureStride;
    b.destination = maskAndResult;
    b.width = width;
    runRows(composeRows, b, 0, height);
}
