// The polarising filter and the pastel look: each equals the chain of the
// operators it calls, with the rows it derives from its sliders written out
// here, each operator on a plain record of its own; a refused step is
// reported with the destination untouched.
#include "tests/engine/kernels/analysis/AnalysisRecords.h"

#include "engine/kernels/common/MP_AnalysisRows.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/engine/kernels/common/ReferenceWindow.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace MP_calcPixelPolfilter_test
{
using namespace analysistest;
using testsupport::ImageRGB16;

namespace
{
// Six (x, y) pairs, laid out like the tone curve points below: 0 at both ends, 1 at x 0.4 and 0.6.
// Both contrast steps of the chain take it as row 2.
constexpr float kMidtones[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};

// The two operators read the same three rows differently: the polarising filter gets D, L, C, the
// pastel look its strength, depth and size.
std::unique_ptr<MP_Params> Sliders(float a, float b, float c)
{
    auto p = Record(3);
    p->p[0][0] = a;
    p->p[1][0] = b;
    p->p[2][0] = c;
    return p;
}

// A textured image with smooth light and dark areas, so that every step of
// the chain has something to do.
ImageRGB16 Scene()
{
    ImageRGB16 image = testsupport::MakeNoiseRGB16(48, 32, 21u);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 3; ++c) {
                // The sum stays within 16 bits, so the cast never wraps: at x 47 in channel 2 the
                // ramp is 69100, and 34550 plus at most 21845 of noise gives 56395.
                const int ramp = x * 1300 + c * 4000;
                image.at(x, y, c) = (uint16_t)(ramp / 2 + image.at(x, y, c) / 3);
            }
    return image;
}

// The five tonal steps of the polarising filter for D, L, C.
ImageRGB16 PolfilterChain(const ImageRGB16 &source, float d, float l, float c)
{
    // Each step reads the previous step's output, so the order is part of the expected result. A
    // fresh record per step keeps one operator's rows from reaching the next.
    auto contrast = Record(3);
    contrast->p[0][0] = 1.0f;
    // D 0 gives 0.25, D 0.5 gives 0.625 and D 1 gives 1.
    contrast->p[1][0] = 0.25f + 0.75f * d;
    std::memcpy(contrast->p[2], kMidtones, sizeof kMidtones);
    // Takes the record once its rows are filled, and must come before the operator runs on it.
    MP_calcKernelWidths(500, contrast.get());
    ImageRGB16 t = Apply(MP_calcPixelLocalContrast, source, *contrast);

    auto soft = Record(3);
    soft->p[0][0] = 1.0f;
    // Runs against the first step: as D goes from 0 to 1 this falls from 0.5 to 0.35 while the
    // local contrast rises.
    soft->p[1][0] = 0.5f - 0.15f * d;
    std::memcpy(soft->p[2], kMidtones, sizeof kMidtones);
    t = Apply(MP_calcPixelSoftContrast, t, *soft);

    auto light = Record(4);
    light->p[0][0] = 1.0f;
    light->p[2][0] = l;
    light->p[3][0] = 0.5f;
    t = Apply(MP_calcPixelLightShadow, t, *light);

    auto colour = Record(2);
    colour->p[0][0] = c;
    colour->p[1][0] = 0.5f;
    t = Apply(MP_calcPixelColorLightShadow, t, *colour);

    // Scales the four inner points only; the end points stay at 0 and 1. L 0 leaves the diagonal,
    // while L 0.75 gives g 0.7 and heights 0.14, 0.28, 0.42 and 0.56.
    const float g = 1.0f - 0.4f * l;
    auto curve = Record(1);
    const float points[12] = {0.0f, 0.0f, 0.2f, 0.2f * g, 0.4f, 0.4f * g, 0.6f, 0.6f * g, 0.8f, 0.8f * g, 1.0f, 1.0f};
    std::memcpy(curve->p[0], points, sizeof points);
    return Apply(MP_calcPixelGradationLagrange, t, *curve);
}

// The stretch of an image between its own luminance extremes.
ImageRGB16 Stretched(const ImageRGB16 &image)
{
    auto record = Record(0);
    // The extremes come from the image passed in, here the chain's result and not the source, and
    // must be in the record before the stretch reads them.
    MP_MT_GetMinMaxLuminance((float)image.width, (float)image.height, image.data(), &record->lummin,
                             &record->lummax);
    return Apply(MP_calcPixelautomaticbwpoint, image, *record);
}
} // namespace

