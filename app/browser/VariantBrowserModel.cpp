/*
 * Holds the variant slots and the view's zoom and pan, and turns them into a list of tiles for
 * each frame. User actions change targets, slot states or indices; Animate then moves the shown
 * zoom and pan toward the targets, while LayoutFrame fades the states and places the tiles.
 * LayoutFrame also stores the hovered slot, the pan margins and the maximum zoom, so clicks,
 * deletions and steps work on the frame laid out last. SetVariant alone shows nothing:
 * SetVariantCount gives the slots their cells.
 */
#include "app/browser/VariantBrowserModel.h"

#include <algorithm>
#include <cmath>

namespace
{
// Largest side we build an image of; anything larger is a broken slot, drawn
// as a placeholder.
constexpr int kMaxImageSide = 32767;

bool HasImage(const SVariantSlot &slot)
{
    return slot.data && slot.width > 0 && slot.height > 0 && slot.width <= kMaxImageSide &&
           slot.height <= kMaxImageSide;
}

// 25 itself counts as marked because marked slots settle there; exactly 100 is shown.
bool IsMarked(float state) { return state >= 25.0f && state < CVariantBrowserModel::kShown; }
} // namespace

CVariantBrowserModel::CVariantBrowserModel() = default;

void CVariantBrowserModel::SetVariant(const uint8_t *data, int index, int width, int height)
{
    if (!data || index < 0 || index >= kSlotCount)
        return;
    SVariantSlot &slot = m_Slots[index];
    slot.data = data;
    slot.width = width;
    slot.height = height;
    // New pixels start small and grow in again; the state stays as it was until SetVariantCount.
    slot.grow = 0.05f;
}

void CVariantBrowserModel::SetVariantCount(int n)
{
    m_iCount = std::clamp(n, 0, kSlotCount);
    for (int i = 0; i < kSlotCount; ++i)
        m_Slots[i].state = i < m_iCount ? kShown : kEmpty;
}

void CVariantBrowserModel::ForgetPixels()
{
    for (SVariantSlot &slot : m_Slots)
        slot.data = nullptr;
}

// Sets current values and targets alike, so a show opens without a glide. Selection and slot
// states are kept, which lets the caller preselect a slot beforehand.
void CVariantBrowserModel::ResetForShow()
{
    m_iHovered = -1;
    m_iResult = kResultNone;
    m_fMaxZoom = 2.2f;
    m_fTargetZoom = m_fZoom = 1.0f;
    m_fTargetX = m_fX = 0.5f;
    m_fTargetY = m_fY = 0.5f;
}

// Moves a share of the remaining distance, so motion slows near the target. At 16.66 ms zoom
// covers about 8 % per step; at 100 ms, the longest interval from RoundSyncTime, pan covers 80 %,
// still short of overshooting.
void CVariantBrowserModel::Animate()
{
    m_fZoom += (m_fTargetZoom - m_fZoom) * m_fSyncTime * 0.005f;
    m_fX += (m_fTargetX - m_fX) * m_fSyncTime * 0.008f;
    m_fY += (m_fTargetY - m_fY) * m_fSyncTime * 0.008f;
}

// Ignores the fade state, so compressing the first picture does not switch the grid's orientation.
bool CVariantBrowserModel::Portrait() const
{
    for (int i = 0; i < m_iCount; ++i)
        if (m_Slots[i].data)
            return m_Slots[i].width < m_Slots[i].height;
    return false;
}

int CVariantBrowserModel::VisibleCount() const
{
    int visible = 0;
    for (int i = 0; i < m_iCount; ++i)
        visible += m_Slots[i].state > kEmpty ? 1 : 0;
    return visible;
}

bool CVariantBrowserModel::CanCompress() const
{
    for (int i = 0; i < m_iCount; ++i)
        if (IsMarked(m_Slots[i].state))
            return true;
    return false;
}

void CVariantBrowserModel::StepState(SVariantSlot &slot) const
{
    // Marked slots ease toward 25, compressed ones toward 0; both by a tenth
    // of the remaining distance per frame.
    if (IsMarked(slot.state))
        slot.state -= (slot.state - 25.0f) * 0.1f;
    // From 24.999 this takes 38 frames to fall to 0.5 or less; the slot then loses its cell and
    // the grid closes up.
    if (slot.state < 25.0f)
        slot.state -= slot.state * 0.1f;
}

