// The stacking's steps in their order: work folder, options, the first
// question, the frame kind, the frame files, the light frames' sharpness
// check, the sort. The run that averages the frames follows the sort.
#include "extras/stacking/ImageStacker.h"

#include "extras/stacking/StackingOptions.h"
#include "extras/stacking/StackingRun.h"

#include "app/desktop/DesktopFunctions.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/start/MP_Engine.h"
#include "engine/view/MP_Estimators.h"
#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressService.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/AlignmentThread.h"
#include "model/RAWDevelopmentWindowStandIn.h"
#include "model/imagefiles/ConvertToRGB48.h"
#include "model/imagefiles/ExifOrientation.h"
#include "platform/LocalChannel.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <optional>

namespace
{
// The progress step the sharpness check reports on.
constexpr int kSharpnessStep = 1;

// Every question's sheet; only the buttons' minimum width changes.
constexpr const char *kQuestionSheet =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:%1px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px solid "
    "#STYLE_MAINCOLOR+3; }";

// Looks the text up under the context "CExposureSeries". The literals handed to it are marked with
// QT_TRANSLATE_NOOP under the same context, which must match for a translation to be found;
// without one the German source text is shown.
QString Tr(const char *text) { return QCoreApplication::translate("CExposureSeries", text); }

enum class EButtonFace
{
    ePlain,
    eGreen, // accepting
    eRed,   // cancelling
};

struct SQuestionButton
{
    const char *text;
    QMessageBox::ButtonRole role;
    EButtonFace face;
    const char *sheet; // a sheet of the button's own (tokens replaced); null: none
};

// Runs one question; the index of the button pressed, -1 when the box was
// closed without one.
int Ask(const char *text, const QString &informative, std::initializer_list<SQuestionButton> buttons, int width)
{
    MainWindowServices &services = MainWindowServices::Get();
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(Tr(text));
    box.setInformativeText(informative);
    // The width goes in first, while %1 is the sheet's one placeholder; the style tokens are
    // replaced in the finished text.
    box.setStyleSheet(services.ReplaceStyleTokens(QString::fromLatin1(kQuestionSheet).arg(width)));
    // Holds the buttons in the order of the rows. The message box arranges buttons by role and
    // platform, so the returned index must come from this list and not from the layout.
    QList<QPushButton *> made;
    for (const SQuestionButton &row : buttons)
    {
        QPushButton *button = box.addButton(Tr(row.text), row.role);
        if (row.face == EButtonFace::eGreen)
            services.SetGreenGradientButtonStyle(button);
        else if (row.face == EButtonFace::eRed)
            services.SetRedGradientButtonStyle(button);
        // A button's own sheet takes precedence over the one inherited from the box, so a
        // min-width given here wins over the box's `width`.
        if (row.sheet)
            button->setStyleSheet(services.ReplaceStyleTokens(QString::fromLatin1(row.sheet)));
        made << button;
    }
    RunDialog(box);
    // Without a clicked button the cast yields null, which is not in the list, so indexOf gives
    // -1. Callers test for the index of their cancel button, so each of them must also decide what
    // -1 means.
    return (int)made.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
}
} // namespace

CImageStacker::CImageStacker(QWidget *parent, const QString &openFilter, int progressDelay)
    : m_fnMemoryStatus([](float *total, float *available) { MP_GetMemoryStatus(total, available); }),
      m_pParent(parent), m_strOpenFilter(openFilter), m_iProgressDelay(progressDelay)
{
}

QString CImageStacker::Run(QWidget *mainWindow)
{
    // The cast gives null for a null pointer or another kind of widget; the stacker then works
    // with an empty filter and no progress delay.
    auto *window = qobject_cast<HDRMainWindow *>(mainWindow);
    CImageStacker stacker(mainWindow, window ? window->m_strImageOpenFilter : QString(),
                          window ? window->GetProgressDelay() : 0);
    // The stacker lives on this stack frame, so all its work has to be finished when StackImages
    // returns.
    return stacker.StackImages();
}

