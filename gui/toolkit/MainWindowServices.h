// The one seam through which the toolkit, the shell and the model reach the
// main window, which they never include. The main window installs itself
// here when it is built; until then (and in programs without one) a stand-in
// answers: the style of a first start resolved through the main window's own
// style tables, the button sheets, the settings folder, pixmaps made on the
// GUI thread. Without a main window the services that need it give their
// documented failure and log "no main window".
#pragma once

#include "gui/style/StyleResolver.h"
#include "gui/style/StyleSheets.h"

#include <QCursor>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

class HDRStatistic;
class IBatchDocks;
class QComboBox;
class IRAWDevelopmentWindow;
struct SSePa_CalcParams;
class QImage;
class QWidget;

class MainWindowServices
{
public:
    virtual ~MainWindowServices();

    // The installed services, or the stand-in when none is installed.
    static MainWindowServices &Get();
    // Installs `services` (not owned); null brings back the stand-in.
    static void Install(MainWindowServices *services);
    // True while the main window (or a test's stand-in for it) is installed:
    // widgets that only make sense inside it, such as colour fields, ask here.
    static bool IsInstalled();

    // --- Styles ---------------------------------------------------------
    // The sheet with every style token replaced for the current style.
    virtual QString ReplaceStyleTokens(const QString &styleSheet) = 0;
    // The green button sheets of the current style set on `widget` (null is
    // ignored): the coloured one for checkable buttons, the gradient one for
    // confirming and proceeding buttons.
    virtual void SetGreenColoredButtonStyle(QWidget *widget) = 0;
    virtual void SetGreenGradientButtonStyle(QWidget *widget) = 0;
    // The coloured button sheet with four faces of the caller's choosing, in
    // the current style (null is ignored). Fakes that do not style answer
    // with nothing.
    virtual void SetColoredButtonStyle(QWidget *widget, const SColoredButtonFaces &faces)
    {
        (void)widget;
        (void)faces;
    }
    // The red gradient sheet of discarding and cancelling buttons.
    virtual void SetRedGradientButtonStyle(QWidget *widget) = 0;
    // The open-hand cursor of areas the user pans by dragging.
    virtual QCursor openHandCursor() = 0;
    // The pipette over an image whose colour is being picked, and the cross
    // of an image on which a line is being drawn.
    virtual QCursor pipetteCursor() = 0;
    virtual QCursor crossCursor() = 0;

    // --- Addresses ------------------------------------------------------
    // The maker's home page, which the about window's texts and the exported
    // pages link to: an http or https address, empty while no maker's site
    // is set (then no window or page shows an address).
    virtual QString homepageUrl() = 0;

    // --- Folders --------------------------------------------------------
    // The per-user settings folder, ending with "/".
    virtual QString settingsFolder() = 0;

    // --- Geometry and the information dock ------------------------------
    // The main window's rectangle (its centre places dialogs); empty when
    // there is no main window.
    virtual QRect mainWindowGeometry() = 0;
    // Check state of the information action.
    virtual bool isInfoActionChecked() = 0;
    // Sets the information action without its signals and shows the dock
    // when the action is enabled and checked, else hides it.
    virtual void ShowInfoDock(bool checked) = 0;
    // Sets the information action (signals not blocked).
    virtual void showInfoClickedExternal(bool show) = 0;
    // Hides the information dock (a dialog's help pane stands in for it).
    virtual void hideInfoDock() = 0;
    // The information dock's text as HTML.
    virtual QString infoText() = 0;
    virtual void setInfoText(const QString &html) = 0;

    // --- Image preview --------------------------------------------------
    // The caption the image preview shows while a radius slider paints
    // (the slider's name).
    virtual void SetSliderCaption(const QString &caption) = 0;

    // --- Pixmaps --------------------------------------------------------
    // A pixmap of `image` made on the GUI thread, whichever thread asks; a
    // null or missing image gives a null pixmap. Reached through
    // SThreadSafePixmap.
    virtual QPixmap CreatePixmapThreadSafe(const QImage *image) = 0;

    // --- Data files -----------------------------------------------------
    // Write (read) every entry with a non-null buffer to (from) its data
    // file, one worker per file, and wait for all of them. -2 when an array
    // is null; otherwise 0, or 1 when any file failed.
    virtual int MT_SaveDataBuffer(int count, const QString *paths, void *const *buffers, const int *widths,
                                  const int *heights, const int *bytesPerPixel) = 0;
    virtual int MT_LoadDataBuffer(int count, const QString *paths, void *const *buffers, const int *widths,
                                  const int *heights, const int *bytesPerPixel) = 0;

    // --- Document state -------------------------------------------------
    // "FILTER" while the program serves a plug-in hand-over.
    virtual QString pluginType() = 0;
    // The save-mode bit set read by the exposure storage transform.
    virtual int saveMode() = 0;
    // Saves the current project with its data folder; true on success.
    virtual bool saveProjectToPath(const QString &projectFilePath) = 0;
    // The usage statistic store; null until the main window creates it.
    virtual HDRStatistic *statistic() = 0;

