// The result writer end to end: files read back in the format their ending
// chose, the messages on step 4, metadata and thumbnails per row, the save
// flags reaching the saver, and the crop, caption and scale stage.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ResultImageWriter.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "app/options/RuntimeOptions.h"
#include "gui/toolkit/Options.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/imagefiles/CropData.h"
#include "model/imagefiles/FreeImagePaths.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace ResultImageWriter_test
{
using namespace testsupport;

namespace
{
// Frees bitmaps also when a failed ASSERT leaves the test early. unique_ptr does not call the
// deleter for a null pointer, so a failed load needs no special case.
struct BitmapDeleter
{
    void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// File-format options as a test sets them; the rest are the window's
// defaults.
class CFileFormatOptions : public IOptions
{
public:
    // Installs itself as the options source for as long as it lives, so two of these must not
    // overlap: the first one destroyed would uninstall the other.
    CFileFormatOptions() { IOptions::Install(this); }
    ~CFileFormatOptions() override { IOptions::Install(nullptr); }
    // The map is consulted on each read, so a value a test sets takes effect at the next lookup. A
    // key that was not set gives the window's default.
    QVariant Value(const QString &key) const override { return m_Values.value(key, OptionsDefault(key)); }
    QHash<QString, QVariant> m_Values;
};

// What one save handed to the saver.
struct SSaved
{
    FREE_IMAGE_FORMAT format;
    QString path;
    int flags;
    FREE_IMAGE_TYPE type;
    unsigned bpp, width, height;
    bool programTag;   // the metadata stamping ran
    bool sourceComment; // the source's own metadata arrived
    bool thumbnail;
    // Stays 0 for bitmaps of other types, so it means something only when type is FIT_RGBF.
    float firstFloat; // top-left red of a float bitmap
};

// Runs the writer against a temporary folder with options, messages and saves under the test's
// control. A test either lets the real saver write into m_Dir and reads the file back, or calls
// RecordSaves and inspects m_Saved. The saver, subtitle painter, memory gate and gallery mode are
// global, so they are put back after each test.
class ResultImageWriter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureGuiApplication();
        EnsureEngineStarted();
        // The expected floats in the tests below are powers of 2.2 and hold only with this gamma.
        MP_UI_SetGamma(2.2f);
        MP_UI_SetGalleryMode(0);
        ASSERT_TRUE(m_Dir.isValid());
    }
    void TearDown() override
    {
        // The recording saver captures the fixture's this pointer, so it has to be removed before
        // the fixture is destroyed.
        SetResultImageSaver({});
        SetResultSubtitlePainter(nullptr);
        MP_SetWorkMemoryGate(nullptr);
        MP_UI_SetGalleryMode(0);
    }

    QString PathOf(const char *name) const { return m_Dir.filePath(QString::fromUtf8(name)); }

    // Every save recorded, nothing written.
    void RecordSaves()
    {
        // Copies plain values out of the bitmap during the call and keeps no pointer to it, so the
        // records stay valid whatever happens to the bitmap afterwards. Returning true makes the
        // writer go on as after a successful save.
        SetResultImageSaver([this](FREE_IMAGE_FORMAT format, FIBITMAP *bitmap, const QString &path, int flags) {
            // Only an output slot for the two metadata lookups. What is recorded is whether the
            // key was found, not the tag's value.
            FITAG *tag = nullptr;
            SSaved s{format,
                     path,
                     flags,
                     FreeImage_GetImageType(bitmap),
                     FreeImage_GetBPP(bitmap),
                     FreeImage_GetWidth(bitmap),
                     FreeImage_GetHeight(bitmap),
                     FreeImage_GetMetadata(FIMD_IPTC, bitmap, "OriginatingProgram", &tag) != 0,
                     FreeImage_GetMetadata(FIMD_COMMENTS, bitmap, "Quelle", &tag) != 0,
                     FreeImage_GetThumbnail(bitmap) != nullptr,
                     0.0f};
            // FreeImage stores rows bottom-up, so the last scan line is the top row of the
            // picture. The first float of an RGBF pixel is red.
            if (s.type == FIT_RGBF)
                s.firstFloat = reinterpret_cast<const float *>(FreeImage_GetScanLine(bitmap, s.height - 1))[0];
            m_Saved.push_back(s);
            return true;
        });
    }

    // A small PNG with a text comment, the source whose metadata is copied.
    QString WriteSource()
    {
        // The file really is written to disk, because the writer is given a path and has to read
        // the metadata from there. The pixels do not matter and are left as allocated.
        const QString path = PathOf("source.png");
        Bitmap source(FreeImage_Allocate(4, 4, 24));
        FITAG *tag = FreeImage_CreateTag();
        const char text[] = "Testbild";
        FreeImage_SetTagKey(tag, "Quelle");
        FreeImage_SetTagType(tag, FIDT_ASCII);
        // The length counts the terminating zero: 9 bytes for the 8 letters. Type, length and
        // count must be set before the value, since FreeImage uses them to check and copy it.
        FreeImage_SetTagLength(tag, sizeof(text));
        FreeImage_SetTagCount(tag, sizeof(text));
        FreeImage_SetTagValue(tag, text);
        FreeImage_SetMetadata(FIMD_COMMENTS, source.get(), "Quelle", tag);
        // FreeImage_SetMetadata stores its own copy of the tag, so this one still belongs to the
        // caller and has to be deleted here.
        FreeImage_DeleteTag(tag);
        EXPECT_TRUE(FiSaveU(FIF_PNG, source.get(), path, 0));
        return path;
    }

    QTemporaryDir m_Dir;
    CFileFormatOptions m_Options;
    ProgressRecorder m_Progress;
    std::vector<SSaved> m_Saved;
};

// 8-bit rows of a read-back bitmap hold the high bytes, 16-bit rows the values.
void ExpectSamePicture(FIBITMAP *bitmap, const ImageRGB16 &image)
{
    // The size is checked first because the loops index both pictures by the image's dimensions. A
    // failing ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_EQ(FreeImage_GetWidth(bitmap), (unsigned)image.width);
    ASSERT_EQ(FreeImage_GetHeight(bitmap), (unsigned)image.height);
    for (int y = 0; y < image.height; ++y) {
        // Row y of the image is counted from the top and FreeImage's scan lines from the bottom,
        // hence the flip.
        const BYTE *line = FreeImage_GetScanLine(bitmap, image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            if (FreeImage_GetImageType(bitmap) == FIT_RGB16) {
                const uint16_t *p = reinterpret_cast<const uint16_t *>(line) + x * 3;
                ASSERT_EQ(p[0], image.at(x, y, 0)) << x << ", " << y;
                ASSERT_EQ(p[2], image.at(x, y, 2)) << x << ", " << y;
            } else {
                // The byte order of 24-bit pixels depends on the platform, so the channels are
                // taken through FreeImage's index constants. 16-bit RGB pixels are always red,
                // green, blue. The high byte is a plain shift without rounding: 0x12FF is expected
                // as 0x12.
                const BYTE *p = line + x * 3;
                ASSERT_EQ(p[FI_RGBA_RED], image.at(x, y, 0) >> 8) << x << ", " << y;
                ASSERT_EQ(p[FI_RGBA_BLUE], image.at(x, y, 2) >> 8) << x << ", " << y;
            }
        }
    }
}

// The subtitle painters the stage is tested with: a white block at a fixed
// place of the raster, or the text itself in a plain font.
QRect g_block;
// Ignores the crop data, so the shape does not depend on fonts or on the text, and shadow and box
// can be checked to the exact pixel.
void PaintBlock(QPainter &painter, const SCropData &)
{
    painter.fillRect(g_block, Qt::white);
}
void PaintText(QPainter &painter, const SCropData &data)
{
    QFont font;
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Centred in the device being painted on, so the text follows whatever raster size the stage
    // has chosen.
    painter.drawText(QRect(0, 0, painter.device()->width(), painter.device()->height()), Qt::AlignCenter,
                     data.strText);
}

// A gate that returns false refuses the memory request.
bool FailEveryRequest()
{
    return false;
}
int g_iRequestsToFail = 0;
bool FailFirstRequests()
{
    // Counts down on each request and refuses while the old value is above zero. Starting at 1,
    // the first request sees 1 and is refused, the second sees 0 and is granted, as are those
    // after it. The counter has to be set again before each use.
    return g_iRequestsToFail-- <= 0;
}
} // namespace

