// The profile store of the profile bar: the list read from the user and
// camera folders, and the camera profile of the current image made once.
#include "raw/RawModuleProfileControls.h"

#include "raw/RawModule.h"

#include <QDir>

void CRawModuleProfileControls::LoadProfiles()
{
    m_sCurrentProfile = CRawModuleProfile();
    m_aProfiles.clear();
    LoadFolder(CRawModuleProfile::UserProfilesFolder(), CRawModuleProfile::eTYPE_USER);
    LoadFolder(CRawModuleProfile::CameraProfilesFolder(), CRawModuleProfile::eTYPE_CAMERA);
    AddCameraProfile();
    FillCombo();
    setVisible(true);
}

void CRawModuleProfileControls::LoadFolder(const QString &folder, int expectedType)
{
    // Directory order; a missing folder lists nothing.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.prf")},
                                                     QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
    for (const QString &fileName : files) {
        CRawModuleProfile profile;
        if (profile.Read(folder, fileName, expectedType, m_pRawModule->m_DefaultData))
            m_aProfiles.push_back(profile);
    }
}

void CRawModuleProfileControls::AddCameraProfile()
{
    const QString camera = CurrentCameraText();
    if (camera.isEmpty())
        return;
    if (FindProfile(CRawModuleProfile::SDesc{CRawModuleProfile::KeyFromName(camera), CRawModuleProfile::eTYPE_CAMERA}) >= 0)
        return;
    // A new camera profile holds the defaults; the version stays theirs.
    CRawModuleProfile profile;
    profile.strFile = camera;
    profile.sData = m_pRawModule->m_DefaultData;
    profile.sData.strName = camera;
    profile.sData.strHash = CRawModuleProfile::CalcHash(profile.FileName());
    profile.sData.iType = CRawModuleProfile::eTYPE_CAMERA;
    if (!profile.Write()) {
        ReportWriteFailure(profile);
        return;
    }
    m_aProfiles.push_back(profile);
}

int CRawModuleProfileControls::FindProfile(const CRawModuleProfile::SDesc &desc) const
{
    for (size_t i = 0; i < m_aProfiles.size(); ++i)
        if (m_aProfiles[i].GetDesc() == desc)
            return int(i);
    return -1;
}
