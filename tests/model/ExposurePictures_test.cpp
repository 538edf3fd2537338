// Fitting a picture into a box, the scaled ARGB32 picture of an image, the
// histogram graphic and an exposure's pictures in the shared display buffer.
#include "model/ExposurePictures.h"

#include "app/options/RuntimeOptions.h"
#include "model/Exposure.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ExposurePictures_test
{
namespace
{

// Feeds the picture functions images of known colour, then reads back sizes and single pixels,
// which tell both the scale and the image a picture was drawn from. The exposure tests share a
// fixture that switches the global preview mode off and makes the full-size image red and the
// preview green. Two more pieces of state outlive a call: the border colour, which tests preset to
// 1 so that a write shows, and the display buffer, which grows when a picture needs more room.
TEST(CreateScaledImageRGB48, TakesTheHighByteOfEveryChannel)
{
    testsupport::ImageRGB16 image(4, 2, 3);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) {
            // The low byte 0xFF must be dropped, not rounded up: column 2 holds 0x80FF and has to
            // come out as 0x80.
            image.at(x, y, 0) = static_cast<uint16_t>(x * 0x4000 + 0xFF);
            image.at(x, y, 1) = static_cast<uint16_t>(y * 0x8000);
            image.at(x, y, 2) = 0x1234;
        }
    const QImage half = CreateScaledImageRGB48(image.data(), 4, 2, 2, 1);
    ASSERT_EQ(half.size(), QSize(2, 1));
    // Halving picks columns 0 and 2 of row 0 as they are. Averaging would mix in row 1, whose
    // green is 0x8000, and green would no longer be 0.
    EXPECT_EQ(half.pixel(0, 0), 0xFF000012u);
    EXPECT_EQ(half.pixel(1, 0), 0xFF800012u);

    EXPECT_TRUE(CreateScaledImageRGB48(nullptr, 4, 2, 2, 1).isNull());
    EXPECT_TRUE(CreateScaledImageRGB48(image.data(), 4, 2, 0, 1).isNull());
}

// --- Pictures in the display buffer --------------------------------------

void fill(uint16_t *image, unsigned width, unsigned height, uint16_t r, uint16_t g, uint16_t b)
{
    for (size_t i = 0; i < size_t(width) * height; ++i) {
        image[i * 3] = r;
        image[i * 3 + 1] = g;
        image[i * 3 + 2] = b;
    }
}

class ExposurePicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A QPixmap needs a running QGuiApplication, so this has to come before the first picture.
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        RuntimeOptions::Instance().m_bPreviewMode = false;
    }
    // Runs after a failed assertion too, so the next test never inherits the full-size mode.
    void TearDown() override { RuntimeOptions::Instance().m_bPreviewMode = true; }

    // A 1000 x 600 exposure with a 400 x 240 preview: the full-size image
    // red, the preview green, so a picture tells where it came from.
    void Allocate(CExposure &exposure)
    {
        // The sizes must be set before Allocate, which takes no arguments and finds them in the
        // exposure.
        exposure.m_iWidth = 1000;
        exposure.m_iHeight = 600;
        exposure.m_iPreviewWidth = 400;
        exposure.m_iPreviewHeight = 240;
        ASSERT_TRUE(exposure.Allocate());
        fill(exposure.m_pImage, 1000, 600, 0xF000, 0, 0);
        fill(exposure.m_pPreviewImage, 400, 240, 0, 0xF000, 0);
    }
};

