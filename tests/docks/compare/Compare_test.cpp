// The compare dock: the luminance strip's markers, the dividing line of the
// split view, and the dock's updates around locks, hidden states and
// pictures that do not match.
#include "docks/compare/CompareDockWidget.h"
#include "docks/compare/CompareImageSource.h"
#include "docks/compare/CompareLabel.h"
#include "docks/compare/CompareSplit.h"
#include "docks/compare/LuminanceLabel.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <vector>

namespace
{
// Delivers the event synchronously, so a test can check the widget's state on the next line. In
// Qt's terms, button is the one that caused the event and buttons are those held after it; the
// helpers below differ mainly in this pair.
void Send(QWidget &widget, QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local(x, y);
    QMouseEvent event(type, local, widget.mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void Hover(QWidget &w, int x, int y = 12) { Send(w, QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton); }
// The held set of a press already includes the button that went down.
void Press(QWidget &w, int x, int y = 12, Qt::MouseButton b = Qt::LeftButton) { Send(w, QEvent::MouseButtonPress, x, y, b, b); }
// A move is caused by no button, so only the held set tells a drag from a hover.
void Drag(QWidget &w, int x, int y = 12) { Send(w, QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton); }
// The released button is no longer in the held set.
void Release(QWidget &w, int x, int y = 12) { Send(w, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton); }

class LuminanceStrip : public ::testing::Test
{
protected:
    // The width of 108 fixes the pixel numbers used in the tests: the marker positions run from 4
    // to 103. Another width would shift them all.
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        m_Strip.resize(108, 25);
        m_Strip.UpdateView(0);
    }
    float Lower() const { return m_Strip.Marker(0).m_Value.Value(); }
    float Upper() const { return m_Strip.Marker(1).m_Value.Value(); }
    // Members are initialised in the order of their declaration, and a widget needs an existing
    // application. This member therefore has to stay above m_Strip: SetUp() runs only after the
    // strip has been constructed, which is too late.
    const bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    CLuminanceLabel m_Strip;
};

TEST_F(LuminanceStrip, PositionsAndDragLimits)
{
    // Values from 0 to 1 spread over 99 pixels, from 4 to 103. A value above the range lands on
    // the end, so 2.0 gives 103 as well.
    EXPECT_EQ(m_Strip.MarkerPosition(1.0f), 103);
    EXPECT_EQ(m_Strip.MarkerPosition(0.0f), 4);
    EXPECT_EQ(m_Strip.MarkerPosition(2.0f), 103);

    // The lower marker dragged to the far right stops short and pushes the
    // upper one to the end.
    const int lowerX = m_Strip.MarkerPosition(Lower());
    // The pointer is moved over the marker before the press because the strip keeps a hover flag
    // per marker, which the next test checks before it grabs.
    Hover(m_Strip, lowerX);
    Press(m_Strip, lowerX);
    Drag(m_Strip, 500);
    Release(m_Strip, 500);
    // The two markers keep a distance of 0.05: with the upper one at its end, 1.0, the lower one
    // can reach 0.95 at most.
    EXPECT_FLOAT_EQ(Lower(), 0.95f);
    EXPECT_FLOAT_EQ(Upper(), 1.0f);

    // Starts again from the defaults, so that the mirrored drag does not depend on where the first
    // one ended.
    m_Strip.ResetMarkers();
    const int upperX = m_Strip.MarkerPosition(Upper());
    Hover(m_Strip, upperX);
    Press(m_Strip, upperX);
    Drag(m_Strip, -300);
    Release(m_Strip, -300);
    // The same distance holds at the other end: the lower marker is pushed to 0 and the upper one
    // stops at 0.05.
    EXPECT_FLOAT_EQ(Upper(), 0.05f);
    EXPECT_FLOAT_EQ(Lower(), 0.0f);

    // Setting a value from code keeps the distance too. The lower marker jumps over the upper one
    // at 0.5, which is pushed on to 0.6 + 0.05 = 0.65.
    m_Strip.SetMarker(1, 0.5f);
    m_Strip.SetMarker(0, 0.6f);
    EXPECT_FLOAT_EQ(Upper(), 0.65f);
}

TEST_F(LuminanceStrip, BothHoveredAndDoubleClick)
{
    // At 99 pixels for the whole range, 0.05 is about five pixels: the markers lie near 53 and 58,
    // so the pointer at 56 is close enough to both.
    m_Strip.SetMarker(0, 0.5f);
    m_Strip.SetMarker(1, 0.55f);
    Hover(m_Strip, 56);
    ASSERT_TRUE(m_Strip.Marker(0).m_bHover && m_Strip.Marker(1).m_bHover);
    Press(m_Strip, 56);
    EXPECT_TRUE(m_Strip.Marker(0).m_bDragging && m_Strip.Marker(1).m_bDragging);
    Drag(m_Strip, 30);
    // Both markers were grabbed, but the leftward drag moves only the lower one. The 26 pixels
    // from 56 to 30 take it down by 0.26, from 0.5 to 0.24, and the upper one keeps 0.55.
    EXPECT_FLOAT_EQ(Lower(), 0.24f);
    EXPECT_FLOAT_EQ(Upper(), 0.55f);
    Release(m_Strip, 30);

    // A double click restores only the hovered marker.
    m_Strip.SetMarker(0, 0.3f);
    // Half the range now separates the markers, so the pointer at 0.8 can hover only the upper
    // one.
    m_Strip.SetMarker(1, 0.8f);
    Hover(m_Strip, m_Strip.MarkerPosition(0.8f));
    Send(m_Strip, QEvent::MouseButtonDblClick, m_Strip.MarkerPosition(0.8f), 12, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(Upper(), CLuminanceLabel::kDefaultUpper);
    EXPECT_FLOAT_EQ(Lower(), 0.3f);
}

TEST_F(LuminanceStrip, DisabledShowsRampAndDarkFrameOnly)
{
    m_Strip.SetMarker(0, 0.3f);
    m_Strip.SetMarker(1, 0.6f);
    // The markers have been moved off their defaults, so the default position and the lower
    // marker's own position are different columns and can be checked separately.
    const int referenceX = m_Strip.MarkerPosition(CLuminanceLabel::kDefaultLower);
    const int markerX = m_Strip.MarkerPosition(0.3f);
    const QColor frame = QColor::fromRgb(static_cast<QRgb>(MP_UI_GetGraphColor(1)));

    // grab() paints the widget into a picture without the strip having to be shown on screen.
    const QImage enabled = m_Strip.grab().toImage();
    // The column of the default lower value has a colour of its own, apart from the marker line's
    // in the next check. Both are gone in the disabled picture below.
    EXPECT_EQ(enabled.pixelColor(referenceX, 12), QColor(192, 0, 255));
    EXPECT_EQ(enabled.pixelColor(markerX, 12), QColor(192, 0, 0));

    m_Strip.setEnabled(false);
    const QImage disabled = m_Strip.grab().toImage();
    EXPECT_NE(disabled.pixelColor(referenceX, 12), QColor(192, 0, 255));
    EXPECT_NE(disabled.pixelColor(markerX, 12), QColor(192, 0, 0));
    // A factor of 255 in darker() divides the colour's brightness by 2.55. The expected value is
    // derived from the graph colour, so it follows a change of that colour.
    EXPECT_EQ(disabled.pixel(4, 8), frame.darker(255).rgb());
    // No handles above the ramp.
    EXPECT_EQ(disabled.pixelColor(markerX, 3), disabled.pixelColor(1, 3));
}

// Builds a split over a picture that fills the given area. The limits have to be set before
// Clamp() fits the rectangle into them, and the finished rectangle is handed over last, with mode
// and share already in place.
SCompareSplit SplitOn(int width, int height, int mode, float split)
{
    SClampedRect rect;
    rect.SetHorizontalLimits({0, width});
    rect.SetVerticalLimits({0, height});
    rect.Clamp();
    SCompareSplit s;
    s.m_iMode = mode;
    s.m_Split.Set(split);
    s.SetImageRect(rect);
    return s;
}

TEST(CompareSplit, LineStaysAMarginInsideItsTravel)
{
    const SCompareSplit kept = SplitOn(200, 100, 1, 0.5f);
    // Both corners are inclusive: a width of 200 ends at pixel 199.
    EXPECT_EQ(kept.m_ImageRect.ToQRect(), QRect(QPoint(0, 0), QPoint(199, 99)));

    // Mode 1 is a vertical line, mode 2 a horizontal one and mode 4 the diagonal. The margin is
    // ten pixels: at width 200, share 0 gives x = 10 and share 1 gives 199 - 10 = 189. Mode 2
    // counts from the bottom, so share 1 is the upper end, y = 10, and share 0 the lower, y = 89.
    struct
    {
        int mode;
        float split;
        QLine line;
    } const cases[] = {
        {1, 0.0f, QLine(10, 0, 10, 99)},  {1, 1.0f, QLine(189, 0, 189, 99)},
        {2, 1.0f, QLine(0, 10, 199, 10)}, {2, 0.0f, QLine(0, 89, 199, 89)},
        {1, 0.5f, QLine(100, 0, 100, 99)}, {4, 0.5f, QLine(0, 0, 199, 99)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitOn(200, 100, c.mode, c.split).SplitLine(), c.line) << c.mode << " " << c.split;

    // Nine pixels wide: invalid, no line, no relative line.
    const SCompareSplit thin = SplitOn(9, 100, 1, 0.5f);
    EXPECT_FALSE(thin.IsValid());
    EXPECT_EQ(thin.SplitLine(), QLine(0, 0, 0, 0));
    SClampedPointF a, b;
    thin.RelativeSplitLine(a, b);
    EXPECT_EQ(a.m_X.Value() + a.m_Y.Value() + b.m_X.Value() + b.m_Y.Value(), 0.0f);
}

TEST(CompareSplit, ClickMovesTheLineAndGrabsIt)
{
    SCompareSplit s = SplitOn(200, 100, 1, 0.5f);
    // Two presses that must change nothing: one with the wrong button, and one at x = 250, outside
    // the 200 pixels of the picture.
    s.MousePress(QPoint(150, 50), Qt::RightButton, true);
    EXPECT_FLOAT_EQ(s.m_Split.Value(), 0.5f);
    EXPECT_FALSE(s.m_bDragging);
    s.MousePress(QPoint(250, 50), Qt::LeftButton, true);
    EXPECT_FLOAT_EQ(s.m_Split.Value(), 0.5f);

    // A left press inside the picture does not have to hit the line: the line jumps from 100 to
    // 150 and is held at once, so the following move drags it without a second press.
    s.MousePress(QPoint(150, 50), Qt::LeftButton, true);
    EXPECT_EQ(s.SplitLine().x1(), 150);
    EXPECT_TRUE(s.m_bDragging);
    s.MouseMove(QPoint(60, 20), false);
    EXPECT_EQ(s.SplitLine().x1(), 60);
    s.MouseRelease(QPoint(60, 20), Qt::LeftButton, true);
    EXPECT_FALSE(s.m_bDragging);
    // The pointer was over the line when it was let go, so the hover stays after the drag has
    // ended.
    EXPECT_TRUE(s.m_bHover);
    // Hover is only re-evaluated while no button is held.
    s.MouseMove(QPoint(150, 20), false);
    EXPECT_TRUE(s.m_bHover);
}

// Two pictures of programmable sizes; the mode as the test sets it.
class CFakeImages : public ICompareImageSource
{
public:
    // The fake registers itself as the source that the dock reads and removes itself at its end,
    // so later tests find the default source again. It has to outlive each dock that draws from
    // it.
    CFakeImages() { Install(this); }
    ~CFakeImages() override { Install(nullptr); }
    bool IsPostProcessingMode() override { return m_bPostProcessing; }
    SCompareImage SeriesImage() override { return Image(m_Series, 40, 30); }
    SCompareImage PostProcessingResult() override { return Image(m_Result, m_iResultWidth, 30); }
    SCompareImage MasterExposureImage() override { return Image(m_Master, m_iResultWidth, 30); }

    bool m_bPostProcessing = false;
    int m_iResultWidth = 40;

private:
    // Returns a pointer into the member vector, not a copy. Refilling with the same size keeps the
    // storage, so repeated calls give the same address, which the preview test relies on when it
    // compares pointers. A larger size may move the storage and leave earlier pointers dangling.
    SCompareImage Image(std::vector<uint16_t> &pixels, int w, int h)
    {
        // Three 16-bit values per pixel; the cast comes first so that the product is computed in
        // size_t.
        pixels.assign(static_cast<size_t>(w) * h * 3, 20000);
        return {pixels.data(), w, h};
    }
    std::vector<uint16_t> m_Series, m_Result, m_Master;
};

TEST(ComparePreview, ArgumentsFollowTheMode)
{
    CFakeImages images;
    SCompareViewState state;
    // The view has the 4:3 shape of the 40 by 30 pictures, so the picture fills it and the
    // rectangle checked below ends at 199, 149.
    state.viewSize = QSize(200, 150);
    state.viewGamma = true;
    state.grey = true;
    state.luminanceMode = 2;
    SCompareSplit split;
    split.m_iMode = 1;
    split.m_Split.Set(0.5f);
    SComparePreviewArgs args;
    ASSERT_TRUE(ComparePreviewArguments(images, state, split, args));
    EXPECT_TRUE(args.gammaFirst && args.gammaSecond);
    EXPECT_FALSE(args.colour);
    EXPECT_EQ(args.luminanceMode, 2);
    EXPECT_EQ(args.second, images.SeriesImage().pixels);
    EXPECT_EQ(split.m_ImageRect.ToQRect(), QRect(QPoint(0, 0), QPoint(199, 149)));
    // The line sits on a whole pixel, so its relative position may differ slightly from the share
    // that was set.
    EXPECT_NEAR(args.x1, 0.5f, 0.01f);

    images.m_bPostProcessing = true;
    ASSERT_TRUE(ComparePreviewArguments(images, state, split, args));
    // Only the first picture gets the view gamma in this mode; outside it both did.
    EXPECT_TRUE(args.gammaFirst);
    EXPECT_FALSE(args.gammaSecond);

    // One pixel more than the series picture's 40 is enough for a refusal, and the refusal must
    // come before the split's rectangle is touched.
    images.m_iResultWidth = 41;
    const QRect before = split.m_ImageRect.ToQRect();
    EXPECT_FALSE(ComparePreviewArguments(images, state, split, args));
    EXPECT_EQ(split.m_ImageRect.ToQRect(), before);
}

class CompareDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
    }
    // Fixture members outlive the docks, which are local to the test bodies: the screen width and
    // the picture source stay in force until a dock is gone.
    testsupport::CScreenWidthScope m_Screen{1920};
    CFakeImages m_Images;
};

TEST_F(CompareDock, LocksAndHiddenDockDrawNothing)
{
    CCompareDockWidget dock;
    ::testing::internal::CaptureStdout();
    // The dock is not locked, so unlocking it changes nothing and prints nothing. Only real
    // changes appear in the output, as the next pair shows with one line each.
    dock.SetUpdateLocked(false, true);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    ::testing::internal::CaptureStdout();
    dock.SetUpdateLocked(true, false);
    dock.SetUpdateLocked(false, true);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "CCompareDockWidget::SetUpdateLocked(): 1\nCCompareDockWidget::SetUpdateLocked(): 0\n");
    // The dock was never shown, so neither the unlock nor an explicit Refresh() gives the view a
    // picture.
    EXPECT_TRUE(dock.View()->pixmap().isNull());
    EXPECT_FALSE(dock.Refresh());
    EXPECT_TRUE(dock.View()->pixmap().isNull());
}

TEST_F(CompareDock, SizesAndMismatchedPictures)
{
    CCompareDockWidget dock;
    dock.show();
    EXPECT_EQ(dock.size(), QSize(342, 342));
    EXPECT_EQ(dock.OrientationButton(3)->size(), QSize(26, 26));
    EXPECT_EQ(dock.FlipButton()->size(), QSize(26, 26));
    EXPECT_EQ(dock.Strip()->height(), 25);
    ASSERT_TRUE(dock.Refresh());
    ASSERT_FALSE(dock.View()->pixmap().isNull());
    EXPECT_TRUE(dock.OrientationButton(0)->isEnabled());
    // This button depends on the luminance toggle, which is still off; switching it on below
    // enables the button.
    EXPECT_FALSE(dock.LuminanceModeButton()->isEnabled());

    // Pictures of different sizes keep the picture and the split, while the
    // controls still follow the dock's state.
    const qint64 picture = dock.View()->pixmap().cacheKey();
    const QRect rect = dock.View()->Split().m_ImageRect.ToQRect();
    m_Images.m_iResultWidth = 41;
    // The toggle itself makes the dock update, now with pictures 40 and 41 pixels wide.
    dock.LuminanceToggle()->setChecked(true);
    // A pixmap's cache key changes with its contents, so an equal key means that no new picture
    // was set.
    EXPECT_EQ(dock.View()->pixmap().cacheKey(), picture);
    EXPECT_EQ(dock.View()->Split().m_ImageRect.ToQRect(), rect);
    EXPECT_TRUE(dock.LuminanceModeButton()->isEnabled());
    EXPECT_TRUE(dock.Strip()->isEnabled());
}

// Without an installed source the dock draws the main window's pictures: in
// the running program nothing installs one, and the dock stayed blank.
TEST(CompareDockHost, TheDefaultSourceAsksTheDockHost)
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    testsupport::CScreenWidthScope screen(1920);
    testsupport::CRecordingDockHost host;
    // The default source comes back only while nothing is installed, which is why the fake above
    // uninstalls itself.
    ICompareImageSource &source = ICompareImageSource::Get();
    EXPECT_EQ(source.SeriesImage().pixels, nullptr) << "no series yet";

