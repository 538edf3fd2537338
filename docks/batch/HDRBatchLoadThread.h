// One file of the batch window's folder scan, decoded on a thread of its
// own. The thread only reads the file through FreeImage and turns the
// bitmap upright; the window takes the bitmap on the GUI thread once the
// thread has finished, and makes the batch exposure from it there.
#pragma once

#include "model/JoinableThread.h"
#include "model/imagefiles/RAWLoadSettings.h"

#include <QString>

#include <functional>

struct FIBITMAP;

class HDRBatchLoadThread : public CJoinableThread
{
public:
    // What the thread does with its file: a bitmap for the caller, or null.
    using LoadStep = std::function<FIBITMAP *(const QString &path, const SRAWLoadSettings &settings)>;

    // `settings` is the copy the scan took when it started; the thread
    // keeps its own. The load step installed now is the one it runs.
    HDRBatchLoadThread(const QString &path, const SRAWLoadSettings &settings);
    // Unloads a bitmap nobody took. The thread must not be running.
    ~HDRBatchLoadThread() override;

    // The program's load step: the format by content, else by name; RAW
    // files give their embedded preview and JPEGs decode fast (flag 1 for
    // both); then the EXIF turn when the settings ask for it.
    static FIBITMAP *LoadFile(const QString &path, const SRAWLoadSettings &settings);
    // Replaces the load step of threads made from now on; empty brings back
    // LoadFile. Tests hold the loads with it.
    static void SetLoadStep(LoadStep step);

    const QString m_strFilePath;
    // Set by the thread at its end; the window's from then on.
    FIBITMAP *m_pBitmap = nullptr;
    // Handed unchanged to the batch exposure's preparation.
    float m_fExposureValue = -1.0f;
    // Tells this thread's end apart from the end of a discarded thread that
    // happened to live at the same address.
    const quint64 m_iSerial;

protected:
    void RunTask() override;

private:
    const SRAWLoadSettings m_Settings;
    const LoadStep m_Step;
};
