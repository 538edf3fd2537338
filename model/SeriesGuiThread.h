// How the exposure series reaches the main window from whichever thread it
// runs on: the GUI thread, or a batch processing thread for the series it
// processes. Widgets and the main window's services are touched on the GUI
// thread only.
#pragma once

#include <functional>

// True on the GUI thread, and on any thread of a program without an
// application object (a tool, a test without one).
bool SeriesOnGuiThread();
// Runs `body` on the GUI thread: at once when called there, else queued
// without waiting (effects whose result nobody waits for).
void SeriesPostToGuiThread(std::function<void()> body);
// Runs `body` on the GUI thread and waits for it (answers the caller needs).
// The GUI thread must not be waiting for the caller.
void SeriesRunOnGuiThread(const std::function<void()> &body);
// The series cannot have the memory for its image: the critical message box
// without parent, shown on the GUI thread (a widget made on a batch thread
// would crash), then the program ends with exit code -1.
[[noreturn]] void SeriesExitOutOfMemory();
