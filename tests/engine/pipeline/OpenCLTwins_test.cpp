// The device twins of the engine's shared routines, run on the OpenCL device,
// against their processor versions over grids of inputs: layer blends,
// colour conversions, colour temperature, geometry opacity, pixel fetches,
// splines, the loop step and the exposure synthesis kernels. The processor
// version is the reference; the allowed difference is
// testsupport::kDeviceTwinTolerance (the integer fetches and the loop step
// must agree exactly).
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/engine/pipeline/OpenCLTestDevice.h"
#include "tests/support/DeviceTolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <memory>
#include <functional>
#include <sstream>
#include <string>

namespace OpenCLTwins_test
{
using testsupport::kDeviceTwinTolerance;
using MP_KernelDriverForTwins = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

namespace
{

// Appended to the program text by Build, which is how these kernels can call the program's
// routines. Run sets the arguments by position, so a change to TWIN_ARGS needs the same change
// there. Work item i reads and writes only its own slice, and the strides must match the arrays
// filled in the tests: twin_layer takes 8 floats and returns 3, twin_colour and twin_fetch return
// 12, twin_geometry and twin_spline return 2. vstore3 with index n writes from float 3 * n.
const char *const kTwinKernels = R"CL(
#define TWIN_ARGS __global const float *in, __global float *out, STRUCTTYPE struct Params *params, \
                  __global const ushort *image, int imageWidth, int imageHeight

// in: base rgb, effect rgb, method, opacity; out: rgb
__kernel void twin_layer(TWIN_ARGS)
{
    const int i = get_global_id(0);
    __global const float *v = in + i * 8;
    const float3 r = MP_calcLayerMethodOpacity((float3)(v[0], v[1], v[2]), (float3)(v[3], v[4], v[5]), (int)v[6], v[7]);
    vstore3(r, i, out);
}

// in: three values; out: HSV, HSVtoRGB, HSL, HSLtoRGB of them
__kernel void twin_colour(TWIN_ARGS)
{
    const int i = get_global_id(0);
    const float3 c = vload3(i, in);
    vstore3(MP_RGBtoHSV(c), i * 4, out);
    vstore3(MP_HSVtoRGB(c), i * 4 + 1, out);
    vstore3(MP_RGBtoHSL(c), i * 4 + 2, out);
    vstore3(MP_HSLtoRGB(c), i * 4 + 3, out);
}

// in: kelvin; out: rgb
__kernel void twin_temperature(TWIN_ARGS)
{
    const int i = get_global_id(0);
    vstore3(GetRGBFromTemperatur(in[i]), i, out);
}

// in: buffer x, buffer y, parameter row; out: opacity and the blend of black
// and white by it
__kernel void twin_geometry(TWIN_ARGS)
{
    const int i = get_global_id(0);
    const int x = (int)in[i * 3], y = (int)in[i * 3 + 1], row = (int)in[i * 3 + 2];
    out[i * 2] = MP_calcGeometryMethodOpacity(x, y, params->width, imageHeight, row, params);
    out[i * 2 + 1] = MP_calcGeometryMethod(x, y, params->width, imageHeight, row, params,
                                           (float3)(0.0f), (float3)(1.0f)).y;
}

// in: x, y; out: clamped and wrapped bilinear and nearest fetches
__kernel void twin_fetch(TWIN_ARGS)
{
    const int i = get_global_id(0);
    const float x = in[i * 2], y = in[i * 2 + 1];
    vstore3(MP_tex2D16intBilinear(x, y, imageWidth, imageHeight, image), i * 4, out);
    vstore3(MP_tex2D16intBilinearSeemless(x, y, imageWidth, imageHeight, image), i * 4 + 1, out);
    vstore3(MP_tex2D16intClip(x, y, imageWidth, imageHeight, image), i * 4 + 2, out);
    vstore3(MP_tex2D16intSeemless(x, y, imageWidth, imageHeight, image), i * 4 + 3, out);
}

// in: x; out: the spline of row 0 solved per call and from the coefficients
__kernel void twin_spline(TWIN_ARGS)
{
    const int i = get_global_id(0);
    STRUCTTYPE const float *s = params->p[0];
    out[i * 2] = MP_cubicSpline(in[i], s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11]);
    out[i * 2 + 1] = SPLINECALL(in[i]);
}

// in: loopstep, kernel size, divisor; out: step
__kernel void twin_loopstep(TWIN_ARGS)
{
    const int i = get_global_id(0);
    out[i] = (float)MP_calcLoopstep((int)in[i * 3], (int)in[i * 3 + 1], in[i * 3 + 2]);
}

// in: value, lummin, lummax; out: the black and white point of the value
__kernel void twin_bwpoint(TWIN_ARGS)
{
    const int i = get_global_id(0);
    out[i] = (float)MP_bwpointValue((ushort)in[i * 3], in[i * 3 + 1], in[i * 3 + 2]);
}
)CL";

