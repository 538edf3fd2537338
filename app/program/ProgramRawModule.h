// The RAW adjustment dialog in the program: made once with the main window
// and opened by its rawModule slot.
#pragma once

// Registers the dialog's maker and opener with the main window's dialogs.
void RegisterProgramRawModule();
