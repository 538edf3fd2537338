// Masks picked at a position by colour, luminance or detail: the mask
// against a reference computed from the analysis image the pick used, the
// thresholds, the two modes, the cache and the failures.
#include "engine/masks/MP_MaskAtPosition.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/start/MP_Engine.h"
#include "tests/engine/masks/MaskTestSupport.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace MP_MaskAtPosition_test
{
namespace
{
using masktest::Mask;
using testsupport::ImageRGB16;

enum { kColor = 1, kLuminance = 2, kDetail = 3 };

int kindOf(int type)
{
    return type == kColor ? 1 : type == kLuminance ? 0 : 2;
}

// Threshold by the formulas, in double: the engine's single precision must
// land on the same integers for these tolerances.
int thresholdOf(int type, float t)
{
    const double scale = type == kDetail ? std::pow((double)t, 2.7) * 0.98 + 0.02 : (double)t * t * 0.95 + 0.05;
    return std::max(1, (int)(scale * 16383.0));
}

// Brightness rising to the right, a colour cast rising downwards and an
// amplitude of fine noise rising to the right: distances and detail both
// sweep across every threshold.
ImageRGB16 sweepImage(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    ImageRGB16 img(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int base = 2000 + x * 300, cast = y * 250;
            const int noise = (int)(rng() % (unsigned)(1 + x * 40));
            img.at(x, y, 0) = (uint16_t)std::min(65535, base + cast + noise);
            img.at(x, y, 1) = (uint16_t)std::min(65535, base + noise);
            img.at(x, y, 2) = (uint16_t)std::min(65535, base / 2 + noise);
        }
    return img;
}

struct SReference
{
    Mask mask;
    bool sawLastBelow = false; // some pixel at d = F - 1
    bool sawThreshold = false; // some pixel at d = F
};

// The pick written from the description, over the analysis image `a`.
SReference referencePick(int type, int mode, int x, int y, int w, int h, const uint16_t *a, float tolerance,
                         Mask mask)
{
    const int F = thresholdOf(type, tolerance);
    int r0, g0, b0;
    if (type == kDetail) {
        const size_t at = ((size_t)std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1)) * 3;
        r0 = a[at];
        g0 = a[at + 1];
        b0 = a[at + 2];
    } else {
        long sums[3] = {0, 0, 0};
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const size_t at = ((size_t)std::clamp(y + dy, 0, h - 1) * w + std::clamp(x + dx, 0, w - 1)) * 3;
                for (int c = 0; c < 3; ++c)
                    sums[c] += a[at + c];
            }
        r0 = (int)(sums[0] / 49);
        g0 = (int)(sums[1] / 49);
        b0 = (int)(sums[2] / 49);
    }
    SReference ref;
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        const int R = a[3 * i], G = a[3 * i + 1], B = a[3 * i + 2];
        int d;
        if (type == kColor)
            d = (std::abs(r0 - R) + 2 * std::abs(g0 - G) + std::abs(b0 - B)) >> 4;
        else if (type == kLuminance)
            d = std::abs(((r0 + 2 * g0 + b0) >> 2) - ((R + 2 * G + B) >> 2)) >> 2;
        else
            d = (std::abs(r0 - R) + std::abs(g0 - G) + std::abs(b0 - B)) / 3;
        ref.sawLastBelow |= d == F - 1;
        ref.sawThreshold |= d == F;
        const int s = d < F ? (F * 65535 - d * 65535) / F : 0;
        if (mode == 1)
            mask[i] = (uint16_t)s;
        else if (d < F && mask[i] < s)
            mask[i] = (uint16_t)s;
    }
    ref.mask = std::move(mask);
    return ref;
}

class MaskAtPosition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        MP_UI_ReleaseCreateMaskBuffer();
    }
    void TearDown() override { MP_UI_ReleaseCreateMaskBuffer(); }
};
} // namespace

