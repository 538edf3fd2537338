// The processor-side dispatcher: progress mapping, refused calls, names that
// select nothing, kernels without a driver and the mask-removal driver.
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelDispatch.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace MP_KernelDispatch_test
{
namespace
{

// Supplies a 17 x 9 ramp image and a zeroed parameter record, so a test sets just the parameters
// its kernel needs.
class KernelDispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::memset(m_params.get(), 0, sizeof(MP_Params));
        m_params->previewscalingfactor = 1.0f;
    }

    // The defaults map a driver's own progress onto itself: offset 0 plus scale 1 times the
    // progress.
    int Dispatch(const char *name, uint16_t *source, uint16_t *destination, int step = -1, float offset = 0.0f,
                 float scale = 1.0f)
    {
        return MP_calcPixelDispatch(name, m_image.width, m_image.height, source, destination, 6, 6, m_params.get(),
                                    step, offset, scale);
    }

    std::unique_ptr<MP_Params> m_params = std::make_unique<MP_Params>();
    testsupport::ImageRGB16 m_image = testsupport::MakeRampRGB16(17, 9);
};

} // namespace

TEST_F(KernelDispatch, NullBufferIsRefusedAfterTheProgressMappingIsSet)
{
    // The mapping is stored before the pointers are checked, so even a refused call changes these
    // globals. The second call passes other numbers, so values left from the first cannot satisfy
    // its check.
    EXPECT_EQ(MP_calcPixelDispatch("MP_calcPixelNegative", 17, 9, m_image.data(), nullptr, 6, 6, m_params.get(), 7,
                                   0.1f, 0.2f),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_ProgressStep, 7);
    EXPECT_EQ(MP_ProgressOffset, 0.1f);
    EXPECT_EQ(MP_ProgressScale, 0.2f);

    EXPECT_EQ(MP_calcPixelDispatch("MP_calcPixelNegative", 17, 9, nullptr, m_image.data(), 6, 6, m_params.get(), 3,
                                   0.4f, 0.6f),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_ProgressStep, 3);
    // Both buffers are valid here, which leaves the missing parameter record as the only reason
    // for the refusal.
    EXPECT_EQ(MP_calcPixelDispatch("MP_calcPixelNegative", 17, 9, m_image.data(), m_image.data(), 6, 6, nullptr, 3,
                                   0.4f, 0.6f),
              MP_ZEROPOINTER);
}

TEST_F(KernelDispatch, NamesThatAreNotExactlyAKernelRunNothing)
{
    // The 3D names reach the dispatcher from the document code; partial names
    // and the empty name could come from a damaged preset file.
    ASSERT_EQ(MP_UI_AllocOptimizerBuffers(4, 4, 1), MP_SUCCESS);
    // The mask buffer allocated above serves as the detector: the mask-removal driver frees it, so
    // it is still there only if that driver did not run.
    const std::vector<uint16_t> before = m_image.pixels;
    std::vector<uint16_t> destination = before;
    for (const char *name : {"MP_calcPixel3draytrace", "", "MP_calcPixel", "MP_calcPixelMask", "MP_calcPixelMaskRemov",
                             "MP_calcPixelMaskRemoveX"}) {
        // An unknown name counts as success, not as an error; a caller cannot tell from the result
        // that nothing ran. The dispatcher compares whole names, unlike the queries in
        // MP_KernelInfo, where a prefix is enough.
        EXPECT_EQ(Dispatch(name, m_image.data(), destination.data()), MP_SUCCESS) << '"' << name << '"';
        EXPECT_EQ(destination, before) << name;
        // A prefix of "MP_calcPixelMaskRemove" must not have run that driver.
        EXPECT_NE(MP_UI_GetOptimizerMaskBuffer(), nullptr) << name;
    }
    // The buffers are global, so they are released here and do not reach the next test.
    MP_UI_FreeOptimizerBuffers(1);
}

TEST_F(KernelDispatch, EmptyAndNegativeSizesAreRefusedForEveryKernel)
{
    // A negative width made the merge-weight frame write before its image.
    // The images lie in the middle third of their buffers; the outer thirds
    // are guard bands, and nothing of either buffer may change.
    struct Size { int width, height; };
    const std::vector<uint16_t> before(3 * 8 * 8 * 3, 0x5A3C);
    // The buffers hold 576 samples, three times 8 * 8 * 3, so the image starts at sample 192 with
    // a guard band of 192 samples on either side. A write shortly before or after the image stays
    // inside the vector and is found by the comparison.
    const size_t image = before.size() / 3;
    for (const Size size : {Size{0, 8}, Size{-3, 8}, Size{8, -3}, Size{0, 0}}) {
        // Goes through the whole registry, including kernels whose driver is null: the size is
        // refused before the lack of a driver is reported.
        for (int i = 0; i < MP_KERNEL_COUNT; ++i) {
            const SKernelRecord &kernel = MP_KernelRecord(i);
            // Fresh copies for each call, so a stray write is blamed on the kernel that made it.
            std::vector<uint16_t> source = before, destination = before;
            EXPECT_EQ(MP_calcPixelDispatch(kernel.m_pszName, size.width, size.height, source.data() + image,
                                           destination.data() + image, 6, 6, m_params.get(), -1, 0.0f, 1.0f),
                      MP_EMPTYSIZE)
                << kernel.m_pszName << " at " << size.width << "x" << size.height;
            // Plain comparisons keep a failure message short, where EXPECT_EQ would print the
            // vectors' contents.
            EXPECT_TRUE(source == before && destination == before)
                << kernel.m_pszName << " at " << size.width << "x" << size.height;
        }
    }
}

