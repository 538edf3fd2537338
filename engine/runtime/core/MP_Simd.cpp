#include "engine/runtime/core/MP_Simd.h"

#include <atomic>

namespace
{
std::atomic<bool> s_allowed{true};

bool detect()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}
} // namespace

bool MP_CpuHasAvx2()
{
    static const bool has = detect();
    return has;
}

bool MP_UseAvx2()
{
    return s_allowed.load(std::memory_order_relaxed) && MP_CpuHasAvx2();
}

void MP_SetAvx2Allowed(bool allowed)
{
    s_allowed.store(allowed, std::memory_order_relaxed);
}
