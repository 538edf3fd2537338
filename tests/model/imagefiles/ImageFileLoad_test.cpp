// Opening files by content and by extension through the Qt file callbacks,
// the two loaders into engine buffers (argument codes, the no-rescale path,
// the mask's channel mean) and the JPEG that arrives upright exactly once.
#include "model/imagefiles/ExifOrientation.h"
#include "model/imagefiles/FreeImagePaths.h"
#include "model/imagefiles/ImageFileLoad.h"
#include "model/imagefiles/OutputMetadata.h"
#include "model/imagefiles/PlainTiffRead.h"
#include "model/imagefiles/RAWLoadSettings.h"
#include "tests/model/imagefiles/ImageFilesTestSupport.h"
#include "tests/support/ProgressRecorder.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace ImageFileLoad_test
{
using namespace imagefilestest;

namespace
{
// Writes small image files into the test directory, some byte by byte, and reads them back through
// the loaders under test. Expected pixels come from the bitmaps built here or from a second loader
// that must agree with the first. Buffers are filled with marker values beforehand, so a failed
// load that writes anything shows. Progress reports caught by a recorder tell whether a load went
// through rescaling, since that step reports 0.9.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure. The file is closed when the function returns, so the bytes
    // are on disk before a loader opens it.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Takes over the bitmap and unloads it whether or not the save worked, so callers can pass a
// freshly made one.
bool savePng(FIBITMAP *bitmap, const QString &path)
{
    const bool ok = FiSaveU(FIF_PNG, bitmap, path, 0);
    FreeImage_Unload(bitmap);
    return ok;
}

// A big-endian 2x1 grey TIFF (pixels 10, 200) whose first directory holds a
// 20-byte IPTC block: one record, 2:65, with 15 bytes of text.
QByteArray bigEndianTiffWithIptc()
{
    // The explicit length keeps the zero bytes; the last four say that the directory starts at
    // offset 8.
    QByteArray out("MM\0\x2A\0\0\0\x08", 8);
    // Appends the low `size` bytes of the value, highest first: 258 in two bytes becomes 1, 2.
    auto put = [&out](quint32 value, int size) {
        for (int i = size - 1; i >= 0; --i)
            out.append(char((value >> (8 * i)) & 0xFF));
    };
    struct SEntry { quint16 tag, type; quint32 count, value; };
    // The offsets follow from the layout: 8 header bytes, 2 for the entry count, 10 * 12 for the
    // entries and 4 for the next-directory field make 134, where the two pixel bytes lie. The IPTC
    // block follows at 136. Adding or removing an entry moves both offsets by 12.
    const SEntry entries[] = {{256, 3, 1, 2},   {257, 3, 1, 1},   {258, 3, 1, 8}, {259, 3, 1, 1}, {262, 3, 1, 1},
                              {273, 4, 1, 134}, {277, 3, 1, 1},   {278, 3, 1, 1}, {279, 4, 1, 2},
                              {33723, 7, 20, 136}};
    put(std::size(entries), 2);
    for (const SEntry &e : entries) {
        put(e.tag, 2);
        put(e.type, 2);
        put(e.count, 4);
        // A SHORT sits left-justified in the value field.
        put(e.type == 3 ? e.value << 16 : e.value, 4);
    }
    put(0, 4); // no next directory
    out.append(char(10)).append(char(200));
    // The length field 0x000F matches the 15 characters of text, and 5 + 15 gives the 20 stored as
    // the entry's count.
    out.append(QByteArray("\x1C\x02\x41\x00\x0F", 5)).append("Vornel IPTC abc");
    return out;
}

// Compares exactly, so a report has to be the very same float to be found.
bool contains(const std::vector<float> &values, float v)
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

// A JPEG of `bitmap` with an EXIF block saying "turn me": an APP1 segment
// with a one-entry first directory (Orientation = orientation) placed right
// after the start-of-image marker.
QByteArray jpegWithOrientation(FIBITMAP *bitmap, int orientation)
{
    FIMEMORY *memory = FreeImage_OpenMemory();
    FreeImage_SaveToMemory(FIF_JPEG, bitmap, memory, JPEG_QUALITYSUPERB);
    BYTE *data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    // Copied before the stream is closed, because the acquired pointer belongs to the stream.
    const QByteArray plain(reinterpret_cast<const char *>(data), (int)size);
    FreeImage_CloseMemory(memory);

    const unsigned char tiff[] = {'M', 'M', 0, 42, 0, 0, 0, 8,                          // header, first IFD at 8
                                  0, 1,                                                 // one entry
                                  0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, (unsigned char)orientation, 0, 0, // SHORT
                                  0, 0, 0, 0};                                          // no next IFD
    QByteArray app1("\xFF\xE1", 2);
    // A JPEG segment length counts its own two bytes but not the marker: 2 + 6 + 26 = 34, written
    // as 0x00 0x22.
    const int length = 2 + 6 + (int)sizeof(tiff);
    app1.append(char(length >> 8)).append(char(length & 0xFF));
    // The six bytes include both zeros after "Exif", which a plain C string would lose.
    app1.append("Exif\0\0", 6);
    app1.append(reinterpret_cast<const char *>(tiff), (int)sizeof(tiff));
    // The first two bytes are the start-of-image marker; the rest of the JPEG follows the new
    // segment unchanged.
    return plain.left(2) + app1 + plain.mid(2);
}

class ImageFileLoadTest : public ImageFilesTest
{
};
} // namespace

TEST_F(ImageFileLoadTest, OpensByContentThenByExtensionElseNothing)
{
    // A PNG named .jpg is read as what it is.
    ASSERT_TRUE(savePng(MakeMarkedBitmap(5, 3, 0, 0), path("png-inside.jpg")));
    // Wireless bitmaps carry no signature: only the extension names them.
    ASSERT_TRUE(writeBytes(path("plain.wbmp"), QByteArray("\x00\x00\x08\x02\xF0\x0F", 6)));
    ASSERT_TRUE(writeBytes(path("noise.xyz"), QByteArray("neither content nor name")));
    // Guards the table below: if the content were recognised, the plain.wbmp row would no longer
    // test the fallback to the extension.
    ASSERT_EQ(FiGetFileTypeU(path("plain.wbmp"), 0), FIF_UNKNOWN) << "the case needs content FreeImage cannot name";

    struct Case { const char *name; int width, height; const char *why; };
    const Case cases[] = {
        {"png-inside.jpg", 5, 3, "content wins over the extension"},
        {"plain.wbmp", 8, 2, "the extension when the content is unknown"},
        {"noise.xyz", 0, 0, "neither: null"},
        {"missing.png", 0, 0, "no file: null"},
    };
    SRAWLoadSettings settings;
    for (const Case &c : cases) {
        // Starts at a value the load must replace, so the -1 below proves that it is written even
        // when no bitmap comes back.
        float luminance = 0.5f;
        FIBITMAP *bitmap = LoadImageToFiBitmap(path(c.name), &luminance, settings);
        EXPECT_EQ(luminance, -1.0f) << c.why;
        // Width 0 marks the rows that expect null; there is nothing to measure or unload.
        if (c.width == 0) {
            EXPECT_EQ(bitmap, nullptr) << c.why;
            continue;
        }
        ASSERT_NE(bitmap, nullptr) << c.why;
        EXPECT_EQ((int)FreeImage_GetWidth(bitmap), c.width) << c.why;
        EXPECT_EQ((int)FreeImage_GetHeight(bitmap), c.height) << c.why;
        FreeImage_Unload(bitmap);
    }
}

TEST_F(ImageFileLoadTest, PathsWithUmlautsAreReadAndWritten)
{
    ASSERT_TRUE(QDir(m_Dir.path()).mkdir(QStringLiteral("Bilder äöü")));
    const QString file = path(QStringLiteral("Bilder äöü/grün ß.png"));
    ASSERT_TRUE(savePng(MakeMarkedBitmap(7, 4, 1, 1), file));
    EXPECT_EQ(FiGetFIFFromFilenameU(file), FIF_PNG);
    int w = 0, h = 0;
    ReadImageFileSize(file, &w, &h);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 4);
    // Both outputs may be null.
    ReadImageFileSize(file, nullptr, nullptr);
}

