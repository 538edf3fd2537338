// The main window's roads to a loaded image: start messages, later starts,
// drops, the open actions and the image browser, with their refusals.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ToolWindowSeams.h"
#include "app/statistic/HDRStatistic.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/ProgressThread.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"
#include "mainwindow/MainWindowDocks.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"
#include "platform/SettingsFolder.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace MainWindowMessages_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// The RAW development window as the loading sees it: records what is asked
// of its groups and the engine's RAW development mode when a load asks
// whether to show it.
class CFakeRAWWindow : public QDialog, public IRAWDevelopmentWindow
{
public:
    // The main window builds this dialog itself through the registered factory, so a test has no
    // direct handle on it. The static pointer, set here and cleared in the destructor, is how a
    // test reaches the instance. It tracks a single object, so it is meaningful with one such
    // dialog alive at a time.
    explicit CFakeRAWWindow(QWidget *parent) : QDialog(parent) { s_pLast = this; }
    ~CFakeRAWWindow() override { s_pLast = nullptr; }
    SDeGhostControls deGhostControls() const override { return {}; }
    void syncDeGhostControls(const SDeGhostControls &) override {}
    // The three group calls append to one list, so a test can check their order and how often they
    // came, not just that they happened.
    void SaveGroupStates() override { m_Calls << "save"; }
    void RestoreGroupStates() override { m_Calls << "restore"; }
    void ClearGroupStates() override { m_Calls << "clear"; }
    bool showsAlways() const override
    {
        // The mode is read at the moment of the question because the load puts it back afterwards.
        // Reading it after the load would show 0 and miss the temporary switch.
        m_iModeWhenAsked = MP_UI_GetRawDevelopmentMode();
        return m_bShowAlways;
    }

    static QDialog *Create(QWidget *parent) { return new CFakeRAWWindow(parent); }
    static inline CFakeRAWWindow *s_pLast = nullptr;

    QStringList m_Calls;
    bool m_bShowAlways = false;
    // Mutable because the const showsAlways() writes it. The start value -1 means the question was
    // never asked, which a recorded mode of 0 or 1 cannot be confused with.
    mutable int m_iModeWhenAsked = -1;
};

// The batch window as the image browser: remembers its source folder and
// offers nothing.
class CFakeBatchWindow : public QDialog
{
public:
    explicit CFakeBatchWindow(QWidget *parent) : QDialog(parent) { s_pLast = this; }
    ~CFakeBatchWindow() override { s_pLast = nullptr; }

    static QDialog *Create(QWidget *parent) { return new CFakeBatchWindow(parent); }
    static void SetModes(QDialog *, bool, bool) {}
    static void SetSourceFolder(QDialog *dialog, const QString &folder)
    {
        // The cast is unchecked. It holds because this function is registered together with
        // Create, so the dialog handed in is the one Create made.
        static_cast<CFakeBatchWindow *>(dialog)->m_strSourceFolder = folder;
    }
    static void TakeChoice(QDialog *, VecSExp &exposures, QStringList &files)
    {
        // Both lists are emptied rather than left alone, so the caller sees a browser closed
        // without a choice whatever the lists held before.
        exposures.clear();
        files.clear();
    }
    static inline CFakeBatchWindow *s_pLast = nullptr;

    QString m_strSourceFolder;
};

// Drops are handed to the window as the event loop would after a drag.
class CDropTarget : public HDRMainWindow
{
public:
    using HDRMainWindow::HDRMainWindow;
    using HDRMainWindow::dropEvent;
};

