// The exponential of many negated values at once, with the bits of MP_Exp:
// for per-lane loops that must give the one-pixel path's results.
#pragma once

// out[i] = MP_Exp(-a[i]) for i < count, bit for bit, for every float a[i]
// (NaN, infinities and negative values included). With AVX2, values in 0..1
// go four at a time through a polynomial in double; any other value, and the
// whole run without AVX2, through MP_Exp itself. `a` and `out` may be the same.
void MP_ExpNegativeRun(const float *a, float *out, int count);
