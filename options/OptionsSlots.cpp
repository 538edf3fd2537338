// What the window does when the user changes a control: the editor slot
// choice, the values the engine takes at once (compression, undo saving,
// iterations), the preview mode, the sample rate, the luminance presets, and
// anythingChanged, which every change ends in: warnings, the export name row
// and its example, and the guard against exporting to this program itself.
#include "options/HDROptionsWindow.h"

#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/SpinBoxes.h"
#include "options/OptionsLayout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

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
