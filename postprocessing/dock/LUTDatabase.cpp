// The LUT database: a folder of ".cube" files offered as styles in the LUT
// area's combo box, the buttons that add the current look as a style, delete
// a style and choose the folder, and the two browsers that render the image
// once per style or per layer method of the current look.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "app/browser/HDRAlgorithmBrowser.h"
#include "gui/style/StyleSheets.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/FileHelpers.h"
#include "gui/toolkit/MessageBoxes.h"
#include "postprocessing/dock/LUTDatabaseFiles.h"
#include "postprocessing/dock/VariantRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace
{
// The folder question's sheet (style tokens replaced by the main window).
// The folder question's texts belong to the exposure series' translations.
QString SeriesText(const char *text) { return QCoreApplication::translate("CExposureSeries", text); }

enum class EFolderChoice
{
    eCANCEL,
    eDEFAULT,
    eCHOOSE,
};

// Asks whether to go back to the default folder or choose another one.
EFolderChoice AskFolderChoice()
{
    IDockHost &host = IDockHost::Get();
    QMessageBox box(QMessageBox::Question, QString(),
                    SeriesText(QT_TRANSLATE_NOOP("CExposureSeries", "LUT Databank Ordner festlegen")),
                    QMessageBox::NoButton);
    box.setInformativeText(
        SeriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Möchten Sie den LUT Datenbank Ordner neu festlegen?")));
    QPushButton *standard =
        box.addButton(SeriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Standardordner")), QMessageBox::ActionRole);
    box.addButton(SeriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Ordner festlegen")), QMessageBox::ActionRole);
    QPushButton *cancel =
        box.addButton(SeriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen")), QMessageBox::RejectRole);
    host.SetGreenGradientButtonStyle(standard);
    host.SetRedGradientButtonStyle(cancel);
    box.setStyleSheet(host.ReplaceStyleTokens(QuestionBoxSheet(220)));
    RunDialog(box);
    const QAbstractButton *clicked = box.clickedButton();
    if (clicked == cancel)
        return EFolderChoice::eCANCEL;
    return clicked == standard ? EFolderChoice::eDEFAULT : EFolderChoice::eCHOOSE;
}
} // namespace

void HDRPostProcessingDockWidget::fillLutDatabaseComboBox()
{
    // 1. Not blocked: the combo's slot ignores the first two entries.
    m_pLUTDatabaseComboBox->clear();
    m_pLUTDatabaseComboBox->addItem(tr("LUT nichts ausgewählt"));
    m_pLUTDatabaseComboBox->insertSeparator(1);
    // 2. and 3.
    for (const QString &name : LutStyleNames(lutDatabasePath()))
        m_pLUTDatabaseComboBox->addItem(QIcon(), name);
}

void HDRPostProcessingDockWidget::lutBrowserButtonClicked()
{
    // 1.
    const int styles = m_pLUTDatabaseComboBox->count() - 2;
    if (styles <= 0)
    {
        GUI::Information(this, tr("kein LUT vorhanden"), tr("Es sind keine LUT Stile gespeichert."), tr("Ok"), true,
                         false);
        return;
    }
    // 2. Every variant replaces the look and its adjustments.
    if (!GUI::SecurityQuery(this, tr("LUT Browser"),
                            tr("LUT Browser trotz Verlust der aktuellen Einstellungen starten?"), tr("Ja"), tr("Nein"),
                            m_iLUTSize != 0, true))
        return;

    // 3. to 10. The combo keeps the current style until the run has noted it,
    // so closing without a choice brings that style back.
    VariantRun run(*this, *m_pLUTDatabaseComboBox);
    run.skipEntry = [](int entry) { return entry < 2 || entry >= 2 + CVariantBrowserModel::kSlotCount; };
    // Each style on a cleared look: a style that does not load shows no
    // look rather than the one before it.
    run.makeCurrent = [this](int entry) {
        clearLut();
        {
            const QSignalBlocker blocker(m_pLUTDatabaseComboBox);
            m_pLUTDatabaseComboBox->setCurrentIndex(entry);
        }
        if (entry >= 2)
        {
            const QString path = lutDatabaseFilePath(entry);
            if (!path.isEmpty())
                LoadLUTFromFile(path, m_afLUT, false);
        }
        updateLutArea();
    };
    if (run.Run())
        m_pLUTGroupBox->adjustSize();
}

void HDRPostProcessingDockWidget::lutLayerBrowserButtonClicked()
{
    // The look stays; only the layer method changes per variant.
    if (!m_pLUTLayerComboBox)
        return;
    VariantRun run(*this, *m_pLUTLayerComboBox);
    run.skipEntry = [this](int entry) { return m_pLUTLayerComboBox->itemText(entry).isEmpty(); };
    run.timingLabel = QStringLiteral("Create Images: ");
    run.Run();
}

void HDRPostProcessingDockWidget::lutAddDatabaseButtonClicked()
{
    // 1. Only the folder itself is made: a missing parent means a wrong setting.
    const QString folder = lutDatabasePath();
    if (!QDir(folder).exists())
        QDir().mkdir(folder);
    // 2. The style holds the look as adjusted now.
    calcAdjustedLut();
    // 3.
    const QString name = GUI::CInputDialog::GetText(this, tr("LUT Add Database Dialog"), tr("LUT Enter Name:"),
                                                    m_sLUTTitle, tr("OK"), tr("Abbrechen"));
    if (name.isNull())
        return;
    // The name becomes a file of the folder: a path or nothing is refused
    // before anything is written.
    if (!IsPlainFileName(name))
    {
        GUI::CriticalMessage(this, tr("LUT Add Database Dialog"),
                             tr("Der Name \"%1\" kann nicht als Dateiname verwendet werden.").arg(name.toHtmlEscaped()),
                             tr("Ok"), true);
        return;
    }
    // 4. A style of the same name is replaced.
    const QString path = folder + name + ".cube";
    if (!saveLutToCubeFile(path, m_afLUTCalc))
        GUI::CriticalMessage(this, tr("LUT Add Database Dialog"),
                             tr("Die Datei %1 konnte nicht gespeichert werden.").arg(path.toHtmlEscaped()), tr("Ok"),
                             true);
    fillLutDatabaseComboBox();
    selectLutDatabaseEntry(name);
    updateLutArea();
}

void HDRPostProcessingDockWidget::lutDelDatabaseButtonClicked()
{
    // 1. Entries 0 and 1 name no file.
    const int index = m_pLUTDatabaseComboBox->currentIndex();
    if (index < 2)
        return;
    // 2.
    if (!GUI::SecurityQuery(this, tr("LUT Preset löschen"),
                            tr("LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?"), tr("Ja"), tr("Nein"),
                            true, true))
        return;
    // 3. The look itself stays loaded.
    const QString path = lutDatabaseFilePath(index);
    if (!path.isEmpty())
        RemoveFile(path);
    fillLutDatabaseComboBox();
    updateLutArea();
}

void HDRPostProcessingDockWidget::lutSetDatabaseFolderButtonClicked()
{
    // 1. Away from the default folder the user may also go back to it.
    if (lutDatabasePath() != defaultLutDatabasePath())
    {
        switch (AskFolderChoice())
        {
        case EFolderChoice::eCANCEL:
            return;
        case EFolderChoice::eDEFAULT:
            // 3.
            setLutDatabasePath(defaultLutDatabasePath());
            fillLutDatabaseComboBox();
            updateLutArea();
            return;
        case EFolderChoice::eCHOOSE:
            break;
        }
    }
    // 2.
    const QString folder = GUI::GetExistingDirectory(this, tr("LUT Datenbank-Pfad auswählen"), lutDatabasePath());
    if (folder.isEmpty())
        return;
    setLutDatabasePath(folder);
    fillLutDatabaseComboBox();
    updateLutArea();
    // 4. Nothing is copied: the count is what the folder holds.
    GUI::Information(this, tr("Pfad gesetzt"),
                     tr("Der LUT Datenbankpfad wurde gesetzt. Es wurden %n LUT-Dateien (.cube) importiert.", nullptr,
                        std::max(0, m_pLUTDatabaseComboBox->count() - 2)),
                     tr("Ok"), true, true);
}
