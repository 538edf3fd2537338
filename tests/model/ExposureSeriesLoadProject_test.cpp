// Loading the series' project section: the keys that make the exposure, the
// data files read for it, the messages of a load, sizes refused before any
// allocation, and a round trip through the project writer.
#include "model/ExposureSeries.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "model/ExposureDataFiles.h"
#include "model/SeriesProjectSizes.h"
#include "tests/model/ExposureFixtures.h"
#include "tests/support/FakeMainWindowServices.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace ExposureSeriesLoadProject_test
{
using namespace exposuretest;

namespace
{

// The preview is half the image on each side, which agrees with the ScalingFactor of 0.5 that
// WriteKeys stores. An image of this size has 600 * 400 * 3 = 720,000 samples of 16 bits, or
// 1,440,000 bytes, and its weight map has 240,000 values, or 480,000 bytes.
constexpr int kWidth = 600, kHeight = 400, kPreviewWidth = 300, kPreviewHeight = 200;

// A test writes the project keys with WriteKeys and, where it needs pixels, raw data files with
// WriteFile, then loads both through `series` and checks the exposure and the recorded messages.
// The keys and files live in a temporary folder, but preview mode, compression and preview scale
// are engine-wide settings that outlive a series.
class SeriesLoadProjectTest : public ExposureTest
{
protected:
    void SetUp() override
    {
        ExposureTest::SetUp();
        // A failed assertion here ends SetUp and skips the test body, yet TearDown still runs. It
        // then restores the initial 0 of savedCompress.
        ASSERT_TRUE(folder.isValid());
        RuntimeOptions::Instance().m_bPreviewMode = false;
        savedCompress = MP_UI_GetCompressData();
        // WriteFile stores plain bytes, so compression is off while they are read. The old setting
        // is kept first, because it is shared by the whole process.
        MP_UI_SetCompressData(0);
        data = folder.filePath("data");
        // WriteFile only opens files and does not create folders, so the data folder has to exist
        // before a test starts.
        QDir().mkpath(data);
        settings = std::make_unique<QSettings>(folder.filePath("project.ini"), QSettings::IniFormat);
        series = NewSeries();
    }
    void TearDown() override
    {
        // ASavedSeriesComesBack ends with compression on, which would otherwise carry over into
        // whatever test runs next.
        MP_UI_SetCompressData(savedCompress);
        ExposureTest::TearDown();
    }

    // The caller owns the series, while the runner belongs to the fixture and is only lent by
    // pointer. Tests that load several times call this before each load, so that no exposure or
    // master of the previous round is left to satisfy a check.
    std::unique_ptr<CExposureSeries> NewSeries()
    {
        auto fresh = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        fresh->SetKernelRunner(&runner);
        return fresh;
    }
    // The keys of a series of `size` exposures whose first one is `synthetic`.
    void WriteKeys(int size, int width = kWidth, int height = kHeight, int previewWidth = kPreviewWidth,
                   int previewHeight = kPreviewHeight)
    {
        settings->setValue("ExposureSeries/Size", size);
        settings->setValue("ExposureSeries/Width", width);
        settings->setValue("ExposureSeries/Height", height);
        settings->setValue("ExposureSeries/WidthPrev", previewWidth);
        settings->setValue("ExposureSeries/HeightPrev", previewHeight);
        settings->setValue("ExposureSeries/ScalingFactor", 0.5f);
        // No more than two groups are written, whatever the size says: WriteKeys(3) announces
        // three exposures but describes only 0000 and 0001. The second group gives a load that
        // reads too far something to find.
        for (int i = 0; i < std::min(size, 2); ++i) {
            // Four digits with leading zeros, so index 0 gives "Exposure0000/", the same number
            // that the data files CMap0000.dat and MWMap0000.dat carry.
            const QString group = QString::asprintf("Exposure%04i/", i);
            settings->setValue(group + "FileName", QStringLiteral("shot%1.tif").arg(i));
            settings->setValue(group + "Active", true);
            // Both groups claim to be the master. A test that wants none has to overwrite this key
            // after calling WriteKeys.
            settings->setValue(group + "Master", true);
            settings->setValue(group + "GlobalWeight", 0.25f);
        }
    }
    // Raw (uncompressed) data file of `bytes` bytes, each its offset mod 251.
    void WriteFile(const char *name, int64_t bytes)
    {
        QFile file(data + "/" + name);
        // A failure here leaves only this helper, not the calling test, which goes on without the
        // file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        std::vector<char> content((size_t)bytes);
        // The remainder makes a byte tell its own offset: offset 1000 holds 1000 - 3 * 251 = 247.
        // As 251 is odd and below 256, neighbouring rows and samples do not repeat the same bytes,
        // and a shifted read shows up.
        for (size_t i = 0; i < content.size(); ++i)
            content[i] = char(i % 251);
        file.write(content.data(), bytes);
    }
    // Reading as uint8_t matters because the file was built from char: 247 may be negative there,
    // but compares equal to 1000 % 251 here.
    static uint8_t ByteAt(const void *buffer, size_t offset) { return static_cast<const uint8_t *>(buffer)[offset]; }
    // Finds the first message of step 10 with exactly this text, or returns null. The pointer
    // leads into the recorded list, so it must not be kept across another load or a clear of that
    // list.
    const testsupport::SProgressMessage *Message(const QString &text) const
    {
        const auto it = std::find_if(progress.m_messages.begin(), progress.m_messages.end(),
                                     [&](const auto &m) { return m.step == 10 && m.text == text; });
        return it == progress.m_messages.end() ? nullptr : &*it;
    }

    // Declared first and so destroyed last: the series goes before the settings, and the settings,
    // which write pending keys on destruction, still find their folder.
    QTemporaryDir folder;
    QString data;
    int savedCompress = 0;
    testsupport::CFakeMainWindowServices services;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<CExposureSeries> series;
};

TEST_F(SeriesLoadProjectTest, AnEmptyProjectSendsEveryMessage)
{
    // Size 0 with valid image sizes is a project without exposures, not an error, so the load runs
    // through to its final message.
    WriteKeys(0);
    series->LoadProject(settings.get(), data);
    EXPECT_EQ(series->ExposureCount(), 0);
    EXPECT_EQ(series->m_iWidth, (unsigned)kWidth);
    // The scaling factor is not kept in the series alone. It reaches the engine's global preview
    // scale, where later merges read it.
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScale(), 0.5f);
    // Only the presence of these texts is checked, not their order. The final message alone has
    // its place tested, through back().
    for (const char *text :
         {"Lade Projektdatei.", "Bitte Geduld", "Erzeuge Previewbilder", "Erzeuge synthetische Bilder"})
        EXPECT_TRUE(Message(text)) << text;
    ASSERT_TRUE(Message("Projekt geladen"));
    EXPECT_EQ(progress.m_messages.back().text, QStringLiteral("Projekt geladen"));
    EXPECT_EQ(progress.m_messages.back().progress, 1.0f);
}

TEST_F(SeriesLoadProjectTest, OnlyTheFirstOfSeveralExposuresIsRead)
{
    WriteKeys(3);
    // Six bytes a pixel for three 16-bit samples, two for a weight. These are full-length files,
    // so the bytes checked below come from the file and not from zero filling.
    WriteFile("CMap0000.dat", int64_t(kWidth) * kHeight * 6);
    WriteFile("MWMap0000.dat", int64_t(kWidth) * kHeight * 2);
    series->LoadProject(settings.get(), data);
    ASSERT_EQ(series->ExposureCount(), 1);
    const CExposure *e = series->m_vExposures[0];
    EXPECT_EQ(e->GetFileName(), QStringLiteral("shot0.tif"));
    EXPECT_TRUE(e->m_bActive);
    EXPECT_EQ(series->m_pMaster, e);
    EXPECT_EQ(e->m_fGlobalWeight, 0.25f);
    EXPECT_EQ(e->m_iPreviewWidth, (unsigned)kPreviewWidth);
    EXPECT_EQ(ByteAt(e->m_pImage, 1000), 1000 % 251);
    EXPECT_EQ(ByteAt(e->m_pWeightMap, 777), 777 % 251);
    EXPECT_NE(std::count(e->m_pPreviewImage, e->m_pPreviewImage + kPreviewWidth * kPreviewHeight * 3, 0),
              kPreviewWidth * kPreviewHeight * 3)
        << "the preview is made from the image read";
    // The total in the text is the Size key, not the number of exposures that end up in the
    // series. The first of three therefore reports a third of 0.8, about 0.267, and no line for a
    // second one may follow.
    const auto *line = Message("Belichtungsreihenbild wird dekomprimiert ... 1/3");
    ASSERT_TRUE(line);
    EXPECT_FLOAT_EQ(line->progress, 0.8f / 3.0f);
    EXPECT_FALSE(Message("Belichtungsreihenbild wird dekomprimiert ... 2/3"));
}

TEST_F(SeriesLoadProjectTest, MissingKeysReadAsFalse)
{
    WriteKeys(1);
    // WriteKeys has just stored true, so the key must be removed to test its absence. Master is
    // present but false, which must leave the series without a master pointer.
    settings->remove("Exposure0000/Active");
    settings->setValue("Exposure0000/Master", false);
    series->LoadProject(settings.get(), data);
    ASSERT_EQ(series->ExposureCount(), 1);
    EXPECT_FALSE(series->m_vExposures[0]->m_bActive);
    EXPECT_FALSE(series->m_vExposures[0]->m_bMaster);
    EXPECT_EQ(series->m_pMaster, nullptr);
}

TEST_F(SeriesLoadProjectTest, NonFiniteAndOutOfRangeValuesAreLimited)
{
    // A NaN scaling factor passed the engine's clamp and reached every merge.
    struct Case { const char *text; float scale; float weight; };
    // One text goes into three keys with different rules. The scale is clamped to 0..1, with NaN
    // becoming 0; the weight is set to 0 when not finite but otherwise kept, so 5 and -1 pass
    // unchanged. "inf" thus gives scale 1 and weight 0.
    for (const Case &c : {Case{"nan", 0.0f, 0.0f}, Case{"inf", 1.0f, 0.0f}, Case{"-inf", 0.0f, 0.0f},
                          Case{"5", 1.0f, 5.0f}, Case{"-1", 0.0f, -1.0f}, Case{"0.5", 0.5f, 0.5f}}) {
        WriteKeys(1);
        // These values replace the valid ones WriteKeys has just stored, so this has to come after
        // it.
        settings->setValue("ExposureSeries/ScalingFactor", QString::fromLatin1(c.text));
        settings->setValue("Exposure0000/GlobalWeight", QString::fromLatin1(c.text));
        settings->setValue("Exposure0000/ExposureValue", QString::fromLatin1(c.text));
        series = NewSeries();
        series->LoadProject(settings.get(), data);
        EXPECT_EQ(MP_UI_GetPreviewScale(), c.scale) << c.text;
        ASSERT_EQ(series->ExposureCount(), 1) << c.text;
        EXPECT_EQ(series->m_vExposures[0]->m_fGlobalWeight, c.weight) << c.text;
        EXPECT_TRUE(std::isfinite(series->m_vExposures[0]->m_fExposureValue)) << c.text;
    }
}

TEST_F(SeriesLoadProjectTest, ASyntheticExposureReadsOnlyItsWeights)
{
    WriteKeys(1);
    settings->setValue("Exposure0000/Synthetic", true);
    settings->setValue("Exposure0000/Master", false);
    // The image file is there and full of non-zero bytes, so an all-black image below proves that
    // it was skipped rather than missing.
    WriteFile("CMap0000.dat", int64_t(kWidth) * kHeight * 6);
    WriteFile("MWMap0000.dat", int64_t(kWidth) * kHeight * 2);
    series->LoadProject(settings.get(), data);
    ASSERT_EQ(series->ExposureCount(), 1);
    const CExposure *e = series->m_vExposures[0];
    EXPECT_EQ(std::count(e->m_pImage, e->m_pImage + kWidth * kHeight * 3, 0), kWidth * kHeight * 3);
    EXPECT_EQ(ByteAt(e->m_pWeightMap, 4321), 4321 % 251);
}

TEST_F(SeriesLoadProjectTest, ATruncatedImageFileLeavesBlackWhereNothingWasRead)
{
    WriteKeys(1);
    // 720,000 bytes, half of what the image needs. The buffer holds 16-bit samples, so the unread
    // part starts at sample 360,000 and is another 360,000 samples long.
    const int64_t half = int64_t(kWidth) * kHeight * 3;
    WriteFile("CMap0000.dat", half);
    series->LoadProject(settings.get(), data);
    ASSERT_EQ(series->ExposureCount(), 1);
    const CExposure *e = series->m_vExposures[0];
    EXPECT_EQ(ByteAt(e->m_pImage, size_t(half) - 1), (half - 1) % 251);
    const uint16_t *rest = e->m_pImage + half / 2;
    EXPECT_EQ(std::count(rest, rest + half / 2, 0), half / 2);
    EXPECT_EQ(std::count(e->m_pWeightMap, e->m_pWeightMap + kWidth * kHeight, 0), kWidth * kHeight)
        << "no weight file: zero weights";
    // A short image file and a missing weight file do not fail the load, which still ends with the
    // success message.
    EXPECT_EQ(progress.m_messages.back().text, QStringLiteral("Projekt geladen"));
}

TEST_F(SeriesLoadProjectTest, CraftedSizesAreRefusedBeforeAnyAllocation)
{
    // Each row breaks one rule and keeps the other values valid. The last has 10,000,000,000
    // pixels, a count that does not even fit into 32 bits.
    struct SCase
    {
        const char *name;
        int width, height, previewWidth, previewHeight;
    } cases[] = {
        {"width 0", 0, kHeight, kPreviewWidth, kPreviewHeight},
        {"negative width", -5, kHeight, kPreviewWidth, kPreviewHeight},
        {"negative preview height", kWidth, kHeight, kPreviewWidth, -1},
        {"preview wider than the image", kWidth, kHeight, kWidth + 1, kPreviewHeight},
        {"10 gigapixels", 100000, 100000, kPreviewWidth, kPreviewHeight},
    };
    for (const SCase &c : cases) {
        // Without clearing, back() could return the refusal of the previous case and hide a load
        // that sent nothing.
        progress.m_messages.clear();
        series = NewSeries();
        WriteKeys(1, c.width, c.height, c.previewWidth, c.previewHeight);
        series->LoadProject(settings.get(), data);
        EXPECT_EQ(series->ExposureCount(), 0) << c.name;
        EXPECT_EQ(series->m_pMaster, nullptr) << c.name;
        ASSERT_FALSE(progress.m_messages.empty()) << c.name;
        EXPECT_EQ(progress.m_messages.back().text, QStringLiteral("Projekt could not be loaded")) << c.name;
        EXPECT_EQ(progress.m_messages.back().severity, 2) << c.name;
    }
    // The products are 715,803,270 and 715,830,025 pixels, so the cap lies between them. At 6
    // bytes a pixel they fall just below and just above 2^32 bytes.
    EXPECT_TRUE(ProjectSeriesSizesValid(26754, 26755, 1, 1)) << "just under the cap";
    EXPECT_FALSE(ProjectSeriesSizesValid(26755, 26755, 1, 1)) << "just over it";
}

TEST_F(SeriesLoadProjectTest, ASavedSeriesComesBack)
{
    for (const int compress : {0, 1}) {
        SCOPED_TRACE(compress);
        MP_UI_SetCompressData(compress);
        auto saved = NewSeries();
        auto *exposure = new CExposure();
        Prepare(*exposure, kWidth, kHeight, NoCorrections());
        // The flags and numbers differ from what WriteKeys stores, and a master that is inactive
        // shows that the two flags are saved separately. 0.375 and 0.625 are exact in binary,
        // which allows the exact comparisons after the round trip.
        exposure->m_bMaster = true;
        exposure->m_bActive = false;
        exposure->m_fGlobalWeight = 0.375f;
        exposure->m_fExposureValue = 0.625f;
        // Weights run from -1500 to 1500, so a lost sign or a byte swap would be noticed.
        for (int i = 0; i < kWidth * kHeight; ++i)
            exposure->m_pWeightMap[i] = int16_t(i % 3001 - 1500);
        // The series receives the raw pointer and the test never deletes it. `saved` must stay
        // alive until the comparisons at the end, which still read from this exposure.
        saved->m_vExposures.push_back(exposure);
        saved->m_pMaster = exposure;
        // Nothing was loaded into this series, so its master and sizes are set by hand to match
        // the exposure. The load checks the stored sizes before it accepts the project.
        saved->m_iWidth = exposure->m_iWidth;
        saved->m_iHeight = exposure->m_iHeight;
        saved->m_iPreviewWidth = exposure->m_iPreviewWidth;
        saved->m_iPreviewHeight = exposure->m_iPreviewHeight;
        ASSERT_TRUE(saved->SaveProject(settings.get(), data));
        // Pushes the pending keys out to the ini file, which the load then opens through a
        // QSettings object of its own.
        settings->sync();

        series = NewSeries();
        QSettings reread(folder.filePath("project.ini"), QSettings::IniFormat);
        series->LoadProject(&reread, data);
        ASSERT_EQ(series->ExposureCount(), 1);
        const CExposure *loaded = series->m_vExposures[0];
        EXPECT_EQ(series->m_pMaster, loaded);
        EXPECT_EQ(loaded->GetFileName(), exposure->GetFileName());
        EXPECT_EQ(loaded->GetFilePath(), exposure->GetFilePath());
        EXPECT_FALSE(loaded->m_bActive);
        EXPECT_EQ(loaded->m_fGlobalWeight, 0.375f);
        EXPECT_EQ(loaded->m_fExposureValue, 0.625f);
        EXPECT_EQ(loaded->m_fAvgLuminance, exposure->m_fAvgLuminance);
        EXPECT_EQ(loaded->m_iPreviewWidth, exposure->m_iPreviewWidth);
        EXPECT_TRUE(std::equal(exposure->m_pImage, exposure->m_pImage + kWidth * kHeight * 3, loaded->m_pImage));
        EXPECT_TRUE(
            std::equal(exposure->m_pWeightMap, exposure->m_pWeightMap + kWidth * kHeight, loaded->m_pWeightMap));
    }
}

} // namespace

} // namespace ExposureSeriesLoadProject_test
