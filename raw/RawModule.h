// The RAW adjustment dialog: the default and current value records, the
// control catalogue and the adjustment groups, the panels around the
// preview, the update dispatcher every panel drives with one flag word, the
// input lock and the dialog's part of a project ("RawModule/RawModule.ini":
// the side areas' open states and the area protection; the adjustment
// values are not part of a project). The panels reach the one instance
// through g_pRawModule.
#pragma once

#include "app/project/IProject.h"
#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/Dialog.h"
#include "model/RawModuleData.h"

#include <QPointer>
#include <QtGlobal>

class CRawModuleControls;
class CRawModuleExposureSeries;
class CRawModuleHistogramm;
class CRawModuleHistogrammAera;
class CRawModuleImage;
class CRawModuleInformationAera;
class CRawModuleLowerControls;
class CRawModuleOptionsAera;
class CRawModuleProfileControls;
class CRawModuleProtectAera;
class CRawModuleSelector;
class CRawModuleValueContainer;
class QSettings;

// The flag word every panel reports with SigUpdate: redevelop the preview,
// redevelop the exposure strip, reload the controls. A word without them
// only repaints.
inline constexpr quint32 RAW_UPDATE_PREVIEW = 1;
inline constexpr quint32 RAW_UPDATE_EXPOSURES = 2;
inline constexpr quint32 RAW_UPDATE_CONTROLS = 4;
inline constexpr quint32 RAW_UPDATE_ALL = RAW_UPDATE_PREVIEW | RAW_UPDATE_EXPOSURES | RAW_UPDATE_CONTROLS;

class CRawModuleGroupData;

class CRawModule : public GUI::CDialog, public IProject, public IShortcutClient
{
    Q_OBJECT

public:
    // What the constructor builds: the whole dialog, or only its records,
    // catalogue and groups, to which a caller adds the panels it needs.
    enum class EBuild
    {
        eDialog,
        eCoreOnly
    };
    explicit CRawModule(QWidget *parent = nullptr, EBuild build = EBuild::eDialog);
    ~CRawModule() override;

    // Opens the dialog on the main window's current series. True when the
    // user accepted and the values were handed to the RAW development;
    // false at once, opening nothing, without a series holding an image.
    bool Show();
    // The values back to the defaults; the side areas as after a start,
    // the protection off.
    void Clear();
    // The group "RawModule": "zoomIn" and "zoomOut" on the preview image.
    void SetUpShortcuts(ShortcutMap *map) override;

    // Writes RawModule.ini in the data folder's "RawModule" sub-folder;
    // false, with the old file kept, when it could not be written.
    bool SaveProject(QSettings *settings, const QString &dataPath) override;
    void LoadProject(QSettings *settings, const QString &dataPath) override;
    static QString RawModuleIniPath(const QString &subFolder);

    // Fills m_DefaultData from the descriptors' default positions: sliders,
    // then spin boxes, then check boxes; names, protection and versions keep
    // their reset values.
    void SetUpDefaultData();

    // The preview image's mode: what an Escape in the controls ends.
    enum EPreviewMode
    {
        ePREVIEW_NONE = 0,
        ePREVIEW_PICKCOLOR = 2,
        ePREVIEW_PICKROTATE = 3
    };
    // None without a preview image, and while it only shows or moves.
    EPreviewMode PreviewMode() const;
    // The preview's last paint drew the grid.
    bool IsGridShown() const;

    // The panels the preview image works with: the controls (its grid,
    // rotation slider and picks) and the histogram picture it refreshes.
    // Null until made.
    CRawModuleControls *Controls() const { return m_pControls; }
    CRawModuleImage *PreviewImage() const { return m_pImage; }
    CRawModuleHistogramm *Histogramm() const { return m_pHistogramm; }
    // The panels are the dialog's children; it keeps pointers to them. The
    // image's picks go both ways between it and the controls, so the two
    // are joined once both are set.
    void SetControls(CRawModuleControls *controls);
    void SetPreviewImage(CRawModuleImage *image);
    void SetHistogramm(CRawModuleHistogramm *histogramm) { m_pHistogramm = histogramm; }

