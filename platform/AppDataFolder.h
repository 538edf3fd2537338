// The user's application-data folder, where other programs keep their
// per-user data (plug-in folders of host editors among them).
#pragma once

#include <QString>

namespace platform
{

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; not
// created. A null string when the home folder is unknown.
QString AppDataFolder();

} // namespace platform
