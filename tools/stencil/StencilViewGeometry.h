// Where the stencil view shows its image and how it zooms, kept apart from
// the widget so that it can be checked without painting.
//
// The frame is the view's draw rectangle (its contents less the border), its
// contents size and the image size; SetFrame stores them and every other
// operation reads what was stored last. Zoom 1 fits the whole image into the
// draw rectangle; the zoom centre is the relative image point shown at the
// middle of it. A zoomed-out image is centred, a zoomed-in one always covers
// the whole draw rectangle, which UpdateGeometry enforces by limiting the
// centre.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class CStencilViewGeometry
{
public:
    CStencilViewGeometry() { ResetView(); }

    // `image` is (0, 0) while there is no valid image.
    void SetFrame(const QRectF &draw, const QSizeF &contents, const QSize &image);

    // Zoom 1, centre (0.5, 0.5), pan scale (1, 1), the rectangles and the
    // centre limits cleared. The frame stays.
    void ResetView();
    // Places the image: source and target rectangles, pan scale, the allowed
    // centre (which the centre is then limited to). Everything stays cleared
    // without a draw rectangle, an image or a positive zoom.
    void UpdateGeometry();

    // The pointer, given relative to the contents rectangle, in relative
    // image coordinates; outside 0..1 off the image, (-1, -1) before the
    // image is placed.
    QPointF MapToImage(const QPointF &pointerRelative) const;
    // The part of the image inside the draw rectangle, relative; zero before
    // the image is placed.
    QRectF VisibleRegion() const;
    // The smallest stencil (radius 0.009 of the smaller side) is at least 6
    // view pixels in radius: below that stencils can be neither seen nor
    // grabbed.
    bool StencilsEditable() const;

    // One image pixel may grow to MaxPixelZoom screen pixels at most; never
    // below 1.
    float MaxZoom() const;
    void SetZoomClamped(float zoom);
    // 666.6667 / the smaller fitted side when that exceeds 1, else 1.
    float InitialZoomHint() const;
    // The zoom a showing starts with: a small picture opens enlarged so that
    // its smaller side covers about 733 view pixels.
    void InitZoom();
    // The zoom slider is logarithmic with base 1.1 over 1..MaxZoom.
    void SetZoomFromSlider(float position);
    float ZoomSliderPosition() const;
    // Zoom times `factor` about the current centre, then UpdateGeometry;
    // nothing before the image is placed.
    void ApplyWheelZoom(float factor);
    // The centre moved against a pointer step `delta` (relative to the
    // contents) so that the picture follows the pointer.
    void Pan(const QPointF &delta);

    // Unlimited: the next UpdateGeometry limits them.
    void SetZoom(float zoom) { m_fZoom = zoom; }
    void SetZoomCenter(const QPointF &center) { m_ptCenter = center; }

    float Zoom() const { return m_fZoom; }
    QPointF ZoomCenter() const { return m_ptCenter; }
    QPointF PanScale() const { return m_ptPanScale; }
    QRectF DrawRect() const { return m_rcDraw; }
    QRectF SourceRect() const { return m_rcSource; }
    QRectF TargetRect() const { return m_rcTarget; }
    // Minimum x and y of the allowed centre, and how far it may run from
    // there (extent 0: fixed).
    QRectF CenterLimits() const { return m_rcCenterLimits; }

private:
    bool HasFrame() const;

    QRectF m_rcDraw;
    QSizeF m_szContents;
    QSize m_szImage;

    float m_fZoom = 1.0f;
    QPointF m_ptCenter;
    QPointF m_ptPanScale;
    QRectF m_rcSource;
    QRectF m_rcTarget;
    QRectF m_rcCenterLimits;
};
