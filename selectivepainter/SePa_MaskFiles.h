// Gradient pictures and image files made into masks. Both are the main
// window's (its gradient pictures and image loader lie above this room): the
// program's start installs them beside the blend-mode list filler, and tests
// install their own.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// Gradient picture `gradient` (1..56) stretched to width x height and
// combined into `mask` (`combine` 1: the maximum of both).
using SePa_GradientMaskMaker = std::function<void(int gradient, uint16_t *mask, int width, int height, int combine)>;
// The image file scaled to width x height, written into `mask` as the mean
// of its channels; 0 or the loader's failure code, the mask unchanged on
// failure.
using SePa_MaskImageLoader = std::function<int(const QString &path, int width, int height, uint16_t *mask)>;

// Empty functions forget them (tests).
void SePa_SetMaskFileServices(SePa_GradientMaskMaker gradient, SePa_MaskImageLoader loader);
// Without an installed maker nothing is drawn; without a loader the answer
// is -1. Both log "no main window" then.
void SePa_CreateGradientMask(int gradient, uint16_t *mask, int width, int height, int combine);
int SePa_LoadImageToMask(const QString &path, int width, int height, uint16_t *mask);
