// What a batch run works from: a snapshot the GUI thread takes when the run
// starts, so that the run's thread never reads a widget or a dock. And the
// two pure rules of the run, its output names and its progress line.
#pragma once

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "model/HDRMergeSettings.h"
#include "model/SExp.h"
#include "model/imagefiles/RAWLoadSettings.h"

#include <QString>
#include <QStringList>

#include <vector>

// One series box as the run sees it, in the window's list order.
struct SBatchRunBox
{
    bool bTicked = false; // only ticked boxes are developed
    QString strTitle;     // output files are named after it
    VecSExp files;        // the paths of the box's images (no bitmaps)
};

struct BatchRunPlan
{
    std::vector<SBatchRunBox> boxes;
    QString strTargetFolder;
    QString strExtension; // the target format's ending, ".jpg", ".tif32", ...
    bool bHDR32 = false;  // merge to 32-bit floats and write those, no development
    // The operator dock's merge operator and parameters.
    HDRMergeSettings merge;
    // The chosen preset tile's operator stack (a copy; empty without a tile)
    // and the development settings of the moment; the luminance weights are
    // the engine's at each development, since loading a series may set them.
    CPostProcessing stack;
    SPostProcessingSettings postProcessing;
    // How the series' files are read and prepared.
    SRAWLoadSettings raw;
};

// The file a box titled `title` is written to in `folder` with `extension`.
// Normal mode: folder/title + extension, or when that file exists the first
// free folder/title_N + extension (N = 0, 1, ...). 32-bit mode: always
// folder/title + extension (the float TIFF ending ".tif32" is stored as
// ".tif"), replacing a file from before the run; but a file this run has
// written (`writtenThisRun`, names as returned here) is never replaced:
// then the free name of the normal mode is taken.
QString NextFreeOutputName(const QString &folder, const QString &title, const QString &extension, bool hdr32,
                           const QStringList &writtenThisRun);
// The path handed to the 32-bit writer for a file named by
// NextFreeOutputName: the writer picks the float TIFF by ".tif32".
QString HDRWriterPath(const QString &storedPath, const QString &extension);

// "done/active abgeschlossen", followed by the estimated time left when the
// remaining boxes take as long as the done ones did on average (whole
// minutes and seconds; nothing when less than a second is left).
QString BatchProgressLine(int done, int active, double totalMs);
