// The fixture every denoise kernel test derives from: the engine started, and
// panorama mode switched off again after each test that turned it on.
#pragma once

#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

class DenoiseTest : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};
