// The result image writer: one RGB16 image to a file whose ending chooses
// the format (ResultImageFormats.h), after the optional crop stage, with the
// source image's metadata, a thumbnail where the format has one and the
// user's save flags. Every outcome is reported on progress step 4; the
// caller also learns it from the result.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ResultImageFormats.h"
#include "mainwindow/ResultImageReports.h"
#include "mainwindow/ResultImageWriter.h"

#include "app/options/RuntimeOptions.h"
#include "engine/hdr/MP_ExposureStack.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/image/MP_FreeImageConvert.h"
#include "gui/toolkit/Options.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/imagefiles/CropData.h"
#include "model/imagefiles/FreeImagePaths.h"
#include "model/imagefiles/OutputMetadata.h"

#include <QString>

#include <algorithm>
#include <iostream>
#include <memory>

namespace
{
constexpr int kResultImageWritingStep = 4;
// Longest side of the embedded thumbnail, in pixels.
constexpr int kThumbnailSize = 100;
// About twenty progress reports per image while the bitmap is filled.
constexpr int kFillReports = 20;

struct BitmapDeleter
{
    void operator()(FIBITMAP *bitmap) const { FreeImage_Unload(bitmap); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

ResultImageSaver &Saver()
{
    static ResultImageSaver saver;
    return saver;
}

bool Save(FREE_IMAGE_FORMAT format, FIBITMAP *bitmap, const QString &path, int flags)
{
    const ResultImageSaver &saver = Saver();
    return saver ? saver(format, bitmap, path, flags) : FiSaveU(format, bitmap, path, flags);
}

bool Debugging()
{
    return MP_UI_GetDebugLevel() != 0;
}

Bitmap AllocateBitmap(const SResultImageFormat &row, int width, int height)
{
    if (row.type == FIT_BITMAP)
        return Bitmap(FreeImage_Allocate(width, height, 24));
    return Bitmap(FreeImage_AllocateT(row.type, width, height));
}

// Step 5 for 8 and 16 bits: slices of rows with a progress report after each.
void FillIntegerBitmap(const SResultImageFormat &row, FIBITMAP *bitmap, const uint16_t *image, int width,
                       int height)
{
    const int slice = height / kFillReports + 1;
    for (int first = 0; first < height; first += slice) {
        const int end = std::min(first + slice, height);
        if (row.pixels == EResultPixels::e8Bit)
            MP_MT_RGB16toFreeImageBitmap(width, height, bitmap, image, first, end);
        else
            MP_MT_RGB16toFreeImageRGB16(width, height, bitmap, image, first, end);
        ProgressMessage(kResultImageWritingStep, (float)first / (float)height * 0.5f);
    }
}

// The planes of the series' first active exposure at the working size, when
// that size is the image's: the merge fills the bitmap row for row, so a
// series of another size cannot stand behind this image.
bool FillFusionRecord(const CExposureSeries *series, int width, int height, MP_ExposureStack &stack)
{
    if (!series)
        return false;
    const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
    const unsigned seriesWidth = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const unsigned seriesHeight = preview ? series->m_iPreviewHeight : series->m_iHeight;
    if (seriesWidth != (unsigned)width || seriesHeight != (unsigned)height)
        return false;
    for (int i = 0; i < series->ExposureCount(); ++i) {
        if (!series->m_vExposures[(size_t)i]->m_bActive)
            continue;
        stack.width = width;
        stack.height = height;
        stack.slot_image[0] = series->GetExposureImage(i);
        stack.slot_luminance[0] = series->GetExposureLuminance(i);
        stack.slot_weights[0] = series->GetExposureWeightMap(i);
        return stack.slot_image[0] && stack.slot_luminance[0] && stack.slot_weights[0];
    }
    return false;
}

// Step 5 for 32 bits: the float source rule. False when the merge failed
// (the bitmap is then unfilled and must not be written).
bool FillFloatBitmap(FIBITMAP *bitmap, const uint16_t *image, int width, int height, bool cropped,
                     bool allowFloatData, const float *preparedFloat, const CExposureSeries *series)
{
    if (!cropped && allowFloatData) {
        if (preparedFloat) {
            std::cout << "--> 32bit image from prepared buffer \r\n";
            MP_MT_FloatToFreeImageRGBF(width, height, bitmap, preparedFloat);
            return true;
        }
        MP_ExposureStack stack{};
        if (FillFusionRecord(series, width, height, stack)) {
            std::cout << "--> 32bit image from HDR fusion \r\n";
            stack.bitmap = bitmap;
            return stack.MergeToFloatBitmap(0, height, kResultImageWritingStep) == MP_SUCCESS;
        }
    }
    std::cout << "--> 32bit image from the 16-bit result \r\n";
    MP_MT_RGB16toFreeImageRGBF(width, height, bitmap, image);
    return true;
}

void AttachThumbnail(FIBITMAP *bitmap)
{
    Bitmap thumbnail(FreeImage_MakeThumbnail(bitmap, kThumbnailSize, TRUE));
    if (thumbnail)
        FreeImage_SetThumbnail(bitmap, thumbnail.get());
}

} // namespace

void SetResultImageSaver(ResultImageSaver saver)
{
    Saver() = std::move(saver);
}

bool HDRMainWindow::WriteResultImage(const QString &path, const uint16_t *image, int quality, bool allowFloatData,
                                     const float *preparedFloat, int width, int height,
                                     const QString &sourceImagePath, const SCropData *cropData,
                                     const SResultImageFormat *format)
{
    // Any other ending is not ours to write, and says nothing.
    const SResultImageFormat *row = format ? format : FindResultImageFormat(path);
    if (!row)
        return false;
    if (!image || width <= 0 || height <= 0) {
        ReportSaveFileError(path);
        return false;
    }
    // 1.
    MP_UI_FreeScratchBuffer();
    // 2. From here on the image is the crop stage's (which holds its
    // buffers until the end of this call).
    SCropStageResult stage;
    stage.image = image;
    stage.width = width;
    stage.height = height;
    if (cropData)
        ApplyCropDataToResult(image, width, height, *cropData, stage);
    else if (Debugging())
        std::cout << "CropData=NULL" << std::endl;
    if (stage.refused) {
        ReportSaveFileError(path);
        return false;
    }
    // 3.
    const Bitmap source(row->metadata ? LoadMetadataSource(sourceImagePath) : nullptr);
    // 4.
    const Bitmap bitmap = AllocateBitmap(*row, stage.width, stage.height);
    if (!bitmap) {
        ReportSaveOutOfMemory();
        return false;
    }
    // 5.
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (row->pixels == EResultPixels::e32Bit) {
        if (!FillFloatBitmap(bitmap.get(), stage.image, stage.width, stage.height, cropData != nullptr,
                             allowFloatData, preparedFloat, series)) {
            ReportSaveOutOfMemory();
            return false;
        }
    } else {
        FillIntegerBitmap(*row, bitmap.get(), stage.image, stage.width, stage.height);
    }
    // 6.
    ProgressSendMessage(kResultImageWritingStep, path + QLatin1Char(' ') + tr(row->logText), 0, 0.5f);
    // 7.
    if (source) {
        const int masterDpi = series && series->m_pMaster ? series->m_pMaster->m_iResolutionX : 0;
        CopyImageMetadata(source.get(), bitmap.get(), masterDpi);
    }
    // 8.
    if (row->thumbnail)
        AttachThumbnail(bitmap.get());
    // 9.
    const int flags =
        ResultImageSaveFlags(*row, ReadResultSaveOptions(IOptions::Get()), quality, MP_UI_GetGalleryMode());
    // 10. and 11.
    const bool saved = Save(row->format, bitmap.get(), format ? path : ResultImageFileName(path, *row), flags);
    if (saved)
        ProgressSendMessage(kResultImageWritingStep, tr("Speichern erfolgreich"), 0, 1.0f);
    else
        ReportSaveFileError(path);
    // 12. The bitmaps and the crop stage's buffers go with their owners.
    return saved;
}
