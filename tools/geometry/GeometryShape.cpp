#include "tools/geometry/GeometryShape.h"

#include "gui/toolkit/GeometryHelpers.h"
#include "tools/geometry/GeometryList.h"
#include "tools/picker/HDRPositionPicker.h"

#include <QSize>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace
{
// Handles are made in this order of edge sets: the four corners clockwise
// from the top left, then the bars left, top, right, bottom.
constexpr int kHandleEdges[8] = {3, 6, 12, 9, 1, 2, 4, 8};

// The pointer grabs a centre within this many pixels.
constexpr int kCenterGrabRadius = 30;
// A handle shows once its side lies this far from the centre; farther when
// the side lies on the image border, where the handle would otherwise sit on
// top of the centre marker of a shape pushed against the edge.
constexpr int kHandleMinDistance = 10;
constexpr int kHandleMinDistanceAtBorder = 22;
// A bar needs this much half extent along its edge, so it does not overlap
// the corner brackets (9 pixels long arms) at both ends.
constexpr int kBarMinHalfExtent = 43;
constexpr int kMinGrabRadius = 10;
constexpr int kMaxGrabRadius = 30;
// No handle shrinks a shape below this half extent in pixels.
constexpr int kMinHalfSizePx = 11;

// A new shape: a quarter of the image in each direction, centred, half soft,
// elliptic, at full strength (floats 1 to 7).
constexpr float kNewShapeValues[7] = {0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};

// Distance in whole pixels, truncated, as the centre and handle tests take it.
int TruncatedDistance(const QPoint &a, const QPoint &b)
{
    return static_cast<int>(DistanceF(a, b));
}

bool IsEmptyRect(const SClampedRect &r)
{
    return r.Right() < r.Left() || r.Bottom() < r.Top();
}

bool ContainsInclusive(const SClampedRect &r, const QPoint &p)
{
    return !IsEmptyRect(r) && p.x() >= r.Left() && p.x() <= r.Right() && p.y() >= r.Top() && p.y() <= r.Bottom();
}

// The image's extent W x H in pixels. While it is empty (before the
// surface's first refresh) no pixel quantity can be computed.
QSize Extent(const SClampedRect &image)
{
    return QSize(image.Right() - image.Left(), image.Bottom() - image.Top());
}
} // namespace

// --- SGeometrySet --------------------------------------------------------

void SGeometrySet::Clear()
{
    m_iKind = eGEOMETRY_EMPTY;
    for (SClampedFloat *value : Values())
        value->Set(0.0f);
}

std::array<SClampedFloat *, 7> SGeometrySet::Values()
{
    return {&m_HalfWidth, &m_HalfHeight, &m_Sharpness, &m_Rounding, &m_Strength, &m_CenterX, &m_CenterY};
}

std::array<const SClampedFloat *, 7> SGeometrySet::Values() const
{
    return {&m_HalfWidth, &m_HalfHeight, &m_Sharpness, &m_Rounding, &m_Strength, &m_CenterX, &m_CenterY};
}

// --- SGeometryHandle -----------------------------------------------------

void SGeometryHandle::Reset()
{
    m_bVisible = false;
    m_bHovered = false;
    m_bDragging = false;
    m_ptPosition = QPoint();
    m_ptGrabOffset = QPoint();
}

void SGeometryHandle::Place()
{
    m_bVisible = false;
    const SClampedRect s = m_pShape->BoundingRect();
    const SClampedRect &image = m_pShape->List().ImageRect();
    if (IsEmptyRect(s) || IsEmptyRect(image))
        return;
    const QPoint c = m_pShape->CenterPx();

    // One axis: the handle sits on the near side, or in the middle for a
    // bar across that axis. `ok` says the side is far enough from the centre,
    // `mid` that a bar has room along its edge.
    auto place = [](bool low, bool high, int sLow, int sHigh, int iLow, int iHigh, int centre, int &pos) {
        if (low)
        {
            pos = sLow;
            const int m = sLow == iLow ? kHandleMinDistanceAtBorder : kHandleMinDistance;
            return centre - sLow >= m;
        }
        if (high)
        {
            pos = sHigh;
            const int m = sHigh == iHigh ? kHandleMinDistanceAtBorder : kHandleMinDistance;
            return sHigh - centre >= m;
        }
        pos = centre;
        return std::max(sHigh - centre, centre - sLow) >= kBarMinHalfExtent;
    };
    int x = 0;
    int y = 0;
    const bool okX = place(m_iEdges & eGEOMETRY_EDGE_LEFT, m_iEdges & eGEOMETRY_EDGE_RIGHT, s.Left(), s.Right(),
                           image.Left(), image.Right(), c.x(), x);
    const bool okY = place(m_iEdges & eGEOMETRY_EDGE_TOP, m_iEdges & eGEOMETRY_EDGE_BOTTOM, s.Top(), s.Bottom(),
                           image.Top(), image.Bottom(), c.y(), y);
    m_ptPosition = QPoint(x, y);
    m_bVisible = okX && okY;
}

