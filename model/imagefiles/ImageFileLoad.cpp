// Image file loaders: format detection, the RAW preview luminance and the
// two loaders into engine buffers with their progress reports.
#include "model/imagefiles/ImageFileLoad.h"

#include "model/imagefiles/ExifOrientation.h"
#include "model/imagefiles/FreeImagePaths.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "gui/toolkit/ProgressThread.h"
#include "model/imagefiles/ConvertToRGB48.h"
#include "model/imagefiles/RAWLoadSettings.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <new>
#include <optional>

namespace
{
constexpr int kLoadStep = 1;

// Mean luminance of a RAW file's embedded preview, or -1 when it cannot be
// decoded or converted.
float previewLuminanceOf(const QString &path)
{
    FIBITMAP *preview = FiLoadU(FIF_RAW, path, RAW_PREVIEW);
    if (!preview)
        return -1.0f;
    const int w = (int)FreeImage_GetWidth(preview);
    const int h = (int)FreeImage_GetHeight(preview);
    float luminance = -1.0f;
    MP_WorkBlock buffer;
    if (w > 0 && h > 0 && buffer.acquire((size_t)w * h * 3 * sizeof(uint16_t)) &&
        ConvertToRGB48(preview, buffer.as<uint16_t>(), true))
        luminance = MP_UI_GetAverageLuminance((float)w, (float)h, buffer.as<uint16_t>());
    FreeImage_Unload(preview);
    return luminance;
}

int checkArguments(const QString &path, int width, int height, const void *destination)
{
    if (!destination)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_NORESOLUTION;
    if (path.isEmpty())
        return MP_NOPATH;
    return MP_SUCCESS;
}

// The progress scope of a load, opened only when the loader reports.
class CLoadProgress
{
public:
    explicit CLoadProgress(bool show) : m_bShow(show)
    {
        if (!m_bShow)
            return;
        m_Scope.emplace(1, 0);
        ProgressRegisterStep(kLoadStep, false);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"));
        report(0.0f);
    }
    ~CLoadProgress()
    {
        report(1.0f);
    }
    void report(float value) const
    {
        if (m_bShow)
            ProgressUpdate(kLoadStep, value);
    }

private:
    bool m_bShow;
    std::optional<HDRProgressThread> m_Scope;
};

struct LoadedBitmapUnloader
{
    void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
};
using BitmapHandle = std::unique_ptr<FIBITMAP, LoadedBitmapUnloader>;
} // namespace

FIBITMAP *LoadImageToFiBitmap(const QString &path, float *previewLuminance, const SRAWLoadSettings &settings)
{
    float luminance = -1.0f;
    FIBITMAP *bitmap = nullptr;
    // 1. By content first, by extension second.
    FREE_IMAGE_FORMAT format = FiGetFileTypeU(path, 0);
    if (format == FIF_UNKNOWN)
        format = FiGetFIFFromFilenameU(path);
    // 2. Unknown or unreadable formats give null.
    if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format)) {
        if (format == FIF_JPEG) {
            // 3. FreeImage turns the picture while decoding; the mark keeps
            // ApplyExifOrientation from turning it a second time.
            bitmap = FiLoadU(FIF_JPEG, path, JPEG_ACCURATE | JPEG_EXIFROTATE);
            MarkBitmapUpright(bitmap);
        } else if (format == FIF_RAW) {
            // 4. The preview is decoded only when someone asked for its brightness.
            if (settings.m_pRAWjpgprvlumCheckBox && previewLuminance)
                luminance = previewLuminanceOf(path);
            bitmap = FiLoadU(FIF_RAW, path, RAW_DEFAULT);
        } else {
            // 5.
            bitmap = FiLoadU(format, path, 0);
        }
    }
    // 6.
    if (previewLuminance)
        *previewLuminance = luminance;
    return bitmap;
}

void ReadImageFileSize(const QString &path, int *width, int *height)
{
    if (path.isEmpty())
        return;
    FIBITMAP *bitmap = LoadImageToFiBitmap(path, nullptr, SRAWLoadSettings());
    ProgressUpdate(kLoadStep, 0.7f);
    if (!bitmap)
        return;
    if (width)
        *width = (int)FreeImage_GetWidth(bitmap);
    if (height)
        *height = (int)FreeImage_GetHeight(bitmap);
    FreeImage_Unload(bitmap);
}

