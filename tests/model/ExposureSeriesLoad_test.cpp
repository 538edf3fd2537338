// Loading files into the series: one exposure from the first image, the
// rest released with the two messages, files that are not images, empty
// entries in the progress count, the user's scaling and a missing reserve.
#include "model/imagefiles/FreeImagePaths.h"
#include "model/Exposure.h"
#include "model/ImageLoader.h"
#include "tests/model/SeriesTestSupport.h"

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace ExposureSeriesLoad_test
{
using namespace exposuretest;

namespace
{
// Both texts are matched in full. kFull is expected as a warning whenever an image has filled the
// series, even if no file is left over; kNotAll must not appear in those cases.
const QString kFull = QStringLiteral("Die maximale Anzahl ladbarer Bilddateien ist erreicht.");
const QString kNotAll = QStringLiteral("Es konnten nicht alle Bilder geladen werden.");

// Adds two hooks to the recording series: a count of the image loaders made, and a switch that
// makes taking the memory reserve fail. With the switch off, both overrides hand over to the base
// class, so loading runs as usual.
class CLoadingSeries : public CRecordingSeries
{
public:
    bool failReserve = false;
    // Mutable because the override that counts is const.
    mutable int loadersMade = 0;

protected:
    CImageLoader *NewImageLoader() const override
    {
        ++loadersMade;
        return CRecordingSeries::NewImageLoader();
    }
    bool AcquireLoadReserve() override
    {
        if (failReserve) {
            // The count goes up although the call reports failure. LoadSeries therefore has to
            // release the reserve on this path too, which the test checks through a use count of
            // 0.
            AcquireMemoryReserve(); // counted as a user, as a failed allocation is
            return false;
        }
        return CRecordingSeries::AcquireLoadReserve();
    }
};

class SeriesLoadTest : public ExposureTest
{
protected:
    void SetUp() override
    {
        ExposureTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        series.SetKernelRunner(&runner);
        SRAWLoadSettings settings = NoCorrections();
        series.SetRAWLoadSettings(settings);
    }

    // Writes a 24-bit grey image and returns its path. A row has one value, from 90 to 139 by y %
    // 50, so the order of the colour channels does not matter. A failed save is reported, but the
    // path is returned all the same.
    QString Image(const char *name, int width, int height, FREE_IMAGE_FORMAT format = FIF_JPEG)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
        for (int y = 0; y < height; ++y)
            std::fill_n(FreeImage_GetScanLine(bitmap, y), width * 3, BYTE(90 + y % 50));
        EXPECT_TRUE(FiSaveU(format, bitmap, path, 0));
        FreeImage_Unload(bitmap);
        return path;
    }

    // A file that can be opened and read but holds no image, so the failure comes from its content
    // and not from a missing path.
    QString Text(const char *name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("text\n") > 0);
        return path;
    }

    // Builds the list in the order of the paths, with no bitmap attached yet. An empty path stays
    // in as an entry of its own.
    static VecSExp Entries(const std::vector<QString> &paths)
    {
        VecSExp entries;
        for (const QString &path : paths)
            entries.push_back(SExp{path, nullptr, -1.0f});
        return entries;
    }

    // True if at least one message has this text; a negative step or severity matches any value.
    // Has(kNotAll) being false thus rules the text out for every step and severity.
    bool Has(const QString &text, int step = -1, int severity = -1) const
    {
        return std::any_of(progress.m_messages.begin(), progress.m_messages.end(), [&](const auto &m) {
            return m.text == text && (step < 0 || m.step == step) && (severity < 0 || m.severity == severity);
        });
    }

    QTemporaryDir dir;
    testsupport::CFakeMainWindowServices services;
    CLoadingSeries series;
};

// Checked after a load so that no entry is left pointing to a bitmap. It also holds for an empty
// list.
bool NoBitmapLeft(const VecSExp &entries)
{
    return std::all_of(entries.begin(), entries.end(), [](const SExp &e) { return e.pBitmap == nullptr; });
}
} // namespace

TEST_F(SeriesLoadTest, OneImageBecomesTheExposureAndFillsTheSeries)
{
    VecSExp entries = Entries({Image("one.jpg", 800, 600)});
    series.LoadSeries(entries);
    ASSERT_EQ(series.ExposureCount(), 1);
    EXPECT_EQ(series.m_vExposures[0]->GetFileName(), QString("one.jpg"));
    EXPECT_EQ(series.m_pMaster, series.m_vExposures[0]);
    EXPECT_EQ(series.m_iWidth, 800u);
    EXPECT_EQ(series.m_iCalcHDRRuns, 1) << "merged once after loading";
    // One image is enough to fill the series, so the warning comes even when nothing was left out.
    EXPECT_TRUE(Has(kFull, 2, 1));
    EXPECT_FALSE(Has(kNotAll)) << "nothing was left over";
    EXPECT_EQ(series.LoadLeftOver(), 0);
    EXPECT_TRUE(NoBitmapLeft(entries));
    EXPECT_EQ(series.m_MemoryReserve.UseCount(), 0u);
}

