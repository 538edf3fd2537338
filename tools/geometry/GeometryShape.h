// One shape of the geometry painter: a superellipse that confines an
// operator's effect to part of the image (positive shapes add the effect,
// negative ones take it away), stored in the operator's picker as eight
// floats, and edited on the drawing surface with the mouse: hover near the
// centre, click to select and drag to move, drag one of eight handles to
// resize symmetrically about the centre.
//
// Positions are surface pixels; the shape reads the image rectangle that maps
// its relative values to pixels from the list that owns it. Mouse handlers
// take the position, the button of the press or release and the buttons
// held, so they can be driven without Qt events.
#pragma once

#include "gui/toolkit/ClampedTypes.h"

#include <QColor>
#include <QObject>
#include <QPoint>

#include <array>

class CGeometry;
class CGeometryList;
class HDRPositionPicker;
class QPainter;

// Kinds as stored in float 0 of a set.
enum EGeometryKind : int
{
    eGEOMETRY_EMPTY = 0,
    eGEOMETRY_POSITIVE = 1,
    eGEOMETRY_NEGATIVE = 2,
};

// Edit states of a shape; at most one shape of a list is in states 2 to 4.
enum EGeometryState : int
{
    eGEOMETRY_IDLE = 0,
    eGEOMETRY_HOVERED = 1,  // pointer near the centre, no button held
    eGEOMETRY_SELECTED = 2,
    eGEOMETRY_MOVING = 3,   // left button held after a press inside the shape
    eGEOMETRY_RESIZING = 4, // left button held on a handle
};

// Edge bits of a handle: a corner has two, a bar one.
enum EGeometryEdge : int
{
    eGEOMETRY_EDGE_LEFT = 1,
    eGEOMETRY_EDGE_TOP = 2,
    eGEOMETRY_EDGE_RIGHT = 4,
    eGEOMETRY_EDGE_BOTTOM = 8,
};

// Floats per shape: the picker quad of four points.
constexpr int kGeometrySetFloats = 8;

// The stored form of one shape: the kind, then half width, half height,
// sharpness, rounding, strength, centre x and centre y, all relative and
// kept inside 0..1.
struct SGeometrySet
{
    int m_iKind = eGEOMETRY_EMPTY;
    SClampedFloat m_HalfWidth;  // fraction of the image width
    SClampedFloat m_HalfHeight; // fraction of the image height
    SClampedFloat m_Sharpness;  // 0 soft edge .. 1 sharp edge
    SClampedFloat m_Rounding;   // 0 rhombus, 0.5 ellipse, 1 rectangle
    SClampedFloat m_Strength;   // opacity of the effect
    SClampedFloat m_CenterX;
    SClampedFloat m_CenterY;

    void Clear();
    void Assign(const SGeometrySet &other) { *this = other; }
    // The seven values in stored order (floats 1 to 7).
    std::array<SClampedFloat *, 7> Values();
    std::array<const SClampedFloat *, 7> Values() const;
};

// One resize handle of a shape.
struct SGeometryHandle
{
    CGeometry *m_pShape = nullptr;
    int m_iEdges = 0; // EGeometryEdge bits
    bool m_bVisible = false;
    bool m_bHovered = false;
    bool m_bDragging = false;
    QPoint m_ptPosition;   // surface pixels
    QPoint m_ptGrabOffset; // press position minus handle position

    void Reset();
    // Puts the handle on the shape's bounding rectangle and decides whether
    // there is room to show it.
    void Place();
    // Half the room the handle has (HandleSpacing) less one, kept in 10..30:
    // the grab zones of neighbouring handles never overlap while there is
    // room, and a handle is never harder to hit than 10 pixels.
    int GrabRadius() const;
    bool Hit(const QPoint &point) const;
    // Resizes while dragging, else updates the hover while no button is held.
    void MouseMove(const QPoint &position, Qt::MouseButtons buttons);
    // A visible handle as a grey bracket (corner) or bar (edge), white while
    // hovered.
    void Paint(QPainter &painter) const;
};

