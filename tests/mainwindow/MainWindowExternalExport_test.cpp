// The exports to other programs as the user meets them: which file is
// written under which name, when the editor is asked for, what is started,
// the filter plug-in mode's hand-back, and the two exposure-series exports.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/MainWindowServices.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/ProgressService.h"
#include "mainwindow/ExternalExport.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "mainwindow/ResultSaveDialogs.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "platform/ExternalProgram.h"

#include "tests/mainwindow/RecordingImageView.h"
#include "tests/support/EventCounter.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/RecordingKernelRunner.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>

#include <memory>
#include <vector>

namespace MainWindowExternalExport_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// Drives the main window's exports with every outside effect replaced by a recorder: the image
// writer, the options writer, the program launcher, the dialogs and the kernel runner. The fixture
// builds a window with a one-exposure series and a separate result image, and each test triggers
// an export and then reads what was recorded. The hooks are process-wide and capture the fixture,
// so TearDown must remove them. The image is deliberately tiny and not square, and its preview is
// half as large, so a recorded width tells which of the two was exported.
constexpr int kWidth = 8, kHeight = 6;

// One call of the image writer as the test keeps it. The pixels are a copy, so they can be
// compared after the export has returned.
struct SWrite
{
    QString path;
    int width = 0;
    int height = 0;
    // Three 16-bit samples per pixel, so width * height * 3 values; 8 x 6 gives 144.
    std::vector<uint16_t> pixels;
};

// Holds the window under test, the recorders behind the hooks and four temporary folders: for
// TMPDIR, the source image, the fake editors and the export targets. The folders delete themselves
// with the fixture, so nothing of an export is left beside real files.
class MainWindowExternalExport : public ::testing::Test
{
protected:
    // Saves the process-wide settings it changes, builds the window, puts a loaded series into it
    // by hand and installs the hooks last. A test therefore starts with a state in which an export
    // can run to its end.
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        m_Options.m_Values.insert(QString::fromLatin1(kProgressBarOptionKey), 0);
        // An empty suffix keeps the expected names short; a test that wants other naming options
        // inserts them itself.
        m_Options.m_Values.insert(QStringLiteral("external/exportsuffix"), QString());
        m_bPreviewMode = RuntimeOptions::Instance().m_bPreviewMode;
        RuntimeOptions::Instance().m_bPreviewMode = false;
        m_fPreviewScale = MP_UI_GetPreviewScale();
        m_TempBefore = qgetenv("TMPDIR");
        // Has to happen before an export asks for the temporary folder, so that the private export
        // folder is created inside m_Temp.
        qputenv("TMPDIR", m_Temp.path().toLocal8Bit());

        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
        m_pView = new CPreviewButtonView;
        // The parent owns the view and deletes it with the window; m_pView is only a borrowed
        // pointer for reading the toggle count.
        m_pView->setParent(m_pWindow.get());
        m_pWindow->m_pImagePreview = m_pView;
        m_pWindow->SetKernelRunner(&m_Runner);

        auto *series = new CExposureSeries;
        series->m_iWidth = kWidth;
        series->m_iHeight = kHeight;
        series->m_iPreviewWidth = kWidth / 2;
        series->m_iPreviewHeight = kHeight / 2;
        ASSERT_TRUE(series->Allocate());
        // A ramp that wraps at 16 bits: sample 65 is 65000, sample 66 is 66000 - 65536 = 464, and
        // the last one, 143, is 11928. Neighbouring samples differ, so a shifted or swapped
        // channel is noticed.
        for (int i = 0; i < kWidth * kHeight * 3; ++i)
            series->m_pImage[i] = uint16_t(i * 1000);
        auto *master = new CExposure;
        master->m_iWidth = kWidth;
        master->m_iHeight = kHeight;
        master->m_iPreviewWidth = kWidth / 2;
        master->m_iPreviewHeight = kHeight / 2;
        ASSERT_TRUE(master->Allocate());
        master->m_strFilePath = Source("IMG_1.jpg");
        master->m_strFileName = QStringLiteral("IMG_1.jpg");
        master->m_bMaster = true;
        // The master is the same object in both places: the list holds it as the one exposure and
        // m_pMaster points at it.
        series->m_vExposures.push_back(master);
        series->m_pMaster = master;
        m_pWindow->m_pExposureSeries = series;
        // The result is one flat value, unlike the series' ramp, so the two sources of an export
        // cannot be mistaken for each other.
        std::vector<uint16_t> result(kWidth * kHeight * 3, 60000);
        ASSERT_TRUE(SetPostProcessingImage(result.data(), QSize(kWidth, kHeight), QSize(), false));

