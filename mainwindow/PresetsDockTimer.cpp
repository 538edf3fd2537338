/*
 * Keeps one shared depth of nested updates, so the first pause stops the timer and the last resume
 * restarts it.
 */
#include "mainwindow/PresetsDockTimer.h"

#include <QPointer>
#include <QTimer>

namespace
{
// QPointer turns null when the timer is deleted, so a later resume skips it.
QPointer<QTimer> g_pPresetsDockTimer;
int g_iPostProcessingDepth = 0;
} // namespace

void SetPresetsDockTimer(QTimer *timer) { g_pPresetsDockTimer = timer; }

void PausePresetsDockTimer()
{
    if (g_iPostProcessingDepth == 0 && g_pPresetsDockTimer)
        g_pPresetsDockTimer->stop();
    ++g_iPostProcessingDepth;
}

void ResumePresetsDockTimer()
{
    if (g_iPostProcessingDepth > 0)
        --g_iPostProcessingDepth;
    if (g_iPostProcessingDepth == 0 && g_pPresetsDockTimer)
        g_pPresetsDockTimer->start(20);
}

int PostProcessingNestingCount() { return g_iPostProcessingDepth; }
