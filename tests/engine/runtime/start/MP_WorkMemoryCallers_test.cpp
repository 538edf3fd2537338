// The callers of the work memory: injected failures reach every one of them
// even when the cache could serve them, and nothing stays behind after the
// engine's exit.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_PolarWarp.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"
#include "engine/runtime/start/MP_Engine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace MP_WorkMemoryCallers_test
{
namespace
{
// Starts every test with an empty cache and a budget that keeps what the
// callers give back, and puts the budget back afterwards.
class WorkMemoryCallers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        m_savedBudget = MP_UI_GetWorkMemoryBudget();
        MP_UI_SetWorkMemoryBudget(size_t(256) << 20);
        MP_FreeWorkMemory();
    }
    void TearDown() override { MP_UI_SetWorkMemoryBudget(m_savedBudget); }

private:
    size_t m_savedBudget = 0;
};

// A tone-mapping record as the kernel runner completes it (radius 10).
MP_Params TonemapRecord()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 4.0f;
    p.p[0][0] = 0.02f;
    p.p[1][0] = 0.7f;
    p.p[6][1] = 100.0f;
    MP_calcKernelWidths(10, &p);
    return p;
}

// Every caller, first with memory (which leaves blocks in the cache that
// would serve the second call), then with every hand-out failing: the failure
// is reported and the destination keeps its content.
TEST_F(WorkMemoryCallers, InjectedFailureReachesEveryCallerPastTheCache)
{
    MP_UI_SetLuminancePerPixel(0);
    const int w = 40, h = 30;
    const testsupport::ImageRGB16 src = testsupport::MakeNoiseRGB16(w, h, 7);
    const uint16_t *s = src.data();
    const MP_Params record = TonemapRecord();
    struct Case
    {
        const char *name;
        int failure; // the code with failing memory (0 for the functions without one)
        std::function<int(uint16_t *)> run;
    };
    const Case cases[] = {
        {"BlurRGB16", MP_OUTOFMEMORY, [&](uint16_t *d) { return MP_MT_BlurRGB16(5, 1, w, h, s, d, 6, 6); }},
        {"BlurGrey16", MP_OUTOFMEMORY, [&](uint16_t *d) { return MP_MT_BlurGrey16(5, 1, w, h, s, d, 2, 2); }},
        {"PreSmoothBlur", MP_OUTOFMEMORY,
         [&](uint16_t *d) {
             std::vector<uint16_t> temp(src.pixels.size());
             return MP_MT_PreSmoothBlurRGB16(6, 2, w, h, s, d, temp.data());
         }},
        {"PolarWarp", MP_OUTOFMEMORY,
         [&](uint16_t *d) { return MP_MT_PolarWarp(w, h, s, d, 0.3f, 0.5f, 0.0f, 0.5f, 0.5f, 0); }},
        {"ResizeBilinear", 0,
         [&](uint16_t *d) { return MP_MT_Resize(w, h, w, w, h, 0, 0, w * 1.5f, h * 1.5f, s, d), 0; }},
        {"ResizeArea", 0, [&](uint16_t *d) { return MP_MT_Resize(w / 4, h / 4, w, w, h, 0, 0, w, h, s, d), 0; }},
        {"TMmeandiff", MP_OUTOFMEMORY,
         [&](uint16_t *d) {
             MP_Params p = record;
             return MP_calcPixelTMmeandiff(w, h, const_cast<uint16_t *>(s), d, 6, 6, &p);
         }},
    };
    for (const Case &c : cases) {
        std::vector<uint16_t> out(src.pixels.size(), 4321);
        ASSERT_EQ(c.run(out.data()), MP_SUCCESS) << c.name;
        ASSERT_GT(MP_GetWorkMemoryCached(), 0u) << c.name;
        std::fill(out.begin(), out.end(), 4321);
        {
            testalloc::FailNothrowArrays fail(0);
            EXPECT_EQ(c.run(out.data()), c.failure) << c.name;
        }
        EXPECT_EQ(out, std::vector<uint16_t>(out.size(), 4321)) << c.name;
    }
}

TEST_F(WorkMemoryCallers, NothingStaysBehindAfterExit)
{
    const testsupport::ImageRGB16 src = testsupport::MakeNoiseRGB16(64, 48, 3);
    testsupport::ImageRGB16 out(64, 48, 3);
    ASSERT_EQ(MP_MT_BlurRGB16(4, 2, 64, 48, src.data(), out.data(), 6, 6), MP_SUCCESS);
    // The pre-smoothing holds its buffers between calls.
    MP_UI_SetLuminancePerPixel(0x2221);
    ASSERT_EQ(MP_calcPreSmoothing(0.5f, src.data(), out.data(), 64, 48, 6, 6), MP_SUCCESS);
    ASSERT_GT(MP_GetWorkMemoryInUse(), 0u);
    ASSERT_GT(MP_GetWorkMemoryCached(), 0u);

    MP_UI_Exit();
    EXPECT_EQ(MP_GetWorkMemoryInUse(), 0u);
    EXPECT_EQ(MP_GetWorkMemoryCached(), 0u);
    MP_UI_SetLuminancePerPixel(0);
}
} // namespace

} // namespace MP_WorkMemoryCallers_test
