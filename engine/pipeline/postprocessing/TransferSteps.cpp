// Which operators decide where the image lives between two kernels, and
// whether an operator's parameters change the image at all.
#include "engine/pipeline/postprocessing/CPostProcessing.h"

#include "engine/pipeline/MP_KernelInfo.h"
#include "engine/runtime/core/MP_Params.h"

#include <cstring>

namespace
{
constexpr char kTransferStepsBwPointKernel[] = "MP_calcPixelbwpoint";
constexpr char kTransferStepsPrecalcKernel[] = "MP_calcPixelLocalContrast";

bool TransferStepsOnProcessor(const char *kernel) { return MP_kernelIsProcessorOnly(kernel) != 0; }
} // namespace

// A record with more than MP_MAX_PARAMETER parameters counts as not running, even when it is
// active.
bool CPostProcessing::OperatorRuns(const SPPOperator &op)
{
    return op.bActive && op.vecParameters.size() <= MP_MAX_PARAMETER;
}

bool CPostProcessing::OperatorHasEffect(const SPPOperator &op)
{
    // Checked before the copy below, which fills one row of params.p per parameter and has no
    // bound of its own.
    if (op.vecParameters.size() > MP_MAX_PARAMETER)
        return false;
    // Zeroed first, so rows beyond the operator's own parameters reach the kernel check as 0.
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    for (int k = 0; k < op.vecParameters.size(); ++k)
        std::memcpy(params.p[k], op.vecParameters[k].pfValues, sizeof(params.p[k]));
    return MP_kernelHasEffect(op.strKernel.toLatin1().constData(), &params) != 0;
}

bool CPostProcessing::PreviousStepOnProcessor(int i) const
{
    for (int j = i - 1; j >= 0; --j) {
        // i may lie past the end of the list; such indices are skipped until j reaches a real
        // operator.
        if (j >= m_vecOperators.size())
            continue;
        const SPPOperator &op = m_vecOperators[j];
        if (!OperatorRuns(op))
            continue;
        // Looking back, the step nearest to operator i decides, so one operator's steps are tested
        // last to first: bCalcBW, kernel, iprecalcSmooth. NextStepOnProcessor tests them the other
        // way round.
        if (op.bCalcBW)
            return TransferStepsOnProcessor(kTransferStepsBwPointKernel);
        if (OperatorHasEffect(op))
            return TransferStepsOnProcessor(op.strKernel.toLatin1().constData());
        if (op.iprecalcSmooth > 0)
            return TransferStepsOnProcessor(kTransferStepsPrecalcKernel);
    }
    // With no earlier step, as for i = 0, the image counts as being on the processor.
    return true;
}

bool CPostProcessing::NextStepOnProcessor(int i) const
{
    for (int j = i + 1; j < m_vecOperators.size(); ++j) {
        if (j < 0)
            continue;
        const SPPOperator &op = m_vecOperators[j];
        if (!OperatorRuns(op))
            continue;
        if (op.iprecalcSmooth > 0)
            return TransferStepsOnProcessor(kTransferStepsPrecalcKernel);
        if (OperatorHasEffect(op))
            return TransferStepsOnProcessor(op.strKernel.toLatin1().constData());
        if (op.bCalcBW)
            return TransferStepsOnProcessor(kTransferStepsBwPointKernel);
    }
    return true;
}
