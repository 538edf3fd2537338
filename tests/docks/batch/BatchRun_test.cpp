// The batch run: which boxes it develops and in what order, what it writes
// and reports, stopping, a start that waits for the previews, a way out
// taken during a run, and a whole run from the folder scan to the files.
#include "docks/batch/BatchResultWriters.h"
#include "docks/batch/HDRBatchProcessThread.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/ProgressService.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/HDRImageExport.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/ExposureBatch.h"
#include "tests/docks/batch/BatchScanFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ProgressRecorder.h"

#include <FreeImage.h>

#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QFile>
#include <QFileInfo>
#include <QtTest/QTest>

#include <condition_variable>
#include <functional>
#include <utility>
#include <mutex>

namespace BatchRun_test
{
using batchtest::BatchScanFixture;

namespace
{
// An upper limit only: the waits return as soon as their condition holds.
constexpr int kWaitMs = 120000;
// The step number carried by the run's progress messages; the tests use it to pick them out of
// everything the recorder saw.
constexpr int kBatchStep = 11;

// One call to a writer, noted at its entry. The size is that of the image handed over, so it tells
// which source a result came from when two share a title.
struct SWrite
{
    QString path;
    int width;
    int height;
    bool hdr32;
};

// The main window's writers, recorded on the run's thread, optionally held
// at their entry so that a test acts while a box is being written.
class CRecordingWriters : public IBatchResultWriters
{
public:
    // Installs itself for as long as it lives, so it has to outlive any run that may still write.
    CRecordingWriters() { IBatchResultWriters::Install(this); }
    ~CRecordingWriters() override { IBatchResultWriters::Install(nullptr); }

    bool WriteResultImage(const QString &path, const uint16_t *image, int quality, int width, int height,
                          const QString &source) override
    {
        // The entry is made before the real writer is called. It therefore says that a write has
        // begun; the file is sure to be there only once the run has ended.
        Enter({path, width, height, false});
        return HDRMainWindow::WriteResultImage(path, image, quality, false, nullptr, width, height, source, nullptr);
    }
    bool WriteHDRImage(const QString &path, FIBITMAP *bitmap) override
    {
        // The flag comes from the bitmap's own type, three floats a pixel, and not from the method
        // called, so a bitmap of another type would show up as false.
        Enter({path, int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)),
               FreeImage_GetImageType(bitmap) == FIT_RGBF});
        // The leading :: is needed: without it the name finds this member, which takes the same
        // arguments, and the call would recurse without end.
        return ::WriteHDRImage(path, bitmap);
    }

    // Stops writes that enter from now on; one that has already passed Enter() goes on.
    void Hold()
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_bHeld = true;
    }
    void Release()
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_bHeld = false;
        m_Changed.notify_all();
    }
    // Waits with the event loop running, so calls queued to the window are still handled. Blocking
    // on the condition variable here would stop them. The count covers all writes since this
    // object was made, not those since the last call.
    bool WaitWrites(int count)
    {
        return QTest::qWaitFor([&] { return Writes().size() >= size_t(count); }, kWaitMs);
    }
    // Returns a copy taken under the lock, because the run's thread may append to the list at the
    // same time.
    std::vector<SWrite> Writes()
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Writes;
    }
    QStringList Names()
    {
        QStringList names;
        for (const SWrite &w : Writes())
            names << QFileInfo(w.path).fileName();
        return names;
    }

private:
    // Records first and waits second, so WaitWrites() can return while the writer is still held.
    // The wait gives up the mutex, which lets Writes() and Release() in meanwhile. When nothing is
    // held it passes straight through.
    void Enter(const SWrite &write)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Writes.push_back(write);
        m_Changed.wait(lock, [&] { return !m_bHeld; });
    }

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<SWrite> m_Writes;
    bool m_bHeld = false;
};

// Notes when its box is hidden. It is a child of the box and is deleted with it; the list it
// appends to belongs to the fixture and must live longer than the box.
class CHideWatch : public QObject
{
public:
    CHideWatch(QGroupBox *box, int index, QList<int> &order)
        : QObject(box), m_pBox(box), m_iIndex(index), m_Order(order)
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // HideToParent is sent when a child is explicitly hidden, even if its window was never on
        // screen. A plain Hide event would not come in the tests that do not open the window.
        if (event->type() == QEvent::HideToParent)
        {
            EXPECT_FALSE(m_pBox->isChecked()) << m_iIndex;
            m_Order << m_iIndex;
        }
        // The box still gets the event itself.
        return false;
    }

