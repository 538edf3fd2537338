// The operator loop: steps 1 to 13 for each active operator, and the kernel
// choice of its main step. Progress of a full-size run is step code 5, each
// operator owning 1 / activeCount of it (half of that goes to the precalc
// smoothing when the operator has one); preview runs send no progress.
#include "engine/pipeline/postprocessing/OperatorLoop.h"

#include "engine/pipeline/MP_KernelInfo.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/postprocessing/PostProcessingStages.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace
{
constexpr int kOperatorLoopProgressStep = 5;
constexpr char kOperatorLoopBwPointKernel[] = "MP_calcPixelbwpoint";
constexpr char kOperatorLoopPrecalcKernel[] = "MP_calcPixelLocalContrast";
constexpr char kSubSharpenKernel[] = "MP_calcPixelSubSharpen";
constexpr char kSubDeNoiseKernel[] = "MP_calcPixelSubDeNoiseAverage";
// Row of the tone-mapping operators that the repeats and sharpen passes
// take over unchanged from the operator.
constexpr int kToneMappingCarriedRow = 7;

bool OperatorLoopOnProcessor(const char *kernel) { return MP_kernelIsProcessorOnly(kernel) != 0; }

// Layer methods 37..42 limit an effect to channels; every other method is
// reset to normal for passes whose result another pass refines.
bool ChannelLimitedLayer(float method) { return method >= 37.0f && method <= 42.0f; }

// Row k of the operator into `row`; a row the operator does not have is 0.
void CopyOperatorRow(float *row, const SPPOperator &op, int k)
{
    if (k >= 0 && k < op.vecParameters.size())
        std::memcpy(row, op.vecParameters[k].pfValues, sizeof(float) * MP_MAX_PARAMETERSETS);
    else
        std::memset(row, 0, sizeof(float) * MP_MAX_PARAMETERSETS);
}

class COperatorStep
{
public:
    COperatorStep(const SOperatorLoopRun &run, int index, int activeCount, int doneCount)
        : m_run(run), m_op(run.record.m_vecOperators[index]), m_kernelName(m_op.strKernel.toLatin1()),
          m_kernel(m_kernelName.constData()), m_iIndex(index), m_fActive(static_cast<float>(activeCount)),
          m_fDone(static_cast<float>(doneCount))
    {
    }

    void Run(int &maskCount, int &snapshotCount);

private:
    int Kernel(const char *kernel, const uint16_t *source, float offset, float scale, bool upload, bool readBack)
    {
        const bool progress = !m_run.preview;
        return m_run.runner.RunKernel(kernel, m_run.width, m_run.height, const_cast<uint16_t *>(source),
                                      m_run.buffer, 6, 6, &m_params, progress ? kOperatorLoopProgressStep : -1,
                                      progress ? offset : 0.0f, progress ? scale : 0.0f, upload, readBack);
    }
    int Kernel(const char *kernel, float offset, float scale, bool upload, bool readBack)
    {
        return Kernel(kernel, m_run.buffer, offset, scale, upload, readBack);
    }

    void PrecalcSmoothing(bool hasEffect);
    void RunOperatorKernel(float q, float r, bool c, bool d);
    void ToneMapping(float q, float r, bool c, bool d);
    void SplitDeNoise(const char *second, float firstShare, bool softenStrength, float q, float r, bool c, bool d);
    void IterativeDeNoise(float q, float r, bool c, bool d);
    void MaskHandling(int maskCount, int &snapshotCount) const;

    const SOperatorLoopRun &m_run;
    const SPPOperator &m_op;
    const QByteArray m_kernelName;
    const char *m_kernel;
    int m_iIndex;
    float m_fActive;
    float m_fDone;
    MP_Params m_params;
};

void COperatorStep::Run(int &maskCount, int &snapshotCount)
{
    // 1. to 3. The standard header, the black and white point on request.
    MP_InitStageParams(m_params, m_run.settings.engine, m_run.previewScale);
    if (m_op.bReadBWPoint)
        MP_GetMinMaxLuminance(static_cast<float>(m_run.width), static_cast<float>(m_run.height), m_run.buffer,
                              &m_params.lummin, &m_params.lummax);

    // 4. A mask operator starts (or refines) the mask in the optimizer
    // buffers; from here on every kernel of the run stays on the processor,
    // where the mask blend reads the image.
    const bool isMask = MP_kernelIsMask(m_kernel) != 0;
    if (isMask) {
        MP_UI_AllocOptimizerBuffers(m_run.width, m_run.height, snapshotCount == 0 ? 1 : 0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        ++maskCount;
        ++snapshotCount;
    }

    // 5. Precalc smoothing takes the first half of the operator's share.
    const bool hasEffect = CPostProcessing::OperatorHasEffect(m_op);
    const bool precalc = m_op.iprecalcSmooth > 0;
    if (precalc)
        PrecalcSmoothing(hasEffect);
    const float f = precalc ? 0.5f : 0.0f;

    // 6. The operator's rows; the others keep what the smoothing left.
    for (int k = 0; k < m_op.vecParameters.size() && k < MP_MAX_PARAMETER; ++k)
        CopyOperatorRow(m_params.p[k], m_op, k);

    // 7.
    if (!m_run.preview)
        ProgressSendMessage(kOperatorLoopProgressStep, m_op.strName, 0, (m_fDone + f) / m_fActive);

    // 8. and 9.
    const bool c = precalc ? OperatorLoopOnProcessor(kOperatorLoopPrecalcKernel) : m_run.record.PreviousStepOnProcessor(m_iIndex);
    const bool d = m_op.bCalcBW ? OperatorLoopOnProcessor(kOperatorLoopBwPointKernel) : m_run.record.NextStepOnProcessor(m_iIndex);
    RunOperatorKernel((m_fDone + f) / m_fActive, (1.0f - f) / m_fActive, c, d);

    // 10. The black/white point follow-up stretches the result's luminance range.
    if (m_op.bCalcBW) {
        const bool upload = hasEffect ? OperatorLoopOnProcessor(m_kernel)
                            : precalc ? OperatorLoopOnProcessor(kOperatorLoopPrecalcKernel)
                                      : m_run.record.PreviousStepOnProcessor(m_iIndex);
        const bool readBack = m_run.record.NextStepOnProcessor(m_iIndex);
        MP_ClearParameterRows(m_params);
        MP_GetMinMaxLuminance(static_cast<float>(m_run.width), static_cast<float>(m_run.height), m_run.buffer,
                              &m_params.lummin, &m_params.lummax);
        m_run.runner.RunKernel(kOperatorLoopBwPointKernel, m_run.width, m_run.height, m_run.buffer, m_run.buffer, 6, 6,
                               &m_params, -1, 0.0f, 0.0f, upload, readBack);
    }

    // 11. and 12.
    if (!m_run.preview)
        ProgressMessage(kOperatorLoopProgressStep, (m_fDone + 1.0f) / m_fActive);
    MaskHandling(maskCount, snapshotCount);
    if (MP_kernelIsMaskRemove(m_kernel))
        snapshotCount = 0; // the kernel itself freed the buffers: masking ends
}

void COperatorStep::PrecalcSmoothing(bool hasEffect)
{
    const bool upload = m_run.record.PreviousStepOnProcessor(m_iIndex);
    const bool readBack = hasEffect         ? OperatorLoopOnProcessor(m_kernel)
                          : m_op.bCalcBW    ? OperatorLoopOnProcessor(kOperatorLoopBwPointKernel)
                                            : m_run.record.NextStepOnProcessor(m_iIndex);
    MP_ClearParameterRows(m_params);
    m_params.p[0][0] = 0.05f;
    m_params.p[1][0] = 0.0f;
    MP_SetCurveRow(m_params.p[2], 1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 1.0f);
    MP_SetLayerRow(m_params.p[3], 0.0f, 100.0f);
    // The smoothing follows the operator's geometry and the opacity of the
    // layer row in front of it.
    const int geoSlot = MP_getKernelGeometrySlot(m_kernel);
    if (geoSlot >= 1 && geoSlot - 1 < m_op.vecParameters.size())
        m_params.p[3][1] = m_op.vecParameters[geoSlot - 1].pfValues[1];
    if (geoSlot >= 0 && geoSlot < m_op.vecParameters.size() && geoSlot < MP_MAX_PARAMETER)
        CopyOperatorRow(m_params.p[4], m_op, geoSlot);
    Kernel(kOperatorLoopPrecalcKernel, m_fDone / m_fActive, 0.5f / m_fActive, upload, readBack);
}

void COperatorStep::RunOperatorKernel(float q, float r, bool c, bool d)
{
    const std::string name(m_kernel);
    if (MP_kernelIsToneMapping(m_kernel)) {
        ToneMapping(q, r, c, d);
        return;
    }
    if (MP_kernelNeedsUnprocessedImage(m_kernel)) {
        Kernel(m_kernel, m_run.unprocessed, q, r, c, d);
        return;
    }
    // The high-definition denoise kernels split into a full-strength pass and
    // a finer one in full-size runs; previews take the plain run.
    if (!m_run.preview) {
        if (name == "MP_calcPixelDeNoiseLumHD" || name == "MP_calcPixelDeNoiseHD")
            return SplitDeNoise(m_kernel, 0.75f, false, q, r, c, d);
        if (name == "MP_calcPixelDeNoiseLumUHD" || name == "MP_calcPixelDeNoiseLumU2HD")
            return SplitDeNoise("MP_calcPixelDeNoiseLumHD", name == "MP_calcPixelDeNoiseLumUHD" ? 0.75f : 0.85f,
                                true, q, r, c, d);
        if (name == "MP_calcPixelDeNoiseUHD" || name == "MP_calcPixelDeNoiseU2HD")
            return SplitDeNoise("MP_calcPixelDeNoiseHD", name == "MP_calcPixelDeNoiseUHD" ? 0.75f : 0.85f, true,
                                q, r, c, d);
        if (name == "MP_calcPixelDeNoiseLumIterHD")
            return IterativeDeNoise(q, r, c, d);
    }
    Kernel(m_kernel, q, r, c, d);
}

void COperatorStep::ToneMapping(float q, float r, bool c, bool d)
{
    const int mode = std::clamp(m_run.settings.engine.iTonemappingMultipleMode, 0, 2);
    const int depth = std::clamp(m_run.settings.engine.iTM3d, 0, 20);
    const float u = r / static_cast<float>(2 * depth + 21);
    float(&p)[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS] = m_params.p;

    const float maxRadius = std::max(p[3][0], p[4][0]);
    if (mode > 0) {
        // Repeats add strength, so the main run starts gentler.
        const float s = p[1][0];
        p[1][0] = s * std::pow(s, 2.71f) + s * (1.0f - s);
    }
    Kernel(m_kernel, q, static_cast<float>(20 - mode) * u, c, depth <= 0 && mode == 0 ? d : false);

    // The repeats work on plain luminance weights.
    const int luminancePerPixel = MP_UI_GetLuminancePerPixel();
    MP_UI_SetLuminancePerPixel(0);
    const bool keep = luminancePerPixel != 0;
    for (int j = 0; j < mode; ++j) {
        p[0][0] = 0.0f;
        p[1][0] = p[1][0] * 0.5f + 0.25f;
        p[3][0] = 0.0f;
        p[4][0] = 0.0f;
        CopyOperatorRow(p[kToneMappingCarriedRow], m_op, kToneMappingCarriedRow);
        Kernel(m_kernel, q + static_cast<float>(20 - mode + j) * u, u, keep,
               keep || (d && j == mode - 1 && depth == 0));
    }
    MP_UI_SetLuminancePerPixel(luminancePerPixel);

    if (depth <= 0)
        return;
    // Sharpen/denoise pairs of rising strength bring back the detail the
    // repeats smoothed, a closing sharpen sets the edges.
    const float fd = static_cast<float>(depth);
    for (int t = 1; t <= depth; ++t) {
        const float ft = static_cast<float>(t);
        p[0][0] = maxRadius;
        p[1][0] = ft / ((1.7f - (fd - 2.0f) / 18.0f) * fd);
        CopyOperatorRow(p[2], m_op, kToneMappingCarriedRow);
        Kernel(kSubSharpenKernel, q + (18.0f + 2.0f * ft) * u, u, keep, keep);
        CopyOperatorRow(p[2], m_op, kToneMappingCarriedRow);
        Kernel(kSubDeNoiseKernel, q + (19.0f + 2.0f * ft) * u, u, keep, keep);
    }
    CopyOperatorRow(p[2], m_op, kToneMappingCarriedRow);
    Kernel(kSubSharpenKernel, q + (2.0f * fd + 21.0f) * u, u, keep, keep || d);
}

void COperatorStep::SplitDeNoise(const char *second, float firstShare, bool softenStrength, float q, float r,
                                 bool c, bool d)
{
    const MP_Params saved = m_params;
    if (!ChannelLimitedLayer(m_params.p[3][0]))
        m_params.p[3][0] = 0.0f;
    // A second pass by another kernel may run elsewhere: then the first
    // pass's result has to reach host memory.
    const bool split = softenStrength && OperatorLoopOnProcessor(m_kernel) != OperatorLoopOnProcessor(second);
    Kernel(m_kernel, q, firstShare * r, c, softenStrength ? split : false);
    m_params = saved;
    m_params.p[0][0] *= 0.33333f;
    if (softenStrength)
        m_params.p[1][0] = std::clamp(m_params.p[1][0], 0.0f, 1.0f) * 0.8f + 0.2f;
    else
        m_params.p[1][0] *= 0.5f;
    Kernel(second, q + firstShare * r, (1.0f - firstShare) * r, softenStrength ? split : false, d);
}

void COperatorStep::IterativeDeNoise(float q, float r, bool c, bool d)
{
    const MP_Params saved = m_params;
    // The slider runs 0..1; anything else (a hand-edited preset) must not
    // ask for a pass count beyond the slider's 200 or read as NaN.
    const float passesSlider = std::isfinite(saved.p[2][0]) ? std::clamp(saved.p[2][0], 0.0f, 1.0f) : 0.0f;
    const int limit = static_cast<int>(passesSlider * 199.0f + 1.0f);
    const float radius = saved.p[0][0];
    const float strength = saved.p[1][0];
    // Passes while the shrinking radius still reaches a pixel.
    int passes = 1;
    for (int t = 2; t <= limit; ++t)
        if (radius * std::pow(0.9659f, static_cast<float>(t - 1)) > 0.001f)
            passes = t;
    const float share = r / static_cast<float>(passes + 1);
    for (int t = 1; t <= passes; ++t) {
        m_params = saved;
        m_params.p[0][0] = radius * std::pow(0.9659f, static_cast<float>(t - 1));
        m_params.p[1][0] = strength * std::pow(0.5f, static_cast<float>(t - 1));
        if (t < passes && !ChannelLimitedLayer(m_params.p[4][0]))
            m_params.p[4][0] = 0.0f;
        const float offset = q + static_cast<float>(t) * share;
        Kernel(m_kernel, offset, share, t == 1 && c, t == passes && d);
        ProgressMessage(kOperatorLoopProgressStep, offset);
    }
}

void COperatorStep::MaskHandling(int maskCount, int &snapshotCount) const
{
    const int w = m_run.width;
    const int h = m_run.height;
    uint16_t *snapshot = MP_UI_GetOptimizerImageBuffer();
    const bool sameSize = MP_UI_GetOptimizerBufferWidth() == w && MP_UI_GetOptimizerBufferHeight() == h;
    // An effect after a mask keeps its new pixels where the mask is white and
    // the image before it where the mask is black.
    if (maskCount > 0 && snapshot && sameSize && !MP_kernelIsMask(m_kernel))
        MP_MT_BlendByMask16(w, h, snapshot, m_run.buffer, MP_UI_GetOptimizerMaskBuffer());
    // The snapshot follows the result, so the next effect blends against it.
    snapshot = MP_UI_GetOptimizerImageBuffer();
    if (snapshotCount > 0 && snapshot && sameSize)
        MP_MT_CopyRGB16(m_run.buffer, snapshot, w, h);
}

} // namespace

int MP_RunOperatorLoop(const SOperatorLoopRun &run)
{
    const QVector<SPPOperator> &ops = run.record.m_vecOperators;
    int activeCount = 0;
    for (const SPPOperator &op : ops)
        activeCount += CPostProcessing::OperatorRuns(op) ? 1 : 0;
    activeCount = std::max(activeCount, 1);

    int doneCount = 0;
    int maskCount = 0;
    int snapshotCount = 0;
    for (int i = 0; i < ops.size(); ++i) {
        if (!CPostProcessing::OperatorRuns(ops[i]))
            continue;
        // Escape: the operators that finished stay, the rest are skipped.
        if (MP_UI_GetAbort() != 0)
            break;
        COperatorStep(run, i, activeCount, doneCount).Run(maskCount, snapshotCount);
        ++doneCount;
    }
    return activeCount;
}
