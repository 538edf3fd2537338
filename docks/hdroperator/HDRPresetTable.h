// The HDR presets of the HDR operator dock: a constant table whose entries
// name an operator by its row in the dock's operator list and give the
// fractions 0..1 of that operator's parameter slots 0 to 4. Entry 0 stands
// for "no preset"; the presets 1 to 78 ascend by operator row, so the presets
// a dock can offer are always the leading ones and the preset box's index i
// is entry i + 1.
#pragma once

#include <QStringList>

inline constexpr int kHDRPresetEntries = 79;
// The operator row (a float, used truncated), then the fractions of slots 0..4.
inline constexpr int kHDRPresetValues = 6;
inline constexpr int kHDRPresetSlots = 5;

extern const float HDRPresetTable[kHDRPresetEntries][kHDRPresetValues];

// The operator row of entry k (truncated).
int HDRPresetRow(int entry);
// The source text of entry k in the context "HDROperatorDockWidget"; null for
// entry 0 and outside the table.
const char *HDRPresetText(int entry);
// The translated texts of the presets offered when the operator list holds
// `operatorRows` rows: every entry whose row exists, in table order.
QStringList HDROfferedPresetTexts(int operatorRows);
