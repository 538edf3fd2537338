// Slot access of the RAW module's record.
#include "model/RawModuleData.h"

#include "gui/toolkit/GeometryHelpers.h"
#include "model/RawModuleContent.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
// Storage slot of each float value, in enumeration order. The colour filters
// sit right after the palette, slot 88 belongs to the auto-fit switch, and
// the Gauss blur and aura come after sepia, grain and fractal grain: the
// development reads the block in this order.
constexpr int kFloatSlots[SRawModuleData::eVALUE_FLOAT_COUNT] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
    42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62,
    63, 64, 65, 66,                                 // ... ePALETTE_MAGENTA
    75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, // eDISTORTION_VIGNETTE .. SCROLLV
    89, 90, 91, 92,                                 // eFX_FOG .. eFX_POLFILTER
    96, 97,                                         // eFX_GAUSS_BLUR, eFX_AURA
    93, 94, 95,                                     // eFX_SEPIA, eFX_GRAIN, eFX_FRACTALGRAIN
    98, 99, 100, 101,                               // eFX_ND_*
    67, 68, 69, 70, 71, 72, 73, 74};                // eCOLORFILTER_*
// Auto-fit and panorama mode in EValueBool order. Slot 102 is field 105 of the block, the position
// the header asserts for iPanoramaMode.
constexpr int kBoolSlots[SRawModuleData::eVALUE_BOOL_COUNT] = {88, 102};

// The enumerators' identifiers in enumeration order: the keys of the values.
constexpr const char *kFloatNames[SRawModuleData::eVALUE_FLOAT_COUNT] = {
    "eWHITEBALANCE_TEMPERATURE",
    "eWHITEBALANCE_RED",
    "eWHITEBALANCE_GREEN",
    "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY",
    "eDENOISE_NOISE",
    "eDENOISE_COLOR",
    "eDENOISE_COLORCLOUDS",
    "eDENOISE_BANDING",
    "eDENOISE_SMOOTH",
    "eDENOISE_HOTPIXEL",
    "eDENOISE_SHARPEN",
    "eCOLORBALANCE_CR",
    "eCOLORBALANCE_MG",
    "eCOLORBALANCE_YB",
    "eCOLORBALANCE_WHITE",
    "eCOLORBALANCE_WHITE_CR",
    "eCOLORBALANCE_WHITE_MG",
    "eCOLORBALANCE_WHITE_YB",
    "eCOLORBALANCE_BLACK",
    "eCOLORBALANCE_BLACK_CR",
    "eCOLORBALANCE_BLACK_MG",
    "eCOLORBALANCE_BLACK_YB",
    "eEXPOSE_EV",
    "eEXPOSE_EV_FINE",
    "eEXPOSE_BRILLIANCE",
    "eEXPOSE_GAMMA",
    "eEXPOSE_DYN_BRIGHTNESS",
    "eEXPOSE_CONTRAST",
    "eEXPOSE_SHADOWS",
    "eEXPOSE_LIGHTS",
    "eEXPOSE_SOFTCONTRAST",
    "eEXPOSE_BALANCE_SHADOWS",
    "eEXPOSE_BALANCE_LIGHTS",
    "eEXPOSE_BLACKPOINT",
    "eEXPOSE_WHITEPOINT",
    "eDETAIL_CLARITY",
    "eDETAIL_CLARITY_SHADOWS",
    "eDETAIL_CLARITY_MIDTONES",
    "eDETAIL_CLARITY_LIGHTS",
    "eDETAIL_MICRODETAIL",
    "eDETAIL_MICRODETAIL_SHADOWS",
    "eDETAIL_MICRODETAIL_MIDTONES",
    "eDETAIL_MICRODETAIL_LIGHTS",
    "eDETAIL_SOFTDETAIL",
    "eCOLOR_CA_GREEN",
    "eCOLOR_CA_BLUE",
    "eCOLOR_CA_RED",
    "eCOLOR_ABERRATION",
    "eCOLOR_DYNAMIC",
    "eCOLOR_INTENSITY",
    "eCOLOR_SHADOWS",
    "eCOLOR_LIGHTS",
    "eCOLOR_PASTELL",
    "eCOLOR_BLEACHBYPASS",
    "eCOLOR_GAMMA_RED",
    "eCOLOR_GAMMA_GREEN",
    "eCOLOR_GAMMA_BLUE",
    "eCOLOR_HUE",
    "ePALETTE_RED",
    "ePALETTE_ORANGE",
    "ePALETTE_YELLOW",
    "ePALETTE_GREEN",
    "ePALETTE_CYAN",
    "ePALETTE_BLUE",
    "ePALETTE_PURPLE",
    "ePALETTE_MAGENTA",
    "eDISTORTION_VIGNETTE",
    "eDISTORTION_LENS",
    "eDISTORTION_ROTATE",
    "eDISTORTION_VERTICAL",
    "eDISTORTION_HORIZONTAL",
    "eDISTORTION_ZOOM",
    "eDISTORTION_TRAPEZH",
    "eDISTORTION_TRAPEZV",
    "eDISTORTION_STRETCHV",
    "eDISTORTION_STRETCHH",
    "eDISTORTION_ASPECT",
    "eDISTORTION_SCROLLH",
    "eDISTORTION_SCROLLV",
    "eFX_FOG",
    "eFX_HIGHLIGHTS",
    "eFX_VEILINGGLARE",
    "eFX_POLFILTER",
    "eFX_GAUSS_BLUR",
    "eFX_AURA",
    "eFX_SEPIA",
    "eFX_GRAIN",
    "eFX_FRACTALGRAIN",
    "eFX_ND_TOP",
    "eFX_ND_BOTTOM",
    "eFX_ND_LEFT",
    "eFX_ND_RIGHT",
    "eCOLORFILTER_RED",
    "eCOLORFILTER_ORANGE",
    "eCOLORFILTER_YELLOW",
    "eCOLORFILTER_YELLOGREEN",
    "eCOLORFILTER_GREEN",
    "eCOLORFILTER_CYAN",
    "eCOLORFILTER_BLUE",
    "eCOLORFILTER_PURPLE",
};
// Indexed by EValueBool, so the order must match it. The texts are also the keys in settings
// files: a renamed entry no longer finds its stored value.
constexpr const char *kBoolNames[SRawModuleData::eVALUE_BOOL_COUNT] = {"eDISTORTION_AUTOFIT", "ePANORAMA_MODE"};

