// A QGuiApplication for the whole test program, made before the first test:
// pixmaps need one, and the record tells the GUI thread by the application's
// thread. The engine runs for the copies and resamplings of the image slots.
#include "tests/support/EngineFixture.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace
{

class GuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application = new QGuiApplication(m_argc, m_argv);
    }
    void TearDown() override
    {
        delete m_application;
        m_application = nullptr;
    }

private:
    int m_argc = 1;
    char m_name[8] = "tests";
    char *m_argv[2] = {m_name, nullptr};
    QGuiApplication *m_application = nullptr;
};

auto *g_gui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);
auto *g_engine = ::testing::AddGlobalTestEnvironment(new testsupport::EngineEnvironment(8));

} // namespace
