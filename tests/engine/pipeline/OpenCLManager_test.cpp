// The OpenCL manager against the fake run time: the allocation limit, the
// queue and build failures, the program source handed over, the loading of
// the entry points and the release order.
#include "engine/pipeline/OpenCLProgramSource.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/engine/pipeline/FakeOpenCLFixture.h"

#include <QFile>

#include <algorithm>

namespace OpenCLManager_test
{
namespace
{

// Drives OpenCLManager against a fake OpenCL run time and checks its return codes, its log text
// and the calls it makes. A test sets up the fake's answers through m_pFake, gets a manager from
// loadedManager, and runs setMaxMemAllocSize before init, because init gives up while no
// allocation limit is stored. The limit lives in the global settings, not in the test, and capture
// returns what the manager wrote meanwhile. Tests that need several managers destroy the singleton
// between them.
struct LimitCase
{
    const char *why;
    cl_ulong maxMemAllocSize;
    const char *deviceVersion;
    cl_bool available;
    cl_bool compiler;
    cl_device_type offered;
    int expectedResult;
    double expectedLimit;
};

// The expected limit is the device's size less 131072 bytes: 1073741824 - 131072 = 1073610752. For
// 65536 an unsigned subtraction would wrap to a huge number, so 0 is expected instead. A result of
// 0 does not mean that the device can be used: an unavailable device or one without a compiler
// also returns 0, and the limit of 0 is what tells them apart.
const LimitCase kLimitCases[] = {
    {"1 GiB keeps 128 KiB in reserve", 1073741824ull, "OpenCL 1.2 Fake", CL_TRUE, CL_TRUE, CL_DEVICE_TYPE_GPU, 0,
     1073610752.0},
    {"1.1 passes", 536870912ull, "OpenCL 1.1 Fake", CL_TRUE, CL_TRUE, CL_DEVICE_TYPE_GPU, 0, 536739840.0},
    {"1.0 devices are not used", 1073741824ull, "OpenCL 1.0 Fake", CL_TRUE, CL_TRUE, CL_DEVICE_TYPE_GPU, -1, 0.0},
    {"unavailable: 0, limit stays 0", 1073741824ull, "OpenCL 1.2", CL_FALSE, CL_TRUE, CL_DEVICE_TYPE_GPU, 0, 0.0},
    {"no compiler: 0, limit stays 0", 1073741824ull, "OpenCL 1.2", CL_TRUE, CL_FALSE, CL_DEVICE_TYPE_GPU, 0, 0.0},
    {"only a processor device", 1073741824ull, "OpenCL 1.2", CL_TRUE, CL_TRUE, CL_DEVICE_TYPE_CPU, -1, 0.0},
    {"smaller than the reserve: no wrap-around", 65536ull, "OpenCL 1.2", CL_TRUE, CL_TRUE, CL_DEVICE_TYPE_GPU, 0,
     0.0},
};

// Lines of the finished source (each ends with "\r\n" for the switch lines).
std::vector<std::string> firstLines(const std::string &text, size_t count)
{
    // Splits off up to count lines and keeps the line ending on each, so that the lengths add up
    // to the exact offset of what follows. When no further "\r\n" is found it returns fewer lines,
    // so callers must check the size before they index.
    std::vector<std::string> lines;
    size_t start = 0;
    while (lines.size() < count) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end + 2 - start));
        start = end + 2;
    }
    return lines;
}

} // namespace

TEST_F(FakeOpenCLTest, AllocationLimitOfTheGraphicsKind)
{
    for (const LimitCase &c : kLimitCases) {
        // The fake is reset to its defaults for each case, so no answer of the previous row
        // carries over.
        SCOPED_TRACE(c.why);
        *m_pFake = SFakeOpenCL{};
        m_pFake->maxMemAllocSize = c.maxMemAllocSize;
        m_pFake->deviceVersion = c.deviceVersion;
        m_pFake->available = c.available;
        m_pFake->compilerAvailable = c.compiler;
        m_pFake->deviceType = c.offered;
        OpenCLManager *manager = loadedManager();
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 12345.0); // an earlier value must not survive
        // The result goes through a captured variable because capture returns the written text,
        // not the value of the call.
        int result = 0;
        capture([&] { result = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU); });
        EXPECT_EQ(result, c.expectedResult);
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), c.expectedLimit);
        // Ends the singleton so that the next row starts with a manager that has kept nothing from
        // this one.
        OpenCLManager::destroyInstance();
    }
}

