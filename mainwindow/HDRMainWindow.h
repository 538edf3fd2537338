// The main window. Its constructor runs the construction steps in their
// fixed order; the docks and tool windows of the rooms above come from the
// makers the program registers, and a slot whose window a test program left
// unregistered does nothing.
// It answers MainWindowServices for the toolkit and the shell while it
// exists.
#pragma once

#include "gui/style/StyleResolver.h"
#include "mainwindow/AddonInfo.h"
#include "model/SExp.h"

#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class CExposure;
class CExposureSeries;
class CToolBarRows;
class QDropEvent;
class CPostProcessing;
class HDRPresetGroupBox;
struct SPostProcessingResult;
struct SPostProcessingSettings;
class HDRStatistic;
struct SMainWindowObject;
class FileDownloader;
class IExposure;
class QDragEnterEvent;
class QEvent;
class QImage;
class QPixmap;
class IOptionsWindow;
class HDRWelcomeWindow;
class IKernelRunner;
class IShortcutClient;
struct SCropData;
struct SResultImageFormat;
struct SRawModuleData;
struct SCropStageResult;
struct SVideoFrameNames;
enum class EGreyImage;
class QAction;
class QCloseEvent;
class QDialog;
class QDockWidget;
class QMenu;
class QShortcut;
class QToolBar;
class QWidgetAction;
class ShortcutMap;

namespace GUI
{
class CComboBox;
class CPushButton;
} // namespace GUI

class HDRMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    HDRMainWindow(int openCLErrorFlag, const QString &arguments, const QString &systemName);
    ~HDRMainWindow() override;

    // Room for the font-family entries: the default font and at most 99
    // families.
    static constexpr int kFontFamilySlots = 100;
    static constexpr int kExternalEditorCount = 12;

    int openCLErrorFlag() const { return m_iOpenCLErrorFlag; }
    const QString &startArguments() const { return m_strArguments; }
    const QString &systemName() const { return m_strSystemName; }

    // --- Style ------------------------------------------------------------
    // The five style values; setting them changes no sheet until the next
    // LoadStyleSheet (the stored-style writer sets them this way).
    SStyleState StyleState() const;
    void SetStyleState(const SStyleState &state);

    // A copy of `text` with every token replaced for the current style; also
    // hands the engine the style's interface colours.
    QString ReplaceStyleTokens(const QString &text) const;
    // The colour and radius tokens of the chosen groups (EStyleTokenGroup)
    // for a given base colour; the engine bit sets the engine's colours.
    static QString ReplaceStyleColorTokens(const QString &text, int r, int g, int b, bool roundCorners,
                                           int groups);
    // Reads the main sheet resource anew, resolves it and sets it on the
    // window; a resource that cannot be read leaves the current sheet.
    void LoadStyleSheet();
    // Gives the send-to menu (which has no parent to inherit from) the main
    // sheet's menu rules; nothing while the menu does not exist.
    void RestyleSendToMenu();
    // Button sheets, resolved for the current style; a null widget is left
    // alone.
    void SetRedGradientButtonStyle(QWidget *widget) const;
    void SetGreenGradientButtonStyle(QWidget *widget) const;
    // Faces: checked, hover, hover while checked, normal (r, g, b each).
    void SetColoredButtonStyle(QWidget *widget, int checkedR, int checkedG, int checkedB, int hoverR, int hoverG,
                               int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR,
                               int normalG, int normalB) const;
    // The green coloured sheet mixed with the engine's background colour, for
    // checkable headline buttons.
    void SetGreenColoredButtonStyle(QWidget *widget) const;

    // --- Stored style (HDRMainWindowStyleCode.cpp) ---------------------------
    // Writes the five values to stylecode.ini, then takes them as the
    // window's style (no sheet changes until the next LoadStyleSheet).
    void StoreStyleCode(int code, int color, bool roundCorners, int fontSizeIndex, const QString &fontFamily);
    // Title, icon and check marks of "Styles...", then the family title.
    void RefreshStyleMenu();
    // Icon and check marks of "Fontsize...".
    void RefreshFontSizeMenu();
    // The title of "Font..."; nothing while the menu does not exist.
    void RefreshFontFamilyMenuTitle();
    // After a change of the stored style: the main sheet, the docks, the
    // tiles, the start page and the view take the new style.
    void RestyleWindows();

    // --- Construction steps ------------------------------------------------
    // The command objects, made once from one table (see the .cpp).
    void CreateActions();
    // The six menus with their sub-menus and the font-family entries of the
    // system's fonts.
    void CreateMenus();
    // Fills `fontFamilyMenu` with the default-font entry, a separator and
    // the families of `families` that FontFamilyFilter offers; entries made
    // before are removed first.
    void CreateFontFamilyEntries(const QStringList &families);
    // The other installed products of the family, from the registration
    // files in the home folder's "ProjectData".
    void LoadAllProductSeriesIniInformation();
    // The window title's suffix.
    void LoadAllLinkIniInformation();
    // Makes the remembered family product current in `plexariComboBox`.
    void RestoreSelectedExternal();

    // --- Identity, title and hand-over (HDRMainWindowIdentity.cpp) ----------
    // The start page for the current style's background colour, into
    // m_sStartPageHtml; the callers hand it to the information docks.
    void BuildStartPageHtml();
    // Recomposes the window title from the product, the caption and the
    // current document; left alone while batch processing runs.
    void UpdateWindowTitle();
    // The per-user settings folder, ending with "/".
    QString settingsFolder() const { return m_strSettingsFolder; }
    // Records the application that handed the image over and shows the
    // matching buttons in each dock that has them.
    void SetImportApplication(QString application, QString pluginType);
    QString GetHostApplication() const { return m_strImportApplication; }

    IOptionsWindow *optionsWindow() const { return m_pOptionsWindow; }

    // --- Construction (HDRMainWindowConstruction.cpp) -----------------------
    // The docks and tool windows in the order the construction makes them.
    static std::span<const SMainWindowObject> MainWindowObjects();
    // The usage statistic store, made with the window; null before.
    HDRStatistic *hdrStatistic() const { return m_pHDRStatistic.get(); }
    // CurrentTimeStamp when the window was built, and the seconds since the
    // previous start (0 on the first start and after a clock set back).
    uint32_t startTime() const { return m_uStartTime; }
    uint32_t secondsSincePreviousStart() const { return m_uSecondsSincePreviousStart; }
    // The file-dialog filters the dialogs of the documents use.
    QString m_strVideoOpenFilter;
    QString m_strImageOpenFilter;
    QString m_strSaveFilter16;
    QString m_strSaveFilter32;
    QString m_strProjectSaveFilter;
    QString m_strProjectOpenFilter;
    // The project a serious error saved, and its data folder, in the
    // settings folder.
    QString recoveryProjectPath() const;
    QString recoveryDataFolder() const;
    // --- Start messages and drops (HDRMainWindowMessages.cpp) ---------------
    // Takes a start's or a later start's arguments (the start message) like
    // a command line: a project, a plug-in hand-over file, one image or
    // several. Refused while the batch window is visible, while a
    // calculation runs and in filter plug-in mode. Only `firstStart` (the
    // constructor's call) may enter filter plug-in mode.
    void InterpretReceivedMessage(const QString &message, bool firstStart);
    // Every message interpreted since construction, newest last.
    struct SReceivedMessage
    {
        QString message;
        bool firstStart;
    };
    std::vector<SReceivedMessage> m_ReceivedMessages;
    // A notice about what a load did (files left out), shown over the
    // window. While the constructor opens the start's files the window is
    // not on screen yet: the notice waits until it is shown, instead of
    // standing over the splash and holding the window back.
    void ShowLoadNotice(const QString &text);
    bool m_bHoldLoadNotices = false;
    QStringList m_HeldLoadNotices;
    // The hand-over of the plug-in: its import folder, the folder and file
    // name the processed image is written to (m_strLifSourcePath and
    // m_strPluginType hold the rest).
    QString m_strImportPath;
    QString m_strExportPath;
    QString m_strExportImage;

    // --- Loading images and series (HDRMainWindowLoad.cpp) ------------------
    // The current series (owned; the GUI thread's current series); null
    // while no image is loaded.
    CExposureSeries *m_pExposureSeries = nullptr;
    // Creates the series when there is none (after the RAW development
    // window, when RAW development is on and the window asks to be shown)
    // and gives it the HDR operator dock's merge operator. False when that
    // window was shown and not confirmed.
    bool EnsureExposureSeries();
    // Hands checked files to the series and enters editing; a series left
    // without an exposure is deleted.
    void loadExposureLatitudeVecSExp(VecSExp &list, bool startNew = true);
    // Before a load with a new project: resets the loaded one; false when the
    // user cancelled, which stops the load.
    bool newProject();
    bool resetProject();
    // --- Project files (HDRMainWindowProject.cpp) ----------------------------
    // Opens the project at `path` (empty: asks for one) into an empty window.
    // True when it was read; a project refused before the reset leaves the
    // open work as it was.
    bool openProject(const QString &path);
    // Writes the current project to m_strProjectPath, staged: the previous
    // file and data folder stay until everything was written. True when it
    // was written; a failure is reported in the progress window.
    bool WriteProject();
    // Reads the project m_strProjectPath names; the open work is reset only
    // once the file passed its checks. False when it was refused or failed
    // (the path emptied) or the reset was cancelled.
    bool ReadProject();
    // The save mode of the last write (8) or read (the file's, else 3); the
    // exposure data files are transformed with it.
    int m_iSaveMode = 8;
    // The file being written is the snapshot of an undo point.
    bool m_bIsActualProjectUndo = false;

