// Two measurements of the series analysis: the mean of a 16-bit buffer and
// the weighted local contrast of an image's mid-tones.
#include "mainwindow/HDRMainWindow.h"

#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cmath>

double CalcMean16(const ushort *values, int valuesPerRow, int rows)
{
    const int64_t count = (int64_t)valuesPerRow * rows;
    uint64_t sum = 0;
    for (int64_t i = 0; i < count; ++i)
        sum += values[i];
    return (double)sum / (double)count;
}

int SharpnessSamplingStep(int64_t pixels)
{
    if (pixels < 1000000)
        return 1;
    if (pixels < 5000000)
        return 2;
    if (pixels < 10000000)
        return 3;
    if (pixels < 20000000)
        return 4;
    return 5;
}

double HDRMainWindow::MeasureLuminanceAndSharpness(const ushort *rgb16, const ushort *weights, int width, int height,
                                                   int x0, int x1, int y0, int y1)
{
    if (!rgb16 || !weights || width <= 0 || height <= 0)
        return 0.0;
    // The memory is reserved as the analysis always did, in a block of the
    // call: a machine that cannot spare it measures nothing.
    MP_WorkBlock reserve;
    if (!reserve.acquire((size_t)width * (size_t)height * 4))
        return 0.0;
    const float kInv65535 = 1.5259022e-05f;
    const float kNeighbourScale = 0.33333f * 0.125f;
    const int step = SharpnessSamplingStep((int64_t)width * height);
    auto brightness = [&](int x, int y) {
        const ushort *p = rgb16 + ((size_t)y * width + x) * 3;
        return (float)p[0] + (float)p[1] + (float)p[2];
    };
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    double sharpness = 0.0;
    double weightSum = 0.0;
    for (int y = y0; y < y1; y += step)
    {
        const int up = std::max(y - 1, 0), down = std::min(y + 1, height - 1);
        for (int x = x0; x < x1; x += step)
        {
            const int left = std::max(x - 1, 0), right = std::min(x + 1, width - 1);
            const float a = brightness(x, y);
            float d = 0.0f;
            for (int ny : {up, y, down})
                for (int nx : {left, x, right})
                    if (nx != x || ny != y)
                        d += std::fabs(brightness(nx, ny) - a);
            // Dark and blown-out pixels tell nothing about focus.
            const float l = std::max(0.00001f, a * kInv65535);
            if (!(l > 0.05f && l < 0.95f))
                continue;
            const float w = (float)weights[(size_t)y * width + x] * kInv65535;
            sharpness += (double)((d * kInv65535 * kNeighbourScale / l) * w);
            weightSum += (double)w;
        }
    }
    return sharpness / (double)std::max(1.0f, (float)weightSum);
}