// Deterministic values in [low, high).
class Lcg
{
public:
    // The same seed gives the same sequence on each run, so a reported difference can be
    // reproduced.
    explicit Lcg(uint32_t seed) : m_state(seed) {}
    float next(float low, float high)
    {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
        m_state = m_state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, and dividing by 2^24 gives a fraction below 1. A
        // state of 0x80000000 becomes 8388608 / 16777216 = 0.5, so next(0, 10) returns 5.
        return low + (high - low) * (float)(m_state >> 8) / 16777216.0f;
    }

private:
    uint32_t m_state;
};

// Compares device and processor values; reports the first few that differ.
::testing::AssertionResult Near(const std::vector<float> &device, const std::vector<float> &host, float tolerance,
                                const std::function<std::string(size_t)> &describe)
{
    // Checked first because the loop indexes both vectors by the size of host.
    if (device.size() != host.size())
        return ::testing::AssertionFailure() << "sizes " << device.size() << " vs " << host.size();
    std::ostringstream failures;
    int count = 0;
    for (size_t i = 0; i < host.size(); ++i) {
        // A NaN never compares as within tolerance, so a pair of NaNs has to be accepted
        // explicitly. A NaN on one side only fails the comparison below and counts as a
        // difference.
        const bool bothNaN = std::isnan(device[i]) && std::isnan(host[i]);
        if (bothNaN || std::fabs(device[i] - host[i]) <= tolerance)
            continue;
        // All differences are counted but only five are described, which keeps the message
        // readable when a whole grid is off; describe is not called for the others.
        if (++count <= 5)
            failures << "\n  " << describe(i) << ": device " << device[i] << ", processor " << host[i];
    }
    if (count == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " of " << host.size() << " values differ" << failures.str();
}

} // namespace

// The program is compiled once and shared by all the tests below. They pass their data through
// Launch and leave nothing behind in the fixture.
class OpenCLTwinTest : public OpenCLDeviceSuite
{
protected:
    static void SetUpTestSuite() { OpenForSuite(kTwinKernels); }
    static void TearDownTestSuite() { CloseForSuite(); }
};

