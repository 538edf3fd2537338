// The painter's colour wheel: where the opening colour is marked (smooth
// and tied), what a press on the disc or beside it picks, the grating, the
// pipette cursor over the disc only, labels too small for a wheel, and the
// row writer against single-point draws.
#include "selectivepainter/SePa_ColorWheel.h"

#include "gui/toolkit/PushButtons.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace SePa_ColorWheel_test
{
namespace
{
// The literal points in the tests rest on this side: 200 / 2 - 16 gives the radius of 84, so the
// disc runs from 16 to 184 on both axes, with (100, 20) just inside the rim.
constexpr int kSide = 200; // radius 84 around (100, 100)

// sendEvent delivers at once, so the label has reacted by the time this returns. A move goes out
// with no button held and is a plain hover; other types carry the left button.
void SendMouse(QWidget *widget, QEvent::Type type, const QPoint &point)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(point), QPointF(widget->mapToGlobal(point)), button,
                      type == QEvent::MouseMove ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton),
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The host is a member, so it exists before SetUp builds the wheel, and being declared first it is
// destroyed after the wheel.
class ColorWheel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        m_pWheel = std::make_unique<CSePa_ColorWheel>();
    }
    // The label at `side` pixels with both pictures, opened on `color`.
    CSePa_ColorWheelLabel *Open(const QColor &color, int side = kSide)
    {
        // Both are set before the pictures are made, because tests read the marker straight after
        // Open. The id 3 comes back as the first argument of SigColorSelect.
        m_pWheel->m_iColorId = 3;
        m_pWheel->m_ColCurrent = color;
        CSePa_ColorWheelLabel *label = m_pWheel->Label();
        label->setFixedSize(side, side);
        // A hidden widget gets its resize event only when it is shown, so the pictures are
        // requested explicitly once the size is fixed.
        label->CreateImage();
        return label;
    }

    testsupport::CRecordingDockHost m_Host;
    std::unique_ptr<CSePa_ColorWheel> m_pWheel;
};
} // namespace

TEST_F(ColorWheel, TheOpeningColourIsMarkedWhereItLies)
{
    CSePa_ColorWheelLabel *label = Open(QColor(255, 0, 0));
    EXPECT_EQ(label->Radius(), kSide / 2 - 16);
    EXPECT_EQ(label->Center(), QPoint(100, 100));
    const QPoint red = label->Marker();
    EXPECT_NEAR(red.x(), 100, 2) << "red lies straight up";
    // Together with the next check this keeps y within 16 to 29, at most 13 pixels inside the rim.
    EXPECT_LT(red.y(), 100 - 70);
    EXPECT_GE(red.y(), 100 - 84);

    label = Open(QColor(255, 255, 255));
    EXPECT_EQ(label->Marker(), QPoint(100, 100)) << "white is the centre";
    label = Open(QColor(0, 0, 255));
    EXPECT_LT(label->Marker().x(), 100) << "blue at the lower left";
    EXPECT_GT(label->Marker().y(), 100);
    label = Open(QColor(0, 0, 0));
    // (0, 0) doubles as "no marker"; at this size it is a corner outside the disc, so it can't be
    // confused with a real position.
    EXPECT_EQ(label->Marker(), QPoint(0, 0)) << "black has no marker";
}

TEST_F(ColorWheel, EquallyNearPixelsPutTheMarkerBetweenThem)
{
    CSePa_ColorWheelLabel *label = Open(QColor(0, 200, 0));
    QImage &image = label->Image(0);
    image.fill(Qt::transparent);
    image.setPixel(10, 10, qRgba(0, 190, 0, 255));
    // Green 190 and 210 both differ from 200 by 10, while 150 differs by 50 and must not count.
    // The mean of the two nearest is (15, 12.5), hence (15, 13); averaging all three would give
    // (30, 28).
    image.setPixel(20, 15, qRgba(0, 210, 0, 255));
    image.setPixel(60, 60, qRgba(0, 150, 0, 255));
    label->SetCurrentColorPos();
    EXPECT_EQ(label->Marker(), QPoint(15, 13)) << "(10, 10) and (20, 15) at distance 10, rounded halves";
}

