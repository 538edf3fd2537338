// The current image as a numbered series of files for the external editor:
// createExposureSeries derives 3 to 11 exposures from it (a gamma curve or
// the exposure kernel), exportExposureSeries writes the loaded exposures as
// they are. Both work at full size, leaving the preview mode for their
// length, and hand every written path to the editor.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "gui/style/StyleSheets.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressService.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/DialogSettings.h"
#include "mainwindow/ExternalExport.h"
#include "mainwindow/HDRImageExport.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/ResultSaveDialogs.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/LoadRescale.h"

#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

namespace
{
// The creation run and the plain export each register one of these codes and pass the same one to
// their later progress messages, so a code must stay the same throughout its run.
constexpr int kCreateStep = 18;
constexpr int kExportStep = 4;
// The QT_TRANSLATE_NOOP entries below repeat this context as a literal. The two must match,
// because Qt looks a text up by context and source text and returns the German source when it
// finds no entry.
constexpr const char *kSeriesExportContext = "CExposureSeries";

QString Translated(const char *key) { return QCoreApplication::translate(kSeriesExportContext, key); }

// One choice box of the synthetic series: its texts, its choices and where
// it stands.
struct SSeriesQuestion
{
    // Untranslated source text; AskSeriesQuestion translates it when the box is built, so these
    // tables can be set up before a translator is installed.
    const char *informative;
    const char *const *choices;
    // Must equal the length of the array behind choices, since the pointer carries no length and
    // AskSeriesQuestion reads exactly this many entries.
    int choiceCount;
    int buttonWidth;
    int offsetLeft;
};

const char *const kCountChoices[] = {QT_TRANSLATE_NOOP("CExposureSeries", "Drei"),
                                     QT_TRANSLATE_NOOP("CExposureSeries", "Fünf"),
                                     QT_TRANSLATE_NOOP("CExposureSeries", "Sieben"),
                                     QT_TRANSLATE_NOOP("CExposureSeries", "Neun"),
                                     QT_TRANSLATE_NOOP("CExposureSeries", "Elf")};
// Runs parallel to kCountChoices: the index of the clicked button selects the number here, so the
// third button, "Sieben", gives index 2 and 7 exposures. A choice added to one array needs its
// partner in the other and a new choiceCount.
const int kCounts[] = {3, 5, 7, 9, 11};
const char *const kRangeChoices[] = {QT_TRANSLATE_NOOP("CExposureSeries", "(-1 .. 0 EV .. +1)"),
                                     QT_TRANSLATE_NOOP("CExposureSeries", "(-2 .. 0 EV .. +2)"),
                                     QT_TRANSLATE_NOOP("CExposureSeries", "(-4 .. 0 EV .. +4)"),
                                     QT_TRANSLATE_NOOP("CExposureSeries", "(-6 .. 0 EV .. +6)")};
// Parallel to kRangeChoices in the same way: button index 2, "(-4 .. 0 EV .. +4)", gives 4.
const int kRanges[] = {1, 2, 4, 6};
// The order carries meaning: createExposureSeries takes index 1 as the gamma method and index 0 as
// the exposure kernel.
const char *const kMethodChoices[] = {QT_TRANSLATE_NOOP("CExposureSeries", "Belichtung (EV)"),
                                      QT_TRANSLATE_NOOP("CExposureSeries", "Gamma Korrektur")};

// The row order is fixed by the callers: createExposureSeries asks row 0 for the count, row 1 for
// the range and row 2 for the method.
const SSeriesQuestion kQuestions[] = {
    {QT_TRANSLATE_NOOP("CExposureSeries", "Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"),
     kCountChoices, 5, 120, 360},
    {QT_TRANSLATE_NOOP("CExposureSeries", "Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?"),
     kRangeChoices, 4, 160, 425},
    {QT_TRANSLATE_NOOP("CExposureSeries", "Welches Verfahren soll verwendet werden?"), kMethodChoices, 2, 160, 255},
};
const char *const kQuestionTitle = QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihe erzeugen");
const char *const kSeriesExportCancel = QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen");

bool IsExportDockShown(const QDockWidget *dock) { return dock && !dock->isHidden(); }

// Fallback for a window without a kernel runner of its own. The runner is built on the first call
// that needs it and then reused by later exports.
IKernelRunner &ExportKernelRunner()
{
    static COpenCLKernelRunner runner;
    return runner;
}

// Full size for the length of an export: the view's zoom and scroll kept,
// and the preview mode left when it shows a reduced image (the view's
// button recomputes the image); both come back at the end.
class CFullSizeExport
{
public:
    // The view state is stored before the mode is toggled, so what comes back at the end is the
    // user's zoom and scroll from before the export.
    explicit CFullSizeExport(QWidget *view) : m_View(ILayoutImageView::Of(view))
    {
        m_View.StoreViewState();
        // Remembers whether this object did the toggling. With preview mode on and a scale of 0.5
        // the mode is left; at a scale of 1.0 the image is not reduced, so nothing is toggled here
        // or in the destructor.
        m_bLeft = RuntimeOptions::Instance().m_bPreviewMode && MP_UI_GetPreviewScale() < 1.0f;
        if (m_bLeft)
            m_View.TogglePreviewModeButton();
    }
    // Undoes the constructor in reverse order: first the preview mode, then the zoom and scroll
    // that belonged to it. As a destructor it also runs when the block is left early or by an
    // exception.
    ~CFullSizeExport()
    {
        if (m_bLeft)
            m_View.TogglePreviewModeButton();
        m_View.RestoreViewState();
    }
    // Copying is ruled out because each copy would toggle the preview mode and restore the view
    // once more when it is destroyed.
    CFullSizeExport(const CFullSizeExport &) = delete;
    CFullSizeExport &operator=(const CFullSizeExport &) = delete;

private:
    ILayoutImageView &m_View;
    bool m_bLeft = false;
};

// The exposure kernel's record for value `v` at the working size.
void FillExposureParams(MP_Params &params, float v, const CExposureSeries &series, int width, int height)
{
    // Must come first: it zeroes every field and parameter slot that the lines below do not set,
    // which would otherwise hold stack garbage.
    std::memset(&params, 0, sizeof params);
    params.loopstep = MP_UI_GetDetailMode();
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    // Relates the full size of the series to the size the kernel works on, so width and height
    // must be those of the image handed to the kernel.
    params.previewscalingfactor = MP_CalcPreviewScaling(int(series.m_iWidth), int(series.m_iHeight), width, height);
    params.kernel_exponent = MP_UI_GetKernelExponent();
    // The one parameter that varies from exposure to exposure; the slots below get the same
    // constants on every call.
    params.p[0][0] = v;
    params.p[1][0] = 0.5f;
    params.p[2][0] = 0.0f;
    params.p[2][1] = 100.0f;
}
} // namespace