        // The writer leaves a file, so that a second export finds the first.
        SetResultImageWriteFunction([this](const SResultImageWrite &call) {
            // Recorded before the success flag is looked at, so a write that is made to fail still
            // counts as an attempt.
            m_Writes.push_back({call.path, call.width, call.height,
                                std::vector<uint16_t>(call.image, call.image + (size_t)call.width * call.height * 3)});
            if (!m_bWriterWorks)
                return false;
            // Opening for writing creates the file or cuts an existing one to zero bytes; no pixel
            // data reaches the disk.
            QFile file(call.path);
            return file.open(QIODevice::WriteOnly);
        });
        // Stored options land in the same table that the tests fill, so a value the window saves
        // can be read back through m_Options.
        IOptionsWindow::SetOptionsWriter([this](const QHash<QString, QVariant> &values) {
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                m_Options.m_Values.insert(it.key(), it.value());
            return true;
        });
        // Keeps the start request and reports success with 1; no process is run.
        platform::SetProgramLauncher([this](const platform::SProgramStart &start) {
            m_Starts.push_back(start);
            return 1;
        });
    }
    // The hooks go first because their lambdas hold the fixture's address. The window is destroyed
    // before the result images are freed, and the saved settings come back last.
    void TearDown() override
    {
        platform::SetProgramLauncher(nullptr);
        IOptionsWindow::SetOptionsWriter(nullptr);
        SetResultImageWriteFunction(nullptr);
        m_pWindow.reset();
        FreePostProcessingImages();
        MP_UI_SetPreviewScale(m_fPreviewScale);
        RuntimeOptions::Instance().m_bPreviewMode = m_bPreviewMode;
        qputenv("TMPDIR", m_TempBefore);
    }

    QString Source(const QString &name) const { return QDir(m_SourceDir.path()).filePath(name); }
    // An editor for `slot`: a runnable file, or a plain one.
    QString Editor(int slot, bool runnable = true)
    {
        // Each slot gets its own file name, so a recorded start shows which slot was used.
        const QString path = QDir(m_Programs.path()).filePath(QStringLiteral("editor%1").arg(slot));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // Only the execute bit separates a usable editor from a plain file; the content stays
        // empty in both cases.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | (runnable ? QFile::ExeOwner : QFile::Permissions()));
        // Entering the path in the options is what assigns the file to the slot.
        m_Options.m_Values.insert(IOptionsWindow::ExternalEditorPathKey(slot), path);
        return path;
    }
    // Sets the three window fields of a filter hand-over directly: the type that switches the
    // mode, the folder and the file name the host expects. The folder may be empty, which one test
    // uses for a hand-over without a target.
    void EnterFilterMode(const QString &folder, const QString &image)
    {
        m_pWindow->m_strPluginType = QStringLiteral("FILTER");
        m_pWindow->m_strExportPath = folder;
        m_pWindow->m_strExportImage = image;
    }
    CExposureSeries &Series() { return *m_pWindow->m_pExposureSeries; }
    QStringList Titles() const
    {
        QStringList titles;
        for (const auto &run : m_Dialogs.m_Runs)
            titles << run.title;
        return titles;
    }

    testsupport::COptionValues m_Options;
    testsupport::RecordingKernelRunner m_Runner;
    CScriptedDialogRunner m_Dialogs;
    testsupport::ProgressRecorder m_Progress;
    QTemporaryDir m_Temp, m_SourceDir, m_Programs, m_Out;
    QByteArray m_TempBefore;
    bool m_bPreviewMode = false;
    float m_fPreviewScale = 1.0f;
    // Set to false to make the writer report failure and leave no file.
    bool m_bWriterWorks = true;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    CPreviewButtonView *m_pView = nullptr;
    std::vector<SWrite> m_Writes;
    std::vector<platform::SProgramStart> m_Starts;
};
} // namespace

