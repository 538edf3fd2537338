// The level list of the kernel-estimate sharpeners and the shaping of an
// estimate into the integer kernel they apply.
#include "engine/kernels/denoise/KernelSharpen.h"

#include <algorithm>
#include <cmath>

SKernelSharpenLevels MP_KernelSharpenLevels(float radiusSlider, float previewScale, float finenessSlider)
{
    SKernelSharpenLevels levels;
    const float r = radiusSlider > 0.0f ? (radiusSlider < 1.0f ? radiusSlider : 1.0f) : 0.0f;
    float y = (float)(MP_KERNEL_SHARPEN_RADIUS - 1) * r * previewScale + 1.0f;
    // A scale from a damaged record: the truncated radius must stay an int.
    y = y >= 1.0f ? (y < 1.0e6f ? y : 1.0e6f) : 1.0f;
    const float e = 0.6f * finenessSlider + 0.2f;
    int previous = -1;
    for (;;) {
        const int integer = (int)y;
        const int i = levels.count++;
        levels.integer[i] = integer;
        levels.runs[i] = integer != previous;
        levels.distinct += levels.runs[i] ? 1 : 0;
        previous = integer;
        const float next = y * e;
        // Ends below 1.4, and where the radius stops shrinking (a stored
        // fineness of 4/3 or more, or NaN, would never reach 1.4).
        if (!(next >= 1.4f) || !(next < y) || levels.count == MP_KERNEL_SHARPEN_MAX_LEVELS)
            break;
        y = next;
    }
    return levels;
}

int MP_KernelSharpenRadius(int integer, int width, int height)
{
    if (width < 4 || height < 4)
        return 0;
    return std::min({std::max(integer, 1), width / 4, height / 4, MP_KERNEL_SHARPEN_RADIUS});
}

int MP_KernelEstimateLastRow(int w, int jobs, int j)
{
    return std::min(w, -w + (int)((int64_t)j * (2 * w + 1) / jobs));
}

namespace
{
inline int cell(int dx, int dy)
{
    return (dy + MP_KERNEL_SHARPEN_RADIUS) * MP_KERNEL_SHARPEN_SIDE + dx + MP_KERNEL_SHARPEN_RADIUS;
}
} // namespace

int MP_KernelSharpenShape(SKernelSharpenBlock &b, float keepFraction)
{
    const int w = b.radius;
    float *k = b.kernelweights;

    // 1. Range of the estimate: from the smallest value above 0 (at most 1)
    // to the largest.
    float low = 1.0f;
    float high = 0.0f;
    for (int dy = -w; dy <= w; ++dy)
        for (int dx = -w; dx <= w; ++dx) {
            const float v = k[cell(dx, dy)];
            if (v > 0.0f && v < low)
                low = v;
            if (v > high)
                high = v;
        }
    float range = high - low;
    if (!(range > 0.0f))
        range = 1.0f;

    // 2. and 3. Power, then the radial fade to 0 in the corners. An estimate
    // of exactly 0 (a shift that turns every sample into its opposite) lies
    // below the range and ends as weight 0 instead of a power of a negative.
    const float exponent = ((1.0f - b.planemix) * 3.0f + 1.0f) * 0.5f + 1.0f;
    const float fade = 1.0f / ((float)w * (float)w * 2.0f);
    for (int dy = -w; dy <= w; ++dy)
        for (int dx = -w; dx <= w; ++dx) {
            float &v = k[cell(dx, dy)];
            const float base = (v - low) / range;
            const float h = ((float)dx * (float)dx + (float)dy * (float)dy) * fade;
            v = base > 0.0f ? powf(base, exponent) * (1.0f - h * h) : 0.0f;
        }

    // 4. Threshold: the first power of 0.95 that keeps the target fraction.
    const float cells = (float)((2 * w + 1) * (2 * w + 1));
    float t = 1.0f;
    int kept = 0;
    for (int step = 0; step < 200; ++step) {
        t *= 0.95f;
        kept = 0;
        for (int dy = -w; dy <= w; ++dy)
            for (int dx = -w; dx <= w; ++dx)
                kept += k[cell(dx, dy)] >= t ? 1 : 0;
        if ((float)kept / cells >= keepFraction)
            break;
    }
    float largestRow = 0.0f;
    for (int dy = -w; dy <= w; ++dy) {
        float row = 0.0f;
        for (int dx = -w; dx <= w; ++dx) {
            float &v = k[cell(dx, dy)];
            if (!(v >= t))
                v = 0.0f;
            row += v * 255.0f;
        }
        largestRow = std::max(largestRow, row);
    }

    // 5. Row sums stay below 65535 - (2w - 1) (a safeguard: at radius 50 a
    // row holds at most 101 x 255).
    const float limit = 65535.0f - (float)(2 * w - 1);
    const float scale = largestRow > limit ? limit / largestRow : 1.0f;

    // 6. and 7. Integer weights, then row extents and row sums.
    for (int dy = -w; dy <= w; ++dy)
        for (int dx = -w; dx <= w; ++dx)
            b.kernelints[cell(dx, dy)] = (int)(k[cell(dx, dy)] * scale * 255.0f);
    MP_KernelSharpenRowExtents(b);
    return kept;
}

