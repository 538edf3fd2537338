// What the local-contrast and gradient HD tests share: the mask curves they
// set, the largest sample difference of two images, the engine started.
#pragma once

#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

// A flat curve at 1, and one that rises and falls again.
inline constexpr float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
inline constexpr float kRampCurve[12] = {0.0f, 0.3f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 0.9f, 1.0f, 0.7f};

inline int MaxDiff(const testsupport::ImageRGB16 &a, const testsupport::ImageRGB16 &b)
{
    int d = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        d = std::max(d, std::abs((int)a.pixels[i] - (int)b.pixels[i]));
    return d;
}

class LocalContrastFixture : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
