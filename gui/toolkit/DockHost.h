// What the docks built above the main window (the post-processing dock and
// the ones after it) ask of the main window, beyond the services every
// window uses. The main window answers both through one installed object;
// a dock reaches it only through IDockHost::Get(), never through the main
// window's header, and tests install a recording host in its place.
#pragma once

#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/StencilSettings.h"

#include <cstdint>
#include <memory>

class HDRAlgorithmBrowser;
class IPositionPicker;
class HDRSlider;

// A mask of the selective painter as (type, sub-type); (-1, -1) names none.
// Whether a set pair lies within the painter's mask slots is the painter's
// to judge: shown for a pair outside them, it answers true without a window.
struct SSePa_TypeId
{
    int iType = -1;
    int iSubType = -1;
    bool IsSet() const { return iType != -1 && iSubType != -1; }
};

class IDockHost : public virtual MainWindowServices
{
public:
    ~IDockHost() override;

    // The installed services when they serve docks too (the main window, a
    // test's host), else a stand-in whose dock services log "no main
    // window".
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

    // --- Module windows and documents ---------------------------------------
    // The post-processing result itself (RGB16, rows packed, owned by the main
    // window); null and 0 x 0 while there is none.
    virtual uint16_t *GetPostProcessingResult(int &width, int &height) = 0;
    // Stores an undo point of the current project.
    virtual void setUndo() = 0;
    // Asks for a file name and writes the focus-peaking mask (RGB16, the
    // same value in all three channels) there; a cancelled dialog writes
    // nothing.
    virtual void SaveFocusPeakingMask(int width, int height, const uint16_t *mask) = 0;
    // The three module windows, each modal. True when the user closed the
    // window (accepted or rejected); false when it could not open or was
    // closed under control. The stencil painter refuses a null image or a
    // zero size. The selective painter is prepared for `mode` (-1 as from
    // its own button, 31 for a transfer); for a type it preselects that
    // mask.
    virtual bool ShowStencilPainter(uint16_t *rgb16, int width, int height) = 0;
    // The stencil painter's MP_MAX_STENCILS stencil slots, which projects
    // store: the number in use (always the first ones), slot `index` (the
    // defaults for an unused slot or an index past the last), a slot filled
    // and marked used (an index past the last is ignored), all emptied.
    virtual unsigned UsedStencilCount() = 0;
    virtual const SStencilSettings &StencilSettings(unsigned index) = 0;
    virtual void SetStencilSettings(unsigned index, const SStencilSettings &settings) = 0;
    virtual void ResetStencils() = 0;
    // The used stencils packed for the engine, in slot order (the rest of
    // the list zero); valid until the next call. The post-processing dock
    // copies it into every run's settings.
    virtual const MP_StencilList *GetStencilParamArrays() = 0;
    virtual bool ShowColorModule() = 0;
    virtual bool ShowSelectivePainter(int mode) = 0;
    virtual bool ShowSelectivePainterForType(int mode, SSePa_TypeId type) = 0;
    // The painter's transfer window for kind 1 (an RGB16 image) or 2 (a
    // Grey16 mask): prepares the painter for `mode` without showing it, then
    // shows the transfer window; answers the mask the user transferred to,
    // (-1, -1) when none.
    virtual SSePa_TypeId ShowSelectivePainterTransfer(int kind, uint16_t *buffer, int width, int height, int mode,
                                                      bool fromPostProcessing) = 0;

    // --- Dock modes ---------------------------------------------------------
    // Shows the presets and post-processing docks, raises the latter and
    // highlights its title (the user is working in it).
    virtual void highlightPostProcessingDockWidget() = 0;
    // Whether the main window's post-processing mode action is checked.
    virtual bool isPostProcessingMode() = 0;

    // --- Parameter pages ------------------------------------------------------
    // The texture selector, modal, for a texture slider: the chosen texture
    // as a slider value, or the slider's own value when the user chose
    // nothing; a negative answer means "no texture". The slider is only
    // read.
    virtual int ChooseTexture(const HDRSlider &slider) = 0;
    // The project counts as changed: saving enabled, one more change counted
    // (from the third on the undo timeline's highlights cleared), the window
    // title recomposed.
    virtual void MarkProjectModified() = 0;
    // Work that shows the same development again, or changes only what no
    // project stores (a gallery of the presets, a benchmark, the options),
    // runs between these two: whatever it recomputes leaves the project's
    // changed mark as it was before the outermost Begin. Use
    // CSameDevelopment rather than calling them.
    virtual void BeginSameDevelopment() {}
    virtual void EndSameDevelopment() {}
    // The text the image view draws over the image while a slider is held
    // or its real-time preview runs; an empty text takes it away.
    virtual void SetSliderInfoText(const QString &text) = 0;

