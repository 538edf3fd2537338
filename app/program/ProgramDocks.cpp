#include "app/program/ProgramDocks.h"

#include "mainwindow/MainWindowDocks.h"
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include <QCoreApplication>

namespace
{
QDockWidget *CreateHDROperatorDock(QWidget *mainWindow)
{
    return new HDROperatorDockWidget(QCoreApplication::translate("HDRMainWindow", "HDR Algorithmen"), mainWindow);
}
} // namespace

void RegisterProgramDocks()
{
    RegisterMainWindowDock({"m_pHDROperatorDock", Qt::RightDockWidgetArea, &CreateHDROperatorDock});
    RegisterMainWindowDock({"m_pPostProcessingDock", Qt::RightDockWidgetArea, &CreatePostProcessingDock});
}
