// Artifact removal: compression blocks and banding in flat areas give way to
// a weighted mean of box means at several scales (as far as the neighbourhood
// is flat), then the smoothed image is re-quantised with Floyd-Steinberg error
// diffusion scaled by the flatness. Works on the image in the destination.
// Rows: 0 correction, 1 spread, 2 dither, 3 layer method and opacity, 4
// geometry sets.
#include "engine/kernels/morphology/MorphologyKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/morphology/ErrorShares.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kRemoveArtifactsComboRow = 3;
// Share of the progress the parallel first stage covers; the sequential
// error diffusion takes the rest.
constexpr float kFirstStageShare = 0.7f;
constexpr int kRemoveArtifactsProgressRows = 1024;

struct SArtifactBlock : MP_FrameBlock
{
    uint16_t *flatness = nullptr; // F, Grey16
    const int *columns = nullptr; // column of x + dx clamped into the image, at [x + dx + 2 width]
    SArtifactScale scales[MP_ARTIFACT_MAX_SCALES];
    float scaleWeights[MP_ARTIFACT_MAX_SCALES] = {};
    int scaleCount = 0;
};

// First stage for rows y_begin .. y_end - 1: the smoothed image W (target) and
// the flatness F of each pixel of the image (source).
void MP_calcPixelRemoveArtifacts_Rows(MP_Job job)
{
    const SArtifactBlock &b = job.blockAs<SArtifactBlock>();
    const int w = b.width, h = b.height;
    constexpr float toIntensity = 1.0f / (3.0f * 65535.0f);
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t *c = b.source + ((size_t)y * w + x) * 3;
            const float i = (float)(c[0] + c[1] + c[2]) * toIntensity;
            const int *cols = b.columns + x + 2 * w;
            float sr = 0.0f, sg = 0.0f, sb = 0.0f, z = 0.0f, d = 0.0f;
            int count = 0;
            for (int j = 0; j < b.scaleCount; ++j) {
                const SArtifactScale &s = b.scales[j];
                int r = 0, g = 0, bl = 0;
                for (int ty = 0; ty < s.samples; ++ty) {
                    int yy = y - s.radius + ty * s.step;
                    yy = yy < 0 ? 0 : (yy >= h ? h - 1 : yy);
                    const uint16_t *row = b.source + (size_t)yy * w * 3;
                    for (int tx = 0; tx < s.samples; ++tx) {
                        const uint16_t *q = row + (size_t)cols[tx * s.step - s.radius] * 3;
                        r += q[0];
                        g += q[1];
                        bl += q[2];
                        const float dev = (float)(q[0] + q[1] + q[2]) * toIntensity - i;
                        d += dev * dev;
                    }
                }
                // G_j times the scale's mean: the same as G_j / L^2 times
                // its sum, but a flat area's mean is its colour exactly.
                const int n = s.samples * s.samples;
                const float weight = b.scaleWeights[j];
                sr += weight * ((float)r / (float)n);
                sg += weight * ((float)g / (float)n);
                sb += weight * ((float)bl / (float)n);
                z += b.scaleWeights[j];
                count += n;
            }
            const float deviation = d / (float)count;
            const size_t p = (size_t)y * w + x;
            b.flatness[p] = MP_OpToSample(1.0f - deviation);
            const float a = std::fmin(1.0f, std::sqrt(deviation) * 1.5f), keep = 1.0f - a;
            uint16_t *t = b.target + p * 3;
            t[0] = MP_OpToSample16(sr / z * keep + a * c[0]);
            t[1] = MP_OpToSample16(sg / z * keep + a * c[1]);
            t[2] = MP_OpToSample16(sb / z * keep + a * c[2]);
        }
}

