// The style chain runner: steps run as by hand, what each step's record
// holds, conditional steps and progress shares, and a failing step.
#include "engine/kernels/styles/StyleChain.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace StyleChain_test
{
namespace
{

using testsupport::ImageRGB16;

constexpr int kLookCombo = 6;
constexpr int kLookGeometry = 7;

// What a recording step saw.
struct SStepCall
{
    int step;
    const uint16_t *input;
    const uint16_t *output;
    float combo[2];
    bool geometryEmpty;
    float offset;
    float scale;
};
std::vector<SStepCall> g_calls;

template <int Step> int RecordingStep(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                      MP_Params *params)
{
    SStepCall call{Step, source, destination, {params->p[4][0], params->p[4][1]}, true, MP_ProgressOffset,
                   MP_ProgressScale};
    for (float v : params->p[5])
        call.geometryEmpty = call.geometryEmpty && v == 0.0f;
    g_calls.push_back(call);
    // A visible effect, so the result shows which steps ran: +Step on every sample.
    for (size_t i = 0; i < (size_t)width * height * 3; ++i)
        destination[i] = (uint16_t)(source[i] + Step);
    return MP_SUCCESS;
}

int FailingStep(int, int, uint16_t *, uint16_t *destination, int, int, MP_Params *)
{
    destination[0] = 1; // a failing step may have written T
    return MP_OUTOFMEMORY;
}

void NoEntries(MP_Params &, const MP_Params &) {}

SStyleLook Look(const SStyleStep *steps, int count, int divisor)
{
    return {steps, count, divisor, kLookCombo, kLookGeometry, MP_JobCompositeRow7};
}

std::unique_ptr<MP_Params> CallerRecord()
{
    auto p = testsupport::KernelTestRecord();
    p->p[kLookCombo][1] = 100.0f;
    return p;
}

class StyleChain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        g_calls.clear();
        MP_SetProgressMapping(-1, 0.25f, 0.5f);
    }
};

// Sepia toning, then brightness / contrast / gamma: the chain against the two
// drivers run by hand on records set up as the runner must set them.
TEST_F(StyleChain, StepsGiveWhatTheDriversGiveByHand)
{
    const SStyleStep steps[] = {
        {MP_calcPixelSepia, 2, 3,
         [](MP_Params &c, const MP_Params &s) {
             MP_StyleSetCurve(c, 0, MP_StyleMidtoneMask);
             MP_StyleSetColour(c, 1, 0.9f, 0.6f, s.p[8][0]);
         }},
        {MP_calcPixelBasicTools, 4, 5,
         [](MP_Params &c, const MP_Params &) {
             c.p[0][0] = 0.55f;
             c.p[1][0] = 0.6f;
             c.p[2][0] = 0.4f;
             MP_StyleSetCurve(c, 3, MP_StyleFlatMask);
         }},
    };
    auto caller = CallerRecord();
    caller->p[8][0] = 0.3f;          // read by an entry from the look's own record
    caller->p[2][0] = 4.0f;          // a combo the runner resets
    caller->p[2][1] = 30.0f;
    caller->p[5][0] = 1.0f;          // an active geometry set the runner clears
    std::fill(caller->p[5] + 1, caller->p[5] + 8, 0.5f);
    const ImageRGB16 source = testsupport::MakeRampRGB16(40, 24);

    auto first = std::make_unique<MP_Params>(*caller);
    first->p[2][0] = 0.0f;
    first->p[2][1] = 100.0f;
    std::fill(std::begin(first->p[3]), std::end(first->p[3]), 0.0f);
    MP_StyleSetCurve(*first, 0, MP_StyleMidtoneMask);
    MP_StyleSetColour(*first, 1, 0.9f, 0.6f, 0.3f);
    ImageRGB16 expected(source.width, source.height, 3);
    ASSERT_EQ(MP_calcPixelSepia(source.width, source.height, const_cast<uint16_t *>(source.data()), expected.data(),
                                6, 6, first.get()),
              MP_SUCCESS);
    auto second = std::make_unique<MP_Params>(*first);
    second->p[4][0] = 0.0f;
    second->p[4][1] = 100.0f;
    std::fill(std::begin(second->p[5]), std::end(second->p[5]), 0.0f);
    second->p[0][0] = 0.55f;
    second->p[1][0] = 0.6f;
    second->p[2][0] = 0.4f;
    MP_StyleSetCurve(*second, 3, MP_StyleFlatMask);
    ASSERT_EQ(MP_calcPixelBasicTools(source.width, source.height, expected.data(), expected.data(), 6, 6,
                                     second.get()),
              MP_SUCCESS);

    ImageRGB16 out(source.width, source.height, 3);
    ASSERT_EQ(MP_runStyle(Look(steps, 2, 2), source.width, source.height, source.data(), out.data(), 6, 6,
                          caller.get()),
              MP_SUCCESS);
    EXPECT_TRUE(out.pixels == expected.pixels);
    EXPECT_TRUE(out.pixels != source.pixels);
}

