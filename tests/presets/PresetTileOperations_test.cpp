// The presets dock's work on its collection: the number of the next user
// preset file, a new user preset file shown as a tile (which filter shows
// it, that it is selected and applied exactly once), copies, deletion from
// inside the tile's own signal, favourites, the order within a category and
// the combiner's counter.
#include "tests/presets/PresetsDockFixture.h"

#include "app/statistic/HDRStatistic.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/support/OptionValues.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace PresetTileOperations_test
{
using presetstest::PresetsDockFixture;
using presetstest::SettingsFolder;

namespace
{
// Each test writes preset files, builds the dock over them with MakeDock, acts through a button, a
// tile's own signal or a direct call, and then compares the tiles, the checked category, the
// highlight and the recorded emissions. The files have to exist before the dock is made, because
// it reads them into tiles in file order. SetUp runs once per test, so tests that loop over a
// table clear the settings folder and drop the window for each row themselves, except the
// numbering test, which keeps one dock. Emissions caused by preparing clicks are cleared before
// the step under test, so the counts belong to that step alone.
class PresetTileOperationsTest : public PresetsDockFixture
{
protected:
    // The middle part goes in as it is, so malformed names such as "abc" or "-5" can be built. To
    // name a file written by User(1, ...) pass the padded form "000001".
    static QString UserFile(const QString &middle) { return SettingsFolder() + QStringLiteral("vornelpp_vu_%1.ini").arg(middle); }
    // Leaves an empty file, which is enough where only the names in the folder count. A failed
    // assertion here returns from this helper only, not from the calling test.
    static void Touch(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    // Has to build the same name as the fixture's Shipped(): 2 gives "vornelpp_v3_02.ini". A
    // favourite is marked by path, so a differing name would mark nothing the dock shows.
    QString ShippedPath(int number) const
    {
        return m_ProgramFolder.path() + QStringLiteral("/settings/vornelpp_v3_%1.ini").arg(number, 2, 10, QLatin1Char('0'));
    }
    // Reads the presets in memory in tile order, so a swap of contents shows here without
    // reloading any file.
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < m_pDock->presetGroupBoxCount(); ++i)
            names << Tile(i)->m_pPostProcessing->m_strDisplayName;
        return names;
    }
    // Together with Names() this tells a swap of contents, where the paths stay, from a reordering
    // of the files.
    QStringList Paths() const
    {
        QStringList paths;
        for (int i = 0; i < m_pDock->presetGroupBoxCount(); ++i)
            paths << Tile(i)->m_pPostProcessing->GetFilePath();
        return paths;
    }
};
} // namespace

TEST_F(PresetTileOperationsTest, TheNextUserPresetNumberFollowsTheLastFileName)
{
    Shipped(0, QStringLiteral("natural"));
    // The dock is made before any row's files exist, so every expected number has to come from the
    // folder as it is at the moment of the call.
    HDRPresetsDockWidget *dock = MakeDock();
    // The last name in text order gives the start, one is added, and taken names are passed over.
    // With 999999 and 1000000 the last name is 999999, as '9' sorts after '1'; 999999 + 1 =
    // 1000000 exists, so the result is 1000001. With "abc" and 000001 the last name is "abc": 0 +
    // 1 = 1 is taken, so the result is 000002.
    const struct
    {
        QStringList existing; // middle parts of the user preset files
        const char *next;
        const char *why;
    } cases[] = {
        {{}, "000000", "no user preset yet"},
        {{"000000", "000001", "000002", "000003", "000004", "000005", "000006"}, "000007", "one past the highest"},
        {{"000041"}, "000042", "gaps below the highest number stay free"},
        {{"abc"}, "000001", "a last name that is no number counts as 0"},
        {{"abc", "000001"}, "000002", "... and the number it gives is taken"},
        {{"-5"}, "000001", "a sign is no plain number"},
        {{"999999", "1000000"}, "1000001", "seven digits sort before six: the taken name is skipped"},
    };
    for (const auto &c : cases)
    {
        // A file left from the row before could sort last and change the number.
        presetstest::ClearSettingsFolder();
        for (const QString &middle : c.existing)
            Touch(UserFile(middle));
        EXPECT_EQ(dock->createNewPresetFilePath(), UserFile(QString::fromLatin1(c.next))) << c.why;
        // Nothing reserves the name: it counts as taken only once the caller has written the file.
        EXPECT_EQ(QDir(SettingsFolder()).entryList(QDir::Files).size(), c.existing.size())
            << c.why << ": the path is only named, no file is made";
    }
}

