// How far an OpenCL device twin may stray from its processor routine. The
// processor version is the reference; the device version computes the same
// formula, but the OpenCL run time may contract multiply-adds (the program is
// built with -cl-mad-enable) and its maths built-ins need not round like the
// host's C library.
#pragma once

namespace testsupport
{

// Largest absolute difference allowed on a colour or opacity of 0..1. 1e-4 is
// under a tenth of an 8-bit step and about six 16-bit steps: far below anything
// visible, far above a few units in the last place of single precision.
constexpr float kDeviceTwinTolerance = 1e-4f;

} // namespace testsupport
