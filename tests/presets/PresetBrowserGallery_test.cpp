// The dock's runs over all shown presets and its export: the preset browser
// (which presets become variants, the question above 100, what a pick, a
// close and a project reset leave applied, the preview mode around the run),
// the gallery (its folder, images and page, the preview question, a cancel
// by Escape, the state afterwards) and the export of a shipped preset.
#include "tests/presets/PresetsDockFixture.h"

#include "app/browser/HDRAlgorithmBrowser.h"
#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/LinkOpener.h"
#include "mainwindow/ProgramTitleText.h"
#include "tests/support/BrowserRunHost.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

namespace PresetBrowserGallery_test
{
using presetstest::PresetsDockFixture;
using testsupport::CScriptedDialogRunner;

namespace
{
// The option key that switches the dock's questions on. With it false, 101 shown presets start a
// run without being asked about, and so does a gallery outside preview mode.
const char *const kSafetyKey = "automatics/m_pAutoSafeBoxCheckBox";

// The dock over shipped presets with an 8 x 4 result, a recording browser,
// the preview-mode switch flipping the run-time option, and the desktop's
// URL opener recording instead of opening.
class PresetRunsTest : public PresetsDockFixture
{
protected:
    // The base fixture comes first, then the host gets the raw browser pointer. Preview mode
    // starts off, so a run that needs it has to switch it on through the host, which Toggles() can
    // count.
    void SetUp() override
    {
        PresetsDockFixture::SetUp();
        m_pBrowser = std::make_unique<HDRAlgorithmBrowser>();
        testsupport::PrepareBrowserRun(m_Host, m_pBrowser.get());
        RuntimeOptions::Instance().m_bPreviewMode = false;
        SetUrlOpener([this](const QUrl &url) {
            m_Opened << url;
            return true;
        });
    }
    // These settings are global and outlive the fixture. The opener lambda captures `this`, so it
    // has to go before the object does. The browser is destroyed last because the host was handed
    // its raw pointer in SetUp.
    void TearDown() override
    {
        SetUrlOpener(nullptr);
        RuntimeOptions::Instance().m_bPreviewMode = true;
        MP_UI_SetEscapePressed(0);
        PresetsDockFixture::TearDown();
        m_pBrowser.reset();
    }

    // Shipped presets 000.. in file order, `count` of them.
    void MakeDockWith(int count)
    {
        // The number is padded to three digits, so 7 gives "vornelpp_v3_007.ini" and name order
        // equals number order. Tile i therefore carries the name "P<i>", which the tests rely on
        // when they compare indexes with names. The files have to exist before MakeDock() builds
        // the dock.
        for (int i = 0; i < count; ++i)
            presetstest::WritePreset(
                m_ProgramFolder.path() + QStringLiteral("/settings/vornelpp_v3_%1.ini").arg(i, 3, 10, QLatin1Char('0')),
                QStringLiteral("P%1").arg(i), QStringLiteral("natural"), {QStringLiteral("MP_calcPixelGaussSmooth")});
        MakeDock();
        // As the main window does: the applied tile becomes the current one.
        QObject::connect(m_pDock,
                         qOverload<CPostProcessing *, HDRPresetGroupBox *>(&HDRPresetsDockWidget::updatePostProcessing),
                         m_pWindow.get(), [this](CPostProcessing *, HDRPresetGroupBox *applied) {
                             // One tile at most stays current: the one that was just applied gets
                             // the flag and the others lose it.
                             for (int i = 0; i < m_pDock->presetGroupBoxCount(); ++i)
                                 Tile(i)->m_bCurrent = Tile(i) == applied;
                         });
    }
    void Select(int index)
    {
        // Builds a starting state with the same tile highlighted and current, without going
        // through a click. The recordings are cleared last, so whatever the preparation itself
        // caused does not count towards the run that follows.
        m_pDock->resetLabelHighlights();
        Tile(index)->setHighlighted(true);
        for (int i = 0; i < m_pDock->presetGroupBoxCount(); ++i)
            Tile(i)->m_bCurrent = i == index;
        m_Emissions.clear();
        m_Host.Clear();
    }
    // Each call flips the preview mode. Two therefore mean switched on and back again, one means
    // the mode was left changed, and zero means the run never touched it.
    int Toggles() const { return int(m_Host.Names().count(QStringLiteral("togglePreviewModeButton"))); }
    std::vector<int> EmittedTiles() const
    {
        std::vector<int> tiles;
        for (const presetstest::SEmission &emission : m_Emissions)
        {
            // Emissions with three arguments are left out, so the list holds just the tiles
            // applied through the two-argument signal, in the order they were applied.
            if (!emission.threeArguments)
                tiles.push_back(TileIndex(emission.tile));
        }
        return tiles;
    }

