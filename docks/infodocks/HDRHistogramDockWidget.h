// The histogram dock: the histogram picture of the current image under five
// switches that choose what it contains (luminance, red, green, blue,
// cumulative). The main window draws the picture with the switches; a click
// on the picture asks it to show the full histogram in the image view.
#pragma once

#include "gui/toolkit/DockWidget.h"
#include "mainwindow/LayoutHooks.h"

class QCheckBox;
class _QLabel;

class HDRHistogramDockWidget : public HDRDockWidget, public ILayoutDock
{
    Q_OBJECT

public:
    HDRHistogramDockWidget(const QString &title, QWidget *parent = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRHistogramDockWidget() override;

    void infoText(QString &text) override { (void)text; }

    // --- ILayoutDock ----------------------------------------------------
    void SetHistogramPixmap(const QPixmap &pixmap) override;
    QSize HistogramPictureSize() override;
    void HistogramSwitches(bool switches[5]) override;

    // The picture's size for the desktop width: (s + 248) x (3 s / 4 + 150)
    // with the screen class s (60, 140 or 250).
    static QSize PictureSizeForScreen(int screenWidth);

    // In the order of the row: luminance, red, green, blue, cumulative.
    QCheckBox *m_apSwitches[5] = {};
    _QLabel *m_pHistogramLabel = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

public slots:
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
};
