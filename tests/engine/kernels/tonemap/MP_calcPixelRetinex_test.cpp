// The Retinex kernels: the recursive Gaussian against the properties of a
// normalised symmetric blur, the scale sizes, the stretch window and the
// restoration factors on flat images (where every surround equals the pixel),
// the plain blend path, and the failure path with its progress report.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapRetinex.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace MP_calcPixelRetinex_test
{
using testsupport::ImageRGB16;

namespace
{
// Builds a driver record with a full mask and a plain layer at opacity 100, so that only the three
// arguments shape the result. They are slider values, not kernel values: 0.5 for the scales means
// three of them, and the drivers turn the dynamic into a window width.
MP_Params Record(float scales, float intensity, float dynamic)
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.p[0][0] = scales;
    p.p[1][0] = intensity;
    p.p[2][0] = dynamic;
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        p.p[5][2 * k] = xs[k];
        p.p[5][2 * k + 1] = 1.0f;
    }
    p.p[6][1] = 100.0f;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    return p;
}

class Retinex : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        m_iLuminancePerPixel = MP_UI_GetLuminancePerPixel();
        // An engine-wide setting; the value saved above goes back in TearDown so that other tests
        // are not affected.
        MP_UI_SetLuminancePerPixel(0);
    }
    // Kept blocks and grown tables would serve later tests that count fresh
    // allocations.
    void TearDown() override
    {
        MP_FreeWorkMemory();
        MP_releaseGeometryTables();
        MP_UI_SetLuminancePerPixel(m_iLuminancePerPixel);
    }
    int m_iLuminancePerPixel = 0;
};

// Value of the stretch for an accumulated slot s with dynamic D.
double Stretch(double s, double dynamic)
{
    // The window is centred on 20 and reaches 3 * dynamic to each side, so dynamic must be above
    // 0. With dynamic 1 it runs from 17 to 23: slot 17 gives 0, 20 gives 32767.5 and 23 gives
    // 65535. Whatever lies outside is clamped.
    const double v = (s - (20.0 - 3.0 * dynamic)) * (65535.0 / (6.0 * dynamic));
    return v < 0.0 ? 0.0 : (v > 65535.0 ? 65535.0 : v);
}

TEST(RecursiveGauss, ConstantStaysConstantAndImpulseSumsToOneCentred)
{
    const int length = 301;
    // The two work lines are three floats longer than the line itself; the output is not.
    std::vector<float> forward(length + 3), backward(length + 3), out(length);
    for (float sigma : {0.4f, 2.0f, 2.4f, 5.0f, 12.0f, 20.0f}) {
        SCOPED_TRACE(sigma);
        SRecursiveGaussCoefs c;
        MP_calcRecursiveGaussCoefs(c, sigma);
        std::vector<float> line(length, 1234.5f);
        MP_recursiveGaussLine(line.data(), out.data(), forward.data(), backward.data(), length, c);
        for (float v : out)
            ASSERT_NEAR(v, 1234.5f, 1234.5f * 1e-4f);

        std::vector<float> impulse(length, 0.0f);
        // Index 150 of 0 .. 300 is the exact middle. Even at sigma 20 there are 7.5 sigma to each
        // end, so next to nothing of the blur is cut off.
        impulse[length / 2] = 1.0f;
        MP_recursiveGaussLine(impulse.data(), out.data(), forward.data(), backward.data(), length, c);
        double sum = 0.0, moment = 0.0;
        for (int n = 0; n < length; ++n) {
            sum += out[n];
            moment += (double)n * out[n];
        }
        // The sum is checked from sigma 2 upwards only. The centre check below divides by the sum,
        // so it does not depend on the gain and covers sigma 0.4 too.
        if (sigma >= 2.0f) {
            EXPECT_NEAR(sum, 1.0, 1e-3);
        }
        EXPECT_NEAR(moment / sum, length / 2, 0.05);
        // The blur must fall off from its centre; a flat or shifted output would fail here.
        EXPECT_GT(out[length / 2], out[length / 2 + 3]);
    }
}

