// The processor-side kernel dispatcher: runs the driver of one kernel name from
// the kernel list (KernelRegistry.h) on a whole image.
#pragma once

#include <cstdint>

struct MP_Params;

// First stores the progress mapping (MP_ProgressStep/Offset/Scale, also when
// the call fails afterwards), then runs the driver whose kernel name equals
// `kernelName` and returns its result.
// - source, destination or params null (or a null name): MP_ZEROPOINTER, nothing runs;
// - width or height 0 or less: MP_EMPTYSIZE, nothing runs, for every name;
// - a name that is not exactly a listed kernel name (the empty name and
//   partial names included): 0, nothing runs, the destination stays untouched;
// - a listed kernel without a driver: MP_NODRIVER, the destination
//   stays untouched, one diagnostic line while the debug level is not 0.
// Before the driver runs, the record's luminance weights are limited: non-finite
// ones become 0, and weights whose magnitudes sum to more than 1 are scaled
// down together to that sum.
// Names come from preset and project files, so only an exact name selects a
// driver: a partial name never runs a group of drivers.
int MP_calcPixelDispatch(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                         float progressOffset, float progressScale);
