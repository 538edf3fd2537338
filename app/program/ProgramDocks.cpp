#include "app/program/ProgramDocks.h"

#include "mainwindow/MainWindowDocks.h"
#include "docks/compare/CompareDockWidget.h"
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "tools/picker/HDRPositionPicker.h"

#include <QCoreApplication>

namespace
{
QDockWidget *CreateHDROperatorDock(QWidget *mainWindow)
{
    return new HDROperatorDockWidget(QCoreApplication::translate("HDRMainWindow", "HDR Algorithmen"), mainWindow);
}

QDockWidget *CreateCompareDock(QWidget *mainWindow) { return new CCompareDockWidget(mainWindow); }
} // namespace

void RegisterProgramDocks()
{
    // The post-processing dock's parameter pages make their pickers through
    // the toolkit's seam.
    SetPositionPickerMaker(&MakeHDRPositionPicker);
    RegisterMainWindowDock({"m_pHDROperatorDock", Qt::RightDockWidgetArea, &CreateHDROperatorDock});
    RegisterMainWindowDock({"m_pPostProcessingDockWidget", Qt::RightDockWidgetArea, &CreatePostProcessingDock});
    RegisterMainWindowDock({"compare_window", Qt::LeftDockWidgetArea, &CreateCompareDock});
}