TEST_F(ImageFileLoadTest, TiffIptcBlockIsLeftUnreadAndTheRestLoads)
{
    // FreeImage would read such a block four times over, past its buffer;
    // the pixels and the file itself stay as they are.
    FIBITMAP *tagged = MakeMarkedBitmap(5, 3, 2, 1);
    WriteProgramMetadata(tagged);
    // A thumbnail with tags goes into a sub-directory with a block of its own.
    FIBITMAP *thumbnail = MakeMarkedBitmap(2, 2, 0, 0);
    WriteProgramMetadata(thumbnail);
    // FreeImage keeps its own copy of the thumbnail, so the original still has to be unloaded
    // here.
    FreeImage_SetThumbnail(tagged, thumbnail);
    FreeImage_Unload(thumbnail);
    const QString little = path("little.tif");
    ASSERT_TRUE(FiSaveU(FIF_TIFF, tagged, little, 0));
    FreeImage_Unload(tagged);
    const QString big = path("big.tif");
    ASSERT_TRUE(writeBytes(big, bigEndianTiffWithIptc()));

    for (const QString &file : {little, big}) {
        SCOPED_TRACE(file.toStdString());
        QFile before(file);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        // The bytes from before the load are compared with those afterwards: skipping the block
        // must not alter the file on disk.
        const QByteArray bytes = before.readAll();
        // Names the format directly, so this goes to the TIFF callbacks without any detection by
        // content or extension.
        FIBITMAP *loaded = FiLoadU(FIF_TIFF, file, 0);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_IPTC, loaded), 0u);
        if (file == big) {
            ASSERT_EQ(FreeImage_GetWidth(loaded), 2u);
            // One row of one-byte greys, so index 1 is the second pixel, written as 200.
            EXPECT_EQ(FreeImage_GetScanLine(loaded, 0)[1], 200);
        } else {
            EXPECT_EQ(FreeImage_GetWidth(loaded), 5u);
            // The thumbnail belongs to the loaded bitmap and goes with it, so it is checked before
            // the unload and not freed by itself.
            FIBITMAP *thumb = FreeImage_GetThumbnail(loaded);
            ASSERT_NE(thumb, nullptr);
            EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_IPTC, thumb), 0u);
        }
        FreeImage_Unload(loaded);
        QFile after(file);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), bytes);
    }
}

