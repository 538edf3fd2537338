// Flatten against a slow reference of its unweighted window (plain worker,
// two step sizes, panorama), the flat grey it darkens as specified and black.
#include "tests/engine/kernels/denoise/DenoiseWindowTest.h"

namespace MP_calcPixelDeNoiseFlatten_test
{
using namespace denoisewindow;

namespace
{
constexpr const char *kFlatten = "MP_calcPixelDeNoiseFlatten";

ImageRGB16 FlattenReference(const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    const int k0 = (int)(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = k0 / (int)p.cpu_loopstep_mulitplier + p.loopstep;
    const int k = std::max(1, k0 - k0 % s);
    const float e = 0.01f + 1.49f * p.p[1][0];
    const std::vector<int> plane = Plane(src, p);
    ImageRGB16 out(src.width, src.height, 3);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const int L0 = plane[(size_t)y * src.width + x];
            int n = 0, sd = 0, sl = 0;
            ForEachSample(p, src.width, src.height, k, s, panorama, x, y, [&](int, int, int sx, int sy) {
                const int l = plane[(size_t)sy * src.width + sx];
                ++n;
                sd += std::abs(L0 - l);
                sl += l;
            });
            const float unit = 1.0f / 65535.0f;
            const float t = std::min((float)sd * (unit / (float)n) * 1048560.0f, 65535.0f);
            const float c = powf((float)(int)t * unit, e);
            const float m = (float)sl * (unit / (float)n);
            const float v = m / ((float)L0 * unit + 0.001f) * (1.0f - c) + c;
            for (int ch = 0; ch < 3; ++ch)
                out.at(x, y, ch) = (uint16_t)std::min((float)src.at(x, y, ch) * v, 65535.0f);
        }
    return out;
}
} // namespace

class DeNoiseFlattenTest : public DenoiseWindowTest
{
};

TEST_F(DeNoiseFlattenTest, PlainWorkerMatchesTheReference)
{
    struct Case
    {
        float radius;
        float strength;
        bool panorama;
        const char *why;
    } cases[] = {
        {0.1f, 0.75f, false, "k 5 at every pixel"},
        {0.5f, 0.3f, false, "k0 25 on a step of 2: k 24, first rows and columns raised onto the grid"},
        {0.5f, 1.0f, true, "panorama: wrapped columns, top rows from row 0"},
    };
    ImageRGB16 src = NoisyGrey(43, 31, 21, 1200);
    for (int y = 10; y < 20; ++y)
        for (int x = 30; x < 43; ++x)
            src.at(x, y, 1) = 60000; // a detailed corner the deviation keeps
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const auto record = Record(c.radius, c.strength);
        const auto completed = Completed(kFlatten, *record, src.width, src.height);
        EXPECT_TRUE(testsupport::ImagesNear(FlattenReference(src, *completed, c.panorama),
                                            RunKernel(kFlatten, *record, src), 1));
    }
}

TEST_F(DeNoiseFlattenTest, FlatGreyLosesWhatItsFactorSaysAndBlackStaysBlack)
{
    // Deviation 0: the factor is l0 / (l0 + 0.001), 32767 becomes 32701, in
    // the plain worker and in the blended one (layer method 2, darken, keeps
    // the darker effect). The blended worker's centre is the float luminance
    // of the pixel: weights exact in 14 bits make it meet the plane's.
    const auto record = Record(0.1f, 0.75f);
    auto blended = Record(0.1f, 0.75f);
    blended->p[3][0] = 2.0f;
    blended->lumr = 0.25f;
    blended->lumg = 0.5f;
    blended->lumb = 0.25f;
    const ImageRGB16 grey = testsupport::MakeFlatRGB16(15, 11, 32767, 32767, 32767);
    for (const MP_Params *r : {record.get(), blended.get()})
        for (uint16_t v : RunKernel(kFlatten, *r, grey).pixels)
            ASSERT_EQ(v, 32701);
    ImageRGB16 src = NoisyGrey(15, 11, 4, 3000);
    for (int x = 0; x < 15; ++x)
        for (int c = 0; c < 3; ++c)
            src.at(x, 5, c) = 0;
    const ImageRGB16 out = RunKernel(kFlatten, *record, src);
    for (int x = 0; x < 15; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out.at(x, 5, c), 0);
}

} // namespace MP_calcPixelDeNoiseFlatten_test
