// The shortcut overview: every keyboard shortcut the program assigned at
// start, grouped by window, as a page in the window and, on request, as an
// HTML file in the settings folder opened in the system's browser. The page
// is built once, when the main window's shortcut loader serves the
// overview last with the filled map.
#pragma once

#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/InfoDialog.h"

#include <QKeySequence>
#include <QString>

class QPushButton;
class QTextBrowser;

// The text a key sequence is shown with: its portable form with the key
// names put through the window's translations ("Ctrl+PgUp" reads
// "KEY_Ctrl KEY_PgU" without any).
QString ShortcutKeyText(const QKeySequence &sequence);

class HDRShortcutWindow : public HDRInfoDialog, public IShortcutClient
{
    Q_OBJECT

public:
    explicit HDRShortcutWindow(QWidget *parent);
    ~HDRShortcutWindow() override;

    // Builds the page from the map's recorded sequences and shows it; a
    // null map leaves the browser as it was. The map is not kept.
    void BuildShortcutHtml(ShortcutMap *map);
    // Appends one entry when the map holds a sequence for (group, action).
    void AppendShortcutEntry(const QString &group, const QString &action, const QString &label, ShortcutMap *map);
    void SetUpShortcuts(ShortcutMap *map) override { BuildShortcutHtml(map); }

    QPushButton *m_pBrowserButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
    QTextBrowser *m_pTextBrowser = nullptr;
    QString m_strShortcutHtml;
    int m_iBrowserWidth = 0;
    int m_iBrowserHeight = 0;

    // The slot order is part of the window's meta object.
public slots:
    // Writes shortcuts.html into the settings folder and opens it.
    void browserClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
};
