// The HDR result writer and the exposure writer: endings, formats read back,
// the alpha formula, the master's metadata and the progress messages.
#include "mainwindow/HDRImageExport.h"

#include "model/imagefiles/FreeImagePaths.h"
#include "tests/support/ProgressRecorder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace HDRImageExport_test
{
namespace
{

class ExportTest : public ::testing::Test
{
protected:
    QString Path(const QString &name) const { return m_folder.filePath(name); }
    QTemporaryDir m_folder;
};

// The caller owns the bitmap and must unload it. Red changes with the column (0 to 1.0) and green
// with the row (1.5 to 3.5), so swapped rows or columns show; the values above 1.0 would reveal
// clipping to the display range.
FIBITMAP *FloatPicture()
{
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, 5, 3);
    for (int y = 0; y < 3; ++y) {
        auto *row = reinterpret_cast<FIRGBF *>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < 5; ++x)
            row[x] = FIRGBF{0.25f * x, 1.5f + y, 0.125f};
    }
    return bitmap;
}

TEST_F(ExportTest, EndingsChooseTheHighDynamicRangeFormat)
{
    // The format is found whatever the case of the ending, while the path is rewritten only for
    // the lower-case .tif32. FIF_UNKNOWN marks paths that must be refused; their empty target is
    // not compared.
    const struct
    {
        const char *path;
        FREE_IMAGE_FORMAT format;
        const char *target;
    } cases[] = {
        {"/p/a.hdr", FIF_HDR, "/p/a.hdr"},
        {"/p/a.EXR", FIF_EXR, "/p/a.EXR"},
        {"/p/a.pfm", FIF_PFM, "/p/a.pfm"},
        {"/p/a.tif32", FIF_TIFF, "/p/a.tif"},
        {"/p/a.TIF32", FIF_TIFF, "/p/a.TIF32"},
        {"/p/x.tif32/a.tif32", FIF_TIFF, "/p/x.tif32/a.tif"}, // only the ending is replaced
        {"/p/a.png", FIF_UNKNOWN, ""},
        {"/p/a.tif", FIF_UNKNOWN, ""},
    };
    for (const auto &c : cases) {
        SHDRFileFormat format;
        EXPECT_EQ(HDRFileFormatForPath(c.path, format), c.format != FIF_UNKNOWN) << c.path;
        if (c.format != FIF_UNKNOWN) {
            EXPECT_EQ(format.format, c.format) << c.path;
            EXPECT_EQ(format.path, QString(c.target)) << c.path;
        }
    }
    SHDRFileFormat exr;
    HDRFileFormatForPath("a.exr", exr);
    EXPECT_EQ(exr.flags, 2);
}

