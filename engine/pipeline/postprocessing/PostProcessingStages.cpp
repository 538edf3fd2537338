/*
 * Helpers that stages share: they prepare a parameter record, print diagnostic lines and wrap a
 * stage in a protection mask. The mask comes from a replaceable function, reached through
 * CalcSeriesMaskByKind when a CStageProtection is constructed. The stage then changes the buffer,
 * and Finish blends with the optimizer buffers and releases them.
 */
#include "engine/pipeline/postprocessing/PostProcessingStages.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"

#include <cstdio>
#include <cstring>
#include <utility>

void MP_InitStageParams(MP_Params &params, const SPostProcessingEngineValues &engine, float previewScaling)
{
    // Zeroing everything first means parameter rows a stage leaves unset reach the kernel as 0.
    std::memset(&params, 0, sizeof(params));
    params.loopstep = engine.iDetailMode;
    params.lumr = engine.fLumRed;
    params.lumg = engine.fLumGreen;
    params.lumb = engine.fLumBlue;
    params.previewscalingfactor = previewScaling;
    params.kernel_exponent = engine.fKernelExponent;
}

void MP_ClearParameterRows(MP_Params &params) { std::memset(params.p, 0, sizeof(params.p)); }

void MP_SetCurveRow(float *row, float y0, float y1, float y2, float y3, float y4, float y5)
{
    const float y[6] = {y0, y1, y2, y3, y4, y5};
    for (int i = 0; i < 6; ++i) {
        // Point i fills the pair at 2i, so i = 3 puts x = 0.6 in row[6] and y3 in row[7]; the row
        // needs room for 12 floats.
        row[2 * i] = static_cast<float>(i) * 0.2f;
        row[2 * i + 1] = y[i];
    }
}

void MP_SetLayerRow(float *row, float method, float opacityPercent)
{
    row[0] = method;
    row[1] = opacityPercent;
}

void MP_LogStageLine(const char *text)
{
    std::fputs(text, stdout);
    std::fputs("\r\n", stdout);
}

void MP_LogStageTime(const char *what, double ms)
{
    char line[160];
    // Bounded by the buffer: a long name is cut at 159 characters instead of overrunning it.
    std::snprintf(line, sizeof(line), "%11.4f ms %s", ms, what);
    MP_LogStageLine(line);
}

CStageProtection::CStageProtection(const CPostProcessing &record, uint16_t *buffer, int width, int height,
                                   int fullWidth, int fullHeight, int kind)
    : m_pBuffer(buffer), m_iWidth(width), m_iHeight(height), m_iKind(kind)
{
    // Without a series, or with a kind below 1, m_bMaskBuilt stays false and Finish skips the
    // blend.
    if (record.m_pExposureSeries && kind >= 1)
        m_bMaskBuilt = CPostProcessing::CalcSeriesMaskByKind(*record.m_pExposureSeries, buffer, width, height,
                                                             fullWidth, fullHeight, kind);
}

// No destructor does this, so the stage's owner must call it once the stage has written its
// pixels.
void CStageProtection::Finish()
{
    // The cast makes the product 64-bit. The blend runs only if the optimizer buffers hold at
    // least as many pixels as the image.
    const long long held = (long long)MP_UI_GetOptimizerBufferWidth() * MP_UI_GetOptimizerBufferHeight();
    if (m_iKind > 0 && m_bMaskBuilt && held >= (long long)m_iWidth * m_iHeight)
        MP_MT_BlendByMask16(m_iWidth, m_iHeight, MP_UI_GetOptimizerImageBuffer(), m_pBuffer,
                            MP_UI_GetOptimizerMaskBuffer());
    // Runs whether or not a blend took place, so a skipped mask leaves no buffers behind.
    MP_UI_FreeOptimizerBuffers(0);
}

namespace
{
CPostProcessing::MaskByKindFunction g_maskByKind;
} // namespace

void CPostProcessing::SetMaskByKindFunction(MaskByKindFunction function) { g_maskByKind = std::move(function); }

bool CPostProcessing::CalcSeriesMaskByKind(CExposureSeries &series, uint16_t *image, int width, int height,
                                           int fullWidth, int fullHeight, int kind)
{
    // Calling an empty std::function would throw, so with none registered this reports that no
    // mask was built.
    return g_maskByKind && g_maskByKind(series, image, width, height, fullWidth, fullHeight, kind);
}
