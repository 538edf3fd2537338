// The profile bar of the RAW dialog: the list of camera and user profiles
// in a combo box (user profiles first), the buttons that add, reset, save
// and pick the camera's profile, and the context menu that selects, renames
// or deletes one. It keeps the profile list and the current profile and
// talks to the dialog through two signals.
#pragma once

#include "gui/toolkit/SectionFrames.h"
#include "raw/RawModuleProfile.h"

#include <QPair>
#include <QPoint>

#include <vector>

class CRawModule;
class QLabel;
class QVBoxLayout;

namespace GUI
{
class CComboBox;
class CPushButton;
} // namespace GUI

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CRawModuleProfileControls(CRawModule *rawModule);
    ~CRawModuleProfileControls() override;

    // The profile store: every valid file of the user folder, then of the
    // camera folder; the current image's camera profile written once when it
    // has none. Leaves no profile current and the combo box unselected.
    void LoadProfiles();
    // Index of the first listed profile with this descriptor, -1 when none.
    int FindProfile(const CRawModuleProfile::SDesc &desc) const;

    // Rebuilds the combo box, the next free user file name, the camera
    // profile's index and the label. Sends no selection.
    void FillCombo();
    void AddComboItem(const QPair<QString, QString> &nameAndKey, int type);
    // First item holding an equal descriptor; separators are passed over.
    int FindComboIndex(const CRawModuleProfile::SDesc &desc) const;
    void UpdateButtons();
    // At closing: offers to save a current profile whose values changed.
    void AskSaveProfile();
    // The current values into the current profile and its file; false (the
    // profile and the list as they were) when the file was not written.
    bool SaveCurrentProfile();
    void RenameProfile(int comboIndex);
    void DeleteProfile(int comboIndex);
    void AddUserProfile(bool fromCurrentValues);

    CRawModule *m_pRawModule = nullptr;
    int m_iAutoProfileIndex = -1;
    QString m_strNextUserFile;
    QVBoxLayout *m_pLayout = nullptr;
    QLabel *m_pProfileLabel = nullptr;
    GUI::CPushButton *m_pAutoProfileButton = nullptr;
    GUI::CPushButton *m_pResetToDefaultsButton = nullptr;
    GUI::CPushButton *m_pResetToProfileButton = nullptr;
    GUI::CPushButton *m_pSaveProfileButton = nullptr;
    GUI::CPushButton *m_pAddUserProfileButton = nullptr;
    GUI::CPushButton *m_pAddUserProfileExtButton = nullptr;
    GUI::CComboBox *m_pProfileCombo = nullptr;
    CRawModuleProfile m_sCurrentProfile;
    std::vector<CRawModuleProfile> m_aProfiles;

signals:
    void SigUpdate(quint32 flags);
    // The dialog takes the current profile's values: open the changed
    // groups at the reload, and redevelop the images too.
    void SigProfileDataSet(bool openModifiedGroups, bool updateImages);

public slots:
    void OnSetAutoProfile();

private slots:
    void OnProfileSelected(int comboIndex);
    void OnResetToProfile();
    void OnSaveProfile();
    void OnProfileContextMenu(int comboIndex, const QPoint &globalPosition);
    void OnAddUserProfile();
    void OnAddUserProfileExt();

private:
    GUI::CPushButton *AddButton(const char *icon, const QString &toolTip, int size);
    void LoadFolder(const QString &folder, int expectedType);
    void AddCameraProfile();
    bool IsValidComboIndex(int index) const;
    // Logs and tells the user that a profile file could not be written.
    void ReportWriteFailure(const CRawModuleProfile &profile);
};
