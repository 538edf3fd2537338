// The parallel image loader: one thread per file, run in groups of at most
// the worker limit, each group waited for as a whole before the next starts.
// A thread either loads its file (turned upright by its EXIF orientation
// when the settings ask for it) or only checks that it is a readable image.
// The threads read a copy of the RAW development settings taken when the
// loader was made, never the window, so any thread may own a loader.
#pragma once

#include "model/JoinableThread.h"
#include "model/imagefiles/RAWLoadSettings.h"

#include <QString>
#include <QThread>

#include <vector>

#include <FreeImage.h>

// The FreeImage format of the file: by its content, else by its name (not
// for something other than a regular file); FIF_UNKNOWN when there is none
// or FreeImage cannot read it.
FREE_IMAGE_FORMAT ReadableImageFormat(const QString &path);
// Why `path` cannot be loaded as an image, in the running language (context
// "CLoadThread"): it is missing, it cannot be read (no permission, a folder)
// or it is no image the library reads. Empty for a readable image file.
QString ImageFileProblem(const QString &path);
// Only the first two: the file is missing or cannot be read.
QString ImageFileAccessProblem(const QString &path);

class CLoadThread : public CJoinableThread
{
public:
    // What a check-mode thread answers for a readable image. Not a bitmap:
    // never unload it.
    static FIBITMAP *const kReadableMarker;

    CLoadThread(const QString &path, bool load, const SRAWLoadSettings &settings);
    static QString tr(const char *text);

    QString m_strFilePath;
    bool m_bLoad;
    // After run: the loaded bitmap (the loader's until collected), null when
    // the file is not a readable image or did not load; kReadableMarker in
    // check mode for a readable image.
    FIBITMAP *m_pBitmap = nullptr;
    // Mean luminance of a RAW file's embedded preview, -1 unknown.
    float m_fPreviewLuminance = -1.0f;

protected:
    void RunTask() override;

    const SRAWLoadSettings m_Settings;
};

class CImageLoader
{
public:
    explicit CImageLoader(const SRAWLoadSettings &settings);
    virtual ~CImageLoader();
    CImageLoader(const CImageLoader &) = delete;
    CImageLoader &operator=(const CImageLoader &) = delete;

    // Appends a thread for the file (not started).
    void AddFile(const QString &path, bool load);
    // Runs every thread, collects the results in AddFile order into
    // m_vBitmaps and m_vPreviewLuminances (the caller owns the bitmaps from
    // then on) and destroys the threads.
    void Run();
    // True while a thread in the list has neither run nor finished.
    bool HasUnstartedThreads() const;
    // Destroys the remaining threads and empties the lists; bitmaps are not
    // unloaded.
    void Clear();

    // Threads started per group: min(16, ideal thread count), at least 1.
    int m_iMaxThreads;
    std::vector<FIBITMAP *> m_vBitmaps;
    std::vector<float> m_vPreviewLuminances;

protected:
    // The thread for one file; tests return scripted threads.
    virtual CLoadThread *NewThread(const QString &path, bool load, const SRAWLoadSettings &settings);

    std::vector<CLoadThread *> m_vThreads; // owned
    const SRAWLoadSettings m_Settings;
};
