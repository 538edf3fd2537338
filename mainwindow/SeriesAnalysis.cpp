/*
 * Turns measured luminance and sharpness into classes, an HTML report and deactivations, with the
 * slot vector carrying the state from step to step. ClassifyAnalysedExposures has to run first: it
 * writes the classes into the slots, where BuildAnalysisReport and DeactivateAnalysed read them.
 * Its two counts choose the report's wording and the button width. DeactivateAnalysed alone
 * reaches beyond the slots and changes the exposures they point to. MostDetailedRect and
 * SignificanceThreshold work without slots.
 */
#include "mainwindow/SeriesAnalysis.h"

#include "model/Exposure.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{
// The key arrives here as a variable, which Qt's text extraction cannot see, so callers wrap their
// literals in QT_TRANSLATE_NOOP with this same context.
QString AnalysisText(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

// A sharpness at or below this was not measured (an image without
// mid-tones or without memory for the measure).
constexpr double kMeasured = 0.001;

// The range check lets callers ask for k - 1 and k + 1 at the ends of the vector without testing
// first.
bool Measured(const std::vector<SAnalysedExposure> &results, int k)
{
    return k >= 0 && k < int(results.size()) && results[size_t(k)].sharpness > kMeasured;
}

// Class 0 gives an empty string, so the report can append the result unconditionally.
QString LuminanceText(int luminanceClass)
{
    switch (luminanceClass)
    {
    case -2: return AnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum -2"));
    case -1: return AnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum -1"));
    case 1: return AnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum 1"));
    case 2: return AnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum 2"));
    default: return QString();
    }
}

QString SharpnessText(int sharpnessClass)
{
    switch (sharpnessClass)
    {
    case 1: return AnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Sharp 1"));
    case 2: return AnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Sharp 2"));
    default: return QString();
    }
}

bool Flagged(const SAnalysedExposure &slot) { return slot.luminanceClass != 0 || slot.sharpnessClass != 0; }
} // namespace

// With the default limits 0.02 and 0.9, a luminance below 0.01 gives -2, below 0.02 gives -1,
// above 0.95 gives 2 and above 0.9 gives 1. The comparisons are strict, so a value equal to a
// limit falls into the milder class.
int ClassifyLuminance(double luminance, const SAnalysisParameters &parameters)
{
    const double dark = parameters.darkLimit;
    const double bright = parameters.brightLimit;
    // The bright test follows the dark one and wins, as the log shows both.
    int result = 0;
    if (luminance < dark * 0.5)
        result = -2;
    else if (luminance < dark)
        result = -1;
    if (luminance > (bright + 1.0) * 0.5)
        result = 2;
    else if (luminance > bright)
        result = 1;
    return result;
}

int ClassifySharpness(const std::vector<SAnalysedExposure> &results, int k, const SAnalysisParameters &parameters)
{
    if (!Measured(results, k))
        return 0;
    const bool hasPrevious = Measured(results, k - 1);
    const bool hasNext = Measured(results, k + 1);
    // A missing neighbour passes its test below, so without this return a slot with no neighbour
    // at all would be classed as unsharp.
    if (!hasPrevious && !hasNext)
        return 0;
    const double s = results[size_t(k)].sharpness;
    const double previous = hasPrevious ? results[size_t(k - 1)].sharpness : 0.0;
    const double next = hasNext ? results[size_t(k + 1)].sharpness : 0.0;
    // With a margin of 0.25, class 2 needs a previous sharpness above 1.25 s and a next one above
    // 1.1875 s; class 1 needs 1.125 s and 1.0625 s. Both present neighbours must be ahead, so a
    // steady rise or fall in sharpness flags nothing.
    const double u = parameters.sharpnessMargin;
    // The previous neighbour must be ahead by the larger part of the margin:
    // the series runs from dark to bright, and brighter images measure a
    // little sharper by themselves.
    if ((!hasPrevious || previous > (1.0 + u) * s) && (!hasNext || next > (1.0 + 0.75 * u) * s))
        return 2;
    if ((!hasPrevious || previous > (1.0 + 0.5 * u) * s) && (!hasNext || next > (1.0 + 0.25 * u) * s))
        return 1;
    return 0;
}

