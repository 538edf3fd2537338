// Mirroring, rotating and cropping the source images of the series. The
// selective painter keeps images and masks of the series' size, so it makes
// each change after the series; it follows only a change the series
// completed, since its masks must keep fitting the image. Rotations and the
// crop are refused in filter plug-in mode: the image handed over by the host
// must come back at its size.
#include "mainwindow/HDRMainWindow.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/CropWindowSeam.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/SeriesCropRect.h"
#include "mainwindow/SeriesEditHooks.h"
#include "model/ExposureSeries.h"
#include "model/LoadRescale.h"
#include "model/imagefiles/CropRect.h"

#include <QAction>
#include <QCoreApplication>

#include <cstdio>
#include <iterator>

namespace
{
// One geometry change of the series and the painter.
struct STurnRow
{
    const char *slot;
    bool refusedInFilterMode;
    int stepCode;
    const char *title; // context HDRMainWindow
    const char *counter;
    int (CExposureSeries::*series)();
    void (ISeriesEditHooks::*painter)();
};

constexpr STurnRow kTurns[] = {
    {"Mirror", false, 26, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt"), "m_iHMirrorClicked",
     &CExposureSeries::Mirror, &ISeriesEditHooks::MirrorImages},
    {"Flip", false, 26, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt"), "m_iVMirrorClicked",
     &CExposureSeries::Flip, &ISeriesEditHooks::FlipImages},
    {"RotateLeft", true, 25, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gedreht"), "m_iRotateLeftClicked",
     &CExposureSeries::RotateLeft, &ISeriesEditHooks::RotateImagesLeft},
    {"RotateRight", true, 25, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gedreht"),
     "m_iRotateRightClicked", &CExposureSeries::RotateRight, &ISeriesEditHooks::RotateImagesRight},
};
enum ETurnRow
{
    eMirrorRow,
    eFlipRow,
    eRotateLeftRow,
    eRotateRightRow
};
static_assert(std::size(kTurns) == eRotateRightRow + 1);

// The progress step of the source crop.
constexpr int kCropStep = 24;

// The series could not be changed (its buffers could not be had): the user
// hears why the picture stayed as it was.
void ReportSeriesUnchanged(int step)
{
    ProgressSendMessage(step,
                        QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                        2, 1.0f);
}
} // namespace

int HDRMainWindow::CalcCropPixelRect(const SCropData *cropData, int width, int height, int *left, int *right,
                                     int *top, int *bottom, int *cropWidth, int *cropHeight)
{
    return ::CalcCropPixelRect(cropData, width, height, left, right, top, bottom, cropWidth, cropHeight);
}

// --- Mirror and rotation ------------------------------------------------------------

void HDRMainWindow::Mirror() { TurnSeries(eMirrorRow); }
void HDRMainWindow::Flip() { TurnSeries(eFlipRow); }
void HDRMainWindow::RotateLeft() { TurnSeries(eRotateLeftRow); }
void HDRMainWindow::RotateRight() { TurnSeries(eRotateRightRow); }

void HDRMainWindow::TurnSeries(int index)
{
    const STurnRow &row = kTurns[index];
    RunSlotGuarded([this, &row] {
        // 1.
        if (row.refusedInFilterMode && IsFilterMode())
        {
            ShowFilterPluginModeInfo(0);
            return;
        }
        // 2. No tile picture is computed from a series that is changing.
        ISeriesEditHooks *presets = ISeriesEditHooks::Of(m_pPresetsDockWidget);
        if (postProcessingAct && postProcessingAct->isChecked() && presets)
            presets->WaitForPresetPreviews();
        {
            // 3., 4.
            HDRProgressThread progress(1, 0);
            ProgressRegisterStep(row.stepCode, false);
            ProgressSetTitle(tr(row.title));
            ProgressUpdate(row.stepCode, 0.01f);
            CountUsage(row.counter, 1);
            // 5.
            CExposureSeries *series = m_pExposureSeries;
            if (series && series->ExposureCount() > 0 && (series->*row.series)() != 0)
            {
                ReportSeriesUnchanged(row.stepCode);
                return;
            }
            // 6.
            ProgressUpdate(row.stepCode, 0.5f);
            QWidget *window = findChild<QWidget *>(QStringLiteral("selective_painter_window"));
            if (ISeriesEditHooks *painter = ISeriesEditHooks::Of(window))
                (painter->*row.painter)();
            ProgressUpdate(row.stepCode, 1.0f);
        }
        // 7.
        geometryClicked();
        // The turned series is what a project stores from now on.
        MarkProjectModified();
    });
}

