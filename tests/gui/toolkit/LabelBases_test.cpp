// The image label bases, the section frames, the scroll area, the layout
// factories and the label that reports presses: position mapping against the
// contents rectangle, border clamping, the draw rectangles and style sheets
// set at show time only.
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/LabelBases.h"
#include "gui/toolkit/LayoutFactories.h"
#include "gui/toolkit/RelativeFromWidgetPoint.h"
#include "gui/toolkit/SectionFrames.h"
#include "tests/support/EventCounter.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>

#include <limits>
#include <memory>

namespace LabelBases_test
{
namespace
{
class LabelBases : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
};
} // namespace

TEST_F(LabelBases, MapToRelativeDividesByTheInclusiveWidth)
{
    GUI::CBaseLabel label;
    // The divisor is the full width of 101, so the last pixel, x = 100, maps to 100 / 101 and 1 is
    // reached only from x = 101 on.
    label.resize(101, 51);
    // 101 pixels wide: 50 is not the middle.
    EXPECT_DOUBLE_EQ(label.MapToRelativeF(QPointF(50, 0)).x(), 50.0 / 101.0);
    // Outside the rectangle each coordinate sticks to its edge.
    EXPECT_EQ(label.MapToRelativeF(QPointF(-5, 200)), QPointF(0, 1));
    EXPECT_EQ(label.MapToRelative(QPoint(500, -1)), QPointF(1, 0));

    GUI::iCBaseLabel whole;
    whole.resize(101, 51);
    // The integer variant follows the same rule: y = 51 is one past the last row, 50, and gives
    // exactly 51 / 51 = 1.
    EXPECT_FLOAT_EQ(float(whole.MapToRelative(QPoint(50, 51)).x()), 50.0f / 101.0f);
    EXPECT_EQ(whole.MapToRelative(QPoint(50, 51)).y(), 1.0);

    // No area: (0, 0), never a division by zero.
    label.resize(0, 51);
    // One size is zero in x and the other in y. A single missing side is enough to make both
    // coordinates 0, even the one that could still be divided.
    whole.resize(101, 0);
    EXPECT_EQ(label.MapToRelativeF(QPointF(10, 10)), QPointF(0, 0));
    EXPECT_EQ(whole.MapToRelative(QPoint(10, 10)), QPointF(0, 0));
}

