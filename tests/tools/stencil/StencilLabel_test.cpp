// The stencil view as the user drives it: presses, drags, double clicks and
// the wheel over a 600 x 400 image shown in a 1200 x 800 draw rectangle
// (contents 1206 x 806, one image pixel two view pixels, stencils editable),
// with a stand-in window and a scripted best-match search. Drawing is
// checked on the grabbed widget over a black picture.
#include "tools/stencil/StencilLabel.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedStencilSearch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <vector>

namespace StencilLabel_test
{
namespace
{
// The label's window reduced to plain public fields. A test writes a field and the label reads it
// back at its next query, so the mode, the source display and the pointer state can be switched
// between two events without sending a signal. Only index 0 has a picture; other indices answer
// null.
class CFakeStencilWindow : public IStencilViewWindow
{
public:
    SImageView StencilImage() const override { return m_Image; }
    bool IsMouseOverWindow() const override { return m_bMouseOver; }
    bool IsNewStencilMode() const override { return m_bNewStencil; }
    bool ShowSources() const override { return m_bShowSources; }
    const QPixmap *GetPixmap(int index) override { return index == 0 ? &m_Picture : nullptr; }
    SStencilSettings NewStencilTemplate() const override { return m_Template; }
    int Quality() const override { return 2; }

    // Three 16-bit values per pixel. m_Image is built from this buffer's data pointer, so the
    // vector has to stay declared before it and must not be resized later, which could move the
    // buffer.
    std::vector<uint16_t> m_aPixels = std::vector<uint16_t>(600 * 400 * 3);
    SImageView m_Image{m_aPixels.data(), QSize(600, 400)};
    QPixmap m_Picture;
    bool m_bMouseOver = true;
    bool m_bNewStencil = false;
    bool m_bShowSources = false;
    SStencilSettings m_Template;
};

// The fields not passed here keep the defaults of SStencilSettings. Positions are fractions of the
// image's width and height, while the radius is a fraction of the shorter side: 0.03 of the 800
// view pixels of height is 24 pixels.
SStencilSettings Stencil(QPointF dst, QPointF src, float radius)
{
    SStencilSettings s;
    s.fPntDstPosRel = dst;
    s.fPntSrcPosRel = src;
    s.fRadiusRel = radius;
    return s;
}

// Plays the part of the window around the label: it answers the label's signals in the constructor
// and turns calls such as Press and Move into Qt events. The label is not shown in these tests, so
// sizes and events reach it only through the calls made here.
class StencilLabelTest : public ::testing::Test
{
protected:
    StencilLabelTest()
    {
        m_Window.m_Picture = QPixmap(600, 400);
        m_Window.m_Picture.fill(Qt::black);
        m_Label.resize(1206, 806);
        // A requested update recalculates the geometry at once, so a position taken with At after
        // an event already fits the new zoom or centre. UpdateGeometry must not emit SigUpdate
        // itself, or the two would call each other without end.
        QObject::connect(&m_Label, &CStencilLabel::SigUpdate, [this] {
            ++m_iUpdates;
            m_Label.UpdateGeometry();
        });
        // Closes the loop for new-stencil mode: the label only asks for the change, and the fake
        // window's flag, which the label queries, is what really changes. The two connections
        // after this one just count.
        QObject::connect(&m_Label, &CStencilLabel::SigSetNewStencil, [this](bool on) { m_Window.m_bNewStencil = on; });
        QObject::connect(&m_Label, &CStencilLabel::SigToggleBestMatch, [this] { ++m_iToggles; });
        QObject::connect(&m_Label, &CStencilLabel::SigCreatePixmap, [this] { ++m_iPixmaps; });
        m_Label.UpdateGeometry();
    }

