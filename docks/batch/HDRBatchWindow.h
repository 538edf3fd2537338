// The batch window: points the program at a folder of images, lists the
// exposure series found there and develops all of them in one run, or (as
// the image-data browser) lets the user open one of them as a project. The
// main window owns the single instance and sets its two modes before every
// modal run.
#pragma once

#include "gui/toolkit/InfoDialog.h"
#include "model/SExp.h"
#include "model/imagefiles/RAWLoadSettings.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QWaitCondition>

#include <atomic>
#include <limits>
#include <memory>
#include <vector>

struct BatchRunPlan;
class CExposureBatch;
class HDRBatchProcessThread;
class HDRProgressThread;
class HDRBatchExposureWidget;
class HDRBatchLoadThread;
class HDRBatchPreviewsThread;
class IRAWDevelopmentWindow;
class HDROperatorDockWidget;
class QCheckBox;
class QDockWidget;
class QGroupBox;
class QLabel;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace GUI
{
class CComboBox;
class CLineEdit;
class CPushButton;
} // namespace GUI

// The floating label in which a series box shows its hovered picture
// enlarged; made by the batch window's constructor, deleted by its
// destructor.
extern QLabel *g_pBatchHoverLabel;
// The presets-dock tile whose operator stack develops every box: the value
// of the window's post-processing preset entry, -1 without one. Read by the
// previews and by the run's thread.
extern std::atomic<int> g_iBatchPresetTile;

class HDRBatchWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    // Neither dock is owned. `presetsDock` supplies the post-processing
    // presets; either may be null (then the lists stay empty).
    HDRBatchWindow(QWidget *parent, HDROperatorDockWidget *operatorDock, QDockWidget *presetsDock);
    ~HDRBatchWindow() override;

    // Set by the main window before every run, in this order.
    void SetBrowserMode(bool browser);
    void SetHDR32Mode(bool hdr32);
    // The folder the next show puts into the source field.
    void SetSourceFolder(const QString &folder);
    // Fits the series area to the main window's height; `compact` (batch
    // modes only) keeps it low while many files are being scanned.
    void AdjustSeriesAreaHeight(bool compact);
    // Shows the target format row and the processing group (batch modes);
    // the file-renaming controls never show.
    void UpdateOutputControls();

    // The target format list of the current mode with the remembered entry
    // selected; the remembered index of the current mode and storing it.
    void FillSaveFormats();
    int LoadSaveFormat() const;
    void StoreSaveFormat(int index);

    // The folder scan (HDRBatchWindowScan.cpp): lists and filters the
    // source folder, makes one load thread per file and starts the first
    // wave of them.
    void ScanSourceFolder();
    // Starts the next wave (up to 32 threads in the single-image mode);
    // true when at least one thread was started.
    bool StartLoadThreads();
    // Ends all loading: running threads are waited for (never terminated),
    // unstarted ones deleted, every result dropped unseen.
    void StopLoading();
    // Removes and deletes every series box.
    void ClearSeries();
    // A box for `exposure` (taken over). The list stays in the order of
    // `order` (the serial of the file's load, which follows the sorted file
    // list), whatever order the loads finish in; the default appends.
    HDRBatchExposureWidget *AddSeriesBox(CExposureBatch *exposure,
                                         quint64 order = std::numeric_limits<quint64>::max());
    // The previews pass (HDRBatchWindowPreviews.cpp) of all boxes (both
    // indices -1) or of the two given; `withHDR` merges each series again
    // before developing it. Nothing while files are loading.
    void CalculatePreviews(int first, int second, bool withHDR);
    // Ends the running pass: its thread is stopped and waited for (never
    // terminated); the pass counts as not done until the next one ends.
    void StopPreviews();
    // The run, which a start request waits for until the previews pass
    // ends.
    void StartBatchProcessing();

    // While the window is shown the engine and the post-processing dock
    // work in the batch configuration (HDRBatchWindowShow.cpp): set up and
    // remembered by the show actions, put back by the leave actions, which
    // do nothing a second time.
    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();
    // The post-processing preset list: the presets dock's tiles whose
    // preset loaded completely, each with its place in the dock's list.
    void FillPresetList();

    bool browserMode() const { return m_bBrowserMode != 0; }
    bool hdr32Mode() const { return m_bHDR32Mode != 0; }
    QString pendingSourceFolder() const { return m_strPendingSourceFolder; }

