/*
 * Shows the crop window through the installed Show, or else as a plain dialog.
 */
#include "mainwindow/CropWindowSeam.h"

#include "gui/toolkit/DialogRunner.h"
#include "mainwindow/LayoutHooks.h"

#include <QDialog>

namespace
{
CropWindowShow g_cropWindowShow;
} // namespace

void SetCropWindowShow(CropWindowShow show) { g_cropWindowShow = std::move(show); }

bool CropWindowAvailable(QWidget *cropWindow)
{
    return g_cropWindowShow || cropWindow != nullptr;
}

SCropWindowResult ShowCropWindow(QWidget *cropWindow, int mode)
{
    if (g_cropWindowShow)
        return g_cropWindowShow(cropWindow, mode);
    SCropWindowResult result;
    // Without a window to ask there is nothing to choose: the whole picture.
    auto *dialog = qobject_cast<QDialog *>(cropWindow);
    // The result starts at 1, so only a dialog that was not accepted keeps that code; a widget
    // that is no QDialog counts as no window here.
    if (!dialog || RunDialog(*dialog) == QDialog::Accepted)
        result.iResult = 0;
    return result;
}
