// The stacking's questions, options file and sharpness check as a user meets
// them: scripted answers, the options file in the test's settings folder and
// small generated frames on disk.
#include "extras/stacking/ImageStacker.h"
#include "extras/stacking/StackingOptions.h"

#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/MainWindowServices.h"

#include "tests/extras/stacking/HeaderOnlyPng.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

namespace ImageStacker_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// Runs the stacking as a user would, with its dialogs answered from a queue of scripted answers.
// Some tests go through StackImages(), one of them as far as the save; others hand a frame list
// straight to CheckSharpness(), which shortens it in place. The options file carries the state
// between the steps: a test stores what it needs there, queues its answers in the order of the
// dialogs, runs, and then compares the recorded dialogs, the file and the frames.
class ImageStacking : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        m_strOptions = MainWindowServices::Get().settingsFolder() + "laststackingoptions.ini";
        QDir().mkpath(MainWindowServices::Get().settingsFolder());
        // A file left behind would bring the question about the last settings into a test that
        // scripts no answer to it.
        QFile::remove(m_strOptions);
    }
    void TearDown() override { QFile::remove(m_strOptions); }

    void StoreOptions(std::initializer_list<std::pair<const char *, int>> values)
    {
        QSettings settings(m_strOptions, QSettings::IniFormat);
        for (const auto &[key, value] : values)
            settings.setValue(key, value);
    }
    QSettings StoredOptions() const { return QSettings(m_strOptions, QSettings::IniFormat); }

    // A 48 x 48 frame: a one-pixel checkerboard (sharp) or flat mid grey.
    QString WriteFrame(const QString &name, bool sharp)
    {
        QImage image(48, 48, QImage::Format_RGB888);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                // Black and white alternate, (0,0) being 0 and (1,0) 255, for a mean of 127.5.
                // That is almost the flat frame's 128, so the two kinds differ in sharpness and
                // hardly in brightness.
                const int grey = sharp ? ((x + y) % 2 ? 255 : 0) : 128;
                image.setPixel(x, y, qRgb(grey, grey, grey));
            }
        const QString path = m_Frames.path() + "/" + name;
        EXPECT_TRUE(image.save(path));
        return path;
    }

    QString StackImages()
    {
        CImageStacker stacker(nullptr, "Images (*.png)", 0);
        return stacker.StackImages();
    }

    testsupport::CQuietOptions m_Options;
    CScriptedDialogRunner m_Runner;
    QTemporaryDir m_Frames;
    QString m_strOptions;
};

TEST_F(ImageStacking, AnyCountedKeyBringsTheFirstQuestionAndNewSettingsStartAnEmptyFile)
{
    // One stored key is enough to bring the question, even without a darkflatlightmode.
    StoreOptions({{"sigmaclip", 1}});
    m_Runner.Then(CScriptedDialogRunner::PressButton("Neue Einstellungen"))
        .Then(CScriptedDialogRunner::PressButton("Darkframes"))
        .Then(CScriptedDialogRunner::ChooseFile(QString()));
    EXPECT_EQ(StackImages(), QString());

    ASSERT_EQ(m_Runner.m_Runs.size(), 3);
    EXPECT_EQ(m_Runner.m_Runs[0].text, "Letzte Einstellungen verwenden");
    EXPECT_EQ(m_Runner.m_Runs[0].buttons.size(), 3);
    EXPECT_TRUE(m_Runner.m_Runs[0].styleSheet.contains("min-width:220px"));
    EXPECT_EQ(m_Runner.m_Runs[1].text, "Bildsequenz stapeln");
    EXPECT_EQ(m_Runner.m_Runs[1].buttons.size(), 5);
    EXPECT_EQ(m_Runner.m_Runs[2].title, "DARKframes auswählen");
    const QSettings stored = StoredOptions();
    // Only the new key is left: sigmaclip went with the old settings, and the kind was stored
    // although the file dialog after it was cancelled.
    EXPECT_EQ(stored.allKeys(), QStringList{"darkflatlightmode"});
    EXPECT_EQ(stored.value("darkflatlightmode").toInt(), eDARK);
}

