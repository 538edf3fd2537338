/*
 * Keeps a crop frame in pixels on a displayed image, lets nine grips change it and paints it with
 * its help lines. After a reset the image rectangle must be set first. UpdateHandles then places
 * the grips, Hover marks those under the pointer, Press grabs the marked ones, and Drag changes
 * the frame through MoveBy or DragEdges until Release. The frame rectangle is the shared state:
 * the grips store positions derived from it, so UpdateHandles has to follow each change. Ratio,
 * centre mode and grip size are asked from the host when needed.
 */
#include "tools/crop/CropFrame.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "model/imagefiles/CropData.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace
{
// The edges each grip moves, in priority order.
constexpr int kHandleEdges[CCropFrame::kHandleCount] = {
    eCROP_EDGE_LEFT | eCROP_EDGE_TOP,    eCROP_EDGE_TOP | eCROP_EDGE_RIGHT, eCROP_EDGE_RIGHT | eCROP_EDGE_BOTTOM,
    eCROP_EDGE_LEFT | eCROP_EDGE_BOTTOM, eCROP_EDGE_TOP,                    eCROP_EDGE_BOTTOM,
    eCROP_EDGE_LEFT,                     eCROP_EDGE_RIGHT,                  eCROP_EDGE_MOVE};

// Strict, so coinciding edges in either direction make a rectangle invalid. This is why the
// all-zero rectangle set by Reset counts as not placed.
bool IsValid(const SClampedRect &r)
{
    return r.Right() - r.Left() > 0 && r.Bottom() - r.Top() > 0;
}

int Clamp(int v, const std::pair<int, int> &range)
{
    return ClampToLimits(v, range.first, range.second);
}

bool SameEdges(const SClampedRect &a, const SClampedRect &b)
{
    return a.Left() == b.Left() && a.Top() == b.Top() && a.Right() == b.Right() && a.Bottom() == b.Bottom();
}
} // namespace

CCropFrameHandle::CCropFrameHandle(CCropFrame *frame, int edges)
    : m_pFrame(frame)
    , m_iEdges(edges)
{
}

bool CCropFrameHandle::HitTest(const QPoint &p) const
{
    // The move grip has no circle of its own: the whole frame area is its target, and it overlaps
    // the targets of the other grips.
    if (m_iEdges == eCROP_EDGE_MOVE)
        return m_pFrame->IsInsideFrame(p);
    if (!m_bVisible)
        return false;
    const float dx = static_cast<float>(p.x() - m_ptPosition.x());
    const float dy = static_cast<float>(p.y() - m_ptPosition.y());
    // With a unit of 4, a pointer 12 pixels from the grip still hits.
    return std::sqrt(dx * dx + dy * dy) <= static_cast<float>(3 * m_pFrame->HandleUnit());
}

void CCropFrameHandle::UpdateHover(const QPoint &pointer, Qt::MouseButtons buttons)
{
    // The mark is frozen while a button is held, so passing over another grip during a drag does
    // not light it up.
    if (m_bVisible && !m_bGrabbed && buttons == Qt::NoButton)
        m_bHovered = HitTest(pointer);
}

void CCropFrameHandle::Clear()
{
    m_bVisible = m_bHovered = m_bGrabbed = false;
    m_ptPosition = m_ptGrabOffset = QPoint(0, 0);
}

CCropFrame::CCropFrame(const ICropFrameHost &host)
    : m_Host(host)
{
    // The grips must exist before Reset runs, because Reset clears each of them. The frame owns
    // them and deletes them in its destructor.
    for (int i = 0; i < kHandleCount; ++i)
        m_apHandles[i] = new CCropFrameHandle(this, kHandleEdges[i]);
    Reset();
}

CCropFrame::~CCropFrame()
{
    for (CCropFrameHandle *handle : m_apHandles)
        delete handle;
}

int CCropFrame::MinExtent() const
{
    // With a unit of 4 this is 52. A corner grip and the middle grip of the same edge are then at
    // least 26 apart, more than their two radii of 12 together, so their hit circles do not
    // overlap.
    return 12 * m_Host.HandleUnit() + 4;
}

bool CCropFrame::IsPlaced() const
{
    return IsValid(m_rectImage);
}

