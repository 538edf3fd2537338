// kernel.ini in the settings folder: the answers of the kernel timings (the
// force-CPU flags of KernelRegistry.h) and the count of program starts since
// they were measured. All keys sit in the INI file's general section:
// "forceCPU_MP_loaded" (the start counter) and "forceCPU_" + kernel name for
// each of the 14 flags, written as integers.
#pragma once

#include <QString>

// Starts since the last measurement; 0 at program start.
extern int MP_KernelStartCounter;

// A new measurement is due on the start that would bring the counter to this.
constexpr unsigned MP_KERNEL_MEASURE_INTERVAL = 20;

// Absolute path of kernel.ini.
QString MP_KernelSettingsPath();

// True when the stored flags were taken over (the first eight flags, missing
// keys as 0, and the advanced counter written back); false when a new
// measurement is due: no file, or the counter would reach 20 (it becomes 0
// and no flag is read).
bool readKernelSettings();

// Writes the counter and the 14 flags (creating the settings folder when
// needed). False when the file could not be written; the old file then stays.
bool writeKernelSettings();
