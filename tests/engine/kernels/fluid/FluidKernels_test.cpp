// The fluid operators: the flow field of a flat image, the glow of Kirlian
// around an edge (its direction, the "Original" gain, thread-count
// independence of the deposits), the streamline averages of the soft and
// fluid variants, the flames of Fire (wind, small images, geometry, the
// brightest glow), the smoke's flat image and swirl variation, Fire's and
// Smoke's sums at any thread count and cell layout, their geometry handling,
// and failed allocations anywhere (the nested operators' included) leaving
// the destination untouched.
#include "engine/kernels/fluid/FluidKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/fluid/FlowField.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using testsupport::ImageRGB16;

namespace
{
class FluidKernels : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

// A record as the pipeline hands it: row half-widths for the field rows.
std::unique_ptr<MP_Params> baseRecord()
{
    auto p = testsupport::KernelTestRecord();
    MP_calcKernelWidths(25, p.get());
    return p;
}

std::unique_ptr<MP_Params> kirlianDefaults()
{
    auto p = baseRecord();
    const float sliders[7] = {0.40f, 0.50f, 0.35f, 1.0f, 1.0f, 0.5f, 0.0f};
    for (int k = 0; k < 7; ++k)
        p->p[k][0] = sliders[k];
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 1.0f;
    p->p[8][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> streamlineDefaults(bool fluid)
{
    auto p = baseRecord();
    p->p[0][0] = fluid ? 0.35f : 0.40f;
    p->p[1][0] = fluid ? 0.748f : 0.495f;
    p->p[2][0] = fluid ? 0.95f : 0.25f;
    p->p[3][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> fireDefaults()
{
    auto p = baseRecord();
    const float sliders[7] = {0.25f, 0.50f, 0.40f, 0.50f, 0.50f, 0.50f, 0.0f};
    for (int k = 0; k < 7; ++k)
        p->p[k][0] = sliders[k];
    p->p[7][2] = 0.7f;
    p->p[7][3] = 0.22f;
    p->p[7][4] = 0.05f;
    p->p[8][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> smokeDefaults()
{
    auto p = baseRecord();
    const float sliders[7] = {0.25f, 0.50f, 0.75f, 0.50f, 0.40f, 0.70f, 0.0f};
    for (int k = 0; k < 7; ++k)
        p->p[k][0] = sliders[k];
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 0.1f;
    p->p[8][1] = 100.0f;
    return p;
}

// A dark image with one bright dot of radius 2 around (cx, cy).
ImageRGB16 dotImage(int width, int height, int cx, int cy)
{
    ImageRGB16 image = testsupport::MakeFlatRGB16(width, height, 8000, 8000, 8000);
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = 60000;
    return image;
}

// Dark left, bright right of column `edge`.
ImageRGB16 edgeImage(int width, int height, int edge)
{
    ImageRGB16 image(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = x < edge ? 12000 : 52000;
    return image;
}

// Horizontal stripes four rows high.
ImageRGB16 stripeImage(int width, int height)
{
    ImageRGB16 image(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = (uint16_t)((y / 4) % 2 ? 50000 : 9000 + 300 * c);
    return image;
}

ImageRGB16 run(testsupport::KernelDriver driver, const ImageRGB16 &source, const MP_Params &record)
{
    return testsupport::ApplyKernel(driver, source, record);
}

int maxDifference(const ImageRGB16 &a, const ImageRGB16 &b)
{
    int worst = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        worst = std::max(worst, std::abs((int)a.pixels[i] - (int)b.pixels[i]));
    return worst;
}

// The image composited over itself by the record's layer method and opacity.
ImageRGB16 underLayerMethod(const ImageRGB16 &image, const MP_Params &params, int comboRow)
{
    MP_FrameBlock block;
    MP_OpReadCombo(block, params, comboRow);
    ImageRGB16 expected(image.width, image.height, 3);
    for (size_t i = 0; i < image.pixels.size(); i += 3) {
        float base[3];
        MP_OpReadExact(image.data() + i, base);
        MP_OpBlendEffect(base, base, 1.0f, block, expected.data() + i);
    }
    return expected;
}

// Sum of the first channel over columns [x0, x1).
double columnSum(const ImageRGB16 &image, int x0, int x1)
{
    double sum = 0.0;
    for (int y = 0; y < image.height; ++y)
        for (int x = x0; x < x1; ++x)
            sum += image.at(x, y, 0);
    return sum;
}
} // namespace

TEST_F(FluidKernels, FlatImageGivesAFieldWithoutFlow)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(40, 30, 32768, 32768, 32768);
    auto params = baseRecord();
    std::vector<float> plane(40 * 30);
    ImageRGB16 field(40, 30, 3);
    // Without the field blur, whose fixed-point scale lowers a constant by a
    // few steps per pass.
    ASSERT_EQ(MP_FluidBuildField(flat.data(), 40, 30, MP_FluidFieldRows(*params), 0, plane.data(), field.data(),
                                 *params),
              MP_SUCCESS);
    for (uint16_t v : field.pixels)
        ASSERT_NEAR(v, 32767, 1);
}

// The pipeline's half-widths follow the kernel's margin, which can reach past
// the field's radius: the window then stops at the radius, where the slope
// weights end, whatever the block's memory held beyond it.
TEST_F(FluidKernels, HalfWidthsBeyondTheFieldRadiusStopAtIt)
{
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(40, 30, 11u);
    auto fitting = baseRecord();
    const int rows = MP_FluidFieldRows(*fitting);
    MP_calcKernelWidths(rows, fitting.get());
    auto wide = baseRecord();
    MP_calcKernelWidths(rows * 3, wide.get());
    for (int dy = -rows; dy <= rows; ++dy) {
        int16_t &w = fitting->lx[MP_MAX_KERNEL_HEIGHT + dy];
        w = (int16_t)rows;
        wide->lx[MP_MAX_KERNEL_HEIGHT + dy] = (int16_t)(rows * 3);
    }
    std::vector<float> plane(40 * 30);
    ImageRGB16 expected(40, 30, 3), field(40, 30, 3);
    ASSERT_EQ(MP_FluidBuildField(noise.data(), 40, 30, rows, 0, plane.data(), expected.data(), *fitting), MP_SUCCESS);
    ASSERT_EQ(MP_FluidBuildField(noise.data(), 40, 30, rows, 0, plane.data(), field.data(), *wide), MP_SUCCESS);
    EXPECT_EQ(field.pixels, expected.pixels);
}

TEST_F(FluidKernels, FlatImageIsKeptByAllThree)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(37, 29, 30000, 31000, 32000);
    // No pixel starts a particle, so Kirlian gives the smoothed image: on a
    // flat image the image itself, up to the blur's rounding steps.
    EXPECT_LE(maxDifference(run(MP_calcPixelKirlian, flat, *kirlianDefaults()), flat), 4);
    EXPECT_LE(maxDifference(run(MP_calcPixelSoftKirlian, flat, *streamlineDefaults(false)), flat), 1);
    EXPECT_LE(maxDifference(run(MP_calcPixelFluidKirlian, flat, *streamlineDefaults(true)), flat), 1);
}

// With "Original" 0 only the glow is left. The field moves only near the edge
// (the slope window of 25 pixels over the smoothed image, whose radius is 50
// pixels), and all trails run one way along the slope: toward the bright
// side at Basis 1, toward the dark side at Basis 0. Far upstream of the edge
// no trail passes: black.
TEST_F(FluidKernels, KirlianGlowRunsDownstreamOfTheEdgeByBasis)
{
    const ImageRGB16 edge = edgeImage(256, 40, 128);
    auto params = kirlianDefaults();
    params->p[0][0] = 0.0f;
    const ImageRGB16 withImage = run(MP_calcPixelKirlian, edge, *params);
    params->p[3][0] = 0.0f;
    for (int basis = 0; basis < 2; ++basis) {
        params->p[4][0] = (float)basis;
        const ImageRGB16 glow = run(MP_calcPixelKirlian, edge, *params);
        const int upstreamBegin = basis == 1 ? 0 : 216, upstreamEnd = basis == 1 ? 40 : 256;
        const int downstreamBegin = basis == 1 ? 216 : 0, downstreamEnd = basis == 1 ? 256 : 40;
        EXPECT_EQ(columnSum(glow, upstreamBegin, upstreamEnd), 0.0) << basis;
        EXPECT_GT(columnSum(glow, downstreamBegin, downstreamEnd), 0.0) << basis;
        if (basis == 1) {
            for (size_t i = 0; i < glow.pixels.size(); ++i)
                ASSERT_LE(glow.pixels[i], withImage.pixels[i] + 1) << i;
        }
    }
}

// The fast walk (straight trails without per-step bounds tests, unrolled)
// against the per-step-tested one, on a bright disc whose trails run out
// through every edge of the image, and on trails that end inside.
TEST_F(FluidKernels, FastAndTestedWalksLeaveTheSameGlow)
{
    ImageRGB16 disc(97, 61, 3);
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 97; ++x)
            for (int c = 0; c < 3; ++c)
                disc.at(x, y, c) = (x - 48) * (x - 48) + (y - 30) * (y - 30) < 225 ? 60000 : 8000;
    for (float length : {1.0f, 0.0f}) {
        auto params = kirlianDefaults();
        params->p[1][0] = length;
        params->p[3][0] = 0.0f;
        MP_FluidFastWalk = false;
        const ImageRGB16 tested = run(MP_calcPixelKirlian, disc, *params);
        MP_FluidFastWalk = true;
        const ImageRGB16 fast = run(MP_calcPixelKirlian, disc, *params);
        EXPECT_EQ(tested.pixels, fast.pixels) << length;
        // Trails reach every border.
        EXPECT_GT(columnSum(fast, 0, 1) * columnSum(fast, 96, 97), 0.0) << length;
        double top = 0.0, bottom = 0.0;
        for (int x = 0; x < 97; ++x) {
            top += fast.at(x, 0, 0);
            bottom += fast.at(x, 60, 0);
        }
        EXPECT_GT(top * bottom, 0.0) << length;
    }
}

TEST_F(FluidKernels, KirlianDepositsDoNotDependOnTheThreadCount)
{
    const ImageRGB16 edge = edgeImage(61, 47, 30);
    auto params = kirlianDefaults();
    params->p[5][0] = 0.9f; // bent, crossing trails
    params->p[6][0] = 0.6f;
    const int threads = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount(1);
    const ImageRGB16 one = run(MP_calcPixelKirlian, edge, *params);
    MP_UI_SetThreadCount(7);
    const ImageRGB16 seven = run(MP_calcPixelKirlian, edge, *params);
    MP_UI_SetThreadCount(threads);
    EXPECT_EQ(one.pixels, seven.pixels);
    EXPECT_NE(one.pixels, run(MP_calcPixelKirlian, edge, *kirlianDefaults()).pixels);
}

TEST_F(FluidKernels, SoftKirlianWithoutCohesionReturnsTheSourceUnderTheLayerMethod)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(41, 33, 7);
    struct Case
    {
        int method;
        float opacity;
    };
    for (const Case &c : {Case{0, 100.0f}, Case{0, 40.0f}, Case{3, 100.0f}, Case{5, 70.0f}}) {
        auto params = streamlineDefaults(false);
        params->p[2][0] = 0.5f;
        params->p[3][0] = (float)c.method;
        params->p[3][1] = c.opacity;
        const ImageRGB16 expected = underLayerMethod(source, *params, 3);
        EXPECT_LE(maxDifference(run(MP_calcPixelSoftKirlian, source, *params), expected), 1) << c.method;
    }
    // The fluid variant still rises through its upward pull.
    auto fluid = streamlineDefaults(true);
    fluid->p[2][0] = 0.5f;
    const ImageRGB16 stripes = stripeImage(41, 33);
    EXPECT_GT(maxDifference(run(MP_calcPixelFluidKirlian, stripes, *fluid), stripes), 10000);
}

TEST_F(FluidKernels, StreamlinesAverageAlongTheField)
{
    const ImageRGB16 edge = edgeImage(64, 40, 32);
    for (bool fluid : {false, true}) {
        auto params = streamlineDefaults(fluid);
        params->p[2][0] = 1.0f;
        const ImageRGB16 out = run(fluid ? MP_calcPixelFluidKirlian : MP_calcPixelSoftKirlian, edge, *params);
        // Next to the edge the streamlines cross it and mix both sides.
        bool mixed = false;
        for (int y = 0; y < 40; ++y)
            for (int x = 28; x < 36; ++x)
                mixed = mixed || (out.at(x, y, 0) > 13000 && out.at(x, y, 0) < 51000);
        EXPECT_TRUE(mixed) << fluid;
    }
}

TEST_F(FluidKernels, GeometryOpacityZeroKeepsTheSource)
{
    const ImageRGB16 source = stripeImage(48, 36);
    for (bool fluid : {false, true}) {
        auto params = streamlineDefaults(fluid);
        const float set[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.3f, 0.45f};
        std::copy(set, set + 8, params->p[MP_SOFTKIRLIAN_GEOMETRY_ROW]);
        ImageRGB16 out(48, 36, 3);
        ASSERT_EQ((fluid ? MP_calcPixelFluidKirlian : MP_calcPixelSoftKirlian)(
                      48, 36, const_cast<uint16_t *>(source.data()), out.data(), 6, 6, params.get()),
                  MP_SUCCESS);
        ASSERT_NE(params->geometry_needed, 0);
        int outside = 0, changed = 0;
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 48; ++x) {
                const bool off = MP_calcGeometryMethodOpacity(x, y, 48, 36, 4, params.get()) <= 0.0f;
                for (int c = 0; c < 3; ++c) {
                    if (off)
                        ASSERT_NEAR(out.at(x, y, c), source.at(x, y, c), 1) << fluid << " " << x << "," << y;
                    else
                        changed += out.at(x, y, c) != source.at(x, y, c);
                }
                outside += off;
            }
        EXPECT_GT(outside, 0);
        EXPECT_GT(changed, 0) << fluid;
    }
}

namespace
{
int g_allowed = 0;
bool countedGate()
{
    return g_allowed-- > 0;
}
} // namespace

// Every allocation in turn fails, the nested smoothing's too: the operator
// reports the failure and leaves a separate destination as it was; for
// Kirlian that includes a failure inside the nested smoothing, whose code it
// returns instead of compositing an image never written.
TEST_F(FluidKernels, FailedAllocationsLeaveTheDestinationUntouched)
{
    const ImageRGB16 edge = edgeImage(30, 20, 15);
    const testsupport::KernelDriver drivers[5] = {MP_calcPixelKirlian, MP_calcPixelSoftKirlian,
                                                  MP_calcPixelFluidKirlian, MP_calcPixelFire, MP_calcPixelSmoke};
    for (int d = 0; d < 5; ++d) {
        auto params = d == 0   ? kirlianDefaults()
                      : d == 3 ? fireDefaults()
                      : d == 4 ? smokeDefaults()
                               : streamlineDefaults(d == 2);
        int failures = 0;
        for (int allowed = 0; allowed < 40; ++allowed) {
            ImageRGB16 out = testsupport::MakeFlatRGB16(30, 20, 1, 2, 3);
            auto copy = std::make_unique<MP_Params>(*params);
            MP_FreeWorkMemory();
            g_allowed = allowed;
            MP_SetWorkMemoryGate(countedGate);
            const int code = drivers[d](30, 20, const_cast<uint16_t *>(edge.data()), out.data(), 6, 6, copy.get());
            MP_SetWorkMemoryGate(nullptr);
            if (code == MP_SUCCESS)
                break;
            ++failures;
            EXPECT_EQ(out.pixels, testsupport::MakeFlatRGB16(30, 20, 1, 2, 3).pixels) << d << " " << allowed;
        }
        // Kirlian's, Fire's and Smoke's counts include the nested
        // operator's own buffers.
        EXPECT_GE(failures, d == 1 || d == 2 ? 3 : 6) << d;
    }
}

// Fire and Smoke on transposed cells or not, at one thread or several:
// every failed allocation (the private windows' is none: the atomic sums
// stand in) leaves the destination and the source as they were.
TEST_F(FluidKernels, ParticleFailedAllocationsLeaveSourceAndDestination)
{
    const ImageRGB16 edge = edgeImage(30, 20, 15);
    const int threads = MP_UI_GetThreadCount();
    for (bool smoke : {false, true})
        for (int count : {1, 4})
            for (bool transposed : {true, false}) {
                MP_UI_SetThreadCount(count);
                MP_FluidTransposedWalk = transposed;
                ImageRGB16 source = edge;
                int failures = 0;
                for (int allowed = 0; allowed < 40; ++allowed) {
                    ImageRGB16 out = testsupport::MakeFlatRGB16(30, 20, 1, 2, 3);
                    auto params = smoke ? smokeDefaults() : fireDefaults();
                    MP_FreeWorkMemory();
                    g_allowed = allowed;
                    MP_SetWorkMemoryGate(countedGate);
                    const int code = (smoke ? MP_calcPixelSmoke : MP_calcPixelFire)(30, 20, source.data(), out.data(),
                                                                                      6, 6, params.get());
                    MP_SetWorkMemoryGate(nullptr);
                    EXPECT_EQ(source.pixels, edge.pixels) << smoke << count << transposed << allowed;
                    if (code == MP_SUCCESS)
                        break;
                    ++failures;
                    EXPECT_EQ(out.pixels, testsupport::MakeFlatRGB16(30, 20, 1, 2, 3).pixels)
                        << smoke << count << transposed;
                }
                EXPECT_GE(failures, 6) << smoke << count << transposed;
            }
    MP_FluidTransposedWalk = true;
    MP_UI_SetThreadCount(threads);
}

TEST_F(FluidKernels, FireOnAFlatImageKeepsTheSourceUnderTheLayerMethod)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(45, 31, 32768, 32768, 32768);
    for (int method : {0, 3}) {
        auto params = fireDefaults();
        params->p[8][0] = (float)method;
        const ImageRGB16 expected = underLayerMethod(flat, *params, 8);
        EXPECT_LE(maxDifference(run(MP_calcPixelFire, flat, *params), expected), 1) << method;
    }
    // On 2 x 2 pixels there is no aura, so the flame pass blends itself: at
    // opacity 0 the source comes back whatever the image.
    const ImageRGB16 tiny = testsupport::MakeNoiseRGB16(2, 2, 5u);
    auto params = fireDefaults();
    params->p[8][1] = 0.0f;
    EXPECT_LE(maxDifference(run(MP_calcPixelFire, tiny, *params), tiny), 1);
}

// Flames from a bright dot rise, and lean with the wind: the brightening
// above the dot has its centre of mass on the dot's column at 0.5, left of
// it at 0 and right of it at 1.
TEST_F(FluidKernels, FireFlamesRiseAndLeanWithTheWind)
{
    const int cx = 60, cy = 70;
    const ImageRGB16 dot = dotImage(121, 90, cx, cy);
    const float winds[3] = {0.5f, 0.0f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        auto params = fireDefaults();
        params->p[3][0] = 0.0f; // no aura: only the flames themselves
        params->p[4][0] = winds[i];
        const ImageRGB16 out = run(MP_calcPixelFire, dot, *params);
        double above = 0.0, below = 0.0, moment = 0.0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 121; ++x) {
                const double d = (double)out.at(x, y, 0) - (double)dot.at(x, y, 0);
                if (y < cy - 4) {
                    above += d;
                    moment += d * (x - cx);
                } else if (y > cy + 4) {
                    below += d;
                }
            }
        ASSERT_GT(above, 0.0) << i;
        EXPECT_GT(above, 4.0 * below) << i;
        const double centre = moment / above;
        if (i == 0)
            EXPECT_NEAR(centre, 0.0, 2.0);
        else if (i == 1)
            EXPECT_LT(centre, -5.0);
        else
            EXPECT_GT(centre, 5.0);
    }
}

// Fire's glow and Smoke's density do not depend on who adds them: one job,
// jobs side by side on the image's layout, or on transposed cells with
// private windows (the wind carries particles out of the windows, so their
// atomic path runs too).
TEST_F(FluidKernels, ParticleSumsAreTheSameAtAnyThreadCountAndLayout)
{
    // Wide enough for several passes at three threads.
    ImageRGB16 image = stripeImage(430, 61);
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 430; ++x)
            image.at(x, y, 1) = (uint16_t)(image.at(x, y, 1) ^ (x * 37 % 4096));
    const int threads = MP_UI_GetThreadCount();
    for (bool smoke : {false, true})
        for (float wind : {0.5f, 1.0f}) {
            auto params = smoke ? smokeDefaults() : fireDefaults();
            params->p[smoke ? 3 : 4][0] = wind;
            const testsupport::KernelDriver driver = smoke ? MP_calcPixelSmoke : MP_calcPixelFire;
            MP_UI_SetThreadCount(1);
            const ImageRGB16 alone = run(driver, image, *params);
            for (int count : {3, 8, 64})
                for (bool transposed : {true, false}) {
                    MP_UI_SetThreadCount(count);
                    MP_FluidTransposedWalk = transposed;
                    EXPECT_EQ(run(driver, image, *params).pixels, alone.pixels)
                        << smoke << " " << wind << " " << count << " " << transposed;
                }
            MP_FluidTransposedWalk = true;
            MP_UI_SetThreadCount(threads);
            EXPECT_GT(maxDifference(alone, image), 1000) << smoke << " " << wind;
        }
}

