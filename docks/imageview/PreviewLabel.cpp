/*
 * Turns mouse input on the central view into signals and paints the picture with its overlays. The
 * scroll area records where a press began and how far the pointer has moved since; the label reads
 * that record while painting to decide whether the navigator appears. The label holds the picture
 * twice, as a pixmap for painting and as an image for reading pixels, so both must change
 * together. Pointer moves travel from label point to picture pixel, then out as a signal and into
 * the loupe window. Painting goes picture first, then circle, navigator and the late overlays, all
 * on one painter.
 */
#include "docks/imageview/PreviewLabel.h"

#include "docks/imageview/ImageZoom.h"
#include "docks/imageview/PreviewOverlays.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/view/MP_WidgetGraphics.h"
#include "gui/toolkit/Cursors.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PositionPickerSeam.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace
{
// The loupe magnifies a 7 x 7 block into 105 x 105 pixels, 15 per cell.
constexpr int kLoupeCells = 7;
constexpr int kLoupeEdge = 105;
// Margin of the navigator from the viewport's bottom-left corner.
constexpr int kNavigatorMargin = 25;

// The shared cursor pointer may be null; the system shape then stands in.
QCursor HandCursor(const QCursor *fromSet, Qt::CursorShape fallback)
{
    return fromSet ? *fromSet : QCursor(fallback);
}
} // namespace

// --- _QScrollArea ------------------------------------------------------------

_QScrollArea::_QScrollArea(QWidget *parent) : QScrollArea(parent) {}

