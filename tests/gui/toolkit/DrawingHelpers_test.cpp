// The overlay primitives drawn onto small images (where the shadow and the
// shape land), the colour arithmetic, the wheel and grey generators
// (including images they must refuse) and the style's colours.
#include "gui/toolkit/DrawingHelpers.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cmath>

namespace DrawingHelpers_test
{
namespace
{
class DrawingHelpers : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
};

const QRgb kWhite = 0xFFFFFFFFu;
const QRgb kRed = 0xFFFF0000u;
const QRgb kShadow = 0xFF000000u | kShadowColor;

QImage WhiteImage(int size = 24)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(kWhite);
    return image;
}

// The bounding box of the pixels of one colour.
QRect PixelsOf(const QImage &image, QRgb color)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

template <class Draw>
QImage Drawn(Draw draw, int size = 24)
{
    QImage image = WhiteImage(size);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(kRed), 1));
    draw(painter);
    return image;
}

// Answers no colour for any token.
class CStyleWithoutColours : public testsupport::CFakeMainWindowServices
{
public:
    QString ReplaceStyleTokens(const QString &) override { return QStringLiteral("none"); }
};
} // namespace

TEST_F(DrawingHelpers, ShadowedCircleSitsOnePixelDownRight)
{
    const QImage plain = Drawn([](QPainter &p) { DrawCircle(p, QPoint(10, 10), 5); });
    const QImage image = Drawn([](QPainter &p) { DrawCircleShadowed(p, QPoint(10, 10), 5, 0); });
    // The circle of the inclusive square 5..15, drawn over its shadow of the
    // square 6..16 (which shows past it on the right and bottom).
    const QRect circle = PixelsOf(plain, kRed);
    EXPECT_EQ(circle.topLeft(), QPoint(5, 5));
    EXPECT_EQ(PixelsOf(image, kRed), circle);
    const QRect shadow = PixelsOf(image, kShadow);
    EXPECT_EQ(shadow.bottomRight(), circle.bottomRight() + QPoint(1, 1));
    EXPECT_GE(shadow.left(), 6);
    EXPECT_GE(shadow.top(), 6);
    // Nothing for radius 0; the painter keeps its pen.
    const QImage none = Drawn([](QPainter &p) {
        DrawCircleShadowed(p, QPoint(10, 10), 0, 3);
        EXPECT_EQ(p.pen().color(), QColor(kRed));
    });
    EXPECT_EQ(PixelsOf(none, kShadow), QRect());
    EXPECT_EQ(PixelsOf(none, kRed), QRect());
}

TEST_F(DrawingHelpers, CrossAndPlusRoundTheirCentre)
{
    const QImage cross = Drawn([](QPainter &p) { DrawCrossF(p, QPointF(10.4, 10.6), 4.0f); });
    // Centre (10, 11): lines (8, 9)-(12, 13) and (8, 13)-(12, 9).
    for (const QPoint end : {QPoint(8, 9), QPoint(12, 13), QPoint(8, 13), QPoint(12, 9), QPoint(10, 11)})
        EXPECT_EQ(cross.pixel(end), kRed) << end.x() << "," << end.y();
    EXPECT_EQ(PixelsOf(cross, kRed), QRect(QPoint(8, 9), QPoint(12, 13)));

    const QImage plus = Drawn([](QPainter &p) { DrawPlusShadowed(p, QPointF(10.4, 10.6), 4.0f, 0); });
    EXPECT_EQ(PixelsOf(plus, kRed), QRect(QPoint(8, 9), QPoint(12, 13)));
    EXPECT_EQ(plus.pixel(8, 9), kWhite); // a plus, not a cross
    EXPECT_EQ(PixelsOf(plus, kShadow).bottomRight(), QPoint(13, 14));
}

