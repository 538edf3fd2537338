/*
 * Implements numbers, points and rectangles that carry their own limits; the compound types pass
 * each coordinate down to its single clamped value.
 */
#include "gui/toolkit/ClampedTypes.h"

#include "gui/toolkit/GeometryHelpers.h"

#include <algorithm>

void SClampedFloat::SetLimits(float first, float second)
{
    m_fMin = first;
    m_fMax = second;
    // Sends the stored value through Set again, so the new limits apply to it at once.
    Set(m_fValue);
}

void SClampedPointF::Set(float x, float y)
{
    m_X.Set(x);
    m_Y.Set(y);
}

void SClampedRectF::Set(float left, float top, float right, float bottom)
{
    m_TopLeft.Set(left, top);
    m_BottomRight.Set(right, bottom);
}

void SClampedInt::SetLimits(int first, int second)
{
    m_iFirst = first;
    m_iSecond = second;
    Set(m_iValue);
}

void SClampedRect::Set(int left, int top, int right, int bottom)
{
    SetLeft(left);
    SetTop(top);
    SetRight(right);
    SetBottom(bottom);
}

void SClampedRect::SetHorizontalLimits(const std::pair<int, int> &limits)
{
    m_TopLeft.m_X.SetLimits(limits.first, limits.second);
    m_BottomRight.m_X.SetLimits(limits.first, limits.second);
}

void SClampedRect::SetVerticalLimits(const std::pair<int, int> &limits)
{
    m_TopLeft.m_Y.SetLimits(limits.first, limits.second);
    m_BottomRight.m_Y.SetLimits(limits.first, limits.second);
}

// Moves the edges out to the limits instead of merely keeping them inside: with limits 0..100,
// edges 20..60 become 0..100.
void SClampedRect::Clamp()
{
    SetLeft(m_TopLeft.m_X.m_iFirst);
    SetTop(m_TopLeft.m_Y.m_iFirst);
    SetRight(m_BottomRight.m_X.m_iSecond);
    SetBottom(m_BottomRight.m_Y.m_iSecond);
}

void SClampedRect::LimitToEdges()
{
    // All four edges are read before the limits change, because setting limits also sets the
    // values again.
    const int left = Left();
    const int top = Top();
    const int right = Right();
    const int bottom = Bottom();
    SetHorizontalLimits({left, right});
    SetVerticalLimits({top, bottom});
}

SClampedRect SClampedRect::FromRelative(const SClampedRect &parent, const SClampedRectF &relative)
{
    SClampedRect rect;
    rect.SetHorizontalLimits({parent.m_TopLeft.m_X.m_iFirst, parent.m_TopLeft.m_X.m_iSecond});
    rect.SetVerticalLimits({parent.m_TopLeft.m_Y.m_iFirst, parent.m_TopLeft.m_Y.m_iSecond});
    // Single precision, as every caller's relative rectangle is.
    const float pw = static_cast<float>(std::max(0, parent.Right() - parent.Left()));
    // An inverted parent counts as having no extent, so the edges fall on its left or top.
    const float ph = static_cast<float>(std::max(0, parent.Bottom() - parent.Top()));
    // The limits are already in place here, so they apply to these edges. For a parent from 100 to
    // 300, relative edges 0.25 and 0.75 give 150 and 250.
    rect.Set(parent.Left() + RoundToInt(pw * relative.Left()), parent.Top() + RoundToInt(ph * relative.Top()),
             parent.Left() + RoundToInt(pw * relative.Right()), parent.Top() + RoundToInt(ph * relative.Bottom()));
    return rect;
}
