// The program's six cursors, shared by every window that shows one. The main
// window makes them once while it builds itself (before any window asks for
// them); they live until the application object goes. Null before that.
#pragma once

class QCursor;

extern QCursor *g_cursorPipette;
extern QCursor *g_cursorClosedHand;
extern QCursor *g_cursorOpenHand;
extern QCursor *g_cursorCross;
extern QCursor *g_cursorDragDirection;
extern QCursor *g_cursorFill;

// Deletes the six cursors and sets them null.
void DestroyCursors();
