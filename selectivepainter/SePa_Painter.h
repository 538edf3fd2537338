// The painter window's bridge to the pixel engine: the armed tool, the
// stroke in progress, the brush preview at the mouse position, the window's
// result image and the effect block the engine reads (the same block the
// pipeline's painter step applies to every preview and to the result).
#pragma once

#include "engine/masks/MP_MaskEngineEntries.h"
#include "gui/toolkit/HelperBuffers.h"
#include "selectivepainter/SePa_BrushArea.h"
#include "selectivepainter/SePa_Buffer.h"
#include "selectivepainter/SePa_PaintParam.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <vector>

class ISePaWindow;

// The armed tool. Modes 1 to 5 are the brush modes; no tool arms 7 yet.
enum ESePa_PaintMode : int32_t
{
    eMODE_NONE = 0,
    eMODE_ADD = 1,
    eMODE_ADD_CLIP = 2,      // raises the mask, not above the brush opacity
    eMODE_SUBTRACT = 3,
    eMODE_SUBTRACT_CLIP = 4, // lowers the mask, not below the brush opacity
    eMODE_SMOOTH = 5,
    eMODE_PICK = 6, // a click makes the mask from colour, luminance or detail
    eMODE_PICK_MASK = 7, // a click reads the mask's value
    eMODE_FILL = 8, // a click flood-fills the mask
};

// The stroke in progress, from a left press to its release.
enum ESePa_Block : int32_t
{
    eBLOCK_NONE = 0,
    eBLOCK_DRAW = 1,
    eBLOCK_PICK = 2,
    eBLOCK_PICK_MASK = 3,
    eBLOCK_FILL = 4,
};

// The family bits of the effect calculation, in the families' own order
// (Standard, Composite, Texture, 3D, Colorfilter, Colorize).
inline constexpr int32_t kSePa_FamilyBits[6] = {1, 4, 8, 32, 2, 16};

class CSePa_Painter : public QObject
{
    Q_OBJECT

public:
    explicit CSePa_Painter(ISePaWindow *window);
    ~CSePa_Painter() override;

    // Arms a tool; mode 0 disarms and forgets the data id. Changes neither
    // the stroke nor the brush preview.
    void SetActive(int mode, int dataId);
    // The brush preview at the mouse position, in a brush mode over the
    // current result only; otherwise the preview is left reset.
    void UpdateBrush(const QPoint &viewPos, const QPoint &imagePos);
    // Pixels between two stamps of one stroke for the selected mask's brush.
    int StampSpacing();
    // Refills the effect block from the stores. `internal`: the images of the
    // window's own calculation too (the series image and current result, both
    // of the result image's size); otherwise the image fields stay empty for
    // the pipeline to fill.
    void PrepareData(bool internal);

    static bool IsBrushMode(int mode) { return mode >= eMODE_ADD && mode <= eMODE_SMOOTH; }

    // --- A painting run -------------------------------------------------------
    // Starts a run for the families of `familyMask`: no tool, no stroke, the
    // result image a copy of the current result. Throws
    // CSePa_ExceptionMasksNotAvailable without masks and
    // Helper::CExceptionInvalidImageMetric when the series image or the
    // current result is missing or the two differ in size.
    void Init(int familyMask);
    // Ends a run: the engine block without images, the pick's analysis
    // image, the result image and the brush picture released.
    void ReleaseRunData();

    // A press opens the stroke of the armed tool (in another mode nothing
    // happens): the mask's state goes onto the undo list first. A mask that
    // is not active is painted all the same and becomes active.
    void BeginDrawBlock();
    void BeginPickBlock();
    void BeginPickMaskBlock();
    void BeginFillBlock();
    // The stamps of the current brush into the selected mask, unless the
    // last stamp of the stroke lies closer than the stamp spacing: one every
    // spacing along the way from the last stamp, the brush's own when it
    // lies on that spacing, so a quick stroke lays a line and not dots.
    // A quick move across a large picture asks for many stamps: they wait
    // in the stroke's queue and are laid a slice at a time, in this call
    // and then in turns of the event loop, so that the window keeps
    // answering and shows the stroke as it grows.
    void DrawAtBrush();
    // Lays every stamp of the stroke that still waits, and ends the stroke
    // when it was released meanwhile. Whatever must see the whole stroke
    // calls it first: the next stroke, a change of the tool, a change of the
    // selected mask or of its samples (undo, redo, the mask operations), the
    // masks written to a project and the end of the painting run.
    void FinishStroke();
    bool HasWaitingStamps() const { return m_iNextWaiting < m_vWaitingStamps.size(); }
    // A stroke released while its stamps still waited: its end (the
    // overlay, the result, SigStrokeEnded) follows the last stamp.
    bool IsStrokeEnding() const { return m_bStrokeEnding; }
    // How long one slice of stamps may hold the window; 0 lays one stamp a
    // slice, a negative time the whole way in one slice.
    void SetStrokeSliceMs(qint64 ms) { m_iStrokeSliceMs = ms; }
    // Whether a stamp at `imagePos` is far enough from the last one.
    bool NeedsStamp(const QPoint &imagePos);
    // A mask from the image's colour, luminance or detail at `imagePos`:
    // into the selected mask (a click), or into the overlay mask (`preview`,
    // the hover), whose picture is hidden off the image.
    void Pick(const QPoint &imagePos, bool preview);
    // The selected mask's value at `imagePos`, reported by SigPixelPicked.
    void PickMask(const QPoint &imagePos);
    // A flood fill of the selected mask from `imagePos`.
    void Fill(const QPoint &imagePos);
    // A release closes its stroke and recomputes the result: only the brush
    // square after a single stamp on a mask that was active, else the whole
    // image. The draw stroke answers true when it stamped at all, the others
    // whenever their stroke was open; an End call of another stroke answers
    // false and changes nothing. A draw stroke whose stamps still wait is
    // closed for the mouse at once and answers false: its end follows the
    // last stamp, which SigStrokeEnded reports.
    bool EndDrawBlock();
    bool EndPickBlock();
    bool EndPickMaskBlock();
    bool EndFillBlock();
    // The effects recomputed into the result image: within the area's square
    // for a valid area, else over the whole image.
    void CalcResult(const SSePa_BrushArea &area);

