// The presets dock registered for the main window's dock step, with the
// main window's add-on table as the dock's add-on lookup.
#pragma once

void RegisterProgramPresetsDock();
