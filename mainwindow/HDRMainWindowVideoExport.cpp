// The before-and-after exports: a QuickTime movie of the fourteen wipe
// frames, and a folder with the frames as JPEG files and a page that plays
// them. The frames, sizes, container and page are VideoExport.h's; this file
// asks the user, writes the files and opens the result.
#include "mainwindow/HDRMainWindow.h"

#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Resize.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/CropWindowSeam.h"
#include "mainwindow/DialogSettings.h"
#include "mainwindow/ProgramTitleText.h"
#include "mainwindow/ResultImageReports.h"
#include "mainwindow/VideoExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <cstring>
#include <iostream>
#include <limits>

namespace
{
constexpr int kProgressStepExport = 14;
// Frame n's share of the progress; the rest is packing and opening.
constexpr float kFramesShare = 0.995f;

QString FrameName(int n) { return QString::asprintf("%04d.jpg", n); }

size_t MovieFrameBytes(int width, int height) { return (size_t)width * (size_t)height * 3 * sizeof(uint16_t); }

// The start folder of both export dialogs: the options' results folder when
// one is set, else the remembered one. Neither dialog remembers its choice.
QString ExportStartFolder()
{
    const QString results = IOptions::Get().resultsPath();
    return results.isEmpty() ? LoadLastDialogSetting(kLastDialogPathKey) : results;
}

// The fourteen frame files read whole, and their sizes; a frame the writer
// could not write counts as an empty sample.
struct SMovieFrames
{
    QByteArray data[kWipeFrameCount];
    std::array<uint32_t, kWipeFrameCount> sizes{};
    uint64_t total = 0;
};

void ReadMovieFrames(const QString &folder, SMovieFrames &frames)
{
    for (int n = 0; n < kWipeFrameCount; ++n)
    {
        QFile file(folder + FrameName(n));
        if (file.open(QIODevice::ReadOnly))
            frames.data[n] = file.readAll();
        frames.sizes[n] = static_cast<uint32_t>(frames.data[n].size());
        frames.total += static_cast<uint64_t>(frames.data[n].size());
    }
}

// Header, frames and index into `path`, replacing an older movie only once
// the new one is complete. False when any part could not be written; the
// older movie, if any, is then left as it was.
bool WriteMovie(const QString &path, const SMovieFrames &frames)
{
    // The mdat size is a 32-bit field that counts its own header too.
    if (frames.total > std::numeric_limits<uint32_t>::max() - 8)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    auto put = [&file](const QByteArray &bytes) {
        return bytes.isEmpty() || file.write(bytes) == bytes.size();
    };
    bool complete = put(BuildMovieHeader(static_cast<uint32_t>(frames.total)));
    for (int n = 0; complete && n < kWipeFrameCount; ++n)
        complete = put(frames.data[n]);
    complete = complete && put(BuildMovieIndex(frames.sizes));
    if (!complete)
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void RemoveMovieFrames(const QString &folder)
{
    for (int n = 0; n < kWipeFrameCount; ++n)
    {
        const QString path = folder + FrameName(n);
        if (!QFile::exists(path))
            continue;
        const bool removed = QFile::remove(path);
        std::cout << "Removed: " << (removed ? 1 : 0) << " - " << path.toUtf8().constData() << std::endl;
    }
}
} // namespace

// The two images of the animation at the series' working size: the working
// image before post-processing, and the result (the working image itself
// while the exposure dock is shown or no result of that size exists, which
// makes the wipe invisible). False without a series.
bool HDRMainWindow::WipeSources(const uint16_t *&original, const uint16_t *&edited, int &width, int &height) const
{
    original = GetSeriesImage(width, height);
    if (!original)
        return false;
    int resultWidth = 0, resultHeight = 0;
    edited = GetCurrentResultImage(resultWidth, resultHeight);
    if (!edited || (edited != original && GetPostProcessingImageSize() != QSize(width, height)))
        edited = original;
    return true;
}

void HDRMainWindow::ExportVideo(int quality, QString author, QString title)
{
    const uint16_t *original = nullptr, *edited = nullptr;
    int width = 0, height = 0;
    if (!WipeSources(original, edited, width, height))
        return;
    const SMovieFrameGeometry geometry = MovieFrameGeometry(width, height);

    // 1. All three buffers up front; without them nothing happens.
    MP_WorkBlock composed, frame, canvas;
    if (!composed.acquire(MovieFrameBytes(width, height)) || !frame.acquire(MovieFrameBytes(geometry.width, geometry.height)) ||
        !canvas.acquire(MovieFrameBytes(kMovieWidth, kMovieHeight)))
        return;

    // 2. The movie's name.
    const QString chosen =
        GUI::GetSaveFileName(this, tr("Video speichern"),
                             ExportStartFolder() + QLatin1Char('/') + ExportStampedName(QStringLiteral("_"), ExportNow()),
                             QStringLiteral(";;Quicktime (*.mov)"));
    if (chosen.isEmpty())
        return;

    // 3., 4. The caption is burnt into every frame by the writer's crop stage,
    // over the whole frame.
    CountUsage("m_iVideoCreated", 1);
    SCropData crop;
    crop.bCrop = true;
    crop.bTextBottom = true;
    crop.bTextBackground = true;
    crop.iTextSize = 0;
    crop.strText = ExportCaption(title, author);

    // 5., 6.
    HDRProgressThread scope(1, 0);
    ProgressRegisterStep(kProgressStepExport, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Video"));
    const QString frameFolder = m_strSettingsFolder;
    QDir().mkpath(frameFolder);

    // 7. Each frame composed, fitted onto the black canvas with a 3 % margin
    // cut on every side, and written as JPEG. A frame left by an earlier run
    // goes first, so that a frame the writer cannot write now is not taken
    // from that run.
    uint16_t *canvasPixels = canvas.as<uint16_t>();
    const size_t frameRow = (size_t)geometry.width * 3;
    for (int n = 0; n < kWipeFrameCount; ++n)
    {
        ComposeWipeFrame(n, original, edited, width, height, composed.as<uint16_t>());
        MP_MT_Resize(geometry.width, geometry.height, geometry.width, width, height, 0.03f * width, 0.03f * height,
                     0.97f * width, 0.97f * height, composed.as<uint16_t>(), frame.as<uint16_t>());
        std::memset(canvasPixels, 0, MovieFrameBytes(kMovieWidth, kMovieHeight));
        for (int y = 0; y < geometry.height; ++y)
            std::memcpy(canvasPixels + ((size_t)(geometry.top + y) * kMovieWidth + geometry.left) * 3,
                        frame.as<uint16_t>() + (size_t)y * frameRow, frameRow * sizeof(uint16_t));
        const QString path = frameFolder + FrameName(n);
        QFile::remove(path);
        WriteResultImage(path, canvasPixels, quality, false, nullptr, kMovieWidth, kMovieHeight, QString(), &crop);
        ProgressMessage(kProgressStepExport, (float)(n + 1) / kWipeFrameCount * kFramesShare);
    }

    // 8., 9. The frames packed into the movie.
    SMovieFrames frames;
    ReadMovieFrames(frameFolder, frames);
    const QString moviePath = MoviePath(chosen);
    const bool written = WriteMovie(moviePath, frames);
    if (!written)
        ReportSaveFileError(moviePath);

    // 10., 11. The frames go in any case; only a complete movie is opened.
    RemoveMovieFrames(frameFolder);
    ProgressMessage(kProgressStepExport, 1.0f);
    if (written)
        (void)OpenUrl(QUrl::fromLocalFile(moviePath));
}

void HDRMainWindow::SaveWebAnimation(int quality, QString author, QString title)
{
    const uint16_t *original = nullptr, *edited = nullptr;
    int width = 0, height = 0;
    if (!WipeSources(original, edited, width, height))
        return;
    const QSize frameSize = WebFrameSize(width, height);

    // 1.
    MP_WorkBlock composed, frame;
    if (!composed.acquire(MovieFrameBytes(width, height)) ||
        !frame.acquire(MovieFrameBytes(frameSize.width(), frameSize.height())))
        return;

    // 2., 3. The target folder, then crop and caption for all frames.
    const QString folder = GUI::GetExistingDirectory(this, tr("Speicherpfad auswählen"), ExportStartFolder());
    if (folder.isEmpty())
        return;
    const SCropWindowResult cropWindow =
        ShowCropWindow(findChild<QWidget *>(QStringLiteral("crop_window"), Qt::FindDirectChildrenOnly), eCROP_RESULT);
    if (cropWindow.iResult != 0)
        return;
    const SCropData *crop =
        (cropWindow.data.bCrop || !cropWindow.data.strText.isEmpty()) ? &cropWindow.data : nullptr;

    // 4., 5.
    CountUsage("m_iWebAnimCreated", 1);
    HDRProgressThread scope(1, 0);
    ProgressRegisterStep(kProgressStepExport, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"));

    // 6. A new folder per export, named by the time (a second export in the
    // same second writes over the first).
    const QDateTime now = ExportNow();
    const QString outputFolder = folder + QLatin1Char('/') + ExportStampedName(QStringLiteral("_html_"), now);
    const QString imageFolder = outputFolder + QStringLiteral("/ImageSequence");
    QDir().mkpath(imageFolder);

    // 7. The whole frame, scaled down to the page's size.
    for (int n = 0; n < kWipeFrameCount; ++n)
    {
        ComposeWipeFrame(n, original, edited, width, height, composed.as<uint16_t>());
        MP_MT_Resize(frameSize.width(), frameSize.height(), frameSize.width(), width, height, 0.0f, 0.0f,
                     (float)width, (float)height, composed.as<uint16_t>(), frame.as<uint16_t>());
        WriteResultImage(imageFolder + QLatin1Char('/') + FrameName(n), frame.as<uint16_t>(), quality, false,
                         nullptr, frameSize.width(), frameSize.height(), QString(), crop);
        ProgressMessage(kProgressStepExport, (float)(n + 1) / kWipeFrameCount * kFramesShare);
    }

    // 8., 9. The page; the browser is started only for a complete page.
    const STitleParts program = ProgramTitleParts(QString());
    SWebPageTexts texts;
    texts.pageTitle = QStringLiteral("%1 %2 - %3").arg(program.productName, program.edition, program.version);
    texts.heading = ExportCaption(title, author);
    texts.dateText = now.date().toString();
    texts.timeText = now.time().toString();
    texts.createdWith = tr("Erstellt mit");
    texts.homepage = homepageUrl();
    const QString pagePath = outputFolder + QStringLiteral("/Web.html");
    QSaveFile page(pagePath);
    const QByteArray text = BuildWebPage(texts);
    const bool written = page.open(QIODevice::WriteOnly) && page.write(text) == text.size() && page.commit();
    ProgressMessage(kProgressStepExport, 1.0f);
    if (written)
        (void)OpenUrl(QUrl::fromLocalFile(pagePath));
    else
        ReportSaveFileError(pagePath);
}
