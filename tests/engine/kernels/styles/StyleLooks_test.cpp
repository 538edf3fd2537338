// The photographic looks: each look's picture on a small fixture, the layer
// opacity of the final blend, and the progress shares of their chains.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace StyleLooks_test
{
namespace
{

using testsupport::ImageRGB16;

// A 96 x 64 scene: red rises to the right, green downwards, blue alternates
// in 8-pixel squares, so tones, colours and edges all occur.
ImageRGB16 Scene()
{
    ImageRGB16 image(96, 64, 3);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x) {
            image.at(x, y, 0) = (uint16_t)(x * 65535 / 95);
            image.at(x, y, 1) = (uint16_t)(y * 65535 / 63);
            image.at(x, y, 2) = ((x / 8 + y / 8) % 2) != 0 ? 50000 : 12000;
        }
    return image;
}

uint64_t Checksum(const ImageRGB16 &image)
{
    uint64_t hash = 14695981039346656037ull; // FNV-1a over the samples' bytes
    const auto *bytes = reinterpret_cast<const uint8_t *>(image.data());
    for (size_t i = 0; i < image.bytes(); ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// One entry of a look's record: row, slot and value.
struct SEntry
{
    int row = -1;
    int slot = 0;
    float value = 0.0f;
};

struct SLook
{
    const char *name;
    testsupport::KernelDriver driver;
    int layerRow;
    float radius; // the kernel width the pipeline fills for the look
    uint64_t checksum;
    SEntry defaults[8]; // the definition's defaults, rows below the layer row
};

// The look at its definition's defaults with its layer at method 0, opacity
// 100.
std::unique_ptr<MP_Params> Defaults(const SLook &look)
{
    auto p = testsupport::KernelTestRecord();
    for (const SEntry &e : look.defaults)
        if (e.row >= 0)
            p->p[e.row][e.slot] = e.value;
    p->p[look.layerRow][1] = 100.0f;
    return p;
}

ImageRGB16 RunLook(const SLook &look, const MP_Params &record, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(record);
    // As the pipeline completes the record for the look's own kernel name.
    MP_calcKernelWidths((int)look.radius, params.get());
    ImageRGB16 out(source.width, source.height, 3);
    EXPECT_EQ(look.driver(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                          params.get()),
              MP_SUCCESS);
    return out;
}

// Checksums of pictures looked at once: Buttercream pale, pastel and warm
// with bluish shadows; Dragan bleached, dark and hard, every square lit
// against its neighbours by the strong local contrast; Holga with dark
// corners, a lit middle and red fringes; Lomo with a bright, punchy centre in
// a dark frame; Orton soft and glowing with its structure kept; Lith-Print brown-toned, with deep shadows and glowing
// highlights; Infrared grey with light greens and dark blues; High-Key pale
// and bright; Low-Key dark with lit light tones; Cross with shifted colours
// and dark borders; Indian Summer with the green squares turned yellow and
// orange. Exact, as every look gives the same bytes at every thread count.
const SLook kLooks[] = {
    {"Buttercream", MP_calcPixelStyleButtercream, MP_BUTTERCREAM_LAYER_ROW, 50.0f, 6437528950691725503ull,
     {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.1f}, {3, 2, 0.63f}, {3, 3, 0.40f}, {3, 4, 0.40f}}},
    {"Dragan", MP_calcPixelStyleDragan, MP_DRAGAN_LAYER_ROW, 500.0f, 17509772051272605295ull,
     {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.5f}, {3, 0, 0.5f}}},
    {"Holga", MP_calcPixelStyleHolga, MP_HOLGA_LAYER_ROW, 80.0f, 16979400006247156016ull,
     {{0, 0, 0.75f}, {1, 0, 0.5f}, {2, 0, 0.25f}, {3, 0, 0.5f}, {3, 1, 0.5f}}},
    {"Lomo", MP_calcPixelStyleLomo, MP_LOMO_LAYER_ROW, 100.0f, 2764533303814940131ull,
     {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.15f}, {3, 0, 0.5f}, {3, 1, 0.5f}}},
    {"Orton", MP_calcPixelStyleOrton, MP_ORTON_LAYER_ROW, 100.0f, 18415602588370968685ull, {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.1f}}},
    {"LithPrint", MP_calcPixelStyleLithPrint, MP_LITHPRINT_LAYER_ROW, 500.0f, 18384974075611207842ull,
     {{0, 0, 0.75f}, {1, 0, 0.5f}, {2, 0, 0.4f}, {3, 2, 0.98f}, {3, 3, 0.82f}, {3, 4, 0.63f}}},
    {"Infrared", MP_calcPixelStyleInfrared, MP_INFRARED_LAYER_ROW, 500.0f, 12344780080353244224ull,
     {{0, 0, 0.6f}, {1, 0, 0.5f}, {2, 0, 0.0f}}},
    {"HighKey", MP_calcPixelStyleHighKey, MP_HIGHKEY_LAYER_ROW, 500.0f, 4883326158137762947ull,
     {{0, 0, 0.5f}, {1, 0, 0.25f}, {2, 0, 0.15f}, {3, 0, 0.5f}, {4, 0, 0.0f}}},
    {"LowKey", MP_calcPixelStyleLowKey, MP_LOWKEY_LAYER_ROW, 500.0f, 13303024607497756794ull,
     {{0, 0, 0.5f}, {1, 0, 0.25f}, {2, 0, 0.4f}, {3, 0, 0.5f}}},
    {"Cross", MP_calcPixelStyleCross, MP_CROSS_LAYER_ROW, 500.0f, 14498333607024648267ull,
     {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.5f}, {3, 0, 0.55f}, {4, 0, 0.2f}, {5, 0, 0.3f}}},
    {"IndianSummer", MP_calcPixelStyleIndianSummer, MP_INDIANSUMMER_LAYER_ROW, 500.0f, 13865250326687039492ull,
     {{0, 0, 0.6f}, {1, 0, 0.55f}, {2, 0, 0.65f}, {3, 0, 0.0f}, {4, 0, 0.0f}}},
};