TEST_F(ExposurePicturesTest, SmallFittedPicturesComeFromThePreviewInEitherMode)
{
    CExposure exposure;
    Allocate(exposure);
    // The fit keeps the shape of 1000 x 600 by taking the smaller factor. For 499 x 300 that is
    // min(0.499, 0.5) = 0.499, and 600 * 0.499 = 299.4 becomes 299.
    const struct
    {
        int boxWidth, boxHeight;
        QSize size;
        QRgb colour;
        const char *why;
    } cases[] = {
        {499, 300, QSize(499, 299), 0xFF00F000u, "below 500 wide: the preview, though the mode is full size"},
        {600, 600, QSize(600, 360), 0xFF00F000u, "360 high: still the preview"},
        {900, 600, QSize(900, 540), 0xFFF00000u, "large: the full-size image"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const QImage picture = exposure.CreateFittedPixmap(c.boxWidth, c.boxHeight).toImage();
        EXPECT_EQ(picture.size(), c.size);
        // The bottom right corner is read, so a picture filled only in part would fail as well.
        EXPECT_EQ(picture.pixel(c.size.width() - 1, c.size.height() - 1), c.colour);
    }
}

TEST_F(ExposurePicturesTest, AnUnboxedPictureIsTheWholeImageAndSetsTheBorderColour)
{
    CExposure exposure;
    Allocate(exposure);
    g_aBorderColor[0] = g_aBorderColor[1] = g_aBorderColor[2] = 1;
    const QPixmap picture = exposure.CreateFittedPixmap(0, 0);
    EXPECT_EQ(picture.size(), QSize(1000, 600));
    // The high byte of the red 0xF000 that fills the full-size image.
    EXPECT_EQ(g_aBorderColor[0], 0xF0);
    EXPECT_EQ(g_aBorderColor[1], 0);

    // A boxed picture leaves it alone.
    g_aBorderColor[0] = 1;
    exposure.CreateFittedPixmap(800, 800);
    EXPECT_EQ(g_aBorderColor[0], 1);
}

TEST_F(ExposurePicturesTest, HistogramsNeverExceedTheImage)
{
    const testsupport::ImageRGB16 image = testsupport::MakeRampRGB16(40, 30);
    g_aBorderColor[0] = 1;
    const QPixmap larger = CreateHistogramPixmap(image.data(), 40, 30, 400, 300, true, true, true, true, false);
    EXPECT_EQ(larger.size(), QSize(40, 30));
    EXPECT_EQ(g_aBorderColor[0], 46);
    EXPECT_EQ(CreateHistogramPixmap(image.data(), 40, 30, 20, 10, true, false, false, false, false).size(),
              QSize(20, 10));
    EXPECT_TRUE(CreateHistogramPixmap(nullptr, 40, 30, 20, 10, true, false, false, false, false).isNull());

    // (-1, -1): the size of the current mode, from the image of that mode.
    CExposure exposure;
    Allocate(exposure);
    EXPECT_EQ(exposure.CreateHistogramPixmap(-1, -1, true, true, true, true, false).size(), QSize(1000, 600));
    // Needs no reset here, as TearDown leaves the mode switched on anyway.
    RuntimeOptions::Instance().m_bPreviewMode = true;
    EXPECT_EQ(exposure.CreateHistogramPixmap(-1, -1, true, true, true, true, false).size(), QSize(400, 240));
}

TEST_F(ExposurePicturesTest, APictureLargerThanTheDisplayBufferGrowsIt)
{
    // The buffer holds a 20 x 10 exposure; a larger image is drawn all the
    // same, into a grown buffer, never past its end.
    CExposure exposure;
    exposure.m_iWidth = 20;
    exposure.m_iHeight = 10;
    exposure.m_iPreviewWidth = 20;
    exposure.m_iPreviewHeight = 10;
    ASSERT_TRUE(exposure.Allocate());
    const testsupport::ImageRGB16 image = testsupport::MakeFlatRGB16(300, 200, 0x1200, 0x3400, 0x5600);
    const QImage picture = CreateScaledPixmapRGB48(image.data(), 300, 200, 300, 200).toImage();
    ASSERT_EQ(picture.size(), QSize(300, 200));
    // Only a lower bound: the buffer is shared, so an earlier test may have left it larger than
    // these 60000 pixels.
    EXPECT_GE(IExposure::DisplayBufferPixels(), 300u * 200u);
    // The last pixel is the one a buffer of 20 x 10 could not hold. Each channel gives its high
    // byte: 0x12, 0x34, 0x56.
    EXPECT_EQ(picture.pixel(299, 199), 0xFF123456u);
    EXPECT_EQ(CreateHistogramPixmap(image.data(), 300, 200, 300, 200, true, true, true, true, false).size(),
              QSize(300, 200));
}

TEST_F(ExposurePicturesTest, WeightMapPictureOfTheCurrentMode)
{
    CExposure exposure;
    Allocate(exposure);
    std::fill(exposure.m_pLuminance, exposure.m_pLuminance + 1000 * 600, uint16_t(0x4000));
    const QImage picture = exposure.CreateWeightMapPixmap(500, 500).toImage();
    // The smaller factor is 500 / 1000, so 600 rows become 300.
    EXPECT_EQ(picture.size(), QSize(500, 300));
    const QRgb grey = picture.pixel(0, 0);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qGreen(grey), qBlue(grey));

    // Without maps nothing is drawn: the buffer would show the last picture.
    CExposure empty;
    EXPECT_TRUE(empty.CreateWeightMapPixmap(100, 100).isNull());
    EXPECT_TRUE(empty.CreateFittedPixmap(100, 100).isNull());
}

} // namespace

} // namespace ExposurePictures_test
