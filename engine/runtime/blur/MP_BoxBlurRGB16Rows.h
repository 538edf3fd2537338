// Row kernels of the streamed RGB16 box passes (MP_BoxBlurRGB16Stream.h): the
// window sum along one padded row and the running-sum step down one row of
// column sums, both with the RGB16 blur's 24-bit scale. The baseline, AVX2
// and AVX-512 forms do the same integer operations, so they write the same
// bytes.
#pragma once

#include <cstddef>
#include <cstdint>

// Scale of a window of 2r + 1 samples (r >= 0): value = min(65535, (k x S) >> 24).
// k x S stays below 2^41 for every window sum S of 16-bit samples, so the
// shifted value is below 2^17.
inline uint32_t MP_BoxRGB16Scale(int r)
{
    return (uint32_t)(16777816LL / (2LL * r + 1));
}

inline uint32_t MP_BoxRGB16Normalise(uint32_t k, uint32_t s)
{
    const uint32_t v = (uint32_t)(((uint64_t)k * (uint64_t)s) >> 24);
    return v < 65535u ? v : 65535u;
}

struct MP_BoxRGB16RowKernels
{
    // out[e] = scaled sum of padded[e + 3t], t = 0 .. 2r, for e < count: the
    // horizontal window of an RGB16 row whose edge pixels are repeated r times
    // on either side (padded[3r + e] is element e of the row).
    void (*horizontal)(const uint32_t *padded, uint16_t *out, size_t count, int r, uint32_t k);
    // acc[e] += enter[e] - leave[e], then out[e] = scaled acc[e]; the 32-bit
    // form writes the next pass's padded row.
    void (*vertical16)(uint32_t *acc, const uint16_t *enter, const uint16_t *leave, uint16_t *out, size_t count,
                       uint32_t k);
    void (*vertical32)(uint32_t *acc, const uint16_t *enter, const uint16_t *leave, uint32_t *out, size_t count,
                       uint32_t k);
    // out[e] = in[e]: a source row into the first pass's padded row.
    void (*widen)(const uint16_t *in, uint32_t *out, size_t count);
    // out[e] = scaled sums[e].
    void (*scale16)(const uint32_t *sums, uint16_t *out, size_t count, uint32_t k);
    void (*scale32)(const uint32_t *sums, uint32_t *out, size_t count, uint32_t k);
};

// The widest form the processor runs and MP_UseAvx512 / MP_UseAvx2 allow.
const MP_BoxRGB16RowKernels &MP_BoxRGB16Rows();
