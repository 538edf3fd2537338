// The program's styled question box (one or two buttons) and one-line text
// input, both fixed-size dialogs. The box functions of MessageBoxes.h build
// on them; callers that need their own buttons use them directly.
#pragma once

#include <QInputDialog>
#include <QMessageBox>

class QPushButton;

class HDRMessageBox : public QMessageBox
{
public:
    // `acceptText` empty: only the reject button. The reject button is the
    // default, so Enter never confirms a question by accident.
    HDRMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                  const QString &acceptText, const QString &rejectText);

    using QMessageBox::setDefaultButton;
    // Makes the accept button the default button (nothing without one).
    void setDefaultButton();
    // True when the accept button closed the box.
    bool acceptClicked() const;

    QPushButton *acceptButton() const { return m_pAcceptButton; }
    QPushButton *rejectButton() const { return m_pRejectButton; }

private:
    QPushButton *m_pAcceptButton = nullptr;
    QPushButton *m_pRejectButton = nullptr;
};

class HDRInputDialog : public QInputDialog
{
public:
    HDRInputDialog(QWidget *parent, const QString &title, const QString &label, const QString &text,
                   const QString &okText, const QString &cancelText);
};