private:
    // The undo points up to the undo level (never past the consecutive
    // folders present) copied into `dataFolder`, with "timeline.ini".
    bool CopyUndoPointsInto(const QString &dataFolder);
    // The undo points of a project read back into the settings folder and
    // onto the timeline.
    void RecoverUndoPoints(const QString &dataFolder);
    // The refusal box of a project that cannot be read; the path is emptied.
    void ShowProjectRefusal(const QString &text);

public:
    // --- New project and examples (HDRMainWindowNewProject.cpp) ------------
    // The unsaved-changes question: 1 "Ja" and the project was saved, 0 no
    // question or "Nein", -1 "Abbrechen" or "Ja" with a save that did not
    // happen (the reset must then keep the work).
    int AskSaveProject();
    // The unsaved-changes question asked before a file to replace the work
    // is chosen: false when the user cancelled. Once answered, the reset of
    // the same load does not ask again (see CReplaceWorkScope).
    bool AskBeforeReplacingWork();
    // Before the windows that close the open picture on their way in (the
    // image browser, the batch, the stacking): with nothing to save the
    // user is told that the picture closes, and may stay ("Abbrechen",
    // Escape: false); with something to save the save question of the
    // reset tells it instead, so nothing is shown here. No picture, or the
    // safety questions off: true without a word.
    bool ConfirmClosingPicture();
    // An information box with "Weiter" (also Return) and "Abbrechen" (also
    // Escape): true when the user goes on.
    bool RunGoOnNotice(const QString &text, const QString &informativeText, const QString &styleSheet);
    // Lives for one load or open: the answer to the unsaved-changes question
    // holds for the reset that the load runs once its file was chosen and
    // found readable, and for that load only.
    class CReplaceWorkScope
    {
    public:
        explicit CReplaceWorkScope(HDRMainWindow &window)
            : m_rWindow(window), m_bAnsweredBefore(window.m_bReplaceAnswered)
        {
        }
        ~CReplaceWorkScope() { m_rWindow.m_bReplaceAnswered = m_bAnsweredBefore; }
        CReplaceWorkScope(const CReplaceWorkScope &) = delete;
        CReplaceWorkScope &operator=(const CReplaceWorkScope &) = delete;

    private:
        HDRMainWindow &m_rWindow;
        const bool m_bAnsweredBefore;
    };
    // The user agreed to let the current work go (or saved it) for the load
    // that runs now.
    bool m_bReplaceAnswered = false;
    // The open project is one of the shipped examples: it is never
    // overwritten and never asked about.
    bool m_bExampleProject = false;
    void ImportAddon(const QString &path);
    void AddHistoryEntry(bool project);
    // Sees every event of the program (HDRMainWindowEventFilter.cpp): tool
    // tips only while the options show them, no wheel for a plain combo
    // box, Escape brings a hidden interface back.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- Update information and downloaded texts (HDRMainWindowUpdates.cpp) -
    // The notice of a newer release in a modal box; without one, the "current
    // version" box when the user asked, else nothing. Downloads nothing.
    void ShowUpdateInformation(bool userRequested);
    // The maker's home page: the site set in the options ("web/makersite")
    // when it is an http or https address, empty while none is set. Every
    // window, page and action that names or opens the home page asks here,
    // so none of them shows an address that leads nowhere.
    QString homepageUrl() const;
    // HTML notice of a newer release, and the news of the current language;
    // both empty until the version information has been evaluated.
    QString m_sUpdateNotice;
    QString m_sNewsText;
    // Made by StartDownloads only when the maker's site is set; children of
    // the window. No construction step makes the welcome downloader.
    FileDownloader *m_pVersionDownloader = nullptr;
    FileDownloader *m_pStatDownloader = nullptr;
    FileDownloader *m_pWelcomeDownloader = nullptr;
    // MP_TimerTicks when the construction was complete; replies later than
    // 2000 ms after it are not used.
    double m_dInitialisationTicks = 0.0;

    // --- Shared services (HDRMainWindowServices.cpp) -------------------------
    // A pixmap of `image` made on the GUI thread: directly there; from any
    // other thread through CreatePixmapThreadSafeSignal, one request at a
    // time, the requester re-checking every 5 ms. Null for a null image and
    // for a requester still waiting when the window goes.
    QPixmap CreatePixmapThreadSafe(const QImage *image);
    // Milliseconds before the progress window shows: 0 for a series above
    // the engine's preview megapixel budget (and without a series), else 500.
    int GetProgressDelay() const;
    // Fits the view once after a new project, outside batch mode.
    void FitPreviewOnce();
    bool isFitPending() const { return m_bFitPending; }
    // A third of the screen's width and three quarters of that.
    static void GetScreenThirdSize(int &width, int &height);
    // The OpenCL C version text of the device, read at construction.
    QString openCLVersion() const { return m_strOpenCLVersion; }

    // --- Exposure display, undo menu and mode guards (HDRMainWindowDisplay.cpp)
    // The histogram of `image` (an exposure or the series; null with
    // `ofResult`: the post-processing result) at width x height (-1: its own
    // size) into the histogram dock or the image view, and small as the
    // histogram action's icon.
    void ShowHistogramImage(IExposure *image, bool ofResult, int width, int height, bool toDock);
    // RGB16 pixels owned by the series or the post-processing store; width,
    // height 0 and null without a series.
    uint16_t *GetCurrentResultImage(int &width, int &height) const;
    uint16_t *GetSeriesImage(int &width, int &height) const;
    uint16_t *GetMasterExposureImage(int &width, int &height) const;
    uint16_t *GetPostProcessingResult(int &width, int &height) const;
    // The before and after pictures of the view's swap button.
    QPixmap CreateSourceImagePixmap() const;
    QPixmap CreateExposureViewPixmap() const;
    // `out` becomes the picture of the buffer; left as it is for a null
    // buffer or an empty size.
    static void PixmapFromBuffer(QPixmap &out, const ushort *rgb16, int width, int height);
    void RefreshCompareDock();
    void ClearExposureDockSelection();
    // The weighted local contrast of the mid-tones in the rectangle
    // x0..x1-1, y0..y1-1 (sampled more sparsely for large images); 0 when
    // no pixel lies in the mid-tones or the scratch buffer cannot be had.
    static double MeasureLuminanceAndSharpness(const ushort *rgb16, const ushort *weights, int width, int height,
                                               int x0, int x1, int y0, int y1);
    // The icon ladder of the get-undo action; negative levels mean none.
    void UpdateUndoMenu(int level);
    int undoLevel() const { return m_iUndoLevel; }
    int highestUndoLevel() const { return m_iHighestUndoLevel; }
    // --- Undo points (HDRMainWindowUndo.cpp) --------------------------------
    // A snapshot of the project as undo point m_iUndoLevel + 1, with its
    // timeline entry; the project keeps its path and its changed mark.
    void SaveUndoPoint();
    // The project replaced by the snapshot of undo point `index`; the undo
    // points themselves stay as they are.
    void loadUndoLevel(int index);
    // The folder of undo point `index` in the settings folder, with a
    // trailing slash.
    QString UndoPointFolder(int index) const;
    // Removes the oldest undo points when there are too many or too little
    // space is left; with `ask`, after a question when the options want one.
    void CheckUndoSpace(bool ask);
    void UpdateSendToActionTexts();
    // Tells why an operation is refused in filter plug-in mode (types 0..5).
    void ShowFilterPluginModeInfo(int type);
    // The exposure shown in place of the result (null: the result) and
    // whether its colour picture (else its weight map) is shown.
    CExposure *selectedExposure() const { return m_pSelectedExposure; }
    bool isShowingExposureColour() const { return m_bShowExposureColour; }

    // --- Remembered dialog settings (HDRMainWindowDialogs.cpp) --------------
    // Open sections of the docks in collapsibles.ini: an empty key writes
    // nothing; a key never stored loads as expanded and is not "had".
    static void StoreCollapsibleState(const QString &key, bool expanded);
    static bool LoadCollapsibleState(const QString &key);
    static bool HasCollapsibleState(const QString &key);
    // One image file to open, a curve file to open and a curve file name to
    // save under; each empty when cancelled. They start in the remembered
    // folder unless the options configure one, and remember the chosen
    // file's folder only when the options do not.
    QString OpenImageFileDialog();
    QString LoadCurveFile();
    QString SaveCurveFile();
    // The history entries: their folder (ending in '/'), whether an entry
    // file names existing images or an existing project, and the same test
    // for entry number `n`.
    static QString HistoryFolder();
    static bool IsHistoryEntryFileValid(const QString &path);
    static bool IsHistoryEntryValid(unsigned n);

    // The SourcePath of the last accepted hand-over file (empty when none);
    // the image dialog starts there while it is set.
    QString m_strLifSourcePath;
    // The name-filter list of the image open dialogs; empty: every file.
    QString m_strImageFileFilter;

    // --- Add-ons (HDRMainWindowAddons.cpp) -----------------------------------
    // Reads a ".praddon" description into `info`: every field to its default
    // first, then each key of the group "Addon" that is present, through
    // QVariant's conversions. Never fails: a missing or unreadable file
    // leaves the defaults.
    static void ReadAddonInfo(QString path, SAddonInfo &info);
    // Entry `index` of m_aAddonInfo: whether it is active, its operator
    // definition file and its presets prefix. False or "" for an index
    // outside the table, and "" for a name that is not a plain file name
    // (each becomes part of a path below "Addons/").
    bool IsAddonActive(int index) const;
    QString GetAddonXmlFile(int index) const;
    QString GetAddonSettingsName(int index) const;
    // The installed add-ons in the name order of their descriptions; filled
    // once by the start-up scan, before the docks that read it are built.
    SAddonInfo m_aAddonInfo[eMAX_ADDONS];
    // The package file names imported and removed during this run; either
    // takes effect at the next start.
    QStringList m_slImportedAddons;
    QStringList m_slRemovedAddons;

    // --- Texture sets, texture files, texture database (HDRMainWindowTextures.cpp)
    // The user's 64 texture sets are the slots 800..863; set `id` is backed
    // by "textures/sp_NNN.dat" (NNN = id - 800) of the settings folder.
    static constexpr int kFirstTextureSet = 800;
    static constexpr int kTextureSetCount = 64;
    // False for an id outside the sets.
    bool TextureSetFileExists(int id) const;
    // Deletes the set's file (a missing one is no error) and returns 0; -10
    // for an id outside the sets. The slot keeps its data until the sets are
    // reloaded.
    int RemoveTextureSetFile(int id) const;
    int RemoveAllTextureSetFiles() const;
    // Loads the texture file `name` (its ".dat" name) into `slot` as
    // width x height RGB16 pixels, only when the slot is marked required. A
    // ".tif" or ".jpg" of the same base name wins over the ".dat" in the
    // same folder; the folders searched are "Addons/textures/" and
    // "textures/" of the settings folder, then "textures/" of the program
    // folder. Whatever the file does not cover stays zero. With `toRGB8` the
    // slot ends up as 8-bit RGB (the high bytes). Reports progress step 1 and
    // lets pending events through once.
    void LoadTextureFile(const QString &name, int slot, int width, int height, int bytesPerPixel, int attribute,
                         bool toRGB8);
    // Marks set `id` required and loads its file as 1024 x 1024 8-bit RGB;
    // ids outside the sets are ignored.
    void LoadTextureSetFile(int id);
    // One step of a texture load: marks the slots markFirst..markLast
    // required (a step without a name), or loads the file `name` into `slot`
    // as LoadTextureFile does.
    struct STextureLoadStep
    {
        QString name;
        int slot = -1;
        int width = 0;
        int height = 0;
        int kind = 0;
        bool toRGB8 = false;
        int markFirst = -1;
        int markLast = -1;
    };
    // Runs the steps with the slots ending up as running them one by one
    // would leave them, a later step for the same slot winning. The files of
    // the steps whose slot will be required at their turn are read on the pool
    // threads ahead; this thread only marks slots and puts the finished
    // pictures into their slots in step order, reporting progress step 1
    // after each and keeping the event loop turning meanwhile.
    void LoadTextureSteps(const std::vector<STextureLoadStep> &steps);
    // The steps of LoadTextureSetFile for every set, in ascending order.
    static void AppendTextureSetSteps(std::vector<STextureLoadStep> &steps);
    // Loads the system texture list (generators/systemtextures) into the
    // slots that are marked required, with the fixed slots the kernels read
    // themselves; the cd0, cd2 and an groups only when an active add-on asks
    // for them. Then the 64 texture sets. Sets m_bSystemTexturesLoaded. Runs
    // under a progress window and lets events through between files.
    void LoadSystemTextures();
    // What the batch window calls each time it is shown: the system textures
    // once per run.
    void EnsureSystemTexturesLoaded();
    bool SystemTexturesLoaded() const { return m_bSystemTexturesLoaded; }
    // Frees the set slots 800..863 and loads them again, after set files have
    // changed. Leaves the system textures alone.
    void ReloadTextureSets();
    // Writes every set that has both its file and a loaded slot to a texture
    // database at `path`, replacing the file only once it is complete.
    // Returns 0, -8 for an empty path, -1 when it cannot be written (the
    // previous file is kept).
    int WriteTextureDatabase(const QString &path);
    // As WriteTextureDatabase; an empty path is asked for first, and ".tdb"
    // is added unless the path ends in it (any letter case).
    int SaveTextureDatabase(QString path);
    // The database file dialogs; empty when cancelled.
    QString AskTextureDatabaseSavePath();
    QString AskTextureDatabaseLoadPath();
    // --- Importing a texture database (HDRMainWindowTextureImport.cpp) -----
    // Asks for a database when `path` is empty (-8 when none is chosen),
    // appends ".tdb" when missing and reads it with ReadTextureDatabase.
    int ImportTextureDatabase(QString path);
    // Replaces every set file with the sets of the database at `path` and
    // reloads the set slots. -8 for an empty path; 0 when the file is not
    // there (nothing changes) or was imported; -1, with every set file kept,
    // for a file that cannot be read, holds a count outside 0..64 or has a
    // length other than its flags ask for, or whose sets cannot all be
    // written.
    int ReadTextureDatabase(const QString &path);

    // --- Seamless textures (HDRMainWindowTextureCreate.cpp) -----------------
    // Turns the image at `path` (asked for when empty) into texture set
    // `setId`: asks for the edge blending, the structure size and the
    // brightness equalisation, scales the image to 1024 x 1024, blends its
    // edges, writes the set file and reloads the set's slot. Returns 0; -10
    // for an id outside the sets (before anything is shown), -8 without an
    // image path, -11 when cancelled in a question, -2 without work memory,
    // -1 when the image cannot be read or the set file cannot be written.
    // Every failure keeps the set's previous file and slot.
    int CreateTextureFromImage(QString path, int setId);
    // The runner of the window's own kernel runs; null: the program's.
    void SetKernelRunner(IKernelRunner *runner) { m_pKernelRunner = runner; }

    // --- Texture sets blended from each other (HDRMainWindowTextureSet.cpp) -
    // Fills every set without a file of its own with a blend of the sets that
    // have one and the four corner sets (TextureSetBlend.h), writes each as
    // its set file (replaced only once complete; existing files are never
    // touched), then frees and reloads all 64 set slots. False when the work
    // memory was not there (nothing happens then) or a set file could not be
    // written (reported in the progress window; the other sets are written).
    bool CreateTextureSet();
    // Saves the texture of set slot `id` (800..863) as an image file at
    // `path` (asked for when empty), each 8-bit value v as v * 256 in 16
    // bits, through WriteResultImage. Returns 0 when written, -10 for an id
    // outside the sets (before anything is shown), -8 without a path, -1 when
    // the slot holds no texture or the file could not be written.
    int SaveTextureImage(QString path, int id);

    // --- Result images (HDRMainWindowResultImage.cpp, ...ResultCrop.cpp) ---
    // Writes the RGB16 `image` in the format its path's ending chooses
    // (ResultImageFormats.h), after cropping, captioning and scaling it by
    // `cropData` when given. `quality` 1..99 is the JPEG quality (any other
    // value: the options' slider); `allowFloatData` says that high-dynamic-
    // range data stands behind the image (`preparedFloat`, same size, or the
    // current series' merge) for the 32-bit formats; `sourceImagePath` names
    // the image whose metadata the file gets. Reports on progress step 4 and
    // returns true only when the file was written.
    // `format`, when given, is how the file is written under `path` as it
    // is; otherwise the ending of `path` decides.
    static bool WriteResultImage(const QString &path, const uint16_t *image, int quality, bool allowFloatData,
                                 const float *preparedFloat, int width, int height, const QString &sourceImagePath,
                                 const SCropData *cropData, const SResultImageFormat *format = nullptr);
    // The writer's crop, caption and scale stage: `result` receives the image
    // to write (the input when it could not crop) and keeps its buffers.
    static void ApplyCropDataToResult(const uint16_t *image, int width, int height, const SCropData &cropData,
                                      SCropStageResult &result);

    // --- Result save dialogs (HDRMainWindowResultSave.cpp) ------------------
    // The grey-image dialogs: ask for a name and write the series' depth map,
    // a focus-peaking mask (RGB16) or a Grey16 mask as RGB16. Nothing is
    // asked without an image to write (no series or depth map, a null buffer,
    // an empty size).
    void SaveDepthMapDialog();
    void SaveFocusPeakingMask(int width, int height, const uint16_t *mask);
    void SaveMaskDialog(int width, int height, const uint16_t *mask);
    // Saves the project under `path` while "Projekt speichern unter..." is
    // enabled; true only when the save succeeded. A failed save keeps the
    // previous project path.
    bool saveProjectToPath(const QString &path);

