// Colour clouds and banding against a slow reference of their shared window
// filter (plain worker, both step cases, panorama), and the cases their users
// rely on: flat areas stay, the blended worker's luminance restoration, black
// stays black, an edge pixel keeps its colour, a mask curve at 0 copies.
#include "tests/engine/kernels/denoise/DenoiseWindowTest.h"

namespace MP_calcPixelColorClouds_test
{
using namespace denoisewindow;

namespace
{
constexpr const char *kClouds = "MP_calcPixelColorClouds";
constexpr const char *kBanding = "MP_calcPixelDeNoiseBanding";

// The plain worker written from the formulas, with the curve flat at 1.
ImageRGB16 EdgeMeanReference(const ImageRGB16 &src, const MP_Params &p, bool clouds, bool panorama)
{
    const int k0 = (int)(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = k0 / (int)p.cpu_loopstep_mulitplier + p.loopstep;
    const int k = std::max(1, k0 - k0 % s);
    const float strength = p.p[1][0];
    const float e = clouds ? 0.05f + 1.95f * strength : 0.05f + 1.45f * strength;
    const std::vector<int> plane = Plane(src, p);
    ImageRGB16 out(src.width, src.height, 3);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const int L0 = plane[(size_t)y * src.width + x];
            float sw = 0, sd = 0, sc[3] = {0, 0, 0};
            ForEachSample(p, src.width, src.height, k, s, panorama, x, y, [&](int dx, int dy, int sx, int sy) {
                const int d = std::abs(L0 - plane[(size_t)sy * src.width + sx]);
                const float w = 1.0f / ((float)d * (1.0f / 65535.0f) + 0.01f) * Gauss(k, dx, dy);
                sw += w;
                sd += (float)d * w;
                for (int c = 0; c < 3; ++c)
                    sc[c] += (float)src.at(sx, sy, c) * w;
            });
            const float t = std::min(sd / sw * 32.0f, 65535.0f);
            const float q = powf((float)(int)t * (1.0f / 65535.0f), e);
            const float keep = clouds ? q * q : q;
            float C[3];
            for (int c = 0; c < 3; ++c)
                C[c] = keep * (float)src.at(x, y, c) + (1.0f - keep) * (sc[c] / sw);
            if (clouds) {
                const float f = (float)L0 / (C[0] * p.lumr + C[1] * p.lumg + C[2] * p.lumb + 0.001f);
                for (int c = 0; c < 3; ++c)
                    C[c] *= f;
            }
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = (uint16_t)std::min(C[c], 65535.0f);
        }
    return out;
}

// Grey with colour blotches of a few hundred steps and a bright square.
ImageRGB16 Blotches(int width, int height)
{
    ImageRGB16 img = NoisyGrey(width, height, 5, 300);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            img.at(x, y, 0) += (uint16_t)((x / 7 + y / 5) % 3 * 150);
            if (x > width / 2 && y > height / 2)
                for (int c = 0; c < 3; ++c)
                    img.at(x, y, c) = (uint16_t)(img.at(x, y, c) + 25000);
        }
    return img;
}
} // namespace

class EdgeMeanTest : public DenoiseWindowTest
{
};

TEST_F(EdgeMeanTest, PlainWorkerMatchesTheReference)
{
    struct Case
    {
        const char *kernel;
        float radius;
        float strength;
        bool panorama;
        const char *why;
    } cases[] = {
        {kClouds, 0.02f, 0.5f, false, "k 10 sampled at every pixel"},
        {kClouds, 0.05f, 1.0f, false, "k 24 on a step of 2: rows and columns start off the image's edge"},
        {kClouds, 0.05f, 0.0f, true, "panorama: columns wrap, top rows start at row 0 off the grid"},
        {kBanding, 0.02f, 0.5f, false, "banding keeps the smoothed brightness"},
        {kBanding, 0.07f, 0.8f, true, "banding, panorama, step 3"},
    };
    const ImageRGB16 src = Blotches(41, 29);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const auto record = Record(c.radius, c.strength);
        const auto completed = Completed(c.kernel, *record, src.width, src.height);
        const ImageRGB16 expected = EdgeMeanReference(src, *completed, c.kernel == kClouds, c.panorama);
        EXPECT_TRUE(testsupport::ImagesNear(expected, RunKernel(c.kernel, *record, src), 1));
    }
}

TEST_F(EdgeMeanTest, FlatAreasStayAndTheBlendedRestorationDarkensGreyAsSpecified)
{
    // Weights exact in 14 bits: the plane's luminance of a flat colour is then
    // the luminance the restoration scales to.
    auto record = Record(0.02f, 0.5f);
    record->lumr = 0.25f;
    record->lumg = 0.5f;
    record->lumb = 0.25f;
    for (const char *kernel : {kClouds, kBanding}) {
        SCOPED_TRACE(kernel);
        for (const ImageRGB16 &flat : {testsupport::MakeFlatRGB16(17, 13, 32767, 32767, 32767),
                                       testsupport::MakeFlatRGB16(17, 13, 20000, 30000, 45000)})
            EXPECT_TRUE(testsupport::ImagesNear(flat, RunKernel(kernel, *record, flat), 1));
    }
    // The blended worker scales by L0 / (L0 + 0.001) on the 0..1 scale: grey
    // 32767 loses 66 steps. Layer method 2 (darken) keeps the smaller effect.
    auto blended = Record(0.02f, 0.5f);
    blended->p[3][0] = 2.0f;
    const ImageRGB16 grey = testsupport::MakeFlatRGB16(9, 7, 32767, 32767, 32767);
    const ImageRGB16 out = RunKernel(kClouds, *blended, grey);
    for (uint16_t v : out.pixels)
        ASSERT_EQ(v, 32701);
}

TEST_F(EdgeMeanTest, BlackStaysBlackAndEdgesKeepTheirColour)
{
    ImageRGB16 src = NoisyGrey(31, 21, 9, 400);
    // A black square, and a bright orange line one pixel wide: its window is
    // nearly all across the edge, so the detail saturates.
    for (int y = 5; y < 10; ++y)
        for (int x = 5; x < 10; ++x)
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = 0;
    for (int y = 0; y < src.height; ++y) {
        src.at(20, y, 0) = 60000;
        src.at(20, y, 1) = 50000;
        src.at(20, y, 2) = 10000;
    }
    // Weights exact in 14 bits, so that the luminance restoration of a kept
    // colour is exact as well.
    auto record = Record(0.02f, 1.0f);
    record->lumr = 0.25f;
    record->lumg = 0.5f;
    record->lumb = 0.25f;
    const ImageRGB16 out = RunKernel(kClouds, *record, src);
    for (int y = 5; y < 10; ++y)
        for (int x = 5; x < 10; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(out.at(x, y, c), 0) << x << "," << y;
    for (int y = 0; y < src.height; ++y)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out.at(20, y, c), src.at(20, y, c), 1) << "row " << y;
}

TEST_F(EdgeMeanTest, AMaskCurveAtZeroCopiesTheSource)
{
    const ImageRGB16 src = Blotches(23, 17);
    const auto record = Record(0.03f, 1.0f, 0.0f);
    for (const char *kernel : {kClouds, kBanding})
        EXPECT_TRUE(testsupport::ImagesNear(src, RunKernel(kernel, *record, src), 0)) << kernel;
}

} // namespace MP_calcPixelColorClouds_test
