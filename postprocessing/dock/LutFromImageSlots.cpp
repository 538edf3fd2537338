// The LUT look made from pictures: from a reference picture (chosen, the
// current result, or the next one in the picture's folder, at the size and
// with the method of the area's buttons) and from the pair of the series
// image and the current result. The analyses themselves live in
// LutFromImage and LutImageDifference; this file holds the dialogs, the mode
// switches and the commits around them.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/view/MP_DisplayConversion.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ProgressThread.h"
#include "gui/toolkit/PushButtons.h"
#include "postprocessing/dock/LutFromImage.h"
#include "postprocessing/dock/LutImageDifference.h"

#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>

#include <initializer_list>

namespace
{
// The progress step of the image-difference look.
constexpr int kDifferenceLutStep = 47;
constexpr const char *kTempResultFile = "tempResultImage.jpg";

// The info box's sheet, its style tokens replaced by the main window.
constexpr const char *kInfoBoxSheet =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:180px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px solid "
    "#STYLE_MAINCOLOR+3; }";

// Makes `clicked` the one checked button of `group` (signals blocked, so no
// slot runs); true when it had been unchecked before the click, which Qt's
// own toggle has just undone.
bool ChooseOneOf(QObject *clicked, std::initializer_list<QPushButton *> group)
{
    bool member = false;
    for (QPushButton *button : group)
        member = member || button == clicked;
    if (!member)
        return false;
    const bool wasUnchecked = static_cast<QPushButton *>(clicked)->isChecked();
    for (QPushButton *button : group)
    {
        const bool blocked = button->blockSignals(true);
        button->setChecked(button == clicked);
        button->blockSignals(blocked);
    }
    return wasUnchecked;
}
} // namespace

bool HDRPostProcessingDockWidget::s_bImageDifferenceInfoPending = true;

void HDRPostProcessingDockWidget::CreateLUTFromImage(const QString &path, bool clear)
{
    IDockHost &host = IDockHost::Get();
    // 1.
    const int n = selectedLutSize();
    const int types = (m_pLUTType1Button->isChecked() ? eLutTypeCurves : 0) |
                      (m_pLUTType2Button->isChecked() ? eLutTypeHueWeight : 0) |
                      (m_pLUTType3Button->isChecked() ? eLutTypeContrast : 0);
    MP_WorkBlock picture;
    const bool haveMemory =
        picture.acquire(size_t(kLutReferenceSide) * kLutReferenceSide * 3 * sizeof(uint16_t));
    // 2. The database entry no longer names the look (its slot ignores 0).
    host.WaitForPresetPreviews();
    if (clear)
        clearLut();
    m_pLUTDatabaseComboBox->setCurrentIndex(0);

    // 3. to 11.
    QString source = path;
    int width = 0;
    int height = 0;
    uint16_t *rgb = picture.as<uint16_t>();
    const bool made = haveMemory && !(source.isEmpty() && (source = host.OpenImageFileDialog()).isEmpty()) &&
                      host.LoadImageWithProgress(source, kLutReferenceSide, kLutReferenceSide, rgb, width, height) ==
                          0 &&
                      LutFromImage(rgb, kLutReferenceSide, kLutReferenceSide, n, types, m_afLUT);
    if (made)
    {
        // 12.
        lutTableChanged();
        m_iLUTSize = n;
        m_sLUTImagePath = QString(source).replace('\\', '/');
        m_sLUTTitle = LutTitleFromPath(source);
        if (m_sLUTTitle.isEmpty())
            m_sLUTTitle = tr("My LUT Savename");

        // 13. The picture's own proportions at the preview height; without
        // memory for it the label keeps its old picture.
        const SLutPreviewSize size = LutPreviewSize(width, height, MP_UI_GetScreenWidth());
        MP_WorkBlock preview;
        MP_WorkBlock argb;
        const size_t pixels = size_t(size.width) * size.height;
        if (preview.acquire(pixels * 3 * sizeof(uint16_t)) && argb.acquire(pixels * sizeof(uint32_t)))
        {
            MP_Resize(size.width, size.height, size.width, kLutReferenceSide, kLutReferenceSide, 0.0f, 0.0f,
                      float(kLutReferenceSide), float(kLutReferenceSide), rgb, preview.as<uint16_t>());
            MP_MT_RGB16toARGB32(size.width, size.height, preview.as<uint16_t>(), argb.as<uint32_t>());
            const QImage image(argb.as<uchar>(), size.width, size.height, size.width * 4, QImage::Format_ARGB32);
            m_pLUTImageLabel->setPixmap(host.CreatePixmapThreadSafe(&image));
            // The path is the user's file name: shown as text, never as markup.
            m_pLUTImageLabel->setToolTip("<H4><p>" + m_sLUTImagePath.toHtmlEscaped() + "</p></H4><p></p>");
            m_pLUTImageLabel->setAlignment(Qt::AlignCenter);
            m_pLUTImageLabel->adjustSize();
        }
    }
    // 14. The commit runs whether or not a look was made.
    picture.release();
    updateLutArea();
    RequestRecalculation();
    host.ResetPresetPreviewStates(true);
}

