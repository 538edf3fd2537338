// The RAW development window's stand-in as the exposure model sees it: its
// controls are the settings record the series reads (SRAWLoadSettings at the
// window's defaults), so a change of the de-ghosting controls in the HDR
// operator dock reaches the GUI thread's current series, whose preparation
// and merge read that record.
#pragma once

#include "gui/toolkit/RAWDevelopmentWindow.h"
#include "model/imagefiles/RAWLoadSettings.h"

#include <functional>

class CRAWLoadSettingsWindow : public IRAWDevelopmentWindow
{
public:
    SDeGhostControls deGhostControls() const override;
    // Writes the record and hands a copy to the current series, if any.
    // GUI thread only.
    void syncDeGhostControls(const SDeGhostControls &controls) override;

    const SRAWLoadSettings &settings() const { return m_Settings; }
    // The built window's options: the whole record, handed on like the
    // de-ghosting controls. GUI thread only.
    void SetSettings(const SRAWLoadSettings &settings);

    // The built window's reader of its own controls; empty forgets it.
    using Reader = std::function<SRAWLoadSettings()>;
    void SetReader(Reader reader) { m_Reader = std::move(reader); }
    // The options for a load that starts now: the built window's controls
    // read afresh (and kept as the record), else the record. The load gets
    // its own copy, which later changes of the controls leave alone. GUI
    // thread only.
    SRAWLoadSettings Snapshot();

private:
    SRAWLoadSettings m_Settings;
    Reader m_Reader;
};

// The program's one record-keeping stand-in.
CRAWLoadSettingsWindow &ProgramRAWLoadSettingsWindow();
