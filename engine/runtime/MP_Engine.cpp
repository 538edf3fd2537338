#include "engine/runtime/MP_Engine.h"

#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/masks/MP_ColorModuleTables.h"
#include "engine/masks/MP_StencilPreset.h"
#include "engine/runtime/MP_GeometrySets.h"
#include "engine/runtime/MP_Params.h"
#include "engine/runtime/MP_PreSmoothing.h"
#include "engine/runtime/MP_Settings.h"
#include "engine/runtime/MP_SettingsInit.h"
#include "engine/runtime/MP_Tables.h"
#include "engine/runtime/MP_Tasks.h"
#include "engine/runtime/MP_Textures.h"
#include "engine/runtime/MP_WorkBuffers.h"
#include "engine/view/MP_ColorWheel.h"
#include "platform/Platform.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace
{
MP_ReleaseFunction g_exitHooks[4] = {nullptr, nullptr, nullptr, nullptr};

void runExitHook(MP_ExitHook hook)
{
    MP_ReleaseFunction release = g_exitHooks[static_cast<int>(hook)];
    if (release)
        release();
}

// Step 13: the 80 x 80 colour wheel of the position picker.
void buildColorWheel()
{
    const int n = MP_COLORWHEEL_SIZE;
    for (int l = 0; l < n; ++l) {
        for (int m = 0; m < n; ++m) {
            float r, g, b;
            MP_ColorWheelPosToRGB((float)m / (float)n, (float)l / (float)n, &r, &g, &b);
            uint16_t *pixel = MP_ColorWheelImage + ((size_t)l * n + m) * 3;
            pixel[0] = (uint16_t)(r * 65535.0f);
            pixel[1] = (uint16_t)(g * 65535.0f);
            pixel[2] = (uint16_t)(b * 65535.0f);
        }
    }
}

// Step 14: the fractal background of the position picker, rendered with the
// fractal operator's default settings.
int renderPickerBackground()
{
    // MP_Params is 13 kB: keep it off the stack of the caller's thread.
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    MP_Params &p = *params;
    p.p[0][0] = 0.0241f; // iterations 256
    p.p[1][0] = 0.0f;    // zoom 1
    p.p[2][0] = 0.25f;   // colour offset
    p.p[3][0] = 0.25f;   // spread
    p.p[4][0] = 0.5f;    // twirl
    p.p[5][0] = 0.0f;    // one sample per pixel
    p.p[6][0] = 0.5f;    // centre
    p.p[6][1] = 0.5f;
    p.p[7][2] = 0.5f;    // tint
    p.p[7][3] = 0.7f;
    p.p[7][4] = 0.7f;
    p.p[8][0] = 0.0f;    // layer method 0 at 100 %
    p.p[8][1] = 100.0f;
    const int n = MP_PICKER_BACKGROUND_SIZE;
    return MP_calcPixelMandelbrot(n, n, MP_PickerBackground, MP_PickerBackground, 6, 6, &p);
}

// The greyscale job: rows [y_begin, y_end) of the block's images.
struct GreyBlock : KernelJobBlock
{
    const uint16_t *rgb = nullptr;
    uint16_t *grey = nullptr;
    int width = 0;
};
GreyBlock g_greyBlock;

void greyRows(MP_Job job)
{
    const GreyBlock &block = job.blockAs<GreyBlock>();
    const size_t w = (size_t)block.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = block.rgb + (size_t)y * w * 3;
        uint16_t *out = block.grey + (size_t)y * w;
        for (size_t x = 0; x < w; ++x)
            out[x] = (uint16_t)(((unsigned)in[3 * x] + in[3 * x + 1] + in[3 * x + 2]) / 3);
    }
}
} // namespace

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
    MP_UI_SetStencilPreset(1);
    MP_CM_CreateHSVTable();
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
    buildColorWheel();
    return renderPickerBackground();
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
    // then returns everything it keeps to the system.
    MP_releasePreSmoothing();
    runExitHook(MP_ExitHook::WorkMemory);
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

void MP_RGB16toGrey16(const uint16_t *rgb16, uint16_t *grey16, int width, int height)
{
    if (!rgb16 || !grey16 || width <= 0 || height <= 0)
        return;
    g_greyBlock.rgb = rgb16;
    g_greyBlock.grey = grey16;
    g_greyBlock.width = width;
    MP_Job job;
    job.block = &g_greyBlock;
    MP_RunBandsDefault(greyRows, job, height);
}
