// The white-balance picker's two widgets: the colour strip from 1000 K to
// 16500 K, which reports the temperature under the pointer while it is
// pressed or dragged, and the number field, which reports when it gets the
// focus (the window then shows the number it may have hidden).
#pragma once

#include "gui/toolkit/ProgressService.h"
#include "gui/toolkit/SpinBoxes.h"

#include <QLabel>

// The strip's range in kelvin.
inline constexpr float kWhiteBalanceFirstKelvin = 1000.0f;
inline constexpr float kWhiteBalanceLastKelvin = 16500.0f;

class HDRWhiteBalanceLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRWhiteBalanceLabel(QWidget *parent = nullptr);
    ~HDRWhiteBalanceLabel() override;

signals:
    // 1000 + 15500 x / width, unclamped: a drag past either edge reports
    // temperatures outside the strip's range.
    void valueSelected(f32 value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Report(QMouseEvent *event);
};

class HDRWhiteBalanceSpinBox : public GUI::CSpinBox
{
    Q_OBJECT

public:
    explicit HDRWhiteBalanceSpinBox(QWidget *parent = nullptr);
    ~HDRWhiteBalanceSpinBox() override;

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
};
