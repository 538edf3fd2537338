/*
 * Reports failed saves as errors on the progress display and loads the image whose metadata is
 * copied. The message texts are marked for translation where they are used and looked up at run
 * time under the main window's context.
 */
#include "mainwindow/ResultImageReports.h"

#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "model/imagefiles/FreeImagePaths.h"

#include <QCoreApplication>
#include <QString>

#include <iostream>

namespace
{
constexpr int kReportWritingStep = 4;
constexpr int kReportSeverityError = 2;

QString ReportText(const char *text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup falls back to
    // the German source text.
    return QCoreApplication::translate("HDRMainWindow", text);
}
} // namespace

void ReportSaveOutOfMemory()
{
    ProgressSendMessage(kReportWritingStep, ReportText(QT_TRANSLATE_NOOP("HDRMainWindow", "Nicht genug Arbeitsspeicher zum Speichern verfügbar.")),
                        kReportSeverityError, 1.0f);
}

void ReportSaveFileError(const QString &path)
{
    ProgressMessageText(kReportWritingStep,
                        ReportText(QT_TRANSLATE_NOOP("HDRMainWindow", "Dateifehler:")) + QLatin1Char(' ') + path + QLatin1Char(' ') +
                            ReportText(QT_TRANSLATE_NOOP("HDRMainWindow", "konnte nicht erstellt werden")),
                        kReportSeverityError);
}

FIBITMAP *LoadMetadataSource(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    FREE_IMAGE_FORMAT format = FiGetFileTypeU(path, 0);
    if (format == FIF_UNKNOWN)
        format = FiGetFIFFromFilenameU(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return nullptr;
    // Only metadata is wanted, so the preview spares developing the whole RAW picture. A failed
    // load returns null without any message.
    FIBITMAP *source = FiLoadU(format, path, format == FIF_RAW ? RAW_PREVIEW : 0);
    if (source && MP_UI_GetDebugLevel() != 0)
        std::cout << "Load Master to CloneMetaData: " << path.toStdString() << std::endl;
    return source;
}