    std::unique_ptr<HDRAlgorithmBrowser> m_pBrowser;
    testsupport::COptionValues m_Options;
    CScriptedDialogRunner m_Runner;
    QList<QUrl> m_Opened;
};

// --- The preset browser -----------------------------------------------------------

class PresetBrowserTest : public PresetRunsTest
{
protected:
    // The browser answers `result` after recording what it was given.
    void AnswerBrowser(int result)
    {
        // The step is queued here and runs later, when the dock opens the dialog. The steps are
        // used up in order, so the answer to a question that comes before the browser has to be
        // queued before this call.
        m_Runner.Then([this, result](QDialog &dialog) {
            // The cast is not checked at run time: the dialog that meets this step has to be the
            // browser.
            auto &browser = static_cast<HDRAlgorithmBrowser &>(dialog);
            m_Names = browser.variantNames();
            m_iCount = browser.model().Count();
            m_iReference = browser.selectedIndex();
            const SVariantSlot &first = browser.model().Slot(0);
            // Copies three bytes per pixel, 96 for the 8 x 4 result. The copy is needed because
            // the picture is compared after the dialog has closed.
            if (first.data)
                m_FirstPicture.assign(first.data, first.data + first.width * first.height * 3);
            m_iPreviewModeWhileOpen = RuntimeOptions::Instance().m_bPreviewMode;
            // The answer travels in the model's result, not in the dialog's return code, since
            // reject() is called for every case. A value from 0 up is the picked variant, -1 is
            // closing without a pick and -2 is a project reset.
            browser.model().m_iResult = result;
            browser.reject();
        });
    }
    // The click returns only after the run and the dialog are over, so the recorded members can be
    // read right after this call. The progress text goes to standard output and is handed back for
    // tests that check it.
    std::string Browse()
    {
        ::testing::internal::CaptureStdout();
        m_pDock->presetBrowserButtonClicked();
        return ::testing::internal::GetCapturedStdout();
    }

    QStringList m_Names;
    // Stays at -1 if the browser was never opened, which differs from a browser opened with no
    // variants.
    int m_iCount = -1;
    int m_iReference = -1;
    std::vector<uint8_t> m_FirstPicture;
    bool m_iPreviewModeWhileOpen = false;
};
} // namespace

TEST_F(PresetBrowserTest, QuestionAboveHundredAndAtMost512Variants)
{
    MakeDockWith(600);
    const struct
    {
        // 100 and 101 sit on both sides of the limit for the question, and 600 lies above the cap
        // of 512. The 101 case with the option off shows that the question depends on the option
        // as well as on the number.
        int shown;
        bool safety;
        const char *answer; // to the question; null: no question expected
        int variants;       // -1: the browser does not open
    } cases[] = {
        {100, true, nullptr, 100},
        {101, true, "Nein", -1},
        {101, true, "Ja", 101},
        {101, false, nullptr, 101},
        {600, false, nullptr, 512},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.shown);
        // Visibility is set directly on the tiles instead of through a filter, so exactly the
        // first `shown` tiles count, however many the dock holds.
        for (int i = 0; i < 600; ++i)
            Tile(i)->m_bVisible = i < c.shown;
        m_Options.m_Values[kSafetyKey] = c.safety;
        Select(0);
        // The dialogs and the count of the previous case must be gone, or the checks below would
        // read old values.
        m_Runner.m_Runs.clear();
        m_iCount = -1;
        // The question's answer is queued before the browser's, matching the order in which the
        // dock opens them.
        if (c.answer)
            m_Runner.Then(CScriptedDialogRunner::PressButton(QString::fromLatin1(c.answer)));
        if (c.variants >= 0)
            AnswerBrowser(-1);
        Browse();

        // One run for the question and one for the browser: 1 for 100 shown, 1 for "Nein" and 2
        // for "Ja". The assertion also guards the access to the first run below.
        ASSERT_EQ(m_Runner.m_Runs.size(), (c.answer ? 1 : 0) + (c.variants >= 0 ? 1 : 0));
        if (c.answer)
        {
            EXPECT_EQ(m_Runner.m_Runs[0].title, "Viele Bilder zur Berechnung");
        }
        if (c.variants < 0)
        {
            // A refused question leaves no trace: no preset was applied and the view was not even
            // stored, so the question comes before the run changes anything.
            EXPECT_TRUE(m_Emissions.empty());
            EXPECT_FALSE(m_Host.Names().contains(QStringLiteral("StoreViewState")));
            continue;
        }
        EXPECT_EQ(m_iCount, c.variants);
        ASSERT_EQ(m_Names.size(), c.variants);
        // Names join category and display name. With 600 shown, the last variant is "natural
        // P511", so the cap keeps the first 512 tiles.
        EXPECT_EQ(m_Names.last(), QStringLiteral("natural P%1").arg(c.variants - 1));
        // Every variant once, in tile order, then the tile selected before.
        const std::vector<int> emitted = EmittedTiles();
        // For 512 variants there are 513 emissions: index 511 holds tile 511, and the extra one at
        // the end brings back tile 0, which Select(0) had chosen.
        ASSERT_EQ(emitted.size(), size_t(c.variants) + 1);
        EXPECT_EQ(emitted[size_t(c.variants) - 1], c.variants - 1);
        EXPECT_EQ(emitted.back(), 0);
    }
}