void CCropFrame::Reset()
{
    m_rectImage.Set(0, 0, 0, 0);
    m_rectInitial.Set(0, 0, 0, 0);
    m_rectFrame.Set(0, 0, 0, 0);
    m_vecSpiralColumns.clear();
    m_vecSpiralRows.clear();
    m_fMinRatio = m_fMaxRatio = 1.0f;
    // Drops the orientation of the last spiral, which would otherwise go into the next choice.
    m_iSpiralOrientation = -1;
    for (CCropFrameHandle *handle : m_apHandles)
        handle->Clear();
}

SClampedRect CCropFrame::InitialFrame(const SClampedRect &image) const
{
    const float a = m_Host.AspectRatio();
    SClampedRect result = image;
    const float w = static_cast<float>(image.Right() - image.Left());
    const float h = static_cast<float>(image.Bottom() - image.Top());
    // The negated comparisons also catch NaN. Without a ratio the frame starts as the whole image,
    // and the height test prevents a division by zero below.
    if (!(a > 0.0f) || !(h > 0.0f))
        return result;
    // The largest rectangle of the ratio, centred in the image.
    float fw = w, fh = h;
    // An image extent of 599 by 399 has a ratio of about 1.5. A wanted ratio of 1 is smaller, so
    // the height limits: fw is 399, ox is 100, and the frame runs from 100 to 499 in x over the
    // full height.
    if (a <= w / h)
        fw = h * a;
    else
        fh = w / a;
    const float ox = std::max(0.0f, (w - fw) * 0.5f);
    const float oy = std::max(0.0f, (h - fh) * 0.5f);
    const float il = static_cast<float>(image.Left()), it = static_cast<float>(image.Top());
    result.Set(RoundToInt(il + ox), RoundToInt(it + oy), RoundToInt(il + fw + ox), RoundToInt(it + fh + oy));
    return result;
}

void CCropFrame::SetImageRect(const SClampedRect &image)
{
    // 1. Placed once after each reset.
    if (IsPlaced())
        return;
    // 2. Right and bottom onto the last image pixel; the edges become the
    // limits of every frame edge.
    m_rectImage = image;
    // An image passed as 0 to 600 is kept as 0 to 599. One that is a single pixel wide or high
    // loses its extent here, so IsPlaced stays false.
    m_rectImage.SetRight(image.Right() - 1);
    m_rectImage.SetBottom(image.Bottom() - 1);
    m_rectImage.LimitToEdges();
    // 3.
    m_rectInitial = InitialFrame(m_rectImage);
    m_rectFrame = m_rectInitial;
    // 4. From the extent as passed. An image without extent in either
    // direction keeps both limits at 1: one of them would divide by zero,
    // and the other alone would describe no image.
    const int width = std::max(0, image.Right() - image.Left());
    const int height = std::max(0, image.Bottom() - image.Top());
    const float m = static_cast<float>(MinExtent());
    if (width > 0 && height > 0) {
        // For an image of 600 by 400 and a minimum extent of 52 the limits are 52 / 400 = 0.13 and
        // 600 / 52 = 11.5: the narrowest frame at full height and the flattest at full width.
        m_fMinRatio = m / static_cast<float>(height);
        m_fMaxRatio = static_cast<float>(width) / m;
    }
}

void CCropFrame::SetFrame(const SClampedRectF &relative)
{
    if (!IsPlaced())
        return;
    const int il = m_rectImage.Left(), it = m_rectImage.Top();
    const float w = static_cast<float>(m_rectImage.Right() - il);
    const float h = static_cast<float>(m_rectImage.Bottom() - it);
    // With an extent of 599, a fraction of 0.25 becomes 149.75 and rounds to 150. Neither the
    // ratio nor the minimum extent is applied here.
    m_rectFrame.Set(il + RoundToInt(w * relative.Left()), it + RoundToInt(h * relative.Top()),
                    il + RoundToInt(w * relative.Right()), it + RoundToInt(h * relative.Bottom()));
}

