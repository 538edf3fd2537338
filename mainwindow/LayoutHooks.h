// What the window's layout asks of the docks and of the image view it
// arranges. They live in rooms above the main window, which never includes
// their headers: each implements the part of ILayoutDock that concerns it
// (the defaults do nothing) and the image view implements ILayoutImageView;
// the main window finds both with a cast. A dock a test program left
// unregistered is a CEmptyDock under the dock's object name and title, and
// answers with the defaults.
#pragma once

#include "gui/toolkit/DockWidget.h"

#include <QDialog>
#include <QPixmap>
#include <QSize>
#include <QVector>

#include <cstdint>

class CExposure;
class CExposureSeries;
class IStencilStore;
class CPostProcessing;
class HDRPresetGroupBox;
class IPositionPicker;
class QLabel;
struct SPostProcessingResult;
struct SPostProcessingSettings;

class ILayoutDock
{
public:
    virtual ~ILayoutDock();

    // HDR operator dock: every operator slider back to its default; the
    // current series' dynamic range into the label "Dynamik:".
    virtual void resetParameters() {}
    virtual void setDynamicRange() {}
    // Exposure dock: its image list scrolled to the top.
    virtual void ScrollToTop() {}
    // Exif dock: the exposure's EXIF groups and file name (null: none).
    virtual void SetExposure(CExposure * /*exposure*/) {}
    // Information docks: on re-applies the size rules, off frees the size;
    // the page shown (HTML); the start panel fills its area.
    virtual void SetSizeConstraints(bool /*on*/) {}
    virtual void SetInfoText(const QString & /*html*/) {}
    virtual void SetFillMode(bool /*fill*/) {}
    // Compare dock: its size rule, with adjustSize when asked.
    virtual void UpdateDockSize(bool /*adjust*/) {}
    // Compare dock: redraw when visible (false when hidden), and the lock
    // held around loading, with a redraw on unlocking when asked.
    virtual bool Refresh() { return false; }
    virtual void SetUpdateLocked(bool /*locked*/, bool /*refresh*/) {}
    // Timeline dock: the number of undo entries; adjustSize while floating
    // when asked.
    virtual int EntryCount() { return 0; }
    virtual void AdjustFloatingSize(bool /*adjust*/) {}
    // Timeline dock: how many of the oldest undo points must go so that the
    // count stays below `maximum` and `minimumFreeGB` stay free (-1: none),
    // and their removal under progress step 17.
    virtual int CountUndoPointsToRemove(int /*maximum*/, double /*minimumFreeGB*/) { return -1; }
    virtual void RemoveOldUndoPoints(int /*maximum*/, double /*minimumFreeGB*/, int /*expected*/) {}
    // Exposure and presets docks: their labels without highlight; the
    // exposure dock also forgets which picture it displays.
    virtual void resetLabelHighlights() {}
    virtual void ClearDisplaySelection() {}
    // Histogram dock: its picture, the size of the label that shows it and
    // its five switches "Luminanz", "R", "G", "B", "kumulativ".
    virtual void SetHistogramPixmap(const QPixmap & /*pixmap*/) {}
    virtual QSize HistogramPictureSize() { return QSize(-1, -1); }
    virtual void HistogramSwitches(bool switches[5])
    {
        for (int i = 0; i < 5; ++i)
            switches[i] = i < 4;
    }

    // Exposure dock: the series it lists (null: none); with `refreshOnly`
    // only the pictures of the rows it has are drawn again.
    virtual void SetExposureSeries(CExposureSeries * /*series*/, bool /*refreshOnly*/) {}
    // Timeline dock: its entries without highlight.
    virtual void ClearHighlights() {}
    // Timeline dock, for the undo points. An entry for undo point `index`
    // (the folder "temp<index>") appended with its 160 x 120 RGB16 picture
    // (115,200 bytes; null: no picture) and note, highlighted, the title
    // recomputed when asked. All entries removed, except right after
    // SetLoadingUndoPoint(true): then they stay once, for the undo point
    // being loaded. An entry highlighted. An undo point's folder and entry
    // removed, the later folders renumbered and the undo level lowered. The
    // title with count and disk space recomputed. The index of the newest
    // entry (-1: none, or during a load), which a load keeps across its
    // project reset.
    virtual void AddEntry(const uint16_t * /*thumbnail*/, int /*index*/, const QString & /*note*/,
                          bool /*updateTitle*/)
    {
    }
    virtual void Clear() {}
    virtual void HighlightEntry(int /*index*/) {}
    virtual void RemoveUndoPoint(int /*index*/) {}
    virtual void UpdateTitle() {}
    virtual void SetLoadingUndoPoint(bool /*loading*/) {}
    virtual int LastIndex() { return -1; }
    virtual void SetLastIndex(int /*index*/) {}

