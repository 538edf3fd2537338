/*
 * Keeps the view as a zoom and a relative centre, from which Relayout derives the picture's
 * rectangle, scale and pan factors; widget points are mapped to picture pixels through that
 * rectangle. The mouse handlers note positions, open and close the painter's blocks and emit
 * SigUpdate, while the brush, the display picture, the cursor and the repaint are handled in
 * Update. A press opens a block that a later release closes. A running pan comes first: further
 * presses are ignored and the next release, of whichever button, ends the pan only.
 */
#include "selectivepainter/SePa_Image.h"

#include "gui/toolkit/Cursors.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/GlobalCursorPos.h"
#include "gui/toolkit/ImageZoom.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/RelativeFromWidgetPoint.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_ImageLayout.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_Painter.h"
#include "selectivepainter/SePa_Params.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace
{
// Stands for "no position" in the mouse, brush and last press points.
const QPoint kSePaImageNoPoint(-1, -1);

// A pan in a brush mode counts as moved (and hides the brush) from this
// squared distance on: 3 pixels.
constexpr int kSePaImageDragMovedSquared = 9;

// What the mouse move asks for while no pan runs.
constexpr quint32 kSePaImageBrushMove = eSEPA_UPDATE_BRUSH | eSEPA_UPDATE_BRUSH_AREA;
} // namespace

CSePa_Image::CSePa_Image(ISePaWindow *window, QWidget *parent)
    : GUI::iCBaseLabel(parent), m_pSelectivePainter(window)
{
    SetBorder(0);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // Without tracking, moves arrive only while a button is held, and the brush outline and pick
    // preview could not follow a free cursor.
    setMouseTracking(true);
    Helper::CRectF::sRegisterMetaType();
    Reset();
    // The stamps of a quick stroke are laid over several turns of the event
    // loop; each slice shows where it painted.
    connect(&window->Painter(), &CSePa_Painter::SigStrokeDrawn, this, &CSePa_Image::OnStrokeDrawn);
    // A stroke released before its last stamp changes the picture when it
    // ends, as its release would have.
    connect(&window->Painter(), &CSePa_Painter::SigStrokeEnded, this,
            [this] { emit SigUpdate(eSEPA_UPDATE_DISPLAY); });
}

// Scales the stamped area from picture pixels to the widget and schedules just that part. With a
// picture 1000 pixels wide shown 500 wide from x = 20, stamps at x 100 with width 40 cover 70 to
// 90, widened by a pixel on each side to 69 to 91.
void CSePa_Image::OnStrokeDrawn(const QRect &imageRect)
{
    if (m_Image.isNull() || m_RectImage.isEmpty() || imageRect.isEmpty())
        return;
    const double sx = double(m_RectImage.width()) / m_Image.width();
    const double sy = double(m_RectImage.height()) / m_Image.height();
    const QRectF view(m_RectImage.x() + imageRect.x() * sx, m_RectImage.y() + imageRect.y() * sy,
                      imageRect.width() * sx, imageRect.height() * sy);
    update(view.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(GetDrawRect()));
}

CSePa_Image::~CSePa_Image()
{
    m_Cursor.Restore();
    // Dropped by hand before the buffer: members are destroyed in reverse order of declaration,
    // which would take m_Buffer away first.
    m_Image = QImage();
    m_Buffer.Destroy();
}

// Leaves the picture and its buffer alone and emits nothing. The picture's rectangle stays empty
// until the next Relayout, and until then no point counts as lying on the picture.
void CSePa_Image::Reset()
{
    m_PntMouse = kSePaImageNoPoint;
    m_PntBrush = kSePaImageNoPoint;
    m_PntLastPress = kSePaImageNoPoint;
    m_PntDragStart = QPoint(0, 0);
    m_bDrag = false;
    m_bDragMoved = false;
    m_bShowOriginal = false;
    m_fPntDragRel = QPointF(0, 0);
    m_fPntCenterRel = QPointF(0.5, 0.5);
    m_fPanFactorX = 1.0;
    m_fPanFactorY = 1.0;
    m_fZoom = 1.0f;
    m_fScale = 1.0f;
    m_RectImage = QRect();
    m_RectBrushOld = QRect();
    m_RectBrushNew = QRect();
    m_fRectZoomAera = Helper::CRectF();
}

