// The RAW preview's two picks: a click hands the colour under it to the
// white-balance picker; a line drawn along an edge that should be level or
// plumb becomes a rotation value. Both hold the dialog's input lock with the
// image as the only receiver of the mouse, and Escape (the controls panel's
// abort) ends them.
#include "raw/RawModuleImage.h"

#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/OpacitySlider.h"
#include "raw/RawModule.h"
#include "raw/RawModuleControl.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleCustomControls.h"

#include <QApplication>
#include <QCursor>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

SRawModuleRotation CalcRotate(float angle, int start)
{
    const float a = angle;
    const int quadrant = a < 90.0f ? 1 : a < 180.0f ? 2 : a < 270.0f ? 3 : 4;
    SRawModuleRotation result;
    const float c = float(start) / 60.0f + a;
    result.iAxis = c < 45.0f ? 0 : c < 135.0f ? 1 : c < 225.0f ? 2 : c < 315.0f ? 3 : 0;
    // The turn to the nearest multiple of 90 degrees, -45 < d <= 45.
    float d = 0.0f;
    switch (quadrant) {
    case 1:
        d = a < 45.0f ? -a : 90.0f - a;
        break;
    case 2:
        d = a < 135.0f ? 90.0f - a : 180.0f - a;
        break;
    case 3:
        d = a < 225.0f ? 180.0f - a : 270.0f - a;
        break;
    default:
        d = a < 315.0f ? 270.0f - a : 360.0f - a;
        break;
    }
    result.iValue = start - RoundToInt(d * 60.0f);
    return result;
}

void CRawModuleImage::LockForPick()
{
    // The lock is ours to end only when we took it.
    m_bHoldsLock = m_pRawModule && m_pRawModule->LockInput(this);
}

void CRawModuleImage::UnlockAfterPick()
{
    if (!m_bHoldsLock)
        return;
    m_bHoldsLock = false;
    if (m_pRawModule)
        m_pRawModule->UnlockInput();
}

void CRawModuleImage::UpdateWidgetUnderCursor()
{
    if (QWidget *widget = QApplication::widgetAt(QCursor::pos()))
        widget->update();
}

// --- Colour pick ----------------------------------------------------------

void CRawModuleImage::OnPickColor(bool pick)
{
    std::printf("CRawModuleImage::OnPickColor: %d\n", pick ? 1 : 0);
    if (pick) {
        if (m_eMode != eMODE_NORMAL)
            return;
        m_eMode = eMODE_PICKCOLOR;
        LockForPick();
    } else {
        if (m_eMode != eMODE_PICKCOLOR)
            return;
        StopPickingColor();
        UpdateWidgetUnderCursor();
    }
}

void CRawModuleImage::StopPickingColor()
{
    m_eMode = eMODE_NORMAL;
    UnlockAfterPick();
}

void CRawModuleImage::PickColor(const QPointF &position)
{
    QColor color;
    if (!GetPixelColor(position, color))
        return;
    // The controls end the pick on the first, then take the colour.
    emit SigPickColor(false);
    emit SigSetColor(color);
}

// --- Rotation pick --------------------------------------------------------

void CRawModuleImage::OnPickRotate(bool pick)
{
    std::printf("CRawModuleImage::OnPickRotate: %d\n", pick ? 1 : 0);
    if (pick) {
        if (m_eMode == eMODE_NORMAL)
            StartPickingRotate();
    } else {
        if (m_eMode != eMODE_PICKROTATE)
            return;
        StopPickingRotate();
        UpdateWidgetUnderCursor();
    }
}

void CRawModuleImage::StartPickingRotate()
{
    m_iRotateStart = 0;
    m_iRotateNew = 0;
    m_iRotateMax = 0;
    m_iRotateAxis = 0;
    m_bRotateInBounds = false;
    m_iRotateStep = 1;
    m_eMode = eMODE_PICKROTATE;
    m_lnRotate = QLineF();
    LockForPick();
    // Without the slider both stay 0: only a line that needs no turn is in
    // bounds.
    CRawModuleControls *controls = m_pRawModule ? m_pRawModule->Controls() : nullptr;
    if (auto *slider = controls ? dynamic_cast<CRawModuleSlider *>(controls->FindControl(eITEM_ROTATE)) : nullptr) {
        m_iRotateStart = slider->GetValue();
        m_iRotateMax = std::min(std::abs(slider->Slider()->minimum()), std::abs(slider->Slider()->maximum()));
        std::printf("CRawModuleImage::StartPickingRotate() -> Max rotate: +-%d\n", m_iRotateMax);
    }
}

void CRawModuleImage::StopPickingRotate()
{
    m_iRotateStep = 0;
    m_eMode = eMODE_NORMAL;
    UnlockAfterPick();
}

void CRawModuleImage::PickRotate(const QPoint &point)
{
    const QPixmap shown = pixmap();
    if (!IsValidPixmap(&shown) || shown.width() < 1 || shown.height() < 1) {
        emit SigPickRotate(false);
        return;
    }
    if (m_iRotateStep == 1) {
        // The press anchors the line.
        m_iRotateStep = 2;
        m_lnRotate = QLineF(point, point);
        return;
    }
    if (m_iRotateStep == 2) {
        m_iRotateStep = 0;
        if (m_bRotateInBounds)
            emit SigSetRotate(m_iRotateNew);
        else
            std::printf("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds.\n");
    }
    emit SigPickRotate(false);
}

void CRawModuleImage::UpdateRotate()
{
    const SRawModuleRotation rotation = CalcRotate(float(m_lnRotate.angle()), m_iRotateStart);
    m_iRotateNew = rotation.iValue;
    m_iRotateAxis = rotation.iAxis;
    m_bRotateInBounds = std::abs(m_iRotateNew) <= m_iRotateMax;
}

void CRawModuleImage::OnAbort()
{
    std::printf("CRawModuleImage::OnAbort - m_eMode: %d\n", int(m_eMode));
    if (m_eMode == eMODE_PICKCOLOR)
        emit SigPickColor(false);
    else if (m_eMode == eMODE_PICKROTATE)
        emit SigPickRotate(false);
}