TEST_F(ImageStacking, CancellingTheFirstQuestionLeavesTheFileAsItWas)
{
    StoreOptions({{"sigmaclip", 1}, {"darkflatlightmode", 3}});
    QFile before(m_strOptions);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // Bytes are compared instead of values, so even a rewrite of the same values in another layout
    // would show.
    const QByteArray content = before.readAll();
    before.close();

    m_Runner.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    EXPECT_EQ(StackImages(), QString());
    EXPECT_EQ(m_Runner.m_Runs.size(), 1);
    QFile after(m_strOptions);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), content);
}

TEST_F(ImageStacking, ReusedKindZeroIsStoredAgainWithoutADialog)
{
    StoreOptions({{"darkflatlightmode", 0}});
    m_Runner.Then(CScriptedDialogRunner::PressButton("Letzte Einstellungen"));
    EXPECT_EQ(StackImages(), QString());
    EXPECT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(StoredOptions().value("darkflatlightmode").toInt(), 0);
}

TEST_F(ImageStacking, ReusedKindFiveChoosesLightFramesAndAStoredNoCheckSkipsTheCheck)
{
    StoreOptions({{"darkflatlightmode", eLIGHT_PLAIN}, {"sharpnesscheckMode", 0}, {"percentilsharpenMode", 4}});
    const QString frame = WriteFrame("light.png", true);
    // The answers in dialog order: reuse the settings, choose one light frame, cancel the save,
    // discard the result. The fifth dialog, the closing message, has no scripted answer.
    m_Runner.Then(CScriptedDialogRunner::PressButton("Letzte Einstellungen"))
        .Then(CScriptedDialogRunner::ChooseFile(frame))
        .Then(CScriptedDialogRunner::ChooseFile(QString()))
        .Then(CScriptedDialogRunner::PressButton("Verwerfen"));
    EXPECT_EQ(StackImages(), QString()); // the save was cancelled: no result

    ASSERT_EQ(m_Runner.m_Runs.size(), 5);
    EXPECT_EQ(m_Runner.m_Runs[1].title, "LIGHTframes auswählen");
    EXPECT_EQ(m_Runner.m_Runs[2].title, "gestapeltes Bild speichern") << "the stacked frame is offered for saving";
    EXPECT_EQ(m_Runner.m_Runs[3].title, "Gestapeltes Bild nicht gespeichert");
    EXPECT_EQ(m_Runner.m_Runs[4].text, "Das gestapelte Ergebnis wird verworfen.");
    // No question, no measurement, no report; the frame's folder remembered.
    EXPECT_FALSE(QFile::exists(m_Frames.path() + "/Stacking_log.txt"));
    EXPECT_EQ(LoadLastDialogSetting(kLastDialogPathKey), m_Frames.path());
    EXPECT_EQ(StoredOptions().value("sharpnesscheckMode").toInt(), 0);
}

TEST_F(ImageStacking, AStoredLimitAboveFourDropsFramesBelowTheMeanUnasked)
{
    StoreOptions({{"sharpnesscheckMode", 1}, {"percentilsharpenMode", 7}});
    QStringList frames{WriteFrame("a.png", true), WriteFrame("b.png", false), WriteFrame("c.png", true)};
    // CheckSharpness shortens the list in place, so the flat frame's path is copied while it still
    // stands at index 1.
    const QString flat = frames[1];
    StackingOptions options(MainWindowServices::Get().settingsFolder());
    CImageStacker stacker(nullptr, QString(), 0);
    ASSERT_TRUE(stacker.CheckSharpness(frames, true, options));

    // The values are (1, 0, 1) with a mean of about 0.67. Limit 7 is that mean, so only the flat
    // frame falls below it, and with both answers stored no dialog appears.
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());
    EXPECT_FALSE(frames.contains(flat));
    EXPECT_EQ(frames.size(), 2);

    // The report of three frames beside the first, in CR LF lines.
    QFile report(m_Frames.path() + "/Stacking_log.txt");
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = report.readAll().split('\n');
    // 13 head rows, one row for each frame, the closing rule and the empty piece after the last
    // line break make 18, so the frame rows are at 13 to 15.
    ASSERT_EQ(lines.size(), 13 + 3 + 1 + 1); // the last split is the empty rest
    for (int i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_TRUE(lines[13].startsWith("   1 | 1.0000000 |   +   |"));
    EXPECT_TRUE(lines[14].startsWith("   2 | 0.0000000 |"));
    // b.png has left the list, so frames[1] is now c.png, yet the report has it in third place: it
    // covers the frames as they were before the dropping.
    EXPECT_TRUE(lines[15].trimmed().endsWith(QFile::encodeName(frames[1])));
}

