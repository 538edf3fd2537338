/*
 * Computes what a timed benchmark shows and how it is rated. The elapsed time in milliseconds
 * selects a phase, the phase gives a kernel name and a scroll target, and FillStageParams turns
 * name and time into that kernel's parameters. Frame counts and time sums become one figure per
 * phase, which are added into a score, matched to a star rating and rendered as HTML. The needle
 * and scroll helpers work from frame times. Nothing is remembered between calls, so the caller
 * keeps the shown angle and the scroll position and passes them back in.
 */
#include "options/BenchmarkFigures.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Params.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// sin and cos of c t in single precision, of the product taken in double.
float BenchSinOf(float c, double t) { return std::sin(float(double(c) * t)); }
float BenchCosOf(float c, double t) { return std::cos(float(double(c) * t)); }

// Each fill writes its effect's own slots first, then this one, then clears the next: slots 3 and
// 4 after three own slots, 6 and 7 after the six of the hue shift. Values past the first two stay
// as they were.
void BenchSetLayerEffect(MP_Params &params, int slot)
{
    params.p[slot][0] = 0.0f;
    params.p[slot][1] = 100.0f;
}

void BenchClearGeometry(MP_Params &params, int slot) { std::fill(std::begin(params.p[slot]), std::end(params.p[slot]), 0.0f); }

// A curve of six points at x = 0, 0.2, ... 1 with the given heights.
void BenchSetCurve(MP_Params &params, int slot, const float (&y)[6])
{
    // Points are stored as x, y pairs, so point 3 lands at indices 6 (x = 0.6) and 7. The slot
    // must hold at least 12 values.
    for (int i = 0; i < 6; ++i)
    {
        params.p[slot][2 * i] = 0.2f * float(i);
        params.p[slot][2 * i + 1] = y[i];
    }
}

