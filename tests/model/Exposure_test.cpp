// The exposure: file name rule, sourcing, allocation with its shared display
// buffer, the one-time mask clearing, reloading and synthetic copies.
#include "model/Exposure.h"

#include "tests/model/ExposureFixtures.h"
#include "tests/support/NothrowAllocations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace Exposure_test
{
using namespace exposuretest;

namespace
{
// Saving to a path that already exists replaces the file, which is how the reload test changes a
// picture under an exposure. The bitmap is unloaded before the return, so a failed save does not
// leak it.
bool saveTiff(int width, int height, uint16_t base, const QString &path)
{
    FIBITMAP *bitmap = MakeBitmap(width, height, base);
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), 0);
    FreeImage_Unload(bitmap);
    return saved;
}
} // namespace

// Both separators count on every platform and the last one wins. In "a\\b/c.tif" the backslash
// leaves "b/c.tif" and the slash leaves "c.tif", so the shorter tail is the name.
TEST(ExposureFileName, TheShorterTailAfterEitherSeparator)
{
    struct Case { const char *path; const char *name; const char *why; };
    const Case cases[] = {
        {"a\\b/c.tif", "c.tif", "the slash stands last"},
        {"a/b\\c.tif", "c.tif", "the backslash stands last"},
        {"c.tif", "c.tif", "no separator: the whole path"},
        {"/home/u/IMG 1.JPG", "IMG 1.JPG", "only slashes"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExposureFileName(c.path), QString(c.name)) << c.why;
}

// A null bitmap means that loading failed. SetSource then tells the cases apart by the state of
// the path on disk and reports exactly one message for each.
TEST_F(ExposureTest, SetSourceTakesPathAndSizesOrReportsAMissingBitmap)
{
    CExposure exposure;
    // The reason names what is wrong with the file: gone, not readable, or
    // there and still no picture.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile broken(dir.filePath("broken.tif"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write("II*\0 cut short") > 0);
    // Closing flushes QFile's buffer, so the bytes are on disk before SetSource looks at the file.
    broken.close();
    // A directory with an image's name exists but cannot be read as a file, which gives the third
    // message instead of "nicht gefunden".
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    const struct
    {
        QString path;
        const char *message;
    } cases[] = {
        {dir.filePath("broken.tif"), "broken.tif: Datei konnte nicht geladen werden."},
        {dir.filePath("gone.tif"), "gone.tif: Datei nicht gefunden"},
        {dir.filePath("folder.jpg"), "folder.jpg: Datei kann nicht gelesen werden (keine Leserechte oder keine Datei)"},
    };
    for (const auto &c : cases)
    {
        // The recorder keeps messages from earlier rounds, so without this the count of one would
        // fail from the second case on.
        progress.m_messages.clear();
        EXPECT_FALSE(exposure.SetSource(c.path, nullptr));
        ASSERT_EQ(progress.m_messages.size(), 1u);
        EXPECT_EQ(progress.m_messages[0].step, 1);
        EXPECT_EQ(progress.m_messages[0].severity, 2);
        EXPECT_EQ(progress.m_messages[0].text, QString::fromUtf8(c.message));
        // The same exposure runs through all the failures, so a refused source must not leave its
        // path behind.
        EXPECT_TRUE(exposure.GetFilePath().isEmpty());
    }

    FIBITMAP *bitmap = MakeBitmap(400, 300, 0);
    // No file exists at this path. With a bitmap in hand, the sizes come from the bitmap and the
    // disk is not needed.
    ASSERT_TRUE(exposure.SetSource("x/y/ok.tif", bitmap));
    FreeImage_Unload(bitmap);
    EXPECT_EQ(exposure.GetFilePath(), QString("x/y/ok.tif"));
    EXPECT_EQ(exposure.GetFileName(), QString("ok.tif"));
    EXPECT_EQ(exposure.m_iWidth, 400u);
    EXPECT_EQ(exposure.m_iHeight, 300u);
    // The largest 4:3 size within 0.1 million pixels.
    EXPECT_LE(exposure.m_iPreviewWidth * exposure.m_iPreviewHeight, 100000u);
    // The lower bound leaves room for whole-pixel rounding: 365 x 273 gives 99645 pixels, while
    // 365 x 274 would give 100010 and break the limit.
    EXPECT_GE(exposure.m_iPreviewWidth * exposure.m_iPreviewHeight, 99000u);
    EXPECT_NEAR((double)exposure.m_iPreviewWidth / exposure.m_iPreviewHeight, 4.0 / 3.0, 0.01);
    // SetSource only records path and sizes; the pixel memory comes later, with Allocate or
    // Prepare.
    EXPECT_EQ(exposure.m_pImage, nullptr);
}

TEST_F(ExposureTest, AllocationFailureIsReportedAndReturnsFalse)
{
    // Each of the first six allocations (four maps, two images) fails once.
    for (int allowed = 0; allowed < 6; ++allowed) {
        progress.m_messages.clear();
        // A new exposure each round, because maps kept from an earlier round would shift which
        // allocation fails.
        CExposure exposure;
        exposure.m_iWidth = exposure.m_iPreviewWidth = 64;
        exposure.m_iHeight = exposure.m_iPreviewHeight = 48;
        {
            // Lets `allowed` allocations through and fails the next: 0 hits the first map, 5 the
            // second image. The inner block ends the failing before the messages are checked.
            testalloc::FailNothrowArrays fail(allowed);
            EXPECT_FALSE(exposure.Allocate()) << allowed;
        }
        ASSERT_EQ(progress.m_messages.size(), 1u) << allowed;
        EXPECT_EQ(progress.m_messages[0].step, 0);
        EXPECT_EQ(progress.m_messages[0].severity, 2);
        EXPECT_EQ(progress.m_messages[0].text, QString("Es steht nicht genügend Arbeitsspeicher zur Verfügung."));
    }
    // A re-allocation keeps the weight maps; a failing luminance map is
    // still a failure.
    CExposure prepared;
    prepared.m_iWidth = prepared.m_iPreviewWidth = 64;
    prepared.m_iHeight = prepared.m_iPreviewHeight = 48;
    ASSERT_TRUE(prepared.Allocate());
    {
        // One allocation succeeds and the next fails. Since both weight maps are kept, that
        // failure falls on the preview luminance map, which must then be null and not dangling.
        testalloc::FailNothrowArrays fail(1);
        EXPECT_FALSE(prepared.Allocate());
    }
    EXPECT_EQ(prepared.m_pPreviewLuminance, nullptr);
    // An exposure that was never given a source has nothing to allocate.
    CExposure unsourced;
    EXPECT_FALSE(unsourced.Allocate());
}

TEST_F(ExposureTest, DisplayBufferLivesUntilTheLastExposureAndHoldsTheLargest)
{
    // The count is shared by the whole process, so an exposure left over from elsewhere would
    // upset every number below.
    ASSERT_EQ(IExposure::LiveCount(), 0);
    auto small = std::make_unique<CExposure>();
    auto large = std::make_unique<CExposure>();
    // Never allocates anything. It is here only to keep the live count above zero once the other
    // two are gone.
    auto third = std::make_unique<CExposure>();
    EXPECT_EQ(IExposure::LiveCount(), 3);
    small->m_iWidth = 60, small->m_iHeight = 50, small->m_iPreviewWidth = 30, small->m_iPreviewHeight = 25;
    large->m_iWidth = 80, large->m_iHeight = 70, large->m_iPreviewWidth = 40, large->m_iPreviewHeight = 35;
    ASSERT_TRUE(small->Allocate());
    // 60 x 50: the buffer is sized by the full image, not by the 30 x 25 preview.
    EXPECT_EQ(IExposure::DisplayBufferPixels(), 3000u);
    // A later, larger exposure: every picture of it must fit the buffer.
    ASSERT_TRUE(large->Allocate());
    EXPECT_EQ(IExposure::DisplayBufferPixels(), 5600u);
    // Writes every pixel the buffer claims to have, so a memory checker would notice one shorter
    // than its reported size.
    std::fill_n(IExposure::DisplayBuffer(), IExposure::DisplayBufferPixels(), 0xFF000000u);
    // A smaller one later keeps it.
    ASSERT_TRUE(small->Allocate());
    EXPECT_EQ(IExposure::DisplayBufferPixels(), 5600u);

    // The exposure that set the buffer's size goes first; the buffer belongs to none of them and
    // must outlast it.
    large.reset();
    small.reset();
    EXPECT_NE(IExposure::DisplayBuffer(), nullptr);
    third.reset();
    EXPECT_EQ(IExposure::LiveCount(), 0);
    EXPECT_EQ(IExposure::DisplayBuffer(), nullptr);
    EXPECT_EQ(IExposure::DisplayBufferPixels(), 0u);
}

TEST_F(ExposureTest, FreeFullSizeImageOnlyInPreviewMode)
{
    CExposure exposure;
    Prepare(exposure, 64, 48, NoCorrections());
    RuntimeOptions::Instance().m_bPreviewMode = false;
    // With preview mode off the call must do nothing, since the full-size image is still the one
    // in use.
    exposure.FreeFullSizeImage();
    EXPECT_NE(exposure.m_pImage, nullptr);
    RuntimeOptions::Instance().m_bPreviewMode = true;
    exposure.FreeFullSizeImage();
    EXPECT_EQ(exposure.m_pImage, nullptr);
    EXPECT_NE(exposure.m_pPreviewImage, nullptr);
}

TEST_F(ExposureTest, ReloadKeepsPaintedWeightsAndRefusesAnotherSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The smaller side above 500: the load rescale leaves the size alone.
    const QString path = folder.filePath("shot.tif");
    ASSERT_TRUE(saveTiff(640, 512, 2000, path));

    CExposure exposure;
    exposure.SetKernelRunner(&runner);
    exposure.SetRAWLoadSettings(NoCorrections());
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    ASSERT_TRUE(exposure.SetSource(path, bitmap));
    ASSERT_TRUE(exposure.Prepare(bitmap, -1.0f));
    const size_t pixels = 640 * 512;
    // A first Prepare must hand out zeroed weights, otherwise the painted values below would prove
    // nothing.
    EXPECT_TRUE(std::all_of(exposure.m_pWeightMap, exposure.m_pWeightMap + pixels, [](int16_t v) { return v == 0; }));

    // Paint, change the file's content, reload: new pixels, same weights.
    exposure.m_pWeightMap[123] = 77;
    exposure.m_pPreviewWeightMap[5] = -9;
    // Moved away from 0.5 so that the check after the reload can see the value being reset.
    exposure.m_fExposureValue = 0.7f;
    ASSERT_TRUE(saveTiff(640, 512, 3000, path));
    ASSERT_TRUE(exposure.ReloadFromFile());
    EXPECT_EQ(exposure.m_pWeightMap[123], 77);
    EXPECT_EQ(exposure.m_pPreviewWeightMap[5], -9);
    EXPECT_EQ(exposure.m_pImage[2], 3000);
    EXPECT_FLOAT_EQ(exposure.m_fExposureValue, 0.5f);

    // Another size: refused, nothing of the exposure changes.
    ASSERT_TRUE(saveTiff(700, 512, 4000, path));
    progress.m_messages.clear();
    // Comparing the pointer as well as a pixel shows that a refused reload does not even
    // reallocate the image. Only the width differs here, and that is enough to refuse.
    const uint16_t *image = exposure.m_pImage;
    EXPECT_FALSE(exposure.ReloadFromFile());
    // The loader's own reports come first.
    ASSERT_FALSE(progress.m_messages.empty());
    EXPECT_EQ(progress.m_messages.back().step, 1);
    EXPECT_EQ(progress.m_messages.back().severity, 2);
    EXPECT_EQ(progress.m_messages.back().text,
              QString("shot.tif: Die neu geladene Bilddatei hat nicht die passene Auflösung"));
    EXPECT_EQ(exposure.m_pImage, image);
    EXPECT_EQ(exposure.m_pImage[2], 3000);
    EXPECT_EQ(exposure.m_iWidth, 640u);
    EXPECT_EQ(exposure.m_pWeightMap[123], 77);

    // A file that is gone.
    QFile::remove(path);
    progress.m_messages.clear();
    EXPECT_FALSE(exposure.ReloadFromFile());
    ASSERT_FALSE(progress.m_messages.empty());
    EXPECT_EQ(progress.m_messages.back().text, QString("shot.tif: Die Bilddatei konnte nicht neu geladen werden"));
    EXPECT_EQ(exposure.m_pImage, image);
}

// Each image is recomputed in place, so source and destination are the same buffer.
TEST_F(ExposureTest, ReExposeRunsPreviewThenFullImageAndTakesTheValue)
{
    CExposure exposure;
    Prepare(exposure, 400, 300, NoCorrections());
    exposure.m_fExposureValue = 0.4f;
    exposure.ReExpose(0.6f);
    ASSERT_EQ(runner.calls.size(), 2u);
    const uint16_t *targets[2] = {exposure.m_pPreviewImage, exposure.m_pImage};
    const unsigned widths[2] = {exposure.m_iPreviewWidth, 400};
    for (int i = 0; i < 2; ++i) {
        const auto &call = runner.calls[i];
        EXPECT_EQ(call.kernel, "MP_calcPixelReExposePicture");
        EXPECT_EQ(call.source, targets[i]);
        EXPECT_EQ(call.destination, targets[i]);
        EXPECT_EQ(call.width, (int)widths[i]);
        // Three channels of 16 bits each.
        EXPECT_EQ(call.sourceBytesPerPixel, 6);
        EXPECT_EQ(call.progressStep, -1);
        EXPECT_TRUE(call.upload && call.readBack);
        EXPECT_FLOAT_EQ(call.params.p[0][0], 0.4f);
        EXPECT_FLOAT_EQ(call.params.p[1][0], 0.6f);
        EXPECT_EQ(call.params.loopstep, 0);
    }
    // The member may change only after both runs: set earlier, the kernel would get 0.6 as the old
    // value too and the step from 0.4 would be lost.
    EXPECT_FLOAT_EQ(exposure.m_fExposureValue, 0.6f);
}

TEST_F(ExposureTest, SyntheticCopyWorksInTheCurrentModeOnly)
{
    CExposure master;
    Prepare(master, 400, 300, NoCorrections());
    // Drops whatever preparing the master recorded, so the counts below cover CreateSynthetic
    // alone.
    runner.calls.clear();

    CExposure synthetic;
    synthetic.SetKernelRunner(&runner);
    // The negative value stands for no value of its own: the copy takes 0.5, and the kernel gets
    // 0.5 as both old and new value.
    ASSERT_TRUE(synthetic.CreateSynthetic(&master, -1.0f));
    EXPECT_TRUE(synthetic.m_bSynthetic);
    EXPECT_FLOAT_EQ(synthetic.m_fExposureValue, 0.5f);
    EXPECT_TRUE(synthetic.m_bSyntheticPreviewMode);
    // The full size is taken over from the master even though only the preview was computed.
    EXPECT_EQ(synthetic.m_iWidth, 400u);
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].source, master.m_pPreviewImage);
    EXPECT_EQ(runner.calls[0].destination, synthetic.m_pPreviewImage);
    EXPECT_EQ(runner.calls[0].width, (int)master.m_iPreviewWidth);
    EXPECT_FLOAT_EQ(runner.calls[0].params.p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(runner.calls[0].params.p[1][0], 0.5f);
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(runner.calls[0].params.lumg, g);

    // The full-size image is made when the mode is off.
    RuntimeOptions::Instance().m_bPreviewMode = false;
    runner.calls.clear();
    // The same object is made again in the other mode, so CreateSynthetic must cope with an
    // exposure that is already synthetic. The single call now goes from full image to full image.
    ASSERT_TRUE(synthetic.CreateSynthetic(&master, 0.25f));
    EXPECT_FALSE(synthetic.m_bSyntheticPreviewMode);
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].source, master.m_pImage);
    EXPECT_EQ(runner.calls[0].destination, synthetic.m_pImage);
    EXPECT_FLOAT_EQ(runner.calls[0].params.p[1][0], 0.25f);

    // Back to a file exposure needs a file.
    EXPECT_FALSE(synthetic.CreateSynthetic(nullptr, -1.0f));
}

} // namespace Exposure_test
