// The contract every registered kernel keeps. Each row of the kernel list that
// has a driver is run through the dispatcher on small seeded images, with its
// record completed as the kernel runner completes it, and must give
// - the same bytes in place and out of place;
// - the same bytes at 1, 3, 8 and 64 threads;
// - a clean run on 1 x 1, 1-pixel-wide and 1-pixel-high images;
// - under injected allocation failures of its work memory, either an error
//   with the destination (and an in-place image) untouched, or its normal result;
// - with a geometry slot: the source colour outside an additive geometry set,
//   within one 16-bit step (the blended worker's float round trip);
// - the same bytes with NaN in the parameter slots it does not read;
// - for a kernel that reports progress: another kernel started inside its
//   first, middle or last report on the same thread (what a timer or slot
//   does that the report's event loop runs) is refused, and the running
//   kernel gives the bytes it gives alone.
// A new kernel joins by being registered. A kernel that legitimately differs
// from a rule declares it in kExceptions below, with the reason; a family that
// needs settings to show its effect (or to keep these runs short) names them
// in kSettings.
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelDispatch.h"
#include "engine/pipeline/MP_KernelParams.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NestedRunSink.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{

using testsupport::ImageRGB16;

enum EContractRule : unsigned
{
    kInPlace = 1,
    kThreadCounts = 2,
    kTinyImages = 4,
    kWorkMemory = 8,
    kGeometry = 16,
    kUnreadSlots = 32,
};

// The merge weight kernels write a Grey16 map.
constexpr const char *kMergeWeightInPlace =
    "writes one 16-bit weight per pixel: in place the map takes the first third of the RGB16 buffer and the rest "
    "keeps source colours, which a fresh destination never receives";

// The colour intensity and vibrances lift every channel to v / 65535 * 0.999
// + 0.001 before they work, and that lifted colour is their base colour.
constexpr const char *kLiftedBase =
    "writes its lifted input (v * 0.999 + 65) where the geometry opacity is 0, up to 65 steps above the source";

// The masked HD kernels mix source and filter result with a gain above 1.
constexpr const char *kMaskGainStep =
    "outside the set the filter stage writes the source through the float round trip (one step low for 512 of the "
    "65536 values), and the mask blend's gain of 1 + 0.75 strength (up to 1.75) turns that step into two";

// A mask operator's geometry element is invisible and never read.
constexpr const char *kMaskGeometry =
    "its geometry row belongs to an invisible element it never reads: the mask preview covers the whole picture";

