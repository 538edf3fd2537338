// The merge of the series: the series image of each size is a copy of the
// source exposure's image (normally the active master), and the preview is
// sharpened lightly. Before it, the global weights follow the exposure
// dock's preset; around it, the main window hears of the new result.
#include "model/ExposureSeries.h"

#include "app/options/RuntimeOptions.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/kernelkit/MP_ToneTables.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ProgressService.h"
#include "model/Exposure.h"
#include "model/SeriesGuiThread.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

namespace
{
constexpr int kMergeStep = 3;
// The light sharpening of the preview: strength 0.4 at every brightness
// (six curve points at y = 1), the kernel's third row at 0 and 100.
constexpr float kSharpenStrength = 0.4f;
constexpr float kMergeFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
constexpr float kSharpenRow2Slot1 = 100.0f;
// The weight presets measure similarity on median threshold bitmaps of
// four levels.
constexpr int kWeightMTBSize = 4;

// Tick count of the previous merge pass of any series, for the diagnostics.
std::atomic<double> g_previousPassTicks{0.0};

bool MergeDiagnostics() { return MP_UI_GetDebugLevel() != 0; }

void LogRule()
{
    std::printf("_____________________________________________________________\r\n");
}

QString MergeText(const char *text) { return QCoreApplication::translate("CExposureSeries", text); }

// Panorama mode and processing flag for the merge's duration: the caller's
// panorama mode comes back however the merge is left.
class CMergeEngineScope
{
public:
    CMergeEngineScope() : m_iPanorama(MP_UI_GetPanoramaMode())
    {
        if (MP_UI_GetDeGhostPanorama() == 1)
            MP_UI_SetPanoramaMode(1);
        MP_UI_SetProcessing(1);
    }
    ~CMergeEngineScope()
    {
        MP_UI_SetPanoramaMode(m_iPanorama);
        MP_UI_SetProcessing(0);
    }
    CMergeEngineScope(const CMergeEngineScope &) = delete;
    CMergeEngineScope &operator=(const CMergeEngineScope &) = delete;

private:
    int m_iPanorama;
};

// The active master; else the last active exposure darker than the middle;
// else the middle one of the active exposures. Null without an active one.
CExposure *MergeSource(const std::vector<CExposure *> &list)
{
    std::vector<CExposure *> active;
    for (CExposure *exposure : list)
        if (exposure->m_bActive)
            active.push_back(exposure);
    if (active.empty())
        return nullptr;
    for (CExposure *exposure : active)
        if (exposure->m_bMaster)
            return exposure;
    CExposure *darker = nullptr;
    for (CExposure *exposure : active)
        if (exposure->m_fAvgLuminance < 0.5f)
            darker = exposure;
    return darker ? darker : active[active.size() / 2];
}

MP_Params SharpenRecord(float scale)
{
    MP_Params params{};
    params.loopstep = MP_UI_GetDetailMode();
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor = scale;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.p[0][0] = kSharpenStrength;
    std::copy(std::begin(kMergeFlatCurve), std::end(kMergeFlatCurve), params.p[1]);
    params.p[2][0] = 0.0f;
    params.p[2][1] = kSharpenRow2Slot1;
    return params;
}

// The series' image of the pass size, allocated when missing. Both are
// allocated together when neither exists; a lone missing one (the
// full-size image given back in preview mode, a preview whose
// reallocation failed) is allocated by itself, so the other keeps its
// content. The program cannot go on without it.
uint16_t *Destination(CExposureSeries &series, bool preview)
{
    if (!series.m_pImage && !series.m_pPreviewImage && !series.Allocate())
        SeriesExitOutOfMemory();
    uint16_t *&image = preview ? series.m_pPreviewImage : series.m_pImage;
    if (!image) {
        image = AllocateExposureArray<uint16_t>(
            preview ? ExposurePixelCount(series.m_iPreviewWidth, series.m_iPreviewHeight) * 3
                    : ExposurePixelCount(series.m_iWidth, series.m_iHeight) * 3);
        if (!image)
            SeriesExitOutOfMemory();
    }
    return image;
}

// One pass of the merge at the preview or the full size; false when there
// is no source image of that size.
bool MergePass(CExposureSeries &series, bool preview, bool last, double start)
{
    const int width = (int)(preview ? series.m_iPreviewWidth : series.m_iWidth);
    const int height = (int)(preview ? series.m_iPreviewHeight : series.m_iHeight);
    // 1.
    if (last)
        ProgressSendMessage(kMergeStep, MergeText(QT_TRANSLATE_NOOP("CExposureSeries", "Berechne HDR-Bild")), 0, 0.0f);
    // 2.
    const double now = MP_TimerTicks();
    if (MergeDiagnostics()) {
        LogRule();
        std::printf("%11.4f ms Time since last HDR - MP_buffer_size: %zu\r\n",
                    MP_TimerElapsedMs(g_previousPassTicks.load()), MP_UI_GetScratchBufferSize());
    }
    g_previousPassTicks.store(now);
    // 3. Copies made for the other size are made again for this one; without
    // a master a synthetic exposure would be read back from its file.
    if (series.m_pMaster)
        for (CExposure *exposure : series.m_vExposures)
            if (exposure->m_bSynthetic && exposure->m_bSyntheticPreviewMode != preview)
                exposure->CreateSynthetic(series.m_pMaster, exposure->m_fExposureValue);
    // 4. A source of another size would be read past its end.
    const CExposure *source = MergeSource(series.m_vExposures);
    const uint16_t *sourceImage = nullptr;
    if (source) {
        const bool sameSize = preview ? source->m_iPreviewWidth == series.m_iPreviewWidth &&
                                            source->m_iPreviewHeight == series.m_iPreviewHeight
                                      : source->m_iWidth == series.m_iWidth && source->m_iHeight == series.m_iHeight;
        if (sameSize && width > 0 && height > 0)
            sourceImage = preview ? source->m_pPreviewImage : source->m_pImage;
    }
    if (!sourceImage)
        return false;
    // 5. and 6.
    uint16_t *destination = Destination(series, preview);
    // 7.
    series.CreateLuminanceRGBFromMaster();
    // 8.
    const float scale = preview ? MP_UI_GetPreviewScale() : 1.0f;
    if (MergeDiagnostics())
        std::printf("Resolution (%d,%d) - Megapixel: %g - Preview scaling: %g\r\n", width, height,
                    double(width) * height / 1000000.0, scale);
    // 9.
    if (last) {
        ProgressSendMessage(kMergeStep, MergeText(QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Gewichtungsmaps")), 0, 0.01f);
        ProgressSendMessage(kMergeStep, MergeText(QT_TRANSLATE_NOOP("CExposureSeries", "Fusioniere Belichtungsreihe")), 0, 0.7f);
    }
    // 10.
    MP_UI_FreeScratchBuffer();
    const double copyStart = MP_TimerTicks();
    MP_MT_CopyRGB16(sourceImage, destination, width, height);
    if (MergeDiagnostics())
        std::printf("%11.4f ms copy image to HDR\r\n", MP_TimerElapsedMs(copyStart));
    // 11.
    if (preview) {
        MP_Params params = SharpenRecord(scale);
        series.KernelRunner().RunKernel("MP_calcPixelSharpen", width, height, destination, destination, 6, 6, &params,
                                        -1, 0.0f, 0.0f, true, true);
    }
    // 12.
    if (MergeDiagnostics()) {
        const double ms = MP_TimerElapsedMs(start);
        std::printf("%11.4f ms HDR calculation time - MP_buffer_size: %zu (%5.2f Megapixel/s)\r\n", ms,
                    MP_UI_GetScratchBufferSize(), ms > 0.0 ? double(width) * height / ms / 1000.0 : 0.0);
    }
    // 13.
    if (last)
        ProgressSendMessage(kMergeStep, MergeText(QT_TRANSLATE_NOOP("CExposureSeries", "HDR-Berechnung abgeschlossen")), 0, 1.0f);
    return true;
}
} // namespace

bool CExposureSeries::CalcHDR(bool force)
{
    // 1. Without force, a series whose inputs match the snapshot keeps its
    // image; the snapshot is used up either way.
    if (!force && !HasHDRInputChanged(this, true))
        return false;
    ++m_iCalcHDRRuns;
    // 2.
    const CMergeEngineScope engineScope;
    // 3.
    int preset = -1;
    SeriesRunOnGuiThread([&preset] { preset = MainWindowServices::Get().weightPresetIndex(); });
    if (preset >= 0)
        CalcGlobalHDRWeights(preset);
    // 4.
    MP_UI_SetHDRMergeLevel(0.0f);
    MP_UI_SetHDRMergeOption(0);
    // 5.
    SeriesPostToGuiThread([] { MainWindowServices::Get().SeriesResultChanged(); });
    // 6.
    const double start = MP_TimerTicks();
    ProgressRegisterStep(kMergeStep, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    // 7.
    RebuildPreviews();
    SeriesPostToGuiThread([] { MainWindowServices::Get().FitPreviewOnce(); });
    // A table the engine refused (the calculation started inside a progress
    // report of the operation running on this thread) would merge with
    // another slider's table: the series keeps its image, as its refused
    // merge kernels would.
    if (!MP_calcContrastTable(m_RAWSettings.m_pDeGhostBlendSlider))
        return false;
    // 8. The preview mode is set for each pass, so that it ends as it was.
    std::atomic<bool> &previewMode = RuntimeOptions::Instance().m_bPreviewMode;
    bool computed = false;
    if (previewMode) {
        computed = MergePass(*this, true, true, start);
    } else {
        previewMode = true;
        computed = MergePass(*this, true, false, start);
        previewMode = false;
        computed = MergePass(*this, false, true, start) && computed;
    }
    // 9.
    SeriesPostToGuiThread([] { MainWindowServices::Get().RefreshCompareDock(); });
    // 10.
    return computed;
}

void CExposureSeries::CalcGlobalHDRWeights(int index)
{
    // 1.
    const double start = MP_TimerTicks();
    const int mtbSize = MP_UI_GetAlignMTBSize();
    if (mtbSize != kWeightMTBSize)
        MP_UI_SetAlignMTBSize(kWeightMTBSize);
    // 2.
    const int pw = (int)m_iPreviewWidth, ph = (int)m_iPreviewHeight;
    auto previewLuminance = [pw, ph](const CExposure *exposure) {
        return MP_MT_GetAverageLuminance((float)pw, (float)ph, exposure->m_pPreviewImage);
    };
    switch (index) {
    case 1:
        for (CExposure *exposure : m_vExposures)
            exposure->m_fGlobalWeight = 0.5f;
        break;
    case 2:
        for (CExposure *exposure : m_vExposures)
            if (exposure->m_pPreviewImage)
                exposure->m_fGlobalWeight =
                    std::clamp(1.0f - std::sqrt(std::fabs(0.4f - previewLuminance(exposure))), 0.0f, 1.0f);
        break;
    case 3:
    case 4: {
        LogRule();
        std::printf("Global HDR Weights\r\n");
        const size_t bytes = (size_t)ExposurePixelCount(m_iPreviewWidth, m_iPreviewHeight);
        const std::unique_ptr<uint8_t[]> reference(AllocateExposureArray<uint8_t>(bytes));
        const std::unique_ptr<uint8_t[]> own(AllocateExposureArray<uint8_t>(bytes));
        const std::unique_ptr<uint8_t[]> work(AllocateExposureArray<uint8_t>(bytes));
        if (!reference || !own || !work)
            break;
        // The median threshold bitmap of a preview, smoothed.
        auto bitmap = [&](const CExposure *exposure, uint8_t *map) {
            MP_CreateMTB(-1, exposure->m_pPreviewImage, map, pw, ph, nullptr, nullptr, nullptr);
            MP_ReduceMTB(-1, 2, pw, ph, map, work.get());
        };
        // Without a master (or its preview) there is nothing to be similar
        // to: every similarity is 0.
        const uint8_t *referenceMap = nullptr;
        for (const CExposure *exposure : m_vExposures)
            if (exposure->m_bMaster && exposure->m_pPreviewImage) {
                bitmap(exposure, reference.get());
                referenceMap = reference.get();
            }
        for (CExposure *exposure : m_vExposures) {
            if (exposure->m_bSynthetic || exposure->m_bMaster) {
                exposure->m_fGlobalWeight = 1.0f;
                continue;
            }
            float s = 0.0f;
            if (exposure->m_pPreviewImage) {
                bitmap(exposure, own.get());
                s = MP_CountMTBAgreement(referenceMap, own.get(), pw, ph);
            }
            float weight = s * s;
            if (index == 4 && exposure->m_pPreviewImage)
                weight *= std::pow(2.0f * std::fabs(0.5f - previewLuminance(exposure)), 0.25f) * 0.5f + 0.5f;
            exposure->m_fGlobalWeight = weight;
        }
        break;
    }
    default: // 0, "custom": the user's weights stay
        break;
    }
    // 3.
    if (mtbSize != kWeightMTBSize)
        MP_UI_SetAlignMTBSize(mtbSize);
    if (MergeDiagnostics())
        std::printf("%11.4f ms - CalcGlobalHDRWeights, Index %d \r\n", MP_TimerElapsedMs(start), index);
}
