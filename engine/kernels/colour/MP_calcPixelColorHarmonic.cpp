// Colour scheme: gives the picture the colours of a reference texture (slots
// 950..979). A 17 x 17 x 17 colour table maps each channel along the
// texture's own value distribution and fades hues the texture lacks towards
// grey; the LUT look chain adds intensity, brightness, contrast, saturation
// and sky and skin protection; the table is then applied to the picture.
// Rows: 0 texture choice, 1 intensity, 2 brightness, 3 contrast, 4 colour,
// 5 sky, 6 skin, 7 layer combo, 8 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/view/MP_Lut3D.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kColorHarmonicComboRow = 7;
constexpr int kColorHarmonicGeometryRow = MP_COLORHARMONIC_GEOMETRY_ROW;
constexpr int kGrid = 17;
constexpr int kMaxGrid = 64;
constexpr int kValues = 65536;
constexpr int kHueBins = 360;
constexpr int kHueReach = 60; // the smoothing window spans +-60 hue bins

// Step 3: T_c[k], the first value whose cumulative count exceeds (below the
// middle) or reaches (from the middle on) k P / (N - 1); 65536 when none.
void percentiles(const uint32_t *cumulative, int64_t pixels, int n, int *out)
{
    for (int k = 0; k < n; ++k) {
        const int64_t threshold = (int64_t)k * pixels / (n - 1);
        const bool strict = k < n / 2;
        int v = 0;
        while (v < kValues && (strict ? (int64_t)cumulative[v] <= threshold : (int64_t)cumulative[v] < threshold))
            ++v;
        out[k] = v;
    }
}

// Steps 4 and 5: the saturation each hue bin holds (per pixel, times 30),
// smoothed over +-60 bins around the circle with weights ((60 - |d|) / 60)^2
// and limited to 0..1.
void hueWeights(const uint16_t *texture, int64_t pixels, float *weights)
{
    float bins[kHueBins] = {};
    for (int64_t i = 0; i < pixels; ++i) {
        const uint16_t *p = texture + 3 * i;
        float h, s, v;
        MP_RGBtoHSV(p[0] * MP_FROM16, p[1] * MP_FROM16, p[2] * MP_FROM16, &h, &s, &v);
        bins[MP_TruncToInt(h * 359.0f) % kHueBins] += s;
    }
    for (float &bin : bins)
        bin = bin / (float)pixels * 30.0f;
    float total = 0.0f;
    for (int d = -kHueReach; d <= kHueReach; ++d) {
        const float w = (float)(kHueReach - std::abs(d)) / (float)kHueReach;
        total += w * w;
    }
    for (int b = 0; b < kHueBins; ++b) {
        float sum = 0.0f;
        for (int d = -kHueReach; d <= kHueReach; ++d) {
            const float w = (float)(kHueReach - std::abs(d)) / (float)kHueReach;
            sum += w * w * bins[((b + d) % kHueBins + kHueBins) % kHueBins];
        }
        weights[b] = MP_ClampF(sum / total, 0.0f, 1.0f);
    }
}
} // namespace

int MP_ColorHarmonicSlot(float typeSlider)
{
    // Limited before the offset is added: a record's huge value saturates.
    const int index = MP_TruncToInt(typeSlider * 29.0f + 0.05f);
    return 950 + (index < 0 ? 0 : (index > 29 ? 29 : index));
}

int MP_calcColorHarmonicTable(const uint16_t *texture, int textureWidth, int textureHeight, float *lut, int n,
                              int mode)
{
    if (!texture || !lut || textureWidth <= 0 || textureHeight <= 0)
        return MP_ZEROPOINTER;
    if (n < 2 || n > kMaxGrid)
        return MP_NORESOLUTION;
    // 1. The three histograms.
    MP_WorkBlock histograms(3 * (size_t)kValues * sizeof(uint32_t));
    if (!histograms)
        return MP_OUTOFMEMORY;
    uint32_t *count[3];
    for (int c = 0; c < 3; ++c) {
        count[c] = histograms.as<uint32_t>() + (size_t)c * kValues;
        std::memset(count[c], 0, kValues * sizeof(uint32_t));
    }

    // 2. Counts, made cumulative.
    const int64_t pixels = (int64_t)textureWidth * textureHeight;
    for (int64_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            ++count[c][texture[3 * i + c]];
    for (int c = 0; c < 3; ++c)
        for (int v = 1; v < kValues; ++v)
            count[c][v] += count[c][v - 1];

    // 3.-6. Percentiles, hue weights and the channel exponents (a dark median
    // gives an exponent above 1).
    int table[3][kMaxGrid];
    float exponent[3];
    for (int c = 0; c < 3; ++c) {
        percentiles(count[c], pixels, n, table[c]);
        exponent[c] = (0.5f - (float)table[c][n / 2] / 65536.0f) * 1.1f + 1.0f;
    }
    float weights[kHueBins];
    if (mode == 2)
        hueWeights(texture, pixels, weights);

    // 7.-9. Every grid point: each channel between the texture's percentile
    // and the plain grid value, bent by its exponent; then, in mode 2, faded
    // towards its luminance as far as the texture lacks the grid colour's hue.
    const float step = 1.0f / (float)(n - 1);
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const int index[3] = {i, j, k};
                float mapped[3];
                for (int c = 0; c < 3; ++c) {
                    const float base = (float)table[c][index[c]] * 0.4f / 65536.0f + (float)index[c] * step * 0.6f;
                    mapped[c] = std::pow(base, exponent[c]);
                }
                if (mode == 2) {
                    float h, s, v;
                    MP_RGBtoHSV((float)i * step, (float)j * step, (float)k * step, &h, &s, &v);
                    const float keep = std::pow(weights[MP_TruncToInt(h * 359.0f) % kHueBins], 0.25f);
                    const float y = 0.299f * mapped[0] + 0.587f * mapped[1] + 0.114f * mapped[2];
                    for (float &m : mapped)
                        m = keep * m + (1.0f - keep) * y;
                }
                float *out = lut + 3 * ((size_t)i + (size_t)n * j + (size_t)n * n * k);
                out[0] = mapped[0];
                out[1] = mapped[1];
                out[2] = mapped[2];
            }
    return MP_SUCCESS;
}

