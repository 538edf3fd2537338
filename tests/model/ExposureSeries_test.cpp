// The exposure series: adding images, the master choice, synthetic
// exposures, removal, the accessors, the merge-input snapshot, the memory
// reserve and the per-thread current series.
#include "model/ExposureSeries.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"

#include "app/project/IProject.h"
#include "engine/runtime/core/MP_RunState.h"
#include "model/CurrentExposureSeries.h"
#include "tests/model/ExposureFixtures.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/NothrowAllocations.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <thread>

namespace ExposureSeries_test
{
using namespace exposuretest;

namespace
{

class ExposureSeriesTest : public ExposureTest
{
protected:
    void SetUp() override
    {
        ExposureTest::SetUp();
        series = std::make_unique<CExposureSeries>();
        series->SetKernelRunner(&runner);
        series->SetRAWLoadSettings(NoCorrections());
    }

    // An entry with a freshly made w x h bitmap.
    static SExp Entry(int width, int height, const char *path = "folder/picture.tif")
    {
        SExp entry;
        entry.strFilePath = QString::fromLatin1(path);
        entry.pBitmap = MakeBitmap(width, height, 1000);
        return entry;
    }

    // An exposure without images, only a luminance, taken over by the series.
    CExposure *Add(float luminance, bool synthetic = false)
    {
        auto *exposure = new CExposure();
        exposure->m_fAvgLuminance = luminance;
        exposure->m_bSynthetic = synthetic;
        exposure->SetKernelRunner(&runner);
        series->m_vExposures.push_back(exposure);
        return exposure;
    }

    // An exposure prepared from a 600 x 400 bitmap, taken over by the series.
    CExposure *AddPrepared()
    {
        auto *exposure = new CExposure();
        Prepare(*exposure, 600, 400, NoCorrections());
        series->m_vExposures.push_back(exposure);
        return exposure;
    }

    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const auto &message : progress.m_messages)
            texts.push_back(message.text);
        return texts;
    }

