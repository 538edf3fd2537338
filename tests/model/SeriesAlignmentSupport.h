// Aligns brackets as the program aligns a series: the displacement, rotation
// and zoom steps in one pass as the window's defaults run them, the master
// first, the re-exposure the alignment compares with run on the processor.
#pragma once

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/pipeline/IKernelRunner.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "tests/model/ExposureFixtures.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace seriesalignment
{

// Runs the re-exposure the alignment uses for its comparison on the
// processor, so the comparison sees what the program's would.
class CReExposeRunner : public IKernelRunner
{
public:
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int, float, float, bool,
                  bool) override
    {
        if (std::strcmp(kernelName, "MP_calcPixelReExposePicture") != 0)
            return MP_SUCCESS;
        return MP_calcPixelReExposePicture(width, height, source, destination, sourceBytesPerPixel,
                                           destinationBytesPerPixel, params);
    }
};

// Aligns `brackets` (master first, all of one size) and returns them
// afterwards; the alignment's log (its diagnostics) goes to `log` when given.
inline std::vector<testsupport::ImageRGB16> Align(CReExposeRunner &runner,
                                                  const std::vector<const testsupport::ImageRGB16 *> &brackets,
                                                  std::string *log = nullptr)
{
    const int width = brackets[0]->width, height = brackets[0]->height;
    CExposureSeries series(CExposureSeries::ERole::eBatch);
    series.SetKernelRunner(&runner);
    float pw = 0.0f, ph = 0.0f;
    MP_FitToMegapixels(float(width), float(height), MP_UI_GetPreviewMegapixels(), &pw, &ph);
    std::vector<CExposure *> exposures;
    for (const testsupport::ImageRGB16 *bracket : brackets) {
        auto *exposure = new CExposure();
        exposure->SetKernelRunner(&runner);
        exposure->m_iWidth = unsigned(width);
        exposure->m_iHeight = unsigned(height);
        exposure->m_iPreviewWidth = unsigned(pw);
        exposure->m_iPreviewHeight = unsigned(ph);
        EXPECT_TRUE(exposure->Allocate());
        std::copy(bracket->pixels.begin(), bracket->pixels.end(), exposure->m_pImage);
        exposure->m_fAvgLuminance = 0.5f;
        exposures.push_back(exposure);
        series.AddBatchExposure(exposure);
    }
    exposures[0]->m_bMaster = true;
    series.m_pMaster = exposures[0];
    SRAWLoadSettings settings = exposuretest::NoCorrections();
    settings.alignmentQuality = 1;
    series.SetRAWLoadSettings(settings);
    testing::internal::CaptureStdout();
    series.CalcAlignment(2, true, true, true, false, false, 0.5f, 0.5f, false, 1, false, nullptr);
    const std::string captured = testing::internal::GetCapturedStdout();
    if (log)
        *log = captured;
    if (std::getenv("VORNEL_ALIGN_LOG"))
        std::fputs(captured.c_str(), stderr);
    std::vector<testsupport::ImageRGB16> out;
    for (const CExposure *exposure : exposures) {
        testsupport::ImageRGB16 image(width, height, 3);
        std::copy(exposure->m_pImage, exposure->m_pImage + image.pixels.size(), image.pixels.begin());
        out.push_back(std::move(image));
    }
    return out;
}

} // namespace seriesalignment
