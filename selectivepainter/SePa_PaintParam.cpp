/*
 * Keeps a mask slot's brush as relative values and turns them into pixels and engine numbers only
 * when asked. SePa_BrushSizeMaxFor derives the largest size from the picture, InitRange takes it
 * as the upper end of the pixel range, and GetEngineBrush maps the stored values over the ranges
 * for the painter. Because ranges and values are separate, a new picture changes the former and
 * leaves the latter alone. Saving and loading handle the values but not the ranges, inside a
 * settings group the caller has already opened.
 */
#include "selectivepainter/SePa_PaintParam.h"

#include "engine/masks/MP_BrushStamp.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/NumericHelpers.h"
#include "selectivepainter/SePa_MaskDescription.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace
{
// The largest brush the engine's stamp holds, in pixels.
constexpr int32_t kLargestBrush = 1414;
constexpr int32_t kSmallestBrush = 2;
// Half the largest brush: the range without a picture to size it by.
constexpr int32_t kBrushSizeMaxWithoutPicture = 707;

// The bounds are sorted before the clamp because std::clamp needs low <= high, so a range with
// minimum above maximum still maps.
float MapToRange(float minimum, float maximum, float rel)
{
    return std::clamp(minimum + (maximum - minimum) * rel, std::min(minimum, maximum), std::max(minimum, maximum));
}
} // namespace

SSePa_BrushValues SePa_DefaultBrush(int32_t family, int slot)
{
    // Starts from the common defaults, and each branch overrides only the fields it names:
    // Standard slot 12 keeps softness 0.5, slot 13 keeps opacity 0.5.
    SSePa_BrushValues values;
    if (family == CSePa_MaskDescription::eSTANDARD && slot == 12) {
        values.m_fBrushSizeRel = 0.14151515f;
        values.m_fOpacityRel = 0.75f;
        values.m_fEdgeDetectRel = 0.0f;
    } else if (family == CSePa_MaskDescription::eSTANDARD && slot == 13) {
        values.m_fBrushSizeRel = 0.74757576f;
        values.m_fEdgeDetectRel = 0.65f;
        values.m_fSoftnessRel = 1.0f;
    } else if (family == CSePa_MaskDescription::eCOMPOSITE) {
        values.m_fBrushSizeRel = 1.0f;
        values.m_fOpacityRel = 1.0f;
        values.m_fSoftnessRel = 0.75f;
    }
    return values;
}

int32_t SePa_BrushSizeMaxFor(int width, int height)
{
    if (width <= 0 || height <= 0)
        return kBrushSizeMaxWithoutPicture;
    const int size = RoundToInt(float(kLargestBrush) * MP_UI_ScaleToImageSize(1.0f, width, height));
    // The lower bound keeps the result from falling below iBrushSizeMin, so the pixel range never
    // inverts on a tiny picture.
    return std::clamp(size, kSmallestBrush, kLargestBrush);
}

CSePa_PaintParam::CSePa_PaintParam(int32_t groupCode, int32_t index, const SSePa_BrushValues &defaults)
    : SSePa_ParamBase(groupCode, index), SSePa_BrushValues(defaults), m_Defaults(defaults)
{
}

void CSePa_PaintParam::Reset()
{
    // Without this flag tSave skips the brush until InitRange has run again.
    bRangeSet = false;
    iBrushSizeMin = iBrushSizeMax = kSmallestBrush;
    fOpacityMin = fEdgeDetectMin = fSoftnessMin = fToleranceMin = 0.0f;
    fOpacityMax = fEdgeDetectMax = fSoftnessMax = fToleranceMax = 1.0f;
    // Assigns the value base alone; the group code, the index and the ranges just set stay
    // untouched.
    static_cast<SSePa_BrushValues &>(*this) = m_Defaults;
}

void CSePa_PaintParam::InitRange(int32_t brushSizeMax)
{
    bRangeSet = false;
    iBrushSizeMin = iBrushSizeMax = kSmallestBrush;
    fOpacityMin = fEdgeDetectMin = fSoftnessMin = fToleranceMin = 0.0f;
    fOpacityMax = fEdgeDetectMax = fSoftnessMax = fToleranceMax = 1.0f;
    iBrushSizeMax = std::clamp(brushSizeMax, kSmallestBrush, kLargestBrush);
    bRangeSet = true;
}

void CSePa_PaintParam::SetBrushSizeRel(float rel)
{
    SePa_LogLine(QStringLiteral("CSePa_PaintParam::SetBrushSizeRel() -> %1").arg(rel));
    m_fBrushSizeRel = std::clamp(rel, 0.0f, 1.0f);
}