TEST_F(KernelDispatch, MaskRemoveFreesTheMaskAndLeavesTheImage)
{
    ASSERT_EQ(MP_UI_AllocOptimizerBuffers(4, 4, 1), MP_SUCCESS);
    const std::vector<uint16_t> before = m_image.pixels;
    // Source and destination are the same buffer, so any pixel the driver wrote would show in the
    // comparison with `before`.
    EXPECT_EQ(Dispatch("MP_calcPixelMaskRemove", m_image.data(), m_image.data()), MP_SUCCESS);
    EXPECT_EQ(m_image.pixels, before);
    EXPECT_EQ(MP_UI_GetOptimizerMaskBuffer(), nullptr);
    // Freeing also resets the recorded width from 4 to 0, so the size no longer describes a buffer
    // that is gone.
    EXPECT_EQ(MP_UI_GetOptimizerBufferWidth(), 0);
}

TEST_F(KernelDispatch, UnbuiltDriverReportsAndLeavesTheDestination)
{
    // Takes the first kernel without a driver, whichever it is, so the test needs no change when a
    // driver is added.
    const SKernelRecord *unbuilt = nullptr;
    for (int i = 0; i < MP_KERNEL_COUNT && unbuilt == nullptr; ++i) {
        if (MP_KernelRecord(i).m_pfnDriver == nullptr)
            unbuilt = &MP_KernelRecord(i);
    }
    if (unbuilt == nullptr)
        GTEST_SKIP() << "every driver is built";

    const int savedLevel = MP_UI_GetDebugLevel();
    MP_UI_SetDebugLevel(1);
    const std::vector<uint16_t> before = m_image.pixels;
    // A constant fill that differs from the ramp, so both a copied source and a cleared
    // destination would be noticed.
    std::vector<uint16_t> destination(before.size(), 1234);
    testing::internal::CaptureStdout();
    const int result = Dispatch(unbuilt->m_pszName, m_image.data(), destination.data());
    const std::string output = testing::internal::GetCapturedStdout();
    // Restored before the checks, because a fatal one leaves the function and would carry level 1
    // into later tests.
    MP_UI_SetDebugLevel(savedLevel);

    EXPECT_EQ(result, MP_NODRIVER);
    EXPECT_EQ(destination, std::vector<uint16_t>(before.size(), 1234));
    EXPECT_NE(output.find(unbuilt->m_pszName), std::string::npos) << output;
    // With less than two characters, size() - 2 would wrap around and substr would throw.
    ASSERT_GE(output.size(), 2u);
    EXPECT_EQ(output.substr(output.size() - 2), "\r\n");
    // If the first line feed is also the last character, the output is exactly one line.
    EXPECT_EQ(output.find('\n'), output.size() - 1) << "one line only: " << output;
}

TEST_F(KernelDispatch, DriverProgressIsMappedIntoTheCallersShare)
{
    // The fractal driver reports after each of its passes through the mapping
    // the dispatcher set: its own 0..1 must arrive as 0.25..0.75 on step 5.
    ASSERT_NE(MP_FindKernel("MP_calcPixelMandelbrot")->m_pfnDriver, nullptr);
    m_params->p[0][0] = 0.0241f; // few iterations: a quick run
    m_params->p[8][1] = 100.0f;  // full opacity
    // It is never passed to the dispatcher but collects the messages from the moment it is
    // constructed, so it has to exist before the run.
    testsupport::ProgressRecorder sink;
    // Progress is global state, so a value left by an earlier test must not count as this run's.
    MP_UI_ResetProgress();
    EXPECT_EQ(Dispatch("MP_calcPixelMandelbrot", m_image.data(), m_image.data(), 5, 0.25f, 0.5f), MP_SUCCESS);

    ASSERT_FALSE(sink.m_messages.empty());
    // Starting at the lower end of the share makes the first message subject to the range check
    // too. From there the progress may stand still but not fall.
    float previous = 0.25f;
    for (const testsupport::SProgressMessage &message : sink.m_messages) {
        EXPECT_EQ(message.step, 5);
        EXPECT_GE(message.progress, previous);
        EXPECT_LE(message.progress, 0.75f);
        previous = message.progress;
    }
    // The driver's final 1.0 becomes 0.25 + 0.5 * 1.0 = 0.75. A float holds all these numbers
    // exactly, so comparing for equality is sound.
    EXPECT_EQ(sink.m_messages.back().progress, 0.75f);
    EXPECT_EQ(MP_UI_GetProgress(), 0.75f);
}

} // namespace MP_KernelDispatch_test
