// The stencil painter window's core: Show refuses images it cannot hold, the
// two pictures (the view's with the stencils applied, the navigator's the
// original) are built only when something changed, and the size sliders'
// mapping. The engine's stencil copy is replaced by a stand-in that marks
// the first pixel, so a test sees whether it ran.
#include "tools/stencil/StencilPainter.h"

#include "app/desktop/DesktopFunctions.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/GlobalCursorPos.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/OpacityWidgets.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tests/support/ScriptedStencilSearch.h"
#include "tools/stencil/StencilRadarLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace StencilPainter_test
{
namespace
{
// Counts the runs of MarkingCopy. It is a global because the engine entry is a plain function
// pointer that carries no object; the fixture's constructor sets it back to 0, so each test starts
// counting afresh.
int g_iCopies = 0;

// Has the signature of the engine's stencil copy, so it can sit in the entry table. It sets the
// three channels of pixel 0 to full white and leaves the rest of the target as it was: a white
// first pixel means the copy ran with at least one stencil.
int MarkingCopy(int count, const float *, const float *, const float *, const float *, const float *, int, int,
                uint16_t *target, const uint16_t *)
{
    // Counted before the test of count, so a call with an empty list still shows in the counter
    // although it marks nothing.
    ++g_iCopies;
    if (count > 0)
        target[0] = target[1] = target[2] = 0xFFFF;
    return 0;
}

// The screen the window sizes itself by.
class CDesktop : public IDesktopScreen
{
public:
    // The screen constructed last is the installed one. The destructor installs nullptr and not
    // the screen before it, so a nested CDesktop has to outlive the code that asks for the screen.
    explicit CDesktop(const QSize &size) : m_Size(size) { IDesktopScreen::Install(this); }
    ~CDesktop() override { IDesktopScreen::Install(nullptr); }
    QRect Geometry() override { return QRect(QPoint(0, 0), m_Size); }
    QRect AvailableGeometry() override { return Geometry(); }
    QSize m_Size;
};

// Sets the destination and leaves the other fields at their defaults. The tests below rely on two
// of these: a radius of 0.025 and the best-match search switched on.
SStencilSettings At(double x, double y = 0.5)
{
    SStencilSettings s;
    s.fPntDstPosRel = QPointF(x, y);
    return s;
}

class StencilPainterTest : public ::testing::Test
{
protected:
    StencilPainterTest()
    {
        // Reads the whole table, changes one entry and writes it back, so the other engine entries
        // stay in force. The member initializers have already started the engine when this body
        // runs.
        SMaskEngineEntries entries = MP_GetMaskEngineEntries();
        entries.stencilCopyList = &MarkingCopy;
        MP_SetMaskEngineEntries(entries);
        g_iCopies = 0;
    }
    // Runs `inside` while the window is shown on the 300 x 200 grey image.
    bool ShowWith(const std::function<void()> &inside)
    {
        testsupport::CScriptedDialogRunner runner;
        // The scripted step takes the place of a user while Show is running the dialog. A failing
        // ASSERT in `inside` returns from `inside` alone, so OnFinish is still reached and Show
        // can return.
        runner.Then([&](QDialog &) {
            inside();
            m_Painter.OnFinish();
        });
        return m_Painter.Show(m_aPixels.data(), 300, 200);
    }
    // Asks for the picture anew at each call, which is also what makes the painter rebuild a dirty
    // one. GetPixmap returns null while the window is not shown, so call this only from within
    // ShowWith.
    QColor FirstPixel(int index) { return m_Painter.GetPixmap(index)->toImage().pixelColor(0, 0); }

    // The icon theme name is global to the process, so the name saved before the change is put
    // back for the tests that follow.
    ~StencilPainterTest() override { QIcon::setThemeName(m_strTheme); }

    // The order of these members matters, since they are initialized from top to bottom. The
    // application has to exist before any widget or pixmap, and the engine, icon theme, screen and
    // search are in place before m_Painter is made. Destruction runs in reverse, so the painter
    // goes first.
    QApplication &m_App = testsupport::EnsureGuiApplication();
    // The comma expression runs the call at this point of the initialization order and then yields
    // true; the flag itself is not read.
    bool m_bEngine = (testsupport::EnsureEngineStarted(), true);
    testsupport::CScreenWidthScope m_Screen{1920};
    // The program's icon theme, as the main window sets it before it makes
    // the window.
    QString m_strTheme = QIcon::themeName();
    // Has to stay below m_strTheme, which would otherwise save the new name instead of the old
    // one.
    bool m_bTheme = (QIcon::setThemeName(QStringLiteral("silk")), true);
    CDesktop m_Desktop{QSize(1920, 1080)};
    testsupport::CScriptedStencilSearch m_Search;
    // Three 16-bit channels per pixel, 180000 values in all. The grey 0x8000 becomes 0x80 in the
    // 8-bit pictures, which is the colour the tests expect of the original. The inner parentheses
    // mean count and value; braces would be read as a list of two elements.
    std::vector<uint16_t> m_aPixels = std::vector<uint16_t>(300 * 200 * 3, 0x8000);
    CStencilPainter m_Painter;
};

TEST_F(StencilPainterTest, ShowRefusesImagesItCannotHold)
{
    EXPECT_EQ(m_Painter.Quality(), CStencilPainter::eGOOD) << "before any showing";
    // The refusal is also reported on standard output, so the output is captured around this one
    // call and searched for the message.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_Painter.Show(nullptr, 100, 100));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CStencilPainter::Show() -> Return value: 0"),
              std::string::npos);
    // Has no steps queued: had one of the two refused calls below opened the dialog, the run would
    // appear in m_Runs.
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
        // Taken after both pictures have been fetched once, so a later rise can only come from a
        // rebuild.
        const int copies = g_iCopies;
        // Zoom and pan only place the picture again.
        m_Painter.View().ApplyWheelZoom(1.1f);
        m_Painter.View().OnSetZoomCenter(QPointF(0.4, 0.4));
        EXPECT_FALSE(m_Painter.IsPreviewDirty());
        // This fetch is what would trigger a rebuild; without it the unchanged counter below would
        // prove nothing.
        m_Painter.GetPixmap(0);
        EXPECT_EQ(g_iCopies, copies);

        // The right button held: the original in the view too.
        CStencilLabel &view = m_Painter.View();
        const QPointF centre(view.width() / 2.0, view.height() / 2.0);
        // Qt's button state describes the moment after the event: it contains the right button for
        // the press and is empty for the release further down.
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
    // SetStencilSettings stores the value as given, so 0.2 stays readable until a refresh lowers
    // it to the largest radius, 0.05.
    s.fRadiusRel = 0.2f;
    return s;
}

TEST_F(StencilPainterTest, DeletingAsksFirstAndNeinKeepsEverything)
{
    m_Painter.SetStencilSettings(0, Oversized(0.2));
    m_Painter.SetStencilSettings(1, Oversized(0.6));
    // Selects stencil 1 through its handle's flag, which needs neither a shown window nor a mouse
    // event.
    m_Painter.Stencils().Slot(1).m_pDstHandle->m_bSelected = true;
    {
        // The block ends this runner before the one with the "Ja" answers is made. The answers are
        // used in the order they were queued, one for each question.
        testsupport::CScriptedDialogRunner runner;
        runner.Then(testsupport::CScriptedDialogRunner::PressButton("Nein"))
            .Then(testsupport::CScriptedDialogRunner::PressButton("Nein"));
        m_Painter.OnDeleteAll();
        m_Painter.OnDeleteSelected();
        // An ASSERT, because the two lines below index m_Runs and need both entries to exist.
        ASSERT_EQ(runner.m_Runs.size(), 2);
        EXPECT_EQ(runner.m_Runs[0].title, "Alle Korrekturen löschen");
        EXPECT_EQ(runner.m_Runs[1].text, "Soll die ausgewählte Korrektur wirklich gelöscht werden?");
    }
    EXPECT_EQ(m_Painter.UsedStencilCount(), 2u);
    EXPECT_EQ(m_Painter.StencilSettings(0).fRadiusRel, 0.2f) << "no refresh after a refusal";

    testsupport::CScriptedDialogRunner runner;
    runner.Then(testsupport::CScriptedDialogRunner::PressButton("Ja"))
        .Then(testsupport::CScriptedDialogRunner::PressButton("Ja"));
    // The selected stencil goes first, while there is still one to delete: two stencils become
    // one, and the survivor in slot 0 shows the clamped radius. Deleting all first would leave
    // this command nothing to work on.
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
        // Drops whatever was recorded before, so the calls examined below belong to OnRecalcAll.
        m_Search.m_Calls.clear();
        m_Painter.OnRecalcAll();
    });
    // The hand-placed source is left alone: every search is stencil 0's.
    ASSERT_FALSE(m_Search.m_Calls.empty());
    // The loop would pass without checking anything on an empty list, hence the ASSERT before it.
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
        // With nothing selected before and a single stencil in the list, stepping to the next one
        // lands on slot 0. The commands below depend on this selection.
        ASSERT_EQ(m_Painter.Stencils().SelectedStencil(), 0u);
        // The second key of moveLeft: 5 image pixels of 300, then a search.
        m_Painter.OnMoveStencil(4);
        // The step is relative to the image width: 5 / 300 is about 0.01667, so x goes from 0.5 to
        // about 0.48333.
        EXPECT_NEAR(m_Painter.StencilSettings(0).fPntDstPosRel.x(), 0.5 - 5.0 / 300, 1e-6);
        EXPECT_EQ(m_Search.m_Calls.size(), 1u);
        EXPECT_TRUE(m_Painter.IsPreviewDirty());

        // A double click on the source toggles its search: off, then on and searched.
        m_Painter.OnToggleBestMatch();
        EXPECT_FALSE(m_Painter.StencilSettings(0).bFindBestMatch);
        // Switching the search off starts none, so the count stays at the 1 left by the move;
        // switching it on again makes it 2.
        EXPECT_EQ(m_Search.m_Calls.size(), 1u);
        m_Painter.OnToggleBestMatch();
        EXPECT_TRUE(m_Painter.StencilSettings(0).bFindBestMatch);
        EXPECT_EQ(m_Search.m_Calls.size(), 2u);
    });
}