// Compares every combination in a single launch: 87 methods, 4 opacities and 46 colour pairs make
// 16008 work items with 8 input and 3 output floats each. The vectors in, host and what grow in
// step, so an index in one leads to the matching entry in the others.
TEST_F(OpenCLTwinTest, LayerBlendOfEveryMethodAndOpacity)
{
    // Colour pairs: fixed edge cases (black, white, mid grey, the soft-light
    // branch point 0.5, out-of-range values) and seeded random colours.
    std::vector<std::array<float, 6>> pairs = {
        {0, 0, 0, 1, 1, 1},       {1, 1, 1, 0, 0, 0},          {0.5f, 0.5f, 0.5f, 0.3f, 0.6f, 0.9f},
        {0.2f, 0.2f, 0.2f, 0.6f, 0.1f, 0.2f}, {0.25f, 0.75f, 0.5f, -0.2f, 0.4f, 1.3f},
        {0.9f, 0.1f, 0.4f, 0.9f, 0.1f, 0.4f},
    };
    // A fixed seed keeps the 40 random pairs identical from run to run.
    Lcg random(7);
    for (int i = 0; i < 40; ++i) {
        std::array<float, 6> pair;
        for (float &v : pair)
            v = random.next(0.0f, 1.0f);
        pairs.push_back(pair);
    }
    // Includes full, partial and zero opacity, and one value above 1 to see that both sides treat
    // it alike.
    const float opacities[] = {1.0f, 0.5f, 0.0f, 1.5f};
    std::vector<float> in, host;
    std::vector<std::string> what;
    // Starts at -1 so that a negative method number is compared as well.
    for (int method = -1; method <= 85; ++method) {
        for (float opacity : opacities) {
            for (const auto &pair : pairs) {
                in.insert(in.end(), pair.begin(), pair.end());
                // Travels as a float and is cast back to int in the kernel; whole numbers this
                // small survive that exactly.
                in.push_back((float)method);
                in.push_back(opacity);
                // Fresh copies for each call, so the pair stays intact for the description built
                // below.
                float base[3] = {pair[0], pair[1], pair[2]};
                float effect[3] = {pair[3], pair[4], pair[5]};
                float result[3];
                MP_calcLayerMethodOpacity(result, base, effect, method, opacity);
                host.insert(host.end(), result, result + 3);
                std::ostringstream text;
                text << "method " << method << " opacity " << opacity << " base (" << pair[0] << ", " << pair[1]
                     << ", " << pair[2] << ") effect (" << pair[3] << ", " << pair[4] << ", " << pair[5] << ")";
                what.push_back(text.str());
            }
        }
    }
    COpenCLTestDevice::Launch launch;
    launch.kernel = "twin_layer";
    launch.items = what.size();
    launch.in = in;
    launch.outCount = host.size();
    std::vector<float> device;
    ASSERT_TRUE(Run(launch, device));
    // Three values belong to one item: value 7 is the second channel of item 2.
    EXPECT_TRUE(Near(device, host, kDeviceTwinTolerance, [&](size_t i) { return what[i / 3]; }));
}

// Runs two launches one after the other: 729 colour triples with 12 results each, then 65
// temperatures with 3 results each.
TEST_F(OpenCLTwinTest, ColourConversionsAndTemperature)
{
    // Triples on a grid of 0..1 plus out-of-range hues for the wrap of HSVtoRGB.
    std::vector<float> in, host;
    const float steps[] = {0.0f, 0.1f, 1.0f / 3.0f, 0.5f, 0.6f, 0.95f, 1.0f, 1.25f, -0.25f};
    for (float a : steps)
        for (float b : steps)
            for (float c : steps) {
                in.insert(in.end(), {a, b, c});
                float o[12];
                // The conversions are not chained. Each one takes the same raw triple, read once
                // as RGB, once as HSV and once as HSL, so an error in one cannot hide in another.
                // The order of the results in o must follow the vstore3 calls of twin_colour.
                MP_RGBtoHSV(a, b, c, &o[0], &o[1], &o[2]);
                MP_HSVtoRGB(a, b, c, &o[3], &o[4], &o[5]);
                MP_RGBtoHSL(a, b, c, &o[6], &o[7], &o[8]);
                MP_HSLtoRGB(a, b, c, &o[9], &o[10], &o[11]);
                host.insert(host.end(), o, o + 12);
            }
    COpenCLTestDevice::Launch launch;
    launch.kernel = "twin_colour";
    launch.items = in.size() / 3;
    launch.in = in;
    launch.outCount = host.size();
    std::vector<float> device;
    ASSERT_TRUE(Run(launch, device));
    EXPECT_TRUE(Near(device, host, kDeviceTwinTolerance, [&](size_t i) {
        // Twelve values per item, three per conversion: value 16 is item 1 with remainder 4, and 4
        // / 3 = 1 selects HSVtoRGB.
        const size_t item = i / 12;
        static const char *const kinds[] = {"RGBtoHSV", "HSVtoRGB", "RGBtoHSL", "HSLtoRGB"};
        return std::string(kinds[(i % 12) / 3]) + " of (" + std::to_string(in[item * 3]) + ", " +
               std::to_string(in[item * 3 + 1]) + ", " + std::to_string(in[item * 3 + 2]) + ")";
    }));

    // Besides a negative and a zero temperature, the list holds the neighbours 799 and 800 as well
    // as 6500 and 6501, so a different limit or comparison on one side would show there.
    std::vector<float> kelvins = {-5.0f, 0.0f, 500.0f, 799.0f, 800.0f, 6500.0f, 6501.0f, 40000.0f};
    // Adds 57 values. Multiples of 250 are exact in a float, so the loop does reach 15000.
    for (float k = 1000.0f; k <= 15000.0f; k += 250.0f)
        kelvins.push_back(k);
    std::vector<float> hostRgb;
    for (float k : kelvins) {
        float r, g, b;
        MP_ColorTemperatureToRGB(k, &r, &g, &b);
        hostRgb.insert(hostRgb.end(), {r, g, b});
    }
    // The launch is reused, so all four fields that differ must be set again. The device vector
    // needs no clearing, because Run resizes and zeroes it.
    launch.kernel = "twin_temperature";
    launch.items = kelvins.size();
    launch.in = kelvins;
    launch.outCount = hostRgb.size();
    ASSERT_TRUE(Run(launch, device));
    EXPECT_TRUE(Near(device, hostRgb, kDeviceTwinTolerance,
                     [&](size_t i) { return std::to_string(kelvins[i / 3]) + " K channel " + std::to_string(i % 3); }));
}