int32_t CSePa_PaintParam::BrushSizePixels() const { return LerpClamped(iBrushSizeMin, iBrushSizeMax, m_fBrushSizeRel); }

SSePa_EngineBrush CSePa_PaintParam::GetEngineBrush() const
{
    SSePa_EngineBrush brush;
    brush.iPickMode = m_iPickMode;
    brush.iBrushType = m_bRayCastEnabled ? 1 : 2;
    brush.iBrushSize = BrushSizePixels();
    // This is the share of the engine's largest brush, not the slider's m_fBrushSizeRel: with a
    // range up to 707 pixels and the slider at 1.0 it is 707 / 1414 = 0.5.
    brush.fBrushSizeRel = std::clamp(float(brush.iBrushSize) / float(kLargestBrush), 0.0f, 1.0f);
    // LoadData stores finite numbers unclamped, so this mapping is what bounds them: a loaded 1.2
    // over 0..1 reaches the engine as 1.0.
    brush.fOpacity = MapToRange(fOpacityMin, fOpacityMax, m_fOpacityRel);
    brush.fEdgeDetect = MapToRange(fEdgeDetectMin, fEdgeDetectMax, m_fEdgeDetectRel);
    brush.fSoftness = MapToRange(fSoftnessMin, fSoftnessMax, m_fSoftnessRel);
    brush.fTolerance = MapToRange(fToleranceMin, fToleranceMax, m_fToleranceRel);
    return brush;
}

void CSePa_PaintParam::SaveData(QSettings &settings) const
{
    // The keys are part of the file format; LoadData must read the same names.
    settings.setValue(QStringLiteral("m_bRayCastEnabled"), m_bRayCastEnabled);
    settings.setValue(QStringLiteral("m_iPickMode"), m_iPickMode);
    settings.setValue(QStringLiteral("m_fBrushSizeRel"), double(m_fBrushSizeRel));
    settings.setValue(QStringLiteral("m_fOpacityRel"), double(m_fOpacityRel));
    settings.setValue(QStringLiteral("m_fEdgeDetectRel"), double(m_fEdgeDetectRel));
    settings.setValue(QStringLiteral("m_fSoftnessRel"), double(m_fSoftnessRel));
    settings.setValue(QStringLiteral("m_fToleranceRel"), double(m_fToleranceRel));
}

void CSePa_PaintParam::LoadData(QSettings &settings, int versionMajor, int versionMinor)
{
    // A value that is no finite number (a damaged or foreign file) keeps
    // the current one: the ranges could not clamp it.
    auto readFloat = [&](const QString &key, float &value) {
        bool ok = false;
        const float read = settings.value(key, double(value)).toFloat(&ok);
        // Text such as "nan" or "inf" can convert successfully, hence the second test.
        if (ok && std::isfinite(read))
            value = read;
    };
    m_bRayCastEnabled = settings.value(QStringLiteral("m_bRayCastEnabled"), m_bRayCastEnabled).toBool();
    // Only the three pick modes the engine knows; a file may say anything.
    const int pickMode = settings.value(QStringLiteral("m_iPickMode"), m_iPickMode).toInt();
    // Text that is no number converts to 0 and is rejected here too.
    if (pickMode >= 1 && pickMode <= 3)
        m_iPickMode = pickMode;
    readFloat(QStringLiteral("m_fBrushSizeRel"), m_fBrushSizeRel);
    readFloat(QStringLiteral("m_fOpacityRel"), m_fOpacityRel);
    readFloat(QStringLiteral("m_fEdgeDetectRel"), m_fEdgeDetectRel);
    readFloat(QStringLiteral("m_fSoftnessRel"), m_fSoftnessRel);
    readFloat(QStringLiteral("m_fToleranceRel"), m_fToleranceRel);
    // Must follow the pick mode read above, since a true flag overrides it; a missing or false
    // flag changes nothing.
    if (versionMajor == 2 && versionMinor == 0 &&
        settings.value(QStringLiteral("m_bPickLuminanceEnabled"), false).toBool())
        m_iPickMode = 2;
}

int32_t SePa_StampSpacing(const CSePa_PaintParam &brush)
{
    // Integer division gives 0 for sizes 2 and 3, 3 for 15 and 5 from 20 on. The lower bound of 1
    // matters: StrokeStampPositions steps by this spacing, and its loop would not end with 0.
    return std::clamp(brush.BrushSizePixels() / 4, 1, 5);
}
