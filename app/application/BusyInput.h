// While the engine computes a real-time preview or the gallery runs, the
// application keeps the user's input from the widgets; Escape then only
// sets the engine's escape flag, which stops the running computation. The
// application object filters every event this way; the main window's own
// filter, which runs first, asks the same question so that it passes Escape
// on untouched.
#pragma once

class QEvent;

bool IsApplicationBusy();
// True when `event` is swallowed: while busy, the user's input, and Escape
// after setting the engine's escape flag. Never swallows while not busy.
bool FilterBusyInput(QEvent *event);
