// Engine settings: values before and after start, setter rules, the
// computed accessors, random numbers and the alignment presets.
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_SettingsInit.h"
#include "engine/runtime/core/MP_Tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace MP_Settings_test
{
namespace
{
// Every test starts from the values before engine start and leaves the
// process's settings as it found them.
class Settings : public ::testing::Test
{
protected:
    // The save has to come before the reset, or the restore in TearDown would bring back the reset
    // values. Debug level 0 keeps setters from logging into the test output; tests that check a
    // log raise it themselves.
    void SetUp() override
    {
        MP_SaveEngineSettings();
        MP_ResetEngineSettings();
        MP_UI_SetDebugLevel(0);
    }
    // The test framework runs this after a failed assertion too, so a broken test does not pass
    // its settings on to the next one.
    void TearDown() override { MP_RestoreEngineSettings(); }
};
} // namespace

TEST_F(Settings, StartValuesReplaceTheStaticOnes)
{
    // Getters of different types share one signature by widening to double. The widening is exact,
    // so an expected float needs its f suffix: a stored 0.65f equals the double made from 0.65f,
    // not the double 0.65.
    struct Case { const char *name; std::function<double()> get; double before; double after; };
    // Rows with equal before and after values, such as the thread count, check that start-up does
    // not move them.
    const Case cases[] = {
        {"thread count", [] { return MP_UI_GetThreadCount(); }, 64, 64},
        {"kernel exponent", [] { return MP_UI_GetKernelExponent(); }, 1.0, 4.0},
        {"sample rate", [] { return MP_UI_GetSampleRate(); }, 0.5f, 0.65f},
        {"gamma", [] { return MP_UI_GetGamma(); }, 1.0, 2.2f},
        {"compression level", [] { return MP_UI_GetCompressionLevel(); }, 0, 1},
        {"frames per second", [] { return MP_UI_GetFramesPerSecond(); }, 0, 30},
        {"progress repaint ms", [] { return MP_UI_GetProgressBarUpdateDelayTime(); }, 0, 250},
        {"de-ghost local", [] { return MP_UI_GetDeGhostLocal(); }, 0, 1},
        {"MTB size", [] { return MP_UI_GetAlignMTBSize(); }, 0, 4},
        {"picker handle", [] { return MP_UI_GetPickerHandleSize(); }, 0, 4},
        {"undo save", [] { return MP_UI_GetUndoSave(); }, 0, 1},
        {"stencil active", [] { return MP_UI_GetStencilActive(); }, 0, 1},
        {"sharpen divisor", [] { return MP_SharpenSampleDivisor; }, 53, 93},
        {"screen width", [] { return MP_UI_GetScreenWidth(); }, 0, 2560},
        {"debug level", [] { return MP_UI_GetDebugLevel(); }, 0 /* set by the fixture */, 1},
        {"max pixel per pack", [] { return MP_UI_GetMaxPixelPerKernelPack(); }, 8192, 8192},
        {"calc mode", [] { return MP_UI_GetCalcMode(); }, 0, 0},
    };
    // Has to run before MP_InitEngineSettings, which overwrites these values.
    for (const Case &c : cases)
        EXPECT_EQ(c.get(), c.before) << c.name << " before start";
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_EQ(r, 0.2125f);
    EXPECT_EQ(g, 0.7154f);
    EXPECT_EQ(b, 0.0721f);

    ::testing::internal::CaptureStdout();
    // The two arguments become the screen width and height checked below. Any further line printed
    // during start-up would break the exact comparison of the captured text.
    MP_InitEngineSettings(2560, 1440);
    // Start-up always logs the MTB size: the debug level is 1 by then.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "MP_UI_SetAlignMTBSize: 4\r\n");
    for (const Case &c : cases)
        EXPECT_EQ(c.get(), c.after) << c.name << " after start";
    EXPECT_EQ(MP_UI_GetScreenHeight(), 1440);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // The middle weight takes the remainder, so that the three decimals add up to 1.
    EXPECT_EQ(r, 0.3333f);
    EXPECT_EQ(g, 0.3334f);
    EXPECT_EQ(b, 0.3333f);
}

TEST_F(Settings, SettersApplyTheirRules)
{
    using Set = std::function<void(double)>;
    using Get = std::function<double()>;
    // The setter takes a double and each lambda casts it to the real parameter type, so int and
    // float settings fit in one table.
    struct Case { const char *name; Set set; Get get; double input; double expected; };
    // Most rows sit just outside a limit and expect the limit itself, for example gamma 20 gives
    // 9.99 and 0 gives 0.01. The MTB size is different: 5 drops to 4 while 6 is kept. The kernel
    // exponent has no limit, so -7 is stored as given.
    const Case cases[] = {
        {"preview MP floor", [](double v) { MP_UI_SetPreviewMegapixels((float)v); }, [] { return MP_UI_GetPreviewMegapixels(); }, 0.05, 0.1f},
        {"preview MP kept", [](double v) { MP_UI_SetPreviewMegapixels((float)v); }, [] { return MP_UI_GetPreviewMegapixels(); }, 2.5, 2.5},
        {"preview scale high", [](double v) { MP_UI_SetPreviewScale((float)v); }, [] { return MP_UI_GetPreviewScale(); }, 1.5, 1.0},
        {"preview scale low", [](double v) { MP_UI_SetPreviewScale((float)v); }, [] { return MP_UI_GetPreviewScale(); }, -0.5, 0.0},
        {"gamma high", [](double v) { MP_UI_SetGamma((float)v); }, [] { return MP_UI_GetGamma(); }, 20, 9.99f},
        {"gamma low", [](double v) { MP_UI_SetGamma((float)v); }, [] { return MP_UI_GetGamma(); }, 0, 0.01f},
        {"compression low", [](double v) { MP_UI_SetCompressionLevel((int)v); }, [] { return MP_UI_GetCompressionLevel(); }, -3, 0},
        {"compression high", [](double v) { MP_UI_SetCompressionLevel((int)v); }, [] { return MP_UI_GetCompressionLevel(); }, 9, 5},
        {"TM 3d negative", [](double v) { MP_UI_SetTM3d((int)v); }, [] { return MP_UI_GetTM3d(); }, -2, 0},
        {"merge level high", [](double v) { MP_UI_SetHDRMergeLevel((float)v); }, [] { return MP_UI_GetHDRMergeLevel(); }, 40, 31},
        {"merge level low", [](double v) { MP_UI_SetHDRMergeLevel((float)v); }, [] { return MP_UI_GetHDRMergeLevel(); }, -1, 0},
        {"frame index", [](double v) { MP_UI_SetFrameIndex((int)v); }, [] { return MP_UI_GetFrameIndex(); }, -5, 0},
        {"MTB size 5", [](double v) { MP_UI_SetAlignMTBSize((int)v); }, [] { return MP_UI_GetAlignMTBSize(); }, 5, 4},
        {"MTB size 6", [](double v) { MP_UI_SetAlignMTBSize((int)v); }, [] { return MP_UI_GetAlignMTBSize(); }, 6, 6},
        {"threads 0", [](double v) { MP_UI_SetThreadCount((int)v); }, [] { return MP_UI_GetThreadCount(); }, 0, 1},
        {"threads 100", [](double v) { MP_UI_SetThreadCount((int)v); }, [] { return MP_UI_GetThreadCount(); }, 100, 64},
        {"kernel exponent free", [](double v) { MP_UI_SetKernelExponent((float)v); }, [] { return MP_UI_GetKernelExponent(); }, -7, -7},
    };
    for (const Case &c : cases) {
        c.set(c.input);
        EXPECT_EQ(c.get(), c.expected) << c.name;
    }
}

TEST_F(Settings, CalcModeFallsBackToAvailableDevices)
{
    // alloc2 and alloc3 are the largest allocations of the devices behind modes 2 and 3, and 0
    // means that the device is not there. Mode 3 falls back to 2 and then to 1; mode 2 falls back
    // to 1.
    struct Case { double alloc2; double alloc3; int before; int request; int expected; };
    const Case cases[] = {
        {0, 0, 0, 1, 1},
        {1e9, 0, 0, 3, 2},   // no graphics device: the OpenCL processor device
        {0, 0, 0, 3, 1},     // no OpenCL at all: the plain processor
        {0, 1e9, 0, 3, 3},
        {0, 0, 0, 2, 1},
        {1e9, 0, 0, 2, 2},
        {1e9, 1e9, 3, 0, 3}, // unknown requests change nothing
        {1e9, 1e9, 2, 4, 2},
    };
    for (const Case &c : cases) {
        // Both devices are made available first, or a starting mode of 2 or 3 would itself fall
        // back. Only then are the row's own sizes set and the request made. A starting mode of 0
        // is an unknown request, so the mode of the previous row stays; the results for requests 1
        // to 3 do not depend on it.
        MP_UI_SetMaxMemAllocSize(2, 1e9);
        MP_UI_SetMaxMemAllocSize(3, 1e9);
        MP_UI_SetCalcMode(c.before);
        MP_UI_SetMaxMemAllocSize(2, c.alloc2);
        MP_UI_SetMaxMemAllocSize(3, c.alloc3);
        MP_UI_SetCalcMode(c.request);
        EXPECT_EQ(MP_UI_GetCalcMode(), c.expected) << "request " << c.request << " from " << c.before;
    }
    MP_UI_SetMaxMemAllocSize(3, 1.2e9);
    // 1.2e9 bytes / 12 = 1e8 pixels, which is 100 megapixels.
    EXPECT_DOUBLE_EQ(MP_UI_GetDeviceMaxMegapixels(3), 100.0); // 12 bytes per float RGB pixel
    // The set is ignored and the get returns 0, so a bad mode number neither stores nor reads
    // anything.
    MP_UI_SetMaxMemAllocSize(7, 5.0);                         // no such mode
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(7), 0.0);
}

