// Preparing a series: which steps the RAW development settings switch on,
// the exposure optimisation's targets, the preview budget and rebuild, and
// clearing the weight maps.
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "tests/model/SeriesTestSupport.h"

#include <cmath>
#include <initializer_list>

namespace ExposureSeriesPreparation_test
{
using namespace exposuretest;

namespace
{

// Preview budget, size mode and debug level belong to the engine, not to a series, so a changed
// value would carry over into the next test. The first two are saved and put back; the debug level
// returns to a fixed 1.
class SeriesPreparationTest : public SeriesTest
{
protected:
    void SetUp() override
    {
        SeriesTest::SetUp();
        m_fBudget = MP_UI_GetPreviewMegapixels();
        m_iSizeMode = MP_UI_GetPreviewSizeMode();
    }
    void TearDown() override
    {
        MP_UI_SetPreviewMegapixels(m_fBudget);
        MP_UI_SetPreviewSizeMode(m_iSizeMode);
        MP_UI_SetDebugLevel(1);
        SeriesTest::TearDown();
    }

    // Measures the pixels themselves instead of reading the stored m_fAvgLuminance, so a check
    // sees what was really done to the picture.
    static float PreviewLuminance(const CExposure *e)
    {
        return MP_GetAverageLuminanceFull((float)e->m_iPreviewWidth, (float)e->m_iPreviewHeight, e->m_pPreviewImage);
    }
    static float FullLuminance(const CExposure *e)
    {
        return MP_GetAverageLuminanceFull((float)e->m_iWidth, (float)e->m_iHeight, e->m_pImage);
    }

