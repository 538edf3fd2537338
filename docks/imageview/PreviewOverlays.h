// The three overlays the preview label paints over its picture while the
// engine says so: the radius circle of a dragged radius slider, the film
// strip and texts of the real-time animation (the text alone while a slider
// is held), and the progress of a gallery run. They are drawn from a plain
// snapshot taken at the start of each paint, so the drawing and its
// arithmetic can be checked without a view.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QImage;
class QPainter;

struct SPreviewOverlayState
{
    // Engine settings.
    bool radiusDisplay = false;
    float displayRadius = 0.0f; // full-resolution picture pixels
    float previewScale = 1.0f;
    bool realtimePreview = false;
    int galleryMode = 0; // 0 off, 1 preview pictures, 2 gallery
    float galleryProgress = 0.0f;
    float galleryTime = 0.0f; // elapsed milliseconds
    // The view's state.
    QString sliderInfoText;
    QString sliderCaption;
    bool previewModeChecked = false;
    bool postProcessingDockVisible = false;
};

// Fills the engine part of `state` from the engine's current settings.
void ReadEngineOverlayState(SPreviewOverlayState &state);

// Where the label sits in its scroll area: W x H of the scroll area, the
// label's size and the label point that the viewport's origin maps to.
struct SOverlayFrame
{
    QSize area;
    QSize label;
    QPoint viewportOrigin;
    // A viewport point in label coordinates.
    QPoint Map(const QPoint &viewportPoint) const { return viewportPoint + viewportOrigin; }
    // What the label leaves free below itself inside the scroll area.
    int Extra() const;
};

struct SRadiusCircle
{
    bool shown = false;
    QPoint centre;
    float diameter = 0.0f; // label pixels
    // The right-hand scale label: the radius as the slider gives it, not
    // scaled by the preview.
    QString scaleText;
};

// The circle for `state` over a picture `pictureWidth` wide shown in the
// frame; not shown without a radius display, a radius of at least 1 and a
// visible post-processing dock.
SRadiusCircle RadiusCircleGeometry(const SPreviewOverlayState &state, const SOverlayFrame &frame, int pictureWidth);

// The gallery lines: title with percentage, the hint wrapped once per
// tenth of progress, and the remaining-time line (empty unless progress
// and elapsed time are both positive).
QString GalleryTitle(int mode, float progress);
QString GalleryHint(int mode, float progress);
QString RemainingTimeText(float progress, float elapsedMs);

void PaintRadiusCircle(QPainter &painter, const SRadiusCircle &circle, const QString &caption);
// Draws the film strip at `counter` and the slider's texts.
void PaintRealtimeAnimation(QPainter &painter, const SOverlayFrame &frame, const QImage &filmStrip, int counter,
                            const QString &infoText);
// The slider's text alone, where the animation writes it: a slider held by
// hand shows its value there without the strip and the hint how to stop.
void PaintSliderInfoText(QPainter &painter, const SOverlayFrame &frame, const QString &infoText);
void PaintGalleryProgress(QPainter &painter, const SOverlayFrame &frame, const SPreviewOverlayState &state);
