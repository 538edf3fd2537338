// The warps' plain sampler and the rotation's mapping in AVX2 lanes against
// the baseline, byte for byte: mappings that turn (with and without a twist),
// bend and narrow the picture, on a seeded image whose
// odd width leaves a partial group of lanes at every chunk's end, with black
// corners where positions leave the image.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/runtime/core/MP_Simd.h"
#include "tests/engine/kernels/geometry/GeometryTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace VectorSampler_test
{
using namespace geometrytest;

namespace
{
class VectorSampler : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override { MP_SetAvx2Allowed(true); }
};
} // namespace

TEST_F(VectorSampler, AvxAndBaselineWriteTheSameBytes)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "no AVX2 on this processor";
    auto rotate = Record(4);
    rotate->p[0][0] = 0.53f;
    rotate->p[1][0] = 0.5f;
    rotate->p[3][0] = rotate->p[3][1] = 0.5f;
    auto twisted = Record(4);
    twisted->p[0][0] = 0.41f;
    twisted->p[1][0] = 0.62f;
    twisted->p[2][0] = 0.2f;
    twisted->p[3][0] = 0.37f;
    twisted->p[3][1] = 0.6f;
    auto lens = Record(2);
    lens->p[0][0] = 0.8f;
    lens->p[1][0] = lens->p[1][1] = 0.5f;
    auto perspective = Record(4);
    perspective->p[0][0] = 0.2f;
    perspective->p[1][0] = 0.5f;
    perspective->p[3][0] = perspective->p[3][1] = 0.5f;
    auto keystone = Record(4);
    keystone->p[0][0] = 0.85f;
    keystone->p[1][0] = keystone->p[2][0] = keystone->p[3][0] = 0.5f;
    const struct
    {
        const char *name;
        Driver driver;
        const MP_Params &record;
    } cases[] = {{"rotate", MP_calcPixelRotate, *rotate},
                 {"rotate with twist", MP_calcPixelRotate, *twisted},
                 {"lens", MP_calcPixelLensCorrection, *lens},
                 {"perspective", MP_calcPixelPerspective, *perspective},
                 {"keystone", MP_calcPixelTrapez, *keystone}};
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(301, 37, 11);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MP_SetAvx2Allowed(false);
        const ImageRGB16 baseline = Apply(c.driver, source, c.record);
        MP_SetAvx2Allowed(true);
        const ImageRGB16 avx2 = Apply(c.driver, source, c.record);
        EXPECT_TRUE(testsupport::ImagesNear(baseline, avx2, 0));
        EXPECT_NE(baseline.pixels, source.pixels) << "the warp moved the picture";
    }
}

} // namespace VectorSampler_test
