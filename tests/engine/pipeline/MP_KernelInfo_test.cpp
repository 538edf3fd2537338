// Kernel-name properties: defaults for unknown names, the prefix rule, the
// neutral tests of the has-effect query and the radius rules.
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelInfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

namespace MP_KernelInfo_test
{
namespace
{

// A record with every parameter at 0 and a preview scale of 1. With the scale at 0 as well, every
// radius that is multiplied by it would come out as 0 whatever the slider says.
std::unique_ptr<MP_Params> ZeroRecord()
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor = 1.0f;
    return params;
}

// Restores the force-CPU flags a test changed.
struct ForceFlagGuard
{
    // The flags are global to the process. Restoring them in the destructor covers every way out
    // of a test, including a fatal assertion.
    int saved[MP_KERNEL_FORCECPU_COUNT];
    ForceFlagGuard() { std::memcpy(saved, MP_KernelForceCPU, sizeof(saved)); }
    ~ForceFlagGuard() { std::memcpy(MP_KernelForceCPU, saved, sizeof(saved)); }
};

} // namespace

TEST(KernelInfo, NamesThatAreNoKernelGetEveryDefault)
{
    // The parameters hardly matter here: without a matching kernel there is no neutral test to
    // apply and no slider to read.
    auto params = ZeroRecord();
    // One character too many, a 3D name that no table has, and a null name.
    for (const char *name : {"MP_calcPixelSharpenX", "MP_calcPixel3draytrace", static_cast<const char *>(nullptr)}) {
        SCOPED_TRACE(name ? name : "(null)");
        EXPECT_EQ(MP_kernelHasEffect(name, params.get()), 1);
        EXPECT_EQ(MP_kernelNeedsWholeImage(name), 0);
        EXPECT_EQ(MP_kernelIsProcessorOnly(name), 0);
        EXPECT_EQ(MP_kernelIsMaskRemove(name), 0);
        EXPECT_EQ(MP_kernelIsMask(name), 0);
        EXPECT_EQ(MP_kernelIsToneMapping(name), 0);
        EXPECT_EQ(MP_kernelNeedsUnprocessedImage(name), 0);
        // 500 is the answer for a name that matches nothing. A known kernel that needs no
        // surroundings gives 0 instead, as MP_calcPixelNegative does in RadiusRules.
        EXPECT_EQ(MP_getKernelRadius(name, params.get()), 500);
        EXPECT_EQ(MP_getKernelSplineSlot(name), -1);
        EXPECT_EQ(MP_getKernelGeometrySlot(name), -1);
        EXPECT_EQ(MP_getKernelLoopstepFactor(name), 1.0f);
        EXPECT_EQ(MP_getKernelFilterClass(name), 3);
    }
}

TEST(KernelInfo, PrefixesMatchSeveralKernels)
{
    auto params = ZeroRecord();
    // The empty name meets every kernel; Sharpen's neutral test holds for zeros.
    EXPECT_EQ(MP_kernelNeedsWholeImage(""), 1);
    // A yes/no property holds for a prefix as soon as one of the kernels it matches has it, so the
    // empty name is a mask, a mask removal and a tone mapping at once.
    EXPECT_EQ(MP_kernelIsMask(""), 1);
    EXPECT_EQ(MP_kernelIsMaskRemove(""), 1);
    EXPECT_EQ(MP_kernelIsToneMapping(""), 1);
    EXPECT_EQ(MP_kernelNeedsUnprocessedImage(""), 1);
    // The same rule turned round: one matching kernel whose neutral test holds is enough for the
    // answer "no effect".
    EXPECT_EQ(MP_kernelHasEffect("", params.get()), 0);

    // No kernel has to carry this exact name; the tone-mapping kernels that begin with it decide
    // the answer.
    EXPECT_EQ(MP_kernelIsToneMapping("MP_calcPixelTM"), 1);
    EXPECT_EQ(MP_kernelIsMask("MP_calcPixelMaskS"), 1);   // MaskSaturation, MaskShadows, ...
    EXPECT_EQ(MP_kernelIsMask("MP_calcPixelMaskL"), 1);   // MaskLuminance, but also MaskLocalContrast
    EXPECT_EQ(MP_kernelIsMask("MP_calcPixelMaskLo"), 0);  // MaskLocalContrast only
    EXPECT_EQ(MP_getKernelLoopstepFactor("MP_calcPixelTMs"), 1.0f); // TMsigmoid has its own 1.0 entry
}