SClampedRectF CCropFrame::GetFrame() const
{
    SClampedRectF result;
    // The answer without a crop is the whole image, even when aspect id 1 has an untouched start
    // frame smaller than that.
    result.Set(0.0f, 0.0f, 1.0f, 1.0f);
    if (!HasCropFrame())
        return result;
    const int il = m_rectImage.Left(), it = m_rectImage.Top();
    const float w = static_cast<float>(std::max(0, m_rectImage.Right() - il));
    const float h = static_cast<float>(std::max(0, m_rectImage.Bottom() - it));
    auto part = [](int d, float extent) { return extent > 0.0f ? static_cast<float>(std::max(0, d)) / extent : 0.0f; };
    // The inverse of SetFrame: 150 of 599 gives about 0.2504, which SetFrame turns back into 150.
    result.Set(part(m_rectFrame.Left() - il, w), part(m_rectFrame.Top() - it, h), part(m_rectFrame.Right() - il, w),
               part(m_rectFrame.Bottom() - it, h));
    return result;
}

bool CCropFrame::HasCropFrame() const
{
    if (!IsPlaced())
        return false;
    // Under id 1 the frame counts as a crop only once it differs from its start. Under the other
    // ids a start frame that does not fill the image counts at once.
    return !SameEdges(m_rectFrame, m_Host.AspectId() == 1 ? m_rectInitial : m_rectImage);
}

bool CCropFrame::IsInsideFrame(const QPoint &p) const
{
    // All four edges belong to the inside. An untouched full frame gives false, so the move grip
    // is not hovered there and a press inside grabs nothing to move.
    return HasCropFrame() && p.x() >= m_rectFrame.Left() && p.x() <= m_rectFrame.Right() &&
           p.y() >= m_rectFrame.Top() && p.y() <= m_rectFrame.Bottom();
}

void CCropFrame::UpdateHandles()
{
    if (!IsPlaced())
        return;
    const int l = m_rectFrame.Left(), t = m_rectFrame.Top(), r = m_rectFrame.Right(), b = m_rectFrame.Bottom();
    const int mx = (l + r) / 2, my = (t + b) / 2;
    const int m = MinExtent();
    const bool wide = r - l >= m, tall = b - t >= m;
    const bool corners = !(m_Host.AspectRatio() > 0.0f) && wide && tall;
    // Both lists must keep the order of kHandleEdges: four corners, top, bottom, left, right,
    // move. A different order would pair a grip's position with another grip's edges.
    const QPoint positions[kHandleCount] = {{l, t}, {r, t}, {r, b}, {l, b}, {mx, t}, {mx, b}, {l, my}, {r, my}, {mx, my}};
    const bool visible[kHandleCount] = {corners, corners, corners, corners, tall, tall, wide, wide, true};
    for (int i = 0; i < kHandleCount; ++i) {
        m_apHandles[i]->m_ptPosition = positions[i];
        m_apHandles[i]->m_bVisible = visible[i];
    }
}

void CCropFrame::Hover(const QPoint &pointer, Qt::MouseButtons buttons)
{
    for (CCropFrameHandle *handle : m_apHandles)
        handle->UpdateHover(pointer, buttons);
}

void CCropFrame::Press(const QPoint &pointer, Qt::MouseButton button)
{
    if (!IsPlaced() || !IsLeftButton(button))
        return;
    // Relies on the marks of the last Hover instead of testing the pointer again. Overlapping
    // grips, such as a corner and the move area, are grabbed together; Drag settles which one
    // acts.
    for (CCropFrameHandle *handle : m_apHandles)
        if (handle->m_bVisible && handle->m_bHovered) {
            handle->m_bGrabbed = true;
            // Keeps the edge from jumping to the pointer: a grip at 100 pressed at 105 has an
            // offset of 5, so a pointer at 125 puts the edge at 120.
            handle->m_ptGrabOffset = pointer - handle->m_ptPosition;
        }
}

void CCropFrame::Release(const QPoint &pointer, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (!IsPlaced())
        return;
    for (CCropFrameHandle *handle : m_apHandles) {
        if (!handle->m_bVisible)
            continue;
        // Only the left button ends a drag. The flags are cleared before UpdateHover, which would
        // skip a grip that is still grabbed.
        if (IsLeftButton(button)) {
            handle->m_bHovered = handle->m_bGrabbed = false;
            handle->m_ptGrabOffset = QPoint(0, 0);
        }
        handle->UpdateHover(pointer, buttons);
    }
}