private:
    bool SaveGreyImage(EGreyImage member, int width, int height, const uint16_t *image);
    // GetDefaultFileName(30) of the series, or tr("MyImage").
    QString DefaultResultName() const;

public:

    // --- Export to other programs (HDRMainWindowExternalExport.cpp) ---------
    // Starts `program` detached with `arguments`: only an absolute path of a
    // runnable file, never through a shell; a failed start is only logged.
    void StartExternalProgram(const QString &program, const QStringList &arguments);
    // The family product chosen in plexariComboBox into selectedexternal.ini.
    void StoreSelectedExternalEditor();
    // Exports back to the host that handed the image over ("Photoshop",
    // "Lightroom", "Photoshop Elements": editor slots 1 to 3), at full size.
    void exportToSourceApplication();

public slots:
    // The selected editor (in filter plug-in mode: back to the plug-in).
    void sendResultImageTo();
    // Select editor slot 0..11, then sendResultImageTo.
    void sendResultImageToNo1();
    void sendResultImageToNo2();
    void sendResultImageToNo3();
    void sendResultImageToNo4();
    void sendResultImageToNo5();
    void sendResultImageToNo6();
    void sendResultImageToNo7();
    void sendResultImageToNo8();
    void sendResultImageToNo9();
    void sendResultImageToNo10();
    void sendResultImageToNo11();
    void sendResultImageToNo12();
    // Names the export file, saves the result there and hands a written file
    // to `program` (in filter plug-in mode: closes the window for the
    // plug-in instead).
    void saveResultImageAndSendTo(const QString &program, bool useOriginalPath, const QString &ending);
    // --- Exposure series as files (HDRMainWindowSeriesExport.cpp) ----------
    // `path` is the name pattern of the numbered files; empty asks for it.
    void createExposureSeries(const QString &path);
    void exportExposureSeries();
    void exportExposureSeries(const QString &path);

    // --- A video as an image series (HDRMainWindowVideoImport.cpp) ----------
    // Asks for a video, has ffmpeg write its frames as numbered images into
    // a folder beside it, thins them out as the user chooses and loads them
    // through loadExposureLatitude with `startNew`; the overload without
    // argument starts a new project. Every box's "Abbrechen" ends it; the
    // frames written stay.
    void loadVideoExposureLatitudeFromAction(bool startNew);
    void loadVideoExposureLatitudeFromAction();

