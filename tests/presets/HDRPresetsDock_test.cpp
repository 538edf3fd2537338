// The presets dock with a temporary program folder and settings folder:
// the three preset sources and their order, the missing shipped presets,
// selection by click against a stand-in main window that records
// updatePostProcessing, the category area, and the dock's width and grid
// by desktop class, docked and floating.
#include "presets/HDRPresetsDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/PushButtons.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/PresetSources.h"
#include "tests/presets/PresetTestFiles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QGridLayout>
#include <QIcon>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include <iterator>
#include <memory>
#include <vector>

namespace HDRPresetsDock_test
{
using presetstest::SettingsFolder;
using presetstest::WritePreset;

// The main window's two slots, recording each call and which tiles were
// highlighted while it ran.
class CPresetsMainWindowSpy : public QMainWindow
{
    Q_OBJECT

public:
    // One recorded call. The pointers are the ones the slot was handed and are not owned here, so
    // tests compare them by identity while the dock is still alive. The highlight count has to be
    // stored with the call, because the dock may change its highlights as soon as the slot
    // returns.
    struct SCall
    {
        CPostProcessing *stack;
        HDRPresetGroupBox *tile;
        bool preview;
        int highlighted;
    };
    std::vector<SCall> m_Calls;
    // Stays null until MakeDock sets it, after the dock's constructor has run. A call recorded
    // before that counts zero highlighted tiles.
    HDRPresetsDockWidget *m_pDock = nullptr;

public slots:
    // Both overloads end in Record, and this one stores preview as false. A recorded false
    // therefore does not tell which overload was called.
    void updatePostProcessing(CPostProcessing *stack, HDRPresetGroupBox *tile) { Record(stack, tile, false); }
    void updatePostProcessing(CPostProcessing *stack, HDRPresetGroupBox *tile, bool preview)
    {
        Record(stack, tile, preview);
    }

private:
    void Record(CPostProcessing *stack, HDRPresetGroupBox *tile, bool preview)
    {
        int highlighted = 0;
        // The null check sits in the loop condition, so without a dock the loop body is never
        // entered and the count stays 0.
        for (int i = 0; m_pDock && i < m_pDock->presetGroupBoxCount(); ++i)
            highlighted += m_pDock->presetGroupBoxAt(i)->m_pPictureLabel->IsHighlighted() ? 1 : 0;
        m_Calls.push_back({stack, tile, preview, highlighted});
    }
};

namespace
{
// SetUp resets the call counter but not this code, so the code says something about the current
// test only once g_iExitCalls is above zero.
int g_iExitCode = 0;
int g_iExitCalls = 0;
// Takes the place of ending the program. It returns to its caller, so the dock's constructor runs
// on to its end and a test can still inspect the dock afterwards.
void RecordExit(int code)
{
    g_iExitCode = code;
    ++g_iExitCalls;
}

// Each test first writes its preset files and sets any lookup or kernel check, then calls
// MakeDock. The order matters because the dock reads its presets while it is constructed: the
// tests find the tiles right after MakeDock with no further call.
class PresetsDockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        QIcon::setThemeName(QStringLiteral("silk"));
        // The program folder is a new temporary one for each test, but the settings folder is
        // reached through a free function and outlives the fixture. User or add-on presets left by
        // an earlier test would add tiles and upset the counts.
        presetstest::ClearSettingsFolder();
        ASSERT_TRUE(m_ProgramFolder.isValid());
        SetPresetProgramFolder(m_ProgramFolder.path());
        SetPresetExitRunner(&RecordExit);
        SetPresetAddonLookup(nullptr);
        g_iExitCalls = 0;
    }
    void TearDown() override
    {
        // The window goes first and takes the dock, its child, with it, so the dock is destroyed
        // while the folder, exit and add-on replacements it was built with are still set. They are
        // not tied to the fixture object, so they must be undone here for the next test.
        m_pWindow.reset();
        SetPresetProgramFolder(QString());
        SetPresetExitRunner(nullptr);
        SetPresetAddonLookup(nullptr);
    }

    QString System(const char *name) const { return m_ProgramFolder.path() + QStringLiteral("/settings/") + name; }

