// Brightness matching of stacked light frames: one gain per frame in linear
// light, found by comparing the two frames' brightness distributions over
// the tones neither frame has burnt out or lost in black, and the addition of
// a matched frame to the stack, whose burnt-out and black pixels take the
// frames already stacked instead of their own.
//
// The frames are stored with the engine's power-law transfer (gamma about
// 2.2), so a gain g in linear light is the factor g^(1/gamma) on the stored
// values: the gain is applied to the samples as they are, without decoding
// and encoding each one, and colours and contrast stay as the frame has them.
// (A curve that lifts the shadows and flattens the highlights, as a
// re-exposure does, brings the mean to the first frame's and greys the
// frame's blacks and colours on the way.)
#pragma once

#include <cstdint>

// Bins of a frame's brightness distribution in one channel: the channel's
// means over the frame's 4 x 4 blocks, in steps of 16 of the 16-bit range;
// the top bin holds the blocks where the channel burnt out.
constexpr int kStackLevelBins = 4096;

// Counts the blocks of `frame` (RGB16, `width` x `height`) into `bins`
// (3 x kStackLevelBins entries: red, green, blue), on the band pool. False,
// the bins empty, without memory for the bands' counts.
bool StackLevels(const uint16_t *frame, int width, int height, uint32_t *bins);

enum class EStackGain
{
    eMatched,
    // Over most of the tones both frames show, no one gain brings the frame
    // to the first frame's brightness (another tone curve, another picture).
    eNotOneGain,
    // Too little of the picture is neither burnt out nor black in both.
    eTooLittleOverlap,
};

struct SStackGain
{
    EStackGain verdict = EStackGain::eTooLittleOverlap;
    // The factor on the stored values that brings the frame to the first
    // frame's brightness, and the same as a gain in linear light, in stops.
    float scale = 1.0f;
    float stops = 0.0f;
    // The share of the picture the gain was measured on, and the share of
    // that which the gain brings to the first frame's brightness.
    float measured = 0.0f;
    float agreeing = 0.0f;
};

// The gain that brings a frame with the distribution `frame` to the first
// frame's `reference` (both from StackLevels), for stored values with the
// transfer exponent `gamma`.
SStackGain EstimateStackGain(const uint32_t *reference, const uint32_t *frame, float gamma);

// `out` = `in` times `scale`, held at white (in place when they are one), on
// the band pool.
void StackScale(const uint16_t *in, uint16_t *out, int width, int height, float scale);

// Adds `frame` times `scale` to `sums`, which hold `framesInSum` frames
// (at least 1), for stored values with the transfer exponent `gamma`. A
// pixel of the frame that is burnt out (a channel at or above
// MP_MTB_CLIPPED_FROM) or black (every channel at or below
// MP_MTB_BLACK_UP_TO) says only that the light was beyond what the frame
// holds: it adds the mean of the frames already stacked there instead, so no
// burnt-out sky greys the stack and no black shadow darkens it. In a frame
// brighter than the first, so do the pixels within a third of a stop of
// white and those beside a burnt-out one, whose values hold white mixed in.
// False, adding nothing, without memory for its rows of weights.
bool StackAddMatched(const uint16_t *frame, uint32_t *sums, int width, int height, float scale, float gamma,
                     int framesInSum);
