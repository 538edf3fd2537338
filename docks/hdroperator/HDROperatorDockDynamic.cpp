// The HDR-Dynamik control (the compression every merge reads beside the
// operator parameters) with its curve, its range read-out and the automatic
// search of a slider value; the depth-map controls; the plug-in mode's
// export and cancel buttons.
#include "docks/hdroperator/HDROperatorDockWidget.h"

#include "app/options/RuntimeOptions.h"
#include "app/statistic/HDRStatistic.h"
#include "docks/hdroperator/DockLayout.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/view/MP_WidgetGraphics.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "model/CurrentExposureSeries.h"
#include "mainwindow/HandOverButtons.h"
#include "model/ExposureSeries.h"

#include <QImage>
#include <QLabel>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace
{
// The search ends when two successive measurements differ by at most this
// much, or after kMaxOptimisationPasses merges.
constexpr float kOptimisationTolerance = 0.01f;
constexpr int kMaxOptimisationPasses = 10;

// Mean luminance 0..1 of the GUI thread's series' merged image, 0 without
// one. In the preview mode the preview is what the merge just made.
float MergedImageMean()
{
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series)
        return 0.0f;
    if (g_Options.m_bPreviewMode && series->m_pPreviewImage)
        return MP_GetAverageLuminanceFull(static_cast<float>(series->m_iPreviewWidth),
                                          static_cast<float>(series->m_iPreviewHeight), series->m_pPreviewImage);
    if (series->m_pImage)
        return MP_GetAverageLuminanceFull(static_cast<float>(series->m_iWidth), static_cast<float>(series->m_iHeight),
                                          series->m_pImage);
    return 0.0f;
}

void CountUse(const char *counter)
{
    if (HDRStatistic *statistic = MainWindowServices::Get().statistic())
        statistic->Add(QString::fromLatin1(counter), 1);
}
} // namespace

// --- HDR-Dynamik -----------------------------------------------------------------

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    drawSigmoidCurve();
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::drawSigmoidCurve()
{
    if (!m_pSigmoidLabel || !m_pSigmoidSlider)
        return;
    const int s = hdroperatordock::ScreenClass();
    const int w = s + 236;
    const int h = (3 * s) / 4 + 150;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    MP_DrawSigmoidCurve(pixels.data(), w, h, w, m_pSigmoidSlider->relativeValue());
    const QImage image(reinterpret_cast<const uchar *>(pixels.data()), w, h, w * 4, QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&image);
    m_pSigmoidLabel->setPixmap(pixmap.Pixmap());
}

// Powers of the three searches: the higher, the darker the mean the search
// settles on, so the more contrast is kept.
void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    CountUse("m_iHDRDynamicHighUsed");
    optimizeDynamic(6.0f);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    CountUse("m_iHDRDynamicOptimalUsed");
    optimizeDynamic(2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    CountUse("m_iHDRDynamicCompressedUsed");
    optimizeDynamic(0.5f);
}

int HDROperatorDockWidget::optimizeDynamic(float power)
{
    MainWindowServices &services = MainWindowServices::Get();
    // 1. The view keeps its place while the image changes under it.
    const bool view = services.hasImageView();
    if (view)
        services.StoreViewState();

    // 2. Each pass merges the image: on the preview that is quick.
    bool previewSwitched = false;
    if (!g_Options.m_bPreviewMode)
    {
        const bool yes = GUI::SecurityQuery(
            this, tr("HDR-Dynamik Optimierung"),
            tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser "
               "zwischenzeitlich aktiviert werden?"),
            tr("Ja"), tr("Nein"), true, false);
        if (yes)
        {
            services.togglePreviewModeButton();
            previewSwitched = true;
        }
    }

    // 3. Set the slider from the measured mean and merge again until the
    // mean settles. previous starts out of range, so two passes always run.
    float previous = -1.0f;
    int passes = 0;
    while (passes < kMaxOptimisationPasses)
    {
        ++passes;
        const float mean = MergedImageMean();
        m_pSigmoidSlider->setRelativeValue(std::pow(1.0f - mean, power));
        drawSigmoidCurve();
        // The main window merges with the new value before this returns.
        emit operatorUpdatedForced();
        if (std::fabs(previous - mean) <= kOptimisationTolerance)
            break;
        previous = mean;
    }

    // 4.-5. Undo the preview switch and give the view its place back.
    if (previewSwitched)
        services.togglePreviewModeButton();
    if (view)
        services.RestoreViewState();
    return passes;
}

void HDROperatorDockWidget::setDynamicRange()
{
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series || !m_pDynamicRangeLabel)
        return;
    QString text;
    if (g_Options.m_bPreviewMode && MainWindowServices::Get().isPreviewModeButtonVisible())
        text = QStringLiteral("Dynamik: nur im Vollbild-Modus");
    else
    {
        const double range = series->m_fDynamicRange;
        char ratio[64];
        char ev[64];
        std::snprintf(ratio, sizeof ratio, " %.0lf:1 ", range);
        std::snprintf(ev, sizeof ev, "%5.2f", static_cast<double>(MP_Log2(static_cast<float>(range + 1.0))));
        text = QStringLiteral("Dynamik:") + QString::fromLatin1(ratio) + QStringLiteral("(") + QString::fromLatin1(ev) +
               QStringLiteral(" EV)");
    }
    // A read-out of numbers: the same in every language.
    m_pDynamicRangeLabel->setText(text);
}

// --- Depth map -----------------------------------------------------------------------

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapErodeSliderValueChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapInvertButtonClicked() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::bwCheckBoxChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapSaveButtonClicked() { MainWindowServices::Get().SaveDepthMapDialog(); }

// --- Plug-in mode ---------------------------------------------------------------------

void HDROperatorDockWidget::setPluginMode(const QString &source, const QString &type)
{
    const SHandOverButtons buttons = HandOverButtonsFor(source, type);
    m_pExportLRButton->setVisible(buttons.lightroom);
    m_pExportPSButton->setVisible(buttons.photoshop);
    m_pExportPSEButton->setVisible(buttons.photoshopElements);
    m_pExportCancelButton->setVisible(buttons.cancel);
}

// The result goes back to the application recorded from the hand-over, so
// the three buttons act alike; only the visible one can be clicked.
void HDROperatorDockWidget::exportLRButtonClicked() { MainWindowServices::Get().exportToSourceApplication(); }
void HDROperatorDockWidget::exportPSButtonClicked() { MainWindowServices::Get().exportToSourceApplication(); }
void HDROperatorDockWidget::exportPSEButtonClicked() { MainWindowServices::Get().exportToSourceApplication(); }

void HDROperatorDockWidget::exportCancelButtonClicked()
{
    // The host waits for no result: leave without asking to save.
    MP_UI_SetConfirmDialogs(0);
    MainWindowServices::Get().exit();
}