TEST_F(Settings, LimitImageSizeHalvesLargeImagesAndKeepsThePreviewDivisor)
{
    struct Case { int w, h; int outW, outH; int divisor; };
    // The order of the rows matters, because the divisor outlives a call: 400x300 expects the 2
    // left by the row above it. A large image restarts at 1 and doubles with each halving.
    // 100000x100 has few pixels but too long a side, so it goes to 50000 and then 25000, divisor
    // 4. 30000x30000 is halved for its pixel count, and gets 2 rather than 4 because of the
    // restart.
    const Case cases[] = {
        {40000, 20000, 20000, 10000, 2},
        {400, 300, 400, 300, 2},         // small: the last divisor stays
        {30000, 30000, 15000, 15000, 2}, // 9e8 pixels > 2^29 - 1
        {100000, 100, 25000, 25, 4},
        {6000, 4000, 6000, 4000, 1},     // large but fitting: divisor restarts
        {70000, 300, 17500, 75, 4},      // one large side is enough to restart
    };
    for (const Case &c : cases) {
        int w = 0, h = 0;
        MP_LimitImageSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.outH) << c.w << "x" << c.h;
        EXPECT_EQ(MP_UI_GetImageSizeDivisor(), c.divisor) << c.w << "x" << c.h;
    }
}

