// The history's two costs. Adding an entry reads every entry file the
// folder holds several times (the repeat check and the clean-up); the
// numbers in between, which the index keeps counting after their entries
// were removed, cost nothing, since the folder is listed rather than every
// number tried: the run adds project entries to a history of 350 valid
// entries (100 projects, 250 images: each addition then removes the oldest
// project) under an index of 1,000, 10,000 and 1,000,000, against reading
// one entry.
// And one frame of the browser at 1728 x 864 with eleven cached thumbnails
// and a hovered entry, against a frame of the background, text and
// timeline only (no entries).
#include "app/desktop/DesktopFunctions.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "extras/history/HDRHistoryView.h"
#include "extras/history/HistoryStore.h"
#include "mainwindow/HDRMainWindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

namespace bench_history_store
{
namespace
{
constexpr int kProjects = HistoryStore::kMaxProjectEntries;
constexpr int kImages = HistoryStore::kMaxImageEntries;

// The home folder of the run: the history is written below it, never below
// the user's own.
QTemporaryDir &Home()
{
    static QTemporaryDir home;
    static const bool set = qputenv("HOME", home.path().toLocal8Bit());
    (void)set;
    return home;
}

QString Touch(const QString &path)
{
    QFile file(path);
    (void)file.open(QIODevice::WriteOnly);
    return path;
}

// 350 valid entries spread over the numbers up to `index`, the rest of the
// numbers removed long ago.
void SeedHistory(int index)
{
    const QString home = Home().path() + QStringLiteral("/");
    QDir(HDRMainWindow::HistoryFolder()).removeRecursively();
    QDir().mkpath(HDRMainWindow::HistoryFolder());
    HistoryStore::WriteHistoryIndex(index);
    const QString image = Touch(home + QStringLiteral("image.jpg"));
    const int valid = kProjects + kImages;
    for (int k = 0; k < valid; ++k)
    {
        const int n = index - valid + 1 + k;
        QSettings entry(HistoryStore::EntryFilePath(n), QSettings::IniFormat);
        entry.setValue(QStringLiteral("IsProject"), k < kProjects);
        entry.setValue(QStringLiteral("ProductFamily"), 1);
        entry.setValue(QStringLiteral("ProjectPath"), Touch(home + QStringLiteral("p%1.vornelProject").arg(k)));
        entry.setValue(QStringLiteral("Images"), 1);
        entry.setValue(QStringLiteral("ImagePath_00000"), image);
    }
}

void BM_AddHistoryEntry(benchmark::State &state)
{
    const int index = int(state.range(0));
    SeedHistory(index);
    // Recording as in the program's normal run (the engine is not started
    // here, which would set the flags).
    MP_UI_SetBatchMode(0);
    MP_UI_SetHistoryEnabled(1);
    SHistorySource source;
    source.isProject = true;
    source.projectPath = Touch(Home().path() + QStringLiteral("/new.vornelProject"));
    // The clean-up's lines would drown the report.
    std::ostringstream quiet;
    std::streambuf *out = std::cout.rdbuf(quiet.rdbuf());
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(HistoryStore::AddHistoryEntry(source));
        quiet.str({});
    }
    std::cout.rdbuf(out);
    state.counters["index"] = double(HDRMainWindow::ReadHistoryIndex());
}
BENCHMARK(BM_AddHistoryEntry)->Arg(1000)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The baseline: what one entry of the browser's list costs to read.
void BM_ReadOneEntry(benchmark::State &state)
{
    SeedHistory(1000);
    const QString entry = HistoryStore::EntryFilePath(1000);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(HDRMainWindow::IsHistoryEntryFileValid(entry));
        benchmark::DoNotOptimize(HistoryStore::ReadHistoryEntryDateTime(entry));
    }
}
BENCHMARK(BM_ReadOneEntry)->Unit(benchmark::kMicrosecond);

class CFixedScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return QRect(0, 0, 1920, 1040); }
};

// `entries` image entries with 400 x 300 thumbnails, the strip standing in
// the middle of them and the mouse on the middle item.
void BM_HistoryFrame(benchmark::State &state)
{
    const int entries = int(state.range(0));
    static CFixedScreen screen;
    IDesktopScreen::Install(&screen);
    const QString home = Home().path() + QStringLiteral("/");
    QDir(HDRMainWindow::HistoryFolder()).removeRecursively();
    QDir().mkpath(HDRMainWindow::HistoryFolder());
    QImage picture(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 400, y * 255 / 300, 128));
    for (int n = 1; n <= entries; ++n)
    {
        QSettings entry(HistoryStore::EntryFilePath(n), QSettings::IniFormat);
        entry.setValue(QStringLiteral("IsProject"), false);
        entry.setValue(QStringLiteral("ProductFamily"), 1);
        entry.setValue(QStringLiteral("Images"), 1);
        entry.setValue(QStringLiteral("ImagePath_00000"), Touch(home + QStringLiteral("i%1.jpg").arg(n)));
        entry.setValue(QStringLiteral("Width"), 6000);
        entry.setValue(QStringLiteral("Height"), 4000);
        picture.save(HistoryStore::ThumbnailFilePath(n), "PNG");
    }
    HistoryStore::WriteHistoryIndex(entries);
    HDRHistoryView view(nullptr);
    view.ResetView();
    const float middle = float(entries / 2);
    view.m_Navigator.m_Images.shown = view.m_Navigator.m_Images.target = middle;
    const SStripItem item = StripPlacement(0, middle, view.m_iViewWidth, view.m_iViewHeight, 400, 300, -1, -1);
    view.m_pViewArea->m_ptCurrent = QPoint(view.m_iViewWidth / 2, int(item.K) - 2);
    view.calcView(); // fills the cache
    for (auto _ : state)
        view.calcView();
    state.counters["hovered"] = view.m_strHoveredEntry.isEmpty() ? 0.0 : 1.0;
    IDesktopScreen::Install(nullptr);
}
BENCHMARK(BM_HistoryFrame)->Arg(11)->Arg(0)->Unit(benchmark::kMillisecond);
} // namespace

} // namespace bench_history_store
