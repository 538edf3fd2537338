// The presets dock renders its tile previews one per tick of a timer. While
// a post-processing update of the main window runs, the ticks would compete
// with it, so every update pauses the timer on entry and resumes it on each
// way out; nested updates restart it only when the outermost one ends. The
// dock lives above the main window and registers its timer here. GUI thread
// only.
#pragma once

class QTimer;

// The dock's preview timer (null: none); the dock unregisters it when it goes.
void SetPresetsDockTimer(QTimer *timer);
// Entry of a post-processing update: stops the timer when no other update
// runs, then counts one level.
void PausePresetsDockTimer();
// Leaves one level; at level 0 (also when none was entered) starts the timer
// with 20 ms.
void ResumePresetsDockTimer();
// The number of post-processing updates running.
int PostProcessingNestingCount();

// One level of post-processing nesting for the length of a scope: the timer
// pauses on entry and resumes on every way out, exceptions included.
class PostProcessingDepthGuard
{
public:
    PostProcessingDepthGuard() { PausePresetsDockTimer(); }
    ~PostProcessingDepthGuard() { ResumePresetsDockTimer(); }
    PostProcessingDepthGuard(const PostProcessingDepthGuard &) = delete;
    PostProcessingDepthGuard &operator=(const PostProcessingDepthGuard &) = delete;
};
