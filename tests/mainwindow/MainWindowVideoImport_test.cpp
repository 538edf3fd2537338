// A video turned into an image series as the user meets it: the boxes and
// their answers, what the video tool is started with, which frames reach the
// series, and one run of the real tool on a generated clip.
#include "mainwindow/HDRMainWindow.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/ProgressService.h"
#include "mainwindow/VideoImport.h"
#include "model/ExposureSeries.h"
#include "platform/ExternalProgram.h"
#include "platform/SettingsFolder.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace MainWindowVideoImport_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

class MainWindowVideoImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        QDir().mkpath(platform::SettingsFolder());
        MP_UI_SetDebugLevel(0);
        MP_UI_SetRawDevelopmentMode(0);
        // No progress window: its error prompt would wait for a person.
        m_Options.m_Values[kProgressBarOptionKey] = 0;
        m_Options.m_Values["automatics/m_pAutoRawDevOnImportCheckBox"] = false;
        SetVideoImportWarningPending(true);
        m_strVideo = m_Temp.filePath("clip.mp4");
        QFile video(m_strVideo);
        ASSERT_TRUE(video.open(QIODevice::WriteOnly));
        video.write("not really a video");
        video.close();
        // A runnable stand-in for the tool: the launcher below plays its part.
        m_strTool = m_Temp.filePath("tool");
        QFile tool(m_strTool);
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
        tool.close();
        QFile::setPermissions(m_strTool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        OverrideVideoToolPath(m_strTool);
        platform::SetProgramLauncher([this](const platform::SProgramStart &start) {
            m_Starts.push_back(start);
            // Writes m_iFrames small frames by the pattern, as the tool would.
            QImage frame(8, 6, QImage::Format_RGB32);
            for (int i = 1; i <= m_iFrames; ++i)
            {
                frame.fill(qRgb(i, 100, 200));
                QString path = start.arguments.last();
                path.replace("%05d", QString::asprintf("%05d", i));
                frame.save(path, "PNG");
            }
            return 0;
        });
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
    }
    void TearDown() override
    {
        m_pWindow.reset();
        platform::SetProgramLauncher(nullptr);
        OverrideVideoToolPath(QString());
        SetVideoImportWarningPending(true);
    }

    // The answers up to the step box: the video, no preparation, `format`.
    void AnswerUpToTheStepBox(const QString &format)
    {
        m_Dialogs.Then(CScriptedDialogRunner::ChooseFile(m_strVideo))
            .Then(CScriptedDialogRunner::PressButton("ohne Bildvorbereitung"))
            .Then(CScriptedDialogRunner::PressButton(format));
    }
    QString FrameFolder() const { return m_Temp.filePath("clip_mp4_png/"); }
    QString HeldFrame() const
    {
        const CExposureSeries *series = m_pWindow->m_pExposureSeries;
        return series && series->ExposureCount() == 1 ? QFileInfo(series->GetExposureFileName(0)).fileName()
                                                      : QString();
    }

    testsupport::CScreenWidthScope m_ScreenWidth{1920};
    testsupport::COptionValues m_Options;
    QTemporaryDir m_Temp;
    QString m_strVideo, m_strTool;
    int m_iFrames = 95;
    std::vector<platform::SProgramStart> m_Starts;
    CScriptedDialogRunner m_Dialogs;
    std::unique_ptr<HDRMainWindow> m_pWindow;
};

TEST_F(MainWindowVideoImport, TheToolGetsFiveArgumentsAndTheSeriesTheLastChosenFrame)
{
    m_Dialogs.Then(CScriptedDialogRunner::PressButton("Akzeptieren"));
    AnswerUpToTheStepBox("PNG");
    m_Dialogs.Then(CScriptedDialogRunner::PressButton("Jedes 10-te Bild"));
    m_pWindow->loadVideoExposureLatitudeFromAction();

    ASSERT_EQ(m_Starts.size(), 1u);
    EXPECT_EQ(m_Starts[0].program, m_strTool);
    EXPECT_EQ(m_Starts[0].arguments,
              (QStringList{"-i", m_strVideo, "-q:v", "2", FrameFolder() + "frame_%05d.png"}));
    EXPECT_TRUE(m_Starts[0].wait) << "the import waits for the tool";
    EXPECT_GT(m_Starts[0].timeoutMs, 0);
    // Frames 1, 11, ..., 91, the last first: the series holds frame 91.
    EXPECT_EQ(HeldFrame(), "frame_00091.png");
    EXPECT_FALSE(VideoImportWarningPending());
    QStringList texts;
    for (const auto &run : m_Dialogs.m_Runs)
        texts << run.text;
    // The other nine frames are said to be left out, once the series holds
    // its frame.
    EXPECT_EQ(texts, (QStringList{"Video in Bildsequenz umwandeln", "", "Bildvorbereitung anzeigen",
                                  "Bildformat wählen", "Bildsequenz aus Video direkt einladen?",
                                  CExposureSeries::LeftOverNotice(9)}));
    EXPECT_EQ(m_Dialogs.m_Runs[1].title, "Video in Bildsequenz umwandeln") << "the open dialog's title";
    EXPECT_EQ(m_Dialogs.m_Runs[4].buttons,
              (QStringList{"Jedes Bild", "Jedes 2-te Bild", "Jedes 5-te Bild", "Jedes 10-te Bild", "Jedes 30-te Bild",
                           "Jedes 50-te Bild", "Abbrechen"}));

    // Accepted once: the next import starts with the open dialog.
    m_Dialogs.m_Runs.clear();
    m_Dialogs.Then(CScriptedDialogRunner::ChooseFile(QString()));
    m_pWindow->loadVideoExposureLatitudeFromAction();
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 1);
    EXPECT_EQ(m_Dialogs.m_Runs[0].title, "Video in Bildsequenz umwandeln");
    EXPECT_EQ(m_Dialogs.m_Runs[0].text, "");
}