    // --- Geometry sets --------------------------------------------------------
    // The geometry painter, modal, on the 32 sets of a geometry picker: it
    // writes every change into the picker and emits its valueUpdated(). True
    // when the user closed it (accepted or cancelled), false when it did not
    // open or the program closed it.
    virtual bool ShowGeometryPainter(IPositionPicker &picker, const QString &title) = 0;
    // The gradient chooser, modal: the chosen preset 0..55, or -1.
    virtual int ChooseGradientPreset() = 0;

    // --- The undo timeline ----------------------------------------------------
    // Not pure: each answers as described until the main window overrides
    // it, so hosts installed by tests of other docks need not know them.
    // Changes of the project since the last reset or undo point (0 without
    // a main window).
    virtual int changeCount();
    // The index of the newest undo point, -1 for none; setting it also
    // updates the "Undopunkt holen" action (nothing without a main window).
    virtual int undoLevel();
    virtual void UpdateUndoMenu(int level);
    // The timeline action checked exactly when the timeline has entries.
    virtual void SyncTimelineAction();
    // A new undo point of the current state (the timeline gets its entry),
    // and the project replaced by undo point `index`. Logged "no main
    // window" without a main window.
    virtual void SaveUndoPoint();
    virtual void loadUndoLevel(int index);

    // --- Loupe, sections and exports of the post-processing dock -----------
    // Not pure either; the answers below hold until the main window
    // overrides them.
    // The series' merged image at the current preview size (RGB16, rows
    // packed, owned by the main window); null and 0 x 0 without a series.
    virtual const uint16_t *GetSeriesImage(int &width, int &height);
    // Whether the mouse is over the image view's picture (false without a
    // view).
    virtual bool isImageViewMouseInside();
    // The comparison window, modal, on the two images as they are (null and
    // 0 x 0 included). Logged "no main window" without a main window.
    virtual void ShowCompareWindow(const QString &title, const uint16_t *original, int originalWidth,
                                   int originalHeight, const uint16_t *processed, int processedWidth,
                                   int processedHeight);
    // Re-merges the current series (`force`: even when nothing the merge
    // reads has changed); false without a series, which is the answer here.
    virtual bool CalcSeriesHDR(bool force);
    // The open state of a dock section in "collapsibles.ini": stored (an
    // empty key stores nothing), whether the file holds the key, and the
    // stored value (true when missing). Without a main window nothing is
    // stored and nothing is held.
    virtual void StoreCollapsibleState(const QString &key, bool expanded);
    virtual bool HasCollapsibleState(const QString &key);
    virtual bool LoadCollapsibleState(const QString &key);
    // The RAW development of the current image; the web-animation and the
    // before-and-after video exports with JPEG `quality` 1..100 and the
    // page's author and title. Logged "no main window" without one.
    virtual void rawModule();
    virtual void SaveWebAnimation(int quality, const QString &author, const QString &title);
    virtual void ExportVideo(int quality, const QString &author, const QString &title);

    // --- Add-ons ----------------------------------------------------------------
    // Entry `index` (0..127) of the add-on table the main window read at
    // start: its operator definition file, a name inside "Addons/xml/" of
    // the settings folder (empty for an entry without one), and whether the
    // entry was accepted. Not pure: without a main window there are no
    // add-ons (empty, false), and any index outside 0..127 answers so too.
    virtual QString GetAddonXmlFile(int index);
    virtual bool IsAddonActive(int index);
    // --- Resetting every effect; the result copied to the source ------------
    // Not pure either. The contents of the three module windows back to
    // empty: the selective painter's masks, brushes and effects, the colour
    // module's layers, the stencil painter's stencils. Each answers false,
    // with nothing done, while the main window has no such window.
    virtual bool ClearSelectivePainter();
    virtual bool ClearColorModule();
    virtual bool ClearStencilPainter();
    // The image view's real-time button "Echtzeitberechnung an/aus": whether
    // it is checked (false without a view), and toggled as a click would
    // (nothing without a view).
    virtual bool isRealtimeModeButtonChecked();
    virtual void toggleRealtimeModeButton();
    // Merges the current series again under the progress window, refreshing
    // neither the exposure display nor the docks; nothing without a series.
    // Logged "no main window" without one.
    virtual void CalcHDRWithProgress();

