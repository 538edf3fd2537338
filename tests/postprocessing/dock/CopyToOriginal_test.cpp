// The developed result copied to the source: which exposures take it (at full
// size, with a preview resampled from it), which keep their images, the
// synthetic exposures made again from the master and left out of the next
// merge, the modes switched off around the copy and restored, and the order
// of the main window's calls. A series of four 64 x 48 exposures with
// 16 x 12 previews: a loaded one (the master), a dark frame, a flat field and
// a synthetic copy.
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/image/MP_Resize.h"
#include "gui/toolkit/PushButtons.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingKernelRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CopyToOriginal_test
{
namespace
{
constexpr int kWidth = 64, kHeight = 48, kPreviewWidth = 16, kPreviewHeight = 12;

// Records every kernel call and stands in for the re-exposure with a plain
// copy, so that a synthetic exposure shows which image it was made from.
class CCopyingRunner : public testsupport::RecordingKernelRunner
{
public:
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                  float progressOffset, float progressScale, bool upload, bool readBack) override
    {
        RecordingKernelRunner::RunKernel(kernelName, width, height, source, destination, sourceBytesPerPixel,
                                         destinationBytesPerPixel, params, progressStep, progressOffset,
                                         progressScale, upload, readBack);
        std::copy_n(source, size_t(width) * size_t(height) * 3, destination);
        return MP_SUCCESS;
    }
};

struct SImages
{
    std::vector<uint16_t> image, preview;
    bool operator==(const SImages &) const = default;
};

SImages ImagesOf(const CExposure &exposure)
{
    return {std::vector<uint16_t>(exposure.m_pImage, exposure.m_pImage + size_t(kWidth) * kHeight * 3),
            std::vector<uint16_t>(exposure.m_pPreviewImage,
                                  exposure.m_pPreviewImage + size_t(kPreviewWidth) * kPreviewHeight * 3)};
}

// A w x h image whose samples differ from pixel to pixel and channel to
// channel, offset by `base`.
std::vector<uint16_t> Ramp(int w, int h, uint16_t base)
{
    std::vector<uint16_t> samples(size_t(w) * h * 3);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = uint16_t(base + i * 37 % 50000);
    return samples;
}

class CopyToOriginal : public DockArea
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        DockArea::SetUp();
        m_bPreviewBefore = RuntimeOptions::Instance().m_bPreviewMode;
        m_bRealtimeBefore = RuntimeOptions::Instance().m_bRealTimeMode;
        RuntimeOptions::Instance().m_bPreviewMode = false;
        // The optimizers the options switch on at the start stay off here,
        // so that the reset asks only for what every reset asks.
        for (SOptimizerControl &optimizer : m_pDock->m_aOptimizer)
            optimizer.m_pButton->setChecked(false);
        NewSeries();
        m_FullResult = Ramp(kWidth, kHeight, 9000);
        m_PreviewResult = Ramp(kPreviewWidth, kPreviewHeight, 7000);
        ShowResult(false);
        // The main window clears the stack's flags as it recomputes; each
        // request is kept with the flags it found.
        m_Host.m_OnUpdate = [this] {
            m_Updates.push_back({m_Stack.m_bModified, m_Stack.m_bRecalc, m_Stack.m_bRecalcCurrent});
            m_Stack.m_bRecalc = m_Stack.m_bRecalcCurrent = false;
        };
        m_Host.m_OnTogglePreview = [this] { TogglePreview(); };
        m_Host.m_OnCalcHDR = [this] {
            m_bPreviewDuringMerge = RuntimeOptions::Instance().m_bPreviewMode;
            m_bRealtimeDuringMerge = m_Host.m_bRealtimeChecked;
        };
        m_Host.Clear();
    }
    void TearDown() override
    {
        g_pCurrentExposureSeries = nullptr;
        m_pSeries.reset();
        RuntimeOptions::Instance().m_bPreviewMode = m_bPreviewBefore;
        RuntimeOptions::Instance().m_bRealTimeMode = m_bRealtimeBefore;
        DockArea::TearDown();
    }

    // The four exposures in a new current series; no kernel run yet.
    void NewSeries()
    {
        g_pCurrentExposureSeries = nullptr;
        m_pSeries.reset();
        m_Runner.calls.clear();
        m_pSeries = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        m_pSeries->m_iWidth = kWidth;
        m_pSeries->m_iHeight = kHeight;
        m_pSeries->m_iPreviewWidth = kPreviewWidth;
        m_pSeries->m_iPreviewHeight = kPreviewHeight;
        m_pNormal = Add(1000);
        m_pNormal->m_bMaster = true;
        m_pSeries->m_pMaster = m_pNormal;
        m_pDark = Add(2000);
        m_pDark->m_bDark = true;
        m_pFlat = Add(3000);
        m_pFlat->m_bFlat = true;
        m_pSynthetic = Add(4000);
        m_pSynthetic->m_bSynthetic = true;
        m_pSynthetic->m_fExposureValue = 0.3f;
        g_pCurrentExposureSeries = m_pSeries.get();
    }
    // The preview-mode button as it works in the program: the mode flips and
    // the result is recomputed in it.
    void TogglePreview()
    {
        std::atomic<bool> &preview = RuntimeOptions::Instance().m_bPreviewMode;
        preview = !preview;
        ShowResult(preview);
    }

    CExposure *Add(uint16_t base)
    {
        auto *exposure = new CExposure();
        exposure->SetKernelRunner(&m_Runner);
        exposure->m_iWidth = kWidth;
        exposure->m_iHeight = kHeight;
        exposure->m_iPreviewWidth = kPreviewWidth;
        exposure->m_iPreviewHeight = kPreviewHeight;
        EXPECT_TRUE(exposure->Allocate());
        const std::vector<uint16_t> image = Ramp(kWidth, kHeight, base);
        const std::vector<uint16_t> preview = Ramp(kPreviewWidth, kPreviewHeight, base + 500);
        std::copy(image.begin(), image.end(), exposure->m_pImage);
        std::copy(preview.begin(), preview.end(), exposure->m_pPreviewImage);
        m_pSeries->m_vExposures.push_back(exposure);
        return exposure;
    }
    // The result the view shows: the preview's size in preview mode.
    void ShowResult(bool preview)
    {
        m_Host.m_ResultImage = preview ? m_PreviewResult : m_FullResult;
        m_Host.m_iResultWidth = preview ? kPreviewWidth : kWidth;
        m_Host.m_iResultHeight = preview ? kPreviewHeight : kHeight;
    }
    std::vector<SImages> AllImages() const
    {
        std::vector<SImages> images;
        for (const CExposure *exposure : m_pSeries->m_vExposures)
            images.push_back(ImagesOf(*exposure));
        return images;
    }

    struct SFlags
    {
        bool modified, recalc, recalcCurrent;
        bool operator==(const SFlags &) const = default;
    };
    std::vector<SFlags> m_Updates;
    CCopyingRunner m_Runner;
    std::unique_ptr<CExposureSeries> m_pSeries;
    CExposure *m_pNormal = nullptr;
    CExposure *m_pDark = nullptr;
    CExposure *m_pFlat = nullptr;
    CExposure *m_pSynthetic = nullptr;
    std::vector<uint16_t> m_FullResult, m_PreviewResult;
    bool m_bPreviewBefore = true, m_bRealtimeBefore = true;
    bool m_bPreviewDuringMerge = true, m_bRealtimeDuringMerge = true;
};
} // namespace