private:
    // One box of the video import: the index of the pressed choice, -1 for
    // "Abbrechen", -2 for any other way of closing. `icon` is a
    // QMessageBox::Icon; `choicesReject` gives the choices the reject role.
    int AskVideoImportQuestion(int icon, const char *text, const QString &informative, const char *const *choices,
                               int choiceCount, int buttonWidth, bool choicesReject) const;
    QString AskVideoPath();
    void ShowVideoImportFailure(const QString &text);
    // Runs ffmpeg under a progress window; the frame files of `format` found
    // in the frame folder afterwards, in name order.
    QStringList ExtractVideoFrames(const QString &videoPath, const SVideoFrameNames &names, const QString &format);

    void SendToEditorSlot(int slot, bool fromAction);
    // The example projects' refusal box; true when it was shown.
    bool RefuseExampleExport();
    // Choice box `index` (count, range, method) of the synthetic series: the
    // chosen button's index, -1 for any other answer.
    int AskSeriesQuestion(int index) const;
    QString AskSeriesPath(const QString &filters);
    void HandSeriesToEditor(const QStringList &paths);

public:
    // --- Before-and-after exports (HDRMainWindowVideoExport.cpp) ------------
    // The edit wiping across the working image and back in fourteen frames,
    // captioned "title - author" (either may be empty), as JPEG of `quality`:
    // packed into a QuickTime movie whose name is asked for, or written with
    // a page that plays them into a new folder of a chosen folder (after the
    // crop window). The finished movie or page is opened on the desktop.
    // Nothing happens without a series or when the user cancels.
    void ExportVideo(int quality, QString author, QString title);
    void SaveWebAnimation(int quality, QString author, QString title);

    // --- Actions, buttons and menus ------------------------------------------
    GUI::CPushButton *logoButton = nullptr;
    QAction *newProjectAct = nullptr;
    QAction *openProjectAct = nullptr;
    QAction *exampleProject1Act = nullptr;
    QAction *exampleProject2Act = nullptr;
    QAction *exampleProject3Act = nullptr;
    QAction *saveProjectAct = nullptr;
    QAction *saveProjectAsAct = nullptr;
    QAction *loadImageAct = nullptr;
    QAction *exposureSeriesBrowseAct = nullptr;
    QAction *historyShowAct = nullptr;
    QAction *saveResultImageAct = nullptr;
    QAction *printResultImageAct = nullptr;
    QAction *clipboardResultImageAct = nullptr;
    QAction *sendResultImageToPlexariAct = nullptr;
    // The family product to send to; no parent until the tool bar takes it.
    GUI::CComboBox *plexariComboBox = nullptr;
    QAction *sendResultImageToAct = nullptr;
    QAction *sendResultImageToNo1Act = nullptr;
    QAction *sendResultImageToNo2Act = nullptr;
    QAction *sendResultImageToNo3Act = nullptr;
    QAction *sendResultImageToNo4Act = nullptr;
    QAction *sendResultImageToNo5Act = nullptr;
    QAction *sendResultImageToNo6Act = nullptr;
    QAction *sendResultImageToNo7Act = nullptr;
    QAction *sendResultImageToNo8Act = nullptr;
    QAction *sendResultImageToNo9Act = nullptr;
    QAction *sendResultImageToNo10Act = nullptr;
    QAction *sendResultImageToNo11Act = nullptr;
    QAction *sendResultImageToNo12Act = nullptr;
    QAction *createExposureSeriesAct = nullptr;
    QAction *loadVideoAct = nullptr;
    QAction *setUndoAct = nullptr;
    QAction *getUndoAct = nullptr;
    QAction *timelineWindowAct = nullptr;
    QAction *sequencePlayerAct = nullptr;
    QAction *panoramaViewAct = nullptr;
    QAction *compareWindowAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *rawModuleAct = nullptr;
    QAction *postProcessingAct = nullptr;
    QAction *rawDevelopmentAct = nullptr;
    QAction *restoreDefaultWindowStateAct = nullptr;
    QAction *propertiesAct = nullptr;
    QAction *resetInterfaceSettingsAct = nullptr;
    QAction *resetGfxCalcSettingsAct = nullptr;
    QAction *batchProcessingAct = nullptr;
    QAction *stackImagesAct = nullptr;
    QAction *homepageAct = nullptr;
    QAction *statisticAct = nullptr;
    QAction *benchmarkAct = nullptr;
    QAction *updateCheckAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *shortcutAct = nullptr;
    QAction *rawformatAct = nullptr;
    QAction *showInfoAct = nullptr;
    QAction *showExifAct = nullptr;
    QAction *showHistogramAct = nullptr;
    QAction *showFullscreenAct = nullptr;
    QAction *showHistogramMenuAct = nullptr;
    QAction *styleSheet1Act = nullptr;
    QAction *styleSheet2Act = nullptr;
    QAction *styleSheet3Act = nullptr;
    QAction *styleSheet4Act = nullptr;
    QAction *styleSheet5Act = nullptr;
    QAction *styleSheet6Act = nullptr;
    QAction *styleSheet7Act = nullptr;
    QAction *styleSheetFreeAct = nullptr;
    QAction *fontSize1Act = nullptr;
    QAction *fontSize2Act = nullptr;
    QAction *fontSize3Act = nullptr;
    QAction *fontSize4Act = nullptr;
    QAction *fontSize5Act = nullptr;
    QAction *frameColorAct = nullptr;
    QAction *importAddonAct = nullptr;
    QAction *removeAddonAct = nullptr;
    QAction *infoAddonAct = nullptr;

    // The drop-down menu of the send-to-editor action, made with the actions
    // (no parent); null until then.
    QMenu *sendResultImageToMenu = nullptr;

    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *extrasMenu = nullptr;
    QMenu *infoMenu = nullptr;
    QMenu *addonMenu = nullptr;
    QMenu *projectMenu = nullptr;
    QMenu *styleMenu = nullptr;
    QMenu *fontFamilyMenu = nullptr;
    QMenu *fontSizeMenu = nullptr;
    QMenu *resetMenu = nullptr;

    // Element 0 is the default font (name ""), 1..k the offered families;
    // the elements above hold no action.
    QAction *fontFamilyActs[kFontFamilySlots] = {};
    QString fontFamilyNames[kFontFamilySlots];

    // --- Family products and identity -----------------------------------
    QStringList m_slPlexariNames;
    QStringList m_slPlexariApplications;
    QString m_sCaptionSuffix;
    QString m_sStartPageHtml;

    // --- The document the title names ---------------------------------------
    // "FILTER" while the program serves a filter plug-in hand-over.
    QString m_strPluginType;
    // The open project file; empty without one.
    QString m_strProjectPath;
    bool m_bVideoIsLoaded = false;
    QString m_strVideoFilePath;
    // The application that handed the current image over (SetImportApplication).
    QString m_strImportApplication;

    // --- Docks, tool bars and the image view (window layout) ----------------
    // Made by the window's construction from the registered makers; without
    // one (a test program) an empty dock under the dock's object name and
    // title.
    QDockWidget *m_pExposureSeriesDock = nullptr;
    QDockWidget *m_pHDROperatorDock = nullptr;
    QDockWidget *m_pPresetsDockWidget = nullptr;
    QDockWidget *m_pPostProcessingDockWidget = nullptr;
    QDockWidget *m_pExifDock = nullptr;
    QDockWidget *m_pHistogramDock = nullptr;
    QDockWidget *m_pInfoDockWidget = nullptr;
    // The start panel, shown only while the information action is disabled.
    QDockWidget *m_pInfoDockWidgetStart = nullptr;
    QDockWidget *m_pCompareDock = nullptr;  // object name "compare_window"
    // The registered viewer dialogs; null when none is registered.
    QDialog *m_pSequencePlayer = nullptr;
    QDialog *m_pPanoramaView = nullptr;
    // The RAW development window, registered under "rawDevelopment".
    QDialog *m_pRAWDevelopmentWindow = nullptr;
    // The batch window (object name "batch_window") and its mode setter.
    QDialog *m_pBatchWindow = nullptr;
    void (*m_pfnSetBatchModes)(QDialog *dialog, bool browser, bool hdr32) = nullptr;
    void (*m_pfnSetBatchSourceFolder)(QDialog *dialog, const QString &folder) = nullptr;
    void (*m_pfnTakeBrowserChoice)(QDialog *dialog, VecSExp &exposures, QStringList &files) = nullptr;
    // The preset combiner (object name "preset_combine_window"), registered
    // under "presetCombineClicked"; null when none is registered.
    QDialog *m_pPresetCombineWindow = nullptr;
    QDockWidget *m_pTimelineDock = nullptr; // object name "timeline_window"
    QToolBar *toolBar = nullptr;
    QToolBar *toolBarImage = nullptr;
    // Gives the image tool bar a row of its own where both do not fit.
    CToolBarRows *m_pToolBarRows = nullptr;
    // The central image view; null until it is built.
    QWidget *m_pImagePreview = nullptr;
    // The welcome window; null until it is built.
    HDRWelcomeWindow *m_pWelcomeWindow = nullptr;
    // The operator stack the post-processing works on (not owned).
    CPostProcessing *m_pCurrentPostProcessing = nullptr;
    // Changes of the project since it was saved, loaded or had an undo point.
    int m_iChangeCount = 0;
    // The depth of BeginSameDevelopment, and whether the project had
    // changes when the outermost one began.
    int m_iSameDevelopmentDepth = 0;
    bool m_bChangedBeforeSameDevelopment = false;

    // --- Processing triggers (HDRMainWindowProcessing.cpp) ---------------------
    // Shows the series (its merged image, or the exposure on display with its
    // colour picture or weight map) in the view, the histogram and the
    // exposure dock, and enables the image actions; without exposures clears
    // the view and disables them.
    void updateExposureDisplay(bool keepDisplayedExposure, bool updateView, bool refreshOnly);
    // Merges in any case under a progress window; with `refreshDisplay` the
    // merged image is shown and the merge docks come up.
    void CalcHDRWithProgress(bool refreshDisplay);
    // operatorUpdatedForced when a series exists.
    void ForceOperatorUpdate();
    // The project counts as changed: saving enabled, one more change (above 2
    // the timeline's highlights are cleared), the title recomposed.
    void MarkProjectModified();
    // Around work that changes nothing a project stores (see
    // IDockHost::BeginSameDevelopment): the changed mark is what it was
    // before the outermost Begin once the outermost End comes. Nested calls
    // count.
    void BeginSameDevelopment();
    void EndSameDevelopment();
    // Around runs that show the same development again (at another working
    // size, what real-time mode off left to compute, changed options):
    // every edit was marked when it was made, so a project without changes
    // stays without them.
    class CSameDevelopmentScope
    {
    public:
        explicit CSameDevelopmentScope(HDRMainWindow &window) : m_Window(window) { window.BeginSameDevelopment(); }
        ~CSameDevelopmentScope() { m_Window.EndSameDevelopment(); }
        CSameDevelopmentScope(const CSameDevelopmentScope &) = delete;
        CSameDevelopmentScope &operator=(const CSameDevelopmentScope &) = delete;

    private:
        HDRMainWindow &m_Window;
    };
    // Carries out what a run hands back: the changed mark, the dock's
    // optimizer values and focus-peaking graph, the statistic's highest run
    // time, and after an aborted run the view's recompute state.
    void CarryOutPostProcessingRequests(const SPostProcessingResult &result);
    // How a run develops its slot: CPostProcessing::Process with the kernel
    // runner of SetKernelRunner (else the program's). Tests put a recorder
    // in its place; null brings back Process.
    using PostProcessingRunFunction =
        std::function<void(CPostProcessing &stack, const SPostProcessingSettings &settings, int fullWidth,
                           int fullHeight, bool preview, SPostProcessingResult &result)>;
    void SetPostProcessingRunFunction(PostProcessingRunFunction run);
    // The progress step codes of a full-size run for the post-processing
    // dock's current switches (PostProcessingProgress.h).
    std::vector<int> CurrentProgressCodes();

    // --- Exposure-series editing (HDRMainWindowSeriesEdit.cpp, ...Geometry.cpp)
    // Called by the exposure dock, the image view's tool row, the HDR
    // operator dock's de-ghosting controls, the RAW adjustment module and the
    // crop window; each changes the series and brings the screen up to date.
    // Null exposures and a missing series end them without a message.
    void InvertExposureOrder();
    // Exposure i becomes active exactly when i modulo max(1, n) is 0.
    void SkipImages(int n);
    void ActivateAllExposures();
    // --- Series analysis (HDRMainWindowSeriesAnalysis.cpp) -----------------
    // Measures brightness and sharpness of every loaded exposure at full
    // size, reports the poor ones and deactivates those the user chooses.
    void AnalyseExposureSeries();
    // Finds the active loaded exposures that add too little to the merge
    // (by their weight maps or their content), removes them from memory
    // after a question and offers to load the kept files again.
    void removeUnusedImages();
    // The series' weight maps cleared and de-ghosted with the RAW settings'
    // sliders; `update` merges again afterwards.
    void CalcDeGhosting(bool update);
    void ClearWeightMaps(bool update);
    // Every exposure developed again from its RAW file with a copy of
    // `settings`.
    void RunRAWDevelopment(const SRawModuleData &settings);
    // The series' pixel rectangle of `cropData` widened to the minimum crop
    // (WidenCropRect); null outputs are skipped. 0, -9 when it had to be
    // widened, -2 (and 0, 500, 0, 500) without crop data or series.
    int CalcCropRectCoordsFromCropData(const SCropData *cropData, int *left, int *right, int *top, int *bottom);
    // Cuts every exposure to that rectangle (after a warning when it was
    // widened); true when the series was cut.
    bool CropExposureSeriesFromCropData(const SCropData *cropData);
    // The crop rectangle in pixels (model/imagefiles/CropRect.h).
    static int CalcCropPixelRect(const SCropData *cropData, int width, int height, int *left, int *right, int *top,
                                 int *bottom, int *cropWidth, int *cropHeight);