TEST_F(ExportTest, EveryHighDynamicRangeFormatReadsBack)
{
    FIBITMAP *picture = FloatPicture();
    // The second name is the file expected on disk, which differs for .tif32. PFM and float TIFF
    // keep 32-bit floats and must come back exactly; Radiance HDR shares one exponent among 8-bit
    // mantissas and is therefore allowed 2 %.
    const struct
    {
        const char *name, *written;
        float tolerance;
    } cases[] = {{"a.pfm", "a.pfm", 0.0f}, {"a.tif32", "a.tif", 0.0f}, {"a.exr", "a.exr", 1e-3f}, {"a.hdr", "a.hdr", 0.02f}};
    for (const auto &c : cases) {
        testsupport::ProgressRecorder progress;
        ASSERT_TRUE(WriteHDRImage(Path(c.name), picture)) << c.name;
        // The recorder is new in each pass, so the count covers one write: two messages, the last
        // one at full progress.
        EXPECT_EQ(progress.m_messages.size(), 2u);
        EXPECT_EQ(progress.m_messages.back().progress, 1.0f);
        FIBITMAP *back = FiLoadU(FiGetFileTypeU(Path(c.written), 0), Path(c.written), 0);
        ASSERT_NE(back, nullptr) << c.written;
        // The conversion returns a bitmap of its own, so both it and the loaded one are unloaded
        // below.
        FIBITMAP *rgbf = FreeImage_ConvertToRGBF(back);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                const FIRGBF &want = reinterpret_cast<FIRGBF *>(FreeImage_GetScanLine(picture, y))[x];
                const FIRGBF &got = reinterpret_cast<FIRGBF *>(FreeImage_GetScanLine(rgbf, y))[x];
                // Red is 0 in the first column, where a purely relative bound would allow nothing,
                // so the bound is never taken from less than 1.0. Green starts at 1.5 and can stay
                // relative: 3.5 in the .hdr file may be off by 0.07.
                EXPECT_NEAR(got.red, want.red, c.tolerance * std::max(1.0f, want.red)) << c.name;
                EXPECT_NEAR(got.green, want.green, c.tolerance * want.green) << c.name;
            }
        FreeImage_Unload(rgbf);
        FreeImage_Unload(back);
    }
    // The name with .tif32 only selects the format; the data must be in a.tif and nowhere under
    // the requested name.
    EXPECT_TRUE(QFile::exists(Path("a.tif")));
    EXPECT_FALSE(QFile::exists(Path("a.tif32")));

    // No bitmap: the memory message only, and nothing said about saving.
    testsupport::ProgressRecorder progress;
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(WriteHDRImage(Path("b.hdr"), nullptr));
    EXPECT_EQ(::testing::internal::GetCapturedStdout().find("Saving "), std::string::npos);
    ASSERT_EQ(progress.m_messages.size(), 1u);
    EXPECT_EQ(progress.m_messages[0].severity, 2);
    // A folder that is not there: the file error names the path.
    testsupport::ProgressRecorder failing;
    EXPECT_FALSE(WriteHDRImage(Path("missing/c.pfm"), picture));
    ASSERT_FALSE(failing.m_messages.empty());
    EXPECT_TRUE(failing.m_messages.back().text.contains("missing/c.pfm"));
    EXPECT_FALSE(WriteHDRImage(Path("d.png"), picture)) << "no format, nothing written";
    FreeImage_Unload(picture);
}

