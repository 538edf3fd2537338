// Artifact removal: the scales and levels of its sliders, a flat image that
// comes back as it was, the error diffusion against a reference written from
// its steps (including which neighbours receive a share), and a separate
// destination that gives the in-place result whatever it held.
#include "engine/kernels/morphology/MorphologyKernels.h"

#include "tests/engine/kernels/morphology/MorphologyTestSupport.h"

#include <vector>

namespace MP_calcPixelRemoveArtifacts_test
{
using namespace morphtest;

namespace
{
constexpr int kCombo = 3;

std::unique_ptr<MP_Params> ArtifactRecord(float correction, float spread, float dither)
{
    auto p = Record(kCombo);
    p->p[0][0] = correction;
    p->p[1][0] = spread;
    p->p[2][0] = dither;
    return p;
}

// The second stage over a flat image of value c with its flat first stage
// (F = 65535, W = c), Q levels, written from the steps.
ImageRGB16 FlatDiffusion(int w, int h, uint16_t c, float levels)
{
    std::vector<int> W((size_t)w * h, c);
    ImageRGB16 out(w, h, 3);
    auto share = [&](int x, int y, int weight, int e) {
        int &v = W[(size_t)y * w + x];
        v = std::min(65535, v + ((65535 * weight * e) >> 11));
    };
    for (int j = 0; j < h; ++j)
        for (int k = 0; k < w; ++k) {
            const float v = W[(size_t)j * w + k] / 65535.0f;
            const float q = (float)(int)(v * levels) / levels;
            const int e = (int)((v - q) * 128.0f);
            if (k < w - 1)
                share(k + 1, j, 7, e);
            if (k > 1 && j < h - 1) // the second column gives no lower-left share
                share(k - 1, j + 1, 3, e);
            if (j < h - 1)
                share(k, j + 1, 5, e);
            if (k < w - 1 && j < h - 1)
                share(k + 1, j + 1, 1, e);
            for (int ch = 0; ch < 3; ++ch)
                out.at(k, j, ch) = (uint16_t)(int)(q * 65535.0f);
        }
    return out;
}
} // namespace

TEST(ArtifactScales, SpreadAndWidthLimitTheScales)
{
    struct
    {
        float spread;
        int width;
        std::vector<SArtifactScale> scales;
        const char *why;
    } const cases[] = {
        {0.0f, 300, {{0, 1, 1}, {1, 1, 3}}, "spread 1: radii 0 and 1"},
        {0.3f, 300, {{0, 1, 1}, {1, 1, 3}, {3, 1, 7}, {7, 2, 8}}, "the default: up to radius 7, 8 x 8 samples"},
        {1.0f, 300,
         {{0, 1, 1}, {1, 1, 3}, {3, 1, 7}, {7, 2, 8}, {15, 4, 8}, {31, 8, 8}, {63, 16, 8}, {127, 32, 8}, {255, 64, 8}},
         "spread 9 stops below the width: 511 is not below 300"},
        {1.0f, 1000,
         {{0, 1, 1}, {1, 1, 3}, {3, 1, 7}, {7, 2, 8}, {15, 4, 8}, {31, 8, 8}, {63, 16, 8}, {127, 32, 8}, {255, 64, 8},
          {511, 128, 8}},
         "spread 9 on a wide image: up to 511"},
        {1.0f, 3, {{0, 1, 1}, {1, 1, 3}}, "a narrow image: radius 3 is not below the width"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        SArtifactScale scales[MP_ARTIFACT_MAX_SCALES];
        const int n = MP_calcArtifactScales(c.spread, c.width, scales);
        ASSERT_EQ(n, (int)c.scales.size());
        for (int j = 0; j < n; ++j) {
            EXPECT_EQ(scales[j].radius, c.scales[j].radius) << j;
            EXPECT_EQ(scales[j].step, c.scales[j].step) << j;
            EXPECT_EQ(scales[j].samples, c.scales[j].samples) << j;
        }
    }
    EXPECT_FLOAT_EQ(MP_calcArtifactLevels(0.0f), 65535.0f);
    EXPECT_FLOAT_EQ(MP_calcArtifactLevels(1.0f), 14.0f);
}

TEST_F(MorphologyTest, AFlatImageComesBackWithoutDither)
{
    for (uint16_t c : {(uint16_t)0, (uint16_t)4096, (uint16_t)33333, (uint16_t)65535}) {
        SCOPED_TRACE(c);
        const ImageRGB16 flat = testsupport::MakeFlatRGB16(37, 23, c, (uint16_t)(65535 - c), (uint16_t)(c / 3));
        for (float spread : {0.0f, 0.3f, 1.0f})
            EXPECT_TRUE(testsupport::ImagesNear(flat, Apply(MP_calcPixelRemoveArtifacts, flat,
                                                            *ArtifactRecord(0.3f, spread, 0.0f)), 1));
    }
}

TEST_F(MorphologyTest, ErrorDiffusionFollowsTheReference)
{
    // 4096 / 65535 lies far from every one of the 14 levels, so each pixel
    // sends error on; one- and two-column images show the edge rules.
    for (const auto &size : {std::pair{11, 9}, std::pair{2, 6}, std::pair{1, 5}, std::pair{7, 1}}) {
        SCOPED_TRACE(testing::Message() << size.first << "x" << size.second);
        const ImageRGB16 flat = testsupport::MakeFlatRGB16(size.first, size.second, 4096, 4096, 4096);
        const ImageRGB16 expected = FlatDiffusion(size.first, size.second, 4096, 14.0f);
        const ImageRGB16 out = Apply(MP_calcPixelRemoveArtifacts, flat, *ArtifactRecord(0.3f, 0.3f, 1.0f));
        EXPECT_TRUE(testsupport::ImagesNear(expected, out, 0));
    }
}

TEST_F(MorphologyTest, RemoveArtifactsIgnoresWhatASeparateDestinationHeld)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(45, 31, 12);
    const auto params = ArtifactRecord(0.5f, 0.5f, 0.7f);
    const ImageRGB16 inPlace = ApplyInPlace(MP_calcPixelRemoveArtifacts, source, *params);
    EXPECT_TRUE(Apply(MP_calcPixelRemoveArtifacts, source, *params, 0).pixels == inPlace.pixels);
    EXPECT_TRUE(Apply(MP_calcPixelRemoveArtifacts, source, *params, 54321).pixels == inPlace.pixels);
    EXPECT_FALSE(inPlace.pixels == source.pixels);
}

} // namespace MP_calcPixelRemoveArtifacts_test