public slots:
    // Every run ends here: the information dock's earlier text back, the
    // reset to defaults and the animation counter at 0.
    void done(int result) override;
    void reject() override;
    void selectSource();
    void selectTarget();
    void formatComboBoxIndexChanged(int index);
    void cancelClicked();

    // Restart the folder scan (HDRBatchWindowScan.cpp).
    void pathChanged(const QString &path);
    void matchModeSelected(int index);
    void recursiveClicked();
    void extensionSelected(int index);
    void reloadClicked();
    void filterTextChanged();
    // The end of the load thread with this serial, delivered on the GUI
    // thread; the end of a thread discarded since is ignored.
    void loadThreadFinished(quint64 thread);

    // The window's settings (HDRBatchWindowSettings.cpp), the previews
    // and the run.
    void prepare();
    void operatorSelected(int index);
    void panoramaModeClicked();
    void presetSelected(int index);
    void optimizerModeClicked();
    void defaultClicked();
    void startClicked();
    void rawDevelopmentClosed();
    void calculatePreview(quint32 box);
    void disableBatchExposure(quint32 box);
    void batchProcessFinished();
    void previewsThreadFinished();
    void progressCancelRequested();
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();

public:
    // Widgets, owned through their Qt parents.
    QGroupBox *m_pSourceGroupBox = nullptr;
    QGroupBox *m_pTargetGroupBox = nullptr;
    QGroupBox *m_pFilterGroupBox = nullptr;
    QGroupBox *m_pProcessingGroupBox = nullptr;
    QGroupBox *m_pSeriesGroupBox = nullptr;
    GUI::CLineEdit *m_pSourcePathLineEdit = nullptr;
    GUI::CPushButton *m_pSourcePathButton = nullptr;
    QLabel *m_pMatchModeLabel = nullptr;
    GUI::CComboBox *m_pMatchModeComboBox = nullptr;
    QCheckBox *m_pRecursiveCheckBox = nullptr;
    GUI::CLineEdit *m_pTargetPathLineEdit = nullptr;
    GUI::CPushButton *m_pTargetPathButton = nullptr;
    QLabel *m_pFormatLabel = nullptr;
    GUI::CComboBox *m_pFormatComboBox = nullptr;
    QWidget *m_pSortSpacer = nullptr;
    QCheckBox *m_pSortFilesCheckBox = nullptr;
    QLabel *m_pRenameMaskLabel = nullptr;
    GUI::CLineEdit *m_pRenameMaskLineEdit = nullptr;
    GUI::CPushButton *m_pRenameMaskDefaultButton = nullptr;
    QWidget *m_pDeleteOriginalsSpacer = nullptr;
    QCheckBox *m_pDeleteOriginalsCheckBox = nullptr;
    QWidget *m_pSubfolderSpacer = nullptr;
    QCheckBox *m_pSubfolderCheckBox = nullptr;
    GUI::CComboBox *m_pExtensionComboBox = nullptr;
    GUI::CLineEdit *m_pFilterTextLineEdit = nullptr;
    QLabel *m_pPrepareLabel = nullptr;
    GUI::CPushButton *m_pPrepareButton = nullptr;
    GUI::CComboBox *m_pHDRPresetComboBox = nullptr;
    QCheckBox *m_pPanoramaCheckBox = nullptr;
    QLabel *m_pPresetLabel = nullptr;
    GUI::CComboBox *m_pPresetComboBox = nullptr;
    QCheckBox *m_pOptimizerCheckBox = nullptr;
    QScrollArea *m_pSeriesArea = nullptr;
    QWidget *m_pSeriesContent = nullptr;
    QVBoxLayout *m_pSeriesLayout = nullptr;
    QLabel *m_pStatusLabel = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    GUI::CPushButton *m_pDefaultButton = nullptr;
    GUI::CPushButton *m_pCancelButton = nullptr;
    GUI::CPushButton *m_pStartButton = nullptr;
    GUI::CPushButton *m_pEndButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The status line's request for folders: the browser has only a source.
    QString FolderPrompt() const;
    void CreateSourceGroup();
    void CreateTargetGroup();
    void CreateFilterGroup();
    void CreateProcessingGroup();
    void CreateSeriesGroup();
    void CreateButtonRow(QVBoxLayout *layout);
    // Asks for a folder for `field`, starting at its text or else at the
    // default folder or the remembered one (see the .cpp).
    void SelectFolder(GUI::CLineEdit *field, const QString &defaultFolder, const QString &title);
    // The run's snapshot of the boxes, the target and the docks.
    std::shared_ptr<const BatchRunPlan> MakeRunPlan();
    // Controls, box menus and hover off while a run reads the snapshot.
    void SetRunControlsEnabled(bool enabled);
    // During a run a way out becomes a cancel request and waits for
    // batchProcessFinished; true when the leave was put off so.
    bool PutOffLeave(int result);
    // The status line a run leaves behind: how it ended, how many files it
    // wrote (and failed to make) and the folder they went to.
    static QString RunSummary(const HDRBatchProcessThread &run, const QString &targetFolder);
    // Waits for a run's thread without taking its signals (destruction).
    void AbandonRun();
    // The ended run's thread joined, its progress scope closed, both and the
    // snapshot freed.
    void ReleaseRun();

    int m_bBrowserMode = 0;
    int m_bHDR32Mode = 0;
    HDROperatorDockWidget *m_pOperatorDock = nullptr;
    QDockWidget *m_pPresetsDock = nullptr;
    QString m_strPendingSourceFolder;
    QString m_strSeriesTitle;

