// The program's whole run: start, event loop and shut-down. `main` only
// calls RunProgram; a probe program passes hooks to watch the run from the
// inside.
#pragma once

class QWidget;

struct SProgramHooks
{
    // Called once the event loop runs, with the (still hidden) main window.
    void (*eventLoopRunning)(QWidget *mainWindow) = nullptr;
    // Called as start-up passes its stages: "splash", "engine" (the engine
    // and the calculation mode settled), "main window" (constructed).
    void (*startStep)(const char *step) = nullptr;
    // Called after each shut-down step with the step's name.
    void (*shutDownStep)(const char *step) = nullptr;
};

// Returns the process exit code.
int RunProgram(int argc, char **argv, const SProgramHooks &hooks = SProgramHooks());
