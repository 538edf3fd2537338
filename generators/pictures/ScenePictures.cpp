// The pictures that show the shared landscape (generators/scenes).
#include "generators/pictures/PicturePainters.h"

#include "generators/scenes/SceneRadiance.h"
#include "generators/systemtextures/TextureNoise.h"

#include <QImage>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

namespace
{
// Rows go to a few threads, one row at a time; each pixel is a pure function
// of its position, so the picture does not depend on how they are shared.
void ForEachRow(int height, const std::function<void(int)> &row)
{
    std::atomic<int> next{0};
    auto work = [&] {
        for (int y = next++; y < height; y = next++)
            row(y);
    };
    const int threads = (int)std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &t : pool)
        t.join();
}

int Byte(float v) { return (int)std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f); }

// The pixels of a picture whose rows are filled side by side, taken once
// before the rows start: QImage::scanLine() detaches, and each detach
// counts itself in the image's shared data, a write the rows would race on.
struct SPixels
{
    explicit SPixels(QImage &image) : bits(image.bits()), stride(image.bytesPerLine()) {}
    uchar *bits;
    qsizetype stride;
};

void Put(const SPixels &pixels, int x, int y, const SSceneRgb &c)
{
    reinterpret_cast<QRgb *>(pixels.bits + y * pixels.stride)[x] = qRgb(Byte(c.r), Byte(c.g), Byte(c.b));
}

SSceneRgb Scaled(const SSceneRgb &c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// Weight of gradient `number` at (u, v), both 0..1 over the picture.
float GradientWeight(int number, float u, float v, const SSceneRgb &developed)
{
    // Distance from the centre, 1 in the corners.
    const float r = std::min(1.0f, std::hypot(u - 0.5f, v - 0.5f) / 0.7071f);
    switch (number)
    {
    case 1:
        return 1.0f - v;
    case 2:
        return v;
    case 3:
        return 1.0f - u;
    case 4:
        return u;
    case 5:
        return r;
    case 6:
        return 1.0f - r;
    case 7:
        return 1.0f - std::fabs(2.0f * r - 1.0f);
    default:
        return std::min(1.0f, SceneLuma(developed) * 1.2f);
    }
}
} // namespace

QImage DeGhostGradientPicture(int number, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    const SPixels pixels(image);
    ForEachRow(height, [&](int y) {
        for (int x = 0; x < width; ++x)
        {
            const SSceneRgb c = ScenePixel(x, y, width, height);
            const float w = GradientWeight(number, (x + 0.5f) / width, (y + 0.5f) / height, c);
            // Where the weight is low the scene fades to a quarter, so the
            // direction reads even on a small button.
            Put(pixels, x, y, Scaled(c, 0.25f + 0.75f * w));
        }
    });
    return image;
}

QImage GrainDefaultPicture(int number, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    const SPixels pixels(image);
    const uint32_t seed = TextureSeed("graindefault_02");
    ForEachRow(height, [&](int y) {
        for (int x = 0; x < width; ++x)
        {
            SSceneRgb c = ScenePixel(x, y, width, height);
            if (number == 2)
            {
                // Grey grain, strongest in the mid tones as on film.
                const float n = TextureHash01(x, y, seed) + TextureHash01(x, y, seed + 1) - 1.0f;
                const float l = SceneLuma(c);
                const float g = n * 0.22f * (0.35f + 2.6f * l * (1.0f - l));
                c = {c.r + g, c.g + g, c.b + g};
            }
            Put(pixels, x, y, c);
        }
    });
    return image;
}

QImage PanoramaPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    const SPixels pixels(image);
    ForEachRow(height, [&](int y) {
        for (int x = 0; x < width; ++x)
            Put(pixels, x, y, ScenePixel(x, y, width, height));
    });
    return image;
}

QImage FramedScenePicture(int width, int height, float x0)
{
    QImage image(width, height, QImage::Format_RGB32);
    const SPixels pixels(image);
    ForEachRow(height, [&](int y) {
        for (int x = 0; x < width; ++x)
        {
            const float du = (x + 0.5f) / width - 0.5f;
            const float dv = (y + 0.5f) / height - 0.5f;
            const float edge = std::clamp(1.0f - 1.6f * (du * du + dv * dv), 0.0f, 1.0f);
            Put(pixels, x, y, Scaled(ScenePixel(x, y, width, height, x0), edge));
        }
    });
    return image;
}
