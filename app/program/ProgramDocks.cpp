#include "app/program/ProgramDocks.h"

#include "mainwindow/HDRMainWindow.h"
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
    auto *dock = new HDROperatorDockWidget(QCoreApplication::translate("HDRMainWindow", "HDR Algorithmen"), mainWindow);
    // Its export buttons and page background keep the sheets of the style
    // they were made in until told otherwise.
    if (auto *window = qobject_cast<HDRMainWindow *>(mainWindow))
        QObject::connect(window, &HDRMainWindow::StyleChanged, dock, [dock] {
            dock->updateStyle();
            dock->updateBackgroundStyle();
        });
    return dock;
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
