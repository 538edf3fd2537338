/*
 * Holds the registered functions in function-local statics built at their first use, so a
 * registration made during another file's static initialisation still finds its holder ready. A
 * setter replaces the holder's content and a getter returns a reference to it, so a later
 * registration shows through that reference.
 */
#include "mainwindow/ToolWindowSeams.h"

#include <QWidget>

IHistoryBrowser::~IHistoryBrowser() = default;

IHistoryBrowser *IHistoryBrowser::Of(QWidget *window) { return dynamic_cast<IHistoryBrowser *>(window); }

namespace
{
ImageStacker &Stacker()
{
    static ImageStacker stacker;
    return stacker;
}

HistoryRecorder &Recorder()
{
    static HistoryRecorder recorder;
    return recorder;
}

SAddonStoreRoutines &AddonStore()
{
    static SAddonStoreRoutines routines;
    return routines;
}
} // namespace

void SetImageStacker(ImageStacker stacker) { Stacker() = std::move(stacker); }

const ImageStacker &RegisteredImageStacker() { return Stacker(); }

void SetHistoryRecorder(HistoryRecorder recorder) { Recorder() = std::move(recorder); }

const HistoryRecorder &RegisteredHistoryRecorder() { return Recorder(); }

void SetAddonStore(SAddonStoreRoutines routines) { AddonStore() = std::move(routines); }

const SAddonStoreRoutines &RegisteredAddonStore() { return AddonStore(); }
