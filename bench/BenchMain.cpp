// The main of every grouped benchmark program. The program's CMake target
// says what its benchmarks need before they run:
// - VORNEL_BENCH_WIDGETS: a QApplication (widgets, pixmaps and fonts) on the
//   offscreen platform, so no display is needed;
// - VORNEL_BENCH_SERIES: a QGuiApplication on the offscreen platform (the
//   exposures' pixmaps), the options' defaults from a store in a temporary
//   folder rather than the user's options.ini, and the engine started;
// - neither: no Qt application, as the engine's benchmarks need none.
#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>

#if defined(VORNEL_BENCH_WIDGETS)
#include <QApplication>
#elif defined(VORNEL_BENCH_SERIES)
#include "gui/toolkit/Options.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#endif

namespace
{
int RunBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
#if defined(VORNEL_BENCH_WIDGETS)
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarks(argc, argv);
#elif defined(VORNEL_BENCH_SERIES)
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    COptionsFileStore options(QDir(folder.path()).filePath(QStringLiteral("options.ini")));
    IOptions::Install(&options);
    BenchEnsureEngine();
    const int result = RunBenchmarks(argc, argv);
    IOptions::Install(nullptr);
    return result;
#else
    return RunBenchmarks(argc, argv);
#endif
}
