// A dock that shows an HTML text in a read-only browser. The main window has
// two: the information dock, which shows the help text of the dock whose
// title is highlighted, and the start pane without a title bar, which fills
// its area. Links open in the system's browser, web addresses only.
#pragma once

#include "gui/toolkit/DockWidget.h"
#include "mainwindow/LayoutHooks.h"

#include <QString>

class QTextBrowser;

class HDRInfoDockWidget : public HDRDockWidget, public ILayoutDock
{
    Q_OBJECT

public:
    HDRInfoDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRInfoDockWidget() override;

    void infoText(QString &text) override { (void)text; }

    // --- ILayoutDock ----------------------------------------------------
    void SetInfoText(const QString &html) override;
    QString InfoText() const { return m_strInfoText; }
    // Takes effect at the next show and resize.
    void SetFillMode(bool fill) override { m_bFillMode = fill; }
    // On: the size rules of the show event, applied at once while visible;
    // off: every size limit removed.
    void SetSizeConstraints(bool on) override;

    QSize sizeHint() const override { return QSize(1, 1); }
    QTextBrowser *textBrowser() const { return m_pTextBrowser; }

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ApplySizeRules();
    void CentreAndHideScrollBars();

    QTextBrowser *m_pTextBrowser = nullptr;
    QString m_strInfoText;
    bool m_bSizeRules = false;
    bool m_bFillMode = false;
};