void CSePa_Image::Clear()
{
    ReleasePicture();
    Reset();
}

void CSePa_Image::ReleasePicture()
{
    // The picture lies over the buffer's pixels: dropped first.
    m_Image = QImage();
    m_Buffer.Destroy();
}

void CSePa_Image::Update(quint32 uiUpdateFlags)
{
    CSePa_Painter &painter = m_pSelectivePainter->Painter();
    const int mode = painter.GetMode();
    // 1. The brush follows the cursor; a stamp lands only inside a stroke.
    if (CSePa_Painter::IsBrushMode(mode) && (uiUpdateFlags & eSEPA_UPDATE_BRUSH))
    {
        // Also runs with the no-position point, which is how the painter learns that the cursor
        // has left the picture. The brush is placed before DrawAtBrush, which takes no position of
        // its own.
        painter.UpdateBrush(m_PntBrush, MapToImagePixel(m_PntBrush));
        painter.DrawAtBrush();
    }
    // 2.
    if (mode == eMODE_PICK && (uiUpdateFlags & eSEPA_UPDATE_PICK))
        painter.Pick(MapToImagePixel(m_PntBrush), true);
    // 3.
    if (uiUpdateFlags & eSEPA_UPDATE_DISPLAY)
        RenderDisplayImage();
    UpdateCursorShape();
    UpdateBrushRect();
    // UpdateBrushRect has just moved the last outline to the old rectangle, so the region covers
    // both where the outline was and where it is now. An empty region leads to a full repaint,
    // which also wipes an outline that has just gone.
    const QRegion region = GetBrushRegion();
    if ((uiUpdateFlags & eSEPA_UPDATE_BRUSH_AREA) && !(uiUpdateFlags & eSEPA_UPDATE_DISPLAY) && !region.isEmpty())
        repaint(region);
    else
        repaint();
}

// --- Zoom ---------------------------------------------------------------------

void CSePa_Image::Relayout()
{
    SSePa_ImageLayout layout;
    layout.rectDraw = GetDrawRect();
    layout.sizePicture = m_Image.isNull() ? QSize(0, 0) : m_Image.size();
    layout.fZoom = m_fZoom;
    layout.fPntCenterRel = m_fPntCenterRel;
    SePa_Relayout(layout);
    // The centre goes in and comes back: the value the layout settles on replaces the one asked
    // for, and the next pan step starts from it.
    m_fPntCenterRel = layout.fPntCenterRel;
    m_fScale = layout.fScale;
    m_fPanFactorX = layout.fPanFactorX;
    m_fPanFactorY = layout.fPanFactorY;
    m_RectImage = layout.rectImage;
    m_fRectZoomAera = layout.fRectZoomAera;
}

int CSePa_Image::PaintMode() const { return m_pSelectivePainter->Painter().GetMode(); }

// Modes 1 and 2 are running picks: the release reports the x position for 1 and the y position for
// 2.
bool CSePa_Image::IsPerspectivePick() const
{
    const int mode = m_pSelectivePainter->PerspectivePickMode();
    return mode == 1 || mode == 2;
}

// After a zoom or pan a resting cursor lies over another picture pixel, so the brush or pick
// preview has to be worked out again. The display flag is not needed, since the picture's own
// pixels stay the same.
quint32 CSePa_Image::ZoomUpdateFlags() const
{
    const int mode = PaintMode();
    if (CSePa_Painter::IsBrushMode(mode))
        return eSEPA_UPDATE_BRUSH;
    return mode == eMODE_PICK ? quint32(eSEPA_UPDATE_PICK) : 0u;
}

// Wheel, keys, double click, radar and pan all end here, so the zoom limit is applied in one
// place. The layout comes before both signals: the first carries the new zoom area, and the update
// the second asks for maps the brush through the new rectangle.
void CSePa_Image::SetZoom(const QPointF &centerRel, float zoom)
{
    m_fPntCenterRel = centerRel;
    m_fZoom = ClampZoom(zoom, GetMaxZoom());
    Relayout();
    emit SigSetZoomAera(m_fRectZoomAera);
    emit SigUpdate(ZoomUpdateFlags());
}

