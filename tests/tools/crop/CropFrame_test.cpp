// The crop frame editor over a stand-in crop window: placing the image and
// the initial frame, the relative frame it reports, the grips and their
// priority, edge drags in the free, centre-crop and fixed-ratio modes, and
// moves that keep the frame's size inside the image.
//
// Fixture: k = 3 (minimum extent m = 40) and a 600 x 400 label whose image
// fills it: placed at (6, 6, 593, 393). Every scripted step is followed by
// UpdateHandles, as the crop window runs it inside each reported change.
#include "tools/crop/CropFrame.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "model/imagefiles/CropData.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace CropFrame_test
{

namespace
{
class CFakeCropHost : public ICropFrameHost
{
public:
    int HandleUnit() const override { return 3; }
    float AspectRatio() const override { return m_fAspect; }
    bool CenterCrop() const override { return m_bCenter; }
    int AspectId() const override { return m_iAspectId; }
    int WindowMode() const override { return 0; }
    const SCropData &CropData() const override { return m_Data; }

    SCropData m_Data;
    float m_fAspect = -1.0f;
    bool m_bCenter = false;
    int m_iAspectId = 0;
};

struct SRect
{
    int l, t, r, b;
    bool operator==(const SRect &o) const { return l == o.l && t == o.t && r == o.r && b == o.b; }
};
std::ostream &operator<<(std::ostream &os, const SRect &r)
{
    return os << "(" << r.l << ", " << r.t << ", " << r.r << ", " << r.b << ")";
}
SRect Edges(const SClampedRect &r)
{
    return {r.Left(), r.Top(), r.Right(), r.Bottom()};
}

// The image rectangle as the label hands it over for a 600 x 400 label and
// an image filling the preview: inset 2k, right and bottom one past.
SClampedRect LabelImage(int width = 600, int height = 400)
{
    SClampedRect area;
    area.SetHorizontalLimits({6, width - 6});
    area.SetVerticalLimits({6, height - 6});
    area.Clamp();
    SClampedRectF whole;
    whole.Set(0.0f, 0.0f, 1.0f, 1.0f);
    return SClampedRect::FromRelative(area, whole);
}

struct SFrameFixture
{
    CFakeCropHost host;
    CCropFrame frame{host};

    explicit SFrameFixture(float aspect = -1.0f, bool centre = false, int aspectId = 0)
    {
        host.m_fAspect = aspect;
        host.m_bCenter = centre;
        host.m_iAspectId = aspectId;
        frame.SetImageRect(LabelImage());
        frame.UpdateHandles();
    }
    void Move(QPoint p, Qt::MouseButtons buttons = Qt::NoButton)
    {
        frame.Drag(p, buttons);
        frame.UpdateHandles();
    }
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        frame.Press(p, button);
        frame.UpdateHandles();
    }
    void Release(QPoint p)
    {
        frame.Release(p, Qt::LeftButton, Qt::NoButton);
        frame.UpdateHandles();
    }
    // Move - press - move - release, from `from` to `to`.
    void DragFromTo(QPoint from, QPoint to)
    {
        Move(from);
        Press(from);
        Move(to, Qt::LeftButton);
        Release(to);
    }
    void SetRelative(float l, float t, float r, float b)
    {
        SClampedRectF rel;
        rel.Set(l, t, r, b);
        frame.SetFrame(rel);
        frame.UpdateHandles();
    }
};

void ExpectWhole(const SClampedRectF &rel)
{
    EXPECT_EQ(rel.Left(), 0.0f);
    EXPECT_EQ(rel.Top(), 0.0f);
    EXPECT_EQ(rel.Right(), 1.0f);
    EXPECT_EQ(rel.Bottom(), 1.0f);
}
} // namespace

TEST(CropFrame, PlacedFreeFrameCoversTheImage)
{
    SFrameFixture f;
    EXPECT_EQ(Edges(f.frame.Image()), (SRect{6, 6, 593, 393}));
    EXPECT_EQ(Edges(f.frame.Frame()), (SRect{6, 6, 593, 393}));
    EXPECT_FLOAT_EQ(f.frame.MinRatio(), 40.0f / 388.0f);
    EXPECT_FLOAT_EQ(f.frame.MaxRatio(), 14.7f);
    ExpectWhole(f.frame.GetFrame());
    EXPECT_FALSE(f.frame.HasCropFrame());
    for (int i = 0; i < CCropFrame::kHandleCount; ++i)
        EXPECT_TRUE(f.frame.Handle(i).m_bVisible) << i;

    // The inside of an unchanged frame is no grip.
    f.Move({300, 200});
    f.Press({300, 200});
    EXPECT_FALSE(f.frame.Handle(CCropFrame::kMoveHandle).m_bHovered);
    EXPECT_FALSE(f.frame.Handle(CCropFrame::kMoveHandle).m_bGrabbed);
    f.Move({350, 250}, Qt::LeftButton);
    EXPECT_EQ(Edges(f.frame.Frame()), (SRect{6, 6, 593, 393}));
}

