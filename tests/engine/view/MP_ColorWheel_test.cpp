// Position-to-colour mapping of the position picker's colour wheel.
#include "engine/view/MP_ColorWheel.h"

#include <gtest/gtest.h>

namespace MP_ColorWheel_test
{
// y grows downwards and the hue runs clockwise from red at the top. With d as the distance from
// the centre divided by 0.5, saturation is d and value is 1 - d, so at d = 0.5 the largest channel
// is 0.5 and the smallest 0.5 * (1 - 0.5) = 0.25.
TEST(ColorWheel, PositionsMapToHueSaturationValue)
{
    struct Case { const char *where; float x, y; float r, g, b; };
    const Case cases[] = {
        {"centre is white", 0.5f, 0.5f, 1.0f, 1.0f, 1.0f},
        {"top rim is black", 0.5f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"corner lies outside", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"half way up: red at half value", 0.5f, 0.25f, 0.5f, 0.25f, 0.25f},
        {"half way right: hue 90", 0.75f, 0.5f, 0.375f, 0.5f, 0.25f},
        {"half way down: cyan", 0.5f, 0.75f, 0.25f, 0.5f, 0.5f},
        {"half way left: hue 270", 0.25f, 0.5f, 0.375f, 0.25f, 0.5f},
    };
    for (const Case &c : cases) {
        // -1 is no channel value, so an output left unwritten fails.
        float r = -1, g = -1, b = -1;
        MP_ColorWheelPosToRGB(c.x, c.y, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-6) << c.where;
        EXPECT_NEAR(g, c.g, 1e-6) << c.where;
        EXPECT_NEAR(b, c.b, 1e-6) << c.where;
    }
}

} // namespace MP_ColorWheel_test
