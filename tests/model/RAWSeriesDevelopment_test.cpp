// The RAW development of a whole series: which exposures are developed with
// which progress placement, the titles, the previews made from the developed
// images, and the masks and synthetic exposures that follow.
#include "model/RAWSeriesDevelopment.h"

#include "engine/runtime/core/MP_RunState.h"
#include "model/ExposureSeries.h"
#include "model/RawModuleData.h"
#include "tests/model/ExposureFixtures.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

namespace RAWSeriesDevelopment_test
{
using namespace exposuretest;

namespace
{

// Checks how DevelopRAWSeries walks through a series and what it does afterwards. The work on
// images, titles and masks goes through the IRAWSeriesDeveloper interface, so a recording
// implementation can note the requests and mark the developed pixels. Loaded exposures with their
// full image are developed in list order, and their previews then come from the new pixels. Masks
// and synthetic exposures follow, even when nothing was developed. One test calls the series' own
// member function instead and observes the kernels.
struct SDevelopCall
{
    const uint16_t *image;
    int width, height, step;
    float start, span, total;
    int debugLevel;
};

// Records what the development asks for; a developed image becomes flat
// grey, so the preview shows whether it was made from it.
class CRecordingDeveloper : public IRAWSeriesDeveloper
{
public:
    void DevelopImage(CExposureSeries &, const SRawModuleData &, int width, int height, uint16_t *image, int step,
                      float start, float span, float total) override
    {
        // The debug level is stored at the moment of the call, because the development restores it
        // before the test could look.
        calls.push_back({image, width, height, step, start, span, total, MP_UI_GetDebugLevel()});
        std::fill(image, image + size_t(width) * height * 3, uint16_t(kDeveloped));
    }
    void SetTitle(const QString &title) override { titles.push_back(title); }
    void CalcMasks(CExposureSeries &, const SRawModuleData &data) override
    {
        ++masks;
        // One geometry value is kept as evidence that the caller's settings reach the mask step.
        maskGeometry = data.fGeometry[2];
    }

    static constexpr uint16_t kDeveloped = 12345;
    std::vector<SDevelopCall> calls;
    std::vector<QString> titles;
    int masks = 0;
    float maskGeometry = 0.0f;
};

class RAWSeriesDevelopmentTest : public ExposureTest
{
protected:
    void SetUp() override
    {
        ExposureTest::SetUp();
        series = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        // The development works at level 0, so starting from 1 makes both the change and the
        // restoration visible.
        MP_UI_SetDebugLevel(1);
    }
    void TearDown() override
    {
        // Set again here so that a test which ends with another level does not pass it on to the
        // next one.
        MP_UI_SetDebugLevel(1);
        ExposureTest::TearDown();
    }

    CExposure *AddLoaded(bool master = false)
    {
        auto *exposure = new CExposure();
        Prepare(*exposure, 64, 48, NoCorrections());
        exposure->m_bMaster = master;
        // A master is marked in the exposure and also registered in the series. AddSynthetic reads
        // the series' pointer, so the master has to be added first.
        if (master)
            series->m_pMaster = exposure;
        series->m_vExposures.push_back(exposure);
        return exposure;
    }
    CExposure *AddSynthetic()
    {
        auto *exposure = new CExposure();
        exposure->SetKernelRunner(&runner);
        EXPECT_TRUE(exposure->CreateSynthetic(series->m_pMaster, 0.3f));
        series->m_vExposures.push_back(exposure);
        return exposure;
    }
    // Counts how often a synthetic exposure was computed since the runner's call list was last
    // cleared.
    size_t ReExposures() const
    {
        const std::vector<std::string> kernels = runner.Kernels();
        return size_t(std::count(kernels.begin(), kernels.end(), "MP_calcPixelReExposePicture"));
    }

