/*
 * Keeps the process-wide lists of offered and active RAW values and prints how full they are. All
 * lists live in one object created on first use, and the register functions share one append that
 * drops duplicates. RawModuleData.cpp looks values up in the active lists, so a value not
 * registered before a profile is written or read is skipped or taken from the fallback.
 */
#include "model/RawModuleContent.h"

#include <algorithm>
#include <cstdio>

SRawModuleContent &RawModuleContent()
{
    static SRawModuleContent content;
    return content;
}

// Assigns into the same object, so references to the registry stay valid.
void ResetRawModuleContentForTest() { RawModuleContent() = SRawModuleContent(); }

void AppendRawModuleContent(std::vector<int> &list, int number)
{
    // Searched from the end: a number is usually registered right after its
    // neighbour.
    if (std::find(list.rbegin(), list.rend(), number) == list.rend())
        list.push_back(number);
}

void RegisterActiveFloatValue(int value) { AppendRawModuleContent(RawModuleContent().ActiveFloatValues, value); }

void RegisterActiveBoolValue(int value) { AppendRawModuleContent(RawModuleContent().ActiveBoolValues, value); }

void CRawModuleContentManagement()
{
    // What this build offers: 106 items, 101 float values, 2 switches and
    // 11 groups.
    const SRawModuleContent &c = RawModuleContent();
    // Available lists are measured against fixed totals, active lists against the available list's
    // current size.
    const struct
    {
        const char *text;
        size_t count, total;
    } lines[] = {
        {"Available items", c.AvailableItems.size(), 106},
        {"Active items", c.ActiveItems.size(), c.AvailableItems.size()},
        {"Available float-values", c.AvailableFloatValues.size(), 101},
        {"Active float-values", c.ActiveFloatValues.size(), c.AvailableFloatValues.size()},
        {"Available bool-values", c.AvailableBoolValues.size(), 2},
        {"Active bool-values", c.ActiveBoolValues.size(), c.AvailableBoolValues.size()},
        {"Available groups", c.AvailableGroups.size(), 11},
        {"Active groups", c.ActiveGroups.size(), c.AvailableGroups.size()},
    };
    for (const auto &line : lines)
        std::printf("CRawModuleContentManagement() -> %s: %zu/%zu\n", line.text, line.count, line.total);
    std::fflush(stdout);
}