private:
    QGroupBox *m_pBox;
    int m_iIndex;
    QList<int> &m_Order;
};

// Runs the window without a folder scan: the tests add the boxes by hand and start the run
// directly. The window stays unopened unless a test opens it.
class BatchRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        ASSERT_TRUE(m_Source.isValid() && m_Target.isValid());
        m_Services.m_Geometry = QRect(0, 0, 1600, 1000);
        // Titles, and with them the result names, leave out the source's extension: c.jpg saved as
        // PNG becomes c.png.
        m_Options.m_Values.insert(QStringLiteral("automatics/m_pBatchAutoAddExtensionCheckBox"), false);
        // No progress window: the recorder sees every report.
        m_Options.m_Values.insert(QLatin1String(kProgressBarOptionKey), 0);
        m_Window = std::make_unique<HDRBatchWindow>(nullptr, nullptr, nullptr);
        m_Window->m_pMatchModeComboBox->setCurrentIndex(1);
    }
    void TearDown() override
    {
        // A test that left through a failed ASSERT may still hold the writer. Without this the
        // run's thread would sit in Enter() while the window is destroyed.
        m_Writers.Release();
        m_Window.reset();
    }

    // The mode is set before the list of formats is filled, and the extension is looked up in the
    // filled list. A run's end resets the window and empties the target field, so tests with
    // several runs call this before each one.
    void SetMode(bool hdr32, const char *extension)
    {
        m_Window->SetHDR32Mode(hdr32);
        m_Window->FillSaveFormats();
        const int entry = m_Window->m_pFormatComboBox->findData(QString::fromLatin1(extension));
        // findData() gives -1 for an extension the current mode does not offer.
        ASSERT_GE(entry, 0) << extension;
        m_Window->m_pFormatComboBox->setCurrentIndex(entry);
        m_Window->m_pTargetPathLineEdit->setText(m_Target.path());
    }
    // Writes a real image, since the run loads its sources from disk. The file format follows the
    // ending of the name, so a.png is written as PNG.
    QString WriteImage(const QString &name, int width, int height)
    {
        const QString path = m_Source.filePath(name);
        FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
        for (int y = 0; y < height; ++y)
        {
            BYTE *row = FreeImage_GetScanLine(bitmap, y);
            // Runs over bytes, three to a pixel. The mask wraps the gradient: byte 255 of row 1 is
            // 258 & 0xFF = 2.
            for (int x = 0; x < width * 3; ++x)
                row[x] = BYTE((x + 3 * y) & 0xFF);
        }
        EXPECT_TRUE(FreeImage_Save(FreeImage_GetFIFFromFilename(name.toUtf8().constData()), bitmap,
                                   path.toUtf8().constData(), 0));
        FreeImage_Unload(bitmap);
        return path;
    }
    // A box for the image at `path` (which need not exist: the run reads it
    // afresh), as a scan would add it; the box's own picture is the
    // smallest a box takes.
    HDRBatchExposureWidget *AddBox(const QString &path, bool ticked = true)
    {
        auto *exposure = new CExposureBatch();
        FIBITMAP *bitmap = FreeImage_Allocate(500, 500, 24);
        // Prepare() is tried only if SetSource() succeeded; the bitmap is freed below in either
        // case.
        const bool made = exposure->SetSource(path, bitmap) && exposure->Prepare(bitmap, -1.0f);
        FreeImage_Unload(bitmap);
        EXPECT_TRUE(made);
        HDRBatchExposureWidget *box = m_Window->AddSeriesBox(exposure);
        box->m_bEditable = true; // as after loading
        box->setChecked(ticked);
        // The explicit show makes the later hide a real change of state, which CHideWatch can then
        // see.
        box->show();
        return box;
    }
    // Records the boxes' indices in the order the window hides them, each
    // checked to be unticked by then. Installed before the run starts.
    void WatchDisabledBoxes()
    {
        // The index is the box's place in the list at this moment. Boxes added later are not
        // watched.
        for (qsizetype i = 0; i < m_Window->m_SeriesBoxes.size(); ++i)
        {
            HDRBatchExposureWidget *box = m_Window->m_SeriesBoxes[i];
            box->installEventFilter(new CHideWatch(box, int(i), m_Disabled));
        }
    }
    // Keeps handling events while it waits. It returns true at once if no run is going, so it
    // means something only after a start.
    bool WaitRunEnded() const
    {
        return QTest::qWaitFor([this] { return !m_Window->runInProgress(); }, kWaitMs);
    }
    // The run's messages of one severity that carry a text. Those with an empty text only move the
    // progress bar and are left out.
    std::vector<testsupport::SProgressMessage> Reports(int severity) const
    {
        std::vector<testsupport::SProgressMessage> found;
        for (const testsupport::SProgressMessage &m : m_Progress.m_messages)
            if (m.step == kBatchStep && !m.text.isEmpty() && m.severity == severity)
                found.push_back(m);
        return found;
    }
    // Compares the whole text, whatever the message's step or severity.
    int CountReports(const QString &text) const
    {
        int count = 0;
        for (const testsupport::SProgressMessage &m : m_Progress.m_messages)
            count += m.text == text ? 1 : 0;
        return count;
    }

    testsupport::CFakeMainWindowServices m_Services;
    // Declared before the window and so destroyed after it; the writers stay installed as long as
    // the window exists.
    CRecordingWriters m_Writers;
    testsupport::COptionValues m_Options;
    testsupport::ProgressRecorder m_Progress;
    QTemporaryDir m_Source;
    QTemporaryDir m_Target;
    std::unique_ptr<HDRBatchWindow> m_Window;
    // The CHideWatch objects refer to this list. TearDown() destroys the window and its boxes
    // while the list still exists.
    QList<int> m_Disabled;
};

