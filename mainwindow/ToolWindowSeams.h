// The tool windows of the history and stacking rooms lie above the main
// window, which never includes their headers. The history browser is found
// with a cast, as the layout hooks are; the image stacking is a function the
// program's start registers. Until they are built, the browser is a
// placeholder window that chooses nothing and the stacking logs "not built"
// and stacks nothing.
#pragma once

#include <QString>

#include <functional>

class QWidget;

class IHistoryBrowser
{
public:
    virtual ~IHistoryBrowser();
    // The entry file chosen in the browser's last run; empty when none was.
    virtual QString GetSelectedEntry() = 0;

    // Null when `window` is no history browser (or is null).
    static IHistoryBrowser *Of(QWidget *window);
};

// Runs the image stacking (frame selection, computation, saving) with the
// main window as parent and answers the saved image's path, empty when
// nothing was stacked or saved. Null forgets it.
using ImageStacker = std::function<QString(QWidget *mainWindow)>;
void SetImageStacker(ImageStacker stacker);
const ImageStacker &RegisteredImageStacker();
