// Soap bubbles: scatters 10 .. 1000 textured soap bubbles (row 0) of size
// row 1 around the emitter (spread row 3, position row 4) and adds each
// texture's colours to the picture by the intensity of row 2. Row 5 the layer
// combo, 6 the geometry sets (rewritten in place). A fixed seed gives the
// same bubbles every time.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/artistic/MP_TexturedBubbles.h"

#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_Progress.h"

namespace
{
constexpr int kSoapBubblesSeed = (int)0x86315279u;

void drawSoapBubbles(const SBubbleField &f)
{
    MP_SetRandomSeed(kSoapBubblesSeed);
    if (f.textures[0] == nullptr)
        return;
    for (int i = 0; i < f.count; ++i) {
        const float x = (MP_BubbleUnit(MP_Random()) - 0.5f) * f.spread + f.emitterX;
        const float y = (MP_BubbleUnit(MP_Random()) - 0.5f) * f.spread + f.emitterY;
        const int radius =
            (int)((float)(MP_Random() & 255) / 256.0f * f.size * f.previewScale * (float)f.textureWidth * 2.0f);
        const int slot = MP_Random() % MP_BUBBLE_TEXTURE_SLOTS;
        MP_StampSoapBubble(f, (int)((float)f.width * x), (int)((float)f.height * y), radius, slot);
        if (i % 128 == 0)
            MP_ReportKernelProgress((float)i / (float)f.count);
    }
}
} // namespace

int MP_calcPixelSoapBubbles(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return MP_RunTexturedBubbles(width, height, source, destination, params, 1.0f, drawSoapBubbles);
}
