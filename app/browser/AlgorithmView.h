// The picture area of the variant browser and the label inside it. The area
// turns mouse input into the browser's signals: a left drag pans, a left
// click (a release less than 5 pixels from the press) selects, the right
// button compares, the wheel zooms.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QScrollArea>

class algorithmviewQScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit algorithmviewQScrollArea(QWidget *parent = nullptr);

    // Mouse position of the last move, in picture pixels.
    QPoint currentMousePosition() const { return m_CurrentPos; }
    bool rightButtonHeld() const { return m_bRightButton; }
    void clearRightButton() { m_bRightButton = false; }

signals:
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void mouseReferenceReleased(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QPoint m_CurrentPos;
    QPoint m_LastPos;
    QPoint m_PressPos;
    bool m_bDragging = false;
    bool m_bRightButton = false;
};

// Draws its pixmap stretched over the whole label, replacing what is there.
class algorithmviewQLabel : public QLabel
{
    Q_OBJECT

public:
    explicit algorithmviewQLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
