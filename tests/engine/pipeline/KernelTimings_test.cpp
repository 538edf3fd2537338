// Kernel timings: kernel.ini (keys, start counter, flags read back), the
// speed decision per kernel and the measurement sequence, with the processor
// side and the stopwatch replaced: a recorder runs the kernels and a virtual
// clock advances by the time each run is said to take. No real timing.
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/KernelSettings.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/pipeline/OpenCLStart.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "platform/SettingsFolder.h"
#include "tests/engine/pipeline/FakeOpenCLFixture.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace KernelTimings_test
{
namespace
{

// The 14 flag keys in the order kernel.ini lists them.
const char *const kFlagKeys[MP_KERNEL_FORCECPU_COUNT] = {
    "forceCPU_MP_calcPixelReExposePicture",      "forceCPU_MP_calcPixelSyntheticExposePicture",
    "forceCPU_MP_calcPixelColorIntensity",       "forceCPU_MP_calcPixelDeNoiseMedian",
    "forceCPU_MP_calcPixelSharpen",              "forceCPU_MP_calcPixelColorSpaceConversion",
    "forceCPU_MP_calcPixelDeNoiseLumHD",         "forceCPU_MP_calcPixelHDLumSharpen",
    "forceCPU_MP_calcPixelHDRlumentropy",        "forceCPU_MP_calcPixelHDRlumrgb",
    "forceCPU_MP_calcPixelHDRlinear",            "forceCPU_MP_calcPixelHDRloglinear",
    "forceCPU_MP_calcPixelHDRquadriclinear",     "forceCPU_MP_calcPixelHDRsatlig",
};

// The file, the flags and the counter are reset together because the two globals outlive a test in
// the same process, and a file left behind would supply the next test's answers. A missing file is
// fine here, as the result of the removal is ignored.
void ResetKernelTimings()
{
    QFile::remove(MP_KernelSettingsPath());
    std::fill(std::begin(MP_KernelForceCPU), std::end(MP_KernelForceCPU), 0);
    MP_KernelStartCounter = 0;
}

// kernel.ini with the given lines below "[General]".
void WriteKernelIni(const std::string &lines)
{
    // QFile creates the file but not its parent folders, so the folder has to exist first.
    QDir().mkpath(platform::SettingsFolder());
    QFile file(MP_KernelSettingsPath());
    // A fatal assertion in a helper leaves only the helper. A calling test would run on without
    // the file and then fail on its own checks.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes reach the disk when `file` goes out of scope, so a caller can read the file as
    // soon as this function returns.
    file.write(("[General]\n" + lines).c_str());
}

// The value of `key` as the file's bytes hold it. A QSettings object in
// this process could answer from its cache of a write that never reached
// the file.
QVariant IniValue(const char *key)
{
    // An unreadable file and a missing key both give an invalid QVariant, whose toInt() is 0. An
    // expected counter of 0 therefore does not prove by itself that the key was written.
    QFile file(MP_KernelSettingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The '=' belongs to the prefix, so a key that merely begins with `key` does not match.
    const QByteArray prefix = QByteArray(key) + '=';
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(prefix))
            return QString::fromLatin1(line.mid(prefix.size()).trimmed());
    return {};
}

// --- Virtual clock and processor recorder ---------------------------------
double g_now = 0.0;                   // ms
// A run past the end of this list takes no time, so a test gives costs only as far as it needs
// them.
std::vector<double> g_runCosts;       // ms each processor run takes, in call order
// Scripted answers take priority over g_now. Reading past their end throws from at(), so one clock
// call too many fails the test instead of returning a made-up time.
std::vector<double> g_clockReadings;  // when not empty: the clock's answers in order
size_t g_clockRead = 0;

struct SRun
{
    std::string name;
    int width;
    int height;
    // The forced mode and the debug level are sampled during the run, because the measuring code
    // changes both and puts them back before the test could look at them.
    int forcedMode;
    int debugLevel;
    // A copy of the record, not the caller's pointer: the measurement changes its parameters
    // between runs, and a pointer would show the last state for all of them.
    std::shared_ptr<MP_Params> params;
    uint16_t maxValue;
};
std::vector<SRun> g_runs;

double VirtualClock()
{
    if (!g_clockReadings.empty())
        return g_clockReadings.at(g_clockRead++);
    return g_now;
}

// Stands in for the processor side of a kernel run. It computes no image; it notes the call and
// moves g_now on by the scripted cost, so the manager's clock readings before and after the run
// differ by exactly that cost. The source must hold width * height * 3 samples, as all of them are
// read for the maximum.
int RecordRun(const char *name, int width, int height, uint16_t *source, uint16_t *, int, int, MP_Params *params,
              int, float, float)
{
    // The index is taken before the push, so the first run uses g_runCosts[0].
    const size_t index = g_runs.size();
    g_runs.push_back({name, width, height, MP_UI_GetCalcForceMode(), MP_UI_GetDebugLevel(),
                      std::make_shared<MP_Params>(*params),
                      *std::max_element(source, source + size_t(width) * height * 3)});
    if (index < g_runCosts.size())
        g_now += g_runCosts[index];
    return 0;
}

class KernelTimingsTest : public ::testing::Test
{
protected:
    // The old manager goes before the hooks are set, because they are installed on the object that
    // instance() returns. Hooks set before destroyInstance() would sit on the discarded one.
    void SetUp() override
    {
        MP_ResetEngineSettings();
        ResetKernelTimings();
        OpenCLManager::destroyInstance();
        g_now = 0.0;
        g_runCosts.clear();
        g_clockReadings.clear();
        g_clockRead = 0;
        g_runs.clear();
        // No run time is loaded: every run goes to the recorder.
        OpenCLManager::instance()->setProcessorRun(&RecordRun);
        OpenCLManager::instance()->setClock(&VirtualClock);
    }
    // Dropping the manager also ends the use of the recorder and the virtual clock, so later tests
    // in this process do not run on them.
    void TearDown() override
    {
        OpenCLManager::destroyInstance();
        ResetKernelTimings();
        MP_ResetEngineSettings();
    }
};

// For tests that go through the fake OpenCL library. The recorder is not installed here; each test
// sets it on its own manager once that exists. VirtualClock is not installed either, so these
// tests check the sequence, the counter and the device buffers, and not which flags come out.
class KernelTimingsStartTest : public FakeOpenCLTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the timings are reset while its
        // environment is in place.
        FakeOpenCLTest::SetUp();
        ResetKernelTimings();
        g_runs.clear();
        g_runCosts.clear();
        g_clockReadings.clear();
    }
    void TearDown() override
    {
        ResetKernelTimings();
        FakeOpenCLTest::TearDown();
    }
};

} // namespace

