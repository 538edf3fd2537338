// The protection-mask list that the post-processing dock hands in for the
// windows below it.
#include "gui/toolkit/MainWindowServices.h"

#include <QComboBox>

#include <cstdio>

namespace
{
ProtectMaskListFiller s_pProtectMaskListFiller = nullptr;
} // namespace

void SetProtectMaskListFiller(ProtectMaskListFiller filler) { s_pProtectMaskListFiller = filler; }

bool MainWindowServices::fillSharpenProtectComboBox(QComboBox *combo)
{
    if (!combo)
        return false;
    if (!s_pProtectMaskListFiller) {
        std::printf("MainWindowServices::fillSharpenProtectComboBox() -> no main window\n");
        return false;
    }
    s_pProtectMaskListFiller(combo);
    return true;
}