class MainWindowMessages : public ::testing::Test
{
protected:
    // The order matters: the dialogs need a running QApplication, and the factories must be
    // registered before a test constructs its main window, which creates its tool windows through
    // them. Debug level and RAW mode are engine-wide and would otherwise carry over from an
    // earlier test.
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        QDir().mkpath(platform::SettingsFolder());
        RegisterMainWindowDialog({"rawDevelopment", &CFakeRAWWindow::Create});
        RegisterMainWindowDialog({"batchProcessing", &CFakeBatchWindow::Create, &CFakeBatchWindow::SetModes, nullptr,
                                  &CFakeBatchWindow::SetSourceFolder, &CFakeBatchWindow::TakeChoice});
        testsupport::EnsureEngineStarted();
        MP_UI_SetDebugLevel(0);
        MP_UI_SetRawDevelopmentMode(0);
        // No progress window: its error prompt would wait for a person.
        m_Options.m_Values[kProgressBarOptionKey] = 0;
        // Switched off so that the RAW mode seen by a test comes from the message it sends and not
        // from this option.
        m_Options.m_Values["automatics/m_pAutoRawDevOnImportCheckBox"] = false;
    }
    // The registrations are global and point to the fakes of this file, so they are removed before
    // other tests in the same program can pick them up.
    void TearDown() override { ClearMainWindowDialogs(); }

    // The format is given explicitly, so the content is JPEG whatever the name says. The gradient
    // stays within a byte: x * 4 reaches 63 * 4 = 252 and y * 5 reaches 47 * 5 = 235.
    QString WriteJpeg(const QString &name)
    {
        const QString path = m_Temp.filePath(name);
        QImage image(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 4, y * 5, 128));
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    QString WriteFile(const QString &name, const QByteArray &content)
    {
        const QString path = m_Temp.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed and flushed when the QFile leaves scope, so the content is on disk
        // before the caller uses the returned path.
        file.write(content);
        return path;
    }
    // Writes a one-image hand-over into the test's temporary folder, which serves as both import
    // and export path. The file name is fixed, so a second call within a test would overwrite the
    // first file. The image is merely named here; a test that wants it to exist has to write it as
    // well.
    QString WriteHandOver(const QString &pluginType, const QString &image)
    {
        return WriteFile("Data.lif", ("<General><SourceApplication>Host</SourceApplication><PluginType>" + pluginType +
                                      "</PluginType><ImageCount>1</ImageCount><ImportPath>" + m_Temp.path() +
                                      "</ImportPath><SourcePath>NA</SourcePath><ImageList><Image0000>" + image +
                                      "</Image0000></ImageList><ExportPath>" + m_Temp.path() +
                                      "</ExportPath><ExportImage>out.ppm</ExportImage></General>")
                                         .toUtf8());
    }
    static void Drop(CDropTarget &window, const QList<QUrl> &urls)
    {
        // The event keeps just a pointer to this local object. That works because dropEvent() is
        // called directly and returns before the data is destroyed; work the window postpones
        // until later must not go back to it.
        QMimeData data;
        data.setUrls(urls);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        window.dropEvent(&event);
    }

    testsupport::CScreenWidthScope m_ScreenWidth{1920};
    testsupport::COptionValues m_Options;
    QTemporaryDir m_Temp;
};

const char *const kAlwaysAsk = "automatics/m_pAutoSafeBoxCheckBox";

// The refusals are compared as complete texts, so a changed wording in the program has to be
// changed here too.
const QString kFilterRefusal = "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.";
const QString kStandAloneRefusal = "Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen "
                                   "werden. Bitte schließen Sie den Stand-Alone-Modus.";

TEST_F(MainWindowMessages, RefusesWhileTheBatchWindowIsVisibleOrACalculationRuns)
{
    const QString image = WriteJpeg("a.jpg");
    CScriptedDialogRunner runner;
    CDropTarget window(0, QString(), QString());
    ASSERT_NE(window.m_pBatchWindow, nullptr);

    // The batch window has to be really visible for the first refusal and hidden again before the
    // second. Otherwise the second message could be turned away for the same reason as the first.
    window.m_pBatchWindow->show();
    window.InterpretReceivedMessage(image, false);
    window.m_pBatchWindow->hide();
    {
        // The option is raised just while the progress object is constructed and then put back to
        // 0. The assertion below confirms that the calculation still counts as running after that.
        m_Options.m_Values[kProgressBarOptionKey] = 3;
        HDRProgressThread calculation(1, 100000);
        m_Options.m_Values[kProgressBarOptionKey] = 0;
        ASSERT_TRUE(ProgressScopeActive());
        window.InterpretReceivedMessage(image, false);
    }

    // One refusal per message, in the order sent: index 0 belongs to the batch window, index 1 to
    // the calculation. Both boxes share title, button and style and differ in their text.
    ASSERT_EQ(runner.m_Runs.size(), 2);
    for (const auto &run : runner.m_Runs)
    {
        EXPECT_EQ(run.title, "Ladevorgang abgelehnt");
        EXPECT_EQ(run.buttons, QStringList{"Ok"});
        EXPECT_EQ(run.styleSheet, "QPushButton{min-width:50px; min-height: 20px}");
    }
    EXPECT_EQ(runner.m_Runs[0].text, "Der Ladevorgang konnte nicht während des Batch ausgeführt werden.");
    EXPECT_EQ(runner.m_Runs[1].text, "Während einer Berechnung können keine neue Bilddaten geladen werden.");
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
}