namespace
{
std::mutex g_passMutex;
std::vector<MP_Job> g_passJobs;
std::atomic<int> g_passActive{0};
std::atomic<int> g_passMostActive{0};

void recordPassJob(MP_Job job)
{
    const int active = ++g_passActive;
    int most = g_passMostActive.load();
    while (active > most && !g_passMostActive.compare_exchange_weak(most, active)) {
    }
    {
        std::lock_guard<std::mutex> lock(g_passMutex);
        g_passJobs.push_back(job);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(50));
    --g_passActive;
}
} // namespace

TEST_F(FluidKernels, PassJobsGoOutOnDemandOncePerPass)
{
    // More jobs per pass than threads (the particle passes' shares): every
    // job k of every pass runs once as band k of all of them, the passes and
    // their ranges as the split gives them, on no more threads than there
    // are; the after-pass worker likewise.
    const int threads = MP_UI_GetThreadCount();
    for (const int count : {1, 3, 4}) {
        MP_UI_SetThreadCount(count);
        const int jobs = count == 1 ? 1 : 2 * count;
        g_passJobs.clear();
        g_passMostActive = 0;
        MP_Job job;
        job.y_begin = 5;
        job.y_end = 9;
        ASSERT_TRUE(MP_FluidRunInterleavedPasses(recordPassJob, job, 1000, 32, true, recordPassJob, jobs));
        const int passes = std::max(1, 1000 / (32 * jobs));
        ASSERT_EQ((int)g_passJobs.size(), 2 * passes * jobs) << count;
        EXPECT_LE(g_passMostActive.load(), count) << "jobs at once";
        std::vector<int> seen((size_t)passes * jobs, 0);
        for (const MP_Job &j : g_passJobs) {
            EXPECT_EQ(j.band_count, jobs);
            EXPECT_EQ(j.y_begin, 5);
            EXPECT_EQ(j.y_end, 9);
            int pass = 0;
            while (pass < passes && j.x_begin != (int)((float)pass / (float)passes * 1000.0f))
                ++pass;
            ASSERT_LT(pass, passes) << "x_begin " << j.x_begin;
            EXPECT_EQ(j.x_end, pass == passes - 1 ? 1000 : (int)((float)(pass + 1) / (float)passes * 1000.0f));
            ++seen[(size_t)pass * jobs + j.band];
        }
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 2; })) << count;
    }
    MP_UI_SetThreadCount(threads);
}

