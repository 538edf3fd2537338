// A label that reports a mouse press as clicked(): the picture labels of the
// docks (histogram, compression curve, scenario caption) react to a click
// without being buttons.
#pragma once

#include <QLabel>

class _QLabel : public QLabel
{
    Q_OBJECT

public:
    explicit _QLabel(QWidget *parent = nullptr);
    ~_QLabel() override;

signals:
    void clicked();

protected:
    // The label's own handling first, then clicked().
    void mousePressEvent(QMouseEvent *event) override;
};
