// Air and soap bubbles against a slow reference with its own generator: the
// draws per bubble, the rise of the air bubbles, the stamping (the soap
// texture upside down), the bubble counts at both ends of "Dichte" and the
// panorama wrap (left and right, never top and bottom). Then what the
// drivers must not do: stamp a bubble of radius 0, read a bubble texture of
// another size or format than slot 40's, or change the caller's source.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_TexturedBubbles_test
{
namespace
{
using testsupport::ImageRGB16;
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// Width and height differ, so mixing them up in the texture lookup changes the result.
constexpr int kTexW = 16, kTexH = 12;

// Six bubble textures: a bright ring on a dark ground, tinted per slot.
void installTextures(int width = kTexW, int height = kTexH)
{
    // All six slots get the same size and 16-bit texels. The parameters allow another size, but
    // the reference below reads with kTexW and kTexH and fits the default only.
    for (int i = 0; i < MP_BUBBLE_TEXTURE_SLOTS; ++i) {
        const int slot = MP_BUBBLE_FIRST_TEXTURE_SLOT + i;
        MP_UI_FreeTexture(slot);
        ASSERT_EQ(MP_UI_AllocTexture(slot, width, height, 6, 0), MP_SUCCESS);
        auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(slot));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // d is the squared distance from the centre, so the ring covers radii from about
                // 3.2 to 5.4 texels. Ground values run from 60 to 587, on both sides of the
                // brightness 128 below which air bubbles add nothing. The term in y makes a
                // flipped texture differ from an upright one.
                const int dx = x - width / 2, dy = y - height / 2, d = dx * dx + dy * dy;
                for (int c = 0; c < 3; ++c)
                    t[(y * width + x) * 3 + c] = (uint16_t)(d > 9 && d < 30 ? 30000 + 5000 * c + 1000 * i + 40 * y
                                                                            : 60 + 30 * x + 7 * y);
            }
    }
}

// The defaults put the emitter in the middle of the picture at full opacity; the tests change only
// what they are about.
struct Settings
{
    float density = 0.5f, size = 1.0f, intensity = 0.6f, emitter = 0.5f, x = 0.5f, y = 0.5f;
    float opacityPercent = 100.0f;
};

std::unique_ptr<MP_Params> record(const Settings &s)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = s.density;
    params->p[1][0] = s.size;
    params->p[2][0] = s.intensity;
    params->p[3][0] = s.emitter;
    params->p[4][0] = s.x;
    params->p[4][1] = s.y;
    params->p[5][1] = s.opacityPercent;
    // The record is zeroed above, so the preview scale has to be set explicitly to 1.
    params->previewscalingfactor = 1.0f;
    return params;
}

// The record is a temporary that lives until the full expression ends, so its pointer stays valid
// for the whole call.
int run(Driver driver, const Settings &s, const ImageRGB16 &source, ImageRGB16 &out)
{
    return driver(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                  record(s).get());
}

// The engine generator's formula, kept apart from it.
struct Generator
{
    // The product wraps modulo 2^32, which is defined for unsigned values. The result is bits 16
    // to 30: state 0 becomes 2531011 and returns 38.
    uint32_t state;
    int next()
    {
        state = state * 214013u + 2531011u;
        return (int)((state >> 16) & 0x7FFF);
    }
};

// Uses the low 11 bits only, so the result takes 2048 steps from 0 to 1 with both ends included;
// 38 gives about 0.0186.
float unit(int r)
{
    return (float)(r & 2047) / 2047.0f;
}

