// Copying the picture the view shows to the clipboard, as the user sees it;
// an empty view leaves the clipboard alone. Either way the user is told, as
// nothing else shows whether the copy happened.
#include "mainwindow/HDRMainWindow.h"

#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/MessageBox.h"
#include "mainwindow/LayoutHooks.h"
#include "model/imagefiles/ClipboardImage.h"

void HDRMainWindow::clipboardResultImage()
{
    RunSlotGuarded([this] {
        const bool copied = ::clipboardResultImage(ILayoutImageView::Of(m_pImagePreview).PictureLabel());
        const QString text = copied ? tr("Das Ergebnisbild wurde in die Zwischenablage kopiert.")
                                    : tr("Es wird kein Bild angezeigt, das kopiert werden könnte.");
        HDRMessageBox box(this, QMessageBox::Information, tr("Zwischenablage"), text, QString(), tr("Ok"));
        RunDialog(box);
    });
}
