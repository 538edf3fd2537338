// No exception may leave a Qt slot or event handler: Qt cannot unwind
// through its event loop. Handlers of the toolkit that call code they do not
// own (the main window's services, a link handler) run it through this
// guard.
#pragma once

#include <functional>

// Runs `body`. An exception from it is logged with `where` ("Class::method")
// and, when it is a std::exception, shown to the user once the current
// event has been handled (a box inside a show or close handler would run
// an event loop in the middle of it).
void RunGuarded(const char *where, const std::function<void()> &body) noexcept;
