// The compare window and its tool bar: how a run ends, what survives from
// one opening to the next and a reset, the default texts, and the update
// flags and signals each control sends. Runs are answered by the scripted
// dialog runner while the window is open. Fixture: a 600 x 450 original and
// a 1200 x 900 processed image, navigable in the window on the offscreen
// screen.
#include "tools/compare/CompareWindow.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tools/compare/CompareTopControls.h"
#include "tools/compare/CompareView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <string>
#include <vector>

namespace CompareWindow_test
{

namespace
{
using testsupport::CScriptedDialogRunner;

struct SWindowFixture
{
    QApplication &app = testsupport::EnsureGuiApplication();
    std::vector<uint16_t> original = std::vector<uint16_t>(size_t(600) * 450 * 3, 0x4000);
    std::vector<uint16_t> processed = std::vector<uint16_t>(size_t(1200) * 900 * 3, 0xC000);
    SSuRe_CompareParams request;
    CSRCompareWindow window{nullptr};
    CScriptedDialogRunner runner;
    std::vector<std::string> events;

    SWindowFixture()
    {
        testsupport::EnsureEngineStarted();
        SetImages(1200, 900);
        CSuRe_TopControls *bar = window.TopControls();
        QObject::connect(bar, &CSuRe_TopControls::SigDisplayModeChanged, [this] { events.push_back("mode"); });
        QObject::connect(bar, &CSuRe_TopControls::SigUpdate,
                         [this](quint32 flags) { events.push_back("update " + std::to_string(flags)); });
    }
    void SetImages(int processedWidth, int processedHeight)
    {
        SSideBySide &r = request.m_Render;
        r.source = original.data();
        r.sourceWidth = 600;
        r.sourceHeight = 450;
        r.enlarged = processed.data();
        r.enlargedWidth = processedWidth;
        r.enlargedHeight = processedHeight;
    }
    // Runs the window; `during` acts while it is open, then Accept ends it.
    int Run(const std::function<void()> &during)
    {
        runner.Then([this, during](QDialog &) {
            during();
            window.PageControls()->m_pAccept->click();
        });
        return window.Show(&request);
    }
    CSuRe_TopControls &Bar() { return *window.TopControls(); }
    QAbstractButton *TypeButton(int type) { return Bar().m_pDisplayTypeGroup->button(type); }
};
} // namespace

TEST(CompareWindow, ResultsTellAcceptCloseAndControlledCloseApart)
{
    SWindowFixture f;
    f.runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Compare Window Accept")));
    EXPECT_EQ(f.window.Show(&f.request), 0);
    f.runner.Then(CScriptedDialogRunner::Close());
    EXPECT_EQ(f.window.Show(&f.request), 1);
    f.runner.Then([&](QDialog &) { f.window.CloseControlled(); });
    EXPECT_EQ(f.window.Show(&f.request), 2);
    // The pictures are released after each run.
    EXPECT_TRUE(f.window.View()->MainImage().isNull());
}

TEST(CompareWindow, ZoomIsOffAtEveryOpeningAndTheResetRestoresTheStartSettings)
{
    SWindowFixture f;
    f.Run([&] {
        EXPECT_FALSE(f.window.View()->MainImage().isNull());
        f.Bar().m_pZoomButton->click();
        f.TypeButton(3)->click();
        f.Bar().m_pZoomModeButtons[1]->click();
        f.Bar().m_pZoomStrength->setCurrentIndex(6);
    });
    EXPECT_TRUE(f.Bar().m_Settings.m_bZoomEnabled);
    f.Run([&] {
        EXPECT_FALSE(f.Bar().m_Settings.m_bZoomEnabled);
        EXPECT_FALSE(f.Bar().m_pZoomButton->isChecked());
        // The others stay from the last opening.
        EXPECT_EQ(f.Bar().m_Settings.m_iDisplayType, 3);
        EXPECT_TRUE(f.TypeButton(3)->isChecked());
        EXPECT_EQ(f.Bar().m_Settings.m_iZoomStrength, 8);
        // Type 3 shows the original left; the radar sits at the lower left.
        EXPECT_EQ(f.window.View()->Layout().Radar().left(), 42);
    });
    f.window.ResetSettings();
    const SSuRe_ViewSettings s = f.Bar().m_Settings;
    EXPECT_EQ(s.m_iDisplayType, 1);
    EXPECT_TRUE(s.m_bRadarEnabled);
    EXPECT_EQ(s.m_iZoomStrength, 4);
    EXPECT_EQ(s.m_iZoomMode, 0);
    EXPECT_FALSE(s.m_bZoomEnabled);
}

TEST(CompareWindow, DefaultTextsLogAndHiddenDiscard)
{
    SWindowFixture f;
    f.SetImages(1200, 900);
    f.request.m_Render.sourceWidth = 4000; // only logged: the pointers stay small
    f.request.m_Render.sourceHeight = 3000;
    f.request.m_Render.enlargedWidth = 8000;
    f.request.m_Render.enlargedHeight = 6000;
    f.request.m_Render.enlarged = nullptr;
    f.request.m_Render.source = nullptr;
    testing::internal::CaptureStdout();
    f.Run([&] {
        EXPECT_EQ(f.window.windowTitle(), QStringLiteral("Compare view"));
        EXPECT_EQ(f.window.InfoArea()->m_pLeftLabel->text(), QStringLiteral("Compare Window Original Image FAMILY_VORNEL"));
        EXPECT_EQ(f.window.InfoArea()->m_pRightLabel->text(),
                  QStringLiteral("Compare Window Processed Image FAMILY_VORNEL"));
        EXPECT_FALSE(f.window.PageControls()->m_pDiscard->isVisible());
        EXPECT_TRUE(f.window.PageControls()->m_pAccept->isVisible());
    });
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CSRCompareWindow::Show()-> Original: 4000 / 3000    Zoomed: 8000 / 6000\n"), std::string::npos);
    // Given texts are shown as they are.
    f.SetImages(1200, 900);
    f.request.m_wszTitle = L"Titel";
    f.request.m_wszOriginalLabel = L"links";
    f.request.m_wszProcessedLabel = L"rechts";
    f.Run([&] {
        EXPECT_EQ(f.window.windowTitle(), QStringLiteral("Titel"));
        EXPECT_EQ(f.window.InfoArea()->m_pLeftLabel->text(), QStringLiteral("links"));
        // Type 0 names the processed image left.
        f.TypeButton(0)->click();
        EXPECT_EQ(f.window.InfoArea()->m_pLeftLabel->text(), QStringLiteral("rechts"));
        EXPECT_EQ(f.window.InfoArea()->m_pRightLabel->text(), QStringLiteral("links"));
    });
}

TEST(CompareWindow, DisplayButtonsSendTheModeSignalFirstAndLayOutOnlyAcrossKinds)
{
    SWindowFixture f;
    f.Run([&] {
        struct SStep
        {
            int type;
            quint32 flags;
        } const steps[] = {
            {0, 0x10}, {1, 0x10}, // split to split
            {3, 0x12}, {2, 0x10}, // into side by side, then within it
            {0, 0x12},            // back to split
            {0, 0x10},            // the checked button again: the same signals
        };
        for (const SStep &s : steps) {
            f.events.clear();
            f.TypeButton(s.type)->click();
            EXPECT_EQ(f.events, (std::vector<std::string>{"mode", "update " + std::to_string(s.flags)})) << s.type;
            EXPECT_TRUE(f.TypeButton(s.type)->isChecked());
        }
    });
}

TEST(CompareWindow, ZoomControlsSendTheirFlags)
{
    SWindowFixture f;
    f.Run([&] {
        CSuRe_TopControls &bar = f.Bar();
        EXPECT_FALSE(bar.m_pZoomStrength->isEnabled());
        f.events.clear();
        bar.m_pZoomButton->click();
        EXPECT_EQ(f.events, std::vector<std::string>{"update 192"}); // 0xC0
        EXPECT_TRUE(bar.m_pZoomStrength->isEnabled());
        EXPECT_TRUE(bar.m_pZoomModeButtons[0]->isEnabled());
        // A zoom mode press and a strength change with the lens hidden send
        // nothing.
        f.events.clear();
        bar.m_pZoomModeButtons[1]->click();
        bar.m_pZoomStrength->setCurrentIndex(3);
        EXPECT_TRUE(f.events.empty());
        EXPECT_EQ(bar.m_Settings.m_iZoomMode, 1);
        EXPECT_EQ(bar.m_Settings.m_iZoomStrength, 5);
        // With the lens shown a strength change places it again.
        CSuRe_Image *view = f.window.View();
        const QPoint centre = view->rect().center();
        QMouseEvent move(QEvent::MouseMove, QPointF(centre), view->mapToGlobal(QPointF(centre)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        ASSERT_TRUE(view->IsLensShown());
        f.events.clear();
        bar.m_pZoomStrength->setCurrentIndex(0);
        EXPECT_EQ(f.events, std::vector<std::string>{"update 129"}); // 0x81
        // An item without integer data reads as 0, stored as 2.
        bar.m_pZoomStrength->addItem(QStringLiteral("ohne"));
        bar.m_pZoomStrength->setCurrentIndex(9);
        EXPECT_EQ(bar.m_Settings.m_iZoomStrength, 2);
        f.events.clear();
        bar.m_pZoomButton->click();
        EXPECT_EQ(f.events, std::vector<std::string>{"update 1"});
        EXPECT_FALSE(bar.m_pZoomModeButtons[0]->isEnabled());
    });
}

TEST(CompareWindow, RadarButtonIsDisabledWhileTheImageFitsAndKeepsItsCheck)
{
    SWindowFixture f;
    f.SetImages(100, 80);
    f.Run([&] {
        EXPECT_FALSE(f.Bar().m_pRadarButton->isEnabled());
        EXPECT_TRUE(f.Bar().m_pRadarButton->isChecked());
    });
    f.SetImages(1200, 900);
    f.Run([&] {
        QAbstractButton *radar = f.Bar().m_pRadarButton;
        EXPECT_TRUE(radar->isEnabled());
        f.events.clear();
        radar->click();
        EXPECT_EQ(f.events, std::vector<std::string>{"update 16"});
        EXPECT_FALSE(f.Bar().m_Settings.m_bRadarEnabled);
        EXPECT_FALSE(radar->isChecked());
    });
}

TEST(CompareWindow, ShowCompareRunsItOnTheDocksImages)
{
    SWindowFixture f;
    f.runner.Then([&](QDialog &) {
        EXPECT_EQ(f.window.windowTitle(), QStringLiteral("Vergleichsansicht"));
        EXPECT_EQ(f.window.CompareParams().m_Render.enlargedWidth, 1200);
        EXPECT_FLOAT_EQ(f.window.CompareParams().m_fStartCenterU, 0.5f);
        EXPECT_FALSE(f.window.View()->MainImage().isNull());
        f.window.PageControls()->m_pAccept->click();
    });
    EXPECT_EQ(f.window.ShowCompare(L"Vergleichsansicht", f.original.data(), 600, 450, f.processed.data(), 1200, 900), 0);
    ASSERT_EQ(f.runner.m_Runs.size(), 1);
    EXPECT_TRUE(f.runner.m_Runs[0].answered);
}

} // namespace CompareWindow_test