TEST(RecursiveGauss, StridedColumnEqualsTheSameLine)
{
    const int length = 57, stride = 5;
    SRecursiveGaussCoefs c;
    MP_calcRecursiveGaussCoefs(c, 6.0f);
    // Only column 2 of the five carries the line. The others hold -7, a value the line never has,
    // so a write to a neighbour shows.
    std::vector<float> line(length), plane((size_t)length * stride, -7.0f), forward(length + 3),
        backward(length + 3), out(length);
    for (int n = 0; n < length; ++n) {
        line[n] = (float)((n * 37) % 11);
        plane[(size_t)n * stride + 2] = line[n];
    }
    MP_recursiveGaussLine(line.data(), out.data(), forward.data(), backward.data(), length, c);
    // The strided form runs in place, input and output being the same column, while the plain form
    // above writes to a separate line. The results must still be equal to the last bit.
    MP_recursiveGaussLineStrided(plane.data() + 2, plane.data() + 2, forward.data(), backward.data(), length,
                                 stride, c);
    for (int n = 0; n < length; ++n) {
        EXPECT_EQ(plane[(size_t)n * stride + 2], out[n]) << n;
        EXPECT_EQ(plane[(size_t)n * stride + 1], -7.0f); // neighbouring columns untouched
    }
}

TEST(RecursiveGauss, LinesSideBySideEqualEachLineAlone)
{
    // 37 columns: two groups of lanes and five single columns; 61 rows: groups
    // and a single row; two scales.
    const int columns = 37, length = 61, stride = 41;
    std::vector<float> plane((size_t)length * stride);
    uint32_t seed = 12345;
    for (float &v : plane) {
        // A simple generator that relies on unsigned wrap-around, so the plane is the same in each
        // run. The shift leaves 24 bits, which a float holds exactly, and the division brings the
        // values into 0 .. 256, with 256 itself excluded.
        seed = seed * 1664525u + 1013904223u;
        v = (float)(seed >> 8) / 65536.0f;
    }
    for (float sigma : {1.5f, 33.0f}) {
        SCOPED_TRACE(sigma);
        SRecursiveGaussCoefs c;
        MP_calcRecursiveGaussCoefs(c, sigma);
        // Both outputs start at -7, so the memcmp over the whole plane also fails if the grouped
        // pass writes into the spare columns.
        std::vector<float> alone(plane.size(), -7.0f), together(plane.size(), -7.0f), forward(length + 3),
            backward(length + 3);
        for (int x = 0; x < columns; ++x)
            MP_recursiveGaussLineStrided(plane.data() + x, alone.data() + x, forward.data(), backward.data(), length,
                                         stride, c);
        MP_recursiveGaussColumns(plane.data(), together.data(), columns, length, stride, c);
        // Compared as bytes, not within a tolerance: grouping the lines must not change the order
        // or the rounding of the float steps.
        EXPECT_EQ(std::memcmp(alone.data(), together.data(), alone.size() * sizeof(float)), 0)
            << "the columns beyond the first 37 stay untouched as well";
        // Rows: 61 rows of 41, one after the other.
        std::vector<float> rowsAlone(plane.size()), rowsTogether(plane.size());
        // The work lines were sized for columns of 61 plus 3, which is more than the rows of 41
        // need. All 41 values of a row take part here, the spare columns included.
        for (int y = 0; y < length; ++y)
            MP_recursiveGaussLine(plane.data() + (size_t)y * stride, rowsAlone.data() + (size_t)y * stride,
                                  forward.data(), backward.data(), stride, c);
        MP_recursiveGaussRows(plane.data(), rowsTogether.data(), length, stride, c);
        EXPECT_EQ(std::memcmp(rowsAlone.data(), rowsTogether.data(), rowsAlone.size() * sizeof(float)), 0);
    }
}

