// Chromatic aberration correction against a slow reference written from its
// formula (every row and column of a window of radius trunc(p0 * 30 *
// scale), Gaussian exp(-d^2 / r^2)), and the pictures it is for: grey stays
// grey, a uniform colour stays, a coloured seam loses its colour while the
// grey around it stays grey.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "tests/engine/kernels/denoise/DenoiseBilateralTest.h"

namespace MP_calcPixelChromaticAberration_test
{
using namespace denoisewindow;

namespace
{
constexpr const char *kAberration = "MP_calcPixelChromaticAberration";

std::unique_ptr<MP_Params> AberrationRecord(float radius, float sharpness, float opacity = 100.0f)
{
    auto p = Record(radius, sharpness);
    std::memset(p->p[2], 0, sizeof p->p[2]);
    std::memset(p->p[3], 0, sizeof p->p[3]);
    p->p[MP_CHROMATIC_ABERRATION_LAYER_ROW][1] = opacity;
    return p;
}

// q = clamp((sum(w (|dR| + |dG| + |dB|)) * 0.3333 / 65535 / V - 0.02) * 20 p1,
// 0, 1), out = trunc(c0 (1 - q) + L q), L the pixel's luminance.
ImageRGB16 AberrationReference(const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    const int r =
        std::max(1, (int)(p.p[0][0] * 30.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
    const float scale = 65535.0f / (float)(r * r);
    const std::vector<int> plane = Plane(src, p);
    ImageRGB16 out = src;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const int L = plane[(size_t)y * src.width + x];
            float V = 0.0f, A = 0.0f;
            ForEachSample(p, src.width, src.height, r, 1, panorama, x, y, [&](int dx, int dy, int sx, int sy) {
                const float index = (float)(dx * dx + dy * dy) * scale;
                const float gauss = MP_ExpLut[index >= 65535.0f ? 65535 : (int)index];
                const float d = (float)std::abs(plane[(size_t)sy * src.width + sx] - L) * 1.5259022e-05f;
                const float w = gauss / (d + 0.05f);
                int difference = 0;
                for (int c = 0; c < 3; ++c)
                    difference += std::abs(src.at(sx, sy, c) - src.at(x, y, c));
                V += w;
                A += w * (float)difference;
            });
            const float q = std::clamp((A * 5.085832e-06f / V - 0.02f) * p.p[1][0] * 20.0f, 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = (uint16_t)((float)src.at(x, y, c) * (1.0f - q) + (float)L * q);
        }
    return out;
}


// A grey picture with a dark block, a one-pixel red seam along the block's
// edge and seeded colour noise: fringes, edges and flat parts.
ImageRGB16 Fringed(int width, int height)
{
    ImageRGB16 img = NoisyGrey(width, height, 5, 700);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (x >= width / 2)
                for (int c = 0; c < 3; ++c)
                    img.at(x, y, c) = (uint16_t)(img.at(x, y, c) / 3);
            if (x == width / 2)
                img.at(x, y, 0) = 52000;
        }
    return img;
}
} // namespace

class ChromaticAberrationTest : public DenoiseWindowTest
{
};

TEST_F(ChromaticAberrationTest, MatchesTheReference)
{
    struct Case
    {
        float radius;
        float scaling;
        float sharpness;
        bool panorama;
        const char *why;
    } cases[] = {
        {0.4f, 1.0f, 0.5f, false, "the defaults: r 12"},
        {0.4f, 0.25f, 0.5f, false, "a preview at 0.25: r 3"},
        {0.4f, 1.0f, 1.0f, true, "panorama, full strength"},
        {0.0f, 1.0f, 0.8f, false, "radius slider 0: r 1"},
    };
    const ImageRGB16 source = Fringed(33, 21);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto record = AberrationRecord(c.radius, c.sharpness);
        record->previewscalingfactor = c.scaling;
        const ImageRGB16 out = RunKernel(kAberration, *record, source);
        auto completed = Completed(kAberration, *record, source.width, source.height);
        EXPECT_TRUE(testsupport::ImagesNear(AberrationReference(source, *completed, c.panorama), out, 1));
    }
}

TEST_F(ChromaticAberrationTest, GreyAndUniformColourStay)
{
    // Grey with a bright square: pixels that move go to their luminance,
    // which is their own grey (lowered only by the 14-bit weights).
    ImageRGB16 grey = testsupport::MakeFlatRGB16(21, 15, 20000, 20000, 20000);
    for (int y = 5; y < 10; ++y)
        for (int x = 5; x < 10; ++x)
            for (int c = 0; c < 3; ++c)
                grey.at(x, y, c) = 60000;
    const ImageRGB16 out = RunKernel(kAberration, *AberrationRecord(0.4f, 1.0f), grey);
    for (int y = 0; y < grey.height; ++y)
        for (int x = 0; x < grey.width; ++x) {
            EXPECT_EQ(out.at(x, y, 0), out.at(x, y, 1));
            EXPECT_EQ(out.at(x, y, 1), out.at(x, y, 2));
            // The 14-bit weights sum to 16382 / 16384: at most 8 units low.
            EXPECT_NEAR(out.at(x, y, 0), grey.at(x, y, 0), 8);
        }

    const ImageRGB16 colour = testsupport::MakeFlatRGB16(17, 11, 41000, 9000, 23000);
    EXPECT_TRUE(testsupport::ImagesNear(colour, RunKernel(kAberration, *AberrationRecord(0.4f, 1.0f), colour), 0));
}

TEST_F(ChromaticAberrationTest, RedSeamIsDesaturatedNeighboursStayGrey)
{
    ImageRGB16 line = testsupport::MakeFlatRGB16(25, 15, 30000, 30000, 30000);
    for (int y = 0; y < line.height; ++y)
        line.at(12, y, 0) = 60000;
    const ImageRGB16 out = RunKernel(kAberration, *AberrationRecord(0.4f, 0.5f), line);
    for (int y = 0; y < line.height; ++y) {
        EXPECT_LT(out.at(12, y, 0) - out.at(12, y, 1), (60000 - 30000) / 2) << "row " << y;
        for (int x : {11, 13}) {
            EXPECT_EQ(out.at(x, y, 0), out.at(x, y, 1));
            EXPECT_EQ(out.at(x, y, 1), out.at(x, y, 2));
        }
    }
}

TEST_F(ChromaticAberrationTest, SharpnessZeroLeavesTheImage)
{
    const ImageRGB16 source = Fringed(19, 13);
    EXPECT_TRUE(testsupport::ImagesNear(source, RunKernel(kAberration, *AberrationRecord(0.4f, 0.0f), source), 0));
    // The blended path at full opacity through its float round trip.
    EXPECT_TRUE(testsupport::ImagesNear(
        source, RunKernel(kAberration, *AberrationRecord(0.4f, 0.0f, 99.999f), source), 1));
}

} // namespace MP_calcPixelChromaticAberration_test
