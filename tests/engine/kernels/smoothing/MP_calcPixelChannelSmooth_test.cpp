// Channel smoothing against a slow reference of its per-channel mix with the
// bilateral mean, and the cases its users rely on: strengths 0 copy, a
// single raised strength touches only its channel, a window without a
// sample keeps its pixel instead of turning it black.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "tests/engine/kernels/denoise/DenoiseBilateralTest.h"

namespace MP_calcPixelChannelSmooth_test
{
using namespace denoisewindow;

namespace
{
constexpr const char *kChannel = "MP_calcPixelChannelSmooth";

std::unique_ptr<MP_Params> ChannelRecord(float radius, float red, float green, float blue, float opacity = 100.0f)
{
    auto p = Record(radius, red);
    std::memset(p->p[2], 0, sizeof p->p[2]);
    std::memset(p->p[3], 0, sizeof p->p[3]);
    p->p[2][0] = green;
    p->p[3][0] = blue;
    p->p[MP_CHANNEL_SMOOTH_LAYER_ROW][1] = opacity;
    return p;
}

// out = trunc(c0 (1 - s) + s sum(w c) / V) per channel; no sample: the pixel.
ImageRGB16 ChannelReference(const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    const int k0 = (int)(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = p.loopstep + k0 / std::max(1, (int)p.cpu_loopstep_mulitplier);
    const int k = std::max(1, k0 - k0 % s);
    const float strength[3] = {p.p[1][0], p.p[2][0], p.p[3][0]};
    const std::vector<int> plane = Plane(src, p);
    ImageRGB16 out = src;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const BilateralSums sums = BilateralAt(src, plane, p, k, s, 1.0f, panorama, x, y);
            if (sums.weight <= 0.0f)
                continue;
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = (uint16_t)((float)src.at(x, y, c) * (1.0f - strength[c]) +
                                             strength[c] * sums.colour[c] / sums.weight);
        }
    return out;
}

// Seeded colour noise over two flat halves with a hard edge between them.
ImageRGB16 NoisyHalves(int width, int height)
{
    ImageRGB16 img = NoisyGrey(width, height, 3, 2500);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)(img.at(x, y, c) + 20000 + 3000 * c);
    return img;
}
} // namespace

class ChannelSmoothTest : public DenoiseWindowTest
{
};

TEST_F(ChannelSmoothTest, MatchesTheReference)
{
    struct Case
    {
        float radius, red, green, blue;
        bool panorama;
        const char *why;
    } cases[] = {
        {0.02f, 0.5f, 0.5f, 0.5f, false, "the defaults at k 10"},
        {0.1f, 1.0f, 0.3f, 0.7f, false, "k0 50 on the loop-step grid, three strengths"},
        {0.0f, 1.0f, 1.0f, 1.0f, false, "k 1: every channel the 3 x 3 bilateral mean"},
        {0.06f, 0.2f, 0.9f, 0.4f, true, "panorama"},
    };
    const ImageRGB16 source = NoisyHalves(37, 23);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto record = ChannelRecord(c.radius, c.red, c.green, c.blue);
        const ImageRGB16 out = RunKernel(kChannel, *record, source);
        auto completed = Completed(kChannel, *record, source.width, source.height);
        EXPECT_TRUE(testsupport::ImagesNear(ChannelReference(source, *completed, c.panorama), out, 1));
    }
}

TEST_F(ChannelSmoothTest, StrengthsChooseTheChannels)
{
    const ImageRGB16 source = NoisyHalves(29, 19);
    const ImageRGB16 none = RunKernel(kChannel, *ChannelRecord(0.03f, 0.0f, 0.0f, 0.0f), source);
    EXPECT_TRUE(testsupport::ImagesNear(source, none, 0)) << "strengths 0 copy every pixel";

    const ImageRGB16 blue = RunKernel(kChannel, *ChannelRecord(0.03f, 0.0f, 0.0f, 1.0f), source);
    int changed = 0;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            ASSERT_EQ(blue.at(x, y, 0), source.at(x, y, 0));
            ASSERT_EQ(blue.at(x, y, 1), source.at(x, y, 1));
            changed += blue.at(x, y, 2) != source.at(x, y, 2);
        }
    EXPECT_GT(changed, source.width * source.height / 2) << "blue is smoothed";
    // The weights follow the luminance: the edge between the halves stays.
    EXPECT_GT(blue.at(source.width / 2, 9, 2) - blue.at(source.width / 2 - 1, 9, 2), 18000);
}

TEST_F(ChannelSmoothTest, WindowWithoutSampleKeepsItsChannels)
{
    // Loop step 3, radius slider 0: the first row's window holds no row. A
    // mean of 0 there would turn the row black at full strength.
    auto record = ChannelRecord(0.0f, 1.0f, 1.0f, 1.0f);
    record->loopstep = 3;
    const ImageRGB16 source = NoisyHalves(13, 7);
    const ImageRGB16 out = RunKernel(kChannel, *record, source);
    for (int x = 0; x < source.width; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out.at(x, 0, c), source.at(x, 0, c)) << "column " << x;
}

} // namespace MP_calcPixelChannelSmooth_test
