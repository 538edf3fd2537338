// Flags, style colours and values that only the user interface reads; the
// engine stores them for it. Plain values without a lock, as
// MP_DeviceSettings.h describes.
#pragma once

// --- User-interface flags --------------------------------------------------
void MP_UI_SetRawDevelopmentMode(int flag);
int MP_UI_GetRawDevelopmentMode();
void MP_UI_SetConfirmDialogs(int flag);
int MP_UI_GetConfirmDialogs();
void MP_UI_SetCompressData(int flag);
int MP_UI_GetCompressData();
void MP_UI_SetParallelThreads(int flag);
int MP_UI_GetParallelThreads();
void MP_UI_SetCommandLineLoading(int flag);
int MP_UI_GetCommandLineLoading();
void MP_UI_SetFilmTypPrePost(int flag);
int MP_UI_GetFilmTypPrePost();
void MP_UI_SetExposureEditMode(int flag);
int MP_UI_GetExposureEditMode();
void MP_UI_SetStencilActive(int flag);
int MP_UI_GetStencilActive();
void MP_UI_SetSelectivePainterActive(int flag);
int MP_UI_GetSelectivePainterActive();
void MP_UI_SetColorModuleActive(int flag);
int MP_UI_GetColorModuleActive();
void MP_UI_SetModuleWindowOpen(int flag);
int MP_UI_GetModuleWindowOpen();
void MP_UI_SetDialogOpen(int flag);
int MP_UI_GetDialogOpen();
void MP_UI_SetUndoSave(int flag);
int MP_UI_GetUndoSave();
void MP_UI_SetHistoryEnabled(int flag);
int MP_UI_GetHistoryEnabled();
void MP_UI_SetGrainAnalogDefault(int flag);
int MP_UI_GetGrainAnalogDefault();
void MP_UI_SetRadiusDisplay(int flag);
int MP_UI_GetRadiusDisplay();
void MP_UI_SetDisplayRadius(float radius);
float MP_UI_GetDisplayRadius();
void MP_UI_SetDisplayQuality(int flag);
int MP_UI_GetDisplayQuality();
void MP_UI_SetPickerHandleSize(int pixels);
int MP_UI_GetPickerHandleSize();

// --- Style colours (0x00RRGGBB) ---------------------------------------------
void MP_UI_SetBackgroundColor(int color);
int MP_UI_GetBackgroundColor();
void MP_UI_SetButtonColor(int color);
int MP_UI_GetButtonColor();
void MP_UI_SetButtonHighlightColor(int color);
int MP_UI_GetButtonHighlightColor();
void MP_UI_SetTextColor(int color);
int MP_UI_GetTextColor();
void MP_UI_SetMidGreyColor(int color);
int MP_UI_GetMidGreyColor();
void MP_UI_SetDarkGreyColor(int color);
int MP_UI_GetDarkGreyColor();
void MP_UI_SetStyleShade(float shade);
float MP_UI_GetStyleShade();
// Per channel 30 % background and 70 % of the fixed accent 0xFF8528.
int MP_UI_GetAccentMixColor();
void MP_UI_SetGraphColor(int color);
// Variant 0: half; 2: 150 %; 3: 300 % (limited to 255); others: unchanged.
int MP_UI_GetGraphColor(int variant);
// Background lifted by 60 and halved, then scaled by percent (0..1000) / 100.
int MP_UI_GetFrameColor(int percent);

// --- Other ------------------------------------------------------------------
// The selective painter's ambient light.
void MP_UI_SetSPAmbientLight(int active, int type, float intensity, float softness);
void MP_UI_GetSPAmbientLight(int *active, int *type, float *intensity, float *softness); // null outputs skipped