// The look has its own active geometry set and a combo of the step's rows
// set otherwise; each step still sees combo 0 / 100 and an empty geometry
// row, and the caller's record ends as it was but for its prepared geometry.
TEST_F(StyleChain, StepsNeverSeeTheLooksGeometryOrCombo)
{
    const SStyleStep steps[] = {{RecordingStep<1>, 4, 5, NoEntries}, {RecordingStep<2>, 4, 5, NoEntries}};
    const SStyleLook look = {steps, 2, 2, 4, 5, MP_JobCompositeRow5};
    auto caller = CallerRecord();
    caller->p[4][0] = 0.0f;
    caller->p[4][1] = 100.0f;
    const float set[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.3f, 0.45f};
    std::copy(set, set + 8, caller->p[5]);
    auto expectedRecord = std::make_unique<MP_Params>(*caller);
    const ImageRGB16 source = testsupport::MakeFlatRGB16(32, 20, 1000, 2000, 3000);
    ASSERT_EQ(MP_prepareGeometrySets(source.width, source.height, 5, expectedRecord.get()), MP_SUCCESS);

    ImageRGB16 out(source.width, source.height, 3);
    ASSERT_EQ(MP_runStyle(look, source.width, source.height, source.data(), out.data(), 6, 6, caller.get()),
              MP_SUCCESS);
    ASSERT_EQ(g_calls.size(), 2u);
    for (const SStepCall &call : g_calls) {
        SCOPED_TRACE(call.step);
        EXPECT_EQ(call.combo[0], 0.0f);
        EXPECT_EQ(call.combo[1], 100.0f);
        EXPECT_TRUE(call.geometryEmpty);
        EXPECT_EQ(call.output, g_calls[0].output) << "every step writes T";
    }
    EXPECT_EQ(g_calls[0].input, source.data());
    EXPECT_EQ(g_calls[1].input, g_calls[0].output) << "later steps work on T in place";
    EXPECT_EQ(std::memcmp(caller.get(), expectedRecord.get(), sizeof(MP_Params)), 0);

    // The set acts once, at the end: where it is mostly on, most of the
    // steps' +3; where it is off, the source.
    int on = 0, off = 0;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            const float g = MP_calcGeometryMethodOpacity(x, y, source.width, source.height, 5, expectedRecord.get());
            const int change = out.at(x, y, 1) - source.at(x, y, 1);
            if (g >= 0.75f) {
                ++on;
                ASSERT_GE(change, 2) << x << "," << y;
                ASSERT_LE(change, 3) << x << "," << y;
            } else if (g <= 0.0f) {
                ++off;
                ASSERT_EQ(change, 0) << x << "," << y;
            }
        }
    EXPECT_GT(on, 0);
    EXPECT_GT(off, 0);
}