// --- Crop of the source images -------------------------------------------------------

int HDRMainWindow::CalcCropRectCoordsFromCropData(const SCropData *cropData, int *left, int *right, int *top,
                                                  int *bottom)
{
    int l = 0, r = kMinimumSeriesCropSide, t = 0, b = kMinimumSeriesCropSide;
    int result = -2;
    // 1., 2.
    if (cropData && m_pExposureSeries)
    {
        const int width = int(m_pExposureSeries->m_iWidth);
        const int height = int(m_pExposureSeries->m_iHeight);
        CalcCropPixelRect(cropData, width, height, &l, &r, &t, &b, nullptr, nullptr);
        // 3., 4.
        result = WidenCropRect(l, r, t, b, width, height);
    }
    // 5.
    if (left)
        *left = l;
    if (right)
        *right = r;
    if (top)
        *top = t;
    if (bottom)
        *bottom = b;
    return result;
}

bool HDRMainWindow::CropExposureSeriesFromCropData(const SCropData *cropData)
{
    // 1. An empty relative rectangle leaves the images uncropped.
    if (!cropData || !m_pExposureSeries || RelativeCropIsEmpty(*cropData))
        return false;
    // 2.
    int left = 0, right = 0, top = 0, bottom = 0;
    const int result = CalcCropRectCoordsFromCropData(cropData, &left, &right, &top, &bottom);
    std::printf("Crop to (%d,%d) - (%d,%d) \r\n", left, top, right, bottom);
    std::fflush(stdout);
    // 3.
    if (result == -9)
    {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Gewählter Ausschnitt unterschreitet die Mindestgröße von %1 Pixeln. "
                             "Ausschnitt wird anpasst")
                              .arg(kMinimumSeriesCropSide, 0, 10, QLatin1Char(' ')),
                          QString(), tr("Ok"));
        box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                        : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
        RunDialog(box);
    }
    // 4.
    if (result == -2)
        return false;
    // 5. to 7.
    if (m_pExposureSeries->Resize(left, top, right, bottom, true) != 0)
    {
        ReportSeriesUnchanged(kCropStep);
        return false;
    }
    m_pExposureSeries->CreateSyntheticExposures();
    if (m_pImagePreview)
        ILayoutImageView::Of(m_pImagePreview).SetPreviewModeButtonVisible(MP_UI_GetPreviewScale() < 1.0f);
    return true;
}

void HDRMainWindow::OnImageCrop()
{
    RunSlotGuarded([this] {
        // 1.
        if (IsFilterMode())
        {
            ShowFilterPluginModeInfo(0);
            return;
        }
        // 2., 3.
        CountUsage("m_iOriginalImageCropOpened", 1);
        ISeriesEditHooks *presets = ISeriesEditHooks::Of(m_pPresetsDockWidget);
        const bool postProcessing = postProcessingAct && postProcessingAct->isChecked();
        if (postProcessing && presets)
            presets->WaitForPresetPreviews();
        // 4.
        QWidget *cropWindow = findChild<QWidget *>(QStringLiteral("crop_window"), Qt::FindDirectChildrenOnly);
        const SCropWindowResult chosen = ShowCropWindow(cropWindow, eCROP_EXPOSURE_SERIES);
        // 6. Cancelled: the tiles go on where they stopped.
        if (chosen.iResult != 0)
        {
            if (postProcessing && m_pPresetsDockWidget)
                ILayoutDock::Of(m_pPresetsDockWidget).ResetPresetPreviewStates(true);
            return;
        }
        // 5.
        {
            HDRProgressThread progress(1, 0);
            ProgressRegisterStep(kCropStep, false);
            ProgressSetTitle(tr("Bilddaten werden zugeschnitten"));
            ProgressUpdate(kCropStep, 0.0f);
            int left = 0, right = 0, top = 0, bottom = 0;
            CalcCropRectCoordsFromCropData(&chosen.data, &left, &right, &top, &bottom);
            ProgressUpdate(kCropStep, 0.01f);
            const bool cut = CropExposureSeriesFromCropData(&chosen.data);
            ProgressUpdate(kCropStep, 0.5f);
            if (cut)
            {
                QWidget *window = findChild<QWidget *>(QStringLiteral("selective_painter_window"));
                if (ISeriesEditHooks *painter = ISeriesEditHooks::Of(window))
                    painter->CropImages(left, top, right, bottom);
            }
            ProgressUpdate(kCropStep, 1.0f);
            if (!cut)
                return;
        }
        geometryClicked();
        // The cut series is what a project stores from now on.
        MarkProjectModified();
    });
}