    CStencilList &List() { return m_Label.Stencils(); }
    // A relative image point in view coordinates.
    QPoint At(double x, double y) const { return m_Label.ImageToWidget(QPointF(x, y)).toPoint(); }
    // The event goes through sendEvent, which delivers it before returning, so it may live on the
    // stack and its effects can be checked on the next line. Following Qt, `button` is the one
    // that caused the event and `buttons` are those held after it: a press names its button in
    // both, a release leaves `buttons` empty, and a move has no causing button.
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(p), m_Label.mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&m_Label, &event);
    }
    void Move(QPoint p, Qt::MouseButtons buttons = Qt::NoButton) { Send(QEvent::MouseMove, p, Qt::NoButton, buttons); }
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton) { Send(QEvent::MouseButtonPress, p, button, button); }
    void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    // Sends the double click event alone, without the press and release that Qt delivers ahead of
    // it for a real mouse. Hover and selection are therefore whatever the earlier steps of the
    // test left behind.
    void DoubleClick(QPoint p) { Send(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton); }
    // Only the vertical angle delta is filled in and the pixel delta stays null. A usual mouse
    // wheel reports 120 for one notch.
    void Wheel(QPoint p, int delta)
    {
        QWheelEvent event(QPointF(p), m_Label.mapToGlobal(QPointF(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_Label, &event);
    }

    // The order of these members matters. The application must exist before the window's QPixmap
    // and the label are constructed, and the label holds on to the window, so it is declared after
    // it and destroyed before it.
    QApplication &m_App = testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::CScriptedStencilSearch m_Search;
    CFakeStencilWindow m_Window;
    CStencilLabel m_Label{m_Window, nullptr};
    int m_iUpdates = 0;
    int m_iToggles = 0;
    int m_iPixmaps = 0;
};

TEST_F(StencilLabelTest, APressOutsideTheImageOnlyDeselects)
{
    List().SetStencilSettings(0, Stencil(QPointF(0.3, 0.5), QPointF(0.7, 0.5), 0.03f));
    // Handles are marked directly instead of being clicked, which leaves the counters at 0 for the
    // press under test.
    List().Slot(0).m_pDstHandle->m_bSelected = true;
    m_Window.m_bNewStencil = true;
    // The draw rectangle is 6 pixels smaller than the contents both ways, which leaves a border of
    // 3 pixels, so (1, 1) is off the image. Such a press neither places a stencil nor ends
    // new-stencil mode nor starts a pan.
    Press(QPoint(1, 1)); // the border, left of and above the image
    EXPECT_FALSE(List().AnySelected());
    EXPECT_TRUE(m_Window.m_bNewStencil);
    EXPECT_EQ(List().UsedStencilCount(), 1u);
    EXPECT_FALSE(m_Label.IsPanning());
    EXPECT_EQ(m_iUpdates, 1);
}

// One press in three situations. The mode ends in each of them, even when no stencil can be
// created. The 5.4 pixels are the smallest radius, 0.009, times the 600 view pixels of image
// height left in a label 606 high; at the usual 800 it would be 7.2.
TEST_F(StencilLabelTest, NewStencilModeEndsWithTheFirstPressInsideTheImage)
{
    struct SCase
    {
        const char *why;
        unsigned stencilsBefore;
        QSize labelSize;
        unsigned stencilsAfter;
    };
    const SCase cases[] = {
        {"placed and grabbed", 0, QSize(1206, 806), 1},
        {"all 500 slots taken", 500, QSize(1206, 806), 500},
        {"too small to edit (5.4 pixels)", 0, QSize(1006, 606), 0},
    };
    for (const SCase &c : cases)
    {
        List().ResetAllStencils();
        for (unsigned i = 0; i < c.stencilsBefore; ++i)
            List().SetStencilSettings(i, Stencil(QPointF(0.1, 0.1), QPointF(0.2, 0.2), 0.02f));
        // The geometry is recalculated by hand after a resize, and this has to come before At is
        // called, because At converts with the current geometry.
        m_Label.resize(c.labelSize);
        m_Label.UpdateGeometry();
        // The recorder and the list live through the whole loop, so the calls of the previous case
        // are dropped here, just as its stencils were above.
        m_Search.m_Calls.clear();
        m_Window.m_bNewStencil = true;
        m_Window.m_Template.fRadiusRel = 0.04f;

        Press(At(0.6, 0.4));
        EXPECT_FALSE(m_Window.m_bNewStencil) << c.why;
        EXPECT_EQ(List().UsedStencilCount(), c.stencilsAfter) << c.why;
        // An unchanged count means that nothing was created, and then nothing may have been
        // searched either. The case of the full list ends here with 500 before and after, the
        // small label with 0 and 0.
        if (c.stencilsAfter == c.stencilsBefore)
        {
            EXPECT_TRUE(m_Search.m_Calls.empty()) << c.why;
            continue;
        }
        // Its source searched, its destination grabbed where it was pressed.
        const CStencil &created = List().Slot(0);
        EXPECT_EQ(m_Search.m_Calls.size(), 1u);
        EXPECT_EQ(created.m_sSettings.fRadiusRel, 0.04f);
        // At rounds to whole view pixels. Half a pixel of 1200 is about 0.0004, so the position
        // comes back within the tolerance but not exactly.
        EXPECT_NEAR(created.m_sSettings.fPntDstPosRel.x(), 0.6, 1e-3);
        // The position the scripted search answers with. Both numbers are exact in binary, so they
        // survive the way through float and can be compared with ==.
        EXPECT_EQ(created.m_sSettings.fPntSrcPosRel, QPointF(0.125, 0.625));
        EXPECT_TRUE(created.m_pDstHandle->m_bSelected);
        // Only the destination is grabbed, so the drag that may follow moves the new stencil and
        // not the source just found for it.
        EXPECT_FALSE(created.m_pSrcHandle->m_bSelected);
        Release(At(0.6, 0.4));
    }
}

TEST_F(StencilLabelTest, ANewStencilIsGrabbedAtTheIndexItIsSortedTo)
{
    // The new, larger stencil moves in front of the smaller one.
    List().SetStencilSettings(0, Stencil(QPointF(0.1, 0.1), QPointF(0.2, 0.2), 0.02f));
    m_Window.m_bNewStencil = true;
    m_Window.m_Template.fRadiusRel = 0.04f;
    Press(At(0.6, 0.4));
    EXPECT_EQ(List().Slot(0).m_sSettings.fRadiusRel, 0.04f);
    // The new stencil would be slot 1 if it were appended, but the list is kept from large to
    // small radius, so 0.04 goes ahead of 0.02. The press has to select the index that creation
    // returns; selecting the append position would grab the old stencil.
    EXPECT_EQ(List().SelectedStencil(), 0u);
}

TEST_F(StencilLabelTest, DraggingASourcePlacesItByHandAndADoubleClickAsksToSearchAgain)
{
    List().SetStencilSettings(0, Stencil(QPointF(0.3, 0.5), QPointF(0.7, 0.5), 0.03f)); // 24 view pixels
    const QPoint source = At(0.7, 0.5);
    // A move without a button updates the hover marks, and a later press grabs the handle that is
    // hovered. That is why the drags here start with a Move to the handle.
    Move(source);
    EXPECT_FALSE(List().Slot(0).m_pSrcHandle->m_bHovered) << "sources hidden: only destinations are found";

    m_Window.m_bShowSources = true;
    Move(source);
    // Kind 2 is the source handle, 1 the destination and 0 none. The rest of the test drags this
    // handle, so it stops here if the handle was not found.
    ASSERT_EQ(List().Slot(0).HoveredHandleKind(), 2);
    Press(source);
    EXPECT_TRUE(List().Slot(0).m_pSrcHandle->m_bSelected);
    // 60 of the 1200 view pixels are 0.05 of the width, which takes the source from 0.7 to 0.75.
    // The drag also switches the best-match flag off, and this keeps the search at the release
    // from replacing the position chosen by hand.
    Move(source + QPoint(60, 0), Qt::LeftButton);
    EXPECT_NEAR(List().Slot(0).m_sSettings.fPntSrcPosRel.x(), 0.75, 1e-3);
    EXPECT_FALSE(List().Slot(0).m_sSettings.bFindBestMatch);
    // Counted after the drag, so that the difference below belongs to the release alone.
    const int pixmaps = m_iPixmaps;
    Release(source + QPoint(60, 0));
    EXPECT_TRUE(m_Search.m_Calls.empty()) << "a source placed by hand is not searched";
    EXPECT_EQ(m_iPixmaps, pixmaps + 1);
    EXPECT_TRUE(List().Slot(0).m_pSrcHandle->m_bSelected) << "stays selected after the release";

    DoubleClick(source + QPoint(60, 0));
    // The label only emits the signal. The fixture counts it and changes no stencil, so this
    // checks the request and not a new search.
    EXPECT_EQ(m_iToggles, 1);
    // A double click on a destination does nothing.
    Move(At(0.3, 0.5));
    DoubleClick(At(0.3, 0.5));
    EXPECT_EQ(m_iToggles, 1);
    EXPECT_EQ(m_Label.Zoom(), 1.0f);
}

TEST_F(StencilLabelTest, DraggingADestinationSearchesItsSourceAtTheRelease)
{
    List().SetStencilSettings(0, Stencil(QPointF(0.3, 0.5), QPointF(0.7, 0.5), 0.03f));
    const QPoint destination = At(0.3, 0.5) + QPoint(10, 0); // off centre: the grab keeps the offset
    Move(destination);
    Press(destination);
    // 120 of 1200 pixels are 0.1 and 60 of 800 are 0.075, giving (0.4, 0.575). If the centre
    // jumped to the pointer, the 10 pixels of offset would add another 0.008 to x and miss the
    // tolerance.
    Move(destination + QPoint(120, 60), Qt::LeftButton);
    EXPECT_NEAR(List().Slot(0).m_sSettings.fPntDstPosRel.x(), 0.4, 1e-3);
    EXPECT_NEAR(List().Slot(0).m_sSettings.fPntDstPosRel.y(), 0.575, 1e-3);
    // Moving the destination alone starts no search; the one search comes with the release and
    // overwrites the old source at (0.7, 0.5).
    EXPECT_TRUE(m_Search.m_Calls.empty());
    Release(destination + QPoint(120, 60));
    ASSERT_EQ(m_Search.m_Calls.size(), 1u);
    EXPECT_EQ(List().Slot(0).m_sSettings.fPntSrcPosRel, QPointF(0.125, 0.625));
}

TEST_F(StencilLabelTest, TheHigherOfTwoOverlappingStencilsIsHovered)
{
    List().SetStencilSettings(0, Stencil(QPointF(0.50, 0.5), QPointF(0.1, 0.1), 0.03f));
    List().SetStencilSettings(1, Stencil(QPointF(0.52, 0.5), QPointF(0.1, 0.9), 0.03f));
    // The centres are 0.02 of 1200, or 24 view pixels, apart. The pointer is 12 pixels from both
    // and so inside both circles of radius 24, which leaves the choice to the order of testing.
    Move(At(0.51, 0.5));
    EXPECT_EQ(List().HoveredStencil(), 1u);
    EXPECT_EQ(List().Slot(0).HoveredHandleKind(), 0);
    // The selected one is tested first.
    List().Slot(0).m_pDstHandle->m_bSelected = true;
    // The same position is sent again because the hover marks are only worked out on a move. The
    // mark on slot 1 has to go when slot 0 takes over, so that one stencil is hovered at a time.
    Move(At(0.51, 0.5));
    EXPECT_EQ(List().HoveredStencil(), 0u);
    EXPECT_EQ(List().Slot(1).HoveredHandleKind(), 0);
}

TEST_F(StencilLabelTest, DoubleClickOnEmptyImageAndPanning)
{
    m_Label.SetZoomClamped(2.0f);
    m_Label.UpdateGeometry();
    // A pan drag of a quarter of the contents width (301.5 of 1206 pixels).
    Press(QPoint(400, 400));
    EXPECT_TRUE(m_Label.IsPanning());
    // The 302 pixels are 0.25 of the contents width, and at zoom 2 that is 0.125 of the image.
    // Dragging to the right moves the picture along with the pointer, so the centre goes left from
    // 0.5 to 0.375.
    Move(QPoint(702, 400), Qt::LeftButton);
    EXPECT_NEAR(m_Label.ZoomCenter().x(), 0.375, 1e-3);
    EXPECT_EQ(m_Label.ZoomCenter().y(), 0.5);
    const int pixmaps = m_iPixmaps;
    Release(QPoint(702, 400));
    EXPECT_FALSE(m_Label.IsPanning());
    EXPECT_EQ(m_iPixmaps, pixmaps) << "panning rebuilds nothing";

    DoubleClick(QPoint(400, 400));
    EXPECT_EQ(m_Label.Zoom(), 1.0f);
    // The whole image is visible again, so the double click undoes the shifted centre as well as
    // the zoom.
    EXPECT_EQ(m_Label.VisibleRegion(), QRectF(0, 0, 1, 1));
}

TEST_F(StencilLabelTest, TheRightButtonShowsTheOriginalWhileHeld)
{
    // Pressing and releasing each ask for one new picture, since what is displayed changes both
    // times. The requests are only counted here.
    Press(At(0.5, 0.5), Qt::RightButton);
    EXPECT_TRUE(m_Label.IsShowingOriginal());
    EXPECT_EQ(m_iPixmaps, 1);
    Release(At(0.5, 0.5), Qt::RightButton);
    EXPECT_FALSE(m_Label.IsShowingOriginal());
    EXPECT_EQ(m_iPixmaps, 2);
}

TEST_F(StencilLabelTest, WheelZoomsAboutTheCentre)
{
    Wheel(At(0.2, 0.2), 0);
    EXPECT_FLOAT_EQ(m_Label.Zoom(), 1.1f) << "delta 0 zooms in";
    EXPECT_EQ(m_Label.ZoomCenter(), QPointF(0.5, 0.5)) << "not towards the pointer";
    Wheel(At(0.2, 0.2), -120);
    Wheel(At(0.2, 0.2), -120);
    // The first step back undoes the step of 1.1 and the second meets the lower limit, which is
    // why the zoom can be compared with exactly 1.
    EXPECT_EQ(m_Label.Zoom(), 1.0f);

    // Where stencils cannot be edited a wheel step ends new-stencil mode.
    m_Label.resize(1006, 606);
    m_Label.UpdateGeometry();
    m_Window.m_bNewStencil = true;
    // The handler is called directly, with a point inside the smaller label. StencilsEditable is
    // checked after the step, so the zoom gained by it is not enough to make stencils editable.
    m_Label.OnWheel(120, QPoint(500, 300));
    EXPECT_FALSE(m_Label.StencilsEditable());
    EXPECT_FALSE(m_Window.m_bNewStencil);
}

// --- Drawing -----------------------------------------------------------------------

TEST_F(StencilLabelTest, PenColours)
{
    List().SetStencilSettings(0, Stencil(QPointF(0.3, 0.5), QPointF(0.7, 0.5), 0.03f));
    List().SetStencilSettings(1, Stencil(QPointF(0.3, 0.2), QPointF(0.7, 0.2), 0.03f));
    List().SetStencilSettings(2, Stencil(QPointF(0.3, 0.8), QPointF(0.7, 0.8), 0.03f));
    // Slot 0 is selected through its source and hovered through its destination, slot 1 is only
    // hovered and slot 2 is neither. The state of either handle colours the whole stencil.
    List().Slot(0).m_pSrcHandle->m_bSelected = true;
    List().Slot(0).m_pDstHandle->m_bHovered = true; // selected wins
    List().Slot(1).m_pDstHandle->m_bHovered = true;
    EXPECT_EQ(List().Slot(0).Pen(m_Label).color(), QColor(0xFFFFFF));
    EXPECT_EQ(List().Slot(1).Pen(m_Label).color(), QColor(0xE0E064));
    EXPECT_EQ(List().Slot(2).Pen(m_Label).color(), QColor(0xA0A0A0));
    EXPECT_EQ(List().Slot(1).m_pSrcHandle->Pen(m_Label).color(), QColor(0xE0E064)) << "handles take their stencil's";
    m_Label.resize(1006, 606);
    m_Label.UpdateGeometry();
    // The handle marks of slot 0 are still set; only the label's size has changed. The pen asks
    // the host at each call whether stencils are editable.
    EXPECT_EQ(List().Slot(0).Pen(m_Label).color(), QColor(0xA0A0A0)) << "nothing stands out while not editable";
}

// The brightest channel of the pixels within `reach` of `centre`.
int Brightest(const QImage &image, QPoint centre, int reach)
{
    int brightest = 0;
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y)
        for (int x = centre.x() - reach; x <= centre.x() + reach; ++x)
        {
            const QColor c = image.pixelColor(x, y);
            brightest = std::max({brightest, c.red(), c.green(), c.blue()});
        }
    return brightest;
}

