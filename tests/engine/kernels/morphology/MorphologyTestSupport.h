// Records and calls shared by the morphology kernel tests.
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace morphtest
{
using testsupport::ImageRGB16;
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// A record with the usual luminance weights, the layer row at (method 0,
// opacity 100 %) and, where `splineRow` is not negative, a flat mask curve at
// `mask`.
inline std::unique_ptr<MP_Params> Record(int comboRow, int splineRow = -1, float mask = 1.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->p[comboRow][1] = 100.0f;
    if (splineRow >= 0)
        for (int i = 0; i < 6; ++i) {
            p->p[splineRow][2 * i] = 0.2f * (float)i;
            p->p[splineRow][2 * i + 1] = mask;
        }
    return p;
}

// The driver out of place into a destination filled with `fill`, on a copy
// of the record (the geometry row is prepared in place).
inline ImageRGB16 Apply(Driver driver, const ImageRGB16 &source, const MP_Params &base, uint16_t fill = 0)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3, fill);
    EXPECT_EQ(driver(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                     params.get()),
              MP_SUCCESS);
    return out;
}

inline ImageRGB16 ApplyInPlace(Driver driver, const ImageRGB16 &source, const MP_Params &base)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 image = source;
    EXPECT_EQ(driver(image.width, image.height, image.data(), image.data(), 6, 6, params.get()), MP_SUCCESS);
    return image;
}

class MorphologyTest : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace morphtest
