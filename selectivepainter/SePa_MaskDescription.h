// The name of one painter mask: its family and its mask key. Each family has
// a fixed number of slots and a list of keys in slot order; only the keys in
// the enabled list take part in painting, effects and project files. The
// key tables are built once, on first use, and never change.
#pragma once

#include <QMetaType>

#include <cstdint>

struct SSePa_TypeId;

class CSePa_MaskDescription
{
public:
    // The families in the order every loop over masks uses.
    enum EType : int32_t
    {
        eSTANDARD = 0,
        eCOMPOSITE = 1,
        eTEXTURE = 2,
        e3D = 3,
        eCOLORFILTER = 4,
        eCOLORIZE = 5,
        eNUM_TYPES = 6,
    };

    CSePa_MaskDescription() = default;
    CSePa_MaskDescription(int32_t type, int32_t subType) : eType(type), iSubType(subType) {}

    // Set, and the key's slot lies inside its family. A key outside the
    // family's list has slot -1, which as an unsigned number is never below
    // the slot count: {0, 14} is valid although key 14 is not enabled.
    bool IsValid() const;
    bool operator==(const CSePa_MaskDescription &other) const = default;

    // The docks name a mask by the same pair.
    static CSePa_MaskDescription FromTypeId(const SSePa_TypeId &id);
    SSePa_TypeId ToTypeId() const;

    // True for a family 0..5 and a key in the enabled list (any family's:
    // the family does not restrict the search); else false with a log line.
    static bool sIsEnabled(int32_t type, int32_t key);
    // Whether the slot's key is enabled (silent): the slots that are created,
    // saved and computed.
    static bool sIsSlotEnabled(int32_t type, int slot);
    // 15, 8, 16, 1, 8, 8; 0 outside the families.
    static int sNumSlots(int32_t type);
    // Length of the family's key list: 12, 8, 16, 0, 8, 8; 0 outside.
    static int sNumKeys(int32_t type);
    // Standard: the slot itself for 0..14. Others: the list entry, -1 past
    // the list or for an unknown family.
    static int sKeyOfSlot(int32_t type, int slot);
    // Standard: the key itself for 0..14. Others: the key's position in the
    // list, -1 when it is not there or for an unknown family.
    static int sSlotOfKey(int32_t type, int key);
    // The family string ("Standard", "Composite", ...) and the prefix of its
    // mask data files ("StandardMask", ...); empty outside the families.
    static const char *sFamilyName(int32_t type);
    static const char *sDataFilePrefix(int32_t type);

    // Registers the type for signals and variants (idempotent).
    static void sRegisterMetaType();

    int32_t eType = -1;
    int32_t iSubType = -1; // the mask key
};

Q_DECLARE_METATYPE(CSePa_MaskDescription)
