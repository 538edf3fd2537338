/*
 * Answers questions about a mask's family and key from two sources: a constant table of names,
 * file prefixes and slot counts, and key lists built on the first call that needs them. A slot is
 * a position counted from 0 inside its family, a key is the number that names the mask, and
 * sKeyOfSlot() and sSlotOfKey() convert between the two. The Standard family skips its list in
 * both directions, because there slot and key are the same number. A type outside the six families
 * gives 0, -1, false or an empty string.
 */
#include "selectivepainter/SePa_MaskDescription.h"

#include "gui/toolkit/DockHost.h"
#include "selectivepainter/SePa_Params.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace
{
struct SFamily
{
    const char *name;
    const char *prefix;
    int slotCount;
};

// Indexed by EType, so the rows must stay in the order of that enum.
constexpr std::array<SFamily, CSePa_MaskDescription::eNUM_TYPES> kFamilies = {{
    {"Standard", "StandardMask", 15},
    {"Composite", "CompositeMask", 8},
    {"Texture", "TextureMask", 16},
    {"3D", "3DMask", 1},
    {"Colorfilter", "ColorfilterMask", 8},
    {"Colorize", "ColorizeMask", 8},
}};

// The key lists of the six families and the enabled list built from them.
// Standard slotCount 5, 7 and 14 have no key; the 3D slot has none either.
struct SKeyTables
{
    std::array<std::vector<int>, CSePa_MaskDescription::eNUM_TYPES> keys;
    std::vector<int> enabled;

    SKeyTables()
    {
        // The gaps make positions differ from slots: entry 5 is key 6. That is why the Standard
        // conversions must not index this list.
        keys[0] = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13};
        for (int i = 0; i < 8; ++i)
            keys[1].push_back(100 + i);
        for (int i = 0; i < 16; ++i)
            keys[2].push_back(200 + i);
        for (int i = 0; i < 8; ++i) {
            keys[4].push_back(400 + i);
            keys[5].push_back(500 + i);
        }
        for (int type = 0; type < CSePa_MaskDescription::eNUM_TYPES; ++type) {
            // Standard gives min(12, 15) = 12 keys, 3D gives min(0, 1) = 0 and so adds nothing.
            const size_t count = std::min<size_t>(keys[type].size(), size_t(kFamilies[type].slotCount));
            enabled.insert(enabled.end(), keys[type].begin(), keys[type].begin() + count);
        }
    }
};

const SKeyTables &Tables()
{
    // A local static is built once, even when several threads make the first call together.
    static const SKeyTables tables;
    return tables;
}

bool IsFamily(int32_t type) { return type >= 0 && type < CSePa_MaskDescription::eNUM_TYPES; }
} // namespace

bool CSePa_MaskDescription::IsValid() const
{
    if (eType == -1 || iSubType == -1)
        return false;
    // {1, 103} gives slot 3, which is below 8. {3, 0} gives -1, as 3D has no keys, so no 3D
    // description is valid.
    return uint32_t(sSlotOfKey(eType, iSubType)) < uint32_t(sNumSlots(eType));
}

CSePa_MaskDescription CSePa_MaskDescription::FromTypeId(const SSePa_TypeId &id)
{
    return {id.iType, id.iSubType};
}

SSePa_TypeId CSePa_MaskDescription::ToTypeId() const
{
    SSePa_TypeId id;
    id.iType = eType;
    id.iSubType = iSubType;
    return id;
}

bool CSePa_MaskDescription::sIsEnabled(int32_t type, int32_t key)
{
    // A family without keys (3D) has nothing enabled, whatever the key.
    if (IsFamily(type) && !Tables().keys[type].empty()) {
        const std::vector<int> &enabled = Tables().enabled;
        if (std::find(enabled.begin(), enabled.end(), key) != enabled.end())
            return true;
    }
    SePa_LogLine(QStringLiteral("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: %1 / %2").arg(type).arg(key));
    return false;
}

bool CSePa_MaskDescription::sIsSlotEnabled(int32_t type, int slot)
{
    if (!IsFamily(type) || slot < 0 || slot >= kFamilies[type].slotCount)
        return false;
    const std::vector<int> &keys = Tables().keys[type];
    // Standard slot 5 gives key 5, which the list lacks, so the slot is not enabled. 3D slot 0
    // gives -1 and an empty list to search.
    const int key = sKeyOfSlot(type, slot);
    // The enabled part of a list is its first min(keys, slotCount) entries.
    const auto end = keys.begin() + std::min<ptrdiff_t>(ptrdiff_t(keys.size()), kFamilies[type].slotCount);
    return std::find(keys.begin(), end, key) != end;
}

int CSePa_MaskDescription::sNumSlots(int32_t type) { return IsFamily(type) ? kFamilies[type].slotCount : 0; }

int CSePa_MaskDescription::sNumKeys(int32_t type) { return IsFamily(type) ? int(Tables().keys[type].size()) : 0; }

int CSePa_MaskDescription::sKeyOfSlot(int32_t type, int slot)
{
    if (type == eSTANDARD)
        return slot >= 0 && slot < kFamilies[eSTANDARD].slotCount ? slot : -1;
    if (!IsFamily(type))
        return -1;
    const std::vector<int> &keys = Tables().keys[type];
    return slot >= 0 && size_t(slot) < keys.size() ? keys[size_t(slot)] : -1;
}

int CSePa_MaskDescription::sSlotOfKey(int32_t type, int key)
{
    if (type == eSTANDARD)
        return key >= 0 && key < kFamilies[eSTANDARD].slotCount ? key : -1;
    if (!IsFamily(type))
        return -1;
    const std::vector<int> &keys = Tables().keys[type];
    const auto it = std::find(keys.begin(), keys.end(), key);
    // Texture key 203 is found at position 3, which is its slot.
    return it == keys.end() ? -1 : int(it - keys.begin());
}

const char *CSePa_MaskDescription::sFamilyName(int32_t type) { return IsFamily(type) ? kFamilies[type].name : ""; }

const char *CSePa_MaskDescription::sDataFilePrefix(int32_t type)
{
    return IsFamily(type) ? kFamilies[type].prefix : "";
}

void CSePa_MaskDescription::sRegisterMetaType()
{
    // The static makes repeated calls register the type once.
    static const int id = qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");
    (void)id;
}
