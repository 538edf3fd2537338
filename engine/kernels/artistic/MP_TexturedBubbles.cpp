#include "engine/kernels/artistic/MP_TexturedBubbles.h"

#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cstring>

namespace
{
constexpr int kTexturedBubblesComboRow = 5;
constexpr int kTexturedBubblesGeometryRow = MP_TEXTURED_BUBBLES_GEOMETRY_ROW;

// A position fraction of the record; NaN reads as the centre, and far
// outside values are limited, so the centre's pixel stays a defined int.
float positionFractionTexturedBubbles(float v)
{
    if (!(v == v))
        return 0.5f;
    return v < -2.0f ? -2.0f : (v > 3.0f ? 3.0f : v);
}

// The six textures when each is RGB16 of slot 40's size, else none. A
// smaller slot read with slot 40's size would be read past its end.
void readTextures(SBubbleField &field)
{
    const MP_TextureSlot &first = MP_TextureSlots[MP_BUBBLE_FIRST_TEXTURE_SLOT];
    if (first.data == nullptr || first.bytesPerPixel != 6 || first.width < 1 || first.height < 1)
        return;
    for (int i = 0; i < MP_BUBBLE_TEXTURE_SLOTS; ++i) {
        const MP_TextureSlot &t = MP_TextureSlots[MP_BUBBLE_FIRST_TEXTURE_SLOT + i];
        if (t.data == nullptr || t.bytesPerPixel != 6 || t.width != first.width || t.height != first.height)
            return;
    }
    for (int i = 0; i < MP_BUBBLE_TEXTURE_SLOTS; ++i)
        field.textures[i] = reinterpret_cast<const uint16_t *>(MP_TextureSlots[MP_BUBBLE_FIRST_TEXTURE_SLOT + i].data);
    field.textureWidth = first.width;
    field.textureHeight = first.height;
}

// The rows and columns of a bubble with their texture rows and columns:
// rows inside the image only, columns wrapped in panorama mode. `addTexel`
// adds texel t to image pixel p.
template <bool UpsideDown, class AddTexel>
void stamp(const SBubbleField &f, int cx, int cy, int radius, int slot, AddTexel addTexel)
{
    if (radius <= 0 || slot < 0 || slot >= MP_BUBBLE_TEXTURE_SLOTS || f.textures[slot] == nullptr)
        return;
    const int tw = f.textureWidth, th = f.textureHeight;
    const int halfW = tw / 2, halfH = th / 2;
    const uint16_t *texture = f.textures[slot];
    const int rowFirst = cy - radius > 0 ? cy - radius : 0;
    const int rowEnd = cy + radius + 1 < f.height ? cy + radius + 1 : f.height;
    for (int py = rowFirst; py < rowEnd; ++py) {
        const int dy = py - cy;
        const int step = dy * (halfH - 1) / radius;
        const int tr = UpsideDown ? th - 1 - halfH - step : step + halfH;
        if (tr < 0 || tr >= th)
            continue;
        const uint16_t *texRow = texture + (size_t)tr * tw * 3;
        uint16_t *imageRow = f.image + (size_t)py * f.width * 3;
        for (int dx = -radius; dx <= radius; ++dx) {
            int px = cx + dx;
            if (f.panorama)
                px = ((px % f.width) + f.width) % f.width;
            if (px < 0 || px >= f.width)
                continue;
            const int tc = dx * (halfW - 1) / radius + halfW;
            if (tc < 0 || tc >= tw)
                continue;
            addTexel(texRow + 3 * tc, imageRow + 3 * px);
        }
    }
}

inline uint16_t addLimited(uint16_t v, int add)
{
    const int s = (int)v + add;
    return (uint16_t)(s < 65535 ? s : 65535);
}
} // namespace

float MP_BubbleUnit(int r)
{
    return (float)(r & 2047) / 2047.0f;
}

void MP_StampAirBubble(const SBubbleField &field, int cx, int cy, int radius, int slot)
{
    const int S = field.intensity;
    stamp<false>(field, cx, cy, radius, slot, [S](const uint16_t *t, uint16_t *p) {
        const int brightness = ((int)t[2] + 2 * (int)t[1] + (int)t[0]) >> 2;
        if (brightness <= 128)
            return;
        const int add = (brightness * S) >> 14;
        p[0] = addLimited(p[0], add);
        p[1] = addLimited(p[1], add);
        p[2] = addLimited(p[2], add);
    });
}

void MP_StampSoapBubble(const SBubbleField &field, int cx, int cy, int radius, int slot)
{
    const int S = field.intensity;
    stamp<true>(field, cx, cy, radius, slot, [S](const uint16_t *t, uint16_t *p) {
        p[0] = addLimited(p[0], ((int)t[0] * S) >> 14);
        p[1] = addLimited(p[1], ((int)t[1] * S) >> 14);
        p[2] = addLimited(p[2], ((int)t[2] * S) >> 14);
    });
}

int MP_RunTexturedBubbles(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                          float spreadScale, void (*draw)(const SBubbleField &field))
{
    if (width <= 0 || height <= 0)
        return 0;
    const MP_Params &p = *params;
    SBubbleField field;
    field.width = width;
    field.height = height;
    field.image = destination;
    field.count = (int)((MP_OpSliderFraction(p, 0) * 0.99f + 0.01f) * 1000.0f);
    field.size = MP_OpSliderFraction(p, 1) * 0.99f + 0.01f;
    field.intensity = (int)(MP_OpSliderFraction(p, 2) * 16383.0f);
    field.spread = spreadScale * MP_OpSliderFraction(p, 3);
    field.emitterX = positionFractionTexturedBubbles(p.p[4][0]);
    field.emitterY = positionFractionTexturedBubbles(p.p[4][1]);
    field.previewScale = MP_OpPreviewScale(p);
    field.panorama = MP_UI_GetPanoramaMode() != 0;
    readTextures(field);

    MP_FrameBlock b;
    b.width = width;
    b.height = height;
    MP_OpReadCombo(b, p, kTexturedBubblesComboRow);

    // 1. Everything that can fail comes before the first write: the geometry
    // tables and, for a blend, a copy of the source to lay the bubbles over
    // (in place, the bubbles are drawn over the only other copy).
    if (MP_prepareGeometrySets(width, height, kTexturedBubblesGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const bool blend = MP_OpNeedsBlend(b, p);
    const size_t bytes = (size_t)width * (size_t)height * 3 * sizeof(uint16_t);
    MP_WorkBlock original;
    if (blend) {
        if (!original.acquire(bytes))
            return MP_OUTOFMEMORY;
        std::memcpy(original.data(), source, bytes);
    }

    // 2. The bubbles onto a copy of the source in the destination.
    if (destination != source)
        std::memcpy(destination, source, bytes);
    draw(field);

    // 3. Laid over the source where a layer method, opacity or geometry applies.
    if (blend) {
        b.source = original.as<uint16_t>();
        b.effect = destination;
        b.target = destination;
        MP_Job job;
        job.params = params;
        job.block = &b;
        MP_OpRunPasses(MP_JobCompositeRow6, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
    }
    return 0;
}
