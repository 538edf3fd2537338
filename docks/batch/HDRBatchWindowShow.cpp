// The batch window's show, leave and close actions: while the window is
// shown the engine and the post-processing dock work in the batch
// configuration, which the show sets up and remembers and the leave puts
// back; done finishes every run.
#include "docks/batch/HDRBatchWindow.h"

#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/BatchDocks.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/Options.h"
#include "mainwindow/DialogSettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QSignalBlocker>

#include <cstdio>
#include <string>

namespace
{
constexpr const char *kAutoLoadKey = "automatics/m_pBatchAutoLoadCheckBox";

// The browser's automatic start: the remembered dialog folder, or the
// options' series folder when one is set. Empty without either.
QString AutoStartFolder()
{
    const QString series = IOptions::Get().seriesPath();
    if (!series.isEmpty())
        return series;
    return LoadLastDialogSetting(QString::fromLatin1(kLastDialogPathKey));
}
} // namespace

void HDRBatchWindow::showEvent(QShowEvent *event)
{
    // A fault here must not leave the engine half in the batch
    // configuration without a message; the window still opens.
    try
    {
        DoShowBatchWindowActions();
    }
    catch (const std::exception &error)
    {
        std::printf("HDRBatchWindow::showEvent: %s\n", error.what());
    }
    HDRInfoDialog::showEvent(event);
}

void HDRBatchWindow::reject()
{
    if (PutOffLeave(QDialog::Rejected))
        return;
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

void HDRBatchWindow::closeEvent(QCloseEvent *event)
{
    // During a run the window stays until the run has ended.
    if (PutOffLeave(QDialog::Rejected))
    {
        event->ignore();
        return;
    }
    DoLeaveBatchWindowActions();
    // A visible dialog's close handling calls reject, whose leave actions
    // then find the batch mode off and change nothing twice.
    HDRInfoDialog::closeEvent(event);
}

void HDRBatchWindow::done(int result)
{
    if (PutOffLeave(result))
        return;
    // Every way out has left already; a way that did not (accept) still
    // must not keep the engine in the batch configuration.
    DoLeaveBatchWindowActions();
    MainWindowServices::Get().setInfoText(m_strSavedInfoText);
    defaultClicked();
    MP_UI_SetAnimCount(0.0f);
    HDRInfoDialog::done(result);
}

void HDRBatchWindow::DoShowBatchWindowActions()
{
    MainWindowServices &services = MainWindowServices::Get();
    IBatchDocks &docks = services.batchDocks();
    // 1.
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("%s\nHDRBatchWindow::DoShowBatchWindowActions()\n", std::string(62, '-').c_str());
    // 2. and 3.
    MP_UI_SetBatchMode(1);
    services.EnsureSystemTexturesLoaded();
    // 4. to 6.
    m_iSavedStructureType = docks.structureDetectionType();
    docks.setStructureDetectionType(0);
    m_iSavedDebugLevel = MP_UI_GetDebugLevel();
    MP_UI_SetDebugLevel(0);
    m_iSavedTonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
    MP_UI_SetTonemappingMultipleMode(0);
    // 7. and 8.
    docks.saveOptimizerState();
    if (m_pOptimizerCheckBox->isChecked())
        docks.activateAllOptimizers();
    else
        docks.deactivateAllOptimizers();
    // 9. and 10.
    setStyleSheet(services.ReplaceStyleTokens(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
    if (g_pBatchHoverLabel)
        g_pBatchHoverLabel->setStyleSheet(services.ReplaceStyleTokens(
            QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));
    // 11.
    m_strSavedInfoText = services.infoText();
    services.setInfoText(browserMode() ? tr("HDRBatchWindowBrowser Infotext vornel")
                                       : tr("HDRBatchWindow Infotext vornel"));
    // 12. and 13.
    FillPresetList();
    defaultClicked();
    // 14. and 15. A dropped folder wins over the browser's automatic start,
    // and is used once.
    QString start;
    if (browserMode() && IOptions::Get().Bool(QString::fromLatin1(kAutoLoadKey)))
        start = AutoStartFolder();
    if (!m_strPendingSourceFolder.isEmpty())
    {
        start = m_strPendingSourceFolder;
        m_strPendingSourceFolder.clear();
    }
    // 16. The field's change starts the folder scan.
    if (!start.isEmpty())
        m_pSourcePathLineEdit->setText(start);
    // 17.
    m_SeriesToOpen.clear();
    m_OutputFiles.clear();
    // 18.
    m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
    m_pPanoramaCheckBox->setChecked(false);
    MP_UI_SetPanoramaMode(0);
    // 19. and 20.
    FillSaveFormats();
    UpdateOutputControls();
}

void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    // 1. The batch mode marks the batch configuration: the second leave of
    // a closing finds it off.
    if (MP_UI_GetBatchMode() == 0)
        return;
    IBatchDocks &docks = MainWindowServices::Get().batchDocks();
    // 2. to 7.
    MP_UI_SetDebugLevel(m_iSavedDebugLevel);
    MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    docks.setStructureDetectionType(m_iSavedStructureType);
    MP_UI_SetTonemappingMultipleMode(m_iSavedTonemappingMultipleMode);
    docks.restoreOptimizerState();
    MP_UI_SetBatchMode(0);
}

void HDRBatchWindow::FillPresetList()
{
    // Filled silently: the reset that follows picks the entry.
    const QSignalBlocker silent(m_pPresetComboBox);
    m_pPresetComboBox->clear();
    IBatchDocks &docks = MainWindowServices::Get().batchDocks();
    const int count = docks.presetTileCount();
    for (int i = 0; i < count; ++i)
    {
        const SPresetTile tile = docks.presetTileAt(i);
        if (!tile.incomplete)
            m_pPresetComboBox->addItem(tile.title, i);
    }
}
