// The subtitle as the result writer receives it: white text laid out for
// the whole picture, at the bottom or the top, nothing for an empty text or
// an unknown size.
#include "tools/crop/CropWindow.h"

#include "model/imagefiles/CropData.h"

#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>

namespace
{
// The box around every pixel that is not black, drawn on an opaque black
// `width` x `height` picture; empty when nothing was drawn.
QRect DrawnBox(const SCropData &data, int width = 600, int height = 400)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(0xFF000000u);
    {
        QPainter painter(&image);
        CCropWindow::DrawSubtitle(painter, data);
    }
    QRect box;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((image.pixel(x, y) & 0x00FFFFFFu) != 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

SCropData Caption(const char *text, int size, bool bottom)
{
    SCropData data;
    data.strText = QString::fromUtf8(text);
    data.iTextSize = size;
    data.bTextBottom = bottom;
    return data;
}
} // namespace

TEST(CropSubtitle, PlacesTheTextAtTheChosenEdge)
{
    testsupport::EnsureGuiApplication();
    // 600 x 400: margin 400 / 20 = 20 pixels from the edge.
    const QRect bottom = DrawnBox(Caption("Hallo Welt", 1, true));
    const QRect top = DrawnBox(Caption("Hallo Welt", 1, false));
    ASSERT_FALSE(bottom.isEmpty());
    ASSERT_FALSE(top.isEmpty());
    EXPECT_LE(bottom.bottom(), 400 - 20);
    EXPECT_GT(bottom.top(), 200) << "bottom text lies in the lower half";
    EXPECT_GE(top.top(), 20);
    EXPECT_LT(top.bottom(), 200) << "top text lies in the upper half";
    EXPECT_NEAR(bottom.center().x(), 300, 10) << "centred";
    // Larger sizes draw larger text.
    const QRect small = DrawnBox(Caption("Hallo Welt", 0, true));
    const QRect large = DrawnBox(Caption("Hallo Welt", 2, true));
    EXPECT_LT(small.width(), bottom.width());
    EXPECT_LT(bottom.width(), large.width());
}

TEST(CropSubtitle, DrawsNothingWithoutTextOrSize)
{
    testsupport::EnsureGuiApplication();
    EXPECT_TRUE(DrawnBox(Caption("", 1, true)).isEmpty()) << "empty text";
    EXPECT_TRUE(DrawnBox(Caption("Text", 3, true)).isEmpty()) << "unknown size";
    EXPECT_TRUE(DrawnBox(Caption("Text", -1, true)).isEmpty()) << "unknown size";
    DrawnBox(Caption("Text", 2, true), 1, 1); // the smallest picture: a 0.05 point font, no trouble
}
