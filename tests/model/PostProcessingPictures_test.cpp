// Pictures of the post-processing image slots: the frame colour and the
// channel display toggles.
#include "model/PostProcessingPictures.h"

#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "model/ExposurePictures.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/TestImages.h"

#include <QImage>

#include <gtest/gtest.h>

namespace PostProcessingPictures_test
{
namespace
{

using testsupport::ImageRGB16;

class PostProcessingImageSlots : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
    // The image slots are not members of the fixture and would outlast a test, so they are emptied
    // here; a picture left behind could fill a slot that the next test expects to be empty.
    void TearDown() override { FreePostProcessingImages(); }
};

TEST_F(PostProcessingImageSlots, PixmapsSetTheFrameColour)
{
    ImageRGB16 flat(64, 48, 3);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            // The low bytes differ on purpose: only the high byte may reach the 8-bit picture.
            // 0x12FF has to become 0x12, while rounding to the nearest value would give 0x13.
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

    // Without the frame flag the same call resets the global colour to 46 in all three channels,
    // so the colour taken from the picture does not linger.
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
    // The last argument has to match the one given when the slot was filled. A flat picture keeps
    // its value when scaled, so 0x8000 shows as 0x80 at every size.
    const QImage all = GetPostProcessingScaledPixmap(32, 24, true, true, true, true, false).toImage();
    EXPECT_EQ(all.size(), QSize(32, 24));
    EXPECT_EQ(all.pixel(5, 5), 0xFF808080u);
    // Only the third flag is on, and only green survives; the channels switched off turn black
    // while alpha stays opaque.
    const QImage green = GetPostProcessingScaledPixmap(32, 24, false, false, true, false, false).toImage();
    EXPECT_EQ(green.pixel(5, 5), 0xFF008000u);
}

} // namespace

} // namespace PostProcessingPictures_test