TEST(CropFrame, EdgeDrags)
{
    struct Case
    {
        float aspect;
        bool centre;
        QPoint from, to;
        SRect expected;
        const char *why;
    };
    const Case cases[] = {
        {-1.0f, false, {6, 199}, {599, 199}, {553, 6, 593, 393}, "left grip stops at R - m"},
        {-1.0f, false, {593, 199}, {-50, 199}, {6, 6, 46, 393}, "right grip stops at L + m"},
        {-1.0f, false, {6, 6}, {100, 50}, {100, 50, 593, 393}, "a corner moves two edges"},
        // Centre crop: the centre is (299, 199) in integer division, so the
        // mirrored ranges end at 592 and 392, and every edge is kept in its
        // range after a drag.
        {-1.0f, true, {6, 199}, {0, 199}, {6, 6, 592, 392}, "centre crop: right mirrors to 592"},
        {-1.0f, true, {6, 199}, {100, 199}, {100, 6, 498, 392}, "centre crop: both edges move in"},
        {16.0f / 9.0f, false, {299, 365}, {299, 399}, {6, 34, 592, 364}, "16:9: width at its room, bottom stops"},
        {16.0f / 9.0f, false, {6, 33}, {100, 100}, {6, 34, 593, 365}, "16:9: no corner grip to take"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        SFrameFixture f(c.aspect, c.centre);
        f.DragFromTo(c.from, c.to);
        EXPECT_EQ(Edges(f.frame.Frame()), c.expected);
        for (int i = 0; i < CCropFrame::kHandleCount; ++i)
            EXPECT_FALSE(f.frame.Handle(i).m_bGrabbed) << "released: " << i;
    }
}

TEST(CropFrame, FixedRatioStartsCentredAndHidesCorners)
{
    SFrameFixture f(16.0f / 9.0f);
    EXPECT_EQ(Edges(f.frame.Frame()), (SRect{6, 34, 593, 365}));
    EXPECT_EQ(Edges(f.frame.Initial()), (SRect{6, 34, 593, 365}));
    EXPECT_TRUE(f.frame.HasCropFrame());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(f.frame.Handle(i).m_bVisible) << i;
    for (int i = 4; i < CCropFrame::kHandleCount; ++i)
        EXPECT_TRUE(f.frame.Handle(i).m_bVisible) << i;
    const SClampedRectF rel = f.frame.GetFrame();
    EXPECT_FLOAT_EQ(rel.Left(), 0.0f);
    EXPECT_FLOAT_EQ(rel.Top(), 28.0f / 387.0f);
    EXPECT_FLOAT_EQ(rel.Bottom(), 359.0f / 387.0f);
}

TEST(CropFrame, UncroppedMeansTheImageOrForItsOwnRatioTheInitialFrame)
{
    // Ratio 1.5 on a 587 x 387 image leaves a frame slightly narrower than
    // the image: untouched, it reports the whole image only for id 1.
    SFrameFixture own(1.5f, false, 1);
    EXPECT_EQ(Edges(own.frame.Frame()), (SRect{9, 6, 590, 393}));
    EXPECT_FALSE(own.frame.HasCropFrame());
    ExpectWhole(own.frame.GetFrame());
    SFrameFixture preset(1.5f, false, 34);
    EXPECT_TRUE(preset.frame.HasCropFrame());
}

TEST(CropFrame, EdgeGripWinsOverTheInside)
{
    SFrameFixture f;
    f.SetRelative(0.25f, 0.25f, 0.75f, 0.75f);
    ASSERT_EQ(Edges(f.frame.Frame()), (SRect{153, 103, 446, 296}));
    const QPoint onLeftGrip(156, 199); // 3 pixels inside the frame
    f.Move(onLeftGrip);
    EXPECT_TRUE(f.frame.Handle(6).m_bHovered);
    EXPECT_TRUE(f.frame.Handle(CCropFrame::kMoveHandle).m_bHovered) << "both under the pointer";
    f.Press(onLeftGrip);
    f.Move({176, 220}, Qt::LeftButton);
    EXPECT_EQ(Edges(f.frame.Frame()), (SRect{173, 103, 446, 296})) << "only the left edge moves";
}

TEST(CropFrame, MoveGripAndKeysKeepTheSize)
{
    SFrameFixture f;
    f.SetRelative(0.25f, 0.25f, 0.75f, 0.75f); // (153, 103, 446, 296), centre (299, 199)
    f.DragFromTo({300, 200}, {320, 190});
    EXPECT_EQ(Edges(f.frame.Frame()), (SRect{173, 93, 466, 286}));

    struct Case
    {
        int index;
        SRect expected;
        const char *why;
    };
    const Case cases[] = {
        {0, {172, 93, 465, 286}, "left by 1"},
        {5, {177, 93, 470, 286}, "right by 5"},
        {10, {177, 83, 470, 276}, "up by 10"},
        {12, {177, 83, 470, 276}, "no such index: nothing"},
        {-1, {177, 83, 470, 276}, "likewise"},
    };
    for (const Case &c : cases) {
        f.frame.MoveBy(CropMoveStep(c.index));
        EXPECT_EQ(Edges(f.frame.Frame()), c.expected) << c.why;
    }

    // At the right border the frame stops there and keeps its width.
    f.SetRelative(0.5f, 0.25f, 0.99f, 0.75f);
    const SRect before = Edges(f.frame.Frame());
    f.frame.MoveBy(CropMoveStep(9));
    EXPECT_EQ(Edges(f.frame.Frame()), (SRect{593 - (before.r - before.l), before.t, 593, before.b}));
}

TEST(CropFrame, PressesReleasesAndLeaving)
{
    SFrameFixture f;
    f.Move({6, 199});
    f.Press({6, 199}, Qt::RightButton);
    EXPECT_FALSE(f.frame.Handle(6).m_bGrabbed) << "a right press grabs nothing";
    f.Press({6, 199});
    EXPECT_TRUE(f.frame.Handle(6).m_bGrabbed);
    f.frame.Leave();
    EXPECT_FALSE(f.frame.Handle(6).m_bGrabbed) << "leaving the label lets go";
    EXPECT_FALSE(f.frame.Handle(6).m_bHovered);
}

TEST(CropFrame, SmallFramesHideTheirEdgeGrips)
{
    SFrameFixture f;
    f.SetRelative(0.0f, 0.0f, 0.05f, 1.0f); // 29 pixels wide, full height
    EXPECT_FALSE(f.frame.Handle(6).m_bVisible);
    EXPECT_FALSE(f.frame.Handle(7).m_bVisible);
    EXPECT_FALSE(f.frame.Handle(0).m_bVisible);
    EXPECT_TRUE(f.frame.Handle(4).m_bVisible);
    EXPECT_TRUE(f.frame.Handle(CCropFrame::kMoveHandle).m_bVisible);
}

TEST(CropFrame, UnplacedFrame)
{
    SFrameFixture f;
    f.frame.Reset();
    f.SetRelative(0.25f, 0.25f, 0.75f, 0.75f);
    EXPECT_FALSE(f.frame.IsPlaced()) << "SetFrame right after a reset";
    EXPECT_FALSE(f.frame.HasCropFrame());
    ExpectWhole(f.frame.GetFrame());
    f.frame.MoveBy({5, 5});
    EXPECT_FALSE(f.frame.IsPlaced());
    // Placing it again brings the initial frame back.
    f.frame.SetImageRect(LabelImage());
    EXPECT_EQ(Edges(f.frame.Frame()), (SRect{6, 6, 593, 393}));

    // An image without extent keeps both ratio limits at 1.
    CFakeCropHost host;
    CCropFrame empty(host);
    SClampedRect flat;
    flat.SetHorizontalLimits({6, 594});
    flat.SetVerticalLimits({6, 394});
    flat.Set(6, 6, 594, 6);
    empty.SetImageRect(flat);
    EXPECT_EQ(empty.MinRatio(), 1.0f);
    EXPECT_EQ(empty.MaxRatio(), 1.0f);
}

// Ratio 0.97: 291 x 300 pixels of the 587 x 387 image.
void SetNearSquare(SFrameFixture &f)
{
    f.SetRelative(0.0f, 0.0f, 291.0f / 587.0f, 300.0f / 387.0f);
    ASSERT_EQ(f.frame.Frame().Right() - f.frame.Frame().Left(), 291);
    ASSERT_EQ(f.frame.Frame().Bottom() - f.frame.Frame().Top(), 300);
}

TEST(CropFramePainting, SpiralKeepsItsOrientationNearTheSquare)
{
    SFrameFixture f;
    f.host.m_Data.fHelplineRatio = 0.381966f;
    f.host.m_Data.iHelplineType = 2;

    f.SetRelative(0.0f, 0.0f, 1.0f, 0.5f);
    EXPECT_FALSE(f.frame.UpdateGoldenSpiral().arcs.isEmpty());
    EXPECT_EQ(f.frame.m_iSpiralOrientation, 0) << "wide";
    SetNearSquare(f);
    f.frame.UpdateGoldenSpiral();
    EXPECT_EQ(f.frame.m_iSpiralOrientation, 0) << "narrowed from wide";

    f.SetRelative(0.0f, 0.0f, 0.3f, 1.0f);
    f.frame.UpdateGoldenSpiral();
    EXPECT_EQ(f.frame.m_iSpiralOrientation, 1) << "tall";
    SetNearSquare(f);
    f.frame.UpdateGoldenSpiral();
    EXPECT_EQ(f.frame.m_iSpiralOrientation, 1) << "widened from tall";

    f.SetRelative(0.0f, 0.0f, 1.0f, 0.5f);
    const SCropSpiral wide = f.frame.UpdateGoldenSpiral();
    EXPECT_EQ(f.frame.m_vecSpiralColumns, wide.columns);
    f.frame.Reset();
    EXPECT_EQ(f.frame.m_iSpiralOrientation, -1);
    EXPECT_TRUE(f.frame.m_vecSpiralColumns.isEmpty());
    f.frame.SetImageRect(LabelImage());
    SetNearSquare(f);
    f.frame.UpdateGoldenSpiral();
    EXPECT_EQ(f.frame.m_iSpiralOrientation, 1) << "after a reset";
}

// Counts the pixels of each colour the frame paints onto black.
struct SPaintedColours
{
    int border = 0;   // the graph colour
    int section = 0;  // light grey section lines
    int grips = 0;    // fill of grips that are not hovered
};

SPaintedColours PaintFrame(CCropFrame &frame)
{
    QImage image(600, 400, QImage::Format_ARGB32);
    image.fill(0xFF000000u);
    {
        QPainter painter(&image);
        frame.Paint(painter);
    }
    SPaintedColours counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFFu;
            counts.border += p == 0x3080F0u;
            counts.section += p == (QColor(Qt::lightGray).rgb() & 0xFFFFFFu);
            counts.grips += p == 0xA0A0A0u;
        }
    return counts;
}

