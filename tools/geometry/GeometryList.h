// The 32 shapes of one geometry parameter, with the rectangles that map them
// onto the drawing surface and the operations of the painter's panels: add,
// select, select next or previous, duplicate, delete and invert. The used
// slots are always packed at the front (0 .. n-1), because the operator reads
// the sets in slot order and adding takes the first empty slot.
//
// The drawing surface owns the list, sets the image and frame rectangles on
// every refresh (each rectangle's limits are then its own edges) and the
// display mode from the bottom panel, and forwards its mouse events.
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "gui/toolkit/ClampedTypes.h"
#include "tools/geometry/GeometryShape.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <memory>

class HDRPositionPicker;

// What the preview shows of the shapes.
enum EGeometryDisplayMode : int
{
    eGEOMETRY_DISPLAY_NONE = 0,
    eGEOMETRY_DISPLAY_SINGLE = 1, // only the hovered or selected shape
    eGEOMETRY_DISPLAY_ALL = 2,
};

class CGeometryList
{
public:
    static constexpr int kShapes = MP_MAX_GEOMETRYSETS;

    CGeometryList();
    ~CGeometryList();
    CGeometryList(const CGeometryList &) = delete;
    CGeometryList &operator=(const CGeometryList &) = delete;

    CGeometry &Shape(int index) { return *m_aShapes[static_cast<size_t>(index)]; }
    const CGeometry &Shape(int index) const { return *m_aShapes[static_cast<size_t>(index)]; }

    // Where the image lies on the surface, and the image grown by the
    // margin in which the pointer still counts as over it.
    const SClampedRect &ImageRect() const { return m_ImageRect; }
    const SClampedRect &FrameRect() const { return m_FrameRect; }
    // The surface's refresh: the image at `image` (right and bottom are the
    // last pixel) on a surface of `contents` pixels. The frame reaches
    // kFrameMargin pixels beyond the image, limited to the surface; the
    // limits of both rectangles become their own edges.
    static constexpr int kFrameMargin = 6;
    void SetSurfaceRects(const QRect &image, const QSize &contents);
    // Inside the frame rectangle, edges included; false while it is empty.
    bool IsInFrame(const QPoint &point) const;

    int DisplayMode() const { return m_iDisplayMode; }
    void SetDisplayMode(int mode) { m_iDisplayMode = mode; }

    // Both rectangles zero, every shape empty and idle.
    void ResetAll();
    void LoadFromPicker(const HDRPositionPicker *picker);
    void StoreToPicker(HDRPositionPicker *picker) const;
    // Zeroes the kShapes * 8 floats and writes the shapes the preview shows.
    void WriteToSetBuffer(float *buffer) const;
    void PlaceHandles();

    // The panels' operations.
    int CountUsed() const;
    // The first shape in states 2 to 4; -1 for none.
    int SelectedIndex() const;
    void AddGeometry(bool positive);
    void SelectGeometry(unsigned index);
    void SelectOther(bool next);
    void DuplicateSelected();
    void DeleteSelected();
    void InvertGeometry(unsigned index);
    // The selected shape's set, or a cleared one.
    SGeometrySet SelectedSet() const;

    // The surface's mouse events, run on the shapes in slot order.
    void MousePress(const QPoint &position, Qt::MouseButton button);
    void MouseMove(const QPoint &position, Qt::MouseButtons buttons);
    void MouseRelease(const QPoint &position, Qt::MouseButton button, Qt::MouseButtons buttons);
    // Clears the hover of every handle (the pointer left the surface).
    void ClearHandleHover();

    // Every shape idle: selecting one deselects the rest first.
    void SetAllIdle();

private:
    int FirstEmpty() const;
    int LastUsed() const;
    // Makes `index` the one selected shape and tells its listeners.
    void MakeSelected(int index);

    std::array<std::unique_ptr<CGeometry>, kShapes> m_aShapes;
    SClampedRect m_ImageRect;
    SClampedRect m_FrameRect;
    int m_iDisplayMode = eGEOMETRY_DISPLAY_NONE;
};
