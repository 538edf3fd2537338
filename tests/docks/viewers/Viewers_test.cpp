// The sequence player's speed range, position and playback steps, its
// defaults button, and the panorama viewer's view size, motion, wheel and
// remembered drag directions.
#include "docks/viewers/PanoramaState.h"
#include "docks/viewers/PanoramaView.h"
#include "docks/viewers/SequencePlayer.h"
#include "docks/viewers/SequenceSettings.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "gui/toolkit/TickSource.h"
#include "gui/toolkit/PushButtons.h"
#include "platform/SettingsFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstring>
#include <vector>

namespace
{
// Exercises the rules of two viewers as plain values first, then the widgets that use them. Speed
// range, playback steps, view size and wheel zoom are checked on structs without a window, with
// the elapsed time passed in as a number. The widget tests share one fixture that brings up the
// application and the engine, and they call handlers directly or send made-up input events instead
// of waiting for timers. The panorama widget tests also install a fixed clock and, where the
// frame's content source matters, a small generated picture; both are held outside the view and
// are taken away again.
TEST(SequenceSettings, SpeedRangeFollowsTheFrameCount)
{
    struct
    {
        int frames;
        // The speed set before the frame count is known. Within the range it stays (3 with two
        // frames); below the minimum it becomes the default, not the minimum (0.1 gives 0.8);
        // above the maximum it is cut to the maximum (50 gives 5).
        float keptSpeed;
        float min, max, def, speed;
    } const cases[] = {
        {2, 0.0f, 0.2f, 5.0f, 0.8f, 0.8f},
        {1000, 0.0f, 1.0f, 500.0f, 400.0f, 400.0f},
        {2, 3.0f, 0.2f, 5.0f, 0.8f, 3.0f},
        {2, 0.1f, 0.2f, 5.0f, 0.8f, 0.8f},
        {2, 50.0f, 0.2f, 5.0f, 0.8f, 5.0f},
    };
    for (const auto &c : cases)
    {
        SSequenceSettings s;
        s.m_fSpeed = c.keptSpeed;
        s.ConfigureForFrames(c.frames);
        EXPECT_FLOAT_EQ(s.m_fSpeedMin, c.min) << c.frames;
        EXPECT_FLOAT_EQ(s.m_fSpeedMax, c.max) << c.frames;
        EXPECT_FLOAT_EQ(s.m_fSpeedDefault, c.def) << c.frames;
        EXPECT_FLOAT_EQ(s.m_fSpeed, c.speed) << c.frames << " " << c.keptSpeed;
    }
}

TEST(SequenceSettings, PositionAndTimerSteps)
{
    SSequencePosition p = SSequencePosition::Prepared(2);
    EXPECT_EQ(p.m_uiSteps, 256u);
    // The very end still belongs to the last pair: frames 0 and 1 with fraction 1, not a pair
    // starting at frame 1, which would need a frame 2.
    p.Update(1.0f, 2);
    EXPECT_EQ(p.m_uiFrameA, 0u);
    EXPECT_EQ(p.m_uiFrameB, 1u);
    EXPECT_FLOAT_EQ(p.m_fFraction, 1.0f);
    p.Update(0.5f, 2);
    EXPECT_EQ(p.m_uiFrameA, 0u);
    EXPECT_EQ(p.m_uiFrameB, 1u);
    EXPECT_FLOAT_EQ(p.m_fFraction, 128.0f / 256.0f);
    SSequencePosition none;
    // One frame has no neighbour to blend with, so no valid pair comes out.
    none.Update(0.5f, 1);
    EXPECT_FALSE(none.IsValidPair(1));

    SSequenceSettings s;
    s.ConfigureForFrames(2);
    float refresh = 0.0f;
    s.m_fPosition = 0.5f;
    EXPECT_TRUE(SequenceTimerStep(s, p, refresh, 100.0f, true, false));
    // Speed 0.8 over 100 ms is 0.08 of a frame, and spread over two frames that moves the position
    // by 0.04.
    EXPECT_NEAR(s.m_fPosition, 0.54f, 1e-6f);
    EXPECT_FLOAT_EQ(refresh, 50.0f);
    // Paused or held by a drag on the strip: the position stays, the time
    // still gathers towards the next picture.
    EXPECT_TRUE(SequenceTimerStep(s, p, refresh, 10.0f, true, true));
    EXPECT_NEAR(s.m_fPosition, 0.54f, 1e-6f);
    EXPECT_FALSE(SequenceTimerStep(s, p, refresh, 10.0f, false, false));

    // Ping-pong turns at the end, the others wrap.
    s.m_fPosition = 0.99f;
    // The mode is still the default one, ping-pong. 0.99 + 0.04 would be 1.03; the position stops
    // at 1 and only the direction flips, so the overshoot is dropped and the next step gives 0.96.
    SequenceTimerStep(s, p, refresh, 100.0f, true, false);
    EXPECT_FLOAT_EQ(s.m_fPosition, 1.0f);
    EXPECT_FLOAT_EQ(s.m_fDirection, -1.0f);
    SequenceTimerStep(s, p, refresh, 100.0f, true, false);
    EXPECT_NEAR(s.m_fPosition, 0.96f, 1e-6f);
    s.m_eMode = eSEQUENCE_FORWARD;
    s.m_fDirection = 1.0f;
    s.m_fPosition = 0.99f;
    // Wrapping drops the overshoot too: 1.03 becomes 0, not 0.03, and below, 0.01 - 0.04 becomes
    // 1, not 0.97.
    SequenceTimerStep(s, p, refresh, 100.0f, true, false);
    EXPECT_FLOAT_EQ(s.m_fPosition, 0.0f);
    s.m_eMode = eSEQUENCE_BACKWARD;
    s.m_fDirection = -1.0f;
    s.m_fPosition = 0.01f;
    SequenceTimerStep(s, p, refresh, 100.0f, true, false);
    EXPECT_FLOAT_EQ(s.m_fPosition, 1.0f);
}

// Qt widgets need a QApplication before they are built, so it is brought up ahead of each test
// body. The panorama tests use this fixture for the same reason.
class SequencePlayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
    }
};