TEST_F(MainWindowMessages, AFirstStartFilterHandOverLocksEveryLaterLoad)
{
    // The named image is never written, so the start itself yields no picture. Filter mode must
    // hold all the same, because it comes from the plug-in type in the hand-over.
    const QString handOver = WriteHandOver("FILTER", "missing.ppm");
    CScriptedDialogRunner runner;
    CDropTarget window(0, handOver, QString());
    EXPECT_EQ(window.m_strPluginType, "FILTER");
    EXPECT_EQ(window.m_strExportImage, "out.ppm");
    EXPECT_EQ(window.m_strExportPath, m_Temp.path());
    // The start may already have shown dialogs of its own, for instance about the missing image.
    // Counting from here keeps the check independent of them.
    const int runsAfterStart = runner.m_Runs.size();

    // This image is real and readable, so a refusal below cannot be put down to a bad file.
    const QString image = WriteJpeg("a.jpg");
    window.InterpretReceivedMessage(image, false);
    window.receiveMessage(handOver);
    Drop(window, {QUrl::fromLocalFile(image)});
    window.loadImageFromAction();
    window.loadExposureLatitudeFromAction();

    // Five roads are tried: a message, a later start, a drop and the two open actions. With one
    // dialog at the start, the size would have to be 6 and the indexes 1 to 5 would carry the
    // refusal.
    ASSERT_EQ(runner.m_Runs.size(), runsAfterStart + 5);
    for (int i = runsAfterStart; i < runner.m_Runs.size(); ++i)
        EXPECT_EQ(runner.m_Runs[i].text, kFilterRefusal) << i;
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
}

TEST_F(MainWindowMessages, AFilterHandOverOfALaterStartOrADropIsRefused)
{
    const QString handOver = WriteHandOver("FILTER", "a.jpg");
    // Creates the image the hand-over names. Without it, the missing series at the end would prove
    // nothing about the refusal.
    WriteJpeg("a.jpg");
    CScriptedDialogRunner runner;
    CDropTarget window(0, QString(), QString());

    // The capture covers just the later start, so the logged line is known to come from
    // receiveMessage() and not from the drop.
    testing::internal::CaptureStdout();
    window.receiveMessage(handOver);
    const std::string log = testing::internal::GetCapturedStdout();
    Drop(window, {QUrl::fromLocalFile(handOver)});

    EXPECT_NE(log.find("Message received: " + handOver.toStdString()), std::string::npos);
    ASSERT_EQ(runner.m_Runs.size(), 2);
    EXPECT_EQ(runner.m_Runs[0].text, kStandAloneRefusal);
    EXPECT_EQ(runner.m_Runs[1].text, kStandAloneRefusal);
    // A refused hand-over must not leave its plug-in type behind, since that would turn the
    // stand-alone window into filter mode and lock its later loads.
    EXPECT_TRUE(window.m_strPluginType.isEmpty());
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
}

