// JPEG output of an RGB16 buffer: written only for a ".jpg" name in any
// case, read back with its size and colours by the high bytes.
#include "model/imagefiles/FreeImagePaths.h"
#include "model/imagefiles/SaveJpegImage.h"
#include "tests/model/imagefiles/ImageFilesTestSupport.h"

#include <QFileInfo>

namespace SaveJpegImage_test
{
using namespace imagefilestest;

class SaveJpegImageTest : public ImageFilesTest
{
};

TEST_F(SaveJpegImageTest, OnlyJpgNamesAreWrittenAndReadBack)
{
    // 16 x 8: the top half red, the bottom half blue, so a row flip shows.
    const int w = 16, h = 8;
    std::vector<uint16_t> rgb((size_t)w * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rgb[((size_t)y * w + x) * 3 + (y < h / 2 ? 0 : 2)] = 0xFFFF;

    struct Case { const char *name; bool written; };
    for (const Case &c : {Case{"out.JPG", true}, Case{"out2.jpg", true}, Case{"out.jpeg", false},
                          Case{"out.png", false}}) {
        EXPECT_EQ(SaveJpegImage(path(c.name), rgb.data(), 90, w, h), c.written) << c.name;
        EXPECT_EQ(QFileInfo::exists(path(c.name)), c.written) << c.name;
    }
    FIBITMAP *back = FiLoadU(FIF_JPEG, path("out.JPG"), 0);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(FreeImage_GetWidth(back), (unsigned)w);
    ASSERT_EQ(FreeImage_GetHeight(back), (unsigned)h);
    RGBQUAD top, bottom;
    FreeImage_GetPixelColor(back, 8, h - 1, &top);
    FreeImage_GetPixelColor(back, 8, 0, &bottom);
    EXPECT_GT(top.rgbRed, 200);
    EXPECT_LT(top.rgbBlue, 60);
    EXPECT_GT(bottom.rgbBlue, 200);
    EXPECT_LT(bottom.rgbRed, 60);
    FreeImage_Unload(back);
    EXPECT_FALSE(SaveJpegImage(path("null.jpg"), nullptr, 90, w, h));
}

} // namespace SaveJpegImage_test
