// The layer list of the colour window: up to ten layer editors, the layer
// clipboard, the buttons that add layers and save and load layer files, the
// colour picks the image view delivers and the keyboard shortcuts that act
// on the current layer (the first open one).
#pragma once

#include "colormodule/ColorLayerSettings.h"
#include "colormodule/ColorScrollArea.h"

#include <QColor>
#include <QList>
#include <QPointF>

#include <functional>
#include <vector>

class QSettings;
class QVBoxLayout;
class ShortcutMap;

namespace GUI
{
class CPushButton;
}

namespace ColorModule
{
class CColorLayer;
class IColorModuleWindow;

class CColorControls : public CScrollArea
{
    Q_OBJECT

public:
    static constexpr int kMaxLayers = 10;

    CColorControls(IColorModuleWindow *window, QWidget *parent);
    ~CColorControls() override;

    // Appends a reset layer; false when ten exist.
    bool AddLayer();
    // False for a position past the end.
    bool RemoveLayer(int position);
    // Every layer, last first, and the clipboard.
    void RemoveAllLayers();
    bool MoveLayerUp(int position);
    bool MoveLayerDown(int position);
    bool SwapLayers(int a, int b);
    std::vector<SColorLayerSettings> GetLayerSettings() const;
    // The list's step of the window's update dispatch.
    void UpdateLayers(uint flags);
    // Every layer's colour circle joins (leaves) the shared circle pictures;
    // the window does both around each opening, so the pictures exist only
    // while it is open.
    void InitColorImages();
    void ReleaseColorImages();
    void SetUpShortcuts(ShortcutMap *map);
    // "Layer" and one group per layer into (from) `settings`.
    void tSave(QSettings &settings) const;
    void tLoad(QSettings &settings);

    int LayerCount() const { return int(m_Layers.size()); }
    CColorLayer *Layer(int position) const;
    // The first open layer; null when none is open.
    CColorLayer *CurrentLayer() const;
    bool IsPicking() const;
    // Every layer that waits for a pick stops.
    void StopPickingAll();
    IColorModuleWindow *Window() const { return m_pWindow; }

    bool IsClipboardSet() const { return m_bClipboardSet; }
    const SColorLayerSettings &Clipboard() const { return m_ClipboardSettings; }
    void SetClipboard(const SColorLayerSettings &settings);

    GUI::CPushButton *AddButton() const { return m_pAddButton; }
    GUI::CPushButton *SaveButton() const { return m_pSaveButton; }
    GUI::CPushButton *LoadButton() const { return m_pLoadButton; }

    // A move nudges the mouse cursor one pixel vertically (down and up in
    // turn, so two moves leave it where it was), which makes Qt re-evaluate
    // what lies under it after the editors changed places. The hook does the
    // nudge; tests replace it. An empty hook brings back the real one.
    using CursorNudge = std::function<void(int dy)>;
    static void SetCursorNudgeHook(CursorNudge hook);

signals:
    void SigUpdate(uint flags);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void OnUpdate(uint flags);
    void OnAddLayer();
    void OnSaveLayerSettings();
    void OnLoadLayerSettings();
    void OnRemoveLayer(int position);
    void OnMoveLayerUp(int position);
    void OnMoveLayerDown(int position);

public slots:
    void OnSetSrcColor(const QColor &color, const QPointF &posRel);
    void OnSetDstColor(const QColor &color, const QPointF &posRel);
    void OnSCOpenLayer(int position);
    void OnSCNewLayer();
    void OnSCDeleteLayer();
    void OnSCPickSourceColor();
    void OnSCPickDestinationColor();
    void OnSCInvertSelection();
    void OnSCCopy();
    void OnSCPaste();
    void OnSCShowMask();
    void OnSCSaveMask();
    void OnSCResetLayer();
    void OnSCMoveLayerUp();
    void OnSCMoveLayerDown();

private:
    void Renumber();
    void RebuildLayout();
    void NudgeCursor();
    // The current layer when it is switched on; null otherwise.
    CColorLayer *ActiveCurrentLayer() const;

    IColorModuleWindow *m_pWindow;
    bool m_bDisableWhilePicking = true;
    GUI::CPushButton *m_pAddButton = nullptr;
    GUI::CPushButton *m_pSaveButton = nullptr;
    GUI::CPushButton *m_pLoadButton = nullptr;
    QVBoxLayout *m_pLayersLayout = nullptr;
    QList<CColorLayer *> m_Layers;
    bool m_bClipboardSet = false;
    SColorLayerSettings m_ClipboardSettings;
};

// The fixed width of the colour window's side panels: 380 and 60, 140 or
// 250 more below 2560, below 3840 and from 3840 desktop pixels.
int PanelWidth();
} // namespace ColorModule
