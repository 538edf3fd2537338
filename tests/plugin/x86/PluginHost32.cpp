// A 32-bit host for the 32-bit plug-in: loads it as a host does and runs the
// selectors and one filter run with the stand-in program. No test framework
// exists for 32 bits here, so it counts its own checks and ends with the
// plain "N passed, N failed" line.
#include "platform/filterhost/TestHost.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace filterhost;

namespace
{

int g_passed = 0;
int g_failed = 0;

// Counts a failure and carries on, so main must return by itself where the next step cannot work,
// as with a null entry.
void Check(bool condition, const char *what)
{
    if (condition) {
        ++g_passed;
    } else {
        ++g_failed;
        std::printf("FAILED: %s\n", what);
    }
}

std::string g_shown;

int32_t Show(int32_t, const char *text)
{
    g_shown = text;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Exit code 2 means the run could not be set up, 1 that a check failed.
    if (argc < 3) {
        std::printf("usage: %s plugin.8bf standin-folder\n", argv[0]);
        return 2;
    }
    void *library = nullptr;
    const PluginMainProc entry = CTestHost::LoadPlugin(argv[1], &library);
    Check(entry != nullptr, "the plug-in loads and exports PluginMain");
    if (entry == nullptr) {
        std::printf("%d passed, %d failed\n", g_passed, g_failed);
        return 1;
    }
    char root[] = "/tmp/vornel-plugin32-XXXXXX";
    if (mkdtemp(root) == nullptr)
        return 2;
    // Redirected before the first call into the plug-in, so that its settings and the hand-over
    // stay inside the temporary folder.
    setenv("HOME", root, 1);
    setenv("TMPDIR", root, 1);
    mkdir((std::string(root) + "/Vornel Qel").c_str(), 0700);
    std::ofstream(std::string(root) + "/Vornel Qel/plugin.ini") << "ApplicationPath=" << argv[2] << "\nMaxImages=1\n";

    // Holds the plug-in's state between calls: it starts at 0, goes unchanged into each call and
    // is freed once at the end.
    intptr_t data = 0;
    // Starts at 1, so a first call that never writes its result fails the check for 0.
    int16_t result = 1;
    SPlatformData platform;
    SAboutRecord about;
    about.platformData = &platform;
    about.messageProc = &Show;
    entry(kSelectorAbout, &about, &data, &result);
    Check(result == 0 && g_shown.rfind("Vornel Plugin (32-Bit) v1.01", 0) == 0, "the 32-bit about text");

    CTestHost cmyk(kModeCMYKColor, 4, 4, 4, 8);
    entry(kSelectorPrepare, &cmyk.Record(), &data, &result);
    Check(result == kBadModeError, "prepare refuses CMYK");

    // The width of 1200 exceeds the 1000 pixels a converter takes at once, so a row splits into
    // 1000 and 200. The sample at x = 1100 lies in the second chunk.
    CTestHost host(kModeRGBColor, 1200, 3, 3, 8);
    host.SetSample(1100, 2, 1, 200);
    entry(kSelectorParameters, &host.Record(), &data, &result);
    Check(result == 0, "parameters");
    entry(kSelectorPrepare, &host.Record(), &data, &result);
    Check(result == 0, "prepare on RGB");
    entry(kSelectorStart, &host.Record(), &data, &result);
    host.Commit();
    if (result != 0)
        std::printf("run result %d\n", result);
    Check(result == 0, "a whole run");
    Check(host.Sample(1100, 2, 1) == 55.0 && host.Sample(0, 0, 0) == 255.0, "the image came back inverted");
    // 3 rows x 2 chunks x 2 directions make 12 requests.
    Check(host.Requests().size() == 12, "two chunks a row each way");

    // Without the settings file the plug-in cannot find the program, so the same image and state
    // must now give an error.
    std::remove((std::string(root) + "/Vornel Qel/plugin.ini").c_str());
    entry(kSelectorStart, &host.Record(), &data, &result);
    Check(result == kProgramError, "no plugin.ini");

    std::free(reinterpret_cast<void *>(data));
    const std::string cleanup = std::string("rm -rf '") + root + "'";
    if (std::system(cleanup.c_str()) != 0)
        std::printf("could not remove %s\n", root);
    std::printf("%d passed, %d failed\n", g_passed, g_failed);
    return g_failed == 0 ? 0 : 1;
}