// The processor works from a record that MP_prepareGeometrySets has filled, the device from the
// raw sets. Each pixel is compared twice, once as bare opacity and once through the blend.
TEST_F(OpenCLTwinTest, GeometryOpacityMatchesThePreparedTables)
{
    constexpr int kWidth = 96, kHeight = 64;
    // The member order here is the order in which values are written into the parameter row below.
    struct Set
    {
        float direction, radiusX, radiusY, sharpness, exponent, intensity, centreX, centreY;
    };
    struct Case
    {
        const char *why;
        // The slot is given explicitly, so a case can leave gaps between its sets.
        std::vector<std::pair<int, Set>> sets; // slot index and set
        int panorama;
        int yOffset; // the device sees a stripe starting at this image row
    };
    const Set add1{1, 0.3f, 0.4f, 0.5f, 0.5f, 1.0f, 0.4f, 0.5f};
    const Set add2{1, 0.2f, 0.2f, 0.9f, 0.9f, 0.7f, 0.7f, 0.3f};
    const Set sub1{2, 0.15f, 0.3f, 0.2f, 0.2f, 0.8f, 0.45f, 0.55f};
    // The centre lies closer to the left border than its horizontal radius, 0.02 against 0.1, so
    // the shape reaches past column 0 and the panorama case has something to wrap.
    const Set edge{1, 0.1f, 0.3f, 0.3f, 0.6f, 1.0f, 0.02f, 0.5f};
    const Set odd{3, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}; // neither adds nor subtracts
    const Case cases[] = {
        {"one additive set", {{0, add1}}, 0, 0},
        {"overlapping additive sets and a cut", {{0, add1}, {3, add2}, {5, sub1}}, 0, 0},
        {"only a subtractive set", {{2, sub1}}, 0, 0},
        {"a direction other than 1 and 2 acts as neither", {{0, odd}, {1, sub1}}, 0, 0},
        {"panorama wraps the columns", {{0, edge}}, 1, 0},
        {"a stripe is placed by image rows", {{0, add1}, {4, sub1}}, 0, 24},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        MP_Params raw{};
        // Any row would do as long as the sets, the preparation and the kernel's third input value
        // agree on it.
        const int row = 7;
        int highest = -1;
        for (const auto &[index, s] : c.sets) {
            // Each set takes eight floats, so slot 3 starts at float 24.
            float *slot = &raw.p[row][8 * index];
            const float values[8] = {s.direction, s.radiusX, s.radiusY, s.sharpness,
                                     s.exponent,  s.intensity, s.centreX, s.centreY};
            std::copy(values, values + 8, slot);
            highest = std::max(highest, index);
        }
        // Processor: prepared tables for the whole image.
        MP_Params prepared = raw;
        // The panorama mode is a global setting on the processor side, while the device reads it
        // from the record. It is switched back right after the preparation so that later cases
        // start from 0.
        MP_UI_SetPanoramaMode(c.panorama);
        ASSERT_EQ(MP_prepareGeometrySets(kWidth, kHeight, row, &prepared), MP_SUCCESS);
        MP_UI_SetPanoramaMode(0);
        // Device: the unprepared record as the kernel runner hands it over.
        MP_Params device = raw;
        // Counts slots up to the highest used one, not sets: with slots 0, 3 and 5 filled the
        // value is 6. Passing the number of sets, 3, would leave out slots 3 and 5.
        device.geometry_needed = highest + 1;
        device.width = kWidth;
        device.height = kHeight;
        device.y_offset = c.yOffset;
        device.panoramamode = c.panorama;

        std::vector<float> in, host;
        for (int y = c.yOffset; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // The device gets the row within its stripe, the processor the row within the
                // image. With an offset of 24, image row 24 is sent as 0, and y_offset in the
                // record has to make up the difference.
                in.insert(in.end(), {(float)x, (float)(y - c.yOffset), (float)row});
                const float w = MP_calcGeometryMethodOpacity(x, y, kWidth, kHeight, row, &prepared);
                float black[3] = {0, 0, 0}, white[3] = {1, 1, 1}, mixed[3];
                MP_calcGeometryMethodBlend(mixed, black, white, w);
                // The second value is the middle channel of the blend, matching the .y that
                // twin_geometry stores.
                host.insert(host.end(), {w, mixed[1]});
            }
        COpenCLTestDevice::Launch launch;
        launch.kernel = "twin_geometry";
        launch.items = in.size() / 3;
        launch.in = in;
        launch.outCount = host.size();
        launch.params = &device;
        // The height of the stripe, not of the image: 64 - 24 = 40 rows in the last case. The full
        // height travels in the record.
        launch.imageHeight = kHeight - c.yOffset;
        std::vector<float> result;
        ASSERT_TRUE(Run(launch, result));
        EXPECT_TRUE(Near(result, host, kDeviceTwinTolerance, [&](size_t i) {
            // Turns a value index back into a pixel, adding the offset to give the image row.
            // Value 193 is item 96, so column 0 of the second row sent, and being odd it is the
            // blend.
            return "pixel (" + std::to_string((int)in[(i / 2) * 3]) + ", image row " +
                   std::to_string((int)in[(i / 2) * 3 + 1] + c.yOffset) + ")" + (i % 2 ? " blend" : " opacity");
        }));
    }
}