    // The dock in a stand-in main window, docked on the right.
    HDRPresetsDockWidget *MakeDock()
    {
        // The fixture owns the window and the window owns the dock, so the returned pointer is
        // valid until m_pWindow is reset or MakeDock runs again. On a second call the new window
        // is built before the old one is deleted; a test that needs one dock at a time resets
        // m_pWindow first.
        m_pWindow = std::make_unique<CPresetsMainWindowSpy>();
        m_pWindow->setCentralWidget(new QWidget(m_pWindow.get()));
        m_pWindow->resize(1600, 1000);
        auto *dock = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), m_pWindow.get());
        m_pWindow->m_pDock = dock;
        m_pWindow->addDockWidget(Qt::RightDockWidgetArea, dock);
        return dock;
    }

    // The file paths in tile index order, so one list comparison checks which presets were loaded
    // and in which order.
    static QStringList Paths(HDRPresetsDockWidget &dock)
    {
        QStringList paths;
        for (int i = 0; i < dock.presetGroupBoxCount(); ++i)
            paths << dock.presetGroupBoxAt(i)->m_pPostProcessing->GetFilePath();
        return paths;
    }

    QTemporaryDir m_ProgramFolder;
    testsupport::CRecordingDockHost m_Host;
    std::unique_ptr<CPresetsMainWindowSpy> m_pWindow;
};

const QStringList kKernel{QStringLiteral("MP_calcPixelGaussSmooth")};
} // namespace

TEST_F(PresetsDockTest, OneShippedPresetAloneGivesOneTileInAll)
{
    WritePreset(System("vornelpp_v3_natural.ini"), QStringLiteral("Klar"), QStringLiteral("natural"), kKernel);
    // Files of other versions or names are not shipped presets of this one.
    WritePreset(System("vornelpp_v2_old.ini"), QStringLiteral("Alt"), QStringLiteral("natural"), kKernel);
    WritePreset(System("other.ini"), QStringLiteral("Anders"), QStringLiteral("natural"), kKernel);
    HDRPresetsDockWidget *dock = MakeDock();
    ASSERT_EQ(dock->presetGroupBoxCount(), 1);
    HDRPresetGroupBox *tile = dock->presetGroupBoxAt(0);
    EXPECT_FALSE(tile->m_bEditable);
    EXPECT_TRUE(tile->m_bVisible);
    // Index 0 shows that the tile was really put into the grid; indexOf gives -1 for a tile that
    // is left out.
    EXPECT_EQ(dock->m_pGridLayout->indexOf(tile), 0);
    EXPECT_TRUE(dock->m_vCategoryButtons[0]->isChecked());
    EXPECT_EQ(g_pPresetsDock, dock);
    EXPECT_EQ(g_iExitCalls, 0);
}

TEST_F(PresetsDockTest, WithoutShippedPresetsTheProgramSaysSoAndEnds)
{
    // The runner and its scripted answer must exist before MakeDock, because the message comes up
    // while the dock is being constructed.
    testsupport::CScriptedDialogRunner runner;
    runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("OK")));
    // A user preset does not stand in for the shipped ones.
    WritePreset(SettingsFolder() + QStringLiteral("vornelpp_vu_000001.ini"), QStringLiteral("Meins"),
                QStringLiteral("user"), kKernel);
    HDRPresetsDockWidget *dock = MakeDock();
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, QStringLiteral("Critical error"));
    EXPECT_EQ(runner.m_Runs[0].text, QStringLiteral("No post-processing presets found! Please reinstall..."));
    // The count is checked as well as the code, since the code alone could be left over from an
    // earlier test.
    EXPECT_EQ(g_iExitCalls, 1);
    EXPECT_EQ(g_iExitCode, -1);
    EXPECT_EQ(dock->presetGroupBoxCount(), 0);
}

