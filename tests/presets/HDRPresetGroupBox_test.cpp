// The preset tile against preset files in the test's settings folder: which
// paths count as user presets and which buttons show, the favourites file
// and its letter-case rules, reset and delete with the safety option off
// and on, renaming a modified user preset, and the picture's size by
// desktop class.
#include "presets/HDRPresetGroupBox.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/presets/PresetTestFiles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

#include <memory>

namespace HDRPresetGroupBox_test
{
using presetstest::SettingsFolder;
using presetstest::WritePreset;

namespace
{
// Builds single tiles without a dock, binds them to preset files and presses their buttons. The
// outcome is read from the tile's members, from the files on disk and from the signals it emits.
// SetUp() clears the settings folder, so presets and favourites start fresh in each test. The
// option values decide whether reset and delete ask first, and a scripted runner answers the
// dialogs; its answers must be queued before the click that opens them.
const QString kSafetyQueries = QStringLiteral("automatics/m_pAutoSafeBoxCheckBox");

class PresetGroupBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application object has to exist before a widget is made.
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        // The favourite test compares icons by name, so the theme they come from is fixed here.
        QIcon::setThemeName(QStringLiteral("silk"));
        presetstest::ClearSettingsFolder();
    }

    // A tile bound to a new preset at `path` (created unless it exists).
    std::unique_ptr<HDRPresetGroupBox> Tile(const QString &path, bool editable = true)
    {
        // An existing file is kept, so a test can write its own preset first or bind several tiles
        // to one file. The default preset has exactly one operator, which the reset and rename
        // tests count on.
        if (!QFile::exists(path))
            WritePreset(path, QStringLiteral("Probe"), QStringLiteral("user"), {QStringLiteral("MP_calcPixelGaussSmooth")});
        auto tile = std::make_unique<HDRPresetGroupBox>(nullptr, editable);
        // Comes after the writing, because binding the tile loads the file.
        tile->setPresetFile(path);
        return tile;
    }

    static QStringList FavouriteLines()
    {
        QFile file(SettingsFolder() + QStringLiteral("favourites.ini"));
        QStringList lines;
        // A missing file gives the same empty list as an empty one, so the tests need not tell
        // them apart.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return lines;
        QTextStream stream(&file);
        while (!stream.atEnd())
            lines << stream.readLine();
        return lines;
    }

    static void WriteFavourites(const QStringList &lines)
    {
        QFile file(SettingsFolder() + QStringLiteral("favourites.ini"));
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream stream(&file);
        for (const QString &line : lines)
            stream << line << '\n';
    }

    // Both members exist before SetUp() runs and outlive the tiles, which are locals of the tests.
    testsupport::CRecordingDockHost m_Host;
    testsupport::COptionValues m_Options;
};

// A button that was not created counts as not shown. isHidden() looks at the widget's own flag, so
// the tile need not be on screen.
bool Shown(const QWidget *widget) { return widget && !widget->isHidden(); }
} // namespace

TEST_F(PresetGroupBoxTest, UserPresetsAreKnownByTheirPathAndShowTheUserButtons)
{
    const struct
    {
        const char *relative;
        bool editable;
        bool user;
        const char *why;
    } cases[] = {
        {"vornelpp_vu_000001.ini", true, true, "a user preset"},
        {"my_vu_folder/preset.ini", true, true, "the letters in a folder name count"},
        {"my_VU_folder/vornelpp_VU_000002.ini", true, false, "upper case does not count"},
        {"Addons/settings/extra_va_01.ini", true, false, "an add-on preset on an editable tile"},
        {"vornelpp_vu_000003.ini", false, true, "a shipped-style tile has no user buttons at all"},
    };
    // The whole path decides, not the file name alone: "my_vu_folder/preset.ini" is a user preset,
    // while the same letters in upper case do not match.
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        const auto tile = Tile(SettingsFolder() + QLatin1String(c.relative), c.editable);
        EXPECT_EQ(tile->m_bUserPreset, c.user);
        EXPECT_EQ(tile->m_bEditable, c.editable);
        EXPECT_TRUE(Shown(tile->m_pFavouriteButton));
        EXPECT_TRUE(Shown(tile->m_pCopyButton));
        EXPECT_TRUE(Shown(tile->m_pResetButton));
        // Reset is visible from the start but stays disabled until the preset has been modified.
        EXPECT_FALSE(tile->m_pResetButton->isEnabled());
        for (GUI::CPushButton *button : {tile->m_pSaveButton, tile->m_pRenameButton, tile->m_pDeleteButton,
                                         tile->m_pTagButton})
        {
            // On a tile that is not editable these four buttons are null rather than hidden, even
            // if the path is a user preset. Code that uses them has to check for that.
            if (!c.editable)
                EXPECT_EQ(button, nullptr);
            else
                EXPECT_EQ(Shown(button), c.user);
        }
        EXPECT_EQ(tile->title(), QStringLiteral("Probe"));
    }
}