TEST_F(PresetBrowserTest, ClosingWithoutPickBringsBackThePresetAndThePreviewMode)
{
    MakeDockWith(4);
    Select(2);
    AnswerBrowser(-1);
    const std::string out = Browse();

    EXPECT_EQ(m_Names, QStringList({"natural P0", "natural P1", "natural P2", "natural P3"}));
    // The browser starts on the variant of the tile that was selected before. With all four tiles
    // shown, variant index and tile index are the same.
    EXPECT_EQ(m_iReference, 2);
    // The high byte of every sample.
    ASSERT_EQ(m_FirstPicture.size(), size_t(8 * 4 * 3));
    EXPECT_EQ(m_FirstPicture[0], 0x12);
    EXPECT_TRUE(m_iPreviewModeWhileOpen);
    // The four variants are applied in tile order to compute their pictures, then tile 2 is
    // applied once more so that the result fits the selection again.
    EXPECT_EQ(EmittedTiles(), std::vector<int>({0, 1, 2, 3, 2}));
    EXPECT_EQ(Highlighted(), std::vector<int>({2}));
    EXPECT_FALSE(RuntimeOptions::Instance().m_bPreviewMode);
    EXPECT_EQ(Toggles(), 2);
    const QStringList calls = m_Host.Names();
    // The view is stored before the first switch of the preview mode, so what is restored at the
    // end is the state from before the run.
    EXPECT_LT(calls.indexOf("StoreViewState"), calls.indexOf("togglePreviewModeButton"));
    EXPECT_EQ(calls.last(), QStringLiteral("RestoreViewState"));
    EXPECT_NE(out.find("Create Images: "), std::string::npos);
    EXPECT_EQ(MP_UI_GetGalleryMode(), 0);
}

TEST_F(PresetBrowserTest, PickResetAndNoPresetBefore)
{
    MakeDockWith(4);
    const struct
    {
        // A pick of variant 1 is applied after the run, in place of the old selection. A project
        // reset applies nothing further, so tile 3, the last one computed, remains. Without a
        // selection beforehand there is nothing to go back to, and tile 3 remains there too.
        const char *what;
        int selected; // -1: none highlighted at the start
        int result;
        std::vector<int> emitted;
        std::vector<int> highlighted;
        int toggles;
    } cases[] = {
        {"a pick", 3, 1, {0, 1, 2, 3, 1}, {1}, 2},
        {"a project reset", 3, -2, {0, 1, 2, 3}, {3}, 1},
        {"no pick, none before", -1, -1, {0, 1, 2, 3}, {3}, 2},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        // The project reset case switches the preview mode just once and so leaves it on. Each
        // case needs it off again for its toggle count to hold.
        RuntimeOptions::Instance().m_bPreviewMode = false;
        // Select() needs a real tile, so -1 is raised to 0, and the highlight is then taken away
        // to start without a selected preset.
        Select(std::max(c.selected, 0));
        if (c.selected < 0)
            m_pDock->resetLabelHighlights();
        AnswerBrowser(c.result);
        Browse();
        EXPECT_EQ(EmittedTiles(), c.emitted);
        EXPECT_EQ(Highlighted(), c.highlighted);
        EXPECT_EQ(Toggles(), c.toggles);
        // After a project reset the stored view is not brought back; the other two outcomes
        // restore it.
        EXPECT_EQ(m_Host.Names().contains(QStringLiteral("RestoreViewState")), c.result != -2);
    }
}

