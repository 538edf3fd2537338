/*
 * Decides whether a worker may take its AVX2 or AVX-512 path by joining a processor query with a
 * switch that can change at run time. The AVX-512 answer includes the AVX2 one, so clearing the
 * AVX2 switch turns both off.
 */
#include "engine/runtime/core/MP_Simd.h"

#include <atomic>

namespace
{
std::atomic<bool> s_allowed{true};
std::atomic<bool> s_allowed512{true};

bool detect()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

bool detect512()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
#else
    return false;
#endif
}
} // namespace

bool MP_CpuHasAvx2()
{
    // The static is initialised once, even when several threads make the first call together.
    static const bool has = detect();
    return has;
}

bool MP_UseAvx2()
{
    // Relaxed order is enough because the flag publishes no other data.
    return s_allowed.load(std::memory_order_relaxed) && MP_CpuHasAvx2();
}

void MP_SetAvx2Allowed(bool allowed)
{
    s_allowed.store(allowed, std::memory_order_relaxed);
}

bool MP_CpuHasAvx512()
{
    static const bool has = detect512();
    return has;
}

bool MP_UseAvx512()
{
    return s_allowed512.load(std::memory_order_relaxed) && MP_UseAvx2() && MP_CpuHasAvx512();
}

void MP_SetAvx512Allowed(bool allowed)
{
    s_allowed512.store(allowed, std::memory_order_relaxed);
}
