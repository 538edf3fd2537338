// The large preview of the RAW dialog: the selected exposure developed with
// the current values, zoomable from "whole image fits" to a screen-dependent
// magnification and movable with the left button; the undeveloped image
// while the right button is held; a display brightness, a grid overlay, a
// colour pick for the white balance and a horizon pick that turns a drawn
// line into a rotation value. Positions on the image are relative: (0, 0)
// top left, (1, 1) bottom right.
#pragma once

#include "raw/RawModuleLabel.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>

class CRawModule;
class QMouseEvent;
class QWheelEvent;
class QPainter;

// The rotation that brings a line of `angle` degrees (counter-clockwise from
// the positive x axis as seen on screen, 0 <= angle < 360) to the nearest
// horizontal or vertical, on top of the rotation `start` already set. Both
// in the rotation slider's unit, sixtieths of a degree. `axis` is the axis
// the line is taken to follow once `start` is undone: 0 right, 1 up, 2 left,
// 3 down. A line exactly half-way between two axes goes to the next one
// counter-clockwise.
struct SRawModuleRotation
{
    int iValue = 0;
    int iAxis = 0;
};
SRawModuleRotation CalcRotate(float angle, int start);

class CRawModuleImage : public CRawModuleLabel
{
    Q_OBJECT

public:
    enum EMode
    {
        eMODE_NORMAL = 0,
        eMODE_MOVE = 1,
        eMODE_PICKCOLOR = 2,
        eMODE_PICKROTATE = 3
    };

    explicit CRawModuleImage(CRawModule *rawModule);
    ~CRawModuleImage() override;

    Helper::CGrowingBuffer<uint16_t> &GetCalcBuffer() override;
    void ImageShown(const SImageView &image) override;

    // The dialog's answer to every update: asks for a development (bCalc),
    // retries a pending one, or repaints; then the pick cursor and the
    // colour under the mouse.
    void Update(bool bCalc, int iExposure, const SRawModuleData &data);

    // Each time the dialog opens: no images, no request, no pick, the reset
    // values of every view member.
    void ResetView();
    // When the dialog closes: the work images go, an empty pixmap shows.
    void ReleaseImages();

    // --- Zoom: 1.0 = the whole image fits the drawing rectangle ---------
    // 0 without a pixmap or drawing rectangle.
    float GetMaxZoom() const;
    // The zoom kept within MinZoom .. GetMaxZoom.
    void SetZoom(float zoom);
    void ZoomBy(float factor);
    // Zoom at which one pixmap pixel covers `factor` screen pixels, with the
    // relative image position `center` in the middle.
    void ZoomTo(const QPointF &center, float factor);
    // The options area's zoom slider, t in 0..1 on a logarithmic scale.
    void SetZoomFraction(float t);
    // The inverse for the slider: the zoom's exponent over the largest
    // one's, in 0..1; 0 while there is no zoom range.
    float GetZoomPosition() const;
    // Zooming is offered while the fitted picture lies well below the
    // largest magnification of one pixel (three quarters of it).
    bool IsZoomable() const;
    // The display brightness factor (m_fGamma) for brightness slider
    // position v in 0..1: 0.36 at 0, 1.0 at 0.5, 3.8416 at 1. Only the
    // display changes, never the development.
    float SetBrightness(float v);
    // The slider position that gives the present factor, in 0..1.
    float GetBrightnessPosition() const;

    // Lays the zoomed image out on the widget and keeps the centre where no
    // gap opens at an edge of the drawing rectangle.
    void UpdateImageRect();
    // The relative image position under a widget point; (-1, -1) before a
    // layout.
    QPointF MapToImage(const QPoint &point) const;
    bool IsInsideImage(const QPoint &point) const;
    // The displayed pixmap's pixel at a relative image position; opaque
    // black and false without a pixmap.
    bool GetPixelColor(const QPointF &position, QColor &color) const;

    CRawModule *m_pRawModule;
    EMode m_eMode = eMODE_NORMAL;
    bool m_bMouseInside = false;
    bool m_bResetZoom = false;
    bool m_bGridShown = false; // the last paint drew the grid
    float m_fZoom = 1.0f;
    float m_fGamma = 1.0f; // display brightness exponent, set by the options area
    QPointF m_ptCenter{0.5, 0.5};
    QPointF m_ptFitRatio{1.0, 1.0};
    QPointF m_ptMoveLast{0.0, 0.0};
    QRectF m_rcImage;
    QImage m_Image;   // composition, contents size
    QImage m_Overlay; // the image layer, drawing-rectangle size
    int m_iRotateStep = 1; // 0 idle, 1 waiting for the press, 2 dragging
    int m_iRotateStart = 0;
    int m_iRotateNew = 0;
    int m_iRotateMax = 0;
    int m_iRotateAxis = 0;
    bool m_bRotateInBounds = false;
    QLineF m_lnRotate;
    float m_fLutGamma = 0.0f;
    int m_aiLut[256] = {};

public slots:
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnPickColor(bool pick);
    void OnPickRotate(bool pick);
    void OnResetZoom();
    // Escape while a pick holds the input lock.
    void OnAbort();

signals:
    void SigPickColor(bool pick);
    void SigSetColor(QColor color);
    void SigPickRotate(bool pick);
    void SigSetRotate(int angle);
    void SigMouseColor(bool inside, QColor color);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool HasView() const; // drawing rectangle and pixmap both not empty
    void SetPickCursor();
    void EmitMouseColor();

    void PickColor(const QPointF &position);
    void StopPickingColor();
    void StartPickingRotate();
    void StopPickingRotate();
    void PickRotate(const QPoint &point);
    void UpdateRotate();
    void LockForPick();
    void UnlockAfterPick();
    // Repaints whatever the cursor is over: the pick's cursor and overlay go.
    static void UpdateWidgetUnderCursor();

    void DrawImage(QPainter &painter);
    void ApplyBrightness();
    void UpdateBrightnessLut();
    bool DrawGrid(QPainter &painter);
    void DrawCenterCross(QPainter &painter, const QColor &color);
    void DrawGridLines(QPainter &painter, const QColor &color, const QPoint &offset, int spacing);
    void DrawRotateLine(QPainter &painter);
    void DrawRotateGuide(QPainter &painter);

    bool m_bHoldsLock = false; // the running pick took the dialog's input lock
};
