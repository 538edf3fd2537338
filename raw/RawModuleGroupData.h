// The eleven adjustment groups of the RAW dialog: for each group the ordered
// entries from which the controls panel builds its widgets, and the group's
// presets for the section preset menu. Everything is fixed in the program;
// nothing is read from or written to a file.
#pragma once

#include "model/RawModuleData.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <array>
#include <vector>

class CRawModule;

struct SRawModuleGroupItem
{
    int iItem = -1;       // control item 0..105, or eITEM_SEPERATOR / eITEM_HEADLINE
    int iHeight = -1;     // separator: gap in pixels; -1 otherwise
    bool bLine = false;   // separator: a line is drawn in the gap
    QString strText;      // headline: its translated text
};

struct SRawModuleGroupPreset
{
    SRawModuleData sData;  // complete record; only the preset's own group is ever taken from it
    QString strPresetName; // translated menu text
    bool bSeperator = false;
};

class CRawModuleGroupData : public QObject
{
    Q_OBJECT

public:
    enum EGroup
    {
        eGRP_ALL = -1,
        eGRP_WHITEBALANCE = 0,
        eGRP_DENOISE,
        eGRP_COLORBALANCE,
        eGRP_EXPOSE,
        eGRP_DETAIL,
        eGRP_COLORFILTER,
        eGRP_COLOR,
        eGRP_PALETTE,
        eGRP_DISTORTION,
        eGRP_FX,
        eGRP_GENERAL,
        eGRP_COUNT
    };

    // A menu entry of a group: 0..31 the preset at that position of the
    // group's list, or one of the two state entries. A type of its own, so a
    // plain int in a variant never passes for it.
    enum EGroupPreset : int
    {
        eGROUPPRESET_DEFAULTS = 32,
        eGROUPPRESET_USER = 33
    };
    static constexpr int kMaxMenuPresets = 32;

    explicit CRawModuleGroupData(CRawModule *module);
    ~CRawModuleGroupData() override;

    // Display name of a group, "___UNKNOWN___" outside 0..10.
    static QString GroupName(int group);
    static QString DefaultsText();
    static QString UserText();
    static bool IsValidGroup(int group) { return group >= 0 && group < eGRP_COUNT; }
    // Appends group to the registry's available groups unless it is there.
    static void RegisterAvailableGroup(int group);

    // Entries of a group in display order; empty for an invalid group.
    const std::vector<SRawModuleGroupItem> &Items(int group) const;
    void AddItem(int group, const SRawModuleGroupItem &item);

    // Where AddPreset and AddSeparator append; false for an invalid group.
    bool SetCurrentGroup(int group);
    // A preset holding the dialog's current defaults; "Unnamed" for an empty
    // name.
    SRawModuleGroupPreset NewPreset(const QString &name) const;
    bool AddPreset(const SRawModuleGroupPreset &preset);
    void AddSeparator();
    // A group's presets; the (emptied) no-preset list for an invalid group.
    std::vector<SRawModuleGroupPreset> &Presets(int group);
    const std::vector<int> &PresetIds() const { return m_PresetIds; }
    CRawModule *Module() const { return m_pModule; }

private:
    int m_iCurrentGroup = -1;
    CRawModule *m_pModule = nullptr;
    std::vector<std::vector<SRawModuleGroupItem>> m_Items;
    std::vector<int> m_PresetIds;
    std::array<std::vector<SRawModuleGroupPreset>, eGRP_COUNT> m_Presets;
    std::vector<SRawModuleGroupPreset> m_NoPresets;
};

Q_DECLARE_METATYPE(CRawModuleGroupData::EGroupPreset)
