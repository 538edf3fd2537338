// The add-on store in the program: the main window runs its start-up pair
// through the routines registered here.
#pragma once

void RegisterProgramExtras();
