// The compare dock: before and after of the current picture side by side in
// one view, divided by a line the user drags, with a luminance strip that
// marks a range of levels in the view.
#pragma once

#include "mainwindow/LayoutHooks.h"

#include <QDockWidget>
#include <QString>

#include <array>

class CCompareLabel;
class CLuminanceLabel;
class QButtonGroup;

namespace GUI
{
class CPushButton;
}

class CCompareDockWidget : public QDockWidget, public ILayoutDock
{
    Q_OBJECT

public:
    explicit CCompareDockWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Back to the state of a new project (does not redraw).
    void Reset();
    // Redraws when the dock is visible; false when it is hidden.
    bool Refresh() override;
    // While locked no update runs; unlocking with `refresh` redraws a
    // visible dock.
    void SetUpdateLocked(bool locked, bool refresh) override;
    void UpdateDockSize(bool adjust) override;
    void UpdateView();

    // The parts, for the main window's layout and for tests.
    CCompareLabel *View() const { return m_pView; }
    CLuminanceLabel *Strip() const { return m_pStrip; }
    GUI::CPushButton *OrientationButton(int index) const { return m_OrientationButtons[index & 3]; }
    GUI::CPushButton *FlipButton() const { return m_pFlipButton; }
    GUI::CPushButton *LuminanceToggle() const { return m_pLuminanceToggle; }
    GUI::CPushButton *LuminanceModeButton() const { return m_pLuminanceModeButton; }
    bool IsUpdateLocked() const { return m_bUpdateLocked; }

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void OnUpdate();
    void OnOrientationChanged(int id);
    void OnFlipSide(bool flip);
    void OnGreyEnable(bool grey);
    void OnLuminanceEnable(bool on);
    void OnLuminanceMode();

private:
    // The dock's edge for the desktop width.
    static int DockEdge();
    void ApplySizeRule();
    void RefreshIcons();

    bool m_bFlipSide = false;
    bool m_bLuminanceOn = false;
    bool m_bGrey = false;
    bool m_bUpdateLocked = false;
    int m_iLuminanceMode = 0;
    QString m_strTitle;
    CCompareLabel *m_pView = nullptr;
    std::array<GUI::CPushButton *, 4> m_OrientationButtons{};
    GUI::CPushButton *m_pFlipButton = nullptr;
    GUI::CPushButton *m_pLuminanceToggle = nullptr;
    GUI::CPushButton *m_pLuminanceModeButton = nullptr;
    CLuminanceLabel *m_pStrip = nullptr;
    QButtonGroup *m_pOrientationGroup = nullptr;
};
