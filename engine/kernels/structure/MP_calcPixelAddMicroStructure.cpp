// Virtual detail: invented fine structure on the brightness of each pixel.
// Every hue band (grey, red, yellow, green, cyan, blue, purple) has its own
// small texture pattern; a pixel takes the patterns of the bands whose hue
// window holds it, weighted by the band, its saturation and the local
// roughness of its surroundings, so flat areas stay flat and detail grows
// where the picture already has some. Three wrap-around samples at different
// scales per band keep the pattern from repeating visibly.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/structure/StructureFrame.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <cmath>

namespace
{
constexpr int kAddMicroStructureGeometryRow = MP_MICROSTRUCTURE_GEOMETRY_ROW;
constexpr int kBands = 7; // grey, red, yellow, green, cyan, blue, purple
constexpr int kFirstSlot = 1000;
constexpr int kLastCategoryOffset = 49; // eight categories of seven slots: 1000 .. 1055

// Sampling factors of the three samples per band, in band order.
constexpr float kFactors[kBands][3] = {
    {1.01f, 0.43f, 2.71f}, {0.97f, 0.59f, 2.93f}, {1.07f, 0.53f, 2.77f}, {1.03f, 0.47f, 2.63f},
    {0.89f, 0.37f, 3.13f}, {1.09f, 0.31f, 2.91f}, {1.13f, 0.61f, 3.07f},
};

struct MicroBlock : MP_OpBlock
{
    const uint8_t *textures[kBands] = {};
    int textureWidth = 0;
    int textureHeight = 0;
    float kx = 0.0f; // texture step per pixel
    float ky = 0.0f;
    float strength = 0.0f;
    float weights[kBands] = {};
};

// The signed pattern of band `band` at pixel (x, y): three green samples,
// wrapped around the texture, less three times the middle grey.
inline float pattern(const MicroBlock &b, int band, int x, int y)
{
    const float ox = (float)b.width * 0.5f * b.kx;
    const float oy = (float)b.height * 0.5f * b.ky;
    unsigned int sum = 0;
    for (int i = 0; i < 3; ++i) {
        const float f = kFactors[band][i];
        sum += MP_tex2D8intBilinearGSeemlessInt(f * (float)x * b.kx - ox, f * (float)y * b.ky - oy,
                                                b.textureWidth, b.textureHeight, b.textures[band]);
    }
    return (float)((int)sum - 98304);
}

// Weight of colour band 1..6 for hue h in degrees, 0 outside its window.
// Red spans the wrap at 0: its window is h > 305 or h < 55.
inline float bandWeight(int band, float h)
{
    if (band == 1) {
        if (h > 305.0f)
            return 1.0f - (360.0f - h) / 55.0f;
        if (h < 55.0f)
            return 1.0f - h / 55.0f;
        return 0.0f;
    }
    const float centre = 60.0f * (float)(band - 1);
    const float distance = std::fabs(centre - h);
    return distance < 55.0f ? 1.0f - distance / 55.0f : 0.0f;
}

// The result colour of a pixel with colour s (0..1) and roughness rho.
void microPixel(const MicroBlock &b, int x, int y, const float *s, float rho, float *out)
{
    float h, sat, v;
    MP_RGBtoHSV(s[0], s[1], s[2], &h, &sat, &v);
    const float degrees = h * 360.0f;
    float sum = 0.0f;
    const float greyWeight = 1.0f - std::sqrt(std::sqrt(std::sqrt(sat))); // S^(1/8), without a pow per pixel
    if (greyWeight != 0.0f && b.weights[0] != 0.0f)
        sum += b.strength * b.weights[0] * greyWeight * pattern(b, 0, x, y);
    const float rootSat = std::sqrt(sat);
    for (int band = 1; band < kBands; ++band) {
        const float w = bandWeight(band, degrees);
        // Outside the window; red also where its weight is too small to show.
        if (w <= 0.0f || (band == 1 && w < 0.001f) || b.weights[band] == 0.0f)
            continue;
        sum += pattern(b, band, x, y) * b.strength * b.weights[band] * w * rootSat;
    }
    const float v1 = v + std::sqrt(v) * rho * sum / 65535.0f;
    // Soft limit: the further the brightness moves, the more it is pulled back.
    const float e = std::sqrt(std::fabs(v1 - v));
    float v2 = (1.0f - e) * v1 + e * v;
    v2 = v2 > 0.0f ? (v2 < 1.0f ? v2 : 1.0f) : 0.0f;
    MP_HSVtoRGB(h, sat, v2, &out[0], &out[1], &out[2]);
}

// Channel mean of pixel x (clamped to the row) of a source row.
inline float meanAt(const uint16_t *row, int x, int width)
{
    x = x < 0 ? 0 : (x >= width ? width - 1 : x);
    const uint16_t *p = row + 3 * (size_t)x;
    return ((float)p[0] + (float)p[1] + (float)p[2]) * (0.333333f / 65535.0f);
}

// Rows of the band. The roughness reads a 3 x 3 window of channel means,
// kept as three columns that slide along the row.
void microRows(const MP_Job &job, bool blended)
{
    const MicroBlock &b = job.blockAs<MicroBlock>();
    const MP_Params &p = *job.params;
    const int w = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *rows[3] = {b.source + (size_t)(y > 0 ? y - 1 : 0) * w * 3, b.source + (size_t)y * w * 3,
                                   b.source + (size_t)(y + 1 < b.height ? y + 1 : y) * w * 3};
        float columns[3][3]; // [column x - 1, x, x + 1][row y - 1, y, y + 1]
        for (int r = 0; r < 3; ++r) {
            columns[0][r] = meanAt(rows[r], -1, w);
            columns[1][r] = meanAt(rows[r], 0, w);
        }
        for (int x = 0; x < w; ++x) {
            for (int r = 0; r < 3; ++r)
                columns[2][r] = meanAt(rows[r], x + 1, w);
            const size_t at = ((size_t)y * w + x) * 3;
            float s[3], out[3];
            MP_OpReadExact(b.source + at, s);
            const float g = blended ? MP_OpGeometryOpacity(x, y, kAddMicroStructureGeometryRow, b, p) : 1.0f;
            if (g <= 0.0f) {
                MP_OpWriteBase(s, b.target + at);
            } else {
                const float m = (s[0] + s[1] + s[2]) * 0.333333f;
                float squares = 0.0f;
                for (int c = 0; c < 3; ++c)
                    for (int r = 0; r < 3; ++r) {
                        const float d = columns[c][r] - m;
                        squares += c == 1 && r == 1 ? 0.0f : d * d;
                    }
                const float spread = 1.0f - std::fabs(0.5f - std::sqrt(squares * 0.125f)) * 2.0f;
                const float rho = spread > 0.0f ? std::sqrt(spread) : 0.0f;
                microPixel(b, x, y, s, rho, out);
                if (blended) {
                    MP_OpBlendEffect(s, out, g, b, b.target + at);
                } else {
                    for (int c = 0; c < 3; ++c)
                        b.target[at + c] = MP_OpToSample(out[c]);
                }
            }
            for (int r = 0; r < 3; ++r) {
                columns[0][r] = columns[1][r];
                columns[1][r] = columns[2][r];
            }
        }
    }
}