TEST_F(KernelTimingsTest, FirstStartWritesTheCounterAndAllFlags)
{
    EXPECT_FALSE(readKernelSettings()) << "no file: a measurement is due";
    EXPECT_EQ(MP_KernelStartCounter, 0);
    // An uneven pattern (1, 6 and 7 set) makes a swapped or shifted key visible in the comparison
    // below, which all zeros would not.
    MP_KernelForceCPU[1] = 1;
    MP_KernelForceCPU[6] = MP_KernelForceCPU[7] = 1;
    ASSERT_TRUE(writeKernelSettings());

    ASSERT_TRUE(QFile::exists(QDir(QString::fromStdString(testsupport::TestHomeFolder()))
                                  .absoluteFilePath(QStringLiteral("Vornel Qel/kernel.ini"))));
    QSettings ini(MP_KernelSettingsPath(), QSettings::IniFormat);
    // One start counter plus the 14 flags.
    EXPECT_EQ(ini.allKeys().size(), 15);
    EXPECT_EQ(ini.value(QStringLiteral("forceCPU_MP_loaded")).toString(), QStringLiteral("0"));
    for (int flag = 0; flag < MP_KERNEL_FORCECPU_COUNT; ++flag) {
        SCOPED_TRACE(kFlagKeys[flag]);
        EXPECT_EQ(ini.value(QLatin1String(kFlagKeys[flag])).toString(), QString::number(MP_KernelForceCPU[flag]));
    }
}

