// A video turned into an image series: a one-time warning, the video, the
// image preparation, the frame format, ffmpeg writing one numbered image per
// frame beside the video, the thinning of the frames, and the load of the
// chosen frames through the series' load road (the last frame first, so the
// series holds it).
#include "mainwindow/HDRMainWindow.h"

#include "app/desktop/DesktopFunctions.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/style/StyleSheets.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/DialogSettings.h"
#include "mainwindow/VideoImport.h"
#include "model/LoadRescale.h"
#include "platform/ExternalProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include <iostream>
#include <vector>

namespace
{
constexpr int kVideoImportStep = 1;
// The boxes' buttons are wide enough for their longest texts.
constexpr int kWideButtons = 220;
constexpr int kStepButtons = 120;
// The window waits for the tool; a tool that hangs must not hold it for ever.
// An hour covers the longest clips anyone turns into single frames.
constexpr int kVideoToolTimeoutMs = 60 * 60 * 1000;

// The boxes' texts belong to the exposure series' translations.
const char *const kVideoImportContext = "CExposureSeries";
QString VideoImportText(const char *key) { return QCoreApplication::translate(kVideoImportContext, key); }

const char *const kVideoImportCancel = QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen");

// The frame formats by button of the format box: the file ending and the
// folder suffix share the name.
const char *const kFormatButtons[] = {QT_TRANSLATE_NOOP("CExposureSeries", "JPG"),
                                      QT_TRANSLATE_NOOP("CExposureSeries", "BMP"),
                                      QT_TRANSLATE_NOOP("CExposureSeries", "PNG")};
const char *const kFormats[] = {"jpg", "bmp", "png"};

const char *const kStepChoices[] = {QT_TRANSLATE_NOOP("CExposureSeries", "Jedes Bild"),
                                    QT_TRANSLATE_NOOP("CExposureSeries", "Jedes 2-te Bild"),
                                    QT_TRANSLATE_NOOP("CExposureSeries", "Jedes 5-te Bild"),
                                    QT_TRANSLATE_NOOP("CExposureSeries", "Jedes 10-te Bild"),
                                    QT_TRANSLATE_NOOP("CExposureSeries", "Jedes 30-te Bild"),
                                    QT_TRANSLATE_NOOP("CExposureSeries", "Jedes 50-te Bild")};
const int kSteps[] = {1, 2, 5, 10, 30, 50};

// What a box answered.
constexpr int kAnswerCancel = -1;
constexpr int kAnswerOther = -2;
} // namespace

void HDRMainWindow::loadVideoExposureLatitudeFromAction() { loadVideoExposureLatitudeFromAction(true); }

int HDRMainWindow::AskVideoImportQuestion(int icon, const char *text, const QString &informative,
                                          const char *const *choices, int choiceCount, int buttonWidth,
                                          bool choicesReject) const
{
    QMessageBox box(const_cast<HDRMainWindow *>(this));
    box.setIcon(QMessageBox::Icon(icon));
    const QMessageBox::ButtonRole choiceRole = choicesReject ? QMessageBox::RejectRole : QMessageBox::ActionRole;
    box.setText(VideoImportText(text));
    box.setInformativeText(informative);
    std::vector<QPushButton *> buttons;
    for (int i = 0; i < choiceCount; ++i)
        buttons.push_back(box.addButton(VideoImportText(choices[i]), choiceRole));
    QPushButton *cancel = box.addButton(VideoImportText(kVideoImportCancel), QMessageBox::RejectRole);
    SetGreenGradientButtonStyle(buttons.front());
    SetRedGradientButtonStyle(cancel);
    box.setStyleSheet(ReplaceStyleTokens(QuestionBoxSheet(buttonWidth)));
    RunDialog(box);
    if (box.clickedButton() == cancel)
        return kAnswerCancel;
    for (int i = 0; i < choiceCount; ++i)
        if (box.clickedButton() == buttons[size_t(i)])
            return i;
    return kAnswerOther;
}

QString HDRMainWindow::AskVideoPath()
{
    const QString singlePath = IOptions::Get().singlePath();
    QString folder = LoadLastDialogSetting(kLastDialogPathKey);
    if (!singlePath.isEmpty())
        folder = singlePath;
    if (folder.isEmpty())
        folder = GetMoviesLocation();
    QString filter = LoadLastVideoFileFilter();
    const QString path =
        GUI::GetOpenFileName(this, tr("Video in Bildsequenz umwandeln"), folder, m_strVideoOpenFilter, &filter);
    StoreLastVideoFileFilter(filter);
    RememberDialogFolder(path, singlePath);
    return path;
}

void HDRMainWindow::ShowVideoImportFailure(const QString &text)
{
    HDRMessageBox box(this, QMessageBox::Warning, tr("Video in Bildsequenz umwandeln"), text, QString(), tr("Ok"));
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                                     : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    RunDialog(box);
}

