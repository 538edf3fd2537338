// The context menu of the mask panel's mask list. A right click on an entry
// offers to switch the family's masks on in one step (only the clicked one,
// or every mask that holds data) and, for the families whose list the user
// may order and name (Composite, Texture, Colorize), to move the entry and
// to rename its mask. What the menu offers is worked out here without any
// widget, so the rules can be checked on their own; the panel builds the
// menu from it.
#pragma once

#include <array>

// The menu's entries by the number each action carries as its data.
enum ESePa_MaskMenuAction
{
    eSEPA_MENU_FIRST = 0,
    eSEPA_MENU_UP = 1,
    eSEPA_MENU_DOWN = 2,
    eSEPA_MENU_LAST = 3,
    eSEPA_MENU_RENAME = 4,
    eSEPA_MENU_ACTIVATE_THIS_ONLY = 5,
    eSEPA_MENU_ACTIVATE_OCCUPIED = 6,
};

struct SSePa_MaskMenuEntry
{
    ESePa_MaskMenuAction eAction;
    const char *pText; // German source text, translated in the mask panel's context
    const char *pIcon; // icon theme name
    bool bVisible;
    bool bEnabled; // never true for a hidden entry
};

constexpr int kSePa_MaskMenuEntryCount = 7;

// Whether a right click on the list of `family` opens a menu: every family
// but 3D, whose single depth map has nothing to switch or order.
bool SePa_MaskMenuOffered(int family);

// The menu for the entry at `position` of the `count` entries of the list
// of `family`, in the order shown. `canActivateThisOnly` and
// `canActivateAll` are the panel's answers for the clicked mask. The two
// activation entries are always shown; moving and renaming only for the
// reorderable families, moving up or to the start not on the first entry,
// down or to the end not on the last.
std::array<SSePa_MaskMenuEntry, kSePa_MaskMenuEntryCount> MaskMenuModel(int family, int position, int count,
                                                                         bool canActivateThisOnly,
                                                                         bool canActivateAll);
