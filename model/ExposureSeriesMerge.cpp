// The merge of the series. Until the merge itself is built, CalcHDR decides
// whether a merge is due, exactly as the merge will, and counts the merges
// it would run, so that the operations that ask for one can be checked.
#include "model/ExposureSeries.h"

bool CExposureSeries::CalcHDR(bool force)
{
    // 1. Without force, a series whose inputs match the snapshot keeps its
    // image; the snapshot is used up either way.
    if (!force) {
        const bool changed = HasHDRInputChanged(this, true);
        if (!changed)
            return false;
    }
    ++m_iCalcHDRRuns;
    return true;
}