// Uses the real saver, so it covers the whole way from the 16-bit image to the file and back. The
// reader is told the expected format, and type and depth of the loaded bitmap show which row was
// used.
TEST_F(ResultImageWriter, EndingsWriteTheirFormatsAndReadBack)
{
    const ImageRGB16 image = MakeNoiseRGB16(23, 17, 9);
    struct Case
    {
        const char *path;
        const char *written;
        FREE_IMAGE_FORMAT format;
        FREE_IMAGE_TYPE type;
        unsigned bpp;
    };
    const Case cases[] = {
        {"a.PNG", "a.PNG", FIF_PNG, FIT_RGB16, 48},
        {"b.pn8", "b.png", FIF_PNG, FIT_BITMAP, 24},
        {"c.tif32", "c.tif", FIF_TIFF, FIT_RGBF, 96},
        {"d.tiff", "d.tiff", FIF_TIFF, FIT_RGB16, 48},
        {"e.tif", "e.tif", FIF_TIFF, FIT_BITMAP, 24},
        {"f.ppm", "f.ppm", FIF_PPMRAW, FIT_RGB16, 48},
    };
    for (const Case &c : cases) {
        m_Progress.m_messages.clear();
        EXPECT_TRUE(HDRMainWindow::WriteResultImage(PathOf(c.path), image.data(), 100, false, nullptr, 23, 17,
                                                    QString(), nullptr))
            << c.path;
        // Only concerns endings that are replaced: for b.pn8 and c.tif32 no file may exist under
        // the requested name. Where both names are equal the second condition is false and the
        // check passes.
        EXPECT_FALSE(QFile::exists(PathOf(c.path)) && QString::fromUtf8(c.path) != QString::fromUtf8(c.written))
            << c.path << " is written under its new ending only";
        Bitmap back(FiLoadU(c.format, PathOf(c.written), 0));
        ASSERT_TRUE(back) << c.written;
        EXPECT_EQ(FreeImage_GetImageType(back.get()), c.type) << c.written;
        EXPECT_EQ(FreeImage_GetBPP(back.get()), c.bpp) << c.written;
        // The float TIFF is left out because the comparison knows only 8-bit and 16-bit samples.
        if (c.type != FIT_RGBF)
            ExpectSamePicture(back.get(), image);
        ASSERT_FALSE(m_Progress.m_messages.empty());
        EXPECT_EQ(m_Progress.m_messages.back().text, QStringLiteral("Speichern erfolgreich")) << c.path;
        EXPECT_EQ(m_Progress.m_messages.back().progress, 1.0f);
        for (const SProgressMessage &m : m_Progress.m_messages) {
            EXPECT_EQ(m.step, 4);
            EXPECT_EQ(m.severity, 0);
        }
    }
    // The log line names the path as given and the row's text.
    m_Progress.m_messages.clear();
    // The message must carry the .pn8 path although the file is written as .png. It is searched
    // for among all messages, so its position in the sequence is not fixed by this test.
    HDRMainWindow::WriteResultImage(PathOf("g.pn8"), image.data(), 100, false, nullptr, 23, 17, QString(), nullptr);
    bool logged = false;
    for (const SProgressMessage &m : m_Progress.m_messages)
        logged |= m.text == PathOf("g.pn8") + QStringLiteral(" wird als 8-Bit .png gespeichert.") && m.progress == 0.5f;
    EXPECT_TRUE(logged);
}

