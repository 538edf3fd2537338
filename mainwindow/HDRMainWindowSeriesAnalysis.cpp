// The exposure dock's two judging tools: the analysis of brightness and
// sharpness with its report and the deactivation of the poor exposures, and
// the significance test that removes the exposures a merge hardly uses. The
// rules live in SeriesAnalysis.cpp; here the images are measured and the
// user is asked. GUI thread; the engine spreads the measures over its pool.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/image/MP_Stacking.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "gui/style/StyleSheets.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/ProgressService.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/SeriesAnalysis.h"
#include "mainwindow/SeriesEditHooks.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace
{
// Progress step codes of the analysis and the removal.
constexpr int kAnalysisStep = 37;
constexpr int kRemovalStep = 38;

const char *const kAnalysisSeparator = "------------------------------------ \r\n";

bool AnalysisLogging() { return MP_UI_GetDebugLevel() > 0; }

void LogAnalysis(const QString &text)
{
    if (!AnalysisLogging())
        return;
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QString SeriesText(const char *text) { return QCoreApplication::translate("CExposureSeries", text); }
QString ProgressTitle(const char *text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

bool PreviewMode() { return RuntimeOptions::Instance().m_bPreviewMode; }

// The removal's box texts, translated in the series' context.
const char *const kMethodTitle = QT_TRANSLATE_NOOP("CExposureSeries", "Methode auswählen?");
const char *const kMethodText =
    QT_TRANSLATE_NOOP("CExposureSeries", "Welche Methode wollen Sie für die Signifikanzprüfung anwenden?");
const char *const kRemoveOneTitle = QT_TRANSLATE_NOOP("CExposureSeries", "Ungenutztes Bild entfernen?");
const char *const kRemoveOneText =
    QT_TRANSLATE_NOOP("CExposureSeries", "Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?");
const char *const kRemoveTitle = QT_TRANSLATE_NOOP("CExposureSeries", "Ungenutzte Bilder entfernen?");
const char *const kRemoveText =
    QT_TRANSLATE_NOOP("CExposureSeries", "Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?");
const char *const kReloadTitle = QT_TRANSLATE_NOOP("CExposureSeries", "Reduzierte Bildasequenz laden?");
const char *const kReloadText =
    QT_TRANSLATE_NOOP("CExposureSeries", "Wollen Sie die reduzierte Bildsequenz erneut einladen?");
const char *const kWeightBased = QT_TRANSLATE_NOOP("CExposureSeries", "Gewichtsbasiert");
const char *const kContentBased = QT_TRANSLATE_NOOP("CExposureSeries", "Inhaltsbasiert");
const char *const kCancel = QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen");
const char *const kRemove = QT_TRANSLATE_NOOP("CExposureSeries", "Entfernen");
const char *const kReload = QT_TRANSLATE_NOOP("CExposureSeries", "Neu Laden");
const char *const kNoReload = QT_TRANSLATE_NOOP("CExposureSeries", "Nicht neu laden");


// The boxes of the removal: larger buttons on the largest screens.
int RemovalButtonHeight() { return MP_UI_GetScreenWidth() < 3840 ? 24 : 30; }

// The two Grey16 work planes of the analysis, W x H values each; null when
// either cannot be had.
struct SWorkPlanes
{
    SWorkPlanes(int width, int height)
    {
        const size_t count = size_t(width) * size_t(height);
        if (width <= 0 || height <= 0)
            return;
        luminance.reset(new (std::nothrow) uint16_t[count]);
        detail.reset(new (std::nothrow) uint16_t[count]);
    }
    bool Valid() const { return luminance && detail; }
    std::unique_ptr<uint16_t[]> luminance;
    std::unique_ptr<uint16_t[]> detail;
};

// The luminance plane of `image` and its local-detail plane, with the
// current luminance weights at full scale. False when the engine refused a
// plane (asked inside a progress report of the operation running here):
// the planes then hold nothing of this image.
bool MeasurePlanes(const uint16_t *image, int width, int height, SWorkPlanes &planes)
{
    auto params = std::make_unique<MP_Params>();
    params->loopstep = 1;
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = 2.0f;
    return MP_MT_CalcGrey16Luminance(image, nullptr, planes.luminance.get(), width, height, params.get()) &&
           MP_MT_CalcGrey16Refine(0.25f, 0.0f, 1.0f, 1, MP_UI_GetThreadCount(), width, height,
                                  planes.luminance.get(), planes.detail.get(), params.get());
}

// The full-size image of an exposure of the series' size; null when it
// has none (its memory was given back in preview mode) or another size.
const uint16_t *FullSizeImage(const CExposure &exposure, int width, int height)
{
    if (int(exposure.m_iWidth) != width || int(exposure.m_iHeight) != height)
        return nullptr;
    return exposure.m_pImage;
}

// 3. The most detailed rectangle, found on the masters.
SDetailRect FindMostDetailedRect(const CExposureSeries &series, int width, int height, SWorkPlanes &planes)
{
    SDetailRect rect{0, width, 0, height};
    for (const CExposure *exposure : series.m_vExposures)
    {
        if (!exposure->m_bMaster)
            continue;
        const uint16_t *image = FullSizeImage(*exposure, width, height);
        // A master whose planes were refused says nothing about the rectangle.
        if (!image || !MeasurePlanes(image, width, height, planes))
            continue;
        MostDetailedRect(planes.detail.get(), width, height, rect);
    }
    return rect;
}

// 6. Luminance and sharpness of every loaded exposure.
std::vector<SAnalysedExposure> MeasureExposures(const CExposureSeries &series, int width, int height,
                                                const SDetailRect &rect, SWorkPlanes &planes)
{
    std::vector<SAnalysedExposure> results;
    const int count = series.ExposureCount();
    for (int i = 0; i < count; ++i)
    {
        CExposure *exposure = series.m_vExposures[size_t(i)];
        const uint16_t *image = exposure->m_bSynthetic ? nullptr : FullSizeImage(*exposure, width, height);
        // An exposure whose measures the engine refused is not judged: it
        // is neither reported nor offered for deactivation.
        const float luminance = image && MeasurePlanes(image, width, height, planes)
                                    ? MP_MT_GetAverageLuminance(float(width), float(height), image)
                                    : -1.0f;
        if (luminance >= 0.0f)
        {
            SAnalysedExposure slot;
            slot.exposure = exposure;
            slot.index = i;
            slot.sharpness = HDRMainWindow::MeasureLuminanceAndSharpness(image, planes.detail.get(), width, height,
                                                                         rect.left, rect.right, rect.top,
                                                                         rect.bottom);
            slot.luminance = luminance;
            slot.active = exposure->m_bActive;
            slot.fileName = exposure->GetFileName();
            LogAnalysis(QString::asprintf("Nr: %03d - S:%8.6f L:%6.6f \r\n", i + 1, slot.sharpness, slot.luminance));
            results.push_back(slot);
        }
        ProgressUpdate(kAnalysisStep, float(i + 1) / float(count));
    }
    return results;
}

// The choices of the report box.
enum class EAnalysisChoice
{
    eNone,
    eUnsharp,
    eExposureProblems,
    eAll,
    eClose
};

EAnalysisChoice AskAnalysisChoice(const HDRMainWindow &window, const QString &report, int luminanceCount,
                                  int sharpnessCount)
{
    QMessageBox box;
    QPushButton *unsharp = nullptr;
    QPushButton *problems = nullptr;
    QPushButton *all = nullptr;
    if (sharpnessCount >= 1)
    {
        unsharp = box.addButton(
            SeriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren")),
            QMessageBox::ActionRole);
        window.SetGreenGradientButtonStyle(unsharp);
    }
    if (luminanceCount >= 1)
    {
        problems = box.addButton(SeriesText(QT_TRANSLATE_NOOP(
                                     "CExposureSeries", "Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren")),
                                 QMessageBox::ActionRole);
        if (sharpnessCount >= 1)
            all = box.addButton(
                SeriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenanalyse: Alle entfernen")),
                QMessageBox::ActionRole);
    }
    QPushButton *close =
        box.addButton(SeriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenanalyse: Schließen")),
                      QMessageBox::RejectRole);
    window.SetRedGradientButtonStyle(close);
    box.setIcon(QMessageBox::Information);
    box.setText(SeriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenanalyse: Window Caption")));
    box.setInformativeText(report);
    box.setStyleSheet(
        window.ReplaceStyleTokens(QuestionBoxSheet(AnalysisReportButtonWidth(luminanceCount, sharpnessCount), 32)));
    RunDialog(box);
    const QAbstractButton *clicked = box.clickedButton();
    if (!clicked)
        return EAnalysisChoice::eNone;
    if (clicked == unsharp)
        return EAnalysisChoice::eUnsharp;
    if (clicked == problems)
        return EAnalysisChoice::eExposureProblems;
    if (clicked == all)
        return EAnalysisChoice::eAll;
    if (clicked == close)
        return EAnalysisChoice::eClose;
    return EAnalysisChoice::eNone;
}

// One box of the removal: the buttons in order (the first `green` one and
// the last of reject role get the gradient styles), the question and its
// text; the index of the pressed button, -1 for any other way out.
struct SRemovalButton
{
    const char *text;
    QMessageBox::ButtonRole role;
    bool green;
    bool red;
};

int AskRemovalQuestion(const HDRMainWindow &window, const QString &text, const QString &informative,
                       std::initializer_list<SRemovalButton> buttons, int minWidth)
{
    QMessageBox box;
    std::vector<QPushButton *> made;
    for (const SRemovalButton &b : buttons)
    {
        QPushButton *button = box.addButton(SeriesText(b.text), b.role);
        if (b.green)
            window.SetGreenGradientButtonStyle(button);
        if (b.red)
            window.SetRedGradientButtonStyle(button);
        made.push_back(button);
    }
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    box.setInformativeText(informative);
    box.setStyleSheet(window.ReplaceStyleTokens(QuestionBoxSheet(minWidth, RemovalButtonHeight())));
    RunDialog(box);
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i])
            return int(i);
    return -1;
}

// The chosen measure of the significance test for an exposure at `index`.
double SignificanceMeasure(const CExposureSeries &series, int index, bool contentBased, int width, int height,
                           double &weightBased, double &contentValue)
{
    const auto *weights = reinterpret_cast<const uint16_t *>(series.GetExposureWeightMap(index));
    const uint16_t *image = series.GetExposureImage(index);
    weightBased = 65535.0;
    contentValue = 65535.0;
    if (!weights || width <= 0 || height <= 0)
        return 65535.0;
    if (contentBased)
    {
        // A comparison the engine refused (negative) counts as not made: the
        // image is kept, as one without an image is.
        const double compared = image ? MP_MT_CompareExposures(image, weights, width, height) : -1.0;
        contentValue = compared >= 0.0 ? compared : 65535.0;
        return contentValue;
    }
    weightBased = CalcMean16(weights, width, height);
    return weightBased;
}

bool ActiveLoaded(const CExposure *exposure) { return exposure->m_bActive && !exposure->m_bSynthetic; }

// The confirm dialogs off for a scope, then back as they were, also when
// the scope is left by an exception.
class CConfirmDialogsOff
{
public:
    CConfirmDialogsOff() : m_iRemembered(MP_UI_GetConfirmDialogs()) { MP_UI_SetConfirmDialogs(0); }
    ~CConfirmDialogsOff() { MP_UI_SetConfirmDialogs(m_iRemembered); }
    CConfirmDialogsOff(const CConfirmDialogsOff &) = delete;
    CConfirmDialogsOff &operator=(const CConfirmDialogsOff &) = delete;

private:
    int m_iRemembered;
};
} // namespace

void HDRMainWindow::AnalyseExposureSeries()
{
    RunSlotGuarded([this] {
        CExposureSeries *series = m_pExposureSeries;
        if (!series)
            return;
        // 1.
        SAnalysisParameters parameters;
        if (ISeriesEditHooks *dock = ISeriesEditHooks::Of(m_pExposureSeriesDock))
            dock->GetAnalyseExposureValues(&parameters.sharpnessMargin, &parameters.darkLimit,
                                           &parameters.brightLimit);
        const bool remembered = PreviewMode();
        if (remembered)
            ILayoutImageView::Of(m_pImagePreview).TogglePreviewModeButton();
        const int width = int(series->m_iWidth);
        const int height = int(series->m_iHeight);
        bool closed = false;
        {
            // 2. Released on every way out (14.).
            SWorkPlanes planes(width, height);
            if (planes.Valid())
            {
                // 3., 4.
                const SDetailRect rect = FindMostDetailedRect(*series, width, height, planes);
                LogAnalysis(QLatin1String(kAnalysisSeparator));
                LogAnalysis(QString::asprintf("Most detailed rectangle: (%d,%d)-(%d,%d) \r\n", rect.left, rect.top,
                                      rect.right, rect.bottom));
                // 5. to 7. The progress scope closes before the report.
                std::vector<SAnalysedExposure> results;
                int luminanceCount = 0;
                int sharpnessCount = 0;
                {
                    HDRProgressThread progress(1, 0);
                    ProgressRegisterStep(kAnalysisStep, false);
                    ProgressSetTitle(
                        ProgressTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Belichtungsreihe analysieren")));
                    LogAnalysis(QLatin1String(kAnalysisSeparator));
                    results = MeasureExposures(*series, width, height, rect, planes);
                    LogAnalysis(QLatin1String(kAnalysisSeparator));
                    QString lines;
                    ClassifyAnalysedExposures(results, parameters, luminanceCount, sharpnessCount, &lines);
                    LogAnalysis(lines);
                }
                // 8.
                if (PreviewMode() != remembered)
                    ILayoutImageView::Of(m_pImagePreview).TogglePreviewModeButton();
                // 9.
                LogAnalysis(QLatin1String(kAnalysisSeparator));
                LogAnalysis(QString::asprintf("luminance_count: %d - sharpness_count: %d \r\n", luminanceCount,
                                      sharpnessCount));
                // 10., 11.
                const QString report = BuildAnalysisReport(results, luminanceCount, sharpnessCount);
                const EAnalysisChoice choice = AskAnalysisChoice(*this, report, luminanceCount, sharpnessCount);
                // 12.
                closed = choice == EAnalysisChoice::eClose;
                if (!closed && choice != EAnalysisChoice::eNone)
                    DeactivateAnalysed(results, series->m_vExposures, choice != EAnalysisChoice::eUnsharp,
                                       choice != EAnalysisChoice::eExposureProblems);
            }
        }
        // 13.
        if (closed)
            return;
        if (PreviewMode() != remembered)
            ILayoutImageView::Of(m_pImagePreview).TogglePreviewModeButton();
        else if (m_pExposureSeries)
        {
            {
                HDRProgressThread progress(1, GetProgressDelay());
                m_pExposureSeries->CalcHDR(true);
            }
            updateExposureDisplay(false, true, false);
            ShowDocksForMode(1);
        }
    });
}

void HDRMainWindow::removeUnusedImages()
{
    RunSlotGuarded([this] {
        CExposureSeries *series = m_pExposureSeries;
        if (!series)
            return;
        // 1. The working size: the preview while preview mode is on.
        const bool preview = PreviewMode();
        const int width = int(preview ? series->m_iPreviewWidth : series->m_iWidth);
        const int height = int(preview ? series->m_iPreviewHeight : series->m_iHeight);
        int activeLoaded = 0;
        for (const CExposure *exposure : series->m_vExposures)
            activeLoaded += ActiveLoaded(exposure);
        const double threshold = SignificanceThreshold(activeLoaded);
        // 2.
        const int method = AskRemovalQuestion(*this, SeriesText(kMethodTitle), SeriesText(kMethodText),
                                              {{kWeightBased, QMessageBox::ActionRole, false, false},
                                               {kContentBased, QMessageBox::ActionRole, true, false},
                                               {kCancel, QMessageBox::RejectRole, false, true}},
                                              250);
        if (method == 2)
            return;
        const bool contentBased = method == 1;
        // 3.
        const int count = series->ExposureCount();
        std::vector<double> measures(size_t(count), -1.0);
        std::vector<bool> unusedFlags(size_t(count), false);
        int unused = 0;
        {
            HDRProgressThread progress(1, 0);
            ProgressRegisterStep(kAnalysisStep, false);
            ProgressSetTitle(ProgressTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Signifikanz-Prüfung")));
            for (int i = 0; i < count; ++i)
            {
                const CExposure *exposure = series->m_vExposures[size_t(i)];
                if (ActiveLoaded(exposure))
                {
                    const double start = MP_TimerTicks();
                    double weightBased = 0.0, contentValue = 0.0;
                    const double measure =
                        SignificanceMeasure(*series, i, contentBased, width, height, weightBased, contentValue);
                    measures[size_t(i)] = measure;
                    QString line = QString::asprintf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f - %11.4f ms", i + 1,
                                                     weightBased, contentValue, measure, threshold,
                                                     MP_TimerElapsedMs(start));
                    if (measure < threshold)
                    {
                        line += QStringLiteral(" (*) ") + exposure->GetFileName();
                        unusedFlags[size_t(i)] = true;
                        ++unused;
                    }
                    LogAnalysis(line + QStringLiteral(" \r\n"));
                }
                ProgressUpdate(kAnalysisStep, float(i + 1) / float(count));
            }
        }
        // Weight maps are empty until something is painted or de-ghosted,
        // so every image can fall below the threshold: the series keeps its
        // most significant image rather than losing all of them.
        if (unused > 0 && unused == activeLoaded)
        {
            int best = -1;
            for (int i = 0; i < count; ++i)
                if (unusedFlags[size_t(i)] && (best < 0 || measures[size_t(i)] > measures[size_t(best)]))
                    best = i;
            unusedFlags[size_t(best)] = false;
            --unused;
        }
        // 4.
        if (unused == 0)
        {
            HDRMessageBox box(this, QMessageBox::Information, tr("Keine ungenutzten Bilder gefunden"),
                              tr("Es konnten keine ungenutzten Bilder gefunden werden."), QString(), tr("Ok"));
            box.setStyleSheet(MP_UI_GetScreenWidth() < 3840
                                  ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                  : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
            RunDialog(box);
            return;
        }
        // 5.
        const bool one = unused < 2;
        const QString informative = SeriesText(one ? kRemoveOneText : kRemoveText)
                                        .arg(unused, 0, 10, QLatin1Char(' '))
                                        .arg(count, 0, 10, QLatin1Char(' '));
        const int confirmed = AskRemovalQuestion(*this, SeriesText(one ? kRemoveOneTitle : kRemoveTitle), informative,
                                                 {{kRemove, QMessageBox::ActionRole, true, false},
                                                  {kCancel, QMessageBox::RejectRole, false, true}},
                                                 250);
        if (confirmed != 0)
            return;
        // 6. From the last to the first, so the indices ahead stay valid.
        QStringList keep;
        {
            HDRProgressThread progress(1, 0);
            ProgressRegisterStep(kRemovalStep, false);
            ProgressSetTitle(
                ProgressTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Nicht signifikante Bilder entfernen...")));
            int removed = 0;
            for (int i = count - 1; i >= 0; --i)
            {
                CExposure *exposure = series->m_vExposures[size_t(i)];
                if (!ActiveLoaded(exposure))
                    continue;
                if (unusedFlags[size_t(i)])
                {
                    series->RemoveExposure(exposure, true, true);
                    ProgressUpdate(kRemovalStep, float(++removed) / float(unused));
                }
                else
                    keep << exposure->GetFilePath();
            }
        }
        // 7.
        if (m_pExposureSeries)
        {
            {
                HDRProgressThread progress(1, GetProgressDelay());
                m_pExposureSeries->CalcHDR(true);
            }
            updateExposureDisplay(false, true, false);
            ShowDocksForMode(1);
        }
        // 8. Nothing kept (a series of synthetic images only): nothing to
        // load, and an empty list would open the file dialog instead.
        if (keep.isEmpty())
            return;
        const int reload = AskRemovalQuestion(*this, SeriesText(kReloadTitle), SeriesText(kReloadText),
                                              {{kReload, QMessageBox::ActionRole, false, false},
                                               {kNoReload, QMessageBox::RejectRole, true, false}},
                                              250);
        // 9. A new project without the question to save the reduced one.
        if (reload == 0)
        {
            const CConfirmDialogsOff quiet;
            loadExposureLatitude(keep, true);
        }
    });
}
