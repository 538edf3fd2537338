// The pipeline's selective-painter stage with the effect frame that start-up
// registers: with the painter's switch on, an effect of a painted mask
// reaches the result of a full-size run.
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPEffects.h"
#include "engine/pipeline/MP_EngineStart.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "tests/support/RecordingKernelRunner.h"

#include <gtest/gtest.h>

#include <vector>

namespace PainterStage_test
{
namespace
{
constexpr int kWidth = 8;
constexpr int kHeight = 6;

// Stands in for an effect: sets the left half of the region to white where
// the slot's mask is set.
void whiten(const SSPEffectCall &call)
{
    const SSePa_CalcParams &p = *call.params;
    for (int y = call.y0; y < call.y1; ++y)
        for (int x = call.x0; x < call.x1; ++x)
            if (p.pSTD_Mask[call.slot][call.rowMap[y] * p.iMaskWidth + call.columnMap[x]] != 0)
                for (int c = 0; c < 3; ++c)
                    p.pDestination[((size_t)y * p.iWidth + x) * 3 + c] = 65535;
}
} // namespace

TEST(PainterStage, FullSizeRunAppliesThePaintedEffect)
{
    MP_RegisterEngineStartHooks();
    MP_SetSPEffectHook(MP_SPStandardHook(2), whiten);
    std::vector<uint16_t> mask(kWidth * kHeight, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth / 2; ++x)
            mask[y * kWidth + x] = 65535;
    const std::vector<uint16_t> image(kWidth * kHeight * 3, 20000);
    SPostProcessingSettings settings;
    settings.engine.iSelectivePainterActive = 1;
    settings.mainWindow.pSeriesImage = image.data();
    SSePa_CalcParams &painter = settings.mainWindow.selectivePainter;
    painter.iMaskWidth = kWidth;
    painter.iMaskHeight = kHeight;
    painter.pSTD_Mask[2] = mask.data();
    painter.iSTD_Active[2] = 1;
    painter.fSTD_Intensity[2] = 1.0f;

    ASSERT_TRUE(SetPostProcessingImage(image.data(), QSize(kWidth, kHeight), QSize(), false));
    CPostProcessing record;
    record.m_bRecalc = true;
    SPostProcessingResult result;
    testsupport::RecordingKernelRunner runner;
    record.Process(settings, runner, kWidth, kHeight, false, result);
    const uint16_t *out = PostProcessingImageSlot(false).pixels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(out[(y * kWidth + x) * 3], x < kWidth / 2 ? 65535 : 20000) << x << "," << y;

    MP_SetSPEffectHook(MP_SPStandardHook(2), nullptr);
    MP_SetMaskEngineEntries({});
    FreePostProcessingImages();
}

} // namespace PainterStage_test
