// Recover against a slow reference (plain worker), and the cases the
// pipeline relies on: one buffer as reference and current image, a flat
// current area, and the first row without a sample when k is below the step.
#include "tests/engine/kernels/denoise/DenoiseWindowTest.h"

namespace MP_calcPixelDeNoiseRecover_test
{
using namespace denoisewindow;

namespace
{
constexpr const char *kRecover = "MP_calcPixelDeNoiseRecover";

ImageRGB16 RecoverReference(const ImageRGB16 &reference, const ImageRGB16 &current, const MP_Params &p, int k)
{
    const std::vector<int> plane = Plane(current, p);
    const float unit = 1.0f / 65535.0f;
    ImageRGB16 out(current.width, current.height, 3);
    for (int y = 0; y < current.height; ++y)
        for (int x = 0; x < current.width; ++x) {
            float X[3], R[3];
            for (int c = 0; c < 3; ++c) {
                X[c] = (float)current.at(x, y, c) * unit;
                R[c] = (float)reference.at(x, y, c) * unit;
            }
            const float lc = X[0] * p.lumr + X[1] * p.lumg + X[2] * p.lumb;
            const int Lc = (int)(lc * 65535.0f);
            float sw = 0, sd = 0;
            ForEachSample(p, current.width, current.height, k, 4, false, x, y, [&](int dx, int dy, int sx, int sy) {
                const float w = Gauss(k, dx, dy);
                sw += w;
                sd += (float)std::abs(Lc - plane[(size_t)sy * current.width + sx]) * w;
            });
            if (sw == 0.0f) {
                for (int c = 0; c < 3; ++c)
                    out.at(x, y, c) = current.at(x, y, c);
                continue;
            }
            const float d = std::clamp(sd / sw * unit * 4.0f, 0.0f, 1.0f) * p.p[1][0];
            const float lr = R[0] * p.lumr + R[1] * p.lumg + R[2] * p.lumb;
            const float rho = lc > 0.0f ? lr / lc : lr;
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) =
                    (uint16_t)(std::min((1.0f - d * X[c]) * X[c] + d * X[c] * (rho * X[c]), 1.0f) * 65535.0f);
        }
    return out;
}

// The reference: a brighter copy of the current image.
ImageRGB16 Brighter(const ImageRGB16 &img)
{
    ImageRGB16 out = img;
    for (uint16_t &v : out.pixels)
        v = (uint16_t)std::min(65535, v * 5 / 4);
    return out;
}
} // namespace

class DeNoiseRecoverTest : public DenoiseWindowTest
{
};

TEST_F(DeNoiseRecoverTest, PlainWorkerMatchesTheReference)
{
    const ImageRGB16 current = NoisyGrey(37, 29, 8, 9000);
    const ImageRGB16 reference = Brighter(current);
    struct Case
    {
        float radius;
        int k;
        const char *why;
    } cases[] = {
        {0.2f, 8, "k0 10 trimmed to 8 on the fixed step 4"},
        {0.05f, 1, "k0 2: k 1 on the step 4, so the first row has no sample"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const auto record = Record(c.radius, 0.9f);
        const auto completed = Completed(kRecover, *record, current.width, current.height);
        EXPECT_TRUE(testsupport::ImagesNear(RecoverReference(reference, current, *completed, c.k),
                                            RunKernel(kRecover, *record, reference, &current), 1));
    }
}

TEST_F(DeNoiseRecoverTest, WithoutASampleTheFirstRowKeepsTheCurrentPixel)
{
    const ImageRGB16 current = NoisyGrey(21, 9, 2, 9000);
    const ImageRGB16 out = RunKernel(kRecover, *Record(0.05f, 1.0f), Brighter(current), &current);
    int changedBelow = 0;
    for (int x = 0; x < current.width; ++x)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(out.at(x, 0, c), current.at(x, 0, c));
            changedBelow += out.at(x, 1, c) != current.at(x, 1, c);
        }
    EXPECT_GT(changedBelow, 0) << "row 1 has samples and should move towards the reference";
}

TEST_F(DeNoiseRecoverTest, OneBufferTwiceAndFlatAreasKeepTheCurrentImage)
{
    const auto record = Record(0.2f, 1.0f);
    // One buffer as reference and current image: the ratio is 1, in the plain
    // and in the blended worker (opacity 99 %).
    auto blended = Record(0.2f, 1.0f, 1.0f, 99.0f);
    for (const MP_Params *r : {record.get(), blended.get()}) {
        ImageRGB16 same = NoisyGrey(25, 19, 6, 9000);
        const ImageRGB16 before = same;
        auto params = Completed(kRecover, *r, same.width, same.height);
        ASSERT_EQ(MP_calcPixelDispatch(kRecover, same.width, same.height, same.data(), same.data(), 6, 6, params.get(),
                                       -1, 0.0f, 1.0f),
                  0);
        EXPECT_TRUE(testsupport::ImagesNear(before, same, 1));
    }
    // A flat current image: no deviation, whatever texture the reference has.
    // (Weights exact in 14 bits: the pixel's float luminance then meets the
    // plane's, as the deviation needs.)
    auto exact = Record(0.2f, 1.0f);
    exact->lumr = 0.25f;
    exact->lumg = 0.5f;
    exact->lumb = 0.25f;
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(25, 19, 20000, 30000, 40000);
    EXPECT_TRUE(testsupport::ImagesNear(flat, RunKernel(kRecover, *exact, NoisyGrey(25, 19, 7, 9000), &flat), 1));
}

} // namespace MP_calcPixelDeNoiseRecover_test