TEST(RetinexScales, CountMaxScaleAndSigmas)
{
    // The counts follow 1 + floor(4 * p0), with p0 held to 0 .. 1: 0.24 gives 0.96, which is cut
    // to 0 and makes one scale, while 0.25 makes two. Values beyond the ends give 5 and 1, and NaN
    // counts as the low end.
    struct
    {
        float p0;
        int count;
    } counts[] = {{0.0f, 1}, {0.24f, 1}, {0.25f, 2}, {0.5f, 3}, {1.0f, 5}, {7.0f, 5}, {-1.0f, 1}, {NAN, 1}};
    for (const auto &c : counts) {
        MP_Params p = Record(c.p0, 1.0f, 0.0f);
        EXPECT_EQ(MP_calcRetinexScaleCount(p), c.count) << c.p0;
    }
    // The largest scale is the longer side divided by 20, cut to an integer and held to 20 .. 250:
    // 399 gives 19 and is raised to 20, 4999 gives 249, and 9000 gives 450 and is lowered to 250.
    // Swapping width and height makes no difference.
    struct
    {
        int w, h, m;
    } maxima[] = {{399, 100, 20}, {100, 399, 20}, {420, 10, 21}, {4000, 3000, 200}, {4999, 3, 249},
                  {5000, 10, 250}, {10, 9000, 250}};
    for (const auto &m : maxima)
        EXPECT_EQ(MP_calcRetinexMaxScale(m.w, m.h), m.m) << m.w << " x " << m.h;

    // Five entries are enough, as the scale count above never exceeds 5.
    float sigmas[5];
    // A single scale gets the smallest sigma, 2, whatever the maximum is.
    MP_calcRetinexSigmas(sigmas, 1, 100);
    EXPECT_FLOAT_EQ(sigmas[0], 2.0f);
    MP_calcRetinexSigmas(sigmas, 5, 100);
    // The sigmas rise with the square of the step, 2 + 50 * (k / 4)^2, where 50 is half of the
    // maximum 100. That gives 2, 5.125, 14.5, 30.125 and 52, so the small scales lie closer
    // together.
    const float expected[5] = {2.0f, 2.0f + 50.0f / 16.0f, 2.0f + 50.0f / 4.0f, 2.0f + 50.0f * 9.0f / 16.0f, 52.0f};
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(sigmas[k], expected[k]) << k;
}

