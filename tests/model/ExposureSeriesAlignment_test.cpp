// Alignment of the series: the temporary re-exposures, the pass count, which
// exposures get tasks, the values each step is given, the crop after a pass,
// the progress, the buffers, and one run with the engine's own steps.
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "model/AlignmentThread.h"
#include "model/SeriesAlignment.h"
#include "tests/engine/hdr/AlignTestSupport.h"
#include "tests/model/SeriesTestSupport.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <vector>

namespace ExposureSeriesAlignment_test
{
using namespace exposuretest;

namespace
{

// What a scripted step answers.
struct SOutcome
{
    // The defaults describe a step that succeeded without any gain.
    int code = MP_SUCCESS;
    // The improvement of a step is `after` minus `before`. Rules here leave `before` at 0, so
    // `after` alone is the improvement.
    float before = 0.0f;
    float after = 0.0f;
    // The region still covered; left < 0 keeps the whole image the task set.
    SAlignmentBox region{-1, 0, 0, 0};
};

// The values a step was given.
struct SStepCall
{
    // Step fills this struct by position, so the order of the fields must match the list there.
    // Two swapped fields of the same type would still compile.
    int kind, index, pass, slot, interpolation, cellSize;
    float quality, radius, match;
    // The addresses are kept to be compared, never to be read: the alignment may have freed the
    // buffers by the time a test looks at them.
    const uint8_t *work;
    const uint16_t *master, *image;
    const uint8_t *reference;
};

// Installs itself as the alignment step of every task while it lives; each
// call is noted and answered by `rule` (several tasks ask at once).
class CScriptedSteps
{
public:
    // The hook is a plain function without a user pointer, so Step finds its object through
    // s_pCurrent. That has to be set before the hook is installed.
    CScriptedSteps()
    {
        s_pCurrent = this;
        SetAlignmentStepFunction(&Step);
    }
    // Takes the hook out first, so that no task can reach Step once s_pCurrent is null. Only one
    // object may live at a time, as the destructor of any of them removes the hook for all.
    ~CScriptedSteps()
    {
        SetAlignmentStepFunction(nullptr);
        s_pCurrent = nullptr;
    }
    // A copy would remove the hook when it is destroyed, while the original still counts on it.
    CScriptedSteps(const CScriptedSteps &) = delete;
    CScriptedSteps &operator=(const CScriptedSteps &) = delete;

    // The calls of `kind` for exposure `index` in `pass` (0: any pass).
    int Count(int kind, int index, int pass = 0) const
    {
        int n = 0;
        for (const SStepCall &c : calls)
            n += c.kind == kind && c.index == index && (pass == 0 || c.pass == pass) ? 1 : 0;
        return n;
    }
    // The highest pass number noted. Passes count from 1, so 0 means that no step ran.
    int Passes() const
    {
        int passes = 0;
        for (const SStepCall &c : calls)
            passes = std::max(passes, c.pass);
        return passes;
    }

    // Set it before the alignment starts. Several tasks call it at once and without the lock, so a
    // rule should depend on its argument and on captured values only.
    std::function<SOutcome(const SStepCall &)> rule = [](const SStepCall &) { return SOutcome{}; };
    // Filled in the order in which tasks finish, which need not be the order of the exposures.
    std::vector<SStepCall> calls;

private:
    // Stands in for the real step: notes the values of the task, then writes the scripted answer
    // into the same fields the alignment reads afterwards.
    static int Step(CAlignmentThread &task)
    {
        const SStepCall call{task.m_iTask,    task.m_iIndex,  task.m_iPass,   task.m_iSlot,
                             task.m_iParam5,  task.m_iParam3, task.m_fParam1, task.m_fParam2,
                             task.m_fParam4,  task.m_pWork,   task.m_pSource, task.m_pTarget,
                             task.m_pReferenceMap};
        CScriptedSteps &self = *s_pCurrent;
        // Asked outside the lock, so that tasks do not wait for each other's rule; only the shared
        // list needs guarding.
        const SOutcome outcome = self.rule(call);
        {
            std::lock_guard<std::mutex> lock(self.m_Mutex);
            self.calls.push_back(call);
        }
        // Each task writes only its own fields, so no lock is needed here.
        task.m_fSimilarity = outcome.before;
        task.m_fNewSimilarity = outcome.after;
        // A negative left edge cannot be a real region, so it can mark the case in which the
        // task's own box stays.
        if (outcome.region.left >= 0) {
            task.m_iLeft = outcome.region.left;
            task.m_iTop = outcome.region.top;
            task.m_iRight = outcome.region.right;
            task.m_iBottom = outcome.region.bottom;
        }
        return outcome.code;
    }

