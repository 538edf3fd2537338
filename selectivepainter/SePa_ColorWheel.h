// The colour wheel page of the painter's centre: a square wheel, white in
// the middle and of full hue at the rim (red straight up, blue at the lower
// left, green at the lower right), shown smooth or as a grating of 30 hues
// by 6 whiteness steps. The colour it was opened with is marked; a press on
// the disc picks the colour under the mouse and closes the page.
#pragma once

#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/LabelBases.h"
#include "gui/toolkit/OverrideCursorGuard.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <array>

class CSePa_ColorWheel;
class QPainter;
class QPushButton;

namespace GUI
{
class CPushButton;
} // namespace GUI

// How the wheel's pixels are written: straight into the picture's rows in
// row chunks on the engine's band pool, or one point draw per pixel (the
// slow reference the two are compared against).
enum ESePa_WheelDraw
{
    eSEPA_WHEEL_ROWS = 0,
    eSEPA_WHEEL_POINTS = 1,
};

// The wheel's colour at pixel (x, y) for a wheel of `radius` around
// `center`; 0 (transparent) outside the disc or for a radius of 0 or less.
QRgb SePa_ColorWheelPixel(int x, int y, const QPoint &center, int radius, bool grating);
// Draws the wheel into `image` (ARGB32, transparent where nothing is drawn);
// nothing for a radius of 0 or less or a null image.
void SePa_DrawColorWheel(QImage &image, const QPoint &center, int radius, bool grating, ESePa_WheelDraw how);

class CSePa_ColorWheelLabel : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    explicit CSePa_ColorWheelLabel(CSePa_ColorWheel *wheel);
    ~CSePa_ColorWheelLabel() override;

    // Both pictures at the label's size, then the marker. A label without
    // area has no pictures and no marker.
    void CreateImage(ESePa_WheelDraw how = eSEPA_WHEEL_ROWS);
    // The marker on the best match of the page's colour in the shown
    // picture; (0, 0) (none) for black or without pictures.
    void SetCurrentColorPos();
    void UpdateCursor();
    // The shown picture's colour with alpha at a point; transparent black
    // outside it.
    QColor GetPixelColor(const QPoint &point) const;
    // Shows picture 0 (smooth) or 1 (grating), rebuilt, and repaints.
    void SetImageIndex(int index);
    // The paint event's drawing on any painter.
    void Paint(QPainter &painter);

    QPoint Marker() const { return m_PntMarker; }
    int Radius() const { return m_iRadius; }
    int ImageIndex() const { return m_iImage; }
    QPoint Center() const { return m_PntCenter; }
    bool IsOverWheel() const { return m_bOverWheel; }
    bool IsCursorSet() const { return m_Cursor.IsHeld(); }
    // Picture 0 or 1; tests may draw into it.
    QImage &Image(int index) { return m_Image[size_t(index)]; }

signals:
    void SigColorSelect(QColor color);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void ReleaseImages();
    const QImage *ShownImage() const;

    CSePa_ColorWheel *m_pWheel = nullptr;
    QPoint m_PntMarker{0, 0};
    int m_iRadius = 0;
    int m_iImage = 0;
    bool m_bOverWheel = false;
    std::array<Helper::CARGB32Buffer, 2> m_Buffer;
    std::array<QImage, 2> m_Image;
    QPoint m_PntCenter{0, 0};
    OverrideCursorGuard m_Cursor;
};

class CSePa_ColorWheel : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_ColorWheel(QWidget *parent = nullptr);
    ~CSePa_ColorWheel() override;

    CSePa_ColorWheelLabel *Label() const { return m_pLabel; }
    GUI::CPushButton *GratingButton() const { return m_pGratingButton; }
    QPushButton *CloseButton() const { return m_pCloseButton; }

    // Written by the centre before it shows the page.
    int m_iColorId = 0;
    QColor m_ColCurrent{0, 0, 0, 0};

signals:
    void SigColorSelect(int colorId, QColor color);
    void SigClose();

public slots:
    void OnClose();
    void OnGrating();
    void OnColorSelect(QColor color);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The wheel takes three quarters of the page's smaller side.
    void ResizeLabel();

    CSePa_ColorWheelLabel *m_pLabel = nullptr;
    GUI::CPushButton *m_pGratingButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
};