void CCropFrame::Leave()
{
    if (!IsPlaced())
        return;
    for (CCropFrameHandle *handle : m_apHandles)
        if (handle->m_bVisible) {
            handle->m_bHovered = handle->m_bGrabbed = false;
            handle->m_ptGrabOffset = QPoint(0, 0);
        }
}

void CCropFrame::Drag(const QPoint &pointer, Qt::MouseButtons buttons)
{
    if (!IsPlaced())
        return;
    // 1. The first grabbed grip in priority order; without one, the pointer
    // only hovers.
    const CCropFrameHandle *grabbed = nullptr;
    for (const CCropFrameHandle *handle : m_apHandles)
        if (handle->m_bVisible && handle->m_bGrabbed) {
            grabbed = handle;
            break;
        }
    if (!grabbed) {
        Hover(pointer, buttons);
        return;
    }
    // 2. The pointer as the grip would follow it, kept on the image.
    const QPoint p = ClampPoint(pointer - grabbed->m_ptGrabOffset, QPoint(m_rectImage.Left(), m_rectImage.Top()),
                                QPoint(m_rectImage.Right(), m_rectImage.Bottom()));
    // 3. The move grip sits on the centre as of the last UpdateHandles.
    if (grabbed->m_iEdges == eCROP_EDGE_MOVE) {
        // The distance is measured from the stored grip position, so UpdateHandles must run
        // between two drags; otherwise the same distance would be added again.
        MoveBy(p - grabbed->m_ptPosition);
        return;
    }
    // 4.
    DragEdges(*grabbed, p);
}

CCropFrame::SRanges CCropFrame::EdgeRanges() const
{
    const int il = m_rectImage.Left(), it = m_rectImage.Top(), ir = m_rectImage.Right(), ib = m_rectImage.Bottom();
    const int l = m_rectFrame.Left(), t = m_rectFrame.Top(), r = m_rectFrame.Right(), b = m_rectFrame.Bottom();
    const int m = MinExtent();
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    const float fcx = static_cast<float>(cx), fcy = static_cast<float>(cy);
    SRanges g;
    const bool centre = m_Host.CenterCrop();
    if (!centre) {
        // Each edge may go from its image edge up to the minimum extent before its partner. With
        // an image of 0 to 599, a frame of 100 to 300 and a minimum of 52, left gets 0 to 248 and
        // right 152 to 599.
        g = {{il, r - m}, {it, b - m}, {l + m, ir}, {t + m, ib}};
    } else {
        // The mirrored image edges keep the partner edge inside the image.
        const float h = static_cast<float>(m) * 0.5f;
        // For the same frame, centred on 200, left gets -199 to 174 and right 226 to 400. The
        // clamping below lifts -199 to 0, the mirror of 400.
        g = {{2 * cx - ir, RoundToInt(fcx - h)},
             {2 * cy - ib, RoundToInt(fcy - h)},
             {RoundToInt(fcx + h), 2 * cx - il},
             {RoundToInt(fcy + h), 2 * cy - it}};
    }
    auto clampAll = [&]() {
        for (Range *x : {&g.left, &g.right}) {
            x->first = ClampToLimits(x->first, il, ir);
            x->second = ClampToLimits(x->second, il, ir);
        }
        for (Range *y : {&g.top, &g.bottom}) {
            y->first = ClampToLimits(y->first, it, ib);
            y->second = ClampToLimits(y->second, it, ib);
        }
    };
    clampAll();
    const float a = m_Host.AspectRatio();
    // Without centre mode the ratio is not worked into the ranges; DragEdges applies it.
    if (!centre || !(a > 0.0f))
        return g;
    // Both extents must be able to keep the ratio.
    const float minW = static_cast<float>(g.right.first - g.left.second);
    const float maxW = static_cast<float>(g.right.second - g.left.first);
    const float minH = static_cast<float>(g.bottom.first - g.top.second);
    const float maxH = static_cast<float>(g.bottom.second - g.top.first);
    // With a ratio of 2 and both minimums at 52, 52 / 2 = 26 is below 52, so half becomes 52 and
    // the minimum width 104. The test for the minimum height further down is the opposite case, so
    // only one of the two minimums is raised.
    if (minW / a < minH) {
        const float half = minH * a * 0.5f;
        g.right.first = RoundToInt(fcx + half);
        g.left.second = RoundToInt(fcx - half);
    }
    if (maxH < maxW / a) {
        const float half = maxH * a * 0.5f;
        g.right.second = RoundToInt(fcx + half);
        g.left.first = RoundToInt(fcx - half);
    }
    if (minH < minW / a) {
        const float half = minW / a * 0.5f;
        g.bottom.first = RoundToInt(fcy + half);
        g.top.second = RoundToInt(fcy - half);
    }
    // With a ratio of 2 and both maximums at 400, 200 is below 400, so the height is cut to 100 on
    // either side of the centre.
    if (maxW / a < maxH) {
        const float half = maxW / a * 0.5f;
        g.bottom.second = RoundToInt(fcy + half);
        g.top.first = RoundToInt(fcy - half);
    }
    clampAll();
    return g;
}