    bool Reported(const QString &text) const
    {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::unique_ptr<CExposureSeries> series;
};

const QString kNoMemory = QString::fromUtf8("Es steht nicht genug Arbeitsspeicher zur Verfügung.");

TEST_F(ExposureSeriesTest, AddExposureTakesOneImageOfAtLeast500Pixels)
{
    // Too small on an empty series: refused, reported with the file name,
    // and the bitmap stays with the caller.
    SExp small = Entry(499, 800);
    EXPECT_FALSE(series->AddExposure(small));
    EXPECT_EQ(series->ExposureCount(), 0);
    ASSERT_EQ(progress.m_messages.size(), 1u);
    EXPECT_EQ(progress.m_messages[0].step, 1);
    EXPECT_EQ(progress.m_messages[0].severity, 2);
    EXPECT_EQ(progress.m_messages[0].text,
              QString::fromUtf8("picture.tif: Die geladene Bilddatei hat eine zu geringe Auflösung."));
    ASSERT_NE(small.pBitmap, nullptr);
    FreeImage_Unload(small.pBitmap);

    // 500 x 500 is accepted; the series takes its sizes and the bitmap.
    SExp first = Entry(500, 500);
    EXPECT_TRUE(series->AddExposure(first));
    EXPECT_EQ(first.pBitmap, nullptr);
    ASSERT_EQ(series->ExposureCount(), 1);
    CExposure *kept = series->m_vExposures[0];
    EXPECT_EQ(series->m_iWidth, 500u);
    EXPECT_EQ(series->m_iHeight, 500u);
    EXPECT_EQ(series->m_iPreviewWidth, kept->m_iPreviewWidth);
    EXPECT_EQ(series->m_iPreviewHeight, kept->m_iPreviewHeight);

    // A second image: the warning, true, the first kept, the bitmap the caller's.
    progress.m_messages.clear();
    SExp second = Entry(800, 600);
    EXPECT_TRUE(series->AddExposure(second));
    ASSERT_EQ(progress.m_messages.size(), 1u);
    EXPECT_EQ(progress.m_messages[0].step, 0);
    EXPECT_EQ(progress.m_messages[0].severity, 1);
    EXPECT_EQ(progress.m_messages[0].text, QString::fromUtf8("Die maximale Anzahl ladbarer Bilddateien ist erreicht."));
    EXPECT_EQ(series->ExposureCount(), 1);
    EXPECT_EQ(series->m_vExposures[0], kept);
    ASSERT_NE(second.pBitmap, nullptr);
    FreeImage_Unload(second.pBitmap);
}

TEST_F(ExposureSeriesTest, AddExposureFailures)
{
    // No bitmap: the exposure's own load message, not the memory message.
    SExp missing;
    missing.strFilePath = QStringLiteral("folder/missing.tif");
    EXPECT_FALSE(series->AddExposure(missing));
    EXPECT_FALSE(Reported(kNoMemory));
    EXPECT_EQ(series->ExposureCount(), 0);

    // The preparation runs out of memory: the memory message, and the
    // bitmap, released by the preparation, is no longer in the entry (the
    // caller must not unload it again).
    SExp entry = Entry(600, 500);
    {
        testalloc::FailNothrowArrays fail(0);
        EXPECT_FALSE(series->AddExposure(entry));
    }
    EXPECT_TRUE(Reported(kNoMemory));
    EXPECT_EQ(entry.pBitmap, nullptr);
    EXPECT_EQ(series->ExposureCount(), 0);
}

TEST_F(ExposureSeriesTest, BatchExposuresAreSortedAndLimitedToThree)
{
    CExposureSeries batch(CExposureSeries::ERole::eBatch);
    std::vector<std::unique_ptr<CExposure>> made;
    for (const float luminance : {0.6f, 0.2f, 0.4f, 0.1f}) {
        made.push_back(std::make_unique<CExposure>());
        made.back()->m_fAvgLuminance = luminance;
        made.back()->m_iWidth = 900;
        made.back()->m_iPreviewWidth = 90;
        batch.AddBatchExposure(made.back().get());
    }
    // The series owns what it took; the test keeps only what was left over.
    for (auto &exposure : made)
        if (std::count(batch.m_vExposures.begin(), batch.m_vExposures.end(), exposure.get()))
            exposure.release();
    ASSERT_EQ(batch.ExposureCount(), 3) << "the fourth is left to the caller";
    EXPECT_EQ(batch.m_iWidth, 900u);
    EXPECT_EQ(batch.m_iPreviewWidth, 90u);
    std::vector<float> order;
    for (const CExposure *exposure : batch.m_vExposures)
        order.push_back(exposure->m_fAvgLuminance);
    EXPECT_EQ(order, (std::vector<float>{0.2f, 0.4f, 0.6f}));
    EXPECT_EQ(made.size() - std::count(made.begin(), made.end(), nullptr), 1u);
    EXPECT_EQ(made[3]->m_fAvgLuminance, 0.1f);
}

TEST_F(ExposureSeriesTest, SortKeepsEqualValuesAndNaNInPlace)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    CExposure *a = Add(0.5f);
    CExposure *b = Add(0.3f);
    CExposure *c = Add(0.3f);
    CExposure *d = Add(nan);
    CExposure *e = Add(0.1f);
    series->SortByLuminance();
    // NaN compares false both ways, so it acts as a wall the passes do not cross.
    EXPECT_EQ(series->m_vExposures, (std::vector<CExposure *>{b, c, a, d, e}));

    series->SwapExposures(0, 4);
    EXPECT_EQ(series->m_vExposures.front(), e);
    series->SwapExposures(-1, 2);
    series->SwapExposures(0, 5);
    EXPECT_EQ(series->m_vExposures, (std::vector<CExposure *>{e, c, a, d, b})) << "outside the list: nothing";
}

