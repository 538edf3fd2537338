// Colour denoise against a slow reference of its bilateral mean (plain
// worker) at the default size (k 16 on a step of 4), below it (k 1, step 1)
// and in panorama mode; the weight of the offset one column beyond k that
// the centre row reads; strength 0; speckles taking the area's hue.
#include "tests/engine/kernels/denoise/DenoiseWindowTest.h"

#include "engine/runtime/kernelkit/MP_KernelWeights.h"

#include <limits>

namespace MP_calcPixelDeNoiseColor_test
{
using namespace denoisewindow;

namespace
{
constexpr const char *kColor = "MP_calcPixelDeNoiseColor";

// The plain worker written from the formulas for kernel size k and step s.
ImageRGB16 ColourReference(const ImageRGB16 &src, const MP_Params &p, int k, int s, bool panorama)
{
    const std::vector<int> plane = Plane(src, p);
    const float strength = p.p[1][0];
    ImageRGB16 out(src.width, src.height, 3);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const int L0 = plane[(size_t)y * src.width + x];
            float sw = 0, sc[3] = {0, 0, 0};
            ForEachSample(p, src.width, src.height, k, s, panorama, x, y, [&](int dx, int dy, int sx, int sy) {
                const int d = std::abs(plane[(size_t)sy * src.width + sx] - L0);
                const float w = 1.0f / ((float)d * (1.0f / 65535.0f) + 0.001f) * Gauss(k, dx, dy);
                sw += w;
                for (int c = 0; c < 3; ++c)
                    sc[c] += (float)src.at(sx, sy, c) * w;
            });
            const float M[3] = {sc[0] / sw, sc[1] / sw, sc[2] / sw};
            const float f = (float)L0 / (M[0] * p.lumr + M[1] * p.lumg + M[2] * p.lumb + 0.001f) * strength;
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) =
                    (uint16_t)std::min((float)src.at(x, y, c) * (1.0f - strength) + M[c] * f, 65535.0f);
        }
    return out;
}
} // namespace

class DeNoiseColorTest : public DenoiseWindowTest
{
};

TEST_F(DeNoiseColorTest, PlainWorkerMatchesTheReference)
{
    struct Case
    {
        float radius;
        float previewScale;
        int k;
        int step;
        bool panorama;
        const char *why;
    } cases[] = {
        {1.0f, 1.0f, 16, 4, false, "the default: k0 16, sampled every fourth row and column"},
        {1.0f, 0.2f, 1, 1, false, "k0 3 below 4: the 3-row window at every column"},
        {0.6f, 1.0f, 8, 4, true, "k0 10 trimmed to 8; panorama wraps the columns and starts top rows at row 0"},
    };
    const ImageRGB16 src = NoisyGrey(45, 37, 3, 2000);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto record = Record(c.radius, 0.8f);
        record->previewscalingfactor = c.previewScale;
        const auto completed = Completed(kColor, *record, src.width, src.height);
        const ImageRGB16 expected = ColourReference(src, *completed, c.k, c.step, c.panorama);
        EXPECT_TRUE(testsupport::ImagesNear(expected, RunKernel(kColor, *record, src), 1));
    }
}

TEST_F(DeNoiseColorTest, TheCentreRowReadsOneColumnBeyondK)
{
    // At k 16 the runner's centre row is 17 wide on each side: offset (-17, 0)
    // must weigh exp(-trunc(289 q) / 65535), q = 65535 / 512, whatever an
    // earlier kernel left in that column of the weight table.
    const auto record = Record(1.0f, 1.0f);
    const auto completed = Completed(kColor, *record, 40, 20);
    ASSERT_EQ(completed->lx[MP_MAX_KERNEL_HEIGHT], 17);
    float &entry = MP_KernelWeightTable[MP_KERNEL_WEIGHT_RADIUS][MP_KERNEL_WEIGHT_RADIUS - 17];
    entry = std::numeric_limits<float>::quiet_NaN();
    ImageRGB16 src = NoisyGrey(40, 20, 11, 1500);
    RunKernel(kColor, *record, src);
    EXPECT_EQ(entry, MP_ExpLut[36991]);
}

TEST_F(DeNoiseColorTest, StrengthZeroCopiesAndSpecklesTakeTheAreasHue)
{
    ImageRGB16 src = testsupport::MakeFlatRGB16(33, 25, 30000, 30000, 30000);
    const int speckles[][2] = {{4, 4}, {16, 12}, {27, 20}, {9, 18}};
    for (const auto &s : speckles) {
        src.at(s[0], s[1], 0) = 38000;
        src.at(s[0], s[1], 1) = 26000;
        src.at(s[0], s[1], 2) = 33000;
    }
    EXPECT_TRUE(testsupport::ImagesNear(src, RunKernel(kColor, *Record(1.0f, 0.0f), src), 0));

    // Each speckle's own sample still weighs in (its luminance difference is
    // 0), so the grey comes through as most, not all, of its mean: its
    // spread of 12000 steps between channels shrinks below a fifth, at the
    // speckle's own luminance.
    const auto record = Record(1.0f, 1.0f);
    const ImageRGB16 out = RunKernel(kColor, *record, src);
    const std::vector<int> before = Plane(src, *record), after = Plane(out, *record);
    for (const auto &s : speckles) {
        SCOPED_TRACE(std::to_string(s[0]) + "," + std::to_string(s[1]));
        const uint16_t *p = &out.at(s[0], s[1], 0);
        EXPECT_LT(std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}), 12000 / 5);
        const size_t i = (size_t)s[1] * src.width + s[0];
        EXPECT_NEAR(after[i], before[i], before[i] / 100);
    }
}

} // namespace MP_calcPixelDeNoiseColor_test