TEST_F(ColorWheel, APressPicksTheColourUnderItAndClosesThePage)
{
    CSePa_ColorWheelLabel *label = Open(QColor(0, 255, 0));
    QSignalSpy picks(m_pWheel.get(), &CSePa_ColorWheel::SigColorSelect);
    QSignalSpy closes(m_pWheel.get(), &CSePa_ColorWheel::SigClose);

    // (2, 2) is about 139 from the centre, far beyond the radius of 84.
    SendMouse(label, QEvent::MouseButtonPress, QPoint(2, 2));
    EXPECT_EQ(picks.count(), 0) << "a corner outside the disc";
    EXPECT_EQ(closes.count(), 0);

    const QPoint greenMarker = label->Marker();
    m_pWheel->GratingButton()->click();
    EXPECT_EQ(label->ImageIndex(), 1);
    EXPECT_NE(label->Marker(), greenMarker) << "the marker moves onto the grating's cell";
    // Near the rim straight up the grating's cell is pure red; the smooth
    // wheel has a little white there.
    SendMouse(label, QEvent::MouseButtonPress, QPoint(100, 20));
    // ASSERT rather than EXPECT, since the next lines index into the spy and need the entry to
    // exist.
    ASSERT_EQ(picks.count(), 1);
    EXPECT_EQ(picks[0][0].toInt(), 3);
    EXPECT_EQ(picks[0][1].value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(closes.count(), 1);

    // The second click returns to picture 0. Pressing the same point again must now give another
    // colour, which shows that a pick reads the picture on display.
    m_pWheel->GratingButton()->click();
    SendMouse(label, QEvent::MouseButtonPress, QPoint(100, 20));
    ASSERT_EQ(picks.count(), 2);
    // A QColor built from a pixel value ignores its alpha, so the comparison is with the opaque
    // colour.
    EXPECT_EQ(picks[1][1].value<QColor>(), QColor(label->Image(0).pixel(100, 20)));
    EXPECT_NE(picks[1][1].value<QColor>(), QColor(255, 0, 0));
}

TEST_F(ColorWheel, ThePipetteShowsOnlyOverTheDisc)
{
    CSePa_ColorWheelLabel *label = Open(QColor(255, 0, 0));
    SendMouse(label, QEvent::MouseMove, QPoint(100, 100));
    EXPECT_TRUE(label->IsOverWheel());
    EXPECT_TRUE(label->IsCursorSet());
    SendMouse(label, QEvent::MouseMove, QPoint(100, 60));
    EXPECT_TRUE(label->IsCursorSet());
    SendMouse(label, QEvent::MouseMove, QPoint(1, 1));
    EXPECT_FALSE(label->IsCursorSet()) << "off the disc";
    // Override cursors belong to the application and would outlast the label, so none may remain
    // once the mouse is off the disc.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    SendMouse(label, QEvent::MouseMove, QPoint(100, 100));
    // The mouse can leave from the middle without reporting a point beside the disc, so the leave
    // event alone has to drop the cursor.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_FALSE(label->IsCursorSet());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ColorWheel, LabelsTooSmallForAWheelShowItEmpty)
{
    // A 1 x 1 page gives a label without area.
    QWidget host;
    host.resize(50, 50);
    m_pWheel->setParent(&host);
    m_pWheel->setGeometry(0, 0, 1, 1);
    m_pWheel->m_ColCurrent = QColor(255, 0, 0);
    EXPECT_NO_THROW(host.show());
    CSePa_ColorWheelLabel *label = m_pWheel->Label();
    EXPECT_EQ(label->width() * label->height(), 0);
    EXPECT_NO_THROW(label->CreateImage());
    EXPECT_EQ(label->Marker(), QPoint(0, 0));
    EXPECT_TRUE(label->Image(0).isNull());
    QImage canvas(4, 4, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    EXPECT_NO_THROW(label->Paint(painter));
    painter.end();
    host.hide();
    // The wheel is owned by the fixture's unique_ptr. Left as a child of the local host, it would
    // be deleted by the host first and then a second time by the fixture.
    m_pWheel->setParent(nullptr);

    // 33 pixels leave no radius: an empty disc, nothing to pick.
    label = Open(QColor(255, 0, 0), 33);
    // In whole numbers 33 / 2 is 16, and 16 - 16 leaves 0.
    EXPECT_EQ(label->Radius(), 0);
    EXPECT_EQ(label->Marker(), QPoint(0, 0));
    EXPECT_EQ(label->GetPixelColor(QPoint(16, 16)).alpha(), 0);
}

TEST_F(ColorWheel, ThePageSizesTheWheelToThreeQuartersOfItsSmallerSide)
{
    m_pWheel->resize(400, 300);
    m_pWheel->show();
    EXPECT_EQ(m_pWheel->Label()->size(), QSize(225, 225));
    // Nothing here calls CreateImage, so a filled picture shows that the page makes them itself
    // when it is sized and shown.
    EXPECT_FALSE(m_pWheel->Label()->Image(1).isNull());
    m_pWheel->hide();
}

TEST_F(ColorWheel, RowWritesGiveThePicturesOfSinglePointDraws)
{
    CSePa_ColorWheelLabel *label = Open(QColor(255, 0, 0), 101);
    // Deep copies, because the label's own pictures are drawn again below.
    const QImage rows[2] = {label->Image(0).copy(), label->Image(1).copy()};
    label->CreateImage(eSEPA_WHEEL_POINTS);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(rows[i], label->Image(i)) << "picture " << i;
}
} // namespace SePa_ColorWheel_test
