// The RAW dialog's update dispatcher. Every panel reports a change with one
// flag word; each call brings every panel in line with the values, and only
// the word's three bits start the expensive work (a preview development,
// the strip's thumbnails, a reload of the controls).
//
// The dispatcher enters itself again: the protect area sets its combo box
// and the controls set their preset menus with their signals on, and those
// announce the new state through direct connections before the outer call
// has finished. The steps therefore keep their order, and each inner call
// finds the widgets already in line, so the nesting ends after a level or
// two.
#include "raw/RawModule.h"

#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/PushButtons.h"
#include "raw/RawModuleAeras.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleExposureSeries.h"
#include "raw/RawModuleImage.h"
#include "raw/RawModuleLowerControls.h"
#include "raw/RawModuleProfileControls.h"
#include "raw/RawModuleSelector.h"

#include <exception>

namespace
{
// Counts the dispatcher's nesting for as long as one call runs.
class CDepthScope
{
public:
    CDepthScope(int &depth, int &deepest) : m_Depth(depth)
    {
        ++m_Depth;
        if (m_Depth > deepest)
            deepest = m_Depth;
    }
    ~CDepthScope() { --m_Depth; }
    CDepthScope(const CDepthScope &) = delete;
    CDepthScope &operator=(const CDepthScope &) = delete;

private:
    int &m_Depth;
};
} // namespace

void CRawModule::TakeProtectState()
{
    if (!m_pProtectAera)
        return;
    m_CurrentData.iMaskKind = m_pProtectAera->iType;
    // Without a mask kind the other two settings mean nothing; the
    // development gets the neutral ones.
    if (m_pProtectAera->iType == 0) {
        m_CurrentData.iMaskShow = 0;
        m_CurrentData.fMaskSoftness = CRawModuleProtectAera::kDefaultSoften;
    } else {
        m_CurrentData.iMaskShow = m_pProtectAera->bShow ? 1 : 0;
        m_CurrentData.fMaskSoftness = m_pProtectAera->fSoften;
    }
}

void CRawModule::OnUpdate(quint32 flags)
{
    const CDepthScope depth(m_iUpdateDepth, m_iDeepestUpdate);
    try {
        // 1.
        if (m_pProfileControls)
            m_pProfileControls->UpdateButtons();
        // 2.
        if (m_pLowerControls && m_pLowerControls->m_pApplyButton)
            m_pLowerControls->m_pApplyButton->setEnabled(!m_CurrentData.HasSameValues(m_DefaultData));
        // 3.
        if (m_pProtectAera) {
            m_pProtectAera->UpdateControls();
            TakeProtectState();
        }
        // 4.
        if (m_pOptionsAera)
            m_pOptionsAera->UpdateControls();
        // 5.
        if (m_pControls)
            m_pControls->UpdateControls((flags & RAW_UPDATE_CONTROLS) != 0);
        // 6. A strip position is not an exposure index.
        int exposure = -1;
        if (m_pExposureSeries) {
            const int position = m_pExposureSeries->SelectedIndex();
            if (CRawModuleExposure *tile = m_pExposureSeries->Tile(position))
                exposure = tile->m_iExposure;
        }
        // 7.
        if (m_pImage)
            m_pImage->Update((flags & RAW_UPDATE_PREVIEW) != 0, exposure, m_CurrentData);
        // 8.
        if (m_pExposureSeries)
            m_pExposureSeries->Update((flags & RAW_UPDATE_EXPOSURES) != 0, m_CurrentData);
        // 9.
        if (m_pInformationAera)
            m_pInformationAera->UpdateInfoField();
        // 10.
        if (m_pSelector && m_pControls)
            m_pSelector->UpdateMarks(*m_pControls);
    } catch (const std::exception &e) {
        // What was brought in line so far stays; the user learns of the
        // rest.
        ShowCriticalError(e);
    }
}
