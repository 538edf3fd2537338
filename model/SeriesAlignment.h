// Pieces of the series' alignment (ExposureSeriesAlignment.cpp) that its
// tests reach: the crop that follows a pass and the progress share of a step.
#pragma once

// A box of columns left..right-1 and rows top..bottom-1.
struct SAlignmentBox
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const SAlignmentBox &) const = default;
};

// Side below which a crop box is widened: a smaller crop would leave too
// little picture to work on.
constexpr int kAlignmentCropMinimumSide = 500;
// At most this many widening steps, so that an image narrower than the
// minimum side stops at its full width instead of looping.
constexpr int kAlignmentCropMaximumSteps = 1000;

// Widens `box` by one pixel on each side of the short direction(s) per step,
// clamped to the width x height image, until it is at least 500 x 500 or
// 1000 steps were taken. Returns the number of steps.
int EnlargeAlignmentCrop(SAlignmentBox &box, int width, int height);

// The progress one step of a pass reports: 0.85 / n with the displacement
// step on (its share leaves room for the crop), else 0.95 / n, n being the
// number of steps switched on (n = 0 counts as 1).
float AlignmentStepShare(int stepsOn, bool displacement);