TEST_F(ExposureSeriesTest, MasterChoice)
{
    // The base from the usable range [0.07, 0.9], as the choice computes it,
    // so that two exposures at exactly equal distances can be placed.
    const float base = 0.7f * 0.1f + 0.3f * 0.9f;
    const float d = 1.0f / 16.0f;
    const struct
    {
        const char *why;
        std::vector<float> luminances;
        std::vector<bool> synthetic;
        int master; // list index, -1 none
    } cases[] = {
        {"none usable: base 0.25", {0.05f, 0.95f}, {false, false}, 0},
        {"base 0.38", {0.2f, 0.5f, 0.8f}, {false, false, false}, 1},
        {"listed unsorted", {0.8f, 0.2f, 0.5f}, {false, false, false}, 2},
        {"equal distance: the darker", {0.9f, base + d, base - d, 0.1f}, {false, false, false, false}, 2},
        {"synthetic never master", {0.05f, 0.38f, 0.95f}, {false, true, false}, 0},
        {"only synthetic: none", {0.3f, 0.6f}, {true, true}, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        series = std::make_unique<CExposureSeries>();
        for (size_t i = 0; i < c.luminances.size(); ++i)
            Add(c.luminances[i], c.synthetic[i]);
        series->UpdateMaster();
        CExposure *expected = c.master < 0 ? nullptr : series->m_vExposures[size_t(c.master)];
        EXPECT_EQ(series->m_pMaster, expected);
        for (const CExposure *exposure : series->m_vExposures)
            EXPECT_EQ(exposure->m_bMaster, exposure == expected);
    }
}

TEST_F(ExposureSeriesTest, NewMasterRemakesTheSyntheticExposures)
{
    CExposure *loaded = AddPrepared();
    auto *synthetic = new CExposure();
    synthetic->SetKernelRunner(&runner);
    ASSERT_TRUE(synthetic->CreateSynthetic(loaded, 0.3f));
    series->m_vExposures.push_back(synthetic);
    runner.calls.clear();

    series->UpdateMaster();
    ASSERT_EQ(series->m_pMaster, loaded);
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].kernel, "MP_calcPixelReExposePicture");
    EXPECT_EQ(runner.calls[0].source, loaded->m_pPreviewImage);
    EXPECT_EQ(runner.calls[0].params.p[0][0], 0.5f);
    EXPECT_EQ(runner.calls[0].params.p[1][0], 0.3f);
    EXPECT_TRUE(loaded->m_bExifLoaded) << "the new master's EXIF data is read";

    series->UpdateMaster();
    EXPECT_EQ(runner.calls.size(), 1u) << "the same master re-makes nothing";
}

TEST_F(ExposureSeriesTest, AddSyntheticExposure)
{
    CExposure *master = AddPrepared();
    series->UpdateMaster();

    // One exposure: nothing is added.
    EXPECT_TRUE(series->AddSyntheticExposure(nullptr, 0.7f, true, false));
    EXPECT_EQ(series->ExposureCount(), 1);

    // With two, new ones go to the end or the front at the given value.
    auto *second = new CExposure();
    second->SetKernelRunner(&runner);
    ASSERT_TRUE(second->CreateSynthetic(master, 0.4f));
    series->m_vExposures.push_back(second);
    runner.calls.clear();
    EXPECT_FALSE(series->AddSyntheticExposure(nullptr, 0.7f, true, false));
    EXPECT_FALSE(series->AddSyntheticExposure(nullptr, 0.2f, false, false));
    ASSERT_EQ(series->ExposureCount(), 4);
    EXPECT_EQ(series->m_vExposures[3]->m_fExposureValue, 0.7f);
    EXPECT_EQ(series->m_vExposures[0]->m_fExposureValue, 0.2f);
    EXPECT_TRUE(series->m_vExposures[0]->m_bSynthetic);
    ASSERT_EQ(runner.calls.size(), 2u);
    EXPECT_EQ(runner.calls[1].params.p[1][0], 0.2f);
    EXPECT_EQ(series->m_MemoryReserve.UseCount(), 0u) << "the reserve is given back";
    EXPECT_EQ(series->m_iCalcHDRRuns, 0) << "no merge without recalc";

    // The master and exposures of other series are left alone.
    CExposure stranger;
    series->AddSyntheticExposure(master, -1.0f, true, true);
    series->AddSyntheticExposure(&stranger, -1.0f, true, true);
    EXPECT_FALSE(master->m_bSynthetic);
    EXPECT_EQ(series->ExposureCount(), 4);

    // A synthetic exposure without a file cannot be loaded back: it is
    // removed and the series merged again.
    series->AddSyntheticExposure(second, -1.0f, true, false);
    EXPECT_EQ(series->ExposureCount(), 3);
    EXPECT_EQ(std::count(series->m_vExposures.begin(), series->m_vExposures.end(), second), 0);
    EXPECT_EQ(series->m_iCalcHDRRuns, 1);

    // Only with the real-time mode does an addition with recalc merge.
    RuntimeOptions::Instance().m_bRealTimeMode = false;
    series->AddSyntheticExposure(nullptr, 0.6f, true, true);
    EXPECT_EQ(series->m_iCalcHDRRuns, 1);
    RuntimeOptions::Instance().m_bRealTimeMode = true;
    series->AddSyntheticExposure(nullptr, 0.6f, true, true);
    EXPECT_EQ(series->m_iCalcHDRRuns, 2);
}

