// The application's override cursor, held for one tool of one view. Qt keeps
// override cursors on a stack, and a view that pushed one per mouse move
// would leave the user with a pile of them to unwind; the guard pushes at
// most one, changes its shape only when a different cursor is asked for,
// and pops it again when the tool ends, the mouse leaves or the view hides.
// An override cursor that someone else set (a busy cursor, a locked
// window) is left alone: the guard neither changes nor removes it.
#pragma once

#include <QCursor>

class OverrideCursorGuard
{
public:
    OverrideCursorGuard() = default;
    // Restores the cursor it holds.
    ~OverrideCursorGuard();
    OverrideCursorGuard(const OverrideCursorGuard &) = delete;
    OverrideCursorGuard &operator=(const OverrideCursorGuard &) = delete;

    // Sets `cursor` when no override cursor is active, changes the one the
    // guard holds when it differs; otherwise nothing.
    void Set(const QCursor &cursor);
    // Restores the cursor the guard holds; nothing when it holds none.
    void Restore();
    bool IsHeld() const { return m_bHeld; }

    // The same shape, and for bitmap cursors the same picture and hot spot.
    static bool IsSameCursor(const QCursor &a, const QCursor &b);

private:
    bool m_bHeld = false;
};