// The first export finds no IMG_1.tif beside the source and takes the plain name. The writer stub
// leaves that file behind, so the second export meets it and has to choose another name instead of
// replacing it.
TEST_F(MainWindowExternalExport, BesideTheSourceASecondExportCarriesTheTime)
{
    m_Options.m_Values.insert(QStringLiteral("external/saveformat"), 0);
    const QString editor = Editor(0);
    m_pWindow->sendResultImageToNo1();
    m_pWindow->sendResultImageToNo1();

    ASSERT_EQ(m_Writes.size(), 2u);
    EXPECT_EQ(m_Writes[0].path, Source("IMG_1.tif"));
    // Eight digits, an underscore and six digits, as in IMG_1_20240131_235959.tif; the real time
    // is not predictable, so only the shape is checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^IMG_1_\\d{8}_\\d{6}\\.tif$"))
                    .match(QFileInfo(m_Writes[1].path).fileName())
                    .hasMatch())
        << m_Writes[1].path.toStdString();
    ASSERT_EQ(m_Starts.size(), 2u);
    EXPECT_EQ(m_Starts[0].program, editor);
    EXPECT_EQ(m_Starts[0].arguments, QStringList{Source("IMG_1.tif")});
    // The window must not block until the editor is closed.
    EXPECT_FALSE(m_Starts[0].wait);
}

// Turning off the original path sends the export to the private folder. Files placed there
// beforehand show what is cleared away and that a leftover of the same name does not lead to a
// time stamp.
TEST_F(MainWindowExternalExport, TheTemporaryFolderIsPrivateAndHoldsOnlyTheLastExport)
{
    m_Options.m_Values.insert(QStringLiteral("external/useoriginalpath"), false);
    m_Options.m_Values.insert(QStringLiteral("external/exportprefix"), QStringLiteral("A"));
    Editor(0);
    QString error;
    // The test asks for the folder through the same function, so it can fill it before the window
    // exports; an empty answer would mean failure.
    const QString folder = PrivateExportFolder(error);
    ASSERT_FALSE(folder.isEmpty());
    for (const char *name : {"IMG_1.tiff", "x.tif", "y.jpeg", "z.png"})
        QFile(folder + name).open(QIODevice::WriteOnly);

    m_pWindow->sendResultImageTo();

    ASSERT_EQ(m_Writes.size(), 1u);
    EXPECT_EQ(m_Writes[0].path, folder + "IMG_1.tiff") << "no stamp and no prefix in the export folder";
    const QDir dir(folder);
    EXPECT_FALSE(dir.exists("x.tif"));
    EXPECT_FALSE(dir.exists("y.jpeg"));
    // Clearing goes by file type: the .tif and .jpeg leftovers are removed, while a .png stays
    // untouched.
    EXPECT_TRUE(dir.exists("z.png"));
    EXPECT_EQ(m_Starts.size(), 1u);
}

