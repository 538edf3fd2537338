// The docks of the main window, registered before it is built: the program
// links every room, so it is the one place that may name both the main
// window's dock step and the docks themselves.
#pragma once

void RegisterProgramDocks();