TEST_F(ImageFileLoadTest, FailedSaveKeepsTheEarlierFile)
{
    const QString file = path("kept.png");
    ASSERT_TRUE(savePng(MakeMarkedBitmap(6, 6, 0, 0), file));
    // JPEG cannot hold float pixels: the writer fails half-way.
    FIBITMAP *floats = FreeImage_AllocateT(FIT_RGBF, 4, 4);
    // Aims at the path of the existing PNG, so a save that emptied the target first would destroy
    // it.
    EXPECT_FALSE(FiSaveU(FIF_JPEG, floats, file, 0));
    FreeImage_Unload(floats);
    int w = 0, h = 0;
    ReadImageFileSize(file, &w, &h);
    EXPECT_EQ(w, 6) << "the earlier image is still there";
    // A null bitmap is reported as a failed save.
    EXPECT_FALSE(FiSaveU(FIF_PNG, nullptr, file, 0));
}

TEST_F(ImageFileLoadTest, ArgumentCodesComeInTheirOrder)
{
    // The first row is wrong in three ways (no destination, width 0, empty path) and the second in
    // two, so the code returned shows which check comes first.
    struct Case { bool destination; int width, height; const char *path; int expected; const char *why; };
    const Case cases[] = {
        {false, 0, 100, "", -2, "null destination first, before the size"},
        {true, 0, 100, "", -7, "then the size"},
        {true, 100, 0, "x.png", -7, "height below 1"},
        {true, 10, 10, "", -8, "then the path"},
        {true, 10, 10, "missing.png", -1, "a file that does not load"},
    };
    for (const Case &c : cases) {
        std::vector<uint16_t> buffer(10 * 10 * 3, 4242);
        // An empty entry becomes a null QString; other names are placed in the test directory.
        const QString p = *c.path ? path(c.path) : QString();
        uint16_t *dest = c.destination ? buffer.data() : nullptr;
        // Both loaders must return the same code for the same bad arguments.
        EXPECT_EQ(LoadImageWithProgress(p, c.width, c.height, dest, nullptr, nullptr, false), c.expected) << c.why;
        EXPECT_EQ(LoadImageToMask(p, c.width, c.height, dest), c.expected) << c.why;
        EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](uint16_t v) { return v == 4242; }))
            << c.why << ": a failure writes nothing";
    }
}

