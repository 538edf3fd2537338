// The stencil painter's 500 stencil slots and the operations on them. Each
// stencil copies a soft circular patch from its source onto its destination;
// positions are fractions of the image (x of the width, y of the height),
// the radius a fraction of the smaller image side, so one set applies to the
// preview and to the full-size image alike.
//
// The list keeps three promises the painter and the pipeline rely on:
// - used slots are the first ones: a new stencil goes to slot
//   UsedStencilCount and deleting moves every later slot down, so a
//   stencil's slot is its index in the engine list;
// - after a creation the used stencils are ordered by radius, largest first:
//   the engine applies the list in order, so a small patch lies over a large
//   one;
// - sorting swaps slot pointers only; the slots and their handles are made
//   once and never move in memory.
#pragma once

#include "gui/toolkit/ImageView.h"
#include "gui/toolkit/StencilSettings.h"

#include <QPointF>
#include <QRectF>

#include <array>
#include <cstdint>
#include <memory>

class CStencil;
class CStencilLabel;
class CStencilList;
class QPainter;
class QPen;
class QPoint;
class QSettings;

// What the list needs of its view and window: the image it searches, where
// that image lies on screen, the search quality, the template of a new
// stencil and the request to rebuild the preview.
class IStencilListHost
{
public:
    virtual ~IStencilListHost();
    // The window's image (RGB16, rows packed); invalid while there is none.
    virtual SImageView StencilImage() const = 0;
    // (0, 0, image width, image height) in image pixels; empty before the
    // view knows its image.
    virtual QRectF SourceRect() const = 0;
    // Where the image lies in view coordinates, zoomed and panned; empty
    // before the view has a size.
    virtual QRectF TargetRect() const = 0;
    // The best-match quality index 0..4.
    virtual int Quality() const = 0;
    // Best match on, the current new-stencil radius, opacity 1, source (0.5, 0.5).
    virtual SStencilSettings NewStencilTemplate() const = 0;
    // A stencil changed so that the preview must be built again.
    virtual void CreatePixmap() = 0;
};

// A host whose answers are plain values, for the time before the stencil
// view exists and for tests. It counts the preview requests.
class CPlainStencilListHost : public IStencilListHost
{
public:
    SImageView StencilImage() const override { return m_Image; }
    QRectF SourceRect() const override { return m_SourceRect; }
    QRectF TargetRect() const override { return m_TargetRect; }
    int Quality() const override { return m_iQuality; }
    SStencilSettings NewStencilTemplate() const override { return m_NewStencil; }
    void CreatePixmap() override { ++m_iPixmapRequests; }

    SImageView m_Image;
    QRectF m_SourceRect;
    QRectF m_TargetRect;
    int m_iQuality = 1;
    SStencilSettings m_NewStencil;
    int m_iPixmapRequests = 0;
};

// One of the two circles of a stencil as the mouse sees it.
struct SStencilHandle
{
    enum EKind
    {
        eDESTINATION = 1,
        eSOURCE = 2
    };

    CStencil *m_pOwner = nullptr;
    int m_iKind = eDESTINATION;
    // The pointer lies inside this circle.
    bool m_bHovered = false;
    // Grabbed; stays set after the release and marks the selected stencil.
    bool m_bSelected = false;
    // Pointer minus handle centre at the press, relative units.
    QPointF m_ptGrabOffset;

    // The centre this handle moves: the destination or the source, relative.
    QPointF Center() const;
    // The stencil's radius in view pixels.
    float RadiusPx() const;
    // A press at relative point `q`: a hovered handle is grabbed by the left
    // button (keeping where it was hit), any other handle let go.
    void Press(const QPointF &q, bool left);
    // The hover test at view position `pos` (relative point `q`) and, while
    // grabbed and the left button is held, the drag. A source is hovered
    // only while sources are shown or its stencil is selected; dragging it
    // turns its best match off, since a source placed by hand stays.
    void MouseMove(const CStencilLabel &view, const QPoint &pos, const QPointF &q, bool leftHeld);
    // A circle for the destination, a dashed circle for the source (with
    // four diagonal ticks while its best match is off), a small cross while
    // stencils cannot be edited.
    void Paint(QPainter &painter, const CStencilLabel &view) const;
    QPen Pen(const CStencilLabel &view) const;
};

// One slot: whether it holds a stencil, the stencil, and its two handles.
class CStencil
{
public:
    explicit CStencil(CStencilList *owner);
    CStencil(const CStencil &) = delete;
    CStencil &operator=(const CStencil &) = delete;

    // Unused, the defaults, both handles released.
    void Reset();
    // Keeps a used stencil inside what the image allows: the radius within
    // 0.009..0.05, the destination centre on the image, the whole source
    // circle inside it. A value that is not a finite number takes its
    // default first.
    void Clamp();
    // 2 when the source handle is hovered, else 1 for the destination, else
    // 0 (also for an unused slot).
    int HoveredHandleKind() const;
    // Both used, and a's source circle touches b's destination circle in
    // view coordinates: a would take pixels from where b patches.
    static bool SourceOverlaps(const CStencil &a, const CStencil &b);
    // The destination moved by (dx, dy) image pixels; nothing before the
    // list knows its image.
    void MoveDestination(int dx, int dy);
    bool IsSelected() const;
    bool IsHovered() const;

