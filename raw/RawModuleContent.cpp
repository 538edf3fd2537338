#include "raw/RawModuleContent.h"

#include <algorithm>

SRawModuleContent &RawModuleContent()
{
    static SRawModuleContent content;
    return content;
}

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