// The draws must come in exactly this order, as each one moves the generator on: x, y, for air
// also the two speeds and the step count, then radius and texture. That is 7 draws for an air
// bubble and 4 for a soap bubble; one too many shifts all later bubbles.
ImageRGB16 reference(bool air, const Settings &s, const ImageRGB16 &img, bool panorama)
{
    ImageRGB16 out = img;
    const int W = img.width, H = img.height;
    const int N = (int)((s.density * 0.99f + 0.01f) * 1000.0f);
    const float f = s.size * 0.99f + 0.01f;
    // Fixed point with 14 bits: intensity 0.6 gives 9829, and a texel of 30000 then adds (30000 *
    // 9829) >> 14 = 17997.
    const int S = (int)(s.intensity * 16383.0f);
    // Air bubbles start within half the spread. With emitter 0.5 and x = 0.5 they start between
    // 0.375 and 0.625, soap bubbles between 0.25 and 0.75.
    const float e = (air ? 0.5f : 1.0f) * s.emitter;
    // The seed is fixed and set anew for each picture, so equal settings repeat the same bubbles.
    Generator g{air ? 0x12345678u : 0x86315279u};
    for (int i = 0; i < N; ++i) {
        float x = (unit(g.next()) - 0.5f) * e + s.x;
        float y = (unit(g.next()) - 0.5f) * e + s.y;
        int R;
        int slot;
        if (air) {
            float vx = (unit(g.next()) - 0.5f) * 0.002f;
            // The added 0.1 keeps the upward speed above 0, so no air bubble with at least one
            // step sinks; y falls because row 0 is the top.
            float vy = (unit(g.next()) + 0.1f) * 0.001f;
            const int steps = g.next() & 255;
            for (int k = 0; k < steps; ++k) {
                // The position moves before the speeds change. The sideways drift fades by 1 % a
                // step while the rise speeds up: over 255 steps the acceleration alone lifts a
                // bubble by about 3.2 picture heights, so many leave at the top.
                x += vx;
                y -= vy;
                vx *= 0.99f;
                vy += 0.0001f;
            }
            // The radius follows the texture's width, not the image's. At f = 1 the largest draw
            // gives 255 / 256 * 16, cut to 15; the soap bubbles' factor 2 makes it 31.
            R = (int)((float)(g.next() & 255) / 256.0f * f * 1.0f * (float)kTexW);
        } else {
            R = (int)((float)(g.next() & 255) / 256.0f * f * 1.0f * (float)kTexW * 2.0f);
        }
        slot = g.next() % 6;
        // The test for an empty radius comes after the texture draw, so a skipped bubble uses up
        // as many numbers as a drawn one. It also guards the divisions by R below.
        if (R <= 0)
            continue;
        const auto *tex = reinterpret_cast<const uint16_t *>(MP_GetTextureData(MP_BUBBLE_FIRST_TEXTURE_SLOT + slot));
        const int cx = (int)((float)W * x), cy = (int)((float)H * y);
        for (int dy = -R; dy <= R; ++dy) {
            const int py = cy + dy;
            if (py < 0 || py >= H)
                continue;
            // Nearest texel by integer division, which cuts toward 0. For dy from -R to R air
            // bubbles read rows 1 to 11, and soap bubbles rows 10 down to 0.
            const int tr = air ? dy * (kTexH / 2 - 1) / R + kTexH / 2 : kTexH - 1 - kTexH / 2 - dy * (kTexH / 2 - 1) / R;
            if (tr < 0 || tr >= kTexH)
                continue;
            for (int dx = -R; dx <= R; ++dx) {
                int px = cx + dx;
                // The second remainder handles columns left of the image, where % gives a negative
                // result: with W = 60, column -3 becomes 57.
                if (panorama)
                    px = ((px % W) + W) % W;
                if (px < 0 || px >= W)
                    continue;
                const int tc = dx * (kTexW / 2 - 1) / R + kTexW / 2;
                if (tc < 0 || tc >= kTexW)
                    continue;
                const uint16_t *t = tex + (tr * kTexW + tc) * 3;
                // Brightness with weights 1, 2, 1 over 4. Air bubbles add it equally to all
                // channels and only above 128, so they stay colourless; soap bubbles add each
                // channel of the texture by itself.
                const int b = (t[2] + 2 * t[1] + t[0]) >> 2;
                for (int k = 0; k < 3; ++k) {
                    const int add = air ? (b > 128 ? (b * S) >> 14 : 0) : (t[k] * S) >> 14;
                    out.at(px, py, k) = (uint16_t)std::min(65535, out.at(px, py, k) + add);
                }
            }
        }
    }
    return out;
}