TEST_F(Settings, ProgressOnlyGrowsUntilReset)
{
    MP_SetProgress(0.7f);
    // A lower value is dropped, so late reports from parallel work cannot move the bar back.
    MP_SetProgress(0.5f);
    EXPECT_EQ(MP_UI_GetProgress(), 0.7f);
    // Values above 1 are limited to 1.
    MP_SetProgress(3.0f);
    EXPECT_EQ(MP_UI_GetProgress(), 1.0f);
    // The reset is what lets a new run start low again; without it the 0.5 below would be dropped.
    MP_UI_ResetProgress();
    MP_SetProgress(0.5f);
    EXPECT_EQ(MP_UI_GetProgress(), 0.5f);
}

TEST_F(Settings, RandomNumbersFollowTheLinearCongruentialStep)
{
    MP_SetRandomSeed(1);
    // The step is state * 214013 + 2531011 in 32 bits, and the result is the state shifted right
    // by 16 and cut to 15 bits: 2745024 / 65536 = 41.9, so 41.
    EXPECT_EQ(MP_Random(), 41);    // state 2745024
    EXPECT_EQ(MP_Random(), 18467); // state 2745024 * 214013 + 2531011, wrapped
    MP_SetRandomSeed(1);
    // Stores the shortened result as the new state, so the sequence leaves the usual path: the
    // next number is 172, not 18467.
    MP_AdvanceRandomSeed();        // the state becomes the value 41 itself
    EXPECT_EQ(MP_Random(), 172);   // (41 * 214013 + 2531011) >> 16

    MP_SetRandomSeed(1);
    // Stream 3 gets the same seed as the main state and must give the same numbers. Stream 4 is
    // seeded in between to show that it does not disturb stream 3.
    MP_SetRandomSeedAt(3, 1);
    MP_SetRandomSeedAt(4, 99);
    EXPECT_EQ(MP_RandomAt(3), 41); // streams do not touch each other or the main state
    EXPECT_EQ(MP_RandomAt(3), 18467);
    // Still the first number of seed 1, although stream 3 has been drawn from twice.
    EXPECT_EQ(MP_Random(), 41);
    // Valid streams run from 0 to MP_RANDOM_STREAMS - 1; an index outside them gives 0 instead of
    // reading past the table.
    EXPECT_EQ(MP_RandomAt(MP_RANDOM_STREAMS), 0);
    EXPECT_EQ(MP_RandomAt(-1), 0);

    // A negative state shifts arithmetically; the mask keeps 15 bits.
    MP_SetRandomSeed(-1);
    const int v = MP_Random();
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 0x7FFF);
}

