// The RAW content registry: process-wide lists of what the RAW module offers
// in this build and what is active for the current image. Each list keeps
// insertion order and holds a number at most once; the available lists only
// grow, the active ones are rebuilt by the controls panel.
#pragma once

#include <vector>

struct SRawModuleContent
{
    std::vector<int> AvailableItems;
    std::vector<int> ActiveItems;
    std::vector<int> AvailableFloatValues;
    std::vector<int> ActiveFloatValues;
    std::vector<int> AvailableBoolValues;
    std::vector<int> ActiveBoolValues;
    std::vector<int> AvailableGroups;
    std::vector<int> ActiveGroups;
};

// The one registry of the process (GUI thread only).
SRawModuleContent &RawModuleContent();
// Empties every list; for tests, which build several modules in one process.
void ResetRawModuleContentForTest();

// Appends number unless the list holds it already.
void AppendRawModuleContent(std::vector<int> &list, int number);
void RegisterActiveFloatValue(int value);
void RegisterActiveBoolValue(int value);

// Prints the eight lists' counts against their totals to standard output
// (the controls panel calls it after each rebuild of the active lists).
void CRawModuleContentManagement();
