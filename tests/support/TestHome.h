// Every test program runs with HOME and the XDG folders pointed at a fresh
// temporary folder, set before any test or static object reads them, so that
// nothing a test does can touch the real home folder.
#pragma once

#include <string>

namespace testsupport
{
// The temporary home folder of this test program.
const std::string &TestHomeFolder();
// Points HOME and the XDG folders at a new temporary folder (called by main).
void IsolateHome();
// Removes the temporary home folder (called by main at exit).
void RemoveTestHome();
} // namespace testsupport