    // The centres in view coordinates (0, 0 before the view has a size).
    QPointF DestinationToWidget() const;
    QPointF SourceToWidget() const;
    // A press on both handles, destination first; a handle is only taken
    // while no stencil is selected, so of two hovered circles the
    // destination wins.
    void PressHandles(const QPointF &q, bool left);
    // The destination alone, or (while sources are shown or the stencil is
    // hovered or selected) the source, the line joining the two circles and
    // the destination, on top of each other in this order.
    void Paint(QPainter &painter, const CStencilLabel &view) const;
    // Grey; while stencils can be edited white for the selected stencil and
    // yellow for a hovered one.
    QPen Pen(const CStencilLabel &view) const;

    // The slot's sub-group "Stencil<index>" of a stencil file: written only
    // for a used slot; read with the slot's current values as defaults.
    void WriteEntry(unsigned index, QSettings &settings) const;
    void ReadEntry(unsigned index, QSettings &settings);

    CStencilList *m_pOwner;
    bool m_bInUse = false;
    SStencilSettings m_sSettings;
    std::unique_ptr<SStencilHandle> m_pDstHandle;
    std::unique_ptr<SStencilHandle> m_pSrcHandle;
};

class CStencilList
{
public:
    static constexpr unsigned eMAX_STENCILS = MP_MAX_STENCILS;
    // "No stencil" as the list answers it: -1 as an unsigned number.
    static constexpr unsigned kNone = 0xFFFFFFFFu;

    explicit CStencilList(IStencilListHost &host);
    CStencilList(const CStencilList &) = delete;
    CStencilList &operator=(const CStencilList &) = delete;

    IStencilListHost &Host() const { return m_Host; }
    CStencil &Slot(unsigned index) { return *m_aSlots[index]; }
    const CStencil &Slot(unsigned index) const { return *m_aSlots[index]; }

    unsigned UsedStencilCount() const;
    // The lowest used slot with a selected handle, kNone without one.
    unsigned SelectedStencil() const;
    bool AnySelected() const { return SelectedStencil() != kNone; }
    // The lowest used slot with a hovered handle, kNone without one.
    unsigned HoveredStencil() const;
    // Slot `index` when it is used; otherwise the default record, freshly
    // reset. Valid until the next call or change.
    const SStencilSettings &SettingsOrDefault(unsigned index);
    // Copies `settings` into slot `index` and marks it used; an index from
    // eMAX_STENCILS on is ignored. Neither clamps nor searches.
    void SetStencilSettings(unsigned index, const SStencilSettings &settings);
    void ResetAllStencils();
    // Every slot clamped (the window does it at each refresh).
    void ClampAll();
    // Moves the used slots down over the unused ones, keeping their order: a
    // file may leave gaps, and the list index must equal the slot again.
    void PackUsed();

    // A new stencil from the host's template with its destination at `point`
    // (relative): its source searched, the sources it now covers searched
    // again, the list sorted. Answers the index the new stencil ends at after
    // the sort, or UsedStencilCount when all slots are taken (then nothing
    // changes).
    unsigned CreateStencilAt(const QPointF &point);
    // Removes the selected stencil, moves the later ones down and selects
    // the one before it (the last one for slot 0).
    void DeleteSelected();
    // Selects the next (or previous) used stencil, wrapping around.
    void SelectOther(bool forward);
    // Moves the selected stencil's destination by whole image pixels and
    // searches again what it affects; no sorting.
    void MoveSelected(int dx, int dy);
    // The best-match search for slot `index` with its best match on; a
    // failed search turns its best match off and keeps its source.
    void FindBestMatch(unsigned index);
    // Searches again every stencil whose source the destination of slot
    // `index` now covers.
    void RematchOverlapping(unsigned index);
    // Largest radius first; equal radii keep their order.
    void SortByRadius();
    // The packed engine list of the used slots in slot order.
    const MP_StencilList &BuildStencilList();
    void ClearStencilList() { m_StencilList = MP_StencilList(); }
    const MP_StencilList &StencilList() const { return m_StencilList; }

    // A relative point in view coordinates, and a relative radius in view
    // pixels (both 0 while the view has no target rectangle).
    QPointF ImageToWidget(const QPointF &relative) const;
    float RadiusToWidget(float radius) const;

private:
    // Only the destination handle of slot `index` selected, every other
    // selection cleared; false (selections cleared) for an unused slot.
    bool SelectOnly(unsigned index);
    void ClearSelections();

    IStencilListHost &m_Host;
    std::array<std::unique_ptr<CStencil>, eMAX_STENCILS> m_aSlots;
    SStencilSettings m_DefaultRecord;
    MP_StencilList m_StencilList;
};
