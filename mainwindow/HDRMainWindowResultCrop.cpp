// The crop, caption and scale stage of the result writer: the crop rectangle
// is cut out, the subtitle is drawn on a raster, sampled into a text mask,
// shadowed, optionally boxed and mixed in, and the result is scaled to the
// requested size. Pixel work is the engine's (MP_CaptionCrop.h); this file
// decides what runs and owns the buffers.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ResultImageWriter.h"

#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/view/MP_CaptionCrop.h"
#include "engine/view/MP_TextShadow.h"
#include "model/imagefiles/CropRect.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
constexpr int kProgressStepWriting = 4;
// QImage keeps its byte count in a signed 32-bit integer.
constexpr int kRasterMaxSide = 32767;
constexpr double kRasterMaxPixels = 536870911.0;
// The darkened box behind a subtitle: passes, each one pixel wider, so that
// its edge fades in over the outer pixels.
constexpr int kBoxPasses = 4;

ResultSubtitlePainter g_subtitlePainter = nullptr;

// The text's bounding box in crop pixels (inclusive); `found` false when the
// subtitle left no pixel (blank text).
struct STextBox
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    bool found = false;
};

size_t RGB16Bytes(int width, int height)
{
    return (size_t)width * (size_t)height * 3 * sizeof(uint16_t);
}

// Step 3: the subtitle drawn on a raster and sampled into `mask`, with the
// text's box found in the same pass (step 5's first part). False when there
// is no raster (or nothing to draw it with): then no text is burnt in.
bool DrawTextMask(const SCropData &data, int cropWidth, int cropHeight, uint16_t *mask, STextBox &box)
{
    const double start = MP_TimerTicks();
    const SSubtitleRaster size = SubtitleRasterSize(cropWidth, cropHeight);
    const int rw = std::max(size.width, 1), rh = std::max(size.height, 1);
    std::cout << "QImage scaling Faktor: " << size.factor << " - " << rw << "," << rh << std::endl;
    if (!g_subtitlePainter)
        return false;
    // The raster's memory comes from the engine's work memory, whose pages
    // are mapped already: a fresh 24-megapixel picture would pay a page
    // fault per page on every save.
    MP_WorkBlock memory;
    if (!memory.acquire((size_t)rw * (size_t)rh * sizeof(uint32_t)))
        return false;
    QImage raster(memory.as<uchar>(), rw, rh, (qsizetype)rw * (qsizetype)sizeof(uint32_t), QImage::Format_RGB32);
    if (raster.isNull())
        return false;
    raster.fill(0xFF000000u);
    {
        QPainter painter(&raster);
        g_subtitlePainter(painter, data);
    }
    box.found = MP_MT_CaptionMaskFromRaster(reinterpret_cast<const uint32_t *>(raster.constBits()), rw, rh,
                                            (int)(raster.bytesPerLine() / 4), size.factor, mask, cropWidth,
                                            cropHeight, &box.minX, &box.maxX, &box.minY, &box.maxY);
    std::cout << "CropData.strText=" << data.strText.toUtf8().constData() << std::endl;
    std::cout << MP_TimerElapsedMs(start) << " ms - Paint subtitle to QImage" << std::endl;
    return true;
}

// Step 5, background: the text box (crop pixels, inclusive) widened by a
// margin that grows with the text's height, darkened in passes.
void DarkenTextBackground(uint16_t *work, int cropWidth, int cropHeight, int minX, int maxX, int minY, int maxY)
{
    const float rows = (float)(maxY - minY) / 6.0f;
    const int margin = std::max(2, (int)std::pow(rows, 0.8f) + 1);
    minX -= margin;
    maxX += margin;
    minY -= margin;
    maxY += margin;
    for (int pass = 0; pass < kBoxPasses; ++pass) {
        minX = std::max(minX, 0);
        maxX = std::min(maxX, cropWidth - 1);
        minY = std::max(minY, 0);
        maxY = std::min(maxY, cropHeight - 1);
        MP_MT_DarkenBox(work, cropWidth, minX, minY, maxX, maxY);
        --minX;
        ++maxX;
        --minY;
        ++maxY;
    }
}

