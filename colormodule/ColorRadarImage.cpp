/*
 * Draws the radar thumbnail and the histogram graphic of the colour window. Each widget computes
 * its pixels in UpdateImage into its own buffer, lays a QImage over that buffer without copying,
 * and only scales the image in paintEvent. Because the image borrows the pixels, it has to be
 * dropped before the buffer is resized or destroyed. The radar also turns mouse positions into
 * fractions of the thumbnail and signals them; the frame it paints comes back through
 * OnSetZoomArea.
 */
#include "colormodule/ColorRadarImage.h"

#include "colormodule/ColorImageLayout.h"
#include "colormodule/ColorSidePanels.h"
#include "colormodule/IColorModuleWindow.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/view/MP_DisplayConversion.h"
#include "engine/view/MP_Histogram.h"
#include "gui/toolkit/ColorModuleBlock.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/ImageView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>

namespace ColorModule
{
namespace
{
// The radar's frame becomes a cross of this size once it is smaller than
// this many pixels either way: a tiny rectangle would read as a dot.
constexpr double kMinFrameSide = 5.0;
constexpr float kCrossSize = 6.0f;

// A picture over a buffer's pixels, rows packed.
QImage RadarPictureOver(uint32_t *pixels, const QSize &size)
{
    // QImage neither copies nor owns these pixels, so the buffer must outlive the picture. A row
    // takes 4 bytes per pixel without padding, and RGB32 ignores the alpha byte.
    return QImage(reinterpret_cast<uchar *>(pixels), size.width(), size.height(), 4 * size.width(),
                  QImage::Format_RGB32);
}

bool RadarHasArea(const QRectF &r) { return r.width() > 0.0 && r.height() > 0.0; }
} // namespace

// --- Radar -------------------------------------------------------------------

CRadarImage::CRadarImage(CRadarControls *owner)
    : GUI::CBaseLabel(owner)
    , m_pRadarControls(owner)
{
    SetBorder(3.0f);
    // Moves now arrive without a pressed button too, so mouseMoveEvent has to check m_bDrag
    // itself.
    setMouseTracking(true);
    Init();
}

CRadarImage::~CRadarImage() { CleanUp(); }

// An old picture may still be in m_Image, but the empty rectangle keeps paintEvent from drawing
// until UpdateImage lays it out again.
void CRadarImage::Init()
{
    m_bDrag = false;
    m_RectImage = QRectF(0, 0, 0, 0);
    m_fRectZoomArea = QRectF(0, 0, 1, 1);
}

void CRadarImage::UpdateImage()
{
    // 1. The window's source image: the main window's current result.
    int sourceWidth = 0;
    int sourceHeight = 0;
    uint16_t *pixels = GetPostProcessingResult(sourceWidth, sourceHeight);
    const SImageView source(pixels, QSize(sourceWidth, sourceHeight));
    const QRect contents = contentsRect();
    if (!source.IsValid() || contents.isEmpty())
        return;
    // 2.
    const QSize target = FitSize(contents.size(), source.m_Size, 0);
    // Thrown before the old picture is dropped, so the last thumbnail stays intact.
    if (target.width() < 1 || target.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    // 3. The old picture lies over m_Buffer, which may move now.
    m_Image = QImage();
    // The scaling runs on the 16-bit pixels first, so only a thumbnail-sized picture has to be
    // converted to 32 bits.
    Helper::CRGB48Buffer scaled;
    scaled.Create(target, Helper::eCP_ON_CREATE);
    m_Buffer.Create(target, Helper::eCP_ON_CREATE);
    // 4. A scale that could not run leaves the thumbnail unwritten; it is
    // never shown, so the radar shows nothing rather than stale pixels.
    const bool resized = MP_MT_Resize(target.width(), target.height(), target.width(), sourceWidth, sourceHeight, 0.0f,
                                      0.0f, float(sourceWidth), float(sourceHeight), source.m_pData, scaled.GetData());
    // 5. So does a conversion the engine refused.
    if (resized && MP_MT_RGB16toARGB32(target.width(), target.height(), scaled.GetData(), m_Buffer.GetData()))
        m_Image = RadarPictureOver(m_Buffer.GetData(), target);
    // 6.
    Relayout();
    // 7.
    scaled.Destroy();
    update();
}

void CRadarImage::CleanUp()
{
    LogLine(QStringLiteral("ColorModule::CRadarImage::CleanUp()"));
    m_Image = QImage();
    m_Buffer.Destroy();
    // Without a picture there is no thumbnail rectangle: the radar paints
    // nothing until the next opening builds one.
    Relayout();
}

void CRadarImage::Relayout()
{
    // Fits the picture into the drawing area and centres it. In an area of 200 x 150, a picture
    // fitted to 200 x 100 starts 25 below the top edge.
    const QRectF draw = GetDrawRect();
    if (!RadarHasArea(draw) || m_Image.isNull())
    {
        m_RectImage = QRectF(0, 0, 0, 0);
        return;
    }
    const QSizeF size = FitSizeF(draw.size(), QSizeF(m_Image.size()), 0);
    m_RectImage = QRectF(draw.left() + std::max(draw.width() - size.width(), 0.0) / 2.0,
                         draw.top() + std::max(draw.height() - size.height(), 0.0) / 2.0, size.width(),
                         size.height());
}

QPointF CRadarImage::MapToImageRel(const QPointF &position) const
{
    // The namespace has to be named: inside the class the plain name finds this member, not the
    // free function with three arguments.
    return ColorModule::MapToImageRel(position, GetContentsRectF(), m_RectImage);
}

QRectF CRadarImage::GetZoomAreaRect() const
{
    const QRectF &r = m_RectImage;
    const QRectF &z = m_fRectZoomArea;
    if (!(r.width() > 1.0 && r.height() > 1.0))
        return QRectF(0, 0, 0, 0);
    // Along width - 1: a frame over the whole picture runs on its last
    // pixel column and row, not one past them.
    const QPointF topLeft(r.left() + z.x() * (r.width() - 1.0), r.top() + z.y() * (r.height() - 1.0));
    // With a thumbnail 201 wide and a zoom area from x 0.25 with width 0.5, the frame runs from
    // left + 50 to left + 150.
    const QPointF bottomRight(r.left() + (z.x() + z.width()) * (r.width() - 1.0),
                              r.top() + (z.y() + z.height()) * (r.height() - 1.0));
    return QRectF(topLeft, bottomRight);
}

void CRadarImage::OnSetZoomArea(const QRectF &area)
{
    // A press does not move the frame directly. EmitZoomCenter only signals the wanted centre, and
    // the frame changes when an area arrives here.
    m_fRectZoomArea = area;
    update();
}

void CRadarImage::EmitZoomCenter(const QPointF &position)
{
    // The centre is sent first, so that the empty update after it finds the new position. The
    // fraction is not clamped here and can leave 0..1 when a drag runs past the thumbnail.
    emit SigSetZoomCenter(MapToImageRel(position));
    emit SigUpdate(0);
}

void CRadarImage::mousePressEvent(QMouseEvent *event)
{
    // Any button starts a drag, and the press itself already moves the centre.
    m_bDrag = true;
    EmitZoomCenter(event->position());
    GUI::CBaseLabel::mousePressEvent(event);
}

void CRadarImage::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDrag)
        EmitZoomCenter(event->position());
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CRadarImage::mouseReleaseEvent(QMouseEvent *event)
{
    // Any released button ends the drag, even while another is still held.
    m_bDrag = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CRadarImage::wheelEvent(QWheelEvent *event)
{
    // Only the vertical turn is passed on, in Qt's eighths of a degree: 15 degrees give 120.
    emit SigWheel(event->angleDelta().y());
    GUI::CBaseLabel::wheelEvent(event);
}

void CRadarImage::paintEvent(QPaintEvent *)
{
    const QRectF contents = GetContentsRectF();
    if (!RadarHasArea(contents) || !RadarHasArea(m_RectImage))
        return;
    QPainter painter(this);
    // 1.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // 2.
    painter.fillRect(contents, GetStyleBackgroundColor());
    // 3.
    if (!m_Image.isNull())
        painter.drawImage(m_RectImage, m_Image);
    // 4.
    painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine));
    // Without a brush the frame stays an outline and the thumbnail shows through.
    painter.setBrush(Qt::NoBrush);
    const QRectF frame = GetZoomAreaRect();
    // Both sides must reach the limit: a frame of 40 x 3 is drawn as a cross at its centre.
    if (frame.width() >= kMinFrameSide && frame.height() >= kMinFrameSide)
        painter.drawRect(frame);
    else
        DrawCrossF(painter, frame.center(), kCrossSize);
}