// In filter mode the target is fixed by the host's folder and file name, with neither a stamp nor
// a choice of format. A successful write closes the window, and the end of the process is the
// host's signal, so no editor is started.
TEST_F(MainWindowExternalExport, FilterModeWritesTheHandOversFileAndClosesInsteadOfStarting)
{
    Editor(0, false); // never checked, never started
    // Three bytes of old content stand at the target; the writer stub truncates the file, so a
    // size of 0 proves that the same path was written again.
    QFile old(QDir(m_Out.path()).filePath("Bild_Processed.ppm"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    EnterFilterMode(m_Out.path(), QStringLiteral("Bild_Processed.ppm"));
    m_pWindow->show();
    // Counts close events on the window, which also catches a second, unwanted close that
    // isVisible alone would not show.
    testsupport::CEventCounter closes(m_pWindow.get(), QEvent::Close);

    m_pWindow->sendResultImageTo();

    ASSERT_EQ(m_Writes.size(), 1u);
    EXPECT_EQ(m_Writes[0].path, QDir(m_Out.path()).filePath("Bild_Processed.ppm"));
    EXPECT_EQ(QFileInfo(old.fileName()).size(), 0) << "the old file was replaced";
    EXPECT_EQ(closes.Count(), 1);
    EXPECT_FALSE(m_pWindow->isVisible());
    EXPECT_TRUE(m_Starts.empty());
    EXPECT_TRUE(m_Dialogs.m_Runs.isEmpty());

    // The menu's entries only explain that the image goes to the plug-in.
    m_pWindow->sendResultImageToNo3Action();
    m_pWindow->sendResultImageToAction();
    m_pWindow->sendResultImageToPlexari();
    // Three entries, three boxes with the same text; the write count stays at 1 from the hand-over
    // before.
    EXPECT_EQ(m_Dialogs.m_Runs.size(), 3);
    for (const auto &run : m_Dialogs.m_Runs)
        EXPECT_EQ(run.text, HDRMainWindow::tr("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das "
                                              "Filter-Plugin versandt werden."));
    EXPECT_EQ(m_Writes.size(), 1u);
}

// "Abbrechen" of a filter hand-over (in the HDR operator and expert docks)
// leaves through the services: the program ends without a question and
// without a file, and the host, waiting for the process, has its answer.
TEST_F(MainWindowExternalExport, CancelInFilterModeClosesWithoutAskingOrWriting)
{
    EnterFilterMode(m_Out.path(), QStringLiteral("Bild_Processed.tif"));
    // Marks the project as changed, which gives the window a reason to ask; without this the
    // missing question would prove nothing.
    m_pWindow->saveProjectAct->setEnabled(true);
    m_pWindow->show();
    testsupport::CEventCounter closes(m_pWindow.get(), QEvent::Close);

    MainWindowServices::Get().exit();

    EXPECT_EQ(closes.Count(), 1);
    EXPECT_FALSE(m_pWindow->isVisible());
    EXPECT_TRUE(m_Dialogs.m_Runs.isEmpty()) << "unsaved work is not asked about";
    EXPECT_TRUE(m_Writes.empty());
    EXPECT_FALSE(QFileInfo::exists(QDir(m_Out.path()).filePath("Bild_Processed.tif")));
}

// A failed write must leave the user in the window, because closing would tell the host that the
// hand-over is over although no file exists.
TEST_F(MainWindowExternalExport, FilterModeKeepsTheWindowOpenWhenTheWriteFails)
{
    EnterFilterMode(m_Out.path(), QStringLiteral("Bild_Processed.tif"));
    m_bWriterWorks = false;
    m_pWindow->show();
    testsupport::CEventCounter closes(m_pWindow.get(), QEvent::Close);
    m_pWindow->sendResultImageTo();
    EXPECT_EQ(m_Writes.size(), 1u);
    EXPECT_EQ(closes.Count(), 0);

    // Without an export folder nothing is written, and the plug-in gets its
    // process end at once.
    EnterFilterMode(QString(), QStringLiteral("Bild_Processed.tif"));
    m_pWindow->sendResultImageTo();
    // The count is still 1 from the first attempt, so the writer was not even called for the empty
    // folder.
    EXPECT_EQ(m_Writes.size(), 1u);
    EXPECT_EQ(closes.Count(), 1);
}

// The editor is usable here, so the failed write alone is what stops the start; otherwise a
// program would be opened on a file that does not exist.
TEST_F(MainWindowExternalExport, AFailedWriteStartsNothing)
{
    Editor(0);
    m_bWriterWorks = false;
    m_pWindow->sendResultImageTo();
    EXPECT_EQ(m_Writes.size(), 1u);
    EXPECT_TRUE(m_Starts.empty());
}

// Slots count from 0 while the menu entries count from 1, so sendResultImageToNo5 belongs to slot
// 4. The order matters: a cancelled chooser must leave neither a file nor a started program.
TEST_F(MainWindowExternalExport, AnUnusableEditorIsAskedForBeforeAnySave)
{
    // A plain file is no program: the chooser comes first, and cancelling it
    // saves nothing.
    Editor(4, false);
    // An empty path stands for a cancelled file dialog.
    m_Dialogs.Then(CScriptedDialogRunner::ChooseFile(QString()));
    m_pWindow->sendResultImageToNo5();
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 1);
    EXPECT_EQ(m_Dialogs.m_Runs[0].title, QCoreApplication::translate("HDROptionsWindow", "Programm auswählen"));
    EXPECT_TRUE(m_Writes.empty());
    EXPECT_TRUE(m_Starts.empty());

    // A chosen program is stored for the slot and started with the export.
    const QString chosen = QDir(m_Programs.path()).filePath("chosen");
    QFile(chosen).open(QIODevice::WriteOnly);
    // The execute permission makes the chosen file acceptable as a program; without it the same
    // question would be due again.
    QFile::setPermissions(chosen, QFile::ReadOwner | QFile::ExeOwner);
    m_Dialogs.Then(CScriptedDialogRunner::ChooseFile(chosen));
    m_pWindow->sendResultImageToNo5();
    EXPECT_EQ(m_Options.m_Values.value(IOptionsWindow::ExternalEditorPathKey(4)).toString(), chosen);
    // The slot used last is remembered along with the path.
    EXPECT_EQ(m_Options.m_Values.value(QStringLiteral("external/index")).toInt(), 4);
    ASSERT_EQ(m_Writes.size(), 1u);
    ASSERT_EQ(m_Starts.size(), 1u);
    EXPECT_EQ(m_Starts[0].program, chosen);
}

// Two reasons for not exporting with different manners: an example project is explained in a box,
// while a missing series is passed over silently in every export path.
TEST_F(MainWindowExternalExport, ExamplesAndAMissingSeriesExportNothing)
{
    Editor(0);
    m_pWindow->m_bExampleProject = true;
    m_pWindow->sendResultImageTo();
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 1);
    EXPECT_EQ(m_Dialogs.m_Runs[0].title, HDRMainWindow::tr("Export nicht möglich"));
    m_pWindow->m_bExampleProject = false;

    // Deleted and cleared together, so the window does not keep a pointer to the freed series.
    delete m_pWindow->m_pExposureSeries;
    m_pWindow->m_pExposureSeries = nullptr;
    m_pWindow->sendResultImageTo();
    // Called directly with a usable editor, so the lower function has to check for the series
    // itself and cannot rely on its callers.
    m_pWindow->saveResultImageAndSendTo(Editor(0), true, QStringLiteral(".tif"));
    m_pWindow->createExposureSeries(QDir(m_Out.path()).filePath("s.tif"));
    m_pWindow->exportExposureSeries(QDir(m_Out.path()).filePath("s.tif"));
    EXPECT_TRUE(m_Writes.empty());
    EXPECT_TRUE(m_Starts.empty());
    // Still the one box from the example project.
    EXPECT_EQ(m_Dialogs.m_Runs.size(), 1);
}

