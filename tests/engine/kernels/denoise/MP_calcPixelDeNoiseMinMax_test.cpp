// The min-max denoise against a slow reference written from its formulas (the
// plane, window and factor recomputed per pixel), and the cases its callers
// rely on: strength 0 and black pixels copy exactly, a wide luminance range
// leaves a pixel alone, and the engine scratch buffer may be the destination.
#include "engine/kernels/denoise/DenoiseKernels.h"

#include "engine/runtime/core/MP_WorkBuffers.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace MP_calcPixelDeNoiseMinMax_test
{
using testsupport::ImageRGB16;

namespace
{
// Six x, y pairs 0.2 apart in x with y at 1 throughout, so the mask has no effect and the
// reference can leave it out.
const float kFlat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Zeroes the whole record before filling it, so whatever the kernel reads besides these fields is
// 0.
std::unique_ptr<MP_Params> Record(float strength)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = strength;
    std::copy(kFlat, kFlat + 12, p->p[1]);
    p->p[2][1] = 100.0f;
    return p;
}

// Runs the kernel on a copy of the record, because the kernel takes it through a non-const pointer
// and callers reuse theirs. A target must hold width x height x 3 values; the result is copied out
// of it, so the returned image stays valid when that buffer is used again.
ImageRGB16 Apply(const ImageRGB16 &src, const MP_Params &base, uint16_t *target = nullptr)
{
    MP_Params params = base;
    ImageRGB16 out(src.width, src.height, 3);
    uint16_t *dest = target ? target : out.data();
    EXPECT_EQ(MP_calcPixelDeNoiseMinMax(src.width, src.height, const_cast<uint16_t *>(src.data()), dest, 6, 6,
                                        &params),
              MP_SUCCESS);
    if (target)
        std::memcpy(out.data(), target, out.pixels.size() * 2);
    return out;
}

int PlaneAt(const ImageRGB16 &img, const MP_Params &p, int x, int y)
{
    // 14-bit weights truncate to 4898, 9617 and 1867, which add up to 16382 and not 16384. A grey
    // of 20000 therefore has the plane value 19997.
    const int wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    return (img.at(x, y, 0) * wr + img.at(x, y, 1) * wg + img.at(x, y, 2) * wb) >> 14;
}

// From the formulas with the flat mask curve, clamped borders.
ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p)
{
    const int W = src.width, H = src.height;
    // Strength 0 gives s = 0, which makes F exactly 1 further down. Strength 0.5 gives sigma
    // 0.832, s 0.955 and e 6.197.
    const float sigma = powf(p.p[0][0], 0.25f) * 0.99f;
    const float s = powf(sigma, 0.25f), e = (1.0f - powf(sigma, 4.0f)) * 10.0f + 1.0f;
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int sum = 0, M = 0, N = 65535;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Clamping repeats the border pixels, so there are nine samples at the edges
                    // too and the fixed 0.111111 (1 / 9) stays right.
                    const int v = PlaneAt(src, p, std::clamp(x + dx, 0, W - 1), std::clamp(y + dy, 0, H - 1));
                    sum += v;
                    M = std::max(M, v);
                    N = std::min(N, v);
                }
            const int A = PlaneAt(src, p, x, y);
            float F = 1.0f;
            // A black centre would divide by 0.001 and blow the ratio up; a window without any
            // range has nothing to smooth. Both keep F at 1.
            if (A > 0 && M > N) {
                const float J = std::min((float)(M - N) * (1.0f / 65535.0f) * e, 1.0f);
                // J moves the mean-to-centre ratio towards 1 as the window range grows. At J = 1
                // this is s + (1 - s), so the pixel is copied.
                F = (((float)sum * (0.111111f / ((float)A + 0.001f))) * (1.0f - J) + J) * s + (1.0f - s);
            }
            for (int ch = 0; ch < 3; ++ch)
                out.at(x, y, ch) = (uint16_t)(int)std::clamp(src.at(x, y, ch) * F, 0.0f, 65535.0f);
        }
    return out;
}

class DeNoiseMinMax : public DenoiseTest
{
};

TEST_F(DeNoiseMinMax, AgreesWithTheFormulasWithinOneStep)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(70, 15, 6);
    for (float n : {0.2f, 0.5f, 1.0f}) {
        const ImageRGB16 got = Apply(src, *Record(n)), want = Reference(src, *Record(n));
        // One step of tolerance, because truncation to 16 bits turns a tiny float difference into
        // a whole step.
        for (size_t i = 0; i < src.pixels.size(); ++i)
            ASSERT_NEAR(got.pixels[i], want.pixels[i], 1) << "n " << n << " at " << i;
    }
}

TEST_F(DeNoiseMinMax, StrengthZeroBlackCentresAndWideRangesCopyExactly)
{
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(40, 9, 3);
    EXPECT_EQ(Apply(noise, *Record(0.0f)).pixels, noise.pixels);

    ImageRGB16 black = testsupport::MakeFlatRGB16(9, 9, 20000, 20000, 20000);
    black.at(4, 4, 0) = black.at(4, 4, 1) = black.at(4, 4, 2) = 0;
    EXPECT_EQ(Apply(black, *Record(1.0f)).at(4, 4, 1), 0);

    // At n 0.5 the factor is 1 from a window range of 65535 / e = 10576 on.
    for (int range : {10576, 10600}) {
        // A single bright neighbour inside the centre's 3 x 3 window sets the range. Its channels
        // rise together, so the plane range follows the channel range to within a step.
        ImageRGB16 img = testsupport::MakeFlatRGB16(9, 9, 20000, 20000, 20000);
        for (int ch = 0; ch < 3; ++ch)
            img.at(3, 4, ch) = (uint16_t)(20000 + range);
        EXPECT_EQ(Apply(img, *Record(0.5f)).at(4, 4, 0), 20000) << range;
    }
    ImageRGB16 narrow = testsupport::MakeFlatRGB16(9, 9, 20000, 20000, 20000);
    for (int ch = 0; ch < 3; ++ch)
        narrow.at(3, 4, ch) = 25000;
    // Plane values 19997 and 24996 give a ratio of 1.0278 and J = 0.473, so F is about 1.014 and
    // 20000 rises to about 20280.
    EXPECT_GT(Apply(narrow, *Record(0.5f)).at(4, 4, 0), 20000);
}

TEST_F(DeNoiseMinMax, TheEngineScratchBufferMayBeTheDestination)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(50, 20, 12);
    // Taken before the scratch buffer is requested and held in an image of its own, so writing to
    // the scratch cannot alter it.
    const ImageRGB16 expected = Apply(src, *Record(0.5f));
    auto *scratch = static_cast<uint16_t *>(MP_GetScratchBuffer(src.pixels.size() * 2));
    ASSERT_NE(scratch, nullptr);
    EXPECT_EQ(Apply(src, *Record(0.5f), scratch).pixels, expected.pixels);
}
} // namespace

} // namespace MP_calcPixelDeNoiseMinMax_test