int SGeometryHandle::GrabRadius() const
{
    const int r = m_pShape->HandleSpacing(m_iEdges) / 2 - 1;
    return std::clamp(r, kMinGrabRadius, kMaxGrabRadius);
}

bool SGeometryHandle::Hit(const QPoint &point) const
{
    return TruncatedDistance(m_ptPosition, point) <= GrabRadius();
}

void SGeometryHandle::MouseMove(const QPoint &position, Qt::MouseButtons buttons)
{
    if (!m_bVisible || IsEmptyRect(m_pShape->List().ImageRect()))
        return;
    const QPoint t = position - m_ptGrabOffset;
    if (m_bDragging)
    {
        // Symmetric about the centre: the dragged side sets the half extent,
        // the opposite side follows.
        const QPoint c = m_pShape->CenterPx();
        const QPoint h = m_pShape->HalfSizePx();
        int halfWidth = h.x();
        if (m_iEdges & eGEOMETRY_EDGE_LEFT)
            halfWidth = std::max(kMinHalfSizePx, c.x() - t.x());
        else if (m_iEdges & eGEOMETRY_EDGE_RIGHT)
            halfWidth = std::max(kMinHalfSizePx, t.x() - c.x());
        int halfHeight = h.y();
        if (m_iEdges & eGEOMETRY_EDGE_TOP)
            halfHeight = std::max(kMinHalfSizePx, c.y() - t.y());
        else if (m_iEdges & eGEOMETRY_EDGE_BOTTOM)
            halfHeight = std::max(kMinHalfSizePx, t.y() - c.y());
        m_pShape->SetHalfSizePx(QPoint(halfWidth, halfHeight));
        return;
    }
    if (buttons == Qt::NoButton)
        m_bHovered = m_pShape->List().IsInFrame(t) && Hit(t);
}

// --- CGeometry: value and pixel geometry ---------------------------------

CGeometry::CGeometry(CGeometryList *list, int index) : QObject(nullptr), m_pList(list), m_iIndex(index)
{
    for (size_t k = 0; k < m_aHandles.size(); ++k)
    {
        m_aHandles[k].m_pShape = this;
        m_aHandles[k].m_iEdges = kHandleEdges[k];
    }
    Reset();
}

CGeometry::~CGeometry() = default;

void CGeometry::Reset()
{
    m_iState = eGEOMETRY_IDLE;
    m_ptGrabOffset = QPoint();
    m_Set.Clear();
    ResetHandles();
}

void CGeometry::ResetHandles()
{
    for (SGeometryHandle &handle : m_aHandles)
        handle.Reset();
}

void CGeometry::LoadFromPicker(const HDRPositionPicker *picker)
{
    Reset();
    if (!picker)
        return;
    float f[kGeometrySetFloats] = {};
    picker->GetPointQuad(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], m_iIndex);
    // Other programs' or hand-edited values: anything that does not round to
    // a kind is an empty slot.
    const int kind = RoundToInt(f[0]);
    m_Set.m_iKind = (kind == eGEOMETRY_POSITIVE || kind == eGEOMETRY_NEGATIVE) ? kind : eGEOMETRY_EMPTY;
    const std::array<SClampedFloat *, 7> values = m_Set.Values();
    for (size_t k = 0; k < values.size(); ++k)
        values[k]->Set(f[k + 1]);
}

void CGeometry::StoreToPicker(HDRPositionPicker *picker) const
{
    if (!picker)
        return;
    const auto v = m_Set.Values();
    picker->SetPointQuad(static_cast<float>(m_Set.m_iKind), v[0]->Value(), v[1]->Value(), v[2]->Value(),
                         v[3]->Value(), v[4]->Value(), v[5]->Value(), v[6]->Value(), m_iIndex);
}

void CGeometry::WriteToSetBuffer(float *buffer) const
{
    if (!buffer)
        return;
    const bool edited = m_iState >= eGEOMETRY_HOVERED && m_iState <= eGEOMETRY_RESIZING;
    if (m_pList->DisplayMode() != eGEOMETRY_DISPLAY_ALL && !edited)
        return;
    float *out = buffer + static_cast<ptrdiff_t>(kGeometrySetFloats) * m_iIndex;
    out[0] = static_cast<float>(m_Set.m_iKind);
    const auto values = m_Set.Values();
    for (size_t k = 0; k < values.size(); ++k)
        out[k + 1] = values[k]->Value();
}

void CGeometry::InitNew(bool positive)
{
    Reset();
    m_Set.m_iKind = positive ? eGEOMETRY_POSITIVE : eGEOMETRY_NEGATIVE;
    const auto values = m_Set.Values();
    for (size_t k = 0; k < values.size(); ++k)
        values[k]->Set(kNewShapeValues[k]);
}