void CCropFrame::DragEdges(const CCropFrameHandle &handle, const QPoint &p)
{
    const float a = m_Host.AspectRatio();
    const bool fixed = a > 0.0f;
    const int edges = handle.m_iEdges;
    const bool corner = edges != eCROP_EDGE_LEFT && edges != eCROP_EDGE_TOP && edges != eCROP_EDGE_RIGHT &&
                        edges != eCROP_EDGE_BOTTOM;
    // A fixed ratio has no corners to drag.
    if (fixed && corner)
        return;
    // Computed once from the frame before the change and used for every clamp below, including the
    // final one.
    const SRanges g = EdgeRanges();
    const bool centre = m_Host.CenterCrop();
    int l = m_rectFrame.Left(), t = m_rectFrame.Top(), r = m_rectFrame.Right(), b = m_rectFrame.Bottom();
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    if (edges & eCROP_EDGE_LEFT) {
        // In centre mode a frame of 100 to 300 whose left edge is pulled to 120 gets its right
        // edge at 2 * 200 - 120 = 280.
        l = Clamp(p.x(), g.left);
        if (centre)
            r = Clamp(2 * cx - l, g.right);
    }
    if (edges & eCROP_EDGE_TOP) {
        t = Clamp(p.y(), g.top);
        if (centre)
            b = Clamp(2 * cy - t, g.bottom);
    }
    if (edges & eCROP_EDGE_RIGHT) {
        r = Clamp(p.x(), g.right);
        if (centre)
            l = Clamp(2 * cx - r, g.left);
    }
    if (edges & eCROP_EDGE_BOTTOM) {
        b = Clamp(p.y(), g.bottom);
        if (centre)
            t = Clamp(2 * cy - b, g.top);
    }
    if (fixed) {
        // The other extent follows the ratio, centred on the frame's centre;
        // where the room around it or the minimum bites, the dragged edge
        // stops following the pointer.
        const float hmin = static_cast<float>(MinExtent()) * 0.5f;
        const float fcx = static_cast<float>(cx), fcy = static_cast<float>(cy);
        float d = 0.0f;
        if (edges == eCROP_EDGE_LEFT || edges == eCROP_EDGE_RIGHT) {
            // The height grows evenly both ways from the centre, so the nearer image edge sets the
            // limit.
            const int room = std::min(m_rectImage.Bottom() - cy, cy - m_rectImage.Top());
            float half = static_cast<float>(r - l + 1) / (2.0f * a);
            half = ClampToLimits(half, hmin, static_cast<float>(room));
            t = RoundToInt(fcy - half);
            b = RoundToInt(fcy + half);
            // The width that belongs to the height actually reached, counting both edge pixels.
            // Ratio 1, image height 0 to 399, frame 100 to 199 both ways, right edge pulled to
            // 549: half is 225 and is cut to the room of 149, the height becomes 0 to 298, d is
            // 299 and the right edge ends at 399.
            d = static_cast<float>(b - t + 1) * a;
        } else {
            const int room = std::min(m_rectImage.Right() - cx, cx - m_rectImage.Left());
            const float half = ClampToLimits(static_cast<float>(RoundToInt(a * 0.5f * static_cast<float>(b - t + 1))),
                                             hmin, static_cast<float>(room));
            l = RoundToInt(fcx - half);
            r = RoundToInt(fcx + half);
            d = static_cast<float>(r - l + 1) / a;
        }
        // Outside centre mode the edge opposite the dragged one stays put, and the dragged edge
        // alone takes up the corrected extent.
        if (!centre) {
            if (edges == eCROP_EDGE_LEFT)
                l = RoundToInt(static_cast<float>(r) - d);
            else if (edges == eCROP_EDGE_TOP)
                t = RoundToInt(static_cast<float>(b) - d);
            else if (edges == eCROP_EDGE_RIGHT)
                r = RoundToInt(static_cast<float>(l) + d);
            else
                b = RoundToInt(static_cast<float>(t) + d);
        }
    }
    m_rectFrame.SetLeft(Clamp(l, g.left));
    m_rectFrame.SetTop(Clamp(t, g.top));
    m_rectFrame.SetRight(Clamp(r, g.right));
    m_rectFrame.SetBottom(Clamp(b, g.bottom));
}

