// What the docks built above the main window (the post-processing dock and
// the ones after it) ask of the main window, beyond the services every
// window uses. The main window answers both through one installed object;
// a dock reaches it only through IDockHost::Get(), never through the main
// window's header, and tests install a recording host in its place.
#pragma once

#include "gui/toolkit/MainWindowServices.h"

#include <cstdint>

class HDRAlgorithmBrowser;

class IDockHost : public virtual MainWindowServices
{
public:
    ~IDockHost() override;

    // The installed services when they serve docks too (the main window, a
    // test's host), else a stand-in whose dock services log "not built".
    static IDockHost &Get();

    // --- The post-processing result ----------------------------------------
    // Re-runs the post-processing of the dock's current stack on the current
    // image and refreshes the view and the selected preset tile.
    virtual void updateCurrentPostProcessing() = 0;

    // The current result as the image view shows it: RGB16 pixels, rows
    // packed, owned by the main window and valid until the next
    // recomputation; null (and 0 x 0) while there is none.
    virtual const uint16_t *GetCurrentResultImage(int &width, int &height) = 0;
    // The main window's one variant browser; null while there is none.
    virtual HDRAlgorithmBrowser *variantBrowser() = 0;

    // --- Image files ----------------------------------------------------------
    // The main window's image open dialog (starting in the remembered or
    // configured folder, remembering the choice); empty when cancelled.
    virtual QString OpenImageFileDialog() = 0;
    // Writes the RGB16 `image` (width x height, rows packed) with the main
    // window's result writer, in the format the path's ending chooses (".tif"
    // 8 bits, ".png" 16 bits), with JPEG `quality`, no float data, no source
    // metadata and no crop. True only when the file was written; a failed
    // write keeps an earlier file.
    virtual bool WriteResultImage(const QString &path, const uint16_t *image, int width, int height,
                                  int quality) = 0;

    // --- The presets dock's preview tiles -----------------------------------
    // Whether the presets dock exists and is shown.
    virtual bool isPresetsDockVisible() = 0;
    // Stops the preview timer and waits (2000 ms at most) until no preview
    // computation runs, so an edit never races a tile's run.
    virtual void WaitForPresetPreviews() = 0;
    // Waits the same way, re-highlights the selected tile and marks every
    // tile for recalculation; the dock's edits pass true.
    virtual void ResetPresetPreviewStates(bool highlight) = 0;
    // Hand a dock-wide value to the operator stack of every preset tile, last
    // tile first, so the tiles' previews show it too.
    virtual void setFilmTypeOnAllPresets(int filmType) = 0;
    virtual void setGreyScaleOnAllPresets(float color, float saturation) = 0;
    // The structure assistant's settings: type 0..10, smoothing and the four
    // strengths (relative), the show flag and the four class colours
    // (0xRRGGBB).
    virtual void setStructureDetectionOnAllPresets(int type, float smooth, float value1, float value2, float value3,
                                                   float value4, bool show, int colour1, int colour2, int colour3,
                                                   int colour4) = 0;
    // --- The options window -------------------------------------------------
    // Sets the options window's two luminance check boxes ("luminance/auto",
    // "luminance/perpixel") and refreshes what depends on them; the options
    // interface itself is read-only for docks.
    virtual void setCalculationFlags(bool automatic, bool perPixel) = 0;

    // --- Dock modes ---------------------------------------------------------
    // Shows the presets and post-processing docks, raises the latter and
    // highlights its title (the user is working in it).
    virtual void highlightPostProcessingDockWidget() = 0;
    // Whether the main window's post-processing mode action is checked.
    virtual bool isPostProcessingMode() = 0;
};

// Before a host is installed, and behind a host that serves no docks: the
// services of CStandInMainWindowServices, and dock services that log
// "IDockHost::<service>(): not built".
class CStandInDockHost : public IDockHost, public CStandInMainWindowServices
{
public:
    void updateCurrentPostProcessing() override;
    void WaitForPresetPreviews() override;
    void ResetPresetPreviewStates(bool highlight) override;
    // No result and no browser (logged); no presets dock (silent).
    const uint16_t *GetCurrentResultImage(int &width, int &height) override;
    HDRAlgorithmBrowser *variantBrowser() override;
    // No dialog (empty) and nothing written (false), both logged.
    QString OpenImageFileDialog() override;
    bool WriteResultImage(const QString &path, const uint16_t *image, int width, int height, int quality) override;
    bool isPresetsDockVisible() override;
    void setFilmTypeOnAllPresets(int filmType) override;
    void setGreyScaleOnAllPresets(float color, float saturation) override;
    void setStructureDetectionOnAllPresets(int type, float smooth, float value1, float value2, float value3,
                                           float value4, bool show, int colour1, int colour2, int colour3,
                                           int colour4) override;
    void setCalculationFlags(bool automatic, bool perPixel) override;
    void highlightPostProcessingDockWidget() override;
    // False: without a main window there is no post-processing mode.
    bool isPostProcessingMode() override;
};
