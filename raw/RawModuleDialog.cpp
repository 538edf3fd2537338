// The RAW dialog's run: opening it on the current series, closing it with or
// without the hand-over, the resets, the profiles' values and the zoom keys.
#include "raw/RawModule.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MessageBoxes.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"
#include "raw/RawModuleAeras.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleExposureSeries.h"
#include "raw/RawModuleHandOver.h"
#include "raw/RawModuleHistogramm.h"
#include "raw/RawModuleImage.h"
#include "raw/RawModuleProfileControls.h"
#include "raw/RawModuleSelector.h"

#include <QComboBox>
#include <QShortcut>

#include <cstdio>

namespace
{
// The series the dialog develops: the main window's, holding at least one
// image.
bool HasSeriesWithImage()
{
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series)
        return false;
    for (const CExposure *exposure : series->m_vExposures) {
        if (exposure)
            return true;
    }
    return false;
}

// The 106 values of `source` into `target`; names, hash, type and versions
// of `target` stay.
void CopyValueBlock(SRawModuleData &target, const SRawModuleData &source)
{
    static_cast<SRawModuleValueBlock &>(target) = static_cast<const SRawModuleValueBlock &>(source);
}
} // namespace

void CRawModule::Clear()
{
    // 1.
    std::printf("CRawModule::Clear()\n");
    // 2.
    CopyValueBlock(m_CurrentData, m_DefaultData);
    // 3.
    if (m_pOptionsAera) {
        m_pOptionsAera->setExpanded(true);
        m_pOptionsAera->m_bPreviewMode = true;
    }
    if (m_pHistogrammAera)
        m_pHistogrammAera->setExpanded(false);
    if (m_pInformationAera)
        m_pInformationAera->setExpanded(false);
    if (m_pProtectAera) {
        m_pProtectAera->setExpanded(false);
        m_pProtectAera->SetDefaults();
    }
}

bool CRawModule::Show()
{
    // 1.
    if (!HasSeriesWithImage())
        return false;
    // 2. to 9.
    if (m_pOptionsAera)
        m_pOptionsAera->m_bPreviewMode = true;
    if (m_pControls)
        m_pControls->SetUpControls();
    if (m_pSelector)
        m_pSelector->SelectAll();
    if (m_pImage)
        m_pImage->ResetView();
    if (m_pExposureSeries)
        m_pExposureSeries->Fill();
    if (m_pHistogramm)
        m_pHistogramm->DrawEmpty();
    if (m_pInformationAera)
        m_pInformationAera->setVisible(true);
    if (m_pProfileControls)
        m_pProfileControls->LoadProfiles();
    // 10. Only an accepted run hands the values over; the development gets
    // a copy, so later edits in the dialog cannot reach it.
    bool handedOver = false;
    if (GUI::CDialog::Show() == GUI::CDialog::eACCEPTED) {
        SRawModuleData values;
        CopyValueBlock(values, m_CurrentData);
        RunRawDevelopment(values);
        handedOver = true;
    }
    // 11.
    if (m_pImage)
        m_pImage->ReleaseImages();
    if (m_pExposureSeries)
        m_pExposureSeries->Clear();
    return handedOver;
}

void CRawModule::showEvent(QShowEvent *event)
{
    // The camera's own profile replaces the values of the last showing
    // whenever the image has one.
    if (m_pProfileControls) {
        QComboBox *combo = m_pProfileControls->m_pProfileCombo;
        const int index = m_pProfileControls->m_iAutoProfileIndex;
        if (combo && index >= 0 && index < combo->count())
            combo->setCurrentIndex(index);
    }
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CRawModule::accept()
{
    if (m_pProfileControls)
        m_pProfileControls->AskSaveProfile();
    QDialog::accept();
}

void CRawModule::reject()
{
    // While a preview develops the dialog must stay: the worker writes into
    // its buffers.
    if (m_bInputLocked)
        return;
    if (m_pProfileControls)
        m_pProfileControls->AskSaveProfile();
    QDialog::reject();
}

void CRawModule::OnClose() { reject(); }

void CRawModule::OnFinish() { accept(); }

void CRawModule::OnResetToDefaults()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    CopyValueBlock(m_CurrentData, m_DefaultData);
    if (m_pControls) {
        m_pControls->SetResetValues();
        m_pControls->m_bExpandChangedGroups = true;
    }
    // The protect area keeps its state; the update writes it back into the
    // protection fields the copy just overwrote.
    OnUpdate(RAW_UPDATE_ALL);
}

void CRawModule::OnProfileDataSet(bool openModifiedGroups, bool updateImages)
{
    if (m_pProfileControls)
        m_CurrentData = m_pProfileControls->m_sCurrentProfile.sData;
    if (m_pControls) {
        m_pControls->SetResetValues();
        m_pControls->m_bExpandChangedGroups = openModifiedGroups;
    }
    OnUpdate(updateImages ? RAW_UPDATE_ALL : RAW_UPDATE_CONTROLS);
}

void CRawModule::SetUpShortcuts(ShortcutMap *map)
{
    if (!map || !m_pImage)
        return;
    map->SetGroup(QStringLiteral("RawModule"));
    if (QShortcut *zoomIn = map->CreateShortcut(m_pImage, QStringLiteral("zoomIn")))
        connect(zoomIn, &QShortcut::activated, m_pImage, &CRawModuleImage::OnZoomIn);
    if (QShortcut *zoomOut = map->CreateShortcut(m_pImage, QStringLiteral("zoomOut")))
        connect(zoomOut, &QShortcut::activated, m_pImage, &CRawModuleImage::OnZoomOut);
}