TEST_F(KernelTimingsTest, StartCounterAndFlagsReadBack)
{
    // One kernel.ini and what reading it must leave behind. Memory and file are listed apart
    // because they differ when a measurement is due: with 19 in the file the read returns false,
    // memory holds 0 and the file keeps 19 until writeKernelSettings() stores the new result.
    struct Case
    {
        const char *why;
        std::string lines;
        bool taken;
        int counter;       // in memory afterwards
        int fileCounter;   // in the file afterwards
        // Only the first eight flags are listed, since the six HDR flags are expected to be 0 in
        // every case.
        std::array<int, 8> flags;
    };
    // The 7 checks that a non-zero value is read as 1, not copied. HDRlinear is flag 10, so its 1
    // in the file must still give 0 in memory.
    const std::string flagLines = "forceCPU_MP_calcPixelReExposePicture=1\n"
                                  "forceCPU_MP_calcPixelColorIntensity=7\n"
                                  "forceCPU_MP_calcPixelDeNoiseLumHD=1\n"
                                  "forceCPU_MP_calcPixelHDLumSharpen=1\n"
                                  "forceCPU_MP_calcPixelHDRlinear=1\n";
    const Case cases[] = {
        {"18: a start without measurement that stores 19", "forceCPU_MP_loaded=18\n" + flagLines, true, 19, 19,
         {1, 0, 1, 0, 0, 0, 1, 1}},
        {"19: the start that would reach 20 measures", "forceCPU_MP_loaded=19\n" + flagLines, false, 0, 19,
         {0, 0, 0, 0, 0, 0, 0, 0}},
        {"missing counter counts as 0", flagLines, true, 1, 1, {1, 0, 1, 0, 0, 0, 1, 1}},
        {"a counter that is no number counts as 0", "forceCPU_MP_loaded=abc\n", true, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"a negative counter counts as 0", "forceCPU_MP_loaded=-4\n", true, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // The flags must be 0 before each case, or the ones set by the case before could pass for
        // values read from this file.
        ResetKernelTimings();
        WriteKernelIni(c.lines);
        EXPECT_EQ(readKernelSettings(), c.taken);
        EXPECT_EQ(MP_KernelStartCounter, c.counter);
        EXPECT_EQ(IniValue("forceCPU_MP_loaded").toInt(), c.fileCounter);
        for (int flag = 0; flag < 8; ++flag)
            EXPECT_EQ(MP_KernelForceCPU[flag], c.flags[flag]) << kFlagKeys[flag];
        for (int flag = 8; flag < MP_KERNEL_FORCECPU_COUNT; ++flag)
            EXPECT_EQ(MP_KernelForceCPU[flag], 0) << "the HDR flags are never read back";
    }
}

// A kernel.ini that is not a readable regular file gives no timings (they
// are measured again), and reading it never blocks the start.
TEST_F(KernelTimingsTest, KernelIniThatIsNoPlainFileIsMeasuredAgain)
{
    const QString path = MP_KernelSettingsPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    // mkfifo and symlink take the path as bytes in the file system's encoding, not as a QString.
    const std::string native = QFile::encodeName(path).toStdString();
    struct Case
    {
        const char *what;
        std::function<bool()> make;
    };
    // Each `make` needs the path to be free, which the clean-up at the end of the loop provides.
    // The link case matters because opening a link follows it to the FIFO, so looking at the link
    // alone would not reveal what is opened.
    const Case cases[] = {
        {"a folder", [&] { return QDir().mkpath(path); }},
        {"a FIFO", [&] { return mkfifo(native.c_str(), 0600) == 0; }},
        {"a link to a FIFO", [&] {
             const std::string fifo = native + ".fifo";
             return mkfifo(fifo.c_str(), 0600) == 0 && symlink(fifo.c_str(), native.c_str()) == 0;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        // Opening a FIFO for reading waits until somebody opens it for writing. The read runs in
        // its own thread so that such a wait shows up as a timeout instead of hanging the test
        // program.
        auto read = std::async(std::launch::async, [] { return readKernelSettings(); });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Unblock the reader so that the test can end.
            const int fd = open(native.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                close(fd);
            FAIL() << "reading kernel.ini blocked";
        }
        EXPECT_FALSE(read.get());
        // One clean-up serves all three cases: the first call removes the folder, the second the
        // FIFO or the link, the third the link's target.
        QDir(path).removeRecursively();
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".fifo"));
    }
}

TEST_F(KernelTimingsTest, MeasurementOnEveryTwentiethStart)
{
    ASSERT_TRUE(writeKernelSettings()); // after a measurement: counter 0
    // Each read adds one and stores it: the first turns 0 into 1, the nineteenth 18 into 19. The
    // twentieth would reach 20 and asks for a measurement instead, and the write after it starts
    // the cycle again at 0.
    for (int start = 1; start <= 19; ++start) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(readKernelSettings());
        EXPECT_EQ(IniValue("forceCPU_MP_loaded").toInt(), start);
    }
    EXPECT_FALSE(readKernelSettings());
    ASSERT_TRUE(writeKernelSettings());
    EXPECT_EQ(IniValue("forceCPU_MP_loaded").toInt(), 0);
}

