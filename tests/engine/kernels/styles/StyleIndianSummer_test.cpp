// Indian summer: which pixels its recolouring touches and by how much, the
// neutral settings, the direct write without a blend, the caller's geometry
// after the nested glow, and the progress thirds.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <memory>
#include <vector>

namespace StyleIndianSummer_test
{
namespace
{

using testsupport::ImageRGB16;

class StyleIndianSummer : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }

    // Layer at method 0, opacity 100, no geometry, no glow and no grain.
    static std::unique_ptr<MP_Params> Record(float intensity, float brightness, float saturation)
    {
        auto p = testsupport::KernelTestRecord();
        p->p[0][0] = intensity;
        p->p[1][0] = brightness;
        p->p[2][0] = saturation;
        p->p[MP_INDIANSUMMER_LAYER_ROW][1] = 100.0f;
        MP_calcKernelWidths(500, p.get());
        return p;
    }

    static ImageRGB16 Run(const ImageRGB16 &source, MP_Params &record)
    {
        ImageRGB16 out(source.width, source.height, 3);
        EXPECT_EQ(MP_calcPixelStyleIndianSummer(source.width, source.height, const_cast<uint16_t *>(source.data()),
                                                out.data(), 6, 6, &record),
                  MP_SUCCESS);
        return out;
    }
};

// One 16-bit pixel of hue h (degrees), saturation s and value v.
void FromHsv(double h, double s, double v, uint16_t *out)
{
    const int sector = (int)std::floor(h / 60.0) % 6;
    const double f = h / 60.0 - std::floor(h / 60.0);
    const double p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    const double rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    for (int k = 0; k < 3; ++k)
        out[k] = (uint16_t)std::lround(rgb[sector][k] * 65535.0);
}

// The hue of a 16-bit pixel with red or green largest.
double HueOf(const uint16_t *px)
{
    const double r = px[0] / 65535.0, g = px[1] / 65535.0, b = px[2] / 65535.0;
    const double v = std::max({r, g, b}), d = v - std::min({r, g, b});
    double h = v == r ? 60.0 * (g - b) / d : 60.0 * ((b - r) / d + 2.0);
    return h < 0 ? h + 360.0 : h;
}

TEST_F(StyleIndianSummer, BlueGreyAndBlackPixelsStayExactlyAsTheyWere)
{
    const uint16_t pixels[][3] = {
        {10000, 20000, 30000}, // blue largest
        {30000, 5000, 30000},  // blue shares the largest value
        {5000, 40000, 40000},  // cyan: blue ties with green
        {30000, 31000, 33200}, // near-grey: every difference below 0.05
        {40000, 43000, 41000}, // near-grey, green largest
        {60, 20, 0},           // near-black: largest below 0.001
    };
    ImageRGB16 source(6, 1, 3);
    for (int x = 0; x < 6; ++x)
        std::copy(pixels[x], pixels[x] + 3, &source.at(x, 0, 0));
    auto record = Record(1.0f, 0.9f, 0.9f);
    const ImageRGB16 out = Run(source, *record);
    EXPECT_TRUE(out.pixels == source.pixels);
}

// Saturated pixels of hues around the band at value 0.6: no shift below 50°
// and from 130° on, the shift fading in from none at 50° to half at 62.5°
// and the whole from 75°. Value and saturation stay at their neutral 0.5.
TEST_F(StyleIndianSummer, HueShiftRampsInFromFiftyDegrees)
{
    const double a = 0.8, v = 0.6, s = 0.8;
    const double hues[] = {40.0, 50.0, 62.5, 75.0, 100.0, 129.0, 130.0, 140.0};
    ImageRGB16 source(8, 1, 3);
    for (int x = 0; x < 8; ++x)
        FromHsv(hues[x], s, v, &source.at(x, 0, 0));
    auto record = Record((float)a, 0.5f, 0.5f);
    const ImageRGB16 out = Run(source, *record);
    for (int x = 0; x < 8; ++x) {
        const double h = HueOf(&source.at(x, 0, 0));
        double factor = h >= 50.0 && h < 130.0 ? 1.0 : 0.0;
        if (h < 75.0)
            factor *= std::max(0.0, 1.0 - (75.0 - h) / 25.0);
        if (hues[x] == 62.5) {
            EXPECT_NEAR(factor, 0.5, 0.01);
        }
        const double shifted = h - factor * std::sqrt(1.0 - v) * h * a;
        uint16_t expected[3];
        FromHsv(shifted, s, v, expected);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(x, 0, k), expected[k], 3) << "hue " << hues[x] << " channel " << k;
    }
}