TEST_F(PresetTileOperationsTest, ANewUserPresetFileBecomesTheLastTileSelectedAndAppliedOnce)
{
    const struct
    {
        // Indexes into m_vCategoryButtons: 0 is all presets, 1 the user presets, 4 the landscape
        // presets.
        int checkedBefore;
        int checkedAfter;
        const char *why;
    } cases[] = {
        {4, 1, "a system category switches to the user presets"},
        {0, 0, "all presets show the new one already"},
        {1, 1, "the user presets stay"},
    };
    for (const auto &c : cases)
    {
        presetstest::ClearSettingsFolder();
        Shipped(0, QStringLiteral("natural"));
        Shipped(1, QStringLiteral("landscape"));
        User(0, QStringLiteral("Alt"));
        HDRPresetsDockWidget *dock = MakeDock();
        m_pWindow->show();
        dock->m_vCategoryButtons[c.checkedBefore]->click();
        // The click on a category may itself select and apply a tile; that emission must not count
        // as the new preset's.
        m_Emissions.clear();

        // The order matters: the path is named, the file is written, and only then is the dock
        // told to load it, since a path without a file gives no tile.
        const QString path = dock->createNewPresetFilePath();
        presetstest::WritePreset(path, QStringLiteral("Neu"), QStringLiteral("user"),
                                 {QStringLiteral("MP_calcPixelGaussSmooth")});
        dock->createNewPresetFromFilePath(path);

        // Two shipped presets, one user preset and the new one make 4, so the new tile has index
        // 3. The check is fatal because Tile(3) is used next.
        ASSERT_EQ(dock->presetGroupBoxCount(), 4) << c.why;
        HDRPresetGroupBox *tile = Tile(3);
        EXPECT_EQ(tile->m_pPostProcessing->GetFilePath(), path) << c.why;
        EXPECT_TRUE(tile->m_bEditable && tile->m_bUserPreset) << c.why;
        EXPECT_EQ(Checked(), std::vector<int>{c.checkedAfter}) << c.why;
        EXPECT_EQ(Highlighted(), std::vector<int>{3}) << c.why;
        EXPECT_TRUE(tile->m_bVisible) << c.why;
        ASSERT_EQ(m_Emissions.size(), 1u) << c.why << ": no other preset is applied on the way";
        EXPECT_EQ(m_Emissions[0].tile, tile) << c.why;
        // The two-argument signal is the one that applies the preset; the three-argument one with
        // true would only compute the tile's picture.
        EXPECT_FALSE(m_Emissions[0].threeArguments) << c.why;
        EXPECT_TRUE(tile->m_pPostProcessing->m_bModified) << c.why << ": applied even if it equals the current stack";
        // "Alt" and "Neu" make 2. The label is translated through the dock, so the comparison
        // holds in whatever language the dock uses.
        EXPECT_EQ(dock->m_vCategoryButtons[1]->text(), dock->tr("Benutzer") + QStringLiteral(": 2")) << c.why;
        m_Emissions.clear();
        // The dock goes with its window before the next row empties the folder. The emissions are
        // cleared first because they point to tiles that die here.
        m_pWindow.reset();
    }
}

TEST_F(PresetTileOperationsTest, AMissingFileMakesNoTile)
{
    Shipped(0, QStringLiteral("natural"));
    HDRPresetsDockWidget *dock = MakeDock();
    // This name was never written, so the list must stay at the one shipped tile and nothing may
    // be applied.
    dock->createNewPresetFromFilePath(UserFile(QStringLiteral("000000")));
    EXPECT_EQ(dock->presetGroupBoxCount(), 1);
    EXPECT_TRUE(m_Emissions.empty());
}