QStringList HDRMainWindow::ExtractVideoFrames(const QString &videoPath, const SVideoFrameNames &names,
                                              const QString &format)
{
    HDRProgressThread scope(1, 0);
    ProgressRegisterStep(kVideoImportStep, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Video in Bildsequenz umwandeln"));
    ProgressMessage(kVideoImportStep, 0.0f);
    QDir().mkpath(names.folder);
    ProgressMessage(kVideoImportStep, 0.02f);
    // The tool's exit code says little (it fails on the last, partial frame
    // of some files): the images it left decide what is loaded.
    const int exitCode = platform::RunProgramAndWait(
        VideoToolPath(),
        {QStringLiteral("-i"), videoPath, QStringLiteral("-q:v"), QStringLiteral("2"), names.pattern},
        kVideoToolTimeoutMs);
    if (MP_UI_GetDebugLevel() > 0)
        std::cout << "HDRMainWindow::loadVideoExposureLatitudeFromAction(): ffmpeg exit code " << exitCode
                  << std::endl;
    ProgressMessage(kVideoImportStep, 0.9f);
    QStringList frames;
    const QDir folder(names.folder);
    for (const QString &file :
         folder.entryList({QStringLiteral("*.") + format}, QDir::Files, QDir::Name))
        frames << names.folder + file;
    ProgressMessage(kVideoImportStep, 1.0f);
    return frames;
}

void HDRMainWindow::loadVideoExposureLatitudeFromAction(bool startNew)
{
    RunSlotGuarded([&] {
        if (IsFilterMode())
        {
            ShowFilterPluginModeInfo(1);
            return;
        }
        // Without the tool nothing can be extracted: say so before any
        // question rather than open an unrelated dialog at the end.
        if (!platform::IsRunnableProgram(VideoToolPath()))
        {
            ShowVideoImportFailure(tr("Das Programm ffmpeg wurde nicht gefunden. Bitte installieren Sie ffmpeg."));
            return;
        }
        // 1. The warning until it was accepted once; closing it otherwise
        // goes on and keeps it for the next import.
        if (VideoImportWarningPending())
        {
            static const char *const accept[] = {QT_TRANSLATE_NOOP("CExposureSeries", "Akzeptieren")};
            const int answer = AskVideoImportQuestion(
                QMessageBox::Warning, QT_TRANSLATE_NOOP("CExposureSeries", "Video in Bildsequenz umwandeln"),
                VideoImportText(QT_TRANSLATE_NOOP("CExposureSeries", "Video als Sequenz einladen Warnungen")), accept, 1,
                kWideButtons, true);
            if (answer == kAnswerCancel)
                return;
            if (answer == 0)
                SetVideoImportWarningPending(false);
        }
        // 2.
        const QString videoPath = AskVideoPath();
        if (videoPath.isEmpty())
            return;
        // 3.
        static const char *const preparation[] = {QT_TRANSLATE_NOOP("CExposureSeries", "ohne Bildvorbereitung"),
                                                  QT_TRANSLATE_NOOP("CExposureSeries", "mit Bildvorbereitung")};
        const int prepare = AskVideoImportQuestion(
            QMessageBox::Question, QT_TRANSLATE_NOOP("CExposureSeries", "Bildvorbereitung anzeigen"),
            VideoImportText(QT_TRANSLATE_NOOP("CExposureSeries", "Wollen Sie die Bildvorbeitung öffnen?")), preparation,
            2, kWideButtons, false);
        if (prepare == kAnswerCancel)
            return;
        if (prepare == 1)
            rawDevelopmentActionClicked();
        // 4. Any other way of closing takes JPG.
        const int formatChoice = AskVideoImportQuestion(
            QMessageBox::Question, QT_TRANSLATE_NOOP("CExposureSeries", "Bildformat wählen"),
            VideoImportText(QT_TRANSLATE_NOOP("CExposureSeries",
                                         "In welchem Bildformat möchten Sie die Bildsequenz erzeugen?")),
            kFormatButtons, 3, kWideButtons, false);
        if (formatChoice == kAnswerCancel)
            return;
        const QString format = QString::fromLatin1(kFormats[formatChoice < 0 ? 0 : formatChoice]);
        // 5.
        const SVideoFrameNames names = VideoFrameNames(videoPath, format);
        const QStringList frames = ExtractVideoFrames(videoPath, names, format);
        if (frames.isEmpty())
        {
            ShowVideoImportFailure(tr("Aus dem Video konnten keine Bilder erzeugt werden."));
            return;
        }
        // 6. Any other way of closing takes every frame; the frames stay on
        // disk after a cancel.
        // The translations say how many pictures the video gave.
        const QString question = QCoreApplication::translate(
            kVideoImportContext,
            QT_TRANSLATE_N_NOOP("CExposureSeries", "Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?"),
            nullptr, static_cast<int>(frames.size()));
        const int stepChoice =
            AskVideoImportQuestion(QMessageBox::Question,
                                   QT_TRANSLATE_NOOP("CExposureSeries", "Bildsequenz aus Video direkt einladen?"),
                                   question, kStepChoices, 6, kStepButtons, false);
        if (stepChoice == kAnswerCancel)
            return;
        // 7. to 9.
        loadExposureLatitude(SelectVideoFrames(frames, kSteps[stepChoice < 0 ? 0 : stepChoice]), startNew);
    });
}
