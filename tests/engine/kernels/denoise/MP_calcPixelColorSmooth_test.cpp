// Colour and sky smoothing against a slow reference (plain workers, step 1
// and steps above 1, panorama), the colour response table, and what the
// operators promise: a white target smooths grey and keeps saturated
// colours, opacity mixes the plain result with the source.
#include "tests/engine/kernels/denoise/DenoiseBilateralTest.h"

namespace MP_calcPixelColorSmooth_test
{
using namespace denoisewindow;

namespace
{
constexpr const char *kColour = "MP_calcPixelColorSmooth";
constexpr const char *kSky = "MP_calcPixelSkySmooth";

// The target colour goes into slots 2 to 4 of row 2. The rest of that row is zeroed first, so
// nothing Record put there reaches the kernel.
std::unique_ptr<MP_Params> ColourRecord(float radius, float sharpness, float r, float g, float b,
                                        float opacity = 100.0f)
{
    auto p = Record(radius, sharpness, 1.0f, opacity);
    std::fill(std::begin(p->p[2]), std::end(p->p[2]), 0.0f);
    p->p[2][2] = r;
    p->p[2][3] = g;
    p->p[2][4] = b;
    return p;
}

// Scales v to length 1 in place. An all-zero vector would divide by zero, so callers add 0.001 to
// each channel first.
void Unit(float *v)
{
    const float n = sqrtf(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int c = 0; c < 3; ++c)
        v[c] /= n;
}

ImageRGB16 SmoothReference(const ImageRGB16 &src, const MP_Params &p, bool sky, bool panorama)
{
    const int k0 = (int)(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int step = k0 / (int)p.cpu_loopstep_mulitplier + p.loopstep;
    // k0 is cut down to a multiple of the step: 50 on a step of 4 gives 48. A k0 of 0 still gives
    // k = 1.
    const int k = std::max(1, k0 - k0 % step);
    const float e = (p.p[1][0] * 0.999f + 0.001f) * 2.0f;
    // The offset turns a black target into the grey direction; only the direction counts, not the
    // brightness.
    float u[3] = {p.p[2][2] + 0.001f, p.p[2][3] + 0.001f, p.p[2][4] + 0.001f};
    Unit(u);
    const std::vector<int> plane = Plane(src, p);
    ImageRGB16 out(src.width, src.height, 3);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const BilateralSums s = BilateralAt(src, plane, p, k, step, e, panorama, x, y);
            // The response is judged on the summed window colour, not on the pixel, so one noisy
            // pixel does not decide it. The sum needs no division by the weight here because Unit
            // removes the scale.
            float v[3] = {s.colour[0] + 0.001f, s.colour[1] + 0.001f, s.colour[2] + 0.001f};
            Unit(v);
            const float D = std::fabs(u[0] - v[0]) + std::fabs(u[1] - v[1]) + std::fabs(u[2] - v[2]);
            // Both forms reach 65535 at D = 0 and differ only in rounding. Non-negative unit
            // vectors are at most 1 + sqrt(2), about 2.41, apart, so the index stays positive. The
            // cast to int below truncates it as a table lookup would.
            const float index = sky ? (3.0f - D) * 21845.0f : (1.0f - D * 0.33333f) * 65535.0f;
            const float response = powf((float)(int)index / 65535.0f, 24.0f);
            // lambda is the share of the source kept inside the filter: at 0, f is the weighted
            // window mean, at 1 the pixel itself. The colour response then mixes f with the source
            // a second time.
            const float lambda = s.power / s.weight;
            for (int c = 0; c < 3; ++c) {
                const float c0 = (float)src.at(x, y, c) / 65535.0f;
                const float f = s.colour[c] / 65535.0f * (1.0f - lambda) / s.weight + lambda * c0;
                out.at(x, y, c) = (uint16_t)(((1.0f - response) * c0 + response * f) * 65535.0f);
            }
        }
    return out;
}

// Noisy patches: grey, sky blue, saturated red and black.
ImageRGB16 Patches(int width, int height)
{
    // The offsets below fit 16 bits only while the noisy grey stays within 25000 to 35535; outside
    // that range the casts wrap. The black rows exist in the left half only.
    ImageRGB16 img = NoisyGrey(width, height, 3, 1500);
    const int half = width / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t *px = &img.at(x, y, 0);
            if (x >= half && y < height / 2) {
                px[0] = (uint16_t)(px[0] - 5000);
                px[2] = (uint16_t)(px[2] + 18000);
            } else if (x >= half) {
                px[0] = (uint16_t)(px[0] + 30000);
                px[1] = (uint16_t)(px[1] - 25000);
                px[2] = (uint16_t)(px[2] - 25000);
            } else if (y < 4) {
                px[0] = px[1] = px[2] = 0;
            }
        }
    return img;
}

// Standard deviation of the green channel over columns x0 to x1 - 1 and rows y0 to y1 - 1. The
// rectangle must not be empty, since n divides.
double Spread(const ImageRGB16 &img, int x0, int x1, int y0, int y1)
{
    double sum = 0, sum2 = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double v = img.at(x, y, 1);
            sum += v;
            sum2 += v * v;
            ++n;
        }
    return std::sqrt(sum2 / n - (sum / n) * (sum / n));
}
} // namespace

