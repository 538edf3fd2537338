// OpenCLManager::runKernel on the system's OpenCL run time (PoCL where there
// is no graphics device): two test kernels, put behind the program text, run
// whole, in stripes and on the processor (a C++ twin of each kernel in place
// of the dispatcher), and in chains that keep the image on the device. All
// arithmetic is integer, so every path must give the same bytes.
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "tests/engine/pipeline/OpenCLTestDevice.h"
#include "tests/engine/pipeline/TestKernelProgram.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace OpenCLRunKernelDevice_test
{
namespace
{


// The processor twins over the whole image (y_offset 0), safe in place.
int ProcessorTwin(const char *name, int width, int height, uint16_t *source, uint16_t *destination, int, int,
                  MP_Params *params, int, float, float)
{
    const std::vector<uint16_t> in(source, source + size_t(width) * height * 3);
    const bool cross = std::strcmp(name, kCrossKernel) == 0;
    const int reach = int(params->p[0][1]);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * width + x) * 3 + c;
                if (!cross) {
                    destination[i] = uint16_t((in[i] * 3 + y * 7 + x + c) & 0xFFFF);
                    continue;
                }
                uint32_t sum = 0;
                for (int d = -reach; d <= reach; ++d) {
                    const int yy = std::clamp(y + d, 0, height - 1);
                    const int xx = std::clamp(x + d, 0, width - 1);
                    sum += in[(size_t(yy) * width + x) * 3 + c] + in[(size_t(y) * width + xx) * 3 + c];
                }
                destination[i] = uint16_t((sum / uint32_t(4 * reach + 2) + y) & 0xFFFF);
            }
        }
    }
    return 0;
}

class OpenCLRunDeviceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const SManagerDevice device = OpenManagerOnTestDevice(kTestKernels);
        s_ready = device.ready;
        s_why = device.why;
        s_limit = device.limit;
    }
    static void TearDownTestSuite()
    {
        OpenCLManager::destroyInstance();
        MP_ResetEngineSettings();
        s_ready = false;
    }

    void SetUp() override
    {
        if (!s_ready)
            GTEST_SKIP() << s_why;
        MP_ResetEngineSettings();
        MP_UI_SetDebugLevel(0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, s_limit);
        MP_UI_SetQuality(1.0f);
        // Small packs: several launches per run, rest rows and rest columns.
        MP_UI_SetMaxPixelPerKernelPack(64);
        manager()->setProcessorRun(&ProcessorTwin);
    }

    static OpenCLManager *manager() { return OpenCLManager::instance(); }

    // Record of the point kernel (margin 1) or of the cross kernel with
    // reach and margin 20.
    static std::unique_ptr<MP_Params> Record(const char *kernel)
    {
        auto params = std::make_unique<MP_Params>();
        params->previewscalingfactor = 1.0f;
        const bool cross = std::strcmp(kernel, kCrossKernel) == 0;
        params->p[0][0] = cross ? 0.4f : 0.0f;
        params->p[0][1] = cross ? 20.0f : 0.0f;
        return params;
    }

    // Runs `kernel` and returns the timing line's mode and path.
    static std::string Run(const char *kernel, testsupport::ImageRGB16 &source, uint16_t *destination, bool upload,
                           bool readBack)
    {
        auto params = Record(kernel);
        MP_UI_SetDebugLevel(1);
        ::testing::internal::CaptureStdout();
        const int result = manager()->runKernel(kernel, source.width, source.height, source.data(), destination, 6, 6,
                                                params.get(), -1, 0.0f, 1.0f, upload, readBack);
        const std::string out = ::testing::internal::GetCapturedStdout();
        MP_UI_SetDebugLevel(0);
        EXPECT_EQ(result, 0) << out;
        const size_t at = out.find(kernel);
        return at == std::string::npos ? out : out.substr(at + std::strlen(kernel) + 1, out.find('(', at) - at -
                                                                                              std::strlen(kernel) - 1);
    }

    static inline bool s_ready = false;
    static inline std::string s_why;
    static inline double s_limit = 0.0;
};

// 300 x 1300: stripes of 500, 500 and 300 rows. A limit of 4 000 000 bytes
// holds one stripe (12 * 540 * 300 = 1 944 000) but not 90 % of the whole
// image (4 680 000).
constexpr int kWidth = 300;
constexpr int kHeight = 1300;
constexpr double kStripeLimit = 4e6;

} // namespace

TEST_F(OpenCLRunDeviceTest, WholeStripedAndProcessorRunsAgree)
{
    const testsupport::ImageRGB16 input = testsupport::MakeNoiseRGB16(kWidth, kHeight, 7);
    for (const char *kernel : {kPointKernel, kCrossKernel}) {
        SCOPED_TRACE(kernel);
        testsupport::ImageRGB16 source = input;
        std::vector<uint16_t> processor(input.pixels.size()), whole(input.pixels.size());

        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        EXPECT_EQ(Run(kernel, source, processor.data(), true, true), "CPU/komplett");
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        EXPECT_EQ(Run(kernel, source, whole.data(), true, true), "OCL_GPU/komplett");
        EXPECT_TRUE(testsupport::SamplesNear(processor.data(), whole.data(), kWidth, kHeight, 3, 0));

        // Striped, in place: later stripes must still see the source rows
        // that earlier stripes have computed.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, kStripeLimit);
        EXPECT_EQ(Run(kernel, source, source.data(), true, true), "OCL_GPU/zerlegt");
        EXPECT_TRUE(testsupport::SamplesNear(processor.data(), source.data(), kWidth, kHeight, 3, 0));
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, s_limit);
    }
}

