// The fifteen merge weight kernels against their slow references (the cross
// and the subsampled window, several settings), then the cases whose answer
// is known without a reference: flat images, zero weight or exponent, the
// constant method, the entropy table ends, the black-white edge of the linear
// method, and what they do without memory.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/engine/kernels/hdr/MergeWeightReference.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace MergeWeightKernels_test
{
namespace
{

using testsupport::ImageRGB16;
using Map = std::vector<uint16_t>;
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// The name is a key twice over: DriverOf looks it up here, and mergeref::Weights takes the part
// after "HDR" to choose its formula. A new row therefore needs a matching branch there, or the
// reference throws.
struct SKernel
{
    const char *name;
    Driver driver;
};
const SKernel kKernels[] = {
    {"MP_calcPixelHDRaverage", MP_calcPixelHDRaverage},
    {"MP_calcPixelFastHDRentropy", MP_calcPixelFastHDRentropy},
    {"MP_calcPixelFastHDRmaxentropy", MP_calcPixelFastHDRmaxentropy},
    {"MP_calcPixelFastHDRabsdist", MP_calcPixelFastHDRabsdist},
    {"MP_calcPixelFastHDRrgbabsdist", MP_calcPixelFastHDRrgbabsdist},
    {"MP_calcPixelFastHDRdistance", MP_calcPixelFastHDRdistance},
    {"MP_calcPixelFastHDRrgrbgb", MP_calcPixelFastHDRrgrbgb},
    {"MP_calcPixelHDRdetail", MP_calcPixelHDRdetail},
    {"MP_calcPixelHDRrgbdetail", MP_calcPixelHDRrgbdetail},
    {"MP_calcPixelHDRlinear", MP_calcPixelHDRlinear},
    {"MP_calcPixelHDRloglinear", MP_calcPixelHDRloglinear},
    {"MP_calcPixelHDRquadriclinear", MP_calcPixelHDRquadriclinear},
    {"MP_calcPixelHDRlumrgb", MP_calcPixelHDRlumrgb},
    {"MP_calcPixelHDRsatlig", MP_calcPixelHDRsatlig},
    {"MP_calcPixelHDRlumentropy", MP_calcPixelHDRlumentropy},
};

Driver DriverOf(const std::string &name)
{
    // An unknown name gives nullptr, which Weigh calls without a check, so the names spelled out
    // in the tests must match the table exactly.
    for (const SKernel &k : kKernels)
        if (name == k.name)
            return k.driver;
    return nullptr;
}

// A record as the runner fills it: lx for the slider radius, a loop step
// that the multiplier leaves alone.
MP_Params Record(float radius, float smoothing, float weight, float daynight, float exponent, int loopstep = 1)
{
    // Slots that are not set below stay zero. The reference reads slots 0, 1, 2, 3 and 5 as
    // radius, smoothing, weight, daynight and exponent.
    MP_Params p{};
    p.p[0][0] = radius;
    p.p[1][0] = smoothing;
    p.p[2][0] = weight;
    p.p[3][0] = daynight;
    p.p[5][0] = exponent;
    p.loopstep = loopstep;
    // The reference steps by loopstep + k / 1000, where k is the radius in pixels. The radii here
    // reach k = 6, so the quotient is 0 and the step is loopstep itself.
    p.cpu_loopstep_mulitplier = 1000.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    // The row widths must belong to the radius the reference derives: 0.1 gives 5 and 0.12 gives
    // 6. The reference also rounds down to a multiple of the step, and 6 with step 2 stays 6.
    // Radius 0 becomes 1, the cross.
    MP_calcKernelWidths(std::max(1, (int)(radius * 50.0f)), &p);
    return p;
}

Map Weigh(const char *name, const ImageRGB16 &image, MP_Params params, int *code = nullptr)
{
    // Weights start at 1, so the zeros mark pixels that a kernel never wrote and fail the checks
    // for an exact 1.
    Map out((size_t)image.width * image.height, 0);
    // The drivers take mutable pointers. The copied image, and the record passed by value, keep
    // one call from changing the input of the next comparison.
    ImageRGB16 source = image;
    const int result = DriverOf(name)(image.width, image.height, source.data(), out.data(), 6, 2, &params);
    if (code)
        *code = result;
    else
        EXPECT_EQ(result, MP_SUCCESS) << name;
    return out;
}

// Smooth light with noise and colour: differences of every size in a window.
ImageRGB16 Scene(int width, int height, uint32_t seed)
{
    ImageRGB16 img(width, height, 3);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-3000, 3000);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The ramp runs from 2000 to 62000, except in rows 3, 10, 17 and so on, which stay at
            // 2000 and so make strong vertical steps. At width 23, x = 2 has base 7454; blue then
            // loses 16000 and is clamped to 0 whatever the noise.
            const int base = 2000 + 60000 * x / std::max(1, width - 1) * (y % 7 == 3 ? 0 : 1);
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)std::clamp(base + noise(random) - 4000 * c * (x % 3), 0, 65535);
        }
    // Needs an image of at least 2 x 2. The black pixel brings in the zero cases of logarithms,
    // ratios and powers.
    img.at(1, 1, 0) = img.at(1, 1, 1) = img.at(1, 1, 2) = 0; // a black pixel
    return img;
}