TEST_F(MaskAtPosition, PicksMatchTheReferenceAtEveryThreshold)
{
    const int w = 200, h = 120;
    const ImageRGB16 image = sweepImage(w, h, 3);
    struct Case { int type; float tolerance; int F; };
    const Case cases[] = {
        {kColor, 0.0f, 819},     {kLuminance, 0.0f, 819}, {kDetail, 0.0f, 327},
        {kColor, 0.5f, -1},      {kLuminance, 0.5f, -1},  {kDetail, 0.5f, -1},
        {kColor, 1.0f, 16383},   {kLuminance, 1.0f, 16383}, {kDetail, 1.0f, 16383},
    };
    for (const Case &c : cases) {
        if (c.F > 0) {
            ASSERT_EQ(thresholdOf(c.type, c.tolerance), c.F);
        }
        for (int commit : {1, 0}) {
            const int mode = commit == 1 ? 0 : 1;
            Mask mask = masktest::NoiseMask(w, h, 17);
            const Mask start = mask;
            ASSERT_EQ(MP_UI_CreateMaskAtPos(c.type, commit, 60, 40, w, h, mask.data(), image.data(), c.tolerance),
                      MP_SUCCESS);
            const uint16_t *analysis = MP_UI_AllocCreateMaskBuffer(w, h, image.data(), kindOf(c.type));
            const SReference ref = referencePick(c.type, mode, 60, 40, w, h, analysis, c.tolerance, start);
            EXPECT_EQ(mask, ref.mask) << "type " << c.type << " tolerance " << c.tolerance << " commit " << commit;
            if (c.tolerance == 0.0f) { // the image reaches both sides of the threshold
                EXPECT_TRUE(ref.sawLastBelow && ref.sawThreshold) << "type " << c.type;
            }
            // Commit never lowers; the preview writes 0 wherever d >= F.
            for (size_t i = 0; i < mask.size() && mode == 0; ++i)
                ASSERT_GE(mask[i], start[i]);
        }
    }
}

TEST_F(MaskAtPosition, DetailReferenceIsTheClickedPixelEvenOutsideTheImage)
{
    const int w = 50, h = 40;
    const ImageRGB16 image = sweepImage(w, h, 8);
    Mask mask((size_t)w * h, 0);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(kDetail, 0, 17, 9, w, h, mask.data(), image.data(), 0.0f), MP_SUCCESS);
    EXPECT_EQ(mask[(size_t)9 * w + 17], 65535);
    // A position left of and below the image compares with the nearest pixel.
    ASSERT_EQ(MP_UI_CreateMaskAtPos(kDetail, 0, -30, h + 5, w, h, mask.data(), image.data(), 0.0f), MP_SUCCESS);
    EXPECT_EQ(mask[(size_t)(h - 1) * w], 65535);
}

TEST_F(MaskAtPosition, ColourIgnoresBrightnessLuminanceDoesNot)
{
    // Left half a colour, right half the same colour at half the brightness:
    // the colour directions differ only by the 0.001 floors.
    const int w = 40, h = 10;
    ImageRGB16 image(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int div = x < w / 2 ? 1 : 2;
            image.at(x, y, 0) = (uint16_t)(40000 / div);
            image.at(x, y, 1) = (uint16_t)(20000 / div);
            image.at(x, y, 2) = (uint16_t)(10000 / div);
        }
    Mask byColour((size_t)w * h), byLuminance((size_t)w * h);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(kColor, 0, 5, 5, w, h, byColour.data(), image.data(), 0.0f), MP_SUCCESS);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(kLuminance, 0, 5, 5, w, h, byLuminance.data(), image.data(), 0.0f), MP_SUCCESS);
    EXPECT_GT(byColour[(size_t)5 * w + 35], 50000);
    EXPECT_EQ(byLuminance[(size_t)5 * w + 35], 0);
    EXPECT_GT(byLuminance[(size_t)5 * w + 5], 60000);
}