// The ranges are half open: x1 and y1 are not looked at.
bool columnsChanged(const ImageRGB16 &a, const ImageRGB16 &b, int x0, int x1, int y0, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int k = 0; k < 3; ++k)
                if (a.at(x, y, k) != b.at(x, y, k))
                    return true;
    return false;
}

// The engine is started before the textures are allocated. They are installed anew for every test
// because one of the tests replaces single slots. The panorama mode is global and would otherwise
// carry over into the next test.
class TexturedBubbles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        installTextures();
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

TEST_F(TexturedBubbles, BubblesMatchTheReference)
{
    const ImageRGB16 img = testsupport::MakeGradientRGB16(60, 40, 20000, 15000);
    Settings sparse, dense, left, top;
    sparse.density = 0.0f; // 10 bubbles
    dense.density = 1.0f;  // 1000 bubbles
    // The low intensity keeps a thousand overlapping bubbles from driving more samples to the
    // limit 65535, where differences would no longer show.
    dense.intensity = 0.1f;
    left.x = 0.0f;
    left.emitter = 0.0f;
    top.y = 0.0f;
    top.emitter = 0.2f;
    const struct
    {
        Settings s;
        bool panorama;
        const char *why;
    } cases[] = {{sparse, false, "Dichte 0: 10 bubbles"}, {dense, false, "Dichte 1: 1000 bubbles"},
                 {left, true, "panorama: across the left edge onto the right"},
                 {top, true, "panorama: never across the top"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // The driver reads the mode from the engine while the reference gets it as an argument, so
        // both must be set from the same flag.
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        for (bool air : {true, false}) {
            SCOPED_TRACE(air ? "air" : "soap");
            ImageRGB16 out(60, 40, 3);
            ASSERT_EQ(run(air ? MP_calcPixelAirBubbles : MP_calcPixelSoapBubbles, c.s, img, out), MP_SUCCESS);
            const ImageRGB16 expected = reference(air, c.s, img, c.panorama);
            EXPECT_TRUE(out.pixels == expected.pixels);
            // Without this, a driver and a reference that both draw nothing would pass.
            EXPECT_TRUE(out.pixels != img.pixels) << "bubbles were drawn";
        }
    }
}

TEST_F(TexturedBubbles, PanoramaWrapsColumnsOnly)
{
    const ImageRGB16 img = testsupport::MakeGradientRGB16(60, 40, 20000, 15000);
    for (Driver driver : {MP_calcPixelAirBubbles, MP_calcPixelSoapBubbles}) {
        // With x = 0 and no spread, soap bubbles are centred on column 0 and reach column 31 at
        // most, well short of the checked columns 50 to 59. Under panorama their left halves land
        // there.
        Settings left;
        left.x = 0.0f;
        left.emitter = 0.0f;
        ImageRGB16 plain(60, 40, 3), wrapped(60, 40, 3);
        ASSERT_EQ(run(driver, left, img, plain), MP_SUCCESS);
        MP_UI_SetPanoramaMode(1);
        ASSERT_EQ(run(driver, left, img, wrapped), MP_SUCCESS);
        EXPECT_FALSE(columnsChanged(plain, img, 50, 60, 0, 40)) << "without panorama the right edge stays";
        EXPECT_TRUE(columnsChanged(wrapped, img, 50, 60, 0, 40)) << "with panorama bubbles continue on the right";

        // Panorama mode is still on from the wrapped run, which is what makes the check of the
        // bottom rows mean something.
        Settings top;
        top.y = 0.0f;
        top.emitter = 0.0f;
        ImageRGB16 topOut(60, 40, 3);
        ASSERT_EQ(run(driver, top, img, topOut), MP_SUCCESS);
        EXPECT_TRUE(columnsChanged(topOut, img, 0, 60, 0, 5));
        // Below the largest radius (31) from the top; a wrapped bubble would show here.
        EXPECT_FALSE(columnsChanged(topOut, img, 0, 60, 33, 40)) << "rows never wrap";
        // Switched off inside the loop, because the next driver's first run has to be without
        // panorama.
        MP_UI_SetPanoramaMode(0);
    }
}

TEST_F(TexturedBubbles, NothingIsStampedWithoutRadiusOrWithMismatchedTextures)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(40, 30, 5u);
    Settings tiny;
    tiny.size = 0.0f; // f = 0.01: every radius truncates to 0
    tiny.density = 1.0f;
    for (Driver driver : {MP_calcPixelAirBubbles, MP_calcPixelSoapBubbles}) {
        ImageRGB16 out(40, 30, 3);
        ASSERT_EQ(run(driver, tiny, img, out), MP_SUCCESS);
        EXPECT_TRUE(out.pixels == img.pixels) << "a radius of 0 stamps nothing";
    }
    // One slot smaller than slot 40, or 8-bit: read with slot 40's size it
    // would be read past its end, so it counts as missing.
    const struct
    {
        int slot, width, height, bytesPerPixel;
    } broken[] = {{41, kTexW - 4, kTexH, 6}, {45, kTexW, kTexH - 1, 6}, {43, kTexW, kTexH, 3}};
    // One unfit slot stops all bubbles, not only those that would use it: the result is the
    // unchanged image, and the driver still reports success.
    for (const auto &b : broken) {
        SCOPED_TRACE(b.slot);
        // All six are restored each time, so that exactly one slot is unfit in each case.
        installTextures();
        MP_UI_FreeTexture(b.slot);
        ASSERT_EQ(MP_UI_AllocTexture(b.slot, b.width, b.height, b.bytesPerPixel, 0), MP_SUCCESS);
        for (Driver driver : {MP_calcPixelAirBubbles, MP_calcPixelSoapBubbles}) {
            ImageRGB16 out(40, 30, 3);
            ASSERT_EQ(run(driver, Settings{}, img, out), MP_SUCCESS);
            EXPECT_TRUE(out.pixels == img.pixels);
        }
    }
}

