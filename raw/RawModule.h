// The RAW adjustment dialog's core: the default and current value records,
// the control catalogue and the adjustment groups. The panels reach the one
// instance through g_pRawModule.
#pragma once

#include "gui/toolkit/Dialog.h"
#include "model/RawModuleData.h"

#include <QPointer>
#include <QtGlobal>

class CRawModuleControls;
class CRawModuleHistogramm;
class CRawModuleImage;
class CRawModuleOptionsAera;
class CRawModuleValueContainer;

// The flag word every panel reports with SigUpdate: redevelop the preview,
// redevelop the exposure strip, reload the controls. A word without them
// only repaints.
inline constexpr quint32 RAW_UPDATE_PREVIEW = 1;
inline constexpr quint32 RAW_UPDATE_EXPOSURES = 2;
inline constexpr quint32 RAW_UPDATE_CONTROLS = 4;
inline constexpr quint32 RAW_UPDATE_ALL = RAW_UPDATE_PREVIEW | RAW_UPDATE_EXPOSURES | RAW_UPDATE_CONTROLS;

class CRawModuleGroupData;

class CRawModule : public GUI::CDialog
{
    Q_OBJECT

public:
    explicit CRawModule(QWidget *parent = nullptr);
    ~CRawModule() override;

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
    // Every panel's report of a change (RAW_UPDATE_* flags). Until the
    // dialog's update dispatcher exists it only logs.
    void OnUpdate(quint32 flags);
    // The lower controls' apply and close buttons. Until the dialog's
    // accept and reject exist they only log.
    void OnFinish();
    void OnClose();
    // The profile bar's "Reset To Defaults" button; until the dialog's
    // reset exists it only logs.
    void OnResetToDefaults();

signals:
    void SigAbort();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_bInputLocked = false;
    QPointer<QObject> m_pLockReceiver; // null when none, or when it went away

    void ConnectPreviewImage();

    CRawModuleValueContainer *m_pValueContainer = nullptr;
    CRawModuleControls *m_pControls = nullptr;
    CRawModuleImage *m_pImage = nullptr;
    CRawModuleHistogramm *m_pHistogramm = nullptr;
    CRawModuleOptionsAera *m_pOptionsAera = nullptr;
    CRawModuleGroupData *m_pGroupData = nullptr;
};

// The one dialog, or null while none exists.
extern CRawModule *g_pRawModule;
