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

// Every 16-bit value once per channel: red i, green 65535 - i, blue i ^ 0x5a5a.
inline testsupport::ImageRGB16 EveryValueImage()
{
    testsupport::ImageRGB16 image(256, 256, 3);
    for (int i = 0; i < 65536; ++i) {
        image.pixels[3 * (size_t)i] = (uint16_t)i;
        image.pixels[3 * (size_t)i + 1] = (uint16_t)(65535 - i);
        image.pixels[3 * (size_t)i + 2] = (uint16_t)(i ^ 0x5a5a);
    }
    return image;
}

// The black/white stretch as written: single precision, reciprocal of the
// range; an empty or reversed range keeps the value.
inline uint16_t StretchValue(uint16_t v, float black, float white)
{
    if (!(white - black > 0.0f))
        return v;
    const float factor = 1.0f / (white - black);
    float x = ((float)v * (1.0f / 65535.0f) - black) * factor;
    x = x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
    return (uint16_t)(x * 65535.0f);
}
} // namespace colourtest
