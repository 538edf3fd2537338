#include "app/program/ProgramDocks.h"

#include "mainwindow/MainWindowDocks.h"
#include "docks/compare/CompareDockWidget.h"
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "docks/viewers/PanoramaView.h"
#include "docks/viewers/SequencePlayer.h"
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
QDialog *CreateSequencePlayer(QWidget *mainWindow) { return new CSequencePlayer(mainWindow); }
QDialog *CreatePanoramaView(QWidget *mainWindow) { return new HDRPanoramaView(mainWindow); }
} // namespace

void RegisterProgramDocks()
{
    // The post-processing dock's parameter pages make their pickers through
    // the toolkit's seam.
    SetPositionPickerMaker(&MakeHDRPositionPicker);
    RegisterMainWindowDock({"m_pHDROperatorDock", Qt::RightDockWidgetArea, &CreateHDROperatorDock});
    RegisterMainWindowDock({"m_pPostProcessingDockWidget", Qt::RightDockWidgetArea, &CreatePostProcessingDock});
    RegisterMainWindowDock({"compare_window", Qt::LeftDockWidgetArea, &CreateCompareDock});
    RegisterMainWindowDialog({"sequencePlayer", &CreateSequencePlayer});
    RegisterMainWindowDialog({"panoramaView", &CreatePanoramaView});
}