// An empty path makes the overload ask for the target in a file dialog.
void HDRMainWindow::createExposureSeries() { createExposureSeries(QString()); }

void HDRMainWindow::exportExposureSeries() { exportExposureSeries(QString()); }

// Shows one box modally and returns the index of the clicked choice, which the caller uses to
// index the matching value table, or -1 for any other way out. The index is not checked and must
// name a row of kQuestions.
int HDRMainWindow::AskSeriesQuestion(int index) const
{
    const SSeriesQuestion &question = kQuestions[index];
    // The method is const, but Qt wants a non-const parent widget.
    QMessageBox box(const_cast<HDRMainWindow *>(this));
    box.setIcon(QMessageBox::Question);
    box.setText(Translated(kQuestionTitle));
    box.setInformativeText(Translated(question.informative));
    // Kept in table order so that the clicked button can be turned back into its index; the box
    // owns the buttons.
    std::vector<QPushButton *> choices;
    for (int i = 0; i < question.choiceCount; ++i)
        choices.push_back(box.addButton(Translated(question.choices[i]), QMessageBox::ActionRole));
    // Being the single button with the reject role, it is also what Qt takes for Escape or closing
    // the box. It is not in choices, so all these ways end in -1.
    QPushButton *cancel = box.addButton(Translated(kSeriesExportCancel), QMessageBox::RejectRole);
    SetRedGradientButtonStyle(cancel);
    // The style sets the button width and therefore has to be applied before the box is fitted to
    // its contents.
    box.setStyleSheet(ReplaceStyleTokens(QuestionBoxSheet(question.buttonWidth)));
    // The box keeps its size; only its place follows the window.
    box.adjustSize();
    box.move(SeriesBoxPosition(geometry(), question.offsetLeft));
    RunDialog(box);
    for (int i = 0; i < question.choiceCount; ++i)
        if (box.clickedButton() == choices[size_t(i)])
            return i;
    return -1;
}

// Returns the chosen path, or an empty string when the user cancels. The callers use it as a
// pattern from which NumberedSeriesPath makes one name per exposure.
QString HDRMainWindow::AskSeriesPath(const QString &filters)
{
    const QString resultsFolder = IOptions::Get().resultsPath();
    const QString folder = DialogStartFolder(resultsFolder);
    // Preselects the file type, so the text has to match an entry of the filter list; both callers
    // offer it.
    QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const QString path = GUI::GetSaveFileName(this, tr("Belichtungsreihe exportieren"),
                                              folder + QLatin1Char('/') + DefaultResultName(), filters, &selected, true);
    RememberDialogFolder(path, resultsFolder);
    return path;
}