TEST_F(PresetsDockTest, SourcesLoadInOrderAndAnAddonPresetOnce)
{
    // B is written before A, and below user preset 10 before 9, so the expected order can only
    // come from sorting by name and not from the order of writing. The zero padding makes name
    // order and number order agree: 000009 sorts before 000010.
    WritePreset(System("vornelpp_v3_b.ini"), QStringLiteral("B"), QStringLiteral("natural"), kKernel);
    WritePreset(System("vornelpp_v3_a.ini"), QStringLiteral("A"), QStringLiteral("natural"), kKernel);
    const QString addons = SettingsFolder() + QStringLiteral("Addons/settings/");
    WritePreset(addons + QStringLiteral("pack_va_01.ini"), QStringLiteral("Pack"), QStringLiteral("artistic"), kKernel);
    WritePreset(addons + QStringLiteral("skip_va_01.ini"), QStringLiteral("Aus"), QStringLiteral("artistic"), kKernel);
    WritePreset(SettingsFolder() + QStringLiteral("vornelpp_vu_000010.ini"), QStringLiteral("Zehn"),
                QStringLiteral("user"), kKernel);
    WritePreset(SettingsFolder() + QStringLiteral("vornelpp_vu_000009.ini"), QStringLiteral("Neun"),
                QStringLiteral("user"), kKernel);
    // Entries 3 and 7 are active and both name the prefix "pack"; entry 5,
    // with "skip", is inactive.
    SetPresetAddonLookup([](int index) {
        SPresetAddon addon;
        // Two active entries with the same prefix would load pack_va_01.ini twice if each entry
        // simply added its files. Entry 5 has a matching file on disk, so only its inactive state
        // keeps skip_va_01.ini out of the list.
        addon.active = index == 3 || index == 7;
        addon.settingsName = index == 5 ? QStringLiteral("skip") : index == 3 || index == 7 ? QStringLiteral("pack")
                                                                                             : QString();
        addon.xmlFile = QStringLiteral("pack.xml");
        return addon;
    });
    HDRPresetsDockWidget *dock = MakeDock();
    EXPECT_EQ(Paths(*dock), (QStringList{System("vornelpp_v3_a.ini"), System("vornelpp_v3_b.ini"),
                                         addons + QStringLiteral("pack_va_01.ini"),
                                         SettingsFolder() + QStringLiteral("vornelpp_vu_000009.ini"),
                                         SettingsFolder() + QStringLiteral("vornelpp_vu_000010.ini")}));
    const bool editable[] = {false, false, true, true, true};
    for (int i = 0; i < dock->presetGroupBoxCount(); ++i)
        EXPECT_EQ(dock->presetGroupBoxAt(i)->m_bEditable, editable[i]) << i;
    // The add-on tile is editable but no user preset: its user buttons hide.
    EXPECT_TRUE(dock->presetGroupBoxAt(2)->m_pRenameButton->isHidden());
}

TEST_F(PresetsDockTest, ATileWithAnUnknownEffectStaysHidden)
{
    // The check has to be in place before MakeDock, since the kernels are judged while the files
    // are read. It is static and shared by all presets, so it is removed before the first ASSERT,
    // which could leave the test early.
    CPostProcessing::SetKnownKernelCheck([](const QString &kernel) { return kernel != QLatin1String("MP_calcPixelGone"); });
    WritePreset(System("vornelpp_v3_a.ini"), QStringLiteral("A"), QStringLiteral("natural"), kKernel);
    WritePreset(System("vornelpp_v3_b.ini"), QStringLiteral("B"), QStringLiteral("natural"),
                {QStringLiteral("MP_calcPixelGone")});
    HDRPresetsDockWidget *dock = MakeDock();
    CPostProcessing::SetKnownKernelCheck(nullptr);
    // The tile with the unknown effect is still created and counted; it is only kept invisible and
    // out of the grid.
    ASSERT_EQ(dock->presetGroupBoxCount(), 2);
    EXPECT_TRUE(dock->presetGroupBoxAt(1)->m_bMissingEffect);
    EXPECT_FALSE(dock->presetGroupBoxAt(1)->m_bVisible);
    EXPECT_EQ(dock->m_pGridLayout->indexOf(dock->presetGroupBoxAt(1)), -1);
}