// The one place where a kernel is excused from a rule, with the reason.
struct SContractException
{
    const char *kernel;
    unsigned rules;
    const char *reason;
};
const SContractException kExceptions[] = {
    {"MP_calcPixelStyleIndianSummer", kWorkMemory,
     "without a blend its recolouring goes straight into the destination before the glow and grain steps run; a "
     "step that then finds no memory leaves the recoloured picture without its glow or grain, and the look "
     "succeeds with it"},
    {"MP_calcPixelMaskRemove", kInPlace,
     "drops the current mask and writes no pixel; the pipeline runs it in place, where the image stays as it is"},
    {"MP_calcPixelMaskDetail", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskNonDetail", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskLuminance", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskSaturation", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskColor", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskHighlights", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskMidtones", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskShadows", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskChannelR", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskChannelG", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskChannelB", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskMinMax", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskGradation", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskGradient", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskVignette", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskExpVignette", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskSkin", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskProtectSkin", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskSky", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskGrass", kGeometry, kMaskGeometry},
    {"MP_calcPixelMaskArtifacts", kGeometry, kMaskGeometry},
    {"MP_calcPixelHDRlinBlurHorVer", kInPlace,
     "blurs a 16-bit plane: the first width x height values of the buffer; the rest of an RGB16 buffer is not its, "
     "so in place it keeps there what a fresh destination never receives"},
    {"MP_calcPixelLuminanceContrast", kInPlace,
     "works on the image in the destination buffer and never reads the source, as the pipeline calls it in place; "
     "out of place it processes whatever the destination held"},
    {"MP_calcPixelHDRaverage", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelFastHDRentropy", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelFastHDRmaxentropy", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelFastHDRabsdist", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelFastHDRrgbabsdist", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelFastHDRdistance", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelFastHDRrgrbgb", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRdetail", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRrgbdetail", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRlinear", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRloglinear", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRquadriclinear", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRlumrgb", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRsatlig", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRlumentropy", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRfocusstackmce", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRfocusstackmse", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRfocusstackvar", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRfocusstackrgb", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRfocusstackpyramidmce", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRfocusstackpyramidmse", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRfocusstackpyramidvar", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRfocusstackpyramidrgb", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRfocusstacklin", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRfocusstacklum", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRfocusstackpsflum", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelHDRfocusstackpsfrgb", kInPlace, kMergeWeightInPlace},
    {"MP_calcPixelOriginalBlend", kInPlace,
     "the destination holds the current image and the source the unprocessed one: in place both are the current "
     "image and nothing changes, out of place the destination's own pixels are blended"},
    {"MP_calcPixelDeNoiseRecover", kInPlace,
     "the destination holds the current image and the source the reference: in place both are the current image "
     "and every channel keeps its value, out of place the destination's own pixels are recovered"},
    {"MP_calcPixelHighlightRecover", kInPlace,
     "works on the image in the destination buffer and never reads the source, as the pipeline calls it in place; "
     "out of place it processes whatever the destination held"},
    {"MP_calcPixelHighlightProtect", kInPlace,
     "every iteration reads the source and writes the destination: in place, as the pipeline runs it, each builds "
     "on the one before; out of place each computes the same single iteration"},
    {"MP_calcPixelMaskDeNoiseLumHD", kGeometry, kMaskGainStep},
    {"MP_calcPixelMaskHDLumSharpen", kGeometry, kMaskGainStep},
    {"MP_calcPixelColorIntensity", kGeometry, kLiftedBase},
    {"MP_calcPixelColorVibrance", kGeometry, kLiftedBase},
    {"MP_calcPixelSmartColorVibrance", kGeometry, kLiftedBase},
    {"MP_calcPixelFlash", kGeometry,
     "the geometry sets thin the bolt's stamps where they fade, not the result: the aura, blurred from the light "
     "buffer, reaches beyond the sets"},
    {"MP_calcPixelFire", kGeometry,
     "the geometry sets shorten or suppress the flames that start in them, not the result: flames rise out of the "
     "sets and the aura, blurred from the glow, reaches beyond them"},
    {"MP_calcPixelSmoke", kGeometry,
     "the geometry sets shorten or suppress the smoke that starts in them, not the result: the smoke rises out of "
     "the sets and the density blur spreads it beyond them"},
};

// Settings a family needs in every contract run, matched by kernel-name
// prefix, with the reason.
struct SContractSetting
{
    const char *prefix;
    int row;
    int slot;
    float value;
    const char *reason;
};
const SContractSetting kSettings[] = {
    {"MP_calcPixelChalkPaint", 6, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelHatching", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelFlags", 2, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelMotiv", 2, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelHWMotiv", 2, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStructureDust", 6, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStructureDust", 2, 0, 1.0f, "largest particles: at the seeded size they cover a pixel or two"},
    {"MP_calcPixelStructureDust", 3, 0, 1.0f, "black dust: near the middle of the slider the stamp hardly shows"},
    {"MP_calcPixelStructureFilmframe", 2, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStructureProjection", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStructureVignette", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelAddMicroStructure", 9, 1, 100.0f, "layer opacity in percent, as the pipeline calls it"},
    {"MP_calcPixelTM", 6, 1, 100.0f, "layer opacity in percent: at the seeded 0.5 % the effect would hardly show"},
    {"MP_calcPixelMandelbrot", 0, 0, 0.0241f, "iteration count 256, its default: thousands would make every run slow"},
    {"MP_calcPixelMandelbrot", 1, 0, 0.0f,
     "zoom 1, the whole set in view: a deep zoom may show a part where the iteration count changes nothing"},
    {"MP_calcPixelMandelbrot", 5, 0, 0.0f, "no supersampling, for the same reason"},
    {"MP_calcPixelMandelbrot", 8, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelUnderWater", 1, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelC64", 1, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelKaleidoskop", 5, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelCubify", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelPointilize", 2, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelOrnament", 0, 0, 0.05f,
     "stroke length about 1000 at the seeded extent: the default's 26000 strokes per ray would make every run slow"},
    {"MP_calcPixelOrnament", 8, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelFotoMosaik", 3, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelThemeMosaik", 3, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelBubble", 3, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelAirBubbles", 5, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelSoapBubbles", 5, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelGauss", 0, 0, 1.0f,
     "radius 100 %: the defaults (10 %, 25 %) give a blur size below the four passes on these small images"},
    {"MP_calcPixelGauss", 1, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelReduceVignette", 0, 0, 0.5f, "strength, its default"},
    {"MP_calcPixelReduceVignette", 1, 0, 0.251f, "six iterations, its default"},
    {"MP_calcPixelReduceVignette", 2, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelNeonLight", 0, 0, 0.5f, "intensity, its default"},
    {"MP_calcPixelNeonLight", 1, 0, 0.5f, "softness, its default"},
    {"MP_calcPixelNeonLight", 2, 0, 0.1f, "darkening, its default"},
    {"MP_calcPixelNeonLight", 3, 2, 1.0f, "neon colour red 1.0, its default"},
    {"MP_calcPixelNeonLight", 3, 3, 0.2f, "neon colour green 0.2, its default"},
    {"MP_calcPixelNeonLight", 3, 4, 0.2f, "neon colour blue 0.2, its default"},
    {"MP_calcPixelNeonLight", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelWeighedBW", 1, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelHalfWeighedBW", 1, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelHistogramEqualize", 1, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelDynamicLuminance", 2, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelDoubleDynamicLuminance", 2, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelBWcorrection", 8, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelToneCalibrate", 7, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelAutoRGBTransform", 2, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelPolfilter", 3, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelPastell", 3, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelReduceFog", 1, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelFlattenLuminance", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelSoftAstroDetail", 2, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelSoftContrast", 3, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelSoftDetail", 3, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelSoftContour", 3, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelSoftRGBContrast", 3, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelSoftBorderlight", 7, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelTwirl", 0, 0, 1.0f, "the swirl circle as large as the image: the twist shows only inside it"},
    {"MP_calcPixelKernelSharpen", 7, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelKernelRGBSharpen", 7, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelBokeh", 6, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelLocalKernelSharpen", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelGradientSharpen", 6, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStyleButtercream", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStyleDragan", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStyleHolga", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStyleLomo", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStyleOrton", 3, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStyleLithPrint", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStyleInfrared", 3, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStyleHighKey", 5, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStyleLowKey", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStyleCross", 6, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStyleIndianSummer", 5, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelTwirl", 4, 1, 100.0f,
     "layer opacity in percent: the twist moves pixels by a fraction of a pixel on these small images"},
    {"MP_calcPixelFlash", 8, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelStars", 0, 0, 0.15f, "density, its default: a few hundred stars keep the many runs short"},
    {"MP_calcPixelStars", 1, 0, 0.35f, "star size, its default"},
    {"MP_calcPixelStars", 5, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelMoon", 6, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelRegenbogen", 6, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelPolarLight", 6, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelRain", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelSnow", 3, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelSnow", 0, 0, 0.0f, "the fewest flakes keep the many runs short"},
    {"MP_calcPixelReflection", 4, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
    {"MP_calcPixelTiltFog", 6, 1, 100.0f, "layer opacity in percent, as for the tone mapping"},
};

bool Excused(const SKernelRecord &kernel, EContractRule rule)
{
    for (const SContractException &e : kExceptions)
        if (std::strcmp(e.kernel, kernel.m_pszName) == 0 && (e.rules & rule) != 0)
            return true;
    return false;
}

constexpr int kListedSlots = 16; // seeded slots per row; no kernel without an exception reads beyond

// The caller's record: seeded sliders and list values in 0.25 .. 0.75, a
// spline row with rising x, a geometry row without sets, then the family's
// settings.
MP_Params SeededRecord(const SKernelRecord &kernel, uint32_t seed)
{
    MP_Params params{};
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(0.25f, 0.75f);
    for (auto &row : params.p)
        for (int s = 0; s < kListedSlots; ++s)
            row[s] = value(random);
    if (kernel.m_iSplineSlot >= 0)
        for (int i = 0; i < 6; ++i)
            params.p[kernel.m_iSplineSlot][2 * i] = 0.2f * (float)i;
    if (kernel.m_iGeometrySlot >= 0)
        std::fill(std::begin(params.p[kernel.m_iGeometrySlot]), std::end(params.p[kernel.m_iGeometrySlot]), 0.0f);
    params.loopstep = 1;
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    params.lummin = 0.1f;
    params.lummax = 0.9f;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = 4.0f;
    for (const SContractSetting &s : kSettings)
        if (std::strncmp(s.prefix, kernel.m_pszName, std::strlen(s.prefix)) == 0)
            params.p[s.row][s.slot] = s.value;
    return params;
}

// One additive set over the left part of the image, soft-edged.
void AddGeometrySet(const SKernelRecord &kernel, MP_Params &params)
{
    float *set = params.p[kernel.m_iGeometrySlot];
    const float values[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.3f, 0.45f};
    std::copy(values, values + 8, set);
}

// The kernel run as the runner does it on the processor: the record completed
// for this image, then the dispatcher.
// The mask operators work on the optimizer set, which the pipeline provides
// before them: here a fresh one per run, with the full mask. What they leave
// in its mask and work planes is their result as much as the picture.
bool WritesMaskPlanes(const SKernelRecord &kernel)
{
    return (kernel.m_iKinds & MP_KIND_MASK) != 0 && (kernel.m_iKinds & MP_KIND_MASK_REMOVE) == 0;
}

// The two planes after this thread's last run of a mask operator.
thread_local std::vector<uint16_t> t_maskPlanes;

// The progress step RunKernel hands the dispatcher: -1 (no reports) but
// where a test listens to them.
int g_iProgressStep = -1;

int RunKernel(const SKernelRecord &kernel, const MP_Params &record, int width, int height, const uint16_t *source,
        uint16_t *destination)
{
    auto params = std::make_unique<MP_Params>(record);
    MP_CompleteKernelParams(kernel, width, height, *params);
    if (!WritesMaskPlanes(kernel))
        return MP_calcPixelDispatch(kernel.m_pszName, width, height, const_cast<uint16_t *>(source), destination, 6,
                                    6, params.get(), g_iProgressStep, 0.0f, 1.0f);
    // The set is process-wide: one operation from its filling to its reading.
    const MP_EngineOperationScope operation(0);
    if (MP_UI_AllocOptimizerBuffers(width, height, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const int code = MP_calcPixelDispatch(kernel.m_pszName, width, height, const_cast<uint16_t *>(source),
                                          destination, 6, 6, params.get(), g_iProgressStep, 0.0f, 1.0f);
    const size_t pixels = (size_t)width * height;
    t_maskPlanes.assign(MP_UI_GetOptimizerMaskBuffer(), MP_UI_GetOptimizerMaskBuffer() + pixels);
    t_maskPlanes.insert(t_maskPlanes.end(), MP_UI_GetOptimizerWorkBuffer(), MP_UI_GetOptimizerWorkBuffer() + pixels);
    return code;
}

// The picture's bytes, followed by the planes of a mask operator.
std::vector<uint8_t> ResultBytes(const SKernelRecord &kernel, const ImageRGB16 &image)
{
    std::vector<uint8_t> bytes = testsupport::BytesOf(image.pixels);
    if (WritesMaskPlanes(kernel)) {
        const std::vector<uint8_t> planes = testsupport::BytesOf(t_maskPlanes);
        bytes.insert(bytes.end(), planes.begin(), planes.end());
    }
    return bytes;
}

// A fresh destination filled with `fill`.
ImageRGB16 RunOutOfPlace(const SKernelRecord &kernel, const MP_Params &record, const ImageRGB16 &source,
                         int *code = nullptr, uint16_t fill = 0)
{
    ImageRGB16 out(source.width, source.height, 3, fill);
    const int result = RunKernel(kernel, record, source.width, source.height, source.data(), out.data());
    if (code != nullptr)
        *code = result;
    else
        EXPECT_EQ(result, MP_SUCCESS);
    return out;
}

// Kernels that read a texture slot find a small synthetic RGB16 texture
// there (the glass structure: slot 2; the analog grain: slots 900 .. 917; the
// bokeh shapes: 68 .. 99 and 660 .. 677; the bubbles: 40 .. 45; the theme
// mosaic's sheets: 540 .. 542; the cube strip of the cube tiling,
// slot 3, at its smallest size of 50 x 498), as they would find a loaded one;
// the moon an 8-bit one in slot 1.
void InstallTextures()
{
    if (MP_GetTextureData(3) == nullptr) {
        ASSERT_EQ(MP_UI_AllocTexture(3, 50, 498, 6, 0), MP_SUCCESS);
        auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(3));
        for (int i = 0; i < 50 * 498 * 3; ++i)
            t[i] = (uint16_t)((i * 7919 + 3 * 104729) & 0xFFFF);
    }
    constexpr int kSize = 16;
    std::vector<int> slots = {2};
    for (int slot = 900; slot <= 917; ++slot)
        slots.push_back(slot);
    for (int slot = 68; slot <= 99; ++slot)
        slots.push_back(slot);
    for (int slot = 660; slot <= 677; ++slot)
        slots.push_back(slot);
    for (int slot = 40; slot <= 45; ++slot) // the textured bubbles
        slots.push_back(slot);
    for (int slot = 540; slot <= 542; ++slot) // the theme mosaic's sheets
        slots.push_back(slot);
    for (int slot = 110; slot <= 171; ++slot) // the light and tone overlays
        slots.push_back(slot);
    for (int slot : slots) {
        if (MP_GetTextureData(slot) != nullptr)
            continue;
        ASSERT_EQ(MP_UI_AllocTexture(slot, kSize, kSize, 6, 0), MP_SUCCESS);
        auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(slot));
        for (int i = 0; i < kSize * kSize * 3; ++i)
            t[i] = (uint16_t)((i * 7919 + slot * 104729) & 0xFFFF);
    }
    // The moon's surface: 8-bit RGB in slot 1.
    if (MP_GetTextureData(1) == nullptr) {
        ASSERT_EQ(MP_UI_AllocTexture(1, kSize, kSize, 3, 0), MP_SUCCESS);
        uint8_t *t = MP_GetTextureData(1);
        for (int i = 0; i < kSize * kSize * 3; ++i)
            t[i] = (uint8_t)(128 + (i * 37 & 127));
    }
}

// Fills the empty slots of `ranges` (first, last) with 16 x 16 8-bit RGB
// textures, texel(slot, x, y, c) per channel.
void InstallRgb8Slots(std::initializer_list<std::pair<int, int>> ranges, uint8_t (*texel)(int, int, int, int))
{
    constexpr int kSize = 16;
    for (const auto &range : ranges)
        for (int slot = range.first; slot <= range.second; ++slot) {
            if (MP_GetTextureData(slot) != nullptr)
                continue;
            ASSERT_EQ(MP_UI_AllocTexture(slot, kSize, kSize, 3, 0), MP_SUCCESS);
            uint8_t *t = MP_GetTextureData(slot);
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x)
                    for (int c = 0; c < 3; ++c)
                        t[(y * kSize + x) * 3 + c] = texel(slot, x, y, c);
        }
}

// The relief structures read 8-bit RGB material textures: cloth 4 .. 10,
// crack 11 .. 17, paper 18 .. 24, metal 25 .. 31, puzzle 33 .. 39, linen
// 46 .. 52, stone 200 .. 227 and wave 400 .. 403. Seeded texels, each slot
// its own, so that slopes, shifts and embossing all vary.
void InstallReliefTextures()
{
    InstallRgb8Slots({{4, 31}, {33, 39}, {46, 52}, {200, 227}, {400, 403}}, [](int slot, int x, int y, int c) {
        return (uint8_t)((((y * 16 + x) * 3 + c) * 7919 + slot * 104729) >> 3);
    });
}

// The light-shape operators read 8-bit RGB slots: glow 600 .. 623, light
// border 630 .. 653, exposure fault 680 .. 689, light window 790 .. 799 and
// laser 930 .. 941; the double exposure 280 .. 291, firework 720 .. 737 and
// spot light 740 .. 763 too. A bright blob on black, so that the shape, its halo and
// the black around it all show.
void InstallLightShapeTextures()
{
    InstallRgb8Slots({{600, 623}, {630, 653}, {680, 689}, {790, 799}, {930, 941}, {280, 291}, {720, 737}, {740, 763}}, [](int slot, int x, int y, int c) {
        const int dx = x - 8, dy = y - 7;
        const bool inside = dx * dx + dy * dy < 20;
        return inside ? (uint8_t)(120 + 40 * c + (slot % 7) * 5) : (uint8_t)0;
    });
}

// The structure operators' textures: dust atlases (RGB16, at least 512 x 512,
// slots 61 .. 67) with a dark blob in every tile on the white background, and
// 8-bit RGB film frames (300 .. 329), projection surfaces (340 .. 345),
// vignettes (240 .. 260) and micro-structure patterns (1000 .. 1061: a
// category code of 1 reads 1055 .. 1061) as seeded noise.
void InstallStructureTextures()
{
    constexpr int kAtlas = 512;
    for (int slot = 61; slot <= 67; ++slot) {
        if (MP_GetTextureData(slot) != nullptr)
            continue;
        ASSERT_EQ(MP_UI_AllocTexture(slot, kAtlas, kAtlas, 6, 0), MP_SUCCESS);
        auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(slot));
        for (int y = 0; y < kAtlas; ++y)
            for (int x = 0; x < kAtlas; ++x) {
                const int dx = x % 128 - 64, dy = y % 128 - 60;
                const bool dust = dx * dx + dy * dy < 40 * 40;
                for (int c = 0; c < 3; ++c)
                    t[((size_t)y * kAtlas + x) * 3 + c] = dust ? (uint16_t)(dx * dx * 20 + slot) : 65535;
            }
    }
    InstallRgb8Slots({{300, 329}, {340, 345}, {240, 260}, {1000, 1061}}, [](int slot, int x, int y, int c) {
        return (uint8_t)((((y * 16 + x) * 3 + c) * 7919 + slot * 104729) >> 3);
    });
}

// The paint and overlay operators' 8-bit RGB pictures: chalk textures
// 510 .. 513, flags 360 .. 391, motifs 420 .. 429 and 480 .. 497. Seeded
// texels, each slot its own.
void InstallOverlayTextures()
{
    InstallRgb8Slots({{360, 391}, {420, 429}, {480, 497}, {510, 513}}, [](int slot, int x, int y, int c) {
        return (uint8_t)((((y * 16 + x) * 3 + c) * 7919 + slot * 104729) >> 3);
    });
}

// The fog reads 8-bit RGB slots 520 .. 527; the snow its flake atlas, an
// RGB16 image of 576 x 640 in slot 32 with round sprites in green.
void InstallWeatherTextures()
{
    constexpr int kSize = 16;
    for (int slot = 520; slot <= 527; ++slot) {
        if (MP_GetTextureData(slot) != nullptr)
            continue;
        ASSERT_EQ(MP_UI_AllocTexture(slot, kSize, kSize, 3, 0), MP_SUCCESS);
        uint8_t *t = MP_GetTextureData(slot);
        for (int i = 0; i < kSize * kSize * 3; ++i)
            t[i] = (uint8_t)(60 + (i * 53 + slot) % 190);
    }
    constexpr int kAtlasWidth = 576, kAtlasHeight = 640;
    if (MP_GetTextureData(32) == nullptr) {
        ASSERT_EQ(MP_UI_AllocTexture(32, kAtlasWidth, kAtlasHeight, 6, 0), MP_SUCCESS);
        auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(32));
        for (int y = 0; y < kAtlasHeight; ++y)
            for (int x = 0; x < kAtlasWidth; ++x) {
                const int dx = x % 64 - 32, dy = y % 64 - 32;
                const int d2 = dx * dx + dy * dy;
                uint16_t *px = t + ((size_t)y * kAtlasWidth + x) * 3;
                px[0] = 0;
                px[1] = (uint16_t)(d2 < 1024 ? 65535 - d2 * 64 : 0);
                px[2] = 0;
            }
    }
}

// The brush painters' RGB16 brushes (slots 440 .. 471 and 770 .. 785): a
// disc whose green channel's high byte, the coverage, rises to the centre.
void InstallBrushTextures()
{
    constexpr int kBrush = 16;
    for (const auto &range : {std::pair<int, int>{440, 471}, std::pair<int, int>{770, 785}})
        for (int slot = range.first; slot <= range.second; ++slot) {
            if (MP_GetTextureData(slot) != nullptr)
                continue;
            ASSERT_EQ(MP_UI_AllocTexture(slot, kBrush, kBrush, 6, 0), MP_SUCCESS);
            auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(slot));
            for (int y = 0; y < kBrush; ++y)
                for (int x = 0; x < kBrush; ++x) {
                    const int d2 = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
                    const uint16_t green = d2 < 256 ? (uint16_t)(65535 - d2 * 200) : 0;
                    for (int c = 0; c < 3; ++c)
                        t[(y * kBrush + x) * 3 + c] = c == 1 ? green : (uint16_t)(slot * 37 + x);
                }
        }
}

void StartEngine()
{
    testsupport::EnsureEngineStarted();
    InstallTextures();
    InstallBrushTextures();
    InstallLightShapeTextures();
    InstallReliefTextures();
    InstallStructureTextures();
    InstallWeatherTextures();
    InstallOverlayTextures();
}

std::vector<int> BuiltKernels()
{
    std::vector<int> rows;
    for (int i = 0; i < MP_KERNEL_COUNT; ++i)
        if (MP_KernelRecord(i).m_pfnDriver != nullptr)
            rows.push_back(i);
    return rows;
}

class KernelContract : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { StartEngine(); }
    const SKernelRecord &kernel() const { return MP_KernelRecord(GetParam()); }
    MP_Params record() const { return SeededRecord(kernel(), 1000u + (uint32_t)GetParam()); }
    ImageRGB16 image(int width = 21, int height = 15) const
    {
        return testsupport::MakeNoiseRGB16(width, height, 7u + (uint32_t)GetParam());
    }
};

TEST_P(KernelContract, SameBytesInPlaceAndOutOfPlace)
{
    if (Excused(kernel(), kInPlace))
        GTEST_SKIP() << "excused";
    const ImageRGB16 source = image();
    const MP_Params params = record();
    std::vector<std::vector<uint16_t>> planes;
    EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(testsupport::BytesOf(source.pixels), [&](const void *s, void *d) {
        const int code = RunKernel(kernel(), params, source.width, source.height, static_cast<const uint16_t *>(s),
                                   static_cast<uint16_t *>(d));
        planes.push_back(t_maskPlanes);
        return code;
    }));
    if (WritesMaskPlanes(kernel())) {
        ASSERT_EQ(planes.size(), 2u);
        EXPECT_TRUE(planes[0] == planes[1]) << "the mask planes differ in place";
    }
}

TEST_P(KernelContract, SameBytesAtEveryThreadCount)
{
    if (Excused(kernel(), kThreadCounts))
        GTEST_SKIP() << "excused";
    const ImageRGB16 source = image(37, 29);
    const MP_Params params = record();
    EXPECT_TRUE(testsupport::SameAtThreadCounts(
        [&] { return ResultBytes(kernel(), RunOutOfPlace(kernel(), params, source)); }));
}

TEST_P(KernelContract, TinyImagesRunCleanly)
{
    if (Excused(kernel(), kTinyImages))
        GTEST_SKIP() << "excused";
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]));
        ImageRGB16 source = image(size[0], size[1]);
        MP_Params params = record();
        RunOutOfPlace(kernel(), params, source);
        EXPECT_EQ(RunKernel(kernel(), params, size[0], size[1], source.data(), source.data()), MP_SUCCESS);
        if (kernel().m_iGeometrySlot >= 0) {
            AddGeometrySet(kernel(), params);
            RunOutOfPlace(kernel(), params, source);
        }
    }
}

