/*
 * Both ways of starting the engine share one flag, so a second start or stop does nothing.
 */
#include "tests/support/EngineFixture.h"

#include "engine/pipeline/MP_EngineStart.h"
#include "engine/runtime/start/MP_Engine.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"

#include <cstdlib>

namespace testsupport
{
namespace
{
bool g_started = false;

void stopEngine()
{
    if (g_started) {
        MP_UI_Exit();
        g_started = false;
    }
}

void startEngine(int threadCount)
{
    if (g_started)
        return;
    // The start hooks are registered ahead of MP_UI_Init, so they are in place when the engine
    // starts.
    MP_RegisterEngineStartHooks();
    MP_UI_Init("", threadCount, 1920, 1080);
    MP_UI_SetDebugLevel(0);
    g_started = true;
}
} // namespace

EngineEnvironment::EngineEnvironment(int threadCount) : m_iThreadCount(threadCount)
{
}

void EngineEnvironment::SetUp()
{
    startEngine(m_iThreadCount);
}

void EngineEnvironment::TearDown()
{
    stopEngine();
}

void EnsureEngineStarted()
{
    // An engine started by the environment is left for its TearDown to stop.
    if (g_started)
        return;
    startEngine(8);
    std::atexit(stopEngine);
}

} // namespace testsupport
