#include "app/program/ProgramDocks.h"

#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"
#include "docks/hdroperator/HDROperatorDockWidget.h"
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
} // namespace

void RegisterProgramDocks()
{
    // The post-processing dock's parameter pages make their pickers through
    // the toolkit's seam.
    SetPositionPickerMaker(&MakeHDRPositionPicker);
    RegisterMainWindowDock({"m_pHDROperatorDock", Qt::RightDockWidgetArea, &CreateHDROperatorDock});
    RegisterMainWindowDock({"m_pPostProcessingDockWidget", Qt::RightDockWidgetArea, &CreatePostProcessingDock});
}
