// Engine-internal steps of MP_UI_Init that set settings without a public
// setter. Not for use outside engine/runtime and its tests.
#pragma once

// Applies the start values of every setting (screen size included) and sets
// the MTB size, which logs it.
void MP_InitEngineSettings(int screenWidth, int screenHeight);
// The alignment values back to their state before init.
void MP_ResetAlignSettings();
// Stores the counter start of the engine stopwatch (ticks).
void MP_SetTimerStart(double ticks);

// One saved copy of every setting and alignment value, for tests that change
// settings and must leave the process as they found it.
void MP_SaveEngineSettings();
void MP_RestoreEngineSettings();
void MP_SaveAlignSettings();
void MP_RestoreAlignSettings();