namespace
{
// Steps 3. and 4. of a load. The user's image converts through the engine's
// bands and sets the luminance weights; any other picture converts on the
// calling thread and leaves them.
int loadInto(const QString &path, int width, int height, uint16_t *destination, int *fileWidth, int *fileHeight,
             const CLoadProgress &progress, bool userImage)
{
    const auto convert = [userImage](FIBITMAP *bitmap, uint16_t *output) {
        return userImage ? ConvertToRGB48(bitmap, output, true) : ConvertToRGB48Pixels(bitmap, output, false);
    };
    // 3.
    BitmapHandle bitmap(LoadImageToFiBitmap(path, nullptr, SRAWLoadSettings()));
    progress.report(0.7f);
    if (!bitmap)
        return -1;
    // 4.
    const int w = (int)FreeImage_GetWidth(bitmap.get());
    const int h = (int)FreeImage_GetHeight(bitmap.get());
    if (fileWidth)
        *fileWidth = w;
    if (fileHeight)
        *fileHeight = h;
    // A sample type the conversion refuses (32-bit integers, doubles,
    // complex values) did not load: the destination stays unwritten.
    if (w == width && h == height) {
        if (!convert(bitmap.get(), destination))
            return -1;
    } else {
        BitmapHandle rescaled(FreeImage_Rescale(bitmap.get(), width, height, FILTER_CATMULLROM));
        if (!rescaled)
            return -1;
        progress.report(0.9f);
        if (!convert(rescaled.get(), destination))
            return -1;
    }
    progress.report(0.99f);
    return MP_SUCCESS;
}
} // namespace

int LoadImageWithProgress(const QString &path, int width, int height, uint16_t *destination, int *fileWidth,
                          int *fileHeight, bool showProgress)
{
    // 1.
    const int check = checkArguments(path, width, height, destination);
    if (check != MP_SUCCESS)
        return check;
    // 2. (the scope reports 1.0 when it ends, after a failure too)
    const CLoadProgress progress(showProgress);
    return loadInto(path, width, height, destination, fileWidth, fileHeight, progress, true);
}

int LoadImagePixelsOnThisThread(const QString &path, int width, int height, uint16_t *destination)
{
    const int check = checkArguments(path, width, height, destination);
    if (check != MP_SUCCESS)
        return check;
    const CLoadProgress silent(false);
    return loadInto(path, width, height, destination, nullptr, nullptr, silent, false);
}

int LoadImageRGB8OnThisThread(const QString &path, int width, int height, uint8_t *destination)
{
    const int check = checkArguments(path, width, height, destination);
    if (check != MP_SUCCESS)
        return check;
    BitmapHandle bitmap(LoadImageToFiBitmap(path, nullptr, SRAWLoadSettings()));
    if (!bitmap)
        return -1;
    const unsigned bpp = FreeImage_GetBPP(bitmap.get());
    const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap.get());
    // An 8-bit RGB file of the asked size is copied as it is: the 16-bit
    // detour would widen every sample only to take its high byte back.
    if (FreeImage_GetImageType(bitmap.get()) == FIT_BITMAP && (bpp == 24 || bpp == 32) &&
        (colour == FIC_RGB || colour == FIC_RGBALPHA) && (int)FreeImage_GetWidth(bitmap.get()) == width &&
        (int)FreeImage_GetHeight(bitmap.get()) == height)
    {
        const size_t step = bpp / 8;
        for (int y = 0; y < height; ++y)
        {
            // FreeImage keeps the bottom row first.
            const BYTE *row = FreeImage_GetScanLine(bitmap.get(), height - 1 - y);
            uint8_t *out = destination + (size_t)y * (size_t)width * 3;
            for (int x = 0; x < width; ++x, row += step, out += 3)
            {
                out[0] = row[FI_RGBA_RED];
                out[1] = row[FI_RGBA_GREEN];
                out[2] = row[FI_RGBA_BLUE];
            }
        }
        return MP_SUCCESS;
    }
    bitmap.reset();
    const size_t samples = (size_t)width * (size_t)height * 3;
    std::unique_ptr<uint16_t[]> rgb16(new (std::nothrow) uint16_t[samples]);
    if (!rgb16)
        return -1;
    const CLoadProgress silent(false);
    const int loaded = loadInto(path, width, height, rgb16.get(), nullptr, nullptr, silent, false);
    if (loaded != MP_SUCCESS)
        return loaded;
    for (size_t i = 0; i < samples; ++i)
        destination[i] = (uint8_t)(rgb16[i] >> 8);
    return MP_SUCCESS;
}

int LoadImageToMask(const QString &path, int width, int height, uint16_t *mask)
{
    // 1.
    const int check = checkArguments(path, width, height, mask);
    if (check != MP_SUCCESS)
        return check;
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock rgb;
    rgb.acquire(pixels * 3 * sizeof(uint16_t));
    // 2.
    CLoadProgress progress(true);
    // 3.
    BitmapHandle bitmap(LoadImageToFiBitmap(path, nullptr, SRAWLoadSettings()));
    progress.report(0.7f);
    if (!bitmap || !rgb)
        return -1;
    // 4. Rescaled even at the same size, so the mask is always filtered alike.
    BitmapHandle rescaled(FreeImage_Rescale(bitmap.get(), width, height, FILTER_CATMULLROM));
    if (!rescaled)
        return -1;
    progress.report(0.9f);
    uint16_t *buffer = rgb.as<uint16_t>();
    // An unwritten work buffer would become the mask.
    if (!ConvertToRGB48(rescaled.get(), buffer, true))
        return -1;
    progress.report(0.97f);
    rescaled.reset();
    for (size_t i = 0; i < pixels; ++i) {
        const uint16_t *p = buffer + i * 3;
        mask[i] = (uint16_t)(((unsigned)p[0] + p[1] + p[2]) / 3);
    }
    progress.report(0.99f);
    return MP_SUCCESS;
}
