#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include "engine/runtime/core/MP_Math.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace
{

// The kernel-name test of the dispatcher: true when `name` equals the first
// strlen(name) characters of `listed`, so a leading part of a listed name
// matches it too.
bool nameMatches(const char *name, const char *listed)
{
    return std::strncmp(listed, name, std::strlen(name)) == 0;
}

bool matchesAny(const char *name, const char *const *list, int count)
{
    for (int i = 0; i < count; ++i)
        if (nameMatches(name, list[i]))
            return true;
    return false;
}

} // namespace

void MP_calcKernelWidths(int radius, MP_Params *params)
{
    if (!params)
        return;
    // 1. Reciprocal of the radius, single precision; radius 0 divides by 1.
    const float rf = (float)radius;
    const float inv = 1.0f / (rf > 1.0f ? rf : 1.0f);

    // 2. Clear the whole table: rows beyond the radius stay 0.
    std::memset(params->lx, 0, sizeof(params->lx));

    // 3. A footprint that does not fit the table: all zero, marked by lx_max.
    if (radius > MP_MAX_KERNEL_HEIGHT) {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }

    // 4. Superquadric |x/r|^(2/e) + |y/r|^(2/e) = 1, solved for x per row.
    const float e = params->kernel_exponent;
    const float a = 2.0f / e;
    const float b = e * 0.5f;

    // 5. Half-width per row offset, always odd so the row has a centre column.
    // At dy = radius the power can round a hair above 1 and the outer power
    // then yields NaN or a tiny negative; both truncate to 0 and become 1,
    // the outermost row's width.
    int widest = 0;
    for (int dy = 0; dy <= radius; ++dy) {
        const float w = MP_Pow(1.0f - MP_Pow((float)dy * inv, a), b);
        int n = MP_TruncToInt(w * rf);
        if (n < 0)
            n = 0;
        if (n > MP_MAX_KERNEL_HEIGHT + 1)
            n = MP_MAX_KERNEL_HEIGHT + 1; // only an exponent outside the settings' range gets here
        if ((n & 1) == 0)
            n += 1;
        params->lx[MP_MAX_KERNEL_HEIGHT + dy] = (int16_t)n;
        params->lx[MP_MAX_KERNEL_HEIGHT - dy] = (int16_t)n;
        if (n > widest)
            widest = n;
    }
    // 6. The widest row, 0 for a negative radius (no row computed).
    params->lx_max = (int16_t)widest;
}

int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params *params)
{
    // The divisor is the multiplier truncated to an integer. The kernel runner
    // keeps it above 7; a record with a smaller (or missing) one would divide
    // by zero, so it counts as 1 instead.
    int divisor = params ? MP_TruncToInt(params->cpu_loopstep_mulitplier) : 1;
    if (divisor < 1)
        divisor = 1;
    // Saturated: a record's loop step near INT_MAX must not wrap around.
    const int64_t step = (int64_t)loopstep + kernelsize / divisor;
    return (int)std::clamp<int64_t>(step, INT_MIN, INT_MAX);
}

int MP_calcHDKernelPasses(const char *kernelName, const MP_Params *params)
{
    static const char *const kHD[] = {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD",
                                      "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelHDSharpen",
                                      "MP_calcPixelHDLumSharpen"};
    static const char *const kUHD[] = {"MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseUHD",
                                       "MP_calcPixelUHDLumSharpen"};
    static const char *const kU2HD[] = {"MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseU2HD",
                                        "MP_calcPixelU2HDLumSharpen"};
    if (!kernelName || !params)
        return 0;

    // Quality slider 0..1 mapped to the kernels' quality index 0..9; the 0.1
    // keeps 1.0 * 9 from truncating to 8.
    const float slider = params->p[1][0];
    const int q = MP_TruncToInt((double)(slider * 9.0f) + 0.1);
    int budget = 0;

    // 1. HD kernels: search half-width L = 1 .. 10.
    if (matchesAny(kernelName, kHD, (int)std::size(kHD))) {
        const int L = q + 1;
        if (L <= 2)
            budget = 64;
        else if (L <= 4)
            budget = 32;
        else if (L <= 6)
            budget = 16;
        else if (L <= 8)
            budget = 8;
        else
            budget = 4;
    }
    // 2. UHD kernels: search half-width L = 11 .. 20.
    if (matchesAny(kernelName, kUHD, (int)std::size(kUHD))) {
        const int L = q + 11;
        if (L <= 3)
            budget = 32;
        else if (L <= 6)
            budget = 16;
        else if (L <= 10)
            budget = 8;
        else
            budget = 4;
    }
    // 3. U2HD kernels: quality 1 .. 50; decides at once.
    if (matchesAny(kernelName, kU2HD, (int)std::size(kU2HD))) {
        const int q2 = MP_TruncToInt((double)(slider * 49.0f) + 1.0 + 0.001);
        return q2 < 15 ? 16 : 8;
    }
    return budget;
}
