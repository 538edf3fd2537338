#include "mainwindow/PresetsDockTimer.h"

#include <QPointer>
#include <QTimer>

namespace
{
QPointer<QTimer> g_pPresetsDockTimer;
int g_iPostProcessingNesting = 0;
} // namespace

void SetPresetsDockTimer(QTimer *timer) { g_pPresetsDockTimer = timer; }

void PausePresetsDockTimer()
{
    if (g_iPostProcessingNesting == 0 && g_pPresetsDockTimer)
        g_pPresetsDockTimer->stop();
    ++g_iPostProcessingNesting;
}

void ResumePresetsDockTimer()
{
    if (g_iPostProcessingNesting > 0)
        --g_iPostProcessingNesting;
    if (g_iPostProcessingNesting == 0 && g_pPresetsDockTimer)
        g_pPresetsDockTimer->start(20);
}

int PostProcessingNestingCount() { return g_iPostProcessingNesting; }
