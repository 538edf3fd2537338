// The main window's before-and-after exports from the dialogs to the opened
// file: the movie (read back by ffprobe where it is installed) and the web
// page with its frames, cancelling, and files that cannot be written.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ProgramTitleText.h"

#include "app/options/RuntimeOptions.h"
#include "app/statistic/HDRStatistic.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/ProgressService.h"
#include "mainwindow/ResultImageWriter.h"
#include "mainwindow/VideoExport.h"
#include "model/ExposureSeries.h"
#include "model/imagefiles/CropData.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <vector>

namespace MainWindowVideoExport_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

constexpr int kWidth = 40, kHeight = 30;

// What the writer's crop stage was asked to burn in, frame by frame.
std::vector<SCropData> g_captions;
void RecordCaption(QPainter &, const SCropData &data) { g_captions.push_back(data); }

class MainWindowVideoExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        // No progress window: a reported error would wait for its button.
        m_Options.m_Values.insert(QString::fromLatin1(kProgressBarOptionKey), 0);
        m_bPreviewMode = RuntimeOptions::Instance().m_bPreviewMode;
        RuntimeOptions::Instance().m_bPreviewMode = false;
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());

        // The original a dark ramp, the result bright.
        m_pSeries = std::make_unique<CExposureSeries>();
        CExposureSeries &series = *m_pSeries;
        series.m_iWidth = series.m_iPreviewWidth = kWidth;
        series.m_iHeight = series.m_iPreviewHeight = kHeight;
        ASSERT_TRUE(series.Allocate());
        for (int i = 0; i < kWidth * kHeight * 3; ++i)
            series.m_pImage[i] = series.m_pPreviewImage[i] = static_cast<uint16_t>(i % (kWidth * 3) * 100);
        std::vector<uint16_t> result(kWidth * kHeight * 3, 60000);
        ASSERT_TRUE(SetPostProcessingImage(result.data(), QSize(kWidth, kHeight), QSize(), false));

        SetUrlOpener([this](const QUrl &url) {
            m_Opened << url;
            return true;
        });
        SetExportClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 25, 1)); });
        g_captions.clear();
        SetResultSubtitlePainter(&RecordCaption);
    }
    void TearDown() override
    {
        SetResultSubtitlePainter(nullptr);
        SetExportClock(nullptr);
        SetUrlOpener(nullptr);
        m_pSeries.reset();
        m_pWindow.reset();
        FreePostProcessingImages();
        RuntimeOptions::Instance().m_bPreviewMode = m_bPreviewMode;
    }

    // Answers a file or folder dialog as a user typing `path`; records the
    // name it proposed.
    CScriptedDialogRunner::Answer Type(const QString &path)
    {
        return [this, path](QDialog &dialog) {
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            m_strProposed = name->text();
            name->setText(path);
            dialog.done(QDialog::Accepted);
        };
    }
    static CScriptedDialogRunner::Answer Accept()
    {
        return [](QDialog &dialog) { dialog.done(QDialog::Accepted); };
    }

    QStringList FramesLeft() const
    {
        return QDir(m_pWindow->settingsFolder()).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    }
    QString Path(const QString &name) const { return m_Files.filePath(name); }

    testsupport::COptionValues m_Options;
    bool m_bPreviewMode = false;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    std::unique_ptr<CExposureSeries> m_pSeries;
    CScriptedDialogRunner m_Dialogs;
    testsupport::ProgressRecorder m_Progress;
    QTemporaryDir m_Files;
    QList<QUrl> m_Opened;
    QString m_strProposed;
};

// 36 header bytes, the frames back to back, the 736-byte index.
void ExpectMovieLayout(const QByteArray &movie)
{
    ASSERT_GT(movie.size(), 36 + 736);
    const qint64 frames = movie.size() - 36 - 736;
    const QByteArray header = BuildMovieHeader(static_cast<uint32_t>(frames));
    EXPECT_EQ(movie.left(36), header);
    EXPECT_EQ(movie.mid(36, 2).toHex(), QByteArray("ffd8")) << "the first sample is a JPEG file";
    EXPECT_EQ(movie.mid(36 + frames + 4, 4), QByteArray("moov"));
}
} // namespace