// The ratio is (processor time + copy time) / device time, and the processor wins only below 0.98.
// For 90 ms, 5 ms and 100 ms it is 0.95, so the answer is 1; for 94 ms it is 0.99 and the answer
// is 0.
TEST_F(KernelTimingsTest, SpeedDecisionPerKernel)
{
    struct Case
    {
        const char *why;
        double processorMs;
        double copyMs;
        double deviceMs;
        int expected;
        const char *line;
    };
    const Case cases[] = {
        {"ratio exactly 1.0 keeps the device", 95, 5, 100, 0, "K --> GPU: 100.000000 vs CPU: 95.000000\r\n"},
        {"ratio 0.95 sends the kernel to the processor", 90, 5, 100, 1, "K --> CPU: 90.000000 vs GPU: 100.000000\r\n"},
        // 0.98 in double lies below the single-precision threshold 0.9800000190734863.
        {"ratio 0.98 is below the threshold", 93, 5, 100, 1, "K --> CPU: 93.000000 vs GPU: 100.000000\r\n"},
        {"ratio 0.99 keeps the device", 94, 5, 100, 0, "K --> GPU: 100.000000 vs CPU: 94.000000\r\n"},
        {"no measurable device time keeps the device", 0, 0, 0, 0, "K --> GPU: 0.000000 vs CPU: 0.000000\r\n"},
    };
    OpenCLManager *manager = OpenCLManager::instance();
    std::vector<uint16_t> source(8 * 8 * 3, 1), destination(source.size());
    // A level other than 0 is needed to see that the comparison silences its runs and then
    // restores the caller's level.
    MP_UI_SetDebugLevel(2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        g_runs.clear();
        g_clockRead = 0;
        // Four readings: start and end of the processor run, then start and end of the device run.
        // The starts lie far apart, so a difference taken across the wrong pair would be off by
        // thousands of milliseconds.
        g_clockReadings = {1000.0, 1000.0 + c.processorMs, 5000.0, 5000.0 + c.deviceMs};
        MP_Params params{};
        // Neither of the two valid answers, so a result that was never assigned cannot pass.
        int result = -1;
        ::testing::internal::CaptureStdout();
        result = manager->compareKernel("K", 8, 8, source.data(), destination.data(), 6, 6, &params, false, false,
                                        c.copyMs);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(out, c.line) << "only the decision: the runs write no timing lines";
        ASSERT_EQ(g_runs.size(), 2u);
        // The first run is forced onto the processor, the second leaves the choice open. With no
        // run time loaded both end up in the recorder, which is why two runs are seen.
        EXPECT_EQ(g_runs[0].forcedMode, MP_CALCMODE_CPU);
        EXPECT_EQ(g_runs[1].forcedMode, MP_CALCMODE_NONE);
        EXPECT_EQ(g_runs[0].debugLevel, 0);
        EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE) << "the forced mode stays cleared";
        EXPECT_EQ(MP_UI_GetDebugLevel(), 2) << "the caller's debug level comes back";
    }
}