TEST_F(SequencePlayer, DefaultsButtonAndEmptySeries)
{
    CSequencePlayer player;
    // No series: nothing to play, nothing drawn, nothing breaks.
    player.show();
    EXPECT_TRUE(player.m_pImageLabel->pixmap().isNull());
    EXPECT_TRUE(player.m_pTimelineLabel->pixmap().isNull());
    player.OnPlay();
    player.OnTimer();
    EXPECT_FALSE(player.m_Position.IsValidPair(0));

    // Gives the settings a valid range and defaults without loading any picture, so the button has
    // something to compare with.
    player.m_Settings.ConfigureForFrames(2);
    QWidget *defaults = player.m_pBottomControls->m_pDefaultButton;
    player.OnDefault();
    EXPECT_FALSE(defaults->isEnabled());
    player.m_Settings.m_fWeight += 0.02f;
    player.OnUpdate(true);
    EXPECT_TRUE(defaults->isEnabled());
    // Back to the defaults first, so that the speed alone has to enable the button again and not
    // the weight changed above.
    player.OnDefault();
    player.m_Settings.m_fSpeed += 0.05f;
    player.OnUpdate(true);
    EXPECT_TRUE(defaults->isEnabled());

    // An unknown mode changes nothing but still redraws the strip.
    player.OnDefault();
    player.m_Settings.m_fDirection = -1.0f;
    // A marker rectangle that a redraw overwrites; finding the draw rectangle there afterwards
    // proves that the strip was drawn.
    player.m_pTimelineLabel->m_rectImage = QRectF(1, 1, 1, 1);
    player.OnModeChanged(3);
    EXPECT_EQ(player.m_Settings.m_eMode, eSEQUENCE_FLIPFLOP);
    EXPECT_FLOAT_EQ(player.m_Settings.m_fDirection, -1.0f);
    EXPECT_EQ(player.m_pTimelineLabel->m_rectImage, player.m_pTimelineLabel->GetDrawRect());
    player.OnModeChanged(eSEQUENCE_FORWARD);
    EXPECT_FLOAT_EQ(player.m_Settings.m_fDirection, 1.0f);
    player.hide();
}