void ClassifyAnalysedExposures(std::vector<SAnalysedExposure> &results, const SAnalysisParameters &parameters,
                               int &luminanceCount, int &sharpnessCount, QString *log)
{
    luminanceCount = 0;
    sharpnessCount = 0;
    // All classes first, so that each slot is judged against its
    // neighbours' measures and never against their classes.
    std::vector<int> sharpness(results.size(), 0);
    for (size_t k = 0; k < results.size(); ++k)
        sharpness[k] = ClassifySharpness(results, int(k), parameters);
    for (size_t k = 0; k < results.size(); ++k)
    {
        SAnalysedExposure &slot = results[k];
        // Cleared before the active test, so that a slot switched off since an earlier run does
        // not keep its old classes and appear in the report.
        slot.luminanceClass = 0;
        slot.sharpnessClass = 0;
        // An inactive slot gets no class, yet its measure has already served as a neighbour in the
        // loop above.
        if (!slot.active)
            continue;
        slot.luminanceClass = ClassifyLuminance(slot.luminance, parameters);
        slot.sharpnessClass = sharpness[k];
        luminanceCount += slot.luminanceClass != 0;
        sharpnessCount += slot.sharpnessClass != 0;
        if (!log)
            continue;
        *log += QStringLiteral("%1: %2").arg(slot.index + 1, 3, 10, QLatin1Char('0')).arg(slot.fileName);
        // Indexed by class + 2, so -2 picks the first entry and 0 the empty one.
        static const char *const kLuminance[] = {" - sehr dunkel", " - dunkel", "", " - hell", " - sehr hell"};
        *log += QLatin1String(kLuminance[slot.luminanceClass + 2]);
        if (slot.sharpnessClass == 2)
            *log += QStringLiteral(" - unscharf");
        else if (slot.sharpnessClass == 1)
            *log += QStringLiteral(" - leicht unscharf");
        *log += QStringLiteral(" \r\n");
    }
}

void MostDetailedRect(const uint16_t *detail, int width, int height, SDetailRect &rect)
{
    if (!detail || width <= 0 || height <= 0)
        return;
    // Half a cell is added on both sides: at a width of 800, column 3 reaches from 250 to 450
    // instead of 300 to 400, while column 0 is cut at the border to 0 to 150.
    const int halfRow = (height / 8) / 2;
    const int halfColumn = (width / 8) / 2;
    double best = 0.0;
    for (int r = 0; r < 8; ++r)
    {
        const int top = std::clamp(r * height / 8 - halfRow, 0, height);
        const int bottom = std::clamp((r + 1) * height / 8 + halfRow, 0, height);
        for (int c = 0; c < 8; ++c)
        {
            const int left = std::clamp(c * width / 8 - halfColumn, 0, width);
            const int right = std::clamp((c + 1) * width / 8 + halfColumn, 0, width);
            double sum = 0.0;
            for (int y = top; y < bottom; ++y)
            {
                const uint16_t *row = detail + size_t(y) * size_t(width);
                uint64_t rowSum = 0;
                for (int x = left; x < right; ++x)
                    rowSum += row[x];
                sum += double(rowSum);
            }
            // Dividing by the clamped area keeps the smaller border cells comparable with inner
            // ones. The lower bound of 1 avoids a division by zero for empty cells, which occur
            // when a side is shorter than 8 pixels.
            const double area = std::max(1.0, double(right - left) * double(bottom - top));
            const double mean = sum / 65535.0 / area;
            // Strictly greater: of equal cells the earlier one stays.
            if (mean > best)
            {
                best = mean;
                rect = SDetailRect{left, right, top, bottom};
            }
        }
    }
}

