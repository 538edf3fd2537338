#include "mainwindow/CropWindowSeam.h"

#include "gui/toolkit/DialogRunner.h"
#include "mainwindow/LayoutHooks.h"

#include <QDialog>

namespace
{
CropWindowShow g_cropWindowShow;
} // namespace

void SetCropWindowShow(CropWindowShow show) { g_cropWindowShow = std::move(show); }

SCropWindowResult ShowCropWindow(QWidget *cropWindow, int mode)
{
    if (g_cropWindowShow)
        return g_cropWindowShow(cropWindow, mode);
    SCropWindowResult result;
    // Without a window to ask there is nothing to choose: the whole picture.
    auto *dialog = qobject_cast<QDialog *>(cropWindow);
    // A save must not hinge on an empty stand-in box the user can only close:
    // until the crop window exists, saving keeps the whole picture.
    if (mode == 0 && dynamic_cast<CPlaceholderWindow *>(cropWindow))
        dialog = nullptr;
    if (!dialog || RunDialog(*dialog) == QDialog::Accepted)
        result.iResult = 0;
    return result;
}
