/*
 * Turns what the user typed and picked in a save dialog into a path and format for the writer, and
 * prepares the pixels that go with it. The filter list and the resolving of a target both walk
 * kResultFilterRows, so a position in the dialog means the same type in both. Writing goes through
 * a replaceable function, with the main window's own writer as the fallback. Grey-image
 * conversion, the print rectangle and the pause of the preset previews stand apart from that path.
 */
#include "mainwindow/ResultSaveDialogs.h"

#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "mainwindow/DialogSettings.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/PresetsDockTimer.h"
#include "mainwindow/ResultImageFormats.h"
#include "gui/toolkit/FileDialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
// While empty, writes go to HDRMainWindow::WriteResultImage.
ResultImageWriteFunction g_resultImageWrite;

// Rows of SavedFormats in the order the dialogs list them: the result dialog
// offers the 8- and 16-bit formats, then the 32-bit ones the writer takes
// (the merged picture's float data in merge mode, else the 16-bit result
// widened); the grey-image dialogs offer the first four.
constexpr int kResultFilterRows[] = {0, 1, 2, 7, 9, 8, 3, 4, 5, 6};
// Counted from the front of kResultFilterRows, so reordering that list also changes what the
// grey-image dialogs offer.
constexpr int kGreyFilterCount = 4;

// `count` must not exceed the length of kResultFilterRows. Two semicolons are the separator Qt's
// file dialogs expect between filters.
QString JoinFilters(int count)
{
    QStringList filters;
    for (int i = 0; i < count; ++i)
        filters << QCoreApplication::translate("HDRMainWindow", SavedFormats[kResultFilterRows[i]].filter);
    return filters.join(QStringLiteral(";;"));
}

// The endings a user may type for each file format; the writer writes the
// format under the name as typed.
struct SFormatEnding
{
    // Lower case and without the dot, the form in which ResolveResultSaveTarget passes the typed
    // suffix.
    const char *ending;
    FREE_IMAGE_FORMAT format;
};
constexpr SFormatEnding kFormatEndings[] = {
    {"tif", FIF_TIFF}, {"tiff", FIF_TIFF}, {"tif32", FIF_TIFF}, {"jpg", FIF_JPEG}, {"jpeg", FIF_JPEG},
    {"jpe", FIF_JPEG}, {"png", FIF_PNG},   {"jp2", FIF_JP2},    {"ppm", FIF_PPMRAW}, {"hdr", FIF_HDR},
    {"exr", FIF_EXR},  {"pfm", FIF_PFM},
};

FREE_IMAGE_FORMAT FormatOfEnding(const QString &ending)
{
    for (const SFormatEnding &row : kFormatEndings)
        if (ending == QLatin1String(row.ending))
            return row.format;
    return FIF_UNKNOWN;
}

// One type of the dialog's list: its SavedFormats row and what the writer
// makes of it.
struct SSaveType
{
    int savedFormat = -1;
    const SResultImageFormat *format = nullptr;
    QString filter; // translated
};

// Takes a position in the dialog's list, not a SavedFormats row: position 3 is row 7.
// ResolveResultSaveTarget dereferences `format` without a test, so the ending of each listed row
// must match an entry of ResultImageFormats.
SSaveType SaveType(int listIndex)
{
    SSaveType type;
    type.savedFormat = kResultFilterRows[listIndex];
    const SSavedFormat &saved = SavedFormats[type.savedFormat];
    type.format = FindResultImageFormat(QString::fromLatin1(saved.ending));
    type.filter = QCoreApplication::translate("HDRMainWindow", saved.filter);
    return type;
}

