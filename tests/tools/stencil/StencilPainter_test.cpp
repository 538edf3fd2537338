// The stencil painter window's core: Show refuses images it cannot hold, the
// two pictures (the view's with the stencils applied, the navigator's the
// original) are built only when something changed, and the size sliders'
// mapping. The engine's stencil copy is replaced by a stand-in that marks
// the first pixel, so a test sees whether it ran.
#include "tools/stencil/StencilPainter.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tests/support/ScriptedStencilSearch.h"
#include "tools/stencil/StencilRadarLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include <functional>
#include <vector>

namespace StencilPainter_test
{
namespace
{
int g_iCopies = 0;

int MarkingCopy(int count, const float *, const float *, const float *, const float *, const float *, int, int,
                uint16_t *target, const uint16_t *)
{
    ++g_iCopies;
    if (count > 0)
        target[0] = target[1] = target[2] = 0xFFFF;
    return 0;
}

class StencilPainterTest : public ::testing::Test
{
protected:
    StencilPainterTest()
    {
        SMaskEngineEntries entries = MP_GetMaskEngineEntries();
        entries.stencilCopyList = &MarkingCopy;
        MP_SetMaskEngineEntries(entries);
        g_iCopies = 0;
    }
    // Runs `inside` while the window is shown on the 300 x 200 grey image.
    bool ShowWith(const std::function<void()> &inside)
    {
        testsupport::CScriptedDialogRunner runner;
        runner.Then([&](QDialog &) {
            inside();
            m_Painter.OnFinish();
        });
        return m_Painter.Show(m_aPixels.data(), 300, 200);
    }
    QColor FirstPixel(int index) { return m_Painter.GetPixmap(index)->toImage().pixelColor(0, 0); }

    QApplication &m_App = testsupport::EnsureGuiApplication();
    bool m_bEngine = (testsupport::EnsureEngineStarted(), true);
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::CScriptedStencilSearch m_Search;
    std::vector<uint16_t> m_aPixels = std::vector<uint16_t>(300 * 200 * 3, 0x8000);
    CStencilPainter m_Painter;
};

TEST_F(StencilPainterTest, ShowRefusesImagesItCannotHold)
{
    EXPECT_EQ(m_Painter.Quality(), CStencilPainter::eGOOD) << "before any showing";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_Painter.Show(nullptr, 100, 100));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CStencilPainter::Show() -> Return value: 0"),
              std::string::npos);
    testsupport::CScriptedDialogRunner runner; // records any run
    EXPECT_FALSE(m_Painter.Show(m_aPixels.data(), 0, 100));
    EXPECT_FALSE(m_Painter.Show(m_aPixels.data(), -4, 100)) << "a negative size allocates nothing";
    EXPECT_TRUE(runner.m_Runs.isEmpty());
    EXPECT_EQ(m_Painter.GetPixmap(0), nullptr);

    // "Beenden" and the close button both count as done.
    EXPECT_TRUE(ShowWith([] {}));
    testsupport::CScriptedDialogRunner closing;
    closing.Then(testsupport::CScriptedDialogRunner::Close());
    EXPECT_TRUE(m_Painter.Show(m_aPixels.data(), 300, 200));
    EXPECT_EQ(m_Painter.GetPixmap(1), nullptr) << "the pictures live only while shown";
}