// --- Histogram ---------------------------------------------------------------

CHistogrammImage::CHistogrammImage(CHistogrammControls *owner)
    : GUI::CBaseLabel(owner)
    , m_pHistogrammControls(owner)
{
}

CHistogrammImage::~CHistogrammImage() { CleanUp(); }

// The early returns come before the old graphic is dropped, so it stays on screen; after a failed
// engine call there is none. MP_DrawHistogram reports success with 0, whereas the radar's engine
// calls report it with true.
bool CHistogrammImage::UpdateImage()
{
    // 1. The picture the image view shows.
    IColorModuleWindow *window = m_pHistogrammControls ? m_pHistogrammControls->Window() : nullptr;
    if (!window)
        return false;
    Helper::CRGB48Buffer &result = window->ResultBuffer();
    const SImageView source(result.GetData(), result.GetSize());
    if (!source.IsValid())
        return false;
    // 2.
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        throw Helper::CExceptionInvalidParameter();
    // 3. The old graphic lies over m_Buffer, which is rewritten now.
    m_Image = QImage();
    m_Buffer.Create(QSize(w, h), Helper::eCP_ON_CREATE);
    // Any pixel the engine leaves untouched comes out black instead of showing old memory. The
    // factors are widened first so that the product is not formed in int.
    std::memset(m_Buffer.GetData(), 0, size_t(w) * size_t(h) * sizeof(uint32_t));
    // 4.
    if (MP_DrawHistogram(source.m_pData, m_Buffer.GetData(), w, source.m_Size.width(), source.m_Size.height(), w, h,
                         1, 1, 1, 1, 0, 1) != 0)
        return false;
    // 5.
    m_Image = RadarPictureOver(m_Buffer.GetData(), QSize(w, h));
    return true;
}

void CHistogrammImage::CleanUp()
{
    LogLine(QStringLiteral("ColorModule::CHistogrammImage::CleanUp()"));
    // The picture goes first because it points into the buffer destroyed next.
    m_Image = QImage();
    m_Buffer.Destroy();
}

void CHistogrammImage::paintEvent(QPaintEvent *)
{
    const QRectF contents = GetContentsRectF();
    if (!RadarHasArea(contents) || m_Image.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The graphic was made for the whole widget, so it is scaled to the contents rectangle here,
    // whatever its proportions.
    painter.drawImage(contents, m_Image);
}
} // namespace ColorModule