TEST_F(OpenCLRunDeviceTest, StripedRunLeavesTheEngineScratchBlockAlone)
{
    // A driver may hold its source in the engine's scratch block. The device
    // writes the stripes' results from its own threads while the queue runs,
    // so they must land in a buffer of the manager's: were it the scratch
    // block, later stripes would read computed rows as their margin and the
    // caller's source would come back changed.
    const testsupport::ImageRGB16 input = testsupport::MakeNoiseRGB16(kWidth, kHeight, 17);
    const size_t bytes = input.pixels.size() * sizeof(uint16_t);
    MP_UI_FreeScratchBuffer();
    auto *held = static_cast<uint16_t *>(MP_GetScratchBuffer(bytes));
    ASSERT_NE(held, nullptr);
    std::memcpy(held, input.data(), bytes);

    std::vector<uint16_t> processor(input.pixels.size()), striped(input.pixels.size());
    testsupport::ImageRGB16 copy = input;
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    Run(kCrossKernel, copy, processor.data(), true, true);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);

    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, kStripeLimit);
    auto params = Record(kCrossKernel);
    EXPECT_EQ(manager()->runKernel(kCrossKernel, kWidth, kHeight, held, striped.data(), 6, 6, params.get(), -1, 0.0f,
                                   1.0f, true, true),
              0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, s_limit);
    EXPECT_TRUE(testsupport::SamplesNear(processor.data(), striped.data(), kWidth, kHeight, 3, 0));
    EXPECT_EQ(std::memcmp(held, input.data(), bytes), 0) << "the source in the scratch block was overwritten";
    EXPECT_EQ(MP_UI_GetScratchBufferSize(), bytes);
    MP_UI_FreeScratchBuffer();
}

TEST_F(OpenCLRunDeviceTest, ChainWithoutReadBackEqualsSeparateRuns)
{
    const testsupport::ImageRGB16 input = testsupport::MakeNoiseRGB16(kWidth, 200, 11);

    // Reference: point, cross, point, each a complete run of its own.
    testsupport::ImageRGB16 separate = input;
    for (const char *kernel : {kPointKernel, kCrossKernel, kPointKernel})
        Run(kernel, separate, separate.data(), true, true);

    // The same chain in place, the image on the device from the first upload
    // to the last read-back.
    testsupport::ImageRGB16 chained = input;
    EXPECT_EQ(Run(kPointKernel, chained, chained.data(), true, false), "OCL_GPU/komplett");
    EXPECT_TRUE(manager()->deviceHoldsImage());
    Run(kCrossKernel, chained, chained.data(), false, false);
    Run(kPointKernel, chained, chained.data(), false, true);
    EXPECT_FALSE(manager()->deviceHoldsImage());
    EXPECT_TRUE(testsupport::SamplesNear(separate.data(), chained.data(), kWidth, 200, 3, 0));
}

TEST_F(OpenCLRunDeviceTest, HostStepsInAChainSeeTheDeviceResult)
{
    // After a run that leaves its result on the device, a processor step and
    // a striped step read host memory: they must get that result.
    constexpr int height = 700;
    const testsupport::ImageRGB16 input = testsupport::MakeNoiseRGB16(kWidth, height, 13);
    testsupport::ImageRGB16 separate = input;
    Run(kPointKernel, separate, separate.data(), true, true);
    Run(kCrossKernel, separate, separate.data(), true, true);

    struct Case
    {
        const char *why;
        double limit;
        int forced;
        const char *path;
    };
    // A limit of 2 500 000 bytes holds a stripe of the cross kernel
    // (12 * 540 * 300 = 1 944 000) but not 90 % of the image (2 520 000).
    const Case cases[] = {
        {"processor step", s_limit, MP_CALCMODE_CPU, "CPU/komplett"},
        {"striped step", 2.5e6, MP_CALCMODE_NONE, "OCL_GPU/zerlegt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        testsupport::ImageRGB16 chained = input;
        std::vector<uint16_t> result(input.pixels.size());
        Run(kPointKernel, chained, chained.data(), true, false);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, c.limit);
        MP_UI_SetCalcForceMode(c.forced);
        EXPECT_EQ(Run(kCrossKernel, chained, result.data(), false, true), c.path);
        EXPECT_TRUE(testsupport::SamplesNear(separate.data(), result.data(), kWidth, height, 3, 0));
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, s_limit);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
}

} // namespace OpenCLRunKernelDevice_test
