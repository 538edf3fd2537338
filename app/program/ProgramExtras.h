// The add-on store and the image stacking in the program: the main window
// runs the store's start-up pair and the stacking through the routines
// registered here.
#pragma once

void RegisterProgramExtras();