TEST_F(MainWindowVideoExport, MovieIsPackedFromCaptionedFramesAndOpened)
{
    const int before = m_pWindow->hdrStatistic()->m_iVideoCreated;
    m_Dialogs.Then(Type(Path("Film")));
    // As the post-processing dock's export button calls it.
    IDockHost::Get().ExportVideo(80, QString(), QStringLiteral("Urlaub"));

    EXPECT_TRUE(m_strProposed.endsWith(QStringLiteral("_20240305_142501"))) << m_strProposed.toStdString();
    const QString movie = Path("Film.mov");
    QFile file(movie);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ExpectMovieLayout(file.readAll());
    EXPECT_EQ(m_Opened, QList<QUrl>({QUrl::fromLocalFile(movie)}));
    EXPECT_TRUE(FramesLeft().isEmpty()) << FramesLeft().join(' ').toStdString();
    EXPECT_EQ(m_pWindow->hdrStatistic()->m_iVideoCreated, before + 1);

    // Every frame gets the title, small, at the bottom, over a darkened box.
    ASSERT_EQ(g_captions.size(), size_t(kWipeFrameCount));
    for (const SCropData &data : g_captions)
    {
        EXPECT_EQ(data.strText, QStringLiteral("Urlaub"));
        EXPECT_TRUE(data.bTextBottom && data.bTextBackground);
        EXPECT_EQ(data.iTextSize, 0);
    }

    // A name ending in ".MOV" is kept as it is.
    m_Dialogs.Then(Type(Path("Zwei.MOV")));
    m_pWindow->ExportVideo(80, QStringLiteral("Anna"), QString());
    EXPECT_TRUE(QFile::exists(Path("Zwei.MOV")));
    EXPECT_FALSE(QFile::exists(Path("Zwei.MOV.mov")));
    EXPECT_EQ(g_captions.back().strText, QStringLiteral("Anna"));
}

TEST_F(MainWindowVideoExport, FfprobeReadsFourteenMotionJpegFramesAtFifteenPerSecond)
{
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    m_Dialogs.Then(Type(Path("Film")));
    m_pWindow->ExportVideo(90, QStringLiteral("Anna"), QStringLiteral("Urlaub"));

    QProcess probe;
    probe.start(ffprobe, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                          "stream=codec_name,width,height,r_frame_rate,nb_read_frames", "-of",
                          "default=noprint_wrappers=1", Path("Film.mov")});
    ASSERT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    QStringList fields = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    fields.sort();
    EXPECT_EQ(fields, QStringList({"codec_name=mjpeg", "height=600", "nb_read_frames=14", "r_frame_rate=15/1",
                                   "width=800"}));
}

TEST_F(MainWindowVideoExport, NothingHappensWhenCancelledOrWithoutASeries)
{
    const int videos = m_pWindow->hdrStatistic()->m_iVideoCreated;
    const int pages = m_pWindow->hdrStatistic()->m_iWebAnimCreated;

    m_Dialogs.Then(CScriptedDialogRunner::Escape());
    m_pWindow->ExportVideo(80, QString(), QString());
    m_Dialogs.Then(CScriptedDialogRunner::Escape());
    m_pWindow->SaveWebAnimation(80, QString(), QString());
    // The folder chosen, the crop window cancelled.
    auto *crop = new QDialog(m_pWindow.get());
    crop->setObjectName(QStringLiteral("crop_window"));
    m_Dialogs.Then(Type(m_Files.path())).Then(CScriptedDialogRunner::Escape());
    m_pWindow->SaveWebAnimation(80, QString(), QString());
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 4);
    EXPECT_EQ(m_Dialogs.m_Runs[3].title, QString()) << "the crop window was asked";

    EXPECT_TRUE(QDir(m_Files.path()).isEmpty());
    EXPECT_TRUE(m_Opened.isEmpty());
    EXPECT_EQ(m_pWindow->hdrStatistic()->m_iVideoCreated, videos);
    EXPECT_EQ(m_pWindow->hdrStatistic()->m_iWebAnimCreated, pages);

    // Without a series no dialog is shown at all.
    m_pSeries.reset();
    m_pWindow->ExportVideo(80, QString(), QString());
    m_pWindow->SaveWebAnimation(80, QString(), QString());
    EXPECT_EQ(m_Dialogs.m_Runs.size(), 4);
}

