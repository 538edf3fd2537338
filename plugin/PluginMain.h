// The plug-in's entry point and the properties the host reads before it
// loads the library.
#pragma once

#include <cstdint>

#define VORNEL_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

// One case of filtering (flat image, selection, transparency ...): how the
// host fills the input and output and whether the plug-in handles the case.
struct SFilterCaseInfo
{
    uint8_t inputHandling;
    uint8_t outputHandling;
    uint8_t flags;
    uint8_t reserved;
};

// The plug-in's properties, as the host's property list keeps them.
struct SPluginProperties
{
    int32_t version;
    char kind[5];          // "8BFM": a filter
    const char *name;      // the menu name
    const char *category;  // the menu category
    uint32_t interfaceVersion; // major in the high 16 bits
    char entryKey[5];      // "8664" for 64 bits, "wx86" for 32 bits
    const char *entryName;
    uint8_t modeFlags[2];  // greyscale and RGB
    const char *enableExpression;
    int32_t maxWidth;
    int32_t maxHeight;
    uint8_t filterLayerSupport;
    SFilterCaseInfo cases[7];
};

VORNEL_PLUGIN_EXPORT const SPluginProperties VornelPluginProperties;

// selector: the step; record: the filter record (the about record for 0);
// data: the slot the host keeps for the plug-in; result: the call's code.
VORNEL_PLUGIN_EXPORT void PluginMain(int16_t selector, void *record, intptr_t *data, int16_t *result);
