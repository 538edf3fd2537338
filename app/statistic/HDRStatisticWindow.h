// The modal window that shows the usage statistic page; the page is built
// afresh from the counters every time the window is shown.
#pragma once

#include "gui/toolkit/InfoDialog.h"

class QTextBrowser;

namespace GUI
{
class CPushButton;
}

class HDRStatisticWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRStatisticWindow(QWidget *parent = nullptr);

    QTextBrowser *textBrowser() const { return m_pTextBrowser; }
    GUI::CPushButton *exitButton() const { return m_pExitButton; }

private slots:
    void exitClicked();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTextBrowser *m_pTextBrowser = nullptr;
    GUI::CPushButton *m_pExitButton = nullptr;
};
