#include "gui/toolkit/ClampedTypes.h"

void SClampedFloat::SetLimits(float first, float second)
{
    m_fMin = first;
    m_fMax = second;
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
