// A zeroed parameter record as the kernel tests start from, and a driver run
// on a copy of it (drivers prepare their geometry row in place).
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace testsupport
{

// Loop step 1, Rec. 601 luminance weights, preview scale and kernel unit 1,
// the runner's processor loop-step multiplier 8; every row 0.
inline std::unique_ptr<MP_Params> KernelTestRecord()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 8.0f;
    return p;
}

using KernelDriver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// The driver out of place into a fresh image; expects MP_SUCCESS.
inline ImageRGB16 ApplyKernel(KernelDriver driver, const ImageRGB16 &source, const MP_Params &record)
{
    auto params = std::make_unique<MP_Params>(record);
    ImageRGB16 out(source.width, source.height, 3);
    EXPECT_EQ(driver(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                     params.get()),
              MP_SUCCESS);
    return out;
}

} // namespace testsupport
