// All masks of the painter at the mask resolution: one Grey16 mask and one
// parameter record per slot of every family, the selection, the copy
// buffer, the overlay mask, the display pictures of the selected mask and
// the overlay, and the undo and redo store of the mask being edited.
//
// Masks cost nothing until used: creating them reserves address space only,
// and a mask's memory is zeroed (and so made resident) at its first use. The
// undo store keeps five buffers for two lists of at most four entries, so a
// new step always finds a free buffer once the redo list is cleared.
#pragma once

#include "selectivepainter/SePa_BrushArea.h"
#include "selectivepainter/SePa_BufferContainer.h"
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_TypeParam.h"

#include <QImage>
#include <QObject>

#include <array>
#include <memory>
#include <vector>

class ISePaWindow;
class QSettings;

// How a copied mask is pasted into the selected one.
enum ECopyMode : int32_t
{
    eCM_PASTE = 0,          // the copy replaces the mask
    eCM_PASTE_MAX = 1,      // per-sample maximum
    eCM_PASTE_MIN = 2,      // per-sample minimum
    eCM_PASTE_MAXSUBMIN = 3, // per-sample maximum minus minimum
};

class CSePa_MaskContainer : public QObject, public CSePa_BufferContainer<TSePa_MaskBuffer>
{
    Q_OBJECT

public:
    // `window` gives the mask colour and recomputes the result; it outlives
    // the container.
    explicit CSePa_MaskContainer(ISePaWindow *window, QObject *parent = nullptr);
    ~CSePa_MaskContainer() override;

    // Creates every mask of an enabled key at `size`, or keeps them with
    // their samples when they already have that size. Throws
    // Helper::CExceptionInvalidParameter below 1 x 1 and
    // CSePa_ExceptionMasksNotAvailable for a size too large to hold
    // (SePa_IsSaneSize), both before anything changes.
    void tCreateMasks(const QSize &size);
    void DestroyMasks();
    // The display pictures at the mask size and the selection reset; throws
    // CSePa_ExceptionMasksNotAvailable while no masks exist.
    void PrepareDisplay();
    // Frees the pictures only; the masks stay.
    void ReleaseDisplay();
    void ResetSelection();

    // The slot's buffer or record for a valid id while the masks exist;
    // otherwise the fallback, emptied and reset first.
    TSePa_MaskBuffer &GetMaskBuffer(const CSePa_MaskDescription &id);
    SSePa_TypeParam &GetTypeParam(const CSePa_MaskDescription &id);
    SSePa_MaskBufferParam &GetMaskParam(const CSePa_MaskDescription &id);
    TSePa_MaskBuffer &GetOverlayMask() { return m_OverlayMask; }

    const CSePa_MaskDescription &GetSelectedId() const { return m_SelectedId; }
    bool IsMasksAvailable() const { return m_bMasksAvailable; }
    void SetUndoEnabled(bool enabled) { m_bUndoEnabled = enabled; }
    bool IsSelectionValid() const;
    bool IsSelectedActive();
    bool HasCopy() const;
    bool IsCopySelected() const;
    // The selected mask's samples into the copy buffer; true when copied.
    bool CopySelectedMask();
    // The copy combined into the selected mask (same size needed); the mask
    // becomes occupied and active and its picture is redrawn. True on success.
    bool PasteToSelectedMask(int copyMode);
    // The paste type of MP_MT_CalcSPGrey16PasteBoolean for an ECopyMode;
    // anything unknown pastes (0).
    static int TranslateCopyMode(int mode);

    // --- Whole-mask operations ------------------------------------------------
    // The selected mask when it is usable, else null.
    TSePa_MaskBuffer *UsableSelectedMask();
    // Each works on the selected mask when it is usable (masks available, a
    // valid selection, samples of a positive size) and answers true when it
    // changed the mask, whose picture is then redrawn; otherwise false with
    // nothing changed. None records an undo step or recomputes the result:
    // the caller does both.
    // Operation 0 erodes, 1 dilates (`strength` passes), 2 applies the gamma
    // strength / 1000. The flags keep their values.
    bool PerformOnSelectedMask(int operation, int strength);
    // Every value v becomes 65535 - v; the mask becomes occupied.
    bool InvertSelectedMask();
    // All zeros; no longer occupied (not stored), the active flag kept.
    bool ClearSelectedMask();
    // The engine's box-blur preset 0 light, 1 strong, 2 very strong.
    bool SmoothSelectedMask(int preset);
    // Gradient picture 1..56 combined by maximum; occupied and active.
    bool AddGradientToSelectedMask(int gradient);
    // An image file the user chooses, scaled to the mask; occupied and
    // active. A cancelled dialog answers false silently.
    bool LoadToSelectedMask();
    // Mode 0 undo, 1 redo: the newest state of that list replaces the mask,
    // whose current state goes onto the other list.
    bool UndoRedoSelectedMask(int mode);
    // After a stroke, pick or fill: occupied and active, the picture redrawn
    // in the area's square (all of it for the empty area).
    bool MarkSelectedMaskPainted(const SSePa_BrushArea &area);

