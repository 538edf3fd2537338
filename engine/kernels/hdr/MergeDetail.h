// The frame of the two detail merge weights: the gradient plane G and its
// four-value row sums S in a block of the call, the window sum of G and the
// night-day factor of the pixel's mean brightness.
#pragma once

#include "engine/kernels/hdr/MergeWeightFrame.h"

// Table job part: MP_SharedLut3[j] = (1 - |D - j/65535|) x 0.2 x W.
void MP_JobMergeDetailDayNight(MP_Job job);
// Plane job part: S[x] = G[x] + .. + G[x + 3] of the band's rows (r > 1).
void MP_mergeDetailRowSums(const MP_Job &job);
// The whole call: G in MP_HDRBlock.plane, S in plane2.
int MP_runMergeDetail(MP_JobWorker tableJob, MP_JobWorker planeJob, int width, int height, const uint16_t *source,
                      uint16_t *destination, const MP_Params &params);
