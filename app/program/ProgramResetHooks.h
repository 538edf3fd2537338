// The project reset's hooks into the docks, the image view and the tool
// windows the program builds; set before the main window is made.
#pragma once

void RegisterProgramResetHooks();