class CGeometry : public QObject
{
    Q_OBJECT

public:
    // Slot `index` (0..31) of `list`. Made without a Qt parent: the list
    // owns it.
    CGeometry(CGeometryList *list, int index);
    ~CGeometry() override;

    int Index() const { return m_iIndex; }
    int State() const { return m_iState; }
    void SetState(int state) { m_iState = state; }
    int Kind() const { return m_Set.m_iKind; }
    bool IsUsed() const { return m_Set.m_iKind != eGEOMETRY_EMPTY; }
    const SGeometrySet &Set() const { return m_Set; }
    SGeometrySet &Set() { return m_Set; }
    QPoint GrabOffset() const { return m_ptGrabOffset; }
    const CGeometryList &List() const { return *m_pList; }
    // Handles in creation order: corners top-left, top-right, bottom-right,
    // bottom-left, then the left, top, right and bottom bars.
    const std::array<SGeometryHandle, 8> &Handles() const { return m_aHandles; }
    std::array<SGeometryHandle, 8> &Handles() { return m_aHandles; }

    // Idle, no grab offset, set cleared, handles reset.
    void Reset();
    void ResetHandles();
    // Reads slot Index() of the picker; a kind that does not round to 1 or 2
    // makes the slot empty. Every loaded shape starts idle.
    void LoadFromPicker(const HDRPositionPicker *picker);
    void StoreToPicker(HDRPositionPicker *picker) const;
    // The eight floats at 8 * Index() of `buffer`, when the list shows all
    // shapes or this shape is being edited.
    void WriteToSetBuffer(float *buffer) const;
    // A new shape in the middle of the image, a quarter of its size.
    void InitNew(bool positive);
    void CopyFrom(const CGeometry &other);
    QColor KindColor() const;

    // Pixel geometry through the list's image rectangle; (0, 0) or an empty
    // rectangle while it has no extent.
    QPoint CenterPx() const;
    QPoint HalfSizePx() const;
    void SetCenterPx(const QPoint &point);
    void SetHalfSizePx(const QPoint &size);
    SClampedRect BoundingRect() const;

    // Mouse editing; the list runs these on its shapes in slot order.
    void MousePress(const QPoint &position, Qt::MouseButton button, bool force = false);
    void MouseMove(const QPoint &position, Qt::MouseButtons buttons);
    void MouseRelease(const QPoint &position, Qt::MouseButton button, Qt::MouseButtons buttons);

    bool HitCenter(const QPoint &point) const;
    bool HitShape(const QPoint &point) const;
    void PlaceHandles();
    void PressHandles(const QPoint &position, Qt::MouseButton button);
    bool IsAnyHandleDragged() const;
    void ReleaseHandles(Qt::MouseButton button);
    void MoveHandles(const QPoint &position, Qt::MouseButtons buttons);
    // Pixels of room around the visible handle with these edges: to the
    // centre along its axis (bars) and to the visible handles on the same
    // line; the largest int when the handle is hidden or has no neighbour.
    int HandleSpacing(int edges) const;

    // Drawing on the surface, each step keeping the painter's state. Only
    // shapes that are hovered or being edited get an outline and direction
    // lines; the centre marker of an idle shape pulses with the surface's
    // phase (milliseconds into its 2000 ms cycle).
    void PaintOutline(QPainter &painter) const;
    void PaintCrosshair(QPainter &painter) const;
    void PaintCenterMarker(QPainter &painter, float pulsePhase) const;
    // The marker's fill and ring at `pulsePhase`.
    void MarkerColors(float pulsePhase, QColor &fill, QColor &ring) const;

signals:
    // A finished edit that the operator's picker must receive.
    void SigUpdateGeometry();
    // This shape became the selected one.
    void SigSelectionChanged();

private:
    CGeometryList *m_pList;
    int m_iIndex;
    int m_iState = eGEOMETRY_IDLE;
    QPoint m_ptGrabOffset; // while moving: press position minus centre
    std::array<SGeometryHandle, 8> m_aHandles;
    SGeometrySet m_Set;
};