public slots:
    void activateExposure(CExposure *exposure, bool active);
    void syntheticExposure(CExposure *exposure);
    void deleteExposure(CExposure *exposure);
    void globalWeightChanged(CExposure *exposure, float weight);
    void synExposureValueChanged(CExposure *exposure, float value);
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();
    void OnImageCrop();
    void geometryClicked();
    void showLimitsClicked();
    void showHeatmapClicked();

private:
    // The merge under a one-step progress window; true when a merge ran.
    bool RunMergeStep(bool forced);
    // The current stack computed again with the series' new image, while the
    // post-processing side is shown.
    void RecomputeResult();
    // One row of the mirror and rotation table (see the .cpp).
    void TurnSeries(int row);
    bool IsExposureDockShown() const;

public:

    // The windows that register their own shortcuts, in the order they are
    // served: the geometry painter, the stencil painter, the history viewer,
    // the RAW adjust window, the selective painter, the colour adjustment
    // window, the HDR algorithm browser, the crop window and the
    // super-resolution compare window. Null while a window is not made;
    // the overview is served after all of them.
    enum EShortcutClient
    {
        eGeometryPainterShortcuts,
        eStencilPainterShortcuts,
        eHistoryViewerShortcuts,
        eRawModuleShortcuts,
        eSelectivePainterShortcuts,
        eColorModuleShortcuts,
        eAlgorithmBrowserShortcuts,
        eCropWindowShortcuts,
        eSRCompareWindowShortcuts,
        kShortcutClientCount
    };
    IShortcutClient *m_apShortcutClients[kShortcutClientCount] = {};
    IShortcutClient *m_pShortcutOverview = nullptr;

    // The view shortcuts of the group "Other"; null when the file gives no
    // sequence.
    QShortcut *m_pZoomInShortcut = nullptr;
    QShortcut *m_pZoomOutShortcut = nullptr;
    QShortcut *m_pFitToScreenShortcut = nullptr;
    QShortcut *m_pActualSizeShortcut = nullptr;
    QShortcut *m_pRealtimeModeShortcut = nullptr;
    QShortcut *m_pMagnifierLockShortcut = nullptr;

    // window.ini: save writes the thirteen keys, restore applies those
    // present (a dock size only when both of its keys are present).
    void SaveOrRestoreWindowSettings(bool save);
    // The start-screen state: every editing and optional dock hidden, the
    // information docks and the main tool bar left as they are.
    void ResetDockStates();
    // Display modes 1 to 4 (any other hides the four editing docks).
    void ShowDocksForMode(int mode);
    // After an image (false, false) or a project (true, its "PostProcessing"
    // value) has been loaded.
    void SwitchToEditMode(bool fromProject, bool projectInPostProcessing);
    // Refills the main tool bar for edit mode or start mode.
    void UpdateImageToolBar(bool editMode);
    // The timeline action and dock follow whether the timeline has entries.
    void SyncTimelineAction();
    // Sets the information action without its signals; the dock follows.
    void ShowInfoDock(bool checked);
    // Reads settings/shortcuts.ini beside the program once.
    void LoadShortcuts();

