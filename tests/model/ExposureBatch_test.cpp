// The batch exposure: its small preview, the refusal of small images, the
// maps of the current mode only and the preview it measures in both modes.
#include "model/ExposureBatch.h"

#include "engine/runtime/image/MP_ImageStats.h"
#include "tests/model/ExposureFixtures.h"

#include <algorithm>

namespace ExposureBatch_test
{
using namespace exposuretest;

namespace
{

class ExposureBatchTest : public ExposureTest
{
protected:
    // A w x h bitmap sourced into `batch`, prepared in the given mode; the
    // bitmap stays with the test, as with the batch window.
    bool SourceAndPrepare(CExposureBatch &batch, int width, int height, bool previewMode)
    {
        // Set before Prepare, since the mode decides which buffers the batch gets. The option
        // belongs to a shared instance, so each call states it anew.
        RuntimeOptions::Instance().m_bPreviewMode = previewMode;
        batch.SetKernelRunner(&runner);
        batch.SetRAWLoadSettings(NoCorrections());
        FIBITMAP *bitmap = MakeBitmap(width, height, 20000);
        // Prepare runs only if SetSource has accepted the bitmap, so false can come from either of
        // them.
        const bool prepared = batch.SetSource(QStringLiteral("folder/batch.tif"), bitmap) &&
                              batch.Prepare(bitmap, -1.0f);
        EXPECT_EQ(FreeImage_GetWidth(bitmap), unsigned(width)) << "the bitmap is still the caller's";
        // The bitmap is gone before the caller looks at the batch, so what the tests read there
        // must be the batch's own data.
        FreeImage_Unload(bitmap);
        return prepared;
    }
};

TEST_F(ExposureBatchTest, PreviewOfAtMostATenthOfAMegapixel)
{
    // SetSource is given no more than an allocated 8-bit bitmap: the sizes checked here come from
    // its dimensions, not from its pixels.
    FIBITMAP *header = FreeImage_Allocate(6000, 4000, 8);
    CExposureBatch batch;
    ASSERT_TRUE(batch.SetSource(QStringLiteral("a/b.jpg"), header));
    FreeImage_Unload(header);
    EXPECT_EQ(batch.m_iWidth, 6000u);
    EXPECT_EQ(batch.GetFileName(), QStringLiteral("b.jpg"));
    EXPECT_LE(uint64_t(batch.m_iPreviewWidth) * batch.m_iPreviewHeight, 100000u);
    // The scale is the root of 100,000 / 24,000,000, about 0.0645, which gives 387.3 x 258.2. The
    // tolerance leaves the rounding open, but the limit above is strict: 387 * 258 is 99,846,
    // while 388 * 258 would be 100,104.
    EXPECT_NEAR(batch.m_iPreviewWidth, 387, 1);
    EXPECT_NEAR(batch.m_iPreviewHeight, 258, 1);

    EXPECT_FALSE(batch.SetSource(QStringLiteral("a/c.jpg"), nullptr));
    EXPECT_TRUE(progress.m_messages.empty()) << "a missing bitmap is refused silently";
}

TEST_F(ExposureBatchTest, ImagesBelow500OnASideAreRefused)
{
    // Each side counts by itself, not the area: 499 x 800 has 399,200 pixels and is refused, 500 x
    // 500 has 250,000 and is accepted.
    const struct
    {
        int width, height;
        bool accepted;
    } cases[] = {{499, 800, false}, {800, 499, false}, {500, 500, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        CExposureBatch batch;
        EXPECT_EQ(SourceAndPrepare(batch, c.width, c.height, true), c.accepted);
    }
}

TEST_F(ExposureBatchTest, KeepsOnlyTheCurrentModesBuffersAndMeasuresAFilledPreview)
{
    for (const bool previewMode : {true, false}) {
        SCOPED_TRACE(previewMode ? "preview mode" : "full size");
        CExposureBatch batch;
        ASSERT_TRUE(SourceAndPrepare(batch, 800, 600, previewMode));
        // Comparing the two truth values checks both directions: the buffer must exist in its own
        // mode and must be absent in the other.
        EXPECT_EQ(batch.m_pImage != nullptr, !previewMode) << "the full-size image only outside preview mode";
        EXPECT_EQ(batch.m_pLuminance != nullptr, !previewMode);
        EXPECT_EQ(batch.m_pWeightMap != nullptr, !previewMode);
        EXPECT_EQ(batch.m_pPreviewLuminance != nullptr, previewMode);
        EXPECT_EQ(batch.m_pPreviewWeightMap != nullptr, previewMode);

        // The preview holds the picture (the bitmap's red rises with x from
        // 20000), not the zeros of its allocation.
        ASSERT_NE(batch.m_pPreviewImage, nullptr);
        const size_t samples = size_t(batch.m_iPreviewWidth) * batch.m_iPreviewHeight * 3;
        // The minimum runs over all three channels of every pixel, so a single sample left at zero
        // is enough to fail.
        EXPECT_GE(*std::min_element(batch.m_pPreviewImage, batch.m_pPreviewImage + samples), 20000);
        EXPECT_GT(batch.m_fAvgLuminance, 0.0f);
        // The luminance is that of the small preview in both modes, also where a full-size image
        // exists.
        EXPECT_FLOAT_EQ(batch.m_fAvgLuminance,
                        MP_UI_GetAverageLuminance(float(batch.m_iPreviewWidth), float(batch.m_iPreviewHeight),
                                                  batch.m_pPreviewImage));
    }
}

TEST_F(ExposureBatchTest, ClearMasksZeroesTheCurrentMapsAtEveryCall)
{
    CExposureBatch batch;
    ASSERT_TRUE(SourceAndPrepare(batch, 600, 500, true));
    const size_t pixels = size_t(batch.m_iPreviewWidth) * batch.m_iPreviewHeight;
    // The second round shows that the clearing is not done just once and that the maps are still
    // there after it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Values other than zero are needed, as maps that are zero already would pass without any
        // clearing. The weight map is signed, hence the negative value.
        std::fill(batch.m_pPreviewLuminance, batch.m_pPreviewLuminance + pixels, uint16_t(7));
        std::fill(batch.m_pPreviewWeightMap, batch.m_pPreviewWeightMap + pixels, int16_t(-7));
        batch.ClearMasks();
        EXPECT_EQ(std::count(batch.m_pPreviewLuminance, batch.m_pPreviewLuminance + pixels, 0), ptrdiff_t(pixels));
        EXPECT_EQ(std::count(batch.m_pPreviewWeightMap, batch.m_pPreviewWeightMap + pixels, 0), ptrdiff_t(pixels));
    }
}

TEST_F(ExposureBatchTest, ABitmapOfAnotherSizeThanTheSourceIsRefused)
{
    CExposureBatch batch;
    batch.SetKernelRunner(&runner);
    batch.SetRAWLoadSettings(NoCorrections());
    // Both bitmaps are at least 500 on each side, so the refusal below comes from the mismatch and
    // not from the lower limit. SourceAndPrepare cannot be used here, as it hands the same bitmap
    // to both calls.
    FIBITMAP *small = MakeBitmap(600, 500, 100);
    FIBITMAP *large = MakeBitmap(700, 600, 100);
    ASSERT_TRUE(batch.SetSource(QStringLiteral("x.tif"), small));
    EXPECT_FALSE(batch.Prepare(large, -1.0f)) << "it would be converted past the image";
    FreeImage_Unload(small);
    FreeImage_Unload(large);
}

} // namespace

} // namespace ExposureBatch_test
