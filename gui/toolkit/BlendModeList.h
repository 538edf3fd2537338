// The blend modes of the post-processing dock, for the painter's mask
// layers. The dock lies above this room: the program's start installs its
// filler beside the protection-mask list (SetProtectMaskListFiller).
#pragma once

class QComboBox;

using BlendModeListFiller = void (*)(QComboBox *combo);
// Null forgets it (tests).
void SetBlendModeListFiller(BlendModeListFiller filler);
// Appends the blend modes and answers true; without a filler the list stays
// as it is and the answer is false.
bool FillBlendModeList(QComboBox *combo);