TEST_F(ResultImageWriter, OtherEndingsAndFailures)
{
    const ImageRGB16 image = MakeFlatRGB16(8, 6, 100, 200, 300);
    // An ending of no row: nothing written, nothing said.
    EXPECT_FALSE(HDRMainWindow::WriteResultImage(PathOf("a.jpeg"), image.data(), 100, false, nullptr, 8, 6, QString(),
                                                 nullptr));
    EXPECT_FALSE(QFile::exists(PathOf("a.jpeg")));
    EXPECT_TRUE(m_Progress.m_messages.empty());
    EXPECT_TRUE(QDir(m_Dir.path()).entryList(QDir::Files).isEmpty());

    // A failed save names the path as the caller gave it and returns false.
    const QString missing = PathOf("nofolder/a.pn8");
    EXPECT_FALSE(HDRMainWindow::WriteResultImage(missing, image.data(), 100, false, nullptr, 8, 6, QString(), nullptr));
    ASSERT_FALSE(m_Progress.m_messages.empty());
    const SProgressMessage &failure = m_Progress.m_messages.back();
    EXPECT_EQ(failure.text,
              QStringLiteral("Dateifehler: ") + missing + QStringLiteral(" konnte nicht erstellt werden"));
    EXPECT_EQ(failure.severity, 2);
    EXPECT_EQ(failure.step, 4);
}