// Each of the three hosts has a fixed slot: Photoshop 1, Lightroom 2, Photoshop Elements 3. The
// comparison is case-sensitive and covers the whole name, so "photoshop" exports nothing and
// "Photoshop Elements" is not taken for Photoshop.
TEST_F(MainWindowExternalExport, TheHostGetsItsOwnEditorSlotByItsExactName)
{
    const QString photoshop = Editor(1), lightroom = Editor(2), elements = Editor(3);
    m_pWindow->m_strImportApplication = QStringLiteral("photoshop");
    m_pWindow->exportToSourceApplication();
    EXPECT_TRUE(m_Writes.empty());

    const struct
    {
        const char *host;
        QString editor;
    } cases[] = {{"Photoshop", photoshop}, {"Lightroom", lightroom}, {"Photoshop Elements", elements}};
    for (const auto &c : cases)
    {
        // Emptied for each host, so the single start examined below belongs to this round.
        m_Starts.clear();
        m_pWindow->m_strImportApplication = QString::fromLatin1(c.host);
        m_pWindow->exportToSourceApplication();
        ASSERT_EQ(m_Starts.size(), 1u) << c.host;
        EXPECT_EQ(m_Starts[0].program, c.editor) << c.host;
    }
}

// The host must receive the full-size result even while the user works in the preview. The export
// switches the mode off, writes and switches it on again, which makes two toggles of the preview
// button.
TEST_F(MainWindowExternalExport, HostExportLeavesAndRestoresThePreviewMode)
{
    Editor(1);
    RuntimeOptions::Instance().m_bPreviewMode = true;
    MP_UI_SetPreviewScale(0.5f);
    m_pWindow->m_strImportApplication = QStringLiteral("Photoshop");
    // As the result dialogs call it, through the services.
    MainWindowServices::Get().exportToSourceApplication();
    ASSERT_EQ(m_Writes.size(), 1u);
    EXPECT_EQ(m_Starts.size(), 1u) << "the host's editor is started on the result";
    // 8 is the full width; an export from the preview would give 4.
    EXPECT_EQ(m_Writes[0].width, kWidth);
    EXPECT_TRUE(RuntimeOptions::Instance().m_bPreviewMode);
    EXPECT_EQ(m_pView->m_iToggles, 2);
}