float CSePa_Image::GetMaxZoom() const
{
    const QRect draw = GetDrawRect();
    // The leading :: reaches the free function; without it the name would find this member. An
    // empty draw area or a missing picture is passed on as an empty size.
    return ::GetMaxZoom(draw.isEmpty() ? QSizeF() : QSizeF(draw.size()), m_Image.isNull() ? QSize() : m_Image.size());
}

float CSePa_Image::GetZoomForPixelRatio(float ratio) const
{
    const QRect draw = GetDrawRect();
    return ::GetZoomForPixelRatio(draw.isEmpty() ? QSizeF() : QSizeF(draw.size()),
                                  m_Image.isNull() ? QSize() : m_Image.size(), ratio);
}

float CSePa_Image::GetZoomFraction() const { return ::GetZoomFraction(m_fZoom, GetMaxZoom()); }

void CSePa_Image::SetZoomFraction(float fraction)
{
    SetZoom(m_fPntCenterRel, GetZoomFromFraction(fraction, GetMaxZoom()));
}

bool CSePa_Image::CanStepZoom() const { return isVisible() && !IsPerspectivePick(); }

void CSePa_Image::OnSetZoomCenter(QPointF rfPntCenterRel)
{
    if (isVisible())
        SetZoom(rfPntCenterRel, m_fZoom);
}

// Only the sign of the delta counts, so 360 zooms as far as 120 does. Steps multiply the zoom, and
// SetZoom clamps the result.
void CSePa_Image::OnWheel(int iDelta)
{
    // A delta of 0 zooms in, as the wheel's own handler always did.
    if (CanStepZoom())
        SetZoom(m_fPntCenterRel, m_fZoom * (iDelta < 0 ? kZoomStepOut : kZoomStepIn));
}

void CSePa_Image::OnZoomIn()
{
    if (CanStepZoom())
        SetZoom(m_fPntCenterRel, m_fZoom * kZoomStepIn);
}

void CSePa_Image::OnZoomOut()
{
    if (CanStepZoom())
        SetZoom(m_fPntCenterRel, m_fZoom * kZoomStepOut);
}

void CSePa_Image::OnZoom1To1()
{
    if (!CanStepZoom())
        return;
    const QPointF c = m_fPntCenterRel;
    // The upper end is excluded, so a centre of (0.3, 1.0) counts as outside and both axes go back
    // to the middle.
    const bool inside = c.x() >= 0.0 && c.x() < 1.0 && c.y() >= 0.0 && c.y() < 1.0;
    SetZoom(inside ? c : QPointF(0.5, 0.5), GetZoomForPixelRatio(1.0f));
}

void CSePa_Image::OnZoomMin()
{
    // Also during a perspective pick: the pick starts on the whole picture.
    SetZoom(m_fPntCenterRel, MinZoom());
}

// Switches between two views: from the smallest zoom to 1:1 around the clicked point, and from any
// other zoom back to the smallest. It does not ask CanStepZoom, so it also works during a
// perspective pick.
void CSePa_Image::OnDoubleClick(QPointF rfPntImageRel)
{
    if (!isVisible())
        return;
    if (IsEqual(m_fZoom, MinZoom()))
    {
        const QPointF &p = rfPntImageRel;
        // Beside the picture there is nothing to zoom into.
        if (p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0)
            SetZoom(p, GetZoomForPixelRatio(1.0f));
        return;
    }
    SetZoom(m_fPntCenterRel, MinZoom());
}

// --- Geometry -------------------------------------------------------------------

QRect CSePa_Image::GetVisibleImageRect() const
{
    const QRect draw = GetDrawRect();
    if (draw.isEmpty() || m_RectImage.isEmpty())
        return QRect();
    return draw.intersected(m_RectImage);
}

QPointF CSePa_Image::MapToImageRel(const QPoint &point) const
{
    return SePa_MapToImageRel(point, contentsRect(), m_RectImage);
}

