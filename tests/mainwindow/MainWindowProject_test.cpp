// Project files: the names a chosen path turns into, the version test, the
// round trip through the participants, the undo copies both ways, the
// refusals and a save that fails after the writable test.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"

#include "app/options/RuntimeOptions.h"
#include "app/project/IProject.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ProgressService.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/ProjectFiles.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "platform/SettingsFolder.h"

#include "platform/PlainIni.h"
#include "tests/mainwindow/RecordingDock.h"
#include "tests/support/DecodeProbe.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/RecordingKernelRunner.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>

namespace MainWindowProject_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// Each chosen path goes through two steps: the ending is added unless it is already there in
// exactly this spelling, then the data folder is named after the result. "/p/Trip" gives
// "/p/Trip.vornelProject" and from that "/p/Trip.vorneldata".
TEST(ProjectFiles, AChosenPathNamesTheFileAndItsDataFolder)
{
    struct SCase
    {
        const char *chosen;
        const char *file;
        const char *data;
        const char *why;
    };
    const SCase cases[] = {
        {"/p/Trip", "/p/Trip.vornelProject", "/p/Trip.vorneldata", "the ending is added"},
        {"/p/Trip.vornelProject", "/p/Trip.vornelProject", "/p/Trip.vorneldata", "an ending present stays"},
        {"/p/My.Trip.vornelProject", "/p/My.Trip.vornelProject", "/p/My.Trip.vorneldata",
         "the base name ends at the last dot"},
        {"/p/Trip.VORNELPROJECT", "/p/Trip.VORNELPROJECT.vornelProject", "/p/Trip.VORNELPROJECT.vorneldata",
         "letter case counts"},
        {"/p/Old.lumbraProject", "/p/Old.lumbraProject.vornelProject", "/p/Old.lumbraProject.vorneldata",
         "a sibling name is no project name of ours"},
    };
    for (const SCase &c : cases)
    {
        EXPECT_EQ(ProjectPathForChosen(c.chosen), c.file) << c.why;
        EXPECT_EQ(ProjectDataFolder(ProjectPathForChosen(c.chosen)), c.data) << c.why;
    }
    // Taken directly, without ProjectPathForChosen, a sibling's file keeps its own family's data
    // ending. Opening such a project depends on this to find its data.
    EXPECT_EQ(ProjectDataFolder("/p/Old.lumbraProject"), "/p/Old.lumbradata");
}

// The rows sit right at the border: format 300 passes and 301 does not, build 3822 of 7.21 passes
// and 3823 does not. Missing keys are no reason to refuse a file.
TEST(ProjectFiles, TheVersionTestRefusesLaterFormatsAndPrograms)
{
    struct SCase
    {
        QVariantHash keys;
        EProjectVersion expected;
        const char *why;
    };
    const SCase cases[] = {
        {{{"Version", 300}}, EProjectVersion::eCompatible, "our own format"},
        {{{"Version", 301}}, EProjectVersion::eFormatTooNew, "a later format"},
        {{{"VersionMajor", 7}, {"VersionMinor", 21}, {"VersionBuild", 3822}}, EProjectVersion::eCompatible,
         "our own program"},
        {{{"VersionMajor", 7}, {"VersionMinor", 21}, {"VersionBuild", 3823}}, EProjectVersion::eProgramTooNew,
         "one build later"},
        {{{"VersionMajor", 8}, {"VersionMinor", 0}, {"VersionBuild", 0}}, EProjectVersion::eProgramTooNew,
         "a later major"},
        {{{"VersionMajor", 300}}, EProjectVersion::eProgramTooNew, "wraps negative in 32 bits"},
        {{}, EProjectVersion::eCompatible, "no version keys at all"},
    };
    QTemporaryDir folder;
    for (const SCase &c : cases)
    {
        // One path serves all the rows, so the file is removed first; keys of the row before would
        // otherwise mix with the new ones.
        const QString path = folder.filePath("v.ini");
        QFile::remove(path);
        {
            // The inner scope ends the writer, whose destructor puts the keys into the file before
            // the reader below opens it.
            QSettings settings(path, QSettings::IniFormat);
            for (auto it = c.keys.begin(); it != c.keys.end(); ++it)
                settings.setValue(it.key(), it.value());
        }
        const QSettings settings(path, QSettings::IniFormat);
        EXPECT_EQ(CheckProjectVersion(ReadProjectRootKeys(settings)), c.expected) << c.why;
    }
}

// What the participants were asked, in order: "save A", "load B", ...
QStringList g_Calls;

// A participant of the project: records its calls with the data folder and
// the save mode the window answered, writes one key and one file.
class CRecordingPart : public IProject
{
public:
    // The tests never register a part by hand. Constructing one is enough for the window to call
    // it, and the calls come in the order of construction.
    explicit CRecordingPart(QString name) : m_strName(std::move(name)) {}

    bool SaveProject(QSettings *settings, const QString &dataPath) override
    {
        m_strSavePath = dataPath;
        g_Calls << "save " + m_strName;
        // Looks for the key that the exposure series writes, which tells whether the series had
        // its turn before this part.
        m_bSeriesWrittenBefore = settings->contains("ExposureSeries/Size");
        settings->setValue(m_strName + "/Saved", true);
        QFile file(dataPath + "/" + m_strName + ".txt");
        // With m_bSaves off, the key above has already been written but the file is not even
        // opened, so the save fails in the middle of its work rather than before it.
        return m_bSaves && file.open(QIODevice::WriteOnly) && file.write(m_strName.toUtf8()) > 0;
    }
    void LoadProject(QSettings *settings, const QString &dataPath) override
    {
        m_strLoadPath = dataPath;
        // Asked for during the load, through the services a real participant would use; the
        // window's mode after the load could be a different one.
        m_iLoadSaveMode = MainWindowServices::Get().saveMode();
        g_Calls << "load " + m_strName;
        m_bKeyRead = settings->value(m_strName + "/Saved").toBool();
        // The call is recorded before the throw, so a test can still see that the part was
        // reached.
        if (m_bThrows)
            throw std::runtime_error("broken part");
        // A load without this flag leaves the series empty, which is how a test plays a project
        // that reads nothing.
        if (m_bFillsSeries && g_pCurrentExposureSeries)
            AddGreyExposure(*g_pCurrentExposureSeries);
    }

    // One 8 x 4 grey exposure, as the series' own load would give it.
    void AddGreyExposure(CExposureSeries &series)
    {
        series.SetKernelRunner(&m_Runner);
        auto *exposure = new CExposure;
        exposure->SetKernelRunner(&m_Runner);
        // The casts give the list one element type, so the series and its exposure can go through
        // the same steps: 8 x 4 with a 4 x 2 preview, 96 and 24 values of the same grey.
        for (IExposure *image : {static_cast<IExposure *>(&series), static_cast<IExposure *>(exposure)})
        {
            image->m_iWidth = 8;
            image->m_iHeight = 4;
            image->m_iPreviewWidth = 4;
            image->m_iPreviewHeight = 2;
            ASSERT_TRUE(image->Allocate());
            std::fill_n(image->m_pImage, 8 * 4 * 3, uint16_t(30000));
            std::fill_n(image->m_pPreviewImage, 4 * 2 * 3, uint16_t(30000));
        }
        // The exposure is marked as master here and named as the series' master below; both have
        // to point to the same one.
        exposure->m_bMaster = true;
        exposure->m_bActive = true;
        series.m_vExposures.push_back(exposure);
        series.m_pMaster = exposure;
    }

