// Adding a history entry reads every entry file up to the index several
// times (the repeat check and the clean-up), so its cost grows with the
// index, which keeps counting removed entries, not with the entries left.
// The run adds project entries to a history of 350 valid entries (100
// projects, 250 images: each addition then removes the oldest project)
// under an index of 1,000 and of 10,000, against reading one entry.
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "extras/history/HistoryStore.h"
#include "mainwindow/HDRMainWindow.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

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
BENCHMARK(BM_AddHistoryEntry)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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
} // namespace

BENCHMARK_MAIN();
