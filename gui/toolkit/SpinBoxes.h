// The numeric entry fields of every window: one base over QSpinBox and
// QDoubleSpinBox that fixes size, alignment and input behaviour and takes
// the wheel only with keyboard focus, the plain fields, and CSpinBoxExt, the
// integer field of the slider rows with its own change signal, a silent
// setter, reset and reference values and a text colour off the reference.
#pragma once

#include <QColor>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>

namespace GUI
{
// T is QSpinBox or QDoubleSpinBox (instantiated for both in the .cpp).
template <class T>
class CSpinBoxBase : public T
{
public:
    explicit CSpinBoxBase(QWidget *parent);
    ~CSpinBoxBase() override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    // With focus the wheel may act (WheelFocus), without it it may not.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

extern template class CSpinBoxBase<QSpinBox>;
extern template class CSpinBoxBase<QDoubleSpinBox>;

class CSpinBox : public CSpinBoxBase<QSpinBox>
{
    Q_OBJECT

public:
    explicit CSpinBox(QWidget *parent = nullptr);
    // Without arrow buttons, with the range.
    CSpinBox(QWidget *parent, int minimum, int maximum);
    ~CSpinBox() override;
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox>
{
    Q_OBJECT

public:
    explicit CDoubleSpinBox(QWidget *parent = nullptr);
    ~CDoubleSpinBox() override;
};

class CSpinBoxExt : public CSpinBox
{
    Q_OBJECT

public:
    // Starts at the range's midpoint (truncated toward zero), which is also
    // the reset and the reference value.
    CSpinBoxExt(QWidget *parent, int minimum, int maximum);
    ~CSpinBoxExt() override;

    // Sets the value clamped into the range. False, doing nothing, when it
    // is the current value. A changed value is announced once through
    // SigValueChanged unless silent; silent or not, it counts as announced.
    bool SetValue(int value, bool silent);
    void ResetValue(bool silent);
    // Both are clamped into the current range when set.
    void SetResetValue(int value);
    void SetReferenceValue(int value);
    bool IsAtResetValue() const;
    void EnableReferenceValue(bool enable);
    // False whenever reference marking is off.
    bool IsAtReferenceValue() const;
    // Neither restyles at once; the next show or value change does.
    void SetTextColor(const QColor &color);
    void SetBaseStyleSheet(const QString &styleSheet);
    // The base sheet, plus the text colour while the value is off the
    // reference (with marking on); set only when it changes.
    void UpdateStyleSheet();
    QString TextColorStyleSheet() const;

signals:
    void SigValueChanged();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void ValueChanged();

private:
    void Announce(bool silent);

    int m_iResetValue;
    int m_iReferenceValue;
    int m_iLastReportedValue;
    bool m_bReferenceMarking = false;
    QColor m_TextColor = Qt::red;
    QString m_strBaseStyleSheet;
};
} // namespace GUI

// Sets the value, with the box's signals blocked when `block` is set; the
// signals are unblocked on return in every case. Returns true (false, doing
// nothing, for a null box).
bool SetSpinBoxValue(QSpinBox *box, int value, bool block);
