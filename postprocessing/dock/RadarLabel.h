// The clickable picture label of the loupe area: every mouse press, whatever
// the button, is reported through clicked() after the label's own handling.
#pragma once

#include <QLabel>

class _QRadarLabel : public QLabel
{
    Q_OBJECT

public:
    explicit _QRadarLabel(QWidget *parent = nullptr);
    ~_QRadarLabel() override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
