// The benchmark's arithmetic, apart from its window: which phase a moment of
// the run belongs to, the operator records each phase runs, the phase
// figures, the score and its stars, the speedometer's needle and the tile's
// scroll step. Times are milliseconds since the run started.
#pragma once

#include <QColor>
#include <QString>

#include <array>

struct MP_Params;

// The five measuring phases are 1..5; the final animation after the last
// phase is kBenchmarkFinalStage; 0 is a moment on a bound, where nothing runs.
constexpr int kBenchmarkPhases = 5;
constexpr int kBenchmarkFinalStage = 6;
constexpr double kBenchmarkPhaseMs = 5000.0;
constexpr double kBenchmarkFinalStartMs = 25000.0;
// Frames that start before this still rebuild the result page.
constexpr double kBenchmarkPageRebuildEndMs = 25250.0;
// The work tile's side, and the panorama column where the last phase's
// stretch starts (the swinging final stage moves between 0 and this).
constexpr int kBenchmarkTileSide = 768;
constexpr float kBenchmarkLastColumn = 3071.0f;

// 1..5 for the phase whose open interval holds `t`, kBenchmarkFinalStage
// after the last one, 0 on a bound (0, 5000, ... 25000) or before the run.
int BenchmarkPhase(double t);
// The panorama column a measuring phase moves the tile to.
float BenchmarkPhaseTarget(int phase);
// The untranslated page label of a measuring phase ("Benchmark" context).
const char *BenchmarkPhaseLabel(int phase);
// The kernel a stage runs; the final stage runs `kBenchmarkFinalKernels`.
const char *BenchmarkPhaseKernel(int phase);
extern const char *const kBenchmarkFinalKernels[2];
// The final stage's tile column at `t`.
float BenchmarkFinalColumn(double t);

// Fills the parameter slots of `kernel` for the moment `t` into `params`
// (only the listed values; the caller cleared the record). `kernel` is one of
// the six the benchmark runs; any other leaves the record as it is.
void FillStageParams(const char *kernel, double t, MP_Params &params);

// Megapixels per second of a phase: 0 without counted frames.
float BenchmarkFigure(float frames, float timeSumMs);
// The sum of the five figures, scaled.
float BenchmarkScore(const std::array<float, kBenchmarkPhases> &figures);

struct SStarRating
{
    const char *caption; // " (4/5)"
    int full;
    int partial; // 0 none, 1 a quarter, 2 a half, 3 three quarters
    int empty;
};
SStarRating StarRating(float score);
// The five star pictures of `rating` followed by its caption.
QString StarRowHtml(const SStarRating &rating);

// The needle's angle in degrees for a frame time; the shown angle's step
// towards it; the needle's colour at a shown angle.
float NeedleAngle(float frameTimeMs);
float EaseNeedleAngle(float shown, float target);
QColor NeedleColour(float shownAngle);

// The tile's scroll position after a frame of `frameTimeMs` towards
// `target`: at least one column per frame, never past the target.
float ScrollTowards(float position, float target, float frameTimeMs);