TEST_P(KernelContract, FailedWorkMemoryLeavesTheDestinationUntouched)
{
    if (Excused(kernel(), kWorkMemory))
        GTEST_SKIP() << "excused";
    const ImageRGB16 source = image();
    MP_Params params = record();
    if (kernel().m_iGeometrySlot >= 0)
        AddGeometrySet(kernel(), params); // the geometry tables are work memory too
    // The engine's grow-only buffers are released, so the kernel asks for all
    // of its work memory afresh in every run.
    auto releaseWorkMemory = [] {
        MP_UI_FreeScratchBuffer();
        MP_releaseGeometryTables();
    };
    releaseWorkMemory();
    testalloc::ResetNothrowArrayCount();
    constexpr uint16_t kUnwritten = 0xA5A5;
    const ImageRGB16 expected = RunOutOfPlace(kernel(), params, source, nullptr, kUnwritten);
    const int allocations = testalloc::NothrowArrayAllocations();

    // The first allocation fails, then the second, ... up to none at all.
    for (int allowed = 0; allowed <= allocations; ++allowed) {
        SCOPED_TRACE("allocations granted: " + std::to_string(allowed));
        ImageRGB16 destination(source.width, source.height, 3, kUnwritten);
        ImageRGB16 inPlace = source;
        int outCode = 0, inCode = 0;
        releaseWorkMemory();
        {
            const testalloc::FailNothrowArrays fail(allowed);
            outCode = RunKernel(kernel(), params, source.width, source.height, source.data(), destination.data());
        }
        releaseWorkMemory();
        {
            const testalloc::FailNothrowArrays fail(allowed);
            inCode = RunKernel(kernel(), params, source.width, source.height, inPlace.data(), inPlace.data());
        }
        if (outCode != MP_SUCCESS) {
            EXPECT_TRUE(destination.pixels == ImageRGB16(source.width, source.height, 3, kUnwritten).pixels)
                << "a failed run (" << outCode << ") wrote the destination";
        } else {
            EXPECT_TRUE(destination.pixels == expected.pixels) << "success without the memory, but another result";
        }
        if (inCode != MP_SUCCESS) {
            EXPECT_TRUE(inPlace.pixels == source.pixels) << "a failed run (" << inCode << ") changed the image";
        } else if (!Excused(kernel(), kInPlace)) {
            EXPECT_TRUE(inPlace.pixels == expected.pixels) << "success in place without the memory, but another result";
        }
    }
}