TEST_F(StencilPainterTest, ThePicturesAndWhenTheyAreRebuilt)
{
    SStencilSettings s;
    s.fPntDstPosRel = QPointF(0.3, 0.5);
    m_Painter.SetStencilSettings(0, s);
    ShowWith([this] {
        ASSERT_NE(m_Painter.GetPixmap(0), nullptr);
        EXPECT_EQ(m_Painter.GetPixmap(2), nullptr);
        EXPECT_EQ(FirstPixel(0), QColor(Qt::white)) << "stencils applied";
        EXPECT_EQ(FirstPixel(1), QColor(0x80, 0x80, 0x80)) << "the original";
        const int copies = g_iCopies;
        // Zoom and pan only place the picture again.
        m_Painter.View().ApplyWheelZoom(1.1f);
        m_Painter.View().OnSetZoomCenter(QPointF(0.4, 0.4));
        EXPECT_FALSE(m_Painter.IsPreviewDirty());
        m_Painter.GetPixmap(0);
        EXPECT_EQ(g_iCopies, copies);

        // The right button held: the original in the view too.
        CStencilLabel &view = m_Painter.View();
        const QPointF centre(view.width() / 2.0, view.height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, centre, view.mapToGlobal(centre), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        EXPECT_TRUE(m_Painter.IsPreviewDirty());
        EXPECT_EQ(FirstPixel(0), QColor(0x80, 0x80, 0x80));
        QMouseEvent release(QEvent::MouseButtonRelease, centre, view.mapToGlobal(centre), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
        EXPECT_EQ(FirstPixel(0), QColor(Qt::white));

        // Stencils off: the original again.
        m_Painter.OnEnableStencils(false);
        EXPECT_EQ(FirstPixel(0), QColor(0x80, 0x80, 0x80));
    });
}

// A radius beyond the largest shows whether a refresh (which clamps) ran.
SStencilSettings Oversized(double x)
{
    SStencilSettings s;
    s.fPntDstPosRel = QPointF(x, 0.5);
    s.fRadiusRel = 0.2f;
    return s;
}

TEST_F(StencilPainterTest, DeletingAsksFirstAndNeinKeepsEverything)
{
    m_Painter.SetStencilSettings(0, Oversized(0.2));
    m_Painter.SetStencilSettings(1, Oversized(0.6));
    m_Painter.Stencils().Slot(1).m_pDstHandle->m_bSelected = true;
    {
        testsupport::CScriptedDialogRunner runner;
        runner.Then(testsupport::CScriptedDialogRunner::PressButton("Nein"))
            .Then(testsupport::CScriptedDialogRunner::PressButton("Nein"));
        m_Painter.OnDeleteAll();
        m_Painter.OnDeleteSelected();
        ASSERT_EQ(runner.m_Runs.size(), 2);
        EXPECT_EQ(runner.m_Runs[0].title, "Alle Korrekturen löschen");
        EXPECT_EQ(runner.m_Runs[1].text, "Soll die ausgewählte Korrektur wirklich gelöscht werden?");
    }
    EXPECT_EQ(m_Painter.UsedStencilCount(), 2u);
    EXPECT_EQ(m_Painter.StencilSettings(0).fRadiusRel, 0.2f) << "no refresh after a refusal";

    testsupport::CScriptedDialogRunner runner;
    runner.Then(testsupport::CScriptedDialogRunner::PressButton("Ja"))
        .Then(testsupport::CScriptedDialogRunner::PressButton("Ja"));
    m_Painter.OnDeleteSelected();
    EXPECT_EQ(m_Painter.UsedStencilCount(), 1u);
    EXPECT_EQ(m_Painter.StencilSettings(0).fRadiusRel, 0.05f) << "refreshed";
    m_Painter.OnDeleteAll();
    EXPECT_EQ(m_Painter.UsedStencilCount(), 0u);
}

TEST_F(StencilPainterTest, RecalcAllSearchesEveryStencilWhoseSearchIsOn)
{
    m_Painter.OnRecalcAll();
    EXPECT_TRUE(m_Search.m_Calls.empty()) << "no stencils";
    SStencilSettings byHand = Oversized(0.6);
    byHand.bFindBestMatch = false;
    m_Painter.SetStencilSettings(0, Oversized(0.2));
    m_Painter.SetStencilSettings(1, byHand);
    ShowWith([this] {
        m_Search.m_Calls.clear();
        m_Painter.OnRecalcAll();
    });
    // The hand-placed source is left alone: every search is stencil 0's.
    ASSERT_FALSE(m_Search.m_Calls.empty());
    for (const auto &call : m_Search.m_Calls)
        EXPECT_EQ(call.index, 0);
    EXPECT_EQ(m_Painter.StencilSettings(0).fPntSrcPosRel, QPointF(0.125, 0.625));
    EXPECT_FALSE(m_Painter.StencilSettings(1).bFindBestMatch);
}

TEST_F(StencilPainterTest, CommandsOnTheSelectedStencil)
{
    SStencilSettings s;
    s.fPntDstPosRel = QPointF(0.5, 0.5);
    m_Painter.SetStencilSettings(0, s);
    ShowWith([this] {
        m_Search.m_Calls.clear();
        m_Painter.OnMoveStencil(4);
        m_Painter.OnToggleBestMatch();
        EXPECT_TRUE(m_Search.m_Calls.empty()) << "nothing selected: nothing happens";
        EXPECT_EQ(m_Painter.StencilSettings(0).fPntDstPosRel, QPointF(0.5, 0.5));

        m_Painter.OnSelectOther(1);
        ASSERT_EQ(m_Painter.Stencils().SelectedStencil(), 0u);
        // The second key of moveLeft: 5 image pixels of 300, then a search.
        m_Painter.OnMoveStencil(4);
        EXPECT_NEAR(m_Painter.StencilSettings(0).fPntDstPosRel.x(), 0.5 - 5.0 / 300, 1e-6);
        EXPECT_EQ(m_Search.m_Calls.size(), 1u);
        EXPECT_TRUE(m_Painter.IsPreviewDirty());

        // A double click on the source toggles its search: off, then on and searched.
        m_Painter.OnToggleBestMatch();
        EXPECT_FALSE(m_Painter.StencilSettings(0).bFindBestMatch);
        EXPECT_EQ(m_Search.m_Calls.size(), 1u);
        m_Painter.OnToggleBestMatch();
        EXPECT_TRUE(m_Painter.StencilSettings(0).bFindBestMatch);
        EXPECT_EQ(m_Search.m_Calls.size(), 2u);
    });
}

TEST_F(StencilPainterTest, SizeSliderMapping)
{
    EXPECT_NEAR(CStencilPainter::RadiusToSlider(0.025f), 0.3902f, 1e-4);
    EXPECT_FLOAT_EQ(CStencilPainter::SliderToRadius(CStencilPainter::RadiusToSlider(0.025f)), 0.025f);
    EXPECT_EQ(CStencilPainter::RadiusToSlider(0.2f), 1.0f);
    EXPECT_EQ(CStencilPainter::RadiusToSlider(0.001f), 0.0f);
    EXPECT_EQ(CStencilPainter::SliderToRadius(-1.0f), 0.009f);
}

TEST_F(StencilPainterTest, ResetBringsTheTogglesBack)
{
    m_Painter.SetStencilSettings(0, SStencilSettings());
    m_Painter.OnShowSources(true);
    m_Painter.OnEnableStencils(false);
    m_Painter.OnEnableVariation(true);
    m_Painter.OnSetNewStencil(true);
    m_Painter.OnQualitySelected(4);
    m_Painter.OnQualitySelected(7); // no such quality: kept
    m_Painter.ResetStencils();
    EXPECT_EQ(m_Painter.UsedStencilCount(), 0u);
    EXPECT_FALSE(m_Painter.ShowSources());
    EXPECT_TRUE(m_Painter.StencilsEnabled());
    EXPECT_FALSE(m_Painter.ShowsVariation());
    EXPECT_FALSE(m_Painter.IsNewStencilMode());
    EXPECT_EQ(m_Painter.Quality(), 4) << "the quality survives a reset";
}
} // namespace
} // namespace StencilPainter_test
