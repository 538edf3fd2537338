/*
 * Draws a layer's source window as a ring with handles and turns mouse input into changes of that
 * window. The press, move and release handlers store the position and the grabbed handle, then
 * emit SigUpdate; UpdateHover and ApplyDrag evaluate that stored state afterwards, while a double
 * click sets the saturation limits at once. CreateImages must have succeeded at the current size
 * before RenderCircle can shade, because the ring picture is only a view of the static pixel
 * buffer. Init and Release keep the count that decides when the static pictures are freed.
 */
#include "colormodule/ColorCircle.h"

#include "colormodule/ColorCirclePictures.h"
#include "colormodule/ColorLayer.h"
#include "colormodule/ColorModuleUpdate.h"
#include "colormodule/IColorModuleWindow.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/HelperExceptions.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace ColorModule
{
int CColorImage::s_iInstanceCount = 0;
// Separate from the instance count because a circle can be released long before it is destroyed.
// Only this count decides whether the shared pictures may go.
int CColorImage::s_iInitCount = 0;
QImage CColorImage::s_ImageBaseCircle;
QImage CColorImage::s_ImageBackdrop;
QImage CColorImage::s_ImageGreyscale;
Helper::CARGB32Buffer CColorImage::s_Buffer;

namespace
{
const QColor kOutlineDark(31, 31, 31);
const QColor kOutlineLight(63, 63, 63);
const QColor kHandleOuter(111, 111, 111);
const QColor kHandleInner(159, 159, 159);
// Saturation guides closer than this to an edge of the ring would sit on
// its outline.
constexpr float kGuideMargin = 5.0f;
} // namespace

CColorImage::CColorImage(CColorLayer *layer)
    : GUI::CBaseLabel(layer)
    , m_pLayer(layer)
{
    // Move events must arrive without a pressed button too, otherwise no handle could light up
    // before it is grabbed.
    ++s_iInstanceCount;
    setMouseTracking(true);
    Init();
}

CColorImage::~CColorImage()
{
    // Does nothing if the circle was released earlier, so the init count is not lowered twice.
    Release();
    s_iInstanceCount = std::max(s_iInstanceCount - 1, 0);
}

void CColorImage::Init()
{
    // Keeps the count balanced: a second Init without a Release in between would leave it above
    // zero for good and the shared pictures would not be freed.
    if (m_bInitialised)
        return;
    ++s_iInitCount;
    LogLine(QStringLiteral("ColorModule::CColorImage::CColorImage() - Init count: %1").arg(s_iInitCount));
    m_bMouseInside = false;
    m_bGreyscaleValid = false;
    m_fPntMouse = QPointF(0.0, 0.0);
    m_fPntPress = QPointF(0.0, 0.0);
    m_eHover = eHANDLE_NONE;
    m_eDrag = eHANDLE_NONE;
    m_Drag = SCircleDrag();
    m_bInitialised = true;
}

void CColorImage::Release()
{
    if (!m_bInitialised)
        return;
    // Lowered before CleanUp, which reads the count to see whether other circles remain. With two
    // initialised circles the first Release leaves 1 and keeps the pictures, the second leaves 0
    // and frees them.
    s_iInitCount = std::max(s_iInitCount - 1, 0);
    LogLine(QStringLiteral("ColorModule::CColorImage::~CColorImage() - Init count: %1").arg(s_iInitCount));
    CleanUp();
    m_bInitialised = false;
}

void CColorImage::CleanUp()
{
    // 1.
    LogLine(QStringLiteral("ColorModule::CColorImage::CleanUp()"));
    // The picture does not own its pixels, so it is dropped before the buffer below it can be
    // destroyed.
    m_Image = QImage();
    // 2. Other circles still use the shared pictures.
    if (s_iInitCount > 0)
        return;
    // 3.
    const bool noPixels = !s_Buffer.GetData() || s_Buffer.GetSize().isEmpty();
    if (noPixels && s_ImageBaseCircle.isNull() && s_ImageBackdrop.isNull() && s_ImageGreyscale.isNull())
    {
        LogLine(QStringLiteral("ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources."));
        return;
    }
    // 4.
    s_Buffer.Destroy();
    s_ImageBaseCircle = QImage();
    s_ImageBackdrop = QImage();
    s_ImageGreyscale = QImage();
    LogLine(QStringLiteral("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed."));
}

int CColorImage::Side() const { return std::min(width(), height()); }

// Built anew from the current size on each call, so a resize cannot leave stale radii or a stale
// centre behind.
CCircleGeometry CColorImage::Geometry() const { return CCircleGeometry(width(), height()); }

int CColorImage::GetOuterRadius() const { return CCircleGeometry::GetOuterRadius(Side()); }

SColorLayerSettings &CColorImage::Settings() const { return m_pLayer->Settings(); }

bool CColorImage::IsActive() const { return m_pLayer->GetSettings().m_bActive && m_pLayer->isEnabled(); }

bool CColorImage::IsImageCurrent() const
{
    // A circle whose picture still views an earlier array of the shared
    // buffer (another circle made it for another size) must not read it.
    const int s = Side();
    // Size alone is not enough. If this circle is 200 wide and another one recreates the buffer
    // for 300, this picture still has the right size but points at the old array; comparing the
    // addresses detects that. constBits is used since it does not detach the image.
    return !m_Image.isNull() && m_Image.size() == QSize(s, s) &&
           m_Image.constBits() == reinterpret_cast<const uchar *>(s_Buffer.GetData());
}

bool CColorImage::DrawColorCircleBackdrop()
{
    const int s = Side();
    if (s <= 0 || s_ImageBackdrop.size() == QSize(s, s))
        return false;
    const CCircleGeometry geometry = Geometry();
    // Distance from the ring's centre to the top left corner of the contents, handed to the
    // drawing function along with the outer radius.
    const float d0 = float(QLineF(geometry.Center(), QPointF(contentsRect().topLeft())).length());
    // The qualification selects the free function; the plain name would find this member instead.
    ColorModule::DrawColorCircleBackdrop(s_ImageBackdrop, s, geometry.Center(), geometry.OuterRadius(), d0);
    return true;
}

bool CColorImage::CreateImages()
{
    const int s = Side();
    if (s <= 0)
        throw Helper::CExceptionInvalidParameter();
    // 1. The shared base ring.
    if (s_ImageBaseCircle.isNull() || s_ImageBaseCircle.size() != QSize(s, s))
    {
        // A failure ends here, before the buffer or this circle's picture is touched.
        if (!CreateBaseColorCircle(s_ImageBaseCircle, s))
            return false;
        LogLine(QStringLiteral("ColorModule::CColorImage(): Base color circle image generated."));
    }
    // 2. - 4. The shared buffer and this circle's picture over it.
    const bool bufferFits = s_Buffer.GetData() && s_Buffer.GetSize() == QSize(s, s);
    // Also entered when the buffer already fits but this circle does not view it yet, for example
    // a second circle of the same size. Then nothing is allocated and only a new view is made.
    if (!bufferFits || !IsImageCurrent())
    {
        if (s_Buffer.GetSize() != QSize(s, s))
        {
            // Replaces the pixel array, so pictures of circles with another size stop being
            // current until those circles run CreateImages again.
            s_Buffer.Create(QSize(s, s), Helper::eCP_ON_CREATE);
            LogLine(QStringLiteral("ColorModule::CColorImage(): Image buffer created."));
        }
        uint32_t *pixels = s_Buffer.GetData();
        // The factors are widened before multiplying so that the product is not computed in int. A
        // side of 200 clears 200 * 200 * 4 = 160000 bytes.
        std::memset(pixels, 0, size_t(s) * size_t(s) * sizeof(uint32_t));
        // Wraps the buffer without copying, with rows of 4 * s bytes and no padding. What
        // RenderCircle writes to the buffer therefore shows in this picture directly.
        m_Image = QImage(reinterpret_cast<uchar *>(pixels), s, s, 4 * s, QImage::Format_ARGB32);
        LogLine(QStringLiteral("ColorModule::CColorImage(): image object created."));
    }
    // 5.
    return RenderCircle(Settings().m_fSrcVal);
}

bool CColorImage::RenderCircle(float value)
{
    const int s = Side();
    if (!s_Buffer.GetData() || s_Buffer.GetSize() != QSize(s, s) || !IsImageCurrent() ||
        s_ImageBaseCircle.size() != QSize(s, s))
        return false;
    // Written through the buffer, never through m_Image, which would copy
    // itself away from the shared pixels if it were ever shared.
    return ShadeColorCircle(s_ImageBaseCircle, s_Buffer.GetData(), s, GetOuterRadius(), Settings(), value);
}

bool CColorImage::UpdateHover()
{
    // A grabbed handle stays lit for the whole drag, even when the mouse slips off it. Without a
    // drag, the handle is looked up from the stored mouse position, and only while the mouse is
    // inside.
    const EHandle old = m_eHover;
    if (m_eDrag != eHANDLE_NONE)
        m_eHover = m_eDrag;
    else
        m_eHover = m_bMouseInside ? Geometry().FindHandle(Settings(), m_fPntMouse) : eHANDLE_NONE;
    return m_eHover != old;
}

bool CColorImage::ApplyDrag()
{
    // Until the mouse leaves the press position there is nothing to follow:
    // recomputing the window from the unmoved mouse would only round its
    // limits anew, and a click (or the press of a double click) would change
    // the record by a trace.
    if (m_eDrag == eHANDLE_NONE || m_fPntMouse == m_fPntPress)
        return false;
    return Geometry().ApplyDrag(Settings(), m_eDrag, m_Drag, m_fPntMouse);
}

QPointF CColorImage::GetSrcCenterPos() const { return Geometry().GetSrcCenterPos(Settings()); }

void CColorImage::StartDrag(const QPointF &mouse) { m_Drag = Geometry().StartDrag(Settings(), mouse); }

bool CColorImage::SetSrcHueMin(float x) { return ColorModule::SetSrcHueMin(Settings(), x); }

bool CColorImage::SetSrcHueMax(float x) { return ColorModule::SetSrcHueMax(Settings(), x); }

bool CColorImage::SetSrcSatMin(float x) { return ColorModule::SetSrcSatMin(Settings(), x); }

bool CColorImage::SetSrcSatMax(float x) { return ColorModule::SetSrcSatMax(Settings(), x); }

void CColorImage::MoveSrcRange(float hue, float sat) { ColorModule::MoveSrcRange(Settings(), hue, sat); }

void CColorImage::mousePressEvent(QMouseEvent *event)
{
    // Grabs what the last UpdateHover found instead of searching again, so the hover state has to
    // be up to date when the button goes down.
    m_eDrag = m_eHover;
    m_fPntPress = event->position();
    // Must use the press position, as the offsets taken here are what later moves are measured
    // with.
    StartDrag(m_fPntPress);
    emit SigUpdate(kUpdateNothing);
    GUI::CBaseLabel::mousePressEvent(event);
}

void CColorImage::mouseMoveEvent(QMouseEvent *event)
{
    m_bMouseInside = true;
    m_fPntMouse = event->position();
    uint flags = kUpdateNothing;
    if (m_eDrag != eHANDLE_NONE)
    {
        // Without real-time updates only the circles follow the drag; the
        // result is recalculated at the release.
        IColorModuleWindow *window = m_pLayer->Window();
        // Without a window the cheaper choice applies, the same as with real-time updates switched
        // off.
        flags = window && window->IsRealtimeUpdate() ? kUpdateSource : unsigned(eUPDATE_LAYER_CIRCLES);
    }
    emit SigUpdate(flags);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CColorImage::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before the signal, so that an update triggered by it sees no drag and looks up the
    // hover from the mouse again. The signal goes out after a plain click as well.
    m_eDrag = eHANDLE_NONE;
    emit SigUpdate(kUpdateSource);
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CColorImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    bool changed = false;
    // The lower limit opens to 0.1, not 0, which matches the 10 % minimum of the source saturation
    // slider. Inside the sector both limits are opened, on an arc just its own.
    if (m_eHover == eHANDLE_SAT_MIN || m_eHover == eHANDLE_RANGE)
        changed = SetSrcSatMin(0.1f);
    // The setter stands before the || on purpose: the other way round, a changed minimum would
    // skip the call for the maximum.
    if (m_eHover == eHANDLE_SAT_MAX || m_eHover == eHANDLE_RANGE)
        changed = SetSrcSatMax(1.0f) || changed;
    if (changed)
        emit SigUpdate(kUpdateSource);
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CColorImage::leaveEvent(QEvent *event)
{
    m_bMouseInside = false;
    // PaintCircle tests this position against the handles without asking m_bMouseInside, so the
    // old position must not linger after the mouse has left.
    m_fPntMouse = QPointF(0.0, 0.0);
    emit SigUpdate(kUpdateNothing);
    GUI::CBaseLabel::leaveEvent(event);
}

void CColorImage::showEvent(QShowEvent *event)
{
    // The flag belongs to this circle but the grey target is shared, so another circle may have
    // painted into it while this one was hidden.
    m_bGreyscaleValid = false;
    GUI::CBaseLabel::showEvent(event);
}

void CColorImage::paintEvent(QPaintEvent *)
{
    const QRect contents = contentsRect();
    if (contents.isEmpty())
        return;
    const bool active = IsActive();
    // 1. An active layer paints on the widget; an inactive one renders once
    // into the shared grey target and then only blits it.
    if (active)
    {
        // Ensures a fresh grey rendering the first time the layer paints as inactive again.
        m_bGreyscaleValid = false;
        QPainter painter(this);
        PaintCircle(painter, true);
        return;
    }
    if (s_ImageGreyscale.isNull() || s_ImageGreyscale.size() != contents.size())
    {
        s_ImageGreyscale = QImage(contents.size(), QImage::Format_ARGB32);
        m_bGreyscaleValid = false;
    }
    if (!m_bGreyscaleValid)
    {
        {
            // The inner scope ends this painter before ToGrayscale works on the same image.
            QPainter painter(&s_ImageGreyscale);
            // Moves the contents' corner to the image's origin, so PaintCircle can use widget
            // coordinates for both targets.
            painter.translate(-contents.topLeft());
            PaintCircle(painter, false);
        }
        // 7.
        if (ToGrayscale(&s_ImageGreyscale))
        {
            // Set only on success; after a failure this paint draws nothing and the next one tries
            // again.
            m_bGreyscaleValid = true;
            LogLine(QStringLiteral("ColorModule::CColorImage::paintEvent(): Greyscale image generated."));
        }
    }
    // 8. The grey rendering over the coloured backdrop.
    if (!m_bGreyscaleValid)
        return;
    const int s = Side();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(contents, Qt::black);
    if (s_ImageBackdrop.size() == QSize(s, s))
        painter.drawImage(contents, s_ImageBackdrop);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The image is transparent outside what PaintCircle drew, which lets the backdrop keep its
    // colours around the grey ring.
    painter.drawImage(contents, s_ImageGreyscale);
}

// Serves both targets. For the inactive one the backdrop is left out here, since it would be
// turned grey along with the ring.
void CColorImage::PaintCircle(QPainter &painter, bool active)
{
    const QRect contents = contentsRect();
    const int s = Side();
    const CCircleGeometry geometry = Geometry();
    const QPointF c = geometry.Center();
    const float r = geometry.OuterRadius();
    const SColorLayerSettings &settings = Settings();
    // 2.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (active)
    {
        painter.fillRect(contents, Qt::black);
        if (s_ImageBackdrop.size() == QSize(s, s))
            painter.drawImage(contents, s_ImageBackdrop);
    }
    else
        painter.fillRect(contents, Qt::transparent);
    // 3.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A picture that views an earlier buffer array is skipped, as its pixels may no longer exist;
    // outline and handles are still drawn.
    if (s_Buffer.GetSize() == QSize(s, s) && IsImageCurrent())
        painter.drawImage(contents, m_Image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // 4. The ring's outline.
    for (const auto &[width, color] : {std::pair{3.0, kOutlineDark}, std::pair{1.0, kOutlineLight}})
    {
        // The wide dark line comes first and the thin light one covers its middle, leaving a dark
        // rim of about one pixel on either side.
        painter.setPen(QPen(color, width, Qt::SolidLine));
        DrawCircleF(painter, c, r);
        DrawCircleF(painter, c, kCircleInnerRadius);
    }
    // 5. Guides along the whole circle at the saturation limits, where they
    // do not sit on the outline.
    painter.setPen(QPen(Qt::white, 1.0, Qt::DotLine));
    painter.setOpacity(0.25);
    const float rMin = geometry.SatToRadius(settings.m_fSrcSatMin);
    const float rMax = geometry.SatToRadius(settings.m_fSrcSatMax);
    if (rMin > kCircleInnerRadius + kGuideMargin)
        DrawCircleF(painter, c, rMin);
    // With an outer radius of 100 the guide is drawn at 94 but left out from 95 outwards.
    if (rMax < r - kGuideMargin)
        DrawCircleF(painter, c, rMax);
    painter.setOpacity(1.0);
    // 6. The handles under the mouse on top.
    if (geometry.IsOnSrcHueHandles(settings, m_fPntMouse, kHandleTolerance))
    {
        // Later strokes cover earlier ones, so with the mouse on a hue bar the arcs go first and
        // the bars end up on top. The next branch reverses this for the arcs.
        PaintSatArc(painter, eHANDLE_SAT_MIN);
        PaintSatArc(painter, eHANDLE_SAT_MAX);
        PaintHueBar(painter, eHANDLE_HUE_MIN);
        PaintHueBar(painter, eHANDLE_HUE_MAX);
    }
    else if (geometry.IsOnSrcSatHandles(settings, m_fPntMouse, kHandleTolerance, m_fPntMouse))
    {
        PaintHueBar(painter, eHANDLE_HUE_MIN);
        PaintHueBar(painter, eHANDLE_HUE_MAX);
        PaintSatArc(painter, eHANDLE_SAT_MIN);
        PaintSatArc(painter, eHANDLE_SAT_MAX);
    }
    else
    {
        PaintHueBar(painter, eHANDLE_HUE_MIN);
        PaintSatArc(painter, eHANDLE_SAT_MIN);
        PaintHueBar(painter, eHANDLE_HUE_MAX);
        PaintSatArc(painter, eHANDLE_SAT_MAX);
    }
}

void CColorImage::PaintHueBar(QPainter &painter, EHandle bar)
{
    const CCircleGeometry geometry = Geometry();
    const SColorLayerSettings &settings = Settings();
    const float angle = HueToAngle(bar == eHANDLE_HUE_MIN ? settings.m_fSrcHueMin : settings.m_fSrcHueMax);
    const QPointF points[4] = {geometry.PointAt(angle, kCircleInnerRadius),
                               geometry.PointAt(angle, geometry.SatToRadius(settings.m_fSrcSatMin)),
                               geometry.PointAt(angle, geometry.SatToRadius(settings.m_fSrcSatMax)),
                               geometry.PointAt(angle, geometry.OuterRadius())};
    // The bar has three pieces split at the saturation limits. Grabbing it lights all three;
    // hovering inside the sector lights just the middle piece, which is the sector's own edge.
    const bool grabbed = m_eHover == bar;
    const QColor outer = grabbed ? QColor(Qt::white) : kHandleOuter;
    const QColor inner = grabbed || m_eHover == eHANDLE_RANGE ? QColor(Qt::white) : kHandleInner;
    painter.setPen(QPen(outer, 3.0, Qt::SolidLine));
    painter.drawLine(points[0], points[1]);
    painter.setPen(QPen(inner, 3.0, Qt::SolidLine));
    painter.drawLine(points[1], points[2]);
    painter.setPen(QPen(outer, 3.0, Qt::SolidLine));
    painter.drawLine(points[2], points[3]);
}

void CColorImage::PaintSatArc(QPainter &painter, EHandle arc)
{
    const CCircleGeometry geometry = Geometry();
    const SColorLayerSettings &settings = Settings();
    const float radius = geometry.SatToRadius(arc == eHANDLE_SAT_MIN ? settings.m_fSrcSatMin : settings.m_fSrcSatMax);
    // From the maximum counter-clockwise round to the minimum.
    const float start = HueToAngle(settings.m_fSrcHueMax);
    // The plain difference can be negative when the window crosses the zero angle. With the
    // maximum at 330 and the minimum at 10 it is -320, which is the same turn as 40 degrees.
    const float span = WrapDegrees(double(HueToAngle(settings.m_fSrcHueMin)) - start);
    const bool lit = m_eHover == arc || m_eHover == eHANDLE_RANGE;
    painter.setPen(QPen(lit ? QColor(Qt::white) : kHandleInner, 3.0, Qt::SolidLine));
    DrawArcF(painter, geometry.Center(), radius, start, span);
}
} // namespace ColorModule
