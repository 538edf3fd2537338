// The about window: the version line with the legal notice, the credits and
// the licence texts, each a read-only rich-text panel whose wording comes
// from the translation files by technical key.
#pragma once

#include "gui/toolkit/InfoDialog.h"

class QGroupBox;
class QTextBrowser;

namespace GUI
{
class CPushButton;
}

class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRAboutWindow(QWidget *parent = nullptr);

    // 0 version, 1 credits, 2 licences.
    QGroupBox *groupBox(int index) const { return m_GroupBoxes[index]; }
    QTextBrowser *textView(int index) const { return m_TextViews[index]; }
    GUI::CPushButton *okButton() const { return m_pOkButton; }

public slots:
    void confirmClicked();
    void done(int result) override;

private:

    QGroupBox *m_GroupBoxes[3] = {};
    QTextBrowser *m_TextViews[3] = {};
    GUI::CPushButton *m_pOkButton = nullptr;
};

// The version panel's text: the version line, the legal notice, and the home
// page put in for every "CODE_HOMEPAGEURL" in any letter case. Without a home
// page (empty, or no http or https address) the notice's paragraphs that
// name it are left out.
QString AboutVersionText(const QString &homepageUrl);
