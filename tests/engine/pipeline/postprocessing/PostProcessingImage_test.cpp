// The post-processing image slots: fitted sizes, reuse of the pixels, the
// out-of-memory path that keeps the program alive.
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>

namespace PostProcessingImage_test
{
namespace
{

using testsupport::ImageRGB16;

ImageRGB16 Ramp(int width, int height)
{
    ImageRGB16 image(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = static_cast<uint16_t>((x * 251 + y * 97 + c * 4099) & 0xFFFF);
    return image;
}

class PostProcessingImageSlots : public ::testing::Test
{
protected:
    void TearDown() override { FreePostProcessingImages(); }
    const ImageRGB16 m_source = Ramp(400, 300);
    const QSize m_sourceSize{400, 300};
};

TEST_F(PostProcessingImageSlots, ImagesAreFittedIntoTheBoxAndNeverEnlarged)
{
    const struct
    {
        QSize box;
        QSize fitted;
    } cases[] = {
        {{100, 100}, {100, 75}}, // the width limits
        {{100, 50}, {66, 50}},   // the height limits; truncated
        {{0, 0}, {400, 300}},    // no box
        {{500, 100}, {400, 300}}, // wider than the source
        {{400, 300}, {400, 300}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.box.width() << " x " << c.box.height());
        ASSERT_TRUE(SetPostProcessingImage(m_source.data(), m_sourceSize, c.box, false));
        EXPECT_EQ(GetPostProcessingImageSize(), c.fitted);
        ASSERT_NE(GetPostProcessingImage(), nullptr);
    }
    // At the source size the pixels are an exact copy.
    EXPECT_EQ(std::memcmp(GetPostProcessingImage(), m_source.data(), m_source.bytes()), 0);
}

TEST_F(PostProcessingImageSlots, PixelsOfTheSameSizeAreReused)
{
    ASSERT_TRUE(SetPostProcessingImage(m_source.data(), m_sourceSize, {100, 100}, true));
    const uint16_t *first = PostProcessingImageSlot(true).pixels;
    ASSERT_TRUE(SetPostProcessingImage(m_source.data(), m_sourceSize, {100, 80}, true)); // fits to 100 x 75 again
    EXPECT_EQ(PostProcessingImageSlot(true).pixels, first);
    // The preview slot is not the full-size one.
    EXPECT_EQ(GetPostProcessingImage(), nullptr);

    ASSERT_TRUE(SetPostProcessingImage(m_source.data(), m_sourceSize, {200, 200}, true));
    EXPECT_EQ(PostProcessingImageSlot(true).width, 200);
    EXPECT_EQ(PostProcessingImageSlot(true).height, 150);

    FreePostProcessingImages();
    EXPECT_EQ(PostProcessingImageSlot(true).pixels, nullptr);
    EXPECT_EQ(PostProcessingImageSlot(true).width, 200); // sizes stay
}

TEST_F(PostProcessingImageSlots, FailuresLeaveNoHalfFilledSlot)
{
    ASSERT_TRUE(SetPostProcessingImage(m_source.data(), m_sourceSize, {100, 100}, false));
    const uint16_t *before = GetPostProcessingImage();
    // Nothing to copy: refused, the slot stays as it was.
    EXPECT_FALSE(SetPostProcessingImage(nullptr, m_sourceSize, {100, 100}, false));
    EXPECT_FALSE(SetPostProcessingImage(m_source.data(), {0, 300}, {100, 100}, false));
    EXPECT_EQ(GetPostProcessingImage(), before);

    // Out of memory: reported, and the slot is empty so that processing does nothing.
    testalloc::FailNothrowArrays failing;
    EXPECT_FALSE(SetPostProcessingImage(m_source.data(), m_sourceSize, {0, 0}, false));
    EXPECT_EQ(GetPostProcessingImage(), nullptr);
}

} // namespace

} // namespace PostProcessingImage_test
