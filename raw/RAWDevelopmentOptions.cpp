// The window's small consistency slots, its show handling and its
// confirmation. The panorama box is the one option that the engine holds
// itself: each showing takes the box from the engine's flag, and only a
// confirmation hands it back.
#include "raw/HDRRAWDevelopmentWindow.h"

#include "engine/runtime/core/MP_MergeSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"

#include <QCheckBox>
#include <QGroupBox>

void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    // One choice or none: the click has set the sender already, a click on
    // the checked button unchecks it.
    for (GUI::CPushButton *button : imageTypeButtons())
        if (button != sender())
            button->setChecked(false);
}

void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    // Exactly one quality: a click on the checked button keeps it checked.
    for (QPushButton *button : denoiseQualityButtons())
        button->setChecked(button == sender());
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    // The genetic search only refines one of the corrections.
    bool any = false;
    for (QCheckBox *box : alignmentCorrectionBoxes())
        any = any || box->isChecked();
    m_pAlignmentAlignGeneticCheckBox->setEnabled(any);
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    RunGuarded("HDRRAWDevelopmentWindow::confirmClicked", [this] {
        // 1.
        MP_UI_SetDeGhostPanorama(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
        // 2.
        m_bConfirmed = true;
        // 3.
        SyncOperatorDock();
    });
    // 4. Ends the dialog through done(): settings file, dock, closed().
    close();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent *event)
{
    RunGuarded("HDRRAWDevelopmentWindow::showEvent", [this] {
        MainWindowServices &services = MainWindowServices::Get();
        // 1. done() gives the information dock its text back.
        m_strStoredInfoText = services.infoText();
        m_bInfoTextStored = true;
        // 2.
        m_bConfirmed = false;
        // 3.
        services.setInfoText(tr("HDRRAWDevelopmentWindow vornel Topic") + tr("HDRRAWDevelopmentWindow vornel") +
                             tr("HDRRAWDevelopmentWindow AllowScaling") +
                             tr("HDRRAWDevelopmentWindow Exif-Orientation"));
        // 4. The engine's flag is the reference; an unconfirmed change of the
        //    box is forgotten here.
        m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetDeGhostPanorama() == 1);
    });
    // 5. The base takes the text of step 3 into the help panel.
    HDRInfoDialog::showEvent(event);
}