TEST_F(MainWindowVideoImport, OtherImagesOfTheFolderAreListedWithTheFrames)
{
    // "extra.png" sorts before the frames and shifts every position by one.
    ASSERT_TRUE(QDir().mkpath(FrameFolder()));
    QImage extra(8, 6, QImage::Format_RGB32);
    extra.fill(Qt::white);
    ASSERT_TRUE(extra.save(FrameFolder() + "extra.png"));
    m_Dialogs.Then(CScriptedDialogRunner::PressButton("Akzeptieren"));
    AnswerUpToTheStepBox("PNG");
    m_Dialogs.Then(CScriptedDialogRunner::PressButton("Jedes 10-te Bild"));
    m_pWindow->loadVideoExposureLatitudeFromAction();
    EXPECT_EQ(HeldFrame(), "frame_00090.png");
}

TEST_F(MainWindowVideoImport, EveryAbbrechenEndsItAndTheWrittenFramesStay)
{
    // Abbrechen in the step box: the frames stay, nothing is loaded.
    m_Dialogs.Then(CScriptedDialogRunner::PressButton("Akzeptieren"));
    AnswerUpToTheStepBox("PNG");
    m_Dialogs.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    m_pWindow->loadVideoExposureLatitudeFromAction();
    EXPECT_EQ(m_pWindow->m_pExposureSeries, nullptr);
    EXPECT_EQ(QDir(FrameFolder()).entryList(QDir::Files).size(), 95);

    // In the warning, the preparation and the format box: no tool runs.
    SetVideoImportWarningPending(true);
    m_Dialogs.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    m_pWindow->loadVideoExposureLatitudeFromAction();
    EXPECT_TRUE(VideoImportWarningPending());
    SetVideoImportWarningPending(false);
    m_Dialogs.Then(CScriptedDialogRunner::ChooseFile(m_strVideo)).Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    m_pWindow->loadVideoExposureLatitudeFromAction();
    m_Dialogs.Then(CScriptedDialogRunner::ChooseFile(m_strVideo))
        .Then(CScriptedDialogRunner::PressButton("ohne Bildvorbereitung"))
        .Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    m_pWindow->loadVideoExposureLatitudeFromAction();
    EXPECT_EQ(m_Starts.size(), 1u);
    EXPECT_EQ(m_pWindow->m_pExposureSeries, nullptr);
}

TEST_F(MainWindowVideoImport, ClosingTheWarningGoesOnAndKeepsItForNextTime)
{
    // Its two buttons both reject, so the box has no escape button and only
    // ends without one when it is rejected from outside.
    m_Dialogs.Then(CScriptedDialogRunner::Close()).Then(CScriptedDialogRunner::ChooseFile(QString()));
    m_pWindow->loadVideoExposureLatitudeFromAction();
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 2);
    EXPECT_EQ(m_Dialogs.m_Runs[0].text, "Video in Bildsequenz umwandeln");
    EXPECT_EQ(m_Dialogs.m_Runs[1].title, "Video in Bildsequenz umwandeln") << "went on to the open dialog";
    EXPECT_TRUE(VideoImportWarningPending());
}

TEST_F(MainWindowVideoImport, WithoutFramesOrWithoutTheToolTheUserIsTold)
{
    // A tool that writes nothing: a notice instead of the series dialog.
    m_iFrames = 0;
    SetVideoImportWarningPending(false);
    AnswerUpToTheStepBox("BMP");
    m_pWindow->loadVideoExposureLatitudeFromAction();
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 4);
    EXPECT_EQ(m_Dialogs.m_Runs[3].text, "Aus dem Video konnten keine Bilder erzeugt werden.");
    EXPECT_EQ(m_pWindow->m_pExposureSeries, nullptr);

    // Without the tool the notice comes before any question.
    m_Dialogs.m_Runs.clear();
    OverrideVideoToolPath(m_Temp.filePath("missing"));
    m_pWindow->loadVideoExposureLatitudeFromAction();
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 1);
    EXPECT_EQ(m_Dialogs.m_Runs[0].text, "Das Programm ffmpeg wurde nicht gefunden. Bitte installieren Sie ffmpeg.");
    EXPECT_EQ(m_Starts.size(), 1u);
}

TEST_F(MainWindowVideoImport, TheSystemToolTurnsAGeneratedClipIntoFrames)
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    platform::SetProgramLauncher(nullptr);
    OverrideVideoToolPath(ffmpeg);
    QProcess make;
    make.start(ffmpeg, {"-v", "error", "-f", "lavfi", "-i", "testsrc=duration=1:size=64x48:rate=10", "-pix_fmt",
                        "yuv420p", "-y", m_strVideo});
    ASSERT_TRUE(make.waitForFinished(60000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();

    m_Dialogs.Then(CScriptedDialogRunner::PressButton("Akzeptieren"));
    AnswerUpToTheStepBox("PNG");
    m_Dialogs.Then(CScriptedDialogRunner::PressButton("Jedes Bild"));
    m_pWindow->loadVideoExposureLatitudeFromAction();

    const QStringList frames = QDir(FrameFolder()).entryList({"frame_*.png"}, QDir::Files, QDir::Name);
    ASSERT_GE(frames.size(), 2);
    EXPECT_EQ(HeldFrame(), frames.last());
}
} // namespace

} // namespace MainWindowVideoImport_test