void CGeometry::CopyFrom(const CGeometry &other)
{
    Reset();
    m_Set.Assign(other.m_Set);
}

QColor CGeometry::KindColor() const
{
    switch (m_Set.m_iKind)
    {
    case eGEOMETRY_POSITIVE:
        return QColor(128, 255, 128);
    case eGEOMETRY_NEGATIVE:
        return QColor(255, 128, 128);
    default:
        return QColor(0, 0, 0);
    }
}

QPoint CGeometry::CenterPx() const
{
    const SClampedRect &image = m_pList->ImageRect();
    const QSize span = Extent(image);
    if (span.isEmpty())
        return QPoint();
    const SClampedInt &left = image.m_TopLeft.m_X;
    const SClampedInt &top = image.m_TopLeft.m_Y;
    const int x = image.Left() + RoundToInt(static_cast<float>(span.width()) * m_Set.m_CenterX.Value());
    const int y = image.Top() + RoundToInt(static_cast<float>(span.height()) * m_Set.m_CenterY.Value());
    return QPoint(ClampToLimits(x, left.m_iFirst, left.m_iSecond), ClampToLimits(y, top.m_iFirst, top.m_iSecond));
}

QPoint CGeometry::HalfSizePx() const
{
    const SClampedRect &image = m_pList->ImageRect();
    const QSize span = Extent(image);
    if (span.isEmpty())
        return QPoint();
    const int w = span.width();
    const int h = span.height();
    return QPoint(std::clamp(RoundToInt(static_cast<float>(w) * m_Set.m_HalfWidth.Value()), 0, w),
                  std::clamp(RoundToInt(static_cast<float>(h) * m_Set.m_HalfHeight.Value()), 0, h));
}

void CGeometry::SetCenterPx(const QPoint &point)
{
    // Before the surface's first refresh the image has no extent; dividing
    // by it would store NaN or infinity in the operator's sets.
    const SClampedRect &image = m_pList->ImageRect();
    const QSize span = Extent(image);
    if (span.isEmpty())
        return;
    m_Set.m_CenterX.Set(static_cast<float>(point.x() - image.Left()) / static_cast<float>(span.width()));
    m_Set.m_CenterY.Set(static_cast<float>(point.y() - image.Top()) / static_cast<float>(span.height()));
}

void CGeometry::SetHalfSizePx(const QPoint &size)
{
    // As in SetCenterPx: nothing to measure against before the first refresh.
    const SClampedRect &image = m_pList->ImageRect();
    const QSize span = Extent(image);
    if (span.isEmpty())
        return;
    m_Set.m_HalfWidth.Set(std::max(0.0f, static_cast<float>(size.x()) / static_cast<float>(span.width())));
    m_Set.m_HalfHeight.Set(std::max(0.0f, static_cast<float>(size.y()) / static_cast<float>(span.height())));
}

SClampedRect CGeometry::BoundingRect() const
{
    const SClampedRect &image = m_pList->ImageRect();
    const QSize span = Extent(image);
    if (span.isEmpty())
        return SClampedRect();
    SClampedRect rect;
    rect.Assign(image);
    const QPoint c = CenterPx();
    const QPoint h = HalfSizePx();
    rect.Set(c.x() - h.x(), c.y() - h.y(), c.x() + h.x(), c.y() + h.y());
    return rect;
}

// --- CGeometry: mouse editing --------------------------------------------

void CGeometry::MousePress(const QPoint &position, Qt::MouseButton button, bool force)
{
    if (!IsUsed() || !IsLeftButton(button))
        return;
    if (m_iState == eGEOMETRY_HOVERED)
    {
        // A click on a hovered centre selects this shape, even inside another
        // selected one, and goes on as a press on the selected shape.
        m_pList->SetAllIdle();
        m_iState = eGEOMETRY_SELECTED;
        emit SigSelectionChanged();
        MousePress(position, button, true);
        return;
    }
    if (m_iState != eGEOMETRY_SELECTED)
        return;
    if (!HitShape(position) && !force)
    {
        // A press outside the shape and its handles deselects it; nothing
        // changed that the picker must receive.
        m_iState = eGEOMETRY_IDLE;
        return;
    }
    PressHandles(position, button);
    if (IsAnyHandleDragged())
    {
        m_iState = eGEOMETRY_RESIZING;
        return;
    }
    m_iState = eGEOMETRY_MOVING;
    m_ptGrabOffset = position - CenterPx();
}

