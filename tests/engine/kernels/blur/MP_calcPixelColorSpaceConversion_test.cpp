// Colour space conversion against a 64-bit reference of its fixed point over
// a table of matrices, in place and out of place; the clamp at both ends,
// and the case whose 32-bit sums would wrap (three times the identity in
// both rows on white).
#include "engine/kernels/blur/BlurKernels.h"
#include "engine/runtime/core/MP_Simd.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

namespace MP_calcPixelColorSpaceConversion_test
{
using testsupport::ImageRGB16;

namespace
{
using Matrix = float[9];

std::unique_ptr<MP_Params> Record(const Matrix &first, const Matrix &second)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    std::copy(first, first + 9, p->p[3]);
    std::copy(second, second + 9, p->p[4]);
    return p;
}

// M2 M1 v in 16-bit units: coefficients trunc(1024 m), (M1 v) >> 8, then >> 12.
ImageRGB16 Reference(const ImageRGB16 &src, const Matrix &first, const Matrix &second)
{
    ImageRGB16 out = src;
    for (size_t i = 0; i < src.pixels.size(); i += 3) {
        int64_t xyz[3];
        for (int r = 0; r < 3; ++r) {
            int64_t sum = 0;
            for (int c = 0; c < 3; ++c)
                sum += (int64_t)(first[3 * r + c] * 1024.0f) * src.pixels[i + c];
            xyz[r] = sum >> 8;
        }
        for (int r = 0; r < 3; ++r) {
            int64_t sum = 0;
            for (int c = 0; c < 3; ++c)
                sum += (int64_t)(second[3 * r + c] * 1024.0f) * xyz[c];
            out.pixels[i + r] = (uint16_t)std::clamp<int64_t>(sum >> 12, 0, 65535);
        }
    }
    return out;
}

ImageRGB16 Convert(const ImageRGB16 &src, const MP_Params &record, bool inPlace)
{
    auto params = std::make_unique<MP_Params>(record);
    ImageRGB16 out = src;
    uint16_t *source = inPlace ? out.data() : const_cast<uint16_t *>(src.data());
    EXPECT_EQ(MP_calcPixelColorSpaceConversion(src.width, src.height, source, out.data(), 6, 6, params.get()), 0);
    return out;
}

constexpr Matrix kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// A wide-gamut space to XYZ and XYZ to a narrower one (both D50): saturated
// colours leave the target's range on both sides.
constexpr Matrix kWideToXYZ = {0.7977f, 0.1352f, 0.0313f, 0.2880f, 0.7119f, 0.0001f, 0.0f, 0.0f, 0.8249f};
constexpr Matrix kXYZToNarrow = {3.1339f, -1.6169f, -0.4906f, -0.9788f, 1.9161f, 0.0335f, 0.0719f, -0.2290f, 1.4052f};
} // namespace

class ColorSpaceConversionTest : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

TEST_F(ColorSpaceConversionTest, MatchesTheFixedPointReference)
{
    struct Case
    {
        const Matrix &first, &second;
        const char *why;
    } cases[] = {
        {kIdentity, kIdentity, "identity in both rows: 1024 x 1 is exact"},
        {kWideToXYZ, kXYZToNarrow, "wide gamut to a narrower space: clamps at 0 and 65535"},
        {kXYZToNarrow, kWideToXYZ, "negative intermediates: arithmetic shifts"},
    };
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(19, 7, 31);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const auto record = Record(c.first, c.second);
        const ImageRGB16 expected = Reference(source, c.first, c.second);
        EXPECT_TRUE(testsupport::ImagesNear(expected, Convert(source, *record, false), 0));
        EXPECT_TRUE(testsupport::ImagesNear(expected, Convert(source, *record, true), 0)) << "in place";
    }
    const ImageRGB16 identity = Convert(source, *Record(kIdentity, kIdentity), true);
    EXPECT_TRUE(testsupport::ImagesNear(source, identity, 0));
}

