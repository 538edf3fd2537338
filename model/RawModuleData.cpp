// Slot access of the RAW module's record.
#include "model/RawModuleData.h"

#include "gui/toolkit/GeometryHelpers.h"

#include <algorithm>
#include <cmath>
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
constexpr int kBoolSlots[SRawModuleData::eVALUE_BOOL_COUNT] = {88, 102};

// Value slot s is the four-byte field s + 3 of the block (after the three
// protection fields).
size_t SlotOffset(int slot) { return size_t(slot + 3) * 4; }
} // namespace

void SRawModuleData::Reset()
{
    iVersionMajor = 1;
    iVersionMinor = 0;
    strName.clear();
    strHash.clear();
    iType = 0;
    auto *block = reinterpret_cast<unsigned char *>(static_cast<SRawModuleValueBlock *>(this));
    std::memset(block, 0, sizeof(SRawModuleValueBlock));
    fMaskSoftness = 0.05f;
}

int SRawModuleData::FloatSlot(int value)
{
    return value >= 0 && value < eVALUE_FLOAT_COUNT ? kFloatSlots[value] : -1;
}

int SRawModuleData::BoolSlot(int value) { return value >= 0 && value < eVALUE_BOOL_COUNT ? kBoolSlots[value] : -1; }

float SRawModuleData::GetFloat(int value) const
{
    const int slot = FloatSlot(value);
    if (slot < 0)
        return 0.0f;
    float number = 0.0f;
    std::memcpy(&number, reinterpret_cast<const unsigned char *>(static_cast<const SRawModuleValueBlock *>(this)) +
                             SlotOffset(slot),
                sizeof number);
    return std::isnan(number) ? 0.0f : std::clamp(number, 0.0f, 1.0f);
}

void SRawModuleData::SetFloat(int value, float number)
{
    const int slot = FloatSlot(value);
    if (slot < 0)
        return;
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
    return content != 0;
}

void SRawModuleData::SetBool(int value, bool on)
{
    const int slot = BoolSlot(value);
    if (slot < 0)
        return;
    const int32_t content = on ? 1 : 0;
    std::memcpy(reinterpret_cast<unsigned char *>(static_cast<SRawModuleValueBlock *>(this)) + SlotOffset(slot),
                &content, sizeof content);
}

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