// Looks at the bitmap at the moment it is handed to the saver, so the result does not depend on
// which metadata or thumbnails FreeImage can store in each format. The source's comment and the
// program tag are checked separately, since one could arrive without the other.
TEST_F(ResultImageWriter, MetadataAndThumbnailsByRow)
{
    const QString source = WriteSource();
    const ImageRGB16 image = MakeFlatRGB16(8, 6, 1000, 2000, 3000);
    RecordSaves();
    struct Case { const char *path; bool metadata, thumbnail; };
    const Case cases[] = {{"a.tif", true, true},    {"a.pn8", true, false},  {"a.jpg", true, true},
                          {"a.tiff", true, true},   {"a.png", true, false},  {"a.jp2", true, false},
                          {"a.tif32", true, false}, {"a.ppm", false, false}, {"a.hdr", false, false},
                          {"a.exr", false, false},  {"a.pfm", false, false}};
    for (const Case &c : cases) {
        // Cleared for each case, so that the count of 1 and index 0 refer to this save alone.
        m_Saved.clear();
        ASSERT_TRUE(HDRMainWindow::WriteResultImage(PathOf(c.path), image.data(), 100, false, nullptr, 8, 6, source,
                                                    nullptr));
        ASSERT_EQ(m_Saved.size(), 1u);
        EXPECT_EQ(m_Saved[0].programTag, c.metadata) << c.path;
        EXPECT_EQ(m_Saved[0].sourceComment, c.metadata) << c.path << ": the source's own metadata";
        EXPECT_EQ(m_Saved[0].thumbnail, c.thumbnail) << c.path;
    }
    // A missing source leaves the file without copied metadata, unreported.
    m_Saved.clear();
    m_Progress.m_messages.clear();
    ASSERT_TRUE(HDRMainWindow::WriteResultImage(PathOf("b.tif"), image.data(), 100, false, nullptr, 8, 6,
                                                PathOf("missing.jpg"), nullptr));
    // The .tif row does take metadata, as the table above shows, so the program tag is absent here
    // only because the source could not be read.
    EXPECT_FALSE(m_Saved[0].programTag);
    for (const SProgressMessage &m : m_Progress.m_messages)
        EXPECT_EQ(m.severity, 0);
}