TEST_F(BatchRun, NothingTickedVisitsEveryBoxFromTheLastAndWritesNothing)
{
    SetMode(false, ".jpg");
    // None of these files is created. The boxes are unticked, so the run has no reason to read
    // them.
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        AddBox(m_Source.filePath(name), false);
    WatchDisabledBoxes();
    m_Window->StartBatchProcessing();
    ASSERT_TRUE(m_Window->runInProgress());
    ASSERT_TRUE(WaitRunEnded());

    // All three are hidden, from the last index down to 0, although none of them was ticked.
    EXPECT_EQ(m_Disabled, QList<int>({2, 1, 0}));
    EXPECT_TRUE(m_Writers.Writes().empty());
    std::vector<float> progress;
    // Messages with an empty text carry the bare progress value. Unticked boxes count too, so
    // three boxes give 1/3, 2/3 and 1.
    for (const testsupport::SProgressMessage &m : m_Progress.m_messages)
        if (m.step == kBatchStep && m.text.isEmpty())
            progress.push_back(m.progress);
    // Must stop the test on failure, as the lines below index the three values.
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_NEAR(progress[0], 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(progress[1], 2.0f / 3.0f, 1e-6f);
    EXPECT_EQ(progress[2], 1.0f);
    // The end resets the window, which removes every box.
    EXPECT_TRUE(m_Window->m_SeriesBoxes.isEmpty());
    EXPECT_TRUE(m_Window->m_pStartButton->isEnabled());
}

TEST_F(BatchRun, AFileThatDoesNotLoadIsReportedAndTheRunGoesOn)
{
    struct Case
    {
        bool hdr32;
        const char *extension;
    } cases[] = {{false, ".png"}, {true, ".pfm"}};
    // Both passes use the same window. The recorded messages are cleared for each pass, while the
    // writes pile up, hence the count taken beforehand.
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.extension);
        m_Progress.m_messages.clear();
        const size_t before = m_Writers.Writes().size();
        SetMode(c.hdr32, c.extension);
        AddBox(WriteImage("good.jpg", 40, 30));
        AddBox(m_Source.filePath("missing.jpg"));
        m_Window->StartBatchProcessing();
        ASSERT_TRUE(WaitRunEnded());

        // The missing file came first (last in the list) and still counts
        // as done.
        QStringList notices;
        for (const auto &m : Reports(1))
            notices << m.text;
        // The notice about the failed load must be followed directly by the progress line. That
        // line is compared by its beginning only, because an estimate of the time left may follow
        // "1/2 abgeschlossen". The last line has nothing left to estimate and is compared whole.
        const int failed = int(notices.indexOf("Belichtungsreihe konnte nicht geladen werden."));
        ASSERT_GE(failed, 0) << qPrintable(notices.join('|'));
        ASSERT_GT(notices.size(), failed + 1);
        EXPECT_TRUE(notices[failed + 1].startsWith("1/2 abgeschlossen")) << qPrintable(notices[failed + 1]);
        EXPECT_EQ(notices.back(), "2/2 abgeschlossen");
        QStringList errors;
        for (const auto &m : Reports(2))
            errors << m.text;
        // In 32-bit mode the same failed load also gives one message of severity 2; in normal mode
        // there is none.
        EXPECT_EQ(errors, c.hdr32 ? QStringList{"Zu wenig Arbeitsspeicher"} : QStringList{});

        const auto writes = m_Writers.Writes();
        // One write more than before this pass: the missing file never reached a writer.
        ASSERT_EQ(writes.size(), before + 1);
        EXPECT_EQ(QFileInfo(writes.back().path).fileName(), QStringLiteral("good") + c.extension);
        EXPECT_EQ(writes.back().hdr32, c.hdr32);
        EXPECT_TRUE(QFileInfo::exists(writes.back().path));
    }
}