TEST_F(PresetBrowserTest, NothingShownOnlySaysSo)
{
    MakeDockWith(2);
    for (int i = 0; i < 2; ++i)
        Tile(i)->m_bVisible = false;
    // A highlighted tile that is hidden does not count as shown, so the message still appears.
    Select(0);
    m_Runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ok")));
    Browse();
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Runner.m_Runs[0].title, "Leere Auswahl");
    EXPECT_EQ(m_Runner.m_Runs[0].text, "Aktuell sind keine Voreinstellungen ausgewählt");
    EXPECT_TRUE(m_Emissions.empty());
    // The dock returns before it calls the host, so neither the view nor the preview mode is
    // touched.
    EXPECT_TRUE(m_Host.Names().isEmpty());
}

// --- The gallery ---------------------------------------------------------------------

namespace
{
class PresetGalleryTest : public PresetRunsTest
{
protected:
    void SetUp() override
    {
        // The base sets up the host first; the series values and the write hook are then put on
        // top of that.
        PresetRunsTest::SetUp();
        ASSERT_TRUE(m_Target.isValid());
        m_Host.m_iSeriesWidth = 8;
        m_Host.m_iSeriesHeight = 4;
        // Three samples per pixel, 96 in all, matching the width and height set above.
        m_Host.m_SeriesImage.assign(8 * 4 * 3, 0x4000);
        // Creates an empty file under the given path, so tests can check its existence. QFile
        // makes no folders, so the write succeeds only if the dock has created the image folder
        // beforehand.
        m_Host.m_OnWriteResultImage = [this](const QString &path, const uint16_t *, int, int) {
            m_Written << path;
            QFile file(path);
            return file.open(QIODevice::WriteOnly);
        };
    }
    // The one gallery folder made in the target.
    QString GalleryFolder() const
    {
        // No folder or more than one gives an empty string. Tests use this to show that nothing
        // was created, and those that run several galleries have to empty the target in between.
        const QStringList folders = QDir(m_Target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return folders.size() == 1 ? m_Target.path() + QLatin1Char('/') + folders.first() + QLatin1Char('/')
                                   : QString();
    }
    QString Page(const QString &file) const
    {
        QFile page(GalleryFolder() + file);
        // A page that cannot be opened reads as empty text, so the tag counts on it come out as 0.
        return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
    }
    QStringList WrittenNames() const
    {
        QStringList names;
        for (const QString &path : m_Written)
            names << QFileInfo(path).fileName();
        return names;
    }

    QTemporaryDir m_Target;
    QStringList m_Written;
};
} // namespace

TEST_F(PresetGalleryTest, FivePresetsUnderAllWithoutQuestion)
{
    MakeDockWith(5);
    // With the option off the preview question is skipped, although preview mode is off, so the
    // folder dialog is the first one to answer.
    m_Options.m_Values[kSafetyKey] = false;
    Select(2);
    const QDateTime before = QDateTime::currentDateTime();
    m_Runner.Then(CScriptedDialogRunner::ChooseFile(m_Target.path()));
    m_pDock->galleryButtonClicked();

    // Only the folder dialog ran.
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Runner.m_Runs[0].title, "Speicherpfad auswählen");
    const QString folder = GalleryFolder();
    ASSERT_FALSE(folder.isEmpty());
    // The folder name is compared up to the date and underscore; what follows them is left open.
    EXPECT_TRUE(QDir(folder).dirName().startsWith(QStringLiteral("VERSION_NAME_NEUTRAL VORNEL Gallery ") +
                                                        before.toString(QStringLiteral("yyyyMMdd_"))))
        << folder.toStdString();
    // Number 000 is the original picture, so tile i is written as number i + 1: "P4" becomes
    // "005_natural P4.jpg".
    EXPECT_EQ(WrittenNames(), QStringList({"000_Originalbild.jpg", "001_natural P0.jpg", "002_natural P1.jpg",
                                           "003_natural P2.jpg", "004_natural P3.jpg", "005_natural P4.jpg"}));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("images/Alle/005_natural P4.jpg")));
    EXPECT_TRUE(m_Host.Names().contains(QStringLiteral("WriteResultImage(000_Originalbild.jpg,8x4,100)")));

    const QString page = Page(QStringLiteral("Alle.html"));
    EXPECT_EQ(page.count(QStringLiteral("<table ")), 2);
    EXPECT_EQ(page.count(QStringLiteral("<img ")), 6);
    // The link encodes the space as %20 while the file on disk keeps it.
    EXPECT_TRUE(page.contains(QStringLiteral("src=\"images/Alle/005_natural%20P4.jpg\"")));
    // No maker's site: the footer names the program with the version its
    // title shows, and links nowhere.
    const STitleParts program = ProgramTitleParts(QString());
    EXPECT_TRUE(page.contains(QStringLiteral("<p align=\"center\">created with %1 %2 %3 - ")
                                  .arg(program.productName, program.edition, program.version)))
        << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("://")));
    ASSERT_EQ(m_Opened.size(), 1);
    EXPECT_EQ(m_Opened[0], QUrl::fromLocalFile(folder + QStringLiteral("Alle.html")));

    // The selection comes back; preview mode and view are as before.
    EXPECT_EQ(EmittedTiles(), std::vector<int>({0, 1, 2, 3, 4, 2}));
    EXPECT_EQ(Highlighted(), std::vector<int>({2}));
    // The question was not asked, so the gallery ran in the mode it found, without a switch.
    EXPECT_EQ(Toggles(), 0);
    EXPECT_FALSE(RuntimeOptions::Instance().m_bPreviewMode);
    EXPECT_TRUE(m_Host.Names().contains(QStringLiteral("RestoreViewState")));
    EXPECT_EQ(MP_UI_GetGalleryMode(), 0);
}

