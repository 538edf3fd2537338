// Text shadow: a box count over the text mask per pixel of the work area.
// The window is only 11 x 11 and the work area hugs the text, so a direct
// count is cheaper than a summed-area table.
#include "engine/view/MP_TextShadow.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>

namespace
{
constexpr int kShadowRadius = 5;

struct ShadowBlock : KernelJobBlock
{
    uint16_t *image = nullptr;
    const uint16_t *mask = nullptr;
    int imageWidth = 0;
    int maskWidth = 0;
    int maskHeight = 0;
    int left = 0;
    int top = 0;
    int xBegin = 0;
    int xEnd = 0;
};

inline bool isText(const ShadowBlock &b, int mx, int my)
{
    return b.mask[((size_t)my * b.maskWidth + mx) * 3] != 0;
}

void shadowRows(MP_Job job)
{
    const ShadowBlock &b = job.blockAs<ShadowBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const int my = y - b.top;
        const int row0 = std::max(0, my - kShadowRadius), row1 = std::min(my + kShadowRadius, b.maskHeight - 1);
        for (int x = b.xBegin; x < b.xEnd; ++x) {
            const int mx = x - b.left;
            if (isText(b, mx, my))
                continue;
            const int col0 = std::max(0, mx - kShadowRadius), col1 = std::min(mx + kShadowRadius, b.maskWidth - 1);
            const int area = (row1 - row0 + 1) * (col1 - col0 + 1);
            if (area <= 0)
                continue;
            int covered = 0;
            for (int wy = row0; wy <= row1; ++wy)
                for (int wx = col0; wx <= col1; ++wx)
                    covered += isText(b, wx, wy) ? 1 : 0;
            const int f = (int)((float)(area - covered) / (float)area * 256.0f);
            uint16_t *px = b.image + ((size_t)y * b.imageWidth + x) * 3;
            for (int c = 0; c < 3; ++c)
                px[c] = (uint16_t)((px[c] * f) >> 8);
        }
    }
}
} // namespace

void MP_MT_PaintTextShadow(uint16_t *image, const uint16_t *mask, int imageWidth, int maskWidth, int maskHeight,
                           int textMinX, int textMaxX, int textMinY, int textMaxY, int regionLeft, int regionRight,
                           int regionTop, int regionBottom)
{
    // 1. The work area: the text box grown by the radius, inside the region.
    ShadowBlock b;
    b.image = image;
    b.mask = mask;
    b.imageWidth = imageWidth;
    b.maskWidth = maskWidth;
    b.maskHeight = maskHeight;
    b.left = regionLeft;
    b.top = regionTop;
    b.xBegin = std::clamp(textMinX - kShadowRadius, regionLeft, regionRight);
    // The text box is inclusive: the area ends one past max + radius, so the
    // halo reaches as far right and down as it does left and up.
    b.xEnd = std::clamp(textMaxX + kShadowRadius + 1, regionLeft, regionRight);
    const int yBegin = std::clamp(textMinY - kShadowRadius, regionTop, regionBottom);
    const int yEnd = std::clamp(textMaxY + kShadowRadius + 1, regionTop, regionBottom);
    if (yEnd <= yBegin || b.xEnd <= b.xBegin)
        return;
    // 2. and 3. The work rows in chunks on demand.
    MP_Job job;
    job.block = &b;
    job.y_begin = yBegin;
    MP_RunRowChunksDefault(shadowRows, job, yEnd - yBegin);
}
