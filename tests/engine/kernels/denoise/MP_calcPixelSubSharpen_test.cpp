// The sharpening sub-step against its formulas, including weights whose
// 14-bit sums pass 32 bits, and the negative factor of a strength above 1.
#include "engine/kernels/denoise/DenoiseKernels.h"

#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace MP_calcPixelSubSharpen_test
{
using testsupport::ImageRGB16;

namespace
{
// Strength goes to row 0 and weight to row 1, the values Reference() takes as c and w. Everything
// else stays zero.
std::unique_ptr<MP_Params> Record(float strength, float weight)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = strength;
    p->p[1][0] = weight;
    return p;
}

ImageRGB16 Apply(const ImageRGB16 &src, const MP_Params &base)
{
    // The driver takes a mutable record, so it gets a copy and the caller's stays as it was.
    MP_Params params = base;
    ImageRGB16 out(src.width, src.height, 3);
    EXPECT_EQ(MP_calcPixelSubSharpen(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6,
                                     &params),
              MP_SUCCESS);
    return out;
}

// The weights are the luminance factors times 16384, truncated; they add up to 16382, so white
// (65535) gives 65527. The largest sum stays below 2^31, so int is enough.
int PlaneAt(const ImageRGB16 &img, int x, int y)
{
    return (img.at(x, y, 0) * 4898 + img.at(x, y, 1) * 9617 + img.at(x, y, 2) * 1867) >> 14;
}

// In double precision with the window left out beyond the image.
ImageRGB16 Reference(const ImageRGB16 &src, double c, double w)
{
    const int W = src.width, H = src.height;
    const long long Wt = (long long)(w * 16384);
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The window includes the pixel itself, so N <= U <= M holds even in a corner.
            int M = 0, N = 65535;
            for (int ny = std::max(0, y - 1); ny <= std::min(H - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(W - 1, x + 1); ++nx) {
                    M = std::max(M, PlaneAt(src, nx, ny));
                    N = std::min(N, PlaneAt(src, nx, ny));
                }
            const int U = PlaneAt(src, x, y);
            const double k = 1.0 / (2.0 * 16384.0 * 65535.0);
            // k maps a 14-bit sum to 0..0.5, so lo and hi are half the blended minimum and
            // maximum. Wt may exceed 16384, which makes the other share negative: weight 3 gives
            // 49152 and -32768.
            const double lo = (double)(Wt * N + (16384 - Wt) * U) * k, hi = (double)(Wt * M + (16384 - Wt) * U) * k;
            const double C = U / 65535.0;
            const double F = (1 - c) + c * (C - lo) / ((hi + 0.5 - lo) * (C + 0.001));
            // Clamping comes before the cast: a product of -1758 would otherwise wrap to 63778.
            for (int ch = 0; ch < 3; ++ch)
                out.at(x, y, ch) = (uint16_t)(int)std::clamp(src.at(x, y, ch) * F, 0.0, 65535.0);
        }
    return out;
}

class SubSharpen : public DenoiseTest
{
};

TEST_F(SubSharpen, AgreesWithTheFormulasUpToWeightsPast32BitSums)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(60, 14, 21);
    // At weight 0 lo equals hi and F stays close to 1. At weight 3 the product 49152 * M passes
    // 2^31 once M exceeds 43690, which the noise image is there to provoke.
    for (float w : {0.0f, 1.0f, 1.7f, 3.0f}) {
        const ImageRGB16 got = Apply(src, *Record(0.5f, w)), want = Reference(src, 0.5, w);
        for (size_t i = 0; i < src.pixels.size(); ++i)
            ASSERT_NEAR(got.pixels[i], want.pixels[i], 2) << "weight " << w << " at " << i;
    }
}

TEST_F(SubSharpen, ANegativeFactorIsStoredAsZero)
{
    // Strength 3, weight 1, a pixel at luminance 0.2 (its window's minimum)
    // beside 0.8: F is about -0.13.
    ImageRGB16 img = testsupport::MakeFlatRGB16(5, 5, 52428, 52428, 52428);
    // Here lo = 0.1 and hi = 0.4, so F = -2 + 3 * 0.1 / (0.8 * 0.201) = -0.13.
    img.at(2, 2, 0) = img.at(2, 2, 1) = img.at(2, 2, 2) = 13107;
    const ImageRGB16 out = Apply(img, *Record(3.0f, 1.0f));
    EXPECT_EQ(out.at(2, 2, 0), 0);
    EXPECT_EQ(out.at(2, 2, 2), 0);
}
} // namespace

} // namespace MP_calcPixelSubSharpen_test