    // --- Pictures -----------------------------------------------------------
    void SetOverlayOccupied();
    void ClearOverlayMask();
    void RebuildOverlayPicture();
    void UpdateSelectedPicture();
    // Redraws the selected mask's picture: with a valid brush area only the
    // square around the brush (grown by 2 pixels), else all of it. A mask
    // that is not selected or not active gives an empty picture.
    void UpdateSelectedMaskPicture(const SSePa_BrushArea &area);
    // The selected mask's coloured picture redrawn whole, e.g. in a new
    // overlay colour.
    void RefreshOverlay();
    const QImage &GetSelectedPicture() const;
    const QImage &GetOverlayPicture() const { return m_OverlayPicture; }
    // The overlay picture holds the current pick preview.
    bool IsOverlayPictureValid() const { return m_bOverlayPictureValid; }

    // --- Undo and redo --------------------------------------------------------
    // Mode 0 is the undo list, 1 the redo list.
    // Before a change of the selected mask: its state goes onto the undo
    // list. Selecting another mask and changing it discards both lists; the
    // lists belong to that mask from then on.
    void BeginUndoStep(bool clearRedo);
    // Before an undo: the selected mask's state onto the redo list.
    void StoreRedo();
    bool CopySelectedMaskToUndoRedo(int mode);
    TSePa_MaskBuffer *UndoRedoStoreBuffer(int mode);
    // The newest entry, removed when asked; null for an empty list or an
    // entry without samples.
    TSePa_MaskBuffer *TakeUndoRedo(int mode, bool remove);
    bool CanUndoRedo(int mode);
    // Both lists emptied and owned by no mask, e.g. when the mask they
    // belong to is removed.
    void DropUndoHistory();

    // The main window's mask save dialog on the selected mask.
    void SaveSelectedMask();

    // Writes the mask size, every enabled slot's records and the data files
    // of the occupied masks. Throws Helper::CExceptionIOFailure when a file
    // fails.
    void tSave(QSettings &settings, const QString &folder);
    // Destroys the masks, then makes them at the stored size and reads them
    // back. Without a stored size they stay destroyed; a size beyond
    // SePa_IsSaneSize throws CSePa_ExceptionMasksNotAvailable before
    // anything is allocated. The data files' checks take the masks' bytes
    // from `budget` (see LoadPendingFiles).
    void tLoad(QSettings &settings, const QString &folder, int majorVersion, CSePa_LoadBudget *budget = nullptr);

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnSelectMask(CSePa_MaskDescription id);

protected:
    void tPerformCrop(int slotFilter, const QRect &rect, TSePa_MaskBuffer &scratch) override;
    void tPerformMirror(int slotFilter, TSePa_MaskBuffer &scratch) override;
    void tPerformFlip(int slotFilter, TSePa_MaskBuffer &scratch) override;
    void tPerformRotateLeft(int slotFilter, TSePa_MaskBuffer &scratch) override;
    void tPerformRotateRight(int slotFilter, TSePa_MaskBuffer &scratch) override;

private:
    // The painter lays what waits of a quick stroke and ends it: every
    // operation that reads the selected mask, changes it or changes the
    // selection first sees the whole stroke in the mask it was painted in.
    void FinishStroke();
    // The working and store buffers, in the order their sizes are checked.
    std::array<TSePa_MaskBuffer *, 7> WorkBuffers();
    // Mode 1 the redo list, 2 both.
    void ClearUndoRedo(int mode);
    void GeometryStep(int32_t task, const QRect &rect, TSePa_MaskBuffer &scratch);
    // `picture` at the mask size (created when it has another size).
    void EnsurePicture(Helper::CARGB32Buffer &picture);
    void RenderMask(TSePa_MaskBuffer &mask, Helper::CARGB32Buffer &picture, const QRect &window);

    ISePaWindow *m_pWindow = nullptr;
    bool m_bMasksAvailable = false;
    bool m_bSelectedPictureValid = false;
    bool m_bOverlayPictureValid = false;
    bool m_bUndoEnabled = true;
    CSePa_MaskDescription m_SelectedId;
    CSePa_MaskDescription m_CopiedId;
    CSePa_MaskDescription m_UndoOwnerId;
    QImage m_SelectedPicture;
    QImage m_OverlayPicture;
    QImage m_EmptyPicture;
    Helper::CARGB32Buffer m_SelectedPictureBuffer;
    Helper::CARGB32Buffer m_OverlayPictureBuffer;
    TSePa_MaskBuffer m_CopyBuffer;
    TSePa_MaskBuffer m_OverlayMask;
    std::array<TSePa_MaskBuffer, 5> m_StoreBuffers;
    std::vector<TSePa_MaskBuffer *> m_UndoList; // newest first
    std::vector<TSePa_MaskBuffer *> m_RedoList;
    std::array<std::vector<std::unique_ptr<TSePa_MaskBuffer>>, CSePa_MaskDescription::eNUM_TYPES> m_Masks;
    std::array<std::vector<SSePa_TypeParam>, CSePa_MaskDescription::eNUM_TYPES> m_TypeParams;
    TSePa_MaskBuffer m_FallbackBuffer;
    SSePa_TypeParam m_FallbackTypeParam;
};
