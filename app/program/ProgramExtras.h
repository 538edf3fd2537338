// The add-on store and the history in the program: the main window runs the
// add-on start-up pair, records history entries and opens the history
// browser through what is registered here.
#pragma once

void RegisterProgramExtras();
