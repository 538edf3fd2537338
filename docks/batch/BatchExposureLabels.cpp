#include "docks/batch/BatchExposureLabels.h"

#include <QPainter>
#include <QPixmap>

namespace
{
// The frame comes from the style sheet (QFrame's painting); the picture is
// drawn by hand instead of QLabel's, which would stretch it to the label.
void PaintFittedPicture(QLabel &label)
{
    const QPixmap picture = label.pixmap();
    if (picture.isNull())
        return;
    const QPixmap scaled =
        picture.scaled(label.width() - 2, label.height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(&label);
    painter.drawPixmap((label.width() - scaled.width()) / 2, (label.height() - scaled.height()) / 2, scaled);
}
} // namespace

_HDRExposureLabel::_HDRExposureLabel(QWidget *parent, Qt::WindowFlags flags) : HDRExposureLabel(parent, flags) {}

void _HDRExposureLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    PaintFittedPicture(*this);
}

HDRPreviewLabel::HDRPreviewLabel(QWidget *parent, Qt::WindowFlags flags) : HDRExposureLabel(parent, flags) {}

void HDRPreviewLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    PaintFittedPicture(*this);
}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit SigDoubleClicked();
    HDRExposureLabel::mouseDoubleClickEvent(event);
}
