// The editor of one colour layer: it owns the layer's record and its state
// (open, waiting for a pick) and is the only place where the user changes
// the record by hand. Every change is written into the record at once and
// announced with SigUpdate and a set of update bits, which the layer list
// forwards to the window's dispatch; the editor never calculates anything.
#pragma once

#include "colormodule/ColorLayerSettings.h"

#include <QString>
#include <QWidget>

class QLayout;

namespace ColorModule
{
class CColorControls;
class CColorImage;
class IColorModuleWindow;

class CColorLayer : public QWidget
{
    Q_OBJECT

public:
    // Made by the layer list as its child; closed, off, not picking, the
    // record at its defaults and no position until the list places it.
    explicit CColorLayer(CColorControls *controls);
    ~CColorLayer() override;

    // Shows the record and the state on the editor's controls; called for
    // every layer at each update dispatch.
    void UpdateControls();
    // Ends a waiting source pick, then a waiting destination pick, each
    // switching the window's Escape shortcut off and signalling 99.
    void StopPicking();
    // Clears both pick flags without a signal (a new opening of the window
    // starts with no pick waiting).
    void ClearPickFlags()
    {
        m_bPickSrcColor = false;
        m_bPickDstColor = false;
    }
    // Opens this layer as the only open one (the list opens a layer it just
    // added); nothing when it is open already.
    void Open();
    // The clamped source (destination) colour becomes the reference values.
    void SetSrcResetValues();
    void SetDstResetValues();
    // "Layer<position>", empty while the layer has no position.
    QString GetSettingsGroup() const;
    // "<position + 1>." for `position`, or for the layer's own position when
    // `position` is negative; empty when that is negative too.
    QString GetNumberText(int position = -1) const;

    int GetIndex() const { return m_iIndex; }
    void SetIndex(int index) { m_iIndex = index; }
    const SColorLayerSettings &GetSettings() const { return m_Settings; }
    SColorLayerSettings &Settings() { return m_Settings; }
    bool IsOpen() const { return m_bOpen; }
    bool IsPickingSrc() const { return m_bPickSrcColor; }
    bool IsPickingDst() const { return m_bPickDstColor; }
    // The layer's colour circle, shown in the parameter area while open.
    CColorImage *ColorImage() const { return m_pColorImage; }
    // The window of the owning list; null for a list tested alone.
    IColorModuleWindow *Window() const;

signals:
    void SigUpdate(uint flags);
    void SigRemoveLayer(int position);
    void SigSaveModifiedMask();
    void SigMoveUp(int position);
    void SigMoveDown(int position);

public slots:
    void OnOpen(bool open);
    void OnPickSrcColor(bool pick);
    void OnPickDstColor(bool pick);
    void OnInvert(bool inverted);
    void OnMoveUp();
    void OnMoveDown();
    void OnCopy();
    void OnPaste();
    void OnShowModifiedMask(bool show);
    void OnSaveModifiedMask();
    void OnReset();

private slots:
    void OnRemove();
    void OnLayerActive(bool active);
    void OnUpdate(uint flags);
    void OnSrcHeadline();
    void OnDstHeadline();

private:
    void ResetState();
    void CreateParameterArea(QLayout *layout);
    // Switches the window's Escape shortcut to `on` unless it is so already.
    void SwitchAbortShortcut(bool on);

    CColorControls *m_pControls;
    int m_iIndex = -1;
    SColorLayerSettings m_Settings;
    QWidget *m_pParameterArea = nullptr;
    CColorImage *m_pColorImage = nullptr;
    bool m_bOpen = false;
    bool m_bPickSrcColor = false;
    bool m_bPickDstColor = false;
};
} // namespace ColorModule