TEST_F(MainWindowVideoExport, AMovieThatCannotBeWrittenIsReportedAndNotOpened)
{
    // An older movie of that name stays and is not shown as the new one; a
    // movie in a folder that does not exist leaves nothing behind.
    const struct
    {
        const char *chosen;
        const char *movie;
    } cases[] = {{"missing/Film", "missing/Film.mov"}, {"Alt.mov", "Alt.mov"}};
    QDir(m_Files.path()).mkpath(QStringLiteral("Alt.mov")); // a folder in the movie's place
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.chosen);
        m_Progress.m_messages.clear();
        m_Dialogs.Then(Type(Path(QString::fromLatin1(c.chosen))));
        m_pWindow->ExportVideo(80, QString(), QString());
        EXPECT_TRUE(m_Opened.isEmpty());
        EXPECT_FALSE(QFileInfo(Path(QString::fromLatin1(c.movie))).isFile());
        EXPECT_TRUE(FramesLeft().isEmpty());
        const auto failure = std::find_if(m_Progress.m_messages.begin(), m_Progress.m_messages.end(),
                                          [](const auto &m) { return m.severity == 2; });
        ASSERT_NE(failure, m_Progress.m_messages.end());
        EXPECT_TRUE(failure->text.contains(Path(QString::fromLatin1(c.movie))));
    }
    EXPECT_EQ(QDir(m_Files.path()).entryList(QDir::Files), QStringList());
}

TEST_F(MainWindowVideoExport, WebAnimationWritesFramesAndPageAndOpensIt)
{
    const int before = m_pWindow->hdrStatistic()->m_iWebAnimCreated;
    m_Dialogs.Then(Type(m_Files.path())).Then(Accept());
    // As the post-processing dock's export button calls it.
    IDockHost::Get().SaveWebAnimation(80, QString(), QStringLiteral("<b>Urlaub"));

    const QStringList made = QDir(m_Files.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made[0].endsWith(QStringLiteral("_html_20240305_142501"))) << made[0].toStdString();
    const QDir folder(m_Files.filePath(made[0]));
    for (int n = 0; n < kWipeFrameCount; ++n)
    {
        const QImage frame(folder.filePath(QString::asprintf("ImageSequence/%04d.jpg", n)));
        EXPECT_EQ(frame.size(), QSize(kWidth, kHeight)) << "a small image keeps its size; frame " << n;
    }
    // The accepted crop window (whole picture, no caption) crops nothing.
    EXPECT_TRUE(g_captions.empty());

    QFile page(folder.filePath(QStringLiteral("Web.html")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray text = page.readAll();
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 85) << "84 lines, each ended by a line feed";
    EXPECT_EQ(lines[59], " <font size=\"6\" color=\"#cfcfcf\"> &lt;b&gt;Urlaub</br>");
    // No maker's site is set: the page names the program with the version
    // it shows in its title, and links to no address.
    const STitleParts program = ProgramTitleParts(QString());
    const QByteArray product =
        QStringLiteral("%1 %2 - %3").arg(program.productName, program.edition, program.version).toUtf8();
    EXPECT_EQ(lines[3], " <title>" + product + "</title>");
    EXPECT_EQ(lines[75], " <font size=\"5\" color=\"#cfcfcf\">Erstellt mit " + product + "</font></br>");
    EXPECT_FALSE(text.contains("href")) << text.constData();
    EXPECT_EQ(m_Opened, QList<QUrl>({QUrl::fromLocalFile(page.fileName())}));
    EXPECT_EQ(m_pWindow->hdrStatistic()->m_iWebAnimCreated, before + 1);
}

TEST_F(MainWindowVideoExport, AWebPageThatCannotBeWrittenIsReportedAndNotOpened)
{
    // The export's folder is named by the clock; a folder in the page's place
    // keeps the page from being written.
    const QString output = m_Files.filePath(ExportStampedName(QStringLiteral("_html_"), ExportNow()));
    QDir().mkpath(output + QStringLiteral("/Web.html"));
    m_Dialogs.Then(Type(m_Files.path())).Then(Accept());
    m_pWindow->SaveWebAnimation(80, QString(), QString());

    EXPECT_TRUE(m_Opened.isEmpty());
    EXPECT_TRUE(QFile::exists(output + QStringLiteral("/ImageSequence/0013.jpg"))) << "the frames stay";
    EXPECT_TRUE(std::any_of(m_Progress.m_messages.begin(), m_Progress.m_messages.end(),
                            [](const auto &m) { return m.severity == 2 && m.text.contains("Web.html"); }));
}

} // namespace MainWindowVideoExport_test
