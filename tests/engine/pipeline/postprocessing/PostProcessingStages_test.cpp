// Protection masks around the stages: a mask built from the record's
// exposure series keeps its black pixels from the kernels' work, and a stage
// never uses optimizer buffers it did not fill itself.
#include "StageFixture.h"

#include "engine/runtime/core/MP_WorkBuffers.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace PostProcessingStages_test
{
namespace
{

constexpr uint16_t kPainted = 1234;

// Records like its base and paints the destination flat, as a stand-in for a
// kernel's effect.
class PaintingRunner : public testsupport::RecordingKernelRunner
{
public:
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                  float progressOffset, float progressScale, bool upload, bool readBack) override
    {
        std::fill(destination, destination + static_cast<size_t>(width) * height * 3, kPainted);
        return RecordingKernelRunner::RunKernel(kernelName, width, height, source, destination, sourceBytesPerPixel,
                                                destinationBytesPerPixel, params, progressStep, progressOffset,
                                                progressScale, upload, readBack);
    }
};

class Protection : public StageTest
{
protected:
    void SetUp() override
    {
        // A mask that protects the left half: black there, white elsewhere.
        CPostProcessing::SetMaskByKindFunction([this](CExposureSeries &, uint16_t *picture, int width, int height,
                                                      int, int, int kind) {
            kinds.push_back(kind);
            if (MP_UI_AllocOptimizerBuffers(width, height, 1) != MP_SUCCESS)
                return false;
            std::memcpy(MP_UI_GetOptimizerImageBuffer(), picture, static_cast<size_t>(width) * height * 6);
            uint16_t *mask = MP_UI_GetOptimizerMaskBuffer();
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width / 2; ++x)
                    mask[y * width + x] = 0;
            return true;
        });
        settings.virtualDetail.iCategoryMask = 1;
        original = image.pixels;
    }
    void TearDown() override
    {
        CPostProcessing::SetMaskByKindFunction({});
        MP_UI_FreeOptimizerBuffers(0);
    }
    void UseSeries() { record.m_pExposureSeries = reinterpret_cast<CExposureSeries *>(&fakeSeries); }

    // Left half as it was, right half painted. A white mask weighs the
    // snapshot by 1/16384 in the blend, which adds up to 4 steps.
    void ExpectLeftHalfKept() const
    {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (static_cast<size_t>(y) * kWidth + x) * 3 + c;
                    if (x < kWidth / 2)
                        ASSERT_EQ(image.pixels[i], original[i]) << x << "," << y;
                    else
                        ASSERT_NEAR(image.pixels[i], kPainted, 4) << x << "," << y;
                }
    }
    bool AllPainted() const
    {
        return std::all_of(image.pixels.begin(), image.pixels.end(), [](uint16_t v) { return v == kPainted; });
    }

    PaintingRunner painter;
    std::vector<int> kinds;
    std::vector<uint16_t> original;
    alignas(8) unsigned char fakeSeries[8] = {};
};

TEST_F(Protection, SeriesMaskKeepsProtectedPixelsAndIsReleased)
{
    UseSeries();
    settings.virtualDetail.iProtectKind = 7;
    record.ProcessMicroStructure(settings, painter, kWidth, kHeight, false, image.data(), kWidth, kHeight);
    EXPECT_EQ(kinds, std::vector<int>{7});
    ExpectLeftHalfKept();
    EXPECT_EQ(MP_UI_GetOptimizerImageBuffer(), nullptr);
}

TEST_F(Protection, EachGrainKindBuildsItsOwnMask)
{
    UseSeries();
    settings.grain.bAnalog = settings.grain.bFractal = true;
    settings.grain.iAnalogProtectKind = 3;
    settings.grain.iFractalProtectKind = 5;
    record.ProcessGrain(settings, painter, kWidth, kHeight, false, image.data(), kWidth, kHeight);
    EXPECT_EQ(kinds, (std::vector<int>{3, 5}));
    ExpectLeftHalfKept();
}

TEST_F(Protection, OptimizerBlendsOnlyWhenAStepRan)
{
    UseSeries();
    settings.optimizer.iProtectKind = 2;
    SPostProcessingResult result;
    record.OptimizerGammaContrastColorSharpen(settings, painter, kWidth, kHeight, false, image.data(), kWidth,
                                              kHeight, result);
    EXPECT_TRUE(kinds.empty());

    settings.optimizer.bSharpen = true;
    record.OptimizerGammaContrastColorSharpen(settings, painter, kWidth, kHeight, false, image.data(), kWidth,
                                              kHeight, result);
    EXPECT_EQ(kinds, std::vector<int>{2});
    ExpectLeftHalfKept();
}

// Without a series (or without a protection kind) no mask is built, and
// buffers someone else left behind, holding another picture, are not blended in.
TEST_F(Protection, NoMaskWithoutSeriesOrKindAndStaleBuffersAreIgnored)
{
    struct Case
    {
        bool series;
        int kind;
    };
    for (const Case c : {Case{false, 4}, Case{true, 0}}) {
        SCOPED_TRACE(c.kind);
        image.pixels = original;
        kinds.clear();
        record.m_pExposureSeries = nullptr;
        if (c.series)
            UseSeries();
        ASSERT_EQ(MP_UI_AllocOptimizerBuffers(kWidth, kHeight, 0), MP_SUCCESS);
        std::fill_n(MP_UI_GetOptimizerImageBuffer(), static_cast<size_t>(kWidth) * kHeight * 3, uint16_t{7});
        std::fill_n(MP_UI_GetOptimizerMaskBuffer(), static_cast<size_t>(kWidth) * kHeight, uint16_t{0});
        settings.virtualDetail.iProtectKind = c.kind;
        record.ProcessMicroStructure(settings, painter, kWidth, kHeight, false, image.data(), kWidth, kHeight);
        EXPECT_TRUE(kinds.empty());
        EXPECT_TRUE(AllPainted());
        EXPECT_EQ(MP_UI_GetOptimizerImageBuffer(), nullptr);
    }
}

} // namespace

} // namespace PostProcessingStages_test
