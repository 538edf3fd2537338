// The result's save dialog, the three grey-image dialogs and the project
// save under a given path. They choose what is written and where, remember
// the user's format and folder, leave the preview mode for a full-size save
// and keep the preset tiles quiet while the result is read; the writing
// itself is WriteResultImage's.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/CropWindowSeam.h"
#include "mainwindow/DialogSettings.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/ResultSaveDialogs.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>

#include <optional>

namespace
{
constexpr int kResultSaveStep = 4;
// SavedFormats has ten rows; other stored values preselect nothing.
constexpr unsigned kSavedFormatRows = 10;

bool IsSaveDockShown(const QDockWidget *dock) { return dock && !dock->isHidden(); }

// "Ja" leaves the preview mode for the save; the question's buttons follow
// the desktop's size.
bool AskLeavePreviewMode(QWidget *parent, bool sendTo)
{
    HDRMessageBox box(parent, QMessageBox::Question, HDRMainWindow::tr("Warnung"),
                      sendTo ? HDRMainWindow::tr("Preview-Modus! Neu berechnen für SendTo?")
                             : HDRMainWindow::tr("Preview-Modus! Neu berechnen?"),
                      HDRMainWindow::tr("Ja"), HDRMainWindow::tr("Nein"));
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                                     : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    box.setDefaultButton();
    RunDialog(box);
    return box.acceptClicked();
}

QString MasterFilePath(const CExposureSeries *series)
{
    return series && series->m_pMaster ? series->m_pMaster->GetFilePath() : QString();
}

// Where a save dialog opens: the results folder of the options, else the
// folder of the last dialog. Before the first save neither exists, and an
// empty folder would open the dialog at the root of the file system: the
// photo's own folder is where a user looks then, else the home folder.
QString SaveDialogFolder(const QString &resultsFolder)
{
    if (!resultsFolder.isEmpty())
        return resultsFolder;
    const QString remembered = LoadLastDialogSetting(kLastDialogPathKey);
    if (!remembered.isEmpty())
        return remembered;
    const QFileInfo source(MasterFilePath(g_pCurrentExposureSeries));
    if (!source.filePath().isEmpty() && source.absoluteDir().exists())
        return source.absolutePath();
    return QDir::homePath();
}

// The save dialog of the result or a grey image: the name typed and the
// type chosen make the file written (ResolveResultSaveTarget), which the
// dialog shows under the name as it changes.
SResultSaveTarget AskResultSaveTarget(QWidget *parent, const QString &title, const QString &proposed,
                                      const QString &filters, int offeredCount, QString &selected)
{
    const QString typed = GUI::GetSaveFileName(
        parent, title, proposed, filters, &selected, true, [offeredCount](const QString &name, const QString &filter) {
            return DescribeResultSaveTarget(ResolveResultSaveTarget(name, filter, offeredCount));
        });
    return ResolveResultSaveTarget(typed, selected, offeredCount);
}
} // namespace

QString HDRMainWindow::DefaultResultName() const
{
    const CExposureSeries *series = g_pCurrentExposureSeries;
    const QString name = series ? series->GetDefaultFileName(30) : QString();
    return name.isEmpty() ? tr("MyImage") : name;
}

bool HDRMainWindow::saveResultImage() { return saveResultImage(QString(), false); }

bool HDRMainWindow::saveResultImage(const QString &path) { return saveResultImage(path, false); }

bool HDRMainWindow::saveResultImage(const QString &requestedPath, bool sendTo)
{
    bool written = false;
    RunSlotGuarded([&] {
        // Nothing to save before an image is loaded (and after a reset).
        int width = 0, height = 0;
        if (!GetSeriesImage(width, height))
            return;

        // 1.
        const CPresetPreviewPause pause(postProcessingAct, m_pPresetsDockWidget);
        if (m_pPostProcessingDockWidget)
            ILayoutDock::Of(m_pPostProcessingDockWidget).updateOptimizerTrends();
        // 2., 3.
        const unsigned lastFormat = LoadLastSavedFormat(kLastSavedFormatKey, kLastSavedFormatDefault);
        SCropWindowResult crop;
        const IOptions &options = IOptions::Get();
        const QString resultsFolder = options.resultsPath();

        // 4.
        QString path = requestedPath;
        SResultSaveTarget target;
        if (path.isEmpty())
        {
            QWidget *cropWindow = findChild<QWidget *>(QStringLiteral("crop_window"), Qt::FindDirectChildrenOnly);
            // Asked on the post-processing side with the option on; otherwise,
            // or without a window (a test's main window), the whole picture
            // is saved.
            if (IsSaveDockShown(m_pPostProcessingDockWidget) && CropWindowAvailable(cropWindow) &&
                options.Bool(QStringLiteral("automatics/m_pAutoSaveImageCropWindowCheckBox")))
            {
                crop = ShowCropWindow(cropWindow, eCROP_RESULT);
                if (crop.iResult != 0)
                    return;
            }
            QString selected =
                lastFormat < kSavedFormatRows ? SavedFormatFilter(lastFormat, kLastSavedFormatDefault) : QString();
            const QString folder = SaveDialogFolder(resultsFolder);
            target = AskResultSaveTarget(this, tr("Ergebnisbild speichern"),
                                         folder + QLatin1Char('/') + DefaultResultName(), ResultSaveFilterList(),
                                         ResultSaveTypeCount(), selected);
            path = target.path;
            if (!sendTo)
                RememberDialogFolder(path, resultsFolder);
        }
        // 5.
        if (path.isEmpty())
            return;
        // 6. The type the file was written as, also where its ending is
        // another type's.
        if (!sendTo && target.savedFormat >= 0)
            StoreLastSavedFormatNumber(kLastSavedFormatKey, unsigned(target.savedFormat));
        else if (!sendTo)
            StoreLastSavedFormat(kLastSavedFormatKey, path);

        // 7. A full-size save leaves the preview mode for its length.
        bool previewLeft = false;
        if (RuntimeOptions::Instance().m_bPreviewMode && MP_UI_GetPreviewScale() < 1.0f)
        {
            previewLeft = options.Bool(QStringLiteral("automatics/m_pAutoSaveImagePreviewModeCheckBox")) ||
                          crop.data.bScale || AskLeavePreviewMode(this, sendTo);
            if (previewLeft)
                ILayoutImageView::Of(m_pImagePreview).TogglePreviewModeButton();
        }

        // 8., 9.
        bool allowFloatData = false;
        const uint16_t *pixels = ResultImageToWrite(*this, IsSaveDockShown(m_pExposureSeriesDock), width, height,
                                                    allowFloatData);
        if (pixels)
        {
            // 10., 11.
            CountUsage("m_iImagesSaved", 1);
            HDRProgressThread progress(1, GetProgressDelay());
            ProgressRegisterStep(kResultSaveStep, false);
            ProgressMessageText(kResultSaveStep, tr("Speichern wird vorbereitet."), 0);
            ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
            // 12.
            const bool withCrop = crop.data.bCrop || crop.data.bScale || !crop.data.strText.isEmpty();
            SResultImageWrite write;
            write.path = path;
            write.image = pixels;
            write.allowFloatData = allowFloatData;
            write.width = width;
            write.height = height;
            write.sourceImagePath = MasterFilePath(g_pCurrentExposureSeries);
            write.cropData = withCrop ? &crop.data : nullptr;
            write.format = target.format;
            written = WriteResultImageThroughSeam(write);
        }
        // 13.
        if (previewLeft)
            ILayoutImageView::Of(m_pImagePreview).TogglePreviewModeButton();
    });
    return written;
}

