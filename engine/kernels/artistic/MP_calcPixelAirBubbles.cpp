// Air bubbles: scatters 10 .. 1000 textured bubbles (row 0) of size row 1
// around the emitter (spread row 3, position row 4); each rises along a short
// curved path before its texture's bright parts are added to the picture by
// the intensity of row 2. Row 5 the layer combo, 6 the geometry sets
// (rewritten in place). A fixed seed gives the same bubbles every time.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/artistic/MP_TexturedBubbles.h"

#include "engine/runtime/core/MP_AnimationSettings.h"

namespace
{
constexpr int kAirBubblesSeed = 0x12345678;

void drawAirBubbles(const SBubbleField &f)
{
    MP_SetRandomSeed(kAirBubblesSeed);
    if (f.textures[0] == nullptr)
        return;
    for (int i = 0; i < f.count; ++i) {
        float x = (MP_BubbleUnit(MP_Random()) - 0.5f) * f.spread + f.emitterX;
        float y = (MP_BubbleUnit(MP_Random()) - 0.5f) * f.spread + f.emitterY;
        float vx = (MP_BubbleUnit(MP_Random()) - 0.5f) * 0.002f;
        float vy = (MP_BubbleUnit(MP_Random()) + 0.1f) * 0.001f;
        // The rise: drifting sideways less and climbing faster with every step.
        const int steps = MP_Random() & 255;
        for (int s = 0; s < steps; ++s) {
            x += vx;
            y -= vy;
            vx *= 0.99f;
            vy += 0.0001f;
        }
        const int radius =
            (int)((float)(MP_Random() & 255) / 256.0f * f.size * f.previewScale * (float)f.textureWidth);
        const int slot = MP_Random() % MP_BUBBLE_TEXTURE_SLOTS;
        MP_StampAirBubble(f, (int)((float)f.width * x), (int)((float)f.height * y), radius, slot);
    }
}
} // namespace

int MP_calcPixelAirBubbles(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return MP_RunTexturedBubbles(width, height, source, destination, params, 0.5f, drawAirBubbles);
}