// Asks everything first and changes the view only afterwards, so cancelling a question or the file
// dialog leaves no trace. The exposures are then computed one at a time into a single buffer and
// written before the next one is started.
void HDRMainWindow::createExposureSeries(const QString &requestedPath)
{
    RunSlotGuarded([&] {
        QSize size;
        // Only a check that there is an image; pointer and size are fetched again once the preview
        // mode has been left.
        if (!m_pExposureSeries || !WorkingImage(false, size))
            return;
        CExposureSeries &series = *m_pExposureSeries;

        // The three choices; any other answer ends here.
        const int count = AskSeriesQuestion(0);
        if (count < 0)
            return;
        const int range = AskSeriesQuestion(1);
        if (range < 0)
            return;
        const int method = AskSeriesQuestion(2);
        if (method < 0)
            return;
        const int n = kCounts[count];
        const bool gammaMethod = method == 1;
        SSeriesRange constants;
        SeriesRangeConstants(kRanges[range], constants);

        // Target path.
        const QString pattern =
            requestedPath.isEmpty()
                ? AskSeriesPath(QStringLiteral("Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"))
                : requestedPath;
        if (pattern.isEmpty())
            return;

        // These outlive the block below because the message boxes and the editor come after it,
        // when the progress display has ended and the view is back in its former state.
        QStringList written;
        bool noMemory = false;
        {
            // Preparation.
            const CFullSizeExport fullSize(m_pImagePreview);
            // Declared after fullSize and so destroyed before it: the progress run ends before the
            // view returns to preview mode.
            HDRProgressThread progress(1, 0);
            // 1.
            ProgressRegisterStep(kCreateStep, true);
            ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe erzeugen"));
            ProgressSendMessage(kCreateStep, tr("Belichtungsreihe wird erzeugt."), 0, 0.0f);
            // 2., 3. The result as the user sees it, unless the exposures are
            // what is being edited.
            const uint16_t *working = WorkingImage(false, size);
            // Taken from the second WorkingImage call, since leaving the preview mode recomputes
            // the image and the size from the first check may be the reduced one.
            const int width = size.width(), height = size.height();
            const uint16_t *source = working;
            // The post-processing result is accepted only at exactly the working size, because the
            // gamma table, the kernel and the writer all run over width times height pixels. A
            // null source takes the branch that writes nothing.
            if (!IsExportDockShown(m_pExposureSeriesDock))
                source = GetPostProcessingImageSize() == size ? GetPostProcessingImage() : nullptr;
            // 4. A series made of unchanged copies would look like success:
            // without its buffer nothing is written.
            MP_WorkBlock output;
            std::vector<int32_t> table;
            // Six bytes per pixel hold three 16-bit samples: 6000 x 4000 pixels take 144,000,000
            // bytes. The casts come before the multiplication because a large image, such as 30000
            // x 20000 with 3,600,000,000 bytes, would overflow an int.
            if (!source || !output.acquire((size_t)width * (size_t)height * 6))
                noMemory = true;
            else
            {
                // One entry for each 16-bit sample value, 0 to 65535. The table is sized once and
                // refilled per exposure; the kernel method leaves it empty.
                if (gammaMethod)
                    table.resize(65536);
                // 5.
                for (int k = 0; k < n; ++k)
                {
                    // Every pass reuses this block, so its file must be written before the next
                    // pass overwrites it. Each exposure is derived from source, not from the one
                    // before, and errors do not add up.
                    uint16_t *out = output.as<uint16_t>();
                    if (gammaMethod)
                    {
                        const double g = SeriesGamma(constants, k, n);
                        std::printf("Creating Gamma: %f \r\n", g);
                        FillGammaTable(g, table.data());
                        ApplyGammaTable(table.data(), source, out, width, height);
                    }
                    else
                    {
                        const float v = SeriesKernelValue(constants, k, n);
                        // The kernel value maps to EV around 0.5 with 20 EV per unit: 0.5 prints 0
                        // EV, 0.6 prints +2 EV and 0.3 prints -4 EV.
                        std::printf("Creating EV: %f -> param: %f \r\n", (v - 0.5f) * 20.0f, v);
                        MP_Params params;
                        FillExposureParams(params, v, series, width, height);
                        IKernelRunner &runner = m_pKernelRunner ? *m_pKernelRunner : ExportKernelRunner();
                        runner.RunKernel("MP_calcPixelExposureValue", width, height, const_cast<uint16_t *>(source),
                                         out, 6, 6, &params, -1, 0.0f, 0.0f, true, true);
                    }
                    std::fflush(stdout);
                    // Files are numbered from 1 while k counts from 0.
                    const QString path = NumberedSeriesPath(pattern, k + 1);
                    SResultImageWrite write;
                    write.path = path;
                    write.image = out;
                    write.width = width;
                    write.height = height;
                    WriteResultImageThroughSeam(write);
                    std::cout << "Exportiere " << path.toStdString() << std::endl;
                    // The share of finished exposures: with five of them the first pass reports
                    // 0.2 and the last 1.0.
                    ProgressMessage(kCreateStep, float(k + 1) / float(n));
                    written << QDir::toNativeSeparators(path);
                }
            }
            // 6.
            ProgressMessage(kCreateStep, 1.0f);
        }
        if (noMemory)
        {
            HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Nicht genug Arbeitsspeicher vorhanden."),
                              QString(), tr("Ok"));
            RunDialog(box);
            return;
        }
        // 7.
        HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch öffnen"),
                          tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                                         : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
        RunDialog(box);
        // Declining only skips the editor; the files stay where they were written.
        if (box.acceptClicked())
            HandSeriesToEditor(written);
    });
}