TEST_F(MainWindowMessages, TheRAWSwitchHoldsForTheLoadOnlyAndPlainLoadsClearTheGroups)
{
    const QString image = WriteJpeg("a.cr2.jpg");
    CScriptedDialogRunner runner;
    CDropTarget window(0, QString(), QString());
    // The main window created this dialog in its constructor through the registered factory, which
    // set the pointer.
    CFakeRAWWindow *raw = CFakeRAWWindow::s_pLast;
    ASSERT_NE(raw, nullptr);
    // The window is shown before the new series and then not confirmed:
    // the load stops there.
    raw->m_bShowAlways = true;

    // The switch stands before the path in the same message. The mode must be 1 while the load
    // asks its question and 0 again once the call has returned, even though this load is broken
    // off.
    window.InterpretReceivedMessage("-rawdevelopment " + image, false);
    EXPECT_EQ(raw->m_iModeWhenAsked, 1);
    EXPECT_EQ(MP_UI_GetRawDevelopmentMode(), 0);
    // The groups were saved before the question. The unconfirmed dialog ends the load before the
    // steps that clear and restore them.
    EXPECT_EQ(raw->m_Calls, QStringList{"save"});
    EXPECT_EQ(window.m_pExposureSeries, nullptr);

    // Both records are reset so that the next checks see the second load alone.
    raw->m_Calls.clear();
    raw->m_iModeWhenAsked = -1;
    window.InterpretReceivedMessage(image, false);
    // The fake would still answer yes to being shown, so the untouched -1 shows that a plain load
    // does not even ask.
    EXPECT_EQ(raw->m_iModeWhenAsked, -1) << "without RAW development the window is not shown";
    EXPECT_EQ(raw->m_Calls, (QStringList{"save", "clear", "restore"}));

    raw->m_Calls.clear();
    // Neither path exists, so nothing is loaded. The message still counts as a series because it
    // names two files, and that brings one more restore than a single image does.
    window.InterpretReceivedMessage("/none/a.jpeg /none/b.jpeg", false);
    EXPECT_EQ(raw->m_Calls, (QStringList{"save", "clear", "restore", "restore"}))
        << "a series is prepared with the user's groups";
}

TEST_F(MainWindowMessages, DropsTakeOneFileAndAFolderOpensTheBrowser)
{
    CScriptedDialogRunner runner;
    CDropTarget window(0, QString(), QString());

    // Two files in one drop are refused as a whole; the first is not loaded in place of both.
    Drop(window, {QUrl::fromLocalFile(WriteJpeg("a.jpg")), QUrl::fromLocalFile(WriteJpeg("b.jpg"))});
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Warnung");
    EXPECT_EQ(runner.m_Runs[0].text, "Bitte nur eine Datei einladen.");
    EXPECT_EQ(window.m_pExposureSeries, nullptr);

    // A dropped package goes to the registered add-on import.
    QString dropped;
    // The callback holds a reference to a local variable, so the store is emptied again before the
    // test ends. It records "asked" instead of the path when the ask flag is set, so the path
    // check below also proves that the flag was false.
    SetAddonStore({nullptr, nullptr, [&dropped](const SAddonCommandState &, const QString &package, bool ask) {
                       dropped = ask ? QStringLiteral("asked") : package;
                   },
                   nullptr, nullptr});
    Drop(window, {QUrl::fromLocalFile(m_Temp.filePath("pack.praddon"))});
    SetAddonStore({});
    EXPECT_EQ(dropped, m_Temp.filePath("pack.praddon"));

    // Enabled by hand so that the new project started by the closed browser becomes visible: it
    // has to switch this action off again.
    window.saveProjectAct->setEnabled(true);
    // The source folder is set during the drop itself, while the browser is run later from the
    // event loop. The checks therefore look at the folder at once and at the dialog count both
    // before and after the wait.
    Drop(window, {QUrl::fromLocalFile(m_Temp.path())});
    ASSERT_NE(CFakeBatchWindow::s_pLast, nullptr);
    EXPECT_EQ(CFakeBatchWindow::s_pLast->m_strSourceFolder, m_Temp.path());
    EXPECT_EQ(runner.m_Runs.size(), 1) << "the browser waits until the drop has ended";
    QTest::qWait(50);
    ASSERT_EQ(runner.m_Runs.size(), 2);
    // Closed without a choice: an empty new project.
    EXPECT_FALSE(window.saveProjectAct->isEnabled());
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
}

