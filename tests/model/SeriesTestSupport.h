// Series fixtures shared by the preparation and merge tests: flat exposures
// of a known brightness, a series that records the alignment and
// de-ghosting requests instead of running them, and a main window stand-in.
#pragma once

#include "engine/runtime/image/MP_ImageStats.h"
#include "model/ExposureSeries.h"
#include "tests/model/ExposureFixtures.h"
#include "tests/support/FakeMainWindowServices.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace exposuretest
{

struct SAlignmentRequest
{
    int firstDetailPass;
    bool displacement, rotation, zoom, detail, microDetail;
    float radius, quality;
    bool autoCrop;
    int interpolation;
    bool severalPasses;
    CExposure *only;
};

struct SDeGhostingRequest
{
    float strength, gradient, gradientMinimum;
    int curveFlags;
};

class CRecordingSeries : public CExposureSeries
{
public:
    void CalcAlignment(int firstDetailPass, bool displacement, bool rotation, bool zoom, bool detail,
                       bool microDetail, float radius, float quality, bool autoCrop, int interpolation,
                       bool severalPasses, CExposure *only) override
    {
        alignments.push_back({firstDetailPass, displacement, rotation, zoom, detail, microDetail, radius, quality,
                              autoCrop, interpolation, severalPasses, only});
    }
    void CalcDeGhosting(float strength, float gradient, float gradientMinimum, int curveFlags) override
    {
        deGhostings.push_back({strength, gradient, gradientMinimum, curveFlags});
    }
    std::vector<SAlignmentRequest> alignments;
    std::vector<SDeGhostingRequest> deGhostings;
};

// 400 x 300 is more than the fixture's preview budget of 0.1 megapixels
// holds, so the preview (pw x ph) is smaller than the full size.
constexpr unsigned kSeriesWidth = 400, kSeriesHeight = 300;

class SeriesTest : public ExposureTest
{
protected:
    void SetUp() override
    {
        ExposureTest::SetUp();
        NewSeries();
    }

    // An empty series of the fixture's sizes in place of the current one.
    void NewSeries()
    {
        series = std::make_unique<CRecordingSeries>();
        series->SetKernelRunner(&runner);
        series->m_iWidth = kSeriesWidth;
        series->m_iHeight = kSeriesHeight;
        float w = 0.0f, h = 0.0f;
        MP_FitToMegapixels((float)kSeriesWidth, (float)kSeriesHeight, MP_UI_GetPreviewMegapixels(), &w, &h);
        pw = (unsigned)w;
        ph = (unsigned)h;
        series->m_iPreviewWidth = pw;
        series->m_iPreviewHeight = ph;
    }

    // An exposure of the series' sizes whose every sample is `luminance`
    // (0..1), appended; its average luminance is set to match.
    CExposure *AddFlat(float luminance, bool master = false, bool synthetic = false)
    {
        auto *exposure = new CExposure();
        exposure->SetKernelRunner(&runner);
        exposure->m_iWidth = kSeriesWidth;
        exposure->m_iHeight = kSeriesHeight;
        exposure->m_iPreviewWidth = pw;
        exposure->m_iPreviewHeight = ph;
        EXPECT_TRUE(exposure->Allocate());
        const auto value = (uint16_t)(luminance * 65535.0f + 0.5f);
        std::fill_n(exposure->m_pImage, kSeriesWidth * kSeriesHeight * 3, value);
        std::fill_n(exposure->m_pPreviewImage, pw * ph * 3, value);
        exposure->m_fAvgLuminance = luminance;
        exposure->m_bMaster = master;
        exposure->m_bSynthetic = synthetic;
        series->m_vExposures.push_back(exposure);
        if (master)
            series->m_pMaster = exposure;
        return exposure;
    }

    size_t PreviewValues() const { return size_t(pw) * ph * 3; }

    unsigned pw = 0, ph = 0; // the preview size
    testsupport::CFakeMainWindowServices services;
    std::unique_ptr<CRecordingSeries> series;
};

} // namespace exposuretest