    static CScriptedSteps *s_pCurrent;
    std::mutex m_Mutex;
};
CScriptedSteps *CScriptedSteps::s_pCurrent = nullptr;

struct SSteps
{
    // Designated initialisers must follow this order, and a list without names fills the steps in
    // it.
    bool displacement = false, rotation = false, zoom = false, detail = false, microDetail = false;
};

class SeriesAlignmentTest : public SeriesTest
{
protected:
    // The series' own alignment (the recording series only notes requests);
    // its diagnostic lines are kept in `log`.
    void Align(SSteps steps, bool severalPasses = false, bool autoCrop = false, int quality = 1,
               CExposure *only = nullptr)
    {
        // Only the quality level travels in the settings; the remaining choices are arguments of
        // the call below.
        SRAWLoadSettings settings = NoCorrections();
        settings.alignmentQuality = quality;
        series->SetRAWLoadSettings(settings);
        testing::internal::CaptureStdout();
        // The qualified name calls the base class version directly, past the one of the recording
        // series. Of the two numbers, 0.7 reaches the steps as the radius and 0.6 as the quality.
        series->CExposureSeries::CalcAlignment(2, steps.displacement, steps.rotation, steps.zoom, steps.detail,
                                               steps.microDetail, 0.7f, 0.6f, autoCrop, 3, severalPasses, only);
        log = testing::internal::GetCapturedStdout();
    }

    // The re-exposure calls made on `image`, as (from, to) pairs in order.
    std::vector<std::pair<float, float>> ReExposures(const uint16_t *image) const
    {
        // Filtering by destination keeps the calls for one exposure apart from those for the
        // others. The first value is the exposure the image has, the second the one it gets.
        std::vector<std::pair<float, float>> pairs;
        for (const testsupport::SKernelCall &call : runner.calls)
            if (call.kernel == "MP_calcPixelReExposePicture" && call.destination == image)
                pairs.emplace_back(call.params.p[0][0], call.params.p[1][0]);
        return pairs;
    }

    // A w x h exposure whose pixel (x, y) is (x, y, 20000), appended; the
    // series takes its sizes.
    CExposure *AddCoordinates(unsigned w, unsigned h, bool master)
    {
        // The series and its exposures must agree on the size, as the crop changes both.
        series->m_iWidth = w;
        series->m_iHeight = h;
        auto *exposure = new CExposure();
        exposure->SetKernelRunner(&runner);
        exposure->m_iWidth = w;
        exposure->m_iHeight = h;
        exposure->m_iPreviewWidth = pw;
        exposure->m_iPreviewHeight = ph;
        EXPECT_TRUE(exposure->Allocate());
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x) {
                // Every pixel carries its own position, so after a crop the first pixel tells
                // which corner was cut: (5, 10) means 5 columns and 10 rows are gone.
                uint16_t *p = exposure->m_pImage + (size_t(y) * w + x) * 3;
                p[0] = (uint16_t)x;
                p[1] = (uint16_t)y;
                p[2] = 20000;
            }
        exposure->m_fAvgLuminance = 0.3f;
        exposure->m_bMaster = master;
        series->m_vExposures.push_back(exposure);
        // The flag on the exposure and the pointer in the series both name the master and have to
        // be set together.
        if (master)
            series->m_pMaster = exposure;
        return exposure;
    }

    std::vector<const testsupport::SProgressMessage *> MessagesWith(const QString &text) const
    {
        // The pointers lead into the message list of the fixture and hold only until another
        // message is added, so call this after the alignment.
        std::vector<const testsupport::SProgressMessage *> found;
        for (const testsupport::SProgressMessage &m : progress.m_messages)
            if (m.text.endsWith(text))
                found.push_back(&m);
        return found;
    }

