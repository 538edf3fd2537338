// The aspect record: the preset table's values, the clamp of typed values,
// the image's own proportions and ids outside the table.
#include "model/imagefiles/CropData.h"

#include <gtest/gtest.h>

#include <vector>

namespace AspectRatio_test
{

// Runs each row on a new record, so no state carries over from one id to the next. The rows cover
// the computed ids 0 to 2, a sample of the presets up to 71, and one id beyond each end of the
// table.
TEST(AspectRatio, SetRatioTable)
{
    struct Case
    {
        int32_t id;
        float imageA, imageB;
        float a, b;
        int32_t storedId;
        const char *why;
    };
    const Case cases[] = {
        {0, 1.0f, 1.0f, 1.0f, 1.0f, 0, "free: the -1 pair is stored as 1 : 1"},
        {1, 1.5f, 1.0f, 1.5f, 1.0f, 1, "the image's own proportions, landscape"},
        {1, 1.0f, 1.5f, 1.0f, 1.5f, 1, "the image's own proportions, upright"},
        {2, 1.5f, 1.0f, 1.0f, 1.0f, 2, "user values start square"},
        {3, 1.0f, 1.0f, 10.0f, 7.0f, 3, "first photo print"},
        {21, 1.0f, 1.0f, 6.0f, 6.0f, 21, "medium format square"},
        {28, 1.0f, 1.0f, 28.0f, 28.0f, 28, "square film"},
        {29, 1.0f, 1.0f, 24.0f, 24.0f, 29, "half frame is a square"},
        {39, 1.0f, 1.0f, 21.0f, 29.7f, 39, "paper upright, fractional value"},
        {57, 1.0f, 1.0f, 2.0f, 3.0f, 57, "screen upright"},
        {71, 1.0f, 1.0f, 16.0f, 25.0f, 71, "last preset"},
        {72, 1.0f, 1.0f, -1.0f, -1.0f, 64, "past the table: values -1, id kept"},
        {-1, 1.0f, 1.0f, -1.0f, -1.0f, 64, "negative id: likewise"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        CAspectRatio aspect;
        aspect.fImageA = c.imageA;
        aspect.fImageB = c.imageB;
        aspect.SetRatio(CAspectRatio::eMONITOR_16x9); // id 64 before, so a kept id shows
        // The image proportions must be set before this call, because id 1 copies them into the
        // value pair. For 72 and -1 the pair becomes -1 : -1 while eRatio stays at 64 from the
        // call above.
        aspect.SetRatio(c.id);
        EXPECT_FLOAT_EQ(aspect.fValueA, c.a);
        EXPECT_FLOAT_EQ(aspect.fValueB, c.b);
        EXPECT_EQ(aspect.eRatio, c.storedId);
    }
}

// Each side is clamped on its own: 0.5 rises to 1 and 1500 drops to 999.99, the limits themselves
// pass unchanged, and in -3 : 2.5 only the first side changes.
TEST(AspectRatio, SetValuesClampsToTheValueRange)
{
    struct Case
    {
        float a, b, wantA, wantB;
    };
    const Case cases[] = {
        {0.5f, 1500.0f, 1.0f, 999.99f},
        {1.0f, 999.99f, 1.0f, 999.99f},
        {-3.0f, 2.5f, 1.0f, 2.5f},
    };
    for (const Case &c : cases) {
        CAspectRatio aspect;
        aspect.SetValues(c.a, c.b, CAspectRatio::eFREE_AB);
        EXPECT_FLOAT_EQ(aspect.fValueA, c.wantA) << c.a;
        EXPECT_FLOAT_EQ(aspect.fValueB, c.wantB) << c.b;
        EXPECT_EQ(aspect.eRatio, CAspectRatio::eFREE_AB);
    }
}

TEST(AspectRatio, UprightVariantsSwapTheirLandscapePartner)
{
    // Each pair: a landscape preset and the upright one right after it.
    std::vector<int32_t> landscape = {19, 22, 24, 26, 30};
    // The squares 21, 28 and 29 have no partner and break the step of two, so the pairs around
    // them are listed by hand.
    for (int32_t id = 3; id <= 17; id += 2)
        landscape.push_back(id);
    // The last pair is 70 and 71, which ends at the last preset.
    for (int32_t id = 32; id <= 70; id += 2)
        landscape.push_back(id);
    for (int32_t id : landscape) {
        CAspectRatio wide, upright;
        wide.SetRatio(id);
        upright.SetRatio(id + 1);
        // Strictly greater, since a square would pass the swap checks below without proving
        // anything.
        EXPECT_GT(wide.fValueA, wide.fValueB) << id;
        EXPECT_FLOAT_EQ(upright.fValueA, wide.fValueB) << id + 1;
        EXPECT_FLOAT_EQ(upright.fValueB, wide.fValueA) << id + 1;
    }
}

} // namespace AspectRatio_test
