// The similarity of a candidate image to a series: size and file extension,
// the time factor, the sample of exposures compared and the MTB size.
#include "model/ExposureSeries.h"

#include "engine/runtime/core/MP_MergeSettings.h"
#include "model/Exposure.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace ExposureSeriesSimilarity_test
{
namespace
{
constexpr unsigned kW = 64, kH = 48;
// Seconds since 1980 of the series' first image.
constexpr int64_t kStart = 400000000;

// A diagonal ramp; `inverted` turns it into its negative, whose bitmap
// levels are the ramp's reversed.
std::unique_ptr<CExposure> MakeExposure(const char *name, int64_t time, bool inverted = false)
{
    auto exposure = std::make_unique<CExposure>();
    exposure->m_strFileName = QString::fromLatin1(name);
    exposure->m_iCaptureTime = time;
    exposure->m_iWidth = exposure->m_iPreviewWidth = kW;
    exposure->m_iHeight = exposure->m_iPreviewHeight = kH;
    exposure->m_pPreviewImage = new uint16_t[size_t(kW) * kH * 3];
    for (unsigned y = 0; y < kH; ++y)
        for (unsigned x = 0; x < kW; ++x) {
            const uint16_t v = uint16_t((x + y) * 500 + 1000);
            for (int c = 0; c < 3; ++c)
                exposure->m_pPreviewImage[(size_t(y) * kW + x) * 3 + c] = inverted ? uint16_t(65535 - v) : v;
        }
    return exposure;
}

class ExposureSeriesSimilarityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        series.m_iWidth = series.m_iPreviewWidth = kW;
        series.m_iHeight = series.m_iPreviewHeight = kH;
    }
    // Exposures named b.jpg; `inverted` lists which ones show the negative.
    void Fill(size_t count, const std::vector<bool> &inverted = {}, bool withTimes = true)
    {
        for (size_t i = 0; i < count; ++i)
            series.m_vExposures.push_back(
                MakeExposure("b.jpg", withTimes ? kStart + int64_t(i) * 100 : -1, i < inverted.size() && inverted[i])
                    .release());
    }
    void Clear()
    {
        for (CExposure *exposure : series.m_vExposures)
            delete exposure;
        series.m_vExposures.clear();
    }
    float Similarity(const char *name, int64_t time, bool inverted = false)
    {
        const std::unique_ptr<CExposure> candidate = MakeExposure(name, time, inverted);
        return series.CalcSimilarity(candidate.get());
    }

    CExposureSeries series{CExposureSeries::ERole::eBatch};
};

TEST_F(ExposureSeriesSimilarityTest, TimeFactorAndRefusals)
{
    Fill(3); // taken at kStart, + 100 s, + 200 s
    const int64_t last = kStart + 200;
    const struct
    {
        const char *why;
        const char *name;
        int64_t time;
        float expected;
    } cases[] = {
        {"inside the time range", "a.jpg", kStart + 150, 1.0f},
        {"no capture time", "a.jpg", -1, 1.0f},
        {"600 s after the last", "a.jpg", last + 600, std::sqrt(0.5f)},
        {"600 s before the first", "a.jpg", kStart - 600, std::sqrt(0.5f)},
        {"1200 s after the last", "a.jpg", last + 1200, 0.0f},
        {"a day later", "a.jpg", last + 86400, 0.0f},
        {"extensions differ in case", "a.JPG", kStart, 0.0f},
        {"no extension", "picture", kStart, 0.0f},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(Similarity(c.name, c.time), c.expected, 1e-5f) << c.why;

    auto other = MakeExposure("a.jpg", kStart);
    other->m_iWidth = kW + 1;
    EXPECT_EQ(series.CalcSimilarity(other.get()), 0.0f) << "another size";
    {
        testalloc::FailNothrowArrays fail(2);
        EXPECT_EQ(Similarity("a.jpg", kStart), 0.0f) << "no memory for the bitmaps";
    }
}

TEST_F(ExposureSeriesSimilarityTest, ShortSeriesAndSeriesWithoutTimes)
{
    // Two exposures have no range to speak of: time does not count.
    Fill(2);
    EXPECT_NEAR(Similarity("a.jpg", kStart + 86400), 1.0f, 1e-5f);
    // Three without any time: a candidate with one lies outside.
    Clear();
    Fill(3, {}, false);
    EXPECT_EQ(Similarity("a.jpg", 1200), 0.0f);
    EXPECT_NEAR(Similarity("a.jpg", -1), 1.0f, 1e-5f);
}

TEST_F(ExposureSeriesSimilarityTest, EverySqrtNthExposureIsCompared)
{
    // Nine: only 0, 3 and 6 show the candidate's picture; any other in the
    // sample would lower the mean.
    Fill(9, {false, true, true, false, true, true, false, true, true});
    EXPECT_NEAR(Similarity("a.jpg", kStart), 1.0f, 1e-5f);
    const float agreementWithNegative = Similarity("a.jpg", kStart, true);
    EXPECT_LT(agreementWithNegative, 0.5f);
    // Two: both are compared, so the mean lies halfway.
    Clear();
    Fill(1);
    Fill(1, {true});
    const float negativeAlone = [&] {
        CExposureSeries negative{CExposureSeries::ERole::eBatch};
        negative.m_iWidth = negative.m_iPreviewWidth = kW;
        negative.m_iHeight = negative.m_iPreviewHeight = kH;
        negative.m_vExposures.push_back(MakeExposure("b.jpg", kStart, true).release());
        auto candidate = MakeExposure("a.jpg", kStart);
        return negative.CalcSimilarity(candidate.get());
    }();
    EXPECT_NEAR(Similarity("a.jpg", kStart), (1.0f + negativeAlone) / 2.0f, 1e-5f);
}

TEST_F(ExposureSeriesSimilarityTest, TheMTBSizeIsRestored)
{
    Fill(3);
    MP_UI_SetAlignMTBSize(6);
    Similarity("a.jpg", kStart);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    MP_UI_SetAlignMTBSize(4);
}

} // namespace

} // namespace ExposureSeriesSimilarity_test