// Fetches at every pair of 33 coordinates, 1089 positions, from a small image whose width and
// height differ, so that swapped axes would be noticed.
TEST_F(OpenCLTwinTest, PixelFetchesAgreeExactly)
{
    constexpr int kWidth = 7, kHeight = 5;
    std::vector<uint16_t> image(kWidth * kHeight * 3);
    Lcg random(11);
    for (uint16_t &v : image)
        v = (uint16_t)random.next(0.0f, 65535.0f);
    // Inside, between pixels, on the edges, beyond them (clamp, extrapolation
    // and wrap-around) and far away.
    std::vector<float> coordinates = {-1e12f, -7.25f, -3.0f, -1.0f, -0.5f, -0.25f, 1e10f,
                                      std::numeric_limits<float>::quiet_NaN()};
    // The step of 0.375 is exact in binary, so the coordinates carry no rounding error and the run
    // ends exactly at 8, beyond both image sizes.
    for (float v = -1.0f; v <= 8.0f; v += 0.375f)
        coordinates.push_back(v);
    std::vector<float> in, host;
    for (float y : coordinates)
        for (float x : coordinates) {
            in.insert(in.end(), {x, y});
            float o[12];
            int nearest[3];
            MP_tex2D16intBilinear(x, y, kWidth, kHeight, image.data(), o);
            MP_tex2D16intBilinearSeemless(x, y, kWidth, kHeight, image.data(), o + 3);
            MP_tex2D16intClip(x, y, kWidth, kHeight, image.data(), nearest);
            // The processor's clipped fetch returns integers, which are scaled here to match the
            // device's floats. The form of the expression matters: dividing by 65535 can round
            // differently from multiplying by the reciprocal, and the comparison allows no
            // difference.
            for (int c = 0; c < 3; ++c)
                o[6 + c] = (float)nearest[c] * (1.0f / 65535.0f);
            MP_tex2D16intSeemless(x, y, kWidth, kHeight, image.data(), o + 9);
            host.insert(host.end(), o, o + 12);
        }
    COpenCLTestDevice::Launch launch;
    launch.kernel = "twin_fetch";
    launch.items = in.size() / 2;
    launch.in = in;
    launch.outCount = host.size();
    launch.image = image;
    launch.imageWidth = kWidth;
    launch.imageHeight = kHeight;
    std::vector<float> device;
    ASSERT_TRUE(Run(launch, device));
    // With a tolerance of zero, only equal values or a NaN on both sides pass.
    EXPECT_TRUE(Near(device, host, 0.0f, [&](size_t i) {
        static const char *const kinds[] = {"Bilinear", "BilinearSeemless", "Clip", "Seemless"};
        const size_t item = i / 12;
        return std::string(kinds[(i % 12) / 3]) + " at (" + std::to_string(in[item * 2]) + ", " +
               std::to_string(in[item * 2 + 1]) + ")";
    }));
}