TEST_F(StencilLabelTest, ASourcePlacedByHandShowsFourTicks)
{
    m_Window.m_bShowSources = true;
    // The round without ticks comes first as the control: the same four points must be dark there,
    // which shows that the light in the second round comes from the ticks and not from the circle.
    for (bool byHand : {false, true})
    {
        SStencilSettings s = Stencil(QPointF(0.3, 0.5), QPointF(0.7, 0.5), 0.03f); // 24 view pixels
        // With the best-match flag off, a source counts as placed by hand. Writing slot 0 again
        // replaces the stencil of the previous round.
        s.bFindBestMatch = !byHand;
        List().SetStencilSettings(0, s);
        const QImage shot = m_Label.grab().toImage();
        const QPoint c = At(0.7, 0.5);
        // The ticks run from 1.41 r to 0.71 r on the diagonals; 13 pixels out
        // on each axis lies on a tick and well inside the dashed circle.
        for (const QPoint d : {QPoint(13, 13), QPoint(13, -13), QPoint(-13, 13), QPoint(-13, -13)})
        {
            // A tick is grey, thinned by the antialiasing; without one the
            // picture is black there.
            if (byHand)
                EXPECT_GT(Brightest(shot, c + d, 1), 0x40) << d.x() << "," << d.y();
            else
                EXPECT_LT(Brightest(shot, c + d, 1), 0x20) << d.x() << "," << d.y();
        }
        // The dashed circle itself, straight to the right.
        EXPECT_GT(Brightest(shot, c + QPoint(24, 0), 1), 0x60);
    }
}