// Value slot s is the four-byte field s + 3 of the block (after the three
// protection fields).
size_t SlotOffset(int slot) { return size_t(slot + 3) * 4; }
} // namespace

// Zero is not neutral for values centred on 0.5: after this call RawGeometryChangesImage returns
// true, because each geometry value lies 0.5 away from the middle.
void SRawModuleData::Reset()
{
    iVersionMajor = 1;
    iVersionMinor = 0;
    strName.clear();
    strHash.clear();
    iType = 0;
    // The cast to the base limits the memset to the 424 bytes of the value block. Clearing the
    // whole record this way would destroy the QString members.
    auto *block = reinterpret_cast<unsigned char *>(static_cast<SRawModuleValueBlock *>(this));
    std::memset(block, 0, sizeof(SRawModuleValueBlock));
    // Part of the block, so it has to be set after the memset.
    fMaskSoftness = 0.05f;
}

// The range check guards the table access. eCOLORFILTER_RED is number 93 and gets slot 67, which
// SlotOffset turns into byte (67 + 3) * 4 = 280, the start of fColorFilter.
int SRawModuleData::FloatSlot(int value)
{
    return value >= 0 && value < eVALUE_FLOAT_COUNT ? kFloatSlots[value] : -1;
}

// Switches are numbered apart from the floats: 0 is auto-fit here but the white balance
// temperature in FloatSlot.
int SRawModuleData::BoolSlot(int value) { return value >= 0 && value < eVALUE_BOOL_COUNT ? kBoolSlots[value] : -1; }

float SRawModuleData::GetFloat(int value) const
{
    const int slot = FloatSlot(value);
    if (slot < 0)
        return 0.0f;
    float number = 0.0f;
    // Copied as bytes because the field is found by offset and not by name; this avoids reading
    // the block through a foreign pointer type.
    std::memcpy(&number, reinterpret_cast<const unsigned char *>(static_cast<const SRawModuleValueBlock *>(this)) +
                             SlotOffset(slot),
                sizeof number);
    // The fields are public and can hold anything, so the limits apply on reading too: a stored
    // 1.4 reads as 1 and stays 1.4 in the block. NaN is tested first because clamp would let it
    // through.
    return std::isnan(number) ? 0.0f : std::clamp(number, 0.0f, 1.0f);
}

void SRawModuleData::SetFloat(int value, float number)
{
    const int slot = FloatSlot(value);
    if (slot < 0)
        return;
    // Infinities end at the limits as well, so this path never stores a value outside 0 to 1.
    const float stored = std::isnan(number) ? 0.0f : std::clamp(number, 0.0f, 1.0f);
    std::memcpy(reinterpret_cast<unsigned char *>(static_cast<SRawModuleValueBlock *>(this)) + SlotOffset(slot), &stored,
                sizeof stored);
}

bool SRawModuleData::GetBool(int value) const
{
    const int slot = BoolSlot(value);
    if (slot < 0)
        return false;
    int32_t content = 0;
    std::memcpy(&content, reinterpret_cast<const unsigned char *>(static_cast<const SRawModuleValueBlock *>(this)) +
                              SlotOffset(slot),
                sizeof content);
    // Any nonzero content counts as on, while SetBool stores exactly 1.
    return content != 0;
}

