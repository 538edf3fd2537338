/*
 * Tracks in m_bHeld whether this guard has pushed a cursor on Qt's stack: Set pushes only when the
 * stack is empty, later calls change the cursor if it differs, and Restore or the destructor pops
 * it.
 */
#include "gui/toolkit/OverrideCursorGuard.h"

#include <QGuiApplication>
#include <QPixmap>

OverrideCursorGuard::~OverrideCursorGuard() { Restore(); }

void OverrideCursorGuard::Set(const QCursor &cursor)
{
    const QCursor *active = QGuiApplication::overrideCursor();
    if (m_bHeld)
    {
        // Our cursor may have been taken off the stack by someone else's
        // restore; then it is pushed anew rather than changing a stranger's.
        if (!active)
        {
            QGuiApplication::setOverrideCursor(cursor);
            return;
        }
        if (!IsSameCursor(*active, cursor))
            QGuiApplication::changeOverrideCursor(cursor);
        return;
    }
    // m_bHeld stays false here, so a later Restore does not pop the foreign cursor.
    if (active)
        return;
    QGuiApplication::setOverrideCursor(cursor);
    m_bHeld = true;
}

void OverrideCursorGuard::Restore()
{
    if (!m_bHeld)
        return;
    m_bHeld = false;
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool OverrideCursorGuard::IsSameCursor(const QCursor &a, const QCursor &b)
{
    if (a.shape() != b.shape())
        return false;
    if (a.shape() != Qt::BitmapCursor)
        return true;
    // Copies of one pixmap share a cache key; equal pictures built separately count as different
    // and lead to a change.
    return a.hotSpot() == b.hotSpot() && a.pixmap().cacheKey() == b.pixmap().cacheKey() &&
           a.bitmap().cacheKey() == b.bitmap().cacheKey();
}