void CGeometry::MouseMove(const QPoint &position, Qt::MouseButtons buttons)
{
    if (!IsUsed() || m_iState < 0)
        return;
    switch (m_iState)
    {
    case eGEOMETRY_IDLE:
    case eGEOMETRY_HOVERED:
        if (buttons == Qt::NoButton)
            m_iState = HitCenter(position) ? eGEOMETRY_HOVERED : eGEOMETRY_IDLE;
        break;
    case eGEOMETRY_SELECTED:
    case eGEOMETRY_RESIZING:
        MoveHandles(position, buttons);
        break;
    case eGEOMETRY_MOVING:
        // The relative centre is clamped to 0..1, so the centre stays inside
        // the image however far the pointer goes.
        SetCenterPx(position - m_ptGrabOffset);
        break;
    default:
        break;
    }
}

void CGeometry::MouseRelease(const QPoint &position, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (!IsUsed())
        return;
    ReleaseHandles(button);
    bool changed = false;
    if (IsLeftButton(button) && m_iState == eGEOMETRY_MOVING)
    {
        m_ptGrabOffset = QPoint();
        m_iState = eGEOMETRY_SELECTED;
        changed = true;
    }
    else if (IsLeftButton(button) && m_iState == eGEOMETRY_RESIZING)
    {
        m_iState = eGEOMETRY_SELECTED;
        changed = true;
    }
    // The hover follows the release position.
    MouseMove(position, buttons);
    // A click that selected the shape counts as a finished move as well.
    if (changed)
        emit SigUpdateGeometry();
}

bool CGeometry::HitCenter(const QPoint &point) const
{
    if (!m_pList->IsInFrame(point) || (m_iState != eGEOMETRY_IDLE && m_iState != eGEOMETRY_HOVERED))
        return false;
    return TruncatedDistance(CenterPx(), point) <= kCenterGrabRadius;
}

bool CGeometry::HitShape(const QPoint &point) const
{
    if (!Extent(m_pList->ImageRect()).isEmpty() && ContainsInclusive(BoundingRect(), point))
        return true;
    return std::any_of(m_aHandles.begin(), m_aHandles.end(),
                       [](const SGeometryHandle &h) { return h.m_bVisible && h.m_bHovered; });
}

void CGeometry::PlaceHandles()
{
    if (!IsUsed())
        return;
    for (SGeometryHandle &handle : m_aHandles)
        handle.Place();
}

void CGeometry::PressHandles(const QPoint &position, Qt::MouseButton button)
{
    if (!IsLeftButton(button))
        return;
    for (SGeometryHandle &handle : m_aHandles)
    {
        if (handle.m_bVisible && handle.m_bHovered)
        {
            handle.m_bDragging = true;
            handle.m_ptGrabOffset = position - handle.m_ptPosition;
        }
    }
}

bool CGeometry::IsAnyHandleDragged() const
{
    return std::any_of(m_aHandles.begin(), m_aHandles.end(),
                       [](const SGeometryHandle &h) { return h.m_bVisible && h.m_bDragging; });
}

void CGeometry::ReleaseHandles(Qt::MouseButton button)
{
    if (!IsLeftButton(button))
        return;
    for (SGeometryHandle &handle : m_aHandles)
    {
        if (!handle.m_bVisible)
            continue;
        handle.m_bHovered = false;
        handle.m_bDragging = false;
        handle.m_ptGrabOffset = QPoint();
    }
}

void CGeometry::MoveHandles(const QPoint &position, Qt::MouseButtons buttons)
{
    for (SGeometryHandle &handle : m_aHandles)
        handle.MouseMove(position, buttons);
}

int CGeometry::HandleSpacing(int edges) const
{
    int d = INT_MAX;
    const auto self = std::find_if(m_aHandles.begin(), m_aHandles.end(),
                                   [edges](const SGeometryHandle &h) { return h.m_iEdges == edges; });
    if (self == m_aHandles.end() || !self->m_bVisible)
        return d;
    const QPoint h = self->m_ptPosition;
    const QPoint c = CenterPx();
    const int horizontal = eGEOMETRY_EDGE_TOP | eGEOMETRY_EDGE_BOTTOM; // 10
    const int vertical = eGEOMETRY_EDGE_LEFT | eGEOMETRY_EDGE_RIGHT;   // 5
    // A bar has room up to the centre across its edge.
    if (!(edges & horizontal))
        d = std::min(d, std::abs(h.x() - c.x()));
    if (!(edges & vertical))
        d = std::min(d, std::abs(h.y() - c.y()));
    d = std::max(d, 0);
    // And up to its visible neighbours on the same line.
    for (const SGeometryHandle &g : m_aHandles)
    {
        if (&g == &*self || !g.m_bVisible)
            continue;
        if ((edges & horizontal) == (g.m_iEdges & horizontal))
            d = std::min(d, std::abs(h.x() - g.m_ptPosition.x()));
        else if ((edges & vertical) == (g.m_iEdges & vertical))
            d = std::min(d, std::abs(h.y() - g.m_ptPosition.y()));
        d = std::max(d, 0);
    }
    return d;
}