namespace
{
// The glow A behind a Fire result without aura gain over image I, where
// nothing clamped: from e = I + A o, o = (S + 1) / (J + 1) with S and J the
// channel sums of A and I, S solves S (S + 1) = (sum of e - J) (J + 1).
double largestGlow(const ImageRGB16 &image, const ImageRGB16 &out)
{
    double top = 0.0;
    for (size_t i = 0; i < image.pixels.size(); i += 3) {
        double I[3], e[3], J = 0.0, E = 0.0;
        for (int c = 0; c < 3; ++c) {
            I[c] = image.pixels[i + c] / 65535.0;
            e[c] = (out.pixels[i + c] + 0.5) / 65535.0;
            J += I[c];
            E += e[c];
        }
        const double S = (-1.0 + std::sqrt(1.0 + 4.0 * std::max(0.0, E - J) * (J + 1.0))) / 2.0;
        for (int c = 0; c < 3; ++c)
            top = std::max(top, (e[c] - I[c]) * (J + 1.0) / (S + 1.0));
    }
    return top;
}
} // namespace

// The brightest glow value is N = Hitze^2 * 10 * (psf + 1) + 0.25 however
// many flames there are. At the default heat 0.4 (N = 3.45) the composite
// clamps, so the glow is read back at the lowest heat, 0.01 (N = 0.252),
// from one dot and from five.
TEST_F(FluidKernels, FireNormalisesTheBrightestGlowToTheHeatsPeak)
{
    for (int dots : {1, 5}) {
        ImageRGB16 image = testsupport::MakeFlatRGB16(151, 90, 0, 0, 0);
        for (int d = 0; d < dots; ++d)
            for (int y = 66; y <= 70; ++y)
                for (int x = 20 + 25 * d; x <= 24 + 25 * d; ++x)
                    for (int c = 0; c < 3; ++c)
                        image.at(x, y, c) = 20000;
        auto params = fireDefaults();
        params->p[2][0] = 0.01f;
        params->p[3][0] = 0.0f; // aura gain 0: the composite is the flame sum
        const ImageRGB16 out = run(MP_calcPixelFire, image, *params);
        EXPECT_NEAR(largestGlow(image, out), 0.01 * 0.01 * 10.0 * 2.0 + 0.25, 0.002) << dots;
    }
}

