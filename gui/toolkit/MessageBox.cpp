/*
 * Builds two fixed-size dialogs and leaves running them to the caller. HDRMessageBox creates its
 * buttons once, in the constructor; its other methods work on the two stored pointers, where a
 * null accept button marks a one-button box. HDRInputDialog only fills in a QInputDialog.
 */
#include "gui/toolkit/MessageBox.h"

#include <QPushButton>

namespace
{
// A dialog that is neither resizable nor maximisable.
constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
// Blanks after the input label: they widen the dialog so that longer names
// fit the line edit.
constexpr int kLabelPadding = 50;
} // namespace

HDRMessageBox::HDRMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                             const QString &acceptText, const QString &rejectText)
    : QMessageBox(parent)
{
    setWindowFlags(kFixedDialogFlags);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    if (!acceptText.isEmpty())
        m_pAcceptButton = addButton(acceptText, QMessageBox::YesRole);
    // The box owns its buttons, so the stored pointers are valid only while it lives.
    m_pRejectButton = addButton(rejectText, QMessageBox::NoRole);
    QMessageBox::setDefaultButton(m_pRejectButton);
}

void HDRMessageBox::setDefaultButton()
{
    if (m_pAcceptButton)
        QMessageBox::setDefaultButton(m_pAcceptButton);
}

// Without the null test a one-button box would count as accepted whenever clickedButton() is null
// too, for example before the box has run.
bool HDRMessageBox::acceptClicked() const { return m_pAcceptButton && clickedButton() == m_pAcceptButton; }

HDRInputDialog::HDRInputDialog(QWidget *parent, const QString &title, const QString &label, const QString &text,
                               const QString &okText, const QString &cancelText)
    : QInputDialog(parent, kFixedDialogFlags)
{
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(title);
    setLabelText(label + QString(kLabelPadding, QLatin1Char(' ')));
    setTextValue(text);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}
