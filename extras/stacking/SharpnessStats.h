// The sharpness check of light frames, its arithmetic apart from any file or
// dialog: each frame's sharpness related to its brightness and to the
// sharpest frame, the spread over the series, four limits, the report rows
// and which frames a limit drops.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The value of `percentilsharpenMode`: which frames the check drops.
enum ESharpnessLimit : int
{
    eKEEP_ALL = 0,
    eLIMIT_90 = 1,   // keeps about 90 %
    eLIMIT_50 = 2,
    eLIMIT_10 = 3,
    eLIMIT_SIGMA = 4, // mean - 2 d
    // Stored values above 4 drop the frames below the mean.
};

// One frame's measurement. A frame that was not measured (unreadable, or
// without width or height) takes part with v = 0: it counts in the
// statistics as the least sharp frame, so any limit drops it.
struct SFrameSharpness
{
    float sharpness = 0.0f;   // the sharpness estimate s
    float brightness = -1.0f; // mean brightness b, 0..1 (-1: none measured)
    bool measured = false;
};

struct SharpnessStats
{
    std::vector<float> v; // normalised sharpness, the sharpest frame 1
    float minimum = 1e9f;
    float maximum = 0.0f;
    float mean = 0.0f;
    // The square root of the plain sum of squared differences from the mean,
    // divided by n (not the root of the mean square: the series' own measure).
    float deviation = 0.0f;
    float sigmaLimit = 0.0f; // mean - 2 deviation
    float limit90 = 0.0f;
    float limit50 = 0.0f;
    float limit10 = 0.0f;
    // Frames at or above each limit.
    int countSigma = 0;
    int count90 = 0;
    int count50 = 0;
    int count10 = 0;

    // Normalises the frames' values and computes everything else.
    static SharpnessStats Compute(const std::vector<SFrameSharpness> &frames);
    // s / (b + 0.00001), 0 for a frame that was not measured.
    static float RelativeSharpness(const SFrameSharpness &frame);
    // The limit a stored `percentilsharpenMode` value drops below; values
    // above 4 give the mean. Not used for eKEEP_ALL.
    float Limit(int sharpnessLimit) const;
};

// The threshold below which about `share` of the values lie: starting at
// `start`, each step counts the share c of values below the threshold and
// lowers it by 0.1 % when c > share, raises it by 0.1 % when c < share; the
// search ends after the step in which |c - share| <= 0.001 (that step's
// change applied) or after 2000 steps. `steps` (may be null) receives how
// many steps ran.
float SharpnessQuantile(const std::vector<float> &v, float start, float share, int *steps = nullptr);

// The report, one text per line (without line ends): the statistics block,
// the table head and one row per frame of `frames` (its first v.size()
// entries), framed by lines of 141 hyphens.
QStringList StackingLogRows(const SharpnessStats &stats, const QStringList &frames);
// "Stacking_log.txt" in the folder of `firstFrame` (the part before its last
// "/").
QString StackingLogPath(const QString &firstFrame);
// Replaces the report at `path` with `rows`, each ended by CR LF. False,
// writing nothing, when the file cannot be opened for writing.
bool WriteStackingLog(const QString &path, const QStringList &rows);

// The limit question's informative text with its nine values: the counts at
// or above the sigma, 90, 50 and 10 % limits each followed by the frame count
// n, then the report path, applied one by one as QString::arg does (a text
// without placeholders stays as it is).
QString ApplySharpnessCounts(const QString &text, const SharpnessStats &stats, const QString &reportPath);

// Drops, from the last to the first, each of the first v.size() entries of
// `frames` whose value lies strictly below `limit`, as long as at least two
// entries are left. Logs the limit, each dropped frame and what remains.
void RemoveUnsharpFrames(QStringList &frames, const SharpnessStats &stats,
                         const std::vector<SFrameSharpness> &measured, float limit);
