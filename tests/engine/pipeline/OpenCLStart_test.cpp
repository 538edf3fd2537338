// The OpenCL part of the program start: the check program, the forced
// processor mode on any failure, and the limits it leaves behind.
#include "engine/pipeline/OpenCLDeviceKind.h"
#include "engine/pipeline/OpenCLStart.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "tests/engine/pipeline/FakeOpenCLFixture.h"
#include "tests/engine/pipeline/OpenCLTestDevice.h"
#include "tests/support/TestHome.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>

namespace OpenCLStart_test
{
namespace
{

// A shell script in the test home, made executable; returns its absolute path.
QString writeScript(const char *name, const char *body)
{
    // The name is the file name inside the test home, so a second call with the same name (two
    // tests write "ok.sh") replaces the first script.
    const QString path = QString::fromStdString(testsupport::TestHomeFolder()) + QLatin1Char('/') + name;
    QFile file(path);
    // EXPECT rather than ASSERT, because a fatal gtest assertion can only be used in a function
    // returning void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#!/bin/sh\n");
    file.write(body);
    // Closing flushes the buffered text, so the script is complete on disk before a test starts
    // it.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Pairs the given check program with the fake OpenCL library, so a start does not depend on the
// machine's own run time. Tests that need another library or an already started check change the
// returned options.
SOpenCLStartOptions fakeStart(const QString &checkProgram)
{
    SOpenCLStartOptions options;
    options.checkProgram = checkProgram;
    options.libraryFileName = QStringLiteral(VORNEL_FAKE_OPENCL_PATH);
    return options;
}

// Sets an environment variable for the lifetime of the object. The destructor removes the variable
// instead of restoring an earlier value, so a value set outside the test is gone afterwards. Only
// the pointer to the name is kept, so the name must outlive the object; a literal or a constant
// does.
class ScopedEnv
{
public:
    ScopedEnv(const char *name, const char *value) : m_name(name) { qputenv(name, value); }
    ~ScopedEnv() { qunsetenv(m_name); }

private:
    const char *m_name;
};

} // namespace

TEST(OpenCLCheckRun, ExitCodesOfTheCheckProgram)
{
    struct Case
    {
        const char *why;
        QString program;
        int timeoutMs;
        int expected;
    };
    // Two negative results are kept apart: -1 for a program that started but crashed or ran out of
    // time, -2 for one that was not started. In the hang case "exec" replaces the shell with
    // sleep, so stopping the process stops the sleep itself and no child is left; 300 ms against
    // 60 s makes the timeout certain to come first.
    const Case cases[] = {
        {"exit code passes through", writeScript("exit0.sh", "exit 0\n"), 10000, 0},
        {"non-zero exit code", writeScript("exit3.sh", "exit 3\n"), 10000, 3},
        {"a crash is -1", writeScript("crash.sh", "kill -SEGV $$\n"), 10000, -1},
        {"a hang is stopped and counts -1", writeScript("hang.sh", "exec sleep 60\n"), 300, -1},
        {"missing program", QStringLiteral("/nonexistent/OpenCLCheck"), 10000, -2},
        {"a bare name is never looked up on PATH", QStringLiteral("true"), 10000, -2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(MP_RunOpenCLCheck(c.program, c.timeoutMs), c.expected);
    }
}

TEST_F(FakeOpenCLTest, StartTakesTheAnswerOfACheckStartedEarlier)
{
    // The program starts the check before the engine and hands it to the
    // OpenCL start; the check's messages go to the start log, before its
    // exit code, instead of to the console.
    const QString check = writeScript("early.sh", "echo 'no device here' >&2\necho second line\nexit 4\n");
    COpenCLCheckRun early(check, 10000);
    // This path could only give -2, so the 4 expected in the log proves that the answer came from
    // the run started earlier.
    SOpenCLStartOptions options = fakeStart(QStringLiteral("/nonexistent/NeverStarted"));
    // Only a pointer is handed over, so the run has to stay alive until the start has returned.
    options.startedCheck = &early;
    int flag = 0;
    const std::string out = capture([&] { flag = MP_StartOpenCL(options); });
    EXPECT_EQ(flag, -1);
    // One contiguous string checks three things together: both output streams are logged, their
    // line ends become "\r\n", and the exit code follows the messages.
    EXPECT_NE(out.find("no device here\r\nsecond line\r\nOpenCLCheck.exe = 4\r\n"), std::string::npos) << out;
    EXPECT_EQ(early.Result(), 4) << "asked again, the same answer";

    // A check that is never asked is stopped with its run, not left behind.
    const QString hang = writeScript("early-hang.sh", "exec sleep 60\n");
    // The clock covers both construction and destruction of the run. Script and timeout both last
    // 60 s, so finishing below 10 s is possible only if the destructor ends the process instead of
    // waiting for it.
    QElapsedTimer clock;
    clock.start();
    {
        COpenCLCheckRun unasked(hang, 60000);
    }
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST(OpenCLCheckRun, CheckProgramOnlyFromAnAbsoluteProgramFolder)
{
    // A relative or empty program folder would resolve against the current
    // working folder and start whatever "OpenCLCheck" lies there.
    struct Case
    {
        const char *why;
        QString folder;
        QString expected;
    };
    const Case cases[] = {
        {"the program's own folder", QStringLiteral("/opt/vornel/bin"), QStringLiteral("/opt/vornel/bin/OpenCLCheck")},
        {"no folder known", QString(), QString()},
        {"a relative folder", QStringLiteral("bin"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const SOpenCLStartOptions options = MP_DefaultOpenCLStartOptions(c.folder);
        EXPECT_EQ(options.checkProgram, c.expected);
        // A rejected folder leaves the path empty, and running an empty path must give the same -2
        // as a missing program.
        if (c.expected.isEmpty()) {
            EXPECT_EQ(MP_RunOpenCLCheck(options.checkProgram, 1000), -2);
        }
    }
}

TEST_F(FakeOpenCLTest, StartSucceedsWithAUsableGraphicsDevice)
{
    const QString check = writeScript("ok.sh", "exit 0\n");
    // Starts at the failure value, so the 0 expected below must come from the call.
    int flag = -1;
    const std::string out = capture([&] { flag = MP_StartOpenCL(fakeStart(check)); });
    EXPECT_EQ(flag, 0) << out;
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_GPU);
    // The limits are doubles, but these whole byte counts are represented exactly, so comparing
    // with EXPECT_EQ is sound.
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU), 1073741824.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0) << "the processor kind is never used";
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 1073610752.0);
    EXPECT_NE(out.find("OpenCLCheck.exe = 0\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("siErrorFlag: 0\r\nOpenCL init successful\r\n"), std::string::npos) << out;
    EXPECT_NE(g_OpenCLManager->program(MP_CALCMODE_OPENCL_GPU), nullptr);
}

TEST_F(FakeOpenCLTest, AnyFailingStepForcesTheProcessor)
{
    // runTimeCalled tells how far the start gets: the first three cases must stop before any call
    // reaches the fake run time, while the failing build has to go through it.
    struct Case
    {
        const char *why;
        QString check;
        QString library;
        cl_int buildResult;
        bool runTimeCalled;
    };
    const QString ok = writeScript("ok.sh", "exit 0\n");
    const QString fake = QStringLiteral(VORNEL_FAKE_OPENCL_PATH);
    const Case cases[] = {
        {"check program absent", QStringLiteral("/nonexistent/OpenCLCheck"), fake, CL_SUCCESS, false},
        {"check program says no", writeScript("no.sh", "exit 4\n"), fake, CL_SUCCESS, false},
        {"no OpenCL run time", ok, QStringLiteral("/nonexistent/libOpenCL.so.1"), CL_SUCCESS, false},
        {"program does not build", ok, fake, CL_BUILD_PROGRAM_FAILURE, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        *m_pFake = SFakeOpenCL{};
        // Has to follow the reset of the fake above, which would otherwise overwrite the build
        // result chosen for this case.
        m_pFake->buildResult = c.buildResult;
        // Clears what the previous case left, so its forced processor mode and limits cannot
        // satisfy the expectations of this one.
        MP_ResetEngineSettings();
        SOpenCLStartOptions options = fakeStart(c.check);
        options.libraryFileName = c.library;
        int flag = 0;
        const std::string out = capture([&] { flag = MP_StartOpenCL(options); });
        EXPECT_EQ(flag, -1);
        EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU), 1073741824.0);
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
        EXPECT_NE(out.find("siErrorFlag: -1\r\nOpenCL init failed\r\n"), std::string::npos) << out;
        EXPECT_EQ(!m_pFake->calls.empty(), c.runTimeCalled);
        // The next case needs a new manager, not one that already holds this case's library and
        // state.
        OpenCLManager::destroyInstance();
    }
}

TEST(OpenCLCheckProgram, AgreesWithTheManagerOnTheSystemRunTime)
{
    // OpenCLCheck and the manager must agree on whether the graphics kind is
    // usable, with and without the switch that lets the processor device
    // serve it (PoCL offers only that one).
    if (kDeviceSkippedWhy != nullptr)
        GTEST_SKIP() << kDeviceSkippedWhy;
    QLibrary runTime(QString::fromLatin1(OpenCLManager::kDefaultLibraryFileName));
    if (!runTime.load())
        GTEST_SKIP() << "no OpenCL run time on this machine";
    for (bool processorServes : {false, true}) {
        SCOPED_TRACE(processorServes);
        // Has to be set before the manager is created, and lasts to the end of the loop body so
        // that the check program runs under the same setting.
        ScopedEnv env(kOpenCLProcessorServesGraphicsEnv, processorServes ? "1" : "0");
        MP_ResetEngineSettings();
        // Drops a manager left by an earlier test; instance() would otherwise return it with the
        // switch value it read back then.
        OpenCLManager::destroyInstance();
        OpenCLManager *manager = OpenCLManager::instance();
        EXPECT_EQ(manager->processorServesGraphics(), processorServes) << "read when the manager is created";
        ::testing::internal::CaptureStdout();
        ASSERT_TRUE(manager->loadLibrary());
        const int measured = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
        ::testing::internal::GetCapturedStdout();
        // A zero return alone is not enough: the graphics kind counts as usable only if a limit
        // above zero was also stored.
        const bool usable = measured == 0 && MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > 0.0;
        const int exitCode = MP_RunOpenCLCheck(QStringLiteral(VORNEL_OPENCLCHECK_PATH), 60000);
        // Only zero against non-zero is compared, so the reason for a refusal may differ between
        // the two sides.
        EXPECT_EQ(exitCode == 0, usable) << "OpenCLCheck exit code " << exitCode;
        OpenCLManager::destroyInstance();
    }
    MP_ResetEngineSettings();
}

} // namespace OpenCLStart_test