void CCropFrame::MoveBy(const QPoint &delta)
{
    if (delta.isNull() || !IsValid(m_rectFrame) || !IsPlaced())
        return;
    const int l = m_rectFrame.Left(), t = m_rectFrame.Top(), r = m_rectFrame.Right(), b = m_rectFrame.Bottom();
    const int il = m_rectImage.Left(), it = m_rectImage.Top(), ir = m_rectImage.Right(), ib = m_rectImage.Bottom();
    int nl = l + delta.x(), nr = r + delta.x(), nt = t + delta.y(), nb = b + delta.y();
    if (nl < il) {
        nl = il;
        nr = il + (r - l);
    }
    if (nt < it) {
        nt = it;
        nb = it + (b - t);
    }
    // A frame as large as the image: the right (bottom) side wins.
    if (nr > ir) {
        // An overrun shifts the whole frame back, so its size is kept: 100 to 299 moved by 400 in
        // an image ending at 599 becomes 400 to 599.
        nr = ir;
        nl = ir - (r - l);
    }
    if (nb > ib) {
        nb = ib;
        nt = ib - (b - t);
    }
    m_rectFrame.Set(nl, nt, nr, nb);
}

QPoint CropMoveStep(int index)
{
    if (index < 0 || index > 11)
        return QPoint(0, 0);
    static constexpr int kSteps[3] = {1, 5, 10};
    // Index 6 gives 6 / 4 = 1, a step of 5, and 6 % 4 = 2, upwards: (0, -5). The null step for an
    // index out of range has no effect in MoveBy.
    const int step = kSteps[index / 4];
    switch (index % 4) {
    case 0:
        return QPoint(-step, 0);
    case 1:
        return QPoint(step, 0);
    case 2:
        return QPoint(0, -step);
    default:
        return QPoint(0, step);
    }
}

void CCropFrameHandle::Paint(QPainter &painter) const
{
    if (!m_bVisible || m_iEdges == eCROP_EDGE_MOVE)
        return;
    QVector<QPoint> outline = CropGripOutline(m_iEdges, m_pFrame->HandleUnit());
    if (outline.isEmpty())
        return;
    for (QPoint &p : outline)
        p += m_ptPosition;
    painter.save();
    painter.setPen(QPen(m_bHovered ? QColor(64, 64, 64) : QColor(32, 32, 32), 1, Qt::SolidLine));
    painter.setBrush(m_bHovered ? QColor(255, 255, 255) : QColor(160, 160, 160));
    DrawPolygon(painter, outline.constData(), outline.size());
    painter.restore();
}

void CCropFrame::Paint(QPainter &painter)
{
    painter.save();
    if (IsPlaced()) {
        // 1.
        const int l = m_rectFrame.Left(), t = m_rectFrame.Top(), r = m_rectFrame.Right(), b = m_rectFrame.Bottom();
        painter.setPen(QPen(QColor(static_cast<QRgb>(MP_UI_GetGraphColor(1))), 1, Qt::DashDotLine));
        // The lines start from two opposite corners, so the dash pattern begins there and runs
        // towards the other two.
        painter.drawLine(l, t, r, t);
        painter.drawLine(l, t, l, b);
        painter.drawLine(r, b, r, t);
        painter.drawLine(r, b, l, b);
        // 2.
        PaintHelplines(painter);
        // 3.
        const bool dragging = std::any_of(m_apHandles.begin(), m_apHandles.end(), [](const CCropFrameHandle *h) {
            // One held grip is enough to leave out all of them, so the edges stay uncovered during
            // a drag.
            return h->m_bVisible && h->m_bGrabbed;
        });
        if (!dragging)
            for (const CCropFrameHandle *handle : m_apHandles)
                handle->Paint(painter);
    }
    painter.restore();
}

