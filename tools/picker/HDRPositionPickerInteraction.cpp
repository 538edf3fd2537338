// What the user does with a picker: hovering and dragging handles in the
// picture (kept apart where the kind needs it), typing into the spin boxes,
// and picking a position or a colour from the central view's picture.
#include "tools/picker/HDRPositionPicker.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace
{
// Handles of a line or triangle, and neighbouring curve points, never come
// closer than this (fractions of the picture).
constexpr float kPickerHandleGap = 0.05f;

// The picker whose pick from the view runs; null while none runs.
HDRPositionPicker *g_pPickingPositionPicker = nullptr;

// Handles the hover test looks at, by kind.
int PickerInteractionHandleCount(int type)
{
    switch (type)
    {
    case ePickerPosition:
    case ePickerColor:
        return 1;
    case ePickerLine:
        return 2;
    case ePickerTriangle:
        return 3;
    case ePickerSpline:
        return 6;
    case ePickerGeometry:
        return kPickerPoints;
    default:
        return 0;
    }
}

bool PickerInteractionTooClose(float x, float y, const SPickerPoint &other)
{
    return std::hypot(x - other.x, y - other.y) <= kPickerHandleGap;
}
} // namespace

HDRPositionPicker::~HDRPositionPicker()
{
    // The application's pick filter holds this picker as its receiver.
    if (g_pPickingPositionPicker == this)
    {
        CGlobalState::Remove();
        g_pPickingPositionPicker = nullptr;
        g_iPositionPickerPickMode = -1;
    }
}

SPickerPoint HDRPositionPicker::ConstrainPoint(float x, float y, int index) const
{
    SPickerPoint point{x, y};
    switch (m_iType)
    {
    case ePickerColor:
    {
        // Onto the wheel's rim in the pointer's direction.
        const float dx = x - 0.5f;
        const float dy = y - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > 0.5f)
            point = {0.5f + 0.5f * dx / d, 0.5f + 0.5f * dy / d};
        break;
    }
    case ePickerLine:
    case ePickerTriangle:
    {
        const int handles = m_iType == ePickerLine ? 2 : 3;
        if (index < 0 || index >= handles)
            break;
        for (int other = 0; other < handles; ++other)
        {
            if (other != index && PickerInteractionTooClose(x, y, m_aPoints[other]))
                return m_aPoints[index];
        }
        break;
    }
    case ePickerSpline:
    {
        if (index < 0 || index >= 6)
            break;
        const float oldX = m_aPoints[index].x;
        if (index > 0 && point.x < m_aPoints[index - 1].x + kPickerHandleGap)
            point.x = oldX;
        if (index < 5 && point.x > m_aPoints[index + 1].x - kPickerHandleGap)
            point.x = oldX;
        // The curve always spans the whole input range.
        if (index == 0)
            point.x = 0.0f;
        if (index == 5)
            point.x = 1.0f;
        break;
    }
    default:
        break;
    }
    return point;
}

void HDRPositionPicker::MovePoint(float x, float y, int index)
{
    const SPickerPoint point = ConstrainPoint(x, y, index);
    SetPoint(point.x, point.y, static_cast<unsigned>(std::max(0, index)));
    UpdatePreview();
}

int HDRPositionPicker::HitHandle(float x, float y) const
{
    if (!m_pPickerLabel || m_pPickerLabel->width() <= 0 || m_pPickerLabel->height() <= 0)
        return -1;
    const float r = static_cast<float>(MP_UI_GetPickerHandleSize());
    const float rx = 2.0f * r / static_cast<float>(m_pPickerLabel->width());
    const float ry = 2.0f * r / static_cast<float>(m_pPickerLabel->height());
    const int count = PickerInteractionHandleCount(m_iType);
    for (int i = 0; i < count; ++i)
    {
        const float px = m_aPoints[i].x;
        // Curves are drawn with output 0 at the bottom.
        const float py = m_iType == ePickerSpline ? 1.0f - m_aPoints[i].y : m_aPoints[i].y;
        if (px - rx < x && x < px + rx && py - ry < y && y < py + ry)
            return i;
    }
    return -1;
}