    int32_t GetMode() const { return m_iMode; }
    int32_t GetBlock() const { return m_iBlock; }
    // The stroke in progress (ESePa_Block), opened by a press on the canvas
    // and closed by its release.
    void SetBlock(int32_t block) { m_iBlock = block; }
    int32_t GetDataId() const { return m_iDataId; }
    const SSePa_BrushArea &GetBrushArea() const { return m_BrushArea; }
    const SSePa_CalcParams &GetCalcParams() const { return m_CalcParams; }
    Helper::CRGB48Buffer &ResultImage() { return m_ResultImage; }

signals:
    // A stroke began: the checked mode button takes the keyboard focus back.
    void SigRestoreEditFocus();
    // The mask pick's stroke ended.
    void SigStopPainting();
    // The mask value read at a position (the mask's id, the value).
    void SigPixelPicked(int maskId, quint16 value);
    // Stamps of the stroke in progress were laid inside this rectangle of
    // picture pixels: the view repaints it.
    void SigStrokeDrawn(const QRect &imageRect);
    // A stroke released before its last stamp ended with it and changed the
    // mask: the overlay and the result are recomputed, the view rebuilds
    // its picture as after the release of a stroke.
    void SigStrokeEnded();

private:
    void FillFamilies();
    // Where the stroke stamps on its way to `imagePos` (NeedsStamp said yes).
    std::vector<QPoint> StrokeStampPositions(const QPoint &imagePos);
    // One stamp of the engine's current stamp into `mask` at `pos`.
    void StampAt(const QPoint &pos, const SSePa_EngineBrush &brush, TSePa_MaskBuffer &mask);
    // Lays waiting stamps until none waits or `budgetMs` has passed (a
    // negative budget: until none waits); the rest waits for the next turn.
    void LayWaitingStamps(qint64 budgetMs);
    void DropWaitingStamps();
    // Step 4 of a release: the overlay and the result after the stroke
    // (`area`: the brush at the release). True when the stroke stamped.
    bool CloseDrawBlock(const SSePa_BrushArea &area);
    // The common part of the Begin calls.
    void OpenBlock(int32_t block, const char *name, const char *inactiveLine);

    ISePaWindow *m_pWindow = nullptr;
    int32_t m_iMode = eMODE_NONE;
    int32_t m_iBlock = eBLOCK_NONE;
    bool m_bMaskWasDisabled = false;
    int32_t m_iStampCount = 0;
    int32_t m_iFamilyMask = 0;
    int32_t m_iDataId = -1;
    QPoint m_pntLastStamp{-1, -1};
    // Where and with which brush the engine's stamp was built last: by
    // UpdateBrush at the brush, or by the stroke on its way there.
    QPoint m_pntEngineStamp{-1, -1};
    SSePa_EngineBrush m_EngineStampBrush;
    // The stroke's stamps not laid yet, from m_iNextWaiting on, with the
    // brush and the brush area they were asked for with (the brush may
    // leave the picture before they are laid).
    std::vector<QPoint> m_vWaitingStamps;
    size_t m_iNextWaiting = 0;
    SSePa_EngineBrush m_WaitingBrush;
    SSePa_BrushArea m_WaitingArea;
    QTimer m_StampTimer;
    qint64 m_iStrokeSliceMs;
    bool m_bStrokeEnding = false;
    SSePa_BrushArea m_EndingArea;
    SSePa_CalcParams m_CalcParams;
    SSePa_BrushArea m_BrushArea;
    Helper::CRGB48Buffer m_ResultImage;
    Helper::CARGB32Buffer m_BrushPicture;
};
