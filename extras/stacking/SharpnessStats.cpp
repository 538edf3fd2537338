/*
 * Turns the measurements of a frame series into comparable values, derives limits from them,
 * reports them and drops the frames below a chosen limit. Compute does the arithmetic: it relates
 * each frame's sharpness to its brightness and to the sharpest frame, then finds the sigma limit
 * and three limits by a stepwise search. The report, the question's text and the removal all read
 * the resulting SharpnessStats. They pair its values with the file list by index, so that list
 * must keep its order from measuring to removal.
 */
#include "extras/stacking/SharpnessStats.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
const QString kRule = QString(141, QLatin1Char('-'));

// Counts with >=, the exact counterpart of the strict < in RemoveUnsharpFrames, so a frame lying
// on the limit counts as kept and is kept.
int CountAtOrAbove(const std::vector<float> &v, float limit)
{
    return (int)std::count_if(v.begin(), v.end(), [limit](float x) { return x >= limit; });
}

QString Formatted(const char *format, double value) { return QString::asprintf(format, value); }
} // namespace

float SharpnessStats::RelativeSharpness(const SFrameSharpness &frame)
{
    if (!frame.measured)
        return 0.0f;
    // One value that is no finite number would make the largest value, and
    // with it every frame's share and every limit, NaN: such a frame counts
    // as not measured.
    const float relative = frame.sharpness / (frame.brightness + 0.00001f);
    return std::isfinite(relative) ? relative : 0.0f;
}

// The threshold changes only by factors, so a start of 0 stays 0. That happens when every value is
// 0: nothing lies below, and the search runs its 2000 steps and returns 0.
float SharpnessQuantile(const std::vector<float> &v, float start, float share, int *steps)
{
    const int n = (int)v.size();
    float t = start;
    int step = 0;
    while (step < 2000)
    {
        ++step;
        const int below = (int)std::count_if(v.begin(), v.end(), [t](float x) { return x < t; });
        // With few frames this share moves in coarse steps. Four frames allow only 0, 0.25, 0.5,
        // 0.75 and 1, so a share of 0.1 is never met and the threshold swings around the smallest
        // positive value until the step limit, if it gets that far.
        const float c = (float)below / (float)std::max(1, n);
        if (c > share)
            t *= 0.999f;
        else if (c < share)
            t *= 1.001f;
        if (std::fabs(c - share) <= 0.001f)
            break;
    }
    if (steps)
        *steps = step;
    return t;
}

SharpnessStats SharpnessStats::Compute(const std::vector<SFrameSharpness> &frames)
{
    SharpnessStats stats;
    const int n = (int)frames.size();
    // 1., 2. Relative to the brightness, then to the sharpest frame.
    stats.v.resize(frames.size());
    // A small positive floor instead of 0, so a series without any measured frame is divided by it
    // and yields zeros, not NaN.
    float largest = 1e-11f;
    for (int i = 0; i < n; ++i)
    {
        stats.v[i] = RelativeSharpness(frames[i]);
        largest = std::max(largest, stats.v[i]);
    }
    for (float &x : stats.v)
        x /= largest;
    // 3.
    float sum = 0.0f;
    for (float x : stats.v)
    {
        stats.minimum = std::min(stats.minimum, x);
        stats.maximum = std::max(stats.maximum, x);
        sum += x;
    }
    stats.mean = sum / (float)std::max(1, n);
    float squares = 0.0f;
    for (float x : stats.v)
        squares += (x - stats.mean) * (x - stats.mean);
    stats.deviation = std::sqrt(squares) / (float)std::max(1, n);
    // For the values 1, 0.8 and 0.6 the mean is 0.8, the squares sum to 0.08 and the deviation is
    // 0.2828 / 3 = 0.0943. The limit is then about 0.611, and the third frame falls below it.
    stats.sigmaLimit = stats.mean - 2.0f * stats.deviation;
    // 4. The share below the limit is the part that goes: 90 % kept means
    // 1 - 0.9 below, taken in single precision.
    stats.limit90 = SharpnessQuantile(stats.v, stats.mean, 1.0f - 0.9f);
    // Each search starts again from the mean, so no limit depends on the one found before.
    stats.limit50 = SharpnessQuantile(stats.v, stats.mean, 0.5f);
    stats.limit10 = SharpnessQuantile(stats.v, stats.mean, 0.9f);
    // 5.
    stats.countSigma = CountAtOrAbove(stats.v, stats.sigmaLimit);
    stats.count90 = CountAtOrAbove(stats.v, stats.limit90);
    stats.count50 = CountAtOrAbove(stats.v, stats.limit50);
    stats.count10 = CountAtOrAbove(stats.v, stats.limit10);
    return stats;
}

