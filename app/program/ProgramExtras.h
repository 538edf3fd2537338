// The add-on store, the history and the image stacking in the program: the
// main window runs the add-on start-up pair, records history entries, opens
// the history browser and runs the stacking through what is registered here.
#pragma once

void RegisterProgramExtras();
