// The mask panel's choice of family and mask, and its refresh from the
// selected mask: which family the panel opens on, the list of the family's
// masks with the green marks of the active ones, the enabled states of the
// mask operations, the shown family page, and the panel's own enabled state
// while the window is busy elsewhere.
#include "selectivepainter/SePa_MaskControls.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_Image.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_Painter.h"
#include "selectivepainter/SePa_Params.h"
#include "selectivepainter/SePa_TypeControlStack.h"
#include "selectivepainter/SePa_TypeParam.h"
#include "selectivepainter/SePa_WindowPanels.h"

#include <QIcon>
#include <QShowEvent>
#include <QSignalBlocker>

namespace
{
using D = CSePa_MaskDescription;

void SePaSelectionLog(const QString &line) { SePa_LogLine(line); }

void SePaSelectionEnable(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        if (widget)
            widget->setEnabled(enabled);
}
} // namespace

void CSePa_MaskControls::showEvent(QShowEvent *event)
{
    // Only the window's opening chooses: the window system shows the panel
    // again when the minimised program is restored, and the user's family
    // and mask must survive that.
    if (!event->spontaneous())
    {
        InitTypeSelector();
        // A request of the window is meant for this one showing.
        m_OpenTypeId = CSePa_MaskDescription(-1, -1);
    }
    CSePa_ScrollArea::showEvent(event);
}

void CSePa_MaskControls::InitTypeSelector()
{
    SePaSelectionLog(QStringLiteral("CSePa_MaskControls::InitTypeSelector() -> Num available type(s): %1 - First "
                                    "available index: %2 - First enabled index: %3 - Open index: %4")
                         .arg(m_iNumAvailableTypes)
                         .arg(m_iFirstAvailableTypeIdx)
                         .arg(m_iFirstEnabledTypeIdx)
                         .arg(m_OpenTypeId.eType));
    int family = -1;
    if (IsValidFamily(m_OpenTypeId.eType))
        family = m_OpenTypeId.eType;
    else if (IsValidFamily(m_iFirstEnabledTypeIdx))
        family = m_iFirstEnabledTypeIdx;
    if (family < 0)
        return;
    if (GUI::CPushButton *button = m_apTypeButtons[size_t(family)])
        button->setChecked(true);
    // Forced: the list is rebuilt and its entry selected anew at every
    // showing, also when the family is already the current one.
    OnTypeSelected(family, true);
}

void CSePa_MaskControls::OnTypeSelected(int iTypeIdx, bool bForce)
{
    if (!IsValidFamily(iTypeIdx) || !m_pTypeControlStack)
        return;
    if (!bForce && iTypeIdx == CurrentFamily())
        return;
    SePaSelectionLog(QStringLiteral("CSePa_MaskControls::OnTypeSelected() -> %1 - Forced: %2")
                         .arg(iTypeIdx)
                         .arg(bForce ? QStringLiteral("Yes") : QStringLiteral("No")));
    m_pTypeControlStack->SetCurrentFamily(iTypeIdx);
    InitSubTypeSelector();
    InitTypeControls();
    emit SigUpdate(16);
}

void CSePa_MaskControls::InitSubTypeSelector()
{
    const int family = CurrentFamily();
    // The request names a mask by its key; the list shows slots, in the
    // user's order. The entry showing the requested mask is selected, so
    // the mask the transfer window or a dock asked for is the one that
    // opens, wherever the list puts it.
    const int requestedSlot = D::sSlotOfKey(m_OpenTypeId.eType, m_OpenTypeId.iSubType);
    SePaSelectionLog(
        QStringLiteral("CSePa_MaskControls::InitSubTypeSelector() -> Open index: %1").arg(unsigned(requestedSlot)));
    const QSignalBlocker blocker(m_pSubTypeSelector);
    m_pSubTypeSelector->clear();
    if (IsValidFamily(family))
    {
        const int slotCount = D::sNumSlots(family);
        const QVector<unsigned> &order = m_avecSubTypeOrder[size_t(family)];
        const QVector<QString> &names = m_avecSubTypeNames[size_t(family)];
        m_pSubTypeSelector->setMaxVisibleItems(slotCount);
        for (int position = 0; position < slotCount; ++position)
        {
            const int slot = position < order.size() ? int(order[position]) : -1;
            if (!D::sIsSlotEnabled(family, slot))
                continue;
            m_pSubTypeSelector->addItem(QIcon(), names.value(slot), QVariant(unsigned(slot)));
        }
    }
    int entry = -1;
    if (requestedSlot >= 0 && m_OpenTypeId.eType == family)
        entry = FindComboIndexByData(m_pSubTypeSelector, requestedSlot);
    if (entry < 0 && m_pSubTypeSelector->count() > 0)
        entry = 0;
    if (entry < 0)
        return;
    m_pSubTypeSelector->setCurrentIndex(entry);
    OnSubTypeSelected(entry);
}

