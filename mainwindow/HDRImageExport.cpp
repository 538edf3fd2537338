/*
 * Saves HDR results and exposure pictures through FreeImage and reports the outcome. WriteHDRImage
 * lets HDRFileFormatForPath choose format, flags, written path and message from the ending, then
 * saves the caller's bitmap, which it does not free. WriteExposureImage builds a bitmap of its own
 * from 16-bit RGB rows, adds alpha and the master's metadata, saves it as TIFF and frees both
 * bitmaps. Both release the scratch buffer before doing anything else.
 */
#include "mainwindow/HDRImageExport.h"

#include "mainwindow/ResultImageReports.h"

#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "model/imagefiles/FreeImagePaths.h"
#include "model/imagefiles/OutputMetadata.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{

// Progress step code of the writers' messages.
constexpr int kSaveStep = 4;
constexpr int kSeverityInfo = 0;
// FreeImage save flags have a meaning only together with their format, so these belong to the TIFF
// writer and the next one to the EXR writer.
constexpr int kTiffLzw = 0x4000;
constexpr int kTiffNone = 0x0800;
constexpr int kExrNone = 2;

QString Tr(const char *text)
{
    return QCoreApplication::translate("HDRMainWindow", text);
}

// The master's resolution in whole dots per inch; 0 when it has none.
int MasterDpi(FIBITMAP *master)
{
    if (master == nullptr)
        return 0;
    // An inch is 0.0254 m. Rounding matters: 11811 dots per metre give 299.9994, which truncation
    // would turn into 299 instead of 300.
    return static_cast<int>(std::lround(FreeImage_GetDotsPerMeterX(master) * 0.0254));
}

// The caller must pass the path already lower-cased, since this comparison respects case.
bool EndsWith(const QString &lowerPath, const char *ending)
{
    return lowerPath.endsWith(QLatin1String(ending));
}

} // namespace

bool HDRFileFormatForPath(const QString &path, SHDRFileFormat &format)
{
    const QString lower = path.toLower();
    // Reset first, so that flags and sentence of an earlier use do not linger. On a false return
    // only the path is filled in.
    format = SHDRFileFormat();
    format.path = path;
    if (EndsWith(lower, ".hdr")) {
        format.format = FIF_HDR;
        format.sentence = Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert."));
    } else if (EndsWith(lower, ".exr")) {
        format.format = FIF_EXR;
        format.flags = kExrNone;
        format.sentence = Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert."));
    } else if (EndsWith(lower, ".tif32")) {
        // "a.tif32" is written as "a.tif", while the messages in WriteHDRImage go on showing the
        // path as it was asked for.
        format.format = FIF_TIFF;
        format.flags = kTiffLzw;
        format.sentence = Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert."));
        // Only the ending names the format: a folder called "x.tif32" stays.
        if (path.endsWith(QLatin1String(".tif32")))
            format.path = path.left(path.size() - 6) + QStringLiteral(".tif");
    } else if (EndsWith(lower, ".pfm")) {
        format.format = FIF_PFM;
        format.sentence = Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert."));
    } else {
        return false;
    }
    return true;
}

