// Progress, run state, batch, real-time preview, gallery and debug level of
// the engine. Plain values without a lock, as MP_DeviceSettings.h describes.
#pragma once

// --- Progress and run state ------------------------------------------------
void MP_UI_ResetProgress();
void MP_SetProgress(float x); // limited to 0..1, only ever grows
float MP_UI_GetProgress();
int MP_UI_GetProgressBarUpdateDelayTime(); // ms
void MP_UI_SetProcessing(int flag);
int MP_UI_GetProcessing();
void MP_UI_SetEscapePressed(int flag);
int MP_UI_GetEscapePressed();
// The engine's abort flag: while it is set, the kernel frames start no further
// band (the operation still returns normally and leaves the rows of bands it
// did not start as they were). Nothing in the program sets it yet: the Escape
// key only stops slider animations and the preset gallery
// (MP_UI_SetEscapePressed), so engine operations run to their end. 0 at start.
// Safe to set from any thread.
void MP_UI_SetAbort(int flag);
int MP_UI_GetAbort();
// Work buffers are never pinned; always 0.
int MP_UI_GetKeepBuffers();
void MP_UI_SetBatchMode(int flag);
int MP_UI_GetBatchMode();
void MP_UI_SetRealtimePreview(int flag);
int MP_UI_GetRealtimePreview();
void MP_UI_SetRealtimePreviewTime(float ms);
float MP_UI_GetRealtimePreviewTime();
void MP_UI_SetGalleryMode(int mode); // 0 off, 1 preview images, 2 gallery
int MP_UI_GetGalleryMode();
void MP_UI_SetGalleryProgress(float progress);
float MP_UI_GetGalleryProgress();
void MP_UI_SetGalleryTime(float ms);
float MP_UI_GetGalleryTime();
// Engine log lines are printed only while this is non-zero.
void MP_UI_SetDebugLevel(int level);
int MP_UI_GetDebugLevel();
