#include "tests/support/ScreenWidth.h"

#include "engine/runtime/core/MP_SettingsInit.h"

#include <gtest/gtest.h>

namespace testsupport
{
CScreenWidthScope::CScreenWidthScope(int screenWidth)
{
    MP_SaveEngineSettings();
    // The start values log the alignment size; keep the test's output clean.
    ::testing::internal::CaptureStdout();
    MP_InitEngineSettings(screenWidth, 1080);
    ::testing::internal::GetCapturedStdout();
}

CScreenWidthScope::~CScreenWidthScope() { MP_RestoreEngineSettings(); }
} // namespace testsupport