    // --- Looks made from images ---------------------------------------------
    // Not pure: the answers below hold until the main window overrides them.
    // Loads the image file scaled to exactly width x height into `rgb16`
    // (RGB16, rows packed) under a progress window, reporting the file's own
    // size; 0, or the loader's failure code (-1 the file did not load). -1
    // without a main window, logged "no main window".
    virtual int LoadImageWithProgress(const QString &path, int width, int height, uint16_t *rgb16, int &fileWidth,
                                      int &fileHeight);

    // --- The presets' gallery ---------------------------------------------------
    // Not pure: without a main window there is no series. The master
    // exposure of the current series as loaded, unprocessed, at the size of
    // the series image (RGB16, rows packed, owned by the main window); null
    // and 0 x 0 without a series.
    virtual const uint16_t *GetMasterExposureImage(int &width, int &height);
    // The EXIF camera model and ISO speed of the current series' master
    // exposure; empty and 0 without a series or where the file had none.
    virtual void MasterCameraInfo(QString &model, int &iso);
};

// The scope of work that leaves the project's changed mark as it was (see
// IDockHost::BeginSameDevelopment).
class CSameDevelopment
{
public:
    CSameDevelopment() { IDockHost::Get().BeginSameDevelopment(); }
    ~CSameDevelopment() { IDockHost::Get().EndSameDevelopment(); }
    CSameDevelopment(const CSameDevelopment &) = delete;
    CSameDevelopment &operator=(const CSameDevelopment &) = delete;
};

// The current result as 8-bit RGB (the high byte of every channel), rows
// packed, for the variant browser; null when there is no result or no memory
// for the copy.
std::unique_ptr<uint8_t[]> CopyCurrentResultPicture(IDockHost &host, int &width, int &height);

// Before a host is installed, and behind a host that serves no docks: the
// services of CStandInMainWindowServices, and dock services that log
// "IDockHost::<service>(): no main window".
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
    // Without a main window: no result, no undo point, no file, and every
    // window answers "not opened" (false, or no transferred mask), each
    // logged.
    uint16_t *GetPostProcessingResult(int &width, int &height) override;
    void setUndo() override;
    void SaveFocusPeakingMask(int width, int height, const uint16_t *mask) override;
    // Without a main window there is no stencil painter: it does not open,
    // and the host holds the stencil slots projects store.
    bool ShowStencilPainter(uint16_t *rgb16, int width, int height) override;
    unsigned UsedStencilCount() override { return m_StencilSlots.UsedStencilCount(); }
    const SStencilSettings &StencilSettings(unsigned index) override { return m_StencilSlots.StencilSettings(index); }
    void SetStencilSettings(unsigned index, const SStencilSettings &settings) override
    {
        m_StencilSlots.SetStencilSettings(index, settings);
    }
    void ResetStencils() override { m_StencilSlots.ResetStencils(); }
    const MP_StencilList *GetStencilParamArrays() override;
    bool ShowColorModule() override;
    bool ShowSelectivePainter(int mode) override;
    bool ShowSelectivePainterForType(int mode, SSePa_TypeId type) override;
    SSePa_TypeId ShowSelectivePainterTransfer(int kind, uint16_t *buffer, int width, int height, int mode,
                                              bool fromPostProcessing) override;
    // Without a main window: the slider's value (logged), so the parameter
    // keeps its texture. The project-modified step is logged;
    // the slider text is dropped silently (the preview sets it at every
    // rendered step).
    int ChooseTexture(const HDRSlider &slider) override;
    void MarkProjectModified() override;
    void SetSliderInfoText(const QString &text) override;
    // Without a main window the painter does not open (false) and the
    // chooser gives no choice (-1), both logged.
    bool ShowGeometryPainter(IPositionPicker &picker, const QString &title) override;
    int ChooseGradientPreset() override;

private:
    CStencilSlots m_StencilSlots;
    MP_StencilList m_StencilList;
};
