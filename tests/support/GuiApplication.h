// GUI tests need one QApplication per test program. It is made on first use
// (after main has isolated the home folder) and lives until the process
// ends. Tests run with QT_QPA_PLATFORM=offscreen.
#pragma once

class QApplication;

namespace testsupport
{
QApplication &EnsureGuiApplication();
} // namespace testsupport