TEST_F(LabelBases, BordersBelowZeroOrNaNStoreZero)
{
    GUI::CBaseLabel label;
    // NaN compares false with everything, so a plain test for less than zero would let it through
    // into every later rectangle calculation; it needs to end up as 0 like a negative border.
    const struct
    {
        float border;
        float stored;
    } cases[] = {{-2.5f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {0.0f, 0.0f}, {3.5f, 3.5f}};
    for (const auto &c : cases)
    {
        label.SetBorder(c.border);
        EXPECT_EQ(label.GetBorder(), c.stored) << c.border;
    }
    GUI::iCBaseLabel whole;
    whole.SetBorder(-1);
    EXPECT_EQ(whole.GetBorder(), 0);
    whole.SetBorder(4);
    EXPECT_EQ(whole.GetBorder(), 4);
}

TEST_F(LabelBases, DrawRectNeedsMoreThanTwiceTheBorder)
{
    GUI::iCBaseLabel whole;
    whole.SetBorder(5);
    // 10 - 2 * 5 leaves nothing, so the rectangle is invalid; at 11 a single pixel remains at (5,
    // 5).
    whole.resize(10, 10);
    EXPECT_FALSE(whole.GetDrawRect().isValid());
    whole.resize(11, 11);
    EXPECT_EQ(whole.GetDrawRect(), QRect(5, 5, 1, 1));

    GUI::CBaseLabel label;
    label.SetBorder(2.5f);
    // 2 * 2.5 equals the width of 5, so the whole rectangle is zero although the height of 20
    // would leave 15. At width 6 the result is 6 - 5 = 1 by 20 - 5 = 15.
    label.resize(5, 20);
    EXPECT_EQ(label.GetDrawRect(), QRectF(0, 0, 0, 0));
    label.resize(6, 20);
    EXPECT_EQ(label.GetDrawRect(), QRectF(2.5, 2.5, 1, 15));
    // The contents rectangle takes no account of the border; only the draw rectangle is inset.
    EXPECT_EQ(label.GetContentsRectF(), QRectF(0, 0, 6, 20));
}

TEST_F(LabelBases, PixmapRectOnlyForAValidPixmap)
{
    GUI::CBaseLabel label;
    GUI::iCBaseLabel whole;
    // Without a pixmap the answer is an empty rectangle, so callers can ask before an image has
    // been set.
    EXPECT_EQ(label.GetPixmapRectF(), QRectF(0, 0, 0, 0));
    EXPECT_FALSE(whole.GetPixmapRect().isValid());
    QPixmap pixmap(7, 3);
    pixmap.fill(Qt::green);
    label.setPixmap(pixmap);
    whole.setPixmap(pixmap);
    // The size is that of the pixmap and the origin is (0, 0), independent of the label's size.
    EXPECT_EQ(label.GetPixmapRectF(), QRectF(0, 0, 7, 3));
    EXPECT_EQ(whole.GetPixmapRect(), QRect(0, 0, 7, 3));
}

TEST_F(LabelBases, ThemedSheetsAreSetWhenShown)
{
    // Without the styled border the area never sets a sheet of its own.
    GUI::CScrollArea plain(nullptr, false);
    plain.show();
    EXPECT_TRUE(plain.styleSheet().isEmpty());

    GUI::CScrollArea bordered(nullptr, true);
    // Still empty before the show: the sheet is built from the style in force at that moment.
    EXPECT_TRUE(bordered.styleSheet().isEmpty());
    bordered.show();
    // Only the text up to the colour is compared, since the colour comes from the style. The next
    // check makes sure that no STYLE_ token is left in the sheet unreplaced.
    EXPECT_TRUE(bordered.styleSheet().startsWith("QScrollArea { border: 1px solid; border-color: #"));
    EXPECT_FALSE(bordered.styleSheet().contains("STYLE_"));

    // A second show with the same style leaves the frame's sheet alone.
    GUI::CLocalSectionFrame frame;
    EXPECT_EQ(frame.objectName(), "LocalFrame");
    // Attached before the first show so that the one expected change is counted. Setting a sheet
    // causes a StyleChange, so a second one would mean that the same sheet was set again.
    testsupport::CEventCounter restyles(&frame, QEvent::StyleChange);
    frame.show();
    frame.hide();
    frame.show();
    EXPECT_EQ(restyles.Count(), 1);
    EXPECT_TRUE(frame.styleSheet().startsWith("#LocalFrame { border: 1px solid; border-color: #"));

    GUI::CGlobalSectionFrame global;
    EXPECT_EQ(global.objectName(), "GlobalFrame");
}

TEST_F(LabelBases, LayoutFactoriesGiveBareLayouts)
{
    // The factories return layouts without a parent, so the caller owns them until they are given
    // to a widget or another layout; here the pointers delete them.
    std::unique_ptr<QLayout> layouts[] = {std::unique_ptr<QLayout>(NewVBoxLayout()),
                                          std::unique_ptr<QLayout>(NewHBoxLayout()),
                                          std::unique_ptr<QLayout>(NewGridLayout())};
    for (const auto &layout : layouts)
    {
        EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        EXPECT_EQ(layout->spacing(), 0);
        EXPECT_EQ(layout->parent(), nullptr);
    }
    // The cast relies on the grid being third in the array. A grid keeps two separate spacings, so
    // each is checked on its own.
    auto *grid = static_cast<QGridLayout *>(layouts[2].get());
    EXPECT_EQ(grid->horizontalSpacing(), 0);
    EXPECT_EQ(grid->verticalSpacing(), 0);
}

TEST_F(LabelBases, ClickableLabelReportsEachPressOnce)
{
    _QLabel label;
    label.resize(40, 20);
    int clicks = 0;
    QObject::connect(&label, &_QLabel::clicked, [&clicks] { ++clicks; });
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks, 1) << "the release is no second click";
    // Pressed without a release: the signal comes from the press itself, whichever button it is.
    QTest::mousePress(&label, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks, 2) << "any button";
}

// A point as a fraction of the contents rectangle's size in double
// precision, clamped to 0..1; an empty rectangle answers (0, 0).
TEST(RelativeFromWidgetPoint, FractionsOfTheContentsClamped)
{
    struct Case
    {
        QPoint point;
        QRect contents;
        QPointF expected;
    };
    // First row: 25 / 100 = 0.25 and 10 / 50 = 0.2. Second: 1.5 is cut to 1 and the negative value
    // to 0. The thirds would fail if the division were done in float. In the fourth the width is
    // 0, so y is 0 too, although 5 / 10 would be 0.5.
    const Case cases[] = {
        {{25, 10}, QRect(0, 0, 100, 50), {0.25, 0.2}},
        {{150, -3}, QRect(0, 0, 100, 50), {1.0, 0.0}},
        {{1, 1}, QRect(0, 0, 3, 3), {1.0 / 3.0, 1.0 / 3.0}},
        {{5, 5}, QRect(0, 0, 0, 10), {0.0, 0.0}},
        {{5, 5}, QRect(), {0.0, 0.0}},
    };
    for (const Case &c : cases)
    {
        const QPointF r = RelativeFromWidgetPoint(c.point, c.contents);
        EXPECT_DOUBLE_EQ(r.x(), c.expected.x()) << c.point.x() << "," << c.point.y();
        EXPECT_DOUBLE_EQ(r.y(), c.expected.y()) << c.point.x() << "," << c.point.y();
    }
}

} // namespace LabelBases_test
