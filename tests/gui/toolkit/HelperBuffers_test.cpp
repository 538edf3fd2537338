// Growing and image buffers: allocation only on growth, the three clear
// policies and their log lines, image sizes, the checkerboard, the pixel
// conversions and the exception texts.
#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/ImageView.h"
#include "gui/toolkit/PixelConversions.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

namespace HelperBuffers_test
{
using namespace Helper;

namespace
{
// The buffer tests take one object through creation, reuse, growth and release, and check its log
// by capturing stdout around each step. The order of the steps matters, because capacity, clear
// policy and contents carry over from one to the next, and reading the data can itself trigger the
// pending clear. Image buffers add a pixel size on top of the element count, and the checkerboard
// is painted into such a buffer. The conversions, exceptions and views are checked on small local
// arrays and temporaries without shared state.
bool AllZero(const uint32_t *data, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (data[i] != 0)
            return false;
    return true;
}
} // namespace

TEST(GrowingBuffer, ReallocatesOnlyToGrowAndClearsByPolicy)
{
    CGrowingBuffer<uint32_t> buffer;

    // Created cleared at once.
    ::testing::internal::CaptureStdout();
    // True means that a new array was allocated. The log counts bytes, 100 x 4 = 400, whereas the
    // capacity counts elements.
    EXPECT_TRUE(buffer.tCreate(100, eCP_ON_CREATE));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "CGrowingBuffer::tCreate() -> Size: 400 - Clear policy: eCP_ON_CREATE\r\n");
    // A fatal check, because the next lines dereference the pointer.
    ASSERT_NE(buffer.GetData(), nullptr);
    EXPECT_TRUE(AllZero(buffer.GetData(), 100));
    // A marker that survives only if the next request neither reallocates nor clears.
    buffer.GetData()[7] = 0xDEADBEEF;

    // Smaller request: kept as it is, contents and policy included, silently.
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(buffer.tCreate(50, eCP_NO_CLEAR));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(buffer.GetCapacity(), 100u);
    EXPECT_EQ(buffer.GetClearPolicy(), eCP_ON_CREATE);
    EXPECT_EQ(buffer.GetData()[7], 0xDEADBEEFu);

    // Growth with a deferred clear: the first use clears all 200, once.
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(buffer.tCreate(200, eCP_ON_FIRST_USE));
    const std::string grown = ::testing::internal::GetCapturedStdout();
    // Growing frees the old 400 bytes and allocates 200 x 4 = 800. Both lines arrive in one
    // capture, so each is searched for instead of comparing the whole text.
    EXPECT_NE(grown.find("CGrowingBuffer::Destroy() -> Size: 400\r\n"), std::string::npos) << grown;
    EXPECT_NE(grown.find("CGrowingBuffer::tCreate() -> Size: 800 - Clear policy: eCP_ON_FIRST_USE\r\n"),
              std::string::npos)
        << grown;
    // This must be asked before GetData, since that call carries out the deferred clear.
    EXPECT_FALSE(buffer.IsCleared());

