// The host filter plug-in's transfer of a 24 MP 16-bit RGB image through the
// in-memory test host, both ways, against writing and reading the same bytes
// in 6000-byte chunks (the converter's chunk of 1000 pixels) with no host and
// no conversion. The difference is what the per-chunk host requests and the
// conversions cost.
#include "platform/filterhost/TestHost.h"
#include "plugin/FilterPlugin.h"
#include "plugin/TempFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench_plugin_transfer
{
namespace
{

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

std::string TempPath()
{
    const char *folder = std::getenv("TMPDIR");
    return std::string(folder ? folder : "/tmp") + "/vornel-bench-plugin.ppm";
}

filterhost::CTestHost &Host()
{
    static filterhost::CTestHost host(filterhost::kModeRGB48, kWidth, kHeight, 3, 16);
    return host;
}

void BM_ExportThroughHost(benchmark::State &state)
{
    const std::string path = TempPath();
    filterhost::CTestHost &host = Host();
    for (auto _ : state) {
        CFilterPlugin plugin;
        plugin.m_pFilterRecord = &host.Record();
        host.BigDocument().pluginUsing32BitCoordinates = 1;
        plugin.m_iExportFile = CreateTempFileForWrite(path.c_str());
        benchmark::DoNotOptimize(plugin.WriteExportImage());
        CloseTempFile(plugin.m_iExportFile);
    }
    state.SetBytesProcessed(state.iterations() * int64_t{kWidth} * kHeight * 6);
}

void BM_ImportThroughHost(benchmark::State &state)
{
    const std::string path = TempPath();
    filterhost::CTestHost &host = Host();
    for (auto _ : state) {
        CFilterPlugin plugin;
        plugin.m_pFilterRecord = &host.Record();
        host.BigDocument().pluginUsing32BitCoordinates = 1;
        plugin.m_iImportFile = OpenTempFileForRead(path.c_str());
        benchmark::DoNotOptimize(plugin.ReadImportImage());
        host.Commit();
        CloseTempFile(plugin.m_iImportFile);
    }
    state.SetBytesProcessed(state.iterations() * int64_t{kWidth} * kHeight * 6);
}

void BM_PlainChunkWrite(benchmark::State &state)
{
    const std::string path = TempPath() + ".plain";
    std::vector<char> chunk(6000, 'x');
    for (auto _ : state) {
        int file = CreateTempFileForWrite(path.c_str());
        for (int i = 0; i < kWidth * kHeight / 1000; ++i)
            WriteTempFile(file, chunk.data(), chunk.size());
        CloseTempFile(file);
    }
    state.SetBytesProcessed(state.iterations() * int64_t{kWidth} * kHeight * 6);
}

void BM_PlainChunkRead(benchmark::State &state)
{
    const std::string path = TempPath() + ".plain";
    std::vector<char> chunk(6000);
    for (auto _ : state) {
        int file = OpenTempFileForRead(path.c_str());
        for (int i = 0; i < kWidth * kHeight / 1000; ++i)
            ReadTempFile(file, chunk.data(), chunk.size());
        CloseTempFile(file);
    }
    state.SetBytesProcessed(state.iterations() * int64_t{kWidth} * kHeight * 6);
}

// Writes come first: the reads use their files.
BENCHMARK(BM_ExportThroughHost)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportThroughHost)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainChunkWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainChunkRead)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace bench_plugin_transfer