QPoint CSePa_Image::MapToImagePixel(const QPoint &point) const
{
    return SePa_MapToImagePixel(point, contentsRect(), m_RectImage, m_Image.isNull() ? QSize() : m_Image.size());
}

void CSePa_Image::SetCursorPos(const QPoint &point)
{
    m_PntBrush = kSePaImageNoPoint;
    // Each mouse move and wheel turn passes here and forgets the last press. A press at the same
    // point with no move in between is thereby known as the second of a double click.
    m_PntLastPress = kSePaImageNoPoint;
    const QRect visible = GetVisibleImageRect();
    if (visible.isEmpty())
        return;
    if (m_pSelectivePainter->Painter().GetBlock() == eBLOCK_DRAW || visible.contains(point))
        m_PntBrush = ClampPoint(point, visible.topLeft(), visible.bottomRight());
}

void CSePa_Image::UpdateCursorShape()
{
    // The global cursor position is asked for because Update also runs after a zoom, when the
    // picture has moved under a resting mouse and m_PntMouse may be out of date.
    const int mode = PaintMode();
    if ((mode == eMODE_PICK || mode == eMODE_FILL) &&
        GetVisibleImageRect().contains(mapFromGlobal(GlobalCursorPos())))
    {
        if (mode == eMODE_PICK)
            m_Cursor.Set(MainWindowServices::Get().pipetteCursor());
        // Without the program's cursors any distinct cursor serves.
        else
            m_Cursor.Set(g_cursorFill ? *g_cursorFill : QCursor(Qt::PointingHandCursor));
        return;
    }
    m_Cursor.Restore();
}

// Meant to run once per repaint: a second call in between would overwrite the old rectangle, and
// the outline still on screen would not be wiped. Without a valid brush both rectangles are
// emptied.
void CSePa_Image::UpdateBrushRect()
{
    m_RectBrushOld = m_RectBrushNew;
    const CSePa_Painter &painter = m_pSelectivePainter->Painter();
    if (CSePa_Painter::IsBrushMode(painter.GetMode()) && painter.GetBrushArea().IsValid())
    {
        m_RectBrushNew = SePa_BrushOutlineRect(painter.GetBrushArea(), m_fScale);
        return;
    }
    m_RectBrushOld = QRect();
    m_RectBrushNew = QRect();
}

QRegion CSePa_Image::GetBrushRegion() const
{
    QRegion region;
    for (const QRect &r : {m_RectBrushOld, m_RectBrushNew})
        if (!r.isEmpty())
            region += r.adjusted(-2, -2, 2, 2);
    return region;
}

void CSePa_Image::BeginDrag(const QPoint &start)
{
    m_bDrag = true;
    m_PntDragStart = start;
    // The start is also kept relative to the contents, the form in which the moves work out their
    // steps.
    m_fPntDragRel = RelativeFromWidgetPoint(start, contentsRect());
}

void CSePa_Image::EndDrag()
{
    m_bDrag = false;
    m_bDragMoved = false;
}

// --- Events -----------------------------------------------------------------------

