/*
 * Stores profiles as settings files, reads them back and packs their descriptors into variants.
 * Write and Read both build the path from a folder and a file name, and both refuse before
 * touching the record or the disk when the name or path is unsuitable. Read compares the header
 * with a hash that CalcHash derives from the file name. The folder functions all start from
 * HomeFolder, so SetHomeFolder affects only the paths built after it.
 */
#include "raw/RawModuleProfile.h"

#include "gui/toolkit/FileHelpers.h"
#include "gui/toolkit/SettingsFiles.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSettings>

#include <cstdio>

namespace
{
// Appended to the file name before hashing, the same for writing and
// checking. Eight ASCII characters.
const char kHashSalt[] = "VqRawPf8";
// sizeof counts the closing zero, hence 9 for eight characters. CalcHash appends exactly 8, so a
// text of another length must change both numbers.
static_assert(sizeof(kHashSalt) == 9, "eight characters");

// One static string returned by reference, so the setter and HomeFolder share it. Empty means that
// the user's home applies.
QString &HomeFolderOverride()
{
    static QString folder;
    return folder;
}

int ProfileDescTypeId()
{
    // Registered under its own name on first use.
    static const int id = qRegisterMetaType<CRawModuleProfile::SDesc>("CRawModuleProfile::SDesc");
    return id;
}
} // namespace

CRawModuleProfile::CRawModuleProfile() { sData.Reset(); }

QString CRawModuleProfile::Folder() const
{
    return sData.iType == eTYPE_USER ? UserProfilesFolder() : CameraProfilesFolder();
}

bool CRawModuleProfile::Write() const
{
    if (strFile.isEmpty())
        return false;
    const QString folder = Folder();
    const QString path = folder + QLatin1Char('/') + FileName();
    // The camera text becomes a file name: only a plain name, which stays
    // in its folder, is written.
    if (!IsPlainFileName(FileName())) {
        std::printf("CRawModuleProfile::Write() -> Not a plain file name: %s\n", strFile.toUtf8().constData());
        return false;
    }
    if (!QDir().mkpath(folder)) {
        std::printf("CRawModuleProfile::Write() -> Cannot create folder: %s\n", folder.toUtf8().constData());
        return false;
    }
    const bool written = WriteSettingsFile(path, [this](QSettings &settings) { sData.Store(settings); });
    if (!written)
        std::printf("CRawModuleProfile::Write() -> Cannot write: %s\n", path.toUtf8().constData());
    return written;
}

bool CRawModuleProfile::Read(const QString &folder, const QString &fileName, int expectedType,
                             const SRawModuleData &fallback)
{
    const QString path = folder + QLatin1Char('/') + fileName;
    // QSettings would wait forever on a FIFO.
    if (!platform::IsRegularFile(path))
        return false;
    QSettings settings(path, platform::PlainIniFormat());
    // Restored into a local record first, so a file that fails the check leaves strFile and sData
    // as they were.
    SRawModuleData read;
    read.Restore(settings, fallback);
    // The expected hash comes from the requested name alone. It ties the file to its name and does
    // not cover the adjustment values.
    if (!read.IsValid(CalcHash(fileName), expectedType)) {
        std::printf("Profile isn't valid: %s\n", fileName.toUtf8().constData());
        return false;
    }
    strFile = StripExtension(fileName);
    sData = read;
    return true;
}

QString CRawModuleProfile::StripExtension(const QString &fileName)
{
    if (fileName.isEmpty())
        return QString();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // No dot gives -1 and a leading dot gives 0; both return the name whole. "UserProfile12.prf"
    // has its dot at 13 and becomes "UserProfile12". A longer extension keeps its tail: "a.jpeg"
    // becomes "ag".
    if (dot <= 0)
        return fileName;
    // The dot and at most three characters after it.
    return fileName.left(dot) + fileName.mid(dot + 4);
}

QString CRawModuleProfile::CalcHash(const QString &fileName)
{
    QByteArray bytes = fileName.toUtf8();
    bytes.append(kHashSalt, 8);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString CRawModuleProfile::ProjectDataFolder() { return HomeFolder() + QStringLiteral("/ProjectData"); }

QString CRawModuleProfile::CameraProfilesFolder() { return ProjectDataFolder() + QStringLiteral("/Camera Profiles"); }

QString CRawModuleProfile::UserProfilesFolder() { return ProjectDataFolder() + QStringLiteral("/User Camera Profiles"); }

QString CRawModuleProfile::UserFileName(int n) { return QStringLiteral("UserProfile%1.prf").arg(n); }

// Not reversible: "A B" and "A_B" give the same key, so a key cannot be turned back into a file
// name.
QString CRawModuleProfile::KeyFromName(const QString &text)
{
    QString key = text;
    return key.replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString CRawModuleProfile::HomeFolder()
{
    const QString &folder = HomeFolderOverride();
    return folder.isEmpty() ? QDir::homePath() : folder;
}

void CRawModuleProfile::SetHomeFolder(const QString &folder) { HomeFolderOverride() = folder; }

QVariant ProfileDescToVariant(const CRawModuleProfile::SDesc &desc)
{
    return QVariant(QMetaType(ProfileDescTypeId()), &desc);
}

bool HoldsProfileDesc(const QVariant &variant) { return variant.metaType().id() == ProfileDescTypeId(); }

CRawModuleProfile::SDesc ProfileDescFromVariant(const QVariant &variant)
{
    // Must come before the cast below, which reads the variant's raw storage as an SDesc without
    // checking the type.
    if (!HoldsProfileDesc(variant))
        return CRawModuleProfile::SDesc();
    return *static_cast<const CRawModuleProfile::SDesc *>(variant.constData());
}

QString CurrentCameraText()
{
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series)
        return QString();
    const QString text = series->GetCameraData(true);
    // The suffix is added before the check because the complete file name has to be plain, as in
    // Write. Empty text is ruled out separately, since the suffix hides it.
    return IsPlainFileName(text + QStringLiteral(".prf")) && !text.isEmpty() ? text : QString();
}
