/*
 * Creates a throwaway home folder and points the environment at it, keeping its path in one shared
 * string that is empty until the folder exists and that removal reads.
 */
#include "tests/support/TestHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testsupport
{
namespace
{
std::string g_home;
}

const std::string &TestHomeFolder()
{
    return g_home;
}

void IsolateHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vornel-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern must be writable and afterwards
    // holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary home folder");
    g_home = pattern;
    const std::filesystem::path home(g_home);
    for (const char *sub : {".config", ".local/share", ".cache", "runtime"})
        std::filesystem::create_directories(home / sub);
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    setenv("HOME", g_home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    // The final 0 keeps a platform the caller has already set, while the folders above are
    // overwritten.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

void RemoveTestHome()
{
    if (g_home.empty())
        return;
    // A failed removal is ignored, so it cannot change the tests' result.
    std::error_code ignored;
    std::filesystem::remove_all(g_home, ignored);
}
} // namespace testsupport