void _QScrollArea::mousePressEvent(QMouseEvent *event)
{
    setCursor(HandCursor(g_cursorClosedHand, Qt::ClosedHandCursor));
    // Press point and scroll values form the fixed base of a drag: each move is measured from
    // here, not from the move before, so rounding or lost moves cannot add up.
    m_PressPosition = event->position().toPoint();
    m_iSquaredDistance = 0;
    m_bLeftPress = event->button() == Qt::LeftButton;
    m_iPressScrollX = horizontalScrollBar()->value();
    m_iPressScrollY = verticalScrollBar()->value();
    if (!m_bPressed)
    {
        m_bPressed = true;
        update();
        // The navigator is painted by the label, so the label needs its own repaint to make it
        // appear on a press and vanish on a release.
        if (widget())
            widget()->update();
    }
    // Paired with the release handler: true while the right button goes down, false when it comes
    // up.
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(true);
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    setCursor(HandCursor(g_cursorOpenHand, Qt::OpenHandCursor));
    if (m_bPressed)
    {
        m_bPressed = false;
        update();
        if (widget())
            widget()->update();
    }
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    // The position picker's cursor means the view is being picked from,
    // not dragged.
    if (!QApplication::overrideCursor())
    {
        const QPoint at = event->position().toPoint();
        // Press minus current position, so pulling the picture to the left gives a positive
        // distance, the direction in which a scroll value grows: pressed at 100, now at 80, dx is
        // 20.
        const int dx = m_PressPosition.x() - at.x();
        const int dy = m_PressPosition.y() - at.y();
        m_iSquaredDistance = dx * dx + dy * dy;
        emit cursorDrag(dx, dy, static_cast<quint32>(m_iPressScrollX), static_cast<quint32>(m_iPressScrollY));
    }
    QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::resizeEvent(QResizeEvent *event)
{
    // Sent before the base class adjusts the scroll bars, so a directly connected slot still finds
    // their old ranges and values.
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}

// --- _QPreviewLabel ----------------------------------------------------------

_QPreviewLabel::_QPreviewLabel(_QScrollArea *scrollArea)
    : QLabel(scrollArea), m_pScrollArea(scrollArea), m_pLoupeWindow(new QLabel(nullptr))
{
    m_pLoupeWindow->setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pLoupeWindow->setFixedSize(kLoupeEdge, kLoupeEdge);
    m_pLoupeWindow->hide();
    // Without tracking, Qt delivers moves only while a button is down, and neither the pixel
    // report nor the loupe would follow a hovering pointer.
    setMouseTracking(true);
    m_FilmStrip.load(QStringLiteral(":/images/Filmstreifen.png"));
}

// The loupe is a top-level window without a parent, so no Qt parent deletes it.
_QPreviewLabel::~_QPreviewLabel() { delete m_pLoupeWindow; }

void _QPreviewLabel::SetPicture(const QPixmap &pixmap)
{
    setPixmap(pixmap);
    m_Image = pixmap.toImage();
}

void _QPreviewLabel::ClearPicture()
{
    clear();
    // Dropped along with the pixmap; otherwise PixelAt would go on reporting colours of a picture
    // that is no longer displayed.
    m_Image = QImage();
}

QRgb _QPreviewLabel::PixelAt(int x, int y) const
{
    // A null image has no valid position, so this also covers the time before the first picture.
    return m_Image.valid(x, y) ? m_Image.pixel(x, y) : 0;
}

QPoint _QPreviewLabel::PicturePixel(const QPointF &at) const
{
    // One factor from the widths serves both axes, which relies on the label keeping the picture's
    // aspect ratio. Picture 1000 wide, label 500: the factor is 2 and label point (10.6, 20)
    // becomes pixel (21, 40). A label of zero width maps every point to (0, 0).
    const double f = width() > 0 ? static_cast<double>(m_Image.width()) / width() : 0.0;
    return QPoint(static_cast<int>(at.x() * f), static_cast<int>(at.y() * f));
}

bool _QPreviewLabel::LoupeWanted() const
{
    return QApplication::overrideCursor() && g_iPositionPickerPickMode == 4;
}

// QLabel leaves a press it has no use for unaccepted, so Qt passes it on to the scroll area, where
// the drag state is kept.
void _QPreviewLabel::mousePressEvent(QMouseEvent *event) { QLabel::mousePressEvent(event); }

void _QPreviewLabel::mouseReleaseEvent(QMouseEvent *event) { QLabel::mouseReleaseEvent(event); }

void _QPreviewLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pixel = PicturePixel(event->position());
    emit moveSignal(pixel, PixelAt(pixel.x(), pixel.y()));
    if (LoupeWanted())
        UpdateLoupe(pixel, event->globalPosition().toPoint());
    else
        m_pLoupeWindow->hide();
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::UpdateLoupe(const QPoint &pixel, const QPoint &globalPosition)
{
    if (!m_Image.isNull())
    {
        // 1.-2. The block around the pixel, kept inside the picture, row by row.
        const QPoint origin = LoupeBlockOrigin(pixel.x(), pixel.y(), m_Image.size());
        uint32_t block[kLoupeCells * kLoupeCells];
        for (int y = 0; y < kLoupeCells; ++y)
        {
            // Stored row by row: column 2 of row 1 is entry 9. In a picture smaller than the
            // block, cells beyond its edge become 0 through PixelAt.
            for (int x = 0; x < kLoupeCells; ++x)
                block[y * kLoupeCells + x] = PixelAt(origin.x() + x, origin.y() + y);
        }
        // 3. Drawn and shown; an output that cannot be had keeps the last one.
        QImage loupe(kLoupeEdge, kLoupeEdge, QImage::Format_ARGB32);
        if (!loupe.isNull())
        {
            // At 32 bits a pixel the rows carry no padding, so the image memory can be filled as
            // one continuous array.
            MP_DrawPixelLoupe(kLoupeEdge, kLoupeEdge, kLoupeCells, kLoupeCells, block,
                              reinterpret_cast<uint32_t *>(loupe.bits()));
            const SThreadSafePixmap picture(&loupe);
            m_pLoupeWindow->setPixmap(picture.Pixmap());
        }
    }
    // 4. Beside the pointer, so it never hides the picked pixel.
    m_pLoupeWindow->move(globalPosition + QPoint(10, 10));
    m_pLoupeWindow->show();
}

void _QPreviewLabel::wheelEvent(QWheelEvent *event)
{
    emit wheelZoom(event->angleDelta().y(), PicturePixel(event->position()));
    // Not handed on: the wheel zooms and never scrolls.
    event->accept();
}

void _QPreviewLabel::enterEvent(QEnterEvent *event)
{
    // Decides visibility alone; content and position follow with the next move.
    m_pLoupeWindow->setVisible(LoupeWanted());
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent *event)
{
    emit leaveSignal();
    m_pLoupeWindow->hide();
    QLabel::leaveEvent(event);
}

void _QPreviewLabel::paintEvent(QPaintEvent *)
{
    // 1. Nothing at all without a picture (not even the label's text).
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    // 2. The picture, scaled into the label.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetDisplayQuality() == 1);
    painter.drawPixmap(QRect(0, 0, width(), height()), picture);
    // 3. The radius circle, 4. the navigator, 5.-6. the real-time animation
    //    and the gallery progress.
    //    One snapshot of the engine's flags and the view's texts serves all
    //    three overlays. They are placed in viewport coordinates, so they
    //    stay put while the picture scrolls.
    SPreviewOverlayState state;
    // The engine part is read first and the view's callback runs after it on the same snapshot, so
    // what the callback writes stands.
    ReadEngineOverlayState(state);
    if (m_fnOverlayViewState)
        m_fnOverlayViewState(state);
    SOverlayFrame frame;
    frame.area = m_pScrollArea->size();
    frame.label = size();
    // With the label scrolled to (-200, -80) in its parent this gives (200, 80), so an overlay
    // point (0, 30) of the viewport is painted at label point (200, 110).
    frame.viewportOrigin = parentWidget() ? mapFrom(parentWidget(), QPoint(0, 0)) : QPoint(0, 0);
    PaintRadiusCircle(painter, RadiusCircleGeometry(state, frame, picture.width()), state.sliderCaption);
    PaintNavigator(painter);
    PaintLateOverlays(painter, state, frame);
}

void _QPreviewLabel::PaintLateOverlays(QPainter &painter, const SPreviewOverlayState &state,
                                       const SOverlayFrame &frame)
{
    if (state.realtimePreview)
    {
        PaintRealtimeAnimation(painter, frame, m_FilmStrip, m_iFilmStripCounter, state.sliderInfoText);
        // Raised after drawing, so a run starts with the strip unshifted; the painter takes the
        // counter modulo the strip's width.
        ++m_iFilmStripCounter;
    }
    else
    {
        m_iFilmStripCounter = 0;
        // A slider held by hand: its value, set while it is held and
        // emptied at its release.
        if (!state.sliderInfoText.isEmpty())
            PaintSliderInfoText(painter, frame, state.sliderInfoText);
    }
    PaintGalleryProgress(painter, frame, state);
}

void _QPreviewLabel::PaintNavigator(QPainter &painter)
{
    const int W = m_pScrollArea->width();
    const int H = m_pScrollArea->height();
    const int lw = width();
    const int lh = height();
    const QPixmap picture = pixmap();
    const int pw = picture.width();
    const int ph = picture.height();

    // 1. Only while a button is held over a picture larger than the view.
    const bool larger = lw > W || lh > H;
    // A left press shows the navigator at once, other buttons after a drag of 5 pixels (25
    // squared, for example 3 across and 4 down). Once shown it stays until the button is up, even
    // if the pointer returns to where it started.
    const bool wanted = m_bNavigatorShown || m_pScrollArea->m_bLeftPress || m_pScrollArea->m_iSquaredDistance >= 25;
    if (!m_pScrollArea->m_bPressed || !larger || !wanted)
    {
        m_bNavigatorShown = false;
        return;
    }
    // 2.
    m_bNavigatorShown = true;

    // 3. Size: 30 % of the view, fitted to the picture's aspect.
    int nw = std::clamp(static_cast<int>(W * 0.3), 0, pw);
    int nh = std::clamp(static_cast<int>(H * 0.3), 0, ph);
    FitImageSizeToBox(nw, nh, pw, ph);
    if (nw <= 0 || nh <= 0)
        return;

    // 4. Position: bottom-left of the viewport, in label coordinates.
    QWidget *viewport = m_pScrollArea->viewport();
    const QPoint corner = mapFrom(viewport, QPoint(kNavigatorMargin, H - nh - kNavigatorMargin));
    int nx = corner.x();
    int ny = corner.y();
    // A label narrower than the view can start to the right of the margin: at viewport x 100 the
    // corner maps to 25 - 100 = -75, so the margin is counted from the label's edge instead.
    if (nx < 0)
        nx = kNavigatorMargin;
    // The same for a label that ends above the view's bottom, with 3 pixels of tolerance: label
    // height 700 and thumbnail height 200 leave 478 alone and move 479 to 475.
    if (ny > lh - nh - kNavigatorMargin + 3)
        ny = lh - nh - kNavigatorMargin;

    // 5. Frame.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen(QColor(Qt::gray), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(nx - 6, ny - 6, nw + 11, nh + 11));
    // Both outlines end on the same right and bottom line. With nx 25 and nw 300 the grey one
    // spans 19 to 330, the dark one 20 to 330, and the fill covers 20 to 329: grey remains at left
    // and top, dark grey at right and bottom, with 5 pixels of background around the thumbnail.
    const QRect inner(QPoint(nx - 5, ny - 5), QPoint(nx + nw + 4, ny + nh + 4));
    pen.setColor(QColor(Qt::darkGray));
    painter.setPen(pen);
    painter.drawRect(inner);
    painter.fillRect(inner, QColor::fromRgb(static_cast<QRgb>(MP_UI_GetBackgroundColor())).darker(300));

    // 6. Thumbnail, dimmed.
    const QPixmap thumbnail = picture.scaled(2 * nw, 2 * nh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  .scaled(nw, nh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(nx, ny, thumbnail);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Darkens what is on the label, not the thumbnail pixmap, which step 8 needs at full
    // brightness.
    painter.fillRect(QRect(QPoint(nx, ny), QPoint(nx + nw - 1, ny + nh - 1)), QColor(0, 0, 0, 128));

    // 7. The visible part of the label, scaled into the thumbnail.
    const QPoint topLeft = mapFrom(viewport, QPoint(0, 0));
    const QPoint bottomRight = mapFrom(viewport, QPoint(W, H));
    // Held as doubles so the divisions below keep their fractions. Label 2000 wide, view 1000,
    // scrolled by 500, thumbnail 300: x0 500 gives L 75 and x1 1500 gives R 225.
    const double x0 = std::max(0, topLeft.x());
    const double y0 = std::max(0, topLeft.y());
    const double x1 = std::min(lw, bottomRight.x());
    const double y1 = std::min(lh, bottomRight.y());
    const int L = static_cast<int>(x0 / lw * nw);
    const int T = static_cast<int>(y0 / lh * nh);
    const int R = static_cast<int>(x1 / lw * nw);
    const int B = static_cast<int>(y1 / lh * nh);

    // 8. That part undimmed, framed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Source mode replaces the dimmed pixels instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QPoint(nx + L, ny + T), thumbnail, QRect(QPoint(L, T), QPoint(R, B)));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(224, 224, 255), 2));
    painter.drawRect(QRect(QPoint(nx + L, ny + T), QPoint(nx + R - 1, ny + B - 1)));
}
