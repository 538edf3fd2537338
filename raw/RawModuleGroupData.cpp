/*
 * Turns a fixed table of rows into per-group lists of control entries and keeps a list of presets
 * for each group. The constructor spreads the table over the lists, translating headlines on the
 * way, and then announces each group that received an entry to the shared content registry.
 * Presets arrive later: a caller picks the current group, makes a preset from the module's
 * defaults, fills it and appends it, with separators going into the same list. Group numbers are
 * checked before they index an array; a bad one yields an empty list, false or a placeholder name.
 */
#include "raw/RawModuleGroupData.h"

#include "raw/RawModule.h"
#include "model/RawModuleContent.h"
#include "raw/RawModuleDescriptors.h"

#include <QCoreApplication>

#include <cstdio>

namespace
{
// Must match the context literal inside the QT_TRANSLATE_NOOP marks letter for letter: lupdate
// files the texts under that literal, and translate() looks them up under this one.
const char *const kContext = "CRawModuleGroupData";

// Indexed by EGroup, so the order has to follow the enum: entry 3 is eGRP_EXPOSE. A surplus name
// fails to compile, but a missing one leaves a null pointer at the end.
const char *const kGroupNames[CRawModuleGroupData::eGRP_COUNT] = {
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißabgleich"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Entrauschen / Schärfen"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbbalance"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Belichtung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Detail"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfilter"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Palette"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verzeichnung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "FX"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Allgemein"),
};

// One entry of the layout: a control item, a separator (height, line) or a
// headline (text).
struct SLayoutRow
{
    // Decides which list the row joins; the position in kLayout only orders rows that share a
    // group.
    int iGroup;
    int iItem;
    // 0 is a real height, used by the gap that opens a group, so -1 marks rows without one.
    int iHeight;
    bool bLine;
    // Untranslated source text, null unless the row is a headline. The constructor tests this
    // pointer, not iItem, to decide whether to translate.
    const char *pText;
};

// The three helpers give the fields a kind of row doesn't use their neutral values.
// Gap(G::eGRP_DENOISE, 30, true) becomes {1, eITEM_SEPERATOR, 30, true, nullptr}.
constexpr SLayoutRow Item(int group, int item) { return {group, item, -1, false, nullptr}; }
constexpr SLayoutRow Gap(int group, int height, bool line = false) { return {group, eITEM_SEPERATOR, height, line, nullptr}; }
constexpr SLayoutRow Head(int group, const char *text) { return {group, eITEM_HEADLINE, -1, false, text}; }

using G = CRawModuleGroupData;

// Items 1, 2, 3 (white-balance channels) and 71 (rotation) sit inside the
// custom controls 4 and 72 and so stand in no list.
const SLayoutRow kLayout[] = {
    Gap(G::eGRP_WHITEBALANCE, 0, true),
    Head(G::eGRP_WHITEBALANCE, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Chromatische Adaption")),
    Item(G::eGRP_WHITEBALANCE, 0),
    Gap(G::eGRP_WHITEBALANCE, 10),
    Item(G::eGRP_WHITEBALANCE, 4),

    Gap(G::eGRP_DENOISE, 0, true),
    Head(G::eGRP_DENOISE, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Präzision")),
    Item(G::eGRP_DENOISE, 5),
    Gap(G::eGRP_DENOISE, 30, true),
    Head(G::eGRP_DENOISE, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildrauschen")),
    Item(G::eGRP_DENOISE, 6),
    Gap(G::eGRP_DENOISE, 10),
    Item(G::eGRP_DENOISE, 7),
    Item(G::eGRP_DENOISE, 8),
    Item(G::eGRP_DENOISE, 9),
    Item(G::eGRP_DENOISE, 10),
    Item(G::eGRP_DENOISE, 11),
    Gap(G::eGRP_DENOISE, 30, true),
    Head(G::eGRP_DENOISE, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildschärfe")),
    Item(G::eGRP_DENOISE, 12),

    Gap(G::eGRP_COLORBALANCE, 0, true),
    Head(G::eGRP_COLORBALANCE, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Balance")),
    Item(G::eGRP_COLORBALANCE, 13),
    Item(G::eGRP_COLORBALANCE, 14),
    Item(G::eGRP_COLORBALANCE, 15),
    Gap(G::eGRP_COLORBALANCE, 30, true),
    Head(G::eGRP_COLORBALANCE, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißkorrektur")),
    Item(G::eGRP_COLORBALANCE, 16),
    Item(G::eGRP_COLORBALANCE, 17),
    Item(G::eGRP_COLORBALANCE, 18),
    Item(G::eGRP_COLORBALANCE, 19),
    Gap(G::eGRP_COLORBALANCE, 30, true),
    Head(G::eGRP_COLORBALANCE, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Schwarzkorrektur")),
    Item(G::eGRP_COLORBALANCE, 20),
    Item(G::eGRP_COLORBALANCE, 21),
    Item(G::eGRP_COLORBALANCE, 22),
    Item(G::eGRP_COLORBALANCE, 23),

    Gap(G::eGRP_EXPOSE, 0, true),
    Head(G::eGRP_EXPOSE, QT_TRANSLATE_NOOP("CRawModuleGroupData", "EV-Wert")),
    Item(G::eGRP_EXPOSE, 24),
    Item(G::eGRP_EXPOSE, 25),
    Gap(G::eGRP_EXPOSE, 30, true),
    Head(G::eGRP_EXPOSE, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Helligkeit & Kontrast")),
    Item(G::eGRP_EXPOSE, 26),
    Item(G::eGRP_EXPOSE, 27),
    Item(G::eGRP_EXPOSE, 28),
    Item(G::eGRP_EXPOSE, 29),
    Item(G::eGRP_EXPOSE, 32), // soft contrast belongs with the contrast
    Gap(G::eGRP_EXPOSE, 30, true),
    Head(G::eGRP_EXPOSE, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Schatten & Licht")),
    Item(G::eGRP_EXPOSE, 30),
    Item(G::eGRP_EXPOSE, 31),
    Item(G::eGRP_EXPOSE, 33),
    Item(G::eGRP_EXPOSE, 34),
    Item(G::eGRP_EXPOSE, 35),
    Item(G::eGRP_EXPOSE, 36),

    Gap(G::eGRP_DETAIL, 0, true),
    Head(G::eGRP_DETAIL, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Details")),
    Item(G::eGRP_DETAIL, 37),
    Gap(G::eGRP_DETAIL, 10),
    Item(G::eGRP_DETAIL, 38),
    Item(G::eGRP_DETAIL, 39),
    Item(G::eGRP_DETAIL, 40),
    Gap(G::eGRP_DETAIL, 30, true),
    Head(G::eGRP_DETAIL, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Mikrodetails")),
    Item(G::eGRP_DETAIL, 41),
    Gap(G::eGRP_DETAIL, 10),
    Item(G::eGRP_DETAIL, 42),
    Item(G::eGRP_DETAIL, 43),
    Item(G::eGRP_DETAIL, 44),
    Gap(G::eGRP_DETAIL, 30, true),
    Head(G::eGRP_DETAIL, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weiche Details")),
    Item(G::eGRP_DETAIL, 45),

    Gap(G::eGRP_COLORFILTER, 0, true),
    Item(G::eGRP_COLORFILTER, 98),
    Item(G::eGRP_COLORFILTER, 99),
    Item(G::eGRP_COLORFILTER, 100),
    Item(G::eGRP_COLORFILTER, 101),
    Item(G::eGRP_COLORFILTER, 102),
    Item(G::eGRP_COLORFILTER, 103),
    Item(G::eGRP_COLORFILTER, 104),
    Item(G::eGRP_COLORFILTER, 105),

    Gap(G::eGRP_COLOR, 0, true),
    Head(G::eGRP_COLOR, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfehlerkorrektur")),
    Item(G::eGRP_COLOR, 46),
    Item(G::eGRP_COLOR, 47),
    Item(G::eGRP_COLOR, 48),
    Item(G::eGRP_COLOR, 49),
    Gap(G::eGRP_COLOR, 30, true),
    Head(G::eGRP_COLOR, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe")),
    Item(G::eGRP_COLOR, 50),
    Item(G::eGRP_COLOR, 51),
    Item(G::eGRP_COLOR, 52),
    Item(G::eGRP_COLOR, 53),
    Gap(G::eGRP_COLOR, 30, true),
    Head(G::eGRP_COLOR, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farb FX")),
    Item(G::eGRP_COLOR, 54),
    Item(G::eGRP_COLOR, 55),
    Item(G::eGRP_COLOR, 59),
    Gap(G::eGRP_COLOR, 30, true),
    Head(G::eGRP_COLOR, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbkanäle")),
    Item(G::eGRP_COLOR, 56),
    Item(G::eGRP_COLOR, 57),
    Item(G::eGRP_COLOR, 58),

    Gap(G::eGRP_PALETTE, 0, true),
    Head(G::eGRP_PALETTE, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbpalette")),
    Item(G::eGRP_PALETTE, 60),
    Item(G::eGRP_PALETTE, 61),
    Item(G::eGRP_PALETTE, 62),
    Item(G::eGRP_PALETTE, 63),
    Item(G::eGRP_PALETTE, 64),
    Item(G::eGRP_PALETTE, 65),
    Item(G::eGRP_PALETTE, 66),
    Item(G::eGRP_PALETTE, 67),

    Gap(G::eGRP_DISTORTION, 0, true),
    Item(G::eGRP_DISTORTION, 68),
    Gap(G::eGRP_DISTORTION, 15, true),
    Head(G::eGRP_DISTORTION, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Objektiv-Verzeichnung")),
    Item(G::eGRP_DISTORTION, 70), // the lens before the vignette
    Item(G::eGRP_DISTORTION, 69),
    Gap(G::eGRP_DISTORTION, 30, true),
    Head(G::eGRP_DISTORTION, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Horizont & Perspektive")),
    Item(G::eGRP_DISTORTION, 72),
    Item(G::eGRP_DISTORTION, 73),
    Item(G::eGRP_DISTORTION, 74),
    Item(G::eGRP_DISTORTION, 75),
    Gap(G::eGRP_DISTORTION, 30, true),
    Head(G::eGRP_DISTORTION, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Trapez-Korrektur")),
    Item(G::eGRP_DISTORTION, 76),
    Item(G::eGRP_DISTORTION, 77),
    Item(G::eGRP_DISTORTION, 78),
    Item(G::eGRP_DISTORTION, 79),
    Gap(G::eGRP_DISTORTION, 30, true),
    Head(G::eGRP_DISTORTION, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Aspekt-Ratio")),
    Item(G::eGRP_DISTORTION, 80),
    Item(G::eGRP_DISTORTION, 81),
    Item(G::eGRP_DISTORTION, 82),
    Gap(G::eGRP_DISTORTION, 30),
    Item(G::eGRP_DISTORTION, 83),

    Gap(G::eGRP_FX, 0, true),
    Head(G::eGRP_FX, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildrettung")),
    Item(G::eGRP_FX, 84),
    Item(G::eGRP_FX, 85),
    Item(G::eGRP_FX, 86),
    Item(G::eGRP_FX, 87),
    Gap(G::eGRP_FX, 30, true),
    Head(G::eGRP_FX, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Spezial-Effekte")),
    Item(G::eGRP_FX, 88),
    Item(G::eGRP_FX, 89),
    Item(G::eGRP_FX, 90),
    Item(G::eGRP_FX, 91),
    Item(G::eGRP_FX, 92),
    Gap(G::eGRP_FX, 30, true),
    Head(G::eGRP_FX, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verläufe")),
    Item(G::eGRP_FX, 93),
    Item(G::eGRP_FX, 94),
    Item(G::eGRP_FX, 95),
    Item(G::eGRP_FX, 96),

    Item(G::eGRP_GENERAL, 97),
};
#undef RAW_HEADLINE

// Its name is a filler and its record merely reset, so a reader of the list must test bSeperator
// before applying an entry.
SRawModuleGroupPreset SeparatorPreset()
{
    SRawModuleGroupPreset separator;
    separator.sData.Reset();
    separator.strPresetName = QStringLiteral("Unnamed");
    separator.bSeperator = true;
    return separator;
}
} // namespace

// The module becomes the QObject parent and so deletes this object along with itself; without one,
// the creator has to. Headlines are translated once, here, so a translator installed later doesn't
// change them.
CRawModuleGroupData::CRawModuleGroupData(CRawModule *module) : QObject(module), m_pModule(module)
{
    // Ids 0 to 31, the numbers EGroupPreset leaves free below eGROUPPRESET_DEFAULTS (32).
    for (int i = 0; i < kMaxMenuPresets; ++i)
        m_PresetIds.push_back(i);
    // AddItem checks the group number but not the size of m_Items, so all eleven lists must exist
    // before the first row is added.
    m_Items.resize(eGRP_COUNT);
    for (const SLayoutRow &row : kLayout) {
        SRawModuleGroupItem item;
        item.iItem = row.iItem;
        item.iHeight = row.iHeight;
        item.bLine = row.bLine;
        if (row.pText)
            item.strText = QCoreApplication::translate(kContext, row.pText);
        // Rows are appended as they come, so display order within a group is table order: exposure
        // shows item 32 after 29 and ahead of 30.
        AddItem(row.iGroup, item);
    }
    // Runs in ascending group number, whatever the table order, and skips groups without rows. The
    // registry is shared, so a second object finds its groups already present.
    for (int group = 0; group < eGRP_COUNT; ++group)
        if (!m_Items[size_t(group)].empty())
            RegisterAvailableGroup(group);
}

CRawModuleGroupData::~CRawModuleGroupData() { std::printf("CRawModuleGroupData::~CRawModuleGroupData\n"); }

// Translated on each call, unlike the headlines, so it follows a change of translator. The check
// comes first because kGroupNames has no entry for eGRP_ALL (-1) or eGRP_COUNT.
QString CRawModuleGroupData::GroupName(int group)
{
    if (!IsValidGroup(group))
        return QStringLiteral("___UNKNOWN___");
    return QCoreApplication::translate(kContext, kGroupNames[group]);
}

// tr() takes its context from the Q_OBJECT class name, which is the same text as kContext.
QString CRawModuleGroupData::DefaultsText() { return tr("Defaults"); }

QString CRawModuleGroupData::UserText() { return tr("User"); }

// The number is passed on without a range check, so the caller vouches for it. The registry is
// reached through RawModuleContent(), which is why no object is needed.
void CRawModuleGroupData::RegisterAvailableGroup(int group)
{
    AppendRawModuleContent(RawModuleContent().AvailableGroups, group);
}

// The reference leads into this object; an AddItem on the same group may reallocate the list and
// invalidate iterators and element pointers taken from it.
const std::vector<SRawModuleGroupItem> &CRawModuleGroupData::Items(int group) const
{
    // A reference is returned, so the empty list has to outlive the call.
    static const std::vector<SRawModuleGroupItem> none;
    return IsValidGroup(group) ? m_Items[size_t(group)] : none;
}

void CRawModuleGroupData::AddItem(int group, const SRawModuleGroupItem &item)
{
    if (IsValidGroup(group))
        m_Items[size_t(group)].push_back(item);
}

// A rejected number leaves the earlier group current, so a caller that ignores the result goes on
// appending there.
bool CRawModuleGroupData::SetCurrentGroup(int group)
{
    if (!IsValidGroup(group))
        return false;
    m_iCurrentGroup = group;
    return true;
}

// Starts from a complete record, so values the caller doesn't set are still defined. The defaults
// are read at the time of the call, so m_DefaultData has to be filled before presets are built.
SRawModuleGroupPreset CRawModuleGroupData::NewPreset(const QString &name) const
{
    SRawModuleGroupPreset preset;
    if (m_pModule)
        preset.sData = m_pModule->m_DefaultData;
    else
        preset.sData.Reset();
    preset.strPresetName = name.isEmpty() ? QStringLiteral("Unnamed") : name;
    return preset;
}

bool CRawModuleGroupData::AddPreset(const SRawModuleGroupPreset &preset)
{
    // m_iCurrentGroup is -1 until the first successful SetCurrentGroup; the check keeps that from
    // being used as an array index.
    if (!IsValidGroup(m_iCurrentGroup))
        return false;
    // Equal names are kept side by side, and separators take up positions too: after four presets
    // and a separator, the next preset has index 5.
    m_Presets[size_t(m_iCurrentGroup)].push_back(preset);
    return true;
}

void CRawModuleGroupData::AddSeparator()
{
    if (IsValidGroup(m_iCurrentGroup))
        m_Presets[size_t(m_iCurrentGroup)].push_back(SeparatorPreset());
}

// Returns the live list, so presets can be changed in place; a later AddPreset to that group may
// move the elements.
std::vector<SRawModuleGroupPreset> &CRawModuleGroupData::Presets(int group)
{
    if (IsValidGroup(group))
        return m_Presets[size_t(group)];
    // Handed out for a bad index; a caller may have filled it last time.
    m_NoPresets.clear();
    // Bad indexes share this one list, so a reference kept from an earlier bad call is emptied as
    // well.
    return m_NoPresets;
}
