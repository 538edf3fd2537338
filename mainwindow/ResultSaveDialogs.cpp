#include "mainwindow/ResultSaveDialogs.h"

#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "mainwindow/DialogSettings.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/PresetsDockTimer.h"

#include <QAction>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace
{
ResultImageWriteFunction g_resultImageWrite;

// Rows of SavedFormats in the order the dialogs list them: the result dialog
// offers the 8- and 16-bit formats, then the 32-bit ones the writer takes
// (the merged picture's float data in merge mode, else the 16-bit result
// widened); the grey-image dialogs offer the first four.
constexpr int kResultFilterRows[] = {0, 1, 2, 7, 9, 8, 3, 4, 5, 6};
constexpr int kGreyFilterCount = 4;

QString JoinFilters(int count)
{
    QStringList filters;
    for (int i = 0; i < count; ++i)
        filters << QCoreApplication::translate("HDRMainWindow", SavedFormats[kResultFilterRows[i]].filter);
    return filters.join(QStringLiteral(";;"));
}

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

void SetResultImageWriteFunction(ResultImageWriteFunction write) { g_resultImageWrite = std::move(write); }

bool WriteResultImageThroughSeam(const SResultImageWrite &write)
{
    if (g_resultImageWrite)
        return g_resultImageWrite(write);
    return HDRMainWindow::WriteResultImage(write.path, write.image, write.quality, write.allowFloatData,
                                           write.preparedFloat, write.width, write.height, write.sourceImagePath,
                                           write.cropData);
}

QString ResultSaveFilterList() { return JoinFilters(int(std::size(kResultFilterRows))); }

QString GreyImageFilterList() { return JoinFilters(kGreyFilterCount); }

const SGreyImageDialog &GreyImageDialog(EGreyImage member)
{
    const auto *row = std::find_if(std::begin(kGreyImageDialogs), std::end(kGreyImageDialogs),
                                   [member](const SGreyImageDialog &d) { return d.member == member; });
    return *row;
}

void ConvertGreyImage(EGreyConversion conversion, const uint16_t *source, int width, int height, uint16_t *rgb16)
{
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

QRectF PrintTargetRect(const QRectF &viewport, const QSizeF &picture)
{
    if (picture.isEmpty() || viewport.isEmpty())
        return QRectF();
    const QSizeF fitted = picture.scaled(viewport.size(), Qt::KeepAspectRatio);
    const double left = viewport.left() + (viewport.width() - fitted.width()) / 2.0 + fitted.width() * 0.05;
    const double top = viewport.top() + (viewport.height() - fitted.height()) / 2.0 + fitted.height() * 0.05;
    return QRectF(left, top, fitted.width() * 0.9, fitted.height() * 0.9);
}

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
    width = pixels ? size.width() : 0;
    height = pixels ? size.height() : 0;
    return width > 0 && height > 0 ? pixels : nullptr;
}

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
