// The main of a benchmark whose subjects are widgets: one QApplication on the
// offscreen platform, so no display is needed.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

// Expands to a whole main, so use it once per program, at global scope. The platform is set before
// QApplication is constructed, because Qt picks its platform plugin there, and it replaces any
// value from the environment. QApplication takes its own options out of argv first, and the
// benchmark library parses the rest. No event loop is started, so posted events wait until a
// benchmark processes them.
#define VORNEL_BENCHMARK_WIDGETS_MAIN()                                                                                \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                                       \
        QApplication application(argc, argv);                                                                          \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
