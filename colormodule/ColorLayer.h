// The editor of one colour layer: it owns the layer's record and its state
// (open, waiting for a pick) and is the only place where the user changes
// the record by hand. Every change is written into the record at once and
// announced with SigUpdate and a set of update bits, which the layer list
// forwards to the window's dispatch; the editor never calculates anything.
#pragma once

#include "colormodule/ColorLayerSettings.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLayout;

namespace GUI
{
class CCheckBox;
class CColorElement;
class CPushButton;
class CSlider;
} // namespace GUI

namespace ColorModule
{
enum class EGroove;
class CColorBaseControls;
class CColorControls;
class CColorImage;
class CHeadlineButton;
class IColorModuleWindow;

class CColorLayer : public QWidget
{
    Q_OBJECT

public:
    // The background of the editor's three areas (head row, button row,
    // parameter area), a shade lighter than the list around them.
    class CNestedAreaBaseWidget : public QWidget
    {
    public:
        explicit CNestedAreaBaseWidget(QWidget *parent);

    protected:
        void showEvent(QShowEvent *event) override;
    };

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
    // The source and destination colours (and their numbers in the
    // tooltips) on the two colour fields.
    void UpdateColorFields();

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
    void OnSrcHue();
    void OnSrcSat();
    void OnSrcVal();
    void OnSrcSoftness();
    void OnDstHeadline();
    void OnDstHue();
    void OnDstSat();
    void OnDstVal();
    void OnDstSatContrast();
    void OnDstValContrast();

private:
    void ResetState();
    void CreateHeadArea(QLayout *layout);
    // The button row, then the parameter area.
    void CreateParameterArea(QLayout *layout);
    void CreateButtonRow(QLayout *layout);
    // A square icon button named `name` (tests and style sheets find it by
    // that name), showing the theme icon `icon`.
    GUI::CPushButton *MakeButton(QWidget *parent, const char *name, int side, const QString &toolTip,
                                 const char *icon, bool checkable);
    // A slider of the parameter area from `minimum` to 100 percent.
    GUI::CSlider *MakeAreaSlider(const char *name, const QString &title, const QString &minimumText,
                                 const QString &maximumText, int minimum, const QString &toolTip, EGroove groove);
    // The theme icon `icon` with its "_disabled" twin (none when the theme
    // has no such picture); nothing when the button shows that icon already.
    static void SetButtonIcon(GUI::CPushButton *button, const char *icon);
    // The button row and the parameter area follow the open state at once,
    // so that a resize to the size hint sees them.
    void ShowOpenState();
    void UpdateButtonRow();
    void UpdateSliders();
    // Switches the window's Escape shortcut to `on` unless it is so already.
    void SwitchAbortShortcut(bool on);

    CColorControls *m_pControls;
    int m_iIndex = -1;
    SColorLayerSettings m_Settings;
    CNestedAreaBaseWidget *m_pHeadArea = nullptr;
    CNestedAreaBaseWidget *m_pButtonArea = nullptr;
    CNestedAreaBaseWidget *m_pParameterArea = nullptr;
    bool m_bOpen = false;
    bool m_bPickSrcColor = false;
    bool m_bPickDstColor = false;
    // Head row.
    GUI::CPushButton *m_pOpenButton = nullptr;
    QLabel *m_pNumberLabel = nullptr;
    GUI::CCheckBox *m_pActiveCheckBox = nullptr;
    GUI::CPushButton *m_pPickSrcButton = nullptr;
    GUI::CColorElement *m_pSrcColorField = nullptr;
    GUI::CPushButton *m_pPickDstButton = nullptr;
    GUI::CColorElement *m_pDstColorField = nullptr;
    GUI::CPushButton *m_pRemoveButton = nullptr;
    GUI::CPushButton *m_pMoveUpButton = nullptr;
    GUI::CPushButton *m_pMoveDownButton = nullptr;
    // Button row.
    GUI::CPushButton *m_pInvertButton = nullptr;
    GUI::CPushButton *m_pCopyButton = nullptr;
    GUI::CPushButton *m_pPasteButton = nullptr;
    GUI::CPushButton *m_pShowMaskButton = nullptr;
    GUI::CPushButton *m_pSaveMaskButton = nullptr;
    // Parameter area.
    CHeadlineButton *m_pSrcHeadline = nullptr;
    CColorImage *m_pColorImage = nullptr;
    CColorBaseControls *m_pSrcBaseControls = nullptr;
    GUI::CSlider *m_pSoftnessSlider = nullptr;
    CHeadlineButton *m_pDstHeadline = nullptr;
    CColorBaseControls *m_pDstBaseControls = nullptr;
    GUI::CSlider *m_pSatContrastSlider = nullptr;
    GUI::CSlider *m_pValContrastSlider = nullptr;
    GUI::CPushButton *m_pResetButton = nullptr;
};
} // namespace ColorModule
