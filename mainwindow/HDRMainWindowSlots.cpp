// Slots of the actions whose owners are not built yet: each logs one line
// naming itself, so a trigger can already be followed to its slot.
#include "mainwindow/HDRMainWindow.h"

#include <cstdio>

namespace
{
void LogNotBuilt(const char *slot)
{
    std::printf("HDRMainWindow::%s(): not built\n", slot);
    std::fflush(stdout);
}
} // namespace

#define VORNEL_NOT_BUILT_SLOT(name)                                                                                    \
    void HDRMainWindow::name() { LogNotBuilt(#name); }

VORNEL_NOT_BUILT_SLOT(historyShow)
VORNEL_NOT_BUILT_SLOT(clipboardResultImage)
VORNEL_NOT_BUILT_SLOT(sendResultImageToPlexari)
VORNEL_NOT_BUILT_SLOT(sendResultImageToAction)
VORNEL_NOT_BUILT_SLOT(sendResultImageToNo1Action)
VORNEL_NOT_BUILT_SLOT(sendResultImageToNo2Action)
VORNEL_NOT_BUILT_SLOT(sendResultImageToNo3Action)
VORNEL_NOT_BUILT_SLOT(sendResultImageToNo4Action)
VORNEL_NOT_BUILT_SLOT(sendResultImageToNo5Action)
VORNEL_NOT_BUILT_SLOT(sendResultImageToNo6Action)
VORNEL_NOT_BUILT_SLOT(sendResultImageToNo7Action)
VORNEL_NOT_BUILT_SLOT(sendResultImageToNo8Action)
VORNEL_NOT_BUILT_SLOT(sendResultImageToNo9Action)
VORNEL_NOT_BUILT_SLOT(sendResultImageToNo10Action)
VORNEL_NOT_BUILT_SLOT(sendResultImageToNo11Action)
VORNEL_NOT_BUILT_SLOT(sendResultImageToNo12Action)
VORNEL_NOT_BUILT_SLOT(createExposureSeries)
VORNEL_NOT_BUILT_SLOT(setUndo)
VORNEL_NOT_BUILT_SLOT(getUndo)
VORNEL_NOT_BUILT_SLOT(rawModule)
VORNEL_NOT_BUILT_SLOT(properties)
VORNEL_NOT_BUILT_SLOT(resetGfxCalcSettings)
VORNEL_NOT_BUILT_SLOT(shortcut)
VORNEL_NOT_BUILT_SLOT(rawformat)
VORNEL_NOT_BUILT_SLOT(showExifClicked)
VORNEL_NOT_BUILT_SLOT(importAddonClicked)
VORNEL_NOT_BUILT_SLOT(removeAddonClicked)
VORNEL_NOT_BUILT_SLOT(infoAddonClicked)

#undef VORNEL_NOT_BUILT_SLOT

void HDRMainWindow::SelectedPlexariComboBoxChanged(int index)
{
    std::printf("HDRMainWindow::SelectedPlexariComboBoxChanged(%d): not built\n", index);
    std::fflush(stdout);
}