TEST_F(PresetGroupBoxTest, TheFavouriteIconFollowsLoadAndClicks)
{
    const QString path = SettingsFolder() + QStringLiteral("vornelpp_vu_000001.ini");
    WritePreset(path, QStringLiteral("Probe"), QStringLiteral("user"), {QStringLiteral("MP_calcPixelGaussSmooth")});
    // The favourites are written before the tile exists, so the checked state below comes from
    // loading and not from a click.
    WriteFavourites({path});
    const auto tile = Tile(path);
    const auto iconIs = [&](const char *name) {
        return tile->m_pFavouriteButton->icon().name() == QLatin1String(name);
    };
    EXPECT_TRUE(tile->m_pFavouriteButton->isChecked());
    EXPECT_TRUE(iconIs("PresetFavourite"));

    // The signal is given as text, so a wrong signature would show at run time as a spy that
    // counts nothing.
    QSignalSpy spy(tile.get(), SIGNAL(favouritePresetClicked(HDRPresetGroupBox*)));
    QTest::mouseClick(tile->m_pFavouriteButton, Qt::LeftButton);
    EXPECT_FALSE(tile->m_pFavouriteButton->isChecked());
    EXPECT_TRUE(iconIs("PresetFavouriteUnselected"));
    // The click has already rewritten the file, so no separate saving step is needed.
    EXPECT_TRUE(FavouriteLines().isEmpty());
    QTest::mouseClick(tile->m_pFavouriteButton, Qt::LeftButton);
    EXPECT_TRUE(iconIs("PresetFavourite"));
    EXPECT_EQ(FavouriteLines(), QStringList{path});
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(PresetGroupBoxTest, FavouritesIgnoreLetterCaseExceptWhenUnmarking)
{
    const QString path = SettingsFolder() + QStringLiteral("vornelpp_vu_000001.ini");
    const QString other = SettingsFolder() + QStringLiteral("vornelpp_vu_000002.ini");
    // The first entry differs from `path` in letter case alone; the second is an exact match for
    // `other`.
    WriteFavourites({path.toUpper(), other});

    EXPECT_TRUE(HDRPresetGroupBox::isFavourite(path));
    // Marking adds no second line for the same path in other letters.
    HDRPresetGroupBox::setFavourite(true, path);
    EXPECT_EQ(FavouriteLines(), (QStringList{path.toUpper(), other}));
    // Unmarking removes only the exact line, so the upper-case one stays.
    HDRPresetGroupBox::setFavourite(false, path);
    EXPECT_EQ(FavouriteLines(), (QStringList{path.toUpper(), other}));
    HDRPresetGroupBox::setFavourite(false, other);
    // Here the text matches exactly, so the line goes and the upper-case one is left alone.
    EXPECT_EQ(FavouriteLines(), QStringList{path.toUpper()});
    // New favourites follow in the order of marking.
    HDRPresetGroupBox::setFavourite(true, other);
    EXPECT_EQ(FavouriteLines(), (QStringList{path.toUpper(), other}));
}

TEST_F(PresetGroupBoxTest, ResetAndDeleteAskOnlyWhileTheSafetyOptionIsOn)
{
    const QString path = SettingsFolder() + QStringLiteral("vornelpp_vu_000001.ini");
    const auto tile = Tile(path);
    // Both spies live through all three parts, so their counts add up: one reset and one deletion
    // at first, no change after "Nein", and a second deletion after "Ja".
    QSignalSpy applied(tile.get(), SIGNAL(labelClicked(HDRPresetGroupBox*)));
    QSignalSpy deleted(tile.get(), SIGNAL(deletePresetClicked(HDRPresetGroupBox*)));

    // Off: both act at once, without a box.
    m_Options.m_Values[kSafetyQueries] = false;
    {
        testsupport::CScriptedDialogRunner runner;
        // A disabled button ignores the mouse, so reset is enabled by hand. Clearing the operators
        // then stands for an edit, and the reset has to bring back the one stored in the file.
        tile->setResetEnabled(true);
        tile->m_pPostProcessing->m_vecOperators.clear();
        QTest::mouseClick(tile->m_pResetButton, Qt::LeftButton);
        EXPECT_EQ(tile->m_pPostProcessing->m_vecOperators.size(), 1) << "the stored operators are back";
        EXPECT_TRUE(tile->m_pPostProcessing->m_bModified) << "the main window recomputes it";
        EXPECT_FALSE(tile->m_pResetButton->isEnabled());
        EXPECT_TRUE(tile->m_pPictureLabel->IsHighlighted());
        EXPECT_EQ(applied.count(), 1);
        QTest::mouseClick(tile->m_pDeleteButton, Qt::LeftButton);
        // Pressing delete emits the signal but leaves the tile object alive, which is why the
        // later parts can go on using it.
        EXPECT_EQ(deleted.count(), 1);
        EXPECT_TRUE(runner.m_Runs.isEmpty());
    }

    // On, answered "Nein": nothing happens.
    m_Options.m_Values[kSafetyQueries] = true;
    {
        testsupport::CScriptedDialogRunner runner;
        // The answers are used in order, the first for the reset question and the second for the
        // delete question.
        runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Nein")))
            .Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Nein")));
        tile->setResetEnabled(true);
        tile->m_pPostProcessing->m_vecOperators.clear();
        QTest::mouseClick(tile->m_pResetButton, Qt::LeftButton);
        QTest::mouseClick(tile->m_pDeleteButton, Qt::LeftButton);
        ASSERT_EQ(runner.m_Runs.size(), 2);
        EXPECT_EQ(runner.m_Runs[0].title, QStringLiteral("Voreinstellung zurücksetzen"));
        EXPECT_EQ(runner.m_Runs[0].text, QStringLiteral("Soll die Voreinstellung \"Probe\" wirklich zurückgesetzt werden?"));
        EXPECT_EQ(runner.m_Runs[1].title, QStringLiteral("Voreinstellung löschen"));
        // Still empty, so the refused reset did not reload the file.
        EXPECT_TRUE(tile->m_pPostProcessing->m_vecOperators.isEmpty());
        EXPECT_TRUE(tile->m_pResetButton->isEnabled());
        // Both counts stand where the first part left them.
        EXPECT_EQ(applied.count(), 1);
        EXPECT_EQ(deleted.count(), 1);
    }

    // On, answered "Ja": the deleted preset also leaves the favourites.
    HDRPresetGroupBox::setFavourite(true, path);
    {
        testsupport::CScriptedDialogRunner runner;
        runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
        QTest::mouseClick(tile->m_pDeleteButton, Qt::LeftButton);
        EXPECT_EQ(deleted.count(), 2);
        EXPECT_FALSE(HDRPresetGroupBox::isFavourite(path));
    }
}

TEST_F(PresetGroupBoxTest, RenamingAModifiedUserPresetStoresItsOperators)
{
    const QString path = SettingsFolder() + QStringLiteral("vornelpp_vu_000001.ini");
    const auto tile = Tile(path);
    // An edit in the post-processing dock: one more operator, tile modified.
    SPPOperator added = tile->m_pPostProcessing->m_vecOperators.first();
    // The copy keeps the parameters of the first operator; a different kernel name makes it
    // recognisable after loading.
    added.strKernel = QStringLiteral("MP_calcPixelOilpaint");
    tile->m_pPostProcessing->m_vecOperators.append(added);
    tile->setResetEnabled(true);
    tile->m_pSaveButton->setEnabled(true);

    testsupport::CScriptedDialogRunner runner;
    // The cast relies on the name question being the first dialog that the click opens.
    runner.Then([](QDialog &dialog) {
        auto &input = static_cast<QInputDialog &>(dialog);
        input.setTextValue(QStringLiteral("Neuer Name"));
        input.accept();
    });
    QTest::mouseClick(tile->m_pRenameButton, Qt::LeftButton);

    EXPECT_EQ(tile->title(), QStringLiteral("Neuer Name"));
    // Renaming also stores the pending edit, so nothing is left to reset or save.
    EXPECT_FALSE(tile->m_pResetButton->isEnabled());
    EXPECT_FALSE(tile->m_pSaveButton->isEnabled());
    // A fresh object reads the file itself, so the two operators found there, the original and the
    // added one, were really written and are not just in the tile's memory.
    CPostProcessing stored;
    stored.SetFilePath(path);
    ASSERT_TRUE(stored.LoadPreset());
    EXPECT_EQ(stored.m_strDisplayName, QStringLiteral("Neuer Name"));
    ASSERT_EQ(stored.m_vecOperators.size(), 2);
    EXPECT_EQ(stored.m_vecOperators[1].strKernel, QStringLiteral("MP_calcPixelOilpaint"));

    // A cancelled dialog changes nothing.
    runner.Then(testsupport::CScriptedDialogRunner::Escape());
    QTest::mouseClick(tile->m_pRenameButton, Qt::LeftButton);
    EXPECT_EQ(tile->title(), QStringLiteral("Neuer Name"));
}

TEST_F(PresetGroupBoxTest, ThePictureGrowsWithTheDesktop)
{
    const struct
    {
        int screenWidth;
        QSize picture;
        // The picture has three steps but the buttons two: at 2560 the picture is 350 wide while
        // the copy button stays 18 high, and 26 comes with 3840.
        int buttonHeight;
    } cases[] = {{1920, {270, 205}, 18}, {2560, {350, 265}, 18}, {3840, {460, 347}, 26}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.screenWidth);
        // Set before the tile is built, because the tile picks its sizes from this width. The
        // scope ends with each round.
        testsupport::CScreenWidthScope width(c.screenWidth);
        const auto tile = Tile(SettingsFolder() + QStringLiteral("vornelpp_vu_000001.ini"));
        EXPECT_EQ(tile->m_pPictureLabel->size(), c.picture);
        EXPECT_EQ(tile->m_pCopyButton->maximumSize(), QSize(18, c.buttonHeight));
        // The tag button keeps its 18 by 18 at every width in the table.
        EXPECT_EQ(tile->m_pTagButton->maximumSize(), QSize(18, 18));
    }
}

TEST_F(PresetGroupBoxTest, APictureOnlyTileHidesEveryButton)
{
    // An editable tile with a user path owns all seven buttons, so none of the pointers below is
    // null.
    const auto tile = Tile(SettingsFolder() + QStringLiteral("vornelpp_vu_000001.ini"));
    tile->hideAllButtons();
    for (GUI::CPushButton *button : {tile->m_pFavouriteButton, tile->m_pCopyButton, tile->m_pResetButton,
                                     tile->m_pSaveButton, tile->m_pRenameButton, tile->m_pDeleteButton,
                                     tile->m_pTagButton})
        EXPECT_TRUE(button->isHidden());
}

} // namespace HDRPresetGroupBox_test