TEST_F(DrawingHelpers, FramesStayInsideTheirRectangle)
{
    const QImage frame = Drawn([](QPainter &p) { DrawRectFrame(p, QRect(2, 3, 10, 6), QColor(kRed)); });
    EXPECT_EQ(PixelsOf(frame, kRed), QRect(2, 3, 10, 6));
    EXPECT_EQ(frame.pixel(5, 5), kWhite); // only the outline

    // An invalid rectangle draws nothing and leaves the painter as it was.
    const QImage none = Drawn([](QPainter &p) {
        DrawRectFrame(p, QRect(QPoint(10, 3), QPoint(2, 8)), Qt::blue);
        DrawTwoToneFrame(p, QRect(QPoint(10, 3), QPoint(2, 8)), Qt::blue, Qt::blue);
        EXPECT_EQ(p.pen().color(), QColor(kRed));
    });
    EXPECT_EQ(PixelsOf(none, kRed), QRect());
    EXPECT_EQ(none.pixel(5, 5), kWhite);

    const QImage twoTone = Drawn([](QPainter &p) { DrawTwoToneFrame(p, QRect(2, 2, 8, 8), Qt::green, Qt::black); });
    const QRgb dark = 0xFF000000u;
    const QRgb light = 0xFF00FF00u;
    EXPECT_EQ(twoTone.pixel(9, 5), dark);  // right edge
    EXPECT_EQ(twoTone.pixel(5, 9), dark);  // bottom edge
    EXPECT_EQ(twoTone.pixel(5, 2), light); // top edge
    EXPECT_EQ(twoTone.pixel(2, 5), light); // left edge
    EXPECT_EQ(twoTone.pixel(9, 2), light); // the light edges are drawn last
    EXPECT_EQ(twoTone.pixel(5, 5), kWhite);
}

TEST_F(DrawingHelpers, ColourArithmetic)
{
    EXPECT_EQ(LerpColor(Qt::black, Qt::white, 0.5f), QColor(128, 128, 128, 255));
    // Kept between the two colours beyond 0..1.
    EXPECT_EQ(LerpColor(QColor(10, 20, 30), QColor(20, 40, 60), 2.0f), QColor(20, 40, 60));
    EXPECT_EQ(PingPongColor(QColor(10, 20, 30), QColor(200, 100, 0), 1.0f), QColor(10, 20, 30));
    EXPECT_EQ(PingPongColor(QColor(10, 20, 30), QColor(200, 100, 0), 0.5f), QColor(200, 100, 0));
    EXPECT_EQ(ColorDistance(QColor(10, 200, 30), QColor(20, 180, 30, 0)), 30);

    const QColor bright = NormalizeColorBrightness(QColor::fromRgbF(0.25f, 0.5f, 0.125f));
    EXPECT_NEAR(bright.redF(), 0.5, 1e-4);
    EXPECT_NEAR(bright.greenF(), 1.0, 1e-4);
    EXPECT_NEAR(bright.blueF(), 0.25, 1e-4);
    EXPECT_EQ(NormalizeColorBrightness(Qt::black), QColor(Qt::black));
    const QColor hsv = QColor::fromHsv(120, 100, 50);
    EXPECT_EQ(NormalizeColorBrightness(hsv), hsv); // not an RGB colour

    QPixmap empty;
    QPixmap filled(2, 2);
    EXPECT_FALSE(IsValidPixmap(nullptr));
    EXPECT_FALSE(IsValidPixmap(&empty));
    EXPECT_TRUE(IsValidPixmap(&filled));
}