void HDRPositionPicker::mouseMove(float x, float y)
{
    m_iSelectedPoint = HitHandle(x, y);
    if (m_iSelectedPoint >= 0 && m_pPickerLabel)
        m_pPickerLabel->unsetCursor();
}

void HDRPositionPicker::mousePress(float x, float y)
{
    if (m_iType != ePickerPosition && m_iType != ePickerColor)
        return;
    MovePoint(x, y, 0);
    mouseMove(x, y);
    // A colour follows the pointer from the press on, wherever it was.
    if (m_iType == ePickerColor)
        m_iSelectedPoint = 0;
}

void HDRPositionPicker::mouseDrag(float x, float y)
{
    if (m_iSelectedPoint < 0)
        return;
    if (m_iType == ePickerSpline)
        y = 1.0f - y;
    const SPickerPoint before = m_aPoints[m_iSelectedPoint];
    MovePoint(x, y, m_iSelectedPoint);
    if (m_iType == ePickerSpline && (x != before.x || y != before.y))
        ShowCustomPreset();
}

void HDRPositionPicker::mouseRelease(float, float)
{
    if (m_iSelectedPoint >= 0)
        emit valueUpdated();
}

void HDRPositionPicker::spinboxEditingFinished()
{
    const QObject *source = sender();
    if (m_iType == ePickerPosition)
    {
        const auto fraction = [](const QSpinBox *box) {
            return box->maximum() > 0 ? static_cast<float>(box->value()) / static_cast<float>(box->maximum()) : 0.0f;
        };
        if (source && source == m_apSpinBoxes[0])
        {
            const SPickerPoint point = ConstrainPoint(fraction(m_apSpinBoxes[0]), m_aPoints[0].y, 0);
            SetPoint(point.x, point.y, 0);
            UpdatePreview();
        }
        else if (source && source == m_apSpinBoxes[1])
        {
            MovePoint(m_aPoints[0].x, fraction(m_apSpinBoxes[1]), 0);
        }
        emit valueUpdated();
    }
    else if (m_iType == ePickerColor)
    {
        if (source && (source == m_apSpinBoxes[0] || source == m_apSpinBoxes[1] || source == m_apSpinBoxes[2]))
        {
            SetColorRGB(m_apSpinBoxes[0]->value(), m_apSpinBoxes[1]->value(), m_apSpinBoxes[2]->value());
            UpdatePreview();
        }
        emit valueUpdated();
    }
}

void HDRPositionPicker::ShowColorInSpinBoxes(int red, int green, int blue)
{
    if (!m_apSpinBoxes[0] || m_iType != ePickerColor)
        return;
    const int levels[3] = {red, green, blue};
    for (int k = 0; k < 3; ++k)
    {
        const QSignalBlocker quiet(m_apSpinBoxes[k]);
        m_apSpinBoxes[k]->setValue(levels[k]);
    }
}

void HDRPositionPicker::ShowPositionInSpinBoxes()
{
    if (!m_apSpinBoxes[0] || m_iType != ePickerPosition)
        return;
    for (int k = 0; k < 2; ++k)
    {
        GUI::CSpinBox *box = m_apSpinBoxes[k];
        const float value = k == 0 ? m_aPoints[0].x : m_aPoints[0].y;
        // x = 1 gives one past the maximum, which the box shows as its
        // maximum.
        const double shown = std::floor(static_cast<double>(box->maximum() + 1) * static_cast<double>(value));
        const QSignalBlocker quiet(box);
        box->setValue(static_cast<int>(std::clamp(shown, -1.0e9, 1.0e9)));
    }
}

void HDRPositionPicker::pipetteButtonClicked()
{
    if (!m_pPipetteButton)
        return;
    if (m_bPipetteUnderMouse)
    {
        // This click ended the pick; it must not start the next one.
        m_bPipetteUnderMouse = false;
        m_pPipetteButton->setChecked(false);
        return;
    }
    if (m_pPipetteButton->isChecked())
        CGlobalState::Begin(this);
}

