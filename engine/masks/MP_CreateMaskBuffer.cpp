// The analysis image of the pick-at-position masks and its cache. Building
// it (a normalisation or a detail measure plus a blur over the whole image)
// costs far more than one pick, and the painter picks on every mouse move,
// so it is kept until the size or kind changes or the painter releases it.
#include "engine/masks/MP_MaskAtPosition.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/start/MP_Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace
{
constexpr int kLuminanceKind = 0;
constexpr int kColorKind = 1;
constexpr int kDetailKind = 2;

// The cache and its key; width 0, height -1 never matches a request.
uint16_t *g_pBuffer = nullptr;
int g_iWidth = 0;
int g_iHeight = -1;
int g_iKind = 0;

struct SAnalysisBlock : KernelJobBlock
{
    const uint16_t *image = nullptr;
    uint16_t *buffer = nullptr;
    int width = 0;
    int height = 0;
};

// Colour direction: the unit vector of the squared channel fractions (plus a
// floor against black), the same for a colour at any brightness.
void colorDirectionRows(MP_Job job)
{
    const SAnalysisBlock &b = job.blockAs<SAnalysisBlock>();
    const size_t first = (size_t)job.y_begin * b.width * 3;
    const size_t count = (size_t)(job.y_end - job.y_begin) * b.width;
    const uint16_t *in = b.image + first;
    uint16_t *out = b.buffer + first;
    for (size_t i = 0; i < count; ++i) {
        const float r = (float)in[3 * i] * 1.5259022e-05f, g = (float)in[3 * i + 1] * 1.5259022e-05f,
                    bl = (float)in[3 * i + 2] * 1.5259022e-05f;
        const float sr = r * r + 0.001f, sg = g * g + 0.001f, sb = bl * bl + 0.001f;
        const float n = 65535.0f / std::sqrt(sr * sr + sg * sg + sb * sb);
        out[3 * i] = (uint16_t)(int)(n * sr);
        out[3 * i + 1] = (uint16_t)(int)(n * sg);
        out[3 * i + 2] = (uint16_t)(int)(n * sb);
    }
}

// Detail strength: per channel the mean absolute difference to the eight
// neighbours, borders replicated.
void detailRows(MP_Job job)
{
    const SAnalysisBlock &b = job.blockAs<SAnalysisBlock>();
    const int w = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *rows[3] = {b.image + (size_t)std::max(y - 1, 0) * w * 3, b.image + (size_t)y * w * 3,
                                   b.image + (size_t)std::min(y + 1, b.height - 1) * w * 3};
        uint16_t *out = b.buffer + (size_t)y * w * 3;
        for (int x = 0; x < w; ++x) {
            const int cols[3] = {std::max(x - 1, 0) * 3, x * 3, std::min(x + 1, w - 1) * 3};
            for (int c = 0; c < 3; ++c) {
                const int centre = rows[1][cols[1] + c];
                int sum = 0;
                for (const uint16_t *row : rows)
                    for (int col : cols)
                        sum += std::abs(row[col + c] - centre);
                out[x * 3 + c] = (uint16_t)(sum / 8); // the centre adds 0
            }
        }
    }
}

// Frees the cache without a word: MP_UI_Exit prints the release line itself
// after running its slot.
void releaseQuietly()
{
    delete[] g_pBuffer;
    g_pBuffer = nullptr;
    g_iWidth = 0;
    g_iHeight = -1;
}

// The blur radius by image size: larger images need more smoothing for the
// same look at screen scale.
int blurRadius(int width, int height)
{
    const int64_t pixels = (int64_t)width * height;
    return pixels < 3000000 ? 2 : pixels < 18000000 ? 4 : 6;
}
} // namespace

uint16_t *MP_UI_AllocCreateMaskBuffer(int width, int height, const uint16_t *image, int kind)
{
    // 1. The cached buffer, whatever image it was built from.
    if (g_pBuffer && width == g_iWidth && height == g_iHeight && kind == g_iKind)
        return g_pBuffer;
    // 2. Anything else starts from nothing.
    MP_UI_ReleaseCreateMaskBuffer();
    if (!image || width <= 0 || height <= 0 || kind < kLuminanceKind || kind > kDetailKind)
        return nullptr;

    // 3. The buffer, and a block of the call as the blur's temporary image.
    const size_t pixels = (size_t)width * (size_t)height;
    MP_EngineOperationScope scope(0);
    if (scope.Refused())
        return nullptr;
    MP_WorkBlock temporaryBlock;
    uint16_t *buffer = nullptr;
    if (temporaryBlock.acquire(pixels * 3 * sizeof(uint16_t)))
        buffer = new (std::nothrow) uint16_t[pixels * 3];
    auto *temporary = temporaryBlock.as<uint16_t>();
    if (!buffer)
        return nullptr;
    MP_RegisterExitHook(MP_ExitHook::CreateMaskBuffer, releaseQuietly);

    // 4. and 5. The analysis, then the blur in place. The image itself
    // needs no copy: a blur's first pass reads its source and the later ones
    // its destination, which is the copy blurred in place.
    SAnalysisBlock b;
    b.image = image;
    b.buffer = buffer;
    b.width = width;
    b.height = height;
    MP_Job job;
    job.block = &b;
    if (kind == kColorKind)
        MP_RunRowChunksDefault(colorDirectionRows, job, height);
    else if (kind == kDetailKind)
        MP_RunRowChunksDefault(detailRows, job, height);
    const int radius = blurRadius(width, height);
    const uint16_t *blurSource = kind == kLuminanceKind ? image : buffer;
    if (MP_MT_BlurRGB16Temp(radius, 2, width, height, blurSource, buffer, 6, 6, temporary) != MP_SUCCESS) {
        delete[] buffer;
        return nullptr;
    }
    g_pBuffer = buffer;
    g_iWidth = width;
    g_iHeight = height;
    g_iKind = kind;

    // 6.
    if (MP_UI_GetDebugLevel() == 1)
        std::printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", radius);
    return g_pBuffer;
}

void MP_UI_ReleaseCreateMaskBuffer()
{
    releaseQuietly();
    if (MP_UI_GetDebugLevel() == 1)
        std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}

void MP_GetMeanRGBAtPos(int x, int y, int width, int height, const uint16_t *buffer, int r, int *red, int *green,
                        int *blue)
{
    int64_t sums[3] = {0, 0, 0};
    if (buffer && width > 0 && height > 0) {
        r = std::max(r, 0);
        for (int dy = -r; dy <= r; ++dy) {
            const uint16_t *row = buffer + (size_t)std::clamp<int64_t>((int64_t)y + dy, 0, height - 1) * width * 3;
            for (int dx = -r; dx <= r; ++dx) {
                const uint16_t *p = row + (size_t)std::clamp<int64_t>((int64_t)x + dx, 0, width - 1) * 3;
                sums[0] += p[0];
                sums[1] += p[1];
                sums[2] += p[2];
            }
        }
        const int64_t count = (int64_t)(2 * r + 1) * (2 * r + 1);
        for (int64_t &s : sums)
            s /= count;
    }
    if (red)
        *red = (int)sums[0];
    if (green)
        *green = (int)sums[1];
    if (blue)
        *blue = (int)sums[2];
}