TEST_F(PresetTileOperationsTest, ACopyIsACompleteUserPresetUnderTheChosenName)
{
    const struct
    {
        int checkedBefore;
        int checkedAfter;
        const char *why;
    } cases[] = {
        {4, 1, "copying under a system category switches to the user presets"},
        {0, 0, "copying under all presets stays there"},
    };
    for (const auto &c : cases)
    {
        presetstest::ClearSettingsFolder();
        Shipped(0, QStringLiteral("natural"));
        Shipped(1, QStringLiteral("landscape"), QStringLiteral("Berg"), QStringLiteral("hoch"));
        User(0, QStringLiteral("Alt"));
        HDRPresetsDockWidget *dock = MakeDock();
        m_pWindow->show();
        dock->m_vCategoryButtons[c.checkedBefore]->click();
        // Selects tile 1 first, so the highlight has to move from the source to the copy at index
        // 3.
        QTest::mouseClick(Tile(1)->m_pPictureLabel, Qt::LeftButton);
        // An edit not saved to the shipped file goes into the copy too.
        Tile(1)->m_pPostProcessing->m_vecOperators[0].vecParameters[0].pfValues[0] = 0.75f;
        m_Emissions.clear();
        // Taken before the copy and in whole seconds, so a copy made within the same second has an
        // equal stamp; hence the later check is "at least", not "greater".
        const uint before = uint(QDateTime::currentSecsSinceEpoch());

        // The signal carries the chosen name as an argument, so the dock's part is tested without
        // entering a name in the tile.
        emit Tile(1)->copyPresetClicked(Tile(1), QStringLiteral("Berg (Kopie)"));

        ASSERT_EQ(dock->presetGroupBoxCount(), 4) << c.why;
        HDRPresetGroupBox *copy = Tile(3);
        // The user preset "Alt" holds 000000, so the copy gets 0 + 1 = 000001.
        EXPECT_EQ(copy->m_pPostProcessing->GetFilePath(), UserFile(QStringLiteral("000001"))) << c.why;
        EXPECT_EQ(copy->title(), QStringLiteral("Berg (Kopie)")) << c.why;
        EXPECT_EQ(Checked(), std::vector<int>{c.checkedAfter}) << c.why;
        EXPECT_EQ(Highlighted(), std::vector<int>{3}) << c.why;
        ASSERT_EQ(m_Emissions.size(), 1u) << c.why;
        EXPECT_EQ(m_Emissions[0].tile, copy) << c.why;
        // The copy is written by way of this scratch file, which must not stay behind in the
        // settings folder.
        EXPECT_FALSE(QFile::exists(SettingsFolder() + QStringLiteral("temp.ini"))) << c.why;

        // The file: the chosen name as a user preset, the rest as the
        // source is in memory, stamped with the source's new time stamp.
        CPostProcessing written;
        written.SetFilePath(UserFile(QStringLiteral("000001")));
        // A separate object loaded from disk shows what was really written; the tile's own preset
        // would only show the state in memory.
        ASSERT_TRUE(written.LoadPreset()) << c.why;
        EXPECT_EQ(written.m_strDisplayName, QStringLiteral("Berg (Kopie)")) << c.why;
        EXPECT_EQ(written.GetCategory(), QStringLiteral("user")) << c.why;
        EXPECT_EQ(written.m_strSearchTag, QStringLiteral("hoch")) << c.why;
        ASSERT_EQ(written.m_vecOperators.size(), 1) << c.why;
        EXPECT_FLOAT_EQ(written.m_vecOperators[0].vecParameters[0].pfValues[0], 0.75f) << c.why;
        const uint stamp = Tile(1)->m_pPostProcessing->m_uiTimeStamp;
        EXPECT_EQ(written.m_uiTimeStamp, stamp) << c.why;
        EXPECT_GE(stamp, before) << c.why;
        // The source keeps its category and its file.
        EXPECT_EQ(Tile(1)->m_pPostProcessing->GetCategory(), QStringLiteral("landscape")) << c.why;
        // The edit lives only in the tile: 0.75 in memory and in the copy, while the source's file
        // must still give 0.5.
        CPostProcessing source;
        source.SetFilePath(Tile(1)->m_pPostProcessing->GetFilePath());
        ASSERT_TRUE(source.LoadPreset()) << c.why;
        EXPECT_FLOAT_EQ(source.m_vecOperators[0].vecParameters[0].pfValues[0], 0.5f) << c.why;
        m_pWindow.reset();
    }
}

