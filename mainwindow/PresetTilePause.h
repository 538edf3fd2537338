// The presets dock computes its tile pictures on a timer. A modal tool
// window that may change the image pauses that computation for its run:
// while "Tonemapping/Post-Processing" is shown, the dock's timer stops and
// a running tile is waited for; afterwards the tiles start again (the
// selected one highlighted and computed first). The guard resumes on every
// way out of the scope, exceptions included, unless the caller hands the
// restart to a load that rebuilds the tiles anyway.
#pragma once

class QAction;
class QWidget;

class CPresetTilePause
{
public:
    // `postProcessingAct` is the "Tonemapping/Post-Processing" action, `presetsDock` the presets dock
    // (either may be null: then nothing is paused or resumed). `active` false makes a guard that
    // does nothing, for slots that pause only in some states.
    CPresetTilePause(QAction *postProcessingAct, QWidget *presetsDock, bool active = true);
    ~CPresetTilePause();
    CPresetTilePause(const CPresetTilePause &) = delete;
    CPresetTilePause &operator=(const CPresetTilePause &) = delete;

    // The tiles stay paused when the scope ends.
    void KeepPaused() { m_bActive = false; }

private:
    bool Applies() const;

    QAction *m_pPostProcessingAct;
    QWidget *m_pPresetsDock;
    bool m_bActive;
};
