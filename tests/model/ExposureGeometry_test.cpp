// Crop, mirror, flip and quarter turns of an exposure's four buffers.
#include "model/Exposure.h"

#include "tests/model/ExposureFixtures.h"
#include "tests/support/NothrowAllocations.h"

#include "engine/runtime/core/MP_DeviceSettings.h"

#include <functional>
#include <vector>

namespace ExposureGeometry_test
{
using namespace exposuretest;

namespace
{

// Crops and turns are applied to an exposure, and its image, weight map and two preview buffers
// are compared through snapshots taken before and after. The fixture fills those buffers with
// position-dependent values, so a sample that lands in the wrong place changes a comparison.
// Transforms are checked by undoing them, by repeating them with another thread count and, on a 3
// x 2 image, against positions worked out by hand. Refused operations must leave the snapshot
// unchanged.
class ExposureGeometryTest : public ExposureTest
{
protected:
    // A prepared 501 x 301 exposure (odd sizes catch swapped strides) with a
    // smaller preview, whose previews and weight maps all differ from pixel
    // to pixel.
    void SetUp() override
    {
        ExposureTest::SetUp();
        PrepareDistinct(exposure);
        // 501 x 301 is 150801 pixels, above the budget of 100000. Were the preview as large as the
        // image, a transform that mixed up the two sizes would go unnoticed.
        ASSERT_LT(exposure.m_iPreviewWidth, exposure.m_iWidth);
    }
    void PrepareDistinct(CExposure &e)
    {
        Prepare(e, 501, 301, NoCorrections());
        const size_t n = size_t(e.m_iWidth) * e.m_iHeight;
        const size_t pn = size_t(e.m_iPreviewWidth) * e.m_iPreviewHeight;
        // The cast wraps at 65536, but neighbours still differ by 7 and rows by 501 * 7 = 3507,
        // and a value returns only after 65536 pixels.
        for (size_t i = 0; i < n; ++i)
            e.m_pWeightMap[i] = int16_t(i * 7 - 9000);
        for (size_t i = 0; i < pn * 3; ++i)
            e.m_pPreviewImage[i] = uint16_t(i * 13);
        for (size_t i = 0; i < pn; ++i)
            e.m_pPreviewWeightMap[i] = int16_t(100 + i);
    }
    CExposure exposure;
};

TEST_F(ExposureGeometryTest, PairsOfTransformsRestoreEveryBuffer)
{
    const SBuffers before = Snapshot(exposure);
    const struct
    {
        const char *why;
        std::function<bool()> first, second;
    } cases[] = {
        {"two mirrors", [&] { return exposure.Mirror(); }, [&] { return exposure.Mirror(); }},
        {"two flips", [&] { return exposure.Flip(); }, [&] { return exposure.Flip(); }},
        {"left then right", [&] { return exposure.RotateLeft(); }, [&] { return exposure.RotateRight(); }},
        {"right then left", [&] { return exposure.RotateRight(); }, [&] { return exposure.RotateLeft(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(c.first());
        // The state between the two steps is checked as well, since two calls that did nothing
        // would also restore the buffers. The cases share one exposure, so each starts from what
        // the previous one restored.
        const SBuffers halfway = Snapshot(exposure);
        EXPECT_NE(halfway.image, before.image);
        EXPECT_NE(halfway.preview, before.preview);
        EXPECT_NE(halfway.weights, before.weights);
        EXPECT_NE(halfway.previewWeights, before.previewWeights);
        ASSERT_TRUE(c.second());
        EXPECT_TRUE(Snapshot(exposure) == before);
    }
}

// The turns run in bands of destination rows: any number of bands gives the
// buffers of one band.
TEST_F(ExposureGeometryTest, EveryTransformGivesTheSameBuffersInAnyNumberOfBands)
{
    const int threads = MP_UI_GetThreadCount();
    const SBuffers before = Snapshot(exposure);
    const std::function<bool(CExposure &)> transforms[] = {
        [](CExposure &e) { return e.Mirror(); }, [](CExposure &e) { return e.Flip(); },
        [](CExposure &e) { return e.RotateLeft(); }, [](CExposure &e) { return e.RotateRight(); }};
    for (size_t t = 0; t < std::size(transforms); ++t) {
        SCOPED_TRACE(t);
        SBuffers results[2];
        for (const int bands : {1, 5}) {
            MP_UI_SetThreadCount(bands);
            CExposure copy;
            PrepareDistinct(copy);
            // Confirms that preparing gives the same buffers under either thread count, so a later
            // difference can only come from the transform.
            ASSERT_TRUE(Snapshot(copy) == before);
            ASSERT_TRUE(transforms[t](copy));
            results[bands > 1] = Snapshot(copy);
        }
        EXPECT_TRUE(results[0] == results[1]);
    }
    MP_UI_SetThreadCount(threads);
}

TEST(ExposureGeometry, QuarterTurnsOfASmallImage)
{
    // 3 x 2, pixel (x, y) = (x, y, 10 x + y), weights 10 x + y.
    CExposure e;
    e.m_iWidth = e.m_iPreviewWidth = 3;
    e.m_iHeight = e.m_iPreviewHeight = 2;
    e.m_pImage = new uint16_t[18];
    e.m_pPreviewImage = new uint16_t[18];
    e.m_pWeightMap = new int16_t[6];
    e.m_pPreviewWeightMap = new int16_t[6];
    for (uint16_t y = 0; y < 2; ++y)
        for (uint16_t x = 0; x < 3; ++x) {
            const size_t i = size_t(y) * 3 + x;
            for (uint16_t *image : {e.m_pImage, e.m_pPreviewImage}) {
                image[i * 3] = x;
                image[i * 3 + 1] = y;
                image[i * 3 + 2] = uint16_t(10 * x + y);
            }
            e.m_pWeightMap[i] = e.m_pPreviewWeightMap[i] = int16_t(10 * x + y);
        }
    // Old (x, y) found at new (column, row) of the 2 x 3 result.
    auto oldAt = [&](int column, int row) {
        // Uses the current width, so the same lookup works after each turn. The first two channels
        // carry a pixel's original x and y wherever it has moved.
        const size_t i = size_t(row) * e.m_iWidth + size_t(column);
        EXPECT_EQ(e.m_pWeightMap[i], int16_t(e.m_pImage[i * 3 + 2])) << "weights follow the image";
        EXPECT_EQ(e.m_pPreviewImage[i * 3 + 2], e.m_pImage[i * 3 + 2]);
        return std::pair<int, int>(e.m_pImage[i * 3], e.m_pImage[i * 3 + 1]);
    };
    // A left turn takes new (column, row) from old (2 - row, column): (0, 0) comes from (2, 0) and
    // (0, 2) from (0, 0).
    ASSERT_TRUE(e.RotateLeft());
    EXPECT_EQ(e.m_iWidth, 2u);
    EXPECT_EQ(e.m_iHeight, 3u);
    EXPECT_EQ(e.m_iPreviewWidth, 2u);
    EXPECT_EQ(oldAt(0, 0), (std::pair<int, int>(2, 0))) << "old top-right becomes the top-left";
    EXPECT_EQ(oldAt(0, 2), (std::pair<int, int>(0, 0))) << "old top-left ends at the bottom-left";
    // The first right turn undoes the left one and the second makes a net right turn, where new
    // (column, row) comes from old (row, 1 - column).
    ASSERT_TRUE(e.RotateRight());
    ASSERT_TRUE(e.RotateRight());
    EXPECT_EQ(oldAt(1, 0), (std::pair<int, int>(0, 0))) << "turned right, old top-left ends at the top-right";
    EXPECT_EQ(oldAt(0, 0), (std::pair<int, int>(0, 1)));
}

TEST_F(ExposureGeometryTest, FullSizeCropOnlyZeroesThePreviewWeights)
{
    const SBuffers before = Snapshot(exposure);
    ASSERT_TRUE(exposure.Crop(0, 0, 501, 301, false));
    SBuffers after = Snapshot(exposure);
    EXPECT_EQ(after.previewWeights, std::vector<int16_t>(before.previewWeights.size(), 0));
    // The one expected difference is taken out, so the comparison below covers the sizes and the
    // other three buffers.
    after.previewWeights = before.previewWeights;
    EXPECT_TRUE(after == before);
}

TEST_F(ExposureGeometryTest, CropKeepsTheRectangleAndRebuildsThePreview)
{
    const SBuffers before = Snapshot(exposure);
    // 400 x 250 may take a larger preview than 501 x 301 had.
    ASSERT_TRUE(exposure.Crop(10, 5, 410, 255, true));
    EXPECT_EQ(exposure.m_iWidth, 400u);
    EXPECT_EQ(exposure.m_iHeight, 250u);
    // 400 x 250 is exactly the budget of 100000 pixels, so a preview of full size is still
    // allowed.
    EXPECT_LE(size_t(exposure.m_iPreviewWidth) * exposure.m_iPreviewHeight, 100000u);
    for (const auto &[x, y] : {std::pair{0, 0}, std::pair{399, 0}, std::pair{0, 249}, std::pair{399, 249}}) {
        // Right and bottom edges are exclusive, and the old index uses the old row length. The
        // last corner (399, 249) is 99999 now and was 254 * 501 + 409 = 127663, so a stride or
        // offset error shows there.
        const size_t now = size_t(y) * 400 + size_t(x), old = size_t(y + 5) * 501 + size_t(x + 10);
        EXPECT_EQ(exposure.m_pImage[now * 3], before.image[old * 3]);
        EXPECT_EQ(exposure.m_pImage[now * 3 + 1], before.image[old * 3 + 1]);
        EXPECT_EQ(exposure.m_pWeightMap[now], before.weights[old]);
    }
    // The rebuilt preview shows the cropped picture: base + x in red.
    EXPECT_NEAR(exposure.m_pPreviewImage[0], 1000 + 10, 2);
}

TEST_F(ExposureGeometryTest, RefusedChangesLeaveEverythingAsItWas)
{
    const SBuffers before = Snapshot(exposure);
    // Each row breaks one rule: the first four reach past an edge of the 501 x 301 image, the next
    // two have no width or no height, and the last has its right edge left of its left edge.
    const int rectangles[][4] = {{-1, 0, 501, 301}, {0, -1, 501, 301}, {0, 0, 502, 301}, {0, 0, 501, 302},
                                 {5, 5, 5, 10},     {5, 5, 10, 5},     {9, 0, 3, 301}};
    for (const auto &r : rectangles) {
        SCOPED_TRACE(testing::Message() << r[0] << "," << r[1] << "," << r[2] << "," << r[3]);
        EXPECT_FALSE(exposure.Crop(r[0], r[1], r[2], r[3], true));
    }
    {
        // No temporary buffer: the change is refused, not half done.
        testalloc::FailNothrowArrays fail(0);
        EXPECT_FALSE(exposure.Mirror());
        EXPECT_FALSE(exposure.Flip());
        EXPECT_FALSE(exposure.RotateLeft());
        EXPECT_FALSE(exposure.RotateRight());
        EXPECT_FALSE(exposure.ResizePreviewBuffers());
    }
    // One comparison covers the refusals above, because none of them may change a size or a
    // sample. It runs after the block, when allocations work again.
    EXPECT_TRUE(Snapshot(exposure) == before);
}

TEST_F(ExposureGeometryTest, ResizePreviewBuffersFollowsTheBudget)
{
    MP_UI_SetPreviewMegapixels(0.12f);
    ASSERT_TRUE(exposure.ResizePreviewBuffers());
    const size_t pn = size_t(exposure.m_iPreviewWidth) * exposure.m_iPreviewHeight;
    EXPECT_LE(pn, 120000u);
    // More than the fixture's old budget of 100000, which proves that the preview grew and was not
    // merely left within the new limit.
    EXPECT_GT(pn, 100000u);
    for (size_t i = 0; i < pn; ++i)
        ASSERT_EQ(exposure.m_pPreviewWeightMap[i], 0);
}

} // namespace

} // namespace ExposureGeometry_test