// Checks two device paths against one processor result: the spline solved anew for each x, and the
// one evaluated from coefficients computed beforehand.
TEST_F(OpenCLTwinTest, SplineSolvedAndFromCoefficients)
{
    struct Curve
    {
        const char *why;
        float x[6];
        float y[6];
    };
    const Curve curves[] = {
        {"identity-like", {0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1}},
        {"s-curve overshooting 0..1", {0, 0.1f, 0.3f, 0.5f, 0.9f, 1}, {0, 0.0f, 0.1f, 0.8f, 1.0f, 1}},
        {"coinciding knots", {0, 0.5f, 0.5f, 0.5f, 0.7f, 1}, {0.1f, 0.3f, 0.2f, 0.9f, 0.6f, 0.8f}},
        {"all values equal", {0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}},
    };
    // Positions on both sides of the 0..1 range, some just outside it and some far off. The 257
    // steps added below are multiples of 1/256 and therefore exact.
    std::vector<float> xs = {-0.5f, -0.02f, 1.005f, 1.01f, 1.5f};
    for (int i = 0; i <= 256; ++i)
        xs.push_back((float)i / 256.0f);
    for (const Curve &curve : curves) {
        SCOPED_TRACE(curve.why);
        MP_Params params{};
        // Knots are stored as alternating x and y, so knot 2 sits in floats 4 and 5. twin_spline
        // picks the even entries as x and the odd ones as y.
        for (int i = 0; i < 6; ++i) {
            params.p[0][2 * i] = curve.x[i];
            params.p[0][2 * i + 1] = curve.y[i];
        }
        // Stores the coefficients in the same record the device receives, so it must run before
        // the launch. The first knot's x is not passed; all curves here start at 0.
        MP_calcSplineCoefficients(curve.x[1], curve.x[2], curve.x[3], curve.x[4], curve.x[5], curve.y[0], curve.y[1],
                                  curve.y[2], curve.y[3], curve.y[4], curve.y[5], &params);
        std::vector<float> host;
        for (float x : xs) {
            const float v = MP_cubicSpline(x, curve.x[0], curve.x[1], curve.x[2], curve.x[3], curve.x[4],
                                           curve.x[5], curve.y[0], curve.y[1], curve.y[2], curve.y[3], curve.y[4],
                                           curve.y[5], 1);
            // Entered twice because the kernel writes both of its results for each x side by side.
            host.insert(host.end(), {v, v});
        }
        COpenCLTestDevice::Launch launch;
        launch.kernel = "twin_spline";
        launch.items = xs.size();
        launch.in = xs;
        launch.outCount = host.size();
        launch.params = &params;
        std::vector<float> device;
        ASSERT_TRUE(Run(launch, device));
        EXPECT_TRUE(Near(device, host, kDeviceTwinTolerance, [&](size_t i) {
            return std::string(i % 2 ? "from coefficients" : "solved") + " at x " + std::to_string(xs[i / 2]);
        }));
    }
}