// A geometry set over the left part: a dot far outside it starts no flame
// (the result is the source), a dot inside it does, and its flames and aura
// reach pixels outside the set: the composite is not masked.
TEST_F(FluidKernels, FireStartsFlamesOnlyWhereTheGeometryAllows)
{
    const int W = 160, H = 80;
    for (int inside = 0; inside < 2; ++inside) {
        const ImageRGB16 dot = dotImage(W, H, inside ? 40 : 135, 50);
        auto params = fireDefaults();
        const float set[8] = {1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.25f, 0.6f};
        std::copy(set, set + 8, params->p[MP_FIRE_GEOMETRY_ROW]);
        ImageRGB16 out(W, H, 3);
        ASSERT_EQ(MP_calcPixelFire(W, H, const_cast<uint16_t *>(dot.data()), out.data(), 6, 6, params.get()),
                  MP_SUCCESS);
        ASSERT_NE(params->geometry_needed, 0);
        if (!inside) {
            EXPECT_LE(maxDifference(out, dot), 1);
            continue;
        }
        int changedOutside = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (MP_calcGeometryMethodOpacity(x, y, W, H, MP_FIRE_GEOMETRY_ROW, params.get()) <= 0.0f)
                    changedOutside += std::abs((int)out.at(x, y, 0) - (int)dot.at(x, y, 0)) > 1;
        EXPECT_GT(changedOutside, 0);
    }
}

