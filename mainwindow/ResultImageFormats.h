// The formats a result image is written in, chosen by the ending of the
// target path, and the save flags each takes from the user's file-format
// options. Pure functions: the writer (HDRMainWindowResultImage.cpp) and the
// tests walk the same table.
#pragma once

#include <FreeImage.h>

#include <QtGlobal>

class IOptions;
class QString;

// What the writer does to the 16-bit result before saving.
enum class EResultPixels
{
    e8Bit,  // high bytes into a 24-bit standard bitmap
    e16Bit, // copied into FIT_RGB16
    e32Bit  // float RGB (FIT_RGBF), from the float source rule
};

// Which options make a row's save flags.
enum class EResultFlags
{
    eNone,       // FreeImage's default (0)
    eTiff,       // TIFF compression
    ePng,        // PNG compression and interlacing
    ePngGallery, // as ePng, but uncompressed while a gallery is made
    eJpeg,       // quality and the two JPEG switches
    eExr         // uncompressed half-float channels
};

struct SResultImageFormat
{
    const char *ending; // compared with the end of the lower-cased path
    FREE_IMAGE_FORMAT format;
    FREE_IMAGE_TYPE type;
    EResultPixels pixels;
    bool metadata;  // the source image's metadata is copied into the file
    bool thumbnail; // a 100-pixel thumbnail is embedded
    EResultFlags flags;
    const char *logText;       // after the path and one blank; context HDRMainWindow
    const char *writtenEnding; // replaces `ending` in the name written, or null
};

// One row per ending. Exactly one row matches a path: ".tiff" is not ".tif"
// and ".tif32" neither of them, since each compares its own full ending.
inline constexpr SResultImageFormat ResultImageFormats[] = {
    {".tif", FIF_TIFF, FIT_BITMAP, EResultPixels::e8Bit, true, true, EResultFlags::eTiff,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert."), nullptr},
    {".pn8", FIF_PNG, FIT_BITMAP, EResultPixels::e8Bit, true, false, EResultFlags::ePngGallery,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert."), ".png"},
    {".jpg", FIF_JPEG, FIT_BITMAP, EResultPixels::e8Bit, true, true, EResultFlags::eJpeg,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert."), nullptr},
    {".tiff", FIF_TIFF, FIT_RGB16, EResultPixels::e16Bit, true, true, EResultFlags::eTiff,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert."), nullptr},
    {".png", FIF_PNG, FIT_RGB16, EResultPixels::e16Bit, true, false, EResultFlags::ePng,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert."), nullptr},
    {".jp2", FIF_JP2, FIT_RGB16, EResultPixels::e16Bit, true, false, EResultFlags::eNone,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert."), nullptr},
    {".ppm", FIF_PPMRAW, FIT_RGB16, EResultPixels::e16Bit, false, false, EResultFlags::eNone,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert."), nullptr},
    {".hdr", FIF_HDR, FIT_RGBF, EResultPixels::e32Bit, false, false, EResultFlags::eNone,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert."), nullptr},
    {".exr", FIF_EXR, FIT_RGBF, EResultPixels::e32Bit, false, false, EResultFlags::eExr,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert."), nullptr},
    {".tif32", FIF_TIFF, FIT_RGBF, EResultPixels::e32Bit, true, false, EResultFlags::eTiff,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert."), ".tif"},
    {".pfm", FIF_PFM, FIT_RGBF, EResultPixels::e32Bit, false, false, EResultFlags::eNone,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert."), nullptr},
};

// The row whose ending the lower-cased path ends in; null for any other
// ending (".jpeg", ".bmp", none), which is not written.
const SResultImageFormat *FindResultImageFormat(const QString &path);

// The name the row writes: the path with its ending (only the ending, so a
// folder "x.pn8/" stays) replaced by the row's written ending.
QString ResultImageFileName(const QString &path, const SResultImageFormat &row);

// The file-format options a save reads, as the options window stores them.
struct SResultSaveOptions
{
    float jpegQualityPosition = 0.0f; // the quality slider's relative position 0..1
    bool jpegProgressive = false;
    bool jpegOptimize = false;
    int tiffCompression = 0; // combo box index
    int pngCompression = 0;  // combo box index
    bool pngInterlace = false;
};
SResultSaveOptions ReadResultSaveOptions(const IOptions &options);

// `quality` when it lies in 1..99; otherwise 10 + 90 x the slider position,
// kept within 1..100.
int ResultJpegQuality(int quality, float sliderPosition);

// FreeImage's save flags for a row: by the options, the caller's JPEG
// quality and the engine's gallery mode (non-zero: ".pn8" is saved without
// compression or interlacing).
int ResultImageSaveFlags(const SResultImageFormat &row, const SResultSaveOptions &options, int quality,
                         int galleryMode);
