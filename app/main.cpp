// Program entry: starts and stops the engine. (The application shell with
// its windows takes this place later.)
#include "engine/pipeline/MP_EngineStart.h"
#include "engine/runtime/start/MP_Engine.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/pipeline/OpenCLStart.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace
{
// Without a screen (a console start) the engine sizes its windows for a
// common full-HD desktop.
constexpr int kDefaultScreenWidth = 1920;
constexpr int kDefaultScreenHeight = 1080;
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    std::printf("vornel: starting the engine with %d threads\r\n", QThread::idealThreadCount());
    MP_RegisterEngineStartHooks();
    MP_UI_Init("", QThread::idealThreadCount(), kDefaultScreenWidth, kDefaultScreenHeight);
    std::printf("vornel: engine started (%d threads, screen %d x %d)\r\n", MP_UI_GetThreadCount(),
                MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    MP_StartOpenCL(MP_DefaultOpenCLStartOptions(QCoreApplication::applicationDirPath()));
    MP_UI_Exit();
    OpenCLManager::destroyInstance();
    std::printf("vornel: engine stopped\r\n");
    return 0;
}