QString CImageStacker::StackImages()
{
    // 1. A folder of the user's own: a fixed name in the shared temporary
    // folder would let anyone plant or read the intermediate frames.
    QString error;
    m_strWorkFolder = platform::PrivateTempFolder(QStringLiteral("PlexariStacking"), error);
    if (m_strWorkFolder.isEmpty())
    {
        std::printf("StackImages: no work folder: %s\n", qPrintable(error));
        std::fflush(stdout);
        return QString();
    }
    // Appended only after the test above: with the slash, an empty path would become "/" and no
    // longer be recognised as a failure.
    m_strWorkFolder += QLatin1Char('/');
    // 2. Kept open until the end, so every value written reaches the disk.
    StackingOptions options(MainWindowServices::Get().settingsFolder());
    // 3., 4.
    bool useLastSettings = false;
    int kind = 0;
    // The order matters: the first question sets `useLastSettings` and may clear the options, and
    // SettleFrameKind reads both. A cancelled first question skips the second one.
    if (!AskFirstQuestion(options, useLastSettings) || !SettleFrameKind(options, useLastSettings, kind))
        return QString();
    // 5.
    QStringList frames = ChooseFrames(kind);
    // Covers an unknown kind, a cancelled file dialog and a list the clean-up emptied.
    // CheckSharpness relies on this test, since it takes the first entry and divides by the number
    // of frames.
    if (frames.isEmpty())
        return QString();
    // 6.
    if (IsLightFrameKind(kind) && !CheckSharpness(frames, useLastSettings, options))
        return QString();
    // 7. From here the first entry is the run's first frame.
    frames.sort();
    // 8.-10. The run: batches, averaging, saving and the restore.
    CStackingRun run(m_pParent, m_iProgressDelay);
    // The RAW settings are read here again and not passed on from the sharpness check, which only
    // light frames go through.
    return run.Run(frames, kind, ProgramRAWLoadSettingsWindow().Snapshot());
}

bool CImageStacker::AskFirstQuestion(StackingOptions &options, bool &useLastSettings)
{
    useLastSettings = false;
    // With nothing stored there is nothing to reuse, so the question is left out and
    // `useLastSettings` stays false, which makes the later steps ask their own questions.
    if (options.storedKeyCount() == 0)
    {
        options.Clear();
        return true;
    }
    const int answer = Ask(QT_TRANSLATE_NOOP("CExposureSeries", "Letzte Einstellungen verwenden"),
                           Tr(QT_TRANSLATE_NOOP("CExposureSeries",
                                                "Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut "
                                                "verwenden?")),
                           {{QT_TRANSLATE_NOOP("CExposureSeries", "Letzte Einstellungen"), QMessageBox::ActionRole,
                             EButtonFace::eGreen, nullptr},
                            {QT_TRANSLATE_NOOP("CExposureSeries", "Neue Einstellungen"), QMessageBox::ActionRole,
                             EButtonFace::ePlain, nullptr},
                            {QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole,
                             EButtonFace::eRed, nullptr}},
                           220);
    if (answer == 2)
        return false;
    // Button 0 reuses the settings. Button 1 and a box closed without a button (-1) both start
    // with new ones.
    useLastSettings = answer == 0;
    // Old values must go because this run may not overwrite them all: when the sharpness check is
    // declined, no new limit is stored, and the earlier one would otherwise remain for the next
    // reuse.
    if (!useLastSettings)
        options.Clear();
    return true;
}

// Reuses the stored kind only if the user wanted that and one exists; a negative value counts as
// none and brings up the question even on reuse.
bool CImageStacker::SettleFrameKind(StackingOptions &options, bool useLastSettings, int &kind)
{
    if (useLastSettings && options.frameKind() >= 0)
        kind = options.frameKind();
    else
    {
        constexpr const char *kKindSheet = "QPushButton { min-width:120px; }";
        // The first four rows become buttons 0 to 3 in table order, so the answer doubles as the
        // row index. The table needs at least four rows, and a further button would shift the
        // cancel index tested below.
        const std::span<const SStackFrameKind> kinds = StackFrameKinds();
        const int answer =
            Ask(QT_TRANSLATE_NOOP("CExposureSeries", "Bildsequenz stapeln"),
                Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Welche Art von Bildern wollen Sie stapeln?")),
                {{kinds[0].button, QMessageBox::ActionRole, EButtonFace::ePlain, kKindSheet},
                 {kinds[1].button, QMessageBox::ActionRole, EButtonFace::ePlain, kKindSheet},
                 {kinds[2].button, QMessageBox::ActionRole, EButtonFace::ePlain, kKindSheet},
                 {kinds[3].button, QMessageBox::ActionRole, EButtonFace::ePlain, "QPushButton { min-width:150px; }"},
                 {QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole, EButtonFace::eRed,
                  nullptr}},
                120);
        if (answer == 4)
            return false;
        // The kind comes from the table row and need not equal the button's index; a box closed
        // without a button gives kind 0.
        kind = answer < 0 ? 0 : kinds[answer].kind;
    }
    // Written back on both paths, so after a question the next run can reuse the answer.
    options.SetFrameKind(kind);
    return true;
}

