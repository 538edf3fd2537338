// The merge weights written out slowly from their definitions: every power,
// logarithm and reciprocal evaluated where it is used, plain loops over the
// window, no tables. Weights come back stored, trunc(v x 65534 + 1).
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "tests/support/TestImages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mergeref
{
using Map = std::vector<uint16_t>;
// Runs the reference of the kernel name on the RGB16 image with the record
// (whose lx the caller filled).
Map Weights(const std::string &kernel, const testsupport::ImageRGB16 &image, const MP_Params &params);
} // namespace mergeref
