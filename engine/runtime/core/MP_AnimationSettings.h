// Animation time and the engine's random number streams. Plain values without
// a lock, as MP_DeviceSettings.h describes.
#pragma once

// --- Animation and random numbers ------------------------------------------
void MP_UI_SetAnimCount(float count);
float MP_UI_GetAnimCount();
void MP_UI_SetFrameIndex(int index); // values <= 0 become 0
int MP_UI_GetFrameIndex();
float MP_UI_GetFramesPerSecond();
void MP_UI_SetVideoDuration(float seconds);
float MP_UI_GetVideoDuration();
// Frame index / max(frames per second, 0.001), in seconds.
float MP_GetAnimationTime();
// The engine's linear congruential generator: state = state * 214013 +
// 2531011 (32-bit wrap), result (state >> 16) & 0x7FFF.
void MP_SetRandomSeed(int seed);
int MP_Random();
// The generator's state as it stands, without a step (band jobs that hash
// positions with it read it while the calling thread holds it still).
int MP_GetRandomState();
// Replaces the state by the next 15-bit result itself (not the full product).
void MP_AdvanceRandomSeed();
// 1024 independent streams of the same generator (k outside 0..1023: ignored,
// MP_RandomAt returns 0).
constexpr int MP_RANDOM_STREAMS = 1024;
void MP_SetRandomSeedAt(int k, int seed);
int MP_RandomAt(int k);
