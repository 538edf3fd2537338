// What the LUT tests share: small MP_Lut3D tables built from the documented
// layout (red index fastest, grid index k stands for k / (N - 1)), and a
// fixture that keeps the engine quiet and restores its thread count.
#pragma once

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace luttest
{

using Table = std::vector<float>;

inline size_t entryIndex(int n, int r, int g, int b)
{
    return (((size_t)b * n + g) * n + r) * 3;
}

// Entry (r, g, b) = f(r / (N - 1), g / (N - 1), b / (N - 1)).
template <class F> Table makeTable(int n, F f)
{
    Table t((size_t)n * n * n * 3);
    const float last = n > 1 ? (float)(n - 1) : 1.0f;
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r)
                f((float)r / last, (float)g / last, (float)b / last, &t[entryIndex(n, r, g, b)]);
    return t;
}

inline Table identityTable(int n)
{
    return makeTable(n, [](float r, float g, float b, float *e) { e[0] = r, e[1] = g, e[2] = b; });
}

// Entries from a fixed-seed LCG in -0.1..1.1: tables from files stray
// slightly outside 0..1.
inline Table noiseTable(int n, uint32_t seed)
{
    Table t((size_t)n * n * n * 3);
    for (float &v : t) {
        seed = seed * 1664525u + 1013904223u;
        v = (float)(seed >> 8) / 16777216.0f * 1.2f - 0.1f;
    }
    return t;
}

class LutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_iThreads = MP_UI_GetThreadCount();
        m_iDebug = MP_UI_GetDebugLevel();
        MP_UI_SetDebugLevel(0);
    }
    void TearDown() override
    {
        MP_UI_SetThreadCount(m_iThreads);
        MP_UI_SetDebugLevel(m_iDebug);
    }

private:
    int m_iThreads = 1;
    int m_iDebug = 0;
};

} // namespace luttest
