// Records and runs for the analysis-kernel tests: those of the colour tests
// (the drivers call colour kernels), and a run that leaves the driver's
// writes in the caller's record.
#pragma once

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "tests/engine/kernels/colour/ColourRecords.h"
#include "tests/support/NothrowAllocations.h"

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

// The driver with only the first `allowed` allocations granted and the
// engine's scratch buffer released (so that a colour operator it calls asks
// for its tables afresh), in place and out of place: it must report
// MP_OUTOFMEMORY with the image and the destination untouched.
inline void ExpectRefusedAndUntouched(Driver driver, const testsupport::ImageRGB16 &source, const MP_Params &record,
                                      int allowed)
{
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "out of place");
        auto params = std::make_unique<MP_Params>(record);
        testsupport::ImageRGB16 in = source;
        testsupport::ImageRGB16 out(source.width, source.height, 3, 0xA5A5);
        MP_UI_FreeScratchBuffer();
        int code;
        {
            const testalloc::FailNothrowArrays fail(allowed);
            code = driver(source.width, source.height, in.data(), inPlace ? in.data() : out.data(), 6, 6,
                          params.get());
        }
        EXPECT_EQ(code, MP_OUTOFMEMORY);
        EXPECT_EQ(in.pixels, source.pixels);
        EXPECT_EQ(out.pixels, testsupport::ImageRGB16(source.width, source.height, 3, 0xA5A5).pixels);
    }
}
} // namespace analysistest
