// A stand-in for the painter window: its two stores, one brush for every
// mask, its painter, a switch for whether the tools are usable, the
// perspective pick with its guide switches, the mask overlay's opacity, a
// mask colour, the centre a panel test made, a Composite order the test may
// change and a count of whole-result recomputations, mask names made of
// family and slot, and a record of the preparations the transfer window
// asks for.
#pragma once

#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_PaintParam.h"
#include "selectivepainter/SePa_Painter.h"

#include <array>
#include <string>
#include <vector>

class CSePaFakeWindow : public ISePaWindow
{
public:
    QColor GetMaskColor() const override { return QColor(255, 128, 0); }
    void CalcWholeResult() override { ++m_iCalcs; }
    CSePa_MaskContainer &MaskContainer() override { return m_Masks; }
    CSePa_ImageContainer &ImageContainer() override { return m_Images; }
    CSePa_PaintParam &GetPaintParam(const CSePa_MaskDescription &) override { return m_Brush; }
    int SlotOfItem(int family, int position) override
    {
        return family == CSePa_MaskDescription::eCOMPOSITE ? m_CompositeOrder[size_t(position) % 8] : position;
    }
    QString SubTypeName(int family, int slot) override { return QStringLiteral("name_%1_%2").arg(family).arg(slot); }
    // Recorded as "ShowForType(families,type,key)", "Init(families)" and
    // "ReleaseData"; the first two answer m_bPrepareResult.
    bool ShowForType(int familyMask, const CSePa_MaskDescription &id) override
    {
        m_Preparations.push_back(
            QStringLiteral("ShowForType(%1,%2,%3)").arg(familyMask).arg(id.eType).arg(id.iSubType).toStdString());
        return m_bPrepareResult;
    }
    bool Init(int familyMask) override
    {
        m_Preparations.push_back(QStringLiteral("Init(%1)").arg(familyMask).toStdString());
        return m_bPrepareResult;
    }
    void ReleaseData() override { m_Preparations.push_back("ReleaseData"); }

    CSePa_Painter &Painter() override { return m_Painter; }
    bool ToolsUsable() override { return m_bToolsUsable; }
    int PerspectivePickMode() override { return m_iPerspectivePick; }
    float MaskOverlayOpacity() override { return m_fMaskOpacity; }
    bool PerspectiveGuidesShown(int mode) override { return mode == 1 ? m_bGuidesH : m_bGuidesV; }
    CSePa_CentralControls *CentralControls() const override { return m_pCentral; }
    CSePa_MainControls *MainControls() const override { return nullptr; }
    CSePa_MaskDisplayControls *MaskDisplayControls() const override { return nullptr; }

    int m_iCalcs = 0;
    // The centre a panel test made against this window; none by default.
    CSePa_CentralControls *m_pCentral = nullptr;
    std::vector<std::string> m_Preparations;
    bool m_bPrepareResult = true;
    bool m_bToolsUsable = true;
    int m_iPerspectivePick = 0;
    float m_fMaskOpacity = 0.5f;
    bool m_bGuidesH = true;
    bool m_bGuidesV = true;
    CSePa_MaskContainer m_Masks{this};
    CSePa_ImageContainer m_Images;
    CSePa_PaintParam m_Brush{eGC_PAINTPARAM_STANDARD, 0, SePa_DefaultBrush(0, 0)};
    std::array<int, 8> m_CompositeOrder{0, 1, 2, 3, 4, 5, 6, 7};
    CSePa_Painter m_Painter{this};
};