// The shipped presets are read ahead on worker threads: every tile holds
// what reading its file on the spot gives, and the start log has the lines
// of the reads that have something to say once each, in file order.
TEST_F(PresetsDockTest, ShippedPresetsReadAheadBindAsIfReadInOrder)
{
    struct SCase
    {
        const char *file;
        QStringList kernels;
        bool missing;
    };
    const QString gone = QStringLiteral("MP_calcPixelGone");
    // The cases mix good and missing files so that results bound to the wrong tile would show.
    // File 03 has two operators and 04 has none, which does not count as missing. In 07 a known
    // kernel comes before an unknown one, and that single unknown kernel is enough.
    const SCase cases[] = {
        {"vornelpp_v3_01.ini", kKernel, false},
        {"vornelpp_v3_02.ini", {gone}, true},
        {"vornelpp_v3_03.ini", kKernel + kKernel, false},
        {"vornelpp_v3_04.ini", {}, false},
        {"vornelpp_v3_05.ini", {QStringLiteral("MP_calcPixelGone5")}, true},
        {"vornelpp_v3_06.ini", kKernel, false},
        {"vornelpp_v3_07.ini", kKernel + QStringList{gone}, true},
    };
    for (const SCase &c : cases)
        WritePreset(System(c.file), QString::fromLatin1(c.file), QStringLiteral("natural"), c.kernels);
    CPostProcessing::SetKnownKernelCheck(
        [](const QString &kernel) { return !kernel.startsWith(QLatin1String("MP_calcPixelGone")); });
    // The capture covers only the construction of the dock. It must end before the loop below
    // reads the same files again, or output from those reads could be counted too.
    testing::internal::CaptureStdout();
    HDRPresetsDockWidget *dock = MakeDock();
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    ASSERT_EQ(dock->presetGroupBoxCount(), (int)std::size(cases));
    // Starts at -1 so that a first line at position 0 of the log still counts as later.
    qsizetype lastLine = -1;
    for (int i = 0; i < (int)std::size(cases); ++i)
    {
        const SCase &c = cases[i];
        CPostProcessing onTheSpot;
        onTheSpot.SetFilePath(System(c.file));
        // This second read needs the same kernel check as the dock's read, which is why the check
        // stays set until the end of the test.
        EXPECT_EQ(onTheSpot.LoadPreset(), !c.missing) << c.file;
        const CPostProcessing &tile = *dock->presetGroupBoxAt(i)->m_pPostProcessing;
        EXPECT_EQ(dock->presetGroupBoxAt(i)->m_bMissingEffect, c.missing) << c.file;
        EXPECT_EQ(tile.GetFilePath(), System(c.file)) << c.file;
        EXPECT_EQ(tile.GetDisplayName(), onTheSpot.GetDisplayName()) << c.file;
        ASSERT_EQ(tile.m_vecOperators.size(), onTheSpot.m_vecOperators.size()) << c.file;
        for (int k = 0; k < tile.m_vecOperators.size(); ++k)
            EXPECT_EQ(tile.m_vecOperators[k].strKernel, onTheSpot.m_vecOperators[k].strKernel) << c.file;
        const QString line = System(c.file) + QStringLiteral(" - Missing Effect: ");
        EXPECT_EQ(log.count(line), c.missing ? 1 : 0) << c.file;
        if (c.missing)
        {
            EXPECT_GT(log.indexOf(line), lastLine) << c.file << " in file order";
            lastLine = log.indexOf(line);
        }
    }
    CPostProcessing::SetKnownKernelCheck(nullptr);
}