TEST_F(BatchRun, StopFinishesTheCurrentBoxAndSaysSoOnce)
{
    SetMode(false, ".png");
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        AddBox(WriteImage(name, 40, 30));
    // Held before the start, so the run is sure to stop inside its first write, that of the last
    // box, c.jpg.
    m_Writers.Hold();
    WatchDisabledBoxes();
    m_Window->StartBatchProcessing();
    ASSERT_TRUE(m_Writers.WaitWrites(1));
    // Nothing the run's snapshot came from can be changed meanwhile, and no
    // box offers its menu or enlarged picture.
    for (QWidget *control : {static_cast<QWidget *>(m_Window->m_pSourceGroupBox),
                             static_cast<QWidget *>(m_Window->m_pTargetGroupBox),
                             static_cast<QWidget *>(m_Window->m_pProcessingGroupBox),
                             static_cast<QWidget *>(m_Window->m_pStartButton),
                             static_cast<QWidget *>(m_Window->m_pDefaultButton), m_Window->m_pSeriesContent})
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    EXPECT_FALSE(m_Window->m_SeriesBoxes[0]->m_bEditable);
    // Asked twice on purpose: the message checked below may still appear only once.
    m_Window->progressCancelRequested();
    m_Window->progressCancelRequested();
    // The box in hand is now finished and its file written. The run then ends without starting
    // b.jpg and a.jpg.
    m_Writers.Release();
    ASSERT_TRUE(WaitRunEnded());

    EXPECT_EQ(m_Writers.Names(), QStringList{"c.png"});
    EXPECT_TRUE(QFileInfo::exists(m_Target.filePath("c.png")));
    EXPECT_EQ(CountReports("Wird abgebrochen"), 1);
    // Only index 2 was hidden; the boxes the run did not reach are left alone.
    EXPECT_EQ(m_Disabled, QList<int>{2});
    EXPECT_EQ(m_Window->m_pStatusLabel->text(),
              "Stapelverarbeitung abgebrochen. Gespeicherte Bilder: 1. Zielordner: " + m_Target.path());
}

// The end resets the window and empties both folder fields; it used to say
// nothing more, so the user saw the request for folders and no result.
TEST_F(BatchRun, TheEndSaysHowManyFilesWentWhereUntilTheNextChoice)
{
    SetMode(false, ".jpg");
    for (const char *name : {"b1.jpg", "b2.jpg", "b3.jpg"})
        AddBox(WriteImage(name, 40, 30));
    // Added last and therefore taken first, so the three good images also show that a failure does
    // not end the run. It counts as failed, not as saved.
    AddBox(m_Source.filePath("missing.jpg"));
    m_Window->StartBatchProcessing();
    ASSERT_TRUE(WaitRunEnded());

    EXPECT_TRUE(m_Window->m_SeriesBoxes.isEmpty());
    EXPECT_TRUE(m_Window->m_pTargetPathLineEdit->text().isEmpty());
    for (const char *name : {"b1.jpg", "b2.jpg", "b3.jpg"})
        EXPECT_TRUE(QFileInfo::exists(m_Target.filePath(name))) << name;
    EXPECT_EQ(m_Window->m_pStatusLabel->text(),
              "Stapelverarbeitung beendet. Gespeicherte Bilder: 3, fehlgeschlagen: 1. Zielordner: " +
                  m_Target.path());
    // The text contains a folder path. As plain text, characters in it that look like markup are
    // shown as they are.
    EXPECT_EQ(m_Window->m_pStatusLabel->textFormat(), Qt::PlainText);

    // Changing the source field is the next choice that removes the result. The folder does not
    // exist, so the request for valid folders appears.
    m_Window->m_pSourcePathLineEdit->setText(m_Source.filePath("no such folder"));
    EXPECT_EQ(m_Window->m_pStatusLabel->text(), "Bitte gültigen Quell & Zielordner wählen...");
}

