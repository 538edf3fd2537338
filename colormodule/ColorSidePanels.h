// The right column of the colour window besides the layer list: the radar
// with its zoom controls, the histogram with the colour under the mouse,
// the display settings and the close button, plus the flat headline button
// of the layer editors. Each panel reports its changes with SigUpdate; the
// window's dispatch refreshes the panels and enables each unless it is one
// that waits out a pick (only the close button does).
#pragma once

#include "colormodule/ColorRadarImage.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SectionFrames.h"

#include <QColor>

class HDRCollapsible;
class QButtonGroup;
class QVBoxLayout;

namespace GUI
{
class CColorElement;
class CSlider;
} // namespace GUI

namespace ColorModule
{
class CImage;
class IColorModuleWindow;

// What every side panel has: the window, whether a pick disables it, and
// the step that enables or disables it in the dispatch.
class CSidePanel : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    CSidePanel(IColorModuleWindow *window, QWidget *parent, bool disableWhilePicking);
    void UpdateEnabled(bool picking) { setEnabled(!(m_bDisableWhilePicking && picking)); }
    IColorModuleWindow *Window() const { return m_pColorModule; }

signals:
    void SigUpdate(uint flags);

protected:
    IColorModuleWindow *m_pColorModule;
    bool m_bDisableWhilePicking;
};

// A side panel whose content sits in a foldable group, collapsed at first.
class CCollapsiblePanel : public CSidePanel
{
    Q_OBJECT

public:
    CCollapsiblePanel(IColorModuleWindow *window, QWidget *parent, const QString &title, const QString &toolTip);
    void Collapse();
    HDRCollapsible *Collapsible() const { return m_pCollapsible; }

protected:
    // The content widget's vertical layout.
    QVBoxLayout *m_pContentLayout = nullptr;

private:
    IColorModuleWindow *m_pModule;
    HDRCollapsible *m_pCollapsible = nullptr;
};

class CRadarControls : public CCollapsiblePanel
{
    Q_OBJECT

public:
    CRadarControls(IColorModuleWindow *window, QWidget *parent);
    ~CRadarControls() override;
    // The 1:1 button and the zoom slider follow the view.
    void UpdateControls(const CImage *view);
    CRadarImage *RadarImage() const { return m_pRadarImage; }
    GUI::CPushButton *Zoom1To1Button() const { return m_pZoom1To1Button; }
    GUI::CSlider *ZoomSlider() const { return m_pZoomSlider; }
    // Connects the zoom controls to the view.
    void ConnectView(CImage *view);

private slots:
    void OnUpdate(uint flags);
    void OnZoom();

private:
    CRadarImage *m_pRadarImage = nullptr;
    GUI::CPushButton *m_pZoom1To1Button = nullptr;
    GUI::CSlider *m_pZoomSlider = nullptr;
    CImage *m_pView = nullptr;
};

class CHistogrammControls : public CCollapsiblePanel
{
    Q_OBJECT

public:
    CHistogrammControls(IColorModuleWindow *window, QWidget *parent);
    ~CHistogrammControls() override;
    CHistogrammImage *HistogramImage() const { return m_pHistogramImage; }
    GUI::CColorElement *MouseColorField() const { return m_pMouseColorField; }
    GUI::CColorElement *MouseColorRGB() const { return m_pMouseColorRGB; }
    GUI::CColorElement *MouseColorHSL() const { return m_pMouseColorHSL; }

public slots:
    void OnSetMouseColor(bool onPicture, const QColor &color);

private:
    CHistogrammImage *m_pHistogramImage = nullptr;
    GUI::CColorElement *m_pMouseColorField = nullptr;
    GUI::CColorElement *m_pMouseColorRGB = nullptr;
    GUI::CColorElement *m_pMouseColorHSL = nullptr;
};

// The display settings: real-time update while a colour circle is dragged,
// the colour of the modified-mask overlay (eight) and of the pickable-mask
// overlay (black or white). The member names are their project keys.
class CDisplayControls : public CCollapsiblePanel
{
    Q_OBJECT

public:
    CDisplayControls(IColorModuleWindow *window, QWidget *parent);
    void UpdateControls();
    // The defaults of a new project: real-time on, both colours 0.
    void ResetSettings();

    QColor GetModifiedMaskColor() const;
    QColor GetPickableMaskColor() const;

    bool m_bRealtimeUpdate = true;
    int m_iPMColor = 0;
    int m_iMMColor = 0;

    GUI::CPushButton *RealtimeButton() const { return m_pRealtimeButton; }
    GUI::CPushButton *PickableMaskColorButton() const { return m_pPickableMaskColorButton; }
    GUI::CPushButton *MaskColorButton(int id) const;

private slots:
    void OnRealtimeUpdate(bool on);
    void OnMMColorChanged(int id);
    void OnPMColorChanged(bool white);

private:
    GUI::CPushButton *m_pRealtimeButton = nullptr;
    GUI::CPushButton *m_pPickableMaskColorButton = nullptr;
    QButtonGroup *m_pMaskColorButtons = nullptr;
};

class CPageControls : public CSidePanel
{
    Q_OBJECT

public:
    CPageControls(IColorModuleWindow *window, QWidget *parent);
    GUI::CPushButton *CloseButton() const { return m_pCloseButton; }

private slots:
    void OnUpdate(uint flags);

private:
    GUI::CPushButton *m_pCloseButton = nullptr;
};

// The flat headline buttons of the layer editors.
class CHeadlineButton : public GUI::CPushButton
{
    Q_OBJECT

public:
    explicit CHeadlineButton(QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
};
} // namespace ColorModule
