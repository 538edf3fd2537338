// The geometry painter's surface over a recording host that hands it a
// result: where the picture lands in the label and the frame around it,
// when a refresh keeps the old picture, which sets reach the mask preview in
// each display mode, the idle markers' pulse, and that overlays and handles
// are painted only while the pointer is over the window and never while a
// shape is moved.
#include "tools/geometry/GeometryLabel.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <functional>
#include <QPainter>

namespace GeometryLabel_test
{

namespace
{
class CFakeSurfaceHost : public IGeometrySurfaceHost
{
public:
    bool IsMouseInside() const override { return m_bInside; }
    float DisplayStrength() const override { return 0.5f; }
    bool m_bInside = true;
};

// A label of 412 x 312 pixels (a 400 x 300 preview) showing a result of
// the given size in one flat colour.
struct SLabelFixture
{
    SLabelFixture(int width = 400, int height = 300)
    {
        SetResult(width, height);
        label.SetImageSize(width, height);
        label.resize(412, 312);
    }
    void SetResult(int width, int height)
    {
        host.m_iResultWidth = width;
        host.m_iResultHeight = height;
        host.m_ResultImage.assign(size_t(width) * size_t(height) * 3, 0);
        for (size_t i = 0; i < host.m_ResultImage.size(); i += 3)
        {
            host.m_ResultImage[i] = 10000;
            host.m_ResultImage[i + 1] = 50000;
            host.m_ResultImage[i + 2] = 20000;
        }
    }
    QImage Painted() const
    {
        QImage image(label.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        label.Paint(painter);
        return image;
    }

    // Made first: the label needs the application.
    QApplication &app = testsupport::EnsureGuiApplication();
    testsupport::CRecordingDockHost host;
    CFakeSurfaceHost surfaceHost;
    CGeometryLabel label{surfaceHost, nullptr};
};

QRect Edges(const SClampedRect &r)
{
    return QRect(QPoint(r.Left(), r.Top()), QPoint(r.Right(), r.Bottom()));
}
} // namespace

TEST(GeometryLabel, AWideResultSpansThePreviewAndIsCentredWithItsFrame)
{
    SLabelFixture f(4000, 1000);
    ASSERT_TRUE(f.label.Refresh());
    // 400 x 100 pixels of picture in the middle of the 400 x 300 preview,
    // which starts 6 pixels into the label.
    EXPECT_EQ(Edges(f.label.List().ImageRect()), QRect(QPoint(6, 106), QPoint(405, 205)));
    // 6 pixels more on every side, kept inside the label.
    EXPECT_EQ(Edges(f.label.List().FrameRect()), QRect(QPoint(0, 100), QPoint(411, 211)));
    EXPECT_EQ(f.label.pixmap().size(), QSize(400, 300));
    EXPECT_TRUE(f.label.IsInFrame(QPoint(0, 100)));
    EXPECT_TRUE(f.label.IsInFrame(QPoint(411, 211)));
    EXPECT_FALSE(f.label.IsInFrame(QPoint(200, 99)));
}

TEST(GeometryLabel, RefreshKeepsTheOldPictureWhenItCannotDrawANewOne)
{
    struct SCase
    {
        const char *why;
        std::function<void(SLabelFixture &)> change;
    };
    const SCase cases[] = {
        {"contents of 12 x 12 pixels leave no preview", [](SLabelFixture &f) { f.label.resize(12, 12); }},
        {"the result changed size since the show",
         [](SLabelFixture &f) {
             f.SetResult(200, 300);
             f.label.resize(500, 400);
         }},
        {"the window is hidden", [](SLabelFixture &f) {
             f.label.SetImageSize(0, 0);
             f.label.resize(500, 400);
         }},
        {"there is no result", [](SLabelFixture &f) {
             f.host.m_ResultImage.clear();
             f.host.m_iResultWidth = f.host.m_iResultHeight = 0;
             f.label.resize(500, 400);
         }},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        SLabelFixture f;
        ASSERT_TRUE(f.label.Refresh());
        const qint64 before = f.label.pixmap().cacheKey();
        const QRect image = Edges(f.label.List().ImageRect());
        c.change(f);
        EXPECT_FALSE(f.label.Refresh());
        EXPECT_EQ(f.label.pixmap().cacheKey(), before);
        EXPECT_EQ(Edges(f.label.List().ImageRect()), image);
    }
}

TEST(GeometryLabel, PreviewSetsFollowTheDisplayModeAndThePointer)
{
    SLabelFixture f;
    ASSERT_TRUE(f.label.Refresh());
    CGeometryList &list = f.label.List();
    list.AddGeometry(true);  // slot 0
    list.AddGeometry(false); // slot 1, selected
    list.Shape(0).Set().m_HalfWidth.Set(0.125f);

    struct SCase
    {
        int mode;
        bool inside;
        int hovered; // slot made hovered, or -1
        int count;
        bool slot0;
        bool slot1;
        const char *why;
    };
    const SCase cases[] = {
        {eGEOMETRY_DISPLAY_NONE, true, -1, 0, false, false, "no preview asked for"},
        {eGEOMETRY_DISPLAY_SINGLE, true, -1, 256, false, true, "only the selected shape"},
        {eGEOMETRY_DISPLAY_SINGLE, true, 0, 256, true, true, "a hovered shape joins the selected one"},
        {eGEOMETRY_DISPLAY_ALL, true, -1, 256, true, true, "every shape"},
        {eGEOMETRY_DISPLAY_ALL, false, -1, 0, false, false, "the pointer left the window"},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        list.Shape(0).SetState(c.hovered == 0 ? eGEOMETRY_HOVERED : eGEOMETRY_IDLE);
        list.SetDisplayMode(c.mode);
        f.surfaceHost.m_bInside = c.inside;
        ASSERT_TRUE(f.label.Refresh());
        EXPECT_EQ(f.label.SetBufferCount(), c.count);
        if (c.count == 0)
            continue;
        const auto &sets = f.label.SetBuffer();
        // Each set at float 8 x slot: the kind first.
        EXPECT_EQ(sets[0], c.slot0 ? 1.0f : 0.0f);
        EXPECT_EQ(sets[1], c.slot0 ? 0.125f : 0.0f);
        EXPECT_EQ(sets[8], c.slot1 ? 2.0f : 0.0f);
        EXPECT_EQ(sets[16], 0.0f) << "empty slots stay zero";
    }
}

TEST(GeometryLabel, IdleMarkersPulseWithTheRingHalfACycleBehind)
{
    SLabelFixture f;
    CGeometry &shape = f.label.List().Shape(0);
    f.label.List().AddGeometry(true);
    shape.SetState(eGEOMETRY_IDLE);
    QColor fill, ring;
    shape.MarkerColors(500.0f, fill, ring);
    EXPECT_EQ(fill, QColor(80, 112, 80));
    EXPECT_EQ(ring, QColor(96, 96, 96));
    shape.MarkerColors(0.0f, fill, ring);
    EXPECT_EQ(fill, QColor(64, 64, 64));
    // A shape being edited shows its kind colour in a black ring.
    shape.SetState(eGEOMETRY_SELECTED);
    shape.MarkerColors(500.0f, fill, ring);
    EXPECT_EQ(fill, QColor(128, 255, 128));
    EXPECT_EQ(ring, QColor(0, 0, 0));

    // No pulse before there is a picture.
    f.label.AdvancePulse(700.0f);
    EXPECT_EQ(f.label.PulsePhase(), 0.0f);
    ASSERT_TRUE(f.label.Refresh());
    f.label.AdvancePulse(2500.0f);
    EXPECT_EQ(f.label.PulsePhase(), 500.0f);
    f.label.AdvancePulse(1500.0f);
    EXPECT_EQ(f.label.PulsePhase(), 0.0f) << "a whole cycle wraps to the start";
    f.label.AdvancePulse(2000.0f);
    EXPECT_EQ(f.label.PulsePhase(), 0.0f);
}

TEST(GeometryLabel, OverlaysOnlyWithThePointerInsideAndHandlesNotWhileMoving)
{
    SLabelFixture f;
    CGeometryList &list = f.label.List();
    ASSERT_TRUE(f.label.Refresh());
    list.AddGeometry(true);
    ASSERT_TRUE(f.label.Refresh());
    const CGeometry &shape = list.Shape(0);
    // The top-left corner handle of the new shape, a quarter of the image
    // in from the corner.
    const SGeometryHandle &corner = shape.Handles()[0];
    ASSERT_TRUE(corner.m_bVisible);
    const QPoint handle = corner.m_ptPosition;
    const QPoint centre = shape.CenterPx();
    const QColor grey(160, 160, 160);

    f.surfaceHost.m_bInside = false;
    QImage plain = f.Painted();
    const QImage picture = f.label.pixmap().toImage();
    EXPECT_EQ(plain.pixelColor(centre), picture.pixelColor(centre - QPoint(6, 6))) << "no marker outside";
    EXPECT_EQ(plain.pixelColor(handle), picture.pixelColor(handle - QPoint(6, 6))) << "no handle outside";

    f.surfaceHost.m_bInside = true;
    struct SCase
    {
        int state;
        bool handles;
    };
    for (const SCase c : {SCase{eGEOMETRY_SELECTED, true}, SCase{eGEOMETRY_RESIZING, true},
                          SCase{eGEOMETRY_MOVING, false}})
    {
        SCOPED_TRACE(c.state);
        list.Shape(0).SetState(c.state);
        const QImage painted = f.Painted();
        EXPECT_EQ(painted.pixelColor(handle) == grey, c.handles);
        EXPECT_NE(painted.pixelColor(centre), picture.pixelColor(centre - QPoint(6, 6))) << "the marker";
    }
}

} // namespace GeometryLabel_test