TEST_F(DrawingHelpers, ColourWheel)
{
    QImage image(100, 60, QImage::Format_ARGB32);
    // Margin 10 on 100 x 60: R = 20, so an inner radius of 25 does not fit.
    image.fill(kWhite);
    EXPECT_FALSE(CreateColorWheelImage(&image, 10, 25, 1.0f, 0.0f, 1.0f, true, true));
    EXPECT_EQ(image.pixel(0, 0), kWhite);

    ASSERT_TRUE(CreateColorWheelImage(&image, 10, 0, 1.0f, 0.0f, 1.0f, true, true));
    EXPECT_EQ(image.pixel(0, 0), 0xFF000000u);                        // cleared, opaque
    EXPECT_EQ(QColor(image.pixel(50, 30)), QColor(Qt::white));        // centre: no saturation
    EXPECT_EQ(QColor(image.pixel(50, 10)).hsvHue(), 0);               // red at the top
    EXPECT_NEAR(QColor(image.pixel(50, 50)).hsvHue(), 180, 1);         // cyan at the bottom
    EXPECT_NEAR(QColor(image.pixel(30, 30)).hsvHue(), 270, 1);         // blue side on the left
    EXPECT_EQ(QColor(image.pixel(50, 10)).hsvSaturation(), 255);      // full at the rim
    EXPECT_EQ(image.pixel(50, 9), 0xFF000000u);                        // outside R untouched

    // Not cleared and not opaque: only the ring is written.
    QImage clear(40, 40, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    ASSERT_TRUE(CreateColorWheelImage(&clear, 0, 0, 1.0f, 1.0f, 1.0f, true, false));
    EXPECT_EQ(qAlpha(clear.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(clear.pixel(20, 20)), 255);
}

TEST_F(DrawingHelpers, ColourWheelRefusesImagesItWouldOverrun)
{
    // Each pixel is one 32-bit word: an 8- or 16-bit image would be written
    // past its scan lines.
    for (const QImage::Format format : {QImage::Format_Grayscale8, QImage::Format_RGB16, QImage::Format_RGB888})
    {
        QImage image(40, 40, format);
        image.fill(0);
        const QImage before = image.copy();
        EXPECT_FALSE(CreateColorWheelImage(&image, 0, 0, 1.0f, 0.0f, 1.0f, true, true)) << format;
        EXPECT_EQ(image, before) << format;
    }
    QImage null;
    EXPECT_FALSE(CreateColorWheelImage(&null, 0, 0, 1.0f, 0.0f, 1.0f, true, true));
    EXPECT_FALSE(CreateColorWheelImage(nullptr, 0, 0, 1.0f, 0.0f, 1.0f, true, true));
}

TEST_F(DrawingHelpers, GreyConversion)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(16, 32, 48, 255));
    image.setPixel(2, 1, qRgba(255, 0, 0, 7));
    ASSERT_TRUE(ToGrayscale(&image));
    EXPECT_EQ(image.pixel(0, 0), qRgba(29, 29, 29, 255)); // (176 + 512 + 240) / 32
    EXPECT_EQ(image.pixel(2, 1), qRgba(87, 87, 87, 7));   // alpha kept

    // Not four bytes per pixel: a failure, not a success, and nothing
    // changes.
    QImage grey(5, 3, QImage::Format_Grayscale8);
    grey.fill(200);
    const QImage before = grey.copy();
    EXPECT_FALSE(ToGrayscale(&grey));
    EXPECT_EQ(grey, before);
    QImage narrow(1, 2, QImage::Format_RGB16); // scan line padded to 4 bytes
    narrow.fill(0x1234);
    EXPECT_FALSE(ToGrayscale(&narrow));
    QImage null;
    EXPECT_FALSE(ToGrayscale(&null));
    EXPECT_FALSE(ToGrayscale(nullptr));
}

TEST_F(DrawingHelpers, StyleColours)
{
    // The first start's style has its background colours.
    EXPECT_NE(GetStyleBackgroundColor(), QColor(Qt::black));
    EXPECT_NE(GetStyleBackgroundLight(), GetStyleBackgroundColor());

    QWidget widget;
    widget.resize(20, 10);
    QImage image = WhiteImage(30);
    {
        QPainter painter(&image);
        DrawStyleFrame(&widget, painter);
    }
    EXPECT_NE(image.pixel(0, 0), kWhite);
    EXPECT_NE(image.pixel(19, 9), kWhite);
    EXPECT_EQ(image.pixel(5, 5), kWhite);

    CStyleWithoutColours noColours;
    EXPECT_EQ(GetStyleBackgroundColor(), QColor(Qt::black));
    EXPECT_EQ(GetStyleBackgroundLight(), QColor(Qt::black));
    QImage untouched = WhiteImage(30);
    {
        QPainter painter(&untouched);
        DrawStyleFrame(&widget, painter);
    }
    EXPECT_EQ(PixelsOf(untouched, kWhite), QRect(0, 0, 30, 30));
}

} // namespace DrawingHelpers_test
