// The post-processing image slots: fitted sizes, reuse of the pixels, the
// out-of-memory path that keeps the program alive, and the pictures.
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "model/ExposurePictures.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>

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

TEST_F(PostProcessingImageSlots, PixmapsSetTheFrameColour)
{
    ImageRGB16 flat(64, 48, 3);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            flat.at(x, y, 0) = 0x12FF;
            flat.at(x, y, 1) = 0x3400;
            flat.at(x, y, 2) = 0x56AB;
        }
    ASSERT_TRUE(SetPostProcessingImage(flat.data(), {64, 48}, {0, 0}, true));

    const QPixmap framed = GetPostProcessingPixmap(true, true);
    EXPECT_EQ(framed.size(), QSize(64, 48));
    EXPECT_EQ(g_aBorderColor[0], 0x12);
    EXPECT_EQ(g_aBorderColor[1], 0x34);
    EXPECT_EQ(g_aBorderColor[2], 0x56);
    EXPECT_EQ(framed.toImage().pixel(10, 10), 0xFF123456u);

    GetPostProcessingPixmap(false, true);
    EXPECT_EQ(g_aBorderColor[0], 46);
    EXPECT_EQ(g_aBorderColor[1], 46);
    EXPECT_EQ(g_aBorderColor[2], 46);
    // An empty slot gives no picture.
    EXPECT_TRUE(GetPostProcessingPixmap(false, false).isNull());
}

TEST_F(PostProcessingImageSlots, ScaledPixmapsShowOnlyTheChosenChannels)
{
    ImageRGB16 flat(64, 48, 3, 0x8000);
    ASSERT_TRUE(SetPostProcessingImage(flat.data(), {64, 48}, {0, 0}, false));
    const QImage all = GetPostProcessingScaledPixmap(32, 24, true, true, true, true, false).toImage();
    EXPECT_EQ(all.size(), QSize(32, 24));
    EXPECT_EQ(all.pixel(5, 5), 0xFF808080u);
    const QImage green = GetPostProcessingScaledPixmap(32, 24, false, false, true, false, false).toImage();
    EXPECT_EQ(green.pixel(5, 5), 0xFF008000u);
}

} // namespace