TEST_F(ExposureSeriesTest, ReserveFailureAbandonsTheSyntheticExposure)
{
    AddPrepared();
    series->UpdateMaster();
    Add(0.2f, true);
    {
        testalloc::FailNothrowArrays fail(0);
        EXPECT_FALSE(series->AddSyntheticExposure(nullptr, 0.7f, true, false));
    }
    EXPECT_TRUE(Reported(kNoMemory));
    EXPECT_EQ(series->ExposureCount(), 2);
    EXPECT_EQ(series->m_MemoryReserve.UseCount(), 0u);
}

TEST_F(ExposureSeriesTest, SyntheticExposuresWaitForAMaster)
{
    // Without a master, re-making would read a synthetic exposure's file back
    // and converting a loaded one could delete it when its file is gone.
    CExposure *synthetic = Add(0.4f, true);
    CExposure *loaded = Add(0.5f);
    series->CreateSyntheticExposures();
    series->AddSyntheticExposure(loaded, -1.0f, true, false);
    EXPECT_TRUE(synthetic->m_bSynthetic);
    EXPECT_FALSE(loaded->m_bSynthetic);
    EXPECT_EQ(series->ExposureCount(), 2);
    EXPECT_TRUE(runner.calls.empty());
}

TEST_F(ExposureSeriesTest, RemovingTheMasterNeedsForce)
{
    CExposure *dark = Add(0.2f);
    CExposure *middle = Add(0.5f);
    Add(0.8f);
    series->UpdateMaster();
    ASSERT_EQ(series->m_pMaster, middle);

    series->RemoveExposure(middle, true, false);
    series->RemoveExposureAndRecalc(middle, true, false);
    EXPECT_EQ(series->ExposureCount(), 3);
    EXPECT_EQ(series->m_iCalcHDRRuns, 0);

    CExposure stranger;
    series->RemoveExposure(&stranger, false, true);
    EXPECT_EQ(series->ExposureCount(), 3);

    series->RemoveExposure(middle, true, true);
    ASSERT_EQ(series->ExposureCount(), 2);
    ASSERT_NE(series->m_pMaster, nullptr);
    EXPECT_TRUE(series->m_pMaster->m_bMaster);

    // Removing another exposure with recalc chooses again and merges once.
    CExposure *other = series->m_pMaster == dark ? series->m_vExposures[1] : dark;
    series->RemoveExposureAndRecalc(other, true, false);
    EXPECT_EQ(series->ExposureCount(), 1);
    EXPECT_EQ(series->m_iCalcHDRRuns, 1);

    // Kept, not destroyed: the caller still owns it afterwards.
    CExposure *last = series->m_vExposures[0];
    series->RemoveExposure(last, false, true);
    EXPECT_EQ(series->ExposureCount(), 0);
    EXPECT_EQ(series->m_pMaster, nullptr);
    delete last;
}

TEST_F(ExposureSeriesTest, AccessorsClampTheIndexAndFollowThePreviewMode)
{
    EXPECT_EQ(series->GetExposureImage(0), nullptr) << "an empty series has none";
    EXPECT_TRUE(series->GetExposureFileName(-1).isEmpty());

    CExposure *only = AddPrepared();
    for (const bool previewMode : {true, false}) {
        SCOPED_TRACE(previewMode ? "preview" : "full size");
        RuntimeOptions::Instance().m_bPreviewMode = previewMode;
        for (const int index : {-3, 0, 7}) {
            EXPECT_EQ(series->GetExposureImage(index), previewMode ? only->m_pPreviewImage : only->m_pImage);
            EXPECT_EQ(series->GetExposureLuminance(index),
                      previewMode ? only->m_pPreviewLuminance : only->m_pLuminance);
            EXPECT_EQ(series->GetExposureWeightMap(index),
                      previewMode ? only->m_pPreviewWeightMap : only->m_pWeightMap);
            EXPECT_EQ(series->GetExposureFileName(index), QStringLiteral("picture.tif"));
        }
    }
    CExposure *inactive = Add(0.1f);
    inactive->m_bActive = false;
    EXPECT_EQ(series->CountActiveExposures(), 1);
}