QStringList CImageStacker::ChooseFrames(int kind)
{
    // A stored kind is not checked against the table before this point. One without a row ends the
    // stacking here, before the file dialog opens.
    const SStackFrameKind *row = StackFrameKindRow(kind);
    if (!row)
        return QStringList();
    // 1. The single-image folder of the options wins over the remembered one.
    QString folder = LoadLastDialogSetting(QLatin1String(kLastDialogPathKey));
    const QString singlePath = IOptions::Get().singlePath();
    if (!singlePath.isEmpty())
        folder = singlePath;
    // The last fallback: the pictures folder is used only if neither the options nor the
    // remembered setting supplied one.
    if (folder.isEmpty())
        folder = GetPicturesLocation();
    // 2.
    QStringList frames = GUI::GetOpenFileNames(
        m_pParent, QCoreApplication::translate("HDRMainWindow", row->dialogTitle), folder, m_strOpenFilter);
    // 3. Remembered unless the options fix the series folder.
    if (!frames.isEmpty() && IOptions::Get().seriesPath().isEmpty())
        StoreLastDialogSetting(frames.first(), QLatin1String(kLastDialogPathKey), true);
    // 4.
    CleanUpFrameList(frames);
    // The folder was stored before the clean-up, so it is remembered even if no chosen file
    // survives it.
    return frames;
}

