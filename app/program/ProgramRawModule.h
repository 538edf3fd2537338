// The RAW adjustment dialog and the supported-camera list in the program:
// each made once with the main window and opened by its slot (rawModule,
// rawformat).
#pragma once

// Registers their makers (and the dialog's opener) with the main window's
// dialogs.
void RegisterProgramRawModule();