TEST_F(ImageFileLoadTest, FileOfTheAskedSizeIsConvertedWithoutRescaling)
{
    const QString file = path("flat.png");
    ASSERT_TRUE(savePng(MakeFlatRGB16Bitmap(6, 4, 1000, 20000, 60000), file));
    struct Case { int width, height; bool rescaled; };
    // The file is 6 x 4: the first case asks for that size, the second for half of it in both
    // directions.
    for (const Case &c : {Case{6, 4, false}, Case{3, 2, true}}) {
        // Created before the load so that it is there to catch the reports, and anew for each case
        // so that they don't mix.
        testsupport::ProgressRecorder recorder;
        std::vector<uint16_t> rgb((size_t)c.width * c.height * 3, 0);
        int fileW = 0, fileH = 0;
        ASSERT_EQ(LoadImageWithProgress(file, c.width, c.height, rgb.data(), &fileW, &fileH, true), 0);
        // These outputs give the size of the file, also when the buffer is 3 x 2.
        EXPECT_EQ(fileW, 6);
        EXPECT_EQ(fileH, 4);
        const std::vector<float> reports = recorder.progressValues();
        EXPECT_EQ(contains(reports, 0.9f), c.rescaled) << c.width << "x" << c.height;
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), 1.0f);
        for (size_t i = 0; i < rgb.size(); i += 3) {
            // Without rescaling the samples must come back exactly; the resampling may move them
            // by up to 2.
            EXPECT_NEAR(rgb[i], 1000, c.rescaled ? 2 : 0);
            EXPECT_NEAR(rgb[i + 1], 20000, c.rescaled ? 2 : 0);
            EXPECT_NEAR(rgb[i + 2], 60000, c.rescaled ? 2 : 0);
        }
    }
}

