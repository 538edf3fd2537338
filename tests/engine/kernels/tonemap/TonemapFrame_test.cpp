// The tone-mapping frame: radius and loop step, the choice of worker, and the
// progress reports of the row passes.
#include "engine/kernels/tonemap/TonemapFrame.h"

#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace TonemapFrame_test
{
namespace
{
// Zeroes the record first, so layer method, geometry flag and luminance weights start at 0 and
// each test sets only what it needs.
std::unique_ptr<MP_Params> Record(float radius, int loopstep, float multiplier)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->p[0][0] = radius;
    p->loopstep = loopstep;
    p->cpu_loopstep_mulitplier = multiplier;
    // Both factors scale the raw radius, so leaving them at the zeroed 0 would turn every slider
    // value into radius 0.
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    // The zeroed opacity of 0 would count as layered and select the full worker in every case.
    p->p[6][1] = 100.0f; // layer opacity 100 %
    return p;
}
} // namespace

TEST(TonemapFrame, RadiusAndLoopStep)
{
    struct Case
    {
        const char *why;
        float slider;
        int loopstep;
        float multiplier;
        int radius0, step, radius;
    };
    // The radius is the raw one rounded down to a multiple of the step: 100 - 100 % 6 = 96. In the
    // last row 3.0 * 500 = 1500 is cut to 500, the step is 1 + 500 / 17 = 30, and 500 - 500 % 30 =
    // 480.
    const Case cases[] = {
        {"slider 0 gives radius 1", 0.0f, 1, 15.75f, 0, 1, 1},
        {"raw radius 100, multiplier 17.5: step 1 + 100 / 17", 0.2f, 1, 17.5f, 100, 6, 96},
        {"radius below the step is raised to 1", 0.002f, 3, 15.75f, 1, 3, 1},
        {"loop step 0 would divide by zero: at least 1", 0.006f, 0, 15.75f, 3, 1, 3},
        {"a slider beyond 1 stays inside the weight table", 3.0f, 1, 17.5f, 500, 30, 480},
    };
    for (const Case &c : cases) {
        const STonemapRadius r = MP_calcTMRadius(*Record(c.slider, c.loopstep, c.multiplier));
        EXPECT_EQ(r.radius0, c.radius0) << c.why;
        EXPECT_EQ(r.step, c.step) << c.why;
        EXPECT_EQ(r.radius, c.radius) << c.why;
    }
}

TEST(TonemapFrame, WorkerChoice)
{
    struct Case
    {
        const char *why;
        float method, opacity;
        int geometry, radius;
        TonemapWorkerKind expected;
    };
    const Case cases[] = {
        {"radius 1, nothing layered: 3 x 3", 0.0f, 100.0f, 0, 1, TonemapWorkerKind::Small},
        {"wider radius, nothing layered: fast", 0.0f, 100.0f, 0, 96, TonemapWorkerKind::Fast},
        {"opacity 99.9 %", 0.0f, 99.9f, 0, 1, TonemapWorkerKind::Full},
        {"a layer method above 0", 1.0f, 100.0f, 0, 96, TonemapWorkerKind::Full},
        {"method 0.9 truncates to 0", 0.9f, 100.0f, 0, 96, TonemapWorkerKind::Fast},
        {"an active geometry set", 0.0f, 100.0f, 1, 1, TonemapWorkerKind::Full},
    };
    // The radius is passed in separately, so the record's slider of 0 has no influence on the
    // choice.
    for (const Case &c : cases) {
        auto p = Record(0.0f, 1, 15.75f);
        p->p[6][0] = c.method;
        p->p[6][1] = c.opacity;
        p->geometry_needed = c.geometry;
        EXPECT_EQ(MP_chooseTMWorker(*p, c.radius), c.expected) << c.why;
    }
}

namespace
{
// Keeps the step and progress of each message in order of arrival; the text and the other number
// are dropped.
struct ProgressRecorder : IProgressSink
{
    std::vector<std::pair<int, float>> messages;
    void sendMessage(int step, const QString &, int, float progress) override
    {
        messages.emplace_back(step, progress);
    }
};

class TonemapProgress : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        m_iThreads = MP_UI_GetThreadCount();
        MP_SetProgressSink(&recorder);
        // Reports carry step 5 and progress 0.25 + 0.5 * the finished share of rows, so a
        // completed run ends at 0.75.
        MP_SetProgressMapping(5, 0.25f, 0.5f);
    }
    void TearDown() override
    {
        // The sink points at a member of this fixture, so it must be detached before the fixture
        // is destroyed.
        MP_SetProgressSink(nullptr);
        MP_SetProgressMapping(-1, 0.0f, 0.0f);
        MP_UI_SetThreadCount(m_iThreads);
    }
    void Run(int height)
    {
        auto p = Record(0.02f, 1, 15.75f);
        p->lumr = 0.299f;
        p->lumg = 0.587f;
        p->lumb = 0.114f;
        // The footprint table must match the radius the driver derives: 0.02 * 500 = 10, with a
        // loop step of 1 + 10 / 15 = 1.
        MP_calcKernelWidths(10, p.get());
        auto image = testsupport::MakeNoiseRGB16(13, height, 5);
        ASSERT_EQ(MP_calcPixelTMmeanlog(13, height, image.data(), image.data(), 6, 6, p.get()), MP_SUCCESS);
    }
    ProgressRecorder recorder;
    int m_iThreads = 1;
};
} // namespace

TEST_F(TonemapProgress, FewRowsRunOnePassAndReportOnce)
{
    MP_UI_SetThreadCount(2);
    Run(127); // fewer than 64 rows per thread
    // 127 / (2 * 64) is 0, yet one pass still runs and reports the end.
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].first, 5);
    EXPECT_EQ(recorder.messages[0].second, 0.5f + 0.25f);
}

TEST_F(TonemapProgress, EveryPassReportsItsEnd)
{
    MP_UI_SetThreadCount(2);
    Run(300); // 300 / 128 = 2 passes, the first ending at row 150
    ASSERT_EQ(recorder.messages.size(), 2u);
    // Row 150 of 300 is half the work, giving 0.5. These fractions are exact in binary, so they
    // can be compared without a tolerance.
    EXPECT_EQ(recorder.messages[0].second, 0.5f * 0.5f + 0.25f);
    EXPECT_EQ(recorder.messages[1].second, 0.5f + 0.25f);
}

} // namespace TonemapFrame_test
