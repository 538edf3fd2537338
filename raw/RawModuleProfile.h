// A RAW profile: a named set of adjustment values in a ".prf" file of its
// own, either a camera profile (one per camera text, made by the program) or
// a user profile. The record, its descriptor, the folders below the home
// folder and the integrity value that binds a file's header to its name.
#pragma once

#include "model/RawModuleData.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

class CRawModuleProfile
{
public:
    enum EType
    {
        eTYPE_CAMERA = 0,
        eTYPE_USER = 1
    };

    // Names one profile: its key (file base name, blanks as underscores) and
    // its type.
    struct SDesc
    {
        QString strKey;
        int iType = 0;
        bool operator==(const SDesc &other) const { return iType == other.iType && strKey == other.strKey; }
    };

    // No file; the values in their reset state.
    CRawModuleProfile();

    // File base name without folder and ".prf"; empty: no profile.
    QString strFile;
    SRawModuleData sData;

    QString FileName() const { return strFile + QStringLiteral(".prf"); }
    QString GetKey() const { return KeyFromName(strFile); }
    QString GetName() const { return sData.strName; }
    // The user folder for type 1, the camera folder for every other type.
    QString Folder() const;
    SDesc GetDesc() const { return SDesc{GetKey(), sData.iType}; }
    // Writes the header and the active values into Folder/FileName (the
    // folder made when missing), replacing the file only when the whole
    // write succeeded. False, and nothing changed, for an empty or
    // non-plain file name or a failed write.
    bool Write() const;

    // Reads the profile file `fileName` in `folder` (a user profile for type
    // 1, a camera profile otherwise): the header and the values, those the
    // file lacks from `fallback`. False, with the profile unchanged, for a
    // path that is no regular file or a file that is not a valid profile of
    // that name and type (the reason logged).
    bool Read(const QString &folder, const QString &fileName, int expectedType, const SRawModuleData &fallback);

    // The name without its extension: the last dot (after the first
    // character) and up to three characters after it removed.
    static QString StripExtension(const QString &fileName);
    // MD5 over the UTF-8 file name (base name plus ".prf") and a fixed text
    // of ours, as 32 lower-case hex digits. It notices a renamed or copied
    // file; it keeps no secret.
    static QString CalcHash(const QString &fileName);
    static QString ProjectDataFolder();
    static QString CameraProfilesFolder();
    static QString UserProfilesFolder();
    // "UserProfile<n>.prf".
    static QString UserFileName(int n);
    // Blanks become underscores.
    static QString KeyFromName(const QString &text);

    // The home folder below which the profile folders lie; the user's home
    // unless set (tests set their own).
    static QString HomeFolder();
    static void SetHomeFolder(const QString &folder);
};

Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)

// A descriptor in a variant of its registered type, and back; a variant
// that holds none gives the default descriptor (empty key, type 0).
QVariant ProfileDescToVariant(const CRawModuleProfile::SDesc &desc);
CRawModuleProfile::SDesc ProfileDescFromVariant(const QVariant &variant);
bool HoldsProfileDesc(const QVariant &variant);

// The cleaned camera text of the current series, which names its camera
// profile; empty without a series or when the text is no plain file name.
QString CurrentCameraText();