std::vector<SVariantTile> CVariantBrowserModel::LayoutFrame(int viewWidth, int viewHeight, int mouseX, int mouseY)
{
    // Grid and pan limits from the slots that still take a cell.
    m_Grid = VariantGridFor(VisibleCount(), Portrait());
    // Half a cell: the pan limits then lie on the centres of the outermost cells. With one column
    // both limits are 0.5, so the view cannot pan sideways.
    m_fMarginX = 0.5f / std::max(1, m_Grid.columns);
    m_fMarginY = 0.5f / std::max(1, m_Grid.rows);

    std::vector<SVariantTile> tiles;
    int hovered = -1;
    // Kept across the loop, so a placeholder takes the size of the last picture before it.
    int tileWidth = 0, tileHeight = 0;
    int cell = 0;
    for (int i = 0; i < m_iCount; ++i)
    {
        SVariantSlot &slot = m_Slots[i];
        if (slot.state <= kEmpty)
            continue;
        StepState(slot);

        const int column = cell % m_Grid.columns;
        const int row = cell / m_Grid.columns;
        ++cell;
        SVariantTile tile;
        tile.slot = i;
        // Zoom scales around the middle of the view. In 800 pixels with 4 columns, centred, column
        // 0 lies at 100 for zoom 1 and at -200 for zoom 2.
        tile.centreX = (((column + 0.5f) / m_Grid.columns - (1.0f - m_fX)) * m_fZoom + 0.5f) * viewWidth;
        tile.centreY = (((row + 0.5f) / m_Grid.rows - (1.0f - m_fY)) * m_fZoom + 0.5f) * viewHeight;

        if (HasImage(slot))
        {
            const int cellWidth = viewWidth / m_Grid.columns;
            const int cellHeight = viewHeight / m_Grid.rows;
            // A 400 x 300 picture in a 200 x 200 cell gives fit 0.5: scale 0.475 at zoom 1, and
            // full size at the maximum zoom of about 2.1. The last picture in the loop sets that
            // maximum.
            const float fit = std::min(float(cellWidth) / slot.width, float(cellHeight) / slot.height);
            // The view never scales a tile above 1:1.
            m_fMaxZoom = 1.0f / fit / 0.95f;
            const float scale = std::clamp(fit * 0.95f * m_fZoom, 0.0f, 1.0f);
            // Earlier slots grow in faster.
            const float order = std::pow(float(m_iCount - i) / m_iCount, 0.2f);
            slot.grow = std::clamp(slot.grow + order * m_fSyncTime * 0.002f, 0.05f, 1.0f);
            tileWidth = int(scale * slot.grow * slot.width);
            tileHeight = int(scale * slot.grow * slot.height);
            tile.underMouse = mouseX >= int(tile.centreX - tileWidth / 2.0f) && mouseX < tile.centreX + tileWidth / 2.0f &&
                              mouseY >= int(tile.centreY - tileHeight / 2.0f) && mouseY < tile.centreY + tileHeight / 2.0f;
            if (tile.underMouse)
                hovered = i;
        }
        else
        {
            tile.placeholder = true;
        }
        tile.width = tileWidth;
        tile.height = tileHeight;
        tile.left = int(tile.centreX - tileWidth / 2.0f);
        tile.top = int(tile.centreY - tileHeight / 2.0f);
        tiles.push_back(tile);
    }
    m_iHovered = hovered;
    return tiles;
}

void CVariantBrowserModel::Drag(int dx, int dy, int viewWidth, int viewHeight)
{
    if (viewWidth <= 0 || viewHeight <= 0)
        return;
    // Dividing by view size and zoom turns pixels into a fraction of the grid: 100 pixels at width
    // 800 and zoom 2 are 0.0625, which moves the tiles 100 pixels once the pan has settled.
    m_fTargetX = std::clamp(m_fTargetX - float(dx) / viewWidth / m_fZoom, m_fMarginX, 1.0f - m_fMarginX);
    m_fTargetY = std::clamp(m_fTargetY - float(dy) / viewHeight / m_fZoom, m_fMarginY, 1.0f - m_fMarginY);
}