// The processor reads the multiplier from the record, while the device routine takes it as an
// argument, so each case supplies it in both ways.
TEST_F(OpenCLTwinTest, LoopStep)
{
    // loopstep, kernel size, multiplier: the runner's 17.5, a multiplier
    // below 1 (counts as 1), a kernel smaller than the divisor.
    const float cases[][3] = {{1, 100, 17.5f}, {2, 500, 17.5f}, {1, 10, 17.5f}, {1, 100, 0.5f}, {3, 0, 8.9f}};
    std::vector<float> in, host;
    for (const auto &c : cases) {
        in.insert(in.end(), c, c + 3);
        MP_Params params{};
        params.cpu_loopstep_mulitplier = c[2];
        host.push_back((float)MP_calcLoopstep((int)c[0], (int)c[1], &params));
    }
    COpenCLTestDevice::Launch launch;
    launch.kernel = "twin_loopstep";
    launch.items = host.size();
    launch.in = in;
    launch.outCount = host.size();
    std::vector<float> device;
    ASSERT_TRUE(Run(launch, device));
    // Steps are whole numbers, so the floats are compared for equality without a tolerance.
    EXPECT_EQ(device, host);
    // Pins one result to a known number, since the comparison above would also pass if both sides
    // were wrong in the same way. 100 / 17 is 5 in whole numbers, plus 1 gives 6.
    EXPECT_EQ(host[0], 6.0f) << "1 + 100 / 17";
}

// The device's black and white point against the processor driver over
// every 16-bit value, an empty and a reversed range included (both leave the
// values as they are).
TEST_F(OpenCLTwinTest, BwPointOfEveryValue)
{
    const float ranges[][2] = {{0.1f, 0.9f}, {0.3f, 0.31f}, {0.4f, 0.4f}, {0.6f, 0.2f}};
    for (const auto &r : ranges) {
        std::vector<uint16_t> image(3 * 65536);
        std::vector<float> in;
        // Pixel v is grey with value v in all three channels, so the 256 x 256 image holds each
        // 16-bit value once. The kernel receives the same values as floats, which represent them
        // exactly.
        for (int v = 0; v < 65536; ++v) {
            image[3 * (size_t)v] = image[3 * (size_t)v + 1] = image[3 * (size_t)v + 2] = (uint16_t)v;
            in.insert(in.end(), {(float)v, r[0], r[1]});
        }
        MP_Params params{};
        params.lummin = r[0];
        params.lummax = r[1];
        std::vector<uint16_t> host(image.size());
        // The driver processes the whole image in one call, whereas the device kernel calculates a
        // single value per work item.
        ASSERT_EQ(MP_calcPixelbwpoint(256, 256, image.data(), host.data(), 6, 6, &params), 0);
        COpenCLTestDevice::Launch launch;
        launch.kernel = "twin_bwpoint";
        launch.items = 65536;
        launch.in = in;
        launch.outCount = 65536;
        std::vector<float> device;
        ASSERT_TRUE(Run(launch, device));
        // The shared tolerance on the 0..1 scale, in 16-bit units.
        const float tolerance = std::floor(kDeviceTwinTolerance * 65535.0f);
        // One channel is enough because the source pixels are grey. ASSERT ends the test at the
        // first bad value and so avoids thousands of messages.
        for (int v = 0; v < 65536; ++v)
            ASSERT_NEAR(device[v], host[3 * (size_t)v], tolerance) << "value " << v << ", " << r[0] << " .. " << r[1];
    }
}

