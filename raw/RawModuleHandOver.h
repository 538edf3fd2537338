// Where an accepted RAW dialog sends its values: the main window's RAW
// development of the current series. The main window lies above this room,
// so the program's start hands the development in when it makes the dialog.
#pragma once

#include <functional>

struct SRawModuleData;

using RawDevelopmentRunner = std::function<void(const SRawModuleData &values)>;

// Null (an empty function) forgets it.
void SetRawDevelopmentRunner(RawDevelopmentRunner runner);
// Runs the development with `values`; without one set, logs "no RAW development window".
void RunRawDevelopment(const SRawModuleData &values);
