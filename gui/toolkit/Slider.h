// The labelled slider row of the tool windows: a caption line (minimum text,
// title, optional spin box with unit, maximum text) above a COpacitySlider.
// The row owns the value, keeps slider and spin box in step and reports
// SigValueChanged for every new value and SigControlFinished when a change
// is complete (handle released, value typed, step made): owners preview on
// the first and commit on the second. The spin box is made when the row is
// first measured, shown or asked for it: tool windows hold many rows that a
// start never shows.
#pragma once

#include <QAbstractSlider>
#include <QColor>
#include <QString>
#include <QWidget>

class QHBoxLayout;

namespace GUI
{
class COpacityLabel;
class COpacitySlider;
class CSpinBoxExt;

class CSlider : public QWidget
{
    Q_OBJECT

public:
    // Range 0..100, no spin box.
    CSlider(QWidget *parent, const QString &title, const QString &minimumText, const QString &maximumText);
    // With spin box; a width not greater than 0 keeps the box's own width.
    // Empty minimum and maximum texts show the numbers.
    CSlider(QWidget *parent, const QString &title, const QString &minimumText, const QString &maximumText,
            const QString &unitText, int minimum, int maximum, int spinBoxWidth);
    ~CSlider() override;

    int GetValue() const { return m_iValue; }
    void SetValue(int value, bool silent);
    void SetNormalizedValue(float t, bool silent);
    // (value - minimum) / (maximum - minimum) in [0, 1]; 0 for an empty range.
    float GetNormalizedValue() const;
    void SetResetValue(int value);
    void SetNormalizedResetValue(float t);
    void SetNormalizedReferenceValue(float t);
    // A step not greater than 0 takes the default; the result is kept in
    // 1..1000.
    void SetSingleStep(int step);
    // The step that suits the width of the range.
    int GetDefaultSingleStep() const;
    int GetSingleStep() const;
    void SetQuantizedSteps(bool on);
    void EnableShiftStep(bool on);
    void EnableReferenceValue(bool on);
    void SetHandleColor(const QColor &color);
    bool IsAtReferenceValue() const;
    void SetGrooveStyle(const QString &stops);
    // With live update a drag reports every value, not only the released one.
    void EnableLiveUpdate(bool on) { m_bLiveUpdate = on; }
    // The RAW module's name for live reporting.
    void EnableReset(bool on) { EnableLiveUpdate(on); }
    void TriggerAction(QAbstractSlider::SliderAction action);
    void SetEnabled(bool enabled);
    // The slider or the spin box is enabled.
    bool IsEnabled() const;
    // Fades labels and slider; a row with spin box always stays opaque.
    void SetOpacity(float opacity);

    COpacitySlider *Slider() const { return m_pSlider; }
    // Makes the spin box of a row with one if it is not there yet.
    CSpinBoxExt *SpinBox() const;

    // The spin box belongs to the size: a layout that measures the row gets
    // it made first.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

signals:
    void SigValueChanged();
    void SigControlFinished();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void SliderUpdated();
    void SpinBoxUpdated();

private:
    void Init(const QString &title, QString minimumText, QString maximumText, const QString &unitText,
              int spinBoxWidth);
    void MakeSpinBox();
    bool ApplyValue(int value);
    // Reports a value that differs from the last one, then the finish that
    // is pending.
    void ReportFinished(bool silent);

    int m_iMinimum;
    int m_iMaximum;
    int m_iValue;
    int m_iLastReportedValue;
    bool m_bHasSpinBox;
    bool m_bLiveUpdate = false;
    bool m_bControlFinishedPending = false;
    COpacitySlider *m_pSlider = nullptr;
    CSpinBoxExt *m_pSpinBox = nullptr;
    // Until the spin box is made: its column, width and enabled state.
    QHBoxLayout *m_pSpinBoxColumn = nullptr;
    int m_iSpinBoxWidth = 0;
    bool m_bSpinBoxEnabled = true;
    COpacityLabel *m_pMinimumLabel = nullptr;
    COpacityLabel *m_pTitleLabel = nullptr;
    COpacityLabel *m_pMaximumLabel = nullptr;
    COpacityLabel *m_pUnitLabel = nullptr;
};
} // namespace GUI
