// Geometry sets: preparation of the slots, the set lists and the per-pixel
// opacity (additive, subtractive, overlap, edges, panorama), table growth and
// allocation failure.
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/EngineChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace MP_GeometrySets_test
{
namespace
{
constexpr int kRow = 7;

struct SetSpec
{
    float direction;
    float radiusX, radiusY; // fractions of width / height
    float sharpness;
    float exponent;
    float intensity;
    float centreX, centreY; // fractions
};

// Sharpness 1 gives a falloff power of 0.001: nearly flat up to the edge, so
// the opacity inside is close to the intensity.
SetSpec Flat(float direction, float intensity, float cx, float cy, float r)
{
    return {direction, r, r, 1.0f, 0.0f, intensity, cx, cy};
}

// The exponent slot value whose shape power is exactly 2 (an ellipse).
float EllipseExponent()
{
    return (0.5f - 0.001f) / 0.999f;
}

class GeometrySets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetPanoramaMode(0);
        params = std::make_unique<MP_Params>();
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    void Put(int index, const SetSpec &s)
    {
        float *slot = &params->p[kRow][8 * index];
        const float values[8] = {s.direction, s.radiusX, s.radiusY, s.sharpness,
                                 s.exponent,  s.intensity, s.centreX, s.centreY};
        for (int i = 0; i < 8; ++i)
            slot[i] = values[i];
    }
    int Prepare(int w, int h)
    {
        width = w;
        height = h;
        return MP_prepareGeometrySets(w, h, kRow, params.get());
    }
    float At(int x, int y) const { return MP_calcGeometryMethodOpacity(x, y, width, height, kRow, params.get()); }

    std::unique_ptr<MP_Params> params;
    int width = 0;
    int height = 0;
};

TEST_F(GeometrySets, PreparationRewritesSlotsAndListsSetsByDirection)
{
    Put(0, {2, 1.0f, 0.5f, 0.0f, 1.0f, 0.8f, 0.25f, 0.5f});
    Put(3, Flat(1, 1.0f, 0.5f, 0.5f, 0.1f));
    Put(5, Flat(3, 1.0f, 0.5f, 0.5f, 0.1f)); // unknown direction: active, in no list
    Put(9, Flat(1, 1.0f, 0.5f, 0.5f, 0.1f));
    ASSERT_EQ(Prepare(400, 200), MP_SUCCESS);

    EXPECT_EQ(params->geometry_needed, 4);
    ASSERT_EQ(params->geometry_addam, 2);
    EXPECT_EQ(params->geometry_addidx[0], 3);
    EXPECT_EQ(params->geometry_addidx[1], 9);
    ASSERT_EQ(params->geometry_subam, 1);
    EXPECT_EQ(params->geometry_subidx[0], 0);

    const float *s = &params->p[kRow][0];
    EXPECT_FLOAT_EQ(s[1], 1.0f / 400.0f);                   // full-width radius in pixels, reciprocal
    EXPECT_FLOAT_EQ(s[2], 1.0f / ((0.5f * 0.999f + 0.001f) * 200.0f));
    EXPECT_FLOAT_EQ(s[3], 2.0f);                            // sharpness 0: falloff power 2
    EXPECT_FLOAT_EQ(s[4], 18.0f);                           // exponent 1: shape power 18
    EXPECT_FLOAT_EQ(s[5], 0.8f);                            // intensity unchanged
    EXPECT_FLOAT_EQ(s[6], 100.0f);
    EXPECT_FLOAT_EQ(s[7], 100.0f);
    EXPECT_FLOAT_EQ(params->p[kRow][8 * 3 + 4], 1.002f);    // exponent 0
}

TEST_F(GeometrySets, NoActiveSetNeedsNothing)
{
    ASSERT_EQ(Prepare(100, 100), MP_SUCCESS);
    EXPECT_EQ(params->geometry_needed, 0);
    EXPECT_EQ(params->geometry_addam, 0);
    EXPECT_EQ(params->geometry_subam, 0);
}

TEST_F(GeometrySets, OpacityOfAdditiveSubtractiveAndOverlappingSets)
{
    struct Case
    {
        const char *why;
        std::vector<SetSpec> sets;
        float centre;  // opacity at the image centre
        float outside; // opacity at a corner, outside every set
    };
    const Case cases[] = {
        {"additive only: nothing outside", {Flat(1, 0.6f, 0.5f, 0.5f, 0.2f)}, 0.6f, 0.0f},
        {"subtractive only: everything outside", {Flat(2, 0.75f, 0.5f, 0.5f, 0.2f)}, 0.25f, 1.0f},
        {"overlapping additive: the larger wins",
         {Flat(1, 0.3f, 0.5f, 0.5f, 0.2f), Flat(1, 0.7f, 0.5f, 0.5f, 0.3f), Flat(1, 0.5f, 0.5f, 0.5f, 0.2f)},
         0.7f,
         0.0f},
        {"overlapping subtractive: the larger is subtracted once",
         {Flat(2, 0.3f, 0.5f, 0.5f, 0.2f), Flat(2, 0.6f, 0.5f, 0.5f, 0.3f)},
         0.4f,
         1.0f},
        {"additive minus subtractive", {Flat(1, 0.9f, 0.5f, 0.5f, 0.3f), Flat(2, 0.4f, 0.5f, 0.5f, 0.1f)}, 0.5f,
         0.0f},
        {"intensity 0 still counts as inside", {Flat(1, 0.0f, 0.5f, 0.5f, 0.3f)}, 0.0f, 0.0f},
        {"full subtraction below the cut-off is 0", {Flat(2, 0.999f, 0.5f, 0.5f, 0.2f)}, 0.0f, 1.0f},
    };
    for (const Case &c : cases) {
        SetUp();
        for (size_t i = 0; i < c.sets.size(); ++i)
            Put((int)i * 2, c.sets[i]);
        ASSERT_EQ(Prepare(300, 200), MP_SUCCESS) << c.why;
        EXPECT_NEAR(At(150, 100), c.centre, 1e-6) << c.why;
        EXPECT_NEAR(At(0, 0), c.outside, 1e-6) << c.why;
        EXPECT_NEAR(At(299, 199), c.outside, 1e-6) << c.why;
    }
}

TEST_F(GeometrySets, FalloffFollowsSharpnessAndIsRebuiltWhenItsValuesChange)
{
    // Sharpness 0 (falloff power 2): the opacity sinks towards the edge.
    Put(0, {1, 0.25f, 0.25f, 0.0f, EllipseExponent(), 1.0f, 0.5f, 0.5f});
    ASSERT_EQ(Prepare(400, 400), MP_SUCCESS);
    const float centre = At(200, 200);
    const float half = At(250, 200);
    const float nearEdge = At(295, 200);
    EXPECT_FLOAT_EQ(centre, 1.0f);
    EXPECT_LT(half, centre);
    EXPECT_LT(nearEdge, half);

    // Same shape, new intensity: the cached falloff must not be reused.
    SetUp();
    Put(0, {1, 0.25f, 0.25f, 0.0f, EllipseExponent(), 0.5f, 0.3f, 0.3f});
    ASSERT_EQ(Prepare(400, 400), MP_SUCCESS);
    EXPECT_FLOAT_EQ(At(120, 120), 0.5f);
}

TEST_F(GeometrySets, PixelExactlyOneRadiusAwayIsOutside)
{
    // Find the radius fraction that makes the radius exactly 256 of 1024
    // pixels, so the distance of 256 pixels normalises to exactly 1.
    float v = 0.2492492f;
    for (int i = 0; i < 1000 && v * 0.999f + 0.001f != 0.25f; ++i)
        v = std::nextafter(v, v * 0.999f + 0.001f < 0.25f ? 1.0f : 0.0f);
    ASSERT_EQ(v * 0.999f + 0.001f, 0.25f);
    Put(0, {1, v, v, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f});
    ASSERT_EQ(Prepare(1024, 1024), MP_SUCCESS);
    EXPECT_GT(At(767, 512), 0.5f);
    EXPECT_EQ(At(768, 512), 0.0f);
    EXPECT_EQ(At(256, 512), 0.0f);
    EXPECT_GT(At(512, 767), 0.5f);
    EXPECT_EQ(At(512, 768), 0.0f);
}

TEST_F(GeometrySets, PanoramaWrapsColumnsButNotRows)
{
    // A set at the top left corner, 50 px radius on a 1000 x 1000 image.
    const SetSpec corner = Flat(1, 1.0f, 0.02f, 0.02f, 0.05f);
    for (int panorama : {0, 1}) {
        SetUp();
        MP_UI_SetPanoramaMode(panorama);
        Put(0, corner);
        ASSERT_EQ(Prepare(1000, 1000), MP_SUCCESS);
        EXPECT_GT(At(20, 20), 0.9f);
        EXPECT_EQ(At(990, 20) > 0.9f, panorama == 1) << "column 990 is 30 px away across the seam";
        EXPECT_EQ(At(20, 990), 0.0f) << "rows never wrap";
    }
}

TEST_F(GeometrySets, TablesGrowButNeverShrinkAndFailureIsReported)
{
    MP_releaseGeometryTables();
    Put(0, Flat(1, 1.0f, 0.5f, 0.5f, 0.2f));
    ASSERT_EQ(Prepare(4000, 3000), MP_SUCCESS);

    // A smaller image needs no allocation: even a failing allocator is not asked.
    SetUp();
    Put(0, Flat(1, 1.0f, 0.5f, 0.5f, 0.2f));
    {
        testalloc::FailNothrowArrays fail;
        EXPECT_EQ(Prepare(2000, 1000), MP_SUCCESS);
    }
    EXPECT_GT(At(1000, 500), 0.9f);

    // Growing with a failing allocator reports it and leaves no set active.
    SetUp();
    Put(0, Flat(1, 1.0f, 0.5f, 0.5f, 0.2f));
    {
        testalloc::FailNothrowArrays fail(5);
        EXPECT_EQ(Prepare(5000, 100), MP_OUTOFMEMORY);
    }
    EXPECT_EQ(params->geometry_needed, 0);

    // The next preparation tries again.
    SetUp();
    Put(0, Flat(1, 1.0f, 0.5f, 0.5f, 0.2f));
    EXPECT_EQ(Prepare(5000, 100), MP_SUCCESS);
    EXPECT_GT(At(2500, 50), 0.9f);
}

TEST_F(GeometrySets, RefusesRecordsItCannotPrepare)
{
    EXPECT_EQ(MP_prepareGeometrySets(100, 100, kRow, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_prepareGeometrySets(100, 100, MP_MAX_PARAMETER, params.get()), MP_ZEROPOINTER);
    Put(0, Flat(1, 1.0f, 0.5f, 0.5f, 0.2f));
    EXPECT_EQ(MP_prepareGeometrySets(0, 100, kRow, params.get()), MP_NORESOLUTION);
    EXPECT_EQ(params->geometry_needed, 0);
}

TEST_F(GeometrySets, SlotsOutsideTheSliderRangesStayInsideTheTables)
{
    // A preset file can carry any numbers. A negative exponent makes d^s huge
    // near the centre (its term overflowed and indexed below the falloff
    // table); a negative radius makes d negative (d^s is NaN). Such a set
    // reaches no pixel (the centre, x = 31.5, lies on no column).
    struct Case
    {
        const char *why;
        SetSpec set;
    };
    const Case cases[] = {
        {"negative exponent", {1, 0.2f, 0.2f, 0.5f, -2.0f, 1.0f, 0.5f, 0.5f}},
        {"negative radius", {1, -0.5f, 0.2f, 0.5f, 0.3f, 1.0f, 0.5f, 0.5f}},
    };
    for (const Case &c : cases) {
        SetUp();
        Put(0, c.set);
        ASSERT_EQ(Prepare(63, 48), MP_SUCCESS) << c.why;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(At(x, y), 0.0f) << c.why << " at " << x << ", " << y;
    }
}

TEST_F(GeometrySets, OpacityMapIsTheSameAtEveryThreadCount)
{
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        SetUp();
        Put(0, {1, 0.3f, 0.2f, 0.3f, 0.7f, 0.9f, 0.4f, 0.5f});
        Put(1, {2, 0.1f, 0.3f, 0.5f, 0.2f, 0.6f, 0.45f, 0.4f});
        Put(30, {1, 0.2f, 0.2f, 0.0f, 0.5f, 1.0f, 0.8f, 0.8f});
        Prepare(257, 131);
        std::vector<float> map;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                map.push_back(At(x, y));
        return testsupport::BytesOf(map);
    }));
}

TEST(GeometryBlend, MixesSourceAndEffectAndCopiesToResult)
{
    const float source[3] = {0.0f, 0.5f, 1.0f};
    float effect[3] = {1.0f, 1.0f, 0.0f};
    float result[3] = {};
    EXPECT_EQ(MP_calcGeometryMethodBlend(result, source, effect, 0.25f), result);
    const float expected[3] = {0.25f, 0.625f, 0.75f};
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(effect[c], expected[c]);
        EXPECT_FLOAT_EQ(result[c], expected[c]);
    }
}
} // namespace

} // namespace MP_GeometrySets_test
