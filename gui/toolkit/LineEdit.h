// The single-line text field of the windows and docks: an optional theme
// icon at its left end and clear button at its right end, inside the field
// and kept clear of the text by padding. It reports a finished edit only on
// Return, Enter or Tab, never when the field merely loses focus, and it
// keeps Return and Enter from reaching a dialog's default button.
#pragma once

#include <QLineEdit>
#include <QString>

class QLabel;
class QToolButton;

namespace GUI
{
class CLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    // Option bit 0 asks for the clear button. An empty icon name shows no
    // icon.
    enum EOptions
    {
        eCLEAR_BUTTON = 1
    };
    CLineEdit(int options, const QString &iconName, QWidget *parent = nullptr);
    ~CLineEdit() override;

    // The decorations, null when not asked for (read by tests and owners
    // that restyle them).
    QToolButton *ClearButton() const { return m_pClearButton; }
    QLabel *IconLabel() const { return m_pIconLabel; }

signals:
    void SigEditingFinished();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(const QString &text);

private:
    void CreateDecorations();
    void UpdatePadding();

    bool m_bFocusLost = false;
    int m_iOptions;
    QString m_strIconName;
    QToolButton *m_pClearButton = nullptr;
    QLabel *m_pIconLabel = nullptr;
};
} // namespace GUI