// A file whose header announces more than the memory holds twice (72 MB of
// 64 here) is not decoded for the check: it stays unmeasured and is dropped
// with the unsharp frames.
TEST_F(ImageStacking, TheCheckDecodesNoFrameBeyondTheMemory)
{
    StoreOptions({{"sharpnesscheckMode", 1}, {"percentilsharpenMode", 7}});
    const QString huge = m_Frames.path() + "/g.png";
    // 12 million pixels of 3 bytes are 36 MB, and twice that is 72 MB, from a file of 66 bytes.
    // Only the announced size can reveal this, not the size on disk.
    ASSERT_TRUE(stackingtest::WriteHeaderOnlyPng(huge, 4000, 3000));
    QStringList frames{WriteFrame("a.png", true), huge, WriteFrame("c.png", true)};
    StackingOptions options(MainWindowServices::Get().settingsFolder());
    CImageStacker stacker(nullptr, QString(), 0);
    // Fixed figures make the outcome the same on every machine. The total is ample; it is the 64
    // available that the frame exceeds.
    stacker.m_fnMemoryStatus = [](float *total, float *available) {
        *total = 8192.0f;
        *available = 64.0f;
    };
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(stacker.CheckSharpness(frames, true, options));
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Not measured: " + huge.toStdString() + ": 4000 x 3000"), std::string::npos) << out;
    EXPECT_EQ(frames, QStringList({m_Frames.path() + "/a.png", m_Frames.path() + "/c.png"}));
}

TEST_F(ImageStacking, AnUnwritableReportLetsTheCheckGoOnToTheLimitQuestion)
{
    QStringList frames{WriteFrame("a.png", true), WriteFrame("b.png", true), WriteFrame("c.png", false)};
    // A folder under the report's name makes opening it for writing fail, whatever rights the test
    // runs with.
    ASSERT_TRUE(QDir(m_Frames.path()).mkdir("Stacking_log.txt"));
    m_Runner.Then(CScriptedDialogRunner::PressButton("Schärfe prüfen"))
        .Then(CScriptedDialogRunner::PressButton("Sigma"));
    {
        StackingOptions options(MainWindowServices::Get().settingsFolder());
        CImageStacker stacker(nullptr, QString(), 0);
        ASSERT_TRUE(stacker.CheckSharpness(frames, false, options));
    }
    ASSERT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_EQ(m_Runner.m_Runs[0].text, "Schärfe-Prüfung berechnen?");
    EXPECT_EQ(m_Runner.m_Runs[1].text, "Schärfegrenze festlegen");
    EXPECT_EQ(m_Runner.m_Runs[1].buttons.size(), 6);
    EXPECT_TRUE(QFileInfo(m_Frames.path() + "/Stacking_log.txt").isDir());
    // v = (1, 1, 0): the sigma limit mean - 2 d is about 0.12.
    EXPECT_EQ(frames.size(), 2);
    const QSettings stored = StoredOptions();
    EXPECT_EQ(stored.value("sharpnesscheckMode").toInt(), 1);
    EXPECT_EQ(stored.value("percentilsharpenMode").toInt(), eLIMIT_SIGMA);
}

TEST_F(ImageStacking, CancellingTheSharpnessQuestionEndsTheRun)
{
    QStringList frames{WriteFrame("a.png", true)};
    m_Runner.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    StackingOptions options(MainWindowServices::Get().settingsFolder());
    CImageStacker stacker(nullptr, QString(), 0);
    // False tells the caller to stop. The question comes before the report is written, so
    // cancelling leaves no file beside the frames.
    EXPECT_FALSE(stacker.CheckSharpness(frames, false, options));
    EXPECT_FALSE(QFile::exists(m_Frames.path() + "/Stacking_log.txt"));
}
} // namespace
} // namespace ImageStacker_test
