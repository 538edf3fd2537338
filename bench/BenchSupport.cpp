#include "bench/BenchSupport.h"

#include "engine/pipeline/MP_EngineStart.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/start/MP_Engine.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>

const std::vector<uint16_t> &BenchNoiseRGB16()
{
    static const std::vector<uint16_t> image = [] {
        std::vector<uint16_t> v(kBenchValues);
        uint32_t s = 12345;
        for (uint16_t &x : v) {
            s = s * 1664525u + 1013904223u;
            x = uint16_t(s >> 16); // the high bits: the low bits of an LCG cycle quickly
        }
        return v;
    }();
    return image;
}

void RunPlainCopy(benchmark::State &state, const void *src, size_t bytes)
{
    std::vector<unsigned char> dst(bytes); // zero-filled: first touch of the pages stays out of timing
    for (auto _ : state) {
        std::memcpy(dst.data(), src, bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(bytes));
}

CBenchThreads::CBenchThreads(int count) : m_iSaved(MP_UI_GetThreadCount())
{
    MP_UI_SetThreadCount(count);
}

CBenchThreads::~CBenchThreads()
{
    MP_UI_SetThreadCount(m_iSaved);
}

void BenchStartEngine()
{
    static const bool started = [] {
        MP_RegisterEngineStartHooks();
        MP_UI_Init(nullptr, QThread::idealThreadCount(), 1920, 1080);
        MP_UI_SetDebugLevel(0);
        return true;
    }();
    (void)started;
}