ImageRGB16 Flat(int width, int height, uint16_t r, uint16_t g, uint16_t b)
{
    ImageRGB16 img(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            img.at(x, y, 0) = r;
            img.at(x, y, 1) = g;
            img.at(x, y, 2) = b;
        }
    return img;
}

// Largest difference of two maps, and where.
std::string Compare(const Map &got, const Map &want, int width, int tolerance)
{
    // Stops at the first pixel in row order that is beyond the tolerance; an empty string means
    // agreement. The 16-bit values are promoted to int, so the difference may be negative before
    // std::abs. Both maps must have the same length.
    for (size_t i = 0; i < got.size(); ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return "pixel " + std::to_string(i % width) + "," + std::to_string(i / width) + ": " +
                   std::to_string(got[i]) + " against " + std::to_string(want[i]);
    return {};
}

class MergeWeights : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

// The cross (radius factor 0), windows with step 1 and 2 and a 2 x 2 image,
// at settings from dark to bright targets and soft to hard powers.
TEST_F(MergeWeights, MatchTheirReferences)
{
    struct SCase
    {
        int width, height;
        float radius, smoothing, weight, daynight, exponent;
        int loopstep;
    };
    // Radius 0 takes the cross, and 0.08, 0.1 and 0.12 give windows of radius 4, 5 and 6. On the 2
    // x 2 image and the five-pixel-wide one the window is clipped on both sides at once. Weight
    // 0.5 makes the exposure factor exactly 1, and 0.7 makes it 2.744, which drives more pixels
    // into the upper clamp.
    const SCase cases[] = {
        {23, 17, 0.0f, 0.3f, 0.5f, 0.2f, 1.0f, 1},  {23, 17, 0.0f, 0.8f, 0.7f, 0.6f, 0.5f, 1},
        {23, 17, 0.1f, 0.5f, 0.5f, 0.4f, 0.8f, 1},  {29, 19, 0.12f, 0.2f, 0.6f, 0.7f, 1.3f, 2},
        {2, 2, 0.0f, 0.5f, 0.5f, 0.3f, 1.0f, 1},    {2, 2, 0.1f, 0.5f, 0.5f, 0.3f, 1.0f, 1},
        {5, 30, 0.08f, 0.0f, 0.4f, 0.5f, 2.0f, 1},
    };
    for (const SKernel &k : kKernels)
        for (const SCase &c : cases) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                         " radius " + std::to_string(c.radius) + " step " + std::to_string(c.loopstep) +
                         " exponent " + std::to_string(c.exponent));
            const ImageRGB16 image = Scene(c.width, c.height, 5u);
            const MP_Params params = Record(c.radius, c.smoothing, c.weight, c.daynight, c.exponent, c.loopstep);
            // The 16-bit table indices (a ratio, a power argument) may fall one
            // step apart from the exact evaluation: a few stored steps.
            const std::string diff =
                Compare(Weigh(k.name, image, params), mergeref::Weights(k.name, image, params), c.width, 4);
            EXPECT_TRUE(diff.empty()) << diff;
        }
}