    ::testing::internal::CaptureStdout();
    uint32_t *data = buffer.GetData();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\r\n");
    EXPECT_TRUE(AllZero(data, 200));
    // A value written after the clear shows that the next GetData does not clear again.
    data[0] = 5;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(buffer.GetData()[0], 5u);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST(GrowingBuffer, DestroyLogsOnlyWhatItFrees)
{
    CGrowingBuffer<uint16_t> buffer;
    ::testing::internal::CaptureStdout();
    // Destroying an empty buffer is allowed and prints nothing.
    buffer.Destroy();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    buffer.tCreate(10, eCP_NO_CLEAR);
    buffer.Destroy();
    // The capture also holds the creation line, so only the release of 10 x 2 = 20 bytes is looked
    // for.
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CGrowingBuffer::Destroy() -> Size: 20\r\n"), std::string::npos) << log;
    // Destroy also resets the policy: the buffer was created with eCP_NO_CLEAR but reports
    // eCP_ON_CREATE again.
    EXPECT_EQ(buffer.GetClearPolicy(), eCP_ON_CREATE);
    EXPECT_EQ(buffer.GetCapacity(), 0u);
    EXPECT_EQ(buffer.GetData(), nullptr);
}

TEST(GrowingBuffer, ZeroElementsGiveNoData)
{
    CGrowingBuffer<uint32_t> buffer;
    ::testing::internal::CaptureStdout();
    // True does not promise a pointer: a request for zero elements succeeds, yet GetData returns
    // null.
    EXPECT_TRUE(buffer.tCreate(0, eCP_ON_CREATE));
    EXPECT_EQ(buffer.GetData(), nullptr);
    ::testing::internal::GetCapturedStdout();
}

TEST(ImageBuffer, CreateChecksTheSizeAndKeepsIt)
{
    CRGB48Buffer rgb;
    // One side that is zero or negative is enough for a refusal.
    EXPECT_THROW(rgb.Create(QSize(0, 10), eCP_NO_CLEAR), CExceptionInvalidParameter);
    EXPECT_THROW(rgb.Create(QSize(10, -1), eCP_NO_CLEAR), CExceptionInvalidParameter);
    // A count beyond the 32-bit capacity would allocate less than the size
    // promises; it is refused and the buffer stays as it was.
    EXPECT_THROW(rgb.Create(QSize(65536, 65536), eCP_NO_CLEAR), CExceptionInvalidParameter);
    // 65536 x 65536 is 2^32 pixels, which would wrap to 0 in 32 bits even before the three
    // channels are counted.
    EXPECT_EQ(rgb.GetCapacity(), 0u);
    EXPECT_EQ(rgb.GetSize(), QSize(0, 0));

    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(rgb.Create(QSize(3, 2), eCP_NO_CLEAR));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "CGrowingBuffer::tCreate() -> Size: 36 - Clear policy: eCP_NO_CLEAR\r\n");
    // The capacity counts channel values: 3 x 2 pixels x 3 channels = 18, at two bytes each the 36
    // in the log.
    EXPECT_EQ(rgb.GetCapacity(), 18u);

    // A smaller size keeps the array but records the new size.
    EXPECT_FALSE(rgb.Create(QSize(1, 1), eCP_NO_CLEAR));
    // The size can describe less than the array holds: one pixel needs 3 of the 18 elements, so
    // loops must go by the size and not by the capacity.
    EXPECT_EQ(rgb.GetSize(), QSize(1, 1));
    EXPECT_EQ(rgb.GetCapacity(), 18u);

    // Growth goes through the image buffer's Destroy, then records the size.
    ::testing::internal::CaptureStdout();
    // 4 x 4 x 3 = 48 elements exceed the 18 present, which forces a new array.
    EXPECT_TRUE(rgb.Create(QSize(4, 4), eCP_ON_CREATE));
    rgb.Destroy();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rgb.GetSize(), QSize(0, 0));

    CARGB32Buffer argb;
    CMono16Buffer mono;
    ::testing::internal::CaptureStdout();
    argb.Create(QSize(2, 2), eCP_ON_CREATE);
    mono.Create(QSize(2, 2), eCP_ON_CREATE);
    ::testing::internal::GetCapturedStdout();
    // These two formats use one element per pixel, so 2 x 2 gives 4, where RGB48 would need 12.
    EXPECT_EQ(argb.GetCapacity(), 4u);
    EXPECT_EQ(mono.GetCapacity(), 4u);
}

TEST(ImageBuffer, CheckerboardStartsWithTheBaseSquare)
{
    CRGB48Buffer rgb;
    ::testing::internal::CaptureStdout();
    // Nothing to draw on before Create.
    EXPECT_FALSE(rgb.SetCheckerboard());
    rgb.Create(QSize(48, 24), eCP_NO_CLEAR);
    EXPECT_TRUE(rgb.SetCheckerboard());
    ::testing::internal::GetCapturedStdout();

    // 48 / 24 = 2 pixels per square is raised to 16.
    const uint16_t *p = rgb.GetData();
    // Rows follow each other without padding, 48 pixels of three values each, so the pixel at (0,
    // 16) starts at element 3 x 768 = 2304.
    auto pixel = [&](int x, int y) { return p + 3 * (y * 48 + x); };
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_EQ(pixel(0, 0)[c], 0x5858);
        // The last pixel of the first 16-pixel square; one step right or down changes the colour,
        // and a step in both directions changes it back.
        EXPECT_EQ(pixel(15, 15)[c], 0x5858);
        EXPECT_EQ(pixel(16, 0)[c], 0xA8A8);
        EXPECT_EQ(pixel(0, 16)[c], 0xA8A8);
        EXPECT_EQ(pixel(16, 16)[c], 0x5858);
        // 47 / 16 = 2, the third square of the row, so the base colour returns.
        EXPECT_EQ(pixel(47, 0)[c], 0x5858);
    }
}