TEST_P(KernelContract, PixelsOutsideAnAdditiveGeometrySetKeepTheirColour)
{
    if (kernel().m_iGeometrySlot < 0)
        GTEST_SKIP() << "no geometry slot";
    if (Excused(kernel(), kGeometry))
        GTEST_SKIP() << "excused";
    const ImageRGB16 source = image(31, 23);
    MP_Params params = record();
    AddGeometrySet(kernel(), params);

    // Where the set's opacity is 0, from a prepared copy of the record.
    auto prepared = std::make_unique<MP_Params>(params);
    ASSERT_EQ(MP_prepareGeometrySets(source.width, source.height, kernel().m_iGeometrySlot, prepared.get()),
              MP_SUCCESS);
    std::vector<bool> outside((size_t)source.width * source.height);
    int outsideCount = 0;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            const float opacity = MP_calcGeometryMethodOpacity(x, y, source.width, source.height,
                                                               kernel().m_iGeometrySlot, prepared.get());
            outside[(size_t)y * source.width + x] = opacity <= 0.0f;
            outsideCount += opacity <= 0.0f ? 1 : 0;
        }
    ASSERT_GT(outsideCount, source.width) << "the set should leave part of the image outside";

    ImageRGB16 result = source; // in place, as the pipeline runs
    ASSERT_EQ(RunKernel(kernel(), params, source.width, source.height, result.data(), result.data()), MP_SUCCESS);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            if (!outside[(size_t)y * source.width + x])
                continue;
            for (int c = 0; c < 3; ++c)
                ASSERT_LE(std::abs(result.at(x, y, c) - source.at(x, y, c)), 1)
                    << "pixel " << x << "," << y << " channel " << c << " outside the set";
        }
}