float SharpnessStats::Limit(int sharpnessLimit) const
{
    switch (sharpnessLimit)
    {
    case eLIMIT_90:
        return limit90;
    case eLIMIT_50:
        return limit50;
    case eLIMIT_10:
        return limit10;
    case eLIMIT_SIGMA:
        return sigmaLimit;
    default:
        // eKEEP_ALL would also end up here and give the mean, so the caller has to rule it out
        // first.
        return mean;
    }
}

QStringList StackingLogRows(const SharpnessStats &stats, const QStringList &frames)
{
    QStringList rows;
    rows << kRule << Formatted("Sharpness Minimum  : %9.7f", stats.minimum)
         << Formatted("Sharpness Average  : %9.7f", stats.mean) << Formatted("Sharpness Maximum  : %9.7f", stats.maximum)
         << Formatted("Standard Derivation: %9.7f", stats.deviation) << QString()
         << Formatted("Sigma-percentil: %9.7f", stats.sigmaLimit) << Formatted("90-percentil   : %9.7f", stats.limit90)
         << Formatted("50-percentil   : %9.7f", stats.limit50) << Formatted("10-percentil   : %9.7f", stats.limit10)
         << kRule << QStringLiteral("     | Sharpness | Sigma |  90%  |  50%  |  10%  | Filename") << kRule;
    // The order must match the columns Sigma, 90%, 50% and 10% of the table head above.
    const float limits[] = {stats.sigmaLimit, stats.limit90, stats.limit50, stats.limit10};
    for (int i = 0; i < (int)stats.v.size(); ++i)
    {
        QString row = QString::asprintf("% 4d | %9.7f", i + 1, (double)stats.v[i]);
        for (float limit : limits)
            row += stats.v[i] >= limit ? QStringLiteral(" |   +  ") : QStringLiteral(" |      ");
        row += QStringLiteral(" | ") + frames.value(i);
        rows << row;
    }
    rows << kRule;
    return rows;
}

QString StackingLogPath(const QString &firstFrame)
{
    return firstFrame.left(firstFrame.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/Stacking_log.txt");
}

bool WriteStackingLog(const QString &path, const QStringList &rows)
{
    // The old report is removed first so that a new file is created. The result is not checked,
    // because opening with Truncate empties a file that is still there.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString &row : rows)
        file.write(row.toUtf8() + "\r\n");
    return file.error() == QFileDevice::NoError;
}

QString ApplySharpnessCounts(const QString &text, const SharpnessStats &stats, const QString &reportPath)
{
    // As nine QString::arg calls, each filling the lowest placeholder left;
    // a call without one would leave the text as it is (and warn).
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // The frame count follows each of the four counts. The path comes last, so a "%1" inside a
    // folder name cannot be filled by a later value.
    const QString n = QString::number(stats.v.size());
    const QString values[] = {QString::number(stats.countSigma), n, QString::number(stats.count90), n,
                              QString::number(stats.count50),    n, QString::number(stats.count10), n,
                              reportPath};
    QString result = text;
    for (const QString &value : values)
        if (result.contains(placeholder))
            result = result.arg(value);
    return result;
}

void RemoveUnsharpFrames(QStringList &frames, const SharpnessStats &stats,
                         const std::vector<SFrameSharpness> &measured, float limit)
{
    const int n = (int)stats.v.size();
    std::printf("Sharpen Percentil: %7.5f\n", (double)limit);
    // Logged before anything is removed, while the indices of `stats`, `measured` and `frames`
    // still agree.
    for (int i = 0; i < n; ++i)
        if (stats.v[i] < limit)
            std::printf("Remove: % 3d - Lum: %7.5f - Norm: %8.5f - %s\n", i + 1,
                        i < (int)measured.size() ? (double)measured[i].brightness : -1.0, (double)stats.v[i],
                        qPrintable(frames.value(i)));
    // From the end, so the indices of the entries still to be tested hold.
    for (int i = n - 1; i >= 0; --i)
        if (stats.v[i] < limit && frames.size() >= 2 && i < frames.size())
            frames.removeAt(i);
    std::printf("%s\n", qPrintable(QString(105, QLatin1Char('-'))));
    for (int i = 0; i < frames.size(); ++i)
        std::printf("% 3d -  - %s\n", i + 1, qPrintable(frames[i]));
    std::fflush(stdout);
}
