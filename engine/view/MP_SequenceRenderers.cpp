// Sequence player pictures: a banded blend of two exposures with their weight
// maps, and the film strip built from resized thumbnails.
#include "engine/view/MP_SequenceRenderers.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/runtime/kernelkit/MP_ToneTables.h"
#include "engine/view/MP_DisplayConversion.h"

#include <algorithm>
#include <memory>
#include <new>

namespace
{
// Background and perforation grey of the strip (0x2E2E2E on screen).
constexpr uint16_t kStripGrey = 0x2E00;

struct FrameBlock : KernelJobBlock
{
    int frameWidth = 0, frameHeight = 0;
    const uint16_t *image[2] = {nullptr, nullptr};
    const uint16_t *luminance[2] = {nullptr, nullptr};
    const int16_t *weight[2] = {nullptr, nullptr};
    int outputWidth = 0, outputHeight = 0;
    uint32_t *output = nullptr;
    int64_t g = 0; // blend in 1/256
    int64_t h = 0; // weight strength in 1/255
};

// Merge weight of a pixel: luminance plus twice the contrast of its weight.
inline int64_t pixelWeight(const uint16_t *luminance, const int16_t *weight, size_t i)
{
    return std::max<int64_t>(0, (int64_t)luminance[i] + 2 * (int64_t)MP_ContrastLut[(int)weight[i] + 32768]);
}

void frameRows(MP_Job job)
{
    const FrameBlock &b = job.blockAs<FrameBlock>();
    const float columnFactor = 1.0f / (float)b.outputWidth * (float)b.frameWidth;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t rowIndex = (size_t)(int)((float)y / (float)b.outputHeight * (float)b.frameHeight) * b.frameWidth;
        uint32_t *out = b.output + (size_t)y * b.outputWidth;
        for (int x = 0; x < b.outputWidth; ++x) {
            const size_t i = (size_t)(int)((float)x * columnFactor) + rowIndex;
            const int64_t W = ((256 - b.g) * pixelWeight(b.luminance[0], b.weight[0], i) +
                               b.g * pixelWeight(b.luminance[1], b.weight[1], i)) >>
                              16;
            const int64_t W2 = (3 * W) >> 1;
            int ch[3];
            for (int k = 0; k < 3; ++k) {
                const int64_t c = (b.g * b.image[1][3 * i + k] + (256 - b.g) * b.image[0][3 * i + k]) >> 8;
                ch[k] = (int)std::min<int64_t>(255, (b.h * ((c * W2) >> 8) + (256 - b.h) * c) >> 16);
            }
            out[x] = 0xFF000000u | ((uint32_t)ch[0] << 16) | ((uint32_t)ch[1] << 8) | (uint32_t)ch[2];
        }
    }
}
} // namespace

int MP_MT_RenderSequenceFrame(int frameWidth, int frameHeight, const uint16_t *imageA, const uint16_t *luminanceA,
                              const int16_t *weightA, const uint16_t *imageB, const uint16_t *luminanceB,
                              const int16_t *weightB, int outputWidth, int outputHeight, uint32_t *output,
                              float blend, float strength, int smooth)
{
    if (!imageA || !luminanceA || !weightA || !imageB || !luminanceB || !weightB || !output)
        return MP_ZEROPOINTER;
    if (outputWidth <= 0 || outputHeight <= 0 || frameWidth <= 0 || frameHeight <= 0)
        return MP_SUCCESS;
    // 1. Without smoothing the picture switches at the midpoint.
    if (smooth != 1)
        blend = blend < 0.5f ? 0.0f : 1.0f;
    FrameBlock b;
    b.frameWidth = frameWidth;
    b.frameHeight = frameHeight;
    b.image[0] = imageA, b.image[1] = imageB;
    b.luminance[0] = luminanceA, b.luminance[1] = luminanceB;
    b.weight[0] = weightA, b.weight[1] = weightB;
    b.outputWidth = outputWidth;
    b.outputHeight = outputHeight;
    b.output = output;
    b.g = std::clamp((int)(std::clamp(blend, 0.0f, 1.0f) * 256.0f), 0, 256);
    b.h = std::clamp((int)(std::clamp(strength, 0.0f, 1.0f) * 255.0f), 0, 255);
    // 2. to 7. The output rows in chunks on demand.
    MP_Job job;
    job.block = &b;
    MP_RunRowChunksDefault(frameRows, job, outputHeight);
    return MP_SUCCESS;
}

