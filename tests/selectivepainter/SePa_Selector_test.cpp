// The texture selector against a recording main window: which calls each
// button makes and what it asks, the fade while the pointer is on the
// create button, choosing and closing, and the size of the thumbnails.
#include "selectivepainter/SePa_Selector.h"

#include "selectivepainter/SePa_Thumbnail.h"

#include "gui/toolkit/PushButtons.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <set>

namespace SePa_Selector_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// The main window's texture calls, recorded; the user's textures are a set
// of slots.
class CTextureServices : public testsupport::CRecordingDockHost
{
public:
    // The set takes the place of files on disk. The selector asks here when it redraws, so a test
    // makes a user texture by inserting its slot.
    bool TextureSetFileExists(int id) override { return m_UserSlots.count(id) != 0; }
    int RemoveTextureSetFile(int id) override
    {
        m_TextureCalls << QStringLiteral("RemoveTextureSetFile %1").arg(id);
        // The slot really goes, so that the redraw after a deletion finds no user texture there.
        m_UserSlots.erase(id);
        return 0;
    }
    int RemoveAllTextureSetFiles() override
    {
        m_TextureCalls << QStringLiteral("RemoveAllTextureSetFiles");
        m_UserSlots.clear();
        return 0;
    }
    void ReloadTextureSets() override { m_TextureCalls << QStringLiteral("ReloadTextureSets"); }
    QString OpenImageFileDialog() override
    {
        m_TextureCalls << QStringLiteral("OpenImageFileDialog");
        // Without a path set by the test this acts as a cancelled dialog, and the selector creates
        // nothing.
        return m_strImagePath;
    }
    int CreateTextureFromImage(const QString &path, int id) override
    {
        m_TextureCalls << QStringLiteral("CreateTextureFromImage %1 %2").arg(path).arg(id);
        // The new slot counts as a user texture from now on, which the next redraw shows.
        m_UserSlots.insert(id);
        return 0;
    }
    int SaveTextureImage(const QString &path, int id) override
    {
        m_TextureCalls << QStringLiteral("SaveTextureImage '%1' %2").arg(path).arg(id);
        return 0;
    }
    bool CreateTextureSet() override
    {
        m_TextureCalls << QStringLiteral("CreateTextureSet");
        return true;
    }
    QString AskTextureDatabaseLoadPath() override
    {
        m_TextureCalls << QStringLiteral("AskTextureDatabaseLoadPath");
        // Both path questions are answered with the same name, so load and save go on to their
        // second call unless a test changes it.
        return m_strDatabasePath;
    }
    QString AskTextureDatabaseSavePath() override
    {
        m_TextureCalls << QStringLiteral("AskTextureDatabaseSavePath");
        return m_strDatabasePath;
    }
    int ImportTextureDatabase(const QString &path) override
    {
        m_TextureCalls << QStringLiteral("ImportTextureDatabase ") + path;
        return m_iImportResult;
    }
    int SaveTextureDatabase(const QString &path) override
    {
        m_TextureCalls << QStringLiteral("SaveTextureDatabase ") + path;
        return m_iSaveResult;
    }

    QStringList m_TextureCalls;
    std::set<int> m_UserSlots;
    QString m_strImagePath;
    QString m_strDatabasePath = QStringLiteral("x.tdb");
    // 0 lets the import succeed; a test sets -1 to have the database refused.
    int m_iImportResult = 0;
    int m_iSaveResult = 0;
};

// The application exists before the fixture's widgets are made: a base is
// built before the members, a constructor body after them.
struct SSelectorTestApplication
{
    SSelectorTestApplication()
    {
        testsupport::EnsureEngineStarted();
        testsupport::EnsureGuiApplication();
    }
};

// Each test gets a new fixture, so user slots, recorded calls and signal counts start from
// nothing.
class Selector : public ::testing::Test, protected SSelectorTestApplication
{
protected:
    float Opacity(int index) const { return m_Selector.Thumbnail(index)->Opacity(); }

