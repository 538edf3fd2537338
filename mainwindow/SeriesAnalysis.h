// The judging rules of the exposure-series analysis and of the search for
// unused images, apart from the images and boxes they serve: the classes of
// brightness and sharpness, the most detailed part of a detail plane, the
// HTML report, the deactivation of the judged exposures and the
// significance threshold. HDRMainWindowSeriesAnalysis.cpp measures the
// images and asks the user; everything here is plain data in, data out.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class CExposure;

// The analysis parameters the exposure dock hands out: an exposure counts as
// unsharp when its neighbours are sharper by more than the margin; dark and
// bright limits on the average luminance 0..1.
struct SAnalysisParameters
{
    float sharpnessMargin = 0.25f;
    float darkLimit = 0.02f;
    float brightLimit = 0.9f;
};

// One measured (loaded, not synthetic) exposure of the series.
struct SAnalysedExposure
{
    CExposure *exposure = nullptr;
    int index = 0;           // in the series
    double sharpness = 0.0;  // S, 0 when not measured
    double luminance = 0.0;  // L, 0..1
    int luminanceClass = 0;  // -2 very dark .. 2 very bright
    int sharpnessClass = 0;  // 0 sharp, 1 slightly unsharp, 2 unsharp
    bool active = false;
    QString fileName;
};

// -2 below half the dark limit, -1 below it, 2 above the middle between the
// bright limit and 1, 1 above the bright limit, else 0.
int ClassifyLuminance(double luminance, const SAnalysisParameters &parameters);

// The sharpness class of slot `k` judged against its neighbours k - 1 and
// k + 1. A sharpness of 0.001 or less is not measured: such a slot is not
// judged and is no neighbour. Without a neighbour nothing is judged.
int ClassifySharpness(const std::vector<SAnalysedExposure> &results, int k, const SAnalysisParameters &parameters);

// Both classes for every active slot (inactive ones keep 0); the numbers of
// results with a luminance class and with a sharpness class. `log` receives
// one line per active slot with the German class names, as the analysis
// prints them.
void ClassifyAnalysedExposures(std::vector<SAnalysedExposure> &results, const SAnalysisParameters &parameters,
                               int &luminanceCount, int &sharpnessCount, QString *log = nullptr);

// The rectangle (right and bottom exclusive) of the 8 x 8 grid cell, each
// widened by a sixteenth of the image on every side, whose mean detail is
// highest. `rect` is replaced only by a cell strictly above 0 and above the
// cells before it, so a flat plane leaves it as it was.
struct SDetailRect
{
    int left = 0, right = 0, top = 0, bottom = 0;
};
void MostDetailedRect(const uint16_t *detail, int width, int height, SDetailRect &rect);

// The report's HTML: the introduction, then either the one-image note, the
// nothing-found note or the flagged exposures (the first and last five when
// there are more than ten, with "<br/>.<br/>.<br/>" between them).
QString BuildAnalysisReport(const std::vector<SAnalysedExposure> &results, int luminanceCount, int sharpnessCount);

// The report box's button width: 500 px when nothing was found, 310 px when
// one kind was, 230 px when both were.
int AnalysisReportButtonWidth(int luminanceCount, int sharpnessCount);

// Clears the active flag of every active slot whose chosen classes are set.
// When that leaves no analysed exposure active, the deactivated one nearest
// to the centre (the last master, else the middle of the series) is made
// active again, so the series always keeps an image to merge. `series` is
// the series' whole list. True when a flag changed.
bool DeactivateAnalysed(std::vector<SAnalysedExposure> &results, const std::vector<CExposure *> &series,
                        bool byLuminance, bool bySharpness);

// The measure below which an exposure contributes too little to a merge of
// `activeLoaded` exposures: 1 % of the 16-bit range over the square root of
// the count (at least 1).
double SignificanceThreshold(int activeLoaded);
