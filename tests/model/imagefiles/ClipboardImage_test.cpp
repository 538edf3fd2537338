// The clipboard copy takes the label's pixmap; an empty label keeps what the
// user had on the clipboard.
#include "model/imagefiles/ClipboardImage.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPixmap>

namespace ClipboardImage_test
{
TEST(ClipboardImage, CopiesThePixmapAndNothingWithoutOne)
{
    testsupport::EnsureGuiApplication();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("the user's text"));

    QLabel empty;
    clipboardResultImage(&empty);
    clipboardResultImage(nullptr);
    EXPECT_EQ(clipboard->text(), QStringLiteral("the user's text"));

    QLabel label;
    QPixmap pixmap(12, 7);
    pixmap.fill(Qt::red);
    label.setPixmap(pixmap);
    clipboardResultImage(&label);
    const QImage copied = clipboard->image();
    EXPECT_EQ(copied.size(), QSize(12, 7));
    EXPECT_EQ(copied.pixelColor(3, 3), QColor(Qt::red));
}

} // namespace ClipboardImage_test
