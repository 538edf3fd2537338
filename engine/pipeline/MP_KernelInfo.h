// Fixed properties of a kernel, looked up by its name in the kernel list
// (KernelRegistry.h). A name matches every listed kernel whose name begins
// with it, byte for byte over the name's length: a complete kernel name meets
// exactly its own kernel, a longer or unknown text meets none and gets the
// default, and a proper beginning such as "MP_calcPixelTM" meets several (for
// valued properties the last matching kernel with an entry of its own decides).
// No function keeps state or fails; a null name gets the defaults.
#pragma once

struct MP_Params;
struct SKernelRecord;

// 0 when a matching kernel's neutral test holds for the record (its parameters
// leave the image unchanged), else 1. A null record answers 1.
int MP_kernelHasEffect(const char *name, const MP_Params *params);
// 1: the kernel must see the whole image at once (no row stripes).
int MP_kernelNeedsWholeImage(const char *name);
// 1: run on the processor; 0: a device may run it; for the benchmarked kernels
// the current value of their force-CPU flag. Unknown names answer 0.
int MP_kernelIsProcessorOnly(const char *name);
int MP_kernelIsMaskRemove(const char *name);
int MP_kernelIsMask(const char *name);
int MP_kernelIsToneMapping(const char *name);
// 1 for the kernels that need the pipeline's unprocessed input image.
int MP_kernelNeedsUnprocessedImage(const char *name);
// Neighbourhood radius in pixels (500 for an unknown name or a null record).
// Not clamped: a negative slider gives a negative radius.
int MP_getKernelRadius(const char *name, const MP_Params *params);
// Parameter row holding the six tone-curve points, -1 for none.
int MP_getKernelSplineSlot(const char *name);
// Parameter row holding the 32 geometry sets, -1 for none.
int MP_getKernelGeometrySlot(const char *name);
// Scale of the kernel's loop step (0.9 or 1.0).
float MP_getKernelLoopstepFactor(const char *name);
// Importance class 1, 2 or 3 of the operator's filter button.
int MP_getKernelFilterClass(const char *name);


// The same answers read from one kernel's row, for a caller that looked its
// name up once (MP_KernelRecordOrDefault) instead of once per property.
int MP_kernelRecordHasEffect(const SKernelRecord &kernel, const MP_Params &params);
int MP_kernelRecordIsProcessorOnly(const SKernelRecord &kernel);
int MP_kernelRecordRadius(const SKernelRecord &kernel, const MP_Params &params);
float MP_kernelRecordLoopstepFactor(const SKernelRecord &kernel);