void MP_calcPixelAddMicroStructure_Rows(MP_Job job)
{
    microRows(job, false);
}

void MP_calcPixelAddMicroStructure_RowsBlend(MP_Job job)
{
    microRows(job, true);
}
} // namespace

int MP_calcPixelAddMicroStructure(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                  MP_Params *params)
{
    const MP_Params &p = *params;
    MicroBlock b;
    // The category's seven slots, all as large as the grey one: a smaller
    // texture would be read past its end. The slider's top gives 55, past
    // the first slot of the last category (49); it stays on that category
    // rather than reading slots 1055 .. 1061, which hold no micro structure.
    int category = MP_TruncToInt(MP_OpSliderFraction(p, 0) * 55.0f + 0.05f);
    category = category < kLastCategoryOffset ? category : kLastCategoryOffset;
    const int base = kFirstSlot + category;
    if (MP_OpTextureTexels(base, 3, 1, 1) == nullptr)
        return MP_OUTOFMEMORY;
    b.textureWidth = MP_GetTextureWidth(base);
    b.textureHeight = MP_GetTextureHeight(base);
    for (int band = 0; band < kBands; ++band) {
        b.textures[band] = MP_OpTextureTexels(base + band, 3, b.textureWidth, b.textureHeight);
        if (b.textures[band] == nullptr)
            return MP_OUTOFMEMORY;
    }
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;

    const float longer = (float)(width > height ? width : height);
    const float shorter = (float)(width < height ? width : height);
    const float scale = longer / 2000.0f;
    b.kx = (float)b.textureWidth * scale / shorter;
    b.ky = (float)b.textureHeight * scale / shorter;
    b.strength = std::pow(MP_OpSliderFraction(p, 1), 1.5f) * 3.0f;
    const float preview = std::sqrt(p.previewscalingfactor > 0.0f ? p.previewscalingfactor : 0.0f);
    for (int band = 0; band < kBands; ++band)
        b.weights[band] = MP_OpSliderFraction(p, 2 + band) * 6.0f * preview;

    SScratchRun run;
    run.geometryRow = kAddMicroStructureGeometryRow;
    run.comboRow = MP_MICROSTRUCTURE_COMBO_ROW;
    run.plain = MP_calcPixelAddMicroStructure_Rows;
    run.blended = MP_calcPixelAddMicroStructure_RowsBlend;
    run.reportEvery = 4;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