void CCropFrame::PaintHelplines(QPainter &painter)
{
    const SCropData &data = m_Host.CropData();
    if (data.bCenterMark || data.bCenterCrop)
        PaintCentreMarks(painter);
    // Another type draws no lines of its own, but the centre marks above do not depend on this
    // choice.
    if (data.iHelplineType == 1)
        PaintSectionLines(painter);
    else if (data.iHelplineType == 2)
        PaintGoldenSpiral(painter);
}

void CCropFrame::PaintCentreMarks(QPainter &painter) const
{
    const SCropData &data = m_Host.CropData();
    const SCropCentreMarks marks =
        CropCentreMarks(m_rectFrame.ToQRect(), data.bCenterMark, data.bCenterCrop, data.iHelplineType);
    const QColor shadow{QRgb(kShadowColor)};
    if (marks.bCircle) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        // The wider stroke must come first: 5 under 3 leaves a rim of one pixel on each side,
        // while the reverse order would cover the white circle.
        painter.setPen(QPen(shadow, 5));
        DrawCircle(painter, marks.centre, kCropCentreCircleRadius);
        painter.setPen(QPen(Qt::white, 3));
        DrawCircle(painter, marks.centre, kCropCentreCircleRadius);
        painter.restore();
    }
    if (!marks.diagonals.isEmpty()) {
        // Half transparent, so the diagonals do not cover what the user
        // frames.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(0.5);
        for (const QLineF &line : marks.diagonals) {
            painter.setPen(QPen(shadow, 3));
            painter.drawLine(line);
            painter.setPen(QPen(Qt::white, 1));
            painter.drawLine(line);
        }
        painter.restore();
    }
}

void CCropFrame::PaintSectionLines(QPainter &painter) const
{
    const QVector<QLine> lines = CropSectionLines(m_rectFrame.ToQRect(), m_Host.CropData().fHelplineRatio);
    if (lines.isEmpty())
        return;
    painter.save();
    painter.setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
    for (const QLine &line : lines)
        DrawLineShadowed(painter, line, 1);
    painter.restore();
}

SCropSpiral CCropFrame::UpdateGoldenSpiral()
{
    // Also keeps the height in the division below from being zero. The stored columns and rows
    // stay as they were in this case.
    if (!IsValid(m_rectFrame))
        return SCropSpiral();
    const float x = static_cast<float>(m_rectFrame.Right() - m_rectFrame.Left()) /
                    static_cast<float>(m_rectFrame.Bottom() - m_rectFrame.Top());
    // The previous orientation goes in with the ratio and the result is kept for the next call, so
    // the order of calls can matter.
    m_iSpiralOrientation = NextSpiralOrientation(m_iSpiralOrientation, x);
    const SCropData &data = m_Host.CropData();
    SCropSpiral spiral = BuildCropSpiral(m_rectFrame.ToQRect(), data.fHelplineRatio, data.bHelplineFlipX,
                                         data.bHelplineFlipY, m_iSpiralOrientation);
    m_vecSpiralColumns = spiral.columns;
    m_vecSpiralRows = spiral.rows;
    return spiral;
}

void CCropFrame::PaintGoldenSpiral(QPainter &painter)
{
    // Rebuilt at each paint to fit the current frame. It updates members, which is why the paint
    // path down to here is not const.
    const SCropSpiral spiral = UpdateGoldenSpiral();
    painter.save();
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    for (const QLine &line : spiral.lines)
        painter.drawLine(line);
    painter.setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
    for (const SCropSpiralArc &arc : spiral.arcs)
        DrawArcShadowed(painter, arc.box, arc.iStart, arc.iSpan, 1);
    painter.restore();
}
