// Records and runs for the analysis-kernel tests: those of the colour tests
// (the drivers call colour kernels), and a run that leaves the driver's
// writes in the caller's record.
#pragma once

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "tests/engine/kernels/colour/ColourRecords.h"

#include <gtest/gtest.h>

namespace analysistest
{
using colourtest::Apply;
using colourtest::Driver;
using colourtest::EveryValueImage;
using colourtest::Record;
using colourtest::StretchValue;

// The driver on `source` into a separate destination, with `params` itself.
inline testsupport::ImageRGB16 RunOn(Driver driver, const testsupport::ImageRGB16 &source, MP_Params &params)
{
    testsupport::ImageRGB16 in = source;
    testsupport::ImageRGB16 out(source.width, source.height, 3);
    EXPECT_EQ(driver(source.width, source.height, in.data(), out.data(), 6, 6, &params), 0);
    EXPECT_EQ(in.pixels, source.pixels) << "the source must stay unchanged";
    return out;
}
} // namespace analysistest