TEST_F(KernelTimingsTest, MeasurementSequenceSetsTheFlags)
{
    // Copy overhead: warm-up, 110 ms with copies, a run that keeps the
    // result on the device, 100 ms without copies: copy time 10 ms. Then a
    // processor run and a device run per kernel.
    g_runCosts = {500, 110, 0, 100,
                  80, 100,  // ReExposePicture: (80 + 10) / 100 = 0.9 -> processor
                  100, 50,  // SyntheticExposePicture: device
                  85, 100,  // ColorIntensity: 0.95 -> processor
                  200, 100, // DeNoiseMedian: device
                  50, 100,  // Sharpen: processor
                  100, 100, // ColorSpaceConversion: 1.1 -> device
                  10, 100}; // DeNoiseLumHD: processor, and so HDLumSharpen
    // Unequal weights that a float holds exactly, so the checks on lumr and lumg below can compare
    // for equality and would notice swapped channels.
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    ::testing::internal::CaptureStdout();
    OpenCLManager::instance()->compareKernelSpeeds();
    const std::string out = ::testing::internal::GetCapturedStdout();

    // From the costs above: Sharpen gives (50 + 10) / 100 = 0.6 and DeNoiseLumHD (10 + 10) / 100 =
    // 0.2, both for the processor, while DeNoiseMedian gives (200 + 10) / 100 = 2.1. Flag 7
    // repeats flag 6 without a run of its own. The six HDR flags are not measured and stay 0.
    const std::array<int, MP_KERNEL_FORCECPU_COUNT> expected = {1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    for (int flag = 0; flag < MP_KERNEL_FORCECPU_COUNT; ++flag)
        EXPECT_EQ(MP_KernelForceCPU[flag], expected[flag]) << kFlagKeys[flag];
    EXPECT_NE(out.find("Checking kernel specific execution speeds\r\nCalulating GPU buffer copy time ...\r\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Time with Buffercopy: 110.000000\r\nTime without Buffercopy: 100.000000\r\n"
                       "Time Buffercopy: 10.000000\r\n"),
              std::string::npos)
        << out;
    // The sum of all costs: 710 ms for the four copy-time runs and 1275 ms for the seven kernel
    // pairs.
    EXPECT_NE(out.find("compareKernelSpeeds: 1985.000000 ms\r\n"), std::string::npos) << out;

    // The kernels, sizes and parameters of each run.
    const char *const order[] = {"MP_calcPixelReExposePicture",    "MP_calcPixelSyntheticExposePicture",
                                 "MP_calcPixelColorIntensity",     "MP_calcPixelDeNoiseMedian",
                                 "MP_calcPixelSharpen",            "MP_calcPixelColorSpaceConversion",
                                 "MP_calcPixelDeNoiseLumHD"};
    // Four runs for the copy time and two for each of the seven kernels. This check is fatal
    // because the fixed indices below reach up to 17.
    ASSERT_EQ(g_runs.size(), 18u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g_runs[i].name, "MP_calcPixelColorIntensity");
        EXPECT_EQ(g_runs[i].params->p[1][10], 1.0f) << "the identity curve of the standard parameters";
    }
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(order[k]);
        for (int r = 0; r < 2; ++r) {
            // The pairs follow the four copy-time runs: kernel k has its processor run at 4 + 2k
            // and its device run right after it, so DeNoiseLumHD (k = 6) has 16 and 17.
            const SRun &run = g_runs[4 + 2 * k + r];
            EXPECT_EQ(run.name, order[k]);
            EXPECT_EQ(run.width, k == 6 ? 500 : 700);
            EXPECT_EQ(run.height, run.width);
            EXPECT_EQ(run.forcedMode, r == 0 ? MP_CALCMODE_CPU : MP_CALCMODE_NONE);
        }
    }
    const MP_Params &first = *g_runs[0].params;
    EXPECT_EQ(first.lumr, 0.25f);
    EXPECT_EQ(first.lumg, 0.5f);
    EXPECT_EQ(first.lummin, 0.1f);
    EXPECT_EQ(first.lummax, 0.9f);
    EXPECT_EQ(first.previewscalingfactor, 1.0f);
    EXPECT_EQ(first.kernel_exponent, MP_UI_GetKernelExponent());
    EXPECT_EQ(first.loopstep, MP_UI_GetDetailMode());
    EXPECT_EQ(first.p[0][0], 0.4f);
    EXPECT_EQ(first.p[2][1], 100.0f);
    EXPECT_EQ(first.p[4][1], 100.0f);
    EXPECT_LE(g_runs[0].maxValue, 32766);
    EXPECT_GT(g_runs[0].maxValue, 30000) << "source values spread over 0 .. 32766";
    // Even indices from 4 on are the processor runs: 4 ReExposePicture, 6 SyntheticExposePicture,
    // 8 ColorIntensity, 10 DeNoiseMedian, 12 Sharpen, 14 ColorSpaceConversion and 16 DeNoiseLumHD.
    // The checks also pin down which values carry over from one kernel to the next and where the
    // record is filled afresh.
    const MP_Params &reExpose = *g_runs[4].params;
    EXPECT_EQ(reExpose.p[0][0], 0.5f);
    EXPECT_EQ(reExpose.p[1][0], 0.5f);
    const MP_Params &synthetic = *g_runs[6].params;
    EXPECT_EQ(synthetic.p[0][0], 0.4f);
    EXPECT_EQ(synthetic.p[1][0], 0.5f) << "left from the run before";
    EXPECT_EQ(g_runs[8].params->p[1][0], 0.0f) << "the standard parameters again";
    EXPECT_EQ(g_runs[10].params->p[0][0], 0.5f);
    EXPECT_EQ(g_runs[12].params->p[0][0], 0.5f);
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(g_runs[14].params->p[0][i], 0.5f);
    const MP_Params &denoise = *g_runs[16].params;
    EXPECT_EQ(denoise.p[1][0], 0.445f);
    EXPECT_EQ(denoise.p[2][11], 1.0f);
    EXPECT_EQ(denoise.p[3][1], 100.0f);
    EXPECT_EQ(denoise.p[4][1], 0.0f);
}

