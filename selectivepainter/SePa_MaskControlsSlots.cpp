// The mask panel's operations on the selected mask as a whole: switching it
// on and off, its intensity and layer effect, removal, undo and redo, the
// erode / dilate / gamma operations, smoothing, invert and clear, paste, a
// gradient and an image file. Each slot changes the mask through the mask
// container, recomputes the result and tells the window what to refresh.
#include "selectivepainter/SePa_MaskControls.h"

#include "gui/toolkit/CheckBox.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_GradientDialog.h"
#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_Painter.h"
#include "selectivepainter/SePa_Params.h"
#include "selectivepainter/SePa_TypeParam.h"

namespace
{
using D = CSePa_MaskDescription;

// The operation buttons by number: the container's operation (0 erode,
// 1 dilate, 2 gamma) and its strength (passes, or the gamma times 1000).
struct SSePaMaskSlotsOperation
{
    int operation;
    int strength;
};
constexpr SSePaMaskSlotsOperation kSePaMaskSlotsOperations[] = {
    {0, 1}, {0, 5}, {1, 1}, {1, 5}, {2, 1160}, {2, 840},
};

void SePaMaskSlotsLog(const QString &line) { SePa_LogLine(line); }
} // namespace

void CSePa_MaskControls::RecalcResult()
{
    if (m_pOwner)
        m_pOwner->Painter().CalcResult(SSePa_BrushArea());
}

void CSePa_MaskControls::PrepareUndo()
{
    if (m_pOwner)
        m_pOwner->MaskContainer().BeginUndoStep(true);
}

void CSePa_MaskControls::OnActivate()
{
    if (!m_pOwner)
        return;
    // Every stamp of a stroke switches its mask on: the stroke ends first.
    m_pOwner->Painter().FinishStroke();
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    if (masks.IsSelectionValid())
        masks.GetMaskParam(masks.GetSelectedId()).bActive = m_pActivateButton->isChecked();
    // An inactive mask shows no overlay.
    masks.RefreshOverlay();
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnIntensity()
{
    if (!m_pOwner)
        return;
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    if (masks.IsSelectionValid())
        masks.GetMaskParam(masks.GetSelectedId()).fIntensityRel = m_pIntensitySlider->GetNormalizedValue();
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnLayerFXSelected(int iCBIdx)
{
    if (!m_pOwner || !IsValidFamily(CurrentFamily()) || iCBIdx < 0 || iCBIdx >= m_pLayerFXSelector->count())
        return;
    const unsigned fx = m_pLayerFXSelector->itemData(iCBIdx).toUInt();
    SePaMaskSlotsLog(QStringLiteral("OCSePa_MaskControls::OnLayerFXSelected() -> Index: %1   FX: %2").arg(iCBIdx).arg(fx));
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    if (masks.IsSelectionValid())
        masks.GetMaskParam(masks.GetSelectedId()).iLayerFX = int32_t(fx);
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnRemove()
{
    if (!m_pOwner)
        return;
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    if (!masks.IsSelectionValid())
        return;
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"), tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    const D id = masks.GetSelectedId();
    RemoveImage();
    if (id.eType == D::eCOMPOSITE)
    {
        // The checkerboard is no picture of the mask's: the project must not
        // write it and the transfer window must not offer it as one.
        CSePa_ImageContainer &images = m_pOwner->ImageContainer();
        const int slot = D::sSlotOfKey(id.eType, id.iSubType);
        if (images.IsImagesAvailable() && slot >= 0 && slot < CSePa_ImageContainer::kNumImages)
            if (TSePa_ImageBuffer &image = images.GetImageBuffer(slot); image.m_pParam)
                image.m_pParam->bOccupied = false;
    }
    ResetThumbnailSources();
    // The history held states of the mask that is gone.
    masks.DropUndoHistory();
    masks.ClearSelectedMask();
    masks.GetMaskParam(id).Reset();
    masks.GetTypeParam(id).Clear();
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnUndo()
{
    SePaMaskSlotsLog(QStringLiteral("CSePa_MaskControls::OnUndo()"));
    if (!m_pOwner || !m_pOwner->MaskContainer().UndoRedoSelectedMask(0))
    {
        emit SigUpdate(0);
        return;
    }
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnRedo()
{
    SePaMaskSlotsLog(QStringLiteral("CSePa_MaskControls::OnRedo()"));
    if (!m_pOwner || !m_pOwner->MaskContainer().UndoRedoSelectedMask(1))
    {
        emit SigUpdate(0);
        return;
    }
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnOperation(int iIdx)
{
    if (!m_pOwner || iIdx < 0 || iIdx >= int(std::size(kSePaMaskSlotsOperations)))
        return;
    const SSePaMaskSlotsOperation &op = kSePaMaskSlotsOperations[iIdx];
    PrepareUndo();
    // These operations stay silent when the mask cannot take them.
    if (!m_pOwner->MaskContainer().PerformOnSelectedMask(op.operation, op.strength))
        return;
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnInvert()
{
    if (!m_pOwner)
        return;
    PrepareUndo();
    m_pOwner->MaskContainer().InvertSelectedMask();
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnClear()
{
    if (!m_pOwner)
        return;
    PrepareUndo();
    m_pOwner->MaskContainer().ClearSelectedMask();
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::SmoothMask(int preset)
{
    static const char *const names[] = {"OnSmoothLight", "OnSmoothStrong", "OnSmoothVeryStrong"};
    SePaMaskSlotsLog(QStringLiteral("CSePa_MaskControls::%1()").arg(QLatin1String(names[preset])));
    if (!m_pOwner)
        return;
    PrepareUndo();
    m_pOwner->MaskContainer().SmoothSelectedMask(preset);
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnSmoothLight() { SmoothMask(0); }
void CSePa_MaskControls::OnSmoothStrong() { SmoothMask(1); }
void CSePa_MaskControls::OnSmoothVeryStrong() { SmoothMask(2); }

void CSePa_MaskControls::OnPaste(int iCopyMode)
{
    if (!m_pOwner)
        return;
    PrepareUndo();
    const bool known = iCopyMode >= eCM_PASTE && iCopyMode <= eCM_PASTE_MAXSUBMIN;
    if (!known || !m_pOwner->MaskContainer().PasteToSelectedMask(iCopyMode))
    {
        emit SigUpdate(0);
        return;
    }
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnAddGradient()
{
    SePaMaskSlotsLog(QStringLiteral("CSePa_MaskControls::OnAddGradient()"));
    if (!m_pOwner || !m_pGradientDialog || m_pGradientDialog->Show() != GUI::CDialog::eACCEPTED)
        return;
    PrepareUndo();
    m_pOwner->MaskContainer().AddGradientToSelectedMask(m_pGradientDialog->ChosenGradient());
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnLoad()
{
    if (!m_pOwner)
        return;
    PrepareUndo();
    if (!m_pOwner->MaskContainer().LoadToSelectedMask())
    {
        emit SigUpdate(0);
        return;
    }
    RecalcResult();
    emit SigUpdate(1);
}

void CSePa_MaskControls::STD_OnSmartMode()
{
    SePaMaskSlotsLog(QStringLiteral("CSePa_MaskControls::STD_OnSmartMode()"));
    SSePa_TypeParam *record = SelectedRecord();
    if (!record)
        return;
    record->bSTD_SmartMode = m_pSTD_SmartMode->isChecked();
    RecalcResult();
    emit SigUpdate(1);
}