    // Members are built in this order and destroyed in reverse: the screen width, options and
    // services exist before the selector and outlive it, and the spies come last because they
    // connect to it.
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::COptionValues m_Options;
    CTextureServices m_Services;
    CSePa_Selector m_Selector;
    QSignalSpy m_Select{&m_Selector, &CSePa_Selector::SigTextureSelect};
    QSignalSpy m_Close{&m_Selector, &CSePa_Selector::SigClose};
};

TEST_F(Selector, WithoutUserTexturesNothingAsksAndOnlyLoadIsOffered)
{
    m_Selector.UpdateThumbnails();
    CSePa_TextureDatabaseControls &controls = *m_Selector.DatabaseControls();
    // Opening the set controls disables the button that opened them. Load is always on offer in
    // this state, while save, reset and create need a user texture.
    controls.OnShowSetControls();
    EXPECT_FALSE(controls.DatabaseButton()->isEnabled());
    EXPECT_TRUE(controls.LoadButton()->isEnabled());
    EXPECT_FALSE(controls.SaveButton()->isEnabled());
    EXPECT_FALSE(controls.ResetButton()->isEnabled());
    EXPECT_FALSE(controls.CreateButton()->isEnabled());
    for (int i = 0; i < 64; ++i)
        ASSERT_TRUE(m_Selector.Thumbnail(i)->styleSheet().isEmpty()) << i;

    // No answer is scripted; the runner only has to show that no dialog was run.
    CScriptedDialogRunner runner;
    m_Selector.OnLoadSet();
    EXPECT_TRUE(runner.m_Runs.isEmpty()) << "nothing to lose, nothing to ask";
    // The path is asked for first and then handed to the import.
    EXPECT_EQ(m_Services.m_TextureCalls,
              QStringList({"AskTextureDatabaseLoadPath", "ImportTextureDatabase x.tdb"}));

    controls.OnHideSetControls();
    EXPECT_TRUE(controls.DatabaseButton()->isEnabled());
    // The selector is never shown here, so isVisible would be false in either case. isVisibleTo
    // tells whether the button itself is hidden within its controls.
    EXPECT_FALSE(controls.LoadButton()->isVisibleTo(&controls));
}

TEST_F(Selector, AUserTextureIsFramedAndMakesLoadingAsk)
{
    m_Services.m_UserSlots = {805};
    // Set before the redraw, which carries the selection into the thumbnail's source. bSelected
    // follows from this call, bValid from the user slot.
    m_Selector.SetPreselectedTexture(805);
    m_Selector.UpdateThumbnails();
    EXPECT_TRUE(m_Selector.HasUserTexture());
    EXPECT_TRUE(m_Selector.Thumbnail(5)->styleSheet().contains("border-color"));
    EXPECT_TRUE(m_Selector.Thumbnail(5)->Source().bSelected);
    EXPECT_TRUE(m_Selector.Thumbnail(5)->Source().bValid);
    // The neighbour in slot 804 is no user texture and gets no frame.
    EXPECT_TRUE(m_Selector.Thumbnail(4)->styleSheet().isEmpty());
    m_Selector.DatabaseControls()->OnShowSetControls();
    EXPECT_TRUE(m_Selector.DatabaseControls()->CreateButton()->isEnabled());

    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Nein"));
    m_Selector.OnLoadSet();
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Texturdatenbank laden");
    // The question comes before the file dialog, so declining leaves no recorded call at all.
    EXPECT_TRUE(m_Services.m_TextureCalls.isEmpty()) << "declined";

    // A database the import refuses is reported; the view stays.
    m_Services.m_iImportResult = -1;
    // Two dialogs this time: the question, then the report of the refused import. With the
    // declined question before them that makes three runs, and the report is the last.
    runner.Then(CScriptedDialogRunner::PressButton("Ja")).Then(CScriptedDialogRunner::Close());
    m_Selector.OnLoadSet();
    ASSERT_EQ(runner.m_Runs.size(), 3);
    EXPECT_EQ(runner.m_Runs[2].title, "Texturdatenbank laden");
    EXPECT_TRUE(runner.m_Runs[2].text.contains("nicht eingeladen"));
}