TEST(Polfilter, EqualsItsChainThenTheStretch)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = Scene();
    const struct
    {
        const char *why;
        float d, l, c;
    } cases[] = {
        {"all sliders 0: contrast 0.25, soft 0.5, identity curve", 0.0f, 0.0f, 0.0f},
        {"defaults", 0.5f, 0.75f, 0.75f},
        {"\"Lichter\" 1: g 0.6", 0.3f, 1.0f, 0.2f},
    };
    for (const auto &c : cases) {
        const ImageRGB16 out = Apply(MP_calcPixelPolfilter, source, *Sliders(c.d, c.l, c.c));
        EXPECT_EQ(out.pixels, Stretched(PolfilterChain(source, c.d, c.l, c.c)).pixels) << c.why;
        // Guards against an operator and a reference that agree only because both hand back the
        // source.
        EXPECT_NE(out.pixels, source.pixels) << c.why << ": the soft contrast and the stretch still act";
    }
}

// On a flat image the lowest and highest luminance coincide, which leaves no range to stretch, so
// the bare chain is the expected result.
TEST(Polfilter, ConstantLuminanceIsNotStretched)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 grey = testsupport::MakeFlatRGB16(20, 12, 30000, 30000, 30000);
    const ImageRGB16 chain = PolfilterChain(grey, 0.5f, 0.75f, 0.75f);
    EXPECT_EQ(Apply(MP_calcPixelPolfilter, grey, *Sliders(0.5f, 0.75f, 0.75f)).pixels, chain.pixels);
}

// A step that finds no memory must not let a half-run chain, or a work image
// never written, reach the destination.
TEST(Polfilter, RefusedStepLeavesTheDestination)
{
    testsupport::EnsureEngineStarted();
    // One allocation is granted, so the refusal comes after the operator has obtained its first
    // block.
    ExpectRefusedAndUntouched(MP_calcPixelPolfilter, Scene(), *Sliders(0.5f, 0.75f, 0.75f), 1);
}

TEST(Pastell, EqualsThePastelRowsThenSoftContrast)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = Scene();
    const struct
    {
        float a, depth, size;
    } cases[] = {{0.75f, 0.5f, 0.5f}, {1.0f, 0.0f, 1.0f}, {0.3f, 1.0f, 0.0f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << c.a << ", depth " << c.depth << ", size " << c.size);
        ImageRGB16 pastel(source.width, source.height, 3);
        MP_AnalysisBlock block;
        block.width = source.width;
        block.height = source.height;
        block.source = source.data();
        block.target = pastel.data();
        block.amount = c.a;
        MP_Job job;
        // The job only points to the block, so the block and both images must outlive the call.
        // One job covers all rows, with the end row exclusive.
        job.block = &block;
        job.y_begin = 0;
        job.y_end = source.height;
        MP_JobPastelRows(job);
        auto soft = Record(3);
        // The size acts by its square: 0 gives 0.05, 0.5 gives 0.2875 and 1 gives 1.
        soft->p[0][0] = 0.05f + 0.95f * c.size * c.size;
        // Strength scales the whole reduction: a 0.75 with depth 0.5 gives 0.5 - 0.8 * 0.1875 =
        // 0.35. At depth 0 the 0.1 still leaves a small one.
        soft->p[1][0] = 0.5f - (1.4f * c.depth + 0.1f) * (0.25f * c.a);
        std::memcpy(soft->p[2], kFlatCurve, sizeof kFlatCurve);
        EXPECT_EQ(Apply(MP_calcPixelPastell, source, *Sliders(c.a, c.depth, c.size)).pixels,
                  Apply(MP_calcPixelSoftContrast, pastel, *soft).pixels);
    }
}

TEST(Pastell, StrengthZeroKeepsTheImageAndGreyTurnsSlightlyRed)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = Scene();
    // At strength 0 the soft contrast amount is 0.5 whatever the depth, so depth 0.7 must not
    // show. One 16-bit level of difference is allowed for rounding.
    EXPECT_LE(MaxDiff(Apply(MP_calcPixelPastell, source, *Sliders(0.0f, 0.7f, 0.4f)), source), 1);

    const ImageRGB16 grey = testsupport::MakeFlatRGB16(9, 7, 20000, 20000, 20000);
    const ImageRGB16 out = Apply(MP_calcPixelPastell, grey, *Sliders(1.0f, 0.5f, 0.5f));
    // In a flat image one pixel can stand for the rest; (4, 3) is the centre of the 9 x 7 image.
    // Red must end above green, with green and blue still equal.
    EXPECT_GT(out.at(4, 3, 0), out.at(4, 3, 1));
    EXPECT_EQ(out.at(4, 3, 1), out.at(4, 3, 2));
}

} // namespace MP_calcPixelPolfilter_test