void MP_KernelSharpenRowExtents(SKernelSharpenBlock &b)
{
    const int w = b.radius;
    b.firstRow = w;
    b.lastRow = -w;
    b.totalWeight = 0;
    int listed = 0;
    for (int dy = -w; dy <= w; ++dy) {
        const int row = dy + MP_KERNEL_SHARPEN_RADIUS;
        int first = w;
        int last = -w;
        int sum = 0;
        b.rowstart[row] = listed;
        for (int dx = -w; dx <= w; ++dx) {
            const int weight = b.kernelints[cell(dx, dy)];
            if (weight > 0) {
                first = std::min(first, dx);
                last = std::max(last, dx);
                sum += weight;
                b.celldx[listed] = dx;
                b.cellweight[listed] = weight;
                ++listed;
            }
        }
        b.rowstart[row + 1] = listed;
        b.rowfirst[row] = first;
        b.rowlast[row] = last;
        b.rowsum[row] = sum;
        b.totalWeight += (uint32_t)sum;
        if (sum > 0) {
            b.firstRow = std::min(b.firstRow, dy);
            b.lastRow = std::max(b.lastRow, dy);
        }
    }
}

size_t MP_KernelSharpenArrayBytes()
{
    return (size_t)(4 * MP_KERNEL_SHARPEN_CELLS + 2 * MP_KERNEL_SHARPEN_SIDE) * 4;
}

void MP_KernelSharpenPlaceArrays(SKernelSharpenBlock &b, void *arrays)
{
    b.kernelweights = static_cast<float *>(arrays);
    b.kernelints = static_cast<int32_t *>(arrays) + MP_KERNEL_SHARPEN_CELLS;
    b.celldx = b.kernelints + MP_KERNEL_SHARPEN_CELLS;
    b.cellweight = b.celldx + MP_KERNEL_SHARPEN_CELLS;
    b.rowfirst = b.cellweight + MP_KERNEL_SHARPEN_CELLS;
    b.rowlast = b.rowfirst + MP_KERNEL_SHARPEN_SIDE;
}

void MP_KernelSharpenConvolve(const SKernelSharpenBlock &b, int x0, int y, int count, bool useFloat, float *conv,
                              float *wsum)
{
    const int width = b.width;
    const int dyFirst = std::max(b.firstRow, -y);
    const int dyLast = std::min(b.lastRow, b.height - 1 - y);
    const bool interior = x0 > MP_KERNEL_SHARPEN_RADIUS && x0 + count - 1 < width - MP_KERNEL_SHARPEN_RADIUS;
    uint32_t acc[8] = {};
    uint32_t weights[8] = {};
    float accf[8] = {};
    for (int dy = dyFirst; dy <= dyLast; ++dy) {
        const int row = dy + MP_KERNEL_SHARPEN_RADIUS;
        const int from = b.rowstart[row];
        const int to = b.rowstart[row + 1];
        if (to <= from)
            continue;
        const uint16_t *plane = b.lumplane + (size_t)(y + dy) * width;
        uint32_t rowAcc[8] = {};
        if (interior && count == 8) {
            // Away from the left and right edges the eight pixels share the
            // row's cells: a loop the compiler turns into vector code. Both
            // factors are 16-bit (weights are at most 255), so the products
            // come from the 16-bit widening multiply that every x86-64
            // processor has, not from an emulated 32-bit one.
            for (int c = from; c < to; ++c) {
                const uint16_t weight = (uint16_t)b.cellweight[c];
                const uint16_t *p = plane + x0 + b.celldx[c];
                for (int i = 0; i < 8; ++i)
                    rowAcc[i] += (uint32_t)weight * (uint32_t)p[i];
            }
            for (int i = 0; i < 8; ++i)
                weights[i] += (uint32_t)b.rowsum[row];
        } else {
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                for (int c = from; c < to; ++c) {
                    const int xx = x + b.celldx[c];
                    if (xx < 0 || xx >= width)
                        continue;
                    rowAcc[i] += (uint32_t)b.cellweight[c] * plane[xx];
                    weights[i] += (uint32_t)b.cellweight[c];
                }
            }
        }
        for (int i = 0; i < 8; ++i) {
            if (useFloat)
                accf[i] += (float)rowAcc[i];
            else
                acc[i] += rowAcc[i];
        }
    }
    for (int i = 0; i < count; ++i) {
        conv[i] = useFloat ? accf[i] : (float)acc[i];
        wsum[i] = (float)weights[i];
    }
}

float MP_KernelSharpenFactor(const SKernelSharpenBlock &b, int A, int Bd, float conv, float wsum)
{
    const float T = MP_SharpenNoiseLut[Bd];
    const float ratio = conv / (wsum * (float)(A + 1));
    const float f = 1.0f - T * b.strength * (ratio - 1.0f);
    // The guard fades from 1 at no change to 0 at a change of full scale;
    // beyond that the even power would rise again and amplify the change it
    // is meant to hold back, so the base stops at 0.
    float g = 1.0f - fabsf((float)A * (1.0f / 65535.0f) * (f - 1.0f));
    g = g > 0.0f ? g : 0.0f;
    g *= g;
    g *= g;
    g *= g;
    g *= g;
    const float P = g * b.artefactprotect + (1.0f - b.artefactprotect);
    const float K = f * P + (1.0f - P);
    return K > 0.0f ? K : 0.0f;
}
