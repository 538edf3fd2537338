// The window's parts whose owners are not built yet: the settings file and
// the small consistency slots. Each is connected where the window's
// construction connects it and logs once per window that it is not built.
#include "raw/HDRRAWDevelopmentWindow.h"

void HDRRAWDevelopmentWindow::LoadSettings(const QString & /*baseName*/) { LogNotBuilt("LoadSettings"); }

void HDRRAWDevelopmentWindow::SaveSettings(const QString & /*baseName*/) { LogNotBuilt("SaveSettings"); }

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected() { LogNotBuilt("alignmentAlgorithmSelected"); }

void HDRRAWDevelopmentWindow::confirmClicked() { LogNotBuilt("confirmClicked"); }

void HDRRAWDevelopmentWindow::imageTypeClicked() { LogNotBuilt("imageTypeClicked"); }

void HDRRAWDevelopmentWindow::deGhostLocalClicked() { LogNotBuilt("deGhostLocalClicked"); }

void HDRRAWDevelopmentWindow::denoiseQualityClicked() { LogNotBuilt("denoiseQualityClicked"); }