// Derives nothing: each loaded exposure is written with its luminance and weight map, whether it
// is active or not. The editor gets the paths without a further question.
void HDRMainWindow::exportExposureSeries(const QString &requestedPath)
{
    RunSlotGuarded([&] {
        // 1.
        if (IsFilterMode())
        {
            ShowFilterPluginModeInfo(5);
            return;
        }
        if (!m_pExposureSeries || m_pExposureSeries->ExposureCount() == 0)
            return;
        const CExposureSeries &series = *m_pExposureSeries;
        // 2.
        const QString pattern = requestedPath.isEmpty()
                                    ? AskSeriesPath(QStringLiteral("TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"))
                                    : requestedPath;
        if (pattern.isEmpty())
            return;

        QStringList written;
        {
            // 3.
            const CFullSizeExport fullSize(m_pImagePreview);
            HDRProgressThread progress(1, 0);
            ProgressRegisterStep(kExportStep, false);
            ProgressMessageText(kExportStep, tr("Belichtungsreihe wird exportiert."), 0);
            ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe exportieren"));
            ProgressMessage(kExportStep, 0.0f);
            // 4. The accessors follow the preview mode, which is off now
            // wherever the preview is smaller than the image.
            const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
            // The dimensions follow the same flag as the image accessors, so that they describe
            // the buffers passed to the writer.
            const int width = int(preview ? series.m_iPreviewWidth : series.m_iWidth);
            const int height = int(preview ? series.m_iPreviewHeight : series.m_iHeight);
            // The same master path goes to every write; it is empty when the series has no master.
            const QString master = series.m_pMaster ? series.m_pMaster->GetFilePath() : QString();
            const int count = series.ExposureCount();
            for (int k = 0; k < count; ++k)
            {
                const QString path = NumberedSeriesPath(pattern, k + 1);
                if (const uint16_t *image = series.GetExposureImage(k))
                    WriteExposureImage(path, image, series.GetExposureLuminance(k), series.GetExposureWeightMap(k),
                                       width, height, k != 0, master);
                std::cout << "Exportiere " << path.toStdString() << std::endl;
                ProgressMessage(kExportStep, float(k + 1) / float(count));
                written << QDir::toNativeSeparators(path);
            }
            // 5.
            ProgressMessage(kExportStep, 1.0f);
        }
        HandSeriesToEditor(written);
    });
}

// Starts the chosen external editor with the written paths. If none is chosen yet, the options
// window is used to pick one.
void HDRMainWindow::HandSeriesToEditor(const QStringList &paths)
{
    if (!m_pOptionsWindow)
        return;
    // 1., 2.
    QString editor = m_pOptionsWindow->selectedExternalEditorPath();
    if (editor.isEmpty())
    {
        m_pOptionsWindow->selectExternalClicked();
        // The new choice is applied before the path is read again.
        m_pOptionsWindow->applyClicked();
        editor = m_pOptionsWindow->selectedExternalEditorPath();
    }
    // Still no editor: the files remain on disk, and neither the usage counter nor a program start
    // follows.
    if (editor.isEmpty())
        return;
    // 3.
    CountUsage("m_iExposureSeriesExported", 1);
    // 4.
    StartExternalProgram(QDir::toNativeSeparators(editor), paths);
}
