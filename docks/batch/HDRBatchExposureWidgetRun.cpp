// A series box's development in a batch run: the box's files loaded at full
// size into a batch series of the run's thread, merged with the snapshot's
// operator, then developed with the snapshot's preset stack or merged into
// a 32-bit float bitmap.
#include "docks/batch/HDRBatchExposureWidget.h"

#include "app/options/RuntimeOptions.h"
#include "docks/batch/BatchRunPlan.h"
#include "engine/hdr/MP_ExposureStack.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Progress.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <FreeImage.h>

#include <algorithm>

namespace
{
constexpr int kBatchStep = 11;
// The float merge reports under the merge's step code.
constexpr int kMergeStep = 4;

// The run works at full size for the time of a box; the flag alone is
// switched, without the image view's button or any other GUI effect.
class CFullSizeScope
{
public:
    CFullSizeScope() { RuntimeOptions::Instance().m_bPreviewMode = false; }
    ~CFullSizeScope() { RuntimeOptions::Instance().m_bPreviewMode = true; }
};

// Steps 2. to 5. of both developments: a new batch series with the
// snapshot's RAW settings and merge operator, loaded from the box's files.
// False (after the notice) when it holds no exposure.
bool LoadBoxSeries(const BatchRunPlan &plan, const SBatchRunBox &box, std::unique_ptr<CExposureSeries> &series)
{
    series = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
    series->SetRAWLoadSettings(plan.raw);
    HDRBatchExposureWidget::SetMergeSettings(*series, plan.merge);
    const QString preparing = HDRBatchExposureWidget::tr("Bildvorbereitung");
    ProgressMessageText(kBatchStep, preparing + QStringLiteral(": ") + box.strTitle, 0);
    VecSExp files = box.files;
    series->LoadSeries(files);
    if (series->ExposureCount() > 0)
        return true;
    ProgressMessageText(kBatchStep, HDRBatchExposureWidget::tr("Belichtungsreihe konnte nicht geladen werden."), 1);
    return false;
}
} // namespace

const uint16_t *HDRBatchExposureWidget::CreateResult(const BatchRunPlan &plan, const SBatchRunBox &box,
                                                     std::unique_ptr<CExposureSeries> &series)
{
    // 1. and 8.
    const CFullSizeScope fullSize;
    // 2. to 6.
    if (!LoadBoxSeries(plan, box, series))
        return nullptr;
    // 7.
    ProgressMessageText(kBatchStep, tr("Post Processing") + QStringLiteral(": ") + box.strTitle, 0);
    if (!ApplyPostProcessing(*series, plan))
        return nullptr;
    // A slot of another size holds no result of this series.
    if (GetPostProcessingImageSize() != QSize(int(series->m_iWidth), int(series->m_iHeight)))
        return nullptr;
    return GetPostProcessingImage();
}

FIBITMAP *HDRBatchExposureWidget::CreateHDR32Result(const BatchRunPlan &plan, const SBatchRunBox &box,
                                                    std::unique_ptr<CExposureSeries> &series)
{
    // 1. and 10.
    const CFullSizeScope fullSize;
    // 2. to 6.
    if (!LoadBoxSeries(plan, box, series))
        return nullptr;
    // 7.
    const int width = int(series->m_iWidth);
    const int height = int(series->m_iHeight);
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, width, height);
    if (!bitmap)
        return nullptr;
    // 8. The stack holds one exposure: the first active one.
    MP_ExposureStack stack{};
    stack.width = width;
    stack.height = height;
    for (int k = 0; k < series->ExposureCount(); ++k)
    {
        if (!series->m_vExposures[size_t(k)]->m_bActive)
            continue;
        stack.slot_image[0] = series->GetExposureImage(k);
        stack.slot_luminance[0] = series->GetExposureLuminance(k);
        stack.slot_weights[0] = series->GetExposureWeightMap(k);
        break;
    }
    stack.bitmap = bitmap;
    // 9.
    if (stack.MergeToFloatBitmap(0, height, kMergeStep) != MP_SUCCESS)
    {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    return bitmap;
}

bool HDRBatchExposureWidget::ApplyPostProcessing(CExposureSeries &series, const BatchRunPlan &plan)
{
    // 1. The snapshot's stack, bound to this series only for this run.
    CPostProcessing stack = plan.stack;
    // 5. Loading the series may have measured new luminance weights.
    SPostProcessingSettings settings = plan.postProcessing;
    settings.luminance.bAdaptive = false;
    MP_UI_GetLuminanceWeights(&settings.luminance.fRed, &settings.luminance.fGreen, &settings.luminance.fBlue);
    // 2. to 4. Always full size here.
    return Develop(stack, series, series.m_pImage, QSize(int(series.m_iWidth), int(series.m_iHeight)), false,
                   settings);
}

void HDRBatchExposureWidget::SetMergeSettings(CExposureSeries &series, const HDRMergeSettings &merge)
{
    series.m_strHDRKernel = merge.strKernel;
    std::copy(&merge.fParameters[0][0], &merge.fParameters[0][0] + kHDRParameterSets * kHDRParameterValues,
              &series.m_fParameters[0][0]);
}

bool HDRBatchExposureWidget::Develop(CPostProcessing &stack, CExposureSeries &series, const uint16_t *image,
                                     QSize size, bool preview, const SPostProcessingSettings &settings)
{
    // The engine's kernels, for the previews and the run alike.
    static COpenCLKernelRunner runner;
    stack.SetBatchExposureSeries(&series);
    if (!SetPostProcessingImage(image, size, size, preview))
        return false;
    SPostProcessingResult result;
    stack.Process(settings, runner, int(series.m_iWidth), int(series.m_iHeight), preview, result);
    return true;
}
