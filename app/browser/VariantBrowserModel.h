// What the variant browser knows apart from its widgets: the variant slots
// with their fade states, the view's zoom and pan with their animation, the
// grid, the hovered, selected and chosen variant, and the tile layout of one
// frame. The dialog paints what a frame lays out; tests drive this class
// without painting.
#pragma once

#include "app/browser/VariantGrid.h"

#include <array>
#include <cstdint>
#include <vector>

// One variant: the caller's 8-bit RGB pixels (three bytes per pixel, rows
// without padding; borrowed, never freed here) and how far it is shown.
struct SVariantSlot
{
    const uint8_t *data = nullptr;
    int width = 0;
    int height = 0;
    // 100 shown; 25..100 marked as removed (fading toward 25 % opacity);
    // 0.5..25 compressed (fading out); 0.5 or less takes no cell.
    float state = 0.5f;
    // Fraction of its full size a tile has grown to (0.05..1).
    float grow = 0.05f;
};

// Where one frame puts one slot, in picture pixels.
struct SVariantTile
{
    int slot = 0;
    float centreX = 0;
    float centreY = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // No pixels (or none that make an image): drawn as an empty box, never
    // hovered.
    bool placeholder = false;
    // The mouse lies on this tile.
    bool underMouse = false;
};

class CVariantBrowserModel
{
public:
    static constexpr int kSlotCount = 512;
    static constexpr float kShown = 100.0f;
    static constexpr float kMarked = 99.999f;
    static constexpr float kCompressed = 24.999f;
    static constexpr float kEmpty = 0.5f;
    // Result index after a project reset closed the browser.
    static constexpr int kResultReset = -2;
    // Result index when the browser closed without a choice.
    static constexpr int kResultNone = -1;

    CVariantBrowserModel();

    // --- Filling --------------------------------------------------------
    // Ignored for null data or an index outside 0..511.
    void SetVariant(const uint8_t *data, int index, int width, int height);
    // count = min(512, n) (0 for a negative n); slots below it are shown,
    // all others empty.
    void SetVariantCount(int n);
    // Forgets every slot's pixels: the caller frees them after each run, so
    // a slot not filled again must show a placeholder, not freed memory.
    void ForgetPixels();
    int Count() const { return m_iCount; }
    SVariantSlot &Slot(int index) { return m_Slots[index]; }
    const SVariantSlot &Slot(int index) const { return m_Slots[index]; }

    // --- View -----------------------------------------------------------
    // The start of every show: no hover, no result, zoom 1, centred.
    void ResetForShow();
    // One animation step of zoom and pan toward their targets, scaled by the
    // frame interval.
    void Animate();
    // Steps 4 to 8 of a frame for a picture of viewWidth x viewHeight with
    // the mouse at (mouseX, mouseY): picks the grid, moves every state one
    // step along its fade, grows the tiles, places them, and stores the
    // hovered slot and the maximum zoom. Tiles in slot order.
    std::vector<SVariantTile> LayoutFrame(int viewWidth, int viewHeight, int mouseX, int mouseY);
    // Some slot below count is marked as removed.
    bool CanCompress() const;
    // Tiles are portrait when the first slot with pixels is higher than wide.
    bool Portrait() const;
    // Slots below count whose state is above 0.5.
    int VisibleCount() const;

    // --- User actions ---------------------------------------------------
    // The grid follows a drag of (dx, dy) picture pixels.
    void Drag(int dx, int dy, int viewWidth, int viewHeight);
    void WheelZoom(int delta);
    // direction +1 zooms in, -1 out; half steps for more than 150 variants.
    void ZoomStep(int direction);
    // One cell: columns +1 moves left, -1 right; rows +1 up, -1 down.
    void MoveStep(int columns, int rows);
    void ToStart();
    void ToCenter();
    // A click selects the hovered slot, if any.
    void Click();
    // Double click or select: the hovered slot becomes the result; true when
    // that is a slot (the dialog then closes).
    bool Choose();
    // Marks or restores the hovered slot; the last shown one stays.
    void DeleteHovered();
    // Every marked slot fades out of the grid; a selection among them moves
    // to the first shown slot. False (nothing done) when none is marked.
    bool Compress();
    // Every slot below count shown again; zoom 1, centred.
    void Reset();

    // --- State the dialog reads and sets --------------------------------
    float m_fSyncTime = 1.0f;
    int m_iHovered = -1;
    int m_iResult = kResultNone;
    int m_iSelected = 0;
    float m_fTargetZoom = 1, m_fTargetX = 0.5f, m_fTargetY = 0.5f;
    float m_fZoom = 1, m_fX = 0.5f, m_fY = 0.5f;
    float m_fMaxZoom = 2.2f;
    float m_fMarginX = 0.1f, m_fMarginY = 0.1f;
    SVariantGrid m_Grid;

private:
    void StepState(SVariantSlot &slot) const;

    std::array<SVariantSlot, kSlotCount> m_Slots{};
    int m_iCount = 0;
};

// The frame interval the browser animates with, from the measured mean frame
// time x 1.5: rounded up to 16.66, 33.33, 50, 66.66 or 100 ms.
float RoundSyncTime(float measured);
