#include "model/ImageLoader.h"

#include "model/imagefiles/ExifOrientation.h"
#include "model/imagefiles/FreeImagePaths.h"
#include "model/imagefiles/ImageFileLoad.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/ProgressService.h"
#include "model/Exposure.h"
#include "platform/RegularFile.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kImageLoadStep = 1;
constexpr int kImageLoadWaitSliceMs = 40;
constexpr int kMaxLoadWorkers = 16;

QString translated(const char *text)
{
    return QCoreApplication::translate("CImageLoader", text);
}
} // namespace

FIBITMAP *const CLoadThread::kReadableMarker = reinterpret_cast<FIBITMAP *>(1);

CLoadThread::CLoadThread(const QString &path, bool load, const SRAWLoadSettings &settings)
    : m_strFilePath(path), m_bLoad(load), m_Settings(settings)
{
}

QString CLoadThread::tr(const char *text)
{
    return QCoreApplication::translate("CLoadThread", text);
}

FREE_IMAGE_FORMAT ReadableImageFormat(const QString &path)
{
    // By content first, by name second. Something other than a regular file
    // (a FIFO or a device named "x.jpg") is no image by its name either.
    FREE_IMAGE_FORMAT format = FiGetFileTypeU(path, 0);
    const bool special = QFileInfo::exists(path) && !platform::IsRegularFile(path);
    if (format == FIF_UNKNOWN && !special)
        format = FiGetFIFFromFilenameU(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return FIF_UNKNOWN;
    return format;
}

QString ImageFileAccessProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return CLoadThread::tr(QT_TRANSLATE_NOOP("CLoadThread", "Datei nicht gefunden"));
    if (info.isDir() || !info.isReadable())
        return CLoadThread::tr(QT_TRANSLATE_NOOP(
            "CLoadThread", "Datei kann nicht gelesen werden (keine Leserechte oder keine Datei)"));
    return QString();
}

QString ImageFileProblem(const QString &path)
{
    // A missing file would pass as an image by its name alone, and its load
    // would fail later without a reason.
    if (const QString problem = ImageFileAccessProblem(path); !problem.isEmpty())
        return problem;
    if (ReadableImageFormat(path) == FIF_UNKNOWN)
        return CLoadThread::tr(QT_TRANSLATE_NOOP("CLoadThread", "Datei ist kein Bild"));
    return QString();
}

void CLoadThread::RunTask()
{
    // 1.
    if (const QString problem = ImageFileProblem(m_strFilePath); !problem.isEmpty()) {
        ProgressMessageText(kImageLoadStep, ExposureFileName(m_strFilePath) + QStringLiteral(": ") + problem, 2);
        return;
    }
    // 2.
    if (!m_bLoad) {
        m_pBitmap = kReadableMarker;
        return;
    }
    // 3.
    const double start = MP_TimerTicks();
    FIBITMAP *bitmap = LoadImageToFiBitmap(m_strFilePath, &m_fPreviewLuminance, m_Settings);
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("%8.2f ms       Load: %s\n", MP_TimerElapsedMs(start), qPrintable(m_strFilePath));
    // 4.
    m_pBitmap = ApplyExifOrientation(bitmap, m_Settings);
}

CImageLoader::CImageLoader(const SRAWLoadSettings &settings)
    : m_iMaxThreads(std::max(1, std::min(kMaxLoadWorkers, QThread::idealThreadCount()))), m_Settings(settings)
{
}

CImageLoader::~CImageLoader()
{
    Clear();
}

CLoadThread *CImageLoader::NewThread(const QString &path, bool load, const SRAWLoadSettings &settings)
{
    return new CLoadThread(path, load, settings);
}

void CImageLoader::AddFile(const QString &path, bool load)
{
    m_vThreads.push_back(NewThread(path, load, m_Settings));
}

bool CImageLoader::HasUnstartedThreads() const
{
    return std::any_of(m_vThreads.begin(), m_vThreads.end(),
                       [](const CLoadThread *t) { return !t->isRunning() && !t->isFinished(); });
}

void CImageLoader::Run()
{
    // 1.
    ProgressRegisterStep(kImageLoadStep, false);
    ProgressMessageText(kImageLoadStep, translated(QT_TRANSLATE_NOOP("CImageLoader", "Ladevorgang")), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
    const float count = (float)m_vThreads.size();
    auto finishedCount = [this]() {
        return (int)std::count_if(m_vThreads.begin(), m_vThreads.end(),
                                  [](const CLoadThread *t) { return t->isFinished(); });
    };
    // 2.
    while (!m_vThreads.empty()) {
        const int finishedBefore = finishedCount();
        if (finishedBefore == (int)m_vThreads.size())
            break;
        std::vector<CLoadThread *> group;
        for (CLoadThread *thread : m_vThreads) {
            if (thread->isRunning() || thread->isFinished())
                continue;
            const QString name = ExposureFileName(thread->m_strFilePath);
            ProgressMessageText(kImageLoadStep,
                                (thread->m_bLoad ? translated(QT_TRANSLATE_NOOP("CImageLoader", "Lade Bild")) : translated(QT_TRANSLATE_NOOP("CImageLoader", "Prüfe Datei"))) +
                                    QStringLiteral(": ") + name,
                                0);
            thread->start(QThread::InheritPriority);
            group.push_back(thread);
            if ((int)group.size() >= m_iMaxThreads)
                break;
        }
        // Every thread of the group is waited for and counted, also one that
        // ended before its turn, so the step reaches its end with the last.
        // The waits go in slices, each ending in a progress report: the
        // progress window is painted from those reports while the caller
        // keeps the event loop from running, so one long decode would leave
        // it an unpainted box.
        for (CLoadThread *thread : group) {
            while (!thread->JoinFor(kImageLoadWaitSliceMs))
                ProgressMessage(kImageLoadStep, (float)finishedCount() / count);
            ProgressMessage(kImageLoadStep, (float)finishedCount() / count);
        }
        // A thread the system refused to start never finishes: its file
        // stays without a result instead of the loop waiting forever.
        if (finishedCount() == finishedBefore)
            break;
    }
    // 3.
    for (CLoadThread *thread : m_vThreads) {
        m_vBitmaps.push_back(thread->isFinished() ? thread->m_pBitmap : nullptr);
        m_vPreviewLuminances.push_back(thread->isFinished() ? thread->m_fPreviewLuminance : -1.0f);
    }
    // 4.
    for (CLoadThread *thread : m_vThreads)
        delete thread;
    m_vThreads.clear();
}

void CImageLoader::Clear()
{
    for (CLoadThread *thread : m_vThreads) {
        thread->Join();
        delete thread;
    }
    m_vThreads.clear();
    m_vBitmaps.clear();
    m_vPreviewLuminances.clear();
}