    QString m_strName;
    QString m_strSavePath;
    QString m_strLoadPath;
    // Starts at -1, a value no test here expects, so a part that was never loaded can be told from
    // one that was.
    int m_iLoadSaveMode = -1;
    bool m_bKeyRead = false;
    bool m_bSeriesWrittenBefore = false;
    bool m_bSaves = true;
    bool m_bThrows = false;
    bool m_bFillsSeries = false;
    testsupport::RecordingKernelRunner m_Runner;
};

class MainWindowProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        // Ends with a slash because the tests append names such as "temp0" to it directly.
        m_strSettings = platform::SettingsFolder() + "/";
        QDir().mkpath(m_strSettings);
        // Undo folders live in the settings folder, which the tests share. Leftovers of an earlier
        // test would look like undo points of this one, so they go both here and in TearDown.
        RemoveUndoFolders(m_strSettings);
        MP_UI_SetDebugLevel(0);
        MP_UI_SetConfirmDialogs(1);
        MP_UI_SetUndoSave(1);
        RuntimeOptions::Instance().m_bPreviewMode = false;
        m_Options.m_Values[kProgressBarOptionKey] = 0;
        // With this option on, a changed project is asked about before another one opens. It is
        // off here so that the boxes counted by the tests are those of the project files
        // themselves.
        m_Options.m_Values["automatics/m_pAutoSafeBoxCheckBox"] = false;
        ASSERT_TRUE(m_Temp.isValid());
        // The timeline keeps the entries a load gives it.
        RegisterMainWindowDock({"timeline_window", Qt::BottomDockWidgetArea, [](QWidget *parent) -> QDockWidget * {
                                    return new CRecordingDock(QString(), QString(), true, parent);
                                }});
        // The timeline dock has to be registered before the window is made, since the window takes
        // its docks from that registration. The list is cleared right afterwards and the window
        // keeps the dock it made.
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
        ClearMainWindowDocks();
        // The run does nothing, so opening a project in the post-processing stage costs no
        // computation and changes no stack.
        m_pWindow->SetPostProcessingRunFunction(
            [](CPostProcessing &, const SPostProcessingSettings &, int, int, bool, SPostProcessingResult &) {});
        g_Calls.clear();
    }
    void TearDown() override
    {
        m_pWindow.reset();
        FreePostProcessingImages();
        // The move function is process-wide, and a test that stops at a failed ASSERT may leave
        // its own in place, so it is taken out here in any case.
        CProjectWriteStaging::SetMoveFunction(nullptr);
        RemoveUndoFolders(m_strSettings);
        // The save dialog remembered a folder that goes with m_Temp.
        QFile::remove(m_strSettings + "lastsaveformat.ini");
        RuntimeOptions::Instance().m_bPreviewMode = true;
        MP_UI_SetUndoSave(1);
    }

    // Takes all folders whose names start with "temp", whatever follows, so gaps in the numbering
    // don't leave any behind.
    static void RemoveUndoFolders(const QString &folder)
    {
        for (const QString &name : QDir(folder).entryList({"temp*"}, QDir::Dirs))
            QDir(folder + "/" + name).removeRecursively();
    }
    // `count` undo folders temp0.. in `folder`, each holding `file` with
    // `text` and a short "undo.dat" whose first pixel is (index + 1) x 100.
    static void MakeUndoFolders(const QString &folder, int count, const QString &text)
    {
        for (int i = 0; i < count; ++i)
        {
            const QString undo = folder + QStringLiteral("/temp%1").arg(i);
            ASSERT_TRUE(QDir().mkpath(undo));
            QFile file(undo + "/note.txt");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
            QFile thumb(undo + "/undo.dat");
            ASSERT_TRUE(thumb.open(QIODevice::WriteOnly));
            // Written low byte first: for index 2 the value is 300, stored as 0x2c and 0x01. The
            // file ends after these two bytes.
            const uint16_t value = uint16_t((i + 1) * 100);
            const char bytes[2] = {char(value & 0xff), char(value >> 8)};
            thumb.write(bytes, 2);
            // The unnamed settings object is destroyed at the end of the statement, which writes
            // the note to the file.
            QSettings(undo + "/datetime.ini", QSettings::IniFormat).setValue("datetime", QStringLiteral("note %1").arg(i));
        }
    }
    static QString Read(const QString &path)
    {
        QFile file(path);
        // A file that can't be opened reads as an empty text, so comparing with a non-empty text
        // also proves that the file is there.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QString Path(const char *name) const { return m_Temp.filePath(name); }
    // What the project folder holds, sorted.
    QStringList Entries() const
    {
        // Hidden entries are listed too, so a leftover is seen whatever its name. The sort is by
        // character code, which puts "Trip.vornelProject" before "Trip.vorneldata" because "P"
        // comes before "d".
        QStringList names = QDir(m_Temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.sort();
        return names;
    }
    // A project file with the given root keys and an empty data folder.
    void MakeProject(const char *name, const QVariantHash &keys)
    {
        QSettings settings(Path(name), QSettings::IniFormat);
        // Shown in the post-processing stage unless a case says otherwise.
        settings.setValue("PostProcessing", true);
        // These keys are written after the default stage, so a test that passes "PostProcessing"
        // itself replaces the default.
        for (auto it = keys.begin(); it != keys.end(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        // The folder is made even though it stays empty, because a project without its data folder
        // is refused as incomplete.
        QDir().mkpath(ProjectDataFolder(Path(name)));
    }
    HDRMainWindow &Window() { return *m_pWindow; }
    // Gives null when the window has no timeline dock or one of another type.
    CRecordingDock *Timeline() { return dynamic_cast<CRecordingDock *>(Window().m_pTimelineDock); }

    testsupport::CScreenWidthScope m_ScreenWidth{1920};
    testsupport::COptionValues m_Options;
    testsupport::ProgressRecorder m_Progress;
    QTemporaryDir m_Temp;
    QString m_strSettings;
    std::unique_ptr<HDRMainWindow> m_pWindow;
};

TEST_F(MainWindowProject, TheWindowAnswersTheSaveModeAndStartsWithEight)
{
    EXPECT_EQ(MainWindowServices::Get().saveMode(), 8);
    // The services have to read the window's current value, not one copied when the window was
    // made.
    Window().m_iSaveMode = 3;
    EXPECT_EQ(MainWindowServices::Get().saveMode(), 3);
}

TEST_F(MainWindowProject, ARoundTripVisitsThePartsInOrderWithTheSeriesLast)
{
    CRecordingPart a("A"), b("B");
    HDRMainWindow &w = Window();
    w.m_pExposureSeries = new CExposureSeries(CExposureSeries::ERole::eDocument);
    w.m_strProjectPath = Path("Trip.vornelProject");
    w.saveProjectAct->setEnabled(true);
    // Set to a value other than 1, so the 1 found after the save must have been put there by the
    // save.
    w.m_iSaveMode = 3;

    ASSERT_TRUE(w.WriteProject());
    EXPECT_EQ(g_Calls, (QStringList{"save A", "save B"}));
    EXPECT_FALSE(b.m_bSeriesWrittenBefore) << "the series writes after every other part";
    // The parts join their file names to this path with a slash of their own.
    EXPECT_FALSE(a.m_strSavePath.endsWith('/'));
    EXPECT_EQ(Read(Path("Trip.vorneldata/A.txt")), "A") << "what a part wrote lands in the data folder";
    EXPECT_EQ(Entries(), (QStringList{"Trip.vornelProject", "Trip.vorneldata"})) << "nothing staged is left behind";
    // A successful save leaves nothing to save, so the action that was enabled above goes off.
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
    EXPECT_EQ(w.m_iSaveMode, 1);
    {
        const QSettings file(Path("Trip.vornelProject"), QSettings::IniFormat);
        EXPECT_EQ(file.value("Version").toInt(), 300);
        EXPECT_EQ(file.value("VersionBuild").toInt(), 3822);
        // Byte planes only: the exposures come back exactly as saved.
        EXPECT_EQ(file.value("SaveMode").toInt(), 1);
        EXPECT_FALSE(file.value("IsActualProjectUndo").toBool());
        // The key is in the finished file although B did not see it while saving, which together
        // shows that the series wrote later.
        EXPECT_TRUE(file.contains("ExposureSeries/Size"));
    }

    // A file of an older writer without "SaveMode" loads with the older
    // transform.
    QSettings(Path("Trip.vornelProject"), QSettings::IniFormat).remove("SaveMode");
    // Forgets the two save calls, so that the list below holds the calls of the load alone.
    g_Calls.clear();
    w.openProject(Path("Trip.vornelProject"));
    EXPECT_EQ(g_Calls, (QStringList{"load A", "load B"}));
    EXPECT_EQ(a.m_strLoadPath, Path("Trip.vorneldata"));
    // The file no longer names a mode, and the window's own mode was 1 after the save, so the 3
    // must come from the rule for files without the key.
    EXPECT_EQ(a.m_iLoadSaveMode, 3);
    EXPECT_TRUE(b.m_bKeyRead);
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
}

TEST_F(MainWindowProject, AReadProjectIsShownUnchangedWithItsUndoPointsOnTheTimeline)
{
    CRecordingPart part("Part");
    // The part plays the series' own load here; without an exposure the project would have nothing
    // to show.
    part.m_bFillsSeries = true;
    MakeProject("Trip.vornelProject", {{"Version", 300}, {"PostProcessing", true}});
    const QString data = Path("Trip.vorneldata");
    MakeUndoFolders(data, 3, "from the project");
    QSettings(data + "/timeline.ini", QSettings::IniFormat).setValue("undolevel", 2);

    HDRMainWindow &w = Window();
    w.openProject(Path("Trip.vornelProject"));
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_pExposureSeries->ExposureCount(), 1);
    EXPECT_FALSE(w.saveProjectAct->isEnabled()) << "a project just read counts as unchanged";
    EXPECT_EQ(w.m_strProjectPath, Path("Trip.vornelProject"));
    // The level is the index of an undo point, not a count: three folders temp0 to temp2 with
    // level 2 mean that the last one is current.
    EXPECT_EQ(w.undoLevel(), 2);
    EXPECT_TRUE(w.timelineWindowAct->isChecked());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Read(m_strSettings + QStringLiteral("temp%1/note.txt").arg(i)), "from the project");
    ASSERT_NE(Timeline(), nullptr);
    ASSERT_EQ(Timeline()->m_TimelineEntries.size(), 3);
    // Entry 2 carries the note and the first pixel of temp2, (2 + 1) x 100 = 300, and it alone of
    // the two checked entries is marked as the last.
    const auto &last = Timeline()->m_TimelineEntries[2];
    EXPECT_EQ(last.index, 2);
    EXPECT_EQ(last.note, "note 2");
    EXPECT_TRUE(last.last);
    EXPECT_FALSE(Timeline()->m_TimelineEntries[1].last);
    // A short "undo.dat" gives its values and zeros after them.
    EXPECT_EQ(last.firstPixel[0], 300);
    EXPECT_EQ(last.firstPixel[1], 0);
}

// A project from anywhere whose timeline.ini and undo points' datetime.ini
// hold typed values (a bitmap, a type of the program's): reading it and
// saving it again decodes none of them, and the saved files keep every other
// key.
TEST_F(MainWindowProject, ATimelineFromOutsideIsReadAndSavedWithoutDecodingItsValues)
{
    testsupport::RegisterDecodeProbe();
    CRecordingPart part("Part");
    part.m_bFillsSeries = true;
    MakeProject("Trip.vornelProject", {{"Version", 300}, {"PostProcessing", true}});
    const QString data = Path("Trip.vorneldata");
    MakeUndoFolders(data, 3, "from the project");
    // Truncate drops what MakeUndoFolders had put into the file, so afterwards it holds exactly
    // the given bytes.
    const auto write = [](const QString &path, const QByteArray &text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    const QByteArray typed = testsupport::BitmapLine("bitmap") + testsupport::DecodeProbeLine("probe");
    write(data + "/timeline.ini", "[General]\nundolevel=2\n" + typed);
    for (int i = 0; i < 3; ++i)
        write(data + QStringLiteral("/temp%1/datetime.ini").arg(i),
              "[General]\ndatetime=note " + QByteArray::number(i) + "\nkept=" + QByteArray::number(i) + "\n" + typed);
    // Counting starts after the files have been prepared, so what is counted comes from opening
    // and saving the project.
    testsupport::DecodeProbeCount() = 0;

    HDRMainWindow &w = Window();
    w.openProject(Path("Trip.vornelProject"));
    EXPECT_EQ(w.undoLevel(), 2);
    ASSERT_EQ(Timeline()->m_TimelineEntries.size(), 3);
    EXPECT_EQ(Timeline()->m_TimelineEntries[2].note, "note 2");
    // The save writes these files again, so both directions, reading and writing, have passed
    // before the count is looked at.
    ASSERT_TRUE(w.WriteProject());
    EXPECT_EQ(testsupport::DecodeProbeCount(), 0) << "Qt's reader decoded a value the files named";
    // Each file read back from a copy of its bytes, in no cache of this
    // process.
    const auto plain = [&](const QString &path, const QString &key) {
        // QSettings shares what it has read between objects of the same path in one process. A
        // copy under a name not used before makes sure that the bytes now on disk are what is
        // read.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString copy = Path("copy.ini");
        QFile::remove(copy);
        QFile out(copy);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.readAll());
        out.close();
        // The counter lives on between the calls, so the seven reads below use copy0.ini to
        // copy6.ini.
        static int fresh = 0;
        const QString unique = Path(QStringLiteral("copy%1.ini").arg(fresh++).toLatin1().constData());
        QFile::rename(copy, unique);
        return QSettings(unique, platform::PlainIniFormat()).value(key).toString();
    };
    EXPECT_EQ(plain(data + "/timeline.ini", "undolevel"), "2");
    for (int i = 0; i < 3; ++i)
    {
        const QString note = data + QStringLiteral("/temp%1/datetime.ini").arg(i);
        EXPECT_EQ(plain(note, "datetime"), QStringLiteral("note %1").arg(i));
        // The program has no use for "kept"; it must survive because rewriting a note may not drop
        // keys it doesn't know.
        EXPECT_EQ(plain(note, "kept"), QString::number(i));
    }
}

TEST_F(MainWindowProject, AnUndoLevelBeyondTheFoldersIsHeldToThem)
{
    // The part fills the series so that the project opens with a picture; the test itself is about
    // the undo level alone.
    CRecordingPart part("Part");
    part.m_bFillsSeries = true;
    MakeProject("Trip.vornelProject", {});
    const QString data = Path("Trip.vorneldata");
    MakeUndoFolders(data, 3, "x");
    QSettings(data + "/timeline.ini", QSettings::IniFormat).setValue("undolevel", 1000000);

    Window().openProject(Path("Trip.vornelProject"));
    // Three folders end at index 2, so a level of 1000000 becomes 2, and just the folders that
    // exist are copied and listed.
    EXPECT_EQ(Window().undoLevel(), 2);
    EXPECT_EQ(Timeline()->m_TimelineEntries.size(), 3);
    EXPECT_FALSE(QFileInfo::exists(m_strSettings + "temp3"));
}

// The undo copies of a save, by undo level and undo saving.
TEST_F(MainWindowProject, ASaveCarriesTheUndoPointsUpToItsLevel)
{
    struct SCase
    {
        int level;
        bool undoSave;
        int tempFolders;        // temp0.. in the data folder afterwards
        const char *tempText;   // what temp0 holds afterwards
        int timelineLevel;      // -2: no "timeline.ini"
        const char *why;
    };
    // The undo copies in the settings folder hold "settings", those already in the project hold
    // "old". The text found in temp0 afterwards therefore tells which of the two the save left
    // there.
    const SCase cases[] = {
        {2, true, 3, "settings", 2, "temp0-2 replaced, temp3-5 removed"},
        {-1, true, 0, nullptr, -1, "no undo point: every copy removed"},
        {2, false, 6, "old", -2, "undo saving off: old copies kept, no timeline to restore them"},
    };
    MakeUndoFolders(m_strSettings, 3, "settings");
    for (const SCase &c : cases)
    {
        const QString data = Path("Trip.vorneldata");
        // Each row starts from a newly made data folder with six old copies and level 5, so that
        // remains of an older save are there to be replaced, removed or kept.
        QDir(data).removeRecursively();
        MakeUndoFolders(data, 6, "old");
        QSettings(data + "/timeline.ini", QSettings::IniFormat).setValue("undolevel", 5);
        QDir().mkpath(data + "/painter");
        // Opening creates an empty file, and the unnamed object closes it at once. The file stands
        // for one an earlier save wrote and the new save does not.
        QFile(data + "/stale.dat").open(QIODevice::WriteOnly);
        MP_UI_SetUndoSave(c.undoSave ? 1 : 0);
        HDRMainWindow &w = Window();
        // Sets the undo level that the save then reads; -1 means that there is no undo point.
        w.UpdateUndoMenu(c.level);
        w.m_strProjectPath = Path("Trip.vornelProject");

        ASSERT_TRUE(w.WriteProject()) << c.why;
        int folders = 0;
        // Counts upwards from temp0 and stops at the first gap, so the result is the length of the
        // unbroken series of folders.
        while (QFileInfo::exists(data + QStringLiteral("/temp%1").arg(folders)))
            ++folders;
        EXPECT_EQ(folders, c.tempFolders) << c.why;
        if (c.tempText)
        {
            EXPECT_EQ(Read(data + "/temp0/note.txt"), c.tempText) << c.why;
        }
        EXPECT_EQ(QFileInfo::exists(data + "/timeline.ini"), c.timelineLevel != -2) << c.why;
        if (c.timelineLevel != -2)
        {
            EXPECT_EQ(QSettings(data + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(),
                      c.timelineLevel)
                << c.why;
        }
        EXPECT_TRUE(QFileInfo(data + "/painter").isDir()) << "other sub-folders stay: " << c.why;
        EXPECT_FALSE(QFileInfo::exists(data + "/stale.dat")) << "files are written anew: " << c.why;
    }
}

TEST_F(MainWindowProject, ASaveFailingAfterTheWritableTestKeepsThePreviousProject)
{
    CRecordingPart part("Part");
    HDRMainWindow &w = Window();
    w.m_strProjectPath = Path("Trip.vornelProject");
    // A complete save comes first, so that the failing ones have a previous project to keep.
    ASSERT_TRUE(w.WriteProject());
    const QString before = Read(Path("Trip.vornelProject"));

    struct SCase
    {
        bool partFails;
        bool moveFails;
        const char *why;
    };
    const SCase cases[] = {
        {true, false, "a participant reports a failure"},
        {false, true, "the final move of the file fails"},
    };
    for (const SCase &c : cases)
    {
        // In the first row the part itself reports the failure, which happens before anything is
        // moved; in the second all parts succeed and the commit fails.
        part.m_bSaves = !c.partFails;
        // The file's move fails after both folders have moved: they must go
        // back.
        CProjectWriteStaging::SetMoveFunction(
            c.moveFails ? CProjectWriteStaging::MoveFunction([](const QString &from, const QString &to) {
                // Refuses just a move whose target is the project file. The folders' moves go
                // through, including those that bring the old data folder back.
                return !to.endsWith(".vornelProject") && QDir().rename(from, to);
            })
                        : nullptr);
        QFile::remove(Path("Trip.vorneldata/Part.txt"));
        // A new data folder would not contain this file, since files are written anew, so finding
        // it later proves that the folder is the old one.
        QFile marker(Path("Trip.vorneldata/keep.me"));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.close();
        // Enabled again by hand, because the successful save above had turned it off; a failed
        // save has to leave it on.
        w.saveProjectAct->setEnabled(true);
        m_Progress.m_messages.clear();

        EXPECT_FALSE(w.WriteProject()) << c.why;
        EXPECT_TRUE(w.saveProjectAct->isEnabled()) << c.why;
        EXPECT_EQ(Read(Path("Trip.vornelProject")), before) << c.why;
        EXPECT_TRUE(QFileInfo::exists(Path("Trip.vorneldata/keep.me"))) << "the old data folder stays: " << c.why;
        // Neither staged copies nor a folder that was moved aside may remain after the failure.
        EXPECT_EQ(Entries(), (QStringList{"Trip.vornelProject", "Trip.vorneldata"})) << c.why;
        // Other messages may come during a save as well, so one with this step, severity and
        // beginning is searched for among all of them.
        const bool reported = std::any_of(m_Progress.m_messages.begin(), m_Progress.m_messages.end(), [](auto &m) {
            return m.step == 9 && m.severity == 2 && m.text.startsWith("Dateifehler:");
        });
        EXPECT_TRUE(reported) << c.why;
    }
}

// A shared project's data folder is outside input: FIFOs where files should
// be held the GUI thread forever, and links carried any file or folder of
// the user's into the settings folder and from there into later projects,
// or (a data folder that is itself a link) into the next save's data folder.
TEST_F(MainWindowProject, HostileDataFoldersNeitherBlockNorCarryFilesAlong)
{
    CRecordingPart part("Part");
    part.m_bFillsSeries = true;
    // Plays the user's own files. It holds a file and a sub-folder, so that links to either kind
    // can be tried.
    const QString outside = Path("private");
    ASSERT_TRUE(QDir().mkpath(outside + "/keys"));
    QFile secret(outside + "/secret.txt");
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    ASSERT_TRUE(QFile::copy(outside + "/secret.txt", outside + "/keys/id"));
    const auto fifo = [](const QString &path) {
        // mkfifo refuses a path that already exists, so the ordinary file goes first. Opening a
        // FIFO to read waits until someone writes, so reading one of these would show up as a test
        // that hangs rather than as a failed check.
        QFile::remove(path);
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
    };
    // Lives over all the rows, so boxes are counted as the difference to the number before each
    // open.
    CScriptedDialogRunner runner;
    const auto timeline = [](const QString &data, int level) {
        QSettings(data + "/timeline.ini", QSettings::IniFormat).setValue("undolevel", level);
    };
    struct SCase
    {
        const char *why;
        std::function<void(const QString &data)> make;
        int undoLevel;
        int entries;
        const char *note;   // of the first entry
        int firstPixel;     // of the first entry
        const char *refusal = nullptr; // the box's text when the project is refused
    };
    // A level of -1 without entries means that no undo point was taken. A linked temp0 stops the
    // series at its start, although temp1 is a real folder and the level says 1. A link inside a
    // real temp0 costs just that link: the note and the pixel value 100 still arrive.
    const SCase cases[] = {
        {"timeline.ini a FIFO",
         [&](const QString &data) {
             MakeUndoFolders(data, 2, "x");
             fifo(data + "/timeline.ini");
         },
         -1, 0, nullptr, 0},
        {"datetime.ini and undo.dat FIFOs",
         [&](const QString &data) {
             MakeUndoFolders(data, 1, "x");
             fifo(data + "/temp0/datetime.ini");
             fifo(data + "/temp0/undo.dat");
             timeline(data, 0);
         },
         0, 1, "", 0},
        {"temp0 a link to a private folder",
         [&](const QString &data) {
             MakeUndoFolders(data, 2, "x");
             QDir(data + "/temp0").removeRecursively();
             ASSERT_TRUE(QFile::link(outside, data + "/temp0"));
             timeline(data, 1);
         },
         -1, 0, nullptr, 0},
        {"a link to a private file in temp0",
         [&](const QString &data) {
             MakeUndoFolders(data, 1, "x");
             ASSERT_TRUE(QFile::link(outside + "/secret.txt", data + "/temp0/secret.txt"));
             timeline(data, 0);
         },
         0, 1, "note 0", 100},
        {"the data folder a link to a private folder, a project without a key",
         [&](const QString &data) {
             QDir(data).removeRecursively();
             ASSERT_TRUE(QFile::link(outside, data));
         },
         -1, 0, nullptr, 0, "Projektdateien unvollständig."},
    };
    int n = 0;
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        // The undo folders that the row before put into the settings folder would otherwise be
        // taken for this row's result.
        RemoveUndoFolders(m_strSettings);
        // Each row gets a name of its own, Trip0 to Trip4, because each ends with a save that
        // leaves a complete project under that name.
        const QByteArray name = "Trip" + QByteArray::number(n++) + ".vornelProject";
        MakeProject(name.constData(), {});
        const QString data = ProjectDataFolder(Path(name.constData()));
        c.make(data);
        const qsizetype boxes = runner.m_Runs.size();
        // Kept to compare with after a refusal, when both the series and the path must be the ones
        // from before.
        const CExposureSeries *before = Window().m_pExposureSeries;
        const QString pathBefore = Window().m_strProjectPath;
        Window().openProject(Path(name.constData()));
        // Whatever was opened or refused, a save to the same name writes a
        // data folder of its own and carries nothing of the private one.
        const auto saveCarriesNothingAlong = [&] {
            // The path is set directly, which is what the user would reach by saving under the
            // same name, but without the save dialog.
            Window().m_strProjectPath = Path(name.constData());
            ASSERT_TRUE(Window().WriteProject());
            EXPECT_FALSE(QFileInfo(data).isSymLink());
            EXPECT_FALSE(QFileInfo::exists(data + "/keys"));
            EXPECT_FALSE(QFileInfo::exists(data + "/secret.txt"));
            // If the save had followed the link, the private folder itself would have been
            // rewritten or emptied.
            EXPECT_EQ(Read(outside + "/keys/id"), "secret") << "the link's target is left alone";
        };
        // A refused project has no undo level or timeline to check, so this branch makes its own
        // checks and goes on to the next row.
        if (c.refusal)
        {
            ASSERT_EQ(runner.m_Runs.size(), boxes + 1);
            EXPECT_EQ(runner.m_Runs.back().text, QString::fromUtf8(c.refusal));
            // The open work stays as it was.
            EXPECT_EQ(Window().m_pExposureSeries, before);
            EXPECT_EQ(Window().m_strProjectPath, pathBefore);
            EXPECT_TRUE(QFileInfo(data).isSymLink()) << "a refused project is not touched";
            saveCarriesNothingAlong();
            continue;
        }
        ASSERT_NE(Window().m_pExposureSeries, nullptr);
        EXPECT_EQ(Window().undoLevel(), c.undoLevel);
        ASSERT_NE(Timeline(), nullptr);
        ASSERT_EQ(Timeline()->m_TimelineEntries.size(), c.entries);
        if (c.entries > 0)
        {
            EXPECT_EQ(Timeline()->m_TimelineEntries[0].note, c.note);
            EXPECT_EQ(Timeline()->m_TimelineEntries[0].firstPixel[0], c.firstPixel);
        }
        EXPECT_FALSE(QFileInfo::exists(m_strSettings + "temp0/secret.txt"));
        EXPECT_FALSE(QFileInfo(m_strSettings + "temp0").isSymLink());
        // The settings folder may have a temp0 just when an undo point was taken, that is, when
        // the expected level is not negative.
        EXPECT_FALSE(QFileInfo::exists(m_strSettings + "temp0") && c.undoLevel < 0);
        EXPECT_EQ(runner.m_Runs.size(), boxes) << "a project that opens asks nothing";
        saveCarriesNothingAlong();
    }
}

// A save commits by renames; a save killed between them left a project
// that would not open (data folder aside) or, worse, an old file that
// loaded with new data. Its staging copies stayed for ever.
TEST_F(MainWindowProject, AKilledSaveNeverPairsAFileWithAnotherSavesData)
{
    CRecordingPart part("Part");
    part.m_bFillsSeries = true;
    HDRMainWindow &w = Window();
    const QString file = Path("Trip.vornelProject");
    const QString data = Path("Trip.vorneldata");
    // Lays out what a killed save leaves beside the project: a staged data folder with content and
    // a staged file, both named after the real one with ".saving-" and six more characters.
    const auto stale = [&] {
        QDir().mkpath(data + ".saving-AbC123/temp0");
        QFile(data + ".saving-AbC123/Part.txt").open(QIODevice::WriteOnly);
        QFile(file + ".saving-XyZ789").open(QIODevice::WriteOnly);
    };
    const QStringList pair = {"Trip.vornelProject", "Trip.vorneldata"};
    CScriptedDialogRunner runner;

    // Before a save the staging copies of killed saves go.
    stale();
    w.m_strProjectPath = file;
    ASSERT_TRUE(w.WriteProject());
    EXPECT_EQ(Entries(), pair);
    // One save writes the same key into the project file and into its data folder. The opening
    // code compares the two to tell whether they belong together.
    const QString key = QSettings(file, QSettings::IniFormat).value("Generation").toString();
    EXPECT_FALSE(key.isEmpty());
    EXPECT_EQ(Read(data + "/generation.key").trimmed(), key);

    // Killed after the data folder stepped aside: it comes back, the user
    // is told so, and the litter of the killed save (older previous folders
    // too) goes.
    ASSERT_TRUE(QDir().rename(data, data + ".previous1"));
    // A second, older folder without a key file. The one to come back is previous1, which holds
    // the data folder just renamed, and this one has to go.
    ASSERT_TRUE(QDir().mkpath(data + ".previous0/temp0"));
    stale();
    w.openProject(file);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    // The part must read from the ordinary folder name, so the folder has been moved back before
    // the load began.
    EXPECT_EQ(part.m_strLoadPath, data);
    EXPECT_EQ(Entries(), pair);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_TRUE(runner.m_Runs[0].text.startsWith(QString::fromUtf8("Das letzte Speichern dieses Projekts wurde "
                                                                   "unterbrochen. Geöffnet wird der Stand vor")));

    // Killed after the new data folder took its place, with neither its
    // staged file nor the previous folder left: the old file beside new
    // data is refused with a box, and nothing is loaded; the open work
    // stays as it was, its path included.
    const QString oldFile = Read(file);
    // This save gives the data folder a new key. Putting the old text back into the file below
    // leaves the old key there, so the two no longer match.
    ASSERT_TRUE(w.WriteProject());
    {
        QFile again(file);
        ASSERT_TRUE(again.open(QIODevice::WriteOnly | QIODevice::Truncate));
        again.write(oldFile.toUtf8());
        // Same size as the new file: an older time keeps the settings cache
        // from taking it for the file it read a moment ago.
        again.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    g_Calls.clear();
    const CExposureSeries *open = w.m_pExposureSeries;
    EXPECT_FALSE(w.openProject(file));
    ASSERT_EQ(runner.m_Runs.size(), 2);
    EXPECT_EQ(runner.m_Runs[1].text, QString::fromUtf8("Projektdatei und Datenordner gehören nicht zusammen."));
    // The mismatch is found before the first part is asked to load, which is why the open work can
    // stay.
    EXPECT_TRUE(g_Calls.isEmpty());
    EXPECT_EQ(w.m_strProjectPath, file);
    EXPECT_EQ(w.m_pExposureSeries, open);

    // A project written before the key opens as it always did; a key on
    // one side only is a mismatch.
    QSettings(file, QSettings::IniFormat).remove("Generation");
    // With the key gone on both sides there is nothing to compare, so the project opens and the
    // number of boxes stays at 2.
    QFile::remove(data + "/generation.key");
    w.openProject(file);
    EXPECT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(runner.m_Runs.size(), 2);
    QFile keyFile(data + "/generation.key");
    ASSERT_TRUE(keyFile.open(QIODevice::WriteOnly));
    keyFile.write("another save\n");
    keyFile.close();
    // The open just before made a series of its own, so the pointer is taken again before the next
    // refusal is compared with it.
    open = w.m_pExposureSeries;
    EXPECT_FALSE(w.openProject(file));
    EXPECT_EQ(runner.m_Runs.size(), 3);
    EXPECT_EQ(w.m_pExposureSeries, open);
}

// A save killed between the renames of its commit. The kill is played by a
// move that fails from the given rename on (the commit's own undo fails as
// well, as it would in a dead process), and the staged file a dead process
// would have left is put back (as it was, damaged, or not at all). Opening
// then finishes or undoes the commit before it clears anything, and says
// which state it opened; only a staged file that reads as a project it
// opens finishes a commit, and the previous data folder stays until the
// project has been read.
TEST_F(MainWindowProject, AnInterruptedCommitIsFinishedOrUndoneAndTheUserIsTold)
{
    CRecordingPart part("Part");
    HDRMainWindow &w = Window();
    const QString file = Path("Trip.vornelProject");
    const QString data = Path("Trip.vorneldata");
    const QStringList pair = {"Trip.vornelProject", "Trip.vorneldata"};
    const QString completed = QString::fromUtf8("Das letzte Speichern dieses Projekts wurde unterbrochen und ist jetzt "
                                                "abgeschlossen. Geöffnet wird der zuletzt gespeicherte Stand.");
    const QString restored = QString::fromUtf8("Das letzte Speichern dieses Projekts wurde unterbrochen. Geöffnet "
                                               "wird der Stand vor diesem Speichern.");
    const QString incomplete = QString::fromUtf8("Projektdateien unvollständig.");
    // The key tells which save a file belongs to, so it identifies the state that was opened.
    const auto key = [](const QString &path) { return QSettings(path, QSettings::IniFormat).value("Generation").toString(); };
    enum class EStaged
    {
        eGone,     // as an earlier open that cleared first removed it
        eLeft,     // complete, as the save synced it
        eNoProject, // only its key left of it
        eTooNew,   // a format this program does not open
    };
    enum class EOpened
    {
        eKilledSave,
        eSaveBefore,
        eNothing,
    };
    struct SCase
    {
        bool firstSave;       // no project before the killed save
        int survivingRenames; // renames done before the kill: (data folder aside,) new one in place, file
        EStaged staged;
        bool readable;   // the project's parts load a series
        EOpened opened;
        QStringList left; // besides the pair
        const char *why;
    };
    // With a project already there, the commit has three renames: old data folder aside, new one
    // in place, file. A first save has just the last two. Two surviving renames in one case and
    // one in the other therefore mean the same point: new data in place, file not yet.
    const SCase cases[] = {
        {false, 1, EStaged::eLeft, true, EOpened::eSaveBefore, {}, "data folder aside: the previous one comes back"},
        {false, 2, EStaged::eLeft, true, EOpened::eKilledSave, {},
         "new data folder in place: its staged file completes the commit"},
        {false, 2, EStaged::eGone, true, EOpened::eSaveBefore, {},
         "new data folder in place, staged file gone: the previous folder comes back"},
        {false, 2, EStaged::eNoProject, true, EOpened::eSaveBefore, {},
         "a staged file that is no project never replaces the file"},
        {false, 2, EStaged::eTooNew, true, EOpened::eSaveBefore, {},
         "a staged file of a newer format never replaces the file"},
        {false, 2, EStaged::eLeft, false, EOpened::eKilledSave, {"Trip.vorneldata.previous0"},
         "a completed project that reads nothing keeps the previous data folder"},
        {true, 1, EStaged::eLeft, true, EOpened::eKilledSave, {}, "a first save is completed too"},
        {true, 1, EStaged::eNoProject, true, EOpened::eNothing, {"staged"},
         "a first save's damaged staged file is refused, yet stays as the only copy"},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        // All rows use the same names, so the whole folder is emptied, hidden entries and
        // leftovers of the row before included.
        for (const QString &name : Entries())
        {
            const QString entry = m_Temp.filePath(name);
            QFileInfo(entry).isDir() ? (void)QDir(entry).removeRecursively() : (void)QFile::remove(entry);
        }
        part.m_bFillsSeries = true;
        // A project that reads nothing holds no exposure of an earlier case.
        if (!c.readable)
        {
            // Answers a box that newProject may show. Its scope ends before the open, so such a
            // box is not counted with those checked below.
            CScriptedDialogRunner quiet;
            ASSERT_TRUE(w.newProject());
        }
        w.m_strProjectPath = file;
        QString before;
        if (!c.firstSave)
        {
            // This save succeeds and gives the state from before; its key is kept to recognise
            // that state after the open.
            ASSERT_TRUE(w.WriteProject());
            before = key(file);
        }

        int renames = 0;
        const QString stash = Path("stash");
        QString staged;
        // Lets the first renames through and fails all later ones, including those by which the
        // save tries to undo its commit. With two survivors the third call is the first to fail.
        CProjectWriteStaging::SetMoveFunction([&](const QString &from, const QString &to) {
            if (++renames <= c.survivingRenames)
                return QDir().rename(from, to);
            if (staged.isEmpty())
            {
                // The failing save clears away its staged file afterwards, so it is copied at the
                // first refused move. Its name has a part that changes from save to save, so the
                // name is looked up and remembered.
                staged = QDir(m_Temp.path()).entryList({"Trip.vornelProject.saving-*"}).value(0);
                // QFile::copy does not overwrite, so a stash that is still there would make the
                // copy fail.
                QFile::remove(stash);
                EXPECT_TRUE(QFile::copy(m_Temp.filePath(staged), stash));
            }
            return false;
        });
        EXPECT_FALSE(w.WriteProject());
        CProjectWriteStaging::SetMoveFunction(nullptr);
        ASSERT_FALSE(staged.isEmpty());
        // The two saves must have different keys; with equal ones the later checks could not tell
        // which state was opened.
        const QString killed = key(stash);
        ASSERT_NE(killed, before);
        if (c.staged == EStaged::eNoProject)
        {
            QFile damaged(stash);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The key still matches the new data folder, but nothing else of a project is left, so
            // a check of the key alone would take this file for a good one.
            damaged.write(("Generation=" + killed + "\n").toUtf8());
        }
        if (c.staged == EStaged::eTooNew)
            QSettings(stash, QSettings::IniFormat).setValue("Version", kProjectFormatVersion + 1);
        if (c.staged != EStaged::eGone)
        {
            // Put back under the very name it had, since that name is how an open finds a staged
            // file. For eGone the stash is left alone and removed further down, before the folder
            // is listed.
            ASSERT_TRUE(QFile::rename(stash, m_Temp.filePath(staged)));
        }
        if (!c.firstSave)
        {
            // The old file is older than anything the open reads.
            QFile old(file);
            // Changing the time needs a file opened for writing, and ReadWrite keeps the content,
            // which Truncate would not.
            ASSERT_TRUE(old.open(QIODevice::ReadWrite));
            old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        }

        // Switched just now, because the save before needed the part as it was and this flag
        // matters to the load alone.
        part.m_bFillsSeries = c.readable;
        CScriptedDialogRunner runner;
        g_Calls.clear();
        w.openProject(file);
        // One box and no more: the user is told once which state was opened, or that nothing could
        // be.
        ASSERT_EQ(runner.m_Runs.size(), 1);
        QStringList expected = pair;
        // The word "staged" in the table stands for the staged file, whose real name is known just
        // after the save has run.
        for (const QString &name : c.left)
            expected << (name == "staged" ? staged : name);
        expected.sort();
        QFile::remove(stash);
        if (c.opened == EOpened::eNothing)
        {
            EXPECT_EQ(runner.m_Runs[0].text, incomplete);
            EXPECT_EQ(g_Calls, QStringList{});
            // The first save never got to its last rename, so there is no project file; the data
            // folder and the staged file are all that is left.
            expected.removeAll("Trip.vornelProject");
            EXPECT_EQ(Entries(), expected);
            continue;
        }
        EXPECT_EQ(runner.m_Runs[0].text, c.opened == EOpened::eKilledSave ? completed : restored);
        // The fixture had no series of its own for the unreadable row, so a series here could come
        // only from the load.
        EXPECT_EQ(w.m_pExposureSeries != nullptr, c.readable);
        EXPECT_EQ(g_Calls, QStringList{"load Part"});
        // The file's key shows which save was opened, and the next check shows that the data
        // folder belongs to the same one.
        EXPECT_EQ(key(file), c.opened == EOpened::eKilledSave ? killed : before);
        EXPECT_EQ(Read(data + "/generation.key").trimmed(), key(file));
        EXPECT_EQ(Entries(), expected);
    }
}

TEST_F(MainWindowProject, SaveAsAppendsTheEndingAndAnExampleIsNeverOverwritten)
{
    CScriptedDialogRunner runner;
    QString proposed;
    runner.Then([this, &proposed](QDialog &dialog) {
        auto &files = static_cast<QFileDialog &>(dialog);
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Read before the test types its own name, since the field is overwritten two lines
        // further down.
        proposed = edit->text();
        files.setDirectory(m_Temp.path());
        edit->setText("Trip.VORNELPROJECT");
        dialog.done(QDialog::Accepted);
    });
    HDRMainWindow &w = Window();
    ASSERT_TRUE(w.saveProjectAs());
    EXPECT_EQ(proposed, "MyProject") << "no series gives no name of its own";
    // The ending is compared with its letter case, so "Trip.VORNELPROJECT" counts as a name
    // without one and gets the ending added.
    EXPECT_EQ(w.m_strProjectPath, Path("Trip.VORNELPROJECT.vornelProject"));
    EXPECT_TRUE(QFileInfo(Path("Trip.VORNELPROJECT.vorneldata")).isDir());

    w.m_bExampleProject = true;
    w.saveProjectAct->setEnabled(true);
    // With the file gone, any write by the refused save would bring it back, which the last check
    // would notice.
    QFile::remove(w.m_strProjectPath);
    EXPECT_FALSE(w.saveProject());
    ASSERT_EQ(runner.m_Runs.size(), 2);
    EXPECT_EQ(runner.m_Runs[1].text, "Beispielprojekte können nicht überschrieben werden.");
    EXPECT_FALSE(QFileInfo::exists(w.m_strProjectPath)) << "nothing is written";
}

// Opening files that are refused: each box, and no project path afterwards.
TEST_F(MainWindowProject, RefusedProjectsLeaveNoPath)
{
    struct SCase
    {
        QVariantHash keys;
        bool dataFolder;
        const char *text;
    };
    // Each row breaks one thing: the data folder is missing, the format is one too high, or the
    // program's major version is. The third shows that the major number alone is enough to refuse.
    const SCase cases[] = {
        {{}, false, "Projektdateien unvollständig."},
        {{{"Version", 301}}, true, "Projektdateien sind nicht kompatibel."},
        {{{"VersionMajor", 8}}, true, "Projektversion ist nicht kompatibel."},
    };
    for (const SCase &c : cases)
    {
        QDir(Path("P.vorneldata")).removeRecursively();
        QFile::remove(Path("P.vornelProject"));
        // MakeProject makes the data folder as well, so the row without one has to remove it again
        // afterwards.
        MakeProject("P.vornelProject", c.keys);
        if (!c.dataFolder)
            QDir(Path("P.vorneldata")).removeRecursively();
        CScriptedDialogRunner runner;
        Window().openProject(Path("P.vornelProject"));
        ASSERT_EQ(runner.m_Runs.size(), 1) << c.text;
        EXPECT_EQ(runner.m_Runs[0].text, c.text);
        // The window had neither a path nor a series before, and a refusal must leave it that way.
        EXPECT_TRUE(Window().m_strProjectPath.isEmpty()) << c.text;
        EXPECT_EQ(Window().m_pExposureSeries, nullptr) << c.text;
    }
}

TEST_F(MainWindowProject, ASiblingProjectOpensUnderOurNameAndStaysUntouched)
{
    CRecordingPart part("Part");
    part.m_bFillsSeries = true;
    MakeProject("Old.lumbraProject", {});
    // The sibling's text is kept to prove, after the save, that the file has not changed by a
    // single character.
    const QString sibling = Read(Path("Old.lumbraProject"));

    Window().openProject(Path("Old.lumbraProject"));
    EXPECT_EQ(part.m_strLoadPath, Path("Old.lumbradata"));
    // The path switches to our ending when the project is opened, not when it is saved, so a plain
    // save already writes beside the sibling's files.
    EXPECT_EQ(Window().m_strProjectPath, Path("Old.vornelProject"));
    ASSERT_TRUE(Window().WriteProject());
    EXPECT_TRUE(QFileInfo(Path("Old.vorneldata")).isDir());
    EXPECT_EQ(Read(Path("Old.lumbraProject")), sibling);
    // The part writes its file into the data folder it is given, so the missing file shows that
    // the save used the new folder.
    EXPECT_FALSE(QFileInfo::exists(Path("Old.lumbradata/Part.txt")));
}

TEST_F(MainWindowProject, AThrowingPartIsReportedAndLeavesAnEmptyWindow)
{
    CRecordingPart part("Part");
    part.m_bThrows = true;
    MakeProject("Trip.vornelProject", {});
    CScriptedDialogRunner runner;
    Window().openProject(Path("Trip.vornelProject"));
    ASSERT_EQ(runner.m_Runs.size(), 1);
    // The box has to contain the text of the exception, whatever else it says.
    EXPECT_NE(runner.m_Runs[0].text.indexOf("broken part"), -1);
    EXPECT_EQ(Window().m_pExposureSeries, nullptr);
    EXPECT_TRUE(Window().m_strProjectPath.isEmpty());
    // The flag is process-wide, so it has to be cleared on the way out of an exception too; left
    // set, it would tell the rest of the program that a load is still running.
    EXPECT_FALSE(g_bProjectLoading);
}

// The example's own mark must not keep the changed project from being
// asked about: "Abbrechen" keeps it, "Nein" lets the example in, unmarked.
TEST_F(MainWindowProject, AnExampleOpenedOverAChangedProjectAsksFirstAndIsUnmarked)
{
    // Turns on the question that the fixture had switched off.
    m_Options.m_Values["automatics/m_pAutoSafeBoxCheckBox"] = true;
    HDRMainWindow &w = Window();
    w.m_pExposureSeries = new CExposureSeries(CExposureSeries::ERole::eDocument);
    // The enabled save action is what makes the project count as changed; without it there would
    // be nothing to ask about.
    w.saveProjectAct->setEnabled(true);
    {
        CScriptedDialogRunner runner;
        // The first runner has a scope of its own, so its single box is not mixed with the two
        // counted below.
        runner.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
        w.exampleProject1Act->trigger();
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_EQ(runner.m_Runs[0].informativeText, "Projekt nicht gespeichert. Speichern?");
        EXPECT_NE(w.m_pExposureSeries, nullptr) << "the project stays";
        EXPECT_FALSE(w.m_bExampleProject);
    }
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Nein"));
    // After "Nein" the example is really opened, but its files are not there in the test, so the
    // open ends in the refusal box and the mark must be taken back.
    w.exampleProject1Act->trigger();
    EXPECT_FALSE(w.m_bExampleProject);
    ASSERT_EQ(runner.m_Runs.size(), 2) << "the question, then the box of the missing example files";
    EXPECT_EQ(runner.m_Runs[1].text, "Projektdateien unvollständig.");
}
} // namespace

TEST_F(MainWindowProject, AProjectSavedBeforeDevelopingOpensInTheSeriesStage)
{
    CRecordingPart part("Part");
    part.m_bFillsSeries = true;
    // Replaces the stage that MakeProject writes by default, so this is the one project here that
    // was saved in the series stage.
    MakeProject("Trip.vornelProject", {{"Version", 300}, {"PostProcessing", false}});
    HDRMainWindow &w = Window();
    w.openProject(Path("Trip.vornelProject"));
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_pExposureSeries->ExposureCount(), 1);
    EXPECT_FALSE(w.postProcessingAct->isChecked());
    // Choosing the stage while opening must not count as a change by the user.
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
    EXPECT_EQ(w.m_strProjectPath, Path("Trip.vornelProject"));
}

} // namespace MainWindowProject_test