TEST(CropFramePainting, DraggedGripHidesAllGrips)
{
    const int savedGraphColor = MP_UI_GetGraphColor(1);
    MP_UI_SetGraphColor(0x3080F0);
    SFrameFixture f;
    f.host.m_Data.fHelplineRatio = 0.381966f;
    f.host.m_Data.iHelplineType = 1;
    f.SetRelative(0.1f, 0.1f, 0.9f, 0.9f);

    const SPaintedColours idle = PaintFrame(f.frame);
    EXPECT_GT(idle.border, 0);
    EXPECT_GT(idle.section, 0);
    EXPECT_GT(idle.grips, 0);

    // Grab the right edge's grip.
    const QPoint grip = f.frame.Handle(7).m_ptPosition;
    f.Move(grip);
    f.Press(grip);
    ASSERT_TRUE(f.frame.Handle(7).m_bGrabbed);
    const SPaintedColours dragging = PaintFrame(f.frame);
    EXPECT_GT(dragging.border, 0);
    EXPECT_GT(dragging.section, 0);
    EXPECT_EQ(dragging.grips, 0);

    // Unplaced: nothing at all.
    f.frame.Reset();
    const SPaintedColours unplaced = PaintFrame(f.frame);
    EXPECT_EQ(unplaced.border + unplaced.section + unplaced.grips, 0);
    MP_UI_SetGraphColor(savedGraphColor);
}

} // namespace CropFrame_test
