// What the result save dialogs, the grey-image dialogs and printing share
// besides the main window: the seam through which they hand an image to the
// result writer (tests record the calls there), the filter lists they offer,
// the three grey-image dialogs as one table, and the page geometry of a print.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class HDRMainWindow;
struct SResultImageFormat;
class QAction;
class QPrinter;
class QWidget;
struct SCropData;

// One call of HDRMainWindow::WriteResultImage, its arguments by name.
struct SResultImageWrite
{
    QString path;
    const uint16_t *image = nullptr; // RGB16, width x height
    int quality = 100;
    bool allowFloatData = false;
    const float *preparedFloat = nullptr;
    int width = 0;
    int height = 0;
    QString sourceImagePath;
    const SCropData *cropData = nullptr;
    // How the file is written; null: by the ending of `path`.
    const SResultImageFormat *format = nullptr;
};

// Writes through the installed function, else through
// HDRMainWindow::WriteResultImage; true only when the file was written.
using ResultImageWriteFunction = std::function<bool(const SResultImageWrite &write)>;
// Empty brings back the main window's writer.
void SetResultImageWriteFunction(ResultImageWriteFunction write);
bool WriteResultImageThroughSeam(const SResultImageWrite &write);

// The result dialog's filters, and those of the three grey-image dialogs
// (translated, context "HDRMainWindow", joined by ";;").
QString ResultSaveFilterList();
QString GreyImageFilterList();

// The file a save dialog's answer writes and how.
struct SResultSaveTarget
{
    QString path;                               // the name written; empty: nothing
    const SResultImageFormat *format = nullptr; // null: the ending of `path` decides
    int savedFormat = -1;                       // the SavedFormats row of the type written, or -1
};
// The type chosen in a save dialog (`selectedFilter`, translated, one of the
// first `offeredCount` types of the result dialog's list) decides the depth:
// "x.tif" typed with "TIFF 16-Bit" gives a 16-bit TIFF named x.tif. A name
// without an ending, or with one that names no format of the list, gets the
// chosen type's ending. An ending of another format switches to that
// format's type of the chosen depth, or, where the list has none at that
// depth, to the type that lists the ending ("x.png" with "TIF 8-Bit" is a
// 16-bit PNG). The program's own marker ".tif32" is written as ".tif"; a
// marker no type lists (".pn8") is left to the writer's ending rule.
SResultSaveTarget ResolveResultSaveTarget(const QString &typed, const QString &selectedFilter, int offeredCount);
// The number of types the result dialog and the grey-image dialogs offer.
int ResultSaveTypeCount();
int GreyImageTypeCount();
// What the dialog shows under the name while the user types: the file that
// will be written and its type, translated (context HDRMainWindow).
QString DescribeResultSaveTarget(const SResultSaveTarget &target);

// The three grey-image dialogs.
enum class EGreyImage
{
    eDepthMap,
    eFocusPeakingMask,
    eMask
};

// How a grey image becomes the RGB16 buffer the writer takes.
enum class EGreyConversion
{
    eGreenToAll,   // RGB16 source: the green channel into all three
    eAsIs,         // RGB16 source written as it is
    eGreyToAll     // Grey16 source: each value into all three channels
};

struct SGreyImageDialog
{
    EGreyImage member;
    EGreyConversion conversion;
    const char *nameSuffix;     // after the default name; null: `fixedName`
    const char *fixedName;      // translated, context HDRMainWindow
    const char *filter;         // preselected, untranslated key of the list
    const char *title;          // dialog title, context HDRMainWindow
    const char *progressTitle;  // context ProgressWindowTitle; null: no progress scope
    const char *progressText;   // logged on step 4 (HDRMainWindow)
};
const SGreyImageDialog &GreyImageDialog(EGreyImage member);

// Fills `rgb16` (width x height x 3 values) from `source` by `conversion`:
// RGB16 for eGreenToAll and eAsIs, Grey16 for eGreyToAll.
void ConvertGreyImage(EGreyConversion conversion, const uint16_t *source, int width, int height, uint16_t *rgb16);

// Where a picture of `picture`'s size is printed inside `viewport`: fitted
// with its aspect ratio kept, centred, and shrunk to 90 % of the fitted size
// (5 % free on each side of the tighter direction). Computed in floating
// point, so that the aspect holds however coarse the printer's units are. An
// empty picture or viewport gives an empty rectangle.
QRectF PrintTargetRect(const QRectF &viewport, const QSizeF &picture);

// The printer a print goes to: a QPrinter in screen-resolution mode for the
// system's printing; tests install one that writes a PDF file. Empty brings
// back the system's.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
void SetPrinterFactory(PrinterFactory factory);
std::unique_ptr<QPrinter> CreateResultPrinter();

// The image a save or a print takes: the series' working image (preview
// size while the preview mode is on), or the post-processing result when the
// exposure dock is hidden, with its own size and no 32-bit data behind it.
// Null, 0 x 0, without a series or result.
const uint16_t *ResultImageToWrite(const HDRMainWindow &window, bool exposureDockShown, int &width, int &height,
                                   bool &allowFloatData);

// Pauses the presets dock's tile previews for the length of a save or a
// print, which read the result the tiles would compete for; only while the
// post-processing mode is on and the dock exists. The nesting count keeps a
// run in between (the preview mode left and entered again) from restarting
// them; at the end the tiles are computed again.
class CPresetPreviewPause
{
public:
    CPresetPreviewPause(const QAction *postProcessingAct, QWidget *presetsDock);
    ~CPresetPreviewPause();
    CPresetPreviewPause(const CPresetPreviewPause &) = delete;
    CPresetPreviewPause &operator=(const CPresetPreviewPause &) = delete;

private:
    QWidget *m_pPresetsDock = nullptr;
};
