// The two widgets through which the central view shows its picture: the
// scroll area that turns presses and drags into drag scrolling, double
// clicks and the before/after swap, and the label inside it that paints the
// picture with its navigator and reports the pixel under the pointer (with
// the colour loupe while the position picker picks a colour).
#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QRgb>
#include <QScrollArea>
#include <QVarLengthArray>

#include <cstdint>
#include <functional>

struct SOverlayFrame;
struct SPreviewOverlayState;

using f32 = float;

class _QScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit _QScrollArea(QWidget *parent = nullptr);

    QPoint m_PressPosition;
    int m_iPressScrollX = 0;
    int m_iPressScrollY = 0;
    bool m_bPressed = false;
    int m_iSquaredDistance = 0;
    bool m_bLeftPress = false;

signals:
    void cursorDrag(qint32 dx, qint32 dy, quint32 startX, quint32 startY);
    void sizeUpdated();
    void drawQuit();
    void doubleClick();
    void SigSwapImage(bool source);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

class _QPreviewLabel : public QLabel
{
    Q_OBJECT

public:
    explicit _QPreviewLabel(_QScrollArea *scrollArea);
    ~_QPreviewLabel() override;

    // The picture and the image kept beside it, from which the pixel under
    // the pointer is read (a raster pixmap shares its image, so this costs
    // no copy; reading the pixmap back per move is far slower).
    void SetPicture(const QPixmap &pixmap);
    void ClearPicture();
    // The displayed colour at picture pixel (x, y); 0 outside.
    QRgb PixelAt(int x, int y) const;
    // Picture pixel under label point `at`.
    QPoint PicturePixel(const QPointF &at) const;

    QLabel *loupeWindow() const { return m_pLoupeWindow; }
    bool navigatorShown() const { return m_bNavigatorShown; }

    // The view's part of the overlays' snapshot (slider texts, preview-mode
    // button, post-processing dock); without one those stay empty and off.
    using OverlayViewState = std::function<void(SPreviewOverlayState &)>;
    void SetOverlayViewState(OverlayViewState source) { m_fnOverlayViewState = std::move(source); }
    // One step per paint while the real-time animation runs, else 0.
    int filmStripCounter() const { return m_iFilmStripCounter; }

signals:
    void drawEnded(QVarLengthArray<QPoint> points, f32 x, f32 y);
    void moveSignal(QPoint position, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 delta, QPoint position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool LoupeWanted() const;
    void UpdateLoupe(const QPoint &pixel, const QPoint &globalPosition);
    void PaintNavigator(QPainter &painter);
    void PaintLateOverlays(QPainter &painter, const SPreviewOverlayState &state, const SOverlayFrame &frame);

    _QScrollArea *m_pScrollArea;
    QLabel *m_pLoupeWindow;
    bool m_bNavigatorShown = false;
    QImage m_Image;
    QImage m_FilmStrip;
    int m_iFilmStripCounter = 0;
    OverlayViewState m_fnOverlayViewState;
};
