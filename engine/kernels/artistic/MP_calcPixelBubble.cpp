// Bubble grid: lays a grid of cells (size row 0) over the picture and draws
// one shaded sphere per cell, as large as the cell is bright, coloured between
// the cell's mean colour and the pixels under it (row 1), lit from the
// position of row 2. Spheres overlap like solid ones (the higher surface
// wins); where none lies the picture is black. Row 3 the layer combo, 4 the
// geometry sets (rewritten in place).
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kBubbleGeometryRow = MP_BUBBLE_GEOMETRY_ROW;
constexpr int kBubbleComboRow = 3;

struct SBubbleBlock : MP_OpBlock
{
    float *depth = nullptr; // surface height per pixel, 0 where no sphere lies
};

// The settings of one render: structure a, light vector, cell size c in
// float and the cell's width and height in pixels.
struct SBubbleLook
{
    float structure = 0.0f;
    float light[3] = {0.0f, 0.0f, 1.0f};
    float cell = 3.0f;
    int cellWidth = 3;
    int cellHeight = 3;
};

// Draws every cell's sphere into the block's effect image and depth plane,
// on the calling thread, cell rows top to bottom. With `blended` the
// geometry opacity, layer method and opacity apply per pixel.
void render(const SBubbleBlock &b, const SBubbleLook &look, const MP_Params &params, bool blended)
{
    const int W = b.width, H = b.height;
    const int cw = look.cellWidth, ch = look.cellHeight;
    const int sx = cw > 1 ? cw : 1, sy = ch > 1 ? ch : 1;
    const float lx = look.light[0], ly = look.light[1], lz = look.light[2];
    const float lightNorm = lx * lx + ly * ly + lz * lz;
    const float a = look.structure;
    for (int y = 0; y < H; y += sy) {
        const int ye = y + ch < H ? y + ch : H;
        for (int x = 0; x < W; x += sx) {
            const int xe = x + cw < W ? x + cw : W;
            // 1. Mean colour 0..1 (0 for an empty cell).
            float mean[3] = {0.0f, 0.0f, 0.0f};
            const int pixels = (xe - x) * (ye - y);
            if (pixels > 0) {
                uint64_t sum[3] = {0, 0, 0};
                for (int py = y; py < ye; ++py) {
                    const uint16_t *s = b.source + ((size_t)py * W + x) * 3;
                    for (int px = x; px < xe; ++px, s += 3) {
                        sum[0] += s[0];
                        sum[1] += s[1];
                        sum[2] += s[2];
                    }
                }
                for (int k = 0; k < 3; ++k)
                    mean[k] = (float)sum[k] * (1.0f / 65535.0f) / (float)pixels;
            }
            // 2. Radius from the brightness; even a black cell has one.
            const float rad = (mean[0] + mean[1] + mean[2] + 0.5f) * 0.3333f * look.cell;
            const float k = rad / look.cell * 0.5f;
            const int cx = (x + xe) >> 1, cy = (y + ye) >> 1;
            // 3. The window; a bright sphere larger than it is cut square.
            const int x0 = x - (int)((float)cw * k) > 0 ? x - (int)((float)cw * k) : 0;
            const int x1 = x + (int)((k + 1.0f) * (float)cw) < W ? x + (int)((k + 1.0f) * (float)cw) : W;
            const int y0 = y - (int)((float)ch * k) > 0 ? y - (int)((float)ch * k) : 0;
            const int y1 = y + (int)((k + 1.0f) * (float)ch) < H ? y + (int)((k + 1.0f) * (float)ch) : H;
            const float rad2 = rad * rad;
            // 4. The sphere's surface where it lies above what is drawn.
            for (int py = y0; py < y1; ++py) {
                const int dy = py - cy;
                const float limit = rad2 - (float)(dy * dy);
                for (int px = x0; px < x1; ++px) {
                    const int dx = px - cx;
                    if (!((float)(dx * dx) < limit))
                        continue;
                    const size_t at = (size_t)py * W + px;
                    const float h = 1.0f - std::sqrt((float)(dx * dx + dy * dy)) / (rad + 0.001f);
                    if (!(h > b.depth[at]))
                        continue;
                    const uint16_t *src = b.source + at * 3;
                    uint16_t *out = b.effect + at * 3;
                    float g = 1.0f;
                    if (blended) {
                        g = MP_OpGeometryOpacity(px, py, kBubbleGeometryRow, b, params);
                        if (g <= 0.0f) {
                            std::memcpy(out, src, 3 * sizeof(uint16_t));
                            continue;
                        }
                    }
                    b.depth[at] = h;
                    const float nz = std::sqrt(h);
                    const float nx = (float)dx / (float)cw, ny = (float)dy / (float)ch;
                    const float s = (nx * lx + ny * ly + nz * lz) / (std::sqrt(nx * nx + ny * ny + nz * nz) * lightNorm);
                    const float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4;
                    const float shade = s8 * s8 + nz;
                    float colour[3];
                    for (int c = 0; c < 3; ++c)
                        colour[c] = ((1.0f - a) * mean[c] + a * ((float)src[c] / 65535.0f)) * shade;
                    if (blended) {
                        float base[3];
                        MP_OpReadExact(src, base);
                        MP_OpBlendEffect(base, colour, g, b, out);
                    } else {
                        for (int c = 0; c < 3; ++c)
                            out[c] = MP_OpToSample(colour[c]);
                    }
                }
            }
        }
        // 5. Progress after every eighth cell row.
        if (y % (8 * sy) == 0)
            MP_ReportKernelProgress((float)y / (float)H);
    }
}