TEST_F(BatchRun, ALeaveDuringARunWaitsForItsEnd)
{
    // Escape and the close box used to free the boxes and series while the
    // run's thread was developing one.
    struct Case
    {
        const char *way;
        // Both ways must return at once during a run; the window closes later, when the run has
        // ended.
        std::function<void(HDRBatchWindow &)> leave;
    } cases[] = {
        {"Escape", [](HDRBatchWindow &w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"close box", [](HDRBatchWindow &w) { w.close(); }},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.way);
        // Unlike exec(), open() returns at once. The window has to be on screen for the visibility
        // checks below to mean anything.
        m_Window->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Window.get()));
        SetMode(false, ".png");
        AddBox(WriteImage("a.jpg", 40, 30));
        AddBox(WriteImage("b.jpg", 40, 30));
        m_Writers.Hold();
        m_Window->StartBatchProcessing();
        const size_t before = m_Writers.Writes().size();
        ASSERT_TRUE(m_Writers.WaitWrites(int(before) + 1));

        // Leaving during the run only asks it to stop: the window stays up and both boxes stay
        // alive, because the run's thread is still working on one.
        c.leave(*m_Window);
        EXPECT_TRUE(m_Window->isVisible());
        EXPECT_EQ(m_Window->m_SeriesBoxes.size(), 2);
        EXPECT_TRUE(m_Window->m_bCancelRequested.load());

        m_Writers.Release();
        // Once the held write is done the run ends, and the leave asked for earlier takes effect
        // as a rejected dialog.
        ASSERT_TRUE(WaitRunEnded());
        EXPECT_FALSE(m_Window->isVisible());
        EXPECT_EQ(m_Window->result(), QDialog::Rejected);
        // Only the box being written was finished. The second pass finds b.png already in the
        // target folder, so the writes are counted here and not compared by name.
        EXPECT_EQ(m_Writers.Writes().size(), before + 1);
        EXPECT_TRUE(m_Window->m_SeriesBoxes.isEmpty());
    }
}

