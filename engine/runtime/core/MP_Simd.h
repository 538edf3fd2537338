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
void MP_SetAvx2Allowed(bool allowed);
