// Files for use outside the program: the selected preset exported as a user
// preset file, and the gallery, which applies every shown preset to the
// image, writes each result as a JPEG beside the unprocessed image and opens
// an HTML page of them all.
#include "presets/HDRPresetsDockWidget.h"

#include "app/options/RuntimeOptions.h"
#include "app/statistic/HDRStatistic.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/Options.h"
#include "mainwindow/ProgramTitleText.h"
#include "mainwindow/VideoExport.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/PresetGalleryPage.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <climits>

namespace
{
void CountUse(const char *counter)
{
    if (HDRStatistic *statistic = MainWindowServices::Get().statistic())
        statistic->Add(QString::fromLatin1(counter), 1);
}

// The current result (or, for image 0, the unprocessed master) as a JPEG of
// the gallery. A failed write is not an error here: the page lists the name
// anyway and the browser shows it as missing.
void WriteGalleryImage(IDockHost &host, const QString &path, bool master)
{
    int width = 0;
    int height = 0;
    const uint16_t *pixels =
        master ? host.GetMasterExposureImage(width, height) : host.GetCurrentResultImage(width, height);
    if (pixels)
        host.WriteResultImage(path, pixels, width, height, 100);
}
} // namespace

void HDRPresetsDockWidget::exportButtonClicked()
{
    // 1.
    HDRPresetGroupBox *tile = LastHighlightedPresetGroupBox();
    if (!tile)
        return;
    // 2., 3.
    const QString start = DialogStartFolder(IOptions::Get().path(4));
    QString name = tile->m_pPostProcessing->GetFullDisplayName();
    if (name.isEmpty())
        name = tr("MyPreset");
    // 4. The chosen folder is not remembered. A name typed without an
    // ending gets ".ini", or the import would not list the file.
    QString filter = QStringLiteral("ini (*.ini)");
    const QString path = GUI::GetSaveFileName(this, tr("Preset exportieren"), start + QLatin1Char('/') + name,
                                              QStringLiteral("ini (*.ini)"), &filter, true);
    if (path.isEmpty())
        return;
    // 5. Written as a user preset; the tile's own preset and file stay.
    CountUse("m_iPresetsExported");
    tile->m_pPostProcessing->SavePresetAs(path, true);
}

void HDRPresetsDockWidget::galleryButtonClicked()
{
    IDockHost &host = IDockHost::Get();
    // Every preset is applied in turn and the one chosen before comes back:
    // the picture's development is what it was, nothing to save.
    const CSameDevelopment sameDevelopment;
    // 1.
    CountUse("m_iPresetGalleryCreated");
    const bool previewBefore = RuntimeOptions::Instance().m_bPreviewMode;
    const bool view = host.hasImageView();
    if (view)
        host.StoreViewState();
    const auto restoreView = [&] {
        if (RuntimeOptions::Instance().m_bPreviewMode != previewBefore)
            host.togglePreviewModeButton();
        if (view)
            host.RestoreViewState();
    };

    // 2. Without the safety questions the gallery uses the current mode.
    if (!previewBefore && IOptions::Get().Bool(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox")) &&
        GUI::SecurityQuery(this, tr("Vorschaumodus?"), tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?"),
                           tr("Ja"), tr("Nein"), true, false))
        host.togglePreviewModeButton();

    // 3.
    const QString folder = GUI::GetExistingDirectory(this, tr("Speicherpfad auswählen"),
                                                     LoadLastDialogSetting(QString::fromLatin1(kLastDialogPathKey)));
    if (folder.isEmpty())
    {
        restoreView();
        return;
    }

    // 4.
    const QString galleryFolder =
        folder + QLatin1Char('/') + ExportStampedName(QStringLiteral(" Gallery "), QDateTime::currentDateTime()) +
        QLatin1Char('/');
    WaitForPresetPreviews();
    MP_UI_SetGalleryMode(2);
    MP_UI_SetEscapePressed(0);

    // 5.
    HDRPresetGroupBox *previous = LastHighlightedPresetGroupBox();
    const QVector<HDRPresetGroupBox *> tiles = ShownPresetGroupBoxes(INT_MAX);
    const int count = int(tiles.size());

    // 6. The category names a folder and the page: made a plain name, since
    // a translation may hold a slash.
    QString category;
    for (const _QPushButton *button : std::as_const(m_vCategoryButtons))
    {
        if (button->isChecked())
        {
            category = button->m_strText;
            break;
        }
    }
    if (category.size() < 2)
        category = QStringLiteral("gallery");
    const QString imageFolder = QStringLiteral("images/") + GalleryPlainName(category) + QLatin1Char('/');
    QDir().mkpath(galleryFolder + imageFolder);
    QStringList images{GalleryImageFileName(0, tr("Originalbild"))};
    WriteGalleryImage(host, galleryFolder + imageFolder + images.first(), true);
    MP_UI_SetGalleryTime(0);
    const double start = MP_TimerTicks();
    double notCountedMs = 0.0;

    // 7.
    for (int n = 1; n <= count; ++n)
    {
        HDRPresetGroupBox *tile = tiles[n - 1];
        MP_UI_SetGalleryProgress(float(n - 1) / float(count));
        ApplyPresetGroupBox(tile);
        images << GalleryImageFileName(n, tile->m_pPostProcessing->GetFullDisplayName());
        WriteGalleryImage(host, galleryFolder + imageFolder + images.last(), false);
        // The progress display and the Escape key get their turn.
        QCoreApplication::processEvents();
        MP_UI_SetGalleryTime(static_cast<float>(MP_TimerElapsedMs(start) - notCountedMs));
        if (MP_UI_GetEscapePressed())
        {
            MP_UI_SetGalleryMode(0);
            const double asked = MP_TimerTicks();
            if (GUI::SecurityQuery(this, tr("Berechnung abbrechen?"),
                                   tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?"), tr("Ja"),
                                   tr("Nein"), true, false))
                break;
            MP_UI_SetEscapePressed(0);
            MP_UI_SetGalleryMode(2);
            notCountedMs += MP_TimerElapsedMs(asked);
        }
    }

    // 8. A confirmed cancel must not stop the next run too.
    MP_UI_SetGalleryMode(0);
    MP_UI_SetEscapePressed(0);
    // 9.
    if (previous)
        ApplyPresetGroupBox(previous);
    // 10.
    restoreView();
    ResetPresetPreviewStates(true);
    // 11., 12.
    WriteGalleryPage(galleryFolder, category, imageFolder, images);
}

void HDRPresetsDockWidget::WriteGalleryPage(const QString &galleryFolder, const QString &category,
                                            const QString &imageFolder, const QStringList &images)
{
    const STitleParts program = ProgramTitleParts(QString());
    SGalleryPage page;
    page.title = program.productName + QLatin1Char(' ') + program.edition;
    page.galleryText = tr("Gallery");
    page.category = category;
    page.imageFolder = imageFolder;
    page.images = images;
    page.cameraText = tr("Kamera");
    page.isoText = tr("ISO");
    IDockHost::Get().MasterCameraInfo(page.cameraModel, page.iso);
    page.createdWithText = tr("created with");
    page.homepage = MainWindowServices::Get().homepageUrl();
    page.version = program.version;
    page.date = QDate::currentDate().toString(Qt::TextDate);

    // A page that cannot be created is not written; the desktop is asked to
    // open its path all the same.
    const QString path = galleryFolder + GalleryPlainName(category) + QStringLiteral(".html");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(GalleryPageText(page).toUtf8());
    OpenUrl(QUrl::fromLocalFile(path));
}