TEST_F(PresetTileOperationsTest, ACopyThatCannotBeWrittenMakesNoTile)
{
    Shipped(0, QStringLiteral("natural"));
    HDRPresetsDockWidget *dock = MakeDock();
    // The scratch file's place is taken by a folder.
    ASSERT_TRUE(QDir().mkpath(SettingsFolder() + QStringLiteral("temp.ini/x")));
    // A folder cannot be opened as a file for writing, so the copy fails at its first step. Then
    // no numbered file, no tile and no emission may result.
    emit Tile(0)->copyPresetClicked(Tile(0), QStringLiteral("Kopie"));
    EXPECT_EQ(dock->presetGroupBoxCount(), 1);
    EXPECT_TRUE(m_Emissions.empty());
    EXPECT_FALSE(QFile::exists(UserFile(QStringLiteral("000000"))));
}

TEST_F(PresetTileOperationsTest, DeletingRemovesTheTileAfterItsSignalAndKeepsTheFilterUseful)
{
    testsupport::COptionValues options;
    options.m_Values.insert(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox"), false);
    // Tiles: 0 natural, 1 landscape, 2 the user preset, a favourite with a
    // search tag of its own.
    const struct
    {
        // 14 is the favourites button. The user preset is the only favourite as well as the only
        // user preset, so under 1 and 14 its removal would leave an empty view.
        int button;      // checked before
        int highlighted; // clicked before
        bool blocked;    // the file cannot be removed
        // True exactly in the rows where tile 2, the one deleted, was also the highlighted one;
        // otherwise the selection has no reason to move.
        bool applied;    // tile 0 applied afterwards
        const char *why;
    } cases[] = {
        {1, 2, false, true, "the only user preset under \"Benutzer\": all presets, the first applied"},
        {14, 2, false, true, "the only favourite under \"Favouriten\": all presets, the first applied"},
        {0, 2, false, true, "the highlighted tile under \"Alle\": the first visible one is applied"},
        {0, 0, false, false, "a tile that is not highlighted: the selection stays"},
        {0, 0, true, false, "a file that cannot be removed still loses its tile"},
    };
    for (const auto &c : cases)
    {
        presetstest::ClearSettingsFolder();
        Shipped(0, QStringLiteral("natural"));
        Shipped(1, QStringLiteral("landscape"));
        User(0, QStringLiteral("Eins"), QStringLiteral("eins"));
        const QString file = UserFile(QStringLiteral("000000"));
        // Marked before the dock is made, so that the favourites button is enabled for its row:
        // click() on a disabled button does nothing.
        HDRPresetGroupBox::setFavourite(true, file);
        HDRPresetsDockWidget *dock = MakeDock();
        m_pWindow->show();
        dock->m_vCategoryButtons[c.button]->click();
        QTest::mouseClick(Tile(c.highlighted)->m_pPictureLabel, Qt::LeftButton);
        ASSERT_EQ(Highlighted(), std::vector<int>{c.highlighted}) << c.why;
        // Done after the dock has read the real file. A folder with something in it then stands at
        // that path, which cannot be removed as a file.
        if (c.blocked)
        {
            ASSERT_TRUE(QFile::remove(file));
            ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/x")));
        }
        m_Emissions.clear();

        // The guarded pointer turns null when the tile is destroyed, so its end can be observed
        // without touching freed memory.
        QPointer<HDRPresetGroupBox> tile = Tile(2);
        // The click runs the dock's deletion while the tile's own signal is still being delivered.
        // Destroying the tile at once would pull the sender away from under its handler, so it is
        // only hidden for now.
        tile->m_pDeleteButton->click();
        ASSERT_FALSE(tile.isNull()) << c.why << ": destroyed only after its own signal";
        EXPECT_TRUE(tile->isHidden()) << c.why;
        // Deferred deletions normally wait for the event loop, which does not run here, so they
        // are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(tile.isNull()) << c.why;

        EXPECT_EQ(dock->presetGroupBoxCount(), 2) << c.why;
        // In the blocked row the folder is still at the path, yet the tile is gone; in the others
        // the file has been removed.
        EXPECT_EQ(QFileInfo::exists(file), c.blocked) << c.why;
        EXPECT_EQ(Checked(), std::vector<int>{0}) << c.why;
        EXPECT_FALSE(dock->m_vCategoryButtons[1]->isEnabled()) << c.why;
        EXPECT_EQ(Highlighted(), std::vector<int>{0}) << c.why;
        EXPECT_EQ(m_Emissions.size(), c.applied ? 1u : 0u) << c.why;
        // The count check above is not fatal, so an empty list must be kept from being indexed.
        if (c.applied && !m_Emissions.empty())
        {
            EXPECT_EQ(m_Emissions[0].tile, Tile(0)) << c.why;
        }
        // -1 means not found: no other preset carries this tag, so the filter list must drop it
        // with the tile.
        EXPECT_EQ(dock->m_pFilterTagComboBox->findText(QStringLiteral("eins")), -1) << c.why << ": its tag goes too";
        m_pWindow.reset();
    }
}

TEST_F(PresetTileOperationsTest, DeletingTheOnlyTileTheSearchShowsHandsTheSelectionToAnother)
{
    // Otherwise nothing takes over, and the main window keeps working on the
    // stack destroyed with the tile.
    testsupport::COptionValues options;
    options.m_Values.insert(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox"), false);
    presetstest::ClearSettingsFolder();
    Shipped(0, QStringLiteral("natural"));
    Shipped(1, QStringLiteral("landscape"));
    User(0, QStringLiteral("Eins"), QStringLiteral("eins"));
    HDRPresetsDockWidget *dock = MakeDock();
    m_pWindow->show();
    // With all categories shown, only the search text hides tiles 0 and 1.
    dock->m_vCategoryButtons[0]->click();
    dock->m_pSearchLineEdit->setText(QStringLiteral("Eins"));
    ASSERT_TRUE(Tile(0)->isHidden());
    QTest::mouseClick(Tile(2)->m_pPictureLabel, Qt::LeftButton);
    ASSERT_EQ(Highlighted(), std::vector<int>{2});
    m_Emissions.clear();

    Tile(2)->m_pDeleteButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // No remaining tile matches "Eins". The search has to be emptied so that tile 0 becomes
    // visible and can take the selection.
    EXPECT_TRUE(dock->m_pSearchLineEdit->text().isEmpty());
    EXPECT_EQ(Checked(), std::vector<int>{0});
    EXPECT_EQ(Highlighted(), std::vector<int>{0});
    ASSERT_EQ(m_Emissions.size(), 1u);
    EXPECT_EQ(m_Emissions[0].tile, Tile(0));
}

TEST_F(PresetTileOperationsTest, UnmarkingAFavouriteFiltersTheFavouritesAgain)
{
    Shipped(0, QStringLiteral("natural"));
    Shipped(1, QStringLiteral("natural"));
    Shipped(2, QStringLiteral("natural"));
    for (int i : {1, 2})
        HDRPresetGroupBox::setFavourite(true, ShippedPath(i));
    HDRPresetsDockWidget *dock = MakeDock();
    // Needs at least one mark by now, as the button is disabled while there is no favourite.
    dock->m_vCategoryButtons[14]->click();
    ASSERT_EQ(Visible(), (std::vector<int>{1, 2}));

    // One of several: just that tile leaves the view.
    Tile(2)->m_pFavouriteButton->click();
    EXPECT_EQ(Checked(), std::vector<int>{14});
    EXPECT_EQ(Visible(), std::vector<int>{1});
    // The last one: all presets.
    Tile(1)->m_pFavouriteButton->click();
    // Staying on the favourites would show no tile at all, so the filter returns to all presets
    // and its button is disabled.
    EXPECT_EQ(Checked(), std::vector<int>{0});
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(dock->m_vCategoryButtons[14]->isEnabled());
    // Marking one under "Alle" changes no filter.
    Tile(0)->m_pFavouriteButton->click();
    EXPECT_EQ(Checked(), std::vector<int>{0});
    EXPECT_TRUE(dock->m_vCategoryButtons[14]->isEnabled());
}

// The files stay where they are and two presets of the same category exchange contents. Order
// therefore survives a restart without being stored anywhere else.
TEST_F(PresetTileOperationsTest, MovingSwapsTheContentsOfTwoFilesOfOneCategory)
{
    Shipped(0, QStringLiteral("natural"), QStringLiteral("N0"));
    Shipped(1, QStringLiteral("landscape"), QStringLiteral("L1"));
    Shipped(2, QStringLiteral("natural"), QStringLiteral("N2"));
    User(0, QStringLiteral("A"));
    User(1, QStringLiteral("B"));
    User(2, QStringLiteral("C"));
    HDRPresetGroupBox::setFavourite(true, UserFile(QStringLiteral("000002")));
    MakeDock();
    const QStringList files = Paths();
    ASSERT_EQ(Names(), (QStringList{"N0", "L1", "N2", "A", "B", "C"}));

    // Steps that find no other tile of the category change nothing.
    emit Tile(3)->movePresetUpClicked(Tile(3));
    // Tile 3 is the first and tile 5 the last user preset, and tile 1 is the only landscape one,
    // so none of these steps has a partner.
    emit Tile(5)->movePresetDownClicked(Tile(5));
    emit Tile(1)->movePresetUpClicked(Tile(1));
    EXPECT_EQ(Names(), (QStringList{"N0", "L1", "N2", "A", "B", "C"}));
    EXPECT_EQ(Paths(), files);

    // C goes up past B, giving A, C, B; then A at index 3 goes down past C, giving C, A, B. The
    // tiles are looked up by index again for each step.
    emit Tile(5)->movePresetUpClicked(Tile(5));
    emit Tile(3)->movePresetDownClicked(Tile(3));
    // Neighbours in the list but not in the category: N2 changes places
    // with N0, never with L1's file.
    emit Tile(2)->movePresetUpClicked(Tile(2));
    const QStringList moved{"N2", "L1", "N0", "C", "A", "B"};
    EXPECT_EQ(Names(), moved);
    EXPECT_EQ(Paths(), files) << "the files keep their names and places";
    EXPECT_TRUE(HDRPresetGroupBox::isFavourite(UserFile(QStringLiteral("000000")))) << "the mark follows C";
    // Favourites are kept by file path, so the mark has to move with the contents from 000002 to
    // 000000; otherwise B would have inherited it.
    EXPECT_FALSE(HDRPresetGroupBox::isFavourite(UserFile(QStringLiteral("000002"))));
    EXPECT_TRUE(Tile(3)->m_pFavouriteButton->isChecked());

    // A new dock reads the files in the same order.
    m_pWindow.reset();
    // A dock built from the files alone shows that the swaps reached the disk and not just the
    // tiles.
    MakeDock();
    EXPECT_EQ(Names(), moved);
}

TEST_F(PresetTileOperationsTest, OpeningTheCombinerIsCountedWhenThereIsAStatistic)
{
    Shipped(0, QStringLiteral("natural"));
    HDRPresetsDockWidget *dock = MakeDock();
    QSignalSpy combine(dock, &HDRPresetsDockWidget::combineClicked);
    dock->combineButtonClicked();
    EXPECT_EQ(combine.count(), 1) << "no statistic store: only the signal";

    HDRStatistic statistic(SettingsFolder());
    m_Host.m_pStatistic = &statistic;
    dock->m_pCombineButton->click();
    // The statistic is a local object while the host belongs to the fixture and outlives it, so
    // the pointer is taken back before the test ends.
    m_Host.m_pStatistic = nullptr;
    EXPECT_EQ(combine.count(), 2);
    // The signal came twice but the counter shows 1: the first opening had no statistic to count
    // it.
    EXPECT_EQ(statistic.m_iPresetCombinerOpened, 1);
}

} // namespace PresetTileOperations_test