TEST_F(ExposureSeriesTest, InputSnapshot)
{
    CExposure *exposure = Add(0.4f);
    series->m_strHDRKernel = QStringLiteral("MP_calcPixelHDRmerge");
    StoreHDRInputState(series.get());
    EXPECT_FALSE(HasHDRInputChanged(series.get(), false));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char *why;
        std::function<void()> change;
        bool storedAgainMatches;
    } cases[] = {
        {"a slot value", [&] { series->m_fParameters[10][255] = 1.0f; }, true},
        {"a global weight", [&] { exposure->m_fGlobalWeight = 0.9f; }, true},
        {"a NaN slot counts every time", [&] { series->m_fParameters[0][0] = nan; }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        StoreHDRInputState(series.get());
        c.change();
        EXPECT_TRUE(HasHDRInputChanged(series.get(), false));
        StoreHDRInputState(series.get());
        EXPECT_EQ(HasHDRInputChanged(series.get(), false), !c.storedAgainMatches);
    }
    series->m_fParameters[0][0] = 0.0f;

    // reset clears it: afterwards any series with an exposure differs.
    StoreHDRInputState(series.get());
    EXPECT_FALSE(HasHDRInputChanged(series.get(), true));
    EXPECT_TRUE(HasHDRInputChanged(series.get(), false));
    EXPECT_TRUE(HasHDRInputChanged(nullptr, true)) << "a missing series never matches";

    // The merge compares by itself unless forced, using up the snapshot
    // (an exposure without images gives it nothing to copy).
    StoreHDRInputState(series.get());
    EXPECT_FALSE(series->CalcHDR(false));
    series->CalcHDR(false);
    series->CalcHDR(true);
    EXPECT_EQ(series->m_iCalcHDRRuns, 2) << "the snapshot was cleared: both later calls merge";
}

TEST_F(ExposureSeriesTest, MemoryReserve)
{
    {
        testalloc::FailNothrowArrays fail(0);
        EXPECT_FALSE(series->AcquireMemoryReserve());
    }
    EXPECT_EQ(series->ReleaseMemoryReserve(), 0u);
    EXPECT_EQ(series->m_MemoryReserve.UseCount(), 0u);

    EXPECT_TRUE(series->AcquireMemoryReserve());
    EXPECT_TRUE(series->AcquireMemoryReserve());
    EXPECT_EQ(series->ReleaseScratchBuffer(), 1u);
    EXPECT_TRUE(series->m_MemoryReserve.HasBuffer());
    EXPECT_EQ(series->ReleaseMemoryReserve(), 0u);
    EXPECT_FALSE(series->m_MemoryReserve.HasBuffer());
}

TEST(ExposureSeriesThreads, EachThreadHasItsCurrentSeries)
{
    testsupport::EnsureGuiApplication();
    const int registered = IProject::RegisteredCount();
    {
        CExposureSeries document;
        EXPECT_EQ(g_pCurrentExposureSeries, &document);
        EXPECT_EQ(IProject::RegisteredCount(), registered + 1);

        // A batch thread's series is its own thread's current series and
        // stays out of the project.
        std::thread([&] {
            EXPECT_EQ(g_pCurrentExposureSeries, nullptr);
            {
                CExposureSeries batch(CExposureSeries::ERole::eBatch);
                CExposureSeries plain;
                EXPECT_EQ(g_pCurrentExposureSeries, &plain);
            }
            EXPECT_EQ(g_pCurrentExposureSeries, nullptr);
        }).join();
        EXPECT_EQ(g_pCurrentExposureSeries, &document);
        EXPECT_EQ(IProject::RegisteredCount(), registered + 1);

        // A series made on another thread and destroyed here (a batch group
        // handed to its window) leaves this thread's pointer alone.
        std::unique_ptr<CExposureSeries> handed;
        std::thread([&] { handed = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch); }).join();
        handed.reset();
        EXPECT_EQ(g_pCurrentExposureSeries, &document);

        // The batch window's series on the GUI thread is neither current nor
        // registered.
        {
            CExposureSeries shown(CExposureSeries::ERole::eBatch);
            EXPECT_EQ(g_pCurrentExposureSeries, &document);
            EXPECT_EQ(IProject::RegisteredCount(), registered + 1);
        }
        EXPECT_EQ(g_pCurrentExposureSeries, &document);

        // A stack developed with a series on the GUI thread makes it current;
        // on a batch thread it does not.
        CExposureSeries other(CExposureSeries::ERole::eBatch);
        CPostProcessing stack;
        std::thread([&] { stack.SetExposureSeries(&other); }).join();
        EXPECT_EQ(g_pCurrentExposureSeries, &document);
        stack.SetExposureSeries(&other);
        EXPECT_EQ(g_pCurrentExposureSeries, &other);
        stack.SetExposureSeries(&document);
        EXPECT_EQ(g_pCurrentExposureSeries, &document);
    }
    EXPECT_EQ(g_pCurrentExposureSeries, nullptr);
    EXPECT_EQ(IProject::RegisteredCount(), registered);
}

} // namespace

} // namespace ExposureSeries_test
