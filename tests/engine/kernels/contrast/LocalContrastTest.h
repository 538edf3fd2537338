// What the local-contrast and gradient HD tests share: the record the
// de-noising runs with, the engine started; the window references, curves
// and image comparison come from the window kernels' test support.
#pragma once

#include "tests/engine/kernels/common/ReferenceWindow.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

// The record local contrast de-noises with: the caller's with a fixed
// strength, a flat curve at 1, no layer method and no geometry sets.
inline MP_Params DenoiseRecordOf(const MP_Params &p)
{
    MP_Params local = p;
    local.p[0][0] = 0.5f;
    std::copy(kFlatCurve, kFlatCurve + 12, local.p[1]);
    local.p[2][0] = 0.0f;
    local.p[2][1] = 100.0f;
    std::fill(local.p[3], local.p[3] + MP_MAX_PARAMETERSETS, 0.0f);
    return local;
}

class LocalContrastFixture : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
