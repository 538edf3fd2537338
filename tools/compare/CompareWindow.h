// The modal compare window: the series' merged image (the original) and the
// current post-processing result (the processed image) in the compare view,
// with the tool bar above, an info line naming the two sides and an Accept
// button below. It only displays; closing it changes nothing. The main
// window makes it once, closes it and resets its settings with the project.
#pragma once

#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/Dialog.h"
#include "mainwindow/LayoutHooks.h"
#include "tools/compare/CompareParams.h"

#include <QSize>
#include <QWidget>

class CSRCompareWindow;
class CSuRe_Image;
class CSuRe_TopControls;
class QLabel;
class QPushButton;

// The line above the view naming the image each half shows.
class CSuRe_InfoAera : public QWidget
{
    Q_OBJECT

public:
    explicit CSuRe_InfoAera(CSRCompareWindow *window);

    QLabel *m_pLeftLabel = nullptr;
    QLabel *m_pRightLabel = nullptr;

public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent *event) override;

private:
    CSRCompareWindow *m_pWindow;
};

// The button row under the view, at the right. Discard exists (connected)
// but is never shown: the window changes nothing that could be discarded.
class CSuRe_PageControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSuRe_PageControls(CSRCompareWindow *window);

    QPushButton *m_pDiscard = nullptr;
    QPushButton *m_pAccept = nullptr;
};

class CSRCompareWindow : public GUI::CDialog,
                         public ISuRe_CompareHost,
                         public IToolWindowHooks,
                         public IShortcutClient
{
    Q_OBJECT

public:
    explicit CSRCompareWindow(QWidget *parent);
    ~CSRCompareWindow() override;

    // Runs the window modally for `request` (null: an empty request); its
    // pixel buffers must stay valid until it returns. 0 accepted, 1 closed
    // by the user, 2 closed by the program.
    int Show(const SSuRe_CompareParams *request);
    // The tool bar's settings back to their start values (shown at the next
    // opening). The project reset calls it through the tool-window hooks.
    void ResetSettings() override;
    // The post-processing dock's request: both images with their sizes,
    // centred at the start.
    int ShowCompare(const wchar_t *title, const uint16_t *original, int originalWidth, int originalHeight,
                    const uint16_t *processed, int processedWidth, int processedHeight);
    // The group "SRCompareWindow" and the tool bar's "toggleZoom".
    void SetUpShortcuts(ShortcutMap *map) override;

    SSuRe_CompareParams &CompareParams() override { return m_sParams; }
    SSuRe_ViewSettings ViewSettings() const override;

    CSuRe_Image *View() const { return m_pImage; }
    CSuRe_TopControls *TopControls() const { return m_pTopControls; }
    CSuRe_InfoAera *InfoArea() const { return m_pInfoAera; }
    CSuRe_PageControls *PageControls() const { return m_pPageControls; }

public slots:
    void OnDiscard();
    void OnAccept();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void OnUpdate(quint32 flags);

private:
    SSuRe_CompareParams m_sParams;
    QSize m_sizeFixed;
    CSuRe_TopControls *m_pTopControls = nullptr;
    CSuRe_InfoAera *m_pInfoAera = nullptr;
    CSuRe_PageControls *m_pPageControls = nullptr;
    CSuRe_Image *m_pImage = nullptr;
};
