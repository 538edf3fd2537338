// The judging rules of the series analysis: brightness and sharpness
// classes at their limits, the neighbour rule of the sharpness test, the
// most detailed grid cell, the report's shortened list and its notes, the
// deactivation that always leaves an image active, and the significance
// threshold.
#include "mainwindow/SeriesAnalysis.h"

#include "model/Exposure.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SeriesAnalysis_test
{
namespace
{
std::vector<SAnalysedExposure> WithSharpness(std::initializer_list<double> values)
{
    std::vector<SAnalysedExposure> results;
    int index = 0;
    for (double s : values)
    {
        SAnalysedExposure slot;
        slot.index = index++;
        slot.sharpness = s;
        slot.luminance = 0.5;
        slot.active = true;
        results.push_back(slot);
    }
    return results;
}

std::vector<int> SharpnessClasses(const std::vector<SAnalysedExposure> &results)
{
    std::vector<int> classes;
    for (int k = 0; k < int(results.size()); ++k)
        classes.push_back(ClassifySharpness(results, k, SAnalysisParameters()));
    return classes;
}
} // namespace

TEST(SeriesAnalysis, LuminanceClassesAtTheLimits)
{
    const struct
    {
        double luminance;
        int expected;
    } cases[] = {
        {0.005, -2}, // below half the dark limit 0.02
        {0.015, -1}, {0.5, 0}, {0.92, 1}, // above the bright limit 0.9
        {0.97, 2},                        // above (0.9 + 1) / 2
        {0.01, -1},                       // exactly half the dark limit is only dark
        {0.89, 0},                        // just below the bright limit is normal
    };
    for (const auto &c : cases)
        EXPECT_EQ(ClassifyLuminance(c.luminance, SAnalysisParameters()), c.expected) << c.luminance;
}

TEST(SeriesAnalysis, SharpnessJudgedAgainstMeasuredNeighbours)
{
    const struct
    {
        std::vector<SAnalysedExposure> results;
        std::vector<int> expected;
        const char *why;
    } cases[] = {
        {WithSharpness({1.0, 0.7, 1.0}),
         {0, 2, 0},
         "1.0 > 1.25 x 0.7 and 1.0 > 1.1875 x 0.7; the ends see one neighbour"},
        {WithSharpness({1.0, 0.85, 1.0}), {0, 1, 0}, "1.0 <= 1.25 x 0.85, but above 1.125 x 0.85"},
        {WithSharpness({1.0, 0.0005, 0.7}), {0, 0, 0}, "0.0005 is not measured and no neighbour"},
        {WithSharpness({0.8}), {0}, "a single image has no neighbour"},
        {WithSharpness({0.5, 1.0}), {2, 0}, "the first image against its next neighbour only"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SharpnessClasses(c.results), c.expected) << c.why;
}

TEST(SeriesAnalysis, InactiveSlotsAreNotClassifiedButStillNeighbours)
{
    std::vector<SAnalysedExposure> results = WithSharpness({1.0, 0.7, 1.0});
    results[0].active = false;
    results[0].luminance = 0.001;
    int luminance = 0, sharpness = 0;
    ClassifyAnalysedExposures(results, SAnalysisParameters(), luminance, sharpness);
    EXPECT_EQ(results[0].luminanceClass, 0);
    EXPECT_EQ(results[1].sharpnessClass, 2);
    EXPECT_EQ(luminance, 0);
    EXPECT_EQ(sharpness, 1);
}

TEST(SeriesAnalysis, MostDetailedRectIsTheWidenedCellWithMostDetail)
{
    constexpr int kWidth = 160, kHeight = 80;
    std::vector<uint16_t> detail(size_t(kWidth) * kHeight, 0);
    SDetailRect rect{0, kWidth, 0, kHeight};
    MostDetailedRect(detail.data(), kWidth, kHeight, rect);
    EXPECT_EQ(rect.left, 0) << "a flat plane keeps the whole image";
    EXPECT_EQ(rect.right, kWidth);

    // Detail only in grid cell (row 2, column 5): rows 20..29, columns
    // 100..119. The widened neighbours see part of it; the cell itself, 5
    // rows and 10 columns wider on each side, sees all of it.
    for (int y = 20; y < 30; ++y)
        for (int x = 100; x < 120; ++x)
            detail[size_t(y) * kWidth + size_t(x)] = 60000;
    MostDetailedRect(detail.data(), kWidth, kHeight, rect);
    EXPECT_EQ(rect.left, 90);
    EXPECT_EQ(rect.right, 130);
    EXPECT_EQ(rect.top, 15);
    EXPECT_EQ(rect.bottom, 35);
}

TEST(SeriesAnalysis, ReportListsFirstAndLastFiveOfFourteen)
{
    std::vector<SAnalysedExposure> results;
    for (int i = 0; i < 14; ++i)
    {
        SAnalysedExposure slot;
        slot.index = i;
        slot.active = true;
        slot.luminanceClass = -1;
        slot.fileName = QStringLiteral("img%1.jpg").arg(i);
        results.push_back(slot);
    }
    const QString report = BuildAnalysisReport(results, 14, 0);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(report.contains(QStringLiteral("img%1.jpg").arg(i)), i < 5 || i >= 9) << i;
    EXPECT_EQ(report.count(QStringLiteral("<br/>.<br/>.<br/>")), 1);
}

TEST(SeriesAnalysis, ReportNotes)
{
    std::vector<SAnalysedExposure> results(2);
    results[0].active = true;
    results[0].luminanceClass = 2;
    results[0].fileName = QStringLiteral("<b>x</b>.jpg");
    EXPECT_TRUE(BuildAnalysisReport(results, 1, 0).contains(QStringLiteral("Nur 1 Bild aktiv")))
        << "one active image: the note whatever its classes";
    results[1].active = true;
    const QString listed = BuildAnalysisReport(results, 1, 0);
    EXPECT_TRUE(listed.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;.jpg"))) << "file names are escaped";
    results[0].luminanceClass = 0;
    EXPECT_TRUE(BuildAnalysisReport(results, 0, 0).contains(QStringLiteral("keine Auffälligkeiten")));
}

TEST(SeriesAnalysis, ReportButtonWidthByKindsFound)
{
    EXPECT_EQ(AnalysisReportButtonWidth(0, 0), 500);
    EXPECT_EQ(AnalysisReportButtonWidth(3, 0), 310);
    EXPECT_EQ(AnalysisReportButtonWidth(0, 1), 310);
    EXPECT_EQ(AnalysisReportButtonWidth(2, 2), 230);
}

TEST(SeriesAnalysis, DeactivationKeepsTheImageNearestTheCentre)
{
    std::vector<std::unique_ptr<CExposure>> owned;
    std::vector<CExposure *> series;
    std::vector<SAnalysedExposure> results;
    for (int i = 0; i < 5; ++i)
    {
        owned.push_back(std::make_unique<CExposure>());
        series.push_back(owned.back().get());
        SAnalysedExposure slot;
        slot.exposure = series.back();
        slot.index = i;
        slot.active = true;
        slot.sharpnessClass = 1;
        slot.luminanceClass = i == 0 ? -2 : 0;
        results.push_back(slot);
    }
    series[3]->m_bMaster = true;

    // Only the luminance class: one image goes, the others stay.
    EXPECT_TRUE(DeactivateAnalysed(results, series, true, false));
    EXPECT_FALSE(series[0]->m_bActive);
    EXPECT_TRUE(series[1]->m_bActive);

    // Every image flagged: the one nearest the master comes back.
    EXPECT_TRUE(DeactivateAnalysed(results, series, true, true));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(series[size_t(i)]->m_bActive, i == 3) << i;
}

TEST(SeriesAnalysis, SignificanceThreshold)
{
    EXPECT_DOUBLE_EQ(SignificanceThreshold(4), 327.675);
    EXPECT_DOUBLE_EQ(SignificanceThreshold(0), 655.35);
    EXPECT_DOUBLE_EQ(SignificanceThreshold(1), 655.35);
}

} // namespace SeriesAnalysis_test
