// How the main window takes requests to open files: the start message of the
// first start and of later starts, drops onto the window and the open
// actions. What a message names is decided by ParseStartMessage; this file
// acts on it, refuses while a batch run or a calculation is going on, and
// keeps the program in filter plug-in mode once a plug-in handed it an image.
#include "mainwindow/HDRMainWindow.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressService.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"
#include "mainwindow/StartMessage.h"
#include "model/LoadRescale.h"

#include <QDialog>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <iostream>

namespace
{
const QLatin1String kAutoRawDevOnImportKey("automatics/m_pAutoRawDevOnImportCheckBox");

bool MessageLogging() { return MP_UI_GetDebugLevel() > 0; }

void Log(const QString &text)
{
    if (MessageLogging())
        std::cout << text.toStdString() << std::endl;
}

QString Dashes() { return QString(63, QLatin1Char('-')); }

bool IsProjectPath(const QString &path)
{
    return path.endsWith(QLatin1String(".vornelProject")) || path.endsWith(QLatin1String(".lumbraProject"));
}

QString OkBoxStyle()
{
    return MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                          : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
}

// One interpretation changes the engine's RAW development mode, switches
// the confirm dialogs off for the first start (which has no work to lose)
// and may uncheck the RAW development window's groups; all of it is set back
// when the interpretation ends, however it ends. A later start keeps the
// question, so that an edited picture is not replaced without asking.
class CInterpretationScope
{
public:
    CInterpretationScope(IRAWDevelopmentWindow *window, bool firstStart)
        : m_pWindow(window), m_iRawDevelopmentMode(MP_UI_GetRawDevelopmentMode()),
          m_iConfirmDialogs(MP_UI_GetConfirmDialogs())
    {
        if (firstStart)
            MP_UI_SetConfirmDialogs(0);
    }
    ~CInterpretationScope()
    {
        if (m_bRestoreGroups && m_pWindow)
            m_pWindow->RestoreGroupStates();
        MP_UI_SetConfirmDialogs(m_iConfirmDialogs);
        MP_UI_SetRawDevelopmentMode(m_iRawDevelopmentMode);
    }
    CInterpretationScope(const CInterpretationScope &) = delete;
    CInterpretationScope &operator=(const CInterpretationScope &) = delete;

    // The groups were saved and then cleared: they come back at the end.
    void RestoreGroupsAtEnd() { m_bRestoreGroups = true; }

private:
    IRAWDevelopmentWindow *m_pWindow;
    const int m_iRawDevelopmentMode;
    const int m_iConfirmDialogs;
    bool m_bRestoreGroups = false;
};
} // namespace

void HDRMainWindow::receiveMessage(const QString &text)
{
    std::cout << "Message received: " << text.toStdString() << std::endl;
    RunGuarded("HDRMainWindow::receiveMessage", [&] { InterpretReceivedMessage(text, false); });
}

void HDRMainWindow::ShowLoadRefusal(const QString &text)
{
    HDRMessageBox box(this, QMessageBox::Information, tr("Ladevorgang abgelehnt"), text, QString(), tr("Ok"));
    box.setStyleSheet(OkBoxStyle());
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    RunDialog(box);
}

void HDRMainWindow::ActivateForLoad()
{
    activateWindow();
    raise();
    // A load ends the start screen: it is not shown any more.
    m_iWelcomeShown = 1;
}

void HDRMainWindow::InterpretReceivedMessage(const QString &message, bool firstStart)
{
    m_ReceivedMessages.push_back({message, firstStart});
    // 1.
    const double start = MP_TimerTicks();
    // 2. to 4. Refused requests are dropped, not queued.
    if (m_pBatchWindow && m_pBatchWindow->isVisible())
    {
        ShowLoadRefusal(tr("Der Ladevorgang konnte nicht während des Batch ausgeführt werden."));
        return;
    }
    if (ProgressScopeActive())
    {
        ShowLoadRefusal(tr("Während einer Berechnung können keine neue Bilddaten geladen werden."));
        return;
    }
    if (IsFilterMode())
    {
        ShowFilterPluginModeInfo(1);
        return;
    }
    // 5. to 7.
    InterpretMessageText(message, firstStart);
    // 8.
    if (MessageLogging())
        std::cout << "InterpretReceivedMessage: " << static_cast<long long>(MP_TimerElapsedMs(start)) << " ms"
                  << std::endl;
}

