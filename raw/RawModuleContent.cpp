/*
 * Holds one process-wide record of available and active items, values and groups, as plain lists
 * of numbers. Registration goes through a helper that drops repeats, so a list keeps
 * first-registration order and its size counts distinct entries. The log sets those sizes against
 * each other.
 */
#include "raw/RawModuleContent.h"

#include "model/RawModuleData.h"

#include <algorithm>
#include <cstdio>

SRawModuleContent &RawModuleContent()
{
    static SRawModuleContent content;
    return content;
}

// Assigns into the same object, so references taken earlier stay valid and see the fresh content.
void ResetRawModuleContentForTest() { RawModuleContent() = SRawModuleContent(); }

bool RawModuleContentHas(const std::vector<int> &list, int number)
{
    return std::find(list.begin(), list.end(), number) != list.end();
}

void AppendRawModuleContent(std::vector<int> &list, int number)
{
    // Searched from the end: a number is usually registered right after its
    // neighbour.
    if (std::find(list.rbegin(), list.rend(), number) == list.rend())
        list.push_back(number);
}

void LogRawModuleContent()
{
    const SRawModuleContent &c = RawModuleContent();
    const auto line = [](const char *text, size_t count, size_t total) {
        std::printf("CRawModuleContentManagement() -> %s%d/%d\n", text, int(count), int(total));
    };
    // Available counts are set against fixed totals, active counts against the available ones: 30
    // active of 90 available prints 30/90.
    line("Available items: ", c.AvailableItems.size(), 106);
    line("Active items: ", c.ActiveItems.size(), c.AvailableItems.size());
    line("Available float-values: ", c.AvailableFloatValues.size(), SRawModuleData::eVALUE_FLOAT_COUNT);
    line("Active float-values: ", c.ActiveFloatValues.size(), c.AvailableFloatValues.size());
    line("Available bool-values: ", c.AvailableBoolValues.size(), SRawModuleData::eVALUE_BOOL_COUNT);
    line("Active bool-values: ", c.ActiveBoolValues.size(), c.AvailableBoolValues.size());
    line("Available groups: ", c.AvailableGroups.size(), 11);
    line("Active groups: ", c.ActiveGroups.size(), c.AvailableGroups.size());
}

// Registering a value twice leaves the list unchanged.
void RegisterActiveFloatValue(int value) { AppendRawModuleContent(RawModuleContent().ActiveFloatValues, value); }

void RegisterActiveBoolValue(int value) { AppendRawModuleContent(RawModuleContent().ActiveBoolValues, value); }