TEST_F(MaskAtPosition, AnalysisIsCachedBySizeAndKindOnly)
{
    const int w = 64, h = 48;
    const ImageRGB16 first = sweepImage(w, h, 1), second = testsupport::MakeFlatRGB16(w, h, 9000, 30000, 100);
    const auto pick = [&](int type, const ImageRGB16 &image) {
        Mask m((size_t)w * h, 0);
        EXPECT_EQ(MP_UI_CreateMaskAtPos(type, 0, 20, 20, w, h, m.data(), image.data(), 0.3f), MP_SUCCESS);
        return m;
    };
    for (int type : {kColor, kLuminance, kDetail}) {
        MP_UI_ReleaseCreateMaskBuffer();
        const Mask fromFirst = pick(type, first);
        // The key holds no content: another image of the same size reuses it.
        EXPECT_EQ(pick(type, second), fromFirst) << type;
        MP_UI_ReleaseCreateMaskBuffer();
        const Mask fromSecond = pick(type, second);
        EXPECT_NE(fromSecond, fromFirst) << type;
        // A flat image is the same everywhere in every kind.
        EXPECT_EQ(fromSecond, Mask((size_t)w * h, 65535)) << type;
    }
    // Another kind rebuilds.
    MP_UI_ReleaseCreateMaskBuffer();
    const uint16_t *colour = MP_UI_AllocCreateMaskBuffer(w, h, first.data(), 1);
    const Mask colourBuffer(colour, colour + (size_t)w * h * 3);
    const uint16_t *plain = MP_UI_AllocCreateMaskBuffer(w, h, first.data(), 0);
    ImageRGB16 blurred = first;
    ASSERT_EQ(MP_MT_BlurRGB16(2, 2, w, h, first.data(), blurred.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(Mask(plain, plain + (size_t)w * h * 3), blurred.pixels);
    EXPECT_NE(colourBuffer, blurred.pixels);
    // Nothing to build from, or an unknown kind.
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w + 1, h, nullptr, 0), nullptr);
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w, h, first.data(), 3), nullptr);
}

TEST_F(MaskAtPosition, FailuresChangeNothing)
{
    const int w = 30, h = 20;
    const ImageRGB16 image = sweepImage(w, h, 2);
    Mask mask = masktest::NoiseMask(w, h, 4);
    const Mask before = mask;
    EXPECT_EQ(MP_UI_CreateMaskAtPos(4, 1, 3, 3, w, h, mask.data(), image.data(), 0.5f), -99);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(0, 1, 3, 3, w, h, mask.data(), image.data(), 0.5f), -99);
    for (int type : {kColor, kLuminance, kDetail}) {
        EXPECT_EQ(MP_UI_CreateMaskAtPos(type, 1, 3, 3, w, h, nullptr, image.data(), 0.5f), MP_ZEROPOINTER);
        EXPECT_EQ(MP_UI_CreateMaskAtPos(type, 1, 3, 3, w, h, mask.data(), nullptr, 0.5f), MP_ZEROPOINTER);
        EXPECT_EQ(MP_UI_CreateMaskAtPos(type, 1, 3, 3, 0, h, mask.data(), image.data(), 0.5f), MP_NORESOLUTION);
        // Without the scratch plane, and without the analysis buffer.
        MP_UI_ReleaseCreateMaskBuffer();
        {
            testalloc::FailNothrowArrays fail(0);
            EXPECT_EQ(MP_UI_CreateMaskAtPos(type, 0, 3, 3, w, h, mask.data(), image.data(), 0.5f), MP_OUTOFMEMORY);
        }
        {
            testalloc::FailNothrowArrays fail(1);
            EXPECT_EQ(MP_UI_CreateMaskAtPos(type, 0, 3, 3, w, h, mask.data(), image.data(), 0.5f), MP_OUTOFMEMORY);
        }
    }
    EXPECT_EQ(mask, before);
}

