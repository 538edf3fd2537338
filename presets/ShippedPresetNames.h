// What a shipped preset does, for its tile's tooltip. The table of the
// shipped presets holds the texts; presetgen writes them into
// ShippedPresetNames.cpp beside the names.
#pragma once

#include <QString>

// The German text (translation key of the context "PPPresetTip") for the
// shipped preset file `fileName` ("vornelpp_v3_01_natural_clarity.ini"), or
// null when the table gives it none.
const char *ShippedPresetTip(const QString &fileName);