public slots:
    // The default layout (counted as a reset of the windows).
    void restoreDefaultWindowState();
    // A dock that became visible selects its display mode.
    void dockVisibilityChanged(bool visible);
    void highlightPresetsDockWidget();
    void highlightPostProcessingDockWidget();
    void OnCompareWindowClosed();
    void OnTimelineWindowClosed();
    void showInfoClickedExternal(bool show);
    void infoDockClosed();
    void exifDockClosed();
    void histogramDockClosed();

signals:
    // Emitted by a worker's pixmap request; served on the GUI thread.
    void CreatePixmapThreadSafeSignal();

public slots:
    void CreatePixmapThreadSafeSlot();
    void showResultImage();
    void displayExposureColour(CExposure *exposure);
    void displayExposureWeightmap(CExposure *exposure);
    void weightSliderUpdated();
    void showHistogram();
    void showWelcomeWindow();

public slots:
    // The arguments of a later start, handed over by the application object.
    void receiveMessage(const QString &text);
    // Removes `folder` with everything in it (RemoveFolderTree); true when it
    // is gone or never existed.
    bool removeDir(const QString &folder);
    // CopyFolderContent and RemoveFilesInFolder (FileHelpers.h).
    bool copyDir(const QString &sourceFolder, const QString &targetFolder, bool overwrite);
    bool removeAllFilesInDir(const QString &folder);

    // The slots of the actions.
    void dravikLogo();
    bool newProjectFromAction();
    void openProjectFromAction();
    void openProjectFromAction(const QString &path);
    void exampleProject();
    // True only when the project was written.
    bool saveProject();
    // True only when a path was chosen and the project was written.
    bool saveProjectAs();
    // WriteProject, or saveProjectAs while the project has no path.
    bool saveProjectUndo();
    // The open actions: refused in filter plug-in mode, else loadImage.
    void loadImageFromAction(const QString &path = QString(), bool startNew = true);
    // One image; an empty path asks for it.
    void loadImage(const QString &path = QString(), bool startNew = true);
    // A series of files; an empty list asks for them. Files with endings of
    // no image, and files the image library cannot read, are left out.
    void loadExposureLatitude(const QStringList &files = QStringList(), bool startNew = true);
    void loadExposureLatitudeFromAction(const QStringList &files = QStringList(), bool startNew = true);
    // The batch window as the image browser; what the user chose is loaded.
    void exposureSeriesBrowse();
    void historyShow();
    // The result image saved: an empty path asks for one (after the crop
    // window when the options want it); `sendTo` saves for an external editor
    // and remembers neither format nor folder. True only when the file was
    // written; false when cancelled or without a series.
    bool saveResultImage();
    bool saveResultImage(const QString &path);
    bool saveResultImage(const QString &path, bool sendTo);
    // The result image on one page through the print dialog.
    void printResultImage();
    // The picture the view shows, as shown, on the clipboard.
    void clipboardResultImage();
    void sendResultImageToPlexari();
    void SelectedPlexariComboBoxChanged(int index);
    void sendResultImageToAction();
    void sendResultImageToNo1Action();
    void sendResultImageToNo2Action();
    void sendResultImageToNo3Action();
    void sendResultImageToNo4Action();
    void sendResultImageToNo5Action();
    void sendResultImageToNo6Action();
    void sendResultImageToNo7Action();
    void sendResultImageToNo8Action();
    void sendResultImageToNo9Action();
    void sendResultImageToNo10Action();
    void sendResultImageToNo11Action();
    void sendResultImageToNo12Action();
    void createExposureSeries();
    // SaveUndoPoint, then the limits checked with a question; the newest
    // undo point loaded and taken off the timeline; every undo folder of
    // the settings folder removed (at closing).
    void setUndo();
    void getUndo();
    void clearUndo();
    void OnTimelineWindowAct();
    void sequencePlayer();
    void panoramaView();
    // Runs the preset combiner modally as one post-processing nesting level,
    // so the presets dock's previews wait until it closes.
    void presetCombineClicked();
    void OnCompareWindowAct();
    void exit();
    void rawModule();
    void postProcessing();
    void rawDevelopmentActionClicked();
    void resetWindowState();
    void properties();
    void resetInterfaceSettings();
    void resetGfxCalcSettings();
    void batchProcessing();
    void batchProcessingHDR32();
    void homepage();
    void statistic();
    void benchmark();
    void updateCheckOnMenu();
    void about();
    void shortcut();
    void rawformat();
    void showInfoClicked();
    void showExifClicked();
    void showHistogramClicked();
    void showFullscreenClicked();
    void styleSheetActClicked();
    void frameColorClicked(bool checked);
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();

    // --- Tool windows, settings and editing modes (HDRMainWindowToolWindows.cpp)
    // Exposure-series editing: the merge side shown with the series' own
    // picture, no stack current.
    void editExposureLatitude();
    // Weight-map editing; the argument is not used.
    void editWeightMaps(bool);
    void editWeightMaps();
    // StackImages on an empty window; its result loaded after a question.
    void loadAndStackImages();