// A flat image starts no smoke: the source under the layer method. On a
// structured image the smoke darkens it, and Variation 0 and 0.01 (9 and 10
// reseeds of the generator) give different swirls.
TEST_F(FluidKernels, SmokeRisesFromStructureAndVariesWithTheVariation)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(45, 31, 32768, 32768, 32768);
    for (int method : {0, 3}) {
        auto params = smokeDefaults();
        params->p[8][0] = (float)method;
        const ImageRGB16 expected = underLayerMethod(flat, *params, 8);
        EXPECT_LE(maxDifference(run(MP_calcPixelSmoke, flat, *params), expected), 1) << method;
    }
    const ImageRGB16 dot = dotImage(121, 90, 60, 70);
    auto params = smokeDefaults();
    const ImageRGB16 first = run(MP_calcPixelSmoke, dot, *params);
    double darkened = 0.0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 121; ++x)
            darkened += (double)dot.at(x, y, 0) - (double)first.at(x, y, 0);
    EXPECT_GT(darkened, 0.0);
    EXPECT_EQ(run(MP_calcPixelSmoke, dot, *params).pixels, first.pixels);
    params->p[6][0] = 0.01f;
    EXPECT_NE(run(MP_calcPixelSmoke, dot, *params).pixels, first.pixels);
}