// Where the answer is the lowest weight 1 everywhere.
TEST_F(MergeWeights, GiveTheLowestWeightWhereNothingCounts)
{
    // In each case one factor of the formula is zero, and zero is stored as 1. A flat image has no
    // differences between neighbours, which is why methods that judge a pixel by itself are
    // missing from that row. With W = 0 the whole product vanishes.
    const ImageRGB16 flat = Flat(19, 13, 30000, 20000, 12000);
    const ImageRGB16 scene = Scene(19, 13, 9u);
    const ImageRGB16 black = Flat(19, 13, 0, 0, 0);
    struct SCase
    {
        const char *what;
        const ImageRGB16 *image;
        float weight, exponent;
        std::vector<std::string> kernels;
    };
    // Built from the table, so a kernel added there joins the W = 0 case without further work.
    const std::vector<std::string> all = [] {
        std::vector<std::string> names;
        for (const SKernel &k : kKernels)
            names.push_back(k.name);
        return names;
    }();
    // With E = 0 the toned values become 1, black included, since std::pow(0, 0) is 1. Differences
    // between neighbours then vanish, and so do the entropy terms, as log2(1) is 0. The black
    // image works for lumentropy because both its entropy term and its difference term are 0.
    const SCase cases[] = {
        {"a uniform image", &flat, 0.8f, 0.7f,
         {"MP_calcPixelHDRdetail", "MP_calcPixelHDRrgbdetail", "MP_calcPixelHDRlinear", "MP_calcPixelHDRloglinear",
          "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig"}},
        {"W = 0", &scene, 0.0f, 0.7f, all},
        {"E = 0", &scene, 0.8f, 0.0f,
         {"MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRabsdist",
          "MP_calcPixelFastHDRdistance", "MP_calcPixelHDRdetail", "MP_calcPixelHDRrgbdetail", "MP_calcPixelHDRlinear",
          "MP_calcPixelHDRloglinear", "MP_calcPixelHDRquadriclinear"}},
        {"an all-black image", &black, 0.8f, 0.7f, {"MP_calcPixelHDRlumentropy"}},
    };
    for (const SCase &c : cases)
        for (const std::string &name : c.kernels)
            for (float radius : {0.0f, 0.1f}) {
                SCOPED_TRACE(name + " on " + c.what + ", radius " + std::to_string(radius));
                const Map map = Weigh(name.c_str(), *c.image, Record(radius, 0.4f, c.weight, 0.5f, c.exponent));
                EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](uint16_t v) { return v == 1; }))
                    << "first " << map[0];
            }
}

TEST_F(MergeWeights, ColourMethodsIgnoreTheExponent)
{
    // The two calls differ in the exponent alone, 0.3 against 2.0, and the maps must be equal
    // without a tolerance. The reference formulas of these two methods do not read the exponent
    // either.
    const ImageRGB16 scene = Scene(21, 15, 3u);
    for (const char *name : {"MP_calcPixelHDRlumrgb", "MP_calcPixelHDRsatlig"})
        for (float radius : {0.0f, 0.1f}) {
            SCOPED_TRACE(std::string(name) + " radius " + std::to_string(radius));
            EXPECT_EQ(Weigh(name, scene, Record(radius, 0.4f, 0.6f, 0.5f, 0.3f)),
                      Weigh(name, scene, Record(radius, 0.4f, 0.6f, 0.5f, 2.0f)));
        }
}

