// The painter window's three panels that frame the painting: the centre
// with its pages (canvas, texture selector, colour wheel) and the state of a
// perspective pick, the navigator with the zoom controls, and the mask
// display settings (overlay opacity with a temporary override, overlay
// colour). Each reaches the window only through ISePaWindow.
#pragma once

#include "gui/toolkit/SectionFrames.h"

#include <QColor>

#include <array>

class CSePa_ColorWheel;
class CSePa_Image;
class CSePa_Radar;
class CSePa_Selector;
class HDRCollapsible;
class ISePaWindow;
class QButtonGroup;
class QSettings;
class QShortcut;
class QStackedWidget;
class ShortcutMap;

namespace GUI
{
class CPushButton;
class CSlider;
} // namespace GUI

// A panel frame of the window that knows the window it belongs to.
template <class T>
class CSePa_ControlBase : public T
{
public:
    CSePa_ControlBase(ISePaWindow *owner, QWidget *parent) : T(parent), m_pOwner(owner) {}
    ISePaWindow *Owner() const { return m_pOwner; }

protected:
    ISePaWindow *m_pOwner = nullptr;
};

// The side panels' fixed width on a desktop of `screenWidth` pixels.
int SePa_SidePanelWidth(int screenWidth);

// The centre: a stack of the image view (page 0), the texture selector
// (page 1) and the colour wheel (page 2). While another page than the image
// or a perspective pick is up, painting stops and Escape goes back.
class CSePa_CentralControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT

public:
    enum EPage
    {
        ePAGE_IMAGE = 0,
        ePAGE_SELECTOR = 1,
        ePAGE_COLOR_WHEEL = 2
    };

    explicit CSePa_CentralControls(ISePaWindow *window, QWidget *parent = nullptr);

    QStackedWidget *Pages() const { return m_pPages; }
    CSePa_Image *Image() const { return m_pImage; }
    CSePa_Selector *Selector() const { return m_pSelector; }
    CSePa_ColorWheel *ColorWheel() const { return m_pColorWheel; }
    QShortcut *EscapeShortcut() const { return m_pEscapeShortcut; }
    // The page the centre shows: the stack's page, or -1 without pages.
    int PageIndex() const;
    int PerspectivePick() const { return m_iPerspectivePick; }
    // Back to the image page without a pick, the view emptied and reset.
    void Reset();
    // The image view's zoom keys.
    void SetUpShortcuts(ShortcutMap *map);

    // A picked position (0..1) as the relative perspective of a Texture
    // mask: the first half of the picture gives 0.25 down to 0.125, the
    // second 0.875 down to 0.75.
    static float PerspectiveFromPick(float p);
    static float PerspectiveToRel(float p) { return PerspectiveFromPick(p); }

signals:
    void SigStopPainting();
    void SigUpdate(quint32 uiUpdateFlags);
    void SigZoomMin();

public slots:
    void OnOpenSelector(int textureIndex);
    void OnResetSelector();
    void OnOpenColorWheel(int colorId, QColor current);
    void OnCloseCentralControls();
    void OnPickPerspective(int mode);
    void OnSetPerspective(float perspective);

private:
    ISePaWindow *m_pOwner = nullptr;
    QStackedWidget *m_pPages = nullptr;
    QWidget *m_pImagePage = nullptr;
    CSePa_Selector *m_pSelector = nullptr;
    CSePa_ColorWheel *m_pColorWheel = nullptr;
    CSePa_Image *m_pImage = nullptr;
    QShortcut *m_pEscapeShortcut = nullptr;
    int m_iPerspectivePick = 0;
};

// The navigator: the radar in a foldable section, the 1:1 button and the
// zoom slider of the image view.
class CSePa_MainControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT

public:
    static inline const QString kRadarStateKey = QStringLiteral("SelectivePainter/Radar");

    explicit CSePa_MainControls(ISePaWindow *window, QWidget *parent = nullptr);

    CSePa_Radar *Radar() const { return m_pRadar; }
    HDRCollapsible *RadarCollapsible() const { return m_pRadarCollapsible; }
    GUI::CPushButton *Zoom1To1Button() const { return m_pZoom1To1Button; }
    GUI::CSlider *ZoomSlider() const { return m_pZoomSlider; }

    // At every opening: an empty radar, and the section folded as the user
    // left it.
    void Init();
    // At every closing: the section's state remembered.
    void StoreState();
    void Update(quint32 uiUpdateFlags);

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnZoom();
    void OnZoom1To1();

private:
    CSePa_Image *ImageView() const;

    HDRCollapsible *m_pRadarCollapsible = nullptr;
    CSePa_Radar *m_pRadar = nullptr;
    GUI::CPushButton *m_pZoom1To1Button = nullptr;
    GUI::CSlider *m_pZoomSlider = nullptr;
};

// How the selected mask is shown over the picture: the overlay's opacity
// (with a temporary override bound to a shortcut) and one of eight colours.
class CSePa_MaskDisplayControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT

public:
    static constexpr float kDefaultOpacity = 0.5f;
    static constexpr int kDefaultColor = 3;
    static constexpr int kNumColors = 8;

    explicit CSePa_MaskDisplayControls(ISePaWindow *window, QWidget *parent = nullptr);

    // The values after construction, the override off, the default colour's
    // button checked.
    void Reset();
    // The colour of `m_iMaskColor`; white for an index outside the table.
    QColor GetMaskColor() const;
    // The opacity the overlay is drawn with: the override's while it is on.
    float MaskOpacity() const { return m_bOpacityOverwrite ? m_fOpacityOverwrite : m_fMaskOpacity; }
    // The window's update: the slider shows the opacity (disabled while the
    // override is on) in the overlay colour.
    void Update();
    // The slider's groove runs from dark grey to the overlay colour at three
    // quarters.
    void UpdateSliderStyle();
    QString SliderGrooveStops() const;
    void SetUpShortcuts(ShortcutMap *map);
    void tSave(QSettings &settings) const;
    void tLoad(QSettings &settings);

    GUI::CSlider *OpacitySlider() const { return m_pOpacitySlider; }
    GUI::CPushButton *ColorButton(int index) const { return m_pColorButtons[size_t(index)]; }
    QButtonGroup *ColorButtonGroup() const { return m_pColorGroup; }

    float m_fMaskOpacity = kDefaultOpacity;
    float m_fOpacityOverwrite = 0.0f;
    bool m_bOpacityOverwrite = false;
    int m_iMaskColor = kDefaultColor;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
    void OnMaskColorChanged(int id);

private:
    void ToggleOverride(float value);
    // The button of the colour in use checked without a signal; none for a
    // colour outside the table.
    void CheckColorButton();

    GUI::CSlider *m_pOpacitySlider = nullptr;
    std::array<GUI::CPushButton *, kNumColors> m_pColorButtons{};
    QButtonGroup *m_pColorGroup = nullptr;
};
