// The preview label: when the navigator is drawn, that nothing is painted
// without a picture, the colour loupe's block at the picture's borders, and
// the wheel that zooms and never scrolls.
#include "docks/imageview/PreviewLabel.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include <memory>

namespace PreviewLabel_test
{
namespace
{
// Made before any widget member.
struct SApplication
{
    SApplication() { testsupport::EnsureGuiApplication(); }
};

// A scroll area of 200 x 150 with a label of `labelSize`.
struct SArea
{
    // The label is resized after it gets its picture, so that its size can differ from the
    // picture's. With scaled contents the pixmap is stretched to the label, which is how the tests
    // imitate a zoom. The scroll area owns the label from setWidget on.
    explicit SArea(const QSize &labelSize, const QSize &picture = QSize(100, 80))
    {
        area.resize(200, 150);
        label = new _QPreviewLabel(&area);
        area.setWidget(label);
        label->setScaledContents(true);
        QPixmap pixmap(picture);
        pixmap.fill(Qt::darkGreen);
        label->SetPicture(pixmap);
        label->resize(labelSize);
        area.show();
        QApplication::processEvents();
    }
    // Mouse events for dragging go to the viewport. The press is at (50, 50), and MoveBy counts
    // from the same point, so its arguments are the distance from the press.
    void Press(Qt::MouseButton button)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), area.mapToGlobal(QPointF(50, 50)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(area.viewport(), &press);
    }
    void MoveBy(int dx, int dy, Qt::MouseButton button)
    {
        const QPointF at(50 + dx, 50 + dy);
        // A move event names no button of its own. The held one is passed in the set of pressed
        // buttons, and dragging can only be recognised from that.
        QMouseEvent move(QEvent::MouseMove, at, area.mapToGlobal(at), Qt::NoButton, button, Qt::NoModifier);
        QApplication::sendEvent(area.viewport(), &move);
    }
    // Paints the label once, as a repaint would.
    bool NavigatorAfterPaint()
    {
        QImage target(label->size(), QImage::Format_ARGB32);
        label->render(&target);
        return label->navigatorShown();
    }

    SApplication application;
    _QScrollArea area;
    _QPreviewLabel *label = nullptr;
};

// Pixel (x, y) of the test picture has red x and green y.
QPixmap CoordinatePicture(int width, int height)
{
    // The coordinates are stored in 8-bit colour channels, so neither side may exceed 256 pixels.
    // A pixel read back as (93, 73, 7) comes from column 93, row 73.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, 7));
    return QPixmap::fromImage(image);
}

// While alive: the position picker picks a colour with its cursor set.
struct SColourPicking
{
    // The loupe needs both the pick mode and an override cursor. Override cursors are stacked for
    // the whole application, so the destructor must take this one off again or later tests would
    // run with it.
    explicit SColourPicking(int mode)
    {
        g_iPositionPickerPickMode = mode;
        QApplication::setOverrideCursor(Qt::CrossCursor);
    }
    ~SColourPicking()
    {
        QApplication::restoreOverrideCursor();
        g_iPositionPickerPickMode = -1;
    }
};
} // namespace

TEST(PreviewLabel, NavigatorOnlyWhilePressedOverALargerPicture)
{
    {
        SArea a(QSize(800, 600)); // four times the area
        a.Press(Qt::MiddleButton);
        EXPECT_FALSE(a.NavigatorAfterPaint()) << "a middle press without a move";
        a.MoveBy(3, 4, Qt::MiddleButton); // 9 + 16 = 25
        EXPECT_TRUE(a.NavigatorAfterPaint()) << "a 5-pixel move";
        // Back at the press point the distance is 0 again, yet the navigator stays: the distance
        // only decides when it first appears.
        a.MoveBy(0, 0, Qt::MiddleButton);
        EXPECT_TRUE(a.NavigatorAfterPaint()) << "stays while the button is held";
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), QPointF(50, 50), Qt::MiddleButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(a.area.viewport(), &release);
        EXPECT_FALSE(a.NavigatorAfterPaint()) << "gone after the release";
        a.Press(Qt::LeftButton);
        EXPECT_TRUE(a.NavigatorAfterPaint()) << "a left press shows it at once";
    }
    {
        SArea fits(QSize(150, 100));
        // The label is smaller than the 200 x 150 area. Even a left press and a move well beyond 5
        // pixels must not bring up the navigator, as there is nothing to scroll.
        fits.Press(Qt::LeftButton);
        fits.MoveBy(10, 10, Qt::LeftButton);
        EXPECT_FALSE(fits.NavigatorAfterPaint()) << "a picture that fits";
    }
}