TEST_P(KernelContract, NaNInUnreadSlotsChangesNothing)
{
    if (Excused(kernel(), kUnreadSlots))
        GTEST_SKIP() << "excused";
    const SKernelRecord &k = kernel();
    const ImageRGB16 source = image(13, 11);
    const MP_Params base = record();
    const std::vector<uint8_t> expected = ResultBytes(k, RunOutOfPlace(k, base, source));
    // Other values for a row's listed slots: both ends of the slider range and
    // fresh seeded values (the family's settings not applied).
    std::vector<std::vector<float>> others = {std::vector<float>(kListedSlots, 0.0f),
                                              std::vector<float>(kListedSlots, 1.0f)};
    std::mt19937 random(77u + (uint32_t)GetParam());
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    others.emplace_back();
    for (int s = 0; s < kListedSlots; ++s)
        others.back().push_back(value(random));
    const float nan = std::numeric_limits<float>::quiet_NaN();

    auto poisoned = std::make_unique<MP_Params>(base);
    std::string where;
    for (int row = 0; row < MP_MAX_PARAMETER; ++row) {
        int firstUnread = kListedSlots; // a row's list values end here
        if (row == k.m_iSplineSlot) {
            firstUnread = 12; // six (x, y) points
        } else if (row == k.m_iGeometrySlot) {
            // No set is active: only the direction slots are looked at.
            for (int set = 0; set < MP_MAX_GEOMETRYSETS; ++set)
                for (int s = 1; s < 8; ++s)
                    poisoned->p[row][8 * set + s] = nan;
            where += " row " + std::to_string(row) + " inactive geometry sets;";
            continue;
        } else {
            // A row whose values do not matter to the result is not read.
            bool read = false;
            for (const std::vector<float> &values : others) {
                auto changed = std::make_unique<MP_Params>(base);
                std::copy(values.begin(), values.end(), changed->p[row]);
                read = read || ResultBytes(k, RunOutOfPlace(k, *changed, source)) != expected;
            }
            if (!read)
                firstUnread = 0;
        }
        for (int s = firstUnread; s < MP_MAX_PARAMETERSETS; ++s)
            poisoned->p[row][s] = nan;
        where += " row " + std::to_string(row) + " from slot " + std::to_string(firstUnread) + ";";
    }
    EXPECT_TRUE(ResultBytes(k, RunOutOfPlace(k, *poisoned, source)) == expected)
        << "NaN in slots taken as unread changed the result:" << where
        << " (a row is taken as unread when 0, 1 and seeded values in its first " << kListedSlots
        << " slots all give the seeded result: name settings in kSettings that show its effect, or an exception)";
}

