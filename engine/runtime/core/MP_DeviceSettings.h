// Calculation device, thread count and memory limits of the engine, and the
// reset of every setting. Settings are plain process-wide values behind these
// accessors, without a lock: a value is written by the thread that owns the
// feature and read by whatever engine operation runs next. Setters store
// their argument unchanged unless the comment names a rule. "Before init" is
// the value until MP_UI_Init runs.
#pragma once

// Calculation device of the kernel runner.
enum MP_CalcMode : int
{
    MP_CALCMODE_NONE = 0,
    MP_CALCMODE_CPU = 1,
    MP_CALCMODE_OPENCL_CPU = 2,
    MP_CALCMODE_OPENCL_GPU = 3,
};

// Back to the values before MP_UI_Init (every setting, the random streams and
// the alignment values). For tests and the engine's own start.
void MP_ResetEngineSettings();

// --- Calculation device and limits -----------------------------------------
// Mode 1 -> 1; 2 -> 2 when mode 2 has a positive maximum allocation, else 1;
// 3 -> 3, else 2, else 1 by the same test; any other value changes nothing.
void MP_UI_SetCalcMode(int mode);
MP_CalcMode MP_UI_GetCalcMode();
void MP_UI_SetCalcForceMode(int mode); // MP_CALCMODE_NONE or MP_CALCMODE_CPU
int MP_UI_GetCalcForceMode();
// 64 before init, 1..64 afterwards. The setter (limits to 1..64) is used by
// engine start-up and by tests that compare thread counts.
int MP_UI_GetThreadCount();
void MP_UI_SetThreadCount(int count);
// Largest single device allocation in bytes, per MP_CalcMode (modes outside
// 0..3 are ignored / read 0).
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int mode);
// Largest allocation / 12 bytes per float RGB pixel / 1 000 000.
double MP_UI_GetDeviceMaxMegapixels(int mode);
void MP_UI_SetMaxPixelPerKernelPack(int pixels);
int MP_UI_GetMaxPixelPerKernelPack();
int MP_UI_GetScreenWidth();
int MP_UI_GetScreenHeight();