TEST_F(ColorSpaceConversionTest, OutOfGamutClampsAtBothEnds)
{
    ImageRGB16 saturated(2, 1, 3);
    const uint16_t pixels[6] = {0, 65535, 0, 65535, 0, 0}; // pure green, pure red
    std::copy(pixels, pixels + 6, saturated.pixels.begin());
    const ImageRGB16 out = Convert(saturated, *Record(kWideToXYZ, kXYZToNarrow), false);
    EXPECT_EQ(out.at(0, 0, 0), 0) << "green has negative red in the narrower space";
    EXPECT_EQ(out.at(1, 0, 0), 65535) << "red beyond the narrower space's red";
}

TEST_F(ColorSpaceConversionTest, LargeProductsDoNotWrap)
{
    // 3 I on white: the second product reaches 3072 * 786420, beyond 2^31.
    const Matrix three = {3, 0, 0, 0, 3, 0, 0, 0, 3};
    ImageRGB16 white(3, 2, 3);
    std::fill(white.pixels.begin(), white.pixels.end(), 65535);
    EXPECT_TRUE(testsupport::ImagesNear(white, Convert(white, *Record(three, three), false), 0));
}

TEST_F(ColorSpaceConversionTest, DamagedCoefficientsStayDefined)
{
    // NaN reads as 0 and an infinite coefficient as 1024: no undefined
    // conversion, a clamped result.
    const Matrix first = {NAN, 0, 0, 0, INFINITY, 0, 0, 0, -INFINITY};
    ImageRGB16 grey(2, 2, 3);
    std::fill(grey.pixels.begin(), grey.pixels.end(), 1000);
    const ImageRGB16 out = Convert(grey, *Record(first, kIdentity), false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(out.pixels[3 * i], 0);
        EXPECT_EQ(out.pixels[3 * i + 1], 65535);
        EXPECT_EQ(out.pixels[3 * i + 2], 0);
    }
}

TEST_F(ColorSpaceConversionTest, VectorPathsWriteTheSameBytes)
{
    // An odd width, so that every row ends in a partial span and a partial
    // vector; both matrix orders, so that intermediates run negative too;
    // coefficients at the narrow path's limit of +-8 on black, white and
    // noise.
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "no AVX2 on this processor";
    const Matrix edgeFirst = {8, -8, 8, -8, 8, -8, 7.999f, 0, -7.999f};
    const Matrix edgeSecond = {-8, 8, 8, 8, -8, 8, 0.001f, 8, -8};
    ImageRGB16 source = testsupport::MakeNoiseRGB16(131, 9, 77);
    for (int i = 0; i < 30; ++i)
        source.pixels[i] = i % 6 < 3 ? 0 : 65535;
    for (const auto &[first, second] : {std::pair{&kWideToXYZ, &kXYZToNarrow}, std::pair{&kXYZToNarrow, &kWideToXYZ},
                                        std::pair{&edgeFirst, &edgeSecond}, std::pair{&edgeSecond, &edgeFirst}}) {
        const auto record = Record(*first, *second);
        MP_SetAvx2Allowed(false);
        const ImageRGB16 baseline = Convert(source, *record, false);
        MP_SetAvx2Allowed(true);
        MP_SetAvx512Allowed(false);
        const ImageRGB16 avx2 = Convert(source, *record, false);
        MP_SetAvx512Allowed(true);
        EXPECT_TRUE(testsupport::ImagesNear(baseline, avx2, 0));
        EXPECT_TRUE(testsupport::ImagesNear(Reference(source, *first, *second), avx2, 0));
        // The 16-lane row where the processor has it; 131 = 8 * 16 + 3, so
        // its rows end in a tail of three pixels.
        if (MP_CpuHasAvx512()) {
            const ImageRGB16 avx512 = Convert(source, *record, false);
            EXPECT_TRUE(testsupport::ImagesNear(baseline, avx512, 0));
        }
    }
}

} // namespace MP_calcPixelColorSpaceConversion_test
