// Records and runs for the analysis-kernel tests: a zeroed record with the
// engine's luminance weights, a driver run into a fresh destination, and the
// conversions the blended workers use.
#pragma once

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace analysistest
{
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// Luminance weights 0.299/0.587/0.114, opacity 100 % in `comboRow`.
inline std::unique_ptr<MP_Params> Record(int comboRow)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[comboRow][1] = 100.0f;
    return p;
}

// The driver on `source` into a separate destination, with `params` itself
// (the drivers leave results in the caller's record).
inline testsupport::ImageRGB16 RunOn(Driver driver, const testsupport::ImageRGB16 &source, MP_Params &params)
{
    testsupport::ImageRGB16 in = source;
    testsupport::ImageRGB16 out(source.width, source.height, 3);
    EXPECT_EQ(driver(source.width, source.height, in.data(), out.data(), 6, 6, &params), 0);
    EXPECT_EQ(in.pixels, source.pixels) << "the source must stay unchanged";
    return out;
}

// The same on a copy of `record`.
inline testsupport::ImageRGB16 Apply(Driver driver, const testsupport::ImageRGB16 &source, const MP_Params &record)
{
    auto params = std::make_unique<MP_Params>(record);
    return RunOn(driver, source, *params);
}
} // namespace analysistest