public:
    // The batch information box is still to be shown (process-wide, true at
    // start; not stored).
    static bool s_bFirstBatchCall;

public:
    // --- History (HDRMainWindowHistory.cpp) ----------------------------------
    // Opens a history entry file as its project or as a new series of its
    // images, with history recording off meanwhile. False when the entry
    // names nothing to open.
    bool OpenHistoryEntry(const QString &path);
    // Appends the valid entry files, oldest first, to the project list and
    // the image list (each only when wanted and given); `withProgress` shows
    // a progress window.
    static void CreateHistoryLists(QStringList *projects, QStringList *images, bool wantProjects, bool wantImages,
                            bool withProgress);
    // "Index" of the history folder's index.ini (0 when missing), and
    // "IsProject" of entry `n` (false when missing).
    static int ReadHistoryIndex();
    static bool IsHistoryEntryProject(int n);
    // The registered image stacking (ToolWindowSeams.h): the saved stacked
    // image's path, empty when nothing was stacked.
    QString StackImages();

private slots:
    // Opens the manual of the chosen language from "help" beside the program.
    void help();
    // The downloads' replies: stored, evaluated or only reported.
    void getDownloadedVersionText();
    void getDownloadedStatText();
    void getDownloadedText();
    void getDownloadedWelcomeText();

public slots:
    // Opens the maker's home page, or says that none is set; homepage() is
    // the same under the action's name.
    void OpenHomepage();

public slots:
    // The HDR operator dock's two signals: the operator or a parameter
    // changed, and a change that needs a new merge whatever changed.
    void operatorUpdated();
    void operatorUpdatedForced();

    // Every edit of the post-processing and presets docks: the current stack
    // again (at once in real-time mode, else the recompute button is enabled).
    void updateCurrentPostProcessing();
    // The presets dock: a tile's picture (`preview` true) or `stack` made the
    // current stack with its result shown (false).
    void updatePostProcessing(CPostProcessing *stack, HDRPresetGroupBox *tile, bool preview);
    // A tile was chosen: the same under a progress window.
    void updatePostProcessing(CPostProcessing *stack, HDRPresetGroupBox *tile);
    // The view's buttons: preview-size or full-size working image, real-time
    // mode, and the recompute button.
    void previewModeToggled(bool on);
    void realTimeModeToggled(bool on);
    void refreshClicked();
    // The histogram dock asks for its picture again.
    void updateHistogram();

signals:
    // A style change has reached the main sheet: windows and docks that set
    // sheets of their own resolve them again.
    void StyleChanged();

