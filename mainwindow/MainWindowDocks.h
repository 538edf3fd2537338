// The docks the main window adds while it builds itself. Their rooms lie
// above the main window's, which therefore never includes their headers:
// the program's start registers a maker for each dock before it builds the
// main window, and the main window's dock step calls them in registration
// order.
#pragma once

#include "gui/toolkit/DockHost.h"
#include "model/SExp.h"

#include <QString>
#include <QStringList>
#include <Qt>

#include <vector>

class QDialog;
class QDockWidget;
class QToolBar;
class QWidget;

struct SMainWindowDock
{
    // The dock's object name (the key of the window's saved dock layout).
    const char *objectName;
    Qt::DockWidgetArea area;
    // Makes the dock with the main window as its parent.
    QDockWidget *(*create)(QWidget *mainWindow);
};

// Adds `dock` to the registered docks; a second registration of the same
// object name replaces the first.
void RegisterMainWindowDock(const SMainWindowDock &dock);
const std::vector<SMainWindowDock> &RegisteredMainWindowDocks();
// Forgets every registration (tests).
void ClearMainWindowDocks();

// The viewer dialogs of rooms above the main window, made once when the
// window is built and run modally by its slots of the same name
// ("sequencePlayer", "panoramaView", "rawDevelopment"). A slot without a
// registered dialog does nothing. The batch window registers under "batchProcessing" and
// serves its three slots (batchProcessing, batchProcessingHDR32,
// exposureSeriesBrowse), which set its modes before each run. The colour
// adjustment window registers under "colorModule"; the main window keeps it
// as its child "color_adjust_window", and its opener runs it through
// ShowMainWindowDialog.
struct SMainWindowDialog
{
    const char *slot;
    // Makes the dialog with the main window as its parent.
    QDialog *(*create)(QWidget *mainWindow);
    // Sets the batch window's modes; null for the other dialogs.
    void (*setModes)(QDialog *dialog, bool browser, bool hdr32) = nullptr;
    // Runs a dialog that opens in its own way (the colour window prepares
    // its pictures first) and says whether it ended as the user wished;
    // null for the dialogs run as they are.
    bool (*show)(QDialog *dialog) = nullptr;
    // The batch window as the image browser: the folder its next run starts
    // in, and what the user chose in the run that ended (the prepared
    // exposures of a series, or else files), taken out of the window. Null
    // for the other dialogs.
    void (*setSourceFolder)(QDialog *dialog, const QString &folder) = nullptr;
    void (*takeBrowserChoice)(QDialog *dialog, VecSExp &exposures, QStringList &files) = nullptr;
    // Runs a chooser of numbered buttons (the gradient presets) and answers
    // the chosen index, -1 for none; null for the other dialogs.
    int (*choose)(QDialog *dialog) = nullptr;
    // The selective painter: runs for a set of mask families, starting on
    // `type` when it is set; hands out its engine block; goes back to its
    // defaults (a new project, the post-processing dock's reset). Null for
    // the other dialogs.
    bool (*showPainter)(QDialog *dialog, int families, SSePa_TypeId type) = nullptr;
    const SSePa_CalcParams *(*painterParams)(QDialog *dialog) = nullptr;
    void (*clear)(QDialog *dialog) = nullptr;
    // The painter's transfer window for `kind` 1 (RGB16) or 2 (Grey16) data
    // of width x height, the painter prepared for `families`; the open
    // buttons with `openPainter`. Answers the chosen mask, unset for none.
    SSePa_TypeId (*showTransfer)(QDialog *dialog, int kind, uint16_t *data, int width, int height, int families,
                                 bool openPainter) = nullptr;
};

// A second registration for the same slot replaces the first.
void RegisterMainWindowDialog(const SMainWindowDialog &dialog);
const std::vector<SMainWindowDialog> &RegisteredMainWindowDialogs();
void ClearMainWindowDialogs();

// The central image view, made by the program's start in place of a plain
// widget: given the main window and its image tool bar, which receives the
// view's tool group. Null forgets it (tests).
using MainWindowImageViewMaker = QWidget *(*)(QWidget *mainWindow, QToolBar *toolBar);
void RegisterMainWindowImageView(MainWindowImageViewMaker maker);
MainWindowImageViewMaker RegisteredMainWindowImageView();

inline constexpr const char *kColorModuleObjectName = "color_adjust_window";

// Runs the dialog the main window made for "colorModule" with the
// registered show function; false without one.
bool ShowColorModuleDialog(QWidget *mainWindow);

inline constexpr const char *kSelectivePainterObjectName = "selective_painter_window";

// The selective painter the main window made, through its registered hooks:
// false / null when there is none, so the callers fall
// back to their stand-ins.
bool ShowSelectivePainterDialog(QWidget *mainWindow, int families, SSePa_TypeId type);
const SSePa_CalcParams *SelectivePainterDialogParams(QWidget *mainWindow);
bool ClearSelectivePainterDialog(QWidget *mainWindow);
// False when no transfer hook is registered (the caller's stand-in answers).
bool ShowSelectivePainterTransferDialog(QWidget *mainWindow, int kind, uint16_t *data, int width, int height,
                                        int families, bool openPainter, SSePa_TypeId &result);

// Runs the chooser the main window made for `slot` (its object name) with
// the registered choose function; -1 without one.
int ChooseWithMainWindowDialog(QWidget *mainWindow, const char *slot);