    // The options area's preview mode: the preview image develops the
    // exposure's preview, not its full-size image. Without an options area
    // it counts as on.
    bool IsPreviewMode() const;
    CRawModuleOptionsAera *OptionsAera() const { return m_pOptionsAera; }
    void SetOptionsAera(CRawModuleOptionsAera *aera) { m_pOptionsAera = aera; }

    // The panels the dialog builds; null when built as a core only.
    CRawModuleExposureSeries *ExposureStrip() const { return m_pExposureSeries; }
    CRawModuleHistogrammAera *HistogrammAera() const { return m_pHistogrammAera; }
    CRawModuleInformationAera *InformationAera() const { return m_pInformationAera; }
    CRawModuleProtectAera *ProtectAera() const { return m_pProtectAera; }
    CRawModuleSelector *Selector() const { return m_pSelector; }
    CRawModuleProfileControls *ProfileControls() const { return m_pProfileControls; }
    CRawModuleLowerControls *LowerControls() const { return m_pLowerControls; }

    // How deep the update dispatcher is nested right now, and the deepest
    // it went since the last reset: panels set from OnUpdate announce their
    // new state through direct connections, which enter it again.
    int UpdateDepth() const { return m_iUpdateDepth; }
    int DeepestUpdate() const { return m_iDeepestUpdate; }
    void ResetDeepestUpdate() { m_iDeepestUpdate = 0; }

    // --- Input lock -----------------------------------------------------
    // While a preview develops or a pick runs, the application's input is
    // filtered: keys, wheel, double clicks, focus, tool tips and hovers are
    // swallowed everywhere, mouse presses, moves and releases reach only
    // `receiver` (none without one), and the forbidden cursor shows. False,
    // changing nothing, when the lock is already held. SigAbort goes to the
    // receiver's OnAbort() while the lock holds.
    bool LockInput(QObject *receiver);
    void UnlockInput();
    bool IsInputLocked() const { return m_bInputLocked; }

    const CRawModuleValueContainer &Values() const { return *m_pValueContainer; }
    CRawModuleGroupData &GroupData() const { return *m_pGroupData; }

    SRawModuleData m_DefaultData;
    SRawModuleData m_CurrentData;

public slots:
    // Offers to save a changed profile, then closes as accepted.
    void accept() override;
    // Ignored while the input lock holds; otherwise as accept, rejected.
    void reject() override;
    // Every panel's report of a change (RAW_UPDATE_* flags): every panel is
    // brought in line with the values; only the flags' bits develop the
    // preview, the exposure strip, or reload the controls.
    void OnUpdate(quint32 flags);
    // Asks, then brings the values back to the defaults (the protection
    // stays as the protect area holds it).
    void OnResetToDefaults();
    // The profile controls' current profile becomes the current values.
    void OnProfileDataSet(bool openModifiedGroups, bool updateImages);
    // The lower controls' close and apply buttons.
    void OnClose();
    void OnFinish();

signals:
    void SigAbort();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void BuildPanels();
    void SaveProtectState(QSettings &ini) const;
    void LoadProtectState(QSettings &ini);
    // The protect area's state into the protection fields of the record.
    void TakeProtectState();

    int m_iFixedWidth = 0;
    int m_iFixedHeight = 0;
    int m_iUpdateDepth = 0;
    int m_iDeepestUpdate = 0;
    bool m_bInputLocked = false;
    QPointer<QObject> m_pLockReceiver; // null when none, or when it went away

    void ConnectPreviewImage();

    CRawModuleValueContainer *m_pValueContainer = nullptr;
    CRawModuleControls *m_pControls = nullptr;
    CRawModuleImage *m_pImage = nullptr;
    CRawModuleHistogramm *m_pHistogramm = nullptr;
    CRawModuleOptionsAera *m_pOptionsAera = nullptr;
    CRawModuleGroupData *m_pGroupData = nullptr;
    CRawModuleExposureSeries *m_pExposureSeries = nullptr;
    CRawModuleHistogrammAera *m_pHistogrammAera = nullptr;
    CRawModuleInformationAera *m_pInformationAera = nullptr;
    CRawModuleProtectAera *m_pProtectAera = nullptr;
    CRawModuleSelector *m_pSelector = nullptr;
    CRawModuleProfileControls *m_pProfileControls = nullptr;
    CRawModuleLowerControls *m_pLowerControls = nullptr;
};

// The one dialog, or null while none exists.
extern CRawModule *g_pRawModule;
