// The name of the program's single-instance channel, also written to the
// start-up log as the program identifier.
#pragma once

#include <QString>

// "VORNEL_PLEXARI_%1_%2_C935FDA1" with the major and minor version.
QString SingleInstanceKey();
