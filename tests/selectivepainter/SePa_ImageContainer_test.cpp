// The composite images: nothing handed out before creation, nothing drawn
// or zeroed by the creation itself, images that follow a crop with the
// photo, and a background drawn anew at the new size.
#include "selectivepainter/SePa_Exceptions.h"
#include "selectivepainter/SePa_ImageContainer.h"

#include "gui/toolkit/HelperExceptions.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SePa_ImageContainer_test
{

namespace
{
// Copies width x height x 3 values, so that two buffers can be compared whole. A buffer without
// data gives an empty vector.
std::vector<uint16_t> Samples(Helper::CRGB48Buffer &buffer)
{
    const QSize size = buffer.GetSize();
    const uint16_t *data = buffer.GetData();
    return data ? std::vector<uint16_t>(data, data + size_t(size.width()) * size.height() * 3)
                : std::vector<uint16_t>();
}
} // namespace

TEST(SePaImageContainer, NothingBeforeCreation)
{
    CSePa_ImageContainer images;
    // Asking too early doesn't throw: the caller gets a reference to an empty buffer with index
    // -1. Code that needs real images has to call CheckImages, which does throw.
    for (TSePa_ImageBuffer *buffer : {&images.GetImageBuffer(3), &images.GetBackgroundBuffer()}) {
        EXPECT_EQ(buffer->GetSize(), QSize(0, 0));
        EXPECT_EQ(buffer->GetCapacity(), 0u);
        EXPECT_EQ(buffer->m_pParam->iIndex, -1) << "the spare buffer, not a slot";
    }
    EXPECT_THROW(images.CheckImages(), CSePa_ExceptionImagesNotAvailable);
    EXPECT_FALSE(images.IsImagesAvailable());
    EXPECT_STREQ(CSePa_ExceptionImagesNotAvailable().what(), "Images are not available");
    EXPECT_STREQ(CSePa_ExceptionMasksNotAvailable().what(), "Masks are not available");
}

TEST(SePaImageContainer, CreationTouchesNoPixelAndRefusesOversizedImages)
{
    testsupport::EnsureEngineStarted();
    CSePa_ImageContainer images;
    // Drawing the checkerboard leaves its name in the log, so capturing the output around the
    // creation reveals whether the background was drawn too soon.
    testing::internal::CaptureStdout();
    images.tCreateImages({300, 200});
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("SetCheckerboard"), std::string::npos);
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_FALSE(images.GetImageBuffer(slot).IsCleared()) << "zeroed at first use, not before";
    // Slots run from 0 to 7; an index past them gets a buffer without capacity.
    EXPECT_EQ(images.GetImageBuffer(8).GetCapacity(), 0u);
    images.CheckImages();
    EXPECT_TRUE(images.IsImagesAvailable());

    // The two refusals differ in type: a picture too large counts as images not available, a side
    // of 0 as an invalid parameter. The container keeps its 300 x 200 images through both.
    EXPECT_THROW(images.tCreateImages({100000, 10}), CSePa_ExceptionImagesNotAvailable);
    EXPECT_THROW(images.tCreateImages({10, 0}), Helper::CExceptionInvalidParameter);
    EXPECT_EQ(images.GetSize(), QSize(300, 200)) << "a refused size changes nothing";
}

TEST(SePaImageContainer, CropKeepsImagesAlignedAndRedrawsTheBackground)
{
    testsupport::EnsureEngineStarted();
    CSePa_ImageContainer images;
    images.tCreateImages({60, 40});
    TSePa_ImageBuffer &image = images.GetImageBuffer(5);
    uint16_t *data = image.GetData();
    for (int i = 0; i < 60 * 40 * 3; ++i)
        data[i] = uint16_t(i);
    // Only slot 5 is marked; slot 4 is checked after the crop to make sure it did not become
    // occupied as well.
    image.m_pParam->bOccupied = true;
    // The background is handed out at the old size first, so the last check can tell a redrawn one
    // from a leftover.
    ASSERT_EQ(images.GetBackgroundBuffer().GetSize(), QSize(60, 40));

    // The numbers are left, top, right and bottom with the last two exclusive: 35 - 10 and 30 - 5
    // both give 25.
    images.Crop(-1, {10, 5, 35, 30});
    ASSERT_EQ(images.GetSize(), QSize(25, 25));
    // The ramp stops at 7199, so no value repeats and each sample tells where it came from. New
    // pixel (7, 24) starts at sample (24 * 25 + 7) * 3 = 1821 and must hold (29 * 60 + 17) * 3 =
    // 5271.
    ASSERT_EQ(image.GetSize(), QSize(25, 25));
    // Picture pixel (10 + x, 5 + y) is now (x, y).
    for (const QPoint p : {QPoint(0, 0), QPoint(24, 0), QPoint(7, 24)})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(image.GetData()[(p.y() * 25 + p.x()) * 3 + c],
                      uint16_t(((5 + p.y()) * 60 + 10 + p.x()) * 3 + c));
    EXPECT_FALSE(images.GetImageBuffer(4).m_pParam->bOccupied);

    // The reference is drawn in a separate buffer that never had the old size.
    Helper::CRGB48Buffer expected;
    expected.Create({25, 25}, Helper::eCP_ON_CREATE);
    ASSERT_TRUE(expected.SetCheckerboard());
    TSePa_ImageBuffer &background = images.GetBackgroundBuffer();
    ASSERT_EQ(background.GetSize(), QSize(25, 25));
    EXPECT_EQ(Samples(background), Samples(expected)) << "the checkerboard at the new size, not a crop of the old";
}

} // namespace SePa_ImageContainer_test