// Changing the selection stores the product at once, so the settings file is read only after the
// index has been set.
TEST_F(MainWindowExternalExport, TheChosenFamilyProductIsStoredByItsName)
{
    HDRMainWindow &w = *m_pWindow;
    ASSERT_NE(w.plexariComboBox, nullptr);
    w.m_slPlexariNames = QStringList{QStringLiteral("Eins"), QStringLiteral("Zwei")};
    w.plexariComboBox->addItem(QStringLiteral("Eins"));
    w.plexariComboBox->addItem(QStringLiteral("Zwei"));
    // The box may already hold entries of its own, so the last index is used; it is the "Zwei"
    // added just before.
    w.plexariComboBox->setCurrentIndex(w.plexariComboBox->count() - 1);
    const QSettings stored(w.settingsFolder() + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("Selected")).toString(), QStringLiteral("Zwei"));
}

// --- Synthetic series --------------------------------------------------------

TEST_F(MainWindowExternalExport, GammaSeriesWritesNumberedImagesFromDarkToBright)
{
    const QString editor = Editor(0);
    m_pWindow->m_pExposureSeriesDock->show();
    // The boxes are answered in the order they appear: number of images, exposure range, method,
    // and whether the images go to the editor.
    m_Dialogs.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Drei")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("(-2 .. 0 EV .. +2)")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("Gamma Korrektur")))
        .Then(CScriptedDialogRunner::PressButton(HDRMainWindow::tr("Ja")));
    // The dot in the folder name checks that the number is inserted before the file's own suffix
    // and not at the first dot of the path.
    ASSERT_TRUE(QDir(m_Out.path()).mkdir("b.c"));
    const QString pattern = QDir(m_Out.path()).filePath("b.c/Bild.tif");
    m_pWindow->createExposureSeries(pattern);

    ASSERT_EQ(m_Writes.size(), 3u);
    const QString base = QDir(m_Out.path()).filePath("b.c/Bild_0");
    // The gamma runs from 3.0 to 0.35 with the square root of k / 2 as weight. For k = 0 that is
    // 3.0, for k = 1 the weight is 0.7071 and the gamma 0.8787 + 0.2475 = 1.126, and for k = 2 it
    // is 0.35. A larger gamma is darker, so the files go from dark to bright.
    const double gammas[] = {3.0, 3.0 * (1 - std::sqrt(0.5)) + 0.35 * std::sqrt(0.5), 0.35};
    // One entry for each 16-bit sample value, so a sample is used directly as an index.
    std::vector<int32_t> table(65536);
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ(m_Writes[k].path, base + QString::number(k + 1) + ".tif");
        FillGammaTable(gammas[k], table.data());
        // The second, a middle and the last sample; their values are 1000, 11464 and 11928. The
        // expected source is the series image, because the exposure dock is shown in this test.
        for (int i : {1, 77, kWidth * kHeight * 3 - 1})
            EXPECT_EQ(m_Writes[k].pixels[i], table[Series().m_pImage[i]]) << k << " " << i;
    }
    // All images go to the editor in one start with three arguments, not in three starts.
    ASSERT_EQ(m_Starts.size(), 1u);
    EXPECT_EQ(m_Starts[0].program, editor);
    EXPECT_EQ(m_Starts[0].arguments.size(), 3);
    EXPECT_EQ(m_Starts[0].arguments[2], base + "3.tif");
    // Each box asked for its own choice, all of the series' question kind.
    EXPECT_EQ(m_Dialogs.m_Runs[0].buttons.size(), 6);
    EXPECT_EQ(m_Dialogs.m_Runs[1].buttons.size(), 5);
    EXPECT_EQ(m_Dialogs.m_Runs[2].buttons.size(), 3);
    EXPECT_TRUE(m_Dialogs.m_Runs[0].styleSheet.contains("min-width:120px"));
    EXPECT_TRUE(m_Dialogs.m_Runs[1].styleSheet.contains("min-width:160px"));
}