// A slot of -1 means the kernel has none. The table picks kernels whose values differ from the
// defaults or from each other, so a query that falls through to its default is noticed.
TEST(KernelInfo, SingleKernelProperties)
{
    auto params = ZeroRecord();
    struct Case
    {
        const char *name;
        int spline, geometry, filterClass, wholeImage;
        float loopFactor;
    };
    const Case cases[] = {
        {"MP_calcPixelManualRGBpoint", -1, 7, 2, 0, 1.0f},
        {"MP_calcPixelLightWindow", 5, 7, 3, 0, 1.0f}, // filter class 3 although it has slots
        {"MP_calcPixelTMmeandiff", 5, 7, 2, 0, 0.9f},
        {"MP_calcPixelTMsigmoid", 5, 7, 2, 0, 1.0f},
        {"MP_calcPixelMandelbrot", -1, 9, 3, 1, 1.0f},
        {"MP_calcPixelMaskRemove", -1, 1, 1, 0, 1.0f},
        {"MP_calcPixelHDRlinear", -1, -1, 3, 0, 1.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MP_getKernelSplineSlot(c.name), c.spline);
        EXPECT_EQ(MP_getKernelGeometrySlot(c.name), c.geometry);
        EXPECT_EQ(MP_getKernelFilterClass(c.name), c.filterClass);
        EXPECT_EQ(MP_kernelNeedsWholeImage(c.name), c.wholeImage);
        EXPECT_EQ(MP_getKernelLoopstepFactor(c.name), c.loopFactor);
    }
    // 0 and not the 500 of an unknown name: the kernel is found and simply has no radius.
    EXPECT_EQ(MP_getKernelRadius("MP_calcPixelManualRGBpoint", params.get()), 0);
    EXPECT_EQ(MP_kernelIsMaskRemove("MP_calcPixelMaskRemove"), 1);
    // It shares the prefix "MP_calcPixelMask" with MaskRemove, but the given name must be a prefix
    // of the kernel's name, and this one is not.
    EXPECT_EQ(MP_kernelIsMaskRemove("MP_calcPixelMaskDetail"), 0);
    EXPECT_EQ(MP_kernelNeedsUnprocessedImage("MP_calcPixelDeNoiseRecover"), 1);
}

// The answer is 0 only when the parameters lie in the kernel's neutral band, and the width of that
// band differs: a difference of 0.0005 still counts as equal for Whitebalance, but is already an
// effect for ColorMix. Comparisons with NaN are false, so a NaN slider lies in no band and the
// kernel counts as having an effect.
TEST(KernelInfo, HasEffectFollowsTheNeutralTests)
{
    struct Case
    {
        const char *why;
        const char *name;
        // A plain function pointer is enough, because none of the lambdas captures anything.
        void (*fill)(MP_Params &);
        int expected;
    };
    const Case cases[] = {
        {"LightShadow neutral", "MP_calcPixelLightShadow",
         [](MP_Params &p) { p.p[0][0] = 1.0f; p.p[2][0] = 0.5f; p.p[3][0] = 0.5f; }, 0},
        {"LightShadow shadows just outside the centre band", "MP_calcPixelLightShadow",
         [](MP_Params &p) { p.p[0][0] = 1.0f; p.p[2][0] = 0.502f; p.p[3][0] = 0.5f; }, 1},
        {"ColorMix has no tolerance", "MP_calcPixelColorMix", [](MP_Params &p) { p.p[0][0] = 0.0005f; }, 1},
        {"ColorMix at zero", "MP_calcPixelColorMix", [](MP_Params &) {}, 0},
        {"BWcorrection band is 0.4999..0.5001", "MP_calcPixelBWcorrection",
         [](MP_Params &p) { for (int k = 0; k < 8; ++k) p.p[k][0] = 0.5005f; }, 1},
        {"BWcorrection centred", "MP_calcPixelBWcorrection",
         [](MP_Params &p) { for (int k = 0; k < 8; ++k) p.p[k][0] = 0.5f; }, 0},
        {"Sharpen with both sliders off", "MP_calcPixelSharpen", [](MP_Params &) {}, 0},
        {"Sharpen with strength", "MP_calcPixelSharpen", [](MP_Params &p) { p.p[2][0] = 0.3f; }, 1},
        {"ColorTemperature at its neutral position", "MP_calcPixelColorTemperature",
         [](MP_Params &p) { p.p[0][0] = 0.3541f; }, 0},
        {"Whitebalance with equal channel values", "MP_calcPixelWhitebalance",
         [](MP_Params &p) { p.p[0][2] = 0.4f; p.p[0][3] = 0.4005f; p.p[0][4] = 0.4f; }, 0},
        {"Whitebalance with a red cast", "MP_calcPixelWhitebalance",
         [](MP_Params &p) { p.p[0][2] = 0.5f; p.p[0][3] = 0.4f; p.p[0][4] = 0.4f; }, 1},
        {"GradationLagrange identity curve", "MP_calcPixelGradationLagrange",
         [](MP_Params &p) { for (int i = 0; i < 6; ++i) p.p[0][2 * i] = p.p[0][2 * i + 1] = 0.2f * i; }, 0},
        {"GradationLagrange lifted point", "MP_calcPixelGradationLagrange",
         [](MP_Params &p) { for (int i = 0; i < 6; ++i) p.p[0][2 * i] = p.p[0][2 * i + 1] = 0.2f * i;
                            // The points are stored as x, y pairs, so index 5 is the y of the
                            // third point. It goes from 0.4 to 0.5 while its x stays at 0.4, which
                            // takes the curve off the identity.
                            p.p[0][5] = 0.5f; }, 1},
        {"HSL ignores P3", "MP_calcPixelHSL",
         [](MP_Params &p) { for (int k = 0; k < 3; ++k) p.p[k][0] = 0.5f; p.p[3][0] = 0.9f; }, 0},
        {"LocalContrast neutral at 0.25", "MP_calcPixelLocalContrast", [](MP_Params &p) { p.p[1][0] = 0.25f; }, 0},
        {"NaN is never neutral", "MP_calcPixelSharpen", [](MP_Params &p) { p.p[0][0] = NAN; }, 1},
        {"kernel without a neutral test", "MP_calcPixelNegative", [](MP_Params &) {}, 1},
    };
    for (const Case &c : cases) {
        // A new zeroed record for each case, since a case sets just the fields it is about.
        auto params = ZeroRecord();
        c.fill(*params);
        EXPECT_EQ(MP_kernelHasEffect(c.name, params.get()), c.expected) << c.why;
    }
}

