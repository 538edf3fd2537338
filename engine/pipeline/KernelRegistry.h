// The one list of the engine's kernels: every kernel name "MP_calcPixel..."
// with its processor-side driver and the fixed properties that the launcher,
// the post-processing pipeline and the launch budget look up by name. The
// dispatcher, the MP_KernelInfo queries, the force-CPU flags and the launch
// budget all read this list; nothing else keeps a list of kernel names.
//
// A driver that is not written yet has a null driver pointer: the kernel keeps
// its name and properties, and running it reports MP_NODRIVER. Registering a
// real driver is a one-line change of its row in KernelRegistry.cpp.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Processor-side driver of one kernel name. Works on the whole image (never a
// stripe), must give the same result when source and destination are one
// buffer, and returns an engine code. The record is the operator's, already
// completed by the kernel runner; drivers may rewrite their geometry row.
using MP_KernelDriver = int (*)(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// A listed kernel without a driver answers MP_NODRIVER
// (MP_ReturnCodes.h).

// How a kernel's neighbourhood radius follows from its record. P0 is the first
// slider p[0][0], PSF the record's previewscalingfactor; all in single
// precision, left to right, cut towards zero.
enum class MP_RadiusRule : uint8_t
{
    Constant,         // c
    SliderScaled,     // trunc(P0 * c * PSF)
    SliderThirdScaled,// trunc(P0 * c / 3 * PSF)
    PreviewScaled,    // trunc(c * PSF)
    Slider,           // trunc(P0): the slider holds the radius in pixels
};

struct SKernelRadius
{
    MP_RadiusRule m_eRule;
    float m_fConstant;
};

// Where a kernel may run, as the processor-only property answers it.
enum class MP_DeviceUse : uint8_t
{
    Processor,   // always on the processor (answers 1)
    Device,      // an OpenCL device may run it (answers 0)
    ForceFlag,   // answers its force-CPU flag (m_iForceFlag)
};

// Parameter test under which an operator leaves the image unchanged, so the
// launcher can skip it. None: the operator always has an effect.
enum class MP_NeutralTest : uint8_t
{
    None,
    OffP0P2,          // P0 off, P2 off
    OffP0P3,          // P0 off, P3 off
    OffP0P1,          // P0 off, P1 off
    OffP1P2,          // P1 off, P2 off
    OffP1P3,          // P1 off, P3 off
    OffP1P4,          // P1 off, P4 off
    ManualBwPoint,    // P0 off, P1 full, P2 off
    LightShadow,      // P0 full, P1 off, P2 and P3 centred, P4 off
    ColorBalance,     // P0..P2 centred, P3 off
    ColorLightShadow, // P0, P1 centred, P2 off
    CentredP0P2OffP4, // P0..P2 centred, P4 off (P3 is not looked at)
    CentredP0P5OffP6, // P0..P5 centred, P6 off
    CentredP0P7OffP8, // P0..P7 centred, P8 off
    BwCorrection,     // P0..P7 within 0.4999..0.5001, P8 off
    ColorMix,         // P0 <= 0 (no tolerance), P2 off
    RadialBlur,       // P0 off, P1 centred, P2 off
    ColorTemperature, // P0 ~ 0.35385185, P2 off
    Whitebalance,     // p[0][2..4] pairwise ~ equal, P1 off
    IdentityCurve,    // p[0][2i] ~ p[0][2i+1] for i = 0..5, P1 off
    HalfP1OffP3,      // P1 ~ 0.5, P3 off
    QuarterP1OffP3,   // P1 ~ 0.25, P3 off
    ZeroP1OffP3,      // P1 ~ 0, P3 off
};

// Step kinds and image needs (bits of SKernelRecord::m_iKinds).
enum : uint8_t
{
    MP_KIND_WHOLE_IMAGE = 1,   // never cut into row stripes
    MP_KIND_MASK = 2,          // one of the 22 mask steps
    MP_KIND_MASK_REMOVE = 4,   // the mask-removal step
    MP_KIND_TONE_MAPPING = 8,  // a tone-mapping step
    MP_KIND_UNPROCESSED = 16,  // needs the pipeline's unprocessed input image
};

// Loop-step factor of a kernel without its own entry (the default 1.0 then applies).
constexpr float MP_NO_LOOPSTEP_ENTRY = 0.0f;

struct SKernelRecord
{
    const char *m_pszName;        // complete kernel name, "MP_calcPixel..."
    MP_KernelDriver m_pfnDriver;  // null: no driver
    uint8_t m_iSubsystem;         // kernel family that owns the driver (3, 4, 15..21)
    MP_DeviceUse m_eDevice;
    int8_t m_iForceFlag;          // index into MP_KernelForceCPU, -1 for none
    SKernelRadius m_radius;
    int8_t m_iSplineSlot;         // parameter row of the tone curve, -1 for none
    int8_t m_iGeometrySlot;       // parameter row of the geometry sets, -1 for none
    uint8_t m_iFilterClass;       // 1, 2, or 3 (3: no entry of its own)
    float m_fLoopstepFactor;      // MP_NO_LOOPSTEP_ENTRY or the factor
    MP_NeutralTest m_eNeutral;
    uint8_t m_iKinds;             // MP_KIND_* bits
};

constexpr int MP_KERNEL_COUNT = 328;

// The list in the dispatcher's table order.
const SKernelRecord &MP_KernelRecord(int index); // 0 .. MP_KERNEL_COUNT - 1
// The record whose name equals `name` exactly; null for any other text.
const SKernelRecord *MP_FindKernel(const char *name);
// The record of `name`, or for any other text (null included) the row of
// defaults that the kernel-name properties give a name outside the list: has
// effect, may run on a device, radius 500, no slots, loop-step factor 1.0,
// filter class 3, no driver.
const SKernelRecord &MP_KernelRecordOrDefault(const char *name);
// How many listed kernels have a driver.
int MP_BuiltKernelCount();

// The benchmarked kernels' force-CPU flags (1: keep the kernel on the
// processor), 0 at program start; the kernel timings set them. A record names
// its flag by index. Plain ints without a lock: written once at start-up,
// before any kernel runs.
constexpr int MP_KERNEL_FORCECPU_COUNT = 14;
extern int MP_KernelForceCPU[MP_KERNEL_FORCECPU_COUNT];
// Kernel name owning flag `flag` (0 .. 13); null outside that range.
const char *MP_KernelForceCPUName(int flag);
