// Shared pieces of the exposure tests: generated bitmaps, a kernel runner
// that also notes the engine settings in force at each call, and a fixture
// with the engine, a progress recorder and the preview mode chosen per test.
#pragma once

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "model/Exposure.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/RecordingKernelRunner.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <vector>

namespace exposuretest
{

// An RGB16 bitmap whose pixel (x, y) is (base + x, base + y, base), so that
// rows and columns can be told apart.
inline FIBITMAP *MakeBitmap(int width, int height, uint16_t base)
{
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, height - 1 - y));
        for (int x = 0; x < width; ++x)
            row[x] = FIRGB16{(WORD)(base + x), (WORD)(base + y), base};
    }
    return bitmap;
}

// The four buffers of an exposure with their sizes, copied for comparison.
struct SBuffers
{
    unsigned w, h, pw, ph;
    std::vector<uint16_t> image, preview;
    std::vector<int16_t> weights, previewWeights;
    bool operator==(const SBuffers &) const = default;
};

inline SBuffers Snapshot(const CExposure &e)
{
    const size_t n = size_t(e.m_iWidth) * e.m_iHeight, pn = size_t(e.m_iPreviewWidth) * e.m_iPreviewHeight;
    return {e.m_iWidth,
            e.m_iHeight,
            e.m_iPreviewWidth,
            e.m_iPreviewHeight,
            std::vector<uint16_t>(e.m_pImage, e.m_pImage + n * 3),
            std::vector<uint16_t>(e.m_pPreviewImage, e.m_pPreviewImage + pn * 3),
            std::vector<int16_t>(e.m_pWeightMap, e.m_pWeightMap + n),
            std::vector<int16_t>(e.m_pPreviewWeightMap, e.m_pPreviewWeightMap + pn)};
}

struct SEngineState
{
    int forceMode;
    int debugLevel;
    int panorama;
};

class CStateRecordingRunner : public testsupport::RecordingKernelRunner
{
public:
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                  float progressOffset, float progressScale, bool upload, bool readBack) override
    {
        states.push_back({MP_UI_GetCalcForceMode(), MP_UI_GetDebugLevel(), MP_UI_GetPanoramaMode()});
        return RecordingKernelRunner::RunKernel(kernelName, width, height, source, destination,
                                                sourceBytesPerPixel, destinationBytesPerPixel, params, progressStep,
                                                progressOffset, progressScale, upload, readBack);
    }
    std::vector<SEngineState> states;
};

// A RAW development record with every correction switched off.
inline SRAWLoadSettings NoCorrections()
{
    SRAWLoadSettings settings;
    settings.m_pRAWjpgprvlumCheckBox = false;
    settings.m_pRAWNormalizeCheckBox = false;
    settings.m_pRAWOptimizeCheckBox = false;
    return settings;
}

class ExposureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        // 0.1 million pixels: a 400 x 300 image gets a smaller preview.
        MP_UI_SetPreviewMegapixels(0.1f);
        RuntimeOptions::Instance().m_bPreviewMode = true;
    }
    void TearDown() override { RuntimeOptions::Instance().m_bPreviewMode = true; }

    // An exposure sourced from a w x h bitmap and prepared with `settings`.
    void Prepare(CExposure &exposure, int width, int height, const SRAWLoadSettings &settings,
                 float previewLuminance = -1.0f, uint16_t base = 1000)
    {
        exposure.SetKernelRunner(&runner);
        exposure.SetRAWLoadSettings(settings);
        FIBITMAP *bitmap = MakeBitmap(width, height, base);
        ASSERT_TRUE(exposure.SetSource("folder/picture.tif", bitmap));
        ASSERT_TRUE(exposure.Prepare(bitmap, previewLuminance));
    }

    CStateRecordingRunner runner;
    testsupport::ProgressRecorder progress;
};

} // namespace exposuretest