// The 8-bit read is the high byte of the 16-bit one, whichever road it takes:
// 8-bit files of the asked size are copied straight, rows top-down in RGB
// order; anything else goes through the 16-bit load.
TEST_F(ImageFileLoadTest, EightBitReadIsTheHighByteOfTheSixteenBitRead)
{
    // A gradient that differs in every channel, row and column, so a turned,
    // mirrored or channel-swapped copy shows.
    const auto gradient = [](int w, int h, unsigned bpp) {
        FIBITMAP *bitmap = FreeImage_Allocate(w, h, bpp);
        for (int y = 0; y < h; ++y) {
            BYTE *line = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < w; ++x) {
                BYTE *px = line + (size_t)x * (bpp / 8);
                // At 7 x 5 the largest values are 64 for red, 200 for green and 27 for blue, so no
                // byte wraps and neighbouring pixels stay distinct.
                px[FI_RGBA_RED] = (BYTE)(10 * x + y);
                px[FI_RGBA_GREEN] = (BYTE)(200 - 7 * y);
                px[FI_RGBA_BLUE] = (BYTE)(x * y + 3);
                // A half-transparent alpha changes the colours if one of the two reads mixes it in
                // and the other does not.
                if (bpp == 32)
                    px[FI_RGBA_ALPHA] = 128;
            }
        }
        return bitmap;
    };
    struct Case { const char *name; FREE_IMAGE_FORMAT format; FIBITMAP *bitmap; int width, height; };
    // The rgb48 samples tell truncation from rounding: 0xABCD must give 0xAB, where rounding would
    // give 0xAC. The last row asks for 4 x 3 from a 7 x 5 file, so it needs rescaling.
    const Case cases[] = {
        {"rgb24.tif", FIF_TIFF, gradient(7, 5, 24), 7, 5},
        {"rgba32.png", FIF_PNG, gradient(7, 5, 32), 7, 5},
        {"rgb48.tif", FIF_TIFF, MakeFlatRGB16Bitmap(7, 5, 0x1234, 0xABCD, 0xFF01), 7, 5},
        {"rescaled.tif", FIF_TIFF, gradient(7, 5, 24), 4, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(c.name);
        ASSERT_TRUE(FiSaveU(c.format, c.bitmap, file, 0));
        // The table's bitmaps are only needed for saving, so each is released once its file is
        // written.
        FreeImage_Unload(c.bitmap);
        const size_t samples = (size_t)c.width * c.height * 3;
        std::vector<uint16_t> rgb16(samples);
        // Filled with 7 while the 16-bit buffer starts at 0, so two reads that both wrote nothing
        // would not pass as equal.
        std::vector<uint8_t> rgb8(samples, 7);
        ASSERT_EQ(LoadImagePixelsOnThisThread(file, c.width, c.height, rgb16.data()), 0);
        ASSERT_EQ(LoadImageRGB8OnThisThread(file, c.width, c.height, rgb8.data()), 0);
        for (size_t i = 0; i < samples; ++i)
            ASSERT_EQ(rgb8[i], rgb16[i] >> 8) << "sample " << i;
    }
    std::vector<uint8_t> untouched(12, 9);
    EXPECT_EQ(LoadImageRGB8OnThisThread(path("missing.tif"), 2, 2, untouched.data()), -1);
    EXPECT_TRUE(std::all_of(untouched.begin(), untouched.end(), [](uint8_t v) { return v == 9; }));
}