TEST_F(Settings, ComputedAccessors)
{
    // Before start the frame rate is 0: the time divides by 0.001.
    MP_UI_SetFrameIndex(3);
    // 3 / 0.001 = 3000. The divisor has no exact binary form, hence the comparison with tolerance.
    EXPECT_FLOAT_EQ(MP_GetAnimationTime(), 3000.0f);

    MP_UI_SetTMEdgeProtect(1.0f);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectMul(), 1.0f);
    // The exponent falls as protection rises: 1 at protection 0, 0.3 at full protection.
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 0.3f);
    MP_UI_SetTMEdgeProtect(0.0f);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f);

    int iterations = 0;
    float strength = 0, exponent = 0, rest[10];
    // 5 is a marker: a 0 found in rest[8] afterwards must have been written by the call.
    for (float &f : rest)
        f = 5;
    MP_UI_GetTMDefaults(&iterations, &strength, &exponent, &rest[0], &rest[1], &rest[2], &rest[3], &rest[4],
                        &rest[5], &rest[6], &rest[7], &rest[8], nullptr);
    EXPECT_EQ(iterations, 4);
    EXPECT_EQ(strength, 3.0f);
    EXPECT_EQ(exponent, 1.0f);
    EXPECT_EQ(rest[8], 0.0f);
    EXPECT_EQ(rest[9], 5.0f); // a null output is skipped

    // 1000 / 4000 and 750 / 3000 are both 0.25; the next line swaps the sides to cover portrait
    // images.
    EXPECT_EQ(MP_CalcPreviewScaling(4000, 3000, 1000, 750), 0.25f);
    EXPECT_EQ(MP_CalcPreviewScaling(3000, 4000, 750, 1000), 0.25f);
    EXPECT_EQ(MP_CalcPreviewScaling(0, 0, 100, 100), 1.0f); // no full size: no division by zero
}

TEST_F(Settings, StyleColoursPerChannel)
{
    // Halves are cut off, not rounded: 143 / 2 = 71.5 gives 71, which is 0x47, and 143 * 1.5 =
    // 214.5 gives 214, which is 0xD6.
    EXPECT_EQ(MP_UI_GetGraphColor(0), 0x474747); // 0x8F halved
    EXPECT_EQ(MP_UI_GetGraphColor(1), 0x8F8F8F);
    EXPECT_EQ(MP_UI_GetGraphColor(2), 0xD6D6D6); // 143 * 1.5
    EXPECT_EQ(MP_UI_GetGraphColor(3), 0xFFFFFF); // 143 * 3, limited
    MP_UI_SetGraphColor(0x10FF00);
    // Each channel is scaled and limited by itself: 0x10 becomes 24 (0x18), 0xFF stays at 255 and
    // 0 stays 0. Scaling the packed number as a whole would carry from one channel into the next.
    EXPECT_EQ(MP_UI_GetGraphColor(2), 0x18FF00);

    // For red, 0.3 * 46 + 0.7 * 255 = 192.3, cut to 192 or 0xC0. Green gives 106.9 and is cut to
    // 106 or 0x6A.
    EXPECT_EQ(MP_UI_GetAccentMixColor(), 0xC06A29); // 30 % of 0x2E2E2E, 70 % of 0xFF8528
    EXPECT_EQ(MP_UI_GetFrameColor(100), 0x353535);  // (46 + 60) / 2
    EXPECT_EQ(MP_UI_GetFrameColor(5000), 0xFFFFFF); // percent limited to 1000, channel to 255
    // A negative percentage ends at black; a negative channel would spill into the neighbouring
    // bits.
    EXPECT_EQ(MP_UI_GetFrameColor(-5), 0x000000);
}

