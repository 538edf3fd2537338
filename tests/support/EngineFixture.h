// Starts the engine once for a test program and stops it at the end. A test
// program that needs the engine's tables adds the environment in one of its
// files:
//
//   static auto *g_engine = ::testing::AddGlobalTestEnvironment(new testsupport::EngineEnvironment(8));
//
// or calls testsupport::EnsureEngineStarted() from a fixture's SetUp. Both
// start the engine at most once per program.
#pragma once

#include <gtest/gtest.h>

namespace testsupport
{

// MP_UI_Init with `threadCount` (the ideal thread count) and a 1920 x 1080
// screen, debug level 0 afterwards so that tests stay quiet; MP_UI_Exit at
// the end of the program.
class EngineEnvironment : public ::testing::Environment
{
public:
    explicit EngineEnvironment(int threadCount = 8);
    void SetUp() override;
    void TearDown() override;

private:
    int m_iThreadCount;
};

// Starts the engine (8 threads) unless it already runs; stopped at exit.
void EnsureEngineStarted();

} // namespace testsupport
