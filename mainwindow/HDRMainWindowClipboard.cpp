// Copying the picture the view shows to the clipboard, as the user sees it;
// an empty view leaves the clipboard alone.
#include "mainwindow/HDRMainWindow.h"

#include "mainwindow/LayoutHooks.h"
#include "model/imagefiles/ClipboardImage.h"

void HDRMainWindow::clipboardResultImage()
{
    RunSlotGuarded([this] { ::clipboardResultImage(ILayoutImageView::Of(m_pImagePreview).PictureLabel()); });
}
