// The selective painter's window: a modal dialog the main window makes once
// and opens whenever the user paints local corrections, and a project
// participant that keeps the painter's whole state (masks, composite images,
// brushes, panel settings) in the folder "SelectivePainter" of the project's
// data folder. The pipeline applies the masks through GetCalcParams.
#pragma once

#include "app/project/IProject.h"
#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/Dialog.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_BufferContainer.h"

#include <QPointer>
#include <QSize>
#include <QString>

struct SSePa_CalcParams;
class CSePa_CentralControls;
class CSePa_MainControls;
class CSePa_MaskControls;
class CSePa_MaskDisplayControls;
class CSePa_PageControls;
class CSePa_PaintControls;
namespace SelectivePainterTransfer
{
class CTransfer;
}

class CSelectivePainter : public GUI::CDialog, public IProject, public IShortcutClient, public ISePaWindow
{
    Q_OBJECT

public:
    static constexpr int kVersionMajor = 2;
    static constexpr int kVersionMinor = 1;

    explicit CSelectivePainter(QWidget *parent);
    ~CSelectivePainter() override;

    // A painting run for a set of mask families (bits of kSePa_FamilyBits;
    // -1 all): Init, the modal run, ReleaseData. True unless the preparation
    // failed or the program closed the window.
    bool Show(int familyMask);
    // The same with `id` as the mask the panel starts on. An invalid `id`
    // only prepares the run and ends it again (true when that succeeded):
    // the masks, the composite images and the engine block then fit the
    // current result.
    bool ShowForType(int familyMask, const CSePa_MaskDescription &id) override;
    // Prepares a run: masks and composite images at the current result's
    // size with their display buffers, the painter's work image, the panels
    // for the offered families. On a failure the painter is cleared, the
    // failure shown, and the answer is false.
    bool Init(int familyMask) override;
    // Ends a run: the display pictures, the work image and the brush picture
    // are released; masks, images and settings stay.
    void ReleaseData() override;
    // The series' geometry edits: every mask and composite image follows,
    // then the engine block. A failure empties the painter and is shown.
    // The crop takes the series' pixel rectangle, right and bottom
    // exclusive.
    void CropImages(const SSePa_CropRect &crop);
    void MirrorImages();
    void FlipImages();
    void RotateImagesLeft();
    void RotateImagesRight();
    // The transfer window for incoming data (kind 1 an RGB48 image, 2 a
    // Grey16 mask, of `size`): the painter is prepared for `familyMask`
    // without being shown. Answers the mask chosen with an open button,
    // (-1, -1) for none; the open buttons only with `openPainter`.
    CSePa_MaskDescription ShowTransfer(int kind, const uint16_t *data, const QSize &size, int familyMask,
                                       bool openPainter);
    // Back to an empty painter: no masks or images, default brushes, panel
    // settings and engine block.
    void Clear();
    // The painter folder is written beside the old one and moved into place
    // only once complete, so a failed save keeps the previous folder; false
    // (and the failure shown) when it could not be written.
    bool SaveProject(QSettings *settings, const QString &dataPath) override;
    void LoadProject(QSettings *settings, const QString &dataPath) override;
    // The group "SelectivePainter": the mask display's opacity key, the
    // view's zoom keys, the tool bar's and the mask panel's keys.
    void SetUpShortcuts(ShortcutMap *map) override;
    // The engine block the pipeline copies; its image fields stay empty.
    const SSePa_CalcParams *GetCalcParams() const;
    static QString GetIniFilePath(const QString &folder);
    // The painter folder inside a project's data folder.
    static QString GetFolderPath(const QString &dataPath);
    // Refreshes the view and the panels for the update flags.
    void UpdateControls(quint32 uiUpdateFlags);

    // ISePaWindow.
    QColor GetMaskColor() const override;
    void CalcWholeResult() override;
    CSePa_MaskContainer &MaskContainer() override { return *m_pMaskContainer; }
    CSePa_ImageContainer &ImageContainer() override { return *m_pImageContainer; }
    CSePa_PaintParam &GetPaintParam(const CSePa_MaskDescription &id) override;
    int SlotOfItem(int family, int position) override;
    QString SubTypeName(int family, int slot) override;
    CSePa_Painter &Painter() override { return *m_pPainter; }
    bool ToolsUsable() override;
    int PerspectivePickMode() override;
    float MaskOverlayOpacity() override;
    bool PerspectiveGuidesShown(int mode) override;

    // The panels, for the program and tests.
    CSePa_PaintControls *PaintControls() const { return m_pPaintControls; }
    CSePa_CentralControls *CentralControls() const override { return m_pCentralControls; }
    CSePa_MainControls *MainControls() const override { return m_pMainControls; }
    CSePa_MaskDisplayControls *MaskDisplayControls() const override { return m_pMaskDisplayControls; }
    CSePa_MaskControls *MaskControls() const { return m_pMaskControls; }
    CSePa_PageControls *PageControls() const { return m_pPageControls; }
    // The transfer window, made the first time it is asked for: a window of
    // its own, with a control row per mask slot, that most sessions never
    // open.
    SelectivePainterTransfer::CTransfer *Transfer() const;

signals:
    void SigResetSelector();

public slots:
    void reject() override;
    void OnClose();
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    void showEvent(QShowEvent *event) override;
    // Writes the painter's files and keys into `folder` (the staging folder
    // of a save).
    virtual void WriteFolder(QSettings &ini, const QString &folder);

private:
    // The common frame of the geometry edits.
    template <class T_EDIT>
    void RunGeometryEdit(const char *name, T_EDIT edit);
    // A fingerprint of everything a project save would write of the
    // painter (settings and the samples of every stored mask and image),
    // without writing a file of it.
    size_t SavedStateFingerprint();
    // Runs `run` (a painting run or the transfer window) and tells the host
    // that the project changed when what a save would write is no longer
    // the same afterwards: strokes, fills, masks cleared or loaded, their
    // order, names and settings all reach a save, and so count as work.
    template <class T_RUN>
    auto ReportingEdits(T_RUN run) -> decltype(run());

    int m_iWidth = 0;
    int m_iHeight = 0;
    CSePa_MaskContainer *m_pMaskContainer = nullptr;
    CSePa_ImageContainer *m_pImageContainer = nullptr;
    CSePa_Painter *m_pPainter = nullptr;
    CSePa_CentralControls *m_pCentralControls = nullptr;
    CSePa_PaintControls *m_pPaintControls = nullptr;
    CSePa_MainControls *m_pMainControls = nullptr;
    CSePa_MaskDisplayControls *m_pMaskDisplayControls = nullptr;
    CSePa_MaskControls *m_pMaskControls = nullptr;
    CSePa_PageControls *m_pPageControls = nullptr;
    // A window beside this one (same parent), deleted with it; made once,
    // by Transfer().
    QPointer<QWidget> m_pTransferParent;
    mutable bool m_bTransferMade = false;
    mutable QPointer<SelectivePainterTransfer::CTransfer> m_pTransfer;
};