// The ending's patterns of a filter, "*.tif32 *.tif" -> {"tif32", "tif"}.
QStringList FilterEndings(const QString &filter)
{
    // Only the first bracketed group is read. A filter without brackets gives an empty list, and a
    // pattern not starting with "*." is passed over.
    const qsizetype open = filter.indexOf(QLatin1Char('('));
    const qsizetype close = filter.indexOf(QLatin1Char(')'), open + 1);
    QStringList endings;
    if (open < 0 || close < 0)
        return endings;
    for (const QString &pattern : filter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (pattern.startsWith(QLatin1String("*.")))
            endings << pattern.mid(2).toLower();
    return endings;
}

// GreyImageDialog dereferences its search result without a test, so each EGreyImage value it is
// asked for needs a row here.
const SGreyImageDialog kGreyImageDialogs[] = {
    {EGreyImage::eDepthMap, EGreyConversion::eGreenToAll, "_depthmap", nullptr,
     QT_TRANSLATE_NOOP("HDRMainWindow", "TIFF 16-Bit (*.tiff)"),
     QT_TRANSLATE_NOOP("HDRMainWindow", "Tiefenkarte speichern"),
     QT_TRANSLATE_NOOP("ProgressWindowTitle", "Tiefenkarte speichern"),
     QT_TRANSLATE_NOOP("HDRMainWindow", "Tiefenkarte wird gespeichert")},
    {EGreyImage::eFocusPeakingMask, EGreyConversion::eAsIs, nullptr,
     QT_TRANSLATE_NOOP("HDRMainWindow", "Focus Peaking Maske"), QT_TRANSLATE_NOOP("HDRMainWindow", "TIF 8-Bit (*.tif)"),
     QT_TRANSLATE_NOOP("HDRMainWindow", "Focus-Peaking Maske speichern"), nullptr, nullptr},
    {EGreyImage::eMask, EGreyConversion::eGreyToAll, "_mask", nullptr,
     QT_TRANSLATE_NOOP("HDRMainWindow", "TIFF 16-Bit (*.tiff)"), QT_TRANSLATE_NOOP("HDRMainWindow", "Maske speichern"),
     QT_TRANSLATE_NOOP("ProgressWindowTitle", "Maske speichern"),
     QT_TRANSLATE_NOOP("HDRMainWindow", "Maske wird gespeichert")},
};
} // namespace

// Passing an empty function brings back the main window's writer.
void SetResultImageWriteFunction(ResultImageWriteFunction write) { g_resultImageWrite = std::move(write); }

bool WriteResultImageThroughSeam(const SResultImageWrite &write)
{
    if (g_resultImageWrite)
        return g_resultImageWrite(write);
    return HDRMainWindow::WriteResultImage(write.path, write.image, write.quality, write.allowFloatData,
                                           write.preparedFloat, write.width, write.height, write.sourceImagePath,
                                           write.cropData, write.format);
}

QString ResultSaveFilterList() { return JoinFilters(int(std::size(kResultFilterRows))); }

int ResultSaveTypeCount() { return int(std::size(kResultFilterRows)); }

int GreyImageTypeCount() { return kGreyFilterCount; }