// Returns one entry per frame, at the frame's own index. Each batch is loaded by parallel threads
// and then estimated frame by frame on the calling thread. `n` must be at least 1 and at most
// frames.size(). A frame that fails at any stage keeps `measured` false and does not stop the
// others.
std::vector<SFrameSharpness> CImageStacker::MeasureFrames(const QStringList &frames, int n,
                                                          const SRAWLoadSettings &settings)
{
    std::vector<SFrameSharpness> measured((size_t)n);
    // The lower bound keeps `i % batch` from dividing by zero; the upper bound limits how many
    // decoded bitmaps are held at once.
    const int batch = std::clamp(MP_UI_GetThreadCount(), 1, 64);
    float totalMB = 0.0f, availableMB = 0.0f;
    // Asked once before anything is loaded, so every frame is judged against the same figure.
    m_fnMemoryStatus(&totalMB, &availableMB);
    const QString title = QCoreApplication::translate("ProgressWindowTitle", "Schärfeprüfung der Bildsequenz");
    HDRProgressThread scope(1, m_iProgressDelay);
    ProgressRegisterStep(kSharpnessStep, false);
    float bar = 0.0f;
    ProgressUpdate(kSharpnessStep, bar);
    // Each frame adds one share in three parts: 0.02 when queued, 0.48 when loaded, 0.5 when
    // estimated. With 10 frames and a batch of 4, the first batch adds 0.008 + 0.192 + 0.2 = 0.4.
    const float share = 1.0f / (float)n;
    for (int i = 0; i < n; ++i)
    {
        ProgressSetTitle(title + QString::asprintf(" - %d/%d", i, n));
        // The loop visits each frame for the title, but the work is done at batch starts. With n =
        // 10 and a batch of 4 these are 0, 4 and 8, ending at 4, 8 and 10.
        if (i % batch != 0)
            continue;
        const int end = std::min(i + batch, n);
        // 1.
        MP_UI_FreeScratchBuffer();
        std::printf("\n");
        // 2. Only the files are read in parallel; one batch is in memory.
        std::vector<FIBITMAP *> bitmaps((size_t)(end - i), nullptr);
        {
            CAlignmentThreadPool pool;
            pool.Init(batch);
            // Maps a thread's index back to its frame, because frames that are not decoded get no
            // thread. If frame 5 of the batch 4 to 7 is left out, this holds 4, 6, 7, and thread 1
            // belongs to frame 6.
            std::vector<int> loading;
            for (int j = i; j < end; ++j)
            {
                // A header announcing more than the memory holds is not
                // decoded: the frame stays unmeasured.
                const QSize header = StackFrameHeaderSize(frames[j]);
                // An empty size says only that the header gave no usable dimensions, so such a
                // file still goes to the loader. Only a known size that does not fit is held back.
                if (header.isEmpty() || StackFrameFitsMemory(header, availableMB))
                {
                    CAlignmentThread *load = pool.AddThread(kTaskLoadImage);
                    load->m_strFile = frames[j];
                    load->m_RAWLoadSettings = settings;
                    loading.push_back(j);
                }
                else
                    std::printf("Not measured: %s: %d x %d\n", qPrintable(frames[j]), header.width(), header.height());
                bar += 0.02f * share;
                ProgressUpdate(kSharpnessStep, bar);
            }
            pool.RunAll();
            for (size_t k = 0; k < loading.size(); ++k)
            {
                const int j = loading[k];
                CAlignmentThread *load = pool.m_vecThreads[(int)k];
                bitmaps[j - i] = load->m_pBitmap;
                // The bitmap now belongs to `bitmaps` and is unloaded in the loop below. The
                // thread must not keep the pointer, since the pool is cleared first.
                load->m_pBitmap = nullptr;
                // A provisional value that the estimate replaces on success. For a frame left
                // unmeasured it appears only in the log, as its relative sharpness is 0 anyway.
                measured[j].brightness = load->m_fPreviewLuminance;
            }
            bar += 0.48f * share * (float)(end - i);
            ProgressUpdate(kSharpnessStep, bar);
            pool.Clear();
        }
        // 3.
        for (int j = i; j < end; ++j)
        {
            FIBITMAP *bitmap = bitmaps[j - i];
            if (bitmap)
            {
                // Only the returned pointer is used from here on. The size is read afterwards
                // because a quarter turn swaps the sides: 6000 x 4000 becomes 4000 x 6000.
                bitmap = ApplyExifOrientation(bitmap, settings);
                const int width = (int)FreeImage_GetWidth(bitmap), height = (int)FreeImage_GetHeight(bitmap);
                MP_WorkBlock buffer;
                // The cast makes the whole product size_t: 24000 x 20000 pixels need 2,880,000,000
                // bytes, more than a 32-bit int holds. The conversion comes last because it writes
                // into the acquired buffer.
                if (width > 0 && height > 0 && buffer.acquire((size_t)width * height * 3 * sizeof(uint16_t)) &&
                    ConvertToRGB48(bitmap, buffer.as<uint16_t>(), true))
                {
                    // The level is set to 0 for the estimates only and put back below, also when
                    // the engine refuses one of them.
                    const int debugLevel = MP_UI_GetDebugLevel();
                    MP_UI_SetDebugLevel(0);
                    const double start = MP_TimerTicks();
                    const std::optional<float> sharpness =
                        MP_EstimateSharpenImageCompare(width, height, 1, buffer.as<uint16_t>(), 7);
                    std::printf("CalcSharpnessValue: %d ms\n", (int)MP_TimerElapsedMs(start));
                    const std::optional<float> brightness = MP_EstimateGamma(width, height, buffer.as<uint16_t>());
                    // A frame whose estimates the engine refused stays unmeasured.
                    if (sharpness && brightness) {
                        measured[j].sharpness = *sharpness;
                        measured[j].brightness = *brightness;
                        measured[j].measured = true;
                    }
                    MP_UI_SetDebugLevel(debugLevel);
                }
                // Reached for every loaded bitmap, including those whose buffer or conversion
                // failed.
                FreeImage_Unload(bitmap);
            }
            bar += 0.5f * share;
            ProgressUpdate(kSharpnessStep, bar);
        }
    }
    ProgressSetTitle(title);
    // The summed float shares may not end exactly at 1, so the end of the bar is set directly.
    ProgressUpdate(kSharpnessStep, 1.0f);
    std::fflush(stdout);
    return measured;
}