TEST_F(StencilPainterTest, SizeSliderMapping)
{
    // The mapping is linear between the radii 0.009 and 0.05: (0.025 - 0.009) / (0.05 - 0.009) =
    // 0.016 / 0.041, about 0.3902.
    EXPECT_NEAR(CStencilPainter::RadiusToSlider(0.025f), 0.3902f, 1e-4);
    EXPECT_FLOAT_EQ(CStencilPainter::SliderToRadius(CStencilPainter::RadiusToSlider(0.025f)), 0.025f);
    // Both directions clamp: 0.2 lies above the largest radius and gives 1, 0.001 lies below the
    // smallest and gives 0, and a slider value of -1 gives the smallest radius, 0.009.
    EXPECT_EQ(CStencilPainter::RadiusToSlider(0.2f), 1.0f);
    EXPECT_EQ(CStencilPainter::RadiusToSlider(0.001f), 0.0f);
    EXPECT_EQ(CStencilPainter::SliderToRadius(-1.0f), 0.009f);
}

TEST_F(StencilPainterTest, ResetBringsTheTogglesBack)
{
    // One stencil is added and each toggle is moved away from the state expected after the reset,
    // so a toggle that the reset missed would show.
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
TEST_F(StencilPainterTest, WindowLayoutOnAFullHdScreen)
{
    const std::vector<QAbstractButton *> iconButtons = {
        m_Painter.m_pShowVariationButton, m_Painter.m_pStencilsActiveButton, m_Painter.m_pShowSourcesButton,
        m_Painter.m_pNewStencilButton,    m_Painter.m_pRecalcAllButton,      m_Painter.m_pDeleteAllButton,
        m_Painter.m_pBestMatchButton,     m_Painter.m_pDeleteSelectedButton, m_Painter.m_pExportButton,
        m_Painter.m_pImportButton};
    // The tooltip is printed on failure to tell which of the ten buttons has no icon.
    for (const QAbstractButton *button : iconButtons)
        EXPECT_FALSE(button->icon().isNull()) << button->toolTip().toStdString();
    // 85 percent of the 1920 x 1080 that CDesktop reports, in both directions.
    EXPECT_EQ(m_Painter.size(), QSize(1632, 918));
    EXPECT_EQ(m_Painter.minimumSize(), m_Painter.maximumSize()) << "fixed";
    EXPECT_EQ(m_Painter.m_pGeneralGroup->width(), 344);
    EXPECT_EQ(m_Painter.Navigator().size(), QSize(324, 182));
    EXPECT_EQ(m_Painter.m_pFinishButton->size(), QSize(324, 34));
    EXPECT_EQ(m_Painter.m_pQualityBox->count(), 5);
    // The box carries the enum value as item data; row 1 is eGOOD and is also the row selected at
    // the start, in step with Quality() before any showing.
    EXPECT_EQ(m_Painter.m_pQualityBox->itemData(1).value<CStencilPainter::EQualities>(), CStencilPainter::eGOOD);
    EXPECT_EQ(m_Painter.m_pQualityBox->currentIndex(), 1);
    EXPECT_TRUE(m_Painter.m_pZoomSlider->toolTip().startsWith("<H4><p>"));

    // Shown: the view fills the left, the column stays 344 wide. With
    // VORNEL_SHOT_DIR set the window is saved there (run it under Xvfb with
    // QT_QPA_PLATFORM=xcb to see what a user sees).
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            for (int c = 0; c < 3; ++c)
                m_aPixels[size_t(3 * (y * 300 + x) + c)] = uint16_t(0x1000 + 120 * x + 80 * y + 0x800 * c);
    // Places the three stencils on a diagonal: (0.25, 0.3), (0.5, 0.5) and (0.75, 0.7).
    for (int i = 0; i < 3; ++i)
        m_Painter.SetStencilSettings(i, At(0.25 + 0.25 * i, 0.3 + 0.2 * i));
    ShowWith([this] {
        m_Painter.OnSelectOther(1);
        // Both origins are mapped into the window's coordinates, since widgets with different
        // parents could not be compared by their own positions.
        const QRect view(m_Painter.View().mapTo(&m_Painter, QPoint(0, 0)), m_Painter.View().size());
        const QRect column(m_Painter.m_pGeneralGroup->mapTo(&m_Painter, QPoint(0, 0)),
                           m_Painter.m_pGeneralGroup->size());
        // QRect::right() is the last column inside the rectangle, so a strict comparison is enough
        // to show that view and column do not overlap.
        EXPECT_LT(view.right(), column.left());
        // The column leaves 1632 - 344 = 1288 pixels, so margins and spacing may take up to 87 of
        // them before this fails.
        EXPECT_GT(view.width(), 1200);
        EXPECT_EQ(m_Painter.m_pGeneralGroup->width(), 344);
        const QString folder = qEnvironmentVariable("VORNEL_SHOT_DIR");
        if (!folder.isEmpty())
        {
            QFile sheet(QStringLiteral(":/styles/style_flat_zq.css"));
            if (sheet.open(QIODevice::ReadOnly))
                m_Painter.setStyleSheet(
                    MainWindowServices::Get().ReplaceStyleTokens(QString::fromUtf8(sheet.readAll())));
            // Lets pending layout and style events run, so the grabbed picture shows the window
            // with the new style sheet.
            QApplication::processEvents();
            EXPECT_TRUE(m_Painter.grab().save(folder + QStringLiteral("/stencil_painter.png")));
        }
    });
}

TEST_F(StencilPainterTest, ControlsFollowTheStencilsAndTheSelection)
{
    ShowWith([this] {
        // Checked first because a view that cannot be edited disables controls too, and the states
        // below would then have another cause.
        ASSERT_TRUE(m_Painter.View().StencilsEditable());
        EXPECT_TRUE(m_Painter.m_pNewStencilButton->isEnabled());
        // The casts give the braced list a single element type, without which the loop could not
        // deduce it.
        for (QWidget *button : {static_cast<QWidget *>(m_Painter.m_pRecalcAllButton),
                                static_cast<QWidget *>(m_Painter.m_pDeleteAllButton),
                                static_cast<QWidget *>(m_Painter.m_pExportButton)})
            EXPECT_FALSE(button->isEnabled()) << "no stencils";

        for (int i = 0; i < 3; ++i)
            m_Painter.SetStencilSettings(i, At(0.2 + 0.3 * i));
        // SetStencilSettings does not refresh by itself; the title and the enabled states follow
        // the list only after this call.
        m_Painter.Refresh();
        EXPECT_EQ(m_Painter.m_pStencilGroup->title(), QString::fromUtf8("Korrektureinheiten  ( 3/500 )"));
        EXPECT_TRUE(m_Painter.m_pRecalcAllButton->isEnabled());
        EXPECT_TRUE(m_Painter.m_pDeleteAllButton->isEnabled());
        EXPECT_TRUE(m_Painter.m_pExportButton->isEnabled());
        EXPECT_FALSE(m_Painter.m_pDeleteSelectedButton->isEnabled()) << "nothing selected";
        EXPECT_FALSE(m_Painter.m_pSelectedSizeSlider->IsEnabled());

        // A selected stencil whose source is searched: best match has
        // nothing to do; a hand-placed source can be searched again.
        m_Painter.OnSelectOther(1);
        EXPECT_TRUE(m_Painter.m_pDeleteSelectedButton->isEnabled());
        EXPECT_TRUE(m_Painter.m_pSelectedSizeSlider->IsEnabled());
        EXPECT_FALSE(m_Painter.m_pBestMatchButton->isEnabled());
        // The slider holds whole hundredths, so the default radius, 0.3902 on the slider's scale,
        // reads back as 0.39.
        EXPECT_NEAR(m_Painter.m_pSelectedSizeSlider->GetNormalizedValue(), 0.39f, 1e-6);
        // Asks the list which slot was reached instead of assuming one, as three stencils are
        // available.
        const unsigned selected = m_Painter.Stencils().SelectedStencil();
        SStencilSettings byHand = m_Painter.StencilSettings(selected);
        byHand.bFindBestMatch = false;
        m_Painter.SetStencilSettings(selected, byHand);
        m_Painter.Refresh();
        EXPECT_TRUE(m_Painter.m_pBestMatchButton->isEnabled());
        // click() does nothing on a disabled button, so this step depends on the refresh above
        // having enabled it. Once the search is on again there is nothing left to match, and the
        // button is disabled anew.
        m_Painter.m_pBestMatchButton->click();
        EXPECT_TRUE(m_Painter.StencilSettings(selected).bFindBestMatch);
        EXPECT_FALSE(m_Painter.m_pBestMatchButton->isEnabled());

        // In new-stencil mode the selection commands rest.
        m_Painter.m_pNewStencilButton->click();
        EXPECT_TRUE(m_Painter.IsNewStencilMode());
        EXPECT_FALSE(m_Painter.m_pDeleteSelectedButton->isEnabled());
        EXPECT_TRUE(m_Painter.m_pNewSizeSlider->IsEnabled());

        // Fills all 500 slots in a grid of 20 columns and 25 rows. The integer division i / 20
        // gives the row: slot 499 is column 19, row 24, at (0.86, 0.868), so no stencil falls
        // outside the picture.
        for (unsigned i = 0; i < CStencilList::eMAX_STENCILS; ++i)
            m_Painter.SetStencilSettings(i, At(0.1 + 0.8 * (i % 20) / 20.0, 0.1 + 0.8 * (i / 20) / 25.0));
        m_Painter.Refresh();
        EXPECT_FALSE(m_Painter.m_pNewStencilButton->isEnabled()) << "all 500 slots used";
    });
}

TEST_F(StencilPainterTest, StencilControlsDimmedWhileStencilsCannotBeEdited)
{
    for (int i = 0; i < 3; ++i)
        m_Painter.SetStencilSettings(i, At(0.2 + 0.3 * i));
    // A smaller screen: the 300 x 200 picture at zoom 1 is too small to edit.
    CDesktop small(QSize(1280, 800));
    CStencilPainter painter;
    painter.SetStencilSettings(0, At(0.5));
    // With a stencil selected, the selection controls would normally be enabled; that they are not
    // below is due to the view alone.
    painter.Stencils().Slot(0).m_pDstHandle->m_bSelected = true;
    testsupport::CScriptedDialogRunner runner;
    runner.Then([&](QDialog &) {
        // Zoom 1 shows the whole picture at its smallest; the refresh then lets the controls take
        // up the changed state.
        painter.View().SetZoomClamped(1.0f);
        painter.Refresh();
        ASSERT_FALSE(painter.View().StencilsEditable());
        for (const GUI::COpacityGroupBox *group :
             {painter.m_pParameterGroup, painter.m_pStencilGroup, painter.m_pSelectedGroup})
            EXPECT_EQ(group->Opacity(), 0.25f);
        // Opacity and enabled state are separate: the recalculate and delete-all buttons are
        // dimmed with the others, yet remain usable as checked below.
        for (const GUI::COpacityPushButton *button :
             {painter.m_pNewStencilButton, painter.m_pBestMatchButton, painter.m_pDeleteSelectedButton,
              painter.m_pRecalcAllButton, painter.m_pDeleteAllButton})
            EXPECT_EQ(button->Opacity(), 0.25f);
        EXPECT_FALSE(painter.m_pNewStencilButton->isEnabled());
        EXPECT_FALSE(painter.m_pNewSizeSlider->IsEnabled());
        EXPECT_FALSE(painter.m_pSelectedSizeSlider->IsEnabled());
        EXPECT_FALSE(painter.m_pBestMatchButton->isEnabled());
        EXPECT_FALSE(painter.m_pDeleteSelectedButton->isEnabled());
        EXPECT_TRUE(painter.m_pRecalcAllButton->isEnabled()) << "whole-list commands stay";
        EXPECT_TRUE(painter.m_pDeleteAllButton->isEnabled());
        painter.OnFinish();
    });
    EXPECT_TRUE(painter.Show(m_aPixels.data(), 300, 200));
}

TEST_F(StencilPainterTest, SizeStepsGrowTheSelectedStencilAndTheNewStencilSize)
{
    m_Painter.SetStencilSettings(0, At(0.5));
    ShowWith([this] {
        m_Painter.OnSelectOther(1);
        m_Search.m_Calls.clear();
        // The slider gives its step in hundredths, while RadiusToSlider works from 0 to 1.
        const float step = float(m_Painter.m_pSelectedSizeSlider->GetSingleStep()) / 100.0f;
        // The expected radius goes through the same mapping, because a step is even on the
        // slider's scale: one hundredth changes the radius by 0.00041. Rounding the slider to
        // whole hundredths shifts the radius by at most about 0.0002, well within the tolerance of
        // 0.001.
        const float grown = CStencilPainter::SliderToRadius(CStencilPainter::RadiusToSlider(0.025f) + step);
        m_Painter.OnSizePlus();
        EXPECT_NEAR(m_Painter.StencilSettings(0).fRadiusRel, grown, 1e-3f);
        EXPECT_NEAR(m_Painter.NewStencilTemplate().fRadiusRel, grown, 1e-3f);
        EXPECT_EQ(m_Search.m_Calls.size(), 1u) << "searched once, as a finished edit";
        m_Painter.OnSizeMinus();
        EXPECT_NEAR(m_Painter.StencilSettings(0).fRadiusRel, 0.025f, 1e-3f);

        // Dragging the slider changes only the radius; the release searches.
        m_Search.m_Calls.clear();
        m_Painter.m_pSelectedSizeSlider->SetNormalizedValue(1.0f, false);
        EXPECT_FLOAT_EQ(m_Painter.StencilSettings(0).fRadiusRel, 0.05f);
        EXPECT_EQ(m_Search.m_Calls.size(), 1u);
    });
}

TEST_F(StencilPainterTest, SlidersSetZoomAndIntensity)
{
    ShowWith([this] {
        m_Painter.m_pZoomSlider->SetNormalizedValue(1.0f, false);
        EXPECT_NEAR(m_Painter.View().ZoomSliderPosition(), 1.0f, 1e-3f);
        // Fetching the picture clears the dirty flag that the zoom or the first showing may have
        // left, so the flag checked below is due to the intensity.
        m_Painter.GetPixmap(0);
        m_Painter.m_pVariationSlider->setRelativeValue(0.25f);
        m_Painter.OnVariationIntensityUpdated();
        // The tolerance is a little over one hundredth, which allows the slider to settle one step
        // beside the requested value.
        EXPECT_NEAR(m_Painter.VariationIntensity(), 0.25f, 0.011f);
        EXPECT_TRUE(m_Painter.IsPreviewDirty());
        EXPECT_FALSE(m_Painter.m_pVariationSlider->isEnabled()) << "until the edges are shown";
        m_Painter.m_pShowVariationButton->click();
        EXPECT_TRUE(m_Painter.ShowsVariation());
        EXPECT_TRUE(m_Painter.m_pVariationSlider->isEnabled());
        m_Painter.m_pQualityBox->setCurrentIndex(3);
        EXPECT_EQ(m_Painter.Quality(), 3);
    });
}

// The window's shortcuts from a shortcut file of the group "StencilPainter".
class StencilPainterShortcutsTest : public StencilPainterTest
{
protected:
    // The base class has already made the painter when this body runs, so the shortcuts are
    // attached to a finished window.
    StencilPainterShortcutsTest()
    {
        const QString path = m_Folder.filePath("shortcuts.ini");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("[StencilPainter]\nmoveLeft=Left\nmoveRight=Right\nmoveUp=Up\nmoveDown=Down\n"
                       "selectPrevious=PgUp\nselectNext=PgDown\nzoomIn=Qt::Key_Plus\nzoomOut=Qt::Key_Minus\n"
                       "enableStencils=E\nnewStencil=N\ndeleteSelected=Del\nsizePlus=]\nsizeMinus=[\n");
        // Closing flushes the text to disk before ShortcutMap reads the file by its path.
        file.close();
        m_pMap = std::make_unique<ShortcutMap>(path);
        m_Painter.SetUpShortcuts(m_pMap.get());
    }
    // Ends the simulated pointer position, which is global and would otherwise reach into later
    // tests.
    ~StencilPainterShortcutsTest() override { SetGlobalCursorPos(std::nullopt); }
    QShortcut *Find(const QString &keys)
    {
        // Searches the window's children at all depths and compares the complete key sequence, so
        // "Left" does not match "Shift+Left". The result is null when no shortcut has these keys.
        for (QShortcut *shortcut : m_Painter.findChildren<QShortcut *>())
            if (shortcut->key() == QKeySequence(keys))
                return shortcut;
        return nullptr;
    }
    void Enter()
    {
        const QPointF inside(10, 10);
        QEnterEvent enter(inside, inside, m_Painter.mapToGlobal(inside));
        QApplication::sendEvent(&m_Painter, &enter);
    }
    void LeaveWithPointerAt(const QPoint &global)
    {
        // A Leave event carries no position, so the simulated pointer has to be in place before
        // the event is sent.
        SetGlobalCursorPos(global);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&m_Painter, &leave);
    }

    QTemporaryDir m_Folder;
    std::unique_ptr<ShortcutMap> m_pMap;
};

