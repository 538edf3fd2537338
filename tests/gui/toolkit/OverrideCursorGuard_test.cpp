// The override cursor of one view's tool: pushed once, changed in place,
// popped once, and never stacked on or taken from someone else.
#include "gui/toolkit/OverrideCursorGuard.h"

#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <vector>

namespace OverrideCursorGuard_test
{
namespace
{
// Qt keeps one stack of override cursors for the whole process, so a cursor left by another test
// would distort the depths counted here. The stack is therefore emptied both before and after each
// test.
class OverrideCursorGuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        ClearStack();
    }
    void TearDown() override { ClearStack(); }
    static void ClearStack()
    {
        // overrideCursor() returns null once the stack is empty, which ends the loop.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    // How many override cursors are stacked.
    static int Depth()
    {
        int depth = 0;
        std::vector<QCursor> popped;
        // Qt offers no count, so the stack is taken apart and rebuilt.
        while (const QCursor *c = QGuiApplication::overrideCursor())
        {
            // Copied before the pop, because the pointer refers to the entry that
            // restoreOverrideCursor() removes.
            popped.push_back(*c);
            QGuiApplication::restoreOverrideCursor();
            ++depth;
        }
        // Pushed back in reverse to keep the order: with A below B, popped holds B, A, and the
        // loop pushes A first and then B.
        for (auto it = popped.rbegin(); it != popped.rend(); ++it)
            QGuiApplication::setOverrideCursor(*it);
        return depth;
    }
    static Qt::CursorShape Shape()
    {
        const QCursor *c = QGuiApplication::overrideCursor();
        // An empty stack also reads as the arrow, so this alone cannot tell whether an override is
        // set.
        return c ? c->shape() : Qt::ArrowCursor;
    }
};

TEST_F(OverrideCursorGuardTest, SetsOnceChangesInPlaceAndRestoresOnce)
{
    OverrideCursorGuard guard;
    guard.Set(QCursor(Qt::CrossCursor));
    guard.Set(QCursor(Qt::CrossCursor));
    EXPECT_EQ(Depth(), 1) << "moves over the same place never stack";
    guard.Set(QCursor(Qt::ForbiddenCursor));
    EXPECT_EQ(Depth(), 1);
    EXPECT_EQ(Shape(), Qt::ForbiddenCursor);
    guard.Restore();
    // The second call must do nothing; a second pop could remove a cursor that someone else had
    // pushed.
    guard.Restore();
    EXPECT_EQ(Depth(), 0);
    EXPECT_FALSE(guard.IsHeld());
}

TEST_F(OverrideCursorGuardTest, LeavesAForeignCursorAlone)
{
    // The stack is occupied before the guard exists, so Set() may neither push nor replace, and
    // Restore() has nothing of its own to pop.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    {
        OverrideCursorGuard guard;
        guard.Set(QCursor(Qt::CrossCursor));
        EXPECT_EQ(Depth(), 1);
        EXPECT_EQ(Shape(), Qt::WaitCursor) << "a busy cursor is not ours to change";
        guard.Restore();
        EXPECT_EQ(Depth(), 1) << "nor ours to remove";
    }
    EXPECT_EQ(Shape(), Qt::WaitCursor);
}

TEST_F(OverrideCursorGuardTest, TheDestructorRestores)
{
    {
        // No Restore() call here: leaving the block is what is tested.
        OverrideCursorGuard guard;
        guard.Set(QCursor(Qt::ForbiddenCursor));
    }
    EXPECT_EQ(Depth(), 0);
}

TEST_F(OverrideCursorGuardTest, BitmapCursorsCompareByPictureAndHotSpot)
{
    QPixmap a(8, 8), b(8, 8);
    a.fill(Qt::red);
    b.fill(Qt::blue);
    // The hot spot (0, 7) is the bottom left pixel of the 8 by 8 picture. The checks below vary
    // one thing at a time: the picture, the hot spot, then a standard shape instead of a bitmap.
    const QCursor pipette(a, 0, 7);
    EXPECT_TRUE(OverrideCursorGuard::IsSameCursor(pipette, QCursor(pipette)));
    EXPECT_FALSE(OverrideCursorGuard::IsSameCursor(pipette, QCursor(b, 0, 7)));
    EXPECT_FALSE(OverrideCursorGuard::IsSameCursor(pipette, QCursor(a, 1, 7)));
    EXPECT_FALSE(OverrideCursorGuard::IsSameCursor(pipette, QCursor(Qt::CrossCursor)));

    OverrideCursorGuard guard;
    guard.Set(pipette);
    guard.Set(QCursor(b, 0, 7));
    // Fatal, because the next check dereferences the pointer.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue))
        << "a pipette of another picture replaces the held one";
    EXPECT_EQ(Depth(), 1);
}
} // namespace

} // namespace OverrideCursorGuard_test