// `measured[i]`, `stats.v[i]` and `frames[i]` describe the same frame, so the list must not be
// sorted or shortened before RemoveUnsharpFrames; StackImages sorts only after this call.
bool CImageStacker::CheckSharpness(QStringList &frames, bool useLastSettings, StackingOptions &options)
{
    // 1.
    int check = options.sharpnessCheck();
    if (check < 0 || !useLastSettings)
    {
        const int answer = Ask(
            QT_TRANSLATE_NOOP("CExposureSeries", "Schärfe-Prüfung berechnen?"),
            Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Möchten Sie eine Schärfeprüfung berechnen lassen?")),
            {{QT_TRANSLATE_NOOP("CExposureSeries", "Schärfe prüfen"), QMessageBox::ActionRole, EButtonFace::eGreen,
              nullptr},
             {QT_TRANSLATE_NOOP("CExposureSeries", "keine Prüfung"), QMessageBox::ActionRole, EButtonFace::ePlain,
              nullptr},
             {QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole, EButtonFace::eRed, nullptr}},
            180);
        if (answer == 2)
            return false;
        // Only button 0 starts the check; "keine Prüfung" and a box closed without a button both
        // give 0.
        check = answer == 0 ? 1 : 0;
    }
    // Stored before the early return, so a declined check is remembered as well.
    options.SetSharpnessCheck(check);
    if (check == 0)
        return true;
    // 2.
    const int n = (int)std::min<qsizetype>(kMaxStackFrames, frames.size());
    // Frames beyond `n` are not measured and get no value, so the limit cannot drop them; they
    // stay in the list.
    const std::vector<SFrameSharpness> measured = MeasureFrames(frames, n, ProgramRAWLoadSettingsWindow().Snapshot());
    // 3.
    for (int i = 0; i < n; ++i)
        std::printf("% 4d - Sharp: %7.5f - Lum: %7.5f - Norm: %8.5f - %s\n", i + 1, (double)measured[i].sharpness,
                    (double)measured[i].brightness, (double)SharpnessStats::RelativeSharpness(measured[i]),
                    qPrintable(frames[i]));
    const SharpnessStats stats = SharpnessStats::Compute(measured);
    // 4. A report that cannot be written is skipped: the check goes on.
    const QStringList rows = StackingLogRows(stats, frames);
    const QString reportPath = StackingLogPath(frames.first());
    // The rows also go to the console, so the report can be read there if the file cannot be
    // written.
    for (const QString &row : rows)
        std::printf("%s\n", qPrintable(row));
    std::printf("Writing Logile: %s\n", qPrintable(reportPath));
    std::fflush(stdout);
    WriteStackingLog(reportPath, rows);
    // 5.
    int limit = options.sharpnessLimit();
    if (limit < 0 || !useLastSettings)
    {
        const int answer = Ask(
            QT_TRANSLATE_NOOP("CExposureSeries", "Schärfegrenze festlegen"),
            ApplySharpnessCounts(
                Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Welche Schärfegrenze möchten Sie festlegen?")), stats,
                reportPath),
            {{QT_TRANSLATE_NOOP("CExposureSeries", "Sigma"), QMessageBox::ActionRole, EButtonFace::eGreen, nullptr},
             {QT_TRANSLATE_NOOP("CExposureSeries", "90%"), QMessageBox::ActionRole, EButtonFace::ePlain, nullptr},
             {QT_TRANSLATE_NOOP("CExposureSeries", "50%"), QMessageBox::ActionRole, EButtonFace::ePlain, nullptr},
             {QT_TRANSLATE_NOOP("CExposureSeries", "10%"), QMessageBox::ActionRole, EButtonFace::ePlain, nullptr},
             {QT_TRANSLATE_NOOP("CExposureSeries", "nicht entfernen"), QMessageBox::ActionRole, EButtonFace::ePlain,
              nullptr},
             {QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole, EButtonFace::eRed, nullptr}},
            160);
        // The buttons in their order give Sigma, 90, 50, 10 %, keep all.
        constexpr int kLimits[] = {eLIMIT_SIGMA, eLIMIT_90, eLIMIT_50, eLIMIT_10, eKEEP_ALL};
        // Besides cancelling, this keeps the index within the five entries of `kLimits`. The
        // check's answer is already stored and the report already written by then.
        if (answer == 5)
            return false;
        // The button's index is not the stored value: button 0 gives eLIMIT_SIGMA (4), button 1
        // gives eLIMIT_90 (1). A box closed without a button keeps all frames.
        limit = answer < 0 ? eKEEP_ALL : kLimits[answer];
    }
    options.SetSharpnessLimit(limit);
    // 6.
    if (limit >= 1)
        RemoveUnsharpFrames(frames, stats, measured, stats.Limit(limit));
    return true;
}