TEST_F(TexturedBubbles, TwoBuffersLeaveTheSourceAndGiveTheInPlaceResult)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(45, 33, 6u);
    Settings half;
    half.opacityPercent = 60.0f;
    for (Driver driver : {MP_calcPixelAirBubbles, MP_calcPixelSoapBubbles})
        for (const Settings &s : {Settings{}, half}) {
            // The pattern in out shows up samples the driver failed to write. The in-place run
            // gets one buffer as both source and destination; at 60 % opacity it still needs the
            // original pixels after the bubbles are drawn.
            ImageRGB16 source = img, out(45, 33, 3, 0xA5A5), inPlace = img;
            ASSERT_EQ(driver(45, 33, source.data(), out.data(), 6, 6, record(s).get()), MP_SUCCESS);
            ASSERT_EQ(driver(45, 33, inPlace.data(), inPlace.data(), 6, 6, record(s).get()), MP_SUCCESS);
            EXPECT_TRUE(source.pixels == img.pixels) << "the caller's source is left alone";
            EXPECT_TRUE(out.pixels == inPlace.pixels);
            EXPECT_TRUE(out.pixels != img.pixels);
            // Runs again from the source already used once, so neither leftover generator state
            // nor a changed source may influence the bubbles.
            ImageRGB16 again(45, 33, 3);
            ASSERT_EQ(driver(45, 33, source.data(), again.data(), 6, 6, record(s).get()), MP_SUCCESS);
            EXPECT_TRUE(again.pixels == out.pixels) << "the same settings give the same bubbles";
        }
}
} // namespace

} // namespace MP_TexturedBubbles_test