TEST_F(Selector, WholeDatabaseOperationsCallTheMainWindowWhenConfirmed)
{
    m_Services.m_UserSlots = {805};
    m_Selector.UpdateThumbnails();
    CScriptedDialogRunner runner;
    // The answers are used up in order: reset declined, create declined, create confirmed, reset
    // confirmed.
    runner.Then(CScriptedDialogRunner::PressButton("Nein"))
        .Then(CScriptedDialogRunner::PressButton("Nein"))
        .Then(CScriptedDialogRunner::PressButton("Ja"))
        .Then(CScriptedDialogRunner::PressButton("Ja"));
    m_Selector.OnResetSet();
    m_Selector.OnCreateSet();
    EXPECT_TRUE(m_Services.m_TextureCalls.isEmpty());
    m_Selector.OnCreateSet();
    m_Selector.OnResetSet();
    m_Selector.OnSaveSet();
    // The reset removes the files before it reloads the sets; in the other order the reload would
    // still find the user's textures. Creating a set needs one call only.
    EXPECT_EQ(m_Services.m_TextureCalls,
              QStringList({"CreateTextureSet", "RemoveAllTextureSetFiles", "ReloadTextureSets",
                           "AskTextureDatabaseSavePath", "SaveTextureDatabase x.tdb"}));
    // Saving asks for a path but for no confirmation, so it adds no fifth run.
    ASSERT_EQ(runner.m_Runs.size(), 4);
    EXPECT_EQ(runner.m_Runs[0].title, "Texturdatenbank zurücksetzen");
    EXPECT_EQ(runner.m_Runs[1].title, "Texturdatenbank erzeugen");
    EXPECT_FALSE(m_Selector.HasUserTexture()) << "redrawn after the reset";
}

TEST_F(Selector, SlotOperationsReachTheirSlot)
{
    m_Services.m_UserSlots = {805};
    m_Selector.UpdateThumbnails();
    // Thumbnail index n stands for slot 800 + n, so 5 becomes 805.
    m_Selector.OnTextureDelete(5);
    EXPECT_EQ(m_Services.m_TextureCalls, QStringList({"RemoveTextureSetFile 805", "ReloadTextureSets"}));
    EXPECT_FALSE(m_Selector.Thumbnail(5)->Source().bValid);

    m_Services.m_TextureCalls.clear();
    m_Selector.OnTextureLoad(9); // cancelled
    m_Services.m_strImagePath = QStringLiteral("a.png");
    m_Selector.OnTextureLoad(9);
    m_Selector.OnTextureSave(63);
    // Valid indices are 0 to 63. Both 64 and -1 are ignored and leave no call, while 63 reaches
    // slot 863.
    m_Selector.OnTextureSave(64);
    m_Selector.OnTextureDelete(-1);
    // The cancelled load stops after its dialog; the second one goes on to create the texture in
    // slot 809.
    EXPECT_EQ(m_Services.m_TextureCalls, QStringList({"OpenImageFileDialog", "OpenImageFileDialog",
                                               "CreateTextureFromImage a.png 809", "SaveTextureImage '' 863"}));
    EXPECT_TRUE(m_Selector.Thumbnail(9)->Source().bValid) << "redrawn after the new texture";
}