TEST_F(StencilPainterShortcutsTest, EveryActionOnItsKeys)
{
    // Each of the four move actions gets three shortcuts, the plain key and the same key with
    // Shift and with Ctrl; the other nine actions get one each: 4 * 3 + 9 = 21.
    EXPECT_EQ(m_Painter.findChildren<QShortcut *>().size(), 21);
    for (const char *keys : {"Left", "Shift+Left", "Ctrl+Left", "Ctrl+Down", "PgUp", "PgDown", "+", "-", "E", "N",
                             "Del", "]", "["})
        EXPECT_NE(Find(keys), nullptr) << keys;
    // A held Shift+Left moves the stencil once, so the search that follows such a move is not
    // started again and again.
    EXPECT_FALSE(Find("Shift+Left")->autoRepeat());
}

TEST_F(StencilPainterShortcutsTest, OnlyTheZoomShortcutsLiveWhileThePointerIsOutside)
{
    m_Painter.SetStencilSettings(0, At(0.5));
    ShowWith([this] {
        // Gives the move shortcut a stencil to act on; without a selection the position would stay
        // the same whether signals were blocked or not.
        m_Painter.OnSelectOther(1);
        LeaveWithPointerAt(m_Painter.geometry().bottomRight() + QPoint(20, 20));
        ASSERT_FALSE(m_Painter.IsMouseOverWindow());
        // A QShortcut with blocked signals still exists but its activated() reaches no slot, which
        // is how the window silences it.
        EXPECT_FALSE(Find("+")->signalsBlocked());
        EXPECT_FALSE(Find("-")->signalsBlocked());
        for (const char *keys : {"E", "N", "Del", "]", "[", "PgUp", "PgDown", "Left", "Shift+Left", "Ctrl+Up"})
            EXPECT_TRUE(Find(keys)->signalsBlocked()) << keys;

        Enter();
        ASSERT_TRUE(m_Painter.IsMouseOverWindow());
        ASSERT_TRUE(m_Painter.View().StencilsEditable());
        for (const char *keys : {"E", "N", "Del", "]", "[", "PgUp", "PgDown", "Left", "Shift+Left", "Ctrl+Up"})
            EXPECT_FALSE(Find(keys)->signalsBlocked()) << keys;

        // The second key of moveLeft: 5 pixels to the left and a search.
        m_Search.m_Calls.clear();
        // Emitting the signal directly tests the connection without depending on keyboard focus.
        emit Find("Shift+Left")->activated();
        EXPECT_NEAR(m_Painter.StencilSettings(0).fPntDstPosRel.x(), 0.5 - 5.0 / 300, 1e-6);
        EXPECT_EQ(m_Search.m_Calls.size(), 1u);

        // Onto a child the pointer stays in the window; out of it, the
        // editing keys rest.
        LeaveWithPointerAt(m_Painter.geometry().center());
        EXPECT_TRUE(m_Painter.IsMouseOverWindow());
        LeaveWithPointerAt(m_Painter.geometry().bottomRight() + QPoint(20, 20));
        EXPECT_FALSE(m_Painter.IsMouseOverWindow());
        EXPECT_TRUE(Find("Shift+Left")->signalsBlocked());
        EXPECT_TRUE(Find("E")->signalsBlocked());
        EXPECT_FALSE(Find("+")->signalsBlocked());
        // Read just before the emit and compared exactly afterwards: with the signal blocked, no
        // move may happen at all.
        const double x = m_Painter.StencilSettings(0).fPntDstPosRel.x();
        emit Find("Shift+Left")->activated();
        EXPECT_EQ(m_Painter.StencilSettings(0).fPntDstPosRel.x(), x);
    });
}
} // namespace
} // namespace StencilPainter_test