// Settles the conflict between the typed ending and the chosen type. An ending of an offered file
// format wins over the chosen type; any other ending stays part of the name and gets the chosen
// type's suffix appended. Empty input or no offered types returns the target as default-made.
SResultSaveTarget ResolveResultSaveTarget(const QString &typed, const QString &selectedFilter, int offeredCount)
{
    SResultSaveTarget target;
    if (typed.isEmpty() || offeredCount <= 0)
        return target;
    // Keeps SaveType from indexing past kResultFilterRows.
    offeredCount = std::min(offeredCount, ResultSaveTypeCount());
    std::vector<SSaveType> types;
    for (int i = 0; i < offeredCount; ++i)
        types.push_back(SaveType(i));
    // Filters are compared as translated text, so `selectedFilter` must come from a list built in
    // the same language. Without a match the first type stands in.
    const auto chosen = std::find_if(types.begin(), types.end(),
                                     [&](const SSaveType &type) { return type.filter == selectedFilter; });
    SSaveType type = chosen != types.end() ? *chosen : types.front();

    // Only the part after the last dot counts: "a.b.TIF" gives "tif".
    const QString ending = QFileInfo(typed).suffix().toLower();
    // The writer's own markers that no type lists (".pn8", the gallery's
    // 8-bit PNG) keep their meaning: the ending decides.
    const QString dotted = QLatin1Char('.') + ending;
    // Only ".pn8" and ".tif32" have a written ending in the table. ".tif32" stops being a marker
    // as soon as an offered filter lists it, and then takes the normal way below.
    const bool marker = std::any_of(std::begin(ResultImageFormats), std::end(ResultImageFormats),
                                    [&](const SResultImageFormat &row) {
                                        return row.writtenEnding && dotted == QLatin1String(row.ending);
                                    }) &&
                        std::none_of(types.begin(), types.end(), [&](const SSaveType &t) {
                            return FilterEndings(t.filter).contains(ending);
                        });
    if (marker)
    {
        // Only the path is set here; the writer has to find the format by the ending.
        target.path = typed;
        return target;
    }
    const FREE_IMAGE_FORMAT typedFormat = FormatOfEnding(ending);
    // Compares the file format without the pixel depth, so one TIFF type of any depth is enough
    // for "tif", "tiff" and "tif32".
    auto offers = [&](FREE_IMAGE_FORMAT format) {
        return std::any_of(types.begin(), types.end(), [&](const SSaveType &t) { return t.format->format == format; });
    };
    // When ending and chosen type share a file format, neither branch below applies and the type
    // stays: "a.tif" with a 16-bit TIFF chosen is still written with 16 bits.
    QString path = typed;
    if (typedFormat == FIF_UNKNOWN || !offers(typedFormat))
    {
        // No ending of the list (none, "x.photo", a format this dialog does
        // not write): the chosen type's own is added.
        path += QLatin1Char('.') + GUI::FilterDefaultSuffix(type.filter);
    }
    else if (typedFormat != type.format->format)
    {
        // The chosen depth is kept if the typed format is offered in it. With a 16-bit PNG chosen
        // and "a.jpg" typed there is no such type, as the table has JPEG only in 8 bits, so the
        // next searches decide.
        const auto sameDepth = std::find_if(types.begin(), types.end(), [&](const SSaveType &t) {
            return t.format->format == typedFormat && t.format->pixels == type.format->pixels;
        });
        const auto listing = std::find_if(types.begin(), types.end(), [&](const SSaveType &t) {
            return t.format->format == typedFormat && FilterEndings(t.filter).contains(ending);
        });
        // Catches endings that no filter spells out. It cannot miss, because offers() has already
        // found a type of this format, so the dereference below is valid.
        const auto anyOfFormat = std::find_if(types.begin(), types.end(),
                                              [&](const SSaveType &t) { return t.format->format == typedFormat; });
        type = sameDepth != types.end() ? *sameDepth : listing != types.end() ? *listing : *anyOfFormat;
    }
    // ".tif32" only tells the 32-bit TIFF apart; the file is a ".tif".
    if (path.endsWith(QLatin1String(".tif32"), Qt::CaseInsensitive))
        path = path.left(path.size() - 6) + QLatin1String(".tif");
    // Once ".tif32" is shortened the path no longer tells the depth, so the format must travel
    // with it to the writer.
    target.path = path;
    target.format = type.format;
    target.savedFormat = type.savedFormat;
    return target;
}

QString DescribeResultSaveTarget(const SResultSaveTarget &target)
{
    if (!target.format)
        return QString();
    const QString type = QCoreApplication::translate("HDRMainWindow", SavedFormats[target.savedFormat].filter);
    // Both values go into one arg() call, so a "%2" inside the file name is not taken for a
    // placeholder. The type is cut before its patterns: "TIFF 16-Bit (*.tiff)" shows as "TIFF
    // 16-Bit".
    return QCoreApplication::translate("HDRMainWindow", "Gespeichert wird: %1 als %2")
        .arg(QFileInfo(target.path).fileName(), type.left(type.indexOf(QLatin1String(" (*"))));
}

