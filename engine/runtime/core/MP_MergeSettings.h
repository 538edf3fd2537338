// Settings of tone mapping, HDR merge, de-ghosting and alignment. Plain values
// without a lock, as MP_DeviceSettings.h describes.
#pragma once

// --- Tone mapping, merge, de-ghosting and alignment ------------------------
// mul = x, exp = 1 - 0.7 * x^0.4.
void MP_UI_SetTMEdgeProtect(float x);
float MP_UI_GetTMEdgeProtectMul();
float MP_UI_GetTMEdgeProtectExp();
// Fixed configuration of the iterative tone mapping: iterations 4, strength
// 3.0, exponent 1.0 and ten further values 0. Null outputs are skipped.
void MP_UI_GetTMDefaults(int *iterations, float *strength, float *exponent, float *v0, float *v1, float *v2,
                         float *v3, float *v4, float *v5, float *v6, float *v7, float *v8, float *v9);
void MP_UI_SetTM3d(int count); // negative becomes 0
int MP_UI_GetTM3d();
void MP_UI_SetTonemappingMultipleMode(int mode); // 0, 1, 2
int MP_UI_GetTonemappingMultipleMode();
void MP_UI_SetHDRMergeLevel(float level); // limited to 0..31
float MP_UI_GetHDRMergeLevel();
void MP_UI_SetHDRMergeOption(int option);
int MP_UI_GetHDRMergeOption();
void MP_UI_SetDeGhostLocal(int flag);
int MP_UI_GetDeGhostLocal();
void MP_UI_SetDeGhostLocalMethod(int method); // also logs the method
int MP_UI_GetDeGhostLocalMethod();
void MP_UI_SetDeGhostPanorama(int flag);
int MP_UI_GetDeGhostPanorama();
void MP_UI_SetAlignGenetic(int flag);
int MP_UI_GetAlignGenetic();
// 2, 4 or 6 levels of the bitmaps; any other value becomes 4. Stored in
// MP_align_mtb_size (MP_AlignSettings.h).
void MP_UI_SetAlignMTBSize(int size);
int MP_UI_GetAlignMTBSize();
// Alignment presets 0..4 (outside becomes 1) into the MP_align_* values.
void MP_UI_SetAlignQuality(int quality);
