// The stand-in that serves before the main window exists: style tokens of
// the default style, the settings folder, pixmaps made on the GUI thread,
// and the documented failure of everything the main window owns. Also the
// token rules themselves for other base colours.
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/StyleTokens.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_SettingsInit.h"
#include "platform/SettingsFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QThread>

#include <string>

namespace
{
// Leaves the engine's colours and screen size as it found them.
class EngineSettingsScope : public ::testing::Test
{
protected:
    void SetUp() override { MP_SaveEngineSettings(); }
    void TearDown() override { MP_RestoreEngineSettings(); }
};

using StandInServices = EngineSettingsScope;
using StyleTokenRules = EngineSettingsScope;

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
    EXPECT_EQ(MP_UI_GetButtonColor(), 0x373737);
    EXPECT_EQ(MP_UI_GetButtonHighlightColor(), 0x505050);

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
    const QString path = "x";
    void *buffer = nullptr;
    const int one = 1;
    EXPECT_EQ(services.MT_SaveDataBuffer(1, &path, &buffer, &one, &one, &one), -2);
    EXPECT_EQ(services.MT_LoadDataBuffer(1, &path, &buffer, &one, &one, &one), -2);
    EXPECT_FALSE(services.saveProjectToPath("p.vornelProject"));
    services.ShowInfoDock(true);
    services.hideInfoDock();
    services.SetGreenColoredButtonStyle(nullptr);
    services.SetGreenGradientButtonStyle(nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "MainWindowServices::MT_SaveDataBuffer(): not built\r\n"
              "MainWindowServices::MT_LoadDataBuffer(): not built\r\n"
              "MainWindowServices::saveProjectToPath(): not built\r\n"
              "MainWindowServices::ShowInfoDock(): not built\r\n"
              "MainWindowServices::hideInfoDock(): not built\r\n"
              "MainWindowServices::SetGreenColoredButtonStyle(): not built\r\n"
              "MainWindowServices::SetGreenGradientButtonStyle(): not built\r\n");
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

    EXPECT_TRUE(SThreadSafePixmap(nullptr).Pixmap().isNull());
    EXPECT_TRUE(SThreadSafePixmap(&image).Pixmap().size() == QSize(4, 3));

    // From a worker: a blocking call that the GUI thread's event loop answers.
    QSize madeOnWorker;
    QThread *worker = QThread::create([&] { madeOnWorker = SThreadSafePixmap(&image).Pixmap().size(); });
    QObject::connect(worker, &QThread::finished, qApp, &QCoreApplication::quit);
    worker->start();
    QApplication::exec();
    worker->wait();
    delete worker;
    EXPECT_EQ(madeOnWorker, QSize(4, 3));
}

TEST_F(StyleTokenRules, FollowTheBaseColourAndItsColumn)
{
    struct Case { int rgb; const char *in; const char *out; const char *why; };
    const Case cases[] = {
        {0xBFBFBF, "STYLE_BACKGROUND STYLE_BORDERCOLOR STYLE_TEXTCOLOR", "989898 858585 4c4c4c", "light column"},
        {0xBFBFBF, "STYLE_MAINCOLOR STYLE_MAINCOLOR+5", "bfbfbf dbdbdb", "light main colours"},
        {0xBFBFBF, "STYLE_PROBARTEXTCOL STYLE_SELECTCOLOR", "212121 81ff44", "light fixed colours"},
        {0x585565, "STYLE_BACKGROUND STYLE_TEXTCOLOR", "232228 b6b6b6", "tinted base, grey text"},
        {0x7F7F7F, "STYLE_TEXTCOLOR STYLE_TEXTCOLOR+1 STYLE_TEXTCOLOR-9", "fefefe ffffff c4c4c4",
         "average 127 is dark; channels clamp at 255"},
        {0x808080, "STYLE_BACKGROUND STYLE_TEXTCOLOR", "666666 333333", "average 128 is light"},
        {0xFF8000, "STYLE_TEXTCOLOR", "fefefe", "383 / 3 truncates to 127: dark"},
        {0x656565, "#STYLE_BACKGROUND+7", "#282828+7", "an unknown suffix stays behind the bare value"},
    };
    for (const Case &c : cases)
    {
        const QString out =
            ReplaceStyleColorTokens(c.in, c.rgb >> 16, (c.rgb >> 8) & 0xFF, c.rgb & 0xFF, false, eSTG_ALL);
        EXPECT_EQ(out.toStdString(), c.out) << c.why;
    }
    // Round corners; and a group left out leaves its tokens.
    EXPECT_EQ(ReplaceStyleColorTokens("STYLE_BORDERRADIUS STYLE_BORDERRADIUS-3", 1, 1, 1, true, eSTG_ALL),
              "6px 4px");
    EXPECT_EQ(ReplaceStyleColorTokens("STYLE_BACKGROUND STYLE_BORDERCOLOR", 101, 101, 101, false, eSTG_BORDERCOLOR),
              "STYLE_BACKGROUND 191919");
}

TEST_F(StyleTokenRules, ChannelsAndFontSizes)
{
    EXPECT_EQ(ColorToHexString(0, 0, 1, 1.0f), "000001");
    EXPECT_EQ(ColorToHexString(255, 255, 255, 1.15f), "ffffff");
    EXPECT_EQ(ColorToHexString(100, 0, 0, 0.65f), "410000"); // 65, computed in float
    EXPECT_EQ(ColorToRgbString(101, 101, 101, 2.0f), "202,202,202");

    EXPECT_EQ(ReplaceStyleFontTokens("STYLE_FONTSIZEMENU", 2, 3839), "17px");
    EXPECT_EQ(ReplaceStyleFontTokens("STYLE_FONTSIZEMENU", 2, 3840), "21px");
    EXPECT_EQ(ReplaceStyleFontTokens("STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX", 0, 0),
              "10px 10px 11px");
    EXPECT_EQ(ReplaceStyleFontTokens("STYLE_FONTSIZEMENU", 5, 0), "STYLE_FONTSIZEMENU");
}