QString BuildAnalysisReport(const std::vector<SAnalysedExposure> &results, int luminanceCount, int sharpnessCount)
{
    const QString br = QStringLiteral("<br/>");
    const QString hr = QStringLiteral("<hr>");
    int active = 0;
    int flagged = 0;
    for (const SAnalysedExposure &slot : results)
    {
        active += slot.active;
        flagged += Flagged(slot);
    }
    QString report = AnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Einleitung")) + br + hr;
    // Tested before the counts, so a single active image gets this note even if it was flagged for
    // its luminance.
    if (active == 1)
        return report + br + AnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Nur 1 Bild aktiv")) + br +
               hr;
    if (luminanceCount == 0 && sharpnessCount == 0)
        return report + br +
               AnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den "
                                                     "aktiven Bildern der Belichtungsreihe gefunden.")) +
               br + hr;
    int l = 0;
    bool elided = false;
    for (const SAnalysedExposure &slot : results)
    {
        if (!Flagged(slot))
            continue;
        const int position = l++;
        // With 12 flagged slots, positions 5 and 6 are left out; with 10 or fewer the condition is
        // never true.
        if (position >= 5 && position < flagged - 5)
        {
            if (!elided)
                report += QStringLiteral("<br/>.<br/>.<br/>");
            elided = true;
            continue;
        }
        // File names come from the disk: shown as text, never as markup.
        report += br + QStringLiteral("<b>") +
                  AnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: BildNr")) +
                  QStringLiteral(": %1 - ").arg(slot.index + 1) + slot.fileName.toHtmlEscaped() +
                  QStringLiteral("</b>") + br + QStringLiteral("-> ") + LuminanceText(slot.luminanceClass);
        if (slot.luminanceClass != 0 && slot.sharpnessClass != 0)
            report += QStringLiteral(", ");
        report += SharpnessText(slot.sharpnessClass) + br;
    }
    return report + hr + br + AnalysisText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: mind. 1 Bild aktiv")) +
           br;
}

int AnalysisReportButtonWidth(int luminanceCount, int sharpnessCount)
{
    // Counts kinds of findings, not images: seven dark images and no unsharp one make one kind.
    const int kinds = (luminanceCount > 0) + (sharpnessCount > 0);
    return kinds == 0 ? 500 : kinds == 1 ? 310 : 230;
}

bool DeactivateAnalysed(std::vector<SAnalysedExposure> &results, const std::vector<CExposure *> &series,
                        bool byLuminance, bool bySharpness)
{
    // 1. The centre the series keeps an image nearest to.
    int centre = int(series.size()) / 2;
    for (int i = 0; i < int(series.size()); ++i)
        if (series[size_t(i)]->m_bMaster)
            centre = i;
    // 2.
    SAnalysedExposure *nearest = nullptr;
    int nearestDistance = INT_MAX;
    for (SAnalysedExposure &slot : results)
    {
        // Asks the exposure itself, not the slot's `active` copy, which this function neither
        // reads nor updates.
        if (!slot.exposure || !slot.exposure->m_bActive)
            continue;
        const bool chosen = (byLuminance && slot.luminanceClass != 0) || (bySharpness && slot.sharpnessClass != 0);
        if (!chosen)
            continue;
        slot.exposure->m_bActive = false;
        // Both numbers are positions in the series, not in `results`. With the centre at 2 and
        // slots 1 and 3 deactivated, both are 1 away, and the strict comparison keeps the one
        // listed first.
        const int distance = std::abs(slot.index - centre);
        if (distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = &slot;
        }
    }
    if (!nearest)
        return false;
    // 3. At least one image stays active.
    const bool anyActive = std::any_of(results.begin(), results.end(), [](const SAnalysedExposure &slot) {
        return slot.exposure && slot.exposure->m_bActive;
    });
    if (!anyActive)
        nearest->exposure->m_bActive = true;
    return true;
}

double SignificanceThreshold(int activeLoaded)
{
    // 655.35 is 1 % of 65535; four exposures halve it to about 327.7. The lower bound of 1 keeps a
    // count of 0 from dividing by zero.
    return 655.35 / std::max(1.0, std::sqrt(double(activeLoaded)));
}
