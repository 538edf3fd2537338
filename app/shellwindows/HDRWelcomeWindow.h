// The start window: a welcome page and the choice whether it shows at every
// start, kept as "ShowAlways" in welcome.ini in the settings folder. A
// missing file or key means it shows.
#pragma once

#include "gui/toolkit/InfoDialog.h"

class QCheckBox;
class QTextBrowser;

namespace GUI
{
class CPushButton;
}

class HDRWelcomeWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    // `settingsFolder` ends with a separator.
    HDRWelcomeWindow(const QString &pageText, const QString &settingsFolder, QWidget *parent = nullptr);

    // Ticks the box and saves it (the window layout was reset).
    void resetShowAlways();

    QCheckBox *showAlwaysCheckBox() const { return m_pShowAlways; }
    QTextBrowser *pageView() const { return m_pPageView; }
    GUI::CPushButton *closeButton() const { return m_pCloseButton; }

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    void done(int result) override;

private:
    QString IniPath() const;
    void LoadShowAlways();

    QString m_strPageText;
    QString m_strSettingsFolder;
    QTextBrowser *m_pPageView = nullptr;
    QCheckBox *m_pShowAlways = nullptr;
    GUI::CPushButton *m_pCloseButton = nullptr;
};