TEST_F(MergeWeights, ConstantWeightIsTheClampedExposureWeight)
{
    const ImageRGB16 scene = Scene(7, 5, 1u);
    // The stored value is trunc(w x 65534 + 1) after clamping w to 0..1, so 0.5 gives 32768. The
    // weight is used as it is: the cube of the other methods would turn 0.5 into 1 and store
    // 65535.
    const struct
    {
        float weight;
        uint16_t stored;
    } cases[] = {{0.5f, 32768}, {0.0f, 1}, {1.0f, 65535}, {3.0f, 65535}, {-0.5f, 1}};
    for (const auto &c : cases) {
        MP_Params p = Record(0.0f, 0.0f, c.weight, 0.0f, 1.0f);
        const Map map = Weigh("MP_calcPixelHDRaverage", scene, p);
        EXPECT_TRUE(std::all_of(map.begin(), map.end(), [&](uint16_t v) { return v == c.stored; }))
            << c.weight << " gave " << map[0];
    }
}

TEST_F(MergeWeights, EntropyTableEnds)
{
    // Luminance weights whose 14-bit form reaches index 65535 for red 65535.
    MP_Params p = Record(0.0f, 0.0f, 0.5f, 0.0f, 1.0f);
    // The reference scales by 16383 and truncates. 1.0001 gives 16384, and 65535 x 16384 >> 14 is
    // 65535, while a plain 1.0 would stop at 65531. With daynight 0 and exponent 1 the weight is
    // (1 - c)^2, so the two ends give exactly 1 and 0.
    p.lumr = 1.0001f;
    p.lumg = p.lumb = 0.0f;
    ImageRGB16 image = Flat(2, 1, 0, 0, 0);
    image.at(1, 0, 0) = 65535;
    const Map map = Weigh("MP_calcPixelFastHDRentropy", image, p);
    EXPECT_EQ(map[0], 65535); // black
    EXPECT_EQ(map[1], 1);     // index 65535
}

TEST_F(MergeWeights, BrightestChannelMethodsIgnoreTheHue)
{
    ImageRGB16 image = Flat(2, 1, 40000, 40000, 40000);
    // Both pixels keep the maximum 40000 while their luminance differs widely, so a method that
    // used luminance by mistake would give two different weights.
    image.at(1, 0, 1) = image.at(1, 0, 2) = 0; // pure red of the same maximum
    for (const char *name : {"MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRrgbabsdist"}) {
        const Map map = Weigh(name, image, Record(0.0f, 0.3f, 0.7f, 0.3f, 0.8f));
        EXPECT_EQ(map[0], map[1]) << name;
        // Without this check, two equal weights of 1 would pass although the methods had computed
        // nothing.
        EXPECT_GT(map[0], 1) << name;
    }
    // Colourfulness: grey pixels of any brightness get the lowest weight.
    ImageRGB16 greys = Flat(3, 1, 0, 0, 0);
    for (int c = 0; c < 3; ++c) {
        greys.at(1, 0, c) = 30000;
        greys.at(2, 0, c) = 65535;
    }
    // Weight 1 makes the exposure factor 8, and with daynight 0.5 the brightness factor is at
    // least 0.5. The lowest weight can thus come from the colour term alone, which is 0 when the
    // channels are equal.
    const Map grey = Weigh("MP_calcPixelFastHDRrgrbgb", greys, Record(0.0f, 0.3f, 1.0f, 0.5f, 1.0f));
    EXPECT_EQ(grey, Map(3, 1));
}

