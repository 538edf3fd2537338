// How the kernel runner cuts an image into row stripes and chooses the
// calculation mode of a run. Plain functions of the engine settings and the
// kernel-name properties, shared by the whole-image, striped and processor
// paths of OpenCLManager::runKernel.
#pragma once

#include <cstdint>

// Own rows of one stripe.
constexpr int MP_KERNELSTRIPE_HEIGHT = 500;
// Largest width * height offered to an OpenCL device.
constexpr int64_t MP_MAX_DEVICE_PIXELS = 715827881;

// One stripe: the window of image rows uploaded for it (the kernel's reach of
// `margin` rows above and below its own rows, cut at the image's edges) and
// where its own rows lie in that window.
struct SKernelStripe
{
    int m_iWindowFirstRow; // first uploaded image row: the record's y_offset
    int m_iWindowRows;     // uploaded rows
    int m_iOwnFirstRow;    // first own row, counted inside the window
    int m_iOwnRows;        // own rows, at most MP_KERNELSTRIPE_HEIGHT
};

// The stripe whose own rows begin at image row `stripeStart` (0, 500, ...,
// below `height`), for a margin of at least 1 row.
SKernelStripe MP_calcKernelStripe(int stripeStart, int margin, int height);

// Mode choice of a run needing `needBytes` of device memory: the processor,
// then OpenCL's processor kind and then its graphics kind when their
// allocation limit is above the need (only for at most MP_MAX_DEVICE_PIXELS
// pixels and kernels a device may run, `processorOnly` 0), then the forced
// mode. Sets and returns the engine's calculation mode.
int MP_chooseCalcMode(int processorOnly, int64_t pixels, double needBytes);

// Rows of margin a stripe needs: radius * quality cut towards zero, at least 1.
int MP_calcKernelMargin(int radius, float unitKernelMultiplier);
