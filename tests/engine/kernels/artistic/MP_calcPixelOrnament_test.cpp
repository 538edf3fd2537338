// The ornament: no extent leaves the source, a white ornament over black
// shows its plane (symmetric in both axes and the diagonal, at most 65531),
// equal settings give equal pictures and another variation another one.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/core/MP_Simd.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace MP_calcPixelOrnament_test
{
namespace
{
using testsupport::ImageRGB16;

// The operator's defaults with a white colour; a shorter stroke keeps the
// runs quick.
std::unique_ptr<MP_Params> record(float extent, float variation = 0.5f)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor = 1.0f;
    const float sliders[7] = {0.1f, 0.4f, extent, 0.75f, 0.5f, 0.5f, variation};
    for (int i = 0; i < 7; ++i)
        params->p[i][0] = sliders[i];
    params->p[7][2] = params->p[7][3] = params->p[7][4] = 1.0f;
    params->p[8][1] = 100.0f;
    return params;
}

ImageRGB16 run(const MP_Params &base, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3, 0);
    EXPECT_EQ(MP_calcPixelOrnament(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6,
                                   6, params.get()),
              MP_SUCCESS);
    return out;
}

class Ornament : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override { MP_SetAvx2Allowed(true); }
};
} // namespace

TEST_F(Ornament, NoExtentLeavesTheSourceExactly)
{
    // One stroke index, a disc of radius 0: the plane stays 0.
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 30, 9u);
    EXPECT_TRUE(run(*record(0.0f), source).pixels == source.pixels);
}

TEST_F(Ornament, WhiteOverBlackShowsASymmetricPlane)
{
    const int size = 96;
    const ImageRGB16 out = run(*record(0.35f), testsupport::MakeFlatRGB16(size, size, 0, 0, 0));
    int lit = 0, maximum = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int v = out.at(x, y, 0);
            ASSERT_EQ(out.at(x, y, 1), v);
            ASSERT_EQ(out.at(size - 1 - x, y, 0), v) << x << "," << y;
            ASSERT_EQ(out.at(x, size - 1 - y, 0), v) << x << "," << y;
            ASSERT_EQ(out.at(y, x, 0), v) << x << "," << y;
            lit += v > 0;
            maximum = v > maximum ? v : maximum;
        }
    EXPECT_GT(lit, size); // the ornament shows
    // (65535 * (plane >> 2)) >> 14 reaches 65531 at most.
    EXPECT_LE(maximum, 65531);
    EXPECT_GT(maximum, 60000); // a disc centre lies on a pixel somewhere
}

TEST_F(Ornament, EqualSettingsGiveEqualPicturesAtAnyThreadCount)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(64, 48, 2u);
    const auto params = record(0.35f);
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return testsupport::BytesOf(run(*params, source).pixels); }));
    // Each step of the variation slider seeds another pattern.
    EXPECT_FALSE(run(*record(0.35f, 0.5f), source).pixels == run(*record(0.35f, 0.5001f), source).pixels);
}

namespace
{
uint64_t checksum(const ImageRGB16 &image)
{
    uint64_t hash = 14695981039346656037ull; // FNV-1a over the samples' bytes
    const auto *bytes = reinterpret_cast<const uint8_t *>(image.data());
    for (size_t i = 0; i < image.bytes(); ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}
} // namespace

// The plane's pixels pinned on wide and tall frames, with discs that reach
// past every edge and across the diagonal where the frame is not square, in
// the plain and the blended compositing (the latter shows all 16 bits of the
// plane), on the AVX2 and the baseline path: how the discs reach the plane
// may change, the plane may not.
TEST_F(Ornament, PlaneIsPinnedOnWideAndTallFrames)
{
    struct SCase
    {
        int width, height;
        float length, radius, extent, rays, opacity;
        uint64_t expected;
    };
    const SCase cases[] = {
        {83, 51, 0.2f, 0.3f, 0.6f, 0.4f, 100.0f, 0xe1fb70674fad1210ull},
        {51, 83, 0.2f, 0.3f, 0.6f, 0.4f, 100.0f, 0x242f3d283e16fb3dull},
        {70, 45, 0.15f, 1.0f, 1.0f, 0.2f, 100.0f, 0x3c42c634cb6fd726ull},
        {61, 40, 0.1f, 0.5f, 0.8f, 0.3f, 60.0f, 0x62a001653193658eull},
        // Wide enough that the jobs share one disc square.
        {1500, 24, 0.05f, 0.2f, 0.7f, 0.3f, 100.0f, 0x66e73d141d7b2aaeull},
    };
    for (const bool avx2 : {false, true}) {
        MP_SetAvx2Allowed(avx2);
        for (const SCase &c : cases) {
            auto params = record(c.extent);
            params->p[0][0] = c.length;
            params->p[1][0] = c.radius;
            params->p[3][0] = c.rays;
            params->p[8][1] = c.opacity;
            const ImageRGB16 source = testsupport::MakeNoiseRGB16(c.width, c.height, 5u);
            const ImageRGB16 out = run(*params, source);
            EXPECT_NE(out.pixels, source.pixels);
            EXPECT_EQ(checksum(out), c.expected)
                << c.width << "x" << c.height << " avx2 " << avx2 << " 0x" << std::hex << checksum(out);
        }
    }
}

} // namespace MP_calcPixelOrnament_test
