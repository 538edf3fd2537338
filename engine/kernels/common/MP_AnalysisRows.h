// Row workers of the whole-image analysis kernels: channel histograms, the
// flatness and channel-mean planes of the luminance flattening, its band
// weight table and its flattening mix, and the pastel rows. The callers fill an MP_AnalysisBlock
// before the jobs start; each job writes only its own rows (or its own
// histogram table).
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

#include <cstdint>

constexpr int MP_HISTOGRAM_BINS = 65536;

struct MP_AnalysisBlock : MP_FrameBlock
{
    // Grey16 plane, one value per pixel: the mean plane of the flattening.
    uint16_t *plane = nullptr;
    // Consecutive tables of MP_HISTOGRAM_BINS counters, one per band index.
    uint32_t *histograms = nullptr;
    // Pastel amount 0..1 of MP_JobPastelRows.
    float amount = 0.0f;
    // Sampling step of MP_JobSampledChannelHistograms: every step-th pixel of
    // every step-th row, counted from row and column 0 of the image.
    int sampleStep = 1;
};

// Jobs started for a histogram, whatever the thread count: each owns its
// tables, so the counts need no synchronisation and the split, and with it
// the memory, is the same on every machine.
constexpr int MP_HISTOGRAM_BANDS = 8;

// Starts `worker` as MP_HISTOGRAM_BANDS jobs over the rows of `source` (job b
// from job b - 1's end to trunc((b + 1) / bands * height) in single
// precision, band index b) with its tables in `store` and the sampling step
// `sampleStep`, and waits. Every job is started, an empty one too, so each
// clears its own tables for the merge.
void MP_RunHistogramBands(MP_JobWorker worker, int width, int height, const uint16_t *source, uint32_t *store,
                          int sampleStep);
// The merge after it: the counts of every band's `tablesPerBand` tables (of
// MP_HISTOGRAM_BINS counts each, band after band in `store`) added into the
// first band's.
void MP_MergeHistogramBands(uint32_t *store, int tablesPerBand);

// Clears histogram table `band` of the job and counts the red, green and blue
// values of the source's rows into it (three counts per pixel).
void MP_JobChannelHistogram(MP_Job job);

// Clears the three tables 3 band .. 3 band + 2 of the job (red, green, blue)
// and counts each sampled pixel's channels into its own table. Rows are
// sampled on image coordinates, so the counts do not depend on the split.
void MP_JobSampledChannelHistograms(MP_Job job);

// Per pixel with S = R + G + B of the source: the mean of |S' - S| / 3 over
// the 7 x 7 window's positions inside the image (centre included) gives the
// variation v; the flatness 1 - min(1, 2 sqrt(clamp((v - 0.025) / 0.975,
// 0, 1))) goes as Grey16 to the target pointer, trunc(S / 3) to the plane.
// Variation below 2.5 % of full scale is flat (65535); from about 26.9 % on,
// the flatness is 0. Target and plane hold width x height values.
void MP_JobFlatAreaPlanes(MP_Job job);

// The band weight table of the flattening in the first 65536 entries of
// MP_SharedIntLut: entry i = trunc(clamp(sqrt(1 - min(|centre - i / 65535|,
// w) / w), 0, 1) * 16383 * strength), w = widthSetting * 0.15 + 0.1. Runs on
// the calling thread before the jobs that read it.
void MP_calcBandWeightTable(float centre, float strength, float widthSetting);

// Mixes the processed image (read from and written to the target pointer)
// into the source: e = band weight of the pixel's mean (plane), m = flatness
// (effect pointer, Grey16) >> 2, both 14-bit; per channel inner = ((16384 -
// e) s + e P(q)) >> 14 and q = ((16384 - m) s + m inner) >> 14, where P(q) =
// trunc((q / 65535)^powerExponent * 65535) is read from MP_SharedLut, which
// MP_JobPowerLut fills for the block's powerExponent before these jobs start.
void MP_JobBandFlattenRow(MP_Job job);

// Pastel look in HSV terms, source rows to target rows: the value V becomes
// V^(1 - 0.9 a) and the saturation S becomes S (1 - 0.7125 a), at least 0.001,
// for the block's amount a. At a = 0 a pixel keeps its colour (up to the
// saturation floor); at a = 1 it is raised to the power 0.1 and keeps 0.2875
// of its saturation.
void MP_JobPastelRows(MP_Job job);
