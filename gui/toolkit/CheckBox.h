// The check box of every window: one change signal (also for changes made
// by code, unless asked to be silent), and an indicator painted in a chosen
// colour while the state differs from a reference state (the RAW module
// marks switches that are off their default this way).
#pragma once

#include <QCheckBox>
#include <QColor>

namespace GUI
{
class CCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CCheckBox(QWidget *parent = nullptr);
    CCheckBox(const QString &text, QWidget *parent = nullptr);
    ~CCheckBox() override;

    bool GetValue() const { return isChecked(); }
    // Sets the state without Qt's signals; a state that differs from the one
    // announced last is announced unless silent, and counts as announced.
    void SetChecked(bool value, bool silent);
    // These three take effect at the next toggle or SetChecked.
    void EnableReferenceValue(bool enable) { m_bReferenceTest = enable; }
    void SetReferenceValue(bool value) { m_bReferenceValue = value; }
    void SetIndicatorColor(const QColor &color) { m_IndicatorColor = color; }
    // True only with the reference test on and the state at the reference.
    bool isButtonInExpectedState() const;

signals:
    void SigValueChanged();

private slots:
    void Toggled(bool checked);

private:
    void Init();
    void UpdateStyleSheet();

    bool m_bReferenceTest = false;
    bool m_bReferenceValue = false;
    bool m_bLastReported = false;
    QColor m_IndicatorColor = Qt::red;
};
} // namespace GUI
