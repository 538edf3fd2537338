/*
 * Resets, saves and loads the mask's own settings after the base record's, taking them from
 * another group for some files of major version 1.
 */
#include "selectivepainter/SePa_MaskBufferParam.h"

#include "selectivepainter/SePa_TypeParam.h"

#include <QSettings>

void SSePa_MaskBufferParam::Reset()
{
    SSePa_BufferParam::Reset();
    bActive = false;
    iLayerFX = 0;
    // The intensity is held relative to its range, so the default has to be converted too.
    fIntensityRel = SePa_RelativeDefault(kSePa_IntensityRange);
}

void SSePa_MaskBufferParam::SaveData(QSettings &settings) const
{
    SSePa_BufferParam::SaveData(settings);
    settings.setValue(QStringLiteral("bActive"), bActive);
    settings.setValue(QStringLiteral("fIntensityRel"), double(fIntensityRel));
    settings.setValue(QStringLiteral("iLayerFX"), iLayerFX);
}

void SSePa_MaskBufferParam::LoadData(QSettings &settings, const int *majorVersion)
{
    SSePa_BufferParam::LoadData(settings, majorVersion);
    // The base fields were read above, from the mask's own group; only the three keys below come
    // from the Type group.
    const bool fromTypeGroup = majorVersion && *majorVersion == 1 && eGroupCode >= eGC_MASK_STANDARD &&
                               eGroupCode <= eGC_MASK_STANDARD + 2;
    if (fromTypeGroup) {
        SePa_LogLine(QStringLiteral("SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x..."));
        settings.endGroup();
        // Mask and type codes run in parallel: eGC_MASK_STANDARD + 1 leads to eGC_TYPE_STANDARD +
        // 1.
        BeginGroup(settings, eGroupCode - eGC_MASK_STANDARD + eGC_TYPE_STANDARD);
    }
    // A missing key keeps the current value, so callers reset the record first.
    bActive = settings.value(QStringLiteral("bActive"), bActive).toBool();
    fIntensityRel = settings.value(QStringLiteral("fIntensityRel"), double(fIntensityRel)).toFloat();
    iLayerFX = settings.value(QStringLiteral("iLayerFX"), iLayerFX).toInt();
    if (fromTypeGroup) {
        // The caller ends the group it opened: reopen it.
        settings.endGroup();
        BeginGroup(settings);
    }
}
