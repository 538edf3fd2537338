/*
 * Turns integer control positions into stored fractions, passes a descriptor's value id to the
 * active list for its type, and assembles slider descriptors.
 */
#include "raw/RawModuleDescriptors.h"

#include "model/RawModuleContent.h"

#include <algorithm>

template <> void SRawModuleValueDesc<SRawModuleData::EValueFloat>::RegisterValue()
{
    RegisterActiveFloatValue(eValue);
}

template <> void SRawModuleValueDesc<SRawModuleData::EValueBool>::RegisterValue() { RegisterActiveBoolValue(eValue); }

float SRawModuleValueFloatDesc::Normalise(int position) const
{
    // The test covers an empty range, which would divide by zero, and an inverted one.
    const int span = iMax - iMin;
    if (span <= 0)
        return 0.0f;
    // With a range of -100 to 300, position 100 gives 200 / 400 = 0.5, and 500 gives 1.5, clamped
    // to 1.
    return std::clamp(float(position - iMin) / float(span), 0.0f, 1.0f);
}

SRawModuleSliderDesc::SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &value, int min,
                                           int max, int def, const QString &title, const QString &left,
                                           const QString &right, const QString &unit, const QString &gradient,
                                           const QString &toolTip)
{
    iItem = value.iItem;
    iMinImageSize = value.iMinImageSize;
    eValue = value.eValue;
    iMin = min;
    iMax = max;
    iDefault = def;
    strGradient = gradient;
    strTitle = title;
    strLeft = left;
    strRight = right;
    strUnit = unit;
    strToolTip = toolTip;
}