TEST(ImageBuffer, FillCheckerboardRefusesWhatItCannotPaint)
{
    QImage null;
    // QImage leaves the pixels uninitialised, so only painted values may be checked.
    QImage image(8, 8, QImage::Format_ARGB32);
    EXPECT_FALSE(FillCheckerboard(null, 24, Qt::black, Qt::white));
    EXPECT_FALSE(FillCheckerboard(image, 0, Qt::black, Qt::white));
    // A default-constructed QColor is invalid, unlike an explicit black.
    EXPECT_FALSE(FillCheckerboard(image, 24, QColor(), Qt::white));
    // Source composition: the base colour's alpha replaces the pixel's.
    EXPECT_TRUE(FillCheckerboard(image, 24, QColor(10, 20, 30, 40), Qt::white));
    EXPECT_EQ(image.pixel(0, 0), qRgba(10, 20, 30, 40));
}

TEST(PixelConversions, ConvertEachLayout)
{
    const QSize size(2, 1);
    // Alpha is dropped without scaling the colours: the second pixel has alpha 0 and still
    // converts. Each byte is repeated to fill 16 bits, so 0x01 becomes 0x0101 and 0xFF becomes
    // 0xFFFF.
    const uint32_t argb[] = {0x80FF0001u, 0x00102030u};
    uint16_t rgb[6] = {};
    ARGB32ToRGB48(&size, argb, rgb);
    EXPECT_EQ(std::vector<uint16_t>(rgb, rgb + 6),
              (std::vector<uint16_t>{0xFFFF, 0x0000, 0x0101, 0x1010, 0x2020, 0x3030}));

    const uint16_t mono[] = {7, 65535};
    ExpandMonoToRGB48(&size, mono, rgb);
    EXPECT_EQ(std::vector<uint16_t>(rgb, rgb + 6), (std::vector<uint16_t>{7, 7, 7, 65535, 65535, 65535}));

    // Truncating average; the sum of three full channels does not overflow.
    const uint16_t source[] = {1, 1, 2, 65535, 65535, 65535};
    uint16_t grey[2] = {};
    MonoFromRGB48(&size, source, grey);
    EXPECT_EQ(grey[0], 1);
    EXPECT_EQ(grey[1], 65535);

    // Nothing happens without planes or rows.
    uint16_t untouched[3] = {9, 9, 9};
    const QSize noRows(1, 0);
    // Each call lacks something different: the source plane, the rows, the size. All must return
    // before the first write.
    ARGB32ToRGB48(&size, nullptr, untouched);
    ExpandMonoToRGB48(&noRows, mono, untouched);
    MonoFromRGB48(nullptr, source, untouched);
    EXPECT_EQ(untouched[0], 9);
}

TEST(HelperExceptions, CarryTheirTexts)
{
    // The temporary exception lives until the end of the full expression, so the text from what()
    // is still valid during the comparison.
    EXPECT_STREQ(CExceptionIOFailure().what(), "Failure during IO process detected");
    EXPECT_STREQ(CExceptionInvalidParameter().what(), "Invalid parameter detected");
    EXPECT_STREQ(CExceptionInvalidImageMetric().what(), "Invalid image metric detected");
}

TEST(ImageView, ValidOnlyWithDataAndArea)
{
    uint16_t plane[4] = {};
    SImageView view;
    EXPECT_FALSE(view.IsValid());
    view.Assign(plane, QSize(2, 2));
    EXPECT_TRUE(view.IsValid());
    // A valid pointer is not enough; a height of 0 leaves no area.
    view.Assign(plane, QSize(2, 0));
    EXPECT_FALSE(view.IsValid());
    // Clear forgets the pointer and the size. The plane is a local array, so the view must not
    // free it.
    view.Clear();
    EXPECT_EQ(view.m_pData, nullptr);
    EXPECT_EQ(view.m_Size, QSize(0, 0));
}

} // namespace HelperBuffers_test