TEST(PreviewLabel, WithoutPictureNothingIsPainted)
{
    SArea a(QSize(200, 150));
    a.label->ClearPicture();
    // A plain QLabel would draw this text, so it shows that the label's own paint handler really
    // draws nothing.
    a.label->setText(QStringLiteral("text"));
    // Only the paint handler is under test, not the scroll area's fill.
    a.label->setAutoFillBackground(false);
    QImage target(a.label->size(), QImage::Format_ARGB32);
    target.fill(qRgb(1, 2, 3));
    // The empty flags matter: by default render() also draws the widget's background, which would
    // overwrite the fill colour and fail the comparison.
    a.label->render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
    QImage untouched(target.size(), target.format());
    untouched.fill(qRgb(1, 2, 3));
    EXPECT_EQ(target, untouched);
}

TEST(PreviewLabel, ColourLoupeMagnifiesTheClampedBlock)
{
    // Label and picture have the same size, so a mouse position is also the picture's pixel.
    SArea a(QSize(100, 80));
    a.label->SetPicture(CoordinatePicture(100, 80));
    auto moveTo = [&](int x, int y) {
        const QPointF at(x, y);
        QMouseEvent move(QEvent::MouseMove, at, a.label->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(a.label, &move);
    };
    // The centre of loupe cell (i, j) shows block pixel (i, j); cells are
    // 15 pixels.
    auto cell = [&](int i, int j) {
        const QImage loupe = a.label->loupeWindow()->pixmap().toImage();
        // The 7 leads to the middle of a 15-pixel cell: cell 6 is read at 6 * 15 + 7 = 97. The
        // mask drops the alpha channel, so only the colours are compared.
        return loupe.pixel(i * 15 + 7, j * 15 + 7) & 0xffffff;
    };
    {
        SColourPicking picking(4);
        moveTo(0, 0);
        ASSERT_TRUE(a.label->loupeWindow()->isVisible());
        EXPECT_EQ(cell(0, 0), qRgb(0, 0, 7) & 0xffffffu);
        EXPECT_EQ(cell(6, 6), qRgb(6, 6, 7) & 0xffffffu);
        // A block of 7 x 7 centred here would reach column 102. It is moved back to start at 100 -
        // 7 = 93 and 80 - 7 = 73, so the pixel under the mouse is in the last cell and not in the
        // middle one.
        moveTo(99, 79);
        EXPECT_EQ(cell(0, 0), qRgb(93, 73, 7) & 0xffffffu);
        EXPECT_EQ(cell(6, 6), qRgb(99, 79, 7) & 0xffffffu);
    }
    {
        // The cursor is set but the mode is -1, so the move has to hide the loupe left over from
        // the block above.
        SColourPicking positionOnly(-1);
        moveTo(50, 40);
        EXPECT_FALSE(a.label->loupeWindow()->isVisible());
    }
}

TEST(PreviewLabel, MoveReportsTheDisplayedPixelAndWheelZooms)
{
    SArea a(QSize(200, 160), QSize(100, 80));
    a.label->SetPicture(CoordinatePicture(100, 80));
    QSignalSpy moved(a.label, &_QPreviewLabel::moveSignal);
    QSignalSpy zoomed(a.label, &_QPreviewLabel::wheelZoom);
    const QPointF at(21, 41); // label twice the picture: pixel (10, 20)
    QMouseEvent move(QEvent::MouseMove, at, a.label->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(a.label, &move);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toPoint(), QPoint(10, 20));
    EXPECT_EQ(moved.at(0).at(1).value<QRgb>(), qRgb(10, 20, 7));

    // The label is 160 high in an area of 150, so the vertical bar has a range. It stands at its
    // top, and a notch of -120 that reached the scroll area would move it down.
    const int scrolled = a.area.verticalScrollBar()->value();
    QWheelEvent wheel(at, a.label->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(a.label, &wheel);
    ASSERT_EQ(zoomed.count(), 1);
    EXPECT_EQ(zoomed.at(0).at(0).toInt(), -120);
    EXPECT_EQ(zoomed.at(0).at(1).toPoint(), QPoint(10, 20));
    EXPECT_EQ(a.area.verticalScrollBar()->value(), scrolled);
}

} // namespace PreviewLabel_test
