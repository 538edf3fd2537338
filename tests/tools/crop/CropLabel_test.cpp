// The crop label turns mouse events and move keys into frame edits and
// reports each through SigUpdate, whose receiver (standing in for the crop
// window) runs UpdateHandles inside the event. Fixture: k = 3, a 600 x 400
// label showing a pixmap, the image filling the preview.
#include "tools/crop/CropLabel.h"

#include "app/shortcuts/ShortcutMap.h"
#include "model/imagefiles/CropData.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QShortcut>

#include <vector>

namespace CropLabel_test
{

namespace
{
// Answers as for a free crop: no fixed ratio, no centre crop. Only the crop data and the window
// mode can be changed by a test.
class CFakeCropHost : public ICropFrameHost
{
public:
    int HandleUnit() const override { return 3; }
    float AspectRatio() const override { return -1.0f; }
    bool CenterCrop() const override { return false; }
    int AspectId() const override { return 0; }
    int WindowMode() const override { return m_iMode; }
    const SCropData &CropData() const override { return m_Data; }

    SCropData m_Data;
    // 0 is the mode of the saved result, in which the subtitle is painted; 1 is cropping the
    // series, in which it is not.
    int m_iMode = 0;
};

// Members are built in the order they stand here, so the host exists before the label that takes
// it and is destroyed after it.
struct SLabelFixture
{
    // Before any widget.
    QApplication &app = testsupport::EnsureGuiApplication();
    CFakeCropHost host;
    CCropLabel label{host, nullptr};
    std::vector<quint32> updates;

    explicit SLabelFixture(bool withPixmap = true)
    {
        label.resize(600, 400);
        if (withPixmap) {
            // The label's 600 x 400 less the inset of 2k = 6 on each of the four sides.
            QPixmap pixmap(588, 388);
            pixmap.fill(Qt::gray);
            label.setPixmap(pixmap);
        }
        // The lambda has no context object, so it runs directly inside the emit: flags are
        // recorded and handles are up to date before Send returns.
        QObject::connect(&label, &CCropLabel::SigUpdate, [this](quint32 flags) {
            updates.push_back(flags);
            label.Frame().UpdateHandles();
        });
        Place();
    }
    // Placing sends no SigUpdate, so the handles are updated here by hand and the list of updates
    // stays empty for the test.
    void Place()
    {
        SClampedRectF whole;
        whole.Set(0.0f, 0.0f, 1.0f, 1.0f);
        label.SetImageRect(whole);
        label.Frame().UpdateHandles();
    }
    // Sends a mouse event; returns whether it ended accepted.
    bool Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(p), label.mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&label, &event);
        return event.isAccepted();
    }
    // A whole drag as four events. `buttons` is the state after each event, which is why the
    // release names the left button but holds none.
    void Drag(QPoint from, QPoint to)
    {
        Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // Right and bottom are inclusive, so results compare directly with a QRect made from two
    // corner points.
    QRect FrameRect() const { return const_cast<CCropLabel &>(label).Frame().Frame().ToQRect(); }
};
} // namespace

TEST(CropLabel, PlacesTheImageInsideTheInset)
{
    SLabelFixture f;
    EXPECT_EQ(f.label.LabelImageRect().ToQRect(), QRect(QPoint(6, 6), QPoint(594, 394)));
    // The frame's image ends one pixel before the label's rectangle: 594 and 394 become 593 and
    // 393.
    EXPECT_EQ(f.label.Frame().Image().ToQRect(), QRect(QPoint(6, 6), QPoint(593, 393)));
    f.label.ResetFrame();
    EXPECT_FALSE(f.label.Frame().IsPlaced());
    SClampedRectF rel;
    rel.Set(0.25f, 0.25f, 0.75f, 0.75f);
    f.label.Frame().SetFrame(rel);
    EXPECT_FALSE(f.label.Frame().IsPlaced()) << "SetFrame right after ResetFrame";
}

TEST(CropLabel, MouseDragReportsEachStep)
{
    SLabelFixture f;
    // The pointer goes far past the limit; the left edge stops at the minimum extent of 40 before
    // the right one, 593 - 40 = 553.
    f.Drag({6, 199}, {599, 199});
    EXPECT_EQ(f.FrameRect(), QRect(QPoint(553, 6), QPoint(593, 393)));
    EXPECT_EQ(f.updates, (std::vector<quint32>{0, 3, 0, 3})) << "hover, press, drag, release";
    // Without mouse tracking Qt sends no moves while no button is held, and the hover step would
    // be lost.
    EXPECT_TRUE(f.label.hasMouseTracking());
}

