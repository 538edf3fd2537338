// Records and runs for the colour-kernel tests: a zeroed parameter record with
// the frame's defaults, and one driver call on a copy of the record (drivers
// rewrite their geometry row in place).
#pragma once

#include "engine/kernels/colour/ColourKernels.h"
#include "tests/support/TestImages.h"

#include <cstring>
#include <memory>

namespace colourtest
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

// The driver on `source` into a separate destination.
inline testsupport::ImageRGB16 Apply(Driver driver, const testsupport::ImageRGB16 &source, const MP_Params &record)
{
    auto params = std::make_unique<MP_Params>(record);
    testsupport::ImageRGB16 in = source;
    testsupport::ImageRGB16 out(source.width, source.height, 3);
    EXPECT_EQ(driver(source.width, source.height, in.data(), out.data(), 6, 6, params.get()), 0);
    EXPECT_EQ(in.pixels, source.pixels) << "the source must stay unchanged";
    return out;
}

// 1/65535 as the kernels convert channel values.
inline float Unit(uint16_t v)
{
    return (float)v * (1.0f / 65535.0f);
}
// trunc(x * 65535) after clamping to 0..1, as the blended workers write.
inline uint16_t Store(float x)
{
    x = x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
    return (uint16_t)(int)(x * 65535.0f);
}
} // namespace colourtest
