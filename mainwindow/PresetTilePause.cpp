#include "mainwindow/PresetTilePause.h"

#include "mainwindow/LayoutHooks.h"
#include "mainwindow/SeriesEditHooks.h"

#include <QAction>

#include <cstdio>
#include <exception>

CPresetTilePause::CPresetTilePause(QAction *postProcessingAct, QWidget *presetsDock, bool active)
    : m_pPostProcessingAct(postProcessingAct), m_pPresetsDock(presetsDock), m_bActive(active)
{
    if (!Applies())
        return;
    if (ISeriesEditHooks *presets = ISeriesEditHooks::Of(m_pPresetsDock))
        presets->WaitForPresetPreviews();
}

CPresetTilePause::~CPresetTilePause()
{
    // Asked again at the end: the mode may have changed during the window.
    if (!Applies())
        return;
    // A destructor runs while an exception may be unwinding: a failing
    // restart must not end the program.
    try
    {
        ILayoutDock::Of(m_pPresetsDock).ResetPresetPreviewStates(true);
    }
    catch (const std::exception &e)
    {
        std::printf("CPresetTilePause: tiles not restarted: %s\n", e.what());
    }
    catch (...)
    {
        std::printf("CPresetTilePause: tiles not restarted\n");
    }
}

bool CPresetTilePause::Applies() const
{
    return m_bActive && m_pPresetsDock && m_pPostProcessingAct && m_pPostProcessingAct->isChecked();
}
