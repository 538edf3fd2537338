// Scalar maths of the engine, pure and safe in band jobs. Single precision
// unless stated; logarithms and exponentials are evaluated in double.
#pragma once

// A 16-bit sample becomes 0..1 by multiplication with this single-precision
// value of 1/65535 (not by division: the engine's results are pinned to it).
constexpr float MP_FROM16 = 1.0f / 65535.0f;

float MP_Fabs(float x);
float MP_Log(float x);
// (float)ln x / (float)ln 2.
float MP_Log2(float x);
// (float)ln a / (float)ln b.
float MP_LogBase(float a, float b);
float MP_Exp(float x);
float MP_Sqrt(float x);
float MP_Pow(float base, float exponent);
float MP_MinF(float a, float b); // a when a <= b
float MP_MaxF(float a, float b); // a when a >= b
// Cut towards zero and saturated to the int range; NaN gives 0. Values from
// preset files and derived radii can be anything, and a plain (int) cast of an
// out-of-range value is undefined.
int MP_TruncToInt(float value);
int MP_TruncToInt(double value);
int MP_MinI(int a, int b);
int MP_MaxI(int a, int b);
// 0 for 0, 1 for positive, -1 otherwise.
float MP_Sign(float x);
float MP_ClampF(float x, float low, float high);
int MP_ClampI(int x, int low, int high);
// Scales the three components of `vector` to length 1 in place and copies
// them to `out` when given; a zero vector becomes (0.57734996, 0.57734996,
// 0.57734996).
void MP_Normalize3(float *vector, float *out = nullptr);