// Sets the options by their keys and reads the flags that arrive at the saver, which covers the
// way from the stored settings to the flags. The flag rules themselves are tested without a window
// in ResultImageFormats_test.
TEST_F(ResultImageWriter, OptionsAndGalleryModeReachTheSaver)
{
    const ImageRGB16 image = MakeFlatRGB16(8, 6, 1000, 2000, 3000);
    RecordSaves();
    m_Options.m_Values[QStringLiteral("fileformat/m_pFFjpgQualitySlider")] = 0.0;
    m_Options.m_Values[QStringLiteral("fileformat/m_pFFpngCompressionComboBox")] = 3;
    m_Options.m_Values[QStringLiteral("fileformat/m_pFFpngInterlaceCheckBox")] = true;
    m_Options.m_Values[QStringLiteral("fileformat/m_pFFtifCompressionComboBox")] = 4;
    // Returns -1 when nothing was saved, which cannot be mistaken for the valid flag value 0 that
    // the .tif case expects.
    const auto flagsOf = [&](const char *name, int quality) {
        m_Saved.clear();
        HDRMainWindow::WriteResultImage(PathOf(name), image.data(), quality, false, nullptr, 8, 6, QString(), nullptr);
        return m_Saved.empty() ? -1 : m_Saved[0].flags;
    };
    EXPECT_EQ(flagsOf("a.jpg", 150), 10) << "slider at its minimum";
    EXPECT_EQ(flagsOf("a.jpg", 98), 98);
    EXPECT_EQ(flagsOf("a.png", 100), 0x0209);
    // Compression index 4 is past the known choices, so FreeImage's default is left in place.
    EXPECT_EQ(flagsOf("a.tif", 100), 0);
    // The same options stay set from here on, so only the mode can change the .pn8 result, while
    // .png keeps its flags.
    MP_UI_SetGalleryMode(2);
    EXPECT_EQ(flagsOf("a.pn8", 100), 0x0100);
    EXPECT_EQ(flagsOf("a.png", 100), 0x0209);
}

// Tells the possible sources of a float file apart by the value of one pixel. The 16-bit image has
// red 32768, which gives about 0.218 after the gamma of 2.2, and the prepared floats are 0.25,
// which gives about 0.047. Both are linearised on the way to the file.
TEST_F(ResultImageWriter, FloatSourceRule)
{
    RecordSaves();
    const ImageRGB16 image = MakeFlatRGB16(10, 8, 32768, 0, 65535);
    std::vector<float> prepared(10 * 8 * 3, 0.25f);
    const float fromImage = std::pow(32768.0f / 65535.0f, 2.2f);
    const float fromPrepared = std::pow(0.25f, 2.2f);
    struct Case { bool allowFloat; const float *prepared; bool crop; float expected; unsigned width; const char *why; };
    const Case cases[] = {
        {true, prepared.data(), false, fromPrepared, 10, "the prepared float image"},
        {false, prepared.data(), false, fromImage, 10, "no float data allowed: the 16-bit image"},
        {true, prepared.data(), true, fromImage, 5, "cropped: the cropped 16-bit image"},
        {true, nullptr, false, fromImage, 10, "no series to merge: the 16-bit image"},
    };
    SCropData crop;
    // Takes the left half, so a cropped save is 5 pixels wide instead of 10. The prepared floats
    // cover the uncropped picture and no longer match it.
    crop.rectCrop.Set(0.0f, 0.0f, 0.5f, 1.0f);
    for (const Case &c : cases) {
        m_Saved.clear();
        ASSERT_TRUE(HDRMainWindow::WriteResultImage(PathOf("a.exr"), image.data(), 100, c.allowFloat, c.prepared, 10,
                                                    8, QString(), c.crop ? &crop : nullptr))
            << c.why;
        ASSERT_EQ(m_Saved.size(), 1u);
        EXPECT_EQ(m_Saved[0].type, FIT_RGBF);
        EXPECT_EQ(m_Saved[0].width, c.width) << c.why;
        EXPECT_NEAR(m_Saved[0].firstFloat, c.expected, 1e-6f) << c.why;
    }
}

