// What the project reset asks of the docks, the image view and the tool
// windows whose rooms lie above the main window's. The program's start sets
// every hook; a null hook (a test program without that room) skips its part
// of the reset. Each hook gets the object the main
// window made for it (never null when called).
#pragma once

class QWidget;

struct SProjectResetHooks
{
    // Post-processing dock: with `grain` the grain quality, colour space,
    // analog and fractal grain back to their defaults, with `virtualDetail`
    // the virtual detail controls; the grain area is updated in any case.
    void (*resetPostProcessingAreas)(QWidget *dock, bool grain, bool virtualDetail) = nullptr;
    // Post-processing dock: filter buttons, magnifier, painter and colour
    // module buttons and focus peaking back to their start states.
    void (*resetPostProcessingButtons)(QWidget *dock) = nullptr;
    // HDR operator dock: its operator preset; its depth-map controls.
    void (*resetOperatorPreset)(QWidget *dock) = nullptr;
    void (*resetOperatorDepthMap)(QWidget *dock) = nullptr;
    // Presets dock: waits for its tile previews; its search filter; every
    // tile's preset reloaded; every tile picture cleared.
    void (*waitForPresetPreviews)(QWidget *dock) = nullptr;
    void (*resetPresetSearchFilter)(QWidget *dock) = nullptr;
    void (*resetAllPresets)(QWidget *dock) = nullptr;
    void (*clearAllPresetPreviews)(QWidget *dock) = nullptr;
    // Exposure dock: its weight preset to entry `index`.
    void (*resetExposurePreset)(QWidget *dock, int index) = nullptr;
    // Image view: its tool buttons back to their start states.
    void (*resetViewTools)(QWidget *view) = nullptr;
    // The windows and docks reset together at the end: EXIF sections,
    // panorama view, compare dock, sequence player and colour module (the
    // undo timeline answers ILayoutDock, the others the tool-window hooks).
    void (*resetExifSections)(QWidget *dock) = nullptr;
    void (*resetPanoramaView)(QWidget *window) = nullptr;
    void (*resetCompareDock)(QWidget *dock) = nullptr;
    void (*resetSequencePlayer)(QWidget *window) = nullptr;
    void (*clearColorModule)(QWidget *window) = nullptr;
};

// Replaces every hook; a default-made record clears them (tests).
void SetProjectResetHooks(const SProjectResetHooks &hooks);
const SProjectResetHooks &ProjectResetHooks();