// The kernel started inside another's report: a tone mapping, whose tables
// (mask curve, shared tables, kernel weights, geometry sets) every kernel's
// run could share, or for the tone mapping itself a sharpen with its own
// curve; with a record of its own and a rising, not flat, mask curve.
const SKernelRecord &NestedKernel(const SKernelRecord &outer)
{
    const char *name = std::strcmp(outer.m_pszName, "MP_calcPixelTMmeandiff") == 0 ? "MP_calcPixelSharpen"
                                                                                    : "MP_calcPixelTMmeandiff";
    return *MP_FindKernel(name);
}

// Reports reach a sink only with a progress step of 0 or more.
class CReportingRuns
{
public:
    CReportingRuns() { g_iProgressStep = 0; }
    ~CReportingRuns() { g_iProgressStep = -1; }
    CReportingRuns(const CReportingRuns &) = delete;
    CReportingRuns &operator=(const CReportingRuns &) = delete;
};

TEST_P(KernelContract, AKernelStartedInsideItsReportIsRefused)
{
    const ImageRGB16 source = image();
    const MP_Params params = record();
    const CReportingRuns reporting;
    int reports = 0;
    std::vector<uint8_t> apart;
    {
        const testsupport::NestedRunSink counter([] {}, 0);
        apart = ResultBytes(kernel(), RunOutOfPlace(kernel(), params, source));
        reports = counter.reports();
    }
    if (reports == 0)
        GTEST_SKIP() << "reports no progress on its thread";
    const SKernelRecord &nested = NestedKernel(kernel());
    ASSERT_GE(nested.m_iSplineSlot, 0) << nested.m_pszName << " reads no mask curve";
    MP_Params nestedParams = SeededRecord(nested, 77u);
    if (nested.m_iGeometrySlot >= 0)
        AddGeometrySet(nested, nestedParams);
    const ImageRGB16 nestedSource = testsupport::MakeNoiseRGB16(33, 26, 99u);
    for (const int at : {1, (reports + 1) / 2, reports}) {
        ImageRGB16 nestedOut(nestedSource.width, nestedSource.height, 3, 4321);
        int nestedCode = MP_SUCCESS;
        std::vector<uint8_t> outer;
        {
            const testsupport::NestedRunSink sink(
                [&] {
                    nestedCode = RunKernel(nested, nestedParams, nestedSource.width, nestedSource.height,
                                           nestedSource.data(), nestedOut.data());
                },
                at);
            outer = ResultBytes(kernel(), RunOutOfPlace(kernel(), params, source));
            ASSERT_TRUE(sink.ran()) << "report " << at << " of " << reports;
        }
        EXPECT_EQ(nestedCode, MP_NESTEDRUN) << "started at report " << at << " of " << reports;
        EXPECT_TRUE(std::all_of(nestedOut.pixels.begin(), nestedOut.pixels.end(),
                                [](uint16_t v) { return v == 4321; }))
            << "the refused kernel wrote its destination, at report " << at;
        EXPECT_TRUE(outer == apart) << "another result with a kernel started at report " << at << " of " << reports;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltKernel, KernelContract, ::testing::ValuesIn(BuiltKernels()),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(MP_KernelRecord(info.param).m_pszName + 12); // after "MP_calcPixel"
                         });

