// The tool bar of the compare window: display type, radar, zoom lens, its
// strength and its place. It holds the view's display settings, which the
// view reads on every use, and tells the window through SigUpdate which
// parts of the view a change must recompute.
#pragma once

#include "gui/toolkit/SectionFrames.h"
#include "tools/compare/CompareParams.h"

class CSRCompareWindow;
class QButtonGroup;
class ShortcutMap;

namespace GUI
{
class CComboBox;
class CPushButton;
} // namespace GUI

class CSuRe_TopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSuRe_TopControls(CSRCompareWindow *window);
    ~CSuRe_TopControls() override;

    // Every control in line with the settings; the flags are not used.
    void UpdateControls(quint32 flags);
    // The key of "toggleZoom" (the window has selected its group) clicks
    // the zoom button.
    void SetUpShortcuts(ShortcutMap *map);

    // Start values after construction and after the window's reset.
    SSuRe_ViewSettings m_Settings;

    QButtonGroup *m_pDisplayTypeGroup = nullptr;
    QButtonGroup *m_pZoomModeGroup = nullptr;
    // In layout order: types 1, 0, 3, 2.
    GUI::CPushButton *m_pDisplayTypeButtons[4] = {};
    GUI::CPushButton *m_pRadarButton = nullptr;
    GUI::CPushButton *m_pZoomButton = nullptr;
    GUI::CPushButton *m_pZoomModeButtons[2] = {};
    GUI::CComboBox *m_pZoomStrength = nullptr;

signals:
    void SigUpdate(quint32 flags);
    void SigDisplayModeChanged();

private slots:
    void OnDisplayModeChanged(int type);
    void OnRadarEnabled(bool enabled);
    void OnZoomEnabled(bool enabled);
    void OnZoomModeChanged(int mode);
    void OnZoomStrength(int index);

private:
    GUI::CPushButton *MakeButton(const char *icon, const char *tooltip, int width, int height);

    CSRCompareWindow *m_pWindow;
};