const SLook &Look(const char *name)
{
    for (const SLook &look : kLooks)
        if (std::strcmp(look.name, name) == 0)
            return look;
    throw std::invalid_argument(name);
}

void PrintTo(const SLook &look, std::ostream *out)
{
    *out << look.name;
}

class StyleLooks : public ::testing::TestWithParam<SLook>
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

TEST_P(StyleLooks, PictureOfTheDefaultsKeepsItsChecksum)
{
    const ImageRGB16 out = RunLook(GetParam(), *Defaults(GetParam()), Scene());
    EXPECT_EQ(Checksum(out), GetParam().checksum);
}

// Opacity 50 % at layer method 0 and no geometry: the mean of the source and
// the full look, within the one step of the blend's float round trip.
TEST_P(StyleLooks, HalfOpacityMixesTheLookWithTheSource)
{
    const ImageRGB16 source = Scene();
    auto record = Defaults(GetParam());
    const ImageRGB16 full = RunLook(GetParam(), *record, source);
    record->p[GetParam().layerRow][1] = 50.0f;
    const ImageRGB16 half = RunLook(GetParam(), *record, source);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], (full.pixels[i] + source.pixels[i]) / 2.0, 1.0) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(EveryLook, StyleLooks, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<SLook> &info) { return std::string(info.param.name); });

// Dragan's de-noise and second sharpen share a progress share: eight of its
// nine shares, and nothing reported beyond the eighth.
TEST(StyleDragan, ProgressEndsAfterEightOfNineShares)
{
    testsupport::EnsureEngineStarted();
    const testsupport::ProgressRecorder recorder;
    MP_SetProgressMapping(3, 0.1f, 0.9f);
    RunLook(Look("Dragan"), *Defaults(Look("Dragan")), Scene());
    EXPECT_FLOAT_EQ(MP_ProgressOffset, 0.1f + 0.8f);
    EXPECT_FLOAT_EQ(MP_ProgressScale, 0.1f);
    ASSERT_FALSE(recorder.progressValues().empty());
    for (float value : recorder.progressValues())
        EXPECT_LE(value, 0.9f + 1e-6f);
}

// Holga and Lomo end on a dynamic-luminance and a grain step that run only
// for "Helligkeit" away from 0.5 and "Körnung" on. Off, nothing reports in
// their last two shares, yet the progress ends at offset + scale; on, both
// report there.
TEST(StyleToyCameras, SkippedLastStepsStillMoveTheProgressOn)
{
    testsupport::EnsureEngineStarted();
    for (const char *name : {"Holga", "Lomo"}) {
        const SLook &look = Look(name);
        const int shares = std::strcmp(name, "Holga") == 0 ? 6 : 7;
        const float lastTwo = 0.1f + 0.9f * (float)(shares - 2) / (float)shares;
        for (const bool on : {false, true}) {
            SCOPED_TRACE(std::string(name) + (on ? " with brightness and grain" : " without"));
            auto record = Defaults(look);
            record->p[1][0] = on ? 0.7f : 0.5f;
            record->p[2][0] = on ? 0.3f : 0.0f;
            const testsupport::ProgressRecorder recorder;
            MP_SetProgressMapping(3, 0.1f, 0.9f);
            RunLook(look, *record, Scene());
            EXPECT_FLOAT_EQ(MP_ProgressOffset, 1.0f);
            float highest = 0.0f;
            for (float value : recorder.progressValues())
                highest = std::max(highest, value);
            if (on)
                EXPECT_GT(highest, lastTwo + 0.01f);
            else
                EXPECT_LE(highest, lastTwo + 1e-6f);
        }
    }
}

