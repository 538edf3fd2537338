/*
 * Defines the shared cursor pointers, null at start, and the function that frees them. Deleting
 * null does nothing, so a second call is harmless.
 */
#include "gui/toolkit/Cursors.h"

#include <QCursor>

QCursor *g_cursorPipette = nullptr;
QCursor *g_cursorClosedHand = nullptr;
QCursor *g_cursorOpenHand = nullptr;
QCursor *g_cursorCross = nullptr;
QCursor *g_cursorDragDirection = nullptr;
QCursor *g_cursorFill = nullptr;

void DestroyCursors()
{
    for (QCursor **cursor : {&g_cursorPipette, &g_cursorClosedHand, &g_cursorOpenHand, &g_cursorCross,
                             &g_cursorDragDirection, &g_cursorFill})
    {
        delete *cursor;
        *cursor = nullptr;
    }
}
