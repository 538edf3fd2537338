// The parallel image loader: groups of the worker limit each waited for as a
// whole, results in the order the files were added whatever order the
// threads finish in, check mode, and the settings copy the threads read.
#include "model/imagefiles/FreeImagePaths.h"
#include "model/ImageLoader.h"
#include "tests/model/ExposureFixtures.h"

#include <FreeImage.h>

#include <QFile>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>

namespace ImageLoader_test
{
using namespace exposuretest;

namespace
{
// Shared script of the scripted threads: a log of starts (+i) and ends (-i),
// and within each group the order in which its threads may end.
struct SScript
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> log;
    std::vector<int> finishOrder; // thread indices, group after group
    size_t nextToFinish = 0;
    int limit = 1;
    int fileCount = 0;

    // True once every thread of `index`'s group has started.
    bool GroupStarted(int index) const
    {
        const int first = index / limit * limit;
        const int size = std::min(limit, fileCount - first);
        return std::count_if(log.begin(), log.end(), [&](int v) { return v > first && v <= first + size; }) == size;
    }
    bool orientationBoxes[32] = {};
};

class CScriptedThread : public CLoadThread
{
public:
    CScriptedThread(SScript &script, int index, const QString &path, const SRAWLoadSettings &settings)
        : CLoadThread(path, true, settings), m_Script(script), m_iIndex(index)
    {
    }

protected:
    void RunTask() override
    {
        std::unique_lock<std::mutex> lock(m_Script.mutex);
        m_Script.log.push_back(m_iIndex + 1);
        m_Script.orientationBoxes[m_iIndex] = m_Settings.m_pOrientationCheckBox;
        m_Script.changed.notify_all();
        // Ends only in its scripted turn once its whole group started (a
        // group of the limit is under way together); the time limit keeps a faulty
        // loader from hanging the test (the log then shows the fault).
        m_Script.changed.wait_for(lock, std::chrono::seconds(10), [this] {
            return m_Script.GroupStarted(m_iIndex) && m_Script.finishOrder[m_Script.nextToFinish] == m_iIndex;
        });
        ++m_Script.nextToFinish;
        m_Script.log.push_back(-(m_iIndex + 1));
        // A recognisable pointer that is never unloaded.
        m_pBitmap = reinterpret_cast<FIBITMAP *>(uintptr_t(0x1000 + m_iIndex));
        m_fPreviewLuminance = float(m_iIndex) / 100.0f;
        m_Script.changed.notify_all();
    }

private:
    SScript &m_Script;
    int m_iIndex;
};

class CScriptedLoader : public CImageLoader
{
public:
    CScriptedLoader(SScript &script, const SRAWLoadSettings &settings) : CImageLoader(settings), m_Script(script) {}

protected:
    CLoadThread *NewThread(const QString &path, bool load, const SRAWLoadSettings &settings) override
    {
        (void)load;
        return new CScriptedThread(m_Script, m_iAdded++, path, settings);
    }

private:
    SScript &m_Script;
    int m_iAdded = 0;
};

// A load that takes a while, as a large photo's decode does.
class CSlowThread : public CLoadThread
{
public:
    explicit CSlowThread(const QString &path) : CLoadThread(path, true, SRAWLoadSettings()) {}

protected:
    void RunTask() override { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }
};

class CSlowLoader : public CImageLoader
{
public:
    CSlowLoader() : CImageLoader(SRAWLoadSettings()) {}

protected:
    CLoadThread *NewThread(const QString &path, bool, const SRAWLoadSettings &) override
    {
        return new CSlowThread(path);
    }
};

FIBITMAP *MakeGrey(int width, int height)
{
    FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y)
        std::fill_n(FreeImage_GetScanLine(bitmap, y), width * 3, BYTE(100));
    return bitmap;
}

bool SaveFile(FREE_IMAGE_FORMAT format, FIBITMAP *bitmap, const QString &path)
{
    const bool ok = FiSaveU(format, bitmap, path, 0);
    FreeImage_Unload(bitmap);
    return ok;
}

bool WriteText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("not a picture\n") > 0;
}

std::vector<QString> TextsOf(const testsupport::ProgressRecorder &recorder, int severity)
{
    std::vector<QString> texts;
    for (const auto &m : recorder.m_messages)
        if (m.severity == severity && !m.text.isEmpty())
            texts.push_back(m.text);
    return texts;
}
} // namespace

