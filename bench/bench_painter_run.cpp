// One painting run's preparation and end on a 24-megapixel result (the
// painter window's Init and ReleaseData, the first run, so the masks are
// made too), against one plain copy of the result: time and the peak of the
// resident memory each adds. The masks are made without being touched, so
// the 56 unpainted masks must not become resident; the memory still
// resident after the run says whether they did.
#include "bench/BenchResultHost.h"
#include "bench/BenchSupport.h"
#include "gui/toolkit/DialogRunner.h"
#include "selectivepainter/SelectivePainter.h"

#include <benchmark/benchmark.h>

#include <QDialog>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace bench_painter_run
{
namespace
{
// The series image is the result as well, as after a merge without
// post-processing.
class CPainterRunHost : public CBenchResultHost
{
public:
    const uint16_t *GetSeriesImage(int &width, int &height) override { return GetCurrentResultImage(width, height); }
};

// A failure's message box must not wait for a click.
class CPainterRunRejectingRunner : public IDialogRunner
{
public:
    int Run(QDialog &) override
    {
        ++m_iRuns;
        return QDialog::Rejected;
    }
    int m_iRuns = 0;
};

// A value of /proc/self/status in MB ("VmRSS", "VmHWM").
double PainterRunStatusMB(const char *key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::stod(line.substr(prefix.size())) / 1024.0; // kB
    return 0.0;
}

// The peak of the resident memory starts again from the current one, so
// each case measures its own peak.
void PainterRunResetPeak()
{
    if (FILE *file = std::fopen("/proc/self/clear_refs", "w"))
    {
        std::fputs("5", file);
        std::fclose(file);
    }
}

void BM_PainterRunInitAndRelease(benchmark::State &state)
{
    BenchEnsureEngine();
    CPainterRunHost host;
    CPainterRunRejectingRunner runner;
    IDialogRunner::Install(&runner);
    // The result is resident before the measurement, as in the program.
    benchmark::DoNotOptimize(BenchPhotoRGB16().data());
    std::unique_ptr<CSelectivePainter> window;
    {
        CQuietStdout quiet;
        window = std::make_unique<CSelectivePainter>(nullptr);
    }
    const double before = PainterRunStatusMB("VmRSS");
    PainterRunResetPeak();
    bool prepared = false;
    for (auto _ : state)
    {
        CQuietStdout quiet;
        prepared = window->Init(-1);
        window->ReleaseData();
    }
    state.counters["peakAddedMB"] = PainterRunStatusMB("VmHWM") - before;
    state.counters["residentAfterMB"] = PainterRunStatusMB("VmRSS") - before;
    state.counters["prepared"] = prepared && runner.m_iRuns == 0 ? 1 : 0;
    {
        CQuietStdout quiet;
        window.reset();
    }
    IDialogRunner::Install(nullptr);
}
BENCHMARK(BM_PainterRunInitAndRelease)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PlainCopyOfTheResult(benchmark::State &state)
{
    const std::vector<uint16_t> &photo = BenchPhotoRGB16();
    const size_t bytes = photo.size() * sizeof(uint16_t);
    const double before = PainterRunStatusMB("VmRSS");
    PainterRunResetPeak();
    for (auto _ : state)
    {
        std::vector<uint16_t> copy(photo.size());
        std::memcpy(copy.data(), photo.data(), bytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.counters["peakAddedMB"] = PainterRunStatusMB("VmHWM") - before;
    state.counters["copyMB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PlainCopyOfTheResult)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
} // namespace

} // namespace bench_painter_run
