// The photographic looks: each look's picture on a small fixture, the layer
// opacity of the final blend, and the progress shares of their chains.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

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

struct SLook
{
    const char *name;
    testsupport::KernelDriver driver;
    int layerRow;
    float radius; // the kernel width the pipeline fills for the look
    uint64_t checksum;
};

// Each look at its definition's defaults (the shared sliders in rows 0..2, a
// fourth element in row 3) with its layer at method 0, opacity 100.
std::unique_ptr<MP_Params> Defaults(const SLook &look)
{
    auto p = testsupport::KernelTestRecord();
    if (std::strcmp(look.name, "Buttercream") == 0) {
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.1f;
        p->p[3][2] = 0.63f;
        p->p[3][3] = 0.40f;
        p->p[3][4] = 0.40f;
    } else { // Dragan: Intensität, Helligkeit, Detail, Farbe
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.5f;
        p->p[3][0] = 0.5f;
    }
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
// against its neighbours by the strong local contrast. Exact, as every look
// gives the same bytes at every thread count.
const SLook kLooks[] = {
    {"Buttercream", MP_calcPixelStyleButtercream, MP_BUTTERCREAM_LAYER_ROW, 50.0f, 6437528950691725503ull},
    {"Dragan", MP_calcPixelStyleDragan, MP_DRAGAN_LAYER_ROW, 500.0f, 17509772051272605295ull},
};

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
    RunLook(kLooks[1], *Defaults(kLooks[1]), Scene());
    EXPECT_FLOAT_EQ(MP_ProgressOffset, 0.1f + 0.8f);
    EXPECT_FLOAT_EQ(MP_ProgressScale, 0.1f);
    ASSERT_FALSE(recorder.progressValues().empty());
    for (float value : recorder.progressValues())
        EXPECT_LE(value, 0.9f + 1e-6f);
}

} // namespace