TEST(CropLabel, DoubleClickRestoresOnlyAChangedFrame)
{
    struct Case
    {
        bool changed;
        QPoint at;
        bool resets;
        const char *why;
    };
    const Case cases[] = {
        {true, {300, 200}, true, "inside a changed frame"},
        {false, {300, 200}, false, "inside an unchanged frame"},
        {true, {10, 10}, false, "outside the frame"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        SLabelFixture f;
        if (c.changed) {
            // This frame spans (153, 103) to (446, 296), so (300, 200) lies inside it and (10, 10)
            // outside.
            SClampedRectF rel;
            rel.Set(0.25f, 0.25f, 0.75f, 0.75f);
            f.label.Frame().SetFrame(rel);
        }
        const QRect before = f.FrameRect();
        // The base handler turns the double click into one more press as
        // well, which reports like any press; the frame is what differs.
        f.Send(QEvent::MouseButtonDblClick, c.at, Qt::LeftButton, Qt::LeftButton);
        // A reset shows as an unplaced frame, which lasts until the image rectangle is set again.
        EXPECT_EQ(f.label.Frame().IsPlaced(), !c.resets);
        if (c.resets) {
            f.Place(); // the crop window's re-render
            EXPECT_EQ(f.FrameRect(), QRect(QPoint(6, 6), QPoint(593, 393))) << "the initial frame";
        } else {
            EXPECT_EQ(f.FrameRect(), before);
        }
    }
}

TEST(CropLabel, WithoutAPixmapNothingIsHandled)
{
    SLabelFixture f(false);
    // The base handler still runs: QWidget's default leaves the event ignored.
    EXPECT_FALSE(f.Send(QEvent::MouseButtonPress, {6, 199}, Qt::LeftButton, Qt::LeftButton));
    f.Send(QEvent::MouseMove, {300, 199}, Qt::NoButton, Qt::LeftButton);
    // Without a pixmap even a valid move index neither moves nor reports, unlike the invalid
    // indices in ShippedMoveKeys, which still report.
    f.label.OnMoveSelection(1);
    EXPECT_TRUE(f.updates.empty());
    // Handle 6 is the left edge's grip, the one lying under the press at (6, 199).
    EXPECT_FALSE(f.label.Frame().Handle(6).m_bGrabbed);
}

TEST(CropLabel, ShippedMoveKeys)
{
    SLabelFixture f;
    SClampedRectF rel;
    rel.Set(0.25f, 0.25f, 0.75f, 0.75f);
    f.label.Frame().SetFrame(rel);
    ShortcutMap map(QStringLiteral(VORNEL_SHIPPED_SHORTCUTS));
    f.label.SetUpShortcuts(map);

    struct Case
    {
        QKeySequence keys;
        int dx;
    };
    const Case cases[] = {
        {QKeySequence(Qt::Key_Left), -1},
        {QKeySequence(Qt::SHIFT | Qt::Key_Left), -5},
        {QKeySequence(Qt::CTRL | Qt::Key_Left), -10},
        {QKeySequence(Qt::CTRL | Qt::Key_Right), 10},
    };
    const QList<QShortcut *> shortcuts = f.label.findChildren<QShortcut *>();
    // One shortcut for each move index from 0 to 11.
    EXPECT_EQ(shortcuts.size(), 12);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys.toString().toStdString());
        QShortcut *found = nullptr;
        for (QShortcut *s : shortcuts)
            if (s->key() == c.keys)
                found = s;
        ASSERT_NE(found, nullptr);
        // Holding a key down must not repeat the step: one press is one move.
        EXPECT_FALSE(found->autoRepeat());
        // Read anew for each case because the steps add up: the left edge goes from 153 to 152,
        // 147, 137 and back to 147.
        const int left = f.FrameRect().left();
        f.updates.clear();
        // Emitting the signal directly needs neither a shown window nor keyboard focus.
        emit found->activated();
        EXPECT_EQ(f.FrameRect().left(), left + c.dx);
        EXPECT_EQ(f.updates, (std::vector<quint32>{0}));
    }
    f.updates.clear();
    const QRect before = f.FrameRect();
    f.label.OnMoveSelection(12);
    f.label.OnMoveSelection(-1);
    EXPECT_EQ(f.FrameRect(), before);
    EXPECT_EQ(f.updates, (std::vector<quint32>{0, 0})) << "no step, still reported";
}

// The label painted onto a picture of `sentinel`, without the window
// background, so that every pixel it leaves alone keeps that colour.
QImage RenderLabel(CCropLabel &label, QRgb sentinel = 0xFF123456u)
{
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(sentinel);
    // The default flags of render would also draw the window background and cover the sentinel
    // colour; empty flags leave both it and child widgets out.
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Counts only fully opaque, pure white; blended pixels at the edges of letters are left out, so
// tests ask for more than zero or exactly zero.
int CountWhite(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == 0xFFFFFFFFu;
    return count;
}

TEST(CropLabel, PaintsThePreviewAndTheSubtitleOfTheResultOnly)
{
    SLabelFixture f;
    // Black in place of the fixture's grey: any white pixel can then come only from the subtitle.
    QPixmap black(588, 388);
    black.fill(Qt::black);
    f.label.setPixmap(black);
    f.host.m_Data.strText = QStringLiteral("Hallo Welt");
    f.host.m_Data.iTextSize = 2;

    // The preview sits at (2k, 2k); the margin around it is left alone.
    const QImage result = RenderLabel(f.label);
    EXPECT_EQ(result.pixel(2, 2), 0xFF123456u);
    // Black here shows that the preview was painted, since an untouched pixel would still hold the
    // sentinel.
    EXPECT_EQ(result.pixel(300, 150), 0xFF000000u);
    EXPECT_GT(CountWhite(result), 0) << "subtitle in the saved result's mode";

    f.host.m_iMode = 1;
    EXPECT_EQ(CountWhite(RenderLabel(f.label)), 0) << "no subtitle while cropping the series";
}

TEST(CropLabel, PaintsNothingWithoutPixmap)
{
    SLabelFixture f(false);
    // A text is set so that the missing pixmap alone has to keep the subtitle away.
    f.host.m_Data.strText = QStringLiteral("Hallo Welt");
    const QImage image = RenderLabel(f.label);
    // Every seventh pixel in both directions is enough, 86 x 58 samples instead of 240000; the
    // assert stops at the first painted one.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            ASSERT_EQ(image.pixel(x, y), 0xFF123456u) << x << ", " << y;
}

} // namespace CropLabel_test
