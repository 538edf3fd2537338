// The series' project section: its keys, the data files of its first exposure
// and the messages of a save.
#include "model/ExposureSeries.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "model/ExposureDataFiles.h"
#include "tests/model/ExposureFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace ExposureSeriesProject_test
{
using namespace exposuretest;

namespace
{

class SeriesProjectTest : public ExposureTest
{
protected:
    void SetUp() override
    {
        ExposureTest::SetUp();
        // A fatal failure here leaves SetUp and skips the test body, so no test runs without a
        // folder to write to.
        ASSERT_TRUE(folder.isValid());
        RuntimeOptions::Instance().m_bPreviewMode = false;
        // The batch role keeps the series from registering with the project or becoming the
        // thread's current series.
        series = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        series->SetKernelRunner(&runner);
        data = folder.filePath("data");
        QDir().mkpath(data);
        settings = std::make_unique<QSettings>(folder.filePath("project.ini"), QSettings::IniFormat);
    }
    void TearDown() override
    {
        // The write function is shared beyond this fixture, so a test's failing one would
        // otherwise stay in force for the tests that follow.
        SetDataChunkWriteFunction(nullptr);
        ExposureTest::TearDown();
    }

    // Pushing straight into the list bypasses AddExposure, so the sizes it would set are copied to
    // the series by hand; the save writes them out.
    CExposure *AddLoaded()
    {
        auto *exposure = new CExposure();
        Prepare(*exposure, 600, 400, NoCorrections());
        series->m_vExposures.push_back(exposure);
        series->m_iWidth = exposure->m_iWidth;
        series->m_iHeight = exposure->m_iHeight;
        series->m_iPreviewWidth = exposure->m_iPreviewWidth;
        series->m_iPreviewHeight = exposure->m_iPreviewHeight;
        return exposure;
    }
    // Needs an exposure in the list already, since front() of an empty vector is undefined. The
    // check is an EXPECT because ASSERT cannot be used in a function that returns a value.
    CExposure *AddSynthetic(float value)
    {
        auto *exposure = new CExposure();
        exposure->SetKernelRunner(&runner);
        EXPECT_TRUE(exposure->CreateSynthetic(series->m_vExposures.front(), value));
        series->m_vExposures.push_back(exposure);
        return exposure;
    }
    // The saved file read again, as a later load reads it.
    std::unique_ptr<QSettings> Reread()
    {
        // QSettings holds changes back in memory; sync writes them out before a second object
        // opens the same file.
        settings->sync();
        return std::make_unique<QSettings>(folder.filePath("project.ini"), QSettings::IniFormat);
    }
    bool Exists(const char *name) const { return QFileInfo::exists(data + "/" + name); }
    bool Said(const QString &text, int severity) const
    {
        return std::any_of(progress.m_messages.begin(), progress.m_messages.end(), [&](const auto &m) {
            return m.step == 9 && m.text == text && m.severity == severity;
        });
    }

    // Declared first and so destroyed last: the settings object may still write its file in its
    // destructor, and needs the folder until then.
    QTemporaryDir folder;
    QString data;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<CExposureSeries> series;
};

// The two stale files stand for an earlier save into the same folder. With no exposure to store
// they must go, or they would lie beside a project that no longer has them.
TEST_F(SeriesProjectTest, AnEmptySeriesWritesItsKeysAndDeletesOldFiles)
{
    for (const char *name : {"CMap0000.dat", "MWMap0000.dat"}) {
        QFile file(data + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("stale");
    }
    EXPECT_TRUE(series->SaveProject(settings.get(), data));
    const auto saved = Reread();
    EXPECT_EQ(saved->value("ExposureSeries/Size").toUInt(), 0u);
    for (const char *key : {"Width", "Height", "WidthPrev", "HeightPrev", "ScalingFactor"})
        EXPECT_TRUE(saved->contains(QStringLiteral("ExposureSeries/") + key)) << key;
    EXPECT_FALSE(saved->childGroups().contains("Exposure0000"));
    EXPECT_FALSE(Exists("CMap0000.dat"));
    EXPECT_FALSE(Exists("MWMap0000.dat"));
    EXPECT_TRUE(Said("Projekt gespeichert", 0));
}

TEST_F(SeriesProjectTest, OnlyTheFirstExposureIsStored)
{
    CExposure *loaded = AddLoaded();
    // 0.375 is exact in binary, so the value can be compared for equality after its trip through
    // the settings file.
    loaded->m_fGlobalWeight = 0.375f;
    loaded->m_bMaster = true;
    AddSynthetic(0.3f);
    AddSynthetic(0.7f);
    EXPECT_TRUE(series->SaveProject(settings.get(), data));

    const auto saved = Reread();
    // Size counts the whole series, synthetic exposures included, although a single exposure group
    // is written. A reader cannot take it as the number of stored groups.
    EXPECT_EQ(saved->value("ExposureSeries/Size").toUInt(), 3u);
    EXPECT_EQ(saved->value("ExposureSeries/Width").toUInt(), 600u);
    EXPECT_EQ(saved->value("ExposureSeries/HeightPrev").toUInt(), loaded->m_iPreviewHeight);
    // Comparing the whole list also proves that no Exposure0001 or Exposure0002 group was written.
    EXPECT_EQ(saved->childGroups(), QStringList({"Exposure0000", "ExposureSeries"}));
    EXPECT_EQ(saved->value("Exposure0000/FileName").toString(), QStringLiteral("picture.tif"));
    EXPECT_EQ(saved->value("Exposure0000/FilePath").toString(), QStringLiteral("folder/picture.tif"));
    EXPECT_TRUE(saved->value("Exposure0000/Master").toBool());
    EXPECT_FALSE(saved->value("Exposure0000/Synthetic").toBool());
    EXPECT_EQ(saved->value("Exposure0000/GlobalWeight").toFloat(), 0.375f);
    EXPECT_EQ(saved->value("Exposure0000/ExposureValue").toFloat(), 0.5f);
    EXPECT_EQ(saved->value("Exposure0000/AvgLuminance").toFloat(), loaded->m_fAvgLuminance);
    EXPECT_TRUE(Exists("CMap0000.dat"));
    EXPECT_TRUE(Exists("MWMap0000.dat"));
    EXPECT_FALSE(Exists("CMap0001.dat"));

    const auto line = std::find_if(progress.m_messages.begin(), progress.m_messages.end(), [](const auto &m) {
        return m.text == QStringLiteral("Belichtungsreihenbild wird komprimiert ... 1/3");
    });
    // Must stop the test here, because the next check dereferences the iterator.
    ASSERT_NE(line, progress.m_messages.end());
    EXPECT_FLOAT_EQ(line->progress, 0.25f);
    EXPECT_TRUE(Said("Projekt gespeichert", 0));
}

TEST_F(SeriesProjectTest, ASyntheticFirstExposureStoresOnlyItsWeights)
{
    AddLoaded();
    CExposure *synthetic = AddSynthetic(0.3f);
    // A synthetic exposure is made from the one at the front, so the loaded one has to be added
    // first and the order changed afterwards. The swap moves pointers, and the series keeps both
    // exposures.
    std::swap(series->m_vExposures[0], series->m_vExposures[1]);
    ASSERT_EQ(series->m_vExposures[0], synthetic);
    EXPECT_TRUE(series->SaveProject(settings.get(), data));
    EXPECT_FALSE(Exists("CMap0000.dat"));
    EXPECT_TRUE(Exists("MWMap0000.dat"));
    EXPECT_TRUE(Reread()->value("Exposure0000/Synthetic").toBool());
}

TEST_F(SeriesProjectTest, AFailedWriteIsReportedNotClaimedSaved)
{
    AddLoaded();
    // Imitates a short write: half of the bytes arrive and that count is returned, with no error
    // value. The save has to compare the count with the size to notice.
    SetDataChunkWriteFunction([](QIODevice &file, const char *bytes, int64_t size) -> int64_t {
        return file.write(bytes, size / 2);
    });
    EXPECT_FALSE(series->SaveProject(settings.get(), data));
    EXPECT_TRUE(Said("Dateifehler: Eine Datei konnte nicht geschrieben werden", 2));
    // The success message must be absent as well, since an error followed by "saved" would mislead
    // the user.
    EXPECT_FALSE(Said("Projekt gespeichert", 0));
    EXPECT_TRUE(Reread()->contains("Exposure0000/FilePath")) << "the keys are written in any case";
}

} // namespace

} // namespace ExposureSeriesProject_test