constexpr float kBenchFlatCurve[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

void BenchFillPlastics(double t, MP_Params &p)
{
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.85f + 0.15f * BenchSinOf(0.0017f, t);
    // Sine and cosine at the same rate move this pair around a circle of radius 0.5 about (0.5,
    // 0.5), once in about 7 seconds.
    p.p[2][0] = 0.5f + 0.5f * BenchSinOf(0.0009f, t);
    p.p[2][1] = 0.5f + 0.5f * BenchCosOf(0.0009f, t);
    BenchSetLayerEffect(p, 3);
    BenchClearGeometry(p, 4);
}

// Angle, twist and zoom about the tile's centre.
void BenchSetRotation(MP_Params &p, float angle, float twist, float zoom)
{
    p.p[0][0] = angle;
    p.p[1][0] = twist;
    p.p[2][0] = zoom;
    p.p[3][0] = 0.5f;
    p.p[3][1] = 0.5f;
    BenchSetLayerEffect(p, 4);
    BenchClearGeometry(p, 5);
}

void BenchFillRotate(double t, MP_Params &p)
{
    // Angle stays within 0.45..0.55, twist within 0.35..0.65 and zoom within 0.1..0.3, each at its
    // own rate.
    BenchSetRotation(p, 0.5f + 0.05f * BenchSinOf(0.0017f, t), 0.5f + 0.15f * BenchSinOf(0.0025f, t),
                0.2f + 0.1f * BenchSinOf(0.0011f, t));
}

void BenchFillLocalContrast(double t, MP_Params &p)
{
    p.p[0][0] = 0.1f;
    p.p[1][0] = 0.63f + 0.37f * BenchSinOf(0.0037f, t);
    BenchSetCurve(p, 2, kBenchFlatCurve);
    BenchSetLayerEffect(p, 3);
    BenchClearGeometry(p, 4);
}

void BenchFillHueShift(double t, MP_Params &p)
{
    // All six values start at 0.5 for t = 0 and drift apart because their rates differ; they stay
    // within 0.15..0.85.
    constexpr float kRates[6] = {0.0011f, 0.0012f, 0.0013f, 0.0014f, 0.0015f, 0.0016f};
    for (int k = 0; k < 6; ++k)
        p.p[k][0] = 0.5f + 0.35f * BenchSinOf(kRates[k], t);
    BenchSetLayerEffect(p, 6);
    BenchClearGeometry(p, 7);
}

void BenchFillPencilPaint(double t, MP_Params &p)
{
    constexpr float kRates[6] = {0.0011f, 0.0013f, 0.0015f, 0.0017f, 0.0019f, 0.0021f};
    p.p[0][0] = 0.75f;
    p.p[1][0] = 0.5f + 0.25f * BenchSinOf(0.0027f, t);
    float heights[6];
    for (int i = 0; i < 6; ++i)
        heights[i] = 0.5f + 0.5f * BenchSinOf(kRates[i], t);
    // The heights swing over the full 0..1 independently, so the curve changes shape all the time.
    BenchSetCurve(p, 2, heights);
    BenchSetLayerEffect(p, 3);
    BenchClearGeometry(p, 4);
}

// The final stage's rotation: slower and wider than phase 2's.
void BenchFillFinalRotate(double t, MP_Params &p)
{
    BenchSetRotation(p, 0.5f, 0.5f + 0.05f * BenchSinOf(0.00031f, t), 0.3f + 0.1f * BenchSinOf(0.00043f, t));
}

void BenchFillWarp(double t, MP_Params &p)
{
    p.p[0][0] = 0.4f;
    p.p[1][0] = 0.9f;
    // The two rates differ, so unlike the pair in BenchFillPlastics this one does not trace a
    // circle; both stay within 0.15..0.85.
    p.p[2][0] = 0.5f + 0.35f * BenchSinOf(0.00051f, t);
    p.p[2][1] = 0.5f + 0.35f * BenchCosOf(0.00063f, t);
    BenchSetCurve(p, 3, kBenchFlatCurve);
    BenchSetLayerEffect(p, 4);
    BenchClearGeometry(p, 5);
}

struct SBenchPhaseRow
{
    float target;
    const char *kernel;
    const char *label;
};

// Indexed by phase - 1. Targets lie 768 apart, the tile width used in BenchmarkFigure. Labels are
// only marked for translation here; the stored text is the untranslated source.
const SBenchPhaseRow kBenchPhases[kBenchmarkPhases] = {
    {0.0f, "MP_calcPixelPlastics", QT_TRANSLATE_NOOP("Benchmark", "Strukturbeleuchtung")},
    {768.0f, "MP_calcPixelRotate", QT_TRANSLATE_NOOP("Benchmark", "Geometrie")},
    {1536.0f, "MP_calcPixelLocalContrast", QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren")},
    {2304.0f, "MP_calcPixelHueShift", QT_TRANSLATE_NOOP("Benchmark", "Farbtöne")},
    {3072.0f, "MP_calcPixelPencilPaint", QT_TRANSLATE_NOOP("Benchmark", "Skizze")},
};

// Lower bounds of the 17 rating rows; a score on a bound takes that row.
struct SBenchRatingRow
{
    float from;
    SStarRating rating;
};
// Must stay in descending order, because StarRating takes the first row whose bound is reached. In
// each row the full, partial and empty stars add up to five.
const SBenchRatingRow kBenchRatings[] = {
    {16000.0f, {" (5/5)", 5, 0, 0}},     {14300.0f, {" (4.75/5)", 4, 3, 0}}, {12700.0f, {" (4.5/5)", 4, 2, 0}},
    {11200.0f, {" (4.25/5)", 4, 1, 0}}, {9800.0f, {" (4/5)", 4, 0, 1}},     {8500.0f, {" (3.75/5)", 3, 3, 1}},
    {7300.0f, {" (3.5/5)", 3, 2, 1}},   {6200.0f, {" (3.25/5)", 3, 1, 1}},  {5200.0f, {" (3/5)", 3, 0, 2}},
    {4300.0f, {" (2.75/5)", 2, 3, 2}},  {3500.0f, {" (2.5/5)", 2, 2, 2}},   {2800.0f, {" (2.25/5)", 2, 1, 2}},
    {2200.0f, {" (2/5)", 2, 0, 3}},     {1700.0f, {" (1.75/5)", 1, 3, 3}},  {1300.0f, {" (1.5/5)", 1, 2, 3}},
    {1000.0f, {" (1.25/5)", 1, 1, 3}},
};
constexpr SStarRating kBenchLowestRating = {" (1/5)", 1, 0, 4};
} // namespace

const char *const kBenchmarkFinalKernels[2] = {"MP_calcPixelRotate", "MP_calcPixelWarp"};

// Both ends of a phase are exclusive, so a time exactly on a boundary gives 0, as do times up to 0
// and times past the last phase but not past the final start.
int BenchmarkPhase(double t)
{
    if (t > kBenchmarkFinalStartMs)
        return kBenchmarkFinalStage;
    for (int phase = 1; phase <= kBenchmarkPhases; ++phase)
    {
        const double lo = kBenchmarkPhaseMs * (phase - 1), hi = kBenchmarkPhaseMs * phase;
        if (t > lo && t < hi)
            return phase;
    }
    return 0;
}

float BenchmarkPhaseTarget(int phase)
{
    return phase >= 1 && phase <= kBenchmarkPhases ? kBenchPhases[phase - 1].target : 0.0f;
}

const char *BenchmarkPhaseLabel(int phase)
{
    return phase >= 1 && phase <= kBenchmarkPhases ? kBenchPhases[phase - 1].label : "";
}

// Null for a number outside the phases, which FillStageParams accepts and ignores.
const char *BenchmarkPhaseKernel(int phase)
{
    return phase >= 1 && phase <= kBenchmarkPhases ? kBenchPhases[phase - 1].kernel : nullptr;
}

// Starts at the last column, since the cosine is 1 there, reaches column 0 after about 55 seconds
// and swings back.
float BenchmarkFinalColumn(double t)
{
    return kBenchmarkLastColumn * (0.5f + 0.5f * BenchCosOf(0.000057f, t - kBenchmarkFinalStartMs));
}

// An unknown or null kernel leaves the parameters untouched. Time picks between two fills only for
// the rotation, which runs both as a phase and in the final stage.
void FillStageParams(const char *kernel, double t, MP_Params &params)
{
    if (!kernel)
        return;
    const bool final = t > kBenchmarkFinalStartMs;
    if (std::strcmp(kernel, "MP_calcPixelPlastics") == 0)
        BenchFillPlastics(t, params);
    else if (std::strcmp(kernel, "MP_calcPixelRotate") == 0)
        final ? BenchFillFinalRotate(t, params) : BenchFillRotate(t, params);
    else if (std::strcmp(kernel, "MP_calcPixelLocalContrast") == 0)
        BenchFillLocalContrast(t, params);
    else if (std::strcmp(kernel, "MP_calcPixelHueShift") == 0)
        BenchFillHueShift(t, params);
    else if (std::strcmp(kernel, "MP_calcPixelPencilPaint") == 0)
        BenchFillPencilPaint(t, params);
    else if (std::strcmp(kernel, "MP_calcPixelWarp") == 0)
        BenchFillWarp(t, params);
}

float BenchmarkFigure(float frames, float timeSumMs)
{
    // Written as a negation so that a NaN count also gives 0.
    if (!(frames > 0.0f))
        return 0.0f;
    // A mean of 10 ms gives about 151. The added 0.001 keeps the division finite when the time sum
    // is 0.
    const float mean = timeSumMs / frames;
    // 2560 frames' worth of the tile's 768 x 768 pixels, in megapixels.
    return 2560.0f / (mean + 0.001f) * 768.0f * 768.0f / 1000000.0f;
}

// Five figures of about 151 each add up to 755 and score roughly 10,470, which StarRating places
// in the 4/5 row.
float BenchmarkScore(const std::array<float, kBenchmarkPhases> &figures)
{
    float sum = 0.0f;
    for (float figure : figures)
        sum += figure;
    return sum * 9.80665f * 1.414f;
}

SStarRating StarRating(float score)
{
    for (const SBenchRatingRow &row : kBenchRatings)
        if (score >= row.from)
            return row.rating;
    // Reached below 1000, and also for NaN, which fails each comparison.
    return kBenchLowestRating;
}

QString StarRowHtml(const SStarRating &rating)
{
    static const char *const kPartial[] = {"", ":images/Star025.png", ":images/Star050.png", ":images/Star075.png"};
    QString html;
    const auto star = [&html](const char *picture) {
        html += QStringLiteral("<img src=\"%1\">").arg(QLatin1String(picture));
    };
    for (int i = 0; i < rating.full; ++i)
        star(":images/Star100.png");
    // The partial count is in quarters, 1 to 3, and indexes the table directly. A 3.75 rating
    // draws three full stars, the 0.75 star and one empty star.
    if (rating.partial > 0 && rating.partial < 4)
        star(kPartial[rating.partial]);
    for (int i = 0; i < rating.empty; ++i)
        star(":images/Star000.png");
    return html + QLatin1String(rating.caption);
}

// The added one puts a rate near zero at -120 degrees; 60 frames per second (16.67 ms) gives about
// 17. The frame time must be above 0.
float NeedleAngle(float frameTimeMs)
{
    // Ten degrees per power of 1.35 of the frame rate plus one.
    return 10.0f * MP_LogBase(1000.0f / frameTimeMs + 1.0f, 1.35f) - 120.0f;
}

// Covers 7.5 % of the remaining way per call, so the speed depends on how often it is called: from
// 0 towards 100 it shows 7.5, then about 14.4.
float EaseNeedleAngle(float shown, float target) { return shown + (target - shown) * 0.075f; }

QColor NeedleColour(float shownAngle)
{
    static const int kStops[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    // Maps -120..120 degrees to 0..2. The limit just below 2 keeps i at 0 or 1, so kStops[i + 1]
    // stays inside the table; -60 gives 0.5, halfway from red to yellow.
    const float f = std::clamp((shownAngle + 120.0f) / 240.0f * 2.0f, 0.0f, 1.9999f);
    const int i = int(f);
    const float u = f - float(i);
    int channel[3];
    for (int c = 0; c < 3; ++c)
        channel[c] = int(float(kStops[i + 1][c]) * u + float(kStops[i][c]) * (1.0f - u));
    return QColor(channel[0], channel[1], channel[2], 255);
}

// At 16 ms a call covers 8 % of the distance, but at least one unit, so the position arrives
// instead of creeping. Limiting to the target prevents overshoot, also for frames longer than 200
// ms, where the step exceeds the distance.
float ScrollTowards(float position, float target, float frameTimeMs)
{
    float step = (target - position) * 0.005f * frameTimeMs;
    if (step > 0.0f)
    {
        position += std::max(step, 1.0f);
        return std::min(position, target);
    }
    if (step < 0.0f)
    {
        position += std::min(step, -1.0f);
        return std::max(position, target);
    }
    return position;
}
