// While a CQuietPresetLog is held on a thread, the lines that
// CPostProcessing::LoadPreset would write to standard output on that thread
// are left out and only counted. The presets dock reads its files ahead on
// worker threads and reads again, in order on the GUI thread, any file whose
// read had something to say, so the start log keeps its lines and order.
#pragma once

class CQuietPresetLog
{
public:
    CQuietPresetLog();
    ~CQuietPresetLog();
    CQuietPresetLog(const CQuietPresetLog &) = delete;
    CQuietPresetLog &operator=(const CQuietPresetLog &) = delete;

    // The lines left out on the calling thread so far.
    static int LinesLeftOut();
};