    // --- Selective painter ----------------------------------------------
    // The painter's calculation record (its masks and their size); null
    // while there is no selective painter.
    virtual const SSePa_CalcParams *selectivePainterParams() = 0;

    // --- The exposure series' merge ---------------------------------------
    // Called on the GUI thread only (the series queues them there).
    // The exposure dock's weight preset index 0..4; negative while there is
    // no exposure dock.
    virtual int weightPresetIndex() = 0;
    // The size of the image view's display area (its scroll area).
    virtual QSize imageViewSize() = 0;
    // A new series result: enables saving the project, counts the change
    // (from the third on the timeline's highlights are cleared) and
    // recomposes the window title.
    virtual void SeriesResultChanged() = 0;
    // Fits the preview to the screen once when that is pending.
    virtual void FitPreviewOnce() = 0;
    // Refreshes the compare dock unless the post-processing dock is visible.
    virtual void RefreshCompareDock() = 0;

    // --- The operator dock's de-ghosting, series and view ----------------
    // Not pure: each answers as described until the main window overrides
    // it, so services installed by tests need not know them.
    // The RAW development window; the registered stand-in
    // (RAWDevelopmentWindow.h) while that window has not been made.
    virtual IRAWDevelopmentWindow &rawDevelopmentWindow();
    // With `force`: clears the series' weight maps, de-ghosts the series
    // with the RAW window's controls and re-merges; without a series
    // nothing. Without a main window: logged, nothing done.
    virtual void CalcDeGhosting(bool force);
    // Clears the series' weight maps and (with `force`) re-merges.
    virtual void ClearWeightMaps(bool force);
    // Re-merges the series with the operator dock's current values.
    virtual void ForceOperatorUpdate();
    // The image view: whether it exists, its scroll and zoom state kept
    // around a change of the image, its preview-mode button (visible,
    // toggled as by a click).
    virtual bool hasImageView();
    virtual void StoreViewState();
    virtual void RestoreViewState();
    virtual bool isPreviewModeButtonVisible();
    virtual void togglePreviewModeButton();
    // Asks for a file and saves the series' depth map there.
    virtual void SaveDepthMapDialog();
    // Asks for a file name and writes the Grey16 mask of width x height
    // samples there as an image; a cancelled dialog writes nothing.
    virtual void SaveMaskDialog(int width, int height, const uint16_t *mask);
    // The plug-in hand-over: the result back to the application it came
    // from, and leaving the program.
    virtual void exportToSourceApplication();
    virtual void exit();
    // Renews the texts of the main window's send-to actions from the options
    // window's editor names (after a rename or a cancelled options window).
    // Without a main window: logged, nothing done.
    virtual void UpdateSendToActionTexts();
    // The application that handed the current image over ("none" after a
    // new project); empty while nothing was handed over.
    virtual QString GetHostApplication();
    // The post-processing dock's list of protection masks appended to
    // `combo` (text, icon, the mask kind as user-role data) for windows that
    // offer the same protection. False, leaving the box as it is, while there
    // is no post-processing dock.
    virtual bool fillSharpenProtectComboBox(QComboBox *combo);

    // --- Curve files -----------------------------------------------------
    // The main window's curve file dialogs (open and save, "*.ini"): the
    // chosen path, empty when cancelled. Without a main window: logged,
    // empty.
    virtual QString LoadCurveFile();
    virtual QString SaveCurveFile();

    // --- The machine -----------------------------------------------------
    // The operating system's name and the OpenCL C version the main window
    // found at start (empty when OpenCL was not set up); both empty without
    // a main window.
    virtual QString systemName() { return QString(); }
    virtual QString openCLVersion() { return QString(); }

    // --- The batch window ------------------------------------------------
    // The post-processing and presets docks as the batch window uses them
    // (BatchDocks.h): the registered docks, else a stand-in without tiles.
    virtual IBatchDocks &batchDocks();
    // Loads the system textures once per run if that was not done yet.
    // Without a main window: logged, nothing done.
    virtual void EnsureSystemTexturesLoaded();