TEST_F(SeriesLoadTest, FurtherImagesAreReleasedWithBothMessages)
{
    VecSExp entries = Entries({Image("a.jpg", 800, 600), Image("b.jpg", 800, 600), Image("c.png", 640, 520, FIF_PNG)});
    series.LoadSeries(entries);
    ASSERT_EQ(series.ExposureCount(), 1);
    EXPECT_EQ(series.m_vExposures[0]->GetFileName(), QString("a.jpg"));
    EXPECT_TRUE(Has(kFull, 2, 1));
    // The files left over are named as what they are, a warning that does
    // not stop the window behind its continue button.
    EXPECT_EQ(series.LoadLeftOver(), 2);
    // The first check compares with the text the class itself builds, the next one pins its German
    // wording and the number in it.
    EXPECT_TRUE(Has(CExposureSeries::LeftOverNotice(2), 2, 1));
    EXPECT_TRUE(CExposureSeries::LeftOverNotice(2).contains("2 weitere Dateien wurden nicht geladen"));
    EXPECT_FALSE(Has(kNotAll)) << "no error line";
    // Stricter than looking for kNotAll: no message of the whole load may reach severity 2,
    // whatever its text.
    EXPECT_TRUE(std::none_of(progress.m_messages.begin(), progress.m_messages.end(),
                             [](const auto &m) { return m.severity >= 2; }));
    EXPECT_FALSE(Has("b.jpg: Bild wird vorbereitet")) << "left over unprocessed";
    EXPECT_TRUE(NoBitmapLeft(entries));
}

TEST_F(SeriesLoadTest, NotAnImageAndAnEmptyEntryBeforeAnImage)
{
    // The user's scaling: 64 % of the pixels, 80 % of each side.
    SRAWLoadSettings settings = NoCorrections();
    // The value is a percentage of the area, so a side shrinks by the square root of 0.64, which
    // is 0.8: 1000 x 800 becomes 800 x 640.
    settings.m_pScaleSpinBox = 64.0;
    series.SetRAWLoadSettings(settings);
    VecSExp entries = Entries({Text("notes.txt"), QString(), Image("b.jpg", 1000, 800)});
    series.LoadSeries(entries);

    // One unreadable file sends two error lines, both in step 1 and both with its name in front.
    EXPECT_TRUE(Has("notes.txt: Datei ist kein Bild", 1, 2));
    EXPECT_TRUE(Has("notes.txt: Datei konnte nicht geladen werden.", 1, 2));
    // Progress is the entry's position divided by 3. The text file sends 1/3 although it fails,
    // the empty entry at 2/3 stays silent, and the image sends 1.
    std::vector<float> fractions;
    for (const auto &m : progress.m_messages)
        if (m.step == 2 && m.text.endsWith("Bild wird vorbereitet"))
            fractions.push_back(m.progress);
    EXPECT_EQ(fractions, (std::vector<float>{1.0f / 3.0f, 1.0f})) << "the empty entry counts but sends nothing";
    ASSERT_EQ(series.ExposureCount(), 1) << "the image after the failed file still loads";
    EXPECT_EQ(series.m_vExposures[0]->m_iWidth, 800u) << "scaled by the settings, not to the failed file's 0 x 0";
    EXPECT_EQ(series.m_vExposures[0]->m_iHeight, 640u);
}

TEST_F(SeriesLoadTest, ASmallImageIsScaledUpToPassTheSizeCheck)
{
    VecSExp entries = Entries({Image("small.png", 300, 200, FIF_PNG)});
    series.LoadSeries(entries);
    ASSERT_EQ(series.ExposureCount(), 1);
    // Both sides grow by 2.5, from 300 x 200 to 750 x 500, so the 3:2 shape is kept.
    EXPECT_EQ(series.m_iWidth, 750u);
    EXPECT_EQ(series.m_iHeight, 500u);
}

TEST_F(SeriesLoadTest, WithoutTheReserveNothingIsLoaded)
{
    series.failReserve = true;
    VecSExp entries = Entries({Image("one.jpg", 800, 600)});
    series.LoadSeries(entries);
    EXPECT_TRUE(Has("Es steht nicht genug Arbeitsspeicher zur Verfügung.", 2, 2));
    // The reserve is taken before any loader is made. A valid image is in the list, so a count of
    // 0 comes from the refused reserve and not from the file.
    EXPECT_EQ(series.loadersMade, 0) << "no thread started";
    EXPECT_EQ(series.ExposureCount(), 0);
    EXPECT_EQ(series.m_MemoryReserve.UseCount(), 0u) << "given back";
    EXPECT_TRUE(NoBitmapLeft(entries));
}

} // namespace ExposureSeriesLoad_test
