// The painter window's panels that are still plain frames: the centre with
// its pages and the mask display settings; the canvas, the navigator and the
// mask panel sit in them.
// Each carries the names, signals and state the window reads and writes, so
// the window's reset, closing rule, update handler and project folder work
// now; their own controls come with the panels themselves.
#pragma once

#include "gui/toolkit/SectionFrames.h"

#include <QColor>

class CSePa_Image;
class CSePa_Radar;
class ISePaWindow;
class QSettings;
class QStackedWidget;
class ShortcutMap;

// The centre: a stack of the image view (page 0), the texture selector and
// the colour wheel. The window may close only while page 0 shows and no
// perspective pick runs.
class CSePa_CentralControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSePa_CentralControls(ISePaWindow *window, QWidget *parent = nullptr);

    QStackedWidget *Pages() const { return m_pPages; }
    CSePa_Image *Image() const { return m_pImage; }
    // The page the centre shows: the stack's page, or -1 without pages.
    int PageIndex() const;
    int PerspectivePick() const { return m_iPerspectivePick; }
    // Back to the image page without a pick running.
    void Reset();
    // The image view's zoom keys.
    void SetUpShortcuts(ShortcutMap *map);

signals:
    void SigStopPainting();
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnOpenSelector(int textureIndex);
    void OnResetSelector();
    void OnCloseCentralControls();
    void OnPickPerspective(int mode);

private:
    ISePaWindow *m_pOwner = nullptr;
    QStackedWidget *m_pPages = nullptr;
    CSePa_Image *m_pImage = nullptr;
    int m_iPerspectivePick = 0;
};

// The navigator with the radar.
class CSePa_MainControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSePa_MainControls(QWidget *parent = nullptr);
    CSePa_Radar *Radar() const { return m_pRadar; }
    void Update(quint32 uiUpdateFlags);

signals:
    void SigUpdate(quint32 uiUpdateFlags);

private:
    CSePa_Radar *m_pRadar = nullptr;
};

// How the selected mask is shown over the picture: the overlay's opacity
// (with a temporary override bound to a shortcut) and one of eight colours.
class CSePa_MaskDisplayControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    static constexpr float kDefaultOpacity = 0.5f;
    static constexpr int kDefaultColor = 3;

    explicit CSePa_MaskDisplayControls(QWidget *parent = nullptr);

    // The values after construction, the override off.
    void Reset();
    // The colour of `m_iMaskColor`; white for an index outside the table.
    QColor GetMaskColor() const;
    // The opacity the overlay is drawn with: the override's while it is on.
    float MaskOpacity() const { return m_bOpacityOverwrite ? m_fOpacityOverwrite : m_fMaskOpacity; }
    void Update();
    void SetUpShortcuts(ShortcutMap *map);
    void tSave(QSettings &settings) const;
    void tLoad(QSettings &settings);

    float m_fMaskOpacity = kDefaultOpacity;
    float m_fOpacityOverwrite = 0.0f;
    bool m_bOpacityOverwrite = false;
    int m_iMaskColor = kDefaultColor;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
    void OnMaskColorChanged(int id);
};
