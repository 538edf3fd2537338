// The batch window's slots that relay its settings to the rest of the
// program: the HDR and post-processing preset boxes, the reset to defaults,
// the preparation button and the RAW window's closing, the panorama and
// optimizer check boxes.
#include "docks/batch/HDRBatchExposureWidget.h"
#include "docks/batch/HDRBatchWindow.h"

#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/BatchDocks.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>

#include <atomic>

namespace
{
// The exact entry (letter case counts) of `box` with `text`, or -1.
int ExactEntry(const QComboBox *box, const QString &text)
{
    return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

int TileOf(const QComboBox *box) { return box->currentIndex() < 0 ? -1 : box->currentData().toInt(); }
} // namespace

void HDRBatchWindow::operatorSelected(int /*index*/)
{
    QMutexLocker lock(&m_Mutex);
    // The dock applies the preset to its operator and sliders; its own
    // signals are held, so the main window does not merge its image anew.
    if (m_pOperatorDock && m_pOperatorDock->m_pHDRPresetComboBox)
    {
        const int entry = ExactEntry(m_pOperatorDock->m_pHDRPresetComboBox, m_pHDRPresetComboBox->currentText());
        if (entry >= 0)
        {
            const QSignalBlocker silent(m_pOperatorDock);
            m_pOperatorDock->m_pHDRPresetComboBox->setCurrentIndex(entry);
        }
    }
    CalculatePreviews(-1, -1, true);
}

void HDRBatchWindow::presetSelected(int /*index*/)
{
    QMutexLocker lock(&m_Mutex);
    g_iBatchPresetTile.store(TileOf(m_pPresetComboBox));
    // Only the development changed: no new merge.
    CalculatePreviews(-1, -1, false);
}

void HDRBatchWindow::defaultClicked()
{
    // 1. Empties the list too.
    m_pSourcePathLineEdit->setText(QString());
    // 2. Set, not clicked: no rescan.
    m_pRecursiveCheckBox->setChecked(IOptions::Get().Bool(QStringLiteral("automatics/m_pBatchRecsursiveCheckBox")));
    // 3.
    m_pMatchModeComboBox->setCurrentIndex(1);
    // 4.
    m_pTargetPathLineEdit->setText(QString());
    // 5.
    m_pFormatComboBox->setCurrentIndex(LoadSaveFormat());
    // 6.
    if (m_pOperatorDock && m_pOperatorDock->m_pHDRPresetComboBox)
    {
        GUI::CComboBox *dockPresets = m_pOperatorDock->m_pHDRPresetComboBox;
        const int entry = ExactEntry(m_pHDRPresetComboBox, dockPresets->currentText());
        if (entry >= 0)
            m_pHDRPresetComboBox->setCurrentIndex(entry);
        const int dockEntry = ExactEntry(dockPresets, m_pHDRPresetComboBox->currentText());
        if (dockEntry >= 0)
        {
            const QSignalBlocker silent(m_pOperatorDock);
            dockPresets->setCurrentIndex(dockEntry);
        }
    }
    // 7. The list holds only the tiles that loaded, in the dock's order.
    int selected = 0;
    IBatchDocks &docks = MainWindowServices::Get().batchDocks();
    for (int entry = 0; entry < m_pPresetComboBox->count(); ++entry)
        if (docks.presetTileAt(m_pPresetComboBox->itemData(entry).toInt()).selected)
        {
            selected = entry;
            break;
        }
    if (m_pPresetComboBox->count() > 0 && m_pPresetComboBox->currentIndex() != selected)
        m_pPresetComboBox->setCurrentIndex(selected);
    else
        g_iBatchPresetTile.store(TileOf(m_pPresetComboBox));
    // 8. The engine's mode stays; the leave actions put it back.
    m_pPanoramaCheckBox->setChecked(false);
    // 9. and 10.
    m_pStatusLabel->setText(FolderPrompt());
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    // 11.
    HideBatchHoverLabel();
    // 12.
    UpdateOutputControls();
    // 13.
    m_bStartRequested = false;
}

void HDRBatchWindow::prepare()
{
    // The RAW window sets the information dock's text itself while it is
    // open; the text this window put back at its end is kept apart.
    m_strPrepareInfoText = m_strSavedInfoText;
    IRAWDevelopmentWindow &window = MainWindowServices::Get().rawDevelopmentWindow();
    if (m_pClosedRAWWindow != &window)
    {
        m_pClosedRAWWindow = &window;
        window.connectClosed(this, [this] { rawDevelopmentClosed(); });
    }
    window.show();
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    if (!isVisible())
        return;
    MainWindowServices &services = MainWindowServices::Get();
    // 1. This window's help pane stands in for the dock again.
    m_strSavedInfoText = m_strPrepareInfoText;
    services.hideInfoDock();
    // 2. The user may have switched the information action meanwhile.
    const bool infoChecked = services.isInfoActionChecked();
    if (m_pInfoButton && m_pInfoButton->isChecked() != infoChecked)
    {
        m_pInfoButton->setChecked(infoChecked);
        m_pHelpPane->setVisible(infoChecked);
        CenterOnMainWindow(this, false);
    }
}

void HDRBatchWindow::panoramaModeClicked() { MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0); }

void HDRBatchWindow::optimizerModeClicked()
{
    IBatchDocks &docks = MainWindowServices::Get().batchDocks();
    if (m_pOptimizerCheckBox->isChecked())
        docks.activateAllOptimizers();
    else
        docks.deactivateAllOptimizers();
}
