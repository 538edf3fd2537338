// Which instruction set the hottest row workers run: AVX2 where the processor
// has it (asked once), else the baseline every x86-64 processor runs. The two
// paths of a worker do the same integer or float operations in the same
// order, so they write the same bytes; tests switch AVX2 off to prove it.
#pragma once

// Whether a worker may take its AVX2 path now.
bool MP_UseAvx2();

// Whether the processor has AVX2 at all.
bool MP_CpuHasAvx2();

// Allows or forbids the AVX2 paths (allowed at start). For tests and
// benchmarks comparing the two paths; not for use while a kernel runs.
// Forbidding AVX2 forbids the AVX-512 paths too: the baseline runs.
void MP_SetAvx2Allowed(bool allowed);

// The few workers with a 16-lane form take it where the processor has
// AVX-512 F and BW and both AVX2 and AVX-512 are allowed; same bytes again.
bool MP_UseAvx512();
bool MP_CpuHasAvx512();

// Allows or forbids the AVX-512 paths alone (allowed at start), so that a
// test can compare them with the AVX2 ones.
void MP_SetAvx512Allowed(bool allowed);