TEST_F(CopyToOriginal, LoadedExposuresTakeTheResultAndSyntheticOnesAreRemadeFromIt)
{
    const SImages dark = ImagesOf(*m_pDark), flat = ImagesOf(*m_pFlat), normal = ImagesOf(*m_pNormal);
    bool untouchedAtUndoPoint = false;
    m_Host.m_OnSetUndo = [&] { untouchedAtUndoPoint = ImagesOf(*m_pNormal) == normal; };

    m_pDock->copyToOriginalClicked();

    std::vector<uint16_t> preview(size_t(kPreviewWidth) * kPreviewHeight * 3);
    ASSERT_TRUE(MP_MT_Resize(kPreviewWidth, kPreviewHeight, kPreviewWidth, kWidth, kHeight, 0, 0, kWidth, kHeight,
                             m_FullResult.data(), preview.data()));
    EXPECT_EQ(ImagesOf(*m_pNormal), (SImages{m_FullResult, preview}));
    EXPECT_EQ(ImagesOf(*m_pDark), dark);
    EXPECT_EQ(ImagesOf(*m_pFlat), flat);
    // Made again, at full size, from the master holding the result.
    ASSERT_EQ(m_Runner.calls.size(), 1u);
    EXPECT_EQ(m_Runner.calls[0].source, m_pNormal->m_pImage);
    EXPECT_EQ(m_Runner.calls[0].destination, m_pSynthetic->m_pImage);
    EXPECT_EQ(ImagesOf(*m_pSynthetic).image, m_FullResult);
    EXPECT_FALSE(m_pSynthetic->m_bActive);
    for (const CExposure *exposure : {m_pNormal, m_pDark, m_pFlat})
        EXPECT_TRUE(exposure->m_bActive);

    EXPECT_TRUE(untouchedAtUndoPoint) << "the undo point keeps the state before the copy";
    EXPECT_EQ(m_Host.Names(), QStringList({"setUndo", "StoreViewState", "WaitForPresetPreviews",
                                           // every effect reset
                                           "updateCurrentPostProcessing", "highlightPostProcessingDockWidget",
                                           "ClearSelectivePainter", "ClearColorModule", "ClearStencilPainter",
                                           "CalcHDRWithProgress", "updateCurrentPostProcessing", "RestoreViewState",
                                           "ResetPresetPreviewStates(true)"}));
    // The final request, in the mode of the start, raises the pending flag
    // only.
    ASSERT_FALSE(m_Updates.empty());
    EXPECT_EQ(m_Updates.back(), (SFlags{false, true, false}));
}

