// What the user does with profiles: reset to or save into the current one,
// the question at closing, and add, rename and delete. Every question goes
// through the dialog runner, every context menu through the menu runner.
#include "raw/RawModuleProfileControls.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/FileHelpers.h"
#include "gui/toolkit/MenuRunner.h"
#include "gui/toolkit/MessageBoxes.h"
#include "raw/RawModule.h"

#include <QIcon>
#include <QMenu>

#include <cstdio>

namespace
{
// Travels as an int in each action's data and selects the case once the menu has closed.
enum EMenuAction
{
    eMENU_SELECT = 0,
    eMENU_RENAME = 1,
    eMENU_DELETE = 2
};
} // namespace

// Emits the same signal as a fresh selection in the box; m_sCurrentProfile already holds the
// stored values and is not reloaded from disk.
void CRawModuleProfileControls::OnResetToProfile()
{
    if (GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                           tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // A failed save leaves the values as the user set them: taking the
    // profile's old values now would throw the changes away.
    if (SaveCurrentProfile())
        emit SigProfileDataSet(false, false);
}

// Builds the new record in a copy and writes it, and only then replaces the current profile and
// its list entry. A failed write therefore leaves both as they were. The box needs no refill,
// because the name and key stay the same. Returns false without a message when no profile is
// selected.
bool CRawModuleProfileControls::SaveCurrentProfile()
{
    if (m_sCurrentProfile.strFile.isEmpty())
        return false;
    CRawModuleProfile saved = m_sCurrentProfile;
    saved.sData = m_pRawModule->m_CurrentData;
    // The header stays the profile's own, so the file keeps matching its
    // name and folder whatever the dialog's record carries.
    saved.sData.strName = m_sCurrentProfile.sData.strName;
    saved.sData.strHash = m_sCurrentProfile.sData.strHash;
    // The type picks the folder in Write, so it has to be restored before that call; otherwise the
    // file could land in the other folder.
    saved.sData.iType = m_sCurrentProfile.sData.iType;
    saved.sData.iVersionMajor = m_sCurrentProfile.sData.iVersionMajor;
    saved.sData.iVersionMinor = m_sCurrentProfile.sData.iVersionMinor;
    if (!saved.Write()) {
        ReportWriteFailure(saved);
        return false;
    }
    m_sCurrentProfile = saved;
    // The list holds its own copy, which has to follow, or selecting this profile again would
    // bring back the old values.
    const int found = FindProfile(saved.GetDesc());
    if (found >= 0)
        m_aProfiles[size_t(found)] = saved;
    return true;
}

// Asks only when a profile is selected and its values differ from the dialog's. The result of the
// save is not passed on: a failed write has already been reported, and no signal follows.
void CRawModuleProfileControls::AskSaveProfile()
{
    if (m_sCurrentProfile.strFile.isEmpty() || m_pRawModule->m_CurrentData.HasSameValues(m_sCurrentProfile.sData))
        return;
    if (GUI::SecurityQuery(this, tr("Profil speichern"), tr("Soll das Profil gespeichert werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        SaveCurrentProfile();
}

void CRawModuleProfileControls::OnProfileContextMenu(int comboIndex, const QPoint &globalPosition)
{
    if (!IsValidComboIndex(comboIndex))
        return;
    // Selecting and deleting are offered only for entries other than the current one; renaming
    // works on every profile.
    const bool other = comboIndex != m_pProfileCombo->currentIndex();
    QMenu menu(this);
    const struct
    {
        EMenuAction eAction;
        QString strText;
        const char *pIcon;
        bool bEnabled;
    } entries[] = {
        {eMENU_SELECT, tr("Auswählen"), "RAWProfileActivate", other},
        {eMENU_RENAME, tr("Umbennen"), "RAWProfileRename", true},
        {eMENU_DELETE, tr("Löschen"), "RAWProfileDelete", other},
    };
    for (const auto &entry : entries) {
        QAction *action = menu.addAction(QIcon::fromTheme(QLatin1String(entry.pIcon), QIcon()), entry.strText);
        action->setData(int(entry.eAction));
        action->setEnabled(entry.bEnabled);
    }
    // The height is needed for the position below, so the menu takes its final size first. With
    // the pointer at y 500 and a height of 90 it opens at y 410.
    menu.adjustSize();
    // Just above the pointer.
    QAction *chosen = RunMenu(menu, QPoint(globalPosition.x(), globalPosition.y() - menu.height()));
    if (!chosen)
        return;
    // The list is closed before the action runs, since that may open a question or refill the box.
    m_pProfileCombo->hidePopup();
    switch (chosen->data().toInt()) {
    case eMENU_SELECT:
        // The index change runs OnProfileSelected, which loads the profile.
        m_pProfileCombo->setCurrentIndex(comboIndex);
        break;
    case eMENU_RENAME:
        RenameProfile(comboIndex);
        break;
    case eMENU_DELETE:
        DeleteProfile(comboIndex);
        break;
    default:
        break;
    }
}

void CRawModuleProfileControls::RenameProfile(int comboIndex)
{
    if (!IsValidComboIndex(comboIndex))
        return;
    // Box rows and list positions differ because the box is sorted and may contain a separator.
    // The descriptor stored in the row leads from one to the other.
    const int found = FindProfile(ProfileDescFromVariant(m_pProfileCombo->itemData(comboIndex)));
    if (found < 0)
        return;
    const QString name = GUI::CInputDialog::GetText(this, tr("Profil umbennen"), tr("Vergeben sie einen Namen:"),
                                                    m_aProfiles[size_t(found)].sData.strName, tr("OK"),
                                                    tr("Abbrechen"));
    if (name.isEmpty())
        return;
    // Remembered as a descriptor, not as an index: the refill sorts by name, so a renamed entry
    // can move and shift the others, and it also clears the selection.
    const int current = m_pProfileCombo->currentIndex();
    const bool hadCurrent = IsValidComboIndex(current);
    const CRawModuleProfile::SDesc currentDesc =
        hadCurrent ? ProfileDescFromVariant(m_pProfileCombo->itemData(current)) : CRawModuleProfile::SDesc();
    // Same file, same hash: only the name shown changes.
    CRawModuleProfile renamed = m_aProfiles[size_t(found)];
    renamed.sData.strName = name;
    if (!renamed.Write()) {
        ReportWriteFailure(renamed);
        return;
    }
    // Reached only after the file was written, so the list never shows a name that the disk lacks.
    m_aProfiles[size_t(found)] = renamed;
    FillCombo();
    if (hadCurrent) {
        // FillCombo leaves nothing selected, so setting the index counts as a change and runs
        // OnProfileSelected. That reloads the current profile from the list, with its new name if
        // it was the one renamed.
        const int index = FindComboIndex(currentDesc);
        if (index >= 0)
            m_pProfileCombo->setCurrentIndex(index);
    }
}

void CRawModuleProfileControls::DeleteProfile(int comboIndex)
{
    if (!IsValidComboIndex(comboIndex))
        return;
    if (!GUI::SecurityQuery(this, tr("Profil löschen"), tr("Soll das Profil wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    const int found = FindProfile(ProfileDescFromVariant(m_pProfileCombo->itemData(comboIndex)));
    if (found >= 0) {
        // A reference into the list, used for the path and the removal; the erase below ends its
        // validity, so nothing may read it afterwards.
        const CRawModuleProfile &profile = m_aProfiles[size_t(found)];
        // Only a listed file is removed; a failed removal keeps it listed.
        if (!profile.strFile.isEmpty() && IsPlainFileName(profile.FileName()) &&
            RemoveFile(profile.Folder() + QLatin1Char('/') + profile.FileName()))
            m_aProfiles.erase(m_aProfiles.begin() + found);
    }
    FillCombo();
    // FillCombo blocks the box's signals, so m_sCurrentProfile still names the earlier selection
    // and serves to find it again.
    if (!m_sCurrentProfile.strFile.isEmpty()) {
        const int index = FindComboIndex(m_sCurrentProfile.GetDesc());
        if (index >= 0)
            m_pProfileCombo->setCurrentIndex(index);
    }
}

// Creates a user profile from the dialog's current values or from the defaults, under the file
// name that FillCombo last found free.
void CRawModuleProfileControls::AddUserProfile(bool fromCurrentValues)
{
    // FillCombo leaves this empty when all 250 user file names are taken.
    if (m_strNextUserFile.isEmpty()) {
        GUI::Information(this, tr("Information"), tr("Es können keine weiteren User Profile hinzugefügt werden."),
                         tr("Ok"), true, true);
        return;
    }
    const QString name = GUI::CInputDialog::GetText(this, tr("User Profil hinzufügen"),
                                                    tr("Vergeben sie einen Namen:"), tr("Mein Profil"), tr("OK"),
                                                    tr("Abbrechen"));
    if (name.isEmpty())
        return;
    CRawModuleProfile profile;
    // Stored without the extension, because FileName adds it again: "UserProfile7.prf" is kept as
    // "UserProfile7".
    profile.strFile = CRawModuleProfile::StripExtension(m_strNextUserFile);
    profile.sData = fromCurrentValues ? m_pRawModule->m_CurrentData : m_pRawModule->m_DefaultData;
    // The header fields follow the copy of the values, which would overwrite them. The hash also
    // needs strFile, from which FileName is built.
    profile.sData.strName = name;
    profile.sData.strHash = CRawModuleProfile::CalcHash(profile.FileName());
    profile.sData.iType = CRawModuleProfile::eTYPE_USER;
    // Listed only once its file exists.
    if (!profile.Write()) {
        ReportWriteFailure(profile);
        return;
    }
    m_aProfiles.push_back(profile);
    // Also looks for the next free file name, now that this one is in the list.
    FillCombo();
    int index = FindComboIndex(profile.GetDesc());
    // If the new entry is not in the box, the earlier selection is restored instead.
    if (index < 0 && !m_sCurrentProfile.strFile.isEmpty())
        index = FindComboIndex(m_sCurrentProfile.GetDesc());
    if (index >= 0)
        m_pProfileCombo->setCurrentIndex(index);
    // Sent even when no entry could be selected.
    emit SigUpdate(4);
}

void CRawModuleProfileControls::OnAddUserProfile()
{
    std::printf("CRawModuleProfileControls::OnAddUserProfile()\n");
    AddUserProfile(false);
}

void CRawModuleProfileControls::OnAddUserProfileExt()
{
    std::printf("CRawModuleProfileControls::OnAddUserProfileExt()\n");
    AddUserProfile(true);
}

// Only logs and tells the user; the callers return before changing their own records.
void CRawModuleProfileControls::ReportWriteFailure(const CRawModuleProfile &profile)
{
    const QString path = profile.Folder() + QLatin1Char('/') + profile.FileName();
    std::printf("CRawModuleProfileControls -> Profile not written: %s\n", path.toUtf8().constData());
    GUI::Information(this, tr("Information"), tr("Das Profil konnte nicht gespeichert werden:\n%1").arg(path),
                     tr("Ok"), true, false);
}