TEST_F(MaskAtPosition, SameResultAtEveryThreadCount)
{
    const int w = 90, h = 70;
    const ImageRGB16 image = sweepImage(w, h, 6);
    const Mask start = masktest::NoiseMask(w, h, 9);
    for (int type : {kColor, kLuminance, kDetail}) {
        EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
            // The analysis is rebuilt at each thread count.
            MP_UI_ReleaseCreateMaskBuffer();
            Mask m = start;
            MP_UI_CreateMaskAtPos(type, 1, 30, 50, w, h, m.data(), image.data(), 0.4f);
            return testsupport::BytesOf(m);
        })) << type;
    }
}

TEST_F(MaskAtPosition, MeanAroundAPosition)
{
    // Channel values x + 10 y (red), 1000 (green), 7 x (blue) on a 5 x 4 image.
    const int w = 5, h = 4;
    ImageRGB16 image(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            image.at(x, y, 0) = (uint16_t)(x + 10 * y);
            image.at(x, y, 1) = 1000;
            image.at(x, y, 2) = (uint16_t)(7 * x);
        }
    int r = -1, g = -1, b = -1;
    MP_GetMeanRGBAtPos(2, 1, w, h, image.data(), 1, &r, &g, &b);
    EXPECT_EQ(r, 12);
    EXPECT_EQ(g, 1000);
    EXPECT_EQ(b, 14);
    // At the corner the window repeats the border: rows 0,0,1 and columns
    // 0,0,1 give red (0+0+1) x 2 + (10+10+11) = 33, / 9 = 3.
    MP_GetMeanRGBAtPos(0, 0, w, h, image.data(), 1, &r, nullptr, &b);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(b, 7 * 3 / 9);
    MP_GetMeanRGBAtPos(0, 0, w, h, nullptr, 1, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
}

TEST_F(MaskAtPosition, DiagnosticLines)
{
    const int w = 16, h = 12;
    const ImageRGB16 image = sweepImage(w, h, 2);
    Mask mask((size_t)w * h);
    MP_UI_SetDebugLevel(1);
    ::testing::internal::CaptureStdout();
    MP_UI_CreateMaskAtPos(kLuminance, 1, 3, 3, w, h, mask.data(), image.data(), 0.5f);
    MP_UI_ReleaseCreateMaskBuffer();
    const std::string out = ::testing::internal::GetCapturedStdout();
    MP_UI_SetDebugLevel(0);
    const size_t blur = out.find("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: 2 \r\n");
    const size_t pick = out.find("MP_UI_CreateMaskAtPosFromLuminance ");
    const size_t release = out.rfind("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
    EXPECT_NE(blur, std::string::npos) << out;
    EXPECT_LT(blur, pick) << out;
    EXPECT_LT(pick, release) << out;
    EXPECT_NE(out.find(" ms \r\n", pick), std::string::npos) << out;
}

TEST_F(MaskAtPosition, EngineExitReleasesTheCacheWithOneLine)
{
    const int w = 16, h = 12;
    const ImageRGB16 image = sweepImage(w, h, 2);
    ASSERT_NE(MP_UI_AllocCreateMaskBuffer(w, h, image.data(), 2), nullptr);
    MP_UI_SetDebugLevel(1);
    ::testing::internal::CaptureStdout();
    MP_UI_Exit();
    const std::string exitOut = ::testing::internal::GetCapturedStdout();
    ::testing::internal::CaptureStdout();
    MP_UI_AllocCreateMaskBuffer(w, h, image.data(), 2);
    const std::string again = ::testing::internal::GetCapturedStdout();
    // The slot releases quietly; the exit prints the line once. The next
    // request builds the buffer again.
    const std::string line = "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n";
    const size_t first = exitOut.find(line);
    ASSERT_NE(first, std::string::npos) << exitOut;
    EXPECT_EQ(exitOut.find(line, first + 1), std::string::npos) << exitOut;
    EXPECT_NE(again.find("Blursize: 2"), std::string::npos) << again;
    MP_UI_Init("", 8, 1920, 1080);
    MP_UI_SetDebugLevel(0);
}

} // namespace MP_MaskAtPosition_test
