// Engine start and shut-down, the system queries the user interface shows,
// and the release hooks of buffers that later subsystems own.
#pragma once

#include <cstdint>

// Start steps whose tables belong to rooms above the runtime (the mask
// engine, the view, the fractal kernel). Each owner registers its builder
// before MP_UI_Init runs (MP_RegisterEngineStartHooks does it for the whole
// engine); MP_UI_Init calls them at fixed places of its order: the stencil
// preset and the colour-module table after the start values, the colour wheel
// and the picker background last. An unregistered step is skipped.
enum class MP_StartHook
{
    StencilPreset,      // stencil matching preset 1
    ColorModuleTable,   // the colour module's HSV table
    ColorWheel,         // the position picker's colour wheel picture
    PickerBackground,   // the position picker's fractal background; its result is MP_UI_Init's
};
using MP_StartFunction = int (*)();
void MP_RegisterStartHook(MP_StartHook hook, MP_StartFunction build);

// Runs once before any other engine call: thread count (limited to 1..64),
// counter start, screen size, the settings' start values and every lookup
// table and picture. `texturePath` is accepted for the caller's convenience
// and read by no engine operation. Returns the result of the fractal render
// (MP_SUCCESS normally; callers ignore it).
int MP_UI_Init(const char *texturePath, int idealThreadCount, int screenWidth, int screenHeight);
// Releases the engine's buffers. The settings keep their values.
void MP_UI_Exit();

// Buffers of later subsystems that MP_UI_Exit frees at fixed places of its
// order. The owner registers its release function when it first allocates
// (registering again replaces the function); a slot without a function is
// skipped. The create-mask slot is followed by the line
// "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n" at debug level 1 either way.
enum class MP_ExitHook
{
    AutoAdaptBuffers,   // the selective painter's two auto-adapt buffers
    PreviewLabel,       // the brush-stamp picture of the preview label
    CreateMaskBuffer,   // the create-mask buffer (width 0, height -1 after)
};
using MP_ReleaseFunction = void (*)();
void MP_RegisterExitHook(MP_ExitHook hook, MP_ReleaseFunction release);

// Physical memory in MB (2^20 bytes); available is raised to 1024 when
// smaller. Null outputs are skipped.
void MP_GetMemoryStatus(float *totalMB, float *availableMB);
// Size and free space of the disk that holds `path`, in MB (2^20 bytes);
// both -1 on failure. Returns the free MB (0 on failure).
double MP_GetDiskSpace(const char *path, double *totalMB, double *freeMB);