TEST_F(Settings, ZoomTableCurves)
{
    ::testing::internal::CaptureStdout();
    // The table calculation logs its type at this level; the text is compared whole, so nothing
    // else may print during the capture.
    MP_UI_SetDebugLevel(1);
    MP_UI_CalcZoomTable(4);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "MP_UI_CalcZoomTable: 4\r\n");
    EXPECT_EQ(MP_ZoomTable[0], 0);      // sine curve starts at 0
    EXPECT_EQ(MP_ZoomTable[255], 16384);
    MP_UI_SetDebugLevel(0);
    // The table is filled with zeros here, not left as it was, so entry 200 no longer holds the
    // sine curve.
    MP_UI_CalcZoomTable(99);            // unknown type: all 0
    EXPECT_EQ(MP_ZoomTable[200], 0);
    MP_UI_CalcZoomTable(2);
    EXPECT_EQ(MP_ZoomTable[0], 0);
    // The square-root curve is steep in the middle: below the line in the
    // lower half, above it in the upper half.
    EXPECT_EQ(MP_ZoomTable[64], 2410);
    // The right side is the straight line at entry 191, which is 12271. At entry 64 the line would
    // be at 4112, well above the 2410 expected there.
    EXPECT_GT(MP_ZoomTable[191], 191 * 16384 / 255);
    // The table is shared by the whole process, so the test does not end with the curve of type 2
    // in it.
    MP_UI_CalcZoomTable(1);                         // the engine's own curve again
    EXPECT_EQ(MP_ZoomTable[255], 16384);
}

TEST_F(Settings, AlignQualityPresets)
{
    struct Case { int quality; int maxPasses; int zoomSteps; int anglesteps; float radius; int detail; };
    // Quality 9 follows quality 4 on purpose of the check: seeing the values of quality 1 shows
    // that a number out of range selects that preset and does not keep the last one.
    const Case cases[] = {
        {0, 4, 10, 8, 0.06f, 20},
        {1, 5, 20, 10, 0.10f, 30},
        {4, 7, 360, 325, 0.30f, 120},
        {9, 5, 20, 10, 0.10f, 30},  // outside 0..4: quality 1
        {-1, 5, 20, 10, 0.10f, 30},
    };
    for (const Case &c : cases) {
        MP_UI_SetAlignQuality(c.quality);
        // The preset is delivered through global variables, so they are read right after the
        // setter and before the next row overwrites them.
        EXPECT_EQ(MP_align_max_passes, c.maxPasses) << c.quality;
        EXPECT_EQ(MP_align_zoom_steps, c.zoomSteps) << c.quality;
        EXPECT_EQ(MP_align_rotate_anglesteps, c.anglesteps) << c.quality;
        EXPECT_EQ(MP_align_scroll_radius, c.radius) << c.quality;
        EXPECT_EQ(MP_align_detail_stopcount, c.detail) << c.quality; // the same value under its other name
        // This value and the next are the same for every quality in the table.
        EXPECT_EQ(MP_align_scroll_abtastrate, 37);
        EXPECT_EQ(MP_align_scroll_stopcount_inner, 2147483647);
    }
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 0); // the quality leaves the MTB size alone

    MP_UI_SetDebugLevel(1);
    ::testing::internal::CaptureStdout();
    MP_UI_SetAlignQuality(2);
    const std::string log = ::testing::internal::GetCapturedStdout();
    // rfind with position 0 can match at the very start only, so this tests that the log begins
    // with the rule and the quality line.
    EXPECT_EQ(log.rfind("----------------------------------------- \r\nAlign Quality: 2\r\n", 0), 0u) << log;
    EXPECT_NE(log.find("MP_align_zoom_steps            : 30\r\n"), std::string::npos) << log;
    // The dashes directly after the value show that this entry is followed by a closing rule.
    EXPECT_NE(log.find("MP_align_rotate_singleskip     : 1\r\n----"), std::string::npos) << log;
}

} // namespace MP_Settings_test