// The series is not passed to the writer. With float data allowed and no prepared image, the
// writer is expected to find it by itself and merge it, but only if its size is that of the image.
TEST_F(ResultImageWriter, FusionOnlyFromASeriesOfTheImagesSize)
{
    RecordSaves();
    const bool previewMode = RuntimeOptions::Instance().m_bPreviewMode;
    // The merge is tested with preview mode off. This is a process-wide option, so the old value
    // is kept and put back at the end.
    RuntimeOptions::Instance().m_bPreviewMode = false;
    // The series' one exposure is darker than the image handed in, so the
    // saved floats tell which of the two they came from.
    CExposureSeries series;
    auto *exposure = new CExposure();
    const size_t pixels = 10 * 8;
    // Three samples per pixel for the image, but only one per pixel for luminance and weight map.
    // The weight map starts zeroed through the trailing parentheses.
    exposure->m_pImage = new uint16_t[pixels * 3];
    std::fill(exposure->m_pImage, exposure->m_pImage + pixels * 3, (uint16_t)16384);
    exposure->m_pLuminance = new uint16_t[pixels];
    std::fill(exposure->m_pLuminance, exposure->m_pLuminance + pixels, (uint16_t)16384);
    exposure->m_pWeightMap = new int16_t[pixels]();
    series.m_vExposures.push_back(exposure);
    series.m_iWidth = 10;
    series.m_iHeight = 8;
    const ImageRGB16 image = MakeFlatRGB16(10, 8, 32768, 32768, 32768);
    ASSERT_TRUE(HDRMainWindow::WriteResultImage(PathOf("a.pfm"), image.data(), 100, true, nullptr, 10, 8, QString(),
                                                nullptr));
    // 16384 of 65535 is about 0.25 and gives 0.047, against 0.218 for the image handed in. The
    // merge is allowed a wider tolerance (1e-4) than the direct conversion below (1e-6), still far
    // less than the gap between the two.
    EXPECT_NEAR(m_Saved.back().firstFloat, std::pow(16384.0f / 65535.0f, 2.2f), 1e-4f) << "merged from the series";
    // A series of another size cannot stand behind this image: the 16-bit
    // image is converted instead.
    series.m_iWidth = 12;
    ASSERT_TRUE(HDRMainWindow::WriteResultImage(PathOf("a.pfm"), image.data(), 100, true, nullptr, 10, 8, QString(),
                                                nullptr));
    EXPECT_NEAR(m_Saved.back().firstFloat, std::pow(32768.0f / 65535.0f, 2.2f), 1e-6f);
    RuntimeOptions::Instance().m_bPreviewMode = previewMode;
}