QString GreyImageFilterList() { return JoinFilters(kGreyFilterCount); }

const SGreyImageDialog &GreyImageDialog(EGreyImage member)
{
    const auto *row = std::find_if(std::begin(kGreyImageDialogs), std::end(kGreyImageDialogs),
                                   [member](const SGreyImageDialog &d) { return d.member == member; });
    return *row;
}

// The source layout depends on the conversion: eGreyToAll reads one value per pixel, the other two
// read three. The target needs room for width x height x 3 values in each case. For pixel 2 the
// output starts at index 6; green comes from source[7], grey from source[2].
void ConvertGreyImage(EGreyConversion conversion, const uint16_t *source, int width, int height, uint16_t *rgb16)
{
    // Widened before multiplying, so a large picture does not overflow int.
    const size_t pixels = (size_t)width * (size_t)height;
    for (size_t i = 0; i < pixels; ++i)
    {
        uint16_t *out = rgb16 + i * 3;
        switch (conversion)
        {
        case EGreyConversion::eGreenToAll:
            out[0] = out[1] = out[2] = source[i * 3 + 1];
            break;
        case EGreyConversion::eAsIs:
            out[0] = source[i * 3];
            out[1] = source[i * 3 + 1];
            out[2] = source[i * 3 + 2];
            break;
        case EGreyConversion::eGreyToAll:
            out[0] = out[1] = out[2] = source[i];
            break;
        }
    }
}

// Fits the picture into the viewport, centres it and leaves a margin of 5% of the fitted size on
// each side. A 200 x 100 picture in a 1000 x 1000 viewport at the origin fits as 1000 x 500 and
// gives left 50, top 275, size 900 x 450.
QRectF PrintTargetRect(const QRectF &viewport, const QSizeF &picture)
{
    if (picture.isEmpty() || viewport.isEmpty())
        return QRectF();
    const QSizeF fitted = picture.scaled(viewport.size(), Qt::KeepAspectRatio);
    const double left = viewport.left() + (viewport.width() - fitted.width()) / 2.0 + fitted.width() * 0.05;
    const double top = viewport.top() + (viewport.height() - fitted.height()) / 2.0 + fitted.height() * 0.05;
    return QRectF(left, top, fitted.width() * 0.9, fitted.height() * 0.9);
}

// The series image must exist in both cases, even when the post-processed one is returned. Float
// data is allowed only with the exposure dock shown, where the series image itself is written.
const uint16_t *ResultImageToWrite(const HDRMainWindow &window, bool exposureDockShown, int &width, int &height,
                                   bool &allowFloatData)
{
    allowFloatData = false;
    const uint16_t *pixels = window.GetSeriesImage(width, height);
    if (!pixels)
        return nullptr;
    if (exposureDockShown)
    {
        allowFloatData = true;
        return pixels;
    }
    // The run sizes its result to the working image; its own size is taken
    // all the same, so a result of another size is never read past its end.
    const QSize size = GetPostProcessingImageSize();
    pixels = GetPostProcessingImage();
    // Replaces the series image's size, which GetSeriesImage left in these variables.
    width = pixels ? size.width() : 0;
    height = pixels ? size.height() : 0;
    return width > 0 && height > 0 ? pixels : nullptr;
}

// The dock is remembered only if the timer was really paused, so the destructor undoes exactly
// what happened here, even if the action is toggled in between.
CPresetPreviewPause::CPresetPreviewPause(const QAction *postProcessingAct, QWidget *presetsDock)
{
    if (!postProcessingAct || !postProcessingAct->isChecked() || !presetsDock)
        return;
    m_pPresetsDock = presetsDock;
    PausePresetsDockTimer();
}

CPresetPreviewPause::~CPresetPreviewPause()
{
    if (!m_pPresetsDock)
        return;
    ResumePresetsDockTimer();
    ILayoutDock::Of(m_pPresetsDock).ResetPresetPreviewStates(true);
}
