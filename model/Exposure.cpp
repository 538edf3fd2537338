// An exposure's buffers, source, preparation, re-exposure and synthetic
// copies.
#include "model/Exposure.h"
#include "model/ImageLoader.h"

#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/image/MP_ImageStats.h"

#include <FreeImage.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace
{
IKernelRunner &programKernelRunner()
{
    static COpenCLKernelRunner runner;
    return runner;
}
} // namespace

QString ExposureFileName(const QString &path)
{
    // Paths may come with either separator (projects written elsewhere,
    // hand-over files), so both are tried and the shorter tail wins.
    const QString afterBackslash = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    const QString afterSlash = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return afterBackslash.size() < afterSlash.size() ? afterBackslash : afterSlash;
}

CExposure::CExposure() : m_pKernelRunner(&programKernelRunner())
{
}

CExposure::~CExposure()
{
    ReleaseLuminanceMaps();
    delete[] m_pWeightMap;
    delete[] m_pPreviewWeightMap;
}

void CExposure::SetKernelRunner(IKernelRunner *runner)
{
    m_pKernelRunner = runner ? runner : &programKernelRunner();
}

void CExposure::Report(const QString &fileName, int step, const char *text, int severity)
{
    ProgressMessageText(step, fileName + QStringLiteral(": ") + QCoreApplication::translate("IExposure", text),
                        severity);
}

void CExposure::ReleaseLuminanceMaps()
{
    delete[] m_pLuminance;
    m_pLuminance = nullptr;
    delete[] m_pPreviewLuminance;
    m_pPreviewLuminance = nullptr;
}

bool CExposure::Allocate()
{
    const uint64_t pixels = ExposurePixelCount(m_iWidth, m_iHeight);
    const uint64_t previewPixels = ExposurePixelCount(m_iPreviewWidth, m_iPreviewHeight);
    ReleaseLuminanceMaps();
    // 1.
    m_pLuminance = AllocateExposureArray<uint16_t>(pixels);
    // 2. Kept from an earlier preparation: it holds the user's painted weights.
    if (m_pLuminance && !m_pWeightMap)
        m_pWeightMap = AllocateExposureArray<int16_t>(pixels);
    // 3.
    if (m_pLuminance && m_pWeightMap)
        m_pPreviewLuminance = AllocateExposureArray<uint16_t>(previewPixels);
    // 4.
    if (m_pPreviewLuminance && !m_pPreviewWeightMap)
        m_pPreviewWeightMap = AllocateExposureArray<int16_t>(previewPixels);
    if (!m_pLuminance || !m_pWeightMap || !m_pPreviewLuminance || !m_pPreviewWeightMap) {
        ReportOutOfMemory();
        return false;
    }
    // 5.
    return IExposure::Allocate();
}

void CExposure::ClearMasks()
{
    if (m_bMasksCleared)
        return;
    // Only the first allocation zeroes the weights; later ones keep what
    // brushes and de-ghosting wrote. The memory is fresh then: cleared on the
    // band pool, whose threads take its page faults side by side.
    if (m_pWeightMap)
        MP_MT_ClearBytes(m_pWeightMap, (size_t)ExposurePixelCount(m_iWidth, m_iHeight) * sizeof(int16_t));
    if (m_pPreviewWeightMap)
        MP_MT_ClearBytes(m_pPreviewWeightMap,
                         (size_t)ExposurePixelCount(m_iPreviewWidth, m_iPreviewHeight) * sizeof(int16_t));
    m_bMasksCleared = true;
}

bool CExposure::SetSource(const QString &path, FIBITMAP *bitmap)
{
    if (!bitmap) {
        // A file that went away or was never readable is named with its
        // reason; one that is there and still gave no picture is damaged.
        const QString problem = ImageFileAccessProblem(path);
        if (!problem.isEmpty())
            ProgressMessageText(1, ExposureFileName(path) + QStringLiteral(": ") + problem, 2);
        else
            Report(ExposureFileName(path), 1, QT_TRANSLATE_NOOP("IExposure", "Datei konnte nicht geladen werden."),
                   2);
        return false;
    }
    TakeSource(path, bitmap, MP_UI_GetPreviewMegapixels());
    return true;
}