void CVariantBrowserModel::WheelZoom(int delta)
{
    // The inner max keeps the upper bound at 1 or more: pictures smaller than their cells give a
    // maximum zoom below 1, and std::clamp must not get crossed bounds.
    m_fTargetZoom = std::clamp(m_fTargetZoom + delta * m_fSyncTime * 0.0001f, 1.0f, std::max(1.0f, m_fMaxZoom));
}

void CVariantBrowserModel::ZoomStep(int direction)
{
    const float step = m_iCount <= 150 ? 0.5f : 0.25f;
    // With a maximum of 2.2 a step is 0.6, so two steps span the whole range, or four above 150
    // variants.
    m_fTargetZoom = std::clamp(m_fTargetZoom + direction * (m_fMaxZoom - 1.0f) * step, 1.0f, std::max(1.0f, m_fMaxZoom));
}

void CVariantBrowserModel::MoveStep(int columns, int rows)
{
    m_fTargetX = std::clamp(m_fTargetX + columns * (1.0f / std::max(1, m_Grid.columns)), m_fMarginX, 1.0f - m_fMarginX);
    m_fTargetY = std::clamp(m_fTargetY + rows * (1.0f / std::max(1, m_Grid.rows)), m_fMarginY, 1.0f - m_fMarginY);
}

void CVariantBrowserModel::ToStart()
{
    m_fTargetZoom = 1.0f;
    ToCenter();
}

void CVariantBrowserModel::ToCenter()
{
    m_fTargetX = 0.5f;
    m_fTargetY = 0.5f;
}

void CVariantBrowserModel::Click()
{
    if (m_iHovered >= 0)
        m_iSelected = m_iHovered;
}

bool CVariantBrowserModel::Choose()
{
    m_iResult = m_iHovered;
    return m_iResult >= 0;
}

void CVariantBrowserModel::DeleteHovered()
{
    if (m_iHovered < 0 || m_iHovered >= m_iCount)
        return;
    int alive = 0;
    for (int i = 0; i < m_iCount; ++i)
        alive += m_Slots[i].state >= kShown ? 1 : 0;
    float &state = m_Slots[m_iHovered].state;
    // The last shown variant cannot be removed.
    if (alive <= 1 && state >= kShown)
        return;
    // Any state but 100 goes back to shown, so this also recovers a compressed slot that is still
    // fading out. The exact comparison works because fading leaves 100 untouched.
    state = state == kShown ? kMarked : kShown;
}

bool CVariantBrowserModel::Compress()
{
    if (!CanCompress())
        return false;
    bool selectedLeaves = false;
    for (int i = 0; i < m_iCount; ++i)
    {
        if (!IsMarked(m_Slots[i].state))
            continue;
        // Just below 25, so the slot no longer counts as marked and StepState fades it toward 0.
        m_Slots[i].state = kCompressed;
        selectedLeaves = selectedLeaves || i == m_iSelected;
    }
    if (selectedLeaves)
    {
        for (int i = 0; i < m_iCount; ++i)
            if (m_Slots[i].state >= kShown)
            {
                m_iSelected = i;
                break;
            }
    }
    return true;
}

// Also brings back compressed slots. Only the targets of zoom and pan are set, so the view glides
// back.
void CVariantBrowserModel::Reset()
{
    for (int i = 0; i < m_iCount; ++i)
        m_Slots[i].state = kShown;
    ToStart();
}

// Fixed steps keep small timing changes from altering the animation speed: a mean of 16.66 ms
// arrives as 25 and gives 33.33. Everything from 65 up gives 100, which bounds the step in
// Animate.
float RoundSyncTime(float measured)
{
    if (measured < 16.0f)
        return 16.66f;
    if (measured < 32.0f)
        return 33.33f;
    if (measured < 49.0f)
        return 50.0f;
    if (measured < 65.0f)
        return 66.66f;
    return 100.0f;
}