// Second stage: quantises W to `levels` per channel with the error diffused
// into the pixels still to come (scaled by their flatness), blends with the
// image and writes the image. Strictly in pixel order on the calling thread.
void diffuse(const SArtifactBlock &b, const MP_Params &params, float levels, bool blend, uint16_t *image,
             uint16_t *smoothed)
{
    const int w = b.width, h = b.height;
    const uint16_t *flat = b.flatness;
    for (int j = 0; j < h; ++j) {
        for (int k = 0; k < w; ++k) {
            const size_t p = (size_t)j * w + k;
            uint16_t *pixel = image + p * 3;
            const float o[3] = {pixel[0] * 1.5259022e-05f, pixel[1] * 1.5259022e-05f, pixel[2] * 1.5259022e-05f};
            const float m = MP_OpGeometryOpacity(k, j, MP_REMOVE_ARTIFACTS_GEOMETRY_ROW, b, params);
            if (m <= 0.0f)
                continue; // the input stays, and no error leaves this pixel
            float q[3];
            const bool right = k < w - 1, down = j < h - 1, lowerLeft = k > 1 && down;
            for (int c = 0; c < 3; ++c) {
                const float v = smoothed[p * 3 + c] / 65535.0f;
                q[c] = (float)(int)(v * levels) / levels;
                const int e = (int)((v - q[c]) * 128.0f);
                if (e <= 0)
                    continue;
                // 14-bit fixed point: e * 128 units >> 11 are the shares 7/16,
                // 3/16, 5/16 and 1/16 of the error, times F / 65535.
                if (right)
                    MP_AddErrorShare(smoothed[(p + 1) * 3 + c], (flat[p + 1] * 7 * e) >> 11);
                if (lowerLeft)
                    MP_AddErrorShare(smoothed[(p + w - 1) * 3 + c], (flat[p + w - 1] * 3 * e) >> 11);
                if (down)
                    MP_AddErrorShare(smoothed[(p + w) * 3 + c], (flat[p + w] * 5 * e) >> 11);
                if (right && down)
                    MP_AddErrorShare(smoothed[(p + w + 1) * 3 + c], (flat[p + w + 1] * e) >> 11);
            }
            if (blend) {
                MP_OpBlendEffect(o, q, m, b, pixel);
            } else {
                for (int c = 0; c < 3; ++c)
                    pixel[c] = MP_OpToSample(q[c]);
            }
        }
        if (j % kRemoveArtifactsProgressRows == 0)
            MP_ReportKernelProgress((float)j / (float)h * (1.0f - kFirstStageShare) + kFirstStageShare);
    }
}
} // namespace

int MP_calcArtifactScales(float spread, int width, SArtifactScale *scales)
{
    int n = (int)(spread * 8.0f + 1.0f);
    n = n < 1 ? 1 : (n > 9 ? 9 : n);
    int count = 0;
    for (int j = 0; j <= n; ++j) {
        const int radius = (1 << j) - 1;
        if (radius > (1 << n) || radius >= width)
            break;
        // Sample step: 1 below radius 4, then half the largest power of two
        // not above the radius (2 for 4..7, 4 for 8..15, ...), 256 at most.
        int step = 1;
        if (radius >= 4) {
            int top = 1;
            while (top * 2 <= radius)
                top *= 2;
            step = top / 2 < 256 ? top / 2 : 256;
        }
        scales[count++] = {radius, step, 2 * radius / step + 1};
    }
    return count;
}

float MP_calcArtifactLevels(float dither)
{
    return (1.0f - std::pow(dither, 0.001f)) * 65521.0f + 14.0f;
}

int MP_calcPixelRemoveArtifacts(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1. Controls and buffers: W, F and the column table (offsets -2 width ..
    // 3 width - 1 around a column, clamped into the image).
    SArtifactBlock b;
    b.width = width;
    b.height = height;
    const float exponent = (1.0f - MP_OpSliderFraction(*params, 0)) * 8.0f + 1.0f;
    const float spread = MP_OpSliderFraction(*params, 1);
    const int n = (int)(spread * 8.0f + 1.0f);
    b.scaleCount = MP_calcArtifactScales(spread, width, b.scales);
    for (int j = 0; j < b.scaleCount; ++j)
        b.scaleWeights[j] = std::pow(1.0f - (float)j / (float)(2 * n + 1), exponent);
    const float levels = MP_calcArtifactLevels(MP_OpSliderFraction(*params, 2));
    MP_OpReadCombo(b, *params, kRemoveArtifactsComboRow);
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock smoothed(pixels * 6);
    MP_WorkBlock flatness(pixels * sizeof(uint16_t));
    MP_WorkBlock columns((size_t)width * 5 * sizeof(int));
    if (!smoothed || !flatness || !columns)
        return MP_OUTOFMEMORY;
    int *cols = columns.as<int>();
    for (int i = 0; i < 5 * width; ++i) {
        const int x = i - 2 * width;
        cols[i] = x < 0 ? 0 : (x >= width ? width - 1 : x);
    }

    // 2. Geometry sets.
    if (MP_prepareGeometrySets(width, height, MP_REMOVE_ARTIFACTS_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const bool blend = MP_OpNeedsBlend(b, *params);

    // The image is processed where it lies, in the destination: a separate
    // source is brought there first, so the result never depends on what the
    // destination held before.
    if (source != destination)
        MP_MT_CopyRGB16(source, destination, width, height);

    // 3. First stage in row passes, its progress scaled to its share.
    b.source = destination;
    b.target = smoothed.as<uint16_t>();
    b.flatness = flatness.as<uint16_t>();
    b.columns = cols;
    MP_Job job;
    job.params = params;
    job.block = &b;
    const int step = MP_ProgressStep;
    const float offset = MP_ProgressOffset, scale = MP_ProgressScale;
    MP_SetProgressMapping(step, offset, scale * kFirstStageShare);
    MP_OpRunPasses(MP_calcPixelRemoveArtifacts_Rows, job, height, MP_OpRowPassCount(height), 1);
    MP_SetProgressMapping(step, offset, scale);

    // 4. Second stage on the calling thread.
    diffuse(b, *params, levels, blend, destination, smoothed.as<uint16_t>());
    return MP_SUCCESS;
}
