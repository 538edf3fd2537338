// The add-on store and the history store in the program: the main window
// runs the add-on start-up pair and records history entries through the
// routines registered here.
#pragma once

void RegisterProgramExtras();
