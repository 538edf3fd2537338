// Separable box blurs: a running box sum along every row, then along every
// column, repeated for a number of passes. Members differ in pixel type,
// threading, edge rule (clamp or wrap-around for panoramas), how the radius is
// split over the passes and the fixed-point normalisation.
//
// Common rules:
// - radius in pixels, the window of a pass is 2r + 1 pixels; a pass radius is
//   cut to width - 1 (for the vertical half too);
// - the bytes-per-pixel arguments are accepted for the callers' sake; every
//   temporary is sized from the member's own pixel layout;
// - a temporary plane (own or the caller's `temp`, width x height pixels of the
//   member's layout) lets source and destination be the same buffer;
// - passes after the first read the destination, so the passes compound the
//   same way in place and out of place;
// - returns MP_SUCCESS, MP_OUTOFMEMORY (nothing written) when a work buffer
//   cannot be had or a caller's temporary is null, MP_ZEROPOINTER for a null
//   image, MP_EMPTYSIZE (-99) for width or height <= 0 from the RGB16 members
//   (the others return MP_SUCCESS and do nothing);
// - a member on the task pool is an engine operation: started inside a
//   progress report of the operation running on this thread it is refused,
//   writes nothing and returns MP_NESTEDRUN;
// - a pass radius <= 0 writes nothing, except MP_MT_BlurRGB16(Temp), which
//   copy the source into a different destination.
// The MT members run in bands on the task pool and share one process-wide
// parameter block: one blur at a time, like every engine operation. The
// single-threaded members keep their state on the stack and may run on
// several threads at once.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// The most passes a box blur runs: pass counts come from records, and beyond
// this many a blur would run for hours and change nothing visible. A call
// asking for more runs this many.
constexpr int MP_BOX_MAX_PASSES = 64;

// Signed 16-bit plane, wrap-around in x and y, one thread. Pass count
// trunc(p[1][0]), every pass radius trunc(p[0][0] / p[1][0]).
int MP_BlurGrey16Seemless(int width, int height, const uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                          const MP_Params *params);

// Signed 16-bit plane, clamped edges, bands; every pass radius / passes.
int MP_MT_BlurGrey16(int radius, int passes, int width, int height, const uint16_t *src, uint16_t *dst, int srcBpp,
                     int dstBpp);
int MP_MT_BlurGrey16Temp(int radius, int passes, int width, int height, const uint16_t *src, uint16_t *dst,
                         int srcBpp, int dstBpp, uint16_t *temp);

// Unsigned 16-bit plane, wrap-around, one thread. radius trunc(p[0][0]) and
// passes trunc(p[1][0]); pass radius min(remaining, (radius + 1) / passes).
int MP_BlurGrey16SeemlessKernelSize(int width, int height, const uint16_t *src, uint16_t *dst, int srcBpp,
                                    int dstBpp, const MP_Params *params);

// Unsigned 16-bit plane, clamped, bands; pass radius min(remaining,
// ceil(radius / passes)), empty passes skipped (9 over 2 passes: 5, 4).
int MP_MT_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height, const uint16_t *src,
                                            uint16_t *dst, int srcBpp, int dstBpp);
// Same plane type, but every pass radius / passes (9 over 2 passes: 4, 4).
// The passes stream through rings of rows (MP_BoxBlurGrey16Stream.h) where
// every thread gets a chunk of rows, reading the plane once; the temporary
// plane serves an in-place call on several threads, and windows too tall for
// a chunk per thread, which run pass by pass.
int MP_MT_BlurUnsignedShortBufferKernelSizeTemp(int radius, int passes, int width, int height,
                                                const uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                                uint16_t *temp);

// RGB16, clamped, bands; every pass radius / passes. Window sums are scaled by
// trunc(16777816 / (2r + 1)) >> 24 and capped at 65535. The passes stream
// through rings of rows (MP_BoxBlurRGB16Stream.h), reading the image once;
// the temporary plane serves an in-place call on several threads, and
// windows too wide for the rings, which run pass by pass.
int MP_MT_BlurRGB16(int radius, int passes, int width, int height, const uint16_t *src, uint16_t *dst, int srcBpp,
                    int dstBpp);
int MP_MT_BlurRGB16Temp(int radius, int passes, int width, int height, const uint16_t *src, uint16_t *dst,
                        int srcBpp, int dstBpp, uint16_t *temp);

// A per-row step a caller fuses into one RGB16 pass, so that a row is worked
// on while the pass has it in cache instead of in a full pass of its own.
// Called from band jobs, several rows at once on different threads, every
// row exactly once.
struct MP_BoxRowStep
{
    const void *context = nullptr;
    // Runs just before the horizontal half reads row y and returns the row
    // it is to read: row y of the image, which the step may rewrite, or
    // `spare`, a row of width x 3 values the step filled (the image's row
    // then stays as it was).
    const uint16_t *(*beforeRow)(const void *context, int y, uint16_t *spare) = nullptr;
};

// One pass of MP_MT_BlurRGB16Temp(radius, 1, ...) in place on `image`
// (radius cut to width - 1) with the row step: the same bytes as the step
// over the whole image followed by the blur. Nothing is written and the step
// not called for width or height <= 0 (MP_EMPTYSIZE), a null image or step
// (MP_ZEROPOINTER), radius <= 0 (MP_SUCCESS), a null temporary or work
// buffers that cannot be had (MP_OUTOFMEMORY).
int MP_MT_BlurRGB16PassWithRowStep(int radius, int width, int height, uint16_t *image, uint16_t *temp,
                                   const MP_BoxRowStep &step);

// One horizontal or one vertical RGB16 pass of radius min(radius, width - 1);
// source and destination must be different buffers.
int MP_MT_HorBlurRGB16(int radius, int width, int height, const uint16_t *src, uint16_t *dst);
int MP_MT_VerBlurRGB16(int radius, int width, int height, const uint16_t *src, uint16_t *dst);

// Channels 1 and 3 of a three-channel 16-bit image; the destination's second
// channel is never written.
int MP_MT_BlurRGB16Fixed16(int radius, int passes, int width, int height, const uint16_t *src, uint16_t *dst,
                           int srcBpp, int dstBpp);

// Float plane, one thread; results below 0 become 0.
int MP_BlurFloatBuffer(int radius, int passes, int width, int height, const float *src, float *dst, int srcBpp,
                       int dstBpp);
// Float RGB (three floats per pixel), bands; no lower limit.
int MP_MT_BlurFloatRGB(int radius, int passes, int width, int height, const float *src, float *dst, int srcBpp,
                       int dstBpp);
