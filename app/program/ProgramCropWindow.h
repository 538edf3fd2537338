// The crop window in the program: made once with the main window under the
// object name "crop_window" and run by the main window through the crop
// seam.
#pragma once

// Registers its maker with the main window's dialogs and installs its Show.
void RegisterProgramCropWindow();