int MP_MakePreviewStrip(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frameCount,
                        const uint16_t *const *frames, uint32_t *output, int smooth)
{
    // A missing buffer is a failure, not an empty success.
    if (!frames || !output)
        return MP_ZEROPOINTER;
    if (frameCount <= 0 || frameWidth <= 0 || frameHeight <= 0 || stripWidth <= 0 || stripHeight <= 0)
        return MP_SUCCESS;
    // A very tall frame would give thumbnails of no width (and a division by
    // zero below): at least one column.
    const int thumbW = std::max(1, (int)((float)stripHeight * (float)frameWidth / (float)frameHeight));
    // 1. Working buffers; the strip starts grey.
    const size_t stripSamples = (size_t)stripWidth * stripHeight * 3, thumbSamples = (size_t)thumbW * stripHeight * 3;
    std::unique_ptr<uint16_t[]> strip(new (std::nothrow) uint16_t[stripSamples]);
    std::unique_ptr<uint16_t[]> thumbA(new (std::nothrow) uint16_t[thumbSamples]);
    std::unique_ptr<uint16_t[]> thumbB(new (std::nothrow) uint16_t[thumbSamples]);
    if (!strip || !thumbA || !thumbB)
        return MP_OUTOFMEMORY;
    std::fill(strip.get(), strip.get() + stripSamples, kStripGrey);

    // 2. to 4. Thumbnails spread so the first starts at 0 and the last ends at
    // the right edge.
    const int k = std::max(1, stripWidth / thumbW), m = std::max(1, k - 1), last = frameCount - 1;
    auto reduce = [&](int frame, uint16_t *thumb) {
        MP_MT_Resize(thumbW, stripHeight, thumbW, frameWidth, frameHeight, 0.0f, 0.0f, (float)frameWidth,
                     (float)frameHeight, frames[frame], thumb);
    };
    for (int i = 0; i < k; ++i) {
        const int o = (int)((float)i / (float)m * (float)(stripWidth - thumbW));
        if (smooth) {
            const float t = (float)std::max(last, 1) * (float)o / (float)stripWidth;
            const int a = std::min((int)t, last), bIndex = std::min((int)t + 1, last);
            reduce(a, thumbA.get());
            reduce(bIndex, thumbB.get());
            const int A = (int)((t - (float)a) * 256.0f);
            for (size_t s = 0; s < thumbSamples; ++s)
                thumbA[s] = (uint16_t)((A * thumbB[s] + (256 - A) * thumbA[s]) >> 8);
        } else {
            reduce(std::min((int)((float)o * (float)frameCount / (float)stripWidth), last), thumbA.get());
        }
        for (int y = 0; y < stripHeight; ++y)
            for (int x = 0; x < thumbW; ++x) {
                const int sx = o + x;
                if (sx < 0 || sx >= stripWidth)
                    continue;
                const uint16_t *src = thumbA.get() + ((size_t)y * thumbW + x) * 3;
                std::copy(src, src + 3, strip.get() + ((size_t)y * stripWidth + sx) * 3);
            }
    }
    // 5. Perforation: 7 border rows at top and bottom, with holes 4 pixels
    // wide every 8 pixels in rows 3..5.
    for (int j = 0; j < 7; ++j)
        for (int row : {j, stripHeight - 1 - j}) {
            if (row < 0 || row >= stripHeight)
                continue;
            for (int x = 0; x < stripWidth; ++x) {
                const bool hole = j >= 3 && j <= 5 && (x & 7) >= 2 && (x & 7) <= 5;
                if (!hole)
                    std::fill_n(strip.get() + ((size_t)row * stripWidth + x) * 3, 3, kStripGrey);
            }
        }
    // 6. To the screen format.
    MP_MT_RGB16toARGB32(stripWidth, stripHeight, strip.get(), output);
    return MP_SUCCESS;
}
