// The horizontal slider inside the slider rows: it can be faded, jumps to
// the clicked position on release, resets to a stored value on a
// double-click on its handle, lets keys other than the arrows act at most
// once per 100 ms, takes the wheel only with keyboard focus and paints its
// handle in a marking colour while the value is off the reference value.
#pragma once

#include "gui/toolkit/OpacityWidgets.h"

#include <QColor>
#include <QElapsedTimer>
#include <QSlider>
#include <QString>
#include <QTimer>

namespace GUI
{
class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT

public:
    // Starts at the range's midpoint (truncated toward zero), which is also
    // the reset and the reference value; single step 1, page step 0.
    COpacitySlider(int minimum, int maximum, QWidget *parent = nullptr);
    ~COpacitySlider() override;

    // Sets the value clamped into the range; false, doing nothing, when it is
    // the current value. A changed value is announced once unless silent.
    bool SetValue(int value, bool silent);
    // Both are clamped into the current range when set.
    void SetResetValue(int value);
    void SetReferenceValue(int value);
    int GetResetValue() const { return m_iResetValue; }
    int GetReferenceValue() const { return m_iReferenceValue; }
    // Gradient stops of the groove; empty gives the style's groove.
    void SetGrooveStyle(const QString &stops);

    // None of these restyles the slider at once.
    void SetQuantizedSteps(bool on) { m_bQuantizedSteps = on; }
    void EnableShiftStep(bool on) { m_bShiftStep = on; }
    void EnableReferenceValue(bool on) { m_bReferenceMarking = on; }
    bool IsReferenceMarking() const { return m_bReferenceMarking; }
    void SetHandleColor(const QColor &color) { m_HandleColor = color; }

    // The single step, times ten while Shift alone is held (with the Shift
    // step on).
    int EffectiveSingleStep() const;
    QString HandleStyleSheet() const;
    // The groove sheet, plus the handle sheet while the value is off the
    // reference (with marking on); set only when it changes.
    void UpdateStyleSheet();

public slots:
    void SingleStepMinus();
    // With quantised steps, a step up from the minimum lands on a multiple
    // of the step.
    void SingleStepPlus();

signals:
    void SigValueChanged();
    void SigSliderReleased();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void ValueChanged();
    void SliderReleased();

private:
    int Clamped(int value) const;
    bool IsOnHandle(const QPoint &position) const;
    int ValueAtPosition(int x) const;
    void UpdateHover(const QPoint &position);

    bool m_bQuantizedSteps = false;
    bool m_bResetByDoubleClick = false;
    bool m_bJumpedOnRelease = false;
    bool m_bReferenceMarking = false;
    bool m_bShiftStep = false;
    int m_iResetValue;
    int m_iReferenceValue;
    int m_iLastReportedValue;
    QTimer m_KeyThrottle;
    // Since the last jump on release.
    QElapsedTimer m_JumpClock;
    int m_iHoveredControl = 0;
    QColor m_HandleColor = Qt::red;
    QString m_strGrooveStyle;
};
} // namespace GUI
