// Runs a function on the GUI thread and waits for it: the one place where a
// thread waits for the GUI thread, so the hand-over in both directions is
// one a thread checker sees (Qt's own blocking queued call is not).
#pragma once

#include <functional>

// Runs `body` at once when called on the GUI thread, else queues it to the
// GUI thread and returns when it has run. Without an application object
// there is no GUI thread to wait for: false, and `body` does not run.
bool CallOnGuiThreadAndWait(const std::function<void()> &body);