// The result is cut towards zero, not rounded: 5 * 0.5 = 2.5 gives 2, and 1.0 * 50 / 3 * 0.5 =
// 8.33 gives 8. Negative sliders pass through, so a caller has to expect a negative radius.
TEST(KernelInfo, RadiusRules)
{
    struct Case
    {
        const char *name;
        float slider, previewScale;
        int expected;
    };
    // The HDRlinBlurHorVer and DeNoiseU2HD rows use a preview scale of 0.1 to show that it does
    // not shrink their radius. For 1e30 the product 5e32 still fits a float but no int, and
    // converting it directly would be undefined behaviour, so the expected answer is INT_MAX, and
    // 0 for NaN.
    const Case cases[] = {
        {"MP_calcPixelTMmeandiff", 0.5f, 0.5f, 125},    // P0 * 500 * PSF
        {"MP_calcPixelPaintbrush", 0.9f, 0.5f, 2},      // 5 * PSF, slider ignored
        {"MP_calcPixelDeNoiseColor", 1.0f, 0.5f, 8},    // P0 * 50 / 3 * PSF
        {"MP_calcPixelHDRlinBlurHorVer", 3.7f, 0.1f, 3}, // the slider is the radius
        {"MP_calcPixelTMmeandiff", -0.5f, 1.0f, -250},   // not clamped here
        {"MP_calcPixelDeNoiseU2HD", 0.0f, 0.1f, 100},
        {"MP_calcPixelSharpen", 0.0f, 1.0f, 1},
        {"MP_calcPixelNegative", 1.0f, 1.0f, 0},
        {"MP_calcPixelTMmeandiff", 1e30f, 1.0f, INT_MAX}, // preset values saturate instead of overflowing
        {"MP_calcPixelTMmeandiff", NAN, 1.0f, 0},
    };
    for (const Case &c : cases) {
        auto params = ZeroRecord();
        params->p[0][0] = c.slider;
        params->previewscalingfactor = c.previewScale;
        EXPECT_EQ(MP_getKernelRadius(c.name, params.get()), c.expected) << c.name << " slider " << c.slider;
    }
}

// Three groups of kernels are told apart by running with all flags clear and then all set: those
// that follow their flag (SyntheticExposePicture), those that are processor-only either way
// (Sharpen), and those that are not in either state (Warp).
TEST(KernelInfo, ProcessorOnlyFollowsOnlyTheDecidingFlags)
{
    // Declared before the flags are cleared, so it saves the values from before this test.
    ForceFlagGuard guard;
    std::memset(MP_KernelForceCPU, 0, sizeof(MP_KernelForceCPU));
    EXPECT_EQ(MP_kernelIsProcessorOnly("MP_calcPixelSyntheticExposePicture"), 0);
    // Processor-only although its flag is 0, so the answer does not come from the flag.
    EXPECT_EQ(MP_kernelIsProcessorOnly("MP_calcPixelSharpen"), 1);
    EXPECT_EQ(MP_kernelIsProcessorOnly("MP_calcPixelWarp"), 0);
    EXPECT_EQ(MP_kernelIsProcessorOnly("MP_calcPixelNegative"), 1);

    for (int &flag : MP_KernelForceCPU)
        flag = 1;
    EXPECT_EQ(MP_kernelIsProcessorOnly("MP_calcPixelSyntheticExposePicture"), 1);
    EXPECT_EQ(MP_kernelIsProcessorOnly("MP_calcPixelHDRsatlig"), 1);
    EXPECT_EQ(MP_kernelIsProcessorOnly("MP_calcPixelWarp"), 0); // no flag of its own

    // Index 4 is Sharpen in the flag order of kernel.ini. Clearing it alone, with all the others
    // still set, shows that the answer does not hang on this flag.
    MP_KernelForceCPU[4] = 0; // Sharpen's flag is measured but never decides
    EXPECT_EQ(MP_kernelIsProcessorOnly("MP_calcPixelSharpen"), 1);
}

} // namespace MP_KernelInfo_test