TEST_F(Selector, PointingAtCreateFadesAllButUserTexturesAndCorners)
{
    m_Services.m_UserSlots = {805};
    m_Selector.UpdateThumbnails();
    m_Selector.OnEnterCreateSetButton();
    EXPECT_TRUE(m_Selector.DimTimer().isActive());
    EXPECT_EQ(m_Selector.DimTimer().interval(), 25);
    std::vector<float> steps;
    for (int i = 0; i < 6; ++i)
    {
        // The timeout slot is called by hand. No event loop runs meanwhile, so the timer cannot
        // add steps of its own.
        m_Selector.OnDimTimeot();
        steps.push_back(Opacity(1));
    }
    // Each step takes 0.2 off the opacity. The fifth would reach 0 and is held at the target of
    // 0.1, and the sixth changes nothing.
    const std::vector<float> expected = {0.8f, 0.6f, 0.4f, 0.2f, 0.1f, 0.1f};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(steps[i], expected[i], 1e-5f) << "step " << i;
    EXPECT_FALSE(m_Selector.DimTimer().isActive()) << "stops once the target is reached";
    // 0, 7, 56 and 63 are the corners of the 8 x 8 grid and 5 is the user's texture. 62, right
    // beside a corner, fades like the rest.
    for (int kept : {0, 5, 7, 56, 63})
        EXPECT_EQ(Opacity(kept), 1.0f) << kept;
    EXPECT_NEAR(Opacity(62), 0.1f, 1e-5f);

    // Five steps of 0.2 lead back from 0.1 by way of 0.9. The last one must end at exactly 1,
    // since the values are compared without tolerance.
    m_Selector.OnLeaveCreateSetButton();
    for (int i = 0; i < 5; ++i)
        m_Selector.OnDimTimeot();
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(Opacity(i), 1.0f) << i;
}

TEST_F(Selector, ClosingReEmitsThePreselectedTextureAndAClickChooses)
{
    m_Selector.SetPreselectedTexture(805);
    m_Selector.OnClose();
    // -1 means no preselection: closing then emits only the close signal, hence two closes but one
    // selection.
    m_Selector.SetPreselectedTexture(-1);
    m_Selector.OnClose();
    ASSERT_EQ(m_Select.count(), 1);
    EXPECT_EQ(m_Select[0][0].toInt(), 805);
    EXPECT_EQ(m_Close.count(), 2);

    m_Selector.UpdateThumbnails();
    // The close button adds the third close and, with nothing preselected, no selection. The
    // released thumbnail then both selects 812 and closes, which makes four.
    m_Selector.GeneralControls()->CloseButton()->click();
    emit m_Selector.Thumbnail(12)->released();
    ASSERT_EQ(m_Select.count(), 2);
    EXPECT_EQ(m_Select[1][0].toInt(), 812);
    EXPECT_EQ(m_Close.count(), 4);
}

TEST_F(Selector, ThumbnailsFollowTheSizeButKeepItWhenTooSmall)
{
    QWidget page;
    m_Selector.setParent(&page);
    page.resize(1000, 1000);
    // Qt holds back the resize event of a hidden widget until it is shown. With the page visible,
    // each resize below reaches the selector at once.
    page.show();
    const auto side = [this] { return m_Selector.Thumbnail(0)->width(); };
    m_Selector.resize(800, 900);
    // The width limits here: 800 / 8 = 100 against (900 - 68) / 8 = 104, and 100 - 5 = 95.
    EXPECT_EQ(side(), 95) << "min(800 / 8, (900 - 68) / 8) - 5";
    EXPECT_EQ(m_Selector.Thumbnail(63)->size(), QSize(95, 95));
    // 47 / 8 is 5 in whole numbers, and 5 - 5 leaves no side at all, so the old size stays. One
    // pixel more gives 6 - 5 = 1, which is raised to 20.
    m_Selector.resize(47, 900);
    EXPECT_EQ(side(), 95) << "kept";
    m_Selector.resize(48, 900);
    EXPECT_EQ(side(), 20) << "never below 20";
    // After the 68 pixels for the controls, 47 remain for the rows, the same limit as for the
    // width.
    m_Selector.resize(800, 68 + 47);
    EXPECT_EQ(side(), 20) << "kept";
    // Takes the selector back from the page, whose destructor would otherwise delete a member of
    // the fixture.
    m_Selector.setParent(nullptr);
}
} // namespace

} // namespace SePa_Selector_test