// Holga at "Intensität" 0: the fringe and focus steps lie over T at opacity
// 0 and leave it as it was, light/shadow and centre light run at their
// neutral 0.5. The look equals those two drivers run by hand.
TEST(StyleToyCameras, HolgaWithoutIntensityRunsOnlyTheNeutralTones)
{
    testsupport::EnsureEngineStarted();
    const SLook &look = Look("Holga");
    auto record = Defaults(look);
    record->p[0][0] = 0.0f;
    record->p[2][0] = 0.0f;
    record->p[3][0] = 0.3f;
    record->p[3][1] = 0.6f;
    const ImageRGB16 source = Scene();
    const ImageRGB16 out = RunLook(look, *record, source);

    auto step = std::make_unique<MP_Params>(*record);
    MP_calcKernelWidths((int)look.radius, step.get());
    step->p[0][0] = 1.0f;
    step->p[1][0] = 0.0f;
    step->p[2][0] = 0.5f;
    step->p[3][0] = 0.5f;
    step->p[4][0] = 0.0f;
    step->p[4][1] = 100.0f;
    std::fill(std::begin(step->p[5]), std::end(step->p[5]), 0.0f);
    ImageRGB16 expected(source.width, source.height, 3);
    ASSERT_EQ(MP_calcPixelLightShadow(source.width, source.height, const_cast<uint16_t *>(source.data()),
                                      expected.data(), 6, 6, step.get()),
              MP_SUCCESS);
    step->p[0][0] = 0.5f;
    step->p[1][0] = 0.5f;
    step->p[2][0] = 1.0f;
    step->p[3][0] = 0.3f;
    step->p[3][1] = 0.6f;
    ASSERT_EQ(MP_calcPixelCenterLight(source.width, source.height, expected.data(), expected.data(), 6, 6,
                                      step.get()),
              MP_SUCCESS);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], expected.pixels[i]) << "sample " << i;
}

// Cross's channel amounts: none at the neutral sliders; alike on all three,
// each channel gets half of the common offset; one alone takes its own
// offset and moves the other two back by a quarter.
TEST(StyleCross, ChannelAmountsFromTheColourSliders)
{
    struct SCase
    {
        float red, green, blue;
        float amounts[3];
    };
    const SCase cases[] = {
        {0.5f, 0.5f, 0.5f, {0.0f, 0.0f, 0.0f}},
        {0.7f, 0.7f, 0.7f, {0.1f, 0.1f, 0.1f}},
        {0.2f, 0.2f, 0.2f, {-0.15f, -0.15f, -0.15f}},
        {0.9f, 0.5f, 0.5f, {0.4f, -0.1f, -0.1f}},
    };
    for (const SCase &c : cases) {
        auto record = testsupport::KernelTestRecord();
        record->p[0][0] = c.red;
        record->p[1][0] = c.green;
        record->p[2][0] = c.blue;
        float amounts[3];
        MP_StyleCrossAmounts(*record, amounts);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(amounts[k], c.amounts[k], 1e-6f) << c.red << " " << c.green << " " << c.blue << " channel " << k;
    }
}

// High-Key's bleach runs as its eleventh step also at "Bleichen" 0: it
// reports in the last of the eleven shares.
TEST(StyleHighKey, BleachStepRunsAtStrengthZero)
{
    testsupport::EnsureEngineStarted();
    const testsupport::ProgressRecorder recorder;
    MP_SetProgressMapping(3, 0.0f, 1.1f);
    RunLook(Look("HighKey"), *Defaults(Look("HighKey")), Scene());
    EXPECT_FLOAT_EQ(MP_ProgressOffset, 1.1f);
    float highest = 0.0f;
    for (float value : recorder.progressValues())
        highest = std::max(highest, value);
    EXPECT_GT(highest, 1.0f + 1e-3f);
}

} // namespace

} // namespace StyleLooks_test
