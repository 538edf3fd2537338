#include "postprocessing/dock/HaldImage.h"

#include <algorithm>
#include <cmath>

SHaldLayout SHaldLayout::forPoints(int points)
{
    SHaldLayout layout;
    layout.points = points;
    layout.root = int(sqrtf(float(points) + 0.01f));
    layout.side = points * layout.root;
    return layout;
}

void SHaldLayout::gridPoint(int x, int y, int &ri, int &gi, int &bi) const
{
    ri = x % points;
    gi = (y % root) * root + x / points;
    bi = y / root;
}

long long SHaldLayout::pixelNumber(int ri, int gi, int bi) const
{
    return ri + (long long)points * gi + (long long)points * points * bi;
}

void FillIdentityHald(const SHaldLayout &layout, uint16_t *rgb)
{
    const int n = layout.points;
    if (n < 2)
        return;
    // Computed in single precision on a scale of 65536, the top level
    // clamped, as the files of other programs hold it.
    uint16_t level[256];
    for (int i = 0; i < n && i < 256; ++i)
        level[i] = uint16_t(std::clamp(int(float(i) / float(n - 1) * 65536.0f), 0, 65535));
    // Pixel number p is grid point p mod N, (p / N) mod N, p / N^2.
    uint16_t *out = rgb;
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r)
            {
                out[0] = level[r];
                out[1] = level[g];
                out[2] = level[b];
                out += 3;
            }
}

int HaldPointsOfImage(int width, int height)
{
    if (width != height)
        return 0;
    switch (width)
    {
    case 125:
        return 25;
    case 512:
        return 64;
    case 4096:
        return 256;
    default:
        return 0;
    }
}

int HaldLutSize(int points) { return points == 256 ? 64 : points; }

void HaldImageToLut(const uint16_t *rgb, int points, float *table)
{
    const auto value = [](uint16_t v) { return std::clamp(float(v / 65535.0), 0.0f, 1.0f); };
    if (points != 256)
    {
        const long long entries = (long long)points * points * points;
        for (long long k = 0; k < 3 * entries; ++k)
            table[k] = value(rgb[k]);
        return;
    }
    int level[64];
    for (int k = 0; k < 64; ++k)
        level[k] = int(float(k) / 63.0f * 255.0f);
    float *out = table;
    for (int l = 0; l < 64; ++l)
        for (int j = 0; j < 64; ++j)
            for (int i = 0; i < 64; ++i)
            {
                const uint16_t *pixel = rgb + 3 * (level[i] + 256LL * level[j] + 65536LL * level[l]);
                out[0] = value(pixel[0]);
                out[1] = value(pixel[1]);
                out[2] = value(pixel[2]);
                out += 3;
            }
}
