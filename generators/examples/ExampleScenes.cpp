#include "generators/examples/ExampleScenes.h"

#include "generators/scenes/SceneRadiance.h"

#include <algorithm>

namespace
{
struct SExampleView
{
    int width;
    int height;
    // Where along the landscape the view starts, and the exposure: below 1
    // the picture is darker than the plain development, as a photograph
    // exposed for the sun would be.
    float x0;
    float exposure;
};

// 1: the sun over the lake, as developed; 2: further along, exposed for the
// sky; 3: a wide view with the test scene's colour patches.
const SExampleView kViews[kExampleSceneCount] = {
    {960, 640, 0.0f, 1.0f},
    {960, 640, 0.6f, 0.45f},
    {1200, 640, 0.0f, 0.8f},
};

uint16_t ToSample(float value)
{
    return uint16_t(std::clamp(value, 0.0f, 1.0f) * 65535.0f + 0.5f);
}
} // namespace

SExampleScene MakeExampleScene(int number)
{
    SExampleScene scene;
    if (number < 1 || number > kExampleSceneCount)
        return scene;
    const SExampleView &view = kViews[number - 1];
    scene.width = view.width;
    scene.height = view.height;
    if (number == 3)
        scene.pixels = MakeTestScene(view.width, view.height);
    else
    {
        scene.pixels.resize(size_t(view.width) * size_t(view.height) * 3);
        for (int y = 0; y < view.height; ++y)
            for (int x = 0; x < view.width; ++x)
            {
                const SSceneRgb c = ScenePixel(x, y, view.width, view.height, view.x0);
                uint16_t *p = &scene.pixels[(size_t(y) * size_t(view.width) + size_t(x)) * 3];
                p[0] = ToSample(c.r);
                p[1] = ToSample(c.g);
                p[2] = ToSample(c.b);
            }
    }
    if (view.exposure != 1.0f)
        for (uint16_t &v : scene.pixels)
            v = uint16_t(float(v) * view.exposure + 0.5f);
    return scene;
}