void HDRMainWindow::InterpretMessageText(const QString &message, bool firstStart)
{
    // 5. While confirm dialogs are off, the reset before a load discards
    // unsaved changes without asking.
    auto *rawWindow = dynamic_cast<IRAWDevelopmentWindow *>(m_pRAWDevelopmentWindow);
    CInterpretationScope scope(rawWindow, firstStart);
    if (message.isEmpty())
        return;

    // 6.1., 6.2.
    const bool autoRawDevelopment = IOptions::Get().Bool(kAutoRawDevOnImportKey);
    const bool keepGroups = !autoRawDevelopment && rawWindow;
    if (keepGroups)
        rawWindow->SaveGroupStates();
    const SStartMessage parsed = ParseStartMessage(message);
    if (parsed.rawDevelopment || autoRawDevelopment)
        MP_UI_SetRawDevelopmentMode(1);
    else
    {
        MP_UI_SetRawDevelopmentMode(0);
        if (rawWindow)
            rawWindow->ClearGroupStates();
    }
    // 6.8. The groups cleared for a plain load come back at the end.
    if (keepGroups && !parsed.rawDevelopment)
        scope.RestoreGroupsAtEnd();
    // 6.3.
    Log(parsed.message);

    // 6.4.
    QString remaining = parsed.message;
    if (parsed.kind == SStartMessage::EKind::eProject)
    {
        MP_UI_SetConfirmDialogs(1);
        Log(QStringLiteral("OpenProject: ") + parsed.path);
        ActivateForLoad();
        openProject(parsed.path);
        remaining.clear();
    }
    // 6.5.
    Log(QStringLiteral("Command Line Load:") + remaining);
    Log(QStringLiteral("Command Line Lower:") + remaining.toLower());

    switch (parsed.kind)
    {
    case SStartMessage::EKind::eHandOver:
        // 6.6.
        InterpretHandOver(parsed.path, firstStart, keepGroups);
        break;
    case SStartMessage::EKind::eImage:
        // 6.7.1.
        ActivateForLoad();
        loadImage(parsed.path, true);
        if (parsed.extension == QLatin1String(".ppm") || parsed.extension == QLatin1String(".pfm"))
            CountUsage("m_iImagesFromPlugin", 1);
        break;
    case SStartMessage::EKind::eImageSeries:
        // 6.7.2. The series is prepared with the user's own groups.
        if (keepGroups)
            rawWindow->RestoreGroupStates();
        ActivateForLoad();
        loadExposureLatitude(parsed.images, true);
        break;
    case SStartMessage::EKind::eProject:
    case SStartMessage::EKind::eNothing:
        break;
    }
}