TEST_F(PresetGalleryTest, PreviewQuestionAndCancelledFolder)
{
    MakeDockWith(2);
    m_Options.m_Values[kSafetyKey] = true;
    Select(0);
    // "Ja" accepts preview mode, and the empty path then acts as a cancelled folder dialog.
    m_Runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ja")))
        .Then(CScriptedDialogRunner::ChooseFile(QString()));
    m_pDock->galleryButtonClicked();

    ASSERT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_EQ(m_Runner.m_Runs[0].title, "Vorschaumodus?");
    EXPECT_TRUE(m_Emissions.empty());
    EXPECT_TRUE(m_Written.isEmpty());
    EXPECT_TRUE(GalleryFolder().isEmpty());
    // Preview mode had been switched on after the first answer and is switched back on cancelling,
    // even though no preset was applied.
    EXPECT_EQ(Toggles(), 2);
    EXPECT_FALSE(RuntimeOptions::Instance().m_bPreviewMode);
    EXPECT_TRUE(m_Opened.isEmpty());
}

TEST_F(PresetGalleryTest, EscapeDuringTheRun)
{
    const struct
    {
        const char *answer;
        // "Ja" stops after the original and the tiles 0 and 1, which makes 3: the preset during
        // which Escape came is still written. "Nein" goes on to all four presets, 5 with the
        // original.
        int images;
    } cases[] = {{"Ja", 3}, {"Nein", 5}};
    MakeDockWith(4);
    m_Options.m_Values[kSafetyKey] = true;
    // Preview mode is already on, so no preview question comes despite the option. The two dialogs
    // of a run are the folder choice and the cancel question.
    RuntimeOptions::Instance().m_bPreviewMode = true;
    // Escape while the second preset is applied.
    QObject::connect(m_pDock,
                     qOverload<CPostProcessing *, HDRPresetGroupBox *>(&HDRPresetsDockWidget::updatePostProcessing),
                     m_pWindow.get(), [this](CPostProcessing *, HDRPresetGroupBox *tile) {
                         // The mode check keeps Escape to the gallery's own run, so applying tile
                         // 1 at another time would not raise the flag.
                         if (TileIndex(tile) == 1 && MP_UI_GetGalleryMode() == 2)
                             MP_UI_SetEscapePressed(1);
                     });
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.answer);
        Select(3);
        m_Written.clear();
        m_Opened.clear();
        m_Runner.m_Runs.clear();
        // GalleryFolder() needs exactly one folder, so the gallery of the previous case is
        // removed. That deletes the target itself as well, which is why it is made again.
        QDir(m_Target.path()).removeRecursively();
        QDir().mkpath(m_Target.path());
        m_Runner.Then(CScriptedDialogRunner::ChooseFile(m_Target.path()))
            .Then(CScriptedDialogRunner::PressButton(QString::fromLatin1(c.answer)));
        m_pDock->galleryButtonClicked();

        // Exactly two also means that "Nein" is asked for once: the flag does not bring the
        // question back for the remaining presets.
        ASSERT_EQ(m_Runner.m_Runs.size(), 2);
        EXPECT_EQ(m_Runner.m_Runs[1].title, "Berechnung abbrechen?");
        EXPECT_EQ(m_Written.size(), c.images);
        const QString page = Page(QStringLiteral("Alle.html"));
        // A stopped run still gets its page, listing just the images that were written, and the
        // page is opened.
        EXPECT_EQ(page.count(QStringLiteral("<img ")), c.images);
        EXPECT_EQ(m_Opened.size(), 1);
        // Selection, view and preview mode as before; the flag is down.
        EXPECT_EQ(EmittedTiles().back(), 3);
        EXPECT_EQ(Highlighted(), std::vector<int>({3}));
        EXPECT_EQ(Toggles(), 0);
        EXPECT_EQ(MP_UI_GetEscapePressed(), 0);
    }
}