    float m_fBudget = 0.0f;
    int m_iSizeMode = 0;
};

// The engine's debug level at each progress message.
class CDebugLevelSink : public IProgressSink
{
public:
    // The previous sink is fetched in the initializer list, before the body installs this one; the
    // other way round the destructor would put back a pointer to the dying object.
    CDebugLevelSink() : m_pPrevious(MP_GetProgressSink()) { MP_SetProgressSink(this); }
    ~CDebugLevelSink() override { MP_SetProgressSink(m_pPrevious); }
    void sendMessage(int step, const QString &text, int, float progress) override
    {
        // The level is recorded for messages without text too, while texts skips those, so
        // texts.back() is the last message that said something.
        levels.push_back(MP_UI_GetDebugLevel());
        if (!text.isEmpty())
            texts.push_back({step, text, progress});
    }
    struct SText
    {
        int step;
        QString text;
        float progress;
    };
    std::vector<int> levels;
    std::vector<SText> texts;

private:
    IProgressSink *m_pPrevious;
};

// Both sliders take the same position in a row, so one expected value covers radius and accuracy.
// The two pieces of the rule meet at the middle: 0.6 * 0.5 + 0.2 = 0.5.
TEST_F(SeriesPreparationTest, LowSliderPositionsAreRaisedForTheAlignment)
{
    const struct
    {
        float position, passed;
    } cases[] = {
        {0.0f, 0.2f},   // the smallest radius and accuracy the alignment works with
        {0.4f, 0.44f},  // 0.6 v + 0.2
        {0.5f, 0.5f},   // from the middle on, unchanged
        {0.9f, 0.9f},
    };
    CExposure *added = AddFlat(0.5f, true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        SRAWLoadSettings settings = NoCorrections();
        settings.m_pAlignmentGroupBox = true;
        settings.m_pAlignmentZoomCheckBox = true;
        settings.m_pAlignmentSearchRadiusSlider = c.position;
        settings.m_pAlignmentAccuracySlider = c.position;
        settings.m_pAlignmentAutoCropCheckBox = true;
        settings.m_pAlignmentReduceArtifactsComboBox = 5;
        settings.m_pAlignmentAlignGeneticCheckBox = true;
        series->SetRAWLoadSettings(settings);
        // The series is shared by all rows and its recorded requests pile up, so they are emptied
        // before the run to let the count of 1 hold.
        series->alignments.clear();
        series->RunImagePreparation(added);
        ASSERT_EQ(series->alignments.size(), 1u);
        const SAlignmentRequest &r = series->alignments[0];
        EXPECT_EQ(r.firstDetailPass, 2);
        // Zoom is the one step ticked above; the others must not be switched on along with it.
        EXPECT_FALSE(r.displacement || r.rotation || r.detail || r.microDetail);
        EXPECT_TRUE(r.zoom);
        // 0.44 comes out of float arithmetic and may differ from the literal in the last bits,
        // hence the tolerant comparison.
        EXPECT_FLOAT_EQ(r.radius, c.passed);
        EXPECT_FLOAT_EQ(r.quality, c.passed);
        EXPECT_TRUE(r.autoCrop);
        EXPECT_EQ(r.interpolation, 5);
        EXPECT_TRUE(r.severalPasses);
        EXPECT_EQ(r.only, added);
    }
}

TEST_F(SeriesPreparationTest, SettingsChooseTheSteps)
{
    AddFlat(0.5f, true);
    CExposure *synthetic = AddFlat(0.3f, false, true);
    synthetic->m_fExposureValue = 0.3f;
    // Counts the re-expose calls since the start of the test. The runner's list is not emptied in
    // between, so the expected numbers are running totals: 0, then 1, then still 1.
    const auto remakes = [&] {
        const std::vector<std::string> kernels = runner.Kernels();
        return std::count(kernels.begin(), kernels.end(), "MP_calcPixelReExposePicture");
    };

    // The window's defaults: no step at all.
    series->SetRAWLoadSettings(SRAWLoadSettings());
    series->RunImagePreparation(nullptr);
    EXPECT_TRUE(series->alignments.empty());
    EXPECT_TRUE(series->deGhostings.empty());
    EXPECT_EQ(remakes(), 0);

    // The alignment group without a step aligns nothing; the optimisation
    // group alone (exposure box off) still re-makes the synthetic copies.
    SRAWLoadSettings settings;
    settings.m_pAlignmentGroupBox = true;
    settings.m_pOptimizeGroupBox = true;
    settings.m_pOptimizeExposureCheckBox = false;
    series->SetRAWLoadSettings(settings);
    series->RunImagePreparation(nullptr);
    EXPECT_TRUE(series->alignments.empty());
    // The series has one synthetic exposure, which accounts for the one call.
    EXPECT_EQ(remakes(), 1);

    // De-ghosting with the three sliders and no curve flags, but never for
    // a single named exposure.
    settings = SRAWLoadSettings();
    settings.m_pDeGhostGroupBox = true;
    settings.m_pDeGhostSlider = 0.7f;
    settings.m_pDeGhostGradientSlider = 0.2f;
    settings.m_pDeGhostGradientMinimumSlider = 0.1f;
    series->SetRAWLoadSettings(settings);
    // The same settings run twice, first with a named exposure and then with null for the whole
    // series, so the argument alone makes the difference.
    series->RunImagePreparation(synthetic);
    EXPECT_TRUE(series->deGhostings.empty());
    series->RunImagePreparation(nullptr);
    ASSERT_EQ(series->deGhostings.size(), 1u);
    // Slider values are handed on without arithmetic, so exact equality is right here.
    EXPECT_EQ(series->deGhostings[0].strength, 0.7f);
    EXPECT_EQ(series->deGhostings[0].gradient, 0.2f);
    EXPECT_EQ(series->deGhostings[0].gradientMinimum, 0.1f);
    EXPECT_EQ(series->deGhostings[0].curveFlags, 0);
    EXPECT_EQ(remakes(), 1) << "de-ghosting alone leaves the copies";
}

TEST_F(SeriesPreparationTest, OptimizeLatitudeSpreadsTheExposuresOverAPowerCurve)
{
    // Targets from the darkest to the brightest measured exposure on the
    // curve of exponent 1.7; three equal ones first get a range around them.
    const struct
    {
        const char *why;
        float luminance[3];
        // The middle exposure sits halfway, and 0.5^1.7 is about 0.3078. The first row gives 0.2 +
        // 0.6 * 0.3078 = 0.3847, the second 0.3150 + (0.6598 - 0.3150) * 0.3078 = 0.4211.
        float target[3];
    } cases[] = {
        {"0.2 .. 0.8: the middle one darkens", {0.2f, 0.5f, 0.8f}, {0.2f, 0.3847f, 0.8f}},
        {"all at 0.5: widened to 0.5^1.67 .. 0.5^0.6", {0.5f, 0.5f, 0.5f}, {0.3150f, 0.4211f, 0.6598f}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // A run changes the pixels of its exposures, so each row needs new ones.
        NewSeries();
        // A starting level other than 0 and 1 tells the results apart: 0 during the run and 1 at
        // the end must both have been set by the run, and the 3 does not come back.
        MP_UI_SetDebugLevel(3);
        std::vector<CExposure *> loaded;
        for (const float l : c.luminance)
            loaded.push_back(AddFlat(l));
        // A synthetic exposure is neither measured nor matched.
        CExposure *synthetic = AddFlat(0.95f, false, true);
        // Installed after the exposures are made, so the record holds the messages of the
        // optimisation and none from the setup.
        CDebugLevelSink sink;
        series->OptimizeLatitude();
        for (int i = 0; i < 3; ++i) {
            // The matching searches on a quarter-size copy in steps of
            // 1/1024 of the curve parameter: a few thousandths.
            EXPECT_NEAR(PreviewLuminance(loaded[size_t(i)]), c.target[i], 0.003f) << i;
            // The full-size image has to receive the same change as the preview, so the two are
            // compared with each other, more tightly than with the target.
            EXPECT_NEAR(FullLuminance(loaded[size_t(i)]), PreviewLuminance(loaded[size_t(i)]), 0.001f) << i;
        }
        // If it were measured, its 0.95 would replace 0.8 as the brightest value and shift the
        // targets of the loaded exposures.
        EXPECT_NEAR(PreviewLuminance(synthetic), 0.95f, 1e-4f);
        // std::all_of is true for an empty range, so without this check a silent run would pass as
        // a quiet one.
        ASSERT_FALSE(sink.levels.empty());
        EXPECT_TRUE(std::all_of(sink.levels.begin(), sink.levels.end(), [](int l) { return l == 0; }))
            << "quiet while it runs";
        EXPECT_EQ(MP_UI_GetDebugLevel(), 1);
        ASSERT_FALSE(sink.texts.empty());
        EXPECT_EQ(sink.texts.back().step, 7);
        EXPECT_EQ(sink.texts.back().text, QString::fromUtf8("Belichtungsreihen Optimierung abgeschlossen"));
        EXPECT_EQ(sink.texts.back().progress, 1.0f);
    }
}

// Below three exposures the pictures stay as they are, but the closing message is still sent and
// the debug level still ends at 1, so a listener sees the same end as after a full run.
TEST_F(SeriesPreparationTest, TwoExposuresAreNotOptimized)
{
    CExposure *dark = AddFlat(0.2f);
    CExposure *bright = AddFlat(0.8f, true);
    CDebugLevelSink sink;
    series->OptimizeLatitude();
    EXPECT_NEAR(PreviewLuminance(dark), 0.2f, 1e-4f);
    EXPECT_NEAR(PreviewLuminance(bright), 0.8f, 1e-4f);
    ASSERT_FALSE(sink.texts.empty());
    EXPECT_EQ(sink.texts.back().text, QString::fromUtf8("Belichtungsreihen Optimierung abgeschlossen"));
    EXPECT_EQ(MP_UI_GetDebugLevel(), 1);
}

TEST_F(SeriesPreparationTest, PreviewBudgetFollowsTheImageView)
{
    // A 6000 x 4000 series without exposures: the budget arithmetic alone.
    series->m_iWidth = 6000;
    series->m_iHeight = 4000;
    const struct
    {
        const char *why;
        int mode;
        QSize view;
        // Mode 1 gives 989 * 659 = 651751 pixels, or 0.651751 megapixels. Mode 2 halves each side
        // to about 494 x 329, some 0.163 megapixels, which is below the least budget and becomes
        // 0.3.
        float budget; // 0: the budget before stays
    } cases[] = {
        {"mode 1: 989 x 659 fits inside the view's margin", 1, {1000, 800}, 0.651751f},
        {"mode 2: half of it, raised to the least budget", 2, {1000, 800}, 0.3f},
        {"mode 0: the view is not consulted", 0, {1000, 800}, 0.0f},
        {"a view of 150 pixels says nothing", 1, {150, 800}, 0.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // A row may leave a new budget in the engine, so each one starts again from 1.5.
        MP_UI_SetPreviewMegapixels(1.5f);
        MP_UI_SetPreviewSizeMode(c.mode);
        services.m_ViewSize = c.view;
        float w = 0.0f, h = 0.0f;
        // Gives the series the preview size that belongs to 1.5 megapixels, about 1500 x 1000. If
        // the budget stays, the rebuild then finds the size already right and returns.
        MP_FitToMegapixels(6000.0f, 4000.0f, 1.5f, &w, &h);
        series->m_iPreviewWidth = (unsigned)w;
        series->m_iPreviewHeight = (unsigned)h;
        series->RebuildPreviews();
        EXPECT_NEAR(MP_UI_GetPreviewMegapixels(), c.budget > 0.0f ? c.budget : 1.5f, 1e-6f);
        if (c.budget == 0.0f) {
            EXPECT_EQ(series->m_iPreviewWidth, (unsigned)w) << "the same size: no rebuild";
        }
    }
}

TEST_F(SeriesPreparationTest, RebuildPreviewsRemakesEveryPreviewAtTheNewSize)
{
    CExposure *master = AddFlat(0.5f, true);
    CExposure *synthetic = AddFlat(0.5f, false, true);
    synthetic->m_fExposureValue = 0.7f;
    // The full-size image, the full-size map and the old preview map get different values, so the
    // first element after the rebuild reveals its source: 300 means the full-size map, 7 would
    // mean stale weights.
    std::fill_n(master->m_pImage, kSeriesWidth * kSeriesHeight * 3, 20000);
    std::fill_n(master->m_pWeightMap, kSeriesWidth * kSeriesHeight, 300);
    std::fill_n(master->m_pPreviewWeightMap, pw * ph, 7);
    series->m_pPreviewImage = new uint16_t[pw * ph * 3];

    // The stand-in's empty view keeps the budget; 0.2 MP holds the whole
    // 400 x 300 image, so every preview grows to full size.
    MP_UI_SetPreviewMegapixels(0.2f);
    // 400 x 300 is 0.12 megapixels, which is under the 0.2 allowed, so the image is not scaled
    // down.
    series->RebuildPreviews();
    EXPECT_EQ(series->m_iPreviewWidth, kSeriesWidth);
    EXPECT_EQ(series->m_iPreviewHeight, kSeriesHeight);
    ASSERT_NE(series->m_pPreviewImage, nullptr);
    for (const CExposure *e : {master, synthetic}) {
        EXPECT_EQ(e->m_iPreviewWidth, kSeriesWidth);
        EXPECT_EQ(e->m_iPreviewHeight, kSeriesHeight);
    }
    EXPECT_EQ(master->m_pPreviewImage[0], 20000) << "rebuilt from the full-size image";
    EXPECT_EQ(master->m_pPreviewWeightMap[0], 300) << "weights rebuilt from the full-size map";
    // The synthetic exposure's full size is re-made from the master first.
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].kernel, "MP_calcPixelReExposePicture");
    // Source and destination are the full-size buffers; the preview can be derived from the
    // synthetic exposure's own full-size image once that is made.
    EXPECT_EQ(runner.calls[0].source, master->m_pImage);
    EXPECT_EQ(runner.calls[0].destination, synthetic->m_pImage);
    // The first slot carries the master's exposure value, the second the one wanted for the
    // synthetic exposure.
    EXPECT_EQ(runner.calls[0].params.p[0][0], 0.5f);
    EXPECT_EQ(runner.calls[0].params.p[1][0], 0.7f);

    // The same size again: nothing is rebuilt.
    runner.calls.clear();
    // Keeps the address of the current buffer, so a later comparison shows whether the exposure
    // still uses it.
    uint16_t *preview = master->m_pPreviewImage;
    series->RebuildPreviews();
    EXPECT_EQ(master->m_pPreviewImage, preview);
    EXPECT_TRUE(runner.calls.empty());

    // An exposure without its full-size image stops the rebuild at once.
    series->m_iPreviewWidth = 10;
    delete[] synthetic->m_pImage;
    // Set to null after the delete, so the series sees a missing image and nothing uses or frees
    // the old address again.
    synthetic->m_pImage = nullptr;
    series->RebuildPreviews();
    // A width of 10 does not fit the budget, so a rebuild was due. That it stays 10 and the master
    // keeps its buffer shows the check comes before any change.
    EXPECT_EQ(series->m_iPreviewWidth, 10u);
    EXPECT_EQ(master->m_pPreviewImage, preview);
}

TEST_F(SeriesPreparationTest, ClearWeightMapsZeroesBothSizes)
{
    CExposure *a = AddFlat(0.3f);
    CExposure *b = AddFlat(0.6f, true);
    for (CExposure *e : {a, b}) {
        // The maps hold signed 16-bit weights, so one size is filled with a negative value and the
        // other with a positive one; both must end at zero.
        std::fill_n(e->m_pWeightMap, kSeriesWidth * kSeriesHeight, -5);
        std::fill_n(e->m_pPreviewWeightMap, pw * ph, 9);
    }
    series->ClearWeightMaps();
    for (const CExposure *e : {a, b}) {
        EXPECT_TRUE(std::all_of(e->m_pWeightMap, e->m_pWeightMap + kSeriesWidth * kSeriesHeight,
                                [](int16_t v) { return v == 0; }));
        EXPECT_TRUE(std::all_of(e->m_pPreviewWeightMap,
                                e->m_pPreviewWeightMap + pw * ph,
                                [](int16_t v) { return v == 0; }));
    }
}

} // namespace

} // namespace ExposureSeriesPreparation_test
