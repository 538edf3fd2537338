// Clipboard copy of the central view's picture.
#include "model/imagefiles/ClipboardImage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>

bool clipboardResultImage(const QLabel *previewLabel)
{
    if (!previewLabel)
        return false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    const QPixmap pixmap = previewLabel->pixmap();
    // An empty view would otherwise wipe whatever the user had copied.
    if (pixmap.isNull())
        return false;
    clipboard->setPixmap(pixmap, QClipboard::Clipboard);
    return true;
}
