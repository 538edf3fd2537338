#include "tools/stencil/StencilPainter.h"

CStencilPainter::CStencilPainter(QWidget *parent) : GUI::CDialog(parent), m_Stencils(m_Host)
{
    setObjectName(QStringLiteral("stencil_painter_window"));
}

CStencilPainter::~CStencilPainter() = default;

unsigned CStencilPainter::UsedStencilCount() const { return m_Stencils.UsedStencilCount(); }

const SStencilSettings &CStencilPainter::StencilSettings(unsigned index)
{
    return m_Stencils.SettingsOrDefault(index);
}

void CStencilPainter::SetStencilSettings(unsigned index, const SStencilSettings &settings)
{
    m_Stencils.SetStencilSettings(index, settings);
}

void CStencilPainter::ResetStencils()
{
    m_Stencils.ResetAllStencils();
    m_Host.m_NewStencil = SStencilSettings();
}

const MP_StencilList *CStencilPainter::GetStencilParamArrays() { return &m_Stencils.BuildStencilList(); }

void CStencilPainter::Refresh() { m_Stencils.ClampAll(); }
