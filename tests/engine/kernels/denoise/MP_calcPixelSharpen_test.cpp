// Sharpen: its factor at the points where the formula changes shape, and the
// kernel against a slow reference that recomputes plane, window and factor
// per pixel (clamped and wrapped borders).
#include "engine/kernels/denoise/DenoiseKernels.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace MP_calcPixelSharpen_test
{
using testsupport::ImageRGB16;

namespace
{
// Six pairs whose first value climbs from 0 to 1 while the second stays 1. Reference has no term
// for this row, so the comparison relies on it leaving the result unchanged.
const float kFlat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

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

// The luminance of one pixel with 14-bit weights, computed afresh at each call so that Reference
// shares no plane with the kernel.
int PlaneAt(const ImageRGB16 &img, const MP_Params &p, int x, int y)
{
    const int wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    return (img.at(x, y, 0) * wr + img.at(x, y, 1) * wg + img.at(x, y, 2) * wb) >> 14;
}

ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    const int W = src.width, H = src.height;
    const float s = p.p[0][0];
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The maximum starts at the bottom of the range and the minimum at the top, so the
            // first window value replaces both.
            int M = 0, N = 65535;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Columns wrap in panorama mode, so column -1 of a 90-pixel row is column 89.
                    // Rows are clamped in both modes.
                    const int nx = panorama ? (x + dx + W) % W : std::clamp(x + dx, 0, W - 1);
                    const int v = PlaneAt(src, p, nx, std::clamp(y + dy, 0, H - 1));
                    M = std::max(M, v);
                    N = std::min(N, v);
                }
            const int A = PlaneAt(src, p, x, y);
            float F = 1.0f;
            // A flat window keeps exactly 1, free of the rounding in the blend below.
            if (M > N) {
                const float q = std::min((float)(M - N) * 20.0f / 65535.0f, 1.0f);
                // For N = 20000 and M = 30000 the range is wide enough for q = 1. A centre of
                // 30000 gives about 1.15 and one of 20000 about 0.86, so contrast grows both ways.
                // The 0.001 keeps the divisor above 0 for a black centre.
                const float ratio = (float)(A - N / 2) / (((float)A / 65535.0f + 0.001f) * (float)(M / 2 - N / 2 + 32768));
                F = (1.0f - s) + s * ((1.0f - q) + q * ratio);
            }
            // One factor serves the three channels, which keeps their proportions until a channel
            // is clamped at white.
            for (int ch = 0; ch < 3; ++ch)
                out.at(x, y, ch) = (uint16_t)(int)(std::clamp(F * src.at(x, y, ch) / 65535.0f, 0.0f, 1.0f) * 65535.0f);
        }
    return out;
}

class Sharpen : public DenoiseTest
{
};

TEST_F(Sharpen, FactorAtItsTurningPoints)
{
    // A centre at the window minimum: ratio (A - N/2) / (...) with q = 1 from a
    // range of 3277 on, fading below.
    const int N = 20000;
    // 65535 / 20 is 3276.75, so these two ranges lie on either side of the point where q reaches
    // 1.
    for (int range : {3277, 3276}) {
        const int M = N + range;
        const float q = std::min((float)range * 0.00030518044f, 1.0f);
        EXPECT_EQ(q == 1.0f, range == 3277);
        const float ratio = (float)(N - N / 2) / (((float)N / 65535.0f + 0.001f) * (float)(M / 2 - N / 2 + 32768));
        // The arguments are strength, centre, window maximum and window minimum; the centre equals
        // the minimum here.
        EXPECT_FLOAT_EQ(MP_SharpenFactor(0.7f, N, M, N), 0.3f + 0.7f * ((1.0f - q) + q * ratio)) << range;
    }
    // A black centre beside brighter plane values: the ratio's numerator is 0.
    const float q = 1000.0f * 0.00030518044f;
    // With the ratio at 0 just the faded part remains: q is about 0.305, so the factor is about
    // 0.817.
    EXPECT_FLOAT_EQ(MP_SharpenFactor(0.6f, 0, 1000, 0), 0.4f + 0.6f * (1.0f - q));
    EXPECT_EQ(MP_SharpenFactor(0.0f, 100, 40000, 50), 1.0f);
    EXPECT_EQ(MP_SharpenFactor(1.0f, 300, 300, 300), 1.0f);
}

TEST_F(Sharpen, AgreesWithTheFormulasInBothModes)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(90, 17, 4);
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        MP_Params params = *Record(0.6f);
        ImageRGB16 out(src.width, src.height, 3);
        ASSERT_EQ(MP_calcPixelSharpen(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6,
                                      &params),
                  MP_SUCCESS);
        // Reference gets a fresh record, so nothing the kernel may write into its own copy can
        // reach the expected image.
        const ImageRGB16 want = Reference(src, *Record(0.6f), panorama != 0);
        for (size_t i = 0; i < src.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], want.pixels[i], 1) << "panorama " << panorama << " at " << i;
    }
}
} // namespace

} // namespace MP_calcPixelSharpen_test