TEST_F(PresetsDockTest, AClickAppliesThePresetAndLeavesOnlyThatTileHighlighted)
{
    for (const char *name : {"vornelpp_v3_a.ini", "vornelpp_v3_b.ini", "vornelpp_v3_c.ini"})
        WritePreset(System(name), QString::fromLatin1(name), QStringLiteral("natural"), kKernel);
    HDRPresetsDockWidget *dock = MakeDock();
    m_pWindow->show();
    ASSERT_EQ(dock->presetGroupBoxCount(), 3);
    // Two tiles other than the clicked one are highlighted beforehand. If the dock changed the
    // highlights before calling the main window, the recorded count would be 1 instead of 2.
    dock->presetGroupBoxAt(0)->setHighlighted(true);
    dock->presetGroupBoxAt(2)->setHighlighted(true);

    HDRPresetGroupBox *clicked = dock->presetGroupBoxAt(1);
    QTest::mouseClick(clicked->m_pPictureLabel, Qt::LeftButton);
    ASSERT_EQ(m_pWindow->m_Calls.size(), 1u);
    EXPECT_EQ(m_pWindow->m_Calls[0].stack, clicked->m_pPostProcessing);
    EXPECT_EQ(m_pWindow->m_Calls[0].tile, clicked);
    EXPECT_FALSE(m_pWindow->m_Calls[0].preview);
    EXPECT_EQ(m_pWindow->m_Calls[0].highlighted, 2) << "the main window runs before the highlights change";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dock->presetGroupBoxAt(i)->m_pPictureLabel->IsHighlighted(), i == 1) << i;
    EXPECT_EQ(dock->selectedPresetGroupBox(), clicked);

    // A second click applies it again and keeps it highlighted.
    QTest::mouseClick(clicked->m_pPictureLabel, Qt::LeftButton);
    EXPECT_EQ(m_pWindow->m_Calls.size(), 2u);
    EXPECT_TRUE(clicked->m_pPictureLabel->IsHighlighted());
    EXPECT_EQ(dock->selectedPresetGroupBox(), clicked);
}

TEST_F(PresetsDockTest, TheCategoryAreaHasItsButtonsInOrder)
{
    WritePreset(System("vornelpp_v3_a.ini"), QStringLiteral("A"), QStringLiteral("natural"), kKernel);
    HDRPresetsDockWidget *dock = MakeDock();
    const char *const keys[] = {"",         "user",      "natural",  "surreal",   "landscape",
                                "architecture", "portrait", "artistic", "painting", "fotostyle",
                                "lightfx",  "kirlian",   "colorscheme", "border",  "favourites"};
    ASSERT_EQ(dock->m_vCategoryButtons.size(), 15);
    for (int i = 0; i < 15; ++i)
    {
        EXPECT_EQ(dock->m_vCategoryButtons[i]->m_strKey, QLatin1String(keys[i])) << i;
        EXPECT_EQ(dock->m_vCategoryButtons[i]->isChecked(), i == 0) << i;
        // m_strText holds the bare name, while text() is what the button shows: the name with ":
        // 1" added when one preset matches, and the name alone for a category without presets, as
        // with "Surreal" below.
        EXPECT_EQ(dock->m_vCategoryButtons[i]->m_strText, dock->m_lCategoryTexts[i]);
    }
    // The one natural preset is counted on its button and on "Alle".
    EXPECT_EQ(dock->m_lCategoryTexts[0], QStringLiteral("Alle"));
    EXPECT_EQ(dock->m_vCategoryButtons[0]->text(), QStringLiteral("Alle: 1"));
    EXPECT_EQ(dock->m_vCategoryButtons[2]->text(), QString::fromUtf8("Natürlich: 1"));
    EXPECT_EQ(dock->m_vCategoryButtons[3]->text(), QStringLiteral("Surreal"));
    EXPECT_EQ(dock->m_iFavouritesButtonIndex, 14);
    EXPECT_EQ(dock->m_vCategoryButtons[14]->width(), 2 * 156 + 2);
    EXPECT_EQ(dock->m_pSearchLineEdit->maxLength(), 100);
    EXPECT_EQ(dock->m_pFilterTagComboBox->maxVisibleItems(), 20);
}