// On a flat image every blurred surround equals the pixel, so the result is
// the restoration formula alone.
TEST_F(Retinex, FlatImagesFollowTheRestorationAndTheWindow)
{
    struct Case
    {
        const char *why;
        bool luminance;
        uint16_t r, g, b;
        float dynamic; // p[2][0]
    } cases[] = {
        {"grey 100 lies below the window 20 +- 3", false, 100, 100, 100, 0.0f},
        {"saturated red above it, green and blue at 0 below", false, 65535, 0, 0, 0.0f},
        {"white inside the window", false, 65535, 65535, 65535, 0.0f},
        {"mixed colour with the widest window", false, 40000, 9000, 300, 1.0f},
        {"luminance: mid grey", true, 30000, 30000, 30000, 0.5f},
        {"luminance: dark values count as 7", true, 0, 3, 7, 1.0f},
        {"luminance: colour", true, 50000, 20000, 5, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const ImageRGB16 src = testsupport::MakeFlatRGB16(23, 17, c.r, c.g, c.b);
        ImageRGB16 result(23, 17, 3, 0xA5A5);
        MP_Params p = Record(1.0f, 1.0f, c.dynamic);
        const double v[3] = {(double)c.r, (double)c.g, (double)c.b};
        // The logarithm of the channel sum, with 1 added per channel so that black gives ln 3 and
        // not minus infinity. All three channels share it.
        const double L = std::log(v[0] + v[1] + v[2] + 3.0);
        double expected[3];
        if (c.luminance) {
            // The scale cores take the finished window width, not the slider, so the mapping is
            // done here: 0 .. 1 becomes 1.25 .. 3.5 for the luminance form.
            const double D = c.dynamic * 2.25 + 1.25;
            const double lum = p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2];
            // The luminance form has one surround for all three channels, taken from the weighted
            // luminance and not from each channel.
            const double A = std::log(lum / 256.0 + 1.0);
            for (int ch = 0; ch < 3; ++ch) {
                // The floor of 8 makes the channel values 0, 3 and 7 count alike, which the dark
                // case in the table is there to show.
                const double hc = std::max(v[ch] + 1.0, 8.0);
                expected[ch] = Stretch((std::log(128.0 * hc) - L) * (std::log(hc) - A), D);
            }
            ASSERT_EQ(MP_calcLumRetinexScales(src.data(), result.data(), 23, 17, 3, (float)D, 5, -1, 0.0f, 1.0f, &p,
                                              nullptr),
                      MP_SUCCESS);
        } else {
            // For the channel form the slider 0 .. 1 becomes 1 .. 2.5.
            const double D = c.dynamic * 1.5 + 1.0;
            for (int ch = 0; ch < 3; ++ch)
                expected[ch] = Stretch((std::log(128.0 * (v[ch] + 1.0)) - L) *
                                           (std::log(v[ch] + 1.0) - std::log(v[ch] / 256.0 + 1.0)),
                                       D);
            ASSERT_EQ(MP_calcRetinexScales(src.data(), result.data(), 23, 17, 3, (float)D, 5, -1, 0.0f, 1.0f),
                      MP_SUCCESS);
        }
        for (int ch = 0; ch < 3; ++ch) {
            // At dynamic 1 one unit of the slot is 10922.5 levels, so 12 levels allow for an error
            // of only about 0.001 before the stretch. The first and the last pixel are checked
            // because the blur meets the image border there.
            EXPECT_NEAR(result.at(0, 0, ch), expected[ch], 12.0) << "channel " << ch;
            EXPECT_NEAR(result.at(22, 16, ch), expected[ch], 12.0) << "channel " << ch;
        }
    }
    // The window ends are exact: at or below 17 gives 0, at or above 23 65535.
    const ImageRGB16 red = testsupport::MakeFlatRGB16(9, 9, 65535, 0, 0);
    ImageRGB16 out(9, 9, 3);
    // Red reaches a slot of about 26.9, well above 23. Green and blue have the value 0, so their
    // second factor is ln 1 - ln 1 = 0, and the slot 0 lies far below 17.
    ASSERT_EQ(MP_calcRetinexScales(red.data(), out.data(), 9, 9, 3, 1.0f, 1, -1, 0.0f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(out.at(4, 4, 0), 65535);
    EXPECT_EQ(out.at(4, 4, 1), 0);
    EXPECT_EQ(out.at(4, 4, 2), 0);
}

TEST_F(Retinex, NoMaskGivesTheSourceAndAFullMaskTheResult)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(40, 31, 7);
    ImageRGB16 result(40, 31, 3);
    // These arguments must match the records used below: three scales are what the slider 0.5
    // gives, and 1.0 is the window width for dynamic 0. Otherwise the comparison at the end would
    // be between two different settings.
    ASSERT_EQ(MP_calcRetinexScales(src.data(), result.data(), 40, 31, 3, 1.0f, 3, -1, 0.0f, 1.0f), MP_SUCCESS);
    for (bool luminance : {false, true}) {
        SCOPED_TRACE(luminance ? "luminance" : "channels");
        // The record is taken by value, so whatever the driver writes into it does not reach the
        // next run. The fill of 0xA5A5 exposes pixels the driver leaves unwritten.
        auto run = [&](MP_Params p) {
            ImageRGB16 dst(40, 31, 3, 0xA5A5);
            EXPECT_EQ((luminance ? MP_calcPixelLumRetinex : MP_calcPixelRetinex)(
                          40, 31, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &p),
                      MP_SUCCESS);
            return dst;
        };
        EXPECT_EQ(run(Record(0.5f, 0.0f, 0.0f)).pixels, src.pixels) << "intensity 0";
        MP_Params flat = Record(0.5f, 1.0f, 0.0f);
        for (int k = 0; k < 6; ++k)
            flat.p[5][2 * k + 1] = 0.0f;
        EXPECT_EQ(run(flat).pixels, src.pixels) << "mask spline at 0";
    }
    // With the mask and the intensity at 1, the blend must hand the Retinex image through bit for
    // bit, without rounding.
    MP_Params full = Record(0.5f, 1.0f, 0.0f);
    ImageRGB16 dst(40, 31, 3);
    ASSERT_EQ(MP_calcPixelRetinex(40, 31, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &full),
              MP_SUCCESS);
    EXPECT_EQ(dst.pixels, result.pixels) << "mask 1, intensity 1: the Retinex image itself";
}

// Every work-memory request refused in turn: the result image, then the
// scale core's planes and line buffers. Each refusal is a failure with the
// destination untouched, and the end of the progress slice is still reported.
TEST_F(Retinex, RefusedMemoryFailsUntouchedAndReportsTheSliceEnd)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(20, 14, 3);
    for (bool luminance : {false, true}) {
        int failures = 0;
        // The loop has no upper limit: it grants one more request each round and ends at the first
        // run that succeeds. The number of failures is therefore the number of blocks the driver
        // asks for.
        for (int allowed = 0;; ++allowed) {
            SCOPED_TRACE(allowed);
            MP_FreeWorkMemory(); // every block is asked for afresh
            MP_Params p = Record(0.5f, 1.0f, 0.0f);
            ImageRGB16 dst(20, 14, 3, 0xA5A5);
            // A new recorder for each round, so that the last value it holds belongs to this run.
            testsupport::ProgressRecorder progress;
            MP_SetProgressMapping(3, 0.25f, 0.5f);
            int rc;
            {
                const testalloc::FailNothrowArrays fail(allowed);
                rc = (luminance ? MP_calcPixelLumRetinex : MP_calcPixelRetinex)(
                    20, 14, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &p);
            }
            // This has to stop the test, because back() on an empty vector is undefined.
            ASSERT_FALSE(progress.progressValues().empty());
            // The end of the slice is 0.25 + 0.5. It is checked before the result code, so it has
            // to hold for failed runs and for the successful one alike.
            EXPECT_FLOAT_EQ(progress.progressValues().back(), 0.75f);
            if (rc == MP_SUCCESS)
                break;
            ++failures;
            EXPECT_EQ(rc, MP_OUTOFMEMORY);
            EXPECT_EQ(dst.pixels, ImageRGB16(20, 14, 3, 0xA5A5).pixels);
        }
        // The driver's own buffers and the core's three.
        EXPECT_GE(failures, luminance ? 5 : 4);
    }
}
} // namespace