// Steps 5 and 6 on a crop whose mask holds text: shadow and box painted into
// the working copy, then text and picture mixed into the crop buffer.
void BurnInText(const SCropData &data, const STextBox &box, uint16_t *work, uint16_t *crop, int cropWidth,
                int cropHeight, int left, int top)
{
    // The box was found while the mask was made; its line keeps its place.
    double start = MP_TimerTicks();
    std::cout << MP_TimerElapsedMs(start) << " ms - Find minimum rectangle of Text (" << box.minX + left << ","
              << box.minY + top << ")-(" << box.maxX + left << "," << box.maxY + top << ")" << std::endl;
    // Without a text pixel there is nothing to shadow, and the box margin
    // would take a power of a negative height.
    if (box.found) {
        MP_MT_CropScaleImage(work, crop, cropWidth, cropWidth, cropHeight, box.minX, box.maxX, box.minY, box.maxY, 0,
                             cropWidth, 0, cropHeight);
        std::cout << MP_TimerElapsedMs(start) << " ms - Paint Text Shadows" << std::endl;
        if (data.bTextBackground) {
            start = MP_TimerTicks();
            DarkenTextBackground(work, cropWidth, cropHeight, box.minX, box.maxX, box.minY, box.maxY);
            std::cout << MP_TimerElapsedMs(start) << " ms - Paint Text Background" << std::endl;
        }
    }
    start = MP_TimerTicks();
    MP_MT_ComposeCaption(work, cropWidth, crop, cropWidth, cropHeight);
    std::cout << MP_TimerElapsedMs(start) << " ms - Copy Text to Image" << std::endl;
}

// Steps 1 to 7: the crop (with its subtitle) into the result's crop buffer.
void CropAndCaption(const uint16_t *image, int width, int height, const SCropData &data, SCropStageResult &result)
{
    // 1. An empty relative frame means no crop at all, not a one-pixel one.
    if (RelativeCropIsEmpty(data))
        return;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0, cw = 0, ch = 0;
    CalcCropPixelRect(&data, width, height, &x0, &x1, &y0, &y1, &cw, &ch);
    if (cw <= 0 || ch <= 0)
        return;
    // 2. The working copy is only the crop: shadow and box never reach
    // beyond it, and the whole image would double the memory for nothing.
    const bool caption = !data.strText.isEmpty();
    MP_WorkBlock crop, work;
    if (!crop.acquire(RGB16Bytes(cw, ch)) || (caption && !work.acquire(RGB16Bytes(cw, ch)))) {
        ProgressMessageText(kProgressStepWriting,
                            HDRMainWindow::tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."), 0);
        return;
    }
    // 3.
    STextBox box;
    const bool burnIn = caption && DrawTextMask(data, cw, ch, crop.as<uint16_t>(), box);
    // 4.
    std::cout << "Crop Dimension: " << width << "," << height << " to " << cw << "," << ch << std::endl;
    // 5. to 7.
    if (burnIn) {
        MP_MT_CopyRGB16Region(image, width, x0, y0, work.as<uint16_t>(), cw, ch);
        BurnInText(data, box, work.as<uint16_t>(), crop.as<uint16_t>(), cw, ch, x0, y0);
    } else {
        const double start = MP_TimerTicks();
        MP_MT_CopyRGB16Region(image, width, x0, y0, crop.as<uint16_t>(), cw, ch);
        std::cout << MP_TimerElapsedMs(start) << " ms - Copy Text to Image" << std::endl;
    }
    result.crop = std::move(crop);
    result.image = result.crop.as<uint16_t>();
    result.width = cw;
    result.height = ch;
}

// Step 8.
void ScaleToTarget(const SCropData &data, SCropStageResult &result)
{
    const int tw = data.iTargetWidth, th = data.iTargetHeight;
    if (tw < 1 || th < 1 || (tw == result.width && th == result.height))
        return;
    MP_WorkBlock scaled;
    if (!scaled.acquire(RGB16Bytes(tw, th)))
        return;
    // A resampler that could not get its tables leaves the target unwritten:
    // the image is then written at its cropped size.
    if (!MP_MT_Resize(tw, th, tw, result.width, result.height, 0.0f, 0.0f, (float)result.width,
                      (float)result.height, result.image, scaled.as<uint16_t>()))
        return;
    result.scaled = std::move(scaled);
    result.image = result.scaled.as<uint16_t>();
    result.width = tw;
    result.height = th;
}
} // namespace

SSubtitleRaster SubtitleRasterSize(int cropWidth, int cropHeight)
{
    SSubtitleRaster raster{cropWidth, cropHeight, 1};
    while (raster.width > kRasterMaxSide || raster.height > kRasterMaxSide ||
           (double)raster.width * (double)raster.height > kRasterMaxPixels) {
        raster.width /= 2;
        raster.height /= 2;
        raster.factor *= 2;
    }
    return raster;
}

void SetResultSubtitlePainter(ResultSubtitlePainter painter)
{
    g_subtitlePainter = painter;
}

ResultSubtitlePainter GetResultSubtitlePainter()
{
    return g_subtitlePainter;
}

void HDRMainWindow::ApplyCropDataToResult(const uint16_t *image, int width, int height, const SCropData &cropData,
                                          SCropStageResult &result)
{
    result.image = image;
    result.width = width;
    result.height = height;
    if (!image || width <= 0 || height <= 0)
        return;
    // One engine operation for the whole stage: refused, it leaves the
    // result as it came and says so.
    const MP_EngineOperationScope operation(0, "the result crop");
    if (operation.Refused()) {
        result.refused = true;
        return;
    }
    CropAndCaption(image, width, height, cropData, result);
    ScaleToTarget(cropData, result);
}