    host.m_iSeriesWidth = 40;
    host.m_iSeriesHeight = 30;
    host.m_SeriesImage.assign(40 * 30 * 3, 20000);
    const SCompareImage series = source.SeriesImage();
    // Equal addresses show that the source passes on the host's own buffer. The host's vector must
    // therefore stay unchanged while the picture is in use.
    EXPECT_EQ(series.pixels, host.m_SeriesImage.data());
    EXPECT_EQ(QSize(series.width, series.height), QSize(40, 30));
    EXPECT_EQ(source.MasterExposureImage().pixels, host.m_SeriesImage.data());

    // After post-processing the dock sets the series against the result.
    host.m_bPostProcessingMode = true;
    // The result has the size of the series picture; with different sizes the Refresh() below
    // would refuse to draw.
    host.m_iResultWidth = 40;
    host.m_iResultHeight = 30;
    host.m_ResultImage.assign(40 * 30 * 3, 30000);
    EXPECT_TRUE(source.IsPostProcessingMode());
    EXPECT_EQ(source.PostProcessingResult().pixels, host.m_ResultImage.data());

    CCompareDockWidget dock;
    dock.show();
    ASSERT_TRUE(dock.Refresh());
    EXPECT_FALSE(dock.View()->pixmap().isNull());
}
} // namespace