bool HDRMainWindow::SaveGreyImage(EGreyImage member, int width, int height, const uint16_t *image)
{
    bool written = false;
    RunSlotGuarded([&] {
        if (!image || width <= 0 || height <= 0)
            return;
        const SGreyImageDialog &dialog = GreyImageDialog(member);

        // 1. - 3.
        QString selected = tr(dialog.filter);
        const QString resultsFolder = IOptions::Get().resultsPath();
        QString folder = SaveDialogFolder(resultsFolder);
        // A mask of a hand-over goes back beside the host's image.
        if (member == EGreyImage::eMask && !m_strLifSourcePath.isEmpty())
            folder = m_strLifSourcePath;
        const QString name =
            dialog.fixedName ? tr(dialog.fixedName) : DefaultResultName() + QLatin1String(dialog.nameSuffix);
        const SResultSaveTarget target = AskResultSaveTarget(this, tr(dialog.title), folder + QLatin1Char('/') + name,
                                                             GreyImageFilterList(), GreyImageTypeCount(), selected);
        const QString path = target.path;
        // 4.
        RememberDialogFolder(path, resultsFolder);
        if (path.isEmpty())
            return;

        // 5.
        std::optional<HDRProgressThread> progress;
        if (dialog.progressTitle)
        {
            progress.emplace(1, GetProgressDelay());
            ProgressRegisterStep(kResultSaveStep, false);
            ProgressMessageText(kResultSaveStep, tr(dialog.progressText), 0);
            ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", dialog.progressTitle));
            ProgressMessage(kResultSaveStep, 0.0f);
        }
        MP_WorkBlock converted;
        const uint16_t *pixels = image;
        if (dialog.conversion != EGreyConversion::eAsIs)
        {
            if (!converted.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)))
            {
                ProgressMessageText(kResultSaveStep, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
                return;
            }
            ConvertGreyImage(dialog.conversion, image, width, height, converted.as<uint16_t>());
            pixels = converted.as<uint16_t>();
        }
        // No metadata source: a grey image is no photograph of the series.
        SResultImageWrite write;
        write.path = path;
        write.image = pixels;
        write.width = width;
        write.height = height;
        write.format = target.format;
        written = WriteResultImageThroughSeam(write);
        if (progress)
            ProgressMessage(kResultSaveStep, 1.0f);
    });
    return written;
}

void HDRMainWindow::SaveDepthMapDialog()
{
    // The series may have no depth map; nothing is asked then.
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series || !series->m_pDepthMap)
        return;
    SaveGreyImage(EGreyImage::eDepthMap, series->m_iDepthMapWidth, series->m_iDepthMapHeight, series->m_pDepthMap);
}

void HDRMainWindow::SaveFocusPeakingMask(int width, int height, const uint16_t *mask)
{
    SaveGreyImage(EGreyImage::eFocusPeakingMask, width, height, mask);
}

void HDRMainWindow::SaveMaskDialog(int width, int height, const uint16_t *mask)
{
    SaveGreyImage(EGreyImage::eMask, width, height, mask);
}

bool HDRMainWindow::saveProjectToPath(const QString &path)
{
    if (!saveProjectAsAct || !saveProjectAsAct->isEnabled())
        return false;
    // A failed save must not leave the window naming a project file that
    // was never written.
    const QString previous = m_strProjectPath;
    m_strProjectPath = path;
    const bool saved = saveProject();
    if (!saved)
        m_strProjectPath = previous;
    return saved;
}
