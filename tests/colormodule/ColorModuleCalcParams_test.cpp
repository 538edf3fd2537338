// The colour window's engine block: which slots the builders fill, what
// Clear and IsEqual look at, the view block's images, and the pipeline
// applying a block built from layer records.
#include "colormodule/ColorLayerSettings.h"
#include "colormodule/ColorModuleCalcParams.h"
#include "engine/pipeline/MP_EngineStart.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "gui/toolkit/ColorModuleBlock.h"
#include "gui/toolkit/HelperExceptions.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingKernelRunner.h"

#include <gtest/gtest.h>

#include <QColor>

#include <cmath>
#include <limits>

namespace ColorModuleCalcParams_test
{
using ColorModule::BuildExternalCalcParams;
using ColorModule::BuildViewCalcParams;
using ColorModule::eEXTERNAL;
using ColorModule::eMASK;
using ColorModule::eRESULT;
using ColorModule::FillLayerSlots;
// The window's block; the engine's record is ::SColorModuleCalcParams.
using WindowBlock = ColorModule::SColorModuleCalcParams;

namespace
{
// A layer whose every slot value is distinct and non-zero.
SColorLayerSettings Layer(bool active, int seed)
{
    SColorLayerSettings s;
    s.Reset();
    s.m_bActive = active;
    // Odd seeds give an inverted layer and even seeds a plain one, so the seeds 0, 1 and 2 used
    // below cover both flag values.
    s.m_bInverted = seed % 2 == 1;
    s.SetSrcWindow(0.1f * float(seed), 0.5f, 0.3f, -0.05f, 0.07f, -0.1f, 0.2f);
    // The seed is raised by one so that seed 0 still gets a softness of 0.01, which a cleared slot
    // cannot be mistaken for.
    s.m_fSrcSoftness = 0.01f * float(seed + 1);
    s.m_fDstHue = 0.2f;
    s.m_fDstSat = 0.3f;
    s.m_fDstVal = 0.4f;
    s.m_fDstSatContrast = 0.6f;
    s.m_fDstValContrast = 0.7f;
    return s;
}

// Whether slot p holds exactly the layer's values (or is all zero).
void ExpectSlot(const ::SColorModuleCalcParams &b, int p, const SColorLayerSettings *layer)
{
    // The empty expectation is zeroed field by field, so it does not depend on what a default or a
    // reset record holds.
    const SColorLayerSettings zero = [] {
        SColorLayerSettings z;
        z.m_bActive = z.m_bInverted = false;
        z.m_fSrcHueMin = z.m_fSrcHueMax = z.m_fSrcSatMin = z.m_fSrcSatMax = z.m_fSrcVal = z.m_fSrcSoftness = 0.0f;
        z.m_fDstHue = z.m_fDstSat = z.m_fDstVal = z.m_fDstSatContrast = z.m_fDstValContrast = 0.0f;
        return z;
    }();
    const SColorLayerSettings &s = layer ? *layer : zero;
    // The expected flag follows from whether a layer was passed, not from its m_bActive. Callers
    // therefore pass nullptr for an inactive layer, which must leave its slot empty.
    EXPECT_EQ(b.iActive[p], layer ? 1 : 0) << "slot " << p;
    EXPECT_EQ(b.iInverted[p], s.m_bInverted ? 1 : 0) << "slot " << p;
    // Both arrays list the eleven floats in the same order, because the loop pairs them by index.
    // A new slot field has to go into both at the same place, and the loop bound has to grow with
    // them.
    const float got[] = {b.fSrcHueMin[p], b.fSrcHueMax[p], b.fSrcSatMin[p],     b.fSrcSatMax[p],
                         b.fSrcVal[p],    b.fSrcSoftness[p], b.fDstHue[p],      b.fDstSat[p],
                         b.fDstVal[p],    b.fDstSatContrast[p], b.fDstValContrast[p]};
    const float want[] = {s.m_fSrcHueMin, s.m_fSrcHueMax,   s.m_fSrcSatMin, s.m_fSrcSatMax,
                          s.m_fSrcVal,    s.m_fSrcSoftness, s.m_fDstHue,    s.m_fDstSat,
                          s.m_fDstVal,    s.m_fDstSatContrast, s.m_fDstValContrast};
    // The comparison is exact on purpose: the builders are expected to hand the values over
    // without arithmetic, so no rounding tolerance is needed.
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(got[k], want[k]) << "slot " << p << " float " << k;
}

// A block without an image has both sizes zero and both pointers null. Checking the four together
// catches a builder that leaves a size behind after dropping a pointer.
void ExpectNoImage(const ::SColorModuleCalcParams &b)
{
    EXPECT_EQ(b.iWidth, 0);
    EXPECT_EQ(b.iHeight, 0);
    EXPECT_EQ(b.pSource, nullptr);
    EXPECT_EQ(b.pDestination, nullptr);
}
} // namespace

TEST(ColorModuleCalcParams, TheModeFollowsTheEngineRecordUnchanged)
{
    WindowBlock block;
    // The mode's byte offset must equal the size of the base record, so no other member or padding
    // comes between them. The second check puts the base at offset zero, which lets one address
    // serve for both types.
    EXPECT_EQ(reinterpret_cast<const char *>(&block.eMode) - reinterpret_cast<const char *>(&block),
              std::ptrdiff_t(sizeof(::SColorModuleCalcParams)));
    EXPECT_EQ(reinterpret_cast<const void *>(static_cast<const ::SColorModuleCalcParams *>(&block)),
              reinterpret_cast<const void *>(&block));
}

TEST(ColorModuleCalcParams, SlotsStayAtTheirListPositionsBelowTheLimit)
{
    // The middle layer is inactive. A builder that packed active layers together would move the
    // third one into slot 1, while this test wants it in slot 2.
    const std::vector<SColorLayerSettings> layers = {Layer(true, 0), Layer(false, 1), Layer(true, 2)};
    struct Case
    {
        const char *why;
        // The limit is exclusive and -1 switches it off. With limit 2, layer 0 is filled, layer 1
        // is skipped as inactive and layer 2 is skipped because its position is not below 2.
        int limit;
        bool filled[3];
    };
    const Case cases[] = {
        {"no limit: every active layer", -1, {true, false, true}},
        {"limit 0: none", 0, {false, false, false}},
        {"limit 2: never the layer at 2 itself", 2, {true, false, false}},
        {"limit past the list", 12, {true, false, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        WindowBlock block;
        FillLayerSlots(block, layers, c.limit);
        for (int p = 0; p < 3; ++p)
            ExpectSlot(block, p, c.filled[p] ? &layers[size_t(p)] : nullptr);
        // The slots behind the end of the list must be empty as well, up to the engine's maximum,
        // even when the limit of 12 reaches past the three layers.
        for (int p = 3; p < MP_CM_MAX_LAYERS; ++p)
            ExpectSlot(block, p, nullptr);
    }
}

TEST(ColorModuleCalcParams, ExternalAndViewBlocksCarryTheSameLayersInTheirModes)
{
    const std::vector<SColorLayerSettings> layers = {Layer(true, 0), Layer(false, 1), Layer(true, 2)};
    WindowBlock external;
    // Slot 1 belongs to the inactive layer. A builder that wrote just the active slots would let
    // this flag survive, and the slot check below would fail.
    external.iActive[1] = 1; // left over from an earlier build
    const WindowBlock &built = BuildExternalCalcParams(external, layers);
    EXPECT_EQ(&built, &external) << "the builder rewrites the block it is given";
    EXPECT_EQ(external.eMode, eEXTERNAL);
    ExpectNoImage(external);
    ExpectSlot(external, 1, nullptr);

    // Each buffer holds 3 x 2 pixels of three 16-bit channels, 18 values in all. The separate
    // buffers let the pointer checks tell source, result and mask input apart.
    std::vector<uint16_t> source(6 * 3), result(6 * 3), maskInput(6 * 3);
    WindowBlock view;
    BuildViewCalcParams(view, layers, -1, false, {source.data(), 3, 2}, {result.data(), 3, 2});
    EXPECT_EQ(view.eMode, eRESULT);
    EXPECT_EQ(view.iWidth, 3);
    EXPECT_EQ(view.iHeight, 2);
    EXPECT_EQ(view.pSource, source.data());
    EXPECT_EQ(view.pDestination, result.data());
    // The same layers as the external block: equal once the images match.
    WindowBlock external2 = external;
    // The copy gets the view's image fields by hand, so that the layer slots and the mode are the
    // remaining places where the two blocks could differ.
    external2.iWidth = 3;
    external2.iHeight = 2;
    external2.pSource = source.data();
    external2.pDestination = result.data();
    EXPECT_TRUE(view.IsEqual(external2)) << "modes differ, which IsEqual ignores";

    // The same block is built again with limit 2. Slot 2 was filled by the previous build, so the
    // empty slot expected below shows that a rebuild clears what it no longer fills.
    BuildViewCalcParams(view, layers, 2, true, {source.data(), 3, 2}, {maskInput.data(), 3, 2});
    EXPECT_EQ(view.eMode, eMASK);
    EXPECT_EQ(view.pDestination, maskInput.data());
    ExpectSlot(view, 2, nullptr);

    // Without a source (or a destination) the block carries no image.
    BuildViewCalcParams(view, layers, -1, false, {nullptr, 3, 2}, {result.data(), 3, 2});
    ExpectNoImage(view);
    // A zero width counts as a missing destination even though the pointer is valid, and it takes
    // the complete source out of the block too.
    BuildViewCalcParams(view, layers, -1, false, {source.data(), 3, 2}, {result.data(), 0, 2});
    ExpectNoImage(view);
    // Sizes of 3 x 2 and 2 x 3 have the same six pixels, so the mismatch can be found just by
    // comparing width and height separately, not the pixel count.
    EXPECT_THROW(BuildViewCalcParams(view, layers, -1, false, {source.data(), 3, 2}, {result.data(), 2, 3}),
                 Helper::CExceptionInvalidImageMetric);
}

TEST(ColorModuleCalcParams, ClearKeepsTheModeAndIsEqualLooksAtEverythingElse)
{
    const std::vector<SColorLayerSettings> layers = {Layer(true, 0), Layer(true, 3)};
    std::vector<uint16_t> image(3);
    WindowBlock a;
    // Passing true builds the block in mask mode, and that mode has to survive the Clear that
    // wipes the slots and the image fields.
    BuildViewCalcParams(a, layers, -1, true, {image.data(), 1, 1}, {image.data(), 1, 1});
    a.Clear();
    EXPECT_EQ(a.eMode, eMASK);
    EXPECT_TRUE(a.IsEqual(WindowBlock())) << "all zero after Clear";

    WindowBlock base;
    BuildViewCalcParams(base, layers, -1, false, {image.data(), 1, 1}, {image.data(), 1, 1});
    struct Case
    {
        const char *why;
        void (*change)(WindowBlock &);
        bool equal;
    };
    // The base block fills slots 0 and 1. The changes to slots 5, 7 and 9 therefore show that
    // unused slots are compared too. Minus zero must match zero, which a comparison of raw bytes
    // would get wrong.
    const Case cases[] = {
        {"mode only", [](WindowBlock &b) { b.eMode = eEXTERNAL; }, true},
        {"width", [](WindowBlock &b) { b.iWidth = 2; }, false},
        {"destination address", [](WindowBlock &b) { b.pDestination = nullptr; }, false},
        {"inverted flag of the last slot", [](WindowBlock &b) { b.iInverted[9] = 1; }, false},
        {"active flag", [](WindowBlock &b) { b.iActive[5] = 1; }, false},
        {"last float of a slot", [](WindowBlock &b) { b.fDstValContrast[1] += 0.01f; }, false},
        {"minus zero equals zero", [](WindowBlock &b) { b.fSrcVal[7] = -0.0f; }, true},
        {"NaN", [](WindowBlock &b) { b.fSrcSoftness[0] = std::numeric_limits<float>::quiet_NaN(); },
         false},
    };
    for (const Case &c : cases) {
        WindowBlock b = base;
        c.change(b);
        // Each case is compared in both directions, so the answer cannot depend on which of the
        // two blocks holds the changed value.
        EXPECT_EQ(b.IsEqual(base), c.equal) << c.why;
        EXPECT_EQ(base.IsEqual(b), c.equal) << c.why;
    }
    WindowBlock nan = base;
    // NaN is unequal to itself, so even a block compared with itself reports a difference. A cache
    // that relies on IsEqual then recalculates instead of keeping an old picture.
    nan.fDstHue[0] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(nan.IsEqual(nan)) << "a NaN block recalculates every time";
}

namespace
{
// Runs the real pipeline with the engine started. The hooks are registered before the start is
// requested, and the destructor takes back the process-wide entries, images and provider so that
// they do not reach later tests.
class ColorModulePipeline : public ::testing::Test
{
protected:
    ColorModulePipeline()
    {
        // The start hooks build the colour tables the layers select with.
        MP_RegisterEngineStartHooks();
        testsupport::EnsureEngineStarted();
    }
    ~ColorModulePipeline() override
    {
        MP_SetMaskEngineEntries({});
        FreePostProcessingImages();
        // The provider holds a reference to a block that is local to the test body. That block is
        // gone by the time the fixture is destroyed, so the provider must not stay installed.
        SetColorModuleBlockProvider(nullptr);
    }
};
} // namespace

TEST_F(ColorModulePipeline, APickedRedToGreenLayerTurnsTheFullSizeResultGreen)
{
    // A layer picked on red with its destination picked on green: reds move
    // to green, the grey pixel is not selected.
    SColorLayerSettings layer;
    layer.Reset();
    layer.PickSrcColor(QColor(255, 0, 0), QPointF(0.1, 0.5));
    layer.PickDstColor(QColor(0, 255, 0), QPointF(0.9, 0.5));
    // Without softness the selection has no gradual edge, which allows the exact pixel values
    // expected at the end.
    layer.m_fSrcSoftness = 0.0f;
    layer.m_fDstSat = layer.m_fSrcSat; // saturation and value stay where they are
    WindowBlock window;
    BuildExternalCalcParams(window, {layer});
    SetColorModuleBlockProvider([&window] { return window; });

    // Two RGB pixels at 16 bits a channel: a full red one that the layer selects and a grey one
    // that has to come through untouched.
    const std::vector<uint16_t> image = {65535, 0, 0, 30000, 30000, 30000};
    SPostProcessingSettings settings;
    settings.mainWindow.colorModule = ColorModuleExternalBlock();
    settings.engine.iColorModuleActive = 1;
    ASSERT_TRUE(SetPostProcessingImage(image.data(), QSize(2, 1), QSize(), false));
    CPostProcessing record;
    record.m_bRecalc = true;
    SPostProcessingResult result;
    testsupport::RecordingKernelRunner runner;
    record.Process(settings, runner, 2, 1, false, result);

    const uint16_t *out = PostProcessingImageSlot(false).pixels;
    // The red pixel 65535, 0, 0 becomes 0, 65535, 0 while the grey one keeps 30000 in each
    // channel. Slot false is the one filled from the image set above.
    EXPECT_EQ(std::vector<uint16_t>(out, out + 6), (std::vector<uint16_t>{0, 65535, 0, 30000, 30000, 30000}));
    ExpectNoImage(window);
    EXPECT_EQ(window.eMode, eEXTERNAL) << "the pipeline works on a copy";
}

} // namespace ColorModuleCalcParams_test