// The exposure synthesis kernels of the program against their processor
// drivers, over a grid of exposures v and of (old, new) exposure pairs, on an
// image whose channels take every 16-bit value in varied colours (dark
// pixels included, where the synthetic exposure's power is steepest). The
// device takes its powers directly where the processor reads tables.
TEST_F(OpenCLTwinTest, ExposureSynthesisOverAGridOfSettings)
{
    constexpr int kWidth = 256, kHeight = 256;
    std::vector<uint16_t> image(3 * kWidth * kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        // The red channel takes each 16-bit value once, since there are exactly 65536 pixels.
        // Green does so too, in another order: multiplying by an odd number modulo 65536 maps no
        // two values onto the same one. Pixel 9 gives 9 * 7919 = 71271, which is masked to 5735.
        image[3 * (size_t)i] = (uint16_t)i;
        image[3 * (size_t)i + 1] = (uint16_t)((i * 7919) & 0xFFFF);
        image[3 * (size_t)i + 2] = (uint16_t)(i < 4096 ? i : (i * 104729) & 0xFFFF);
    }
    // Rounded down to whole 16-bit steps, as both images hold integers.
    const int tolerance = (int)std::floor(kDeviceTwinTolerance * 65535.0f);
    // Runs one kernel on both sides with the same record and checks only the largest difference,
    // so each setting yields at most one message about values. An ASSERT in here leaves just the
    // lambda; the loops below go on with the next setting.
    auto compare = [&](const char *kernel, MP_KernelDriverForTwins driver, const MP_Params &record,
                       const std::string &what) {
        std::vector<uint16_t> host(image.size()), device;
        // The driver takes mutable pointers, so it gets copies of the image and the record, and
        // the device run that follows starts from unchanged inputs.
        std::vector<uint16_t> in = image;
        auto params = std::make_unique<MP_Params>(record);
        ASSERT_EQ(driver(kWidth, kHeight, in.data(), host.data(), 6, 6, params.get()), 0);
        ASSERT_TRUE(RunImage(kernel, kWidth, kHeight, image, record, device));
        int worst = 0;
        size_t where = 0;
        // The uint16_t values are promoted to int before subtracting, so the difference can be
        // negative and abs works as intended. The index counts channel values: value 7 is the
        // green channel of pixel 2.
        for (size_t i = 0; i < host.size(); ++i)
            if (std::abs(host[i] - device[i]) > worst) {
                worst = std::abs(host[i] - device[i]);
                where = i;
            }
        EXPECT_LE(worst, tolerance) << kernel << " " << what << ": value " << where << " (source " << image[where]
                                    << ") processor " << host[where] << ", device " << device[where];
    };
    auto record = std::make_unique<MP_Params>();
    // The three weights add up to 1 and stay fixed for all runs; the loops below change only the
    // first entry of a parameter row.
    record->lumr = 0.299f;
    record->lumg = 0.587f;
    record->lumb = 0.114f;
    // Covers both ends of the range, the middle and points on either side of it.
    for (float v : {0.0f, 0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f, 1.0f}) {
        record->p[0][0] = v;
        compare("MP_calcPixelSyntheticExposePicture", MP_calcPixelSyntheticExposePicture, *record,
                "v " + std::to_string(v));
    }
    // Every ordered pair is run, 25 in all, so brightening, darkening and the five cases with
    // equal exposures are included.
    const float settings[] = {0.0f, 0.2f, 0.5f, 0.8f, 1.0f};
    for (float a : settings)
        for (float b : settings) {
            record->p[0][0] = a;
            record->p[1][0] = b;
            compare("MP_calcPixelReExposePicture", MP_calcPixelReExposePicture, *record,
                    "a " + std::to_string(a) + " b " + std::to_string(b));
        }
}

} // namespace OpenCLTwins_test
