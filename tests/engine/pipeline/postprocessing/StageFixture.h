// Shared set-up of the stage tests: a small RGB16 picture, a settings
// snapshot with recognisable engine values, a recording runner and a
// recording progress sink.
#pragma once

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "tests/support/RecordingKernelRunner.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

class StageTest : public ::testing::Test
{
protected:
    StageTest() : image(testsupport::MakeRampRGB16(kWidth, kHeight))
    {
        settings.engine.iDetailMode = 2;
        settings.engine.fLumRed = 0.25f;
        settings.engine.fLumGreen = 0.5f;
        settings.engine.fLumBlue = 0.25f;
        settings.engine.fKernelExponent = 1.5f;
    }

    // Every kernel ran in place on the picture, 6 bytes per pixel in and
    // out, with both transfers, and carried the standard header.
    void ExpectInPlaceWithHeader(float previewScaling) const
    {
        for (const testsupport::SKernelCall &call : runner.calls) {
            SCOPED_TRACE(call.kernel);
            EXPECT_EQ(call.width, kWidth);
            EXPECT_EQ(call.height, kHeight);
            EXPECT_EQ(call.source, image.data());
            EXPECT_EQ(call.destination, image.data());
            EXPECT_EQ(call.sourceBytesPerPixel, 6);
            EXPECT_EQ(call.destinationBytesPerPixel, 6);
            EXPECT_TRUE(call.upload && call.readBack);
            EXPECT_EQ(call.params.loopstep, 2);
            EXPECT_EQ(call.params.lumr, 0.25f);
            EXPECT_EQ(call.params.lumg, 0.5f);
            EXPECT_EQ(call.params.lumb, 0.25f);
            EXPECT_EQ(call.params.kernel_exponent, 1.5f);
            EXPECT_FLOAT_EQ(call.params.previewscalingfactor, previewScaling);
        }
    }

    static void ExpectCurve(const float *row, std::initializer_list<float> y)
    {
        int i = 0;
        for (float value : y) {
            EXPECT_NEAR(row[2 * i], 0.2f * static_cast<float>(i), 1e-6f) << "x of point " << i;
            EXPECT_NEAR(row[2 * i + 1], value, 1e-5f) << "y of point " << i;
            ++i;
        }
    }

    static void ExpectLayer(const float *row, float opacityPercent)
    {
        EXPECT_EQ(row[0], 0.0f);
        EXPECT_NEAR(row[1], opacityPercent, 1e-3f);
    }

    static constexpr int kWidth = 32;
    static constexpr int kHeight = 24;
    testsupport::ImageRGB16 image;
    CPostProcessing record;
    SPostProcessingSettings settings;
    testsupport::RecordingKernelRunner runner;
    testsupport::RecordingProgressSink progress;
};
