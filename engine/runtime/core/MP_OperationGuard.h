// Whether an engine operation is running on this thread, for code that would
// start one from a timer or a slot (MP_Tasks.h has the operation guard).
#pragma once

// True while this thread (or the operation a band job of it works for) holds
// task group 0. On the GUI thread the event loop runs inside a running
// operation's progress reports, and a timer or slot it runs there would
// start its operation as nested use of the running one, whose tables and
// buffers are its own until it has left: such a caller waits for another
// turn instead.
bool MP_EngineOperationRunningHere();