void CExposure::TakeSource(const QString &path, FIBITMAP *bitmap, float previewMegapixels)
{
    m_strFilePath = path;
    m_strFileName = ExposureFileName(path);
    m_iWidth = FreeImage_GetWidth(bitmap);
    m_iHeight = FreeImage_GetHeight(bitmap);
    float previewWidth = 0.0f, previewHeight = 0.0f;
    MP_FitToMegapixels((float)m_iWidth, (float)m_iHeight, previewMegapixels, &previewWidth, &previewHeight);
    m_iPreviewWidth = (unsigned)previewWidth;
    m_iPreviewHeight = (unsigned)previewHeight;
}

bool CExposure::Prepare(FIBITMAP *bitmap, float previewLuminance)
{
    // 1.
    const double start = MP_TimerTicks();
    // 2.
    if (!Allocate()) {
        if (bitmap)
            FreeImage_Unload(bitmap);
        return false;
    }
    // 3.
    if (!PreProcess(bitmap, previewLuminance))
        return false;
    // 4.
    m_fAvgLuminance = MP_UI_GetAverageLuminance((float)m_iWidth, (float)m_iHeight, m_pImage);
    // 5.
    std::printf("%11.4f ms - Prepare Exposure \r\n", MP_TimerElapsedMs(start));
    return true;
}

void CExposure::RunKernel(const char *kernel, uint16_t *image, unsigned width, unsigned height, MP_Params &params)
{
    // A freed full-size image (preview mode) has nothing to work on.
    if (!image)
        return;
    m_pKernelRunner->RunKernel(kernel, (int)width, (int)height, image, image, 6, 6, &params, -1, 0.0f, 0.0f, true,
                               true);
}

float CExposure::ReExpose(float value)
{
    // 1. Each run gets its own record: a kernel may change the one it gets.
    MP_Params params{};
    params.p[0][0] = m_fExposureValue;
    params.p[1][0] = value;
    MP_Params fullSize = params;
    // 2.
    RunKernel("MP_calcPixelReExposePicture", m_pPreviewImage, m_iPreviewWidth, m_iPreviewHeight, params);
    RunKernel("MP_calcPixelReExposePicture", m_pImage, m_iWidth, m_iHeight, fullSize);
    // 3.
    m_fExposureValue = value;
    m_fAvgLuminance = MP_UI_GetAverageLuminance((float)m_iWidth, (float)m_iHeight, m_pImage);
    return m_fAvgLuminance;
}

bool CExposure::CreateSynthetic(const CExposure *master, float value)
{
    // 1.
    if (!master) {
        if (m_strFilePath.isEmpty())
            return false;
        m_bSynthetic = false;
        return ReloadFromFile();
    }
    // 2.
    if (!m_pImage) {
        m_iWidth = master->m_iWidth;
        m_iHeight = master->m_iHeight;
        m_iPreviewWidth = master->m_iPreviewWidth;
        m_iPreviewHeight = master->m_iPreviewHeight;
        if (!Allocate())
            return false;
    }
    // The kernel reads the master's buffer with this exposure's size.
    if (m_iWidth != master->m_iWidth || m_iHeight != master->m_iHeight ||
        m_iPreviewWidth != master->m_iPreviewWidth || m_iPreviewHeight != master->m_iPreviewHeight)
        return false;
    // 3.
    const bool previewMode = RuntimeOptions::Instance().m_bPreviewMode;
    m_bSynthetic = true;
    m_fExposureValue = value < 0.0f ? 0.5f : value;
    m_bSyntheticPreviewMode = previewMode;
    // 4.
    MP_Params params{};
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.p[0][0] = 0.5f;
    params.p[1][0] = m_fExposureValue;
    // 5. Only the current mode's image: the other one is made when the
    // series finds the mode changed.
    uint16_t *source = previewMode ? master->m_pPreviewImage : master->m_pImage;
    uint16_t *destination = previewMode ? m_pPreviewImage : m_pImage;
    const unsigned width = previewMode ? m_iPreviewWidth : m_iWidth;
    const unsigned height = previewMode ? m_iPreviewHeight : m_iHeight;
    if (!source || !destination)
        return false;
    m_pKernelRunner->RunKernel("MP_calcPixelReExposePicture", (int)width, (int)height, source, destination, 6, 6,
                               &params, -1, 0.0f, 0.0f, true, true);
    // 6.
    m_fAvgLuminance = MP_UI_GetAverageLuminance((float)width, (float)height, destination);
    return true;
}
