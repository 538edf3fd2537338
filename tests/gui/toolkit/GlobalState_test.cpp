// The pick mode: clicks and keys go to the receiver first and reach their
// widget only once the receiver ends the mode; other input is not asked.
#include "gui/toolkit/GlobalState.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <functional>
#include <vector>

namespace GlobalState_test
{
namespace
{
class CRecordingWidget : public QWidget
{
public:
    int m_iKeys = 0;
    int m_iPresses = 0;
    int m_iMoves = 0;
    int m_iWheels = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++m_iKeys; }
    void mousePressEvent(QMouseEvent *) override { ++m_iPresses; }
    void mouseMoveEvent(QMouseEvent *) override { ++m_iMoves; }
    void wheelEvent(QWheelEvent *) override { ++m_iWheels; }
};

class CRecordingReceiver : public IGlobalStateReceiver
{
public:
    int m_iBegins = 0;
    int m_iEnds = 0;
    int m_iAsked = 0;
    bool m_bAnswer = false;
    std::function<void()> m_OnFilter;
    std::vector<QObject *> m_Watched;

    void BeginGlobalState() override { ++m_iBegins; }
    void EndGlobalState() override { ++m_iEnds; }
    bool GlobalEventFilter(QObject *watched, QEvent *) override
    {
        ++m_iAsked;
        m_Watched.push_back(watched);
        if (m_OnFilter)
            m_OnFilter();
        return m_bAnswer;
    }
};

class GlobalState : public ::testing::Test
{
protected:
    void SetUp() override { m_Widget.setMouseTracking(true); }
    void TearDown() override { CGlobalState::Remove(); }

    void SendKey()
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(&m_Widget, &key);
    }
    void SendPress()
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&m_Widget, &press);
    }

    // The application must exist before the widget member is built.
    const bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    CRecordingWidget m_Widget;
};
} // namespace

TEST_F(GlobalState, SwallowedKeyNeverReachesTheWidget)
{
    CRecordingReceiver receiver;
    CGlobalState::Start(&receiver);
    EXPECT_EQ(receiver.m_iBegins, 1);
    SendKey();
    SendKey();
    EXPECT_EQ(receiver.m_iAsked, 2);
    EXPECT_EQ(m_Widget.m_iKeys, 0);
    EXPECT_EQ(receiver.m_iEnds, 0);
}

TEST_F(GlobalState, EndingPressReachesTheWidgetAfterEnd)
{
    CRecordingReceiver receiver;
    receiver.m_bAnswer = true;
    CGlobalState::Start(&receiver);
    SendPress();
    EXPECT_EQ(receiver.m_iEnds, 1);
    EXPECT_EQ(m_Widget.m_iPresses, 1);
    // The mode is over: nothing is asked any more.
    SendPress();
    SendKey();
    EXPECT_EQ(receiver.m_iAsked, 1);
    EXPECT_EQ(receiver.m_iEnds, 1);
    EXPECT_EQ(m_Widget.m_iKeys, 1);
}

TEST_F(GlobalState, WheelAndMovesPassUnasked)
{
    CRecordingReceiver receiver;
    CGlobalState::Start(&receiver);
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&m_Widget, &move);
    QWheelEvent wheel(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&m_Widget, &wheel);
    EXPECT_EQ(receiver.m_iAsked, 0);
    EXPECT_EQ(m_Widget.m_iMoves, 1);
    EXPECT_EQ(m_Widget.m_iWheels, 1);
}

TEST_F(GlobalState, SecondStartDropsTheFirstWithoutItsEnd)
{
    CRecordingReceiver first, second;
    CGlobalState::Start(&first);
    CGlobalState::Start(&second);
    SendKey();
    EXPECT_EQ(first.m_iEnds, 0);
    EXPECT_EQ(first.m_iAsked, 0);
    EXPECT_EQ(second.m_iBegins, 1);
    EXPECT_EQ(second.m_iAsked, 1);

    // Remove ends the filtering without telling anyone; a second Remove and
    // a Remove without a pick do nothing.
    CGlobalState::Remove();
    CGlobalState::Remove();
    SendKey();
    EXPECT_EQ(second.m_iAsked, 1);
    EXPECT_EQ(second.m_iEnds, 0);
    EXPECT_EQ(m_Widget.m_iKeys, 1);
}

TEST_F(GlobalState, ReceiverMayStartTheNextPickFromItsFilter)
{
    // Starting a pick deletes the running instance while its filter runs;
    // the event is then handled by the first receiver's answer alone, and
    // the dropped pick is not ended.
    CRecordingReceiver first, second;
    first.m_bAnswer = true;
    first.m_OnFilter = [&] { CGlobalState::Start(&second); };
    CGlobalState::Start(&first);
    SendKey();
    EXPECT_EQ(m_Widget.m_iKeys, 1);
    EXPECT_EQ(first.m_iEnds, 0);
    EXPECT_EQ(second.m_iBegins, 1);
    SendKey();
    EXPECT_EQ(second.m_iAsked, 1);
    EXPECT_EQ(m_Widget.m_iKeys, 1);
}

TEST_F(GlobalState, AClickComingThroughTheWindowIsJudgedAtItsWidgetOnly)
{
    // A real click reaches the top-level window first, which hands it to
    // the widget under the pointer; a pick judged at the window would end
    // (or swallow the click) before any widget saw it.
    m_Widget.resize(40, 30);
    m_Widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Widget));
    CRecordingReceiver receiver;
    CGlobalState::Start(&receiver);
    QTest::mousePress(m_Widget.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(receiver.m_iAsked, 1);
    EXPECT_EQ(receiver.m_Watched[0], &m_Widget);
    EXPECT_EQ(m_Widget.m_iPresses, 0) << "swallowed at the widget";

    QTest::mouseRelease(m_Widget.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    receiver.m_bAnswer = true;
    QTest::mousePress(m_Widget.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 5));
    EXPECT_EQ(receiver.m_iEnds, 1);
    EXPECT_EQ(m_Widget.m_iPresses, 1) << "the ending press goes on to the widget";
    QTest::mouseRelease(m_Widget.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 5));
}

} // namespace GlobalState_test
