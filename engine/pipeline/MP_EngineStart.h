// Wires the start steps of the rooms above the engine runtime into MP_UI_Init.
#pragma once

// Registers the stencil preset, the colour-module table, the colour wheel and
// the picker background as start hooks. Call once before MP_UI_Init; calling
// again changes nothing.
void MP_RegisterEngineStartHooks();