    // Post-processing dock: its parts of a run's settings snapshot, filled
    // on the GUI thread before the run; what a full-size run hands back
    // (optimizer measurements, the focus-peaking graph); the stack whose
    // operator list it shows; the loupe moved to a relative position (-1, -1
    // keeps it and clamps it again).
    virtual void FillPostProcessingSettings(SPostProcessingSettings & /*settings*/) {}
    virtual void TakePostProcessingResult(const SPostProcessingResult & /*result*/) {}
    virtual void SetPostProcessing(CPostProcessing * /*stack*/) {}
    virtual void setZoomPosition(float /*x*/, float /*y*/) {}
    // Post-processing dock: its optimizer statistics learn from the current
    // settings before a result is saved.
    virtual void updateOptimizerTrends() {}
    // Post-processing dock: the settings folder it keeps its section states
    // in, and the open state of its sections stored at closing and restored
    // once the window is built; its style-dependent sheets after a change of
    // the program's style.
    virtual void setSettingsFolder(const QString & /*folder*/) {}
    virtual void saveSectionStates() {}
    virtual void restoreSectionStates() {}
    // Post-processing dock: its SCA mode into the engine and the options
    // window, once the main window serves as its host.
    virtual void applyScaMode() {}
    virtual void SetDynamicStyleSheets() {}
    // Post-processing dock: what a run will report beyond the operators:
    // the DeNoise optimizer, any other optimizer, a virtual-detail category.
    virtual void PostProcessingProgressParts(bool &deNoise, bool &otherOptimizer, bool &virtualDetail)
    {
        deNoise = otherOptimizer = virtualDetail = false;
    }

    // Presets dock: the selected tile (null: none); the size of a tile's
    // picture label; the tile shows the preview slot's result; its reset and
    // save buttons enabled (it now differs from its preset file); it counts
    // as computed; every tile must be computed again; wait for the tile runs,
    // highlight the selected tile and have it computed (through the main
    // window's updatePostProcessing).
    virtual HDRPresetGroupBox *selectedPresetGroupBox() { return nullptr; }
    virtual QSize PresetTilePictureSize(HDRPresetGroupBox * /*tile*/) { return QSize(); }
    virtual void setPreviewFromResult(HDRPresetGroupBox * /*tile*/) {}
    virtual void EnablePresetTileButtons(HDRPresetGroupBox * /*tile*/) {}
    virtual void SetPresetTileCalculated(HDRPresetGroupBox * /*tile*/) {}
    virtual void resetCalculatedStates() {}
    virtual void ResetPresetPreviewStates(bool /*highlight*/) {}
    // Presets dock: the selected tile clicked again (its stack applied),
    // highlighted and repainted, after a change of the program's style.
    virtual void RefreshSelectedPresetTile() {}
    // Post-processing dock: its learned optimizer trends forgotten.
    virtual void resetOptimizerTrends() {}

    // The hooks of `dock`, or ones that do nothing when it has none (or is
    // null).
    static ILayoutDock &Of(QWidget *dock);
};

class ILayoutImageView
{
public:
    virtual ~ILayoutImageView();

    // The button "Zusatzfunktionen ein-/ausblenden" (checkable).
    virtual bool IsAdditionalFunctionsChecked() = 0;
    virtual void SetAdditionalFunctionsChecked(bool checked) = 0;
    // The fit-to-screen button "ZoomFit2Screen": its check state, and a
    // toggle as a click would make it.
    virtual bool IsFitToScreenChecked() = 0;
    virtual void ToggleFitToScreen() = 0;
    // Clicks the 1:1 button "Zoom1to1".
    virtual void ClickActualSize() = 0;
    // The zoom a picture gets after it was made anew at another size (the
    // preview mode switched, full screen left): fitted again while the user
    // fits pictures to the window, else 1:1.
    void ActualSizeUnlessFit();
    virtual void SetPreviewModeButtonVisible(bool visible) = 0;
    virtual void SetRefreshNeeded(bool needed) = 0;
    // Fits the picture to the window and checks the fit-to-screen button.
    virtual void FitToScreenAndCheck() {}
    // Sets the fit-to-screen state as the button would.
    virtual void SetFitToScreen(bool /*fit*/) {}
    // The picture the view shows.
    virtual void SetImage(const QPixmap & /*pixmap*/) {}
    // No picture: the label cleared, zoom back to 100 %, fit unchecked.
    virtual void ClearImage() {}
    // A one-shot lock: the next SetRefreshNeeded leaves the recompute button
    // as it is (an aborted run keeps it enabled through the next change).
    virtual void SetRefreshLock(bool /*locked*/) {}
    // Whether the recompute button "neu berechnen" is enabled.
    virtual bool IsRefreshEnabled() { return false; }
    // The clipped-pixel button "Grenzpixel anzeigen" and its action shown.
    virtual void ShowLimitsButton() {}
    // Whether the view shows the full histogram picture (set by
    // SetFitToScreen(true) after a histogram, cleared by every SetImage).
    virtual bool IsHistogramView() { return false; }
    // The size of the area that shows the picture (0 x 0 without a view).
    virtual QSize DisplayAreaSize() { return QSize(0, 0); }
    // The caption drawn while a radius slider paints.
    virtual void SetSliderCaption(const QString & /*caption*/) {}
    // The "left value right" text drawn over the picture while a
    // post-processing slider's real-time preview runs.
    virtual void SetSliderInfoText(const QString & /*text*/) {}
    // Zoom and scroll positions kept around a temporary picture.
    virtual void StoreViewState() {}
    virtual void RestoreViewState() {}
    // The preview-mode button: shown, and toggled as a click would.
    virtual bool IsPreviewModeButtonVisible() { return false; }
    virtual void TogglePreviewModeButton() {}
    // The real-time button "Echtzeitberechnung an/aus": checked, and toggled
    // as a click would.
    virtual bool IsRealtimeModeChecked() { return false; }
    virtual void ToggleRealtimeModeButton() {}
    // Whether the mouse is over the view's picture (set on entering it,
    // cleared on leaving).
    virtual bool IsMouseInside() { return false; }
    // The clipped-pixel button and its action hidden (editing the series).
    virtual void HideLimitsButton() {}
    // The frame sheet made again for the current style, keeping the
    // ambient-frame choice.
    virtual void RefreshFrameColor() {}
    // The picture of the swap button's state: the source image (true) or
    // the displayed result (false).
    virtual void OnSwapImage(bool /*source*/) {}
    // The label that shows the picture, as the user sees it (zoomed);
    // null without a view.
    virtual const QLabel *PictureLabel() { return nullptr; }