    std::unique_ptr<CExposureSeries> series;
    CRecordingDeveloper developer;
};

TEST_F(RAWSeriesDevelopmentTest, LoadedExposuresShareTheProgressBeforeTheMasks)
{
    // Geometry active: the images take 0.7 of the progress, the masks the rest.
    SRawModuleData geometry;
    geometry.fGeometry[2] = 0.6f;
    const struct
    {
        const char *why;
        SRawModuleData settings;
        float a;
    } cases[] = {{"geometry active", geometry, 0.7f}, {"no geometry", SRawModuleData(), 1.0f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // Both objects are replaced per case, so exposures, calls and titles of the first case
        // cannot affect the second.
        series = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        developer = CRecordingDeveloper();
        CExposure *first = AddLoaded(true);
        AddSynthetic();
        CExposure *second = AddLoaded();
        CExposure *flat = AddLoaded();
        // Four exposures are in the list, but the synthetic and the flat one are left out, so the
        // progress is divided by two.
        flat->m_bFlat = true;
        // Building the exposures also uses this runner. Clearing it leaves only the kernels
        // requested by the development.
        runner.calls.clear();
        progress.m_messages.clear();

        DevelopRAWSeries(*series, &c.settings, developer);

        ASSERT_EQ(developer.calls.size(), 2u);
        EXPECT_EQ(developer.calls[0].image, first->m_pImage);
        EXPECT_EQ(developer.calls[1].image, second->m_pImage);
        for (size_t k = 0; k < 2; ++k) {
            const SDevelopCall &call = developer.calls[k];
            // With a = 0.7 the images start at 0 and 0.35, span 0.35 each and receive a total of
            // 1.4. With a = 1 they start at 0 and 0.5, span 0.5 and receive 2.
            EXPECT_FLOAT_EQ(call.start, float(k) * c.a / 2.0f);
            EXPECT_FLOAT_EQ(call.span, c.a / 2.0f);
            EXPECT_FLOAT_EQ(call.total, 2.0f * c.a);
            EXPECT_EQ(call.step, 22);
            EXPECT_EQ(call.width, 64);
            EXPECT_EQ(call.debugLevel, 0);
        }
        const std::vector<QString> titles{"RAW-Entwicklung 1/2", "RAW-Entwicklung 1/2", "RAW-Entwicklung 2/2",
                                          "RAW-Entwicklung 2/2"};
        EXPECT_EQ(developer.titles, titles);
        ASSERT_EQ(progress.progressValues().size(), 2u);
        // The images end at 0.7 with active geometry, the value from which the pass over the
        // painter's masks counts on. Without geometry they use the whole range.
        EXPECT_FLOAT_EQ(progress.progressValues()[1], c.a);
        // The previews are made from the developed images.
        EXPECT_EQ(first->m_pPreviewImage[0], CRecordingDeveloper::kDeveloped);
        // The developed image is flat, so one preview value at an arbitrary place is enough to
        // tell whether the preview was renewed.
        EXPECT_EQ(second->m_pPreviewImage[7], CRecordingDeveloper::kDeveloped);
        EXPECT_EQ(developer.masks, 1);
        EXPECT_FLOAT_EQ(developer.maskGeometry, c.settings.fGeometry[2]);
        EXPECT_EQ(ReExposures(), 1u) << "the synthetic exposure is made again from the developed master";
        EXPECT_EQ(MP_UI_GetDebugLevel(), 1);
    }
}

TEST_F(RAWSeriesDevelopmentTest, ADarkOnlySeriesDevelopsNothingButStillRebuilds)
{
    CExposure *dark = AddLoaded(true);
    // The master is a dark frame, so no exposure qualifies for development. The mask step and the
    // synthetic exposure must not depend on that count.
    dark->m_bDark = true;
    AddSynthetic();
    runner.calls.clear();
    const SRawModuleData settings;
    DevelopRAWSeries(*series, &settings, developer);
    EXPECT_TRUE(developer.calls.empty());
    EXPECT_TRUE(developer.titles.empty());
    EXPECT_EQ(developer.masks, 1);
    EXPECT_EQ(ReExposures(), 1u);
    EXPECT_EQ(MP_UI_GetDebugLevel(), 1);
}

TEST_F(RAWSeriesDevelopmentTest, AnExposureWithoutItsFullImageCountsButIsSkipped)
{
    // In the run-time preview mode a loaded exposure may have given its
    // full-size image back.
    AddLoaded(true);
    CExposure *previewOnly = AddLoaded();
    // The exposure stays in the list as a loaded one; the null pointer alone tells the development
    // that there are no pixels to work on.
    delete[] previewOnly->m_pImage;
    previewOnly->m_pImage = nullptr;
    const SRawModuleData settings;
    DevelopRAWSeries(*series, &settings, developer);
    ASSERT_EQ(developer.calls.size(), 1u);
    // The skipped exposure still takes its share: the span is 1 / 2 although only one image is
    // developed, and the title below still advances to 2/2.
    EXPECT_FLOAT_EQ(developer.calls[0].span, 0.5f);
    EXPECT_EQ(developer.titles.back(), QStringLiteral("RAW-Entwicklung 2/2"));
}

TEST_F(RAWSeriesDevelopmentTest, TheMemberDevelopsWithTheSeriesKernels)
{
    // The member function takes no developer argument, so the series' kernel runner is the place
    // to observe it.
    series->SetKernelRunner(&runner);
    CExposure *loaded = AddLoaded(true);
    runner.calls.clear();
    SRawModuleData settings;
    // Geometry is the only setting away from neutral, so exactly one kernel is expected.
    settings.fGeometry[2] = 0.6f;
    series->DevelopRAWSeries(&settings);
    ASSERT_EQ(runner.Kernels(), std::vector<std::string>{"MP_calcPixelRAWGeometry"});
    // The exposure's own image is the destination, so the development replaces the loaded pixels.
    EXPECT_EQ(runner.calls[0].destination, loaded->m_pImage);
    EXPECT_EQ(runner.calls[0].progressStep, 22);
    EXPECT_EQ(MP_UI_GetDebugLevel(), 1);
}

TEST_F(RAWSeriesDevelopmentTest, NoSettingsDoNothing)
{
    AddLoaded(true);
    DevelopRAWSeries(*series, nullptr, developer);
    EXPECT_TRUE(developer.calls.empty());
    // Without settings the function returns before the mask step too, unlike the series of dark
    // frames above.
    EXPECT_EQ(developer.masks, 0);
}

} // namespace

} // namespace RAWSeriesDevelopment_test
