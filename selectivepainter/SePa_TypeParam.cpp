/*
 * Turns slider values from relative to absolute and resets, saves, loads and compares the
 * parameters of a mask slot. The kRanges table drives it: each row ties a settings key to a
 * family, a member pointer and a range, so Reset, SaveData, LoadData and IsDifferent loop over
 * rows instead of naming the slider fields. Fields outside the table are handled by hand in those
 * methods, and a new one has to be added to each that concerns it. LoadData starts with Clear,
 * which ends in Reset, so the defaults double as fallbacks for missing keys.
 */
#include "selectivepainter/SePa_TypeParam.h"

#include "selectivepainter/SePa_MaskDescription.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace
{
using D = CSePa_MaskDescription;

// The panels' slider ranges, in the order the record saves the fields.
constexpr SSePa_TypeRangeEntry kRanges[] = {
    {"fCOM_ZoomRel", D::eCOMPOSITE, &SSePa_TypeParam::fCOM_ZoomRel, {0.5f, 1.5f, 1.0f}},
    {"fCOM_ScrollHRel", D::eCOMPOSITE, &SSePa_TypeParam::fCOM_ScrollHRel, {-1.0f, 1.0f, 0.0f}},
    {"fCOM_ScrollVRel", D::eCOMPOSITE, &SSePa_TypeParam::fCOM_ScrollVRel, {-1.0f, 1.0f, 0.0f}},
    {"fCOM_LuminanceRel", D::eCOMPOSITE, &SSePa_TypeParam::fCOM_LuminanceRel, {0.1f, 1.9f, 1.0f}},
    {"fCOM_ContrastRel", D::eCOMPOSITE, &SSePa_TypeParam::fCOM_ContrastRel, {0.0f, 1.0f, 0.5f}},
    {"fCOM_SaturationRel", D::eCOMPOSITE, &SSePa_TypeParam::fCOM_SaturationRel, {0.0f, 1.0f, 0.5f}},
    {"fCOM_TemperaturRel", D::eCOMPOSITE, &SSePa_TypeParam::fCOM_TemperaturRel, {0.0f, 1.0f, 0.35f}},
    {"fCOM_AspectRel", D::eCOMPOSITE, &SSePa_TypeParam::fCOM_AspectRel, {0.1f, 1.9f, 1.0f}},
    {"fTXT_ScaleRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_ScaleRel, {1.0f, 20.0f, 1.0f}},
    {"fTXT_ScaleHRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_ScaleHRel, {-1.0f, 1.0f, 0.0f}},
    {"fTXT_ScaleVRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_ScaleVRel, {-1.0f, 1.0f, 0.0f}},
    {"fTXT_OffsetHRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_OffsetHRel, {-1.0f, 1.0f, 0.0f}},
    {"fTXT_OffsetVRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_OffsetVRel, {-1.0f, 1.0f, 0.0f}},
    {"fTXT_PerspectiveHRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_PerspectiveHRel, {-1.0f, 1.0f, 0.0f}},
    {"fTXT_PerspectiveVRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_PerspectiveVRel, {-1.0f, 1.0f, 0.0f}},
    {"fTXT_SpecularityRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_SpecularityRel, {1.0f, 256.0f, 1.0f}},
    {"fTXT_LuminanceRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_LuminanceRel, {0.0f, 2.0f, 1.0f}},
    {"fTXT_ContrastRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_ContrastRel, {-1.0f, 1.0f, 0.0f}},
    {"fTXT_GammaRRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_GammaRRel, {0.0f, 1.0f, 0.5f}},
    {"fTXT_GammaGRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_GammaGRel, {0.0f, 1.0f, 0.5f}},
    {"fTXT_GammaBRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_GammaBRel, {0.0f, 1.0f, 0.5f}},
    {"fTXT_ImageStructureRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_ImageStructureRel, {0.0f, 2.0f, 0.4f}},
    {"fTXT_DistortHRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_DistortHRel, {-1.0f, 1.0f, 0.0f}},
    {"fTXT_DistortVRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_DistortVRel, {-1.0f, 1.0f, 0.0f}},
    {"fTXT_ColorSourceRel", D::eTEXTURE, &SSePa_TypeParam::fTXT_ColorSourceRel, {0.0f, 1.0f, 0.5f}},
};

// The temperature's default 0.35 is not exact in binary, so a slider put
// back on it compares within one step of the float epsilon.
constexpr float kTemperatureTolerance = 1.1920929e-6f;

// Highest quality index LoadData lets through, so 0 to 4 are valid; it has to grow with the
// panel's list.
constexpr int32_t kMaxTextureQuality = 4;

QString Key(const char *key) { return QString::fromLatin1(key); }
} // namespace

float SePa_RelativeDefault(const SSePa_Range &range)
{
    // Written as a negation so that a NaN bound is caught along with an empty or reversed range;
    // this also keeps the division below from dividing by zero.
    if (!(range.fMax > range.fMin))
        return 0.0f;
    return std::clamp((range.fDefault - range.fMin) / (range.fMax - range.fMin), 0.0f, 1.0f);
}

// Inverse of the mapping above: 0.5 on the zoom range 0.5 to 1.5 gives 1.0. An empty or reversed
// range yields its minimum.
float SePa_ToAbsolute(const SSePa_Range &range, float rel)
{
    if (!(range.fMax > range.fMin))
        return range.fMin;
    // The result is clamped, not `rel`: a relative value of 1.2 on the range 0.5 to 1.5 would give
    // 1.7 and is cut to 1.5.
    return std::clamp(range.fMin + rel * (range.fMax - range.fMin), range.fMin, range.fMax);
}

// Hands out the static table itself, so the pointer stays valid for the whole run and must not be
// freed. `count` may be null when the caller does not need the length.
const SSePa_TypeRangeEntry *SePa_TypeRanges(int *count)
{
    if (count)
        *count = int(std::size(kRanges));
    return kRanges;
}

// Linear search with an exact, case-sensitive match. `key` must not be null, since strcmp reads
// it; callers have to expect a null result for an unknown key.
const SSePa_TypeRangeEntry *SePa_FindTypeRange(const char *key)
{
    for (const SSePa_TypeRangeEntry &entry : kRanges)
        if (std::strcmp(entry.pKey, key) == 0)
            return &entry;
    return nullptr;
}

int32_t SSePa_TypeParam::Family() const
{
    // The type group codes follow one another in the order of the families, so the distance from
    // the Standard code is the family. Inserting a code between them would shift every later
    // family.
    const int32_t family = eGroupCode - eGC_TYPE_STANDARD;
    return family >= 0 && family < D::eNUM_TYPES ? family : -1;
}

// Both constructors run this, so for slider fields the table's defaults win over the initialisers
// in the class. It resets the fields of every family, not just the record's own, which lets
// IsDifferent compare two records without looking at their family.
void SSePa_TypeParam::Reset()
{
    bSTD_SmartMode = true;
    for (const SSePa_TypeRangeEntry &entry : kRanges)
        this->*entry.pField = SePa_RelativeDefault(entry.range);
    iTXT_TextureQuality = 0;
    // The Colorize values have no table row, so their defaults are repeated here and must stay
    // equal to the initialisers in the class.
    ColCOLORIZE_DstColor = QColor(128, 128, 128, 255);
    fCOLORIZE_Luminance = 1.0f;
    fCOLORIZE_Brightness = 0.5f;
    fCOLORIZE_Contrast = 0.5f;
}

// Empties what Reset deliberately keeps, then resets the rest, so nothing of an earlier record
// survives a load.
void SSePa_TypeParam::Clear()
{
    strCOM_ImagePath.clear();
    bCOM_Tiling = false;
    bCOM_AutoAspect = false;
    iCOM_OriginalWidth = 0;
    iCOM_OriginalHeight = 0;
    iTXT_TextureIdx = -1;
    Reset();
}

void SSePa_TypeParam::SaveData(QSettings &settings) const
{
    // When the group cannot be opened nothing is written, and endGroup must not run either, as
    // there is no group to close.
    if (!BeginGroup(settings))
        return;
    const int32_t family = Family();
    // Writes the table rows of one family, in table order. The widening to double is exact, so no
    // precision is lost here.
    auto saveFloats = [&](int32_t ofFamily) {
        for (const SSePa_TypeRangeEntry &entry : kRanges)
            if (entry.eFamily == ofFamily)
                settings.setValue(Key(entry.pKey), double(this->*entry.pField));
    };
    switch (family) {
    case D::eSTANDARD:
        settings.setValue(QStringLiteral("bSTD_SmartMode"), bSTD_SmartMode);
        break;
    case D::eCOMPOSITE:
        settings.setValue(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath);
        settings.setValue(QStringLiteral("bCOM_Tiling"), bCOM_Tiling);
        settings.setValue(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect);
        settings.setValue(QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth);
        settings.setValue(QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight);
        saveFloats(D::eCOMPOSITE);
        break;
    case D::eTEXTURE:
        settings.setValue(QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx);
        settings.setValue(QStringLiteral("iTXT_TextureQuality"), iTXT_TextureQuality);
        saveFloats(D::eTEXTURE);
        break;
    case D::eCOLORIZE:
        // Stored as a QColor variant, not as text; LoadData accepts only that type.
        settings.setValue(QStringLiteral("ColCOLORIZE_DstColor"), ColCOLORIZE_DstColor);
        settings.setValue(QStringLiteral("fCOLORIZE_Luminance"), double(fCOLORIZE_Luminance));
        settings.setValue(QStringLiteral("fCOLORIZE_Brightness"), double(fCOLORIZE_Brightness));
        settings.setValue(QStringLiteral("fCOLORIZE_Contrast"), double(fCOLORIZE_Contrast));
        break;
    default: // Colorfilter and 3D have no parameters of their own
        break;
    }
    // Closes what BeginGroup opened; without it the caller's next keys would land inside this
    // record's group. The cases therefore leave the switch with break, never with return.
    settings.endGroup();
}

// Each key is read with the cleared field as its fallback, so a partly written group still loads.
// If the group cannot be opened, the record stays as Clear left it.
void SSePa_TypeParam::LoadData(QSettings &settings)
{
    Clear();
    if (!BeginGroup(settings))
        return;
    auto loadFloats = [&](int32_t ofFamily) {
        // The values are taken as stored, without a range check; SePa_ToAbsolute clamps when one
        // is turned into an absolute value.
        for (const SSePa_TypeRangeEntry &entry : kRanges)
            if (entry.eFamily == ofFamily)
                this->*entry.pField = settings.value(Key(entry.pKey), double(this->*entry.pField)).toFloat();
    };
    switch (Family()) {
    case D::eSTANDARD:
        // The fallback is false here, not the default true: a group without this key loads with
        // the smart mode off, while a record whose group cannot be opened keeps it on.
        bSTD_SmartMode = settings.value(QStringLiteral("bSTD_SmartMode"), false).toBool();
        break;
    case D::eCOMPOSITE:
        strCOM_ImagePath = settings.value(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath).toString();
        bCOM_Tiling = settings.value(QStringLiteral("bCOM_Tiling"), bCOM_Tiling).toBool();
        bCOM_AutoAspect = settings.value(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect).toBool();
        iCOM_OriginalWidth = settings.value(QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth).toInt();
        iCOM_OriginalHeight = settings.value(QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight).toInt();
        loadFloats(D::eCOMPOSITE);
        break;
    case D::eTEXTURE:
        iTXT_TextureIdx = settings.value(QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx).toInt();
        // The quality indexes the panel's list: a file cannot point past it.
        iTXT_TextureQuality = std::clamp(
            settings.value(QStringLiteral("iTXT_TextureQuality"), iTXT_TextureQuality).toInt(), 0, kMaxTextureQuality);
        loadFloats(D::eTEXTURE);
        break;
    case D::eCOLORIZE: {
        const QVariant colour = settings.value(QStringLiteral("ColCOLORIZE_DstColor"), ColCOLORIZE_DstColor);
        // A missing key returns the default, which is a QColor and passes the test. Any other
        // stored type, such as the text "#808080", is not converted and gives an invalid colour.
        ColCOLORIZE_DstColor = colour.typeId() == QMetaType::QColor ? colour.value<QColor>() : QColor();
        fCOLORIZE_Luminance =
            settings.value(QStringLiteral("fCOLORIZE_Luminance"), double(fCOLORIZE_Luminance)).toFloat();
        fCOLORIZE_Brightness =
            settings.value(QStringLiteral("fCOLORIZE_Brightness"), double(fCOLORIZE_Brightness)).toFloat();
        fCOLORIZE_Contrast = settings.value(QStringLiteral("fCOLORIZE_Contrast"), double(fCOLORIZE_Contrast)).toFloat();
        break;
    }
    default:
        break;
    }
    settings.endGroup();
}

// Compares the fields of all families, whatever the record's own one is. The group code and index
// are not compared, so a freshly reset record of any slot can serve as the reference.
bool SSePa_TypeParam::IsDifferent(const SSePa_TypeParam &other) const
{
    if (bSTD_SmartMode != other.bSTD_SmartMode || iTXT_TextureQuality != other.iTXT_TextureQuality ||
        ColCOLORIZE_DstColor != other.ColCOLORIZE_DstColor || fCOLORIZE_Luminance != other.fCOLORIZE_Luminance ||
        fCOLORIZE_Brightness != other.fCOLORIZE_Brightness || fCOLORIZE_Contrast != other.fCOLORIZE_Contrast)
        return true;
    for (const SSePa_TypeRangeEntry &entry : kRanges) {
        const float a = this->*entry.pField;
        const float b = other.*entry.pField;
        // Only the temperature gets a tolerance: a difference of 0.000001 still counts as equal,
        // 0.000002 does not. The other sliders must match exactly.
        if (entry.pField == &SSePa_TypeParam::fCOM_TemperaturRel ? std::fabs(a - b) >= kTemperatureTolerance
                                                                   : a != b)
            return true;
    }
    return false;
}
