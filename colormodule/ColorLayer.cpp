/*
 * Runs one layer of the colour controls: user actions change its settings record or its open and
 * pick flags, and SigUpdate then reports through its flags what has to be refreshed. The parent
 * controls supply the window, the sibling layers and the clipboard used by copy and paste. Opening
 * a layer first closes the others, and starting a pick first calls StopPickingAll. The abort
 * shortcut goes on when a pick starts and off when it ends, and the colour wheel follows
 * destination picks in the same way. Paste, reset and copying the source colour to the destination
 * ask for confirmation before they touch the record.
 */
#include "colormodule/ColorLayer.h"

#include "colormodule/ColorBaseControls.h"
#include "colormodule/ColorCircle.h"
#include "colormodule/ColorControls.h"
#include "colormodule/ColorModuleUpdate.h"
#include "colormodule/IColorModuleWindow.h"
#include "gui/toolkit/ColorElement.h"
#include "gui/toolkit/MessageBoxes.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <algorithm>

namespace ColorModule
{
namespace
{
float ClampLayerUnit(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The settings part of a record (invert flag to the value contrast): what a
// reset replaces, while the state part, the pick positions, the on/off
// state and the first-set flags stay.
void CopySettingsPart(SColorLayerSettings &to, const SColorLayerSettings &from)
{
    // A reset replaces just what is listed here, so a new setting that is not added to the list
    // would keep its old value.
    to.m_bInverted = from.m_bInverted;
    to.m_fSrcHue = from.m_fSrcHue;
    to.m_fSrcHueMin = from.m_fSrcHueMin;
    to.m_fSrcHueMax = from.m_fSrcHueMax;
    to.m_fSrcHueReset = from.m_fSrcHueReset;
    to.m_fSrcSat = from.m_fSrcSat;
    to.m_fSrcSatMin = from.m_fSrcSatMin;
    to.m_fSrcSatMax = from.m_fSrcSatMax;
    to.m_fSrcSatReset = from.m_fSrcSatReset;
    to.m_fSrcVal = from.m_fSrcVal;
    to.m_fSrcValReset = from.m_fSrcValReset;
    to.m_fSrcSoftness = from.m_fSrcSoftness;
    to.m_fDstHue = from.m_fDstHue;
    to.m_fDstHueReset = from.m_fDstHueReset;
    to.m_fDstSat = from.m_fDstSat;
    to.m_fDstSatReset = from.m_fDstSatReset;
    to.m_fDstVal = from.m_fDstVal;
    to.m_fDstValReset = from.m_fDstValReset;
    to.m_fDstSatContrast = from.m_fDstSatContrast;
    to.m_fDstValContrast = from.m_fDstValContrast;
}
} // namespace

CColorLayer::CColorLayer(CColorControls *controls)
    : QWidget(controls)
    , m_pControls(controls)
{
    m_Settings.Reset();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CreateHeadArea(layout);
    CreateParameterArea(layout);
    // Comes last because it writes to the colour fields, which must exist by then.
    ResetState();
}

// The base class destructor deletes child widgets only after this class's own members, m_Settings
// among them, are gone.
CColorLayer::~CColorLayer()
{
    // The circle goes first: its release may free the pictures all circles
    // share, while the layer it reads is still whole.
    delete m_pColorImage;
    m_pColorImage = nullptr;
}

IColorModuleWindow *CColorLayer::Window() const { return m_pControls->Window(); }

// Sends no signal and leaves the abort shortcut and the colour wheel as they are. StopPicking is
// the way to end a waiting pick together with these.
void CColorLayer::ResetState()
{
    m_bOpen = false;
    m_bPickSrcColor = false;
    m_bPickDstColor = false;
    m_pSrcColorField->SetColor(QColor(0, 0, 0, 255));
    m_pDstColorField->SetColor(QColor(0, 0, 0, 255));
    m_Settings.Reset();
    ShowOpenState();
}

void CColorLayer::SwitchAbortShortcut(bool on)
{
    IColorModuleWindow *window = m_pControls->Window();
    if (window && window->IsAbortShortcutEnabled() != on)
        window->SetAbortShortcutEnabled(on);
}

void CColorLayer::StopPicking()
{
    if (m_bPickSrcColor)
    {
        SwitchAbortShortcut(false);
        // Cleared before the signal, so that receivers already read the pick as ended.
        m_bPickSrcColor = false;
        emit SigUpdate(kUpdateDestination);
    }
    if (m_bPickDstColor)
    {
        SwitchAbortShortcut(false);
        m_bPickDstColor = false;
        if (IColorModuleWindow *window = m_pControls->Window())
            window->SetShowColorWheel(false);
        emit SigUpdate(kUpdateDestination);
    }
}

void CColorLayer::Open()
{
    if (m_bOpen)
        return;
    // The loop reaches this layer too, but OnOpen(false) returns at once while m_bOpen is still
    // false. The flag is therefore set only afterwards; set earlier, the layer would close itself
    // again. A layer that was open sends its own update from within the loop.
    for (int i = 0; i < m_pControls->LayerCount(); ++i)
        m_pControls->Layer(i)->OnOpen(false);
    m_bOpen = true;
    ShowOpenState();
    emit SigUpdate(m_Settings.m_bShowModifiedMask ? kUpdateSource : kUpdateLayerOpened);
    adjustSize();
}

void CColorLayer::SetSrcResetValues()
{
    LogLine(QStringLiteral("ColorModule::CColorLayer::SetSrcResetValues()"));
    m_Settings.SetSrcResetValues();
}

void CColorLayer::SetDstResetValues()
{
    LogLine(QStringLiteral("ColorModule::CColorLayer::SetDstResetValues()"));
    m_Settings.SetDstResetValues();
}

QString CColorLayer::GetSettingsGroup() const
{
    return m_iIndex < 0 ? QString() : QStringLiteral("Layer%1").arg(m_iIndex);
}

QString CColorLayer::GetNumberText(int position) const
{
    if (position < 0)
        position = m_iIndex;
    // Index 0 shows as "1."; a negative position stands for the layer's own index, and if that is
    // negative too, the text is empty.
    return position < 0 ? QString() : QStringLiteral("%1.").arg(position + 1);
}

void CColorLayer::OnOpen(bool open)
{
    if (open == m_bOpen)
        return;
    if (open)
    {
        for (int i = 0; i < m_pControls->LayerCount(); ++i)
            m_pControls->Layer(i)->OnOpen(false);
    }
    m_bOpen = open;
    ShowOpenState();
    adjustSize();
    // Closing reports just the list. Opening a layer that shows its mask adds kUpdateMaskShown to
    // the same signal, so receivers get one update from this layer, not two.
    uint flags = open ? kUpdateLayerOpened : kUpdateLayerList;
    if (open && m_Settings.m_bShowModifiedMask)
        flags |= kUpdateMaskShown;
    emit SigUpdate(flags);
}

void CColorLayer::OnLayerActive(bool active)
{
    if (active == m_Settings.m_bActive)
        return;
    m_Settings.m_bActive = active;
    // Switching the layer off ends a waiting source pick, since the first
    // source pick would switch it on again; a waiting destination pick
    // stays, so the user can still place the destination.
    if (!active && m_bPickSrcColor)
    {
        SwitchAbortShortcut(false);
        m_bPickSrcColor = false;
    }
    emit SigUpdate(kUpdateDestination);
}

void CColorLayer::OnPickSrcColor(bool pick)
{
    if (pick == m_bPickSrcColor)
        return;
    // A pick ended through StopPicking switches the shortcut off, so old picks are stopped before
    // it is switched on for this one. The reverse order could leave the new pick without it.
    if (pick)
        m_pControls->StopPickingAll();
    SwitchAbortShortcut(pick);
    m_bPickSrcColor = pick;
    emit SigUpdate(kUpdateDestination);
}

void CColorLayer::OnPickDstColor(bool pick)
{
    if (pick == m_bPickDstColor)
        return;
    if (pick)
        m_pControls->StopPickingAll();
    SwitchAbortShortcut(pick);
    m_bPickDstColor = pick;
    // Comes after StopPickingAll for a similar reason: StopPicking hides the wheel when it ends a
    // destination pick, so showing it has to come later.
    if (IColorModuleWindow *window = m_pControls->Window())
        window->SetShowColorWheel(pick);
    emit SigUpdate(kUpdateDestination);
}

void CColorLayer::OnInvert(bool inverted)
{
    m_Settings.m_bInverted = inverted;
    emit SigUpdate(kUpdateSource);
}

void CColorLayer::OnShowModifiedMask(bool show)
{
    m_Settings.m_bShowModifiedMask = show;
    emit SigUpdate(show ? kUpdateMaskShown : kUpdateMaskHidden);
}

void CColorLayer::OnSaveModifiedMask() { emit SigSaveModifiedMask(); }

void CColorLayer::OnRemove() { emit SigRemoveLayer(m_iIndex); }

void CColorLayer::OnMoveUp() { emit SigMoveUp(m_iIndex); }

void CColorLayer::OnMoveDown() { emit SigMoveDown(m_iIndex); }

void CColorLayer::OnUpdate(uint flags) { emit SigUpdate(flags); }

void CColorLayer::OnCopy()
{
    m_pControls->SetClipboard(m_Settings);
    emit SigUpdate(kUpdateNothing);
}

void CColorLayer::OnPaste()
{
    if (!m_pControls->IsClipboardSet())
        return;
    if (!GUI::SecurityQuery(this, QCoreApplication::translate("ColorModule::CColorLayer", "Layer kopieren"),
                            QCoreApplication::translate("ColorModule::CColorLayer", "Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?"), QCoreApplication::translate("ColorModule::CColorLayer", "Ja"),
                            QCoreApplication::translate("ColorModule::CColorLayer", "Nein"), true, true))
        return;
    // Replaces the whole record, on/off state and pick positions included, unlike OnReset. m_bOpen
    // and the two pick flags lie outside the record and stay.
    m_Settings = m_pControls->Clipboard();
    // The pasted record may switch the layer on or off: the grey picture
    // of the inactive state is drawn again.
    m_pColorImage->InvalidateGreyscale();
    emit SigUpdate(kUpdateSource);
}

void CColorLayer::OnReset()
{
    if (!GUI::SecurityQuery(this, QCoreApplication::translate("ColorModule::CColorLayer", "Farbeinstellungen zurücksetzen"),
                            QCoreApplication::translate("ColorModule::CColorLayer", "Sollen die Farbeinstellungen wirklich zurückgesetzt werden?"), QCoreApplication::translate("ColorModule::CColorLayer", "Ja"), QCoreApplication::translate("ColorModule::CColorLayer", "Nein"),
                            true, true))
        return;
    SColorLayerSettings fresh;
    fresh.Reset();
    CopySettingsPart(m_Settings, fresh);
    emit SigUpdate(kUpdateSource);
}

void CColorLayer::OnDstHeadline()
{
    if (!GUI::SecurityQuery(this, QCoreApplication::translate("ColorModule::CColorLayer", "Quell Farbe kopieren"), QCoreApplication::translate("ColorModule::CColorLayer", "Soll die Quell Farbe wirklich ins Ziel kopiert werden?"),
                            QCoreApplication::translate("ColorModule::CColorLayer", "Ja"), QCoreApplication::translate("ColorModule::CColorLayer", "Nein"), true, true))
        return;
    // A destination never set takes the copied colour as its reference
    // too; a destination the user already set keeps its own as reference.
    const bool firstSet = m_Settings.m_bDstFirstSet;
    // The reference is taken from the destination as it stands, so the moment of the call decides.
    // With source hue 0.3 and destination hue 0.6, the call here keeps 0.6 as the reference; the
    // call after the copy, for a first destination, takes 0.3.
    if (!firstSet)
        SetDstResetValues();
    m_Settings.m_fDstHue = ClampLayerUnit(m_Settings.m_fSrcHue);
    m_Settings.m_fDstSat = ClampLayerUnit(m_Settings.m_fSrcSat);
    m_Settings.m_fDstVal = ClampLayerUnit(m_Settings.m_fSrcVal);
    if (firstSet)
    {
        SetDstResetValues();
        // From now on the destination counts as set, so the next copy takes the other path.
        m_Settings.m_bDstFirstSet = false;
    }
    emit SigUpdate(kUpdateLayerList);
}

void CColorLayer::OnSrcHeadline()
{
    // The visible state lives in the record, so it goes along when the record is handed to the
    // clipboard.
    m_Settings.m_bShowSrcBaseCtrls = !m_Settings.m_bShowSrcBaseCtrls;
    m_pSrcBaseControls->setVisible(m_Settings.m_bShowSrcBaseCtrls);
    adjustSize();
    emit SigUpdate(kUpdateNothing);
}
} // namespace ColorModule
