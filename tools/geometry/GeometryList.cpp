/*
 * Runs the editing operations on a fixed array of shapes and passes loading, storing, preview data
 * and mouse events on to each of them. No selected index is stored: it is found by scanning the
 * shapes' states, so an operation has to read it before SetAllIdle wipes it. Operations that leave
 * a shape to select end in MakeSelected, which selects that one and signals from it. They do not
 * touch a picker themselves; the caller stores the outcome through StoreToPicker.
 */
#include "tools/geometry/GeometryList.h"

#include <algorithm>
#include <cstdint>

CGeometryList::CGeometryList()
{
    for (int i = 0; i < kShapes; ++i)
        m_aShapes[static_cast<size_t>(i)] = std::make_unique<CGeometry>(this, i);
}

CGeometryList::~CGeometryList() = default;

void CGeometryList::SetSurfaceRects(const QRect &image, const QSize &contents)
{
    m_ImageRect.SetHorizontalLimits({image.left(), image.right()});
    m_ImageRect.SetVerticalLimits({image.top(), image.bottom()});
    m_ImageRect.Clamp();

    // The frame's limits are opened to the whole surface first, because the last refresh narrowed
    // them to its own edges and a larger image would be held to the old frame. Both ends are
    // inclusive, hence the minus one: a surface 800 pixels wide ends at 799.
    m_FrameRect.SetHorizontalLimits({0, contents.width() - 1});
    m_FrameRect.SetVerticalLimits({0, contents.height() - 1});
    // An image from 6 to 793 on that surface gives a frame from 0 to 799; one starting at 3 would
    // ask for -3 and is held at 0.
    m_FrameRect.Set(image.left() - kFrameMargin, image.top() - kFrameMargin, image.right() + kFrameMargin,
                    image.bottom() + kFrameMargin);
    m_FrameRect.LimitToEdges();
}

bool CGeometryList::IsInFrame(const QPoint &point) const
{
    const SClampedRect &f = m_FrameRect;
    if (f.Right() < f.Left() || f.Bottom() < f.Top())
        return false;
    return point.x() >= f.Left() && point.x() <= f.Right() && point.y() >= f.Top() && point.y() <= f.Bottom();
}

void CGeometryList::ResetAll()
{
    m_ImageRect = SClampedRect();
    m_FrameRect = SClampedRect();
    for (auto &shape : m_aShapes)
        shape->Reset();
}

void CGeometryList::LoadFromPicker(const HDRPositionPicker *picker)
{
    for (auto &shape : m_aShapes)
        shape->LoadFromPicker(picker);
}

void CGeometryList::StoreToPicker(HDRPositionPicker *picker) const
{
    for (const auto &shape : m_aShapes)
        shape->StoreToPicker(picker);
}

void CGeometryList::WriteToSetBuffer(float *buffer) const
{
    if (!buffer)
        return;
    // Cleared first because a shape that the preview does not show leaves its floats alone, and
    // the values of an earlier refresh would otherwise stay in its place.
    std::fill(buffer, buffer + kShapes * kGeometrySetFloats, 0.0f);
    for (const auto &shape : m_aShapes)
        shape->WriteToSetBuffer(buffer);
}

void CGeometryList::PlaceHandles()
{
    for (auto &shape : m_aShapes)
        shape->PlaceHandles();
}

int CGeometryList::CountUsed() const
{
    return static_cast<int>(
        std::count_if(m_aShapes.begin(), m_aShapes.end(), [](const auto &shape) { return shape->IsUsed(); }));
}

int CGeometryList::SelectedIndex() const
{
    for (int i = 0; i < kShapes; ++i)
    {
        if (Shape(i).State() >= eGEOMETRY_SELECTED)
            return i;
    }
    return -1;
}

int CGeometryList::FirstEmpty() const
{
    for (int i = 0; i < kShapes; ++i)
    {
        if (!Shape(i).IsUsed())
            return i;
    }
    return -1;
}

int CGeometryList::LastUsed() const
{
    for (int i = kShapes - 1; i >= 0; --i)
    {
        if (Shape(i).IsUsed())
            return i;
    }
    return -1;
}

void CGeometryList::SetAllIdle()
{
    for (auto &shape : m_aShapes)
        shape->SetState(eGEOMETRY_IDLE);
}