namespace
{
// Folds each value in as two bytes, the low one first, so the sum does not depend on the byte
// order of the machine. The multiplication wraps at 64 bits, and the order of the values matters.
// The pinned sums below hold only for this start value and this multiplier.
uint64_t Fnv1a(const std::vector<uint16_t> &values)
{
    uint64_t h = 1469598103934665603ull;
    for (uint16_t v : values) {
        h = (h ^ (v & 0xFF)) * 1099511628211ull;
        h = (h ^ (v >> 8)) * 1099511628211ull;
    }
    return h;
}
} // namespace

// The scale cores' bytes on a noise picture, pinned: the buffer layout and
// the order of the passes are free to change for speed, the float steps of
// every pixel are not.
TEST_F(Retinex, ScaleCoresArePinnedOnNoise)
{
    struct Case
    {
        bool luminance;
        int scales;
        // The window width as the cores take it, not the slider: 1.75 corresponds to slider 0.5 in
        // the channel form, 3.5 to slider 1 in the luminance form.
        float dynamic;
        uint64_t checksum;
    } cases[] = {
        {false, 1, 1.0f, 799445344974078592ull},
        {false, 5, 1.75f, 8587307794869391366ull},
        {true, 3, 2.0f, 4358704435662518793ull},
        {true, 5, 3.5f, 11701652410406122508ull},
    };
    // The C library picks its logarithm by processor; these sums were taken
    // with the variant for processors with fused multiply-add.
    if (!__builtin_cpu_supports("fma"))
        GTEST_SKIP() << "checksums of the fused multiply-add logarithm";
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(97, 61, 11);
    for (const Case &c : cases) {
        ImageRGB16 result(97, 61, 3);
        // Only the luminance core receives this record; the scale count and the window width come
        // from the table, not from its sliders.
        MP_Params p = Record(1.0f, 1.0f, 0.0f);
        ASSERT_EQ(c.luminance ? MP_calcLumRetinexScales(src.data(), result.data(), 97, 61, 3, c.dynamic, c.scales, -1,
                                                        0.0f, 1.0f, &p, nullptr)
                              : MP_calcRetinexScales(src.data(), result.data(), 97, 61, 3, c.dynamic, c.scales, -1,
                                                     0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(Fnv1a(result.pixels), c.checksum) << (c.luminance ? "luminance, " : "channels, ") << c.scales;
    }
}

} // namespace MP_calcPixelRetinex_test
