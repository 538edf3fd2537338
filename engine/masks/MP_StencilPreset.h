// How the stencil best-match search samples the rings around a stencil: the
// process-wide preset chosen before every search.
#pragma once

struct SStencilSearchPreset
{
    int m_iRings = 5;            // ring count t
    float m_fInnerFactor = 0.75f; // radius of the innermost ring / stencil radius
    float m_fOuterFactor = 1.0f;  // radius of the outermost ring / stencil radius
    float m_fDensity = 0.25f;     // samples per pixel of circumference
};
extern SStencilSearchPreset MP_StencilSearchPreset;

// Presets 1..4 grow rings and density with the painter's quality; 99 is the
// coarsest; 0, 100 and negative numbers give the default; any other number
// keeps the preset in force. Preset 1 is the state at program start.
void MP_UI_SetStencilPreset(int preset);