// Intensity 0 and neutral brightness and saturation: every pixel goes
// through the hue round trip unchanged but for the truncating write.
TEST_F(StyleIndianSummer, NeutralSettingsGiveTheSource)
{
    const ImageRGB16 source = testsupport::MakeRampRGB16(64, 40);
    auto record = Record(0.0f, 0.5f, 0.5f);
    const ImageRGB16 out = Run(source, *record);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        ASSERT_NEAR(out.pixels[i], source.pixels[i], 1) << "sample " << i;
}

// Without a blend the recolouring goes straight into the destination (also
// in place): no temporary image, and the progress moves through all three
// thirds, the skipped glow and grain included.
TEST_F(StyleIndianSummer, WithoutBlendWritesTheDestinationDirectly)
{
    const ImageRGB16 source = testsupport::MakeRampRGB16(64, 40);
    auto record = Record(0.6f, 0.55f, 0.65f);
    const ImageRGB16 expected = Run(source, *record);

    ImageRGB16 image = source;
    const testsupport::ProgressRecorder recorder;
    MP_SetProgressMapping(3, 0.1f, 0.9f);
    testalloc::ResetNothrowArrayCount();
    ASSERT_EQ(MP_calcPixelStyleIndianSummer(64, 40, image.data(), image.data(), 6, 6, record.get()), MP_SUCCESS);
    EXPECT_EQ(testalloc::NothrowArrayAllocations(), 0);
    EXPECT_TRUE(image.pixels == expected.pixels);
    EXPECT_FLOAT_EQ(MP_ProgressOffset, 1.0f);
    ASSERT_FALSE(recorder.progressValues().empty());
    for (float value : recorder.progressValues())
        EXPECT_LE(value, 0.4f + 1e-6f) << "only the recolouring reports, within its third";
}

// One geometry set and the glow on: the glow prepares its own empty
// geometry, so the look prepares its set again before the blend, from the
// caller's unconverted values (a record prepared twice would hold its set
// converted twice). Outside the set the source stays, inside the look shows.
TEST_F(StyleIndianSummer, GeometryActsAfterTheNestedGlow)
{
    ImageRGB16 source(48, 32, 3);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            FromHsv(90.0 + 0.5 * x, 0.7, 0.3 + y * 0.015, &source.at(x, y, 0));
    auto record = Record(0.8f, 0.5f, 0.5f);
    record->p[4][0] = 0.6f; // "Leuchten"
    const float set[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.3f, 0.45f};
    std::copy(set, set + 8, record->p[MP_INDIANSUMMER_GEOMETRY_ROW]);
    auto prepared = std::make_unique<MP_Params>(*record);
    ASSERT_EQ(MP_prepareGeometrySets(48, 32, MP_INDIANSUMMER_GEOMETRY_ROW, prepared.get()), MP_SUCCESS);
    const ImageRGB16 out = Run(source, *record);
    EXPECT_EQ(std::memcmp(record.get(), prepared.get(), sizeof(MP_Params)), 0);

    // Within the blend's one step of float round trip where the set is off;
    // the recoloured hues (all in the band) move much further where it is on.
    int on = 0, off = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            const float g = MP_calcGeometryMethodOpacity(x, y, 48, 32, MP_INDIANSUMMER_GEOMETRY_ROW, prepared.get());
            int change = 0;
            for (int k = 0; k < 3; ++k)
                change = std::max(change, std::abs(out.at(x, y, k) - source.at(x, y, k)));
            if (g <= 0.0f) {
                ++off;
                ASSERT_LE(change, 1) << x << "," << y;
            } else if (g >= 0.75f) {
                ++on;
                ASSERT_GT(change, 100) << x << "," << y;
            }
        }
    EXPECT_GT(on, 0);
    EXPECT_GT(off, 0);
}

// A record's intensity above 1 (the slider stops at 1, a damaged file need
// not) can shift a hue just below 0; one turn up it rounds to 360, which has
// no sector: the pixel keeps its colour rather than turning magenta.
TEST_F(StyleIndianSummer, HueRoundingToAFullTurnKeepsTheSourceColour)
{
    ImageRGB16 source(1, 1, 3);
    source.at(0, 0, 0) = 0;
    source.at(0, 0, 1) = 49151; // pure green: hue exactly 120, saturation 1
    source.at(0, 0, 2) = 0;
    // The intensity whose shift lands within half a step of 360 below 0, in
    // the worker's own float arithmetic.
    const float root = std::sqrt(1.0f - 49151.0f * MP_FROM16);
    float a = 1.0f / root;
    bool found = false;
    for (int i = 0; i < 256 && !found; ++i) {
        const float h = 120.0f - root * 120.0f * a;
        found = h < 0.0f && h + 360.0f == 360.0f;
        if (!found)
            a = std::nextafter(a, 2.0f);
    }
    ASSERT_TRUE(found);
    auto record = Record(a, 0.5f, 0.5f);
    EXPECT_TRUE(Run(source, *record).pixels == source.pixels);
}

} // namespace

} // namespace StyleIndianSummer_test
