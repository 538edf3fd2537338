// The painter's parameter records. Every record names its own settings group
// in the project file from a group code (kind and family) and its slot, so a
// record saves and loads itself without knowing where it sits.
#pragma once

#include <QString>

#include <cstdint>

class QSettings;

// Kind and family of a record: 1..6 "Type", 7..12 "PaintParam", 13..18
// "Mask" (each Standard, Composite, Texture, 3D, Colorfilter, Colorize) and
// 19 the composite images. 0 belongs to no group.
enum ESePa_GroupCode : int32_t
{
    eGC_NONE = 0,
    eGC_TYPE_STANDARD = 1,
    eGC_PAINTPARAM_STANDARD = 7,
    eGC_MASK_STANDARD = 13,
    eGC_IMAGE_COMPOSITE = 19,
    eGC_LAST = 19,
};

// The kind and family strings of a group code; false (both untouched) for a
// code outside 1..19.
bool SePa_GroupOfCode(int32_t groupCode, QString *kind, QString *family);

// A diagnostic line on standard output (the painter's log format).
void SePa_LogLine(const QString &line);
// The name of an image-load result in the painter's log: "MP_SUCCESS",
// "MP_NOPATH", "MP_NORESOLUTION", "MP_ZEROPOINTER", "MP_OUTOFMEMORY", else
// "___UNKNOWN___".
QString SePa_LoadResultName(int code);

struct SSePa_ParamBase
{
    int32_t eGroupCode = eGC_NONE;
    int32_t iIndex = -1; // slot inside the family, -1 = none
    bool bValid = true;

    SSePa_ParamBase() = default;
    SSePa_ParamBase(int32_t groupCode, int32_t index) : eGroupCode(groupCode), iIndex(index) {}

    // "Kind_Family", or "Kind_Family_nn" with the slot as two digits.
    QString GetGroupName(const QString &kind, const QString &family) const;
    // Opens the group of `groupCode` (0: the record's own code) with this
    // record's slot; false and no group opened for a code outside 1..19. The
    // caller ends the group.
    bool BeginGroup(QSettings &settings, int32_t groupCode = eGC_NONE) const;
};

// Whether a buffer holds content that is saved with the project and follows
// the picture's geometry.
struct SSePa_BufferParam : SSePa_ParamBase
{
    bool bOccupied = false;

    SSePa_BufferParam() = default;
    virtual ~SSePa_BufferParam() = default;
    SSePa_BufferParam(const SSePa_BufferParam &) = default;
    SSePa_BufferParam &operator=(const SSePa_BufferParam &) = default;

    virtual void Reset();
    // "bOccupied" in the settings' current group.
    virtual void SaveData(QSettings &settings) const;
    // Keeps the current value where the key is missing; the file version
    // does not matter to this record.
    virtual void LoadData(QSettings &settings, const int *majorVersion);
};