TEST_F(MergeWeights, LinearCrossMarksTheEdgeOfBlackAndWhite)
{
    ImageRGB16 image = Flat(10, 4, 0, 0, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 5; x < 10; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = 65535;
    // A pixel beside the edge has one neighbour at nearly full difference. The cross divides by
    // 16383, so that gives about 4, times a brightness factor of about 0.5: 2, clamped to 1 and
    // stored as 65535. Elsewhere the neighbours, and the pixels repeated at the border, are equal
    // and give 1.
    const Map map = Weigh("MP_calcPixelHDRlinear", image, Record(0.0f, 0.3f, 0.5f, 0.5f, 1.0f));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(map[(size_t)y * 10 + x], x == 4 || x == 5 ? 65535 : 1) << x << "," << y;
}

// The log-linear cross where the logarithms are minus infinity: a black
// centre, a pixel whose four neighbours are black, and black everywhere.
TEST_F(MergeWeights, LogLinearCrossAtZeroLuminanceWritesTheLowestWeight)
{
    // In the reference a lit centre among black neighbours has infinite distances, hence weights
    // of 0 and a quotient 0 / 0. A black centre meets minus infinity less minus infinity. Both are
    // NaN, which has to end as weight 1.
    ImageRGB16 image = Flat(5, 5, 0, 0, 0);
    image.at(2, 2, 0) = image.at(2, 2, 1) = image.at(2, 2, 2) = 40000; // lit, its neighbours black
    image.at(4, 4, 0) = 50000;
    const Map map = Weigh("MP_calcPixelHDRloglinear", image, Record(0.0f, 0.5f, 0.8f, 0.5f, 1.0f));
    EXPECT_EQ(map[2 * 5 + 2], 1);
    EXPECT_EQ(map[0], 1);
    EXPECT_EQ(map[1 * 5 + 2], 1);
    // The map starts at 0, so this also shows that no pixel was skipped.
    EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](uint16_t v) { return v >= 1; }));
}

TEST_F(MergeWeights, WithoutWorkMemoryTheMapStaysUntouched)
{
    const ImageRGB16 scene = Scene(17, 11, 2u);
    for (const SKernel &k : kKernels)
        for (float radius : {0.0f, 0.1f}) {
            SCOPED_TRACE(std::string(k.name) + " radius " + std::to_string(radius));
            int code = 0;
            // Declared outside the block so that the map outlives the guard and the checks run
            // with normal allocation again. The driver is called directly because Weigh would
            // start the map at 0 and not at a marker.
            Map map;
            {
                const testalloc::FailNothrowArrays fail(0);
                map = Map((size_t)scene.width * scene.height, 0xA5A5);
                ImageRGB16 source = scene;
                MP_Params p = Record(radius, 0.4f, 0.6f, 0.5f, 0.8f);
                code = k.driver(scene.width, scene.height, source.data(), map.data(), 6, 2, &p);
            }
            // A kernel may succeed without memory or fail, but a failure must leave the marker in
            // every pixel: allocation comes before the first write.
            if (code != MP_SUCCESS) {
                EXPECT_EQ(code, MP_OUTOFMEMORY);
                EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](uint16_t v) { return v == 0xA5A5; }));
            } else {
                // Only the constant method and the colourfulness needs nothing.
                EXPECT_TRUE(std::string(k.name) == "MP_calcPixelHDRaverage" ||
                            std::string(k.name) == "MP_calcPixelFastHDRrgrbgb");
            }
        }
}

// A destination in the source buffer: the map equals the separate one.
TEST_F(MergeWeights, InPlaceMapEqualsTheSeparateOne)
{
    // The map is packed, one element per pixel, while the source has three. Map element 10 lands
    // on the green of pixel 3, which a window around pixel 22, one row down at width 19, still
    // needs. A kernel must therefore have taken what it needs from the source before it writes
    // there.
    const ImageRGB16 scene = Scene(19, 13, 4u);
    for (const SKernel &k : kKernels) {
        // Radius 0.1 selects the windows, where pixels already passed are read again.
        const MP_Params p = Record(0.1f, 0.4f, 0.6f, 0.5f, 0.8f);
        const Map separate = Weigh(k.name, scene, p);
        ImageRGB16 buffer = scene;
        MP_Params q = p;
        ASSERT_EQ(k.driver(scene.width, scene.height, buffer.data(), buffer.data(), 6, 6, &q), MP_SUCCESS);
        // Compares the front of the buffer alone; what remains of the source behind the map is not
        // checked.
        EXPECT_TRUE(std::equal(separate.begin(), separate.end(), buffer.data())) << k.name;
    }
}

} // namespace

} // namespace MergeWeightKernels_test