void CGeometryList::MakeSelected(int index)
{
    SetAllIdle();
    CGeometry &shape = Shape(index);
    shape.SetState(eGEOMETRY_SELECTED);
    // Emitted after the state is set, since the window's handler looks the selection up again with
    // SelectedIndex to load the sliders.
    emit shape.SigSelectionChanged();
}

void CGeometryList::AddGeometry(bool positive)
{
    const int slot = FirstEmpty();
    if (slot < 0)
        return;
    SetAllIdle();
    Shape(slot).InitNew(positive);
    MakeSelected(slot);
}

void CGeometryList::SelectGeometry(unsigned index)
{
    if (index >= static_cast<unsigned>(kShapes) || !Shape(static_cast<int>(index)).IsUsed())
        return;
    MakeSelected(static_cast<int>(index));
}

void CGeometryList::SelectOther(bool next)
{
    const int last = LastUsed();
    if (last < 0)
        return;
    // Unsigned arithmetic does the wrapping: with nothing selected (all bits
    // set) next gives 0 and previous a value past the end; before slot 0
    // previous also lands past the end.
    const int selected = SelectedIndex();
    const uint32_t s = selected < 0 ? UINT32_MAX : static_cast<uint32_t>(selected);
    const uint32_t candidate = next ? s + 1u : s - 1u;
    const uint32_t lastUsed = static_cast<uint32_t>(last);
    // With slots 0 to 4 used, next from 4 gives 5, which lies past the end and wraps to 0;
    // previous from 0 wraps to 4.
    const uint32_t target = candidate <= lastUsed ? candidate : (next ? 0u : lastUsed);
    SelectGeometry(target);
}

void CGeometryList::DuplicateSelected()
{
    const int source = SelectedIndex();
    const int slot = FirstEmpty();
    if (source < 0 || slot < 0)
        return;
    // Both indices are taken above because from here on no shape counts as selected.
    SetAllIdle();
    CGeometry &copy = Shape(slot);
    copy.CopyFrom(Shape(source));
    // The copy appears in the middle of the image, where it is easy to find.
    copy.Set().m_CenterX.Set(0.5f);
    copy.Set().m_CenterY.Set(0.5f);
    MakeSelected(slot);
}

void CGeometryList::DeleteSelected()
{
    const int selected = SelectedIndex();
    if (selected < 0)
        return;
    SetAllIdle();
    // Move the later shapes down one slot, so the used slots stay packed.
    for (int k = selected; k < kShapes; ++k)
    {
        Shape(k).Reset();
        if (k < kShapes - 1)
            Shape(k).Set().Assign(Shape(k + 1).Set());
    }
    // With slots 0 to 4 used and 1 deleted, 2 to 4 move to 1 to 3 and slot 3 is selected. The
    // selection goes to the last used shape whichever one was deleted.
    const int last = LastUsed();
    if (last >= 0)
        MakeSelected(last);
}

void CGeometryList::InvertGeometry(unsigned index)
{
    if (index >= static_cast<unsigned>(kShapes) || !Shape(static_cast<int>(index)).IsUsed())
        return;
    SGeometrySet &set = Shape(static_cast<int>(index)).Set();
    // The check above matters here: an empty shape has kind 0 and would come out of this line as a
    // positive one.
    set.m_iKind = set.m_iKind == eGEOMETRY_POSITIVE ? eGEOMETRY_NEGATIVE : eGEOMETRY_POSITIVE;
}

SGeometrySet CGeometryList::SelectedSet() const
{
    const int selected = SelectedIndex();
    if (selected < 0)
    {
        SGeometrySet cleared;
        cleared.Clear();
        return cleared;
    }
    return Shape(selected).Set();
}

void CGeometryList::MousePress(const QPoint &position, Qt::MouseButton button)
{
    for (auto &shape : m_aShapes)
        shape->MousePress(position, button);
}

void CGeometryList::MouseMove(const QPoint &position, Qt::MouseButtons buttons)
{
    for (auto &shape : m_aShapes)
        shape->MouseMove(position, buttons);
}

void CGeometryList::MouseRelease(const QPoint &position, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    for (auto &shape : m_aShapes)
        shape->MouseRelease(position, button, buttons);
}

void CGeometryList::ClearHandleHover()
{
    for (auto &shape : m_aShapes)
    {
        for (SGeometryHandle &handle : shape->Handles())
            handle.m_bHovered = false;
    }
}