TEST_F(PresetsDockTest, TheDockIsSizedByTheDesktopAndFloatsInColumns)
{
    WritePreset(System("vornelpp_v3_a.ini"), QStringLiteral("A"), QStringLiteral("natural"), kKernel);
    WritePreset(System("vornelpp_v3_b.ini"), QStringLiteral("B"), QStringLiteral("natural"), kKernel);
    WritePreset(System("vornelpp_v3_c.ini"), QStringLiteral("C"), QStringLiteral("natural"), kKernel);
    // In each case the dock is 72 pixels wider than its picture: 342 - 270, 422 - 350 and 532 -
    // 460.
    const struct
    {
        int screenWidth;
        int dockWidth;
        QSize picture;
    } cases[] = {{1920, 342, {270, 205}}, {2560, 422, {350, 265}}, {3840, 532, {460, 347}}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.screenWidth);
        // Must come before MakeDock, so that the dock is built under this screen width. It lasts
        // until the end of the loop pass.
        testsupport::CScreenWidthScope width(c.screenWidth);
        HDRPresetsDockWidget *dock = MakeDock();
        m_pWindow->show();
        QApplication::processEvents();
        EXPECT_EQ(dock->width(), c.dockWidth);
        EXPECT_EQ(dock->presetGroupBoxAt(0)->m_pPictureLabel->size(), c.picture);
        // Docked: one column, each tile in its own row.
        for (int i = 0; i < 3; ++i)
        {
            // Starting at -1 keeps a position that was never filled in from passing as row 0 or
            // column 0.
            int row = -1, column = -1, rows = 0, columns = 0;
            dock->m_pGridLayout->getItemPosition(dock->m_pGridLayout->indexOf(dock->presetGroupBoxAt(i)), &row,
                                                 &column, &rows, &columns);
            EXPECT_EQ(row, i);
            EXPECT_EQ(column, 0);
            EXPECT_TRUE(dock->presetGroupBoxAt(i)->isVisible());
        }
        // Floating: as many columns as fit, one when narrower than a tile.
        dock->setFloating(true);
        const int tile = dock->presetGroupBoxAt(0)->width();
        // A column takes up to the tile's width plus 8. With a tile of 300 the widths are 150, 620
        // and 924: the first is too narrow for even one tile but still gives one column, the
        // second leaves 4 pixels over, which make no third column, and the last fits three
        // exactly.
        const struct
        {
            int width;
            int columns;
        } floats[] = {{tile / 2, 1}, {2 * (tile + 8) + 4, 2}, {3 * (tile + 8), 3}};
        for (const auto &f : floats)
        {
            // Qt keeps a resize within the widget's minimum and maximum width, so both limits are
            // lifted first; otherwise the dock might not take the width under test.
            dock->setMinimumWidth(0);
            dock->setMaximumWidth(QWIDGETSIZE_MAX);
            dock->resize(f.width, 900);
            dock->layoutPresetGroupBoxes();
            int row = -1, column = -1, rows = 0, columns = 0;
            dock->m_pGridLayout->getItemPosition(dock->m_pGridLayout->indexOf(dock->presetGroupBoxAt(2)), &row,
                                                 &column, &rows, &columns);
            // The third tile, index 2, shows the column count: one column puts it at row 2, column
            // 0; two columns at row 1, column 0; three columns at row 0, column 2.
            EXPECT_EQ(row, 2 / f.columns) << f.width;
            EXPECT_EQ(column, 2 % f.columns) << f.width;
        }
        // Destroys this pass's dock while its screen width still applies, and before the next
        // MakeDock builds another.
        m_pWindow.reset();
    }
}

// The tile list fills the dock below the category area, also when the dock
// is resized before its content was laid out for the first time (as at start,
// when the window grows before the first layout pass).
TEST_F(PresetsDockTest, TheTileListReachesDownToTheDocksBottom)
{
    WritePreset(System("vornelpp_v3_a.ini"), QStringLiteral("A"), QStringLiteral("natural"), kKernel);
    HDRPresetsDockWidget *dock = MakeDock();
    // The same dock is first set to 800 and then to 600, so the list's height must also shrink
    // again. The window is not shown in this test, so no layout pass from showing it comes first.
    for (int dockHeight : {800, 600})
    {
        SCOPED_TRACE(dockHeight);
        dock->resize(dock->width(), dockHeight);
        dock->layoutPresetGroupBoxes();
        // Uses the size hint and the height limit, not the actual geometry, which need not be
        // settled in a window that was not shown. At a height of 800 the sum must lie between 740
        // and 800, at 600 between 540 and 600.
        const int below = dock->m_pCategoryArea->sizeHint().height() + dock->m_pTileScrollArea->maximumHeight();
        EXPECT_LE(below, dockHeight);
        EXPECT_GE(below, dockHeight - 60);
    }
}

} // namespace HDRPresetsDock_test

#include "HDRPresetsDock_test.moc"