private:
    class CServices;
    // From here on the toolkit and the shell reach this window.
    void InstallServices();

    // The add-on store's start-up pair (HDRMainWindowAddons.cpp), through
    // the routines the program registers; without them both do nothing.
    void LoadAddons();
    void RemoveUnusedAddonFiles();
    // The main window's part of the add-on commands (HDRMainWindowAddons.cpp).
    struct SAddonCommandState AddonCommandState();
    // Construction steps with nothing to do in this program: each keeps its
    // place in the constructor's order.
    void ReadOpenCLVersion();
    void CreateCursors();
    // The five stored style values into the style members.
    void ReadStoredStyle();
    // The main tool bar and the image tool bar, the main one filled for the
    // start screen.
    void CreateToolBars();
    // Takes the initialisation time and starts the two downloads of the
    // maker's site, when one is set.
    void StartDownloads();
    // The exposure series' protection masks for the post-processing stages.
    void InstallProtectionMasks();
    // The pixmap request slot and its signal's connection; the end frees
    // waiting requesters.
    void InitPixmapRequests();
    void EndPixmapRequests();
    // Shows the exposure's colour picture or weight map, or the result when
    // that is what is shown already.
    void DisplayExposure(CExposure *exposure, bool colour);
    // One run of `stack` over the working image (or the preview-size image
    // for `preview`) into the slot `preview` names, fitted into `box` (empty:
    // the image's own size), with a settings snapshot from the docks; the
    // run's requests are carried out afterwards. False when the slot could
    // not be filled: the "Kritischer Fehler" box was shown and nothing ran.
    bool RunPostProcessing(CPostProcessing &stack, bool preview, QSize box);
    PostProcessingRunFunction m_PostProcessingRun;
    // The last run was stopped by the engine's abort flag.
    bool m_bLastRunAborted = false;
    // Runs a slot's body; the outermost run catches what escapes it (a
    // critical box; the picture shown stays), nested runs pass it on.
    void RunSlotGuarded(const std::function<void()> &body);
    void OperatorUpdate(bool forced);
    // The main slot's picture into the view (null pictures are skipped) and
    // the result's histogram into the histogram dock.
    void ShowPostProcessingResult();
    // After a run: compare dock, loupe, geometry painter.
    void RefreshAfterPostProcessing();
    // The working image (preview-size while preview mode is on); null and
    // an empty size without a series or pixels.
    const uint16_t *WorkingImage(bool previewSize, QSize &size) const;
    // The image actions that need a loaded image, enabled or not.
    void SetImageActionsEnabled(bool enabled);

protected:
    // Saves the layout before the window goes.
    void closeEvent(QCloseEvent *event) override;
    // Shows the load notices held back while the window was built.
    void showEvent(QShowEvent *event) override;
    // Only drags that carry files (URLs) are welcome.
    void dragEnterEvent(QDragEnterEvent *event) override;
    // One dropped file: a project, an add-on, a hand-over file, a folder for
    // the image browser or an image.
    void dropEvent(QDropEvent *event) override;

private:
    // The docks hidden, the start panel shown and free in size.
    void CreateLayoutObjects();
    // The ten widgets whose visibility full screen remembers, in the order
    // of m_abFullscreenVisible.
    static constexpr int kFullscreenWidgetCount = 10;
    void FullscreenWidgets(QWidget *widgets[kFullscreenWidgetCount]) const;
    void SetFullscreenActionsEnabled(bool enabled);
    // Adds to a usage counter while the statistic store exists.
    static void CountUsage(const char *counter, int value);
    // The two images of the before-and-after exports; false without a series.
    bool WipeSources(const uint16_t *&original, const uint16_t *&edited, int &width, int &height) const;

    // The construction's steps (HDRMainWindowConstruction.cpp).
    void CreateStatisticAndStartTime();
    // Makes every row of the object table in order, printing its timing line.
    void CreateMainWindowObjects();
    void CreateFileDialogFilters();
    // The question for the recovery project; true when it was asked, and
    // `message` becomes the project's path on "Ja".
    bool AskForRecoveryProject(QString &message);
    void RemoveRecoveryProject(bool loaded);
    // Sets the batch window's modes and runs it; nothing without a batch
    // window.
    void RunBatchWindow(bool browser, bool hdr32);
    // The batch slots' common run (HDRMainWindowToolWindows.cpp), and the
    // information box of the first normal batch run of a program run.
    void RunBatchProcessing(bool hdr32);
    // True when the user goes on ("Weiter"), false for "Abbrechen" or Escape.
    bool ShowBatchInformation();
    void CreatePlexariComboBox();
    // The message interpretation's parts (HDRMainWindowMessages.cpp).
    void InterpretMessageText(const QString &message, bool firstStart);
    void InterpretHandOver(const QString &path, bool firstStart, bool restoreGroups);
    // The refusal box of a load ("Ladevorgang abgelehnt").
    void ShowLoadRefusal(const QString &text);
    // Brought to the front for a load, which also ends the start screen.
    void ActivateForLoad();
    // Deletes the series and forgets it.
    void DeleteExposureSeries();
    void CreateSendToMenu();

    IOptionsWindow *m_pOptionsWindow = nullptr;
    std::unique_ptr<HDRStatistic> m_pHDRStatistic;
    uint32_t m_uStartTime = 0;
    uint32_t m_uSecondsSincePreviousStart = 0;
    // The statistic window of the table (run by the statistic slot) and the
    // variant browser the services hand out.
    QDialog *m_pStatisticWindow = nullptr;
    QDialog *m_pAlgorithmBrowser = nullptr;
    std::unique_ptr<CServices> m_pServices;
    // Taken from the services when the window is built.
    QString m_strSettingsFolder;

    int m_iOpenCLErrorFlag;
    QString m_strArguments;
    QString m_strSystemName;

    // Full screen: the geometry and maximised state before it, and whether
    // each of the ten widgets was visible.
    QRect m_FullscreenGeometry;
    bool m_bFullscreenWasMaximized = false;
    // The view's fit-to-screen state before full screen checked it.
    bool m_bFullscreenWasFit = false;
    bool m_abFullscreenVisible[kFullscreenWidgetCount] = {};
    // Carry the logo button and the family box into the main tool bar; made
    // at its first filling.
    QWidgetAction *m_pLogoAction = nullptr;
    QWidgetAction *m_pPlexariAction = nullptr;
    // Lives only while LoadShortcuts runs.
    ShortcutMap *m_pShortcutMap = nullptr;
    IKernelRunner *m_pKernelRunner = nullptr;
    // The undo point's picture, raw preview, timeline entry and note.
    void WriteUndoPictures(int level);
    // The three questions before a texture is made; false when cancelled.
    bool AskTextureChoices(int &mode, float &structureSize, bool &equalise) const;
    // One question box of the texture creation: the index of the pressed
    // button, -1 for "Abbrechen", `fallback` for any other way of closing.
    int AskTextureQuestion(const char *text, const char *const *infoKeys, int infoCount,
                           const char *const *buttons, int buttonCount, int fallback) const;
    bool m_bSystemTexturesLoaded = false;

    // The one pixmap request being served (HDRMainWindowServices.cpp);
    // shared with the requesters so that a waiter outlives the window.
    struct SPixmapRequestSlot;
    std::shared_ptr<SPixmapRequestSlot> m_pPixmapSlot;
    QString m_strOpenCLVersion;
    // Set at construction and by a new project; cleared by FitPreviewOnce.
    bool m_bFitPending = true;
    CExposure *m_pSelectedExposure = nullptr;
    bool m_bShowExposureColour = false;
    int m_iUndoLevel = -1;
    int m_iHighestUndoLevel = -1;
    int m_iWelcomeShown = 0;

    // The style as stored (the defaults of a first start until it is read).
    int m_iStyleCode;
    int m_iStyleColor;
    bool m_bStyleBorder;
    int m_iStyleFontSize;
    QString m_strStyleFontFamily;
};

// The mean of rows x valuesPerRow 16-bit values (callers pass a non-empty
// buffer).
double CalcMean16(const ushort *values, int valuesPerRow, int rows);
// Every how many rows and columns the sharpness measure samples an image of
// `pixels` pixels: 1 below one million, up to 5 from twenty million.
int SharpnessSamplingStep(int64_t pixels);