// The counterpart to the gamma series: the dock is hidden, so the result is the source, and the
// images come from the kernel. The preview is switched on first to show that the series still uses
// full size.
TEST_F(MainWindowExternalExport, ExposureSeriesRunsTheKernelOnTheResultAtFullSize)
{
    Editor(0);
    m_pWindow->m_pExposureSeriesDock->hide();
    RuntimeOptions::Instance().m_bPreviewMode = true;
    MP_UI_SetPreviewScale(0.5f);
    m_Dialogs.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Fünf")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("(-4 .. 0 EV .. +4)")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("Belichtung (EV)")))
        .Then(CScriptedDialogRunner::PressButton(HDRMainWindow::tr("Nein")));
    m_pWindow->createExposureSeries(QDir(m_Out.path()).filePath("Bild.jpg"));

    ASSERT_EQ(m_Runner.calls.size(), 5u);
    // 0.5 is the neutral value and 0.05 stands for one EV here: -4 EV gives 0.5 - 0.2 = 0.3, and
    // five images over 8 EV are 2 EV or 0.1 apart.
    const float values[] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    for (int k = 0; k < 5; ++k)
    {
        const auto &call = m_Runner.calls[k];
        EXPECT_EQ(call.kernel, "MP_calcPixelExposureValue");
        EXPECT_NEAR(call.params.p[0][0], values[k], 1e-6f);
        EXPECT_EQ(call.params.p[1][0], 0.5f);
        EXPECT_EQ(call.params.p[2][1], 100.0f);
        EXPECT_EQ(call.width, kWidth) << "the full-size image";
        EXPECT_EQ(call.source, GetPostProcessingImage()) << "the result, the exposure dock is hidden";
        // Three channels of two bytes each.
        EXPECT_EQ(call.sourceBytesPerPixel, 6);
        EXPECT_EQ(call.progressStep, -1);
    }
    ASSERT_EQ(m_Writes.size(), 5u);
    EXPECT_EQ(m_Writes[4].width, kWidth);
    EXPECT_TRUE(RuntimeOptions::Instance().m_bPreviewMode) << "the preview mode is back";
    // Off once before the series and on once after it, not once per image.
    EXPECT_EQ(m_pView->m_iToggles, 2);
    EXPECT_TRUE(m_Starts.empty()) << "\"Nein\" keeps the images and starts nothing";
}

