// The plug-in deliverable as a host uses it: loaded from its file, called
// with each selector through the in-memory test host, starting the stand-in
// program on the hand-over and taking its result back.
#include "platform/filterhost/TestHost.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace PluginMain_test
{
using namespace filterhost;

namespace
{

std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

int OpenDescriptors()
{
    int count = 0;
    if (DIR *listing = opendir("/proc/self/fd")) {
        while (readdir(listing) != nullptr)
            ++count;
        closedir(listing);
    }
    return count;
}

bool Exists(const std::string &path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

// Handle procedures that count what the plug-in asks of them.
int g_newCalls = 0;
int g_locks = 0;
int g_unlocks = 0;
Handle NewHandle(int32_t size)
{
    ++g_newCalls;
    return std::calloc(1, static_cast<size_t>(size));
}
void *LockHandle(Handle handle, uint8_t)
{
    ++g_locks;
    return handle;
}
void UnlockHandle(Handle)
{
    ++g_unlocks;
}

class PluginMainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/vornel-pluginmain-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_root = folder;
        // Each test loads its own copy, so it starts from the plug-in's
        // initial state, and never unloads it: the static C++ run time inside
        // keeps a 71 KB exception pool for the life of the module, which a
        // leak check would report, without a name, once the module is gone.
        const std::string copy = m_root + "/plugin.8bf";
        {
            std::ifstream from(VORNEL_PLUGIN_PATH, std::ios::binary);
            std::ofstream to(copy, std::ios::binary);
            to << from.rdbuf();
        }
        m_entry = CTestHost::LoadPlugin(copy, &m_library);
        ASSERT_NE(m_entry, nullptr) << dlerror();
        m_oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
        m_oldTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        setenv("HOME", m_root.c_str(), 1);
        setenv("TMPDIR", m_root.c_str(), 1);
        m_folder = m_root + "/vornelfilter-" + std::to_string(getuid());
        mkdir((m_root + "/Vornel Qel").c_str(), 0700);
        UseProgramFolder(VORNEL_STANDIN_FOLDER);
        g_newCalls = g_locks = g_unlocks = 0;
    }
    void TearDown() override
    {
        std::free(reinterpret_cast<void *>(m_data));
        setenv("HOME", m_oldHome.c_str(), 1);
        if (m_oldTmp.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_oldTmp.c_str(), 1);
        unsetenv("VORNEL_STANDIN_NO_RESULT");
        std::string command = "rm -rf '" + m_root + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    void UseProgramFolder(const std::string &folder) const
    {
        std::ofstream(m_root + "/Vornel Qel/plugin.ini") << "ApplicationPath=" << folder << "\nMaxImages=1\n";
    }

    int16_t Call(int16_t selector, void *record)
    {
        int16_t result = 12345;
        m_entry(selector, record, &m_data, &result);
        return result;
    }

    // prepare, start: what a host does for one filter run.
    int16_t Run(CTestHost &host)
    {
        EXPECT_EQ(Call(kSelectorPrepare, &host.Record()), kNoError);
        const int16_t code = Call(kSelectorStart, &host.Record());
        host.Commit();
        return code;
    }

    PluginMainProc m_entry = nullptr;
    void *m_library = nullptr;
    intptr_t m_data = 0;
    std::string m_root;
    std::string m_folder;
    std::string m_oldHome;
    std::string m_oldTmp;
};

TEST_F(PluginMainTest, TheImageComesBackFromTheProgram)
{
    for (const bool floating : {false, true}) {
        CTestHost host(floating ? kModeRGB96 : kModeRGB48, 30, 4, 3, floating ? 32 : 16);
        for (int x = 0; x < 30; ++x)
            host.SetSample(x, 2, 0, floating ? 0.25 : 32768);
        // Leftovers of an earlier run go; a sub-folder stays.
        mkdir(m_folder.c_str(), 0700);
        mkdir((m_folder + "/kept").c_str(), 0700);
        std::ofstream(m_folder + "/Vornel_Processed.ppm") << "stale";
        std::ofstream(m_folder + "/Vornel_Processed.pfm") << "stale";

        ASSERT_EQ(Run(host), kNoError) << floating;
        const std::string extension = floating ? "pfm" : "ppm";
        EXPECT_TRUE(Exists(m_folder + "/kept"));
        EXPECT_TRUE(Exists(m_folder + "/Vornel." + extension));
        EXPECT_TRUE(Exists(m_folder + "/Vornel_Processed." + extension));
        EXPECT_FALSE(Exists(m_folder + (floating ? "/Vornel_Processed.ppm" : "/Vornel_Processed.pfm")));
        // Inverted by the stand-in.
        EXPECT_EQ(host.Sample(3, 2, 0), floating ? 0.75 : 0.0) << floating;
        EXPECT_EQ(host.Sample(3, 1, 0), floating ? 1.0 : 32768.0) << floating;

        const std::string handOver = ReadAll(m_folder + "/Data.lif");
        int lines = 0;
        for (size_t at = 0; (at = handOver.find("\r\n", at)) != std::string::npos; at += 2)
            ++lines;
        EXPECT_EQ(lines, 13);
        EXPECT_EQ(handOver.compare(0, 5, "<?xml"), 0) << "no byte-order mark";
        EXPECT_NE(handOver.find("<Image0000>Vornel." + extension + "</Image0000>"), std::string::npos);
        EXPECT_NE(handOver.find("<ImportPath>" + m_folder + "</ImportPath>"), std::string::npos);
        // The folder is private to the user.
        struct stat status;
        ASSERT_EQ(lstat(m_folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
}

TEST_F(PluginMainTest, WithoutAResultOrAProgramTheImageStays)
{
    CTestHost host(kModeRGB48, 8, 2, 3, 16);
    host.SetSample(1, 1, 1, 1234);
    setenv("VORNEL_STANDIN_NO_RESULT", "1", 1);
    EXPECT_EQ(Run(host), kNoError) << "a cancel in the program is no error";
    EXPECT_EQ(host.Sample(1, 1, 1), 1234.0);
    unsetenv("VORNEL_STANDIN_NO_RESULT");

    std::remove((m_root + "/Vornel Qel/plugin.ini").c_str());
    CTestHost again(kModeRGB48, 8, 2, 3, 16);
    again.SetSample(1, 1, 1, 1234);
    EXPECT_EQ(Run(again), kProgramError);
    EXPECT_TRUE(Exists(m_folder + "/Vornel.ppm")) << "the export image was written first";
    EXPECT_TRUE(Exists(m_folder + "/Data.lif"));
    EXPECT_EQ(again.Sample(1, 1, 1), 1234.0);

    UseProgramFolder(m_root + "/no such folder");
    EXPECT_EQ(Run(again), kProgramError);
}

TEST_F(PluginMainTest, AFolderWithBlanksReachesTheProgramAsOneArgument)
{
    const std::string folder = m_root + "/program folder";
    mkdir(folder.c_str(), 0700);
    std::ifstream in(std::string(VORNEL_STANDIN_FOLDER) + "/vornel", std::ios::binary);
    std::ofstream(folder + "/vornel", std::ios::binary) << in.rdbuf();
    chmod((folder + "/vornel").c_str(), 0700);
    UseProgramFolder(folder);
    CTestHost host(kModeRGBColor, 4, 1, 3, 8);
    ASSERT_EQ(Run(host), kNoError);
    EXPECT_EQ(ReadAll(m_folder + "/arguments.txt"), "1\n" + m_folder + "/Data.lif");
}

TEST_F(PluginMainTest, SelectorsDoWhatTheHostAsks)
{
    SHandleProcs procs;
    procs.newProc = &NewHandle;
    procs.lockProc = &LockHandle;
    procs.unlockProc = &UnlockHandle;
    CTestHost host(kModeRGB48, 8, 2, 3, 16);
    host.Record().handleProcs = &procs;

    EXPECT_EQ(Call(kSelectorParameters, &host.Record()), kNoError);
    EXPECT_EQ(Call(99, &host.Record()), kNoError);
    const intptr_t state = m_data;
    EXPECT_NE(state, 0);
    EXPECT_EQ(g_newCalls, 1);
    EXPECT_EQ(g_locks, 2);
    EXPECT_EQ(g_unlocks, 2);

    // Finish empties the rectangles.
    host.BigDocument().pluginUsing32BitCoordinates = 1;
    host.BigDocument().inRect32 = SRect32{1, 2, 3, 4};
    EXPECT_EQ(Call(kSelectorContinue, &host.Record()), kNoError);
    EXPECT_EQ(host.BigDocument().inRect32.right, 0);

    CTestHost cmyk(kModeCMYKColor, 8, 2, 4, 8);
    cmyk.Record().handleProcs = &procs;
    EXPECT_EQ(Call(kSelectorPrepare, &cmyk.Record()), kBadModeError);

    // A second run keeps the state of the first.
    CTestHost second(kModeRGB48, 8, 2, 3, 16);
    second.Record().handleProcs = &procs;
    EXPECT_EQ(Run(second), kNoError);
    EXPECT_EQ(m_data, state);
    EXPECT_EQ(g_newCalls, 1);
    EXPECT_EQ(g_locks, g_unlocks);
    std::free(reinterpret_cast<void *>(m_data));
    m_data = 0;

    // About: 0 whatever the user pressed; -50 without the host's window.
    static std::string shown;
    SPlatformData platform;
    SAboutRecord about;
    about.platformData = &platform;
    about.messageProc = [](int32_t kind, const char *text) {
        shown = text;
        return kind == kMessageAbout ? -7 : 0;
    };
    EXPECT_EQ(Call(kSelectorAbout, &about), kNoError);
    EXPECT_EQ(shown.rfind("Vornel Plugin (", 0), 0u) << shown;
    about.platformData = nullptr;
    EXPECT_EQ(Call(kSelectorAbout, &about), kParameterError);

    // Null arguments: nothing happens.
    int16_t result = 77;
    m_entry(kSelectorStart, nullptr, &m_data, &result);
    EXPECT_EQ(result, 77);
}

TEST_F(PluginMainTest, InternalFailuresCleanUpAndTheFirstCodeWins)
{
    const int before = OpenDescriptors();
    CTestHost host(kModeRGB48, 8, 2, 3, 16);
    host.ServeNullData();
    host.BigDocument().inRect32 = SRect32{0, 0, 1, 8};
    EXPECT_EQ(Run(host), -1715);
    EXPECT_EQ(OpenDescriptors(), before) << "no descriptor left open";
    EXPECT_EQ(host.BigDocument().inRect32.bottom, 0) << "rectangles emptied";

    // The host refuses the first chunk: its code stays the result although
    // the later steps (closing, finishing) run.
    CTestHost refusing(kModeRGB48, 8, 2, 3, 16);
    refusing.RefuseRequest(0, -33);
    EXPECT_EQ(Run(refusing), -33);
    EXPECT_FALSE(Exists(m_folder + "/Data.lif")) << "no hand-over after a failed export";
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(PluginMainTest, OnlyTheEntryAndItsPropertiesAreExported)
{
    // dlsym also searches the libraries the module needs (a sanitizer's run
    // time brings the shared C++ library along), so a symbol counts as
    // exported only when it lies in the module itself.
    void *properties = dlsym(m_library, "VornelPluginProperties");
    ASSERT_NE(properties, nullptr);
    Dl_info own{};
    ASSERT_NE(dladdr(properties, &own), 0);
    const auto exportedHere = [&](const char *name) {
        Dl_info where{};
        void *symbol = dlsym(m_library, name);
        return symbol && dladdr(symbol, &where) != 0 && where.dli_fbase == own.dli_fbase;
    };
    EXPECT_FALSE(exportedHere("_Z15ClassifyImagePKN10filterhost13SFilterRecordE"));
    EXPECT_FALSE(exportedHere("_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm"))
        << "the static C++ run time stays inside";
}

} // namespace

} // namespace PluginMain_test
