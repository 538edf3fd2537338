// The subtitle as the result writer receives it: white text laid out for
// the whole picture, at the bottom or the top, nothing for an empty text or
// an unknown size; and the translucent box the label's preview adds.
#include "tools/crop/CropWindow.h"

#include "tools/crop/CropLabel.h"

#include "model/imagefiles/CropData.h"

#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>

namespace CropSubtitle_test
{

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

// The subtitle drawn by the label's routine over an opaque black 600 x 400
// picture, all of it the rectangle.
QImage DrawnPreview(const SCropData &data, bool preview)
{
    QImage image(600, 400, QImage::Format_ARGB32);
    image.fill(0xFF000000u);
    SClampedRect rect;
    rect.SetHorizontalLimits({0, 600});
    rect.SetVerticalLimits({0, 400});
    rect.Set(0, 0, 600, 400);
    QPainter painter(&image);
    CCropLabel::DrawSubtitle(painter, rect, data, preview);
    return image;
}

TEST(CropSubtitle, PreviewBoxDarkensAroundTheText)
{
    testsupport::EnsureGuiApplication();
    SCropData data = Caption("Hallo Welt", 1, true);
    data.bTextBackground = true;
    const QImage image = DrawnPreview(data, true);

    QRect drawn, glyphs;
    int box = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == 0xFF000000u)
                continue;
            drawn |= QRect(x, y, 1, 1);
            if (p == 0xFFFFFFFFu)
                glyphs |= QRect(x, y, 1, 1);
            box += p == qRgba(32, 32, 32, 255);
            // Only the box's grey, the glyphs' white and their edges in
            // between: opaque and neutral.
            ASSERT_EQ(qAlpha(p), 255);
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 32) << x << ", " << y;
        }
    ASSERT_FALSE(glyphs.isEmpty()) << "opaque white glyphs";
    // The box is a rectangle of (32, 32, 32) reaching past the glyphs on
    // every side and filling most of its area.
    EXPECT_EQ(image.pixel(drawn.topLeft()), qRgba(32, 32, 32, 255));
    EXPECT_EQ(image.pixel(drawn.bottomRight()), qRgba(32, 32, 32, 255));
    EXPECT_TRUE(drawn.contains(glyphs));
    EXPECT_LT(drawn.left(), glyphs.left());
    EXPECT_GT(drawn.right(), glyphs.right());
    EXPECT_GT(box, drawn.width() * drawn.height() / 2);
    EXPECT_LE(drawn.bottom(), 399);

    // Without the preview flag, the background or a text: no box.
    SCropData plainData = data;
    plainData.bTextBackground = false;
    const QImage plain = DrawnPreview(plainData, true);
    EXPECT_EQ(DrawnPreview(data, false), plain) << "the saved result";
    EXPECT_EQ(DrawnPreview(plainData, false), plain);
    SCropData empty = data;
    empty.strText.clear();
    QImage black(600, 400, QImage::Format_ARGB32);
    black.fill(0xFF000000u);
    EXPECT_EQ(DrawnPreview(empty, true), black) << "empty text";
}

} // namespace CropSubtitle_test
