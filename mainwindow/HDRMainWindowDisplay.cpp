// What the image view shows of the series (its result, an exposure's colour
// picture or weight map, histograms), read access to the series images for
// other windows, the undo action's icon ladder and undo clean-up, and the
// notices that refuse operations in filter plug-in mode.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "app/shellwindows/HDRAboutWindow.h"
#include "app/shellwindows/HDRWelcomeWindow.h"
#include "app/statistic/HDRStatisticWindow.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/ThemeIcon.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposurePictures.h"
#include "model/ExposureSeries.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QMimeData>

#include <iostream>

namespace
{
// The image of `image` in the size the run-time preview mode selects; 0, 0
// and null when that image has no size.
uint16_t *ModeImage(const IExposure &image, int &width, int &height)
{
    // One reading of the flag selects both the size and the buffer, so the two belong together.
    // The returned pointer is the image's own buffer, not a copy, and may be tested only by the
    // caller.
    const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
    const unsigned w = preview ? image.m_iPreviewWidth : image.m_iWidth;
    const unsigned h = preview ? image.m_iPreviewHeight : image.m_iHeight;
    if (ExposurePixelCount(w, h) == 0)
    {
        width = height = 0;
        return nullptr;
    }
    width = (int)w;
    height = (int)h;
    return preview ? image.m_pPreviewImage : image.m_pImage;
}

// A dock that the window shows (also before the window itself is shown).
bool IsShown(const QDockWidget *dock) { return dock && !dock->isHidden(); }

// The filter plug-in mode notices, by type.
const char *const kFilterPluginModeTexts[] = {
    QT_TRANSLATE_NOOP("HDRMainWindow",
                      "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
    QT_TRANSLATE_NOOP("HDRMainWindow", "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
    QT_TRANSLATE_NOOP("HDRMainWindow", "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
    QT_TRANSLATE_NOOP("HDRMainWindow", "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
    QT_TRANSLATE_NOOP("HDRMainWindow",
                      "Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                      "schließen Sie den Stand-Alone-Modus."),
    QT_TRANSLATE_NOOP("HDRMainWindow",
                      "Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt "
                      "werden."),
};
} // namespace

// Takes the pixels from the given image or, when it is null and ofResult is set, from the
// post-processing result. It draws them twice: large for the dock or the image view, and small as
// the icon of the histogram action. Without usable pixels it returns early and the previous
// histogram and icon stay.
void HDRMainWindow::ShowHistogramImage(IExposure *image, bool ofResult, int width, int height, bool toDock)
{
    bool sw[5];
    ILayoutDock::Of(m_pHistogramDock).HistogramSwitches(sw);
    const uint16_t *pixels = nullptr;
    int w = 0, h = 0;
    if (image)
        pixels = ModeImage(*image, w, h);
    else if (ofResult)
    {
        pixels = GetPostProcessingImage();
        const QSize size = GetPostProcessingImageSize();
        w = size.width();
        h = size.height();
    }
    if (!pixels || w <= 0 || h <= 0)
        return;
    // A negative width or height stands for the source's own: -1, -1 on a 6000 x 4000 image asks
    // for a 6000 x 4000 pixmap. Zero is passed on as it is.
    const QPixmap large = CreateHistogramPixmap(pixels, w, h, width < 0 ? w : width, height < 0 ? h : height, sw[0],
                                                sw[1], sw[2], sw[3], sw[4]);
    const QPixmap small = CreateHistogramPixmap(pixels, w, h, 32, 28, sw[0], sw[1], sw[2], sw[3], sw[4]);
    if (!large.isNull())
    {
        if (toDock)
            ILayoutDock::Of(m_pHistogramDock).SetHistogramPixmap(large);
        else
            ILayoutImageView::Of(m_pImagePreview).SetImage(large);
    }
    if (!small.isNull() && showHistogramAct)
        showHistogramAct->setIcon(QIcon(small));
}

// Returns the view, the Exif dock and the histogram to the series as a whole. Without a series
// only the label highlights are reset, and the picture and the selection stay as they are.
void HDRMainWindow::showResultImage()
{
    if (CExposureSeries *series = g_pCurrentExposureSeries)
    {
        int width = 0, height = 0;
        const uint16_t *pixels = ModeImage(*series, width, height);
        QPixmap picture;
        PixmapFromBuffer(picture, pixels, width, height);
        ILayoutImageView::Of(m_pImagePreview).SetImage(picture);
        // The result is shown with the Exif data of the master exposure.
        ILayoutDock::Of(m_pExifDock).SetExposure(series->m_pMaster);
        const QSize label = ILayoutDock::Of(m_pHistogramDock).HistogramPictureSize();
        ShowHistogramImage(series, false, label.width(), label.height(), true);
        // DisplayExposure compares against this field. Clearing it makes the next click on the
        // same exposure show that exposure again instead of the result.
        m_pSelectedExposure = nullptr;
    }
    ILayoutDock::Of(m_pExposureSeriesDock).resetLabelHighlights();
    if (IsShown(m_pPresetsDockWidget))
        ILayoutDock::Of(m_pPresetsDockWidget).resetLabelHighlights();
}

// Also ends the display of a single exposure, because showResultImage clears the selection when
// there is a series.
void HDRMainWindow::weightSliderUpdated() { showResultImage(); }

void HDRMainWindow::displayExposureColour(CExposure *exposure) { DisplayExposure(exposure, true); }

void HDRMainWindow::displayExposureWeightmap(CExposure *exposure) { DisplayExposure(exposure, false); }

// Both the exposure and the kind of picture must match for a click to count as the second one.
// With the colour picture of an exposure on view, asking for its weight map switches to the map;
// asking for the colour picture again returns to the result. A null exposure changes no picture
// but still sets the docks.
void HDRMainWindow::DisplayExposure(CExposure *exposure, bool colour)
{
    if (exposure)
    {
        // A second click on what is shown returns to the result.
        if (m_bShowExposureColour == colour && exposure == m_pSelectedExposure)
            showResultImage();
        else
        {
            int width = 0, height = 0;
            // Called for the size alone; the pixmaps below are created by the exposure itself.
            ModeImage(*exposure, width, height);
            ILayoutImageView::Of(m_pImagePreview)
                .SetImage(colour ? exposure->CreateFittedPixmap(width, height)
                                 : exposure->CreateWeightMapPixmap(width, height));
            const QSize label = ILayoutDock::Of(m_pHistogramDock).HistogramPictureSize();
            ShowHistogramImage(exposure, false, label.width(), label.height(), true);
            // These two fields describe what is on view. The next click, showHistogram and
            // CreateExposureViewPixmap rely on them, so they must change together with the
            // picture.
            m_pSelectedExposure = exposure;
            m_bShowExposureColour = colour;
            ILayoutDock::Of(m_pExifDock).SetExposure(exposure);
        }
    }
    ShowDocksForMode(1);
}

// Puts the histogram into the image view in place of the picture, unlike the other callers of
// ShowHistogramImage, which fill the dock. The shown exposure series dock decides for the selected
// exposure or the series; otherwise a current post-processing is needed.
void HDRMainWindow::showHistogram()
{
    CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series)
        return;
    if (IsShown(m_pExposureSeriesDock))
    {
        // The cast gives both branches the common base type, without which the conditional
        // expression would not compile.
        IExposure *image = m_pSelectedExposure ? static_cast<IExposure *>(m_pSelectedExposure) : series;
        ShowHistogramImage(image, false, -1, -1, false);
    }
    else if (m_pCurrentPostProcessing)
    {
        int width = 0, height = 0;
        ModeImage(*series, width, height);
        // The pixels come from the post-processing result, but the histogram gets the size of the
        // series image in the current preview mode.
        ShowHistogramImage(nullptr, true, width, height, false);
    }
    else
        return;
    ILayoutImageView::Of(m_pImagePreview).SetFitToScreen(true);
}

// The size is reset first, so callers read 0, 0 along with null when there is no series.
uint16_t *HDRMainWindow::GetSeriesImage(int &width, int &height) const
{
    width = height = 0;
    const CExposureSeries *series = g_pCurrentExposureSeries;
    return series ? ModeImage(*series, width, height) : nullptr;
}

// The size handed out is that of the series image; the master's own is discarded. Callers index
// the master's pixels with it, so both images must have the same dimensions. When only the master
// is missing, the size is still set, so test the pointer and not the size.
uint16_t *HDRMainWindow::GetMasterExposureImage(int &width, int &height) const
{
    if (!GetSeriesImage(width, height))
        return nullptr;
    const CExposure *master = g_pCurrentExposureSeries->m_pMaster;
    int masterWidth = 0, masterHeight = 0;
    return master ? ModeImage(*master, masterWidth, masterHeight) : nullptr;
}

// The series image is needed even when the post-processing result is returned, since it supplies
// the size. Without it the answer is null.
uint16_t *HDRMainWindow::GetCurrentResultImage(int &width, int &height) const
{
    uint16_t *series = GetSeriesImage(width, height);
    if (!series)
        return nullptr;
    // The post-processing run sizes its result to the series image.
    return IsShown(m_pExposureSeriesDock) ? series : GetPostProcessingImage();
}

// Differs from GetCurrentResultImage in that it takes the size from the post-processing image
// itself and refuses, with 0, 0 and null, while the exposure series dock is shown.
uint16_t *HDRMainWindow::GetPostProcessingResult(int &width, int &height) const
{
    width = height = 0;
    if (!g_pCurrentExposureSeries || IsShown(m_pExposureSeriesDock) || !m_pCurrentPostProcessing)
        return nullptr;
    const QSize size = GetPostProcessingImageSize();
    width = size.width();
    height = size.height();
    return GetPostProcessingImage();
}

// Gives the input of the current step: the series image during post-processing, else the master
// exposure. The pixmap is null when there are no pixels.
QPixmap HDRMainWindow::CreateSourceImagePixmap() const
{
    int width = 0, height = 0;
    const bool postProcessing = postProcessingAct && postProcessingAct->isChecked();
    const uint16_t *pixels = postProcessing ? GetSeriesImage(width, height) : GetMasterExposureImage(width, height);
    QPixmap picture;
    PixmapFromBuffer(picture, pixels, width, height);
    return picture;
}

// Builds the picture afresh from the selection fields instead of reading it from the image view.
// In post-processing mode it is the post-processing result, otherwise the selected exposure in its
// current kind, or the series image when none is selected.
QPixmap HDRMainWindow::CreateExposureViewPixmap() const
{
    QPixmap picture;
    int width = 0, height = 0;
    if (!(postProcessingAct && postProcessingAct->isChecked()))
    {
        if (m_pSelectedExposure)
        {
            ModeImage(*m_pSelectedExposure, width, height);
            return m_bShowExposureColour ? m_pSelectedExposure->CreateFittedPixmap(width, height)
                                         : m_pSelectedExposure->CreateWeightMapPixmap(width, height);
        }
        if (m_pExposureSeriesDock)
        {
            const uint16_t *pixels = GetSeriesImage(width, height);
            PixmapFromBuffer(picture, pixels, width, height);
        }
        return picture;
    }
    const uint16_t *pixels = GetPostProcessingResult(width, height);
    PixmapFromBuffer(picture, pixels, width, height);
    return picture;
}

// Leaves out untouched when there is nothing to convert; the callers pass a new pixmap and so end
// up with a null one. Source and target size are equal, so the picture is converted but not
// scaled.
void HDRMainWindow::PixmapFromBuffer(QPixmap &out, const ushort *rgb16, int width, int height)
{
    if (rgb16 && width > 0 && height > 0)
        out = CreateScaledPixmapRGB48(rgb16, width, height, width, height);
}

// Refreshes only while the operator or the post-processing dock is shown.
void HDRMainWindow::RefreshCompareDock()
{
    if (!(IsShown(m_pHDROperatorDock) || IsShown(m_pPostProcessingDockWidget)) || !m_pCompareDock)
        return;
    if (ILayoutDock::Of(m_pCompareDock).Refresh())
        std::cout << "m_pCompareDock->Refresh()" << std::endl;
}

void HDRMainWindow::ClearExposureDockSelection()
{
    if (m_pExposureSeriesDock && g_pCurrentExposureSeries)
        ILayoutDock::Of(m_pExposureSeriesDock).ClearDisplaySelection();
}

// The level counts from zero and any negative value becomes -1, meaning nothing to undo. The
// highest level only grows here. Both fields are updated before the action is tested, so they are
// right even without one.
void HDRMainWindow::UpdateUndoMenu(int level)
{
    m_iUndoLevel = level < 0 ? -1 : level;
    if (m_iUndoLevel > m_iHighestUndoLevel)
        m_iHighestUndoLevel = m_iUndoLevel;
    if (!getUndoAct)
        return;
    getUndoAct->setEnabled(m_iUndoLevel >= 0);
    // One icon per level up to ten points; more show "10+".
    QString icon = QStringLiteral("UndoLaden");
    // Level -1 keeps the plain "UndoLaden", level 0 gives "UndoLaden01", level 9 "UndoLaden10" and
    // level 10 "UndoLaden10p".
    if (m_iUndoLevel >= 10)
        icon += QStringLiteral("10p");
    else if (m_iUndoLevel >= 0)
        icon += QStringLiteral("%1").arg(m_iUndoLevel + 1, 2, 10, QLatin1Char('0'));
    getUndoAct->setIcon(ThemeIcon(icon));
}

// The timeline works out from the two limits how many points are to go; zero or less ends the
// method without a question. With ask false the points are removed without asking.
void HDRMainWindow::CheckUndoSpace(bool ask)
{
    const int maximum = m_pOptionsWindow->undoMaxAmount();
    const double minimumFreeGB = m_pOptionsWindow->undoMinimumFreeSpace();
    ILayoutDock &timeline = ILayoutDock::Of(m_pTimelineDock);
    const int count = timeline.CountUndoPointsToRemove(maximum, minimumFreeGB);
    if (count <= 0)
        return;
    // Without the options' security queries the clean-up runs unasked.
    if (ask && !GUI::SecurityQuery(this, tr("Undo-Speicherplatz"),
                                   tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. "
                                      "Wollen Sie die Undo-Punkte automatisch bereinigen lassen?"),
                                   tr("Ja"), tr("Nein"), true, true))
        return;
    // Must live until the removal is done, so it stays a local of the method and not a temporary.
    HDRProgressThread progress(1, GetProgressDelay());
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    timeline.RemoveOldUndoPoints(m_pOptionsWindow->undoMaxAmount(), m_pOptionsWindow->undoMinimumFreeSpace(), count);
}

void HDRMainWindow::UpdateSendToActionTexts()
{
    // The position in this table is the editor's index in the options, so the order must be kept.
    // Actions that do not exist are skipped.
    QAction *const actions[kExternalEditorCount] = {
        sendResultImageToNo1Act, sendResultImageToNo2Act,  sendResultImageToNo3Act,  sendResultImageToNo4Act,
        sendResultImageToNo5Act, sendResultImageToNo6Act,  sendResultImageToNo7Act,  sendResultImageToNo8Act,
        sendResultImageToNo9Act, sendResultImageToNo10Act, sendResultImageToNo11Act, sendResultImageToNo12Act};
    for (int i = 0; i < kExternalEditorCount; ++i)
        if (actions[i])
            actions[i]->setText(m_pOptionsWindow->externalEditorName(i));
}

// The type is an index into the table of texts, and one outside the table is ignored. The table
// holds untranslated source texts, so tr is applied here, in the language current at display time.
void HDRMainWindow::ShowFilterPluginModeInfo(int type)
{
    if (type < 0 || type >= (int)std::size(kFilterPluginModeTexts))
        return;
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"), tr(kFilterPluginModeTexts[type]), QString(),
                      tr("Ok"));
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                                     : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    // Set before the dialog runs, because changing the window flags of a visible widget hides it.
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    RunDialog(box);
}

// Accepts anything that carries URLs; the kind of file is not examined at this point.
void HDRMainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// The flag is set only when the window is really shown, so a call made before the window exists
// does not use up the one showing. The window is not modal, and the method returns at once.
void HDRMainWindow::showWelcomeWindow()
{
    if (m_iWelcomeShown != 0 || !m_pWelcomeWindow)
        return;
    m_iWelcomeShown = 1;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}

// Reuses the existing statistic window if there is one; otherwise a local window serves for this
// call and is destroyed at its end.
void HDRMainWindow::statistic()
{
    if (m_pStatisticWindow)
    {
        RunDialog(*m_pStatisticWindow);
        return;
    }
    HDRStatisticWindow window(this);
    RunDialog(window);
}

void HDRMainWindow::about()
{
    CountUsage("m_iAboutOpened", 1);
    HDRAboutWindow window(this);
    RunDialog(window);
}