    // --- The user's texture sets (slots 800..863) and texture databases ---
    // The main window's texture calls for the selective painter's texture
    // selector. Without a main window each answers its failure (false, -1,
    // an empty path) and changes nothing.
    // Whether set `id` has the user's own file.
    virtual bool TextureSetFileExists(int id);
    // Deletes set `id`'s file (0; -10 outside the sets), or every set file.
    virtual int RemoveTextureSetFile(int id);
    virtual int RemoveAllTextureSetFiles();
    // Frees and reloads the 64 set slots from their files.
    virtual void ReloadTextureSets();
    // Makes set `id` a seamless texture of the image at `path` (the edge
    // and brightness questions are asked); 0 when the set was written.
    virtual int CreateTextureFromImage(const QString &path, int id);
    // Saves set `id` as an image file, asking for the file when `path` is
    // empty.
    virtual int SaveTextureImage(const QString &path, int id);
    // Blends every set without a file of its own from the others; true
    // when every set file was written.
    virtual bool CreateTextureSet();
    // The database dialogs; empty when cancelled.
    virtual QString AskTextureDatabaseLoadPath();
    virtual QString AskTextureDatabaseSavePath();
    // Import (asking for the file when `path` is empty), the import of a
    // given file, and the export (asking likewise): 0 on success, -8
    // without a path, -1 when it failed.
    virtual int ImportTextureDatabase(const QString &path);
    virtual int ReadTextureDatabase(const QString &path);
    virtual int SaveTextureDatabase(const QString &path);
};

// What answers before the main window exists.
// Derived virtually, so that a stand-in of a wider host (IDockHost) can take
// these answers for the services part.
// The data-buffer transfers live in the exposure model, above this room: the
// program's start (and tests) hand them in here, so a data-buffer batch
// works before the main window exists and the window's services forward to
// the same functions. Without them the services answer -2 ("no main window").
using DataBufferTransfer = int (*)(int count, const QString *paths, void *const *buffers, const int *widths,
                                   const int *heights, const int *bytesPerPixel);
void SetDataBufferTransfers(DataBufferTransfer save, DataBufferTransfer load);

// The protection-mask list lives with the post-processing dock, above this
// room: the program's start hands in the dock's filler when it registers
// the dock, and fillSharpenProtectComboBox answers through it. Null forgets
// it (tests).
using ProtectMaskListFiller = void (*)(QComboBox *combo);
void SetProtectMaskListFiller(ProtectMaskListFiller filler);

class CStandInMainWindowServices : public virtual MainWindowServices
{
public:
    // The stored style of a first start: style code 2 ("StyleSheet 3"), flat
    // corners, font-size index 2, the default font family.
    QString ReplaceStyleTokens(const QString &styleSheet) override;
    // The main window's button sheets for that style.
    void SetGreenColoredButtonStyle(QWidget *widget) override;
    void SetGreenGradientButtonStyle(QWidget *widget) override;
    void SetColoredButtonStyle(QWidget *widget, const SColoredButtonFaces &faces) override;
    void SetRedGradientButtonStyle(QWidget *widget) override;
    // Qt's own open hand.
    QCursor openHandCursor() override;
    // Qt's cross for both: Qt has no pipette.
    QCursor pipetteCursor() override;
    QCursor crossCursor() override;
    // No main window, no maker's site: empty.
    QString homepageUrl() override;
    QString settingsFolder() override;
    QRect mainWindowGeometry() override;
    bool isInfoActionChecked() override;
    void ShowInfoDock(bool checked) override;
    void showInfoClickedExternal(bool show) override;
    void hideInfoDock() override;
    QString infoText() override;
    void setInfoText(const QString &html) override;
    // No image preview yet: nothing shows the caption. Silent, because a
    // radius slider hands it over at every paint.
    void SetSliderCaption(const QString &caption) override;
    QPixmap CreatePixmapThreadSafe(const QImage *image) override;
    int MT_SaveDataBuffer(int count, const QString *paths, void *const *buffers, const int *widths,
                          const int *heights, const int *bytesPerPixel) override;
    int MT_LoadDataBuffer(int count, const QString *paths, void *const *buffers, const int *widths,
                          const int *heights, const int *bytesPerPixel) override;
    QString pluginType() override;
    int saveMode() override;
    bool saveProjectToPath(const QString &projectFilePath) override;
    HDRStatistic *statistic() override;
    const SSePa_CalcParams *selectivePainterParams() override;
    // Preset 1 ("equal", where the dock starts) and an empty view, which
    // keeps the preview budget. The three effects do nothing, silently:
    // every merge calls them.
    int weightPresetIndex() override;
    QSize imageViewSize() override;
    void SeriesResultChanged() override;
    void FitPreviewOnce() override;
    void RefreshCompareDock() override;

private:
    SStyleState m_Style;
};

// A request for a pixmap of an image, served on the GUI thread (directly
// there, by the main window's GUI thread from any other). A null image gives
// a null pixmap; the record owns the pixmap, not the image.
class SThreadSafePixmap
{
public:
    // No source and a null pixmap until Request.
    SThreadSafePixmap() = default;
    // Stores `image` and places the request at once.
    explicit SThreadSafePixmap(const QImage *image);
    // Stores `image` and places the request; the pixmap is replaced.
    void Request(const QImage *image);
    const QImage *Source() const { return m_pSource; }
    const QPixmap &Pixmap() const { return m_Pixmap; }

private:
    const QImage *m_pSource = nullptr;
    QPixmap m_Pixmap;
};