void CSePa_Image::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    // 1.
    m_PntMouse = GetVisibleImageRect().contains(position) ? position : kSePaImageNoPoint;
    // 2.
    SetCursorPos(position);
    const int mode = PaintMode();
    // Filling and perspective picks need nothing computed, but a request without flags still
    // refreshes the cursor shape and repaints.
    if (!m_bDrag)
    {
        // 3.
        if (CSePa_Painter::IsBrushMode(mode))
            emit SigUpdate(kSePaImageBrushMove);
        else if (mode == eMODE_PICK)
            emit SigUpdate(eSEPA_UPDATE_PICK);
        else if (mode == eMODE_FILL || IsPerspectivePick())
            emit SigUpdate(0);
    }
    else if (m_fZoom > 0.0f)
    {
        // 4. The picture follows the mouse.
        if (CSePa_Painter::IsBrushMode(mode))
        {
            // An offset of (2, 2) gives 8 and does not count yet; (3, 0) gives 9 and does. Once
            // set, the mark stays until EndDrag, even if the mouse returns to its start.
            const QPoint d = position - m_PntDragStart;
            if (d.x() * d.x() + d.y() * d.y() >= kSePaImageDragMovedSquared)
                m_bDragMoved = true;
        }
        const QPointF r = MapToRelative(position);
        // The centre moves against the mouse, and less the larger the zoom. At zoom 4 and a pan
        // factor of 1, a step of 0.2 to the right takes a centre of 0.5 to 0.45.
        const QPointF center(m_fPntCenterRel.x() - (r.x() - m_fPntDragRel.x()) * m_fPanFactorX / m_fZoom,
                             m_fPntCenterRel.y() - (r.y() - m_fPntDragRel.y()) * m_fPanFactorY / m_fZoom);
        // Moved along with the mouse, so each event adds only its own step; m_PntDragStart stays
        // put for the distance test above.
        m_fPntDragRel = r;
        SetZoom(center, m_fZoom);
    }
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_Image::mousePressEvent(QMouseEvent *event)
{
    // 1. A second button during a pan changes nothing.
    if (m_bDrag)
    {
        GUI::iCBaseLabel::mousePressEvent(event);
        return;
    }
    // 2.
    const QRect rect = GetVisibleImageRect();
    const QPoint pos = event->position().toPoint();
    quint32 flags = 0;
    const bool inside = rect.contains(pos);
    CSePa_Painter &painter = m_pSelectivePainter->Painter();
    const int mode = painter.GetMode();
    // 3.
    if (inside && IsLeftButton(event->button()))
    {
        if (CSePa_Painter::IsBrushMode(mode))
        {
            // The block must be open before the stamp, which lands only inside a stroke. This lets
            // a click without any move leave a mark.
            painter.BeginDrawBlock();
            painter.DrawAtBrush();
        }
        else if (mode == eMODE_PICK || mode == eMODE_PICK_MASK || mode == eMODE_FILL)
        {
            // The second press of a double click (no move in between)
            // belongs to the block the first one opened.
            if (pos != m_PntLastPress)
            {
                // The press only opens the block; the pick or fill itself is done at the release,
                // at the point where the button comes up.
                if (mode == eMODE_PICK)
                    painter.BeginPickBlock();
                else if (mode == eMODE_PICK_MASK)
                    painter.BeginPickMaskBlock();
                else
                    painter.BeginFillBlock();
            }
        }
        else if (mode == eMODE_NONE)
        {
            // A perspective pick starts no pan, and its position is read at the release, so the
            // user can still move to the right place.
            if (IsPerspectivePick())
                SePa_LogLine(QStringLiteral("CSePa_Image::mousePressEvent() -> Begin pick perspective."));
            else
                BeginDrag(pos);
        }
    }
    // 4. The right button shows the unpainted result while it pans.
    if (inside && IsRightButton(event->button()))
    {
        // Set before the update request below, so the display picture is rebuilt from the
        // unpainted result.
        m_bShowOriginal = true;
        BeginDrag(pos);
        flags = eSEPA_UPDATE_DISPLAY;
    }
    // 5.
    m_PntLastPress = pos;
    emit SigUpdate(flags);
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent *event)
{
    // What to close is decided by the pan flag and the painter's block, not by the button. If a
    // pan began during a stroke, the first release ends the pan and the next one ends the stroke.
    quint32 flags = 0;
    if (m_bDrag)
    {
        // 1.
        EndDrag();
        // The brush preview is placed anew, as the picture may have moved under the cursor.
        flags = eSEPA_UPDATE_BRUSH;
    }
    else
    {
        // 2.
        const QPoint pos = event->position().toPoint();
        const bool inside = GetVisibleImageRect().contains(pos);
        CSePa_Painter &painter = m_pSelectivePainter->Painter();
        const int mode = painter.GetMode();
        const int block = painter.GetBlock();
        bool changed = false;
        if (CSePa_Painter::IsBrushMode(mode))
        {
            if (block == eBLOCK_DRAW)
                changed = painter.EndDrawBlock();
        }
        else if (mode == eMODE_PICK)
        {
            // The block test skips a release whose press opened nothing, such as a press beside
            // the picture. An open block is closed even when the release lies outside; then
            // nothing is picked, and the End call still reports whether something changed. Mask
            // pick and fill work the same way.
            if (block == eBLOCK_PICK)
            {
                if (inside)
                    painter.Pick(MapToImagePixel(pos), false);
                changed = painter.EndPickBlock();
            }
        }
        else if (mode == eMODE_PICK_MASK)
        {
            if (block == eBLOCK_PICK_MASK)
            {
                if (inside)
                    painter.PickMask(MapToImagePixel(pos));
                changed = painter.EndPickMaskBlock();
            }
        }
        else if (mode == eMODE_FILL)
        {
            if (block == eBLOCK_FILL)
            {
                if (inside)
                    painter.Fill(MapToImagePixel(pos));
                changed = painter.EndFillBlock();
            }
        }
        else if (mode == eMODE_NONE && IsPerspectivePick() && GetVisibleImageRect().contains(m_PntMouse))
        {
            SePa_LogLine(QStringLiteral("CSePa_Image::mouseReleaseEvent() -> End pick perspective."));
            // Uses the last position noted by a mouse move, which has just been checked to lie on
            // the visible picture.
            const QPointF rel = MapToImageRel(m_PntMouse);
            const int pick = m_pSelectivePainter->PerspectivePickMode();
            emit SigSetPerspective(float(pick == 1 ? rel.x() : rel.y()));
            changed = true;
        }
        if (changed)
            flags = eSEPA_UPDATE_DISPLAY;
    }
    // 3. The painted result returns.
    if (m_bShowOriginal)
    {
        m_bShowOriginal = false;
        // Added to the flags, not assigned, so the brush update of a pan that has just ended is
        // kept and one request covers both.
        flags |= eSEPA_UPDATE_DISPLAY;
    }
    // 4.
    emit SigUpdate(flags);
    GUI::iCBaseLabel::mouseReleaseEvent(event);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int mode = PaintMode();
    // The left button paints, picks or fills in those tools; the right one
    // always pans and zooms.
    const bool leftCounts = mode == eMODE_NONE || mode == eMODE_FILL;
    if (IsRightButton(event->button()) || (leftCounts && IsLeftButton(event->button())))
        OnDoubleClick(MapToImageRel(event->position().toPoint()));
    GUI::iCBaseLabel::mouseDoubleClickEvent(event);
}