TEST_F(BatchRun, TwoBoxesOfOneTitleKeepBothResultsIn32BitMode)
{
    // A 32-bit result replaces a file from before the run, never one this
    // run wrote.
    SetMode(true, ".pfm");
    // The file from before the run. Three bytes of text are no PFM image, so loading a.pfm below
    // also shows that it was replaced.
    QFile old(m_Target.filePath("a.pfm"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    // The titles are both "a". a.png is the last box and takes a.pfm, 24 pixels wide; a.jpg then
    // finds that name written by this run and gets a_0.pfm, 40 pixels wide.
    AddBox(WriteImage("a.jpg", 40, 30));
    AddBox(WriteImage("a.png", 24, 16));
    m_Window->StartBatchProcessing();
    ASSERT_TRUE(WaitRunEnded());

    // The run works from the last box up: a.png, then a.jpg. The two
    // images differ in shape, so each file shows whose it is.
    ASSERT_EQ(m_Writers.Names(), QStringList({"a.pfm", "a_0.pfm"}));
    const auto writes = m_Writers.Writes();
    // Makes sure that the width can tell the two results apart.
    ASSERT_NE(writes[0].width, writes[1].width);
    for (const SWrite &write : writes)
    {
        // Reads each file back: its width must be that of the image handed over for this path, so
        // neither result has overwritten the other.
        FIBITMAP *bitmap = FreeImage_Load(FIF_PFM, write.path.toUtf8().constData(), 0);
        ASSERT_TRUE(bitmap) << qPrintable(write.path);
        EXPECT_EQ(int(FreeImage_GetWidth(bitmap)), write.width) << qPrintable(write.path);
        FreeImage_Unload(bitmap);
    }
}

// A scan with its loads held: a start asked for meanwhile waits for the
// previews pass and then runs by itself.
class BatchRunScan : public BatchScanFixture
{
};

TEST_F(BatchRunScan, AStartWhileLoadingWaitsForThePreviews)
{
    // Local to the test, so it is uninstalled before TearDown() destroys the window. The test
    // therefore waits for the run's end before it returns.
    CRecordingWriters writers;
    m_Options.m_Values.insert(QLatin1String(kProgressBarOptionKey), 0);
    QTemporaryDir target;
    WriteImage("a.jpg", 40, 30);
    WriteImage("b.jpg", 40, 30);
    m_Window->m_pFormatComboBox->setCurrentIndex(m_Window->m_pFormatComboBox->findData(QStringLiteral(".png")));
    m_Window->m_pTargetPathLineEdit->setText(target.path());
    {
        // One box is listed, the other file still loads.
        batchtest::CHeldLoads loads;
        ScanFolder();
        // Both loads have begun and are held. This wait handles no events, so no box can be added
        // until WaitBoxes() below.
        ASSERT_TRUE(loads.WaitStarted(2));
        loads.Release("a.jpg");
        ASSERT_TRUE(WaitBoxes(1));
        ASSERT_TRUE(m_Window->m_bLoading);
        // With b.jpg still held the start is only remembered: the button shows it and is disabled,
        // but no run exists yet.
        m_Window->startClicked();
        EXPECT_EQ(m_Window->m_pStartButton->text(), "starte...");
        EXPECT_FALSE(m_Window->m_pStartButton->isEnabled());
        EXPECT_FALSE(m_Window->runInProgress());
        loads.ReleaseAll();
        ASSERT_TRUE(WaitLoaded());
    }
    // Waits for the writes first. The run starts by itself some time after loading, so a check for
    // "no run in progress" alone could pass before it began.
    ASSERT_TRUE(writers.WaitWrites(2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_Window->runInProgress(); }, kWaitMs));
    QStringList names = writers.Names();
    // The order of the boxes is not the point here, so the names are compared sorted.
    names.sort();
    EXPECT_EQ(names, QStringList({"a.png", "b.png"}));
    EXPECT_EQ(m_Window->m_pStartButton->text(), "Starten");
}

TEST_F(BatchRunScan, ARunFromTheScanToTheFloatFiles)
{
    // With the progress window and its stop button, as the program runs.
    CRecordingWriters writers;
    QTemporaryDir target;
    // The loads are real here, so the files themselves must be large enough for a box; AddBox()
    // names 500 by 500 as the smallest.
    WriteImage("x.jpg", 640, 512);
    WriteImage("y.jpg", 640, 512);
    m_Window->SetHDR32Mode(true);
    m_Window->FillSaveFormats();
    m_Window->m_pFormatComboBox->setCurrentIndex(m_Window->m_pFormatComboBox->findData(QStringLiteral(".pfm")));
    m_Window->m_pTargetPathLineEdit->setText(target.path());
    ScanFolder();
    ASSERT_TRUE(WaitBoxes(2));
    // Both conditions are needed for a start that does not wait. The check right after
    // startClicked() relies on the run being under way at once.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_Window->m_bPreviewsDone && !m_Window->m_bLoading; }, kWaitMs));
    m_Window->startClicked();
    ASSERT_TRUE(m_Window->runInProgress());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_Window->runInProgress(); }, kWaitMs));

    for (const char *name : {"x.pfm", "y.pfm"})
    {
        FIBITMAP *bitmap = FreeImage_Load(FIF_PFM, target.filePath(name).toUtf8().constData(), 0);
        ASSERT_TRUE(bitmap) << name;
        // Three floats a pixel at the full size of the source, so the result was not made from a
        // reduced preview.
        EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGBF);
        EXPECT_EQ(FreeImage_GetWidth(bitmap), 640u);
        EXPECT_EQ(FreeImage_GetHeight(bitmap), 512u);
        FreeImage_Unload(bitmap);
    }
    EXPECT_TRUE(m_Window->m_SeriesBoxes.isEmpty());
    EXPECT_TRUE(m_Window->m_pSourcePathLineEdit->text().isEmpty());
}
} // namespace

} // namespace BatchRun_test