bool CSePa_MaskControls::IsPanelEnabled() const
{
    return m_pOwner && m_pOwner->ToolsUsable() && m_pOwner->Painter().GetMode() != eMODE_PICK_MASK;
}

void CSePa_MaskControls::UpdateSubTypeMarkers()
{
    const int family = CurrentFamily();
    if (!IsValidFamily(family) || !m_pOwner)
        return;
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    for (int i = 0; i < m_pSubTypeSelector->count(); ++i)
    {
        const int slot = int(m_pSubTypeSelector->itemData(i).toUInt());
        if (!D::sIsSlotEnabled(family, slot))
            continue;
        const bool active = masks.GetMaskParam(D(family, D::sKeyOfSlot(family, slot))).bActive;
        m_pSubTypeSelector->setItemIcon(i, active ? m_iconMaskActive : m_iconMaskInactive);
    }
}

void CSePa_MaskControls::Update(quint32 uiUpdateFlags)
{
    UpdateSubTypeMarkers();
    if (uiUpdateFlags & 0x10u)
    {
        UpdateImageParam();
        UpdateTextureParam();
    }
    UpdateControls();
    // The scroll area's own variant keeps the scroll position over the
    // disabled time.
    CSePa_ScrollArea::setEnabled(IsPanelEnabled());
}

void CSePa_MaskControls::UpdateControls()
{
    if (!m_pOwner)
        return;
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    const D id = masks.GetSelectedId();
    // Without a selection the container answers with reset fallbacks: an
    // inactive, empty mask with default settings.
    // The flags are read once: a later fallback answer resets the record.
    const SSePa_MaskBufferParam &buffer = masks.GetMaskParam(id);
    const bool active = buffer.bActive;
    const bool usable = buffer.bActive && buffer.bOccupied;
    const float intensity = buffer.fIntensityRel;
    const int layerFX = buffer.iLayerFX;
    const SSePa_TypeParam &record = masks.GetTypeParam(id);
    const bool hasCopy = masks.HasCopy();
    const bool canUndo = active && masks.CanUndoRedo(0);
    const bool canRedo = active && masks.CanUndoRedo(1);

    SetCheckedSilent(m_pActivateButton, active, true);
    const QString activateIcon = active ? QStringLiteral("SP_MaskActive") : QStringLiteral("SP_MaskInActive");
    m_pActivateButton->setIcon(QIcon::fromTheme(activateIcon, QIcon()));
    m_pIntensitySlider->SetNormalizedValue(intensity, true);
    m_pRemoveButton->setEnabled(active);
    UpdateSubTypeSelectability();
    m_pTypeControlStack->ShowPage(active);

    m_pActivateButton->setEnabled(true);
    SePaSelectionEnable({m_pIntensitySlider, m_pLayerFXSelector}, active);
    {
        const QSignalBlocker blocker(m_pLayerFXSelector);
        m_pLayerFXSelector->setCurrentIndex(FindComboIndexByData(m_pLayerFXSelector, layerFX));
    }

    m_pCopyButton->setEnabled(usable);
    for (QWidget *button : m_vecPasteButtons)
        button->setEnabled(hasCopy);
    for (QWidget *button : m_vecPasteModeButtons)
        button->setEnabled(usable && hasCopy && !masks.IsCopySelected());
    m_pUndoButton->setEnabled(canUndo);
    m_pRedoButton->setEnabled(canRedo);
    for (GUI::CPushButton *button : m_apOperationButtons)
        button->setEnabled(usable);
    SePaSelectionEnable({m_pClearButton, m_pSmoothLightButton, m_pSmoothStrongButton, m_pSmoothVeryStrongButton,
                         m_pSaveButton},
                        usable);
    m_pInvertButton->setEnabled(active);
    SePaSelectionEnable({m_pLoadButton, m_pAddGradientButton}, true);

    const int family = CurrentFamily();
    if (!IsValidFamily(family))
        return;
    // Composite, Texture and Colorize blend their layer in a mode of their
    // own; the other families only by intensity, 3D not at all.
    const bool withBlendMode = family == D::eCOMPOSITE || family == D::eTEXTURE || family == D::eCOLORIZE;
    m_pIntensitySlider->setVisible(family != D::e3D);
    m_pLayerFXSelector->setVisible(withBlendMode);
    switch (family)
    {
    case D::eSTANDARD:
        UpdateStandardControls(record);
        break;
    case D::eCOMPOSITE:
        UpdateCompositeControls(record, active);
        break;
    case D::eTEXTURE:
    {
        QRect viewRect;
        if (CSePa_CentralControls *centre = m_pOwner->CentralControls())
            if (centre->Image())
                viewRect = centre->Image()->ImageRect();
        UpdateTextureControls(record, active, viewRect);
        break;
    }
    case D::eCOLORIZE:
        COLORIZE_UpdateControls(record, active);
        break;
    default:
        break;
    }
}