void CSePa_Image::wheelEvent(QWheelEvent *event)
{
    // The brush position is noted before the zoom, because the update that SetZoom asks for maps
    // this point through the new layout.
    SetCursorPos(event->position().toPoint());
    OnWheel(event->angleDelta().y());
    GUI::iCBaseLabel::wheelEvent(event);
}

void CSePa_Image::enterEvent(QEnterEvent *event)
{
    emit SigImageEntered();
    GUI::iCBaseLabel::enterEvent(event);
}

void CSePa_Image::leaveEvent(QEvent *event)
{
    m_PntMouse = kSePaImageNoPoint;
    CSePa_Painter &painter = m_pSelectivePainter->Painter();
    if (painter.GetMode() == eMODE_PICK)
        m_pSelectivePainter->MaskContainer().ClearOverlayMask();
    // A stroke in progress keeps its brush where it left the picture.
    if (painter.GetBlock() == eBLOCK_DRAW)
        emit SigUpdate(0);
    else
    {
        // The point lies off the picture, so this clears the brush. With a stroke open,
        // SetCursorPos would clamp it to the top left corner of the visible picture instead, and a
        // brush update would stamp there.
        SetCursorPos(kSePaImageNoPoint);
        emit SigUpdate(eSEPA_UPDATE_BRUSH);
    }
    // Comes after the update request, since an Update may set the tool cursor again.
    m_Cursor.Restore();
    GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_Image::hideEvent(QHideEvent *event)
{
    // An override cursor applies to the whole application, so it must not outlast the visible
    // canvas.
    m_Cursor.Restore();
    GUI::iCBaseLabel::hideEvent(event);
}

void CSePa_Image::paintEvent(QPaintEvent *)
{
    // The event's region needs no handling here: Qt clips the painter to it, so a brush-only
    // repaint leaves the rest of the canvas untouched.
    QPainter painter(this);
    Paint(painter);
}
