// The LUT look's files: exporting the adjusted look as a ".cube" file or as a
// Hald image, making a look from a Hald image, and starting a new look from
// the identity. The ".cube" format itself lives in CubeLutFile, the Hald
// layout in HaldImage; this file holds the dialogs around them.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/view/MP_Lut3D.h"
#include "gui/style/StyleSheets.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/Options.h"
#include "model/imagefiles/ConvertToRGB48.h"
#include "model/imagefiles/ImageFileLoad.h"
#include "model/imagefiles/RAWLoadSettings.h"
#include "postprocessing/dock/CubeLutFile.h"
#include "postprocessing/dock/HaldImage.h"

#include <FreeImage.h>

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace
{
// The options' presets folder (paths tab, field 4).
constexpr int kLutPresetsPathIndex = 4;
// The grid of a look started from nothing.
constexpr int kNewLutSize = 32;

struct BitmapDeleter
{
    void operator()(FIBITMAP *bitmap) const { FreeImage_Unload(bitmap); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// The proposal a save dialog starts with: the name in the folder, or the
// bare name when no folder is set (the dialog then starts in the working
// folder rather than at the root of the file system).
QString Proposal(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + "/" + name;
}

// A name typed without one of `endings` gets `fallback`, the ending of the
// filter the dialog ended with: the writers choose the format by the ending,
// and a file without one would be neither written nor reported.
QString WithEnding(const QString &path, const QStringList &endings, const QString &fallback)
{
    for (const QString &ending : endings)
    {
        if (path.endsWith(ending, Qt::CaseInsensitive))
            return path;
    }
    return path + fallback;
}

void ReportNotSaved(QWidget *parent, const QString &title, const QString &path)
{
    GUI::CriticalMessage(parent, title,
                         HDRPostProcessingDockWidget::tr("Die Datei %1 konnte nicht gespeichert werden.")
                             .arg(path.toHtmlEscaped()),
                         HDRPostProcessingDockWidget::tr("Ok"), true);
}
} // namespace

bool HDRPostProcessingDockWidget::saveLutToCubeFile(const QString &path, const float *table)
{
    const int size = std::clamp(m_iLUTSize, 0, kMaxLutSize);
    return SaveCubeLutFile(path, size, m_sLUTTitle, table);
}

void HDRPostProcessingDockWidget::calcAdjustedLut()
{
    if (m_iLUTSize < 2 || m_iLUTSize > kMaxLutSize)
        return;
    MP_calcLUTtoLUTCalcLook(m_iLUTSize, m_afLUT, m_afLUTCalc, lutLookArgs());
}

void HDRPostProcessingDockWidget::lutSaveButtonClicked()
{
    // 1. The remembered folder; with a results folder configured, the
    // presets folder (when that one is set too).
    const IOptions &options = IOptions::Get();
    QString folder = LoadLastDialogSetting(QString::fromLatin1(kLastDialogPathKey));
    const QString presets = options.path(kLutPresetsPathIndex);
    if (!options.resultsPath().isEmpty() && !presets.isEmpty())
        folder = presets;
    // 2. and 3.
    const QString name = m_sLUTTitle.isEmpty() ? tr("My LUT style") : m_sLUTTitle;
    const QString filter = QStringLiteral(".cube (*.cube)");
    QString selected = filter;
    QString path = GUI::GetSaveFileName(this, tr("LUT speichern"), Proposal(folder, name), filter, &selected);
    if (path.isEmpty())
        return;
    path = WithEnding(path, {QStringLiteral(".cube")}, QStringLiteral(".cube"));
    // 4. The adjusted look is what the user sees, so that is what is written.
    calcAdjustedLut();
    if (!saveLutToCubeFile(path, m_afLUTCalc))
        ReportNotSaved(this, tr("LUT speichern"), path);
}

void HDRPostProcessingDockWidget::lutSaveHaldButtonClicked()
{
    // Without a look there is nothing to apply (the button is hidden then).
    if (m_iLUTSize < 2)
        return;
    IDockHost &host = IDockHost::Get();

    // 1. The size question.
    QMessageBox box(QMessageBox::Question, QString(), tr("Hald-Bild Groesse"), QMessageBox::NoButton);
    box.setInformativeText(tr("In welcher Groesse soll das Hald-Bild gespeichert werden?"));
    QPushButton *button25 = box.addButton(tr("25 Stuetzpunkte"), QMessageBox::ActionRole);
    QPushButton *button64 = box.addButton(tr("64 Stuetzpunkte"), QMessageBox::ActionRole);
    QPushButton *button256 = box.addButton(tr("256 Stuetzpunkte"), QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    host.SetGreenGradientButtonStyle(button64);
    host.SetRedGradientButtonStyle(cancel);
    box.setStyleSheet(host.ReplaceStyleTokens(QuestionBoxSheet(150)));
    RunDialog(box);
    // 2.
    const QAbstractButton *clicked = box.clickedButton();
    if (clicked == cancel)
        return;
    const int points = clicked == button25 ? 25 : clicked == button256 ? 256 : 64;
    // 3.
    const SHaldLayout layout = SHaldLayout::forPoints(points);
    MP_WorkBlock pixels;
    if (!pixels.acquire(size_t(layout.side) * layout.side * 3 * sizeof(uint16_t)))
        return;
    // 4. and 5.
    const QString results = IOptions::Get().resultsPath();
    const QString folder =
        results.isEmpty() ? LoadLastDialogSetting(QString::fromLatin1(kLastDialogPathKey)) : results;
    const QString name = m_sLUTTitle + "_Hald-" + QString::number(points);
    const QString tif = QStringLiteral("TIF 8-Bit (*.tif)");
    const QString png = QStringLiteral("PNG 16-Bit (*.png)");
    QString selected = tif;
    QString path = GUI::GetSaveFileName(this, tr("LUT als Hald-Bild speichern"), Proposal(folder, name),
                                        tif + ";;" + png, &selected);
    // 6.
    RememberDialogFolder(path, results);
    if (path.isEmpty())
        return;
    path = WithEnding(path, {QStringLiteral(".tif"), QStringLiteral(".png")},
                      selected == png ? QStringLiteral(".png") : QStringLiteral(".tif"));
    // 7. The identity picture run through the adjusted look.
    uint16_t *rgb = pixels.as<uint16_t>();
    FillIdentityHald(layout, rgb);
    calcAdjustedLut();
    MP_calcLUTtoImage(layout.side, layout.side, m_iLUTSize, m_afLUTCalc, lutLayerMode(), rgb);
    if (!host.WriteResultImage(path, rgb, layout.side, layout.side, 100))
        ReportNotSaved(this, tr("LUT als Hald-Bild speichern"), path);
    // 8. The block goes back with its handle.
}

void HDRPostProcessingDockWidget::lutLoadFromHaldImageButtonClicked()
{
    IDockHost &host = IDockHost::Get();
    // 1.
    const QString path = host.OpenImageFileDialog();
    if (path.isEmpty())
        return;
    const Bitmap bitmap(LoadImageToFiBitmap(path, nullptr, SRAWLoadSettings()));
    if (!bitmap)
        return;
    // 2. Only the three square sizes hold a grid.
    const int width = int(FreeImage_GetWidth(bitmap.get()));
    const int height = int(FreeImage_GetHeight(bitmap.get()));
    const int points = HaldPointsOfImage(width, height);
    auto notHald = [this] {
        GUI::Information(this, tr("Hald Bild zu LUT kovertieren"), tr("Es wurde kein gueltiges Hald Bild gefunden."),
                         tr("Ok"), true, false);
    };
    if (points == 0)
    {
        notHald();
        return;
    }
    // 3. A pixel type the conversion refuses leaves the buffer unwritten,
    // so it is no Hald image either.
    MP_WorkBlock pixels;
    if (!pixels.acquire(size_t(width) * height * 3 * sizeof(uint16_t)))
        return;
    uint16_t *rgb = pixels.as<uint16_t>();
    if (!ConvertToRGB48(bitmap.get(), rgb, true))
    {
        notHald();
        return;
    }
    // 4.
    host.WaitForPresetPreviews();
    clearLut();
    // 5. and 6.
    m_iLUTSize = HaldLutSize(points);
    if (points == 25)
        m_sLUTTitle = tr("LUT from Hald-25");
    else if (points == 64)
        m_sLUTTitle = tr("LUT from Hald-64");
    else
        m_sLUTTitle = tr("LUT from Hald-256");
    HaldImageToLut(rgb, points, m_afLUT);
    lutTableChanged();
    // 7. The database entry no longer names the look (its slot ignores 0).
    m_pLUTDatabaseComboBox->setCurrentIndex(0);
    updateLutArea();
    RequestRecalculation();
    host.ResetPresetPreviewStates(true);
}

void HDRPostProcessingDockWidget::lutCreateNewButtonClicked()
{
    // 1. Replacing a look asks first (unless the user turned questions off).
    if (m_iLUTSize > 0 &&
        !GUI::SecurityQuery(this, tr("LUT neu erstellen"),
                            tr("Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen "
                               "Einstellungen verwerfen?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // 2.
    clearLut();
    m_iLUTSize = kNewLutSize;
    m_sLUTTitle = tr("LUT Name create new");
    // 3.
    const int n = kNewLutSize;
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
            {
                float *entry = m_afLUT + 3 * (i + n * j + n * n * k);
                entry[0] = float(i) / float(n - 1);
                entry[1] = float(j) / float(n - 1);
                entry[2] = float(k) / float(n - 1);
            }
    lutTableChanged();
    // 4.
    updateLutArea();
    RequestRecalculation();
    IDockHost::Get().ResetPresetPreviewStates(true);
}