TEST_F(CopyToOriginal, PreviewAndRealTimeModesAreOffForTheCopyAndRestoredAfterIt)
{
    const struct
    {
        bool preview;
        bool realtime;
        QStringList before; // between the wait for the previews and the reset
        QStringList after;  // between the merge and the view's restore
    } cases[] = {
        {false, false, {}, {"updateCurrentPostProcessing"}},
        {true, false, {"togglePreviewModeButton"}, {"togglePreviewModeButton"}},
        {false, true, {"toggleRealtimeModeButton"}, {"toggleRealtimeModeButton", "updateCurrentPostProcessing"}},
        {true,
         true,
         {"togglePreviewModeButton", "toggleRealtimeModeButton"},
         {"toggleRealtimeModeButton", "togglePreviewModeButton"}},
    };
    const QStringList reset = {"updateCurrentPostProcessing", "highlightPostProcessingDockWidget",
                               "ClearSelectivePainter", "ClearColorModule", "ClearStencilPainter"};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "preview " << c.preview << ", real time " << c.realtime);
        RuntimeOptions::Instance().m_bPreviewMode = c.preview;
        ShowResult(c.preview);
        m_Host.m_bRealtimeChecked = c.realtime;
        m_Host.Clear();

        m_pDock->copyToOriginalClicked();

        EXPECT_FALSE(m_bPreviewDuringMerge);
        EXPECT_FALSE(m_bRealtimeDuringMerge);
        EXPECT_EQ(RuntimeOptions::Instance().m_bPreviewMode, c.preview);
        EXPECT_EQ(m_Host.m_bRealtimeChecked, c.realtime);
        EXPECT_EQ(ImagesOf(*m_pNormal).image, m_FullResult) << "copied at full size";
        EXPECT_EQ(m_Host.Names(), QStringList({"setUndo", "StoreViewState", "WaitForPresetPreviews"}) + c.before +
                                      reset + QStringList({"CalcHDRWithProgress"}) + c.after +
                                      QStringList({"RestoreViewState", "ResetPresetPreviewStates(true)"}));
    }
}

TEST_F(CopyToOriginal, NothingIsCopiedWithoutAResultOfTheFullSize)
{
    const struct
    {
        const char *why;
        std::function<void()> arrange;
        bool logged;
    } cases[] = {
        {"no result", [this] { m_Host.m_iResultWidth = 0; }, false},
        {"no series", [] { g_pCurrentExposureSeries = nullptr; }, false},
        // Without an image view preview mode stays on and the result keeps
        // the preview's size: written over the full-size images it would
        // scramble them.
        {"a result of the preview's size",
         [this] {
             RuntimeOptions::Instance().m_bPreviewMode = true;
             ShowResult(true);
             m_Host.m_bHasImageView = false;
             m_Host.m_OnTogglePreview = nullptr;
         },
         true},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        NewSeries();
        RuntimeOptions::Instance().m_bPreviewMode = false;
        ShowResult(false);
        m_Host.m_bHasImageView = true;
        m_Host.m_OnTogglePreview = [this] { TogglePreview(); };
        c.arrange();
        const std::vector<SImages> before = AllImages();
        m_Host.Clear();
        ::testing::internal::CaptureStdout();
        m_pDock->copyToOriginalClicked();
        const std::string log = ::testing::internal::GetCapturedStdout();

        EXPECT_EQ(AllImages(), before);
        EXPECT_TRUE(m_Runner.calls.empty()) << "synthetic exposures are left as they are";
        EXPECT_TRUE(m_pSynthetic->m_bActive);
        EXPECT_EQ(log.find("not copied") != std::string::npos, c.logged) << log;
        const QStringList names = m_Host.Names();
        ASSERT_FALSE(names.isEmpty());
        EXPECT_EQ(names.first(), QStringLiteral("setUndo"));
        EXPECT_TRUE(names.contains("ClearSelectivePainter")) << "every effect is reset all the same";
        EXPECT_TRUE(names.contains("CalcHDRWithProgress"));
    }
}

} // namespace CopyToOriginal_test