TEST_F(ExportTest, ExposuresCarryTheirAlphaFromLuminanceAndWeight)
{
    // Alpha is luminance plus weight, clamped to 16 bits: 40000 - 32768 = 7232, 60000 + 10000 =
    // 70000 becomes 65535, and 100 - 200 becomes 0.
    const struct
    {
        uint16_t luminance;
        int16_t weight;
        uint16_t alpha;
    } alphas[] = {{40000, -32768, 7232}, {40000, 0, 40000}, {60000, 10000, 65535}, {100, -200, 0}};
    for (const auto &a : alphas)
        EXPECT_EQ(ExposureAlpha(a.luminance, a.weight), a.alpha) << a.luminance << " " << a.weight;

    // Two pixels: (40000, -50000 as far as int16 reaches) → 0, (60000, 10000) → white.
    const uint16_t image[6] = {0x1234, 0x5678, 0x9ABC, 0xFFFF, 0x8000, 0x0100};
    // The first pixel gives 100 - 32768, clamped to 0, the second 70000, clamped to 65535.
    const uint16_t luminance[2] = {100, 60000};
    const int16_t weight[2] = {-32768, 10000};
    for (const bool withAlpha : {true, false}) {
        // The ending decides the depth: .tif is written with 8 bits per channel, .TIFF with 16.
        // Both files are overwritten in the second pass.
        ASSERT_TRUE(WriteExposureImage(Path("e.tif"), image, luminance, weight, 2, 1, withAlpha, QString()));
        ASSERT_TRUE(WriteExposureImage(Path("e.TIFF"), image, luminance, weight, 2, 1, withAlpha, QString()));
        FIBITMAP *eight = FiLoadU(FIF_TIFF, Path("e.tif"), 0);
        FIBITMAP *sixteen = FiLoadU(FIF_TIFF, Path("e.TIFF"), 0);
        ASSERT_NE(eight, nullptr);
        ASSERT_NE(sixteen, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(eight), FIT_BITMAP);
        EXPECT_EQ(FreeImage_GetBPP(eight), 32u);
        EXPECT_EQ(FreeImage_GetImageType(sixteen), FIT_RGBA16);
        const BYTE *p = FreeImage_GetScanLine(eight, 0);
        // The 8-bit file keeps the high byte: 0x1234 becomes 0x12 and 0x9ABC becomes 0x9A. The
        // FI_RGBA constants are needed because FreeImage's byte order depends on the platform.
        EXPECT_EQ(p[FI_RGBA_RED], 0x12);
        EXPECT_EQ(p[FI_RGBA_BLUE], 0x9A);
        // Without alpha the pixel must be opaque, although luminance and weight are passed and
        // would give 0.
        EXPECT_EQ(p[FI_RGBA_ALPHA], withAlpha ? 0 : 255);
        // The second pixel starts four bytes further on. It is opaque in both passes, so only the
        // first one tells them apart.
        EXPECT_EQ(p[4 + FI_RGBA_ALPHA], 255);
        const auto *q = reinterpret_cast<const FIRGBA16 *>(FreeImage_GetScanLine(sixteen, 0));
        EXPECT_EQ(q[0].green, 0x5678);
        EXPECT_EQ(q[0].alpha, withAlpha ? 0 : 65535);
        EXPECT_EQ(q[1].alpha, 65535);
        FreeImage_Unload(eight);
        FreeImage_Unload(sixteen);
    }
    EXPECT_FALSE(WriteExposureImage(Path("e.png"), image, luminance, weight, 2, 1, true, QString()));
    EXPECT_FALSE(QFile::exists(Path("e.png")));

    // Rows go top first: a two-row image keeps its order when read back.
    const uint16_t rows[6] = {0xFF00, 0, 0, 0x0100, 0, 0};
    // Luminance and weight may be null when no alpha is wanted.
    ASSERT_TRUE(WriteExposureImage(Path("r.tiff"), rows, nullptr, nullptr, 1, 2, false, QString()));
    FIBITMAP *back = FiLoadU(FIF_TIFF, Path("r.tiff"), 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(reinterpret_cast<const FIRGBA16 *>(FreeImage_GetScanLine(back, 1))->red, 0xFF00) << "top row";
    FreeImage_Unload(back);
}

TEST_F(ExportTest, TheMastersMetadataIsCopiedWhenItCanBeRead)
{
    FIBITMAP *master = FreeImage_Allocate(4, 4, 24);
    FreeImage_SetDotsPerMeterX(master, 5906); // 150 dpi
    FreeImage_SetDotsPerMeterY(master, 5906);
    ASSERT_TRUE(FiSaveU(FIF_JPEG, master, Path("master.jpg"), 0));
    FreeImage_Unload(master);
    // A master that exists but cannot be decoded. The export must still succeed, only without
    // metadata.
    QFile junk(Path("master.cr2"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not an image");
    junk.close();

    const uint16_t image[3] = {1, 2, 3};
    for (const bool readable : {true, false}) {
        const QString out = Path(readable ? "with.tif" : "without.tif");
        ASSERT_TRUE(WriteExposureImage(out, image, nullptr, nullptr, 1, 1, false,
                                       Path(readable ? "master.jpg" : "master.cr2")));
        FIBITMAP *written = FiLoadU(FIF_TIFF, out, 0);
        ASSERT_NE(written, nullptr);
        // The program's tags are stamped only from a master. A TIFF's IPTC
        // block is not read back (FreeImage's reader runs past it), so the
        // file is asked for its entry: tag 33723 of type UNDEFINED, written
        // little-endian.
        QFile tiff(out);
        ASSERT_TRUE(tiff.open(QIODevice::ReadOnly));
        // 33723 is 0x83BB, stored low byte first, followed by type 7. The length is given because
        // the last byte is zero and would otherwise end the string early.
        EXPECT_EQ(tiff.readAll().contains(QByteArray("\xBB\x83\x07\x00", 4)), readable);
        // The master's 150 dpi, against FreeImage's 72 dpi of a new bitmap.
        if (readable)
            EXPECT_NEAR(FreeImage_GetDotsPerMeterX(written), 5906u, 1u);
        else
            EXPECT_NEAR(FreeImage_GetDotsPerMeterX(written), 2835u, 1u);
        FreeImage_Unload(written);
    }
}

} // namespace

} // namespace HDRImageExport_test
