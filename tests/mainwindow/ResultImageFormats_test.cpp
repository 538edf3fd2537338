// The result writer's pure parts: which row an ending selects and the name
// it writes, the save flags from the options and the gallery mode, and the
// raster size of the subtitle.
#include "mainwindow/ResultImageFormats.h"
#include "mainwindow/ResultImageWriter.h"

#include <gtest/gtest.h>

#include <QString>

namespace ResultImageFormats_test
{
// Each path goes through the lookup first, and the row it finds is then given to the naming
// function, as the writer's two steps depend on each other. The table pairs near-equal endings on
// purpose: a lookup by prefix or by "contains" would send .tiff or .tif32 to the .tif row and fail
// here.
TEST(ResultImageFormats, EndingsSelectOneRowAndTheNameWritten)
{
    struct Case
    {
        const char *path;
        FREE_IMAGE_FORMAT format;
        FREE_IMAGE_TYPE type;
        const char *written;
        const char *why;
    };
    const Case cases[] = {
        {"a.PNG", FIF_PNG, FIT_RGB16, "a.PNG", "compared lower-cased, the name keeps its case"},
        {"a.pn8", FIF_PNG, FIT_BITMAP, "a.png", "8-bit PNG under .png"},
        {"x.pn8/a.pn8", FIF_PNG, FIT_BITMAP, "x.pn8/a.png", "only the ending is replaced, not the folder"},
        {"a.tif", FIF_TIFF, FIT_BITMAP, "a.tif", "8-bit TIFF"},
        {"a.tiff", FIF_TIFF, FIT_RGB16, "a.tiff", ".tiff is not .tif"},
        {"a.tif32", FIF_TIFF, FIT_RGBF, "a.tif", ".tif32 is neither TIFF row above it"},
        {"x.tif32/a.TIF32", FIF_TIFF, FIT_RGBF, "x.tif32/a.tif", "folder kept, ending replaced"},
        {"a.jpg", FIF_JPEG, FIT_BITMAP, "a.jpg", ""},
        {"a.jp2", FIF_JP2, FIT_RGB16, "a.jp2", ""},
        {"a.ppm", FIF_PPMRAW, FIT_RGB16, "a.ppm", ""},
        {"a.hdr", FIF_HDR, FIT_RGBF, "a.hdr", ""},
        {"a.exr", FIF_EXR, FIT_RGBF, "a.exr", ""},
        {"a.pfm", FIF_PFM, FIT_RGBF, "a.pfm", ""},
    };
    for (const Case &c : cases) {
        const SResultImageFormat *row = FindResultImageFormat(QString::fromUtf8(c.path));
        // The row is dereferenced in the lines below, so a missing one has to end the test here
        // instead of merely being counted as a failure.
        ASSERT_NE(row, nullptr) << c.path;
        EXPECT_EQ(row->format, c.format) << c.path << ": " << c.why;
        EXPECT_EQ(row->type, c.type) << c.path << ": " << c.why;
        EXPECT_EQ(ResultImageFileName(QString::fromUtf8(c.path), *row), QString::fromUtf8(c.written)) << c.why;
    }
    // Endings without a row give a null pointer, not a default format. "a.png.txt" holds a known
    // ending, but not at its end, and ".jpeg" is not taken for ".jpg".
    for (const char *other : {"a.jpeg", "a.bmp", "a", "a.png.txt", ""})
        EXPECT_EQ(FindResultImageFormat(QString::fromUtf8(other)), nullptr) << other;
}

TEST(ResultImageFormats, SaveFlagsFromTheOptions)
{
    // The lookups are dereferenced at once, so they use only endings that the table of the test
    // above requires to have a row.
    const SResultImageFormat &tif = *FindResultImageFormat(QStringLiteral("a.tif"));
    const SResultImageFormat &tif32 = *FindResultImageFormat(QStringLiteral("a.tif32"));
    const SResultImageFormat &png = *FindResultImageFormat(QStringLiteral("a.png"));
    const SResultImageFormat &pn8 = *FindResultImageFormat(QStringLiteral("a.pn8"));
    const SResultImageFormat &jpg = *FindResultImageFormat(QStringLiteral("a.jpg"));
    const SResultImageFormat &exr = *FindResultImageFormat(QStringLiteral("a.exr"));
    const SResultImageFormat &jp2 = *FindResultImageFormat(QStringLiteral("a.jp2"));
    // One options object serves all cases. The loop sets the three fields it varies on each pass,
    // so no case inherits them from the one before.
    SResultSaveOptions o;
    struct Case
    {
        const SResultImageFormat *row;
        int tiff, png;
        bool interlace;
        int gallery;
        int flags;
        const char *why;
    };
    // Zero and "uncompressed" are different results: TIFF_NONE is a flag of its own, while 0
    // leaves the choice to FreeImage. In the PNG rows the level and the interlace bit are
    // combined, so 0x0209 is level 9 with PNG_INTERLACED (0x0200), and 0x0100 is
    // PNG_Z_NO_COMPRESSION alone.
    const Case cases[] = {
        {&tif, 0, 0, false, 0, TIFF_NONE, "index 0 is uncompressed, not FreeImage's default"},
        {&tif, 1, 0, false, 0, TIFF_PACKBITS, ""},
        {&tif, 2, 0, false, 0, TIFF_DEFLATE, ""},
        {&tif32, 3, 0, false, 0, TIFF_LZW, "the float TIFF takes the same compression"},
        {&tif, 4, 0, false, 0, 0, "other index: FreeImage's default"},
        {&png, 0, 0, false, 0, PNG_Z_NO_COMPRESSION, ""},
        {&png, 0, 1, false, 0, PNG_Z_BEST_SPEED, ""},
        {&png, 0, 2, false, 0, PNG_Z_DEFAULT_COMPRESSION, ""},
        {&png, 0, 3, true, 0, 0x0209, "best compression, interlaced"},
        {&png, 0, 7, true, 0, PNG_INTERLACED, "other index: level 0, still interlaced"},
        {&pn8, 0, 3, true, 2, 0x0100, "gallery: exactly uncompressed, not interlaced"},
        {&png, 0, 3, true, 2, 0x0209, ".png ignores the gallery mode"},
        {&pn8, 0, 3, true, 0, 0x0209, "no gallery: the options"},
        {&exr, 3, 3, true, 0, EXR_NONE, "uncompressed half floats"},
        {&jp2, 3, 3, true, 0, 0, ""},
    };
    for (const Case &c : cases) {
        o.tiffCompression = c.tiff;
        o.pngCompression = c.png;
        o.pngInterlace = c.interlace;
        EXPECT_EQ(ResultImageSaveFlags(*c.row, o, 100, c.gallery), c.flags) << c.row->ending << ": " << c.why;
    }

    // JPEG: a quality of 1..99 wins, anything else takes the slider (10..100).
    struct Quality { int quality; float slider; int expected; };
    // The slider maps 0..1 to 10 + 90 * position, so 0.5 gives 55. Positions outside that range
    // are clamped after the mapping, to 1..100: 7.0 would give 640 and becomes 100, -3.0 would
    // give -260 and becomes 1, not 10.
    const Quality qualities[] = {{0, 0.0f, 10}, {100, 0.0f, 10}, {150, 0.0f, 10}, {0, 1.0f, 100}, {100, 1.0f, 100},
                                 {150, 1.0f, 100}, {98, 0.0f, 98}, {98, 1.0f, 98}, {1, 0.5f, 1}, {100, 0.5f, 55},
                                 {100, 7.0f, 100}, {100, -3.0f, 1}};
    for (const Quality &q : qualities) {
        o.jpegQualityPosition = q.slider;
        EXPECT_EQ(ResultImageSaveFlags(jpg, o, q.quality, 0), q.expected) << q.quality << " at " << q.slider;
    }
    o.jpegQualityPosition = 1.0f;
    o.jpegOptimize = true;
    o.jpegProgressive = true;
    // The slider stands at 1.0, which alone would give 100, so the 90 shows that the passed
    // quality still wins when the two JPEG flags are added to it.
    EXPECT_EQ(ResultImageSaveFlags(jpg, o, 90, 0), 90 | JPEG_OPTIMIZE | JPEG_PROGRESSIVE);
}

TEST(ResultImageFormats, SubtitleRasterSize)
{
    struct Case { int cw, ch, rw, rh, factor; const char *why; };
    // Both sides are halved together and the factor doubles each time. 140000 goes to 70000, 35000
    // and 17500, three steps and so factor 8, with 1000 becoming 125. 32767 x 16000 is 524,272,000
    // pixels and passes both limits, while 30000 x 20000 is 600,000,000 and is halved although
    // neither side is too long.
    const Case cases[] = {
        {3000, 2000, 3000, 2000, 1, "ordinary crops draw at their own size"},
        {32767, 16000, 32767, 16000, 1, "the largest side allowed"},
        {40000, 2000, 20000, 1000, 2, "a side above 32767 halves"},
        {30000, 20000, 15000, 10000, 2, "more than 536,870,911 pixels halves"},
        {140000, 1000, 17500, 125, 8, "halved until it fits"},
    };
    for (const Case &c : cases) {
        const SSubtitleRaster r = SubtitleRasterSize(c.cw, c.ch);
        EXPECT_EQ(r.width, c.rw) << c.why;
        EXPECT_EQ(r.height, c.rh) << c.why;
        EXPECT_EQ(r.factor, c.factor) << c.why;
    }
}

} // namespace ResultImageFormats_test