void HDRMainWindow::InterpretHandOver(const QString &path, bool firstStart, bool restoreGroups)
{
    // 6.6.1.
    Log(Dashes());
    Log(QStringLiteral("Open .lif File: ") + path);
    // 6.6.2. The handed-over image is prepared with the user's own groups.
    if (restoreGroups)
        if (auto *rawWindow = dynamic_cast<IRAWDevelopmentWindow *>(m_pRAWDevelopmentWindow))
            rawWindow->RestoreGroupStates();
    // 6.6.3.
    const SHandOver handOver = ReadHandOverFile(path);
    if (handOver.invalidToken)
        Log(QStringLiteral("Invalid token found"));
    // Always reported: a hand-over file that names paths is not ours.
    for (const QString &name : handOver.skippedImages)
        std::cout << "HDRMainWindow::InterpretHandOver(): image name skipped (not a plain file name): "
                  << name.toStdString() << std::endl;
    // 6.6.4.
    Log(QStringLiteral("SourceApplication: ") + handOver.sourceApplication);
    Log(QStringLiteral("ImageCount: ") + QString::number(handOver.imageCount));
    Log(QStringLiteral("ImportPath: ") + handOver.importPath);
    Log(QStringLiteral("ExportPath: ") + handOver.exportPath);
    Log(QStringLiteral("SourcePath: ") + handOver.sourcePath);
    Log(QStringLiteral("PluginType: ") + handOver.pluginType);
    Log(QStringLiteral("ExportFile: ") + handOver.exportImage);
    for (int i = 0; i < handOver.images.size(); ++i)
        Log(QStringLiteral("Path of Image %1: %2").arg(i).arg(handOver.images[i]));
    Log(Dashes());
    activateWindow();
    raise();
    // 6.6.5. Filter plug-in mode is entered only by the first start: a
    // running program keeps its own document.
    const bool filter = handOver.pluginType == QLatin1String("FILTER");
    if (filter && !firstStart)
    {
        ShowFilterPluginModeInfo(4);
        return;
    }
    // 6.6.6. The question comes before the hand-over's paths replace the
    // open work's.
    CReplaceWorkScope replace(*this);
    if (!AskBeforeReplacingWork())
        return;
    m_iWelcomeShown = 1;
    CountUsage("m_iLIFImports", 1);
    CountUsage("m_iLIFImagesLoaded", static_cast<int>(handOver.images.size()));
    m_strPluginType = handOver.pluginType;
    loadExposureLatitude(handOver.images, true);
    m_strLifSourcePath = handOver.sourcePath;
    m_strExportImage = handOver.exportImage;
    m_strImportPath = handOver.importPath;
    m_strExportPath = handOver.exportPath;
    SetImportApplication(handOver.sourceApplication, handOver.pluginType);
    UpdateWindowTitle();
}

void HDRMainWindow::dropEvent(QDropEvent *event)
{
    RunGuarded("HDRMainWindow::dropEvent", [&] {
        // 1.
        if (IsFilterMode())
        {
            event->ignore();
            ShowFilterPluginModeInfo(1);
            return;
        }
        // 2.
        const QMimeData *data = event->mimeData();
        if (!data || !data->hasUrls())
            return;
        event->acceptProposedAction();
        activateWindow();
        raise();
        const QList<QUrl> urls = data->urls();
        // 4., 5.
        if (urls.size() > 1)
        {
            HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Bitte nur eine Datei einladen."),
                              QString(), tr("Ok"));
            box.setStyleSheet(OkBoxStyle());
            RunDialog(box);
            return;
        }
        if (urls.isEmpty())
            return;
        // 3.
        const QString path = urls.first().toLocalFile();
        Log(path);
        if (IsProjectPath(path))
        {
            CountUsage("m_iDragDropLoadProject", 1);
            openProject(path);
        }
        else if (path.endsWith(QLatin1String(".praddon")))
            ImportAddon(path);
        else if (path.endsWith(QLatin1String(".lif")))
            InterpretReceivedMessage(path, false);
        else if (QFileInfo(path).isDir())
        {
            CountUsage("m_iDragDropLoadFolder", 1);
            if (m_pBatchWindow && m_pfnSetBatchSourceFolder)
                m_pfnSetBatchSourceFolder(m_pBatchWindow, path);
            // After the drop has ended: the browser runs modally.
            QTimer::singleShot(10, this, &HDRMainWindow::exposureSeriesBrowse);
        }
        else
        {
            CountUsage("m_iDragDropLoadImage", 1);
            loadImage(path, true);
        }
    });
}

void HDRMainWindow::loadImageFromAction(const QString &path, bool startNew)
{
    if (IsFilterMode())
    {
        ShowFilterPluginModeInfo(1);
        return;
    }
    loadImage(path, startNew);
}