TEST_F(ResultImageWriter, CropWithoutTextAndEmptyFrames)
{
    const ImageRGB16 image = MakeNoiseRGB16(100, 80, 4);
    SCropData crop;
    // Fractions of the picture, in the order left, top, right, bottom. On 100 x 80 they mean
    // columns 10 to 59 and rows 20 to 59, so 50 x 40 pixels, and crop pixel (0, 0) is image pixel
    // (10, 20).
    crop.rectCrop.Set(0.1f, 0.25f, 0.6f, 0.75f);
    SCropStageResult cut;
    HDRMainWindow::ApplyCropDataToResult(image.data(), 100, 80, crop, cut);
    ASSERT_EQ(cut.width, 50);
    ASSERT_EQ(cut.height, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(cut.image[((size_t)y * 50 + x) * 3 + c], image.at(10 + x, 20 + y, c));

    // Target equal to the crop: no scaling; another target: scaled.
    crop.iTargetWidth = 50;
    crop.iTargetHeight = 40;
    SCropStageResult same;
    HDRMainWindow::ApplyCropDataToResult(image.data(), 100, 80, crop, same);
    EXPECT_FALSE(same.scaled);
    crop.iTargetWidth = 25;
    crop.iTargetHeight = 20;
    SCropStageResult scaled;
    HDRMainWindow::ApplyCropDataToResult(image.data(), 100, 80, crop, scaled);
    EXPECT_EQ(scaled.width, 25);
    EXPECT_EQ(scaled.height, 20);

    // An empty frame (left = right) leaves the picture uncropped and says
    // nothing, but the target size still holds.
    crop.rectCrop.Set(0.5f, 0.0f, 0.5f, 1.0f);
    SCropStageResult uncropped;
    HDRMainWindow::ApplyCropDataToResult(image.data(), 100, 80, crop, uncropped);
    EXPECT_EQ(uncropped.width, 25);
    EXPECT_EQ(uncropped.height, 20);
    // A target width of -1 switches scaling off although the target height is still 20. With no
    // crop, text or scaling left, the stage hands back the caller's own buffer, so the result must
    // not outlive the input.
    crop.iTargetWidth = -1;
    SCropStageResult untouched;
    HDRMainWindow::ApplyCropDataToResult(image.data(), 100, 80, crop, untouched);
    EXPECT_EQ(untouched.image, image.data());
    EXPECT_EQ(untouched.width, 100);
    EXPECT_TRUE(m_Progress.m_messages.empty());
}

// Checks the caption against exact numbers on a flat grey picture, where each change in a pixel
// comes from the text, its shadow or the box. The shadow and the box reach different distances, so
// each can be probed where the other has no effect.
TEST_F(ResultImageWriter, CaptionShadowAndBackground)
{
    SetResultSubtitlePainter(PaintBlock);
    const ImageRGB16 image = MakeFlatRGB16(200, 160, 1000, 1000, 1000);
    SCropData crop;
    crop.strText = QStringLiteral("x");
    // Text block: columns 60..139, rows 40..100 (first and last rows 60 apart).
    g_block = QRect(QPoint(60, 40), QPoint(139, 100));
    SCropStageResult plain;
    HDRMainWindow::ApplyCropDataToResult(image.data(), 200, 160, crop, plain);
    // Reads red only, which is enough because picture and text are both grey.
    const auto at = [](const SCropStageResult &r, int x, int y) { return r.image[((size_t)y * r.width + x) * 3]; };
    // (1000 * 76 + 65535 * 180) >> 8 is 46376, so the picture under the middle of the text is
    // mixed in at its full 1000, without the shadow.
    EXPECT_EQ(at(plain, 100, 70), 46376) << "text: 180/256 of white over 76/256 of the picture";
    EXPECT_LT(at(plain, 100, 39), at(plain, 100, 37)) << "next to the text darker than 3 away";
    for (const QPoint &p : {QPoint(100, 34), QPoint(100, 106), QPoint(54, 70), QPoint(145, 70)})
        EXPECT_EQ(at(plain, p.x(), p.y()), 1000) << "6 past the text on every side: untouched";
    for (const QPoint &p : {QPoint(100, 35), QPoint(100, 105), QPoint(55, 70), QPoint(144, 70)})
        EXPECT_LT(at(plain, p.x(), p.y()), 1000) << "5 past the text: shadowed";

    // The box: margin 7 for rows 60 apart; its outermost pass reaches
    // 7 + 3 rows above the text (the shadow only 5).
    crop.bTextBackground = true;
    SCropStageResult boxed;
    HDRMainWindow::ApplyCropDataToResult(image.data(), 200, 160, crop, boxed);
    EXPECT_EQ(at(boxed, 100, 30), (1000 * 240) >> 8) << "one pass";
    EXPECT_EQ(at(boxed, 100, 29), 1000);
    int core = 1000;
    // The box is laid down in four passes, each taking 240/256 with the fraction cut off: 1000,
    // 937, 878, 823, 771. The steps cannot be merged into one factor without changing the
    // rounding.
    for (int pass = 0; pass < 4; ++pass)
        core = (core * 240) >> 8;
    // With the core at 771 this gives 46308, slightly below the 46376 without a box, so the box
    // must be drawn before the text is mixed in.
    EXPECT_EQ(at(boxed, 100, 70), (core * 76 + 65535 * 180) >> 8) << "the text is mixed over the box's core";

    // Rows 14 apart: the minimum margin 2, so the last pass reaches 5 rows
    // above, where the shadow also falls (11 of 121 window pixels: 232/256).
    g_block = QRect(QPoint(60, 40), QPoint(139, 54));
    SCropStageResult small;
    HDRMainWindow::ApplyCropDataToResult(image.data(), 200, 160, crop, small);
    // The shadow takes 1000 to 906 and one box pass takes that to 849. One row further up neither
    // reaches the pixel.
    EXPECT_EQ(at(small, 100, 35), (((1000 * 232) >> 8) * 240) >> 8);
    EXPECT_EQ(at(small, 100, 34), 1000);
}

TEST_F(ResultImageWriter, BlankTextDarkensNothing)
{
    SetResultSubtitlePainter(PaintText);
    const ImageRGB16 image = MakeNoiseRGB16(120, 90, 6);
    SCropData crop;
    // The string is not empty but paints no pixels. Shadow and box have to follow what was
    // painted, not whether there is a text.
    crop.strText = QStringLiteral("   ");
    crop.bTextBackground = true;
    SCropStageResult result;
    HDRMainWindow::ApplyCropDataToResult(image.data(), 120, 90, crop, result);
    ASSERT_EQ(result.width, 120);
    EXPECT_TRUE(SamplesNear(image.data(), result.image, 120, 90, 3, 0));
    // Real text does darken.
    crop.strText = QStringLiteral("Text");
    SCropStageResult text;
    // The counter-check with the same painter and picture: without it, a painter that never drew
    // anything would pass the first half as well.
    HDRMainWindow::ApplyCropDataToResult(image.data(), 120, 90, crop, text);
    EXPECT_FALSE(SamplesNear(image.data(), text.image, 120, 90, 3, 0));
}

TEST_F(ResultImageWriter, CropMemoryRunsOut)
{
    SetResultSubtitlePainter(PaintBlock);
    const ImageRGB16 image = MakeNoiseRGB16(40, 30, 2);
    SCropData crop;
    crop.rectCrop.Set(0.0f, 0.0f, 0.5f, 0.5f);
    crop.strText = QStringLiteral("x");
    crop.iTargetWidth = 10;
    crop.iTargetHeight = 8;
    // The crop buffer fails; the scale target does not: uncropped, scaled.
    g_iRequestsToFail = 1;
    MP_SetWorkMemoryGate(FailFirstRequests);
    SCropStageResult scaled;
    HDRMainWindow::ApplyCropDataToResult(image.data(), 40, 30, crop, scaled);
    EXPECT_EQ(scaled.width, 10);
    ASSERT_EQ(m_Progress.m_messages.size(), 1u);
    EXPECT_EQ(m_Progress.m_messages[0].text,
              QStringLiteral("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."));
    EXPECT_EQ(m_Progress.m_messages[0].severity, 0);
    // Nothing to be had: the input as it is, and it is still written.
    MP_SetWorkMemoryGate(FailEveryRequest);
    SCropStageResult none;
    HDRMainWindow::ApplyCropDataToResult(image.data(), 40, 30, crop, none);
    EXPECT_EQ(none.image, image.data());
    EXPECT_EQ(none.width, 40);
    // The crop is passed along, but none of its steps can get memory, so the file must hold the
    // full 40 x 30 picture unchanged. A shortage in this stage costs the edits and not the result.
    EXPECT_TRUE(HDRMainWindow::WriteResultImage(PathOf("a.png"), image.data(), 100, false, nullptr, 40, 30, QString(),
                                                &crop));
    // The gate is taken off before the file is read back, so the check itself does not run under
    // the shortage.
    MP_SetWorkMemoryGate(nullptr);
    Bitmap back(FiLoadU(FIF_PNG, PathOf("a.png"), 0));
    ASSERT_TRUE(back);
    ExpectSamePicture(back.get(), image);
}

} // namespace ResultImageWriter_test
