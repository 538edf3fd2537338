// The painter's navigator: the thumbnail of the current result fitted into
// it (also for a result only two pixels high), where it lies, the frame or
// the cross over the canvas's visible part, and the centre and wheel it
// sends to the canvas.
#include "selectivepainter/SePa_Radar.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QWheelEvent>

#include <memory>

namespace SePa_Radar_test
{
namespace
{
// Drives a radar of 330 x 247 pixels against a recording host that supplies the result image, then
// reads back the thumbnail, the painted pixels and the emitted signals. A result set on the host
// reaches the radar through UpdateThumbnail, so tests call SetResult first and UpdateThumbnail
// after it. Paint renders into an image instead of a window, and Press sends mouse events straight
// to the widget, so no window has to be shown.
class SePaRadar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        // Made here and not as a plain member, since members are built before SetUp runs and a
        // widget needs the application to exist.
        m_pRadar = std::make_unique<CSePa_Radar>();
        m_pRadar->resize(330, 247);
    }
    void SetResult(const QSize &size, uint16_t value)
    {
        // Three equal 16-bit values per pixel give a flat grey. The cast makes the whole product
        // size_t; 400 x 200 needs 240000 values.
        m_Host.m_ResultImage.assign(size_t(size.width()) * size.height() * 3, value);
        m_Host.m_iResultWidth = size.width();
        m_Host.m_iResultHeight = size.height();
    }
    QImage Paint()
    {
        QImage target(m_pRadar->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels. The black fill makes everything the radar leaves
        // unpainted read as qRgb(0, 0, 0).
        target.fill(Qt::black);
        QPainter painter(&target);
        m_pRadar->Paint(painter);
        return target;
    }
    void Press(QEvent::Type type, const QPoint &at)
    {
        // Qt names no button for a move but lists the held ones. A move sent from here lists the
        // left button as held even before a press, so the radar has to remember the press itself.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), m_pRadar->mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                          Qt::NoModifier);
        QApplication::sendEvent(m_pRadar.get(), &event);
    }

    // Declared before the radar, so it is destroyed after it.
    testsupport::CRecordingDockHost m_Host;
    std::unique_ptr<CSePa_Radar> m_pRadar;
};
} // namespace

TEST_F(SePaRadar, ThumbnailFittedIntoTheRadarEvenForAThinResult)
{
    m_pRadar->UpdateThumbnail();
    EXPECT_TRUE(m_pRadar->pixmap().isNull()) << "no result, no thumbnail";

    SetResult({400, 200}, 0xFF00);
    m_pRadar->UpdateThumbnail();
    // The width limits the fit: 330 / 400 = 0.825, and 200 * 0.825 = 165 rows, less than the 247
    // available.
    EXPECT_EQ(m_pRadar->pixmap().size(), QSize(330, 165));
    EXPECT_EQ(m_pRadar->pixmap().toImage().pixel(10, 10), qRgb(0xFF, 0xFF, 0xFF));
    m_pRadar->Relayout();
    // Three pixels left free on either side give 330 - 6 = 324 columns and, at 2:1, 162 rows.
    // Centred, (247 - 162) / 2 = 42.5 puts the top at 43.
    EXPECT_EQ(m_pRadar->ImageRect(), QRect(3, 43, 324, 162)) << "fitted into the draw rect and centred";

    // 4000 x 2 would fit as 330 x 0: it keeps one row.
    SetResult({4000, 2}, 0x8000);
    EXPECT_NO_THROW(m_pRadar->UpdateThumbnail());
    EXPECT_EQ(m_pRadar->pixmap().size(), QSize(330, 1));
    EXPECT_NO_THROW(Paint());

    m_pRadar->Reset();
    EXPECT_TRUE(m_pRadar->pixmap().isNull());
    EXPECT_EQ(m_pRadar->ZoomAera(), (Helper::CRectF{0, 0, 1, 1}));
}

TEST_F(SePaRadar, FrameAroundTheVisiblePartOrACrossWhenTiny)
{
    // A black picture, so that the white pixels of the frame or cross stand out.
    SetResult({400, 200}, 0);
    m_pRadar->UpdateThumbnail();
    m_pRadar->Relayout();
    const QRect r = m_pRadar->ImageRect();

    QImage shot = Paint();
    // QRect built from two corners includes both of them, so the expected frame is exactly r.
    EXPECT_EQ(m_pRadar->ZoomAeraFrame(), QRect(r.topLeft(), r.bottomRight())) << "the whole picture";
    EXPECT_EQ(shot.pixel(r.left(), r.center().y()), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(r.center()), qRgb(0, 0, 0));

    // A zoom area 0.01 wide: 3 x 1 pixels, shown as an X of 6 pixels.
    m_pRadar->OnSetZoomAera(Helper::CRectF{0.5, 0.5, 0.01, 0.01});
    const QRect frame = m_pRadar->ZoomAeraFrame();
    EXPECT_LT(frame.width(), 5);
    const QPoint c((frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2);
    shot = Paint();
    // The X runs along both diagonals. The second list probes between its arms, at (2, 0) and (0,
    // -2), and beyond their ends, at (5, 5).
    for (const QPoint &d : {QPoint(2, 2), QPoint(-2, -2), QPoint(2, -2), QPoint(-2, 2)})
        EXPECT_EQ(shot.pixel(c + d), qRgb(255, 255, 255)) << d.x() << "," << d.y() << " on a diagonal";
    for (const QPoint &d : {QPoint(2, 0), QPoint(0, -2), QPoint(5, 5)})
        EXPECT_EQ(shot.pixel(c + d), qRgb(0, 0, 0)) << d.x() << "," << d.y() << " off the cross";
}

TEST_F(SePaRadar, PressAndDragMoveTheCentreAndTheWheelZooms)
{
    SetResult({400, 200}, 0);
    m_pRadar->UpdateThumbnail();
    QSignalSpy centres(m_pRadar.get(), &CSePa_Radar::SigSetZoomCenter);
    QSignalSpy wheels(m_pRadar.get(), &CSePa_Radar::SigWheel);
    Press(QEvent::MouseMove, {100, 100});
    EXPECT_EQ(centres.size(), 0) << "moving without a press does nothing";
    Press(QEvent::MouseButtonPress, {165, 124});
    Press(QEvent::MouseMove, {3, 124});
    Press(QEvent::MouseButtonRelease, {3, 124});
    Press(QEvent::MouseMove, {100, 100});
    // One signal from the press and one from the drag; the moves before the press and after the
    // release add none.
    ASSERT_EQ(centres.size(), 2);
    const QPointF middle = centres[0].at(0).toPointF();
    // With the picture at (3, 43) and 324 x 162 in size, (165 - 3) / 324 and (124 - 43) / 162 are
    // both 0.5.
    EXPECT_NEAR(middle.x(), 0.5, 0.01);
    EXPECT_NEAR(middle.y(), 0.5, 0.01);
    EXPECT_NEAR(centres[1].at(0).toPointF().x(), 0.0, 0.01) << "the thumbnail's left edge";

    // An angle delta of -120 is one wheel notch towards the user; the signal carries it unscaled.
    QWheelEvent wheel(QPointF(100, 100), m_pRadar->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_pRadar.get(), &wheel);
    ASSERT_EQ(wheels.size(), 1);
    EXPECT_EQ(wheels[0].at(0).toInt(), -120);
}

} // namespace SePa_Radar_test
