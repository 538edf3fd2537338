// What the window does when the user changes a control: the default
// folders and editor programs chosen by "...", the editor slot choice and
// renaming, the values the engine takes at once (compression, undo saving,
// iterations), the preview mode, the sample rate, the luminance presets and
// weights with their previews (also as other parts set them), the
// kernel-shape and exposure-curve previews, and anythingChanged, which every
// change ends in: warnings, the export name row and its example, and the
// guard against exporting to this program itself.
#include "options/HDROptionsWindow.h"

#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"
#include "engine/view/MP_SettingsGraphics.h"
#include "options/OptionsLayout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QImage>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace
{
// Characters a file-name prefix or suffix may keep; any other becomes "_",
// so the name stays valid on every file system.
const QString kNameCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");

QString CleanNamePart(const QString &text)
{
    QString clean = text;
    for (QChar &c : clean)
    {
        if (!kNameCharacters.contains(c))
            c = QLatin1Char('_');
    }
    return clean;
}

// The endings of the three export formats by index.
const char *const kExportEndings[] = {".tif", ".jpg", ".tiff"};

template <typename T, size_t N> int IndexOf(T *const (&controls)[N], const QObject *sender)
{
    for (size_t i = 0; i < N; ++i)
    {
        if (controls[i] == sender)
            return int(i);
    }
    return -1;
}
} // namespace

void HDROptionsWindow::showWarning(const QString &text)
{
    HDRMessageBox box(this, QMessageBox::Warning, QString(), text, QString(), tr("Ok"));
    box.setStyleSheet(optionswindow::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                                     : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    RunDialog(box);
}

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    const int slot = std::max(0, IndexOf(m_pExternalEditorCheckBox, sender()));
    // Clicking the selected box unchecks it: slot 0 takes over, so that
    // one box is always checked.
    selectEditorSlot(m_pExternalEditorCheckBox[slot]->isChecked() ? slot : 0);
    anythingChanged();
}

void HDROptionsWindow::selectPathClicked()
{
    const int row = std::max(0, IndexOf(m_pPathSelectButton, sender()));
    const QString folder = GUI::GetExistingDirectory(this, tr("Pfad auswählen"), m_pPathLineEdit[row]->text());
    // Cancelled: the field stays. A chosen folder runs anythingChanged
    // through the field's change.
    if (!folder.isEmpty())
        m_pPathLineEdit[row]->setText(folder);
}

void HDROptionsWindow::selectRenameExternalClicked()
{
    const int slot = IndexOf(m_pExternalEditorRenameButton, sender());
    if (slot < 0)
        return;
    const QString name = GUI::CInputDialog::GetText(this, tr("Exportfeld umbenennen"), tr("Vergeben Sie einen Namen:"),
                                                    m_pExternalEditorCheckBox[slot]->text(), tr("OK"), tr("Abbrechen"));
    // Null: cancelled. An accepted empty text is a name too.
    if (name.isNull())
        return;
    m_strExternalEditorName[slot] = name;
    anythingChanged();
    RunGuarded("HDROptionsWindow::selectRenameExternalClicked",
               [] { MainWindowServices::Get().UpdateSendToActionTexts(); });
}

bool HDROptionsWindow::selectExternalClicked()
{
    // The row's "..." chooses for its own slot; called by the main window
    // for a send-to without a program, for the slot whose box is checked.
    int slot = IndexOf(m_pExternalEditorSelectButton, sender());
    for (int i = 0; slot < 0 && i < kExternalEditorCount; ++i)
    {
        if (m_pExternalEditorCheckBox[i]->isChecked())
            slot = i;
    }
    return chooseExternalEditor(std::max(0, slot));
}

void HDROptionsWindow::CompressionLevelChanged()
{
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->relativeValue() * 5.0f));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    MP_UI_SetTM3d(int(m_pTM3dRSlider->relativeValue() * 20.0f));
    anythingChanged();
}