TEST_F(FakeOpenCLTest, FailingQueriesReturnMinusOne)
{
    // Each of the four queries fails in turn while the others succeed, so each one is shown to end
    // the measurement with -1.
    const cl_device_info failing[] = {CL_DEVICE_AVAILABLE, CL_DEVICE_COMPILER_AVAILABLE, CL_DEVICE_MAX_MEM_ALLOC_SIZE,
                                      CL_DEVICE_VERSION};
    for (cl_device_info info : failing) {
        SCOPED_TRACE(info);
        *m_pFake = SFakeOpenCL{};
        m_pFake->failingDeviceInfo = info;
        OpenCLManager *manager = loadedManager();
        const std::string out = capture([&] { EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), -1); });
        // The text stops at the prefix the four query names share, so one check fits every round.
        EXPECT_NE(out.find("ERROR checkErr: clGetDeviceInfo:CL_DEVICE_"), std::string::npos) << out;
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
        OpenCLManager::destroyInstance();
    }
    *m_pFake = SFakeOpenCL{};
    // No platform at all is a failure before any device query. The code -1001 in the log is the
    // one the OpenCL loader uses for "platform not found".
    m_pFake->platformCount = 0;
    OpenCLManager *manager = loadedManager();
    const std::string out = capture([&] { EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), -1); });
    EXPECT_NE(out.find("ERROR checkErr: clGetPlatformIDs (-1001)\r\n"), std::string::npos) << out;
}

TEST_F(FakeOpenCLTest, DeviceTypeOfEachModeAndTheProcessorSwitch)
{
    m_pFake->deviceType = CL_DEVICE_TYPE_CPU; // what PoCL offers
    OpenCLManager *manager = loadedManager();
    std::string out = capture([&] { EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), -1); });
    // 4 is the value of CL_DEVICE_TYPE_GPU, so the log shows the type that was asked for, not the
    // one the fake offers.
    EXPECT_NE(out.find("Device Type: 4\r\n"), std::string::npos) << out;
    capture([&] { EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0); });
    // The exact list shows one query per call: the graphics mode does not try the processor type
    // by itself after its own query fails.
    EXPECT_EQ(m_pFake->deviceTypesAsked, (std::vector<cl_device_type>{CL_DEVICE_TYPE_GPU, CL_DEVICE_TYPE_CPU}));

    // With the switch on, the same processor device is accepted for the graphics mode, and its
    // limit is stored under that mode.
    manager->setProcessorServesGraphics(true);
    capture([&] { EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0); });
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 1073610752.0);
}

TEST_F(FakeOpenCLTest, SourceHandedToTheRunTime)
{
    OpenCLManager *manager = loadedManager();
    // The measurement has to come first, since init returns -1 without a stored limit.
    capture([&] { manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU); });
    std::string out = capture([&] { EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), 0); });

    const std::string &source = m_pFake->source;
    EXPECT_EQ(m_pFake->sourceLength, source.size() + 1) << "the length counts the terminating zero";
    EXPECT_EQ(m_pFake->buildOptions, "-cl-mad-enable");

    // The switch lines stand in reverse order of insertion, the last first.
    const QStringList &names = MP_OpenCLSwitchNames();
    // Both size checks are ASSERTs because the loop below indexes 56 entries in each list and
    // would read past the end of a shorter one.
    ASSERT_EQ(names.size(), 56);
    const std::vector<std::string> lines = firstLines(source, 56);
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines.front(), "#define CL_DISABLE_PixelMandelbrot \r\n");
    EXPECT_EQ(lines.back(), "#define FEATURE_FILTERLIST_LAYEREFFECT \r\n");
    for (int i = 0; i < 56; ++i)
        EXPECT_EQ(lines[i], "#define " + names[55 - i].toStdString() + " \r\n");

    // Behind them, the resource text unchanged.
    QFile resource(QString::fromLatin1(kOpenCLProgramResource));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << "the resource must be linked into the program";
    const QByteArray text = resource.readAll();
    // Sum of the switch lines with their "\r\n", which is the offset at which the resource text
    // must begin. Comparing everything from there on also shows that nothing was inserted between
    // the two parts or added at the end.
    size_t prefix = 0;
    for (const std::string &line : lines)
        prefix += line.size();
    EXPECT_EQ(source.substr(prefix), text.toStdString());
    EXPECT_EQ(manager->GetOpenCLVersion(), QStringLiteral("OpenCL C 1.2 Fake"));
    EXPECT_NE(out.find("Device: Fake device\r\n"), std::string::npos) << out;
    // The version line and the context call are searched as one string, so they must follow each
    // other directly in the log.
    EXPECT_NE(out.find("\r\nOpenCL C 1.2 Fake\r\ncall clCreateContext("), std::string::npos) << out;
    EXPECT_NE(out.find("Max. workitem sizes: 1024/1024/1024\r\n"), std::string::npos) << out;
}