TEST_F(MainWindowMessages, OnlyReadableImagesReachTheSeries)
{
    CScriptedDialogRunner runner;
    CDropTarget window(0, QString(), QString());
    HDRStatistic *statistic = window.hdrStatistic();
    ASSERT_NE(statistic, nullptr);
    // The counter may already hold earlier loads, so the test compares with this value and not
    // with zero.
    const int seriesLoaded = statistic->m_iExposureSeriesLoaded;

    // One file has an image suffix but text inside, the other a suffix that is no image at all.
    // Neither may become an exposure. The single dialog counted further down shows that this call
    // raised none.
    window.loadExposureLatitude({WriteFile("x.jpg", "just some text"), WriteFile("notes.TXT", "text")});
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
    EXPECT_EQ(g_pCurrentExposureSeries, nullptr);

    // A cancelled dialog loads nothing and counts nothing.
    runner.Then(CScriptedDialogRunner::Escape());
    // Called without a list, this asks for the files itself. The answer had to be scripted before
    // the call, because the dialog runs inside it.
    window.loadExposureLatitude();
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Bildsequenz laden");
    EXPECT_EQ(statistic->m_iExposureSeriesLoaded, seriesLoaded);
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
}

TEST_F(MainWindowMessages, AStartMessageImageBecomesTheSeriesAndTheNextOneReplacesIt)
{
    // The space in the name is deliberate. Paths in a message are separated by spaces, yet a path
    // that contains one must still arrive as a single file.
    const QString first = WriteJpeg("first image.jpg");
    const QString second = WriteJpeg("second.jpg");
    m_Options.m_Values[kAlwaysAsk] = false;
    CScriptedDialogRunner runner;
    CDropTarget window(0, first, QString());

    ASSERT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_EQ(window.m_pExposureSeries->ExposureCount(), 1);
    EXPECT_TRUE(window.m_pExposureSeries->GetExposureFileName(0).endsWith("first image.jpg"));
    // The window and the global pointer must name the same object, because engine-side code that
    // uses the global would otherwise work on another series.
    EXPECT_EQ(g_pCurrentExposureSeries, window.m_pExposureSeries);
    EXPECT_TRUE(window.saveProjectAsAct->isEnabled()) << "the window is in editing mode";

    window.receiveMessage(second);
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    // Still one exposure: the second image took the place of the first and was not added to it.
    EXPECT_EQ(window.m_pExposureSeries->ExposureCount(), 1);
    EXPECT_TRUE(window.m_pExposureSeries->GetExposureFileName(0).endsWith("second.jpg"));
    EXPECT_TRUE(runner.m_Runs.isEmpty()) << "with the question switched off, no question";
}

// A later start that hands over an image while the picture holds unsaved
// edits asks the question of File > Open image; only "Nein" lets it go.
TEST_F(MainWindowMessages, ALaterStartAsksBeforeReplacingAnEditedPicture)
{
    const QString first = WriteJpeg("first.jpg");
    const QString second = WriteJpeg("second.jpg");
    // The option and the confirm flag both have to be on, or the question is skipped and the
    // scripted answers are never used.
    m_Options.m_Values[kAlwaysAsk] = true;
    MP_UI_SetConfirmDialogs(1);
    CScriptedDialogRunner runner;
    CDropTarget window(0, first, QString());
    // Kept to compare identity after a cancel. Once "Nein" was given the object may be gone, so
    // the pointer must not be followed from then on and the last check goes by file name instead.
    CExposureSeries *edited = window.m_pExposureSeries;
    ASSERT_NE(edited, nullptr);
    EXPECT_TRUE(runner.m_Runs.isEmpty()) << "the first start has nothing to ask about";
    // The enabled save action is what the window takes for unsaved edits.
    window.saveProjectAct->setEnabled(true);

    runner.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    window.receiveMessage(second);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].text, "Warnung");
    EXPECT_EQ(runner.m_Runs[0].buttons, (QStringList{"Ja", "Nein", "Abbrechen"}));
    EXPECT_EQ(window.m_pExposureSeries, edited);
    EXPECT_EQ(MP_UI_GetConfirmDialogs(), 1);

    runner.Then(CScriptedDialogRunner::PressButton("Nein"));
    window.receiveMessage(second);
    // The runs add up over both messages, so 2 means exactly one question for each.
    ASSERT_EQ(runner.m_Runs.size(), 2) << "asked once";
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_TRUE(window.m_pExposureSeries->GetExposureFileName(0).endsWith("second.jpg"));
}

