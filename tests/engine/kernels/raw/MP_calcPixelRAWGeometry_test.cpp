// RAW geometry correction: the neutral mapping, a slow reference of the full
// mapping, the lens switch, black outside and for non-finite positions, the
// auto-fit and the band limit.
#include "engine/kernels/raw/RawFrame.h"
#include "engine/kernels/raw/RawGeometry.h"
#include "engine/kernels/raw/RawKernels.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>

namespace MP_calcPixelRAWGeometry_test
{
namespace
{
using testsupport::ImageRGB16;

// Checks the geometry correction by working out, for an output pixel, which source position it
// should show, sampling the source there and comparing. Neutral builds a record whose mapping is
// nearly the identity, the tests change single slots, and Apply runs the kernel on a copy.
// ReferencePosition repeats the mapping in double precision and reports whether the position lies
// inside the source; pixels outside are expected black. The last test leaves images aside and
// counts the jobs of the band scheduler, for which it changes the engine's thread count and
// restores it.
std::unique_ptr<MP_Params> Neutral()
{
    auto p = std::make_unique<MP_Params>();
    *p = MP_Params{};
    // Most settings are read as their distance from 0.5, so 0.5 switches them off; in row 7 it
    // puts the centre at half the width and height. The zoom and auto-fit slots have their neutral
    // value at 0 instead.
    for (int row = 0; row < 10; ++row)
        for (int slot = 0; slot < 4; ++slot)
            p->p[row][slot] = 0.5f;
    p->p[4][0] = 0.0f; // zoom setting - 0.5
    p->p[8][0] = 0.0f; // no auto-fit
    return p;
}

ImageRGB16 Apply(const ImageRGB16 &src, MP_Params &p)
{
    ImageRGB16 in = src;
    ImageRGB16 out(src.width, src.height, 3, 7);
    EXPECT_EQ(MP_calcPixelRAWGeometry(src.width, src.height, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

// The flat sources used with this count hold 1000, 2000 and 3000, so a black pixel in the result
// must come from a position outside the source.
int BlackPixels(const ImageRGB16 &img)
{
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            n += img.at(x, y, 0) == 0 && img.at(x, y, 1) == 0 && img.at(x, y, 2) == 0;
    return n;
}

// The nine steps in double precision, straight from the settings.
bool ReferencePosition(const MP_Params &prm, int width, int height, double x, double y, double z, double &xs,
                       double &ys)
{
    // The mapping runs backwards, from output pixel (x, y) to source position (xs, ys). z is the
    // final zoom, with 1 as neutral.
    const auto &p = prm.p;
    const double W = width, H = height, m = std::min(W, H);
    const double cx = W * p[7][0], cy = H * p[7][1];
    double x1 = x, y1 = y;
    // The exact comparison matters because the formula does not fade out near 0.5: as k goes to 0,
    // u goes to 10 and q stays different from 1 away from the centre.
    if (p[0][0] != 0.5f) {
        const double k = 2 * std::fabs(p[0][0] - 0.5);
        const double u = 10 - 9.5 * std::pow(k, 1.0 / 8);
        double v = 1 / (1 + 0.4 * std::pow(k, 4));
        if (p[0][0] > 0.5f)
            v = 1 / v;
        const double n = std::sqrt(std::pow((x - cx) / m, 2) + std::pow((y - cy) / m, 2) + u * u);
        // Above 0.5 the factor u / n shrinks with distance, below 0.5 n / u grows with it. The
        // distance is measured from (cx, cy), but the scaling is about the middle of the image.
        const double q = p[0][0] > 0.5f ? u / n * v : n / u * v;
        x1 = (x - W / 2) * q + W / 2;
        y1 = (y - H / 2) * q + H / 2;
    }
    // A neutral setting gives log(1) = 0 and no shift. A negative argument gives NaN, which
    // carries through to the range test at the end. The second logarithm works on positions the
    // first has already moved, so their order counts.
    const double mu = std::log(1 + (p[1][0] - 0.5) * (y1 - cy) / H);
    const double x2 = x1 - (x1 - cx) * mu, y2 = y1 - (y1 - cy) * mu;
    const double nu = std::log(1 + (p[2][0] - 0.5) * (x2 - cx) / W);
    const double x3 = x2 - (x2 - cx) * nu, y3 = y2 - (y2 - cy) * nu;
    // Neutral is three quarters of a turn, which the swapped sine and cosine below cancel, giving
    // back x3 and y3 apart from scale. A setting of 0.7 adds a turn of 8 degrees; the ends of the
    // range give 20.
    const double c = (0.75 - (p[3][0] - 0.5) / 9) * 2 * M_PI;
    const double rho = std::hypot(x3 - cx, y3 - cy) * 0.9995 / z;
    const double th = std::atan2(y3 - cy, x3 - cx) + c;
    const double x4 = cx - rho * std::sin(th), y4 = cy + rho * std::cos(th);
    const double th_ = (1 - p[9][0] - 0.5) * 2, tv = (1 - p[9][1] - 0.5) * 2;
    double x5 = x4, y5 = y4, x6, y6, s;
    // The row is a blend of a perspective curve and the plain value, and both leave rows 0 and H
    // in place. The columns are then squeezed by s on each side, up to a quarter of the width at
    // full strength.
    if (th_ < 0) {
        y5 = (2 / (2 - y4 / H) - 1) * -th_ * H + (1 + th_) * y4;
        s = (1 - y5 / H) * W * 0.25 * -th_;
        x5 = s + (W - 2 * s) * x4 / W;
    } else if (th_ > 0) {
        y5 = (1 - (2 / (1 + y4 / H) - 1)) * th_ * H + (1 - th_) * y4;
        s = W * 0.25 * th_ * y5 / H;
        x5 = s + (W - 2 * s) * x4 / W;
    }
    x6 = x5;
    y6 = y5;
    // The same pair of formulas with the axes exchanged, working on the result of the first
    // keystone.
    if (tv < 0) {
        x6 = (2 / (2 - x5 / W) - 1) * -tv * W + (1 + tv) * x5;
        s = (1 - x6 / W) * H * 0.25 * -tv;
        y6 = s + (H - 2 * s) * y5 / H;
    } else if (tv > 0) {
        x6 = (1 - (2 / (1 + x5 / W) - 1)) * tv * W + (1 - tv) * x5;
        s = H * 0.25 * tv * x6 / W;
        y6 = s + (H - 2 * s) * y5 / H;
    }
    const double ev = (1 - p[9][2] - 0.5) * 2, eh = (1 - p[9][3] - 0.5) * 2;
    // The sign picks the edge that stays put. Setting 0.8 gives ev = -0.6, so row 0 reads from 0.3
    // H while row H stays; a positive value holds row 0 instead.
    const double y7 = ev < 0 ? H - (1 + ev / 2) * (H - y6) : ev > 0 ? y6 * (1 - ev / 2) : y6;
    const double x7 = eh < 0 ? W - (1 + eh / 2) * (W - x6) : eh > 0 ? x6 * (1 - eh / 2) : x6;
    const double a = (p[5][0] - 0.5) * 0.4;
    // The aspect change divides one axis and multiplies the other by the same factor: setting 0.6
    // gives a = 0.04. The shift is added last, 4 % of the side for 0.6.
    xs = (x7 - cx) / (1 + a) + cx - W * (p[6][0] - 0.5) * 0.4;
    ys = (y7 - cy) * (1 + a) + cy - H * (p[6][1] - 0.5) * 0.4;
    // Every comparison with NaN is false, so positions that are not numbers count as outside, as
    // do the far edges W - 1 and H - 1 themselves.
    return xs >= 0 && ys >= 0 && xs < W - 1 && ys < H - 1;
}

class RAWGeometry : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

TEST_F(RAWGeometry, NeutralSettingsZoomSlightlyAboutTheCentreWithoutABlackBorder)
{
    auto p = Neutral();
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(64, 48, 1000, 2000, 3000);
    EXPECT_EQ(BlackPixels(Apply(flat, *p)), 0);

    // Against the sampler at the scaled position: the identity times 0.9995.
    const ImageRGB16 src = testsupport::MakeRampRGB16(64, 48);
    const ImageRGB16 out = Apply(src, *p);
    for (int y = 0; y < 48; y += 5)
        for (int x = 0; x < 64; x += 3) {
            float c[3];
            // The sampler's values are fractions of full scale, hence the factor 65535 in the
            // comparison.
            MP_tex2D16intBilinear(32.0f + (x - 32) * 0.9995f, 24.0f + (y - 24) * 0.9995f, 64, 48, src.data(), c);
            for (int i = 0; i < 3; ++i)
                ASSERT_NEAR(out.at(x, y, i), (int)(c[i] * 65535.0f), 2) << x << "," << y << " channel " << i;
        }
}

TEST_F(RAWGeometry, AllCorrectionsMatchTheReferenceMapping)
{
    const ImageRGB16 src = testsupport::MakeRampRGB16(72, 40);
    struct Setting
    {
        int row, slot;
        float value;
    };
    // Between them the three sets give both keystones and both edge stretches a positive and a
    // negative value, and the lens a setting on either side of 0.5, so both branches of each are
    // compared.
    const Setting cases[][6] = {
        {{0, 0, 0.8f}, {3, 0, 0.7f}, {9, 0, 0.3f}, {9, 1, 0.6f}, {5, 0, 0.6f}, {6, 1, 0.45f}},
        {{0, 0, 0.2f}, {1, 0, 0.7f}, {2, 0, 0.35f}, {9, 0, 0.8f}, {9, 2, 0.2f}, {9, 3, 0.7f}},
        {{4, 0, 0.2f}, {9, 1, 0.1f}, {9, 2, 0.8f}, {9, 3, 0.4f}, {6, 0, 0.6f}, {7, 0, 0.4f}},
    };
    for (const auto &settings : cases) {
        auto p = Neutral();
        for (const Setting &s : settings)
            p->p[s.row][s.slot] = s.value;
        const ImageRGB16 out = Apply(src, *p);
        int compared = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 72; ++x) {
                double xs, ys;
                const bool inside = ReferencePosition(*p, 72, 40, x, y, p->p[4][0] + 1.0, xs, ys);
                // Positions within a hair of an edge may fall either way in
                // single precision.
                if (std::fabs(xs) < 1e-2 || std::fabs(ys) < 1e-2 || std::fabs(xs - 71) < 1e-2 ||
                    std::fabs(ys - 39) < 1e-2)
                    continue;
                // Stays zero for a position outside, so the comparison below then demands black.
                float c[3] = {0, 0, 0};
                if (inside)
                    MP_tex2D16intBilinear((float)xs, (float)ys, 72, 40, src.data(), c);
                for (int i = 0; i < 3; ++i)
                    ASSERT_NEAR(out.at(x, y, i), (int)(c[i] * 65535.0f), 48)
                        << x << "," << y << " channel " << i << " reference " << xs << "," << ys;
                ++compared;
            }
        // Guards against the edge exclusion above skipping so much that the test proves little:
        // more than 2592 of the 2880 pixels must be compared.
        EXPECT_GT(compared, 72 * 40 * 9 / 10);
    }
}

TEST_F(RAWGeometry, OnlyAnExactlyNeutralLensSkipsTheLensStep)
{
    const ImageRGB16 src = testsupport::MakeRampRGB16(64, 48);
    auto p = Neutral();
    const ImageRGB16 neutral = Apply(src, *p);
    // The smallest step above 0.5 still gives u of about 8.7 because of the eighth root, which
    // moves the corners by more than a tenth of a pixel.
    p->p[0][0] = std::nextafter(0.5f, 1.0f);
    EXPECT_NE(Apply(src, *p).pixels, neutral.pixels);
}

TEST_F(RAWGeometry, PositionsOnTheFarEdgeOrNotFiniteAreBlack)
{
    // The centre pixel of a 2 x 2 image maps onto itself: (1, 1) = (W - 1, H - 1).
    auto p = Neutral();
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(2, 2, 1000, 2000, 3000);
    const ImageRGB16 small = Apply(flat, *p);
    EXPECT_EQ(small.at(1, 1, 0) + small.at(1, 1, 1) + small.at(1, 1, 2), 0);
    // Pixel (0, 0) maps to 0.0005 on both axes, just inside.
    EXPECT_NE(small.at(0, 0, 1), 0);

    const ImageRGB16 src = testsupport::MakeFlatRGB16(16, 12, 1000, 2000, 3000);
    auto logOfNegative = Neutral();
    logOfNegative->p[1][0] = 0.0f;
    // With H = 12 the centre lies at row -60, so the argument is -1.5 at row 0 and falls further
    // below it.
    logOfNegative->p[7][1] = -5.0f; // 1 - 0.5 * (y - cy) / H < 0 on every row
    EXPECT_EQ(BlackPixels(Apply(src, *logOfNegative)), 16 * 12);
    auto zeroZoom = Neutral();
    zeroZoom->p[4][0] = -1.0f; // zoom 0: an infinite radius, 0 / 0 at the centre
    EXPECT_EQ(BlackPixels(Apply(src, *zeroZoom)), 16 * 12);
    auto keystone = Neutral();
    keystone->p[9][0] = 1.0f; // horizontal keystone -1
    keystone->p[7][1] = 2.0f; // centre row 2 H: 2 / (2 - y4 / H) divides by zero there
    keystone->p[4][0] = 1e30f; // every position collapses onto the centre
    EXPECT_EQ(BlackPixels(Apply(src, *keystone)), 16 * 12);
}

TEST_F(RAWGeometry, AutoFitFindsTheNeutralZoomAndAddsTheZoomSetting)
{
    auto p = Neutral();
    const float fit = MP_rawFitZoom(MP_rawGeometryFromParams(*p, 64, 48));
    // At zoom 0.9995 the built-in factor 0.9995 cancels and the last column lands exactly on W -
    // 1, which counts as outside. The fit must therefore be slightly larger.
    EXPECT_GT(fit, 0.9995f);
    EXPECT_LT(fit, 0.99952f);

    const ImageRGB16 flat = testsupport::MakeFlatRGB16(64, 48, 1000, 2000, 3000);
    p->p[8][0] = 1.0f;
    EXPECT_EQ(BlackPixels(Apply(flat, *p)), 0);

    const ImageRGB16 src = testsupport::MakeRampRGB16(64, 48);
    p->p[4][0] = 0.1f;
    const ImageRGB16 fitted = Apply(src, *p);
    auto fixed = Neutral();
    // With a fit near 0.9995 this is a plain zoom setting of about 0.0995. The images are compared
    // exactly, so the fit has to be added before 1 is taken off.
    fixed->p[4][0] = (0.1f + fit) - 1.0f; // exact: the final zoom is this plus 1
    EXPECT_EQ(fitted.pixels, Apply(src, *fixed).pixels);
}

TEST_F(RAWGeometry, ManyThreadsStartAtMost64BandsPerChunk)
{
    // The engine allows 64 threads; the limit matters for any band multiplier above 1.
    EXPECT_EQ(MP_rawBandsPerChunk(100, MP_RAW_MAX_BANDS), 64);
    EXPECT_EQ(MP_rawBandsPerChunk(100, 0), 100 * MP_BandMultiplier);

    // Static storage lets the lambda without captures reach the counters. They outlive the test
    // body, so they are reset before the run.
    static std::atomic<int> jobs{0};
    static std::atomic<int> widest{0};
    const int threads = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount(64);
    jobs = 0;
    widest = 0;
    MP_Job job;
    // 64 threads x 64 rows x 2: two chunks of 64 bands each.
    MP_runRawChunks(
        [](MP_Job j) {
            ++jobs;
            int w = widest.load();
            // Jobs may run at the same time, so the maximum is raised by compare and exchange. A
            // failed exchange reloads w, and the loop ends once the stored value is large enough.
            while (j.band + 1 > w && !widest.compare_exchange_weak(w, j.band + 1)) {
            }
        },
        job, 64 * 64 * 2, MP_RAW_MAX_BANDS, nullptr);
    MP_UI_SetThreadCount(threads);
    EXPECT_EQ(widest.load(), 64);
    EXPECT_EQ(jobs.load(), 2 * 64);
}
} // namespace

} // namespace MP_calcPixelRAWGeometry_test
