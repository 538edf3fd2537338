// The base of the program's tool dialogs: fixed size, modal for its window,
// contents in one horizontal row. A dialog may add a help panel on its
// right that shows the main window's information text while the dialog is
// open (the information dock is hidden meanwhile and restored on close).
#pragma once

#include <QDialog>

class QHBoxLayout;
class QPushButton;
class QTextBrowser;
class QVBoxLayout;

class HDRInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HDRInfoDialog(QWidget *parent = nullptr);

    // Called by a derived dialog after it has added its own contents.
    void createInfoPanel();

signals:
    // The help button's check state, for the main window's information
    // action.
    void showInfo(bool show);

public slots:
    void done(int result) override;
    void infoButtonClicked();

protected:
    void setupDialog(Qt::WindowFlags flags, bool windowModal);
    void showEvent(QShowEvent *event) override;

    QHBoxLayout *m_pMainLayout = nullptr;
    // The help panel; null until createInfoPanel.
    QVBoxLayout *m_pHelpColumn = nullptr;
    QPushButton *m_pInfoButton = nullptr;
    QTextBrowser *m_pHelpPane = nullptr;
};

// Fits `widget` to its size hint; with `centre`, also centres its frame on
// the main window (left where it is when there is no main window).
void CenterOnMainWindow(QWidget *widget, bool centre);
