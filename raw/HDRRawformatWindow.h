// The supported-camera list: the camera models whose RAW files the program
// reads, filtered by maker, as a page in the window and, on request, as an
// HTML file in the settings folder opened in the system's browser.
#pragma once

#include "gui/toolkit/InfoDialog.h"

#include <QString>
#include <QStringList>

class QLabel;
class QTextBrowser;

namespace GUI
{
class CComboBox;
class CPushButton;
} // namespace GUI

class HDRRawformatWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRRawformatWindow(QWidget *parent);
    ~HDRRawformatWindow() override;

    // The page as last built (the browser file's body).
    const QString &page() const { return m_strPage; }

    QString m_strPage;
    QStringList m_slCameraTable;
    QStringList m_slMakers;
    QLabel *m_pMakerLabel = nullptr;
    GUI::CComboBox *m_pMakerComboBox = nullptr;
    QTextBrowser *m_pPageView = nullptr;
    GUI::CPushButton *m_pBrowserButton = nullptr;
    GUI::CPushButton *m_pCloseButton = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;

    // The slot order is part of the window's meta object.
public slots:
    // Writes rawformat.html into the settings folder and opens it.
    void browserClicked();
    void confirmClicked();
    // Rebuilds the page for the maker filter's row `index`.
    void producerSelected(int index);
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildPage();
};