    // The hooks of `view`, or ones that do nothing (buttons unchecked) when
    // there is no image view yet.
    static ILayoutImageView &Of(QWidget *view);
};

// What a plug-in hand-over asks of the docks with hand-over buttons (HDR
// operators, post-processing): show the buttons of the source application
// and the plug-in type (HandOverButtons.h). Found with a cast as above; a
// dock without buttons is passed over.
class IHandOverDock
{
public:
    virtual ~IHandOverDock();
    virtual void setPluginMode(const QString &application, const QString &pluginType) = 0;

    // The hand-over hooks of `dock`; null when it has none (or is null).
    static IHandOverDock *Of(QWidget *dock);
};

// What a new series asks of the HDR operator dock: the de-ghosting settings
// of the RAW development window taken over, and the dock's merge operator
// with its parameters handed to the series. Found with a cast as above.
class IHDROperatorSource
{
public:
    virtual ~IHDROperatorSource();
    virtual void syncDeGhostControls() = 0;
    virtual void GiveHDROperator(CExposureSeries &series) const = 0;

    // Null when `dock` is no operator dock (or is null).
    static IHDROperatorSource *Of(QWidget *dock);
};

// The dock the main window makes for a dock row that has no registered
// maker (a test program leaves rooms out): the dock's title, object name and
// close signals, placeable in every dock area, with no contents and no
// layout hooks.
class CEmptyDock : public HDRDockWidget
{
    Q_OBJECT

public:
    // `closable`: the dock has a close button (the optional docks).
    CEmptyDock(const QString &title, const QString &objectName, bool closable, QWidget *parent);

    void infoText(QString &text) override;

signals:
    void closeClicked();
    void SigClosed();

protected:
    void closeEvent(QCloseEvent *event) override;
};

// What the documents ask of the tool windows that the construction makes
// (the RAW development and adjustment windows, the painters, the colour
// module, the compare and crop windows, the benchmark). Found with a cast as
// above; the defaults do nothing.
class IToolWindowHooks
{
public:
    virtual ~IToolWindowHooks();
    // Back to the window's defaults (RAW adjustment, selective painter,
    // colour module).
    virtual void Clear() {}
    // Compare window: its display settings; stencil painter: its stencils.
    virtual void ResetSettings() {}
    virtual void ResetStencils() {}
    // Geometry painter: its views, when it is visible.
    virtual void UpdateIfVisible() {}
    // Geometry painter: runs modally on the geometry picker under `title`;
    // false when the program closed it or there is no such window.
    virtual bool ShowGeometryPainter(IPositionPicker & /*picker*/, const QString & /*title*/) { return false; }
    // Crop window: forget the rectangle (with `data`); both crop windows
    // closed.
    virtual void Reset(bool /*data*/, bool /*creation*/) {}
    virtual void CloseWindows() {}
    // Benchmark: stop and close.
    virtual void exitClicked() {}
    // Stencil painter: the stencils it holds, and a modal run on an RGB16
    // image (true when the user closed it, false when it could not open).
    // The other windows hold none and do not open.
    virtual IStencilStore *StencilStore() { return nullptr; }
    virtual bool ShowStencilPainter(uint16_t * /*rgb16*/, int /*width*/, int /*height*/) { return false; }

    static IToolWindowHooks &Of(QWidget *window);
};
