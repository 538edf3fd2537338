// The panorama viewer: the current result seen as a 360-degree panorama, a
// perspective view into the sphere it is mapped onto, turned by dragging,
// zoomed by the wheel, or touring by itself.
#pragma once

#include "docks/viewers/PanoramaState.h"
#include "gui/toolkit/InfoDialog.h"

#include <QImage>
#include <QLabel>
#include <QScrollArea>

#include <cstdint>

class QPushButton;
class QTimer;

namespace GUI
{
class CPushButton;
}

// The picture the viewer shows: 16-bit RGB of width x height, owned by its
// source; null when there is none.
using PanoramaImageFunction = const uint16_t *(*)(int &width, int &height);
// Installs where the viewer takes its picture from (null: the current
// series' image by the preview mode).
void SetPanoramaImageSource(PanoramaImageFunction source);

class panoviewQScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit panoviewQScrollArea(QWidget *parent = nullptr);

    QPoint m_pntPress;

signals:
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

class panoviewQLabel : public QLabel
{
    Q_OBJECT

public:
    explicit panoviewQLabel(QWidget *parent = nullptr);

    // How long the last view took to compute.
    float m_fCalcMs = 1000.0f;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class HDRPanoramaView : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRPanoramaView(QWidget *parent = nullptr);

    // The two drag directions in panorama.ini of the settings folder.
    bool SaveMouseSettings();
    void LoadMouseSettings();

    panoviewQScrollArea *m_pScrollArea = nullptr;
    panoviewQLabel *m_pLabel = nullptr;
    QPushButton *m_pResetButton = nullptr;
    GUI::CPushButton *m_pInvertVerticalButton = nullptr;
    GUI::CPushButton *m_pInvertHorizontalButton = nullptr;
    QPushButton *m_pAutoButton = nullptr;
    QPushButton *m_pExitButton = nullptr;
    QTimer *m_pTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    SPanoramaViewState m_State;
    float m_fInterval = 1.0f;
    // The rendered view, kept between ticks at the view's size.
    QImage m_ViewPicture;

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
};