    std::string log;
};

TEST_F(SeriesAlignmentTest, MasterAndSyntheticOnlyRunNoTaskButReExposeAndRebuildPreviews)
{
    CScriptedSteps steps;
    CExposure *master = AddFlat(0.3f, true);
    CExposure *synthetic = AddFlat(0.7f, false, true);
    synthetic->m_fExposureValue = 0.8f;
    // Clearing the preview makes sure that the comparison further down can only succeed if it was
    // rebuilt.
    std::fill_n(master->m_pPreviewImage, PreviewValues(), 0);
    const int level = MP_UI_GetDebugLevel();
    Align({.displacement = true, .rotation = true});
    EXPECT_TRUE(steps.calls.empty());
    // Measured after the run, yet compared with values chosen before it. That works only because
    // the pixels are the same at both times.
    const float l0 = MP_UI_GetAverageLuminance((float)kSeriesWidth, (float)kSeriesHeight, master->m_pImage);
    // There and back: with a luminance of about 0.3 the master goes from 0.5 to about 0.7 for the
    // comparison and then from 0.7 to 0.5.
    const std::vector<std::pair<float, float>> expected = {{0.5f, 1.0f - l0}, {1.0f - l0, 0.5f}};
    EXPECT_EQ(ReExposures(master->m_pImage), expected);
    // The synthetic exposure is made again from the master.
    ASSERT_EQ(ReExposures(synthetic->m_pImage).size(), 1u);
    EXPECT_EQ(ReExposures(synthetic->m_pImage)[0], std::make_pair(0.5f, 0.8f));
    // Being the last call, it comes after the master was given back. Made earlier, the synthetic
    // exposure would be derived from the changed master.
    EXPECT_EQ(runner.calls.back().source, master->m_pImage);
    // The previews come from the full-size images again.
    EXPECT_EQ(master->m_pPreviewImage[0], master->m_pImage[0]);
    EXPECT_EQ(MP_UI_GetDebugLevel(), level);
    EXPECT_EQ(progress.progressValues().back(), 1.0f);
}

TEST_F(SeriesAlignmentTest, DarkAndBrightExposuresAreReExposedForTheComparisonOnly)
{
    CScriptedSteps steps;
    AddFlat(0.5f, true);
    const struct
    {
        // The two extremes are changed, the middle value and 0.1 are not, so the limit on the dark
        // side lies between 0.01 and 0.1.
        float luminance;
        bool reExposed;
    } cases[] = {{0.01f, true}, {0.99f, true}, {0.5f, false}, {0.1f, false}};
    std::vector<CExposure *> exposures;
    for (const auto &c : cases)
        exposures.push_back(AddFlat(c.luminance));
    Align({.displacement = true});
    for (size_t i = 0; i < exposures.size(); ++i) {
        SCOPED_TRACE(cases[i].luminance);
        const float l = MP_UI_GetAverageLuminance((float)kSeriesWidth, (float)kSeriesHeight, exposures[i]->m_pImage);
        // Dark images get a high target and bright ones a low one: 0.01 gives 0.9801 and 0.99
        // gives about 0.0001.
        const float v = (1.0f - l) * (1.0f - l);
        const std::vector<std::pair<float, float>> expected =
            cases[i].reExposed ? std::vector<std::pair<float, float>>{{0.5f, v}, {v, 0.5f}}
                               : std::vector<std::pair<float, float>>{};
        EXPECT_EQ(ReExposures(exposures[i]->m_pImage), expected);
        if (cases[i].luminance == 0.01f) {
            // One case is checked against a plain number, so that the test does not rest on its
            // own formula alone.
            EXPECT_NEAR(v, 0.9801f, 0.001f);
        }
    }
    // Re-exposed before the steps compare, given back after them.
    EXPECT_EQ(steps.calls.size(), exposures.size());
}

TEST_F(SeriesAlignmentTest, AReExposureThatFailedIsNotUndone)
{
    CScriptedSteps steps;
    CExposure *master = AddFlat(0.5f, true);
    CExposure *dark = AddFlat(0.01f);
    // Every kernel call now reports a failure, the first re-exposure included.
    runner.result = MP_OUTOFMEMORY;
    Align({.displacement = true});
    // One try each: changing back what never changed would darken them.
    EXPECT_EQ(ReExposures(master->m_pImage).size(), 1u);
    EXPECT_EQ(ReExposures(dark->m_pImage).size(), 1u);
}

TEST_F(SeriesAlignmentTest, PassesFollowTheSeveralPassesSwitchAndTheImprovement)
{
    // With one exposure and one step, the sum of a pass is just the improvement scripted for it.
    // Pass 2 runs without a condition; from then on a pass must add more than 0.002 for another to
    // follow, up to a limit set by the quality. 0.0021 in pass 2 leads to pass 3, which adds 0 and
    // ends it; 0.0019 ends it at once, although pass 3 would have gained 0.5.
    const struct
    {
        const char *why;
        bool severalPasses;
        int quality;
        float first, second, later; // the improvement of pass 1, 2 and of every pass after
        int passes;
    } cases[] = {
        {"one pass whatever the improvement", false, 1, 0.5f, 0.5f, 0.5f, 1},
        {"pass 2 always", true, 1, 0.0f, 0.0f, 0.0f, 2},
        {"pass 2 sums above 0.002", true, 1, 0.5f, 0.0021f, 0.0f, 3},
        {"pass 2 sums below 0.002", true, 1, 0.5f, 0.0019f, 0.5f, 2},
        {"quality 0 stops at 4", true, 0, 0.5f, 0.5f, 0.5f, 4},
        {"quality 4 stops at 7", true, 4, 0.5f, 0.5f, 0.5f, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // Each case needs its own series and an empty call list, or exposures and calls of the
        // case before would count too.
        NewSeries();
        runner.calls.clear();
        AddFlat(0.5f, true);
        AddFlat(0.4f);
        CScriptedSteps steps;
        const float first = c.first, second = c.second, later = c.later;
        steps.rule = [first, second, later](const SStepCall &call) {
            const float improvement = call.pass == 1 ? first : call.pass == 2 ? second : later;
            return SOutcome{MP_SUCCESS, 0.0f, improvement, {-1, 0, 0, 0}};
        };
        Align({.displacement = true}, c.severalPasses, false, c.quality);
        EXPECT_EQ(steps.Passes(), c.passes);
        // A single step for a single exposure gives exactly one call per pass.
        EXPECT_EQ(steps.calls.size(), size_t(c.passes));
    }
}

TEST_F(SeriesAlignmentTest, ExposuresDropOutWhenTheyCannotBeImproved)
{
    // The order of adding fixes the index the rule looks at: 0 is the master, then poor 1, good 2
    // and stuck 3.
    CExposure *master = AddFlat(0.5f, true);
    master->m_strFileName = "master.tif";
    CExposure *poor = AddFlat(0.4f);
    poor->m_strFileName = "poor.tif";
    AddFlat(0.45f)->m_strFileName = "good.tif";
    CExposure *stuck = AddFlat(0.6f);
    stuck->m_strFileName = "stuck.tif";
    CScriptedSteps steps;
    // poor (1): too little information in the displacement, the first step;
    // stuck (3): never better; good (2): aligned in every step.
    // Only pass 1 improves, so that pass 2 is the last.
    steps.rule = [](const SStepCall &call) {
        SOutcome outcome{MP_SUCCESS, 0.0f, call.pass == 1 ? 0.1f : 0.0f, {-1, 0, 0, 0}};
        // Too little information excludes an exposure at once, while a missing improvement still
        // lets it try the other steps of the pass.
        if (call.index == 1)
            outcome.code = MP_NOINFORMATION;
        if (call.index == 3)
            outcome.code = MP_NOIMPROVEMENT;
        return outcome;
    };
    Align({.displacement = true, .rotation = true}, true);
    EXPECT_EQ(steps.Count(kTaskAlignScroll, 1, 1), 1);
    EXPECT_EQ(steps.Count(kTaskAlignRotate, 1), 0); // excluded within the pass
    EXPECT_EQ(steps.Count(kTaskAlignScroll, 3, 1), 1);
    EXPECT_EQ(steps.Count(kTaskAlignRotate, 3, 1), 1);
    // An exposure that succeeded in no step of a pass is left out of the next one.
    EXPECT_EQ(steps.Count(kTaskAlignScroll, 3, 2), 0); // not aligned in pass 1
    EXPECT_EQ(steps.Count(kTaskAlignRotate, 2, 2), 1);
    EXPECT_EQ(steps.Count(kTaskAlignScroll, 2, 2), 1);
    EXPECT_EQ(steps.Count(kTaskAlignRotate, 0), 0); // the master is never aligned
    // One message per result, with its level.
    const auto noInformation = MessagesWith("enthält zu wenig Information");
    ASSERT_EQ(noInformation.size(), 1u);
    EXPECT_EQ(noInformation[0]->text, "poor.tif enthält zu wenig Information");
    EXPECT_EQ(noInformation[0]->severity, 1);
    EXPECT_EQ(noInformation[0]->step, 6);
    // Both come from the stuck exposure: displacement and rotation in pass 1.
    EXPECT_EQ(MessagesWith("erreichte keine Verbesserung").size(), 2u);
    // Two steps in each of two passes for the good exposure.
    EXPECT_EQ(MessagesWith("good.tif wurde erfolgreich ausgerichtet").size(), 4u);
    EXPECT_EQ(MessagesWith("wurde erfolgreich ausgerichtet")[0]->severity, 0);
}

TEST_F(SeriesAlignmentTest, DetailStepsAloneAlignNothing)
{
    AddFlat(0.5f, true);
    AddFlat(0.4f);
    CScriptedSteps steps;
    // Several passes are allowed here, so the missing calls are not due to a limit of one pass.
    // Without a basic step no exposure counts as aligned in pass 1.
    Align({.detail = true, .microDetail = true}, true);
    // The detail steps wait for pass 2, which no exposure reaches.
    EXPECT_TRUE(steps.calls.empty());
}

TEST_F(SeriesAlignmentTest, StepsGetTheirValuesAndDetailStepsStopOnceNothingImproves)
{
    CExposure *master = AddFlat(0.5f, true);
    AddFlat(0.4f);
    CScriptedSteps steps;
    // Every step improves in passes 1 and 2; the detail steps fail from
    // pass 3 on and are then latched.
    steps.rule = [](const SStepCall &call) {
        // Failing from pass 3 on lets the detail steps succeed once, in pass 2, before they are
        // given up.
        const bool fails = call.pass >= 3 && (call.kind == kTaskAlignDetail || call.kind == kTaskAlignMicroDetail);
        // 0.01 per step lies above the 0.002 a pass needs, so the run goes on to pass 4, the limit
        // of quality 0.
        return SOutcome{fails ? MP_NOIMPROVEMENT : MP_SUCCESS, 0.0f, 0.01f, {-1, 0, 0, 0}};
    };
    Align({true, true, true, true, true}, true, false, 0);
    // The detail steps start in pass 2, fail in pass 3 and are not tried in pass 4, hence {2, 3}.
    // The displacement gets no match value, and the micro detail step gets none of the numbers.
    const struct
    {
        int kind;
        float quality, radius, match;
        int cellSize;
        std::vector<int> passes;
    } expected[] = {
        {kTaskAlignRotate, 0.6f, 0.7f, 0.9f, 0, {1, 2, 3, 4}},
        {kTaskAlignScroll, 0.6f, 0.7f, 0.0f, 0, {1, 2, 3, 4}},
        {kTaskAlignZoom, 0.6f, 0.7f, 0.9f, 0, {1, 2, 3, 4}},
        {kTaskAlignDetail, 0.6f, 0.7f, 0.9f, 64, {2, 3}},
        {kTaskAlignMicroDetail, 0.0f, 0.0f, 0.0f, 0, {2, 3}},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.kind);
        std::vector<int> passes;
        for (const SStepCall &call : steps.calls) {
            if (call.kind != e.kind)
                continue;
            passes.push_back(call.pass);
            EXPECT_EQ(call.index, 1);
            EXPECT_EQ(call.slot, 1);
            EXPECT_EQ(call.interpolation, 3);
            // Exact comparison is right here, since the values are handed through without any
            // calculation.
            EXPECT_EQ(call.quality, e.quality);
            EXPECT_EQ(call.radius, e.radius);
            EXPECT_EQ(call.match, e.match);
            EXPECT_EQ(call.cellSize, e.cellSize);
            EXPECT_EQ(call.master, master->m_pImage);
            EXPECT_EQ(call.image, series->m_vExposures[1]->m_pImage);
            EXPECT_NE(call.reference, nullptr);
            EXPECT_NE(call.work, nullptr);
        }
        // Calls are noted as tasks finish, so the passes are put in order before they are
        // compared.
        std::sort(passes.begin(), passes.end());
        EXPECT_EQ(passes, e.passes);
    }
}

TEST_F(SeriesAlignmentTest, ProgressSharesTheStepsAndTheCropOverTheMostPasses)
{
    // Large enough that the region of 990 x 790 stays above 500 pixels both ways and the crop is
    // not widened.
    AddCoordinates(1000, 800, true);
    AddCoordinates(1000, 800, false);
    CScriptedSteps steps;
    steps.rule = [](const SStepCall &) { return SOutcome{MP_SUCCESS, 0.0f, 0.1f, {0, 0, 990, 790}}; };
    Align({.displacement = true, .rotation = true}, false, true);
    // Two steps of 0.85 / 2 each, the crop 0.1, all of one pass.
    std::vector<float> values;
    // Messages without text only move the progress bar; the others report results and repeat the
    // progress reached so far.
    for (const testsupport::SProgressMessage &m : progress.m_messages)
        if (m.text.isEmpty())
            values.push_back(m.progress);
    ASSERT_EQ(values.size(), 4u);
    // 0.85 / 2 = 0.425 after the first step, 0.85 after the second, 0.95 once the crop is done.
    // The remaining 0.05 is left for the work after the passes.
    EXPECT_FLOAT_EQ(values[0], 0.425f);
    EXPECT_FLOAT_EQ(values[1], 0.85f);
    EXPECT_FLOAT_EQ(values[2], 0.95f);
    EXPECT_EQ(values[3], 1.0f);
    // The displacement step's message carries the progress before it.
    const auto aligned = MessagesWith("wurde erfolgreich ausgerichtet");
    ASSERT_EQ(aligned.size(), 2u);
    EXPECT_EQ(aligned[0]->progress, 0.0f);
    EXPECT_FLOAT_EQ(aligned[1]->progress, 0.425f);

    EXPECT_FLOAT_EQ(AlignmentStepShare(1, false), 0.95f);
    // No step counts as one, which avoids a division by zero. A crop takes 0.1 out of the 0.95
    // that the steps share otherwise.
    EXPECT_FLOAT_EQ(AlignmentStepShare(0, true), 0.85f);
    EXPECT_FLOAT_EQ(AlignmentStepShare(4, false), 0.95f / 4.0f);
}

TEST_F(SeriesAlignmentTest, AutoCropKeepsWhatEveryAlignedImageCovers)
{
    // The crop is the intersection of all regions: the larger left and top, the smaller right and
    // bottom. (5, 3, 995, 700) and (0, 10, 990, 800) share (5, 10, 990, 700), which is 985 x 690.
    // In the last case the width 290 is below 500 and grows until the image ends at 300, while the
    // height of 697 is kept.
    const struct
    {
        const char *why;
        unsigned w, h;
        SAlignmentBox first, second;
        unsigned width, height; // after the alignment
        uint16_t x0, y0;        // the master's first pixel then
        const char *count;      // the widening steps as logged
    } cases[] = {
        {"the common part of both regions", 1000, 800, {5, 3, 995, 700}, {0, 10, 990, 800}, 985, 690, 5, 10,
         "Count: 0 "},
        {"regions of the whole image: no crop", 1000, 800, {0, 0, 1000, 800}, {0, 0, 1000, 800}, 1000, 800, 0, 0,
         nullptr},
        {"300 wide: widened to the full width", 300, 800, {5, 3, 295, 700}, {5, 3, 295, 700}, 300, 697, 0, 3,
         "Count: 1000 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        NewSeries();
        CExposure *master = AddCoordinates(c.w, c.h, true);
        AddCoordinates(c.w, c.h, false);
        AddCoordinates(c.w, c.h, false);
        CScriptedSteps steps;
        const SAlignmentBox first = c.first, second = c.second;
        steps.rule = [first, second](const SStepCall &call) {
            // Exposure 0 is the master and gets no task, so the two regions go to the exposures 1
            // and 2.
            return SOutcome{MP_SUCCESS, 0.0f, 0.1f, call.index == 1 ? first : second};
        };
        Align({.displacement = true}, false, true);
        EXPECT_EQ(series->m_iWidth, c.width);
        EXPECT_EQ(series->m_iHeight, c.height);
        // The master is cropped along with the others; otherwise the images would no longer lie on
        // top of each other.
        for (const CExposure *e : series->m_vExposures) {
            EXPECT_EQ(e->m_iWidth, c.width);
            EXPECT_EQ(e->m_iHeight, c.height);
        }
        EXPECT_EQ(master->m_pImage[0], c.x0);
        EXPECT_EQ(master->m_pImage[1], c.y0);
        // A null count marks the case in which the log must not mention a crop at all.
        if (c.count)
            EXPECT_NE(log.find(c.count), std::string::npos);
        else
            EXPECT_EQ(log.find("Cropping Images"), std::string::npos);
    }
}

TEST(SeriesAlignmentCrop, TheCropIsWidenedToAtLeast500Pixels)
{
    // Each step moves both edges of a side that is too short by one pixel, as far as the image
    // allows. 400 grows by 2 per step and needs 50 steps; with the left edge held at 0 it grows by
    // 1 and needs 100. An image of 300 can never reach 500, so the limit of 1000 steps is what
    // ends the loop.
    const struct
    {
        const char *why;
        int width, height;
        SAlignmentBox box, widened;
        int steps;
    } cases[] = {
        {"large enough: unchanged", 1000, 800, {5, 10, 990, 700}, {5, 10, 990, 700}, 0},
        {"400 x 400 grows on all sides", 1000, 800, {300, 200, 700, 600}, {250, 150, 750, 650}, 50},
        {"held at the edge, grows on the other side", 1000, 800, {0, 0, 400, 800}, {0, 0, 500, 800}, 100},
        {"an image 300 wide stops after 1000 steps", 300, 800, {5, 3, 295, 700}, {0, 3, 300, 700}, 1000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // The function changes the box in place and returns the number of steps, so it works on a
        // copy of the constant case.
        SAlignmentBox box = c.box;
        EXPECT_EQ(EnlargeAlignmentCrop(box, c.width, c.height), c.steps);
        EXPECT_EQ(box, c.widened);
    }
}

TEST_F(SeriesAlignmentTest, EachTaskHasAWorkBufferOrNoneWhenItCannotBeHad)
{
    AddFlat(0.5f, true);
    AddFlat(0.4f);
    AddFlat(0.6f);
    // Synthetic, so it gets no task: two calls are expected, not three.
    AddFlat(0.7f, false, true);
    {
        // The block removes the first hook before the second object installs its own. If both
        // lived at once, the end of one would take the hook from the other.
        CScriptedSteps steps;
        Align({.displacement = true});
        ASSERT_EQ(steps.calls.size(), 2u);
        EXPECT_NE(steps.calls[0].work, nullptr);
        EXPECT_NE(steps.calls[1].work, nullptr);
        // Tasks can run at the same time, so a shared buffer would mix their results.
        EXPECT_NE(steps.calls[0].work, steps.calls[1].work);
    }
    // The two bitmaps are had, the work buffers are not: the steps run
    // without (and would take their own).
    CScriptedSteps steps;
    {
        // Two array allocations still succeed, which is just enough for the two bitmaps;
        // everything after them fails.
        const testalloc::FailNothrowArrays failing(2);
        Align({.displacement = true});
    }
    ASSERT_EQ(steps.calls.size(), 2u);
    EXPECT_EQ(steps.calls[0].work, nullptr);
    EXPECT_EQ(steps.calls[1].work, nullptr);
}

TEST_F(SeriesAlignmentTest, WithoutTheBitmapsNothingIsAlignedAndTheMasterIsGivenBack)
{
    CExposure *master = AddFlat(0.3f, true);
    CExposure *dark = AddFlat(0.01f);
    CScriptedSteps steps;
    {
        // With 0 even the first bitmap cannot be had.
        const testalloc::FailNothrowArrays failing(0);
        Align({.displacement = true});
    }
    EXPECT_TRUE(steps.calls.empty());
    const float l0 = MP_UI_GetAverageLuminance((float)kSeriesWidth, (float)kSeriesHeight, master->m_pImage);
    // The master is re-exposed before the bitmaps are made, so the early exit has to change it
    // back.
    const std::vector<std::pair<float, float>> expected = {{0.5f, 1.0f - l0}, {1.0f - l0, 0.5f}};
    EXPECT_EQ(ReExposures(master->m_pImage), expected);
    // The other exposures are re-exposed only after the bitmaps, so there is nothing to undo for
    // them.
    EXPECT_TRUE(ReExposures(dark->m_pImage).empty());
}

TEST_F(SeriesAlignmentTest, OnlyTheNamedExposureIsAligned)
{
    AddFlat(0.5f, true);
    AddFlat(0.4f);
    CExposure *added = AddFlat(0.6f);
    CScriptedSteps steps;
    Align({.displacement = true}, false, false, 1, added);
    ASSERT_EQ(steps.calls.size(), 1u);
    // The index stays the position in the whole series, though only one exposure is handled.
    EXPECT_EQ(steps.calls[0].index, 2);
}

TEST_F(SeriesAlignmentTest, AMovedExposureOfABatchSeriesEndsEqualToTheMaster)
{
    const aligntest::ImageRGB16 picture = aligntest::MakeBlobsRGB16(640, 560, 12, 7);
    // The shift sets the expected crop: 640 - 7 = 633 columns and 560 - 4 = 556 rows. Both stay
    // above 500, so nothing is widened.
    const aligntest::ImageRGB16 moved = aligntest::Moved(picture, 7, -4);
    CExposureSeries batch(CExposureSeries::ERole::eBatch);
    batch.SetKernelRunner(&runner);
    std::vector<CExposure *> exposures;
    for (const aligntest::ImageRGB16 *image : {&picture, &moved}) {
        auto *exposure = new CExposure();
        exposure->SetKernelRunner(&runner);
        exposure->m_iWidth = 640;
        exposure->m_iHeight = 560;
        exposure->m_iPreviewWidth = pw;
        exposure->m_iPreviewHeight = ph;
        ASSERT_TRUE(exposure->Allocate());
        std::copy(image->data(), image->data() + size_t(640) * 560 * 3, exposure->m_pImage);
        exposure->m_fAvgLuminance = 0.5f;
        exposures.push_back(exposure);
        batch.AddBatchExposure(exposure);
    }
    // Flag and pointer again go together, here on a series that was filled by hand.
    exposures[0]->m_bMaster = true;
    batch.m_pMaster = exposures[0];
    SRAWLoadSettings settings = NoCorrections();
    batch.SetRAWLoadSettings(settings);
    // Captured only to keep the diagnostic lines out of the test output; the text is dropped.
    testing::internal::CaptureStdout();
    // No scripted steps are installed, so the engine's own displacement step runs. Automatic
    // cropping is on, which the comparison of whole images needs.
    batch.CalcAlignment(2, true, false, false, false, false, 1.0f, 0.5f, true, 0, false, nullptr);
    testing::internal::GetCapturedStdout();
    // The moved picture went back and the uncovered edge was cropped away.
    const CExposure &master = *exposures[0], &aligned = *exposures[1];
    EXPECT_EQ(batch.m_iWidth, 633u);
    EXPECT_EQ(batch.m_iHeight, 556u);
    // These must stop the test on failure, because the comparison below reads both images with the
    // master's size.
    ASSERT_EQ(aligned.m_iWidth, master.m_iWidth);
    ASSERT_EQ(aligned.m_iHeight, master.m_iHeight);
    const size_t values = size_t(master.m_iWidth) * master.m_iHeight * 3;
    // Every sample has to be equal, so the shift must be found to the exact pixel and no
    // interpolation may touch the values.
    EXPECT_TRUE(std::equal(master.m_pImage, master.m_pImage + values, aligned.m_pImage));
}

} // namespace

} // namespace ExposureSeriesAlignment_test
