// The RAW dialog's input lock: one holder at a time, the forbidden cursor,
// the abort signal to the receiver, and which input still reaches which
// widget while it holds.
#include "tests/raw/RawModuleFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace RawModuleInputLock_test
{
namespace
{
// A widget that counts the mouse input and the aborts it receives.
class CReceiver : public QWidget
{
    Q_OBJECT

public:
    int presses = 0, moves = 0, releases = 0, aborts = 0;
    void Reset() { presses = moves = releases = aborts = 0; }

public slots:
    void OnAbort() { ++aborts; }

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

class RawModuleInputLockTest : public RawModuleTest
{
protected:
    // addWidget makes each widget a child of m_pWindow, so the raw pointers stay valid until
    // TearDown resets the window, and nothing else may delete them.
    void SetUp() override
    {
        RawModuleTest::SetUp();
        m_pWindow = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_pWindow.get());
        m_pReceiver = new CReceiver;
        m_pOther = new CReceiver;
        m_pEdit = new QLineEdit;
        m_pSpin = new QSpinBox;
        for (QWidget *w : {(QWidget *)m_pReceiver, (QWidget *)m_pOther}) {
            // Without tracking, Qt delivers moves just while a button is down, and the move counts
            // would depend on the button state.
            w->setMouseTracking(true);
            w->setMinimumSize(100, 60);
        }
        for (QWidget *w : {(QWidget *)m_pReceiver, (QWidget *)m_pOther, (QWidget *)m_pEdit, (QWidget *)m_pSpin})
            layout->addWidget(w);
        m_pWindow->show();
        // Click sends half its events through the native window and maps positions into it, so the
        // window has to be on screen and laid out first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }
    void TearDown() override
    {
        // Some tests end with the lock held, and a failed ASSERT can leave it too. It is released
        // while the receiver still exists and before the next test, as the override cursor belongs
        // to the whole application.
        m_Module->UnlockInput();
        m_pWindow.reset();
        RawModuleTest::TearDown();
    }

    // Press, move and release on `widget`, once sent to the widget itself
    // and once through its window, as the system delivers them.
    static void Click(QWidget *widget)
    {
        // With nothing blocked, one call adds two presses and two releases to a CReceiver: one
        // pair from the direct events, one from those Qt routes from the window to the widget
        // under the point.
        const QPoint centre = widget->rect().center();
        QTest::mousePress(widget, Qt::LeftButton, {}, centre);
        QTest::mouseMove(widget, centre + QPoint(3, 2));
        QTest::mouseRelease(widget, Qt::LeftButton, {}, centre);
        QWindow *window = widget->window()->windowHandle();
        const QPoint inWindow = widget->mapTo(widget->window(), centre);
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow);
        QTest::mouseMove(window, inWindow + QPoint(3, 2));
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow);
    }

    std::unique_ptr<QWidget> m_pWindow;
    CReceiver *m_pReceiver = nullptr;
    CReceiver *m_pOther = nullptr;
    QLineEdit *m_pEdit = nullptr;
    QSpinBox *m_pSpin = nullptr;
};
} // namespace

TEST_F(RawModuleInputLockTest, OneHolderAtATimeWithTheForbiddenCursorAndTheAbortSignal)
{
    ASSERT_TRUE(m_Module->LockInput(m_pReceiver));
    EXPECT_TRUE(m_Module->IsInputLocked());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    EXPECT_FALSE(m_Module->LockInput(nullptr)) << "a second lock is refused";
    emit m_Module->SigAbort();
    EXPECT_EQ(m_pReceiver->aborts, 1);

    m_Module->UnlockInput();
    EXPECT_FALSE(m_Module->IsInputLocked());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    emit m_Module->SigAbort();
    EXPECT_EQ(m_pReceiver->aborts, 1) << "the receiver is disconnected";
    // Unlocking twice leaves no cursor stack behind.
    m_Module->UnlockInput();
    // The surplus unlock must not leave a state that refuses the next holder. This lock stays held
    // until TearDown.
    EXPECT_TRUE(m_Module->LockInput(nullptr));
}

TEST_F(RawModuleInputLockTest, KeysAndWheelReachNoWidgetMouseOnlyTheReceiver)
{
    struct SCase
    {
        bool withReceiver;
        // Expected presses, and releases too, after one Click: 2 when both the direct and the
        // window route get through, 0 when both are blocked.
        int receiverPresses;
        const char *why;
    };
    for (const SCase &c : {SCase{true, 2, "a pick: the receiver gets its mouse"},
                           SCase{false, 0, "a calculation: nobody gets the mouse"}}) {
        m_pReceiver->Reset();
        m_pOther->Reset();
        // Each case ends by typing "x" after the unlock, so without this the second case would
        // start with text and fail its isEmpty check.
        m_pEdit->clear();
        m_pSpin->setValue(5);
        ASSERT_TRUE(m_Module->LockInput(c.withReceiver ? m_pReceiver : nullptr)) << c.why;

        m_pEdit->setFocus();
        QTest::keyClicks(m_pEdit, "abc");
        QTest::keyClick(m_pSpin, Qt::Key_Up);
        // An angle delta of 120 is one notch of an ordinary wheel, a step of 1 for a spin box:
        // either the wheel or Key_Up alone, if not blocked, would turn 5 into 6.
        QWheelEvent wheel(QPointF(5, 5), m_pSpin->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_pSpin, &wheel);
        EXPECT_TRUE(m_pEdit->text().isEmpty()) << c.why;
        EXPECT_EQ(m_pSpin->value(), 5) << c.why;

        Click(m_pReceiver);
        Click(m_pOther);
        EXPECT_EQ(m_pReceiver->presses, c.receiverPresses) << c.why;
        EXPECT_EQ(m_pReceiver->releases, c.receiverPresses) << c.why;
        // At least, not exactly: the window system may add moves of its own to the two that Click
        // sends.
        EXPECT_GE(m_pReceiver->moves, c.receiverPresses) << c.why;
        EXPECT_EQ(m_pOther->presses + m_pOther->moves + m_pOther->releases, 0) << c.why;

        m_Module->UnlockInput();
        QTest::keyClicks(m_pEdit, "x");
        EXPECT_EQ(m_pEdit->text(), "x") << "unlocked, keys arrive again";
    }
}

TEST_F(RawModuleInputLockTest, TimersAndQueuedCallsStillArrive)
{
    ASSERT_TRUE(m_Module->LockInput(nullptr));
    bool timed = false, queued = false;
    QTimer::singleShot(0, m_pWindow.get(), [&] { timed = true; });
    QMetaObject::invokeMethod(m_pWindow.get(), [&] { queued = true; }, Qt::QueuedConnection);
    // Both are due at once but need an event loop pass to arrive; the second pass picks up what
    // the first may have left.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(timed);
    EXPECT_TRUE(queued);
}

} // namespace RawModuleInputLock_test

#include "RawModuleInputLock_test.moc"
