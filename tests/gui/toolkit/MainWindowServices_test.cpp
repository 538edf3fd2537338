// The stand-in that serves before the main window exists: the stored style
// of a first start through the main window's resolver, the button sheets,
// the settings folder, pixmaps made on the GUI thread, and the documented
// failure of everything the main window owns.
#include "gui/toolkit/MainWindowServices.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_SettingsInit.h"
#include "platform/SettingsFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QThread>

#include <string>

namespace MainWindowServices_test
{
namespace
{
// Leaves the engine's colours and screen size as it found them.
class EngineSettingsScope : public ::testing::Test
{
protected:
    // The save must come before any test body changes the width or the background. TearDown runs
    // even when a fatal assertion leaves the body early, so the next test starts from the saved
    // values.
    void SetUp() override { MP_SaveEngineSettings(); }
    void TearDown() override { MP_RestoreEngineSettings(); }
};

using StandInServices = EngineSettingsScope;

// The capture only keeps the log line out of the test output. GoogleTest allows one stdout capture
// at a time, so this must not be called while a test has its own capture running.
void SetScreenWidth(int width)
{
    ::testing::internal::CaptureStdout(); // the start values log the MTB size
    MP_InitEngineSettings(width, 1080);
    ::testing::internal::GetCapturedStdout();
}
} // namespace

TEST_F(StandInServices, ResolvesTheDefaultStyle)
{
    SetScreenWidth(1920);
    MainWindowServices &services = MainWindowServices::Get();
    struct Case { const char *in; const char *out; };
    // Tokens resolve to bare digits, so a leading # in the sheet survives. If the bare token were
    // replaced first, "#STYLE_BACKGROUND+2" would end as "#282828+2". The text colour appears in
    // two forms: cacaca as hex and 202,202,202 as decimals, since 0xca is 202.
    const Case cases[] = {
        // Suffixed tokens win over the bare token that is their prefix.
        {"#STYLE_BACKGROUND+2", "#323232"},
        {"STYLE_BORDERCOLOR", "191919"},
        {"STYLE_BACKGROUND", "282828"},
        {"color: #STYLE_TEXTCOLOR;", "color: #cacaca;"},
        {"rgba(STYLE_TEXTRGBCOLOR,102)", "rgba(202,202,202,102)"},
        {"STYLE_MAINCOLOR STYLE_SELECTCOLOR", "505050 59b02f"},
        {"border-radius: STYLE_BORDERRADIUS", "border-radius: 1px"}, // flat
        {"font: bold STYLE_FONTSIZEMENU", "font: bold 17px"},       // index 2
        {"font-family: \"STYLE_FONTFAMILY\"", "font-family: \"\""},
        {"no tokens here", "no tokens here"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(services.ReplaceStyleTokens(c.in).toStdString(), c.out) << c.in;
    // The engine draws with the same background.
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x282828);
    // These read the engine's own values, not the resolver's text. The highlight colour equals
    // what STYLE_MAINCOLOR gave above, 505050.
    EXPECT_EQ(MP_UI_GetButtonColor(), 0x373737);
    EXPECT_EQ(MP_UI_GetButtonHighlightColor(), 0x505050);

    // The same services reference is asked again after the width changed, so a font size
    // remembered from the first call would still read 17px here.
    SetScreenWidth(3840);
    EXPECT_EQ(services.ReplaceStyleTokens("STYLE_FONTSIZEMENU").toStdString(), "21px");
}

TEST_F(StandInServices, AnswersWhatItOwnsAndFailsTheRest)
{
    MainWindowServices &services = MainWindowServices::Get();
    EXPECT_EQ(services.settingsFolder(), platform::SettingsFolder() + "/");
    EXPECT_TRUE(services.mainWindowGeometry().isNull());
    EXPECT_TRUE(services.pluginType().isEmpty());
    EXPECT_EQ(services.saveMode(), 8);
    EXPECT_EQ(services.statistic(), nullptr);
    EXPECT_FALSE(services.isInfoActionChecked());
    EXPECT_TRUE(services.infoText().isEmpty());

    ::testing::internal::CaptureStdout();
    // One element behind each pointer matches the count of 1 passed to both buffer calls.
    const QString path = "x";
    void *buffer = nullptr;
    const int one = 1;
    EXPECT_EQ(services.MT_SaveDataBuffer(1, &path, &buffer, &one, &one, &one), -2);
    EXPECT_EQ(services.MT_LoadDataBuffer(1, &path, &buffer, &one, &one, &one), -2);
    EXPECT_FALSE(services.saveProjectToPath("p.vornelProject"));
    services.ShowInfoDock(true);
    services.hideInfoDock();
    // A null button must be tolerated without a log line: the expected text below has five lines
    // for seven calls, and neither style call is among them.
    services.SetGreenColoredButtonStyle(nullptr);
    services.SetGreenGradientButtonStyle(nullptr);
    // This ends the capture and compares the whole text, so a missing, extra or reordered line
    // fails, as does a changed line ending.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "MainWindowServices::MT_SaveDataBuffer(): no main window\r\n"
              "MainWindowServices::MT_LoadDataBuffer(): no main window\r\n"
              "MainWindowServices::saveProjectToPath(): no main window\r\n"
              "MainWindowServices::ShowInfoDock(): no main window\r\n"
              "MainWindowServices::hideInfoDock(): no main window\r\n");
}

TEST_F(StandInServices, StylesButtonsLikeTheMainWindow)
{
    // Qt needs an application object before the first widget is constructed.
    testsupport::EnsureGuiApplication();
    SetScreenWidth(1920);
    MainWindowServices &services = MainWindowServices::Get();
    // The background is set explicitly after the width, so the expected sheets do not depend on
    // the start value for it.
    MP_UI_SetBackgroundColor(0x282828);
    QPushButton coloured, gradient;
    services.SetGreenColoredButtonStyle(&coloured);
    services.SetGreenGradientButtonStyle(&gradient);
    EXPECT_TRUE(coloured.styleSheet().contains("QPushButton { background-color: rgb(64, 76, 64);"));
    EXPECT_TRUE(gradient.styleSheet().contains("#6f8f6f"));
    // A leftover STYLE_ would mean that a token reached the button without being resolved.
    EXPECT_FALSE(coloured.styleSheet().contains("STYLE_"));
    EXPECT_FALSE(gradient.styleSheet().contains("STYLE_"));
}

TEST_F(StandInServices, InstalledServicesReplaceTheStandIn)
{
    {
        testsupport::CFakeMainWindowServices fake;
        fake.m_iSaveMode = 3;
        EXPECT_EQ(MainWindowServices::Get().saveMode(), 3);
        EXPECT_EQ(fake.m_Calls, QStringList{"saveMode"});
    }
    EXPECT_EQ(MainWindowServices::Get().saveMode(), 8);
}

TEST_F(StandInServices, MakesPixmapsOnTheGuiThreadForAnyCaller)
{
    testsupport::EnsureGuiApplication();
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);

    // A null image pointer gives a null pixmap, not a failure. The 4 by 3 image below has unequal
    // sides, so swapped dimensions would show.
    EXPECT_TRUE(SThreadSafePixmap(nullptr).Pixmap().isNull());
    EXPECT_TRUE(SThreadSafePixmap(&image).Pixmap().size() == QSize(4, 3));

    // From a worker: a blocking call that the GUI thread's event loop answers.
    QSize madeOnWorker;
    // The worker captures image and madeOnWorker by reference, so both must outlive it. It blocks
    // until the GUI thread runs its request, so calling wait() before exec() would deadlock.
    QThread *worker = QThread::create([&] { madeOnWorker = SThreadSafePixmap(&image).Pixmap().size(); });
    // Connected before the start so that the end of the thread cannot be missed. The signal comes
    // from the worker while qApp lives in the GUI thread, so quit is queued to the event loop.
    QObject::connect(worker, &QThread::finished, qApp, &QCoreApplication::quit);
    worker->start();
    QApplication::exec();
    // Joining before the delete is required, and it also makes the worker's write to madeOnWorker
    // visible to the check below.
    worker->wait();
    delete worker;
    EXPECT_EQ(madeOnWorker, QSize(4, 3));
}

} // namespace MainWindowServices_test