// Two threads (a batch and a preview, say) running kernels at once on task
// group 0 each get the bytes they get alone: the second waits for the first.
// Run the ThreadSanitizer build too.
TEST(KernelContractThreads, KernelsRunAtOnceGiveTheirBytesAlone)
{
    StartEngine();
    const std::vector<int> rows = BuiltKernels();
    std::vector<ImageRGB16> sources, alone;
    std::vector<MP_Params> records;
    for (int row : rows) {
        const SKernelRecord &k = MP_KernelRecord(row);
        sources.push_back(testsupport::MakeNoiseRGB16(40, 30, (uint32_t)row));
        records.push_back(SeededRecord(k, 5u + (uint32_t)row));
        if (k.m_iGeometrySlot >= 0)
            AddGeometrySet(k, records.back());
        alone.push_back(RunOutOfPlace(k, records.back(), sources.back()));
    }
    std::vector<std::vector<ImageRGB16>> together(rows.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < rows.size(); ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 3; ++round)
                together[i].push_back(RunOutOfPlace(MP_KernelRecord(rows[i]), records[i], sources[i]));
        });
    for (std::thread &t : threads)
        t.join();
    for (size_t i = 0; i < rows.size(); ++i)
        for (const ImageRGB16 &result : together[i])
            EXPECT_TRUE(result.pixels == alone[i].pixels) << MP_KernelRecord(rows[i]).m_pszName;
}

} // namespace