TEST_F(ExposureTest, LoaderStartsInGroupsAndKeepsTheAddOrder)
{
    SScript script;
    constexpr int kFiles = 20, kLimit = 8;
    script.limit = kLimit;
    script.fileCount = kFiles;
    // Each group's threads end in a shuffled order of their own.
    std::mt19937 random(7);
    for (int first = 0; first < kFiles; first += kLimit) {
        std::vector<int> group(std::min(kLimit, kFiles - first));
        std::iota(group.begin(), group.end(), first);
        std::shuffle(group.begin(), group.end(), random);
        script.finishOrder.insert(script.finishOrder.end(), group.begin(), group.end());
    }
    script.finishOrder.push_back(-1); // past the last one

    SRAWLoadSettings settings;
    settings.m_pOrientationCheckBox = false;
    CScriptedLoader loader(script, settings);
    settings.m_pOrientationCheckBox = true; // the window changes after the loader was made
    loader.m_iMaxThreads = kLimit;
    for (int i = 0; i < kFiles; ++i)
        loader.AddFile(QStringLiteral("folder/img%1.tif").arg(i), true);
    EXPECT_TRUE(loader.HasUnstartedThreads());
    loader.Run();
    EXPECT_FALSE(loader.HasUnstartedThreads());

    // Starts 8, 8, 4: every start of a group comes after every end of the
    // group before, and the ends follow the script.
    std::vector<int> expected;
    for (int first = 0, k = 0; first < kFiles; first += kLimit) {
        const int size = std::min(kLimit, kFiles - first);
        std::vector<int> starts(script.log.begin() + 2 * first, script.log.begin() + 2 * first + size);
        std::sort(starts.begin(), starts.end());
        for (int i = 0; i < size; ++i)
            EXPECT_EQ(starts[i], first + i + 1) << "group starting at " << first;
        for (int i = 0; i < size; ++i, ++k)
            EXPECT_EQ(script.log[2 * first + size + i], -(script.finishOrder[k] + 1)) << "group starting at " << first;
    }
    ASSERT_EQ(script.log.size(), size_t(2 * kFiles));

    ASSERT_EQ(loader.m_vBitmaps.size(), size_t(kFiles));
    for (int i = 0; i < kFiles; ++i) {
        EXPECT_EQ(loader.m_vBitmaps[i], reinterpret_cast<FIBITMAP *>(uintptr_t(0x1000 + i)));
        EXPECT_FLOAT_EQ(loader.m_vPreviewLuminances[i], float(i) / 100.0f);
        EXPECT_FALSE(script.orientationBoxes[i]) << "threads read the copy taken with the loader";
    }
    // 1 + 8 + 8 + 4 starts announced, and progress after each wait.
    const std::vector<QString> infos = TextsOf(progress, 0);
    EXPECT_EQ(infos.size(), size_t(1 + kFiles));
    EXPECT_EQ(infos.front(), QString("Ladevorgang"));
    EXPECT_EQ(infos[1], QString("Lade Bild: img0.tif"));
    EXPECT_FLOAT_EQ(progress.m_messages.back().progress, 1.0f);
}

// The progress window is painted from the reports, so a long load keeps
// reporting while it waits instead of once at its end.
TEST_F(ExposureTest, LoaderReportsWhileALongLoadRuns)
{
    CSlowLoader loader;
    loader.AddFile(QStringLiteral("folder/large.jpg"), true);
    loader.Run();
    const auto during = std::count_if(progress.m_messages.begin(), progress.m_messages.end(),
                                      [](const auto &m) { return m.text.isEmpty() && m.progress == 0.0f; });
    EXPECT_GE(during, 2);
    EXPECT_FLOAT_EQ(progress.m_messages.back().progress, 1.0f);
}

TEST_F(ExposureTest, LoaderChecksAndLoadsRealFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("a.png"), text = dir.filePath("notes.txt"), tiff = dir.filePath("b.tif");
    ASSERT_TRUE(SaveFile(FIF_PNG, MakeGrey(6, 4), png));
    ASSERT_TRUE(WriteText(text));
    ASSERT_TRUE(SaveFile(FIF_TIFF, MakeGrey(3, 5), tiff));
    // Named as images, and no images to read: each says why.
    const QString missing = dir.filePath("gone.jpg"), folder = dir.filePath("folder.jpg");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));

    // Check mode: the marker for images, null for the rest.
    CImageLoader check{SRAWLoadSettings()};
    for (const QString &file : {png, text, tiff, missing, folder})
        check.AddFile(file, false);
    check.Run();
    ASSERT_EQ(check.m_vBitmaps.size(), 5u);
    EXPECT_EQ(check.m_vBitmaps[0], CLoadThread::kReadableMarker);
    EXPECT_EQ(check.m_vBitmaps[1], nullptr);
    EXPECT_EQ(check.m_vBitmaps[2], CLoadThread::kReadableMarker);
    EXPECT_EQ(check.m_vBitmaps[3], nullptr) << "a missing file is no image by its name alone";
    EXPECT_EQ(check.m_vBitmaps[4], nullptr);
    // The threads run side by side: their reports come in any order.
    std::vector<QString> reasons = TextsOf(progress, 2);
    std::sort(reasons.begin(), reasons.end());
    EXPECT_EQ(reasons, (std::vector<QString>{"folder.jpg: Datei kann nicht gelesen werden (keine Leserechte oder "
                                             "keine Datei)",
                                             "gone.jpg: Datei nicht gefunden", "notes.txt: Datei ist kein Bild"}));
    const std::vector<QString> checks = TextsOf(progress, 0);
    EXPECT_NE(std::find(checks.begin(), checks.end(), QString("Prüfe Datei: a.png")), checks.end());

    // Load mode: the bitmaps themselves, in order.
    progress.m_messages.clear();
    CImageLoader load{SRAWLoadSettings()};
    for (const QString &file : {png, text, tiff})
        load.AddFile(file, true);
    load.Run();
    ASSERT_EQ(load.m_vBitmaps.size(), 3u);
    ASSERT_NE(load.m_vBitmaps[0], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(load.m_vBitmaps[0]), 6u);
    EXPECT_EQ(load.m_vBitmaps[1], nullptr);
    ASSERT_NE(load.m_vBitmaps[2], nullptr);
    EXPECT_EQ(FreeImage_GetHeight(load.m_vBitmaps[2]), 5u);
    EXPECT_EQ(load.m_vPreviewLuminances, (std::vector<float>{-1.0f, -1.0f, -1.0f}));
    const std::vector<QString> infos = TextsOf(progress, 0);
    EXPECT_NE(std::find(infos.begin(), infos.end(), QString("Lade Bild: notes.txt")), infos.end());
    for (FIBITMAP *bitmap : load.m_vBitmaps)
        if (bitmap)
            FreeImage_Unload(bitmap);
}

} // namespace ImageLoader_test
