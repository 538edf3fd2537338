// The tinted overlay picture of a mask window: the painter's mask view, the
// brush cursor and the colour window's layer masks are drawn with it.
#include "engine/masks/MP_MaskOperations.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cmath>

namespace
{
struct SOverlayBlock : KernelJobBlock
{
    const uint16_t *mask = nullptr;
    uint32_t *picture = nullptr;
    int maskWidth = 0;
    int rowLength = 0;
    int x0 = 0, y0 = 0, x1 = 0;
};

// Rows [y_begin, y_end) of the window; the entry table sits at the start of
// MP_SharedIntLut.
void overlayRows(MP_Job job)
{
    const SOverlayBlock &b = job.blockAs<SOverlayBlock>();
    const uint32_t *entry = reinterpret_cast<const uint32_t *>(MP_SharedIntLut);
    const int columns = b.x1 - b.x0;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.mask + (size_t)y * b.maskWidth + b.x0;
        uint32_t *out = b.picture + (size_t)(y - b.y0) * b.rowLength;
        for (int x = 0; x < columns; ++x)
            out[x] = entry[in[x] >> 8];
    }
}

// The 256 entries for the gamma, alpha rule and tint.
void buildEntries(int alphaFromMask, float gamma, int red, int green, int blue)
{
    if (!(gamma >= 0.001f)) // also a gamma that is not a number
        gamma = 0.001f;
    gamma = std::min(gamma, 1e9f);
    uint32_t *entry = reinterpret_cast<uint32_t *>(MP_SharedIntLut);
    for (int i = 0; i < 256; ++i) {
        const uint32_t g = (uint32_t)(int)(255.0f * std::pow((float)i / 255.0f, gamma));
        const uint32_t grey = alphaFromMask ? g * 0x01010101u : 0xFF000000u + g * 0x010101u;
        const uint32_t r = ((((grey >> 16) & 0xFFu) * (uint32_t)red) >> 8) & 0xFFu;
        const uint32_t gr = ((((grey >> 8) & 0xFFu) * (uint32_t)green) >> 8) & 0xFFu;
        const uint32_t bl = (((grey & 0xFFu) * (uint32_t)blue) >> 8) & 0xFFu;
        entry[i] = (grey & 0xFF000000u) | (r << 16) | (gr << 8) | bl;
    }
}
} // namespace

void MP_MT_MaskToOverlay(int maskWidth, int maskHeight, int x0, int y0, int x1, int y1, int pictureRowLength,
                         int pictureRows, const uint16_t *mask, uint32_t *picture, int alphaFromMask, float gamma,
                         int red, int green, int blue)
{
    // 1. Nothing to draw from or into.
    if (!mask || !picture || maskWidth <= 0 || maskHeight <= 0 || pictureRowLength <= 0 || pictureRows <= 0)
        return;
    MP_EngineOperationScope scope(0);
    if (scope.Refused())
        return;
    // 2.-5. The entry table; the tint factors are bytes.
    buildEntries(alphaFromMask, gamma, std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));

    // 6. The window inside the mask, and no larger than the picture: a
    // caller's window wider or taller than its picture must not write past it.
    x0 = std::clamp(x0, 0, maskWidth);
    x1 = std::clamp(x1, 0, maskWidth);
    y0 = std::clamp(y0, 0, maskHeight);
    y1 = std::clamp(y1, 0, maskHeight);
    x1 = (int)std::min<int64_t>(x1, (int64_t)x0 + pictureRowLength);
    y1 = (int)std::min<int64_t>(y1, (int64_t)y0 + pictureRows);
    if (x1 <= x0 || y1 <= y0)
        return;

    // 7. The window's rows in bands.
    SOverlayBlock b;
    b.mask = mask;
    b.picture = picture;
    b.maskWidth = maskWidth;
    b.rowLength = pictureRowLength;
    b.x0 = x0;
    b.y0 = y0;
    b.x1 = x1;
    MP_Job job;
    job.block = &b;
    job.y_begin = y0;
    MP_RunRowChunksDefault(overlayRows, job, y1 - y0);
}