void HDROptionsWindow::previewSizeClicked()
{
    // At most one of the two modes; neither leaves the size in charge.
    if (sender() == m_pPreview1to1Button)
        m_pPreviewFastButton->setChecked(false);
    else if (sender() == m_pPreviewFastButton)
        m_pPreview1to1Button->setChecked(false);
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreview1to1Button->isChecked() && !m_pPreviewFastButton->isChecked());
    anythingChanged();
}

void HDROptionsWindow::sampleRateClicked()
{
    const int index = IndexOf(m_pSampleRateButton, sender());
    if (index < 0)
        return;
    for (int i = 0; i < kSampleRateCount; ++i)
        m_pSampleRateButton[i]->setChecked(i == index);
    // The two highest rates multiply the calculation time.
    if (index == 4)
        showWarning(tr("Achtung: Abtastdichte Stufe 5"));
    else if (index == 5)
        showWarning(tr("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

void HDROptionsWindow::luminancePresetSelected()
{
    // "Benutzer" keeps the weights the user set.
    if (m_pLuminancePresetsComboBox->currentIndex() <= 0)
        return;
    float weights[3] = {};
    MP_GetLuminancePreset(m_pLuminancePresetsComboBox->currentData().toInt(), &weights[0], &weights[1], &weights[2]);
    m_pLuminanceRSlider->setRelativeValue(weights[0]);
    m_pLuminanceGSlider->setRelativeValue(weights[1]);
    m_pLuminanceBSlider->setRelativeValue(weights[2]);
    luminanceUpdated();
    anythingChanged();
}

void HDROptionsWindow::anythingChanged()
{
    // 1., 2. Warnings only for what the user changed in the open window.
    const QObject *origin = sender();
    if (isVisible() && origin == m_pLanguageComboBox)
        showWarning(tr("Messagebox Erfordert einen Neustart des Programms."));
    if (isVisible() && origin == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked())
        showWarning(tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
    // 3. The name row matters only for files saved beside the original.
    const bool named = m_pUseOriginalPathCheckBox->isChecked();
    for (QWidget *part : {static_cast<QWidget *>(m_pFilePrefixLabel), static_cast<QWidget *>(m_pFilePrefixLineEdit),
                          static_cast<QWidget *>(m_pFileSuffixLabel), static_cast<QWidget *>(m_pFileSuffixLineEdit),
                          static_cast<QWidget *>(m_pFileNameExampleLabel)})
        part->setVisible(named);
    // 4. Setting a cleaned text runs this slot once more, which then finds
    // nothing to replace.
    for (GUI::CLineEdit *edit : {m_pFilePrefixLineEdit, m_pFileSuffixLineEdit})
    {
        const QString clean = CleanNamePart(edit->text());
        if (clean != edit->text())
            edit->setText(clean);
    }
    // 5.
    const QString prefix = m_pFilePrefixLineEdit->text();
    const QString suffix = m_pFileSuffixLineEdit->text();
    const int format = m_pExportFormatComboBox->currentIndex();
    QString example = QStringLiteral("-> <b>");
    if (!prefix.isEmpty())
        example += prefix + QStringLiteral("_");
    example += tr("Dateiname");
    if (!suffix.isEmpty())
        example += QStringLiteral("_") + suffix;
    if (format >= 0 && format < int(std::size(kExportEndings)))
        example += QString::fromLatin1(kExportEndings[format]);
    example += QStringLiteral("</b>");
    m_pFileNameExampleLabel->setText(example);
    // 6.
    for (int i = 0; i < kExternalEditorCount; ++i)
        m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[i]);
    // 7. Exporting to this program itself would start it again and again.
    QString self = QCoreApplication::applicationFilePath();
    self.replace(QLatin1Char('\\'), QLatin1Char('/'));
    bool emptied = false;
    for (GUI::CLineEdit *edit : m_pExternalEditorPathLineEdit)
    {
        QString path = edit->text();
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!self.isEmpty() && path.contains(self, Qt::CaseInsensitive))
        {
            // Quietly: this run warns once for all slots.
            const QSignalBlocker quiet(edit);
            edit->setText(QString());
            emptied = true;
        }
    }
    if (emptied)
        showWarning(tr("Unzulässiger Export exe Pfad gefunden"));
    // 8.
    m_pApplyButton->setEnabled(true);
    refreshTable();
}

void HDROptionsWindow::ShowPicture(QLabel *label, const uint32_t *pixels, int width, int height)
{
    const QImage image(reinterpret_cast<const uchar *>(pixels), width, height, width * 4, QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&image);
    label->setPixmap(pixmap.Pixmap());
}

void HDROptionsWindow::qualityChanged()
{
    // The kernel's shape grows with the quality, from 40 % to 95 % of the
    // label, centred on its grey.
    const int w0 = m_pQualityLabel->width();
    const int h0 = m_pQualityLabel->height();
    const float scale = m_pQualitySlider->relativeValue() * 0.55f + 0.4f;
    const int width = std::min(std::max(int(float(w0) * scale), 5), w0);
    const int height = std::min(std::max(int(float(h0) * scale), 5), h0);
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    MP_DrawQualityCurve(pixels.data(), width, height, width, (1.0f - m_pSuperquadricSlider->relativeValue()) * 7.0f);
    ShowPicture(m_pQualityLabel, pixels.data(), width, height);
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    const int width = m_pOptimizeLabel->width();
    const int height = m_pOptimizeLabel->height();
    const float power = (1.0f - m_pOptimizeSlider->relativeValue()) * 3.75f + 0.25f;
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    MP_DrawOptimizeCurve(pixels.data(), width, height, width, power);
    ShowPicture(m_pOptimizeLabel, pixels.data(), width, height);
    anythingChanged();
}

void HDROptionsWindow::luminanceUpdated()
{
    const int width = m_pLuminanceColorLabel->width();
    const int height = m_pLuminanceColorLabel->height();
    // The wheel itself never changes: drawn once.
    if (!m_pColorWheelImage)
    {
        m_pColorWheelImage = new uint32_t[size_t(width) * size_t(height)];
        MP_DrawColorWheel(m_pColorWheelImage, width, height, width);
        ShowPicture(m_pLuminanceColorLabel, m_pColorWheelImage, width, height);
    }
    std::vector<uint32_t> grey(size_t(width) * size_t(height));
    MP_DrawColorWheelLuminance(grey.data(), width, height, width, m_pLuminanceRSlider->relativeValue(),
                               m_pLuminanceGSlider->relativeValue(), m_pLuminanceBSlider->relativeValue());
    ShowPicture(m_pLuminanceGrayLabel, grey.data(), width, height);
    anythingChanged();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    // 1. Weights set by hand.
    m_pLuminancePresetsComboBox->setCurrentIndex(0);
    // 2.
    HDRSlider *moved = qobject_cast<HDRSlider *>(sender());
    HDRSlider *const sliders[] = {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider};
    if (IndexOf(sliders, moved) < 0)
        return;
    HDRSlider *others[2] = {};
    int n = 0;
    for (HDRSlider *slider : sliders)
    {
        if (slider != moved)
            others[n++] = slider;
    }
    const float a = moved->relativeValue();
    const float c = others[0]->relativeValue() + others[1]->relativeValue();
    // 3., 4. The others keep their proportion in what the moved one leaves.
    for (HDRSlider *other : others)
    {
        const float share = c <= 0.01f ? 0.5f : other->relativeValue() / c;
        other->setRelativeValue(share * (1.0f - a));
    }
    // 5. The sum stays 1 after the others snapped to their steps.
    moved->setRelativeValue(1.0f - others[0]->relativeValue() - others[1]->relativeValue());
    // 6.
    luminanceUpdated();
}

void HDROptionsWindow::updateLuminanceAutoState()
{
    const bool automatic = m_pLuminanceAutoCheckBox->isChecked();
    if (automatic)
    {
        // The stand-in must not take the place of the user's conversion.
        if (!m_KeptLuminance)
            m_KeptLuminance = shownLuminance();
        m_pLuminancePresetsComboBox->setCurrentIndex(1);
        luminancePresetSelected();
    }
    else if (m_KeptLuminance)
    {
        const SLuminanceConversion kept = *m_KeptLuminance;
        m_KeptLuminance.reset();
        showLuminance(kept);
    }
    m_pLuminanceAutoPerPixelCheckBox->setEnabled(automatic);
    m_pLuminancePresetsComboBox->setEnabled(!automatic);
    for (HDRSlider *slider : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
        slider->setEnabledSilently(!automatic);
    m_pLuminanceColorLabel->setEnabled(!automatic);
    m_pLuminanceGrayLabel->setEnabled(!automatic);
}

HDROptionsWindow::SLuminanceConversion HDROptionsWindow::shownLuminance() const
{
    SLuminanceConversion conversion;
    conversion.iPreset = m_pLuminancePresetsComboBox->currentIndex();
    conversion.fWeights[0] = m_pLuminanceRSlider->relativeValue();
    conversion.fWeights[1] = m_pLuminanceGSlider->relativeValue();
    conversion.fWeights[2] = m_pLuminanceBSlider->relativeValue();
    return conversion;
}

void HDROptionsWindow::showLuminance(const SLuminanceConversion &conversion)
{
    // The preset first: choosing it moves the sliders to its weights, which
    // the user's own weights then replace.
    m_pLuminancePresetsComboBox->setCurrentIndex(conversion.iPreset);
    m_pLuminanceRSlider->setRelativeValue(conversion.fWeights[0]);
    m_pLuminanceGSlider->setRelativeValue(conversion.fWeights[1]);
    m_pLuminanceBSlider->setRelativeValue(conversion.fWeights[2]);
    luminanceUpdated();
}

void HDROptionsWindow::setLuminanceWeights(float red, float green, float blue)
{
    m_pLuminanceRSlider->setRelativeValue(red);
    m_pLuminanceGSlider->setRelativeValue(green);
    m_pLuminanceBSlider->setRelativeValue(blue);
    MP_UI_SetLuminanceWeights(m_pLuminanceRSlider->relativeValue(), m_pLuminanceGSlider->relativeValue(),
                              m_pLuminanceBSlider->relativeValue());
    // Readers on other threads see what the sliders hold.
    refreshTable();
}

void HDROptionsWindow::setCalculationFlags(bool automatic, bool perPixel)
{
    // The engine hears of the per-pixel choice from the caller.
    m_pLuminanceAutoCheckBox->setChecked(automatic);
    m_pLuminanceAutoPerPixelCheckBox->setChecked(perPixel);
    updateLuminanceAutoState();
    refreshTable();
}

bool HDROptionsWindow::luminanceAuto() const { return m_pLuminanceAutoCheckBox->isChecked(); }

bool HDROptionsWindow::luminancePerPixel() const { return m_pLuminanceAutoPerPixelCheckBox->isChecked(); }

void HDROptionsWindow::luminanceAutoCheckBoxClicked()
{
    if (!m_pLuminanceAutoCheckBox->isChecked())
    {
        m_pLuminanceAutoPerPixelCheckBox->setChecked(false);
        MP_UI_SetLuminancePerPixel(0);
    }
    updateLuminanceAutoState();
    anythingChanged();
}

void HDROptionsWindow::luminanceAutoPerPixelCheckBoxClicked()
{
    MP_UI_SetLuminancePerPixel(m_pLuminanceAutoPerPixelCheckBox->isChecked() ? 0x2221 : 0);
    anythingChanged();
}