TEST_F(SequencePlayer, StripDragReportsClampedPositions)
{
    CSequencePlayer player;
    player.show();
    CSequenceTimelineLabel &strip = *player.m_pTimelineLabel;
    // Lays the strip out now, so the rectangle read next is the one the mouse positions are
    // measured against.
    strip.UpdateTimeline();
    const QRectF r = strip.m_rectImage;
    ASSERT_FALSE(r.isEmpty());
    std::vector<float> reported;
    QObject::connect(&strip, &CSequenceTimelineLabel::SigSequencePosRel, [&](float f) { reported.push_back(f); });
    auto send = [&](QEvent::Type type, double x, Qt::MouseButtons buttons) {
        const QPointF at(x, r.center().y());
        QMouseEvent event(type, at, strip.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        // sendEvent delivers before it returns, so the reported list is up to date after each call
        // and the event may live on the stack.
        QApplication::sendEvent(&strip, &event);
    };
    send(QEvent::MouseButtonPress, r.left() + r.width() / 2, Qt::LeftButton);
    send(QEvent::MouseMove, r.left() - 50, Qt::LeftButton);
    send(QEvent::MouseMove, r.right() + 50, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, r.right() + 50, Qt::NoButton);
    send(QEvent::MouseMove, r.left(), Qt::NoButton);
    // Five events, three reports: the press and the two moves with the button held. The release
    // and the move after it report nothing. The size must hold before the elements are read.
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_NEAR(reported[0], 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(reported[1], 0.0f);
    EXPECT_FLOAT_EQ(reported[2], 1.0f);
    player.hide();
}

TEST(PanoramaState, ViewSizeMotionAndWheel)
{
    // The result is twice as wide as high, and 1728 is nine tenths of the 1920 available.
    EXPECT_EQ(PanoramaViewSize(QSize(1920, 1080)), QSize(1728, 864));

    SPanoramaViewState s;
    s.m_fPitch = 1.5f;
    s.m_fPitchSpeed = 0.5f;
    s.m_fYawSpeed = 10.0f;
    // Pitch stops at a quarter turn (pi / 2) up or down and loses its speed there, so it does not
    // keep pushing against the stop. Yaw has no such stop and runs on past 15.
    EXPECT_TRUE(s.Tick(30.0f));
    EXPECT_FLOAT_EQ(s.m_fPitch, 1.5707963f);
    EXPECT_FLOAT_EQ(s.m_fPitchSpeed, 0.0f);
    s.m_fPitchSpeed = -10.0f;
    s.Tick(30.0f);
    EXPECT_FLOAT_EQ(s.m_fPitch, -1.5707963f);
    EXPECT_FLOAT_EQ(s.m_fPitchSpeed, 0.0f);
    EXPECT_GT(s.m_fYaw, 15.0f);

    s.m_fZoom = 4.0f;
    // One notch multiplies the current zoom by 1.48, which would make 4 into 5.92; the target is
    // capped at 5. In the other direction it ends at 0.5.
    s.WheelZoom(120);
    EXPECT_FLOAT_EQ(s.m_fZoomTarget, 5.0f);
    s.m_fZoom = 0.8f;
    s.WheelZoom(-120);
    EXPECT_FLOAT_EQ(s.m_fZoomTarget, 0.5f);

    // A still view computes nothing.
    SPanoramaViewState still;
    // Tick has nothing to do only when no turn, no zoom and no owed redraw is left, so all three
    // are cleared.
    still.m_fYawSpeed = 0.0f;
    still.m_fZoom = still.m_fZoomTarget;
    still.m_bRedraw = false;
    const float yaw = still.m_fYaw;
    EXPECT_FALSE(still.Tick(30.0f));
    EXPECT_EQ(still.m_fYaw, yaw);
    // 150 across and 75 down give speeds of the same size with opposite signs.
    still.CursorDrag(150, 75);
    EXPECT_FLOAT_EQ(still.m_fYawSpeed, 0.01f);
    EXPECT_FLOAT_EQ(still.m_fPitchSpeed, -0.01f);
}

// A clock that moves only when told.
class CFixedTicks : public ITickSource
{
public:
    // Registers itself for its lifetime. Declare it before the view, so that it is destroyed after
    // the view and the view does not outlive its clock.
    CFixedTicks() { Install(this); }
    ~CFixedTicks() override { Install(nullptr); }
    double Ticks() override { return 0.0; }
    // The same 2 ms whatever the start, so no timing depends on the speed of the machine.
    double ElapsedMs(double) override { return 2.0; }
};

// A 64 x 32 colour ramp as the panorama.
const uint16_t *RampPanorama(int &width, int &height)
{
    // Static, because the caller gets a bare pointer that has to stay valid after the return.
    static std::vector<uint16_t> pixels;
    width = 64;
    height = 32;
    // Filled on the first call only, while the size is reported on every call. The largest
    // samples, 63 * 1000 and 31 * 2000, still fit 16 bits.
    if (pixels.empty())
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.insert(pixels.end(), {uint16_t(x * 1000), uint16_t(20000), uint16_t(y * 2000)});
    return pixels.data();
}

// The view renders from its timer, also while an engine run waits in the
// event loop for its progress with its result in the engine's scratch
// buffer: rendering there turned that result into the view's pixels.
TEST_F(SequencePlayer, PanoramaViewerFrameLeavesTheEngineScratchBufferAsItWas)
{
    CFixedTicks clock;
    SetPanoramaImageSource(&RampPanorama);
    HDRPanoramaView view;
    view.show();
    // Four bytes for each pixel of the view, so the watched region is as large as a whole rendered
    // frame.
    const size_t bytes = size_t(view.m_iViewWidth) * size_t(view.m_iViewHeight) * 4;
    ASSERT_GT(bytes, 0u);
    auto *scratch = static_cast<uint8_t *>(MP_GetScratchBuffer(bytes));
    ASSERT_NE(scratch, nullptr);
    std::vector<uint8_t> pattern(bytes);
    // The values repeat every 251 bytes, out of step with four-byte pixels, so rendered pixels can
    // hardly pass for the pattern.
    for (size_t i = 0; i < bytes; ++i)
        pattern[i] = uint8_t(i * 7 % 251);
    std::memcpy(scratch, pattern.data(), bytes);
    // Showing the view may already have used up the first redraw; this makes sure that calcView
    // has a frame to render.
    view.m_State.m_bRedraw = true;
    view.calcView();
    EXPECT_FALSE(view.m_pLabel->pixmap().isNull()) << "the frame is rendered all the same";
    EXPECT_EQ(std::memcmp(scratch, pattern.data(), bytes), 0);
    view.done(0);
    SetPanoramaImageSource(nullptr);
    // Only after the comparison, since the scratch pointer is not to be used once the buffer is
    // freed.
    MP_UI_FreeScratchBuffer();
}

// The timer fires inside a running operation's progress report on this
// thread (a picture being developed lets the event loop run): that turn
// renders nothing and the frame stays owed; the next one, after the
// operation, renders it.
TEST_F(SequencePlayer, PanoramaViewerWaitsWhileAnOperationRunsHere)
{
    CFixedTicks clock;
    SetPanoramaImageSource(&RampPanorama);
    HDRPanoramaView view;
    view.show();
    // Clears whatever showing the view has drawn, so a pixmap found later can only come from the
    // calls below.
    view.m_pLabel->setPixmap(QPixmap());
    view.m_State.m_bRedraw = true;
    {
        // The operation lasts as long as this block; its closing brace ends it before the second
        // calcView.
        const MP_EngineOperationScope running(0);
        view.calcView();
        EXPECT_TRUE(view.m_pLabel->pixmap().isNull()) << "a frame was rendered inside the operation";
        EXPECT_TRUE(view.m_State.m_bRedraw);
    }
    view.calcView();
    EXPECT_FALSE(view.m_pLabel->pixmap().isNull());
    EXPECT_FALSE(view.m_State.m_bRedraw);
    view.done(0);
    SetPanoramaImageSource(nullptr);
}

TEST_F(SequencePlayer, PanoramaViewerWheelAndRememberedDirections)
{
    CFixedTicks clock;
    const QString file = platform::SettingsFilePath(QStringLiteral("panorama.ini"));
    // A file left by an earlier run would preset the buttons; without it both start unchecked.
    QFile::remove(file);
    {
        HDRPanoramaView view;
        view.show();
        EXPECT_FALSE(view.m_pInvertVerticalButton->isChecked());
        EXPECT_FALSE(view.m_pInvertHorizontalButton->isChecked());
        EXPECT_FLOAT_EQ(view.m_fInterval, 4.0f);

        // With the left button held the wheel does nothing.
        const float target = view.m_State.m_fZoomTarget;
        // Read before the event, because the new target is worked out from the current zoom and
        // not from the old target.
        const float zoom = view.m_State.m_fZoom;
        QWidget *area = view.m_pScrollArea->viewport();
        const QPointF at(10, 10);
        QWheelEvent held(at, area->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::LeftButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &held);
        EXPECT_FLOAT_EQ(view.m_State.m_fZoomTarget, target);
        QWheelEvent free(at, area->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &free);
        EXPECT_FLOAT_EQ(view.m_State.m_fZoomTarget, zoom * 1.48f);

        view.m_pInvertHorizontalButton->click();
        // The click itself writes the file, before the view is closed.
        EXPECT_TRUE(QFile::exists(file));
        view.done(0);
    }
    // The first view is gone by now, so the checked state can reach this one only through the
    // file.
    HDRPanoramaView again;
    again.show();
    EXPECT_TRUE(again.m_pInvertHorizontalButton->isChecked());
    EXPECT_TRUE(again.m_State.m_bInvertHorizontal);
    EXPECT_FALSE(again.m_State.m_bInvertVertical);
    again.done(0);
}
} // namespace
