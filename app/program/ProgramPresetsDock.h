// The presets dock registered for the main window's dock step, with the
// main window's add-on table as the dock's add-on lookup, and the preset
// combiner for the main window's presetCombineClicked.
#pragma once

void RegisterProgramPresetsDock();

struct SProjectResetHooks;
// The presets dock's parts of the new-project reset: wait for its previews,
// empty its search, read every preset again, clear every picture.
void AddPresetsDockResetHooks(SProjectResetHooks &hooks);
