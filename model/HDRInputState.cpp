// Storing and comparing the merge inputs of a series.
#include "model/HDRInputState.h"

#include "model/Exposure.h"

#include <algorithm>

void SHDRInputState::Reset()
{
    *this = SHDRInputState();
}

// Keeps the exposure pointers without owning them; Matches compares them as addresses and reads
// values only through the list it is given.
void SHDRInputState::Store(std::span<CExposure *const> exposures, const QString &method,
                           const float (&params)[kHDRParameterSets][kHDRParameterValues])
{
    // Empties the lists first; otherwise a second Store would append to the old entries and the
    // count check in Matches would fail.
    Reset();
    for (const CExposure *exposure : exposures) {
        pExposure.push_back(exposure);
        fAvgLuminance.push_back(exposure->m_fAvgLuminance);
        fGlobalWeight.push_back(exposure->m_fGlobalWeight);
        bActive.push_back(exposure->m_bActive);
        bMaster.push_back(exposure->m_bMaster);
        bSynthetic.push_back(exposure->m_bSynthetic);
        fExposureValue.push_back(exposure->m_fExposureValue);
    }
    strHDRMethod = method;
    // Copies the sets as one run of 11 * 256 = 2816 floats.
    std::copy(&params[0][0], &params[0][0] + kHDRParameterSets * kHDRParameterValues, &fParams[0][0]);
}

bool SHDRInputState::Matches(std::span<CExposure *const> exposures, const QString &method,
                             const float (&params)[kHDRParameterSets][kHDRParameterValues]) const
{
    // Must come first: the lists grow together in Store, so equal counts make every index below
    // valid.
    if (pExposure.size() != exposures.size())
        return false;
    for (size_t i = 0; i < exposures.size(); ++i) {
        const CExposure *exposure = exposures[i];
        // `==` on floats: a NaN compares unequal, so it always counts as a change.
        if (pExposure[i] != exposure || fAvgLuminance[i] != exposure->m_fAvgLuminance ||
            fGlobalWeight[i] != exposure->m_fGlobalWeight || bActive[i] != exposure->m_bActive ||
            bMaster[i] != exposure->m_bMaster || bSynthetic[i] != exposure->m_bSynthetic ||
            fExposureValue[i] != exposure->m_fExposureValue)
            return false;
    }
    if (strHDRMethod != method)
        return false;
    // Compares as floats, so a NaN parameter never matches, while 0 and -0 do.
    return std::equal(&params[0][0], &params[0][0] + kHDRParameterSets * kHDRParameterValues, &fParams[0][0]);
}