// Leaving any box early ends the whole export, and a failed allocation must end it with a message
// instead of a partial series.
TEST_F(MainWindowExternalExport, ACancelledBoxOrMissingMemoryWritesNothing)
{
    Editor(0);
    const QString pattern = QDir(m_Out.path()).filePath("Bild.tif");
    m_Dialogs.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Elf")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("Abbrechen")));
    m_pWindow->createExposureSeries(pattern);
    m_Dialogs.Then(CScriptedDialogRunner::Close());
    m_pWindow->createExposureSeries(pattern);
    EXPECT_TRUE(m_Writes.empty());
    // Two boxes from the first call, the count and the cancelled range, and one from the second
    // call, closed at the count.
    EXPECT_EQ(m_Dialogs.m_Runs.size(), 3);

    // The buffer cannot be had: the failure is reported, no copies written.
    m_Dialogs.m_Runs.clear();
    m_Dialogs.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Drei")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("(-1 .. 0 EV .. +1)")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("Gamma Korrektur")))
        .Then(CScriptedDialogRunner::PressButton(HDRMainWindow::tr("Ok")));
    {
        // Lives only for this call, so the allocations of the checks below succeed again.
        testalloc::FailNothrowArrays failing(0);
        m_pWindow->createExposureSeries(pattern);
    }
    EXPECT_TRUE(m_Writes.empty());
    // Three choices and then the message: the buffer is requested before the question about the
    // editor, which is therefore not reached.
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 4);
    EXPECT_EQ(m_Dialogs.m_Runs[3].text, HDRMainWindow::tr("Nicht genug Arbeitsspeicher vorhanden."));
    EXPECT_TRUE(m_Starts.empty());
}

// The exported series is named from the given path with a two-digit number, and its one exposure
// gives one file. The start of the editor does not depend on the file: for .jpg nothing is
// written, yet the path _01.jpg is still handed over.
TEST_F(MainWindowExternalExport, ExportedSeriesGoesToTheEditorEvenWhenItsFormatIsRefused)
{
    const QString editor = Editor(0);
    m_pWindow->exportExposureSeries(QDir(m_Out.path()).filePath("Reihe.jpg"));
    EXPECT_FALSE(QFileInfo::exists(QDir(m_Out.path()).filePath("Reihe_01.jpg")));
    ASSERT_EQ(m_Starts.size(), 1u);
    EXPECT_EQ(m_Starts[0].arguments, QStringList{QDir(m_Out.path()).filePath("Reihe_01.jpg")});

    m_pWindow->exportExposureSeries(QDir(m_Out.path()).filePath("Reihe.tif"));
    // Looked up on the disk, since the test expects a real file here and not a call of the writer
    // stub.
    EXPECT_TRUE(QFileInfo::exists(QDir(m_Out.path()).filePath("Reihe_01.tif")));
    EXPECT_EQ(m_Starts.size(), 2u);

    // In filter plug-in mode only the explanation.
    EnterFilterMode(m_Out.path(), QStringLiteral("x.tif"));
    m_pWindow->exportExposureSeries(QDir(m_Out.path()).filePath("Filter.tif"));
    // Unchanged from the two exports before, so filter mode neither started a program nor wrote a
    // file.
    EXPECT_EQ(m_Starts.size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(QDir(m_Out.path()).filePath("Filter_01.tif")));
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 1);
    EXPECT_EQ(m_Dialogs.m_Runs[0].title, HDRMainWindow::tr("Info"));
}

TEST_F(MainWindowExternalExport, TheSeriesDialogStartsInTheHomeFolderBeforeAnyWasRemembered)
{
    // No results folder and nothing remembered yet: not the file system's root.
    StoreLastDialogSetting(QString(), QString::fromLatin1(kLastDialogPathKey), false);
    QString start;
    // Reads the folder while the dialog is open and then rejects it. If another kind of dialog
    // appeared, start would stay empty and the comparison below would fail.
    m_Dialogs.Then([&start](QDialog &dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(&dialog))
            start = files->directory().absolutePath();
        dialog.reject();
    });
    m_pWindow->exportExposureSeries();
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 1);
    EXPECT_EQ(start, QDir::homePath());
    EXPECT_TRUE(m_Writes.empty());
}

} // namespace MainWindowExternalExport_test
