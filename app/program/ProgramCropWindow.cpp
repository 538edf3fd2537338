/*
 * Gives the main window a maker for the crop window and a function to run it.
 */
#include "app/program/ProgramCropWindow.h"

#include "mainwindow/CropWindowSeam.h"
#include "mainwindow/MainWindowDocks.h"
#include "tools/crop/CropWindow.h"

#include <QDialog>

namespace
{
QDialog *CreateCropWindow(QWidget *mainWindow)
{
    return new CCropWindow(mainWindow);
}

SCropWindowResult ShowCropWindowOf(QWidget *cropWindow, int mode)
{
    // The cast gives null for a null pointer or another kind of widget; the caller then gets a
    // default result.
    if (auto *window = qobject_cast<CCropWindow *>(cropWindow))
        return window->Show(mode);
    return SCropWindowResult();
}
} // namespace

void RegisterProgramCropWindow()
{
    // Found by the main window's row of the same object name.
    RegisterMainWindowDialog({"crop_window", &CreateCropWindow});
    SetCropWindowShow(&ShowCropWindowOf);
}