int MP_calcPixelColorHarmonic(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t imageBytes = (size_t)width * (size_t)height * 3 * sizeof(uint16_t);

    // 1. The texture. A slot without RGB16 pixels has no scheme to give: the
    // picture stays as it is.
    const int slot = MP_ColorHarmonicSlot(params->p[0][0]);
    const uint16_t *texture = reinterpret_cast<const uint16_t *>(MP_GetTextureData(slot));
    if (!texture || MP_TextureSlots[slot].bytesPerPixel != 6) {
        if (destination != source)
            std::memcpy(destination, source, imageBytes);
        return MP_SUCCESS;
    }
    const float intensity = params->p[1][0];

    // 2. Geometry and the blending decision, then the two tables and, for
    // blending, the copy the table is applied to. Any failure leaves the
    // destination untouched and says so.
    MP_FrameBlock b; // the final composite: source, mapped copy, destination
    MP_OpReadCombo(b, *params, kColorHarmonicComboRow);
    if (MP_prepareGeometrySets(width, height, kColorHarmonicGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const bool blend = MP_OpNeedsBlend(b, *params);
    const size_t lutFloats = 3 * (size_t)kGrid * kGrid * kGrid;
    MP_WorkBlock tables(2 * lutFloats * sizeof(float));
    MP_WorkBlock copy;
    if (!tables || (blend && !copy.acquire(imageBytes)))
        return MP_OUTOFMEMORY;
    float *textureLut = tables.as<float>();
    float *lookLut = textureLut + lutFloats;

    // 3. The texture's table. Unfilled (no memory for its histograms) it is
    // never applied.
    MP_ReportKernelProgress(0.01f);
    const int built = MP_calcColorHarmonicTable(texture, MP_GetTextureWidth(slot), MP_GetTextureHeight(slot),
                                                textureLut, kGrid, 2);
    if (built != MP_SUCCESS)
        return built;
    MP_ReportKernelProgress(0.1f);

    // 4. The look chain: only intensity, brightness, contrast, saturation and
    // the sky and skin protection move; everything else stays neutral.
    const float t = 0.353851854801178f; // the neutral colour temperature
    const float o = 0.5f;                // the neutral balance and tone value
    MP_calcLUTtoLUTCalc(kGrid, textureLut, lookLut, intensity, params->p[2][0],
                        std::pow(params->p[3][0], 1.0f - intensity * 0.5f),
                        std::pow(params->p[4][0], 1.0f - intensity * 0.25f),
                        0.0f, 1.0f, 0.0f,            // compression, white point, black point
                        o, o, o, o, o, t, o,         // balance: shadows, lights, red, green, blue, temperature, hue
                        o, o, o, t, o,               // shadows: red, green, blue, temperature, hue
                        o, o, o, t, o,               // lights: red, green, blue, temperature, hue
                        1,                           // colour tones in HSV
                        o, o, o, o, o, o, o, o,      // red and yellow tones
                        o, o, o, o, o, o, o, o,      // green and cyan tones
                        o, o, o, o, o, o, o, o,      // blue and purple tones
                        0.0f, 0.0f, 0.0f, 0.0f,      // protect lights, midtones, shadows, saturation
                        1.0f - params->p[6][0],      // protect skin
                        1.0f - params->p[5][0],      // protect sky
                        0.0f);                       // protect organic

    // 5.-6. The table applied: to the destination holding the source, or to
    // the copy that is composited afterwards.
    uint16_t *mapped = blend ? copy.as<uint16_t>() : destination;
    if (mapped != source)
        std::memcpy(mapped, source, imageBytes);
    MP_ReportKernelProgress(0.2f);
    MP_calcLUTtoImage(width, height, kGrid, lookLut, 0, mapped);
    MP_ReportKernelProgress(0.6f);

    // 7. The mapped copy over the source.
    if (blend) {
        b.width = width;
        b.height = height;
        b.source = source;
        b.effect = mapped;
        b.target = destination;
        MP_Job job;
        job.params = params;
        job.block = &b;
        MP_OpRunOnePass(MP_JobCompositeRow8, job, height);
    }
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