TEST_F(FakeOpenCLTest, RejectedOutOfOrderQueueIsCreatedAgainWithoutProperties)
{
    // Makes the fake refuse a queue with properties, as a device without out-of-order execution
    // would.
    m_pFake->rejectQueueProperties = true;
    OpenCLManager *manager = loadedManager();
    capture([&] { manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU); });
    const std::string out = capture([&] { EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), 0); });
    // 1 is the out-of-order flag. The first attempt asks for it and the second passes 0, and there
    // is no third.
    EXPECT_EQ(m_pFake->queueProperties, (std::vector<cl_command_queue_properties>{1, 0}));
    EXPECT_NE(manager->commandQueue(MP_CALCMODE_OPENCL_GPU), nullptr);
    EXPECT_NE(out.find("call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)\r\n"),
              std::string::npos)
        << out;
    // The refused first attempt is an expected outcome that init recovers from, so it must not
    // leave an error in the log.
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
}

TEST_F(FakeOpenCLTest, FailedBuildWritesTheLogAndFailsOnlyTheGraphicsKind)
{
    m_pFake->buildResult = CL_BUILD_PROGRAM_FAILURE;
    m_pFake->buildLog = "<source>:12:3: error: use of undeclared identifier";
    // Both type bits are set so that the two modes each find a device and the same build failure
    // can be tried on both.
    m_pFake->deviceType = CL_DEVICE_TYPE_GPU | CL_DEVICE_TYPE_CPU;
    OpenCLManager *manager = loadedManager();
    capture([&] { manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU); });
    std::string out = capture([&] { EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), -1); });
    // One string covers the call, the error code -11 (CL_BUILD_PROGRAM_FAILURE) and the compiler's
    // log, so their order and adjacency are checked too.
    EXPECT_NE(out.find("call clBuildProgram(gpu_program, 1, devices, -cl-mad-enable, NULL, NULL )\r\n"
                       "ERROR checkBuildErr: clBuildProgram (-11)\r\n"
                       "<source>:12:3: error: use of undeclared identifier\r\n"),
              std::string::npos)
        << out;

    // Stores a limit for the processor kind by hand instead of measuring it. Its init then reports
    // the same build error in the log but returns 0, unlike the graphics kind.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1e9);
    out = capture([&] { EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0); });
    EXPECT_NE(out.find("ERROR checkBuildErr: clBuildProgram (-11)\r\n"), std::string::npos) << out;
}

TEST_F(FakeOpenCLTest, CreationErrorsAreWrittenButDoNotFailInit)
{
    // The context creation fails with -6, yet init still returns 0. A caller therefore cannot take
    // 0 as proof of a context and has to look at the pointer, which is null here.
    m_pFake->contextResult = CL_OUT_OF_HOST_MEMORY;
    OpenCLManager *manager = loadedManager();
    capture([&] { manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU); });
    const std::string out = capture([&] { EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), 0); });
    EXPECT_NE(out.find("ERROR checkErr: clCreateContext (-6)\r\n"), std::string::npos) << out;
    EXPECT_EQ(manager->context(MP_CALCMODE_OPENCL_GPU), nullptr);
}