void HDRPostProcessingDockWidget::lutLoadFromImageButtonClicked() { CreateLUTFromImage(QString(), true); }

void HDRPostProcessingDockWidget::lutLoadFromActualImageButtonClicked()
{
    IDockHost &host = IDockHost::Get();
    int width = 0;
    int height = 0;
    const uint16_t *result = host.GetCurrentResultImage(width, height);
    if (!result || width < 1 || height < 1)
        return;
    // The file is overwritten each time; a failed write would leave an older
    // result there, so no look is made from it.
    const QString path = host.settingsFolder() + QString::fromLatin1(kTempResultFile);
    if (!host.WriteResultImage(path, result, width, height, 100))
        return;
    CreateLUTFromImage(path, true);
}

void HDRPostProcessingDockWidget::lutLoadIndexAddImage(qint32 addtoindex)
{
    // Without a reference picture there is no folder to step through.
    if (m_sLUTImagePath.isEmpty())
        return;
    // 1.
    const int slash = m_sLUTImagePath.lastIndexOf('/');
    const QString folder = (slash < 0 ? m_sLUTImagePath : m_sLUTImagePath.left(slash)) + "/";
    // 2. The name patterns match whatever the letter case (no
    // QDir::CaseSensitive).
    const QStringList names = QDir(folder).entryList(LutImageFilePatterns(), QDir::Files, QDir::Name);
    // 3.
    if (names.isEmpty())
        return;
    // 4.
    QStringList paths;
    for (const QString &name : names)
        paths << folder + name;
    const int index = LutSteppedIndex(paths, m_sLUTImagePath, addtoindex);
    // 5.
    CreateLUTFromImage(paths[index], false);
}

void HDRPostProcessingDockWidget::lutPrevImageButtonClicked() { lutLoadIndexAddImage(-1); }

void HDRPostProcessingDockWidget::lutNextImageButtonClicked() { lutLoadIndexAddImage(1); }

void HDRPostProcessingDockWidget::lutSizeButtonClicked()
{
    if (ChooseOneOf(sender(), {m_pLUTSize17Button, m_pLUTSize25Button, m_pLUTSize32Button, m_pLUTSize64Button}))
        lutLoadIndexAddImage(0);
}

void HDRPostProcessingDockWidget::lutTypeButtonClicked()
{
    if (ChooseOneOf(sender(), {m_pLUTType1Button, m_pLUTType2Button, m_pLUTType3Button}))
        lutLoadIndexAddImage(0);
}

void HDRPostProcessingDockWidget::lutCreateFromImageDifferenceButtonClicked()
{
    IDockHost &host = IDockHost::Get();
    // 1.
    if (s_bImageDifferenceInfoPending)
    {
        s_bImageDifferenceInfoPending = false;
        QMessageBox box;
        box.setIcon(QMessageBox::Information);
        box.setText(tr("LUT from Image Difference Infobox Überschrift"));
        box.setInformativeText(tr("LUT from Image Difference Infobox Inhalt"));
        QPushButton *next = box.addButton(tr("Weiter"), QMessageBox::AcceptRole);
        host.SetGreenGradientButtonStyle(next);
        box.setStyleSheet(host.ReplaceStyleTokens(QString::fromLatin1(kInfoBoxSheet)));
        RunDialog(box);
    }
    // 2. The look is learnt at full size.
    host.WaitForPresetPreviews();
    RuntimeOptions &options = RuntimeOptions::Instance();
    const bool previewMode = options.m_bPreviewMode;
    if (previewMode)
        host.togglePreviewModeButton();
    // 3.
    clearLut();
    const bool realTime = host.isRealtimeModeButtonChecked();
    if (realTime)
        host.toggleRealtimeModeButton();

    // 4.
    int width = 0;
    int height = 0;
    int seriesWidth = 0;
    int seriesHeight = 0;
    const uint16_t *result = host.GetCurrentResultImage(width, height);
    const uint16_t *series = host.GetSeriesImage(seriesWidth, seriesHeight);
    if (result && series && width > 0 && height > 0 && width == seriesWidth && height == seriesHeight)
    {
        // 5. to 13.
        const QString title = tr("Dateiname LUT from Difference");
        {
            HDRProgressThread scope(1, 0);
            ProgressRegisterStep(kDifferenceLutStep, false);
            ProgressSetTitle(tr("LUT Fotostil erzeugen"));
            ProgressMessage(kDifferenceLutStep, 0.0f);
            const auto progress = [](float value) { ProgressMessage(kDifferenceLutStep, value); };
            if (ImageDifferenceLut(series, result, width, height, m_afLUT, progress))
            {
                lutTableChanged();
                m_iLUTSize = kDifferenceLutSize;
                m_sLUTTitle = title;
                m_sLUTImagePath.clear();
            }
        }
        // 14. The other effects go back to neutral; the look stays.
        updateLutArea();
        resetAllEffects(false);
        host.CalcHDRWithProgress();
        // 15.
        RequestRecalculation();
    }
    // 16.
    if (host.isRealtimeModeButtonChecked() != realTime)
        host.toggleRealtimeModeButton();
    if (options.m_bPreviewMode != previewMode)
        host.togglePreviewModeButton();
    host.ResetPresetPreviewStates(true);
}