class ColourSmoothTest : public DenoiseWindowTest
{
};

TEST_F(ColourSmoothTest, PlainWorkersMatchTheReference)
{
    struct Case
    {
        const char *kernel;
        float radius;
        float sharpness;
        float colour[3];
        bool panorama;
        const char *why;
    } cases[] = {
        {kColour, 0.01f, 0.5f, {1.0f, 1.0f, 1.0f}, false, "k 5, every sample"},
        {kSky, 0.01f, 0.5f, {0.39f, 0.5f, 0.74f}, false, "the sky's own response index"},
        {kColour, 0.04f, 1.0f, {0.39f, 0.5f, 0.74f}, false,
         "k 20 on a step of 2: the centre column is left out where the half-width is odd"},
        {kSky, 0.04f, 0.0f, {1.0f, 1.0f, 1.0f}, true, "panorama, step 2: top rows start at row 0 off the grid"},
        {kColour, 0.1f, 0.5f, {0.5f, 0.5f, 0.5f}, true, "k 48 on a step of 4, a window wider than the image"},
    };
    const ImageRGB16 src = Patches(30, 22);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // The mode is global, so each case sets it either way and inherits nothing from the one
        // before. It must be set before the kernel runs.
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const auto record = ColourRecord(c.radius, c.sharpness, c.colour[0], c.colour[1], c.colour[2]);
        const auto completed = Completed(c.kernel, *record, src.width, src.height);
        EXPECT_TRUE(testsupport::ImagesNear(SmoothReference(src, *completed, c.kernel == kSky, c.panorama),
                                            RunKernel(c.kernel, *record, src), 1));
    }
}

TEST_F(ColourSmoothTest, ColourResponseFallsWithTheDistanceOfTheDirections)
{
    const ImageRGB16 src = Patches(8, 8);
    // The image result is dropped: the run is there to fill MP_CurveLut, which the checks read.
    // For example, D = 0.3 gives 0.9 to the power 24, about 0.080.
    RunKernel(kColour, *ColourRecord(0.01f, 0.5f, 1, 1, 1), src);
    auto response = [](float D) { return MP_CurveLut[(int)((1.0f - D * 0.33333f) * 65535.0f)]; };
    EXPECT_FLOAT_EQ(response(0.0f), 1.0f);
    EXPECT_NEAR(response(0.1f), 0.443f, 0.001f);
    EXPECT_NEAR(response(0.3f), 0.080f, 0.001f);
    EXPECT_NEAR(response(0.5f), 0.0126f, 0.0002f);
    EXPECT_LT(response(1.0f), 6e-5f);
}

TEST_F(ColourSmoothTest, AWhiteTargetSmoothsGreyAndKeepsSaturatedColours)
{
    const ImageRGB16 src = Patches(40, 24);
    const ImageRGB16 out = RunKernel(kColour, *ColourRecord(0.01f, 1.0f, 1, 1, 1), src);
    // The rectangle keeps two pixels clear of the black rows, the right-hand patches and the image
    // border, so the spread measures noise and not patch edges.
    EXPECT_LT(Spread(out, 2, 18, 6, 22), Spread(src, 2, 18, 6, 22) * 0.5) << "grey smoothed";
    // Red is more than 1 away from white in D, so its response is below 6e-5: even a smoothing of
    // 10000 steps would move it by less than one. The tolerance of 1 covers truncation.
    for (int y = 14; y < 24; ++y)
        for (int x = 22; x < 40; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out.at(x, y, c), src.at(x, y, c), 1) << "red kept at " << x << "," << y;
}

TEST_F(ColourSmoothTest, OpacityMixesThePlainResultWithTheSource)
{
    const ImageRGB16 src = Patches(20, 14);
    const ImageRGB16 full = RunKernel(kColour, *ColourRecord(0.01f, 1.0f, 1, 1, 1), src);
    const ImageRGB16 half = RunKernel(kColour, *ColourRecord(0.01f, 1.0f, 1, 1, 1, 50.0f), src);
    // Truncation in the full result shifts the expected mean by up to half a step and the half
    // result loses up to one more, hence the tolerance of 2.
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], (src.pixels[i] + full.pixels[i]) / 2.0, 2) << i;
}

} // namespace MP_calcPixelColorSmooth_test