// The plain renderer: spheres only, black between them.
void MP_calcPixelBubble_Render(const SBubbleBlock &b, const SBubbleLook &look, const MP_Params &params)
{
    render(b, look, params, false);
}

// The renderer with layer method, opacity and the geometry sets of row 4.
void MP_calcPixelBubble_RenderBlend(const SBubbleBlock &b, const SBubbleLook &look, const MP_Params &params)
{
    render(b, look, params, true);
}

// The pixels no sphere covers: black laid over the source by layer method,
// opacity and geometry opacity.
void MP_calcPixelBubble_Background(MP_Job job)
{
    const SBubbleBlock &b = job.blockAs<SBubbleBlock>();
    const float black[3] = {0.0f, 0.0f, 0.0f};
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t at = (size_t)y * b.width + x;
            if (b.depth[at] != 0.0f)
                continue;
            const uint16_t *src = b.source + at * 3;
            uint16_t *out = b.effect + at * 3;
            const float g = MP_OpGeometryOpacity(x, y, kBubbleGeometryRow, b, *job.params);
            if (g <= 0.0f) {
                std::memcpy(out, src, 3 * sizeof(uint16_t));
                continue;
            }
            float base[3];
            MP_OpReadExact(src, base);
            MP_OpBlendEffect(base, black, g, b, out);
        }
}

} // namespace

int MP_calcPixelBubble(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return 0;
    const MP_Params &p = *params;

    // 1. Settings, the effect image and depth plane, the geometry sets.
    SBubbleLook look;
    look.cell = (float)(width < height ? width : height) * MP_OpSliderFraction(p, 0) * 0.05f + 3.0f;
    look.cellWidth = look.cellHeight = (int)(look.cell + 0.05f);
    look.structure = MP_OpSliderFraction(p, 1);
    // The light position as fractions; a damaged record's NaN reads as the centre.
    for (int c = 0; c < 2; ++c) {
        const float v = p.p[2][c];
        look.light[c] = (v >= -1.0f && v <= 2.0f ? v : (v > 2.0f ? 2.0f : (v < -1.0f ? -1.0f : 0.5f))) - 0.5f;
    }
    look.light[2] = 1.0f;

    SBubbleBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    MP_OpReadCombo(b, p, kBubbleComboRow);
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock effect, depth;
    if (!effect.acquire(pixels * 3 * sizeof(uint16_t)) || !depth.acquire(pixels * sizeof(float)))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kBubbleGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    b.effect = effect.as<uint16_t>();
    b.depth = depth.as<float>();
    std::memset(b.effect, 0, pixels * 3 * sizeof(uint16_t));
    std::memset(b.depth, 0, pixels * sizeof(float));

    // 2. The spheres on this thread, then the uncovered pixels in bands.
    SOpBands work;
    if (MP_OpNeedsBlend(b, p)) {
        MP_calcPixelBubble_RenderBlend(b, look, p);
        MP_Job job;
        job.params = params;
        job.block = &b;
        work = MP_OpRunOnePass(MP_calcPixelBubble_Background, job, height);
    } else {
        MP_calcPixelBubble_Render(b, look, p);
    }

    // 3. The effect image into the destination.
    MP_OpCopyResult(work, b.effect, destination, width, height);
    return 0;
}