public:
    QString m_strFilterText;
    // The series the user chose to open as a project; read by the main
    // window after the run.
    VecSExp m_SeriesToOpen;
    QStringList m_OutputFiles;

    // The folder scan's state: the source folder last scanned (empty
    // without a valid one), the load threads in list order (owned), the
    // threads of the current wave whose result is not taken yet, the
    // results taken, and whether a scan is loading.
    QString m_strSourcePath;
    std::vector<HDRBatchLoadThread *> m_LoadThreads;
    int m_iRunningLoads = 0;
    int m_iFinishedLoads = 0;
    bool m_bLoading = false;
    // The RAW development settings the load threads of the scan use, copied
    // when the scan started.
    SRAWLoadSettings m_ScanSettings;
    // The boxes in the order they were made; the scan never reorders them.
    QVarLengthArray<HDRBatchExposureWidget *, 256> m_SeriesBoxes;
    // True once the previews pass has ended (or had nothing to do).
    bool m_bPreviewsDone = true;
    // Set by the stop button (or a leave during a run), read by the run's
    // thread before each box.
    std::atomic<bool> m_bCancelRequested{false};
    // Set by the start button, cleared by the reset; a pass that ends
    // starts the run it finds requested.
    bool m_bStartRequested = false;

    // The previews pass: its thread (owned) or null, the two boxes it
    // previews (both -1: all; both -1 outside a pass) and whether it merges.
    HDRBatchPreviewsThread *m_pPreviewsThread = nullptr;
    int m_iPreviewFirst = -1;
    int m_iPreviewSecond = -1;
    bool m_bPreviewsWithHDR = true;
    // Counts the passes; a request or an end queued by an earlier pass is
    // recognised by its older number and dropped.
    quint64 m_iPreviewPass = 0;

    // The run (HDRBatchWindowRun.cpp): its progress scope and thread (both
    // owned, null between runs) and the snapshot its thread works from,
    // made on the GUI thread at the start and left alone until the end.
    HDRProgressThread *m_pProgressThread = nullptr;
    HDRBatchProcessThread *m_pProcessThread = nullptr;
    std::shared_ptr<const BatchRunPlan> m_pRunPlan;
    // A way out taken during a run (Escape, the close box, done) waits for
    // the run's end: the result it asked for, -1 while none is pending.
    int m_iLeaveAfterRun = -1;
    bool runInProgress() const { return m_pProcessThread != nullptr; }

    // What the show actions changed, put back by the leave actions.
    int m_iSavedStructureType = 0;
    int m_iSavedDebugLevel = 0;
    int m_iSavedTonemappingMultipleMode = 0;
    int m_iSavedPanoramaMode = 0;
    // The information dock's text from before the show, set back by done;
    // and a copy of it kept while the RAW development window (which saves
    // and restores the dock's text itself) is open over this window.
    QString m_strSavedInfoText;
    QString m_strPrepareInfoText;
    // The RAW development window whose closed() reaches this window.
    IRAWDevelopmentWindow *m_pClosedRAWWindow = nullptr;

private:
    QVBoxLayout *m_pWindowLayout = nullptr;
    QRecursiveMutex m_Mutex;
    QWaitCondition m_WaitCondition;
};
