// The blend-mode list that the post-processing dock hands in for the
// windows below it.
#include "gui/toolkit/BlendModeList.h"

namespace
{
BlendModeListFiller s_pBlendModeListFiller = nullptr;
} // namespace

void SetBlendModeListFiller(BlendModeListFiller filler) { s_pBlendModeListFiller = filler; }

bool FillBlendModeList(QComboBox *combo)
{
    if (!combo || !s_pBlendModeListFiller)
        return false;
    s_pBlendModeListFiller(combo);
    return true;
}