bool WriteHDRImage(const QString &path, FIBITMAP *image)
{
    // 1., 2.
    MP_UI_FreeScratchBuffer();
    SHDRFileFormat format;
    if (!HDRFileFormatForPath(path, format))
        return false;
    // 3.
    if (image == nullptr) {
        // A null image is reported as lack of memory; an unknown ending has already returned above
        // without any report.
        ReportSaveOutOfMemory();
        return false;
    }
    // 4., 5.
    std::cout << "Saving " << path.toUtf8().constData() << std::endl;
    // Half progress is sent before the write and full progress only after it succeeded; a failed
    // write ends in the error report instead.
    ProgressSendMessage(kSaveStep, path + " " + format.sentence, kSeverityInfo, 0.5f);
    // 6., 7.
    const bool saved = FiSaveU(format.format, image, format.path, format.flags);
    if (saved)
        ProgressSendMessage(kSaveStep, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Speichern erfolgreich")), kSeverityInfo, 1.0f);
    else
        ReportSaveFileError(path);
    return saved;
}

uint16_t ExposureAlpha(uint16_t luminance, int16_t weight)
{
    // Summed as int so that nothing wraps before the clamp: 65000 + 1000 gives 65535, and 100 -
    // 300 gives 0.
    return static_cast<uint16_t>(std::clamp(static_cast<int>(luminance) + static_cast<int>(weight), 0, 65535));
}

bool WriteExposureImage(const QString &path, const uint16_t *image, const uint16_t *luminance, const int16_t *weight,
                        int width, int height, bool withAlpha, const QString &masterPath)
{
    // 1.
    MP_UI_FreeScratchBuffer();
    const QString lower = path.toLower();
    // At most one of the two can hold, because ".tiff" does not end in ".tif"; ".tif32" matches
    // neither and is refused below.
    const bool eightBit = EndsWith(lower, ".tif");
    const bool sixteenBit = EndsWith(lower, ".tiff");
    if ((!eightBit && !sixteenBit) || image == nullptr || width <= 0 || height <= 0)
        return false;
    // Without both maps there is no alpha to form: the picture stays opaque.
    const bool alpha = withAlpha && luminance != nullptr && weight != nullptr;

    // 2.
    FIBITMAP *master = LoadMetadataSource(masterPath);
    // 3.
    FIBITMAP *bitmap = eightBit ? FreeImage_AllocateT(FIT_BITMAP, width, height, 32)
                                : FreeImage_AllocateT(FIT_RGBA16, width, height);
    // Stays false when the allocation fails, and control still reaches the end, where the master
    // is freed.
    bool saved = false;
    if (bitmap == nullptr) {
        ReportSaveOutOfMemory();
    } else {
        // 4. Bitmaps store their rows bottom up.
        for (int i = 0; i < height; ++i) {
            const size_t row = static_cast<size_t>(height - 1 - i) * static_cast<size_t>(width);
            BYTE *line = FreeImage_GetScanLine(bitmap, i);
            for (int x = 0; x < width; ++x) {
                // One pixel index serves all inputs: the maps hold one value per pixel, the image
                // three.
                const size_t p = row + static_cast<size_t>(x);
                const uint16_t *rgb = image + p * 3;
                const uint16_t a = alpha ? ExposureAlpha(luminance[p], weight[p]) : 65535;
                if (eightBit) {
                    // The FI_RGBA constants give each channel's byte offset on this platform, so
                    // the order must not be written out by hand. The high byte is kept: 65535
                    // becomes 255, and 255 becomes 0.
                    BYTE *pixel = line + x * 4;
                    pixel[FI_RGBA_RED] = static_cast<BYTE>(rgb[0] >> 8);
                    pixel[FI_RGBA_GREEN] = static_cast<BYTE>(rgb[1] >> 8);
                    pixel[FI_RGBA_BLUE] = static_cast<BYTE>(rgb[2] >> 8);
                    pixel[FI_RGBA_ALPHA] = static_cast<BYTE>(a >> 8);
                } else {
                    // FIRGBA16 names its channels, so the 16-bit values go in unshifted.
                    FIRGBA16 *pixel = reinterpret_cast<FIRGBA16 *>(line) + x;
                    pixel->red = rgb[0];
                    pixel->green = rgb[1];
                    pixel->blue = rgb[2];
                    pixel->alpha = a;
                }
            }
        }
        // 5.
        CopyImageMetadata(master, bitmap, MasterDpi(master));
        // Saved only after the metadata was copied, as the file is written from what the bitmap
        // holds at this moment.
        saved = FiSaveU(FIF_TIFF, bitmap, path, kTiffNone);
        // Freed whether or not the save succeeded; `saved` already holds the outcome.
        FreeImage_Unload(bitmap);
        if (!saved)
            ReportSaveFileError(path);
    }
    // 6.
    if (master != nullptr)
        FreeImage_Unload(master);
    return saved;
}