void SRawModuleData::SetBool(int value, bool on)
{
    const int slot = BoolSlot(value);
    if (slot < 0)
        return;
    // FillRAWGeometrySlots hands the auto-fit field to the kernel as a number, so on has to be 1
    // here.
    const int32_t content = on ? 1 : 0;
    std::memcpy(reinterpret_cast<unsigned char *>(static_cast<SRawModuleValueBlock *>(this)) + SlotOffset(slot),
                &content, sizeof content);
}

// Compares through the getters and therefore what would be read: a stored 1.2 and a stored 1.0 are
// equal. Stops at the first difference.
bool SRawModuleData::HasSameValues(const SRawModuleData &other) const
{
    for (int value = 0; value < eVALUE_FLOAT_COUNT; ++value)
        if (!IsEqual(GetFloat(value), other.GetFloat(value)))
            return false;
    for (int value = 0; value < eVALUE_BOOL_COUNT; ++value)
        if (GetBool(value) != other.GetBool(value))
            return false;
    return true;
}

QString SRawModuleData::FloatValueName(int value)
{
    return QLatin1String(value >= 0 && value < eVALUE_FLOAT_COUNT ? kFloatNames[value] : "___UNKNOWN___");
}

QString SRawModuleData::BoolValueName(int value)
{
    return QLatin1String(value >= 0 && value < eVALUE_BOOL_COUNT ? kBoolNames[value] : "___UNKNOWN___");
}

namespace
{
// QSettings takes the slash as the group separator, so eDETAIL_CLARITY becomes a key of that name
// in the group Param.
QString ParamKey(const QString &name) { return QStringLiteral("Param/") + name; }

void LogSkipped(const QString &name)
{
    std::printf("  SRawModuleData::WriteToSettings() -> Skipping unused value '%s'.\n", name.toUtf8().constData());
}
} // namespace

// The enumeration type picks the overload and with it the registry list. A skipped value is not
// removed: a key already in the settings keeps its old content.
void SRawModuleData::WriteToSettings(EValueFloat value, QSettings &settings) const
{
    const QString name = FloatValueName(value);
    if (!RawModuleContentHas(RawModuleContent().ActiveFloatValues, value)) {
        LogSkipped(name);
        return;
    }
    // A float variant, not a double: the file holds the float's own decimal
    // value (0.1f as 0.10000000149011612), which reads back bit for bit.
    settings.setValue(ParamKey(name), QVariant(GetFloat(value)));
}

void SRawModuleData::WriteToSettings(EValueBool value, QSettings &settings) const
{
    const QString name = BoolValueName(value);
    // Asks the list of switches; the same number in the float list means another value.
    if (!RawModuleContentHas(RawModuleContent().ActiveBoolValues, value)) {
        LogSkipped(name);
        return;
    }
    settings.setValue(ParamKey(name), QVariant(GetBool(value)));
}

void SRawModuleData::ReadFromSettings(EValueFloat value, QSettings &settings, const SRawModuleData &fallback)
{
    // For an inactive value the settings are not consulted at all, even if they hold its key.
    if (!RawModuleContentHas(RawModuleContent().ActiveFloatValues, value)) {
        SetFloat(value, fallback.GetFloat(value));
        return;
    }
    // SetFloat limits what the file delivers, so a stored 1.5 ends up as 1. The fallback is
    // already clamped by GetFloat.
    SetFloat(value, ReadFloat(settings, ParamKey(FloatValueName(value)), fallback.GetFloat(value)));
}

void SRawModuleData::ReadFromSettings(EValueBool value, QSettings &settings, const SRawModuleData &fallback)
{
    // The same rule as for the floats: an inactive switch comes from the fallback, whatever the
    // file says.
    if (!RawModuleContentHas(RawModuleContent().ActiveBoolValues, value)) {
        SetBool(value, fallback.GetBool(value));
        return;
    }
    SetBool(value, ReadBool(settings, ParamKey(BoolValueName(value)), fallback.GetBool(value)));
}

// Returns the number as it stands in the settings, without limits; a caller that needs 0 to 1 has
// to clamp it, as SetFloat does.
float SRawModuleData::ReadFloat(QSettings &settings, const QString &key, float fallback)
{
    // toFloat also takes a plain decimal text; a text that is no number
    // reads as 0.
    return settings.value(key, QVariant(fallback)).toFloat();
}

bool SRawModuleData::ReadBool(QSettings &settings, const QString &key, bool fallback)
{
    // A missing key gives the fallback. For text, Qt reads an empty string, 0 and false in any
    // case as off and everything else as on.
    return settings.value(key, QVariant(fallback)).toBool();
}