// Steps 2 and 3 run on "Helligkeit" away from 0.5 and on "Körnung"; skipped
// or not, every step moves the progress offset on by its share.
TEST_F(StyleChain, ConditionalStepsKeepTheirProgressShare)
{
    const SStyleStep steps[] = {{RecordingStep<1>, 4, 5, NoEntries},
                                {RecordingStep<2>, 4, 5, NoEntries, MP_StyleBrightnessMoves},
                                {RecordingStep<3>, 4, 5, NoEntries, MP_StyleHasGrain}};
    struct SCase
    {
        float brightness, grain;
        std::vector<int> ran;
        const char *why;
    };
    const SCase cases[] = {
        {0.5f, 0.0f, {1}, "neutral brightness, no grain"},
        {0.5009f, 0.0009f, {1}, "within 0.001 of the neutral values"},
        {0.4985f, 0.0f, {1, 2}, "brightness 0.0015 below 0.5"},
        {0.5f, 0.25f, {1, 3}, "grain only"},
        {0.9f, 1.0f, {1, 2, 3}, "both"},
    };
    const ImageRGB16 source = testsupport::MakeFlatRGB16(5, 4, 100, 200, 300);
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.why);
        g_calls.clear();
        MP_SetProgressMapping(-1, 0.25f, 0.6f);
        auto caller = CallerRecord();
        caller->p[1][0] = c.brightness;
        caller->p[2][0] = c.grain;
        ImageRGB16 out(5, 4, 3);
        ASSERT_EQ(MP_runStyle(Look(steps, 3, 3), 5, 4, source.data(), out.data(), 6, 6, caller.get()), MP_SUCCESS);
        std::vector<int> ran;
        for (const SStepCall &call : g_calls) {
            ran.push_back(call.step);
            EXPECT_FLOAT_EQ(call.offset, 0.25f + 0.2f * (float)(call.step - 1)) << "step " << call.step;
            EXPECT_FLOAT_EQ(call.scale, 0.2f);
        }
        EXPECT_EQ(ran, c.ran);
        EXPECT_FLOAT_EQ(MP_ProgressOffset, 0.85f) << "the progress ends at offset + scale";
    }
}

// A step that keeps its share from moving on: the next step reports in the
// same share, and the chain ends short of the caller's range.
TEST_F(StyleChain, StepWithoutProgressSharesTheNextStepsShare)
{
    SStyleStep steps[] = {{RecordingStep<1>, 4, 5, NoEntries},
                          {RecordingStep<2>, 4, 5, NoEntries},
                          {RecordingStep<3>, 4, 5, NoEntries}};
    steps[1].advancesProgress = false;
    auto caller = CallerRecord();
    const ImageRGB16 source = testsupport::MakeFlatRGB16(5, 4, 100, 200, 300);
    ImageRGB16 out(5, 4, 3);
    ASSERT_EQ(MP_runStyle(Look(steps, 3, 3), 5, 4, source.data(), out.data(), 6, 6, caller.get()), MP_SUCCESS);
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_FLOAT_EQ(g_calls[1].offset, 0.25f + 0.5f / 3.0f);
    EXPECT_FLOAT_EQ(g_calls[2].offset, g_calls[1].offset);
    EXPECT_FLOAT_EQ(MP_ProgressOffset, 0.25f + 2.0f * 0.5f / 3.0f);
}

// A failing step ends the chain: -1, the destination and the caller's record
// untouched, T given back, the progress mapping as handed over. A failing
// first step would otherwise leave T unwritten, copied out as a success.
TEST_F(StyleChain, FailingStepEndsTheChainWithTheDestinationUntouched)
{
    for (int failing = 0; failing < 2; ++failing) {
        SCOPED_TRACE("failing step " + std::to_string(failing + 1));
        g_calls.clear();
        SStyleStep steps[] = {{RecordingStep<1>, 4, 5, NoEntries},
                              {RecordingStep<2>, 4, 5, NoEntries},
                              {RecordingStep<3>, 4, 5, NoEntries}};
        steps[failing].driver = FailingStep;
        MP_SetProgressMapping(7, 0.25f, 0.5f);
        auto caller = CallerRecord();
        const float set[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.3f, 0.45f};
        std::copy(set, set + 8, caller->p[kLookGeometry]);
        const auto before = std::make_unique<MP_Params>(*caller);
        const size_t inUse = MP_GetWorkMemoryInUse();
        const ImageRGB16 source = testsupport::MakeRampRGB16(16, 8);
        ImageRGB16 out(16, 8, 3, 0xA5A5);

        EXPECT_EQ(MP_runStyle(Look(steps, 3, 3), 16, 8, source.data(), out.data(), 6, 6, caller.get()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(g_calls.size(), (size_t)failing) << "no step after the failing one";
        EXPECT_TRUE(out.pixels == ImageRGB16(16, 8, 3, 0xA5A5).pixels);
        EXPECT_EQ(std::memcmp(caller.get(), before.get(), sizeof(MP_Params)), 0);
        EXPECT_EQ(MP_GetWorkMemoryInUse(), inUse);
        EXPECT_EQ(MP_ProgressStep, 7);
        EXPECT_FLOAT_EQ(MP_ProgressOffset, 0.25f);
        EXPECT_FLOAT_EQ(MP_ProgressScale, 0.5f);
    }
}

} // namespace

} // namespace StyleChain_test
