#include "tests/engine/pipeline/FakeOpenCLFixture.h"

#include "engine/runtime/core/MP_DeviceSettings.h"

#include <QLibrary>

void FakeOpenCLTest::SetUp()
{
    MP_ResetEngineSettings();
    OpenCLManager::destroyInstance();
    // The manager's own QLibrary loads the same file; the dynamic loader hands
    // both the same copy, so the state seen here is the one the manager uses.
    QLibrary library(QStringLiteral(VORNEL_FAKE_OPENCL_PATH));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    auto state = reinterpret_cast<FakeOpenCLStateFunction>(library.resolve("FakeOpenCL_State"));
    ASSERT_NE(state, nullptr);
    m_pFake = state();
    *m_pFake = SFakeOpenCL{};
}

void FakeOpenCLTest::TearDown()
{
    OpenCLManager::destroyInstance();
    MP_ResetEngineSettings();
}

OpenCLManager *FakeOpenCLTest::loadedManager()
{
    OpenCLManager *manager = OpenCLManager::instance();
    manager->setProcessorServesGraphics(false);
    std::string output;
    bool loaded = false;
    output = capture([&] { loaded = manager->loadLibrary(QStringLiteral(VORNEL_FAKE_OPENCL_PATH)); });
    EXPECT_TRUE(loaded) << output;
    m_pFake->calls.clear();
    return manager;
}
