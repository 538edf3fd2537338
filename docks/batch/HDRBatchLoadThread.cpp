/*
 * Decodes one image file and hands over its bitmap. Construction takes the installed load step, or
 * LoadFile when none is set, and a fresh serial; RunTask then runs that step and keeps its result
 * in m_pBitmap. A step installed later reaches only threads constructed after it.
 */
#include "docks/batch/HDRBatchLoadThread.h"

#include "model/ImageLoader.h"
#include "model/imagefiles/ExifOrientation.h"
#include "model/imagefiles/FreeImagePaths.h"

#include <FreeImage.h>

#include <atomic>

namespace
{
// RAW_PREVIEW and JPEG_FAST share the value: a RAW file's embedded preview
// and a fast JPEG decode are enough for a 0.1-megapixel batch preview.
constexpr int kQuickLoad = 1;
static_assert(RAW_PREVIEW == kQuickLoad && JPEG_FAST == kQuickLoad);

HDRBatchLoadThread::LoadStep &InstalledStep()
{
    static HDRBatchLoadThread::LoadStep step;
    return step;
}

quint64 NextSerial()
{
    // Atomic, so threads constructed at the same time still get different numbers; the first is 1.
    static std::atomic<quint64> serial{0};
    return ++serial;
}
} // namespace

HDRBatchLoadThread::HDRBatchLoadThread(const QString &path, const SRAWLoadSettings &settings)
    : m_strFilePath(path), m_iSerial(NextSerial()), m_Settings(settings),
      m_Step(InstalledStep() ? InstalledStep() : LoadStep(&HDRBatchLoadThread::LoadFile))
{
}

HDRBatchLoadThread::~HDRBatchLoadThread()
{
    // Whoever takes the bitmap must set m_pBitmap to null, or this frees it under them.
    if (m_pBitmap)
        FreeImage_Unload(m_pBitmap);
}

void HDRBatchLoadThread::SetLoadStep(LoadStep step) { InstalledStep() = std::move(step); }

FIBITMAP *HDRBatchLoadThread::LoadFile(const QString &path, const SRAWLoadSettings &settings)
{
    // 1. and 2.
    const FREE_IMAGE_FORMAT format = ReadableImageFormat(path);
    if (format == FIF_UNKNOWN)
        return nullptr;
    // 3.
    const int flags = format == FIF_RAW || format == FIF_JPEG ? kQuickLoad : 0;
    FIBITMAP *bitmap = FiLoadU(format, path, flags);
    // 4.
    return ApplyExifOrientation(bitmap, settings);
}

void HDRBatchLoadThread::RunTask()
{
    // 5.
    m_pBitmap = m_Step(m_strFilePath, m_Settings);
}
