// What the window shows of itself: its title and start page, the manual and
// the benchmark, and the application a plug-in hand-over came from.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/LinkOpener.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/PresetTilePause.h"
#include "mainwindow/ProgramTitleText.h"
#include "mainwindow/TitleComposer.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QUrl>

#include <cstdio>
#include <iostream>

namespace
{
// The number of the manual's edition in its file name.
constexpr int kManualEdition = 3;
} // namespace

void HDRMainWindow::BuildStartPageHtml() { m_sStartPageHtml = StartPageHtml(MP_UI_GetBackgroundColor()); }

void HDRMainWindow::UpdateWindowTitle()
{
    if (MP_UI_GetBatchMode() != 0)
        return;

    STitleDocument document;
    document.filterPlugin = m_strPluginType == QLatin1String("FILTER");
    document.videoLoaded = m_bVideoIsLoaded;
    document.videoPath = m_strVideoFilePath;
    document.projectPath = m_strProjectPath;
    document.projectUnsaved = saveProjectAct && saveProjectAct->isEnabled();
    if (const CExposureSeries *series = g_pCurrentExposureSeries)
    {
        document.hasSeries = true;
        document.hasMaster = series->m_pMaster != nullptr;
        if (series->m_pMaster)
            document.masterPath = series->m_pMaster->GetFilePath();
        document.exposureCount = series->ExposureCount();
    }

    STitleParts parts = ProgramTitleParts(m_sCaptionSuffix);
    parts.document = TitleDocumentPart(document);
    setWindowTitle(ComposeWindowTitle(parts));
}

void HDRMainWindow::SetImportApplication(QString application, QString pluginType)
{
    m_strImportApplication = application;
    for (QDockWidget *dock : {m_pHDROperatorDock, m_pPostProcessingDockWidget})
        if (IHandOverDock *hooks = IHandOverDock::Of(dock))
            hooks->setPluginMode(application, pluginType);
    std::cout << "Set ImportApplication: " << application.toUtf8().constData() << std::endl;
}

void HDRMainWindow::help()
{
    CountUsage("m_iHelpOpened", 1);
    const QString path = QDir::currentPath() + QStringLiteral("/help/") +
                         QStringLiteral("vornelhelp%1_%2.pdf").arg(QString::number(kManualEdition),
                                                                  RuntimeOptions::Instance().m_strLocale);
    if (MP_UI_GetDebugLevel() != 0)
        std::cout << "Öffne: " << path.toStdString() << std::endl;
    // A missing manual is not reported.
    (void)OpenUrl(QUrl::fromLocalFile(path));
}

void HDRMainWindow::benchmark()
{
    CountUsage("m_iBenchmarkOpened", 1);
    const bool postProcessing = postProcessingAct && postProcessingAct->isChecked();
    std::cout << "IsPostProcessingModeActive(): " << (postProcessing ? 1 : 0) << std::endl;
    RunSlotGuarded([this] {
        auto *window = findChild<QDialog *>(QStringLiteral("benchmark_window"), Qt::FindDirectChildrenOnly);
        if (!window)
            return;
        // The presets dock's previews would share the engine with the
        // measured frames: they wait until the window has closed.
        const CPresetTilePause tiles(postProcessingAct, m_pPresetsDockWidget);
        // The measured frames are no edit of the picture.
        const CSameDevelopmentScope sameDevelopment(*this);
        RunDialog(*window);
    });
}
