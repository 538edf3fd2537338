// The RAW development window's stand-in as the exposure model sees it: its
// controls are the settings record the series reads (SRAWLoadSettings at the
// window's defaults), so a change of the de-ghosting controls in the HDR
// operator dock reaches the GUI thread's current series, whose preparation
// and merge read that record.
#pragma once

#include "gui/toolkit/RAWDevelopmentWindow.h"
#include "model/imagefiles/RAWLoadSettings.h"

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

private:
    SRAWLoadSettings m_Settings;
};

// The program's one record-keeping stand-in.
CRAWLoadSettingsWindow &ProgramRAWLoadSettingsWindow();