TEST_F(StencilLabelTest, NoMarksWhileThePointerIsOutsideTheWindow)
{
    List().SetStencilSettings(0, Stencil(QPointF(0.3, 0.5), QPointF(0.7, 0.5), 0.03f));
    m_Window.m_bShowSources = true;
    const QPoint rim = At(0.3, 0.5) + QPoint(24, 0);
    // The control: at the right edge of the destination circle, 24 pixels from its centre,
    // something is drawn while the pointer is over the window. Without this check the 0 below
    // could come from looking in the wrong place.
    EXPECT_GT(Brightest(m_Label.grab().toImage(), rim, 1), 0x60);
    m_Window.m_bMouseOver = false;
    EXPECT_EQ(Brightest(m_Label.grab().toImage(), rim, 1), 0) << "only the black picture";
}

TEST_F(StencilLabelTest, NotEditableStencilsAreCrossesAndTheNewStencilOutlineFollowsThePointer)
{
    List().SetStencilSettings(0, Stencil(QPointF(0.3, 0.5), QPointF(0.7, 0.5), 0.03f));
    m_Label.resize(1006, 606);
    m_Label.UpdateGeometry();
    ASSERT_FALSE(m_Label.StencilsEditable());
    QImage shot = m_Label.grab().toImage();
    const QPoint centre = At(0.3, 0.5);
    // A reach of 0 reads the single pixel 2 right and 2 down from the centre, so the cross has to
    // have diagonal arms.
    EXPECT_GT(Brightest(shot, centre + QPoint(2, 2), 0), 0x60) << "a cross at the centre";
    EXPECT_EQ(Brightest(shot, centre + QPoint(20, 0), 1), 0) << "no circle";

    m_Label.resize(1206, 806);
    m_Label.UpdateGeometry();
    m_Window.m_bNewStencil = true;
    m_Window.m_Template.fRadiusRel = 0.05f; // 40 view pixels
    // No real pointer enters a widget that is not shown, so the enter event is sent by hand before
    // the move that gives the outline its place.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(&m_Label, &enter);
    Move(At(0.5, 0.5));
    EXPECT_GT(Brightest(m_Label.grab().toImage(), At(0.5, 0.5) + QPoint(40, 0), 1), 0x60);
    // Only the window's flag changes and no event is sent. The outline must be gone at the next
    // painting, so the mode is read while drawing.
    m_Window.m_bNewStencil = false;
    EXPECT_EQ(Brightest(m_Label.grab().toImage(), At(0.5, 0.5) + QPoint(40, 0), 1), 0);
}
} // namespace
} // namespace StencilLabel_test
