// The crop frame editor behind the crop label: where the image lies in the
// label, the frame the user edits, the frame a reset returns to, and the
// nine grips that resize and move it. All coordinates are label pixels;
// right and bottom are the last pixel inside, and a rectangle's width is
// right - left. The frame keeps the aspect ratio and the centre-crop mode
// its host (the crop window) dictates; the host also runs UpdateHandles
// after every change the label reports, before the next event arrives.
#pragma once

#include "gui/toolkit/ClampedTypes.h"
#include "tools/crop/CropOverlay.h"

#include <QPoint>
#include <QVector>

#include <array>
#include <utility>

class QPainter;
struct SCropData;

// What the frame reads from the crop window.
class ICropFrameHost
{
public:
    virtual ~ICropFrameHost() = default;
    // The size unit k: every extent of the editor derives from it.
    virtual int HandleUnit() const = 0;
    // Width over height of the frame; 0 or less is a free frame.
    virtual float AspectRatio() const = 0;
    // The frame is resized symmetrically about its centre.
    virtual bool CenterCrop() const = 0;
    // The aspect preset; 1 is the image's own proportions.
    virtual int AspectId() const = 0;
    // The mode the window runs in (an ECropWindowMode) and the record its
    // panels edit: the helplines and the subtitle preview follow them.
    virtual int WindowMode() const = 0;
    virtual const SCropData &CropData() const = 0;
};

enum ECropEdge : int
{
    eCROP_EDGE_LEFT = 1,
    eCROP_EDGE_TOP = 2,
    eCROP_EDGE_RIGHT = 4,
    eCROP_EDGE_BOTTOM = 8,
    eCROP_EDGE_MOVE = 16
};

class CCropFrame;

// One grip: corners 0..3, edges 4..7 (top, bottom, left, right), the inside
// (move) 8. The index is also the priority when several are grabbed.
class CCropFrameHandle
{
public:
    CCropFrameHandle(CCropFrame *frame, int edges);

    // The move grip: the point lies inside a changed frame; the others:
    // visible and within 3k of the grip.
    bool HitTest(const QPoint &p) const;
    // While visible, not grabbed and no button is held: hovered = HitTest.
    void UpdateHover(const QPoint &pointer, Qt::MouseButtons buttons);
    // Hidden, not hovered or grabbed, at (0, 0).
    void Clear();
    // The grip's outline at its position, light while hovered; nothing for
    // a hidden grip or the move grip, which has no shape of its own.
    void Paint(QPainter &painter) const;

    CCropFrame *m_pFrame;
    bool m_bVisible = false;
    bool m_bHovered = false;
    bool m_bGrabbed = false;
    int m_iEdges;
    QPoint m_ptPosition;
    QPoint m_ptGrabOffset;
};

class CCropFrame
{
public:
    static constexpr int kHandleCount = 9;
    static constexpr int kMoveHandle = 8;

    explicit CCropFrame(const ICropFrameHost &host);
    ~CCropFrame();
    CCropFrame(const CCropFrame &) = delete;
    CCropFrame &operator=(const CCropFrame &) = delete;

    // Unplaced: all three rectangles empty, ratio limits 1, grips cleared.
    void Reset();
    // Places the image (right and bottom one past its last pixel) and the
    // initial frame; ignored while an image is placed.
    void SetImageRect(const SClampedRect &image);
    // The frame from fractions of the image; nothing while unplaced.
    void SetFrame(const SClampedRectF &relative);
    // The frame as fractions of the image; (0, 0, 1, 1) exactly while the
    // frame is unchanged or unplaced.
    SClampedRectF GetFrame() const;
    // The frame differs from its uncropped state: the image, or for the
    // image's own proportions the initial frame.
    bool HasCropFrame() const;
    bool IsInsideFrame(const QPoint &p) const;
    void UpdateHandles();

    // The frame's border, its helplines and its grips, over the preview the
    // label has drawn; nothing while unplaced. No grip is drawn while one is
    // being dragged, so that it does not hide the edge under the pointer.
    void Paint(QPainter &painter);
    // Centre marks, then section lines or the golden spiral, as the crop
    // record asks.
    void PaintHelplines(QPainter &painter);
    void PaintCentreMarks(QPainter &painter) const;
    void PaintSectionLines(QPainter &painter) const;
    void PaintGoldenSpiral(QPainter &painter);
    // The spiral for the current frame: decides its orientation (with the
    // hysteresis kept in m_iSpiralOrientation) and records its grid lines in
    // the two line lists. Empty for an invalid frame.
    SCropSpiral UpdateGoldenSpiral();

    float MinRatio() const { return m_fMinRatio; }
    float MaxRatio() const { return m_fMaxRatio; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsPlaced() const;

    // The mouse, as the label receives it; each does nothing while unplaced.
    void Hover(const QPoint &pointer, Qt::MouseButtons buttons);
    void Press(const QPoint &pointer, Qt::MouseButton button);
    void Drag(const QPoint &pointer, Qt::MouseButtons buttons);
    void Release(const QPoint &pointer, Qt::MouseButton button, Qt::MouseButtons buttons);
    void Leave();
    // Moves the frame, keeping its size and pushing it back inside the image.
    void MoveBy(const QPoint &delta);

    const SClampedRect &Image() const { return m_rectImage; }
    const SClampedRect &Initial() const { return m_rectInitial; }
    const SClampedRect &Frame() const { return m_rectFrame; }
    const CCropFrameHandle &Handle(int index) const { return *m_apHandles[index]; }
    int HandleUnit() const { return m_Host.HandleUnit(); }

    // Golden-spiral drawing state, kept across paints: orientation with
    // hysteresis (-1 undecided, 0 wide, 1 tall) and the grid lines drawn in
    // the current paint.
    int m_iSpiralOrientation = -1;
    QVector<int> m_vecSpiralColumns;
    QVector<int> m_vecSpiralRows;

private:
    using Range = std::pair<int, int>;
    struct SRanges
    {
        Range left, top, right, bottom;
    };

    int MinExtent() const;
    SClampedRect InitialFrame(const SClampedRect &image) const;
    SRanges EdgeRanges() const;
    void DragEdges(const CCropFrameHandle &handle, const QPoint &p);

    const ICropFrameHost &m_Host;
    bool m_bEnabled = false;
    SClampedRect m_rectImage;
    SClampedRect m_rectInitial;
    SClampedRect m_rectFrame;
    std::array<CCropFrameHandle *, kHandleCount> m_apHandles{};
    float m_fMinRatio = 1.0f;
    float m_fMaxRatio = 1.0f;
};

// The keyboard step of move index 0..11 (4 x variant + direction: left,
// right, up, down by 1, 5 or 10 pixels); (0, 0) for any other index.
QPoint CropMoveStep(int index);