void HDRPositionPicker::OnPositionButtonClicked()
{
    if (!m_pPositionButton)
        return;
    if (m_bPositionUnderMouse)
    {
        m_bPositionUnderMouse = false;
        m_pPositionButton->setChecked(false);
        return;
    }
    if (m_pPositionButton->isChecked())
        CGlobalState::Begin(this);
}

void HDRPositionPicker::BeginGlobalState()
{
    // A pick of another picker that the new one replaced ended unseen: its
    // cursor and buttons go back now.
    if (g_pPickingPositionPicker && g_pPickingPositionPicker != this)
        g_pPickingPositionPicker->EndGlobalState();
    g_pPickingPositionPicker = this;
    m_bPickPressed = false;
    m_pPickEndTarget = nullptr;
    if (m_pPipetteButton && m_pPipetteButton->isChecked())
    {
        m_PickCursor.Set(MainWindowServices::Get().pipetteCursor());
        g_iPositionPickerPickMode = 4;
    }
    else if (m_pPositionButton && m_pPositionButton->isChecked())
    {
        m_PickCursor.Set(MainWindowServices::Get().crossCursor());
        g_iPositionPickerPickMode = 0;
    }
}

void HDRPositionPicker::EndGlobalState()
{
    // A click on a pick button reaches it after the pick ended: the button
    // is under the mouse when that press ended the pick.
    const auto underMouse = [this](const QWidget *button) {
        return button && (button->underMouse() || m_pPickEndTarget == button);
    };
    m_bPipetteUnderMouse = underMouse(m_pPipetteButton);
    m_bPositionUnderMouse = underMouse(m_pPositionButton);
    m_pPickEndTarget = nullptr;
    for (GUI::CPushButton *button : {m_pPipetteButton, m_pPositionButton})
    {
        if (button)
            button->setChecked(false);
    }
    g_iPositionPickerPickMode = -1;
    m_PickCursor.Restore();
    if (g_pPickingPositionPicker == this)
        g_pPickingPositionPicker = nullptr;
}

bool HDRPositionPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (!event)
        return true;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        QLabel *view = PositionPickerViewLabel();
        if (mouse->button() == Qt::LeftButton && view && watched == view)
        {
            m_bPickPressed = true;
            if (m_iType == ePickerColor)
                PickColorAt(*view, mouse->position().toPoint());
            else if (m_iType == ePickerPosition)
                PickPositionAt(*view, mouse->position());
            return false;
        }
        m_pPickEndTarget = watched;
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_bPickPressed)
        {
            m_bPickPressed = false;
            return false;
        }
        return true;
    default:
        return true;
    }
}

void HDRPositionPicker::PickColorAt(const QLabel &view, const QPoint &position)
{
    const QPixmap picture = view.pixmap();
    if (picture.isNull() || view.width() <= 0)
        return;
    // The label shows the picture scaled to its width. A label taller (or
    // wider) than its picture would put the pixel outside it, so the pixel
    // is kept inside the picture.
    const double scale = static_cast<double>(picture.width()) / static_cast<double>(view.width());
    const int x = std::clamp(static_cast<int>(std::floor(position.x() * scale)), 0, picture.width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(position.y() * scale)), 0, picture.height() - 1);
    const QRgb pixel = picture.copy(x, y, 1, 1).toImage().pixel(0, 0);
    SetColorRGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
    UpdatePreview();
    emit valueUpdated();
}

void HDRPositionPicker::PickPositionAt(const QLabel &view, const QPointF &position)
{
    const float w = static_cast<float>(view.width());
    const float h = static_cast<float>(view.height());
    if (w <= 0.0f || h <= 0.0f)
        return;
    MovePoint(MP_ClampF(static_cast<float>(position.x()) / w, 0.0f, 1.0f),
              MP_ClampF(static_cast<float>(position.y()) / h, 0.0f, 1.0f), 0);
    emit valueUpdated();
}
