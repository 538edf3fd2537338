#include "engine/runtime/start/MP_Engine.h"

#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_SettingsInit.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"
#include "platform/Platform.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace
{
MP_ReleaseFunction g_exitHooks[3] = {nullptr, nullptr, nullptr};
MP_StartFunction g_startHooks[4] = {nullptr, nullptr, nullptr, nullptr};

// A start step whose owner has not registered is skipped and counts as a
// success, so the runtime's own tests can start the engine without the rooms
// above it.
int runStartHook(MP_StartHook hook)
{
    MP_StartFunction build = g_startHooks[static_cast<int>(hook)];
    return build ? build() : MP_SUCCESS;
}

void runExitHook(MP_ExitHook hook)
{
    MP_ReleaseFunction release = g_exitHooks[static_cast<int>(hook)];
    if (release)
        release();
}

} // namespace

void MP_RegisterStartHook(MP_StartHook hook, MP_StartFunction build)
{
    g_startHooks[static_cast<int>(hook)] = build;
}

void MP_RegisterExitHook(MP_ExitHook hook, MP_ReleaseFunction release)
{
    g_exitHooks[static_cast<int>(hook)] = release;
}

int MP_UI_Init(const char * /*texturePath*/, int idealThreadCount, int screenWidth, int screenHeight)
{
    // 1-3: threads, counter start, screen size and the settings' start values.
    MP_UI_SetThreadCount(idealThreadCount);
    MP_SetTimerStart((double)platform::PerformanceCounter());
    MP_InitEngineSettings(screenWidth, screenHeight);

    // 4: values of the video and progress windows, fixed in this program.
    if (MP_UI_GetDebugLevel() != 0) {
        std::printf("MP_UI_SetVideoResolutionModulo(%d) \r\n", 2);
        std::printf("MP_UI_SetProgressBarUpdateDelayTime(%d) \r\n", MP_UI_GetProgressBarUpdateDelayTime());
    }

    // 5-8: stencil matching, colour-module table, alignment quality. (The
    // image-size divisor and the sharpen constants came with step 3.)
    runStartHook(MP_StartHook::StencilPreset);
    runStartHook(MP_StartHook::ColorModuleTable);
    MP_UI_SetAlignQuality(1);

    // 9: the grain default came with step 3; start without geometry tables,
    // transfer picture or textures.
    MP_releaseGeometryTables();
    MP_UI_FreeTransferBuffer();
    MP_ResetTextureSlots();

    // 10-12: lookup tables.
    MP_CalcValueTables();
    MP_CalcDirectionTable();
    MP_UI_CalcZoomTable(1);

    // 13-14: the position picker's pictures.
    runStartHook(MP_StartHook::ColorWheel);
    return runStartHook(MP_StartHook::PickerBackground);
}

void MP_UI_Exit()
{
    MP_UI_FreeScratchBuffer();
    runExitHook(MP_ExitHook::AutoAdaptBuffers);
    MP_FreeAllTextures();
    MP_releaseGeometryTables();
    runExitHook(MP_ExitHook::PreviewLabel);
    runExitHook(MP_ExitHook::CreateMaskBuffer);
    if (MP_UI_GetDebugLevel() == 1)
        std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
    MP_UI_FreeOptimizerBuffers(1);
    // Last: the pre-smoothing's buffers go back to the work memory, which
    // then returns everything it keeps to the system. Both are rooms below
    // this one, so they are called directly rather than through a hook.
    MP_releasePreSmoothing();
    MP_FreeWorkMemory();
    std::fflush(stdout);
}

void MP_GetMemoryStatus(float *totalMB, float *availableMB)
{
    platform::MemoryStatus status;
    if (!platform::QueryMemoryStatus(status))
        status = platform::MemoryStatus();
    const float mb = 1048576.0f;
    if (totalMB)
        *totalMB = (float)status.totalPhysical / mb;
    if (availableMB) {
        // Callers size caches from this: never report less than 1 GB.
        const float available = (float)status.availablePhysical / mb;
        *availableMB = available < 1024.0f ? 1024.0f : available;
    }
}

double MP_GetDiskSpace(const char *path, double *totalMB, double *freeMB)
{
    platform::DiskSpace space;
    bool ok = path != nullptr;
    if (ok) {
        // The system call takes at most 2047 characters of the path.
        std::string p(path);
        if (p.size() > 2047)
            p.resize(2047);
        ok = platform::QueryDiskSpace(p, space);
    }
    const double total = ok ? (double)space.totalBytes / 1048576.0 : -1.0;
    const double free = ok ? (double)space.totalFreeBytes / 1048576.0 : -1.0;
    if (totalMB)
        *totalMB = total;
    if (freeMB)
        *freeMB = free;
    return ok ? free : 0.0;
}
