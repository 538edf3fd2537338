// What the last merge of a series was computed from: per exposure of the
// series (in list order) the exposure and the values of it the merge
// depends on, the merge method's kernel name and its eleven parameter sets.
// The series stores it after a merge and compares it before deciding whether
// to merge again.
#pragma once

#include <QString>

#include <span>
#include <vector>

class CExposure;

inline constexpr int kHDRParameterSets = 11;
inline constexpr int kHDRParameterValues = 256;

struct SHDRInputState
{
    // One entry per exposure of the series, sized to it when stored.
    std::vector<const CExposure *> pExposure;
    std::vector<float> fAvgLuminance;
    std::vector<float> fGlobalWeight;
    std::vector<bool> bActive;
    std::vector<bool> bMaster;
    std::vector<bool> bSynthetic;
    std::vector<float> fExposureValue;
    QString strHDRMethod;
    float fParams[kHDRParameterSets][kHDRParameterValues] = {};

    // Back to the empty state: no entries, no method, all values 0.
    void Reset();
    // Overwrites every field from the series' exposures, method and sets.
    void Store(std::span<CExposure *const> exposures, const QString &method,
               const float (&params)[kHDRParameterSets][kHDRParameterValues]);
    // True when the series equals the snapshot: as many entries as
    // exposures, the same exposure objects and flags, floats equal as floats
    // (a NaN never equals), the same method and parameter values.
    bool Matches(std::span<CExposure *const> exposures, const QString &method,
                 const float (&params)[kHDRParameterSets][kHDRParameterValues]) const;
};