// File > Open image, Open image series and Open project: the question
// first, then the file dialog; a cancelled dialog keeps the work, and the
// reset after a chosen file does not ask again.
TEST_F(MainWindowMessages, OpeningAsksFirstAndACancelledDialogKeepsTheWork)
{
    const QString first = WriteJpeg("first.jpg");
    const QString second = WriteJpeg("second.jpg");
    m_Options.m_Values[kAlwaysAsk] = true;
    MP_UI_SetConfirmDialogs(1);
    CScriptedDialogRunner runner;
    CDropTarget window(0, first, QString());
    CExposureSeries *edited = window.m_pExposureSeries;
    ASSERT_NE(edited, nullptr);
    window.saveProjectAct->setEnabled(true);

    struct SCase
    {
        std::function<void()> open;
        const char *dialog;
    };
    // All three actions must behave alike, so one loop drives them. The title tells which file
    // dialog came up and labels a failure.
    const SCase cases[] = {
        {[&window] { window.loadImage(); }, "vornel plexari Einzelbild laden"},
        {[&window] { window.loadExposureLatitude(); }, "Bildsequenz laden"},
        {[&window] { window.openProject(QString()); }, "Projekt laden"},
    };
    for (const SCase &c : cases)
    {
        runner.m_Runs.clear();
        runner.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
        c.open();
        ASSERT_EQ(runner.m_Runs.size(), 1) << c.dialog << ": no file dialog after a cancel";

        runner.m_Runs.clear();
        // The answers are used in order: "Nein" for the question, then an empty file name, which
        // stands for a cancelled file dialog.
        runner.Then(CScriptedDialogRunner::PressButton("Nein")).Then(CScriptedDialogRunner::ChooseFile(QString()));
        c.open();
        ASSERT_EQ(runner.m_Runs.size(), 2) << c.dialog;
        EXPECT_EQ(runner.m_Runs[0].text, "Warnung") << c.dialog;
        EXPECT_EQ(runner.m_Runs[1].title, c.dialog);
        // "Nein" alone does not discard anything. The series goes when a file has been chosen, so
        // backing out of the file dialog must leave the same object and its unsaved state.
        EXPECT_EQ(window.m_pExposureSeries, edited) << c.dialog << ": the work stays";
        EXPECT_TRUE(window.saveProjectAct->isEnabled()) << c.dialog;
    }

    runner.m_Runs.clear();
    runner.Then(CScriptedDialogRunner::PressButton("Nein")).Then(CScriptedDialogRunner::ChooseFile(second));
    window.loadImage();
    // One question and one file dialog make 2. A third run would mean that the reset after the
    // choice had asked once more.
    EXPECT_EQ(runner.m_Runs.size(), 2) << "the reset does not ask again";
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_TRUE(window.m_pExposureSeries->GetExposureFileName(0).endsWith("second.jpg"));
}

// Several images as start arguments: the series keeps the first, and the
// window says so once, naming where brackets are combined.
TEST_F(MainWindowMessages, SeveralImagesKeepTheFirstAndTheWindowSaysWhatHappened)
{
    const QString a = WriteJpeg("a.jpg");
    const QString b = WriteJpeg("b.jpg");
    const QString c = WriteJpeg("c.jpg");
    CScriptedDialogRunner runner;
    CDropTarget window(0, QString(), QString());
    // Three paths separated by spaces, of which one is kept, so the notice has to speak of 3 - 1 =
    // 2 left over.
    window.InterpretReceivedMessage(a + " " + b + " " + c, true);
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_EQ(window.m_pExposureSeries->ExposureCount(), 1);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Info");
    EXPECT_EQ(runner.m_Runs[0].text, CExposureSeries::LeftOverNotice(2));
    // The line above compares with the program's own function and would follow any change of its
    // text. This one pins the menu path the user is sent to.
    EXPECT_TRUE(runner.m_Runs[0].text.contains("Extras > Bilder stapeln..."));
}
} // namespace

} // namespace MainWindowMessages_test