// Plain RGB TIFFs of the asked size and depth read straight into the buffer
// with the general loader's samples; every other file is left to that loader.
TEST_F(ImageFileLoadTest, PlainTiffsReadStraightAndOthersAreLeftToTheLoader)
{
    const auto marked = [](FIBITMAP *bitmap) {
        // One odd pixel near the top left shows a flipped or mirrored read.
        BYTE *top = FreeImage_GetScanLine(bitmap, FreeImage_GetHeight(bitmap) - 1);
        // Changes the second pixel of the top row; the top is the last scan line because FreeImage
        // counts from the bottom.
        if (FreeImage_GetImageType(bitmap) == FIT_RGB16)
            reinterpret_cast<FIRGB16 *>(top)[1] = FIRGB16{1, 2, 3};
        else
            top[FreeImage_GetBPP(bitmap) / 8 + FI_RGBA_GREEN] = 77;
        return bitmap;
    };
    FIBITMAP *deepSource = marked(MakeFlatRGB16Bitmap(9, 6, 0x1234, 0xABCD, 0xFF01));
    // The result is kept and checked only after the bitmap is unloaded, since a failing
    // ASSERT_TRUE leaves the test at once.
    const bool deepSaved = FiSaveU(FIF_TIFF, deepSource, path("deep.tif"), TIFF_ADOBE_DEFLATE);
    // Uncompressed, as the program's own textures are: its strips arrive in one read.
    const bool deepPlainSaved = FiSaveU(FIF_TIFF, deepSource, path("deep-plain.tif"), TIFF_NONE);
    FreeImage_Unload(deepSource);
    ASSERT_TRUE(deepSaved);
    ASSERT_TRUE(deepPlainSaved);
    FIBITMAP *rgb48 = MakeFlatRGB16Bitmap(9, 6, 0x4000, 0x8000, 0xC000);
    FIBITMAP *rgb24 = marked(FreeImage_ConvertTo24Bits(rgb48));
    FreeImage_Unload(rgb48);
    ASSERT_TRUE(FiSaveU(FIF_TIFF, rgb24, path("rgb.tif"), TIFF_ADOBE_DEFLATE));
    ASSERT_TRUE(FiSaveU(FIF_PNG, rgb24, path("rgb.png"), 0));
    FIBITMAP *grey = FreeImage_ConvertToGreyscale(rgb24);
    ASSERT_TRUE(FiSaveU(FIF_TIFF, grey, path("grey.tif"), 0));
    FreeImage_Unload(grey);
    FIBITMAP *rgba = FreeImage_ConvertTo32Bits(rgb24);
    ASSERT_TRUE(FiSaveU(FIF_TIFF, rgba, path("rgba.tif"), 0));
    FreeImage_Unload(rgba);
    FreeImage_Unload(rgb24);
    QFile whole(path("rgb.tif"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // A copy of rgb.tif without its last 40 bytes.
    ASSERT_TRUE(writeBytes(path("cut.tif"), whole.read(whole.size() - 40)));

    std::vector<uint16_t> deep(9 * 6 * 3), deepLoaded(9 * 6 * 3);
    ASSERT_TRUE(ReadPlainTiffRGB(path("deep.tif"), 9, 6, 16, deep.data()));
    ASSERT_EQ(LoadImagePixelsOnThisThread(path("deep.tif"), 9, 6, deepLoaded.data()), 0);
    EXPECT_EQ(deep, deepLoaded);
    std::vector<uint16_t> deepPlain(9 * 6 * 3);
    ASSERT_TRUE(ReadPlainTiffRGB(path("deep-plain.tif"), 9, 6, 16, deepPlain.data()));
    // Both deep files come from the same bitmap, so the uncompressed one must match the samples
    // loaded from the deflated one.
    EXPECT_EQ(deepPlain, deepLoaded);
    std::vector<uint8_t> rgb(9 * 6 * 3), rgbLoaded(9 * 6 * 3);
    ASSERT_TRUE(ReadPlainTiffRGB(path("rgb.tif"), 9, 6, 8, rgb.data()));
    ASSERT_EQ(LoadImageRGB8OnThisThread(path("rgb.tif"), 9, 6, rgbLoaded.data()), 0);
    EXPECT_EQ(rgb, rgbLoaded);
    // Three bytes for the first pixel plus one for red lead to offset 4, the green that was set to
    // 77 in the bitmap.
    EXPECT_EQ(rgb[4], 77) << "the marked pixel is in the top row";

    struct Case { const char *name; int width, height, bits; const char *why; };
    // The rgb.tif rows ask for a file that is readable as such but with another width or depth, so
    // they show that the reader neither rescales nor converts.
    const Case refused[] = {
        {"rgb.png", 9, 6, 8, "not a TIFF"},      {"rgb.tif", 8, 6, 8, "another width"},
        {"rgb.tif", 9, 6, 16, "another depth"},  {"grey.tif", 9, 6, 8, "one sample"},
        {"rgba.tif", 9, 6, 8, "an alpha sample"}, {"cut.tif", 9, 6, 8, "the last strip is cut short"},
        {"missing.tif", 9, 6, 8, "no file"},
    };
    for (const Case &c : refused) {
        // Sized in bytes for the depth asked for: 9 * 6 * 3 * 2 = 324 in the 16-bit row.
        std::vector<uint8_t> buffer((size_t)c.width * c.height * 3 * (c.bits / 8));
        EXPECT_FALSE(ReadPlainTiffRGB(path(c.name), c.width, c.height, c.bits, buffer.data())) << c.why;
    }
}

TEST_F(ImageFileLoadTest, MaskTakesTheTruncatedChannelMean)
{
    struct Case { uint16_t r, g, b, expected; const char *why; };
    // The second row adds up to 196604, more than 16 bits hold; divided by 3 it is 65534.67,
    // truncated to 65534.
    const Case cases[] = {
        {1, 1, 2, 1, "4 / 3 truncates to 1"},
        {65535, 65535, 65534, 65534, "no rounding up and no overflow at the top"},
    };
    for (const Case &c : cases) {
        // The expected value names the file, so the cases need different ones to keep their files
        // apart.
        const QString file = path(QStringLiteral("mask%1.png").arg(c.expected));
        ASSERT_TRUE(savePng(MakeFlatRGB16Bitmap(5, 5, c.r, c.g, c.b), file));
        // One sample per pixel, unlike the RGB loaders: 5 * 5 = 25.
        std::vector<uint16_t> mask(25, 7);
        testsupport::ProgressRecorder recorder;
        ASSERT_EQ(LoadImageToMask(file, 5, 5, mask.data()), 0) << c.why;
        for (uint16_t v : mask)
            EXPECT_EQ(v, c.expected) << c.why;
        EXPECT_TRUE(contains(recorder.progressValues(), 0.9f)) << "rescaled even at the same size";
    }
}

TEST_F(ImageFileLoadTest, JpegWithOrientationSixIsUprightExactlyOnce)
{
    // Stored 32 x 16 with a white block at the top left; orientation 6 says
    // the picture must turn clockwise, which puts the block top right.
    FIBITMAP *stored = FreeImage_Allocate(32, 16, 24);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            BYTE *line = FreeImage_GetScanLine(stored, 15 - y);
            line[x * 3] = line[x * 3 + 1] = line[x * 3 + 2] = 255;
        }
    const QString file = path("turned.jpg");
    // The tag is spliced into the JPEG bytes, so the stored pixels stay 32 x 16 and unturned.
    ASSERT_TRUE(writeBytes(file, jpegWithOrientation(stored, 6)));
    FreeImage_Unload(stored);

    SRAWLoadSettings settings;
    settings.m_pOrientationCheckBox = true;
    FIBITMAP *loaded = LoadImageToFiBitmap(file, nullptr, settings);
    ASSERT_NE(loaded, nullptr);
    // The load has already turned the picture, so this call must hand back the same bitmap; that
    // is why a single unload is enough below.
    FIBITMAP *upright = ApplyExifOrientation(loaded, settings);
    EXPECT_EQ(upright, loaded) << "turned while loading, not again";
    EXPECT_EQ(FreeImage_GetWidth(upright), 16u);
    EXPECT_EQ(FreeImage_GetHeight(upright), 32u);
    const auto [x, y] = BrightestPixel(upright);
    // A clockwise turn moves (x, y) to (15 - y, x): the stored block at 0..7 in both directions
    // lands in columns 8..15 and rows 0..7.
    EXPECT_GE(x, 8) << "block at the top right";
    EXPECT_LT(y, 8) << "block at the top right";
    // After the turn the tag has to read 1; with a 6 left in place the next pass would turn the
    // picture again.
    EXPECT_EQ(ExifOrientationOf(upright), 1);

    // Its metadata written into a new JPEG says upright too.
    const QString copy = path("copy.jpg");
    ASSERT_TRUE(FiSaveU(FIF_JPEG, upright, copy, 0));
    FreeImage_Unload(upright);
    // Loaded with the box still ticked: a leftover 6 in the copied metadata would make this bitmap
    // 32 wide.
    FIBITMAP *reread = LoadImageToFiBitmap(copy, nullptr, settings);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(reread), 16u) << "the copy is not turned a second time";
    FreeImage_Unload(reread);
}

} // namespace ImageFileLoad_test
