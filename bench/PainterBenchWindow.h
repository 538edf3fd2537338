// The painter window as the painter benchmarks need it: the mask and image
// stores, one brush for every mask, and a painter; nothing is recomputed.
#pragma once

#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_PaintParam.h"
#include "selectivepainter/SePa_Painter.h"

#include <QColor>

// Stands in for the real window behind ISePaWindow: the stores, the brush and the painter are real
// objects, while recalculation and data release do nothing and the queries give fixed answers.
class CPainterBenchWindow : public ISePaWindow
{
public:
    QColor GetMaskColor() const override { return QColor(255, 0, 0); }
    void CalcWholeResult() override {}
    CSePa_MaskContainer &MaskContainer() override { return m_Masks; }
    CSePa_ImageContainer &ImageContainer() override { return m_Images; }
    // The mask description is ignored, so a change to the brush through this reference applies to
    // every mask.
    CSePa_PaintParam &GetPaintParam(const CSePa_MaskDescription &) override { return m_Brush; }
    int SlotOfItem(int, int position) override { return position; }
    QString SubTypeName(int family, int slot) override { return QStringLiteral("%1/%2").arg(family).arg(slot); }
    bool Init(int) override { return true; }
    void ReleaseData() override {}
    bool ShowForType(int, const CSePa_MaskDescription &) override { return true; }
    CSePa_Painter &Painter() override { return m_Painter; }
    bool ToolsUsable() override { return true; }
    int PerspectivePickMode() override { return 0; }
    float MaskOverlayOpacity() override { return 0.5f; }
    bool PerspectiveGuidesShown(int) override { return true; }
    // The three control panels do not exist here; a code path that needs one of them cannot be run
    // against this window.
    CSePa_CentralControls *CentralControls() const override { return nullptr; }
    CSePa_MainControls *MainControls() const override { return nullptr; }
    CSePa_MaskDisplayControls *MaskDisplayControls() const override { return nullptr; }

    // Members are built in this order and destroyed in reverse. The mask store receives the window
    // before the other members exist, and the painter, built last, is gone before the stores are.
    CSePa_MaskContainer m_Masks{this};
    CSePa_ImageContainer m_Images;
    CSePa_PaintParam m_Brush{eGC_PAINTPARAM_STANDARD, 0, SePa_DefaultBrush(0, 0)};
    CSePa_Painter m_Painter{this};
};
