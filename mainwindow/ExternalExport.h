// What the export to an external editor, to the calling host and the
// exposure-series export decide without a window: the export file's name,
// the format the options ask for, the private export folder and its
// clearing, the numbered names of a series and the constants of a
// synthetic series.
#pragma once

#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

// What names one export file.
struct SExportName
{
    // Filter plug-in mode: the hand-over's export folder and file name are
    // used as they are (both already checked when the hand-over was read).
    bool filterMode = false;
    QString handOverFolder;
    QString handOverImage;
    // Otherwise: beside the source image (the hand-over's source folder, else
    // the master exposure's file), or in `tempFolder`.
    bool useOriginalPath = false;
    QString sourceFolder;
    QString masterFilePath;
    QString tempFolder;
    // The series' default name; `fallbackName` when it is empty.
    QString defaultName;
    QString fallbackName;
    // Joined only beside the source image, each only when not empty.
    QString prefix;
    QString suffix;
    // ".tif", ".jpg" or ".tiff".
    QString ending;
};

// The folder the export goes to, ending in "/": the hand-over's in filter
// plug-in mode, the source image's when asked for and known, else empty
// (the temporary export folder is meant).
QString ExportTargetFolder(const SExportName &name);

// The export file's path. Outside filter plug-in mode a name that `exists`
// already (".tif32" counted as ".tif") gets "_YYYYMMDD_hhmmss" of `now`;
// in filter plug-in mode an existing file is replaced.
QString ComposeExportPath(const SExportName &name, const std::function<bool(const QString &)> &exists,
                          const QDateTime &now);

// The ending of the export format "external/saveformat": 0 ".tif", 1
// ".jpg", any other ".tiff".
QString ExportEndingForFormat(int format);

// The user's private export folder in the temporary folder, ending in "/";
// empty with `error` set when it cannot be had safely.
QString PrivateExportFolder(QString &error);
// Deletes the earlier exports from the export folder: regular files (no
// links, no folders) whose names match "*.ti*" or "*.jp*", in name order,
// each logged as "Remove File: ". Other files stay.
void ClearExportFolder(const QString &folder);

// The k-th image (from 1) of a numbered series: "%1_%2.%3" of the pattern's
// base, k with two digits and the pattern's ending; only the last "."
// counts.
QString NumberedSeriesPath(const QString &pattern, int k);

// The constants of a synthetic series for the range R (1, 2, 4 or 6 EV):
// the gammas of the darkest and brightest image and the exposure kernel's
// lowest and highest value.
struct SSeriesRange
{
    double darkGamma = 0.0;
    double brightGamma = 0.0;
    float lowValue = 0.0f;
    float highValue = 0.0f;
};
// False for a range outside the four.
bool SeriesRangeConstants(int range, SSeriesRange &constants);
// Image k of n (0-based): the gamma, and the exposure kernel value.
double SeriesGamma(const SSeriesRange &constants, int k, int n);
float SeriesKernelValue(const SSeriesRange &constants, int k, int n);
// table[i] = (int)(pow(i / 65535, gamma) * 65535) for the 65536 values.
void FillGammaTable(double gamma, int32_t *table);
// Every channel of the width x height RGB16 `source` through `table` into
// `destination`, in row bands on the engine's task pool.
void ApplyGammaTable(const int32_t *table, const uint16_t *source, uint16_t *destination, int width, int height);

// Where a question box of the series goes: its top-left corner `offsetLeft`
// left of and 50 above the centre of the main window's geometry.
QPoint SeriesBoxPosition(const QRect &mainGeometry, int offsetLeft);