TEST_F(PresetGalleryTest, PageThatCannotBeWrittenIsStillOpened)
{
    MakeDockWith(1);
    m_Options.m_Values[kSafetyKey] = false;
    Select(0);
    // A folder where the page should go: the page cannot be created.
    QObject::connect(m_pDock,
                     qOverload<CPostProcessing *, HDRPresetGroupBox *>(&HDRPresetsDockWidget::updatePostProcessing),
                     m_pWindow.get(), [this](CPostProcessing *, HDRPresetGroupBox *) {
                         // The gallery folder already exists while a preset is applied, so its
                         // name can be looked up here. The slot runs again when the selection is
                         // brought back; mkpath() accepts a folder that is already there.
                         QDir().mkpath(GalleryFolder() + QStringLiteral("Alle.html"));
                     });
    m_Runner.Then(CScriptedDialogRunner::ChooseFile(m_Target.path()));
    m_pDock->galleryButtonClicked();
    // The original and one preset are written; the failing page does not affect the images.
    EXPECT_EQ(m_Written.size(), 2);
    ASSERT_EQ(m_Opened.size(), 1);
    EXPECT_EQ(m_Opened[0], QUrl::fromLocalFile(GalleryFolder() + QStringLiteral("Alle.html")));
    EXPECT_TRUE(QFileInfo(m_Opened[0].toLocalFile()).isDir());
}

// --- The export --------------------------------------------------------------------------

TEST_F(PresetRunsTest, ExportOfAShippedPresetWritesAUserPreset)
{
    // Two presets, so that exporting tile 1 also shows that the highlighted tile is taken and not
    // simply the first.
    MakeDockWith(2);
    QTemporaryDir target;
    const QString tileFile = Tile(1)->m_pPostProcessing->GetFilePath();
    QFile original(tileFile);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // Kept to compare the shipped file byte by byte after the export.
    const QByteArray originalBytes = original.readAll();
    original.close();

    // No tile highlighted: no dialog.
    m_pDock->resetLabelHighlights();
    m_pDock->exportButtonClicked();
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());

    // Cancelled, then chosen.
    Select(1);
    // A name typed without an ending gets ".ini".
    const QString path = target.filePath(QStringLiteral("mine.ini"));
    // One answer for each of the two clicks below: the first cancels, the second gives a name
    // without an ending.
    m_Runner.Then(CScriptedDialogRunner::ChooseFile(QString()))
        .Then(CScriptedDialogRunner::ChooseFile(target.filePath(QStringLiteral("mine"))));
    m_pDock->exportButtonClicked();
    EXPECT_FALSE(QFileInfo::exists(path));
    // The stamp is in whole seconds, so it is bracketed by the clock before and after the second
    // click, with equality allowed at both ends.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    m_pDock->exportButtonClicked();
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    ASSERT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_EQ(m_Runner.m_Runs[1].title, "Preset exportieren");
    const QSettings exported(path, QSettings::IniFormat);
    // The category changes from "natural" to "user" in the exported file, while the display name
    // is carried over.
    EXPECT_EQ(exported.value("Category").toString(), "user");
    EXPECT_EQ(exported.value("DisplayName").toString(), "P1");
    const qint64 stamp = exported.value("TimeStamp").toLongLong();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    // The tile's preset and file are untouched.
    EXPECT_EQ(Tile(1)->m_pPostProcessing->GetFilePath(), tileFile);
    EXPECT_EQ(Tile(1)->m_pPostProcessing->GetCategory(), "natural");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), originalBytes);
}

} // namespace PresetBrowserGallery_test
