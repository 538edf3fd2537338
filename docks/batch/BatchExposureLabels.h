// The picture labels of a batch series box: the thumbnails of the series'
// images and the preview of the developed result. Both keep the exposure
// label's entered() and left() (the box's hover preview listens to them)
// and paint their picture scaled into the label, keeping its aspect ratio,
// inside the frame their style sheet draws.
#pragma once

#include "gui/toolkit/ExposureLabel.h"

class _HDRExposureLabel : public HDRExposureLabel
{
    Q_OBJECT

public:
    explicit _HDRExposureLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    void paintEvent(QPaintEvent *event) override;
};

class HDRPreviewLabel : public HDRExposureLabel
{
    Q_OBJECT

public:
    explicit HDRPreviewLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    // Before the exposure label's own doubleClicked().
    void SigDoubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
