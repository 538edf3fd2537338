// The fixed presets of the adjustment groups 0..9 and the helpers the preset
// menus use. Preset values are given in the integer units of their controls
// and stored through the catalogue's one normalisation.
#pragma once

#include "raw/RawModuleGroupData.h"

#include <QVariant>

class QComboBox;

// Fills the preset lists of groups 0..9 (group 10 has none). Names are the
// translations of their keys, made now.
void BuildGroupPresets(CRawModuleGroupData &groups);

// Stores value (control units) into the float value of the first slider
// carrying item, else of the first spin box; false and nothing changed when
// neither carries it.
bool SetPresetValue(const CRawModuleGroupData &groups, SRawModuleGroupPreset &preset, int item, int value);
// The same for the switch of a check box item.
bool SetPresetBool(const CRawModuleGroupData &groups, SRawModuleGroupPreset &preset, int item, bool on);

QVariant GroupPresetToVariant(CRawModuleGroupData::EGroupPreset preset);
// 0 for a variant of any other type, a plain int included.
CRawModuleGroupData::EGroupPreset GroupPresetFromVariant(const QVariant &variant);
// Index of the first item whose data is this preset; -1 when none. Items
// without data (separators) never match.
int FindGroupPresetIndex(const QComboBox *box, CRawModuleGroupData::EGroupPreset preset);