TEST_F(FakeOpenCLTest, InitWithoutMeasuredLimitCreatesNothing)
{
    OpenCLManager *manager = loadedManager();
    capture([&] { EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), -1); });
    // Counting the recorded calls shows that init gave up before it reached the run time's context
    // creation, rather than creating objects and dropping them.
    EXPECT_EQ(std::count(m_pFake->calls.begin(), m_pFake->calls.end(), "clCreateContext"), 0);
    EXPECT_EQ(manager->program(MP_CALCMODE_OPENCL_GPU), nullptr);
}

TEST_F(FakeOpenCLTest, MissingEntryPointStopsTheLoading)
{
    // Uses the instance directly instead of loadedManager, because the test itself chooses the
    // library: one that opens but has no clCreateKernel.
    OpenCLManager *manager = OpenCLManager::instance();
    bool loaded = true;
    const std::string out =
        capture([&] { loaded = manager->loadLibrary(QStringLiteral(VORNEL_FAKE_OPENCL_INCOMPLETE_PATH)); });
    EXPECT_FALSE(loaded);
    EXPECT_NE(out.find("OpenCL.dll loaded\r\n"), std::string::npos) << out;
    // The entry points are resolved in a fixed order. clReleaseMemObject comes before the missing
    // one and is found; clSetKernelArg comes after it, so it is neither logged nor set.
    EXPECT_NE(out.find("SUCCESS checkFuncPtr: clReleaseMemObject 0x"), std::string::npos) << out;
    EXPECT_NE(out.find("ERROR checkFuncPtr: clCreateKernel (nil)\r\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("clSetKernelArg"), std::string::npos) << "later entry points are not resolved";
    EXPECT_EQ(manager->entryPoints().clSetKernelArg, nullptr);
    EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), -1);

    // The second load runs on the same manager with a path that does not exist. The whole output
    // is compared, so no entry point may be looked up once opening the library has failed.
    const std::string missing = capture([&] {
        loaded = manager->loadLibrary(QStringLiteral("/nonexistent/libOpenCL.so.1"));
    });
    EXPECT_FALSE(loaded);
    EXPECT_EQ(missing, "OpenCL.dll could not be loaded\r\n");
}

TEST_F(FakeOpenCLTest, DestroyReleasesInTheDocumentedOrder)
{
    // Destroying with no instance must be harmless, also twice in a row, and leave the global
    // pointer null.
    OpenCLManager::destroyInstance(); // without an instance: nothing happens
    EXPECT_EQ(g_OpenCLManager, nullptr);
    OpenCLManager::destroyInstance();

    OpenCLManager *manager = loadedManager();
    // The processor kind gets its limit by hand and the graphics kind by measurement below. Both
    // must be initialised, otherwise there would be one group of releases instead of two.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1e9);
    m_pFake->deviceType = CL_DEVICE_TYPE_GPU | CL_DEVICE_TYPE_CPU;
    capture([&] {
        manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
        manager->init(MP_CALCMODE_OPENCL_CPU);
        manager->init(MP_CALCMODE_OPENCL_GPU);
    });
    // Drops the calls recorded during setup, so that the list below holds what the destruction did
    // and nothing else.
    m_pFake->calls.clear();
    capture([] { OpenCLManager::destroyInstance(); });
    EXPECT_EQ(g_OpenCLManager, nullptr);
    // For each kind the program goes first, then the queue, and the context they were created in
    // last. The fake records names without the kind, so the list does not tell which kind is
    // released first.
    EXPECT_EQ(m_pFake->calls, (std::vector<std::string>{"clReleaseProgram", "clReleaseCommandQueue",
                                                        "clReleaseContext", "clReleaseProgram",
                                                        "clReleaseCommandQueue", "clReleaseContext"}));
}

TEST_F(FakeOpenCLTest, DebugLevelZeroSilencesTheManager)
{
    m_pFake->buildResult = CL_BUILD_PROGRAM_FAILURE;
    OpenCLManager *manager = loadedManager();
    // Set after the manager is loaded and before the capture. The failing build would normally
    // write an error and the compiler's log; at level 0 the text must be empty while init still
    // reports the failure with -1.
    MP_UI_SetDebugLevel(0);
    const std::string out = capture([&] {
        manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
        EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), -1);
    });
    EXPECT_EQ(out, "");
}

} // namespace OpenCLManager_test
