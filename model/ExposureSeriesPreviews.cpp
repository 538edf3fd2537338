// The previews of the series: the preview budget fitted to the image view
// and the previews rebuilt from the full-size images when their size changes.
#include "model/ExposureSeries.h"

#include "engine/hdr/MP_MTB.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "gui/toolkit/MainWindowServices.h"
#include "model/AlignmentThread.h"
#include "model/Exposure.h"
#include "model/SeriesGuiThread.h"
#include "model/SeriesPreviewRebuild.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kPreviewPoolTasks = 64;
// A view this small (or none) says nothing about the room for the preview.
constexpr int kSmallestView = 150;
// The preview stays this many pixels inside the view on each axis.
constexpr int kViewMargin = 10;
constexpr float kShrink = 0.999f;
// Budget limits in megapixels: below, previews get too coarse to judge;
// above, a preview costs as much as the image.
constexpr float kLeastBudget = 0.3f;
constexpr float kMostBudget = 8.3f;

bool PreviewDiagnostics() { return MP_UI_GetDebugLevel() != 0; }

// The preview budget in megapixels for a w x h image in a vw x vh view under
// preview size mode `mode` (1 or 2: the preview at full or half the view).
float ViewBudget(unsigned width, unsigned height, int vw, int vh, int mode, int &fitWidth, int &fitHeight)
{
    float fw = (float)width, fh = (float)height;
    do {
        fw *= kShrink;
        fh *= kShrink;
    } while ((int)fw >= vw - kViewMargin || (int)fh >= vh - kViewMargin);
    fitWidth = (int)fw;
    fitHeight = (int)fh;
    const double pixels = double((int)(fh / (float)mode)) * double((int)(fw / (float)mode));
    return std::clamp((float)(pixels / 1000000.0), kLeastBudget, kMostBudget);
}
} // namespace

void CExposureSeries::RebuildPreviews()
{
    // 1. Previews are made from the full-size images.
    for (const CExposure *exposure : m_vExposures)
        if (!exposure->m_pImage)
            return;
    if (ExposurePixelCount(m_iWidth, m_iHeight) == 0)
        return;
    // 2.
    const unsigned pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    const float scale = MP_UI_GetPreviewScale();
    QSize view;
    SeriesRunOnGuiThread([&view] { view = MainWindowServices::Get().imageViewSize(); });
    // 3.
    const int mode = MP_UI_GetPreviewSizeMode();
    if (mode >= 1 && view.width() > kSmallestView && view.height() > kSmallestView) {
        int fitWidth = 0, fitHeight = 0;
        MP_UI_SetPreviewMegapixels(ViewBudget(m_iWidth, m_iHeight, view.width(), view.height(), mode, fitWidth,
                                              fitHeight));
        if (PreviewDiagnostics())
            std::printf("%d,%d -> %d,%d\r\n", view.width(), view.height(), fitWidth, fitHeight);
    }
    // 4.
    float nw = 0.0f, nh = 0.0f;
    MP_FitToMegapixels((float)m_iWidth, (float)m_iHeight, MP_UI_GetPreviewMegapixels(), &nw, &nh);
    MP_UI_SetPreviewScale(scale);
    // 5.
    if ((unsigned)nw == pw && (unsigned)nh == ph)
        return;
    // 6.
    if (PreviewDiagnostics()) {
        std::printf("_____________________________________________________________\r\n");
        std::printf("Previews neu erzeugen: %d,%d -> %d,%d\r\n", (int)pw, (int)ph, (int)nw, (int)nh);
        std::printf("Using up to %d threads at 32BIT\r\n",
                    MP_EstimateMaxThreadBuffers((int)m_iWidth, (int)m_iHeight, 0));
    }
    const double start = MP_TimerTicks();
    ReallocatePreviews();
    // 7. and 8. Synthetic exposures are re-made at full size from the master
    // first.
    RemakeSyntheticsAndPreviews(*this, m_pMaster);
    if (PreviewDiagnostics())
        std::printf("%11.4f ms build Preview exposure\r\n", MP_TimerElapsedMs(start));
}

void RemakeSyntheticsAndPreviews(CExposureSeries &series, const CExposure *master)
{
    CAlignmentThreadPool pool;
    pool.Init(kPreviewPoolTasks);
    for (size_t i = 0; i < series.m_vExposures.size(); ++i) {
        CExposure *exposure = series.m_vExposures[i];
        if (exposure->m_bSynthetic && exposure->m_pImage && master && master->m_pImage) {
            MP_Params params{};
            params.p[0][0] = 0.5f; // the master's own exposure
            params.p[1][0] = exposure->m_fExposureValue;
            series.KernelRunner().RunKernel("MP_calcPixelReExposePicture", (int)series.m_iWidth,
                                            (int)series.m_iHeight, master->m_pImage, exposure->m_pImage, 6, 6,
                                            &params, -1, 0.0f, 0.0f, true, true);
        }
        CAlignmentThread *task = pool.AddThread(kTaskRebuildPreviews);
        task->m_pExposure = exposure;
        task->m_iIndex = (int)i;
    }
    pool.RunAll();
}

void CExposureSeries::ReallocatePreviews()
{
    MP_UI_FreeScratchBuffer();
    for (CExposure *exposure : m_vExposures)
        exposure->ResizePreviewBuffers();
    float nw = 0.0f, nh = 0.0f;
    MP_FitToMegapixels((float)m_iWidth, (float)m_iHeight, MP_UI_GetPreviewMegapixels(), &nw, &nh);
    m_iPreviewWidth = (unsigned)nw;
    m_iPreviewHeight = (unsigned)nh;
    if (m_pPreviewImage) {
        delete[] m_pPreviewImage;
        m_pPreviewImage = AllocateExposureArray<uint16_t>(ExposurePixelCount(m_iPreviewWidth, m_iPreviewHeight) * 3);
    }
}