TEST_F(KernelTimingsStartTest, StartMeasuresOnceThenReadsTheAnswers)
{
    const QString check = QDir(QString::fromStdString(testsupport::TestHomeFolder()))
                              .absoluteFilePath(QStringLiteral("timings-ok.sh"));
    {
        QFile script(check);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\nexit 0\n");
        // The script must be closed before it is run: Linux refuses to execute a file that is
        // still open for writing.
        script.close();
        // A newly written file has no execute permission, and the start runs this script as its
        // check program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    SOpenCLStartOptions options;
    options.checkProgram = check;
    options.libraryFileName = QStringLiteral(VORNEL_FAKE_OPENCL_PATH);

    // Two program starts in a row. The manager is new each time, but kernel.ini stays, so the
    // first pass finds no file and measures, and the second reads the answers and raises the
    // counter to 1.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        OpenCLManager::destroyInstance();
        // This has to come before MP_StartOpenCL, because the measurement happens inside that
        // call.
        OpenCLManager::instance()->setProcessorRun(&RecordRun);
        // A value the start must replace. Seeing 8192 in both passes shows that the pack size is
        // worked out on every start, not only on one that measures.
        MP_UI_SetMaxPixelPerKernelPack(1);
        int flag = -1;
        const std::string out = capture([&] { flag = MP_StartOpenCL(options); });
        ASSERT_EQ(flag, 0) << out;
        EXPECT_EQ(out.find("Checking kernel specific execution speeds") != std::string::npos, start == 0) << out;
        EXPECT_EQ(IniValue("forceCPU_MP_loaded").toInt(), start) << "0 after the measurement, then 1";
        EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 8192);
        EXPECT_NE(out.find("Calculating PixelPerKernelPack\r\nMaxPixelPerKernelPack: 8192\r\n"), std::string::npos)
            << out;
    }

    // A failed start measures nothing and leaves the pack size alone.
    ResetKernelTimings();
    OpenCLManager::destroyInstance();
    MP_UI_SetMaxPixelPerKernelPack(1);
    options.checkProgram = QStringLiteral("/nonexistent/OpenCLCheck");
    capture([&] { EXPECT_EQ(MP_StartOpenCL(options), -1); });
    // The file was removed just before this start, so its absence shows that the failed start
    // wrote nothing.
    EXPECT_FALSE(QFile::exists(MP_KernelSettingsPath()));
    EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 1);
}

TEST_F(KernelTimingsStartTest, MeasurementLeavesNoImageOnTheDevice)
{
    // The measurement's runs keep their results on the device (readBack
    // clear) and its host buffers are freed at the end. A device copy left
    // behind would be taken by the next run with upload clear of an image of
    // the same size, or read back over that run's source.
    OpenCLManager *manager = loadedManager();
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    capture([&] {
        manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
        EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), 0);
    });
    // Only the processor side is replaced. Runs that are not forced onto the processor still reach
    // the fake device and show up in its launches.
    manager->setProcessorRun(&RecordRun);
    capture([&] { manager->compareKernelSpeeds(); });
    // Without a launch there would be no device buffers, and the two checks below would hold
    // without proving anything.
    ASSERT_FALSE(m_pFake->launches.empty()) << "some measurement runs went to the device";
    EXPECT_FALSE(manager->deviceHoldsImage());
    EXPECT_EQ(m_pFake->releasedBuffers.size(), m_pFake->buffers.size()) << "every device buffer is given back";
}

} // namespace KernelTimings_test
