#include "mainwindow/ProjectFiles.h"

#include "gui/toolkit/FileHelpers.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"
#include "platform/SaveStaging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <variant>

namespace
{
// One root key: its name, the member of SProjectRootValues it carries (the
// member's type is the key's type), whether the reader takes it and the
// value a missing key reads as.
using RootMember = std::variant<qint64 SProjectRootValues::*, bool SProjectRootValues::*, int SProjectRootValues::*,
                                QString SProjectRootValues::*, float SProjectRootValues::*>;
struct SRootKey
{
    const char *key;
    RootMember member;
    bool read;
    QVariant missing;
};

// In the order they are written.
const SRootKey kRootKeys[] = {
    {"Version", &SProjectRootValues::version, true, qint64(0)},
    {"VersionMajor", &SProjectRootValues::versionMajor, true, qint64(0)},
    {"VersionMinor", &SProjectRootValues::versionMinor, true, qint64(0)},
    {"VersionBuild", &SProjectRootValues::versionBuild, true, qint64(0)},
    {"PostProcessing", &SProjectRootValues::postProcessing, true, false},
    {"SaveMode", &SProjectRootValues::saveMode, true, 3},
    {"IsActualProjectUndo", &SProjectRootValues::isActualProjectUndo, false, false},
    {"VideoIsLoaded", &SProjectRootValues::videoIsLoaded, true, false},
    {"VideoFilePath", &SProjectRootValues::videoFilePath, true, QString()},
    {"VideoFrameNr", &SProjectRootValues::videoFrameNr, true, 0},
    {"VideoDuration", &SProjectRootValues::videoDuration, true, 1.0f},
};

// The value of `key` as the member's type.
void ReadInto(SProjectRootValues &values, const SRootKey &key, const QVariant &value)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(values.*member)>;
            if constexpr (std::is_same_v<T, qint64>)
                values.*member = value.toLongLong();
            else if constexpr (std::is_same_v<T, bool>)
                values.*member = value.toBool();
            else if constexpr (std::is_same_v<T, int>)
                values.*member = value.toInt();
            else if constexpr (std::is_same_v<T, float>)
                values.*member = value.toFloat();
            else
                values.*member = value.toString();
        },
        key.member);
}

QVariant ValueOf(const SProjectRootValues &values, const SRootKey &key)
{
    return std::visit([&](auto member) { return QVariant::fromValue(values.*member); }, key.member);
}

bool SystemMove(const QString &from, const QString &to)
{
    // POSIX rename replaces an existing file in one step and moves a folder
    // onto a free name; QFile::rename refuses to replace.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

CProjectWriteStaging::MoveFunction &MoveOverride()
{
    static CProjectWriteStaging::MoveFunction move;
    return move;
}

bool Move(const QString &from, const QString &to)
{
    return MoveOverride() ? MoveOverride()(from, to) : SystemMove(from, to);
}

// A free name beside `path` for a folder that is not there yet.
QString FreeSiblingName(const QString &path, const char *tag)
{
    for (int i = 0;; ++i)
    {
        const QString candidate = path + QStringLiteral(".%1%2").arg(QLatin1String(tag)).arg(i);
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

// "<data folder>.previousN": where Commit puts the previous data folder.
constexpr char kPreviousTag[] = "previous";

bool EntryExists(const QString &path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

// The key of the data folder at `folder`: empty without a key file. A key
// is one short line; anything longer is no key of ours.
QString ReadFolderGeneration(const QString &folder)
{
    QFile file;
    if (!platform::OpenRegularFile(file, folder + QLatin1Char('/') + QLatin1String(kDataGenerationFile)))
        return QString();
    return QString::fromUtf8(file.read(256)).trimmed();
}

// The previous data folders beside `dataFolder`, by their number.
QStringList PreviousFolders(const QString &dataFolder)
{
    const QFileInfo info(dataFolder);
    const QString prefix = info.fileName() + QLatin1Char('.') + QLatin1String(kPreviousTag);
    QStringList folders;
    const QStringList names =
        info.absoluteDir().entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &name : names)
    {
        bool number = false;
        name.mid(prefix.size()).toInt(&number);
        if (name.startsWith(prefix) && number)
            folders.append(info.absoluteDir().filePath(name));
    }
    return folders;
}

// A real folder: a link to one is not (QFileInfo looks at the link itself
// for isSymLink, so this is the lstat of the path).
bool IsRealFolder(const QString &path)
{
    const QFileInfo entry(path);
    return entry.isDir() && !entry.isSymLink();
}

// The "Generation" of a project file: empty for anything but a regular file
// (QSettings would wait forever on a FIFO) and for a file without the key.
QString ReadFileGeneration(const QString &path)
{
    if (!platform::IsRegularFile(path))
        return QString();
    return QSettings(path, platform::PlainIniFormat()).value(QLatin1String(kProjectGenerationKey)).toString().trimmed();
}

// Whether the file at `path` reads as a project this program opens: an INI
// file with the root keys of a version that is not too new. A staged file
// that does not is never put in a project's place.
bool OpensAsProject(const QString &path)
{
    if (!platform::IsRegularFile(path))
        return false;
    const QSettings settings(path, platform::PlainIniFormat());
    return settings.status() == QSettings::NoError && settings.contains(QLatin1String("Version")) &&
           CheckProjectVersion(ReadProjectRootKeys(settings)) == EProjectVersion::eCompatible;
}

// The file a save staged beside `projectPath` whose key is `key`: the one a
// save killed during its commit left, written and synced before its first
// rename. Only regular files count, never a link put there; with
// `mustOpen`, only one that reads as a project this program opens.
QString StagedFileWithKey(const QString &projectPath, const QString &key, bool mustOpen)
{
    if (key.isEmpty())
        return QString();
    const QFileInfo project(projectPath);
    // The template's name without its six placeholder letters.
    const QString prefix = QFileInfo(platform::SavingTemplate(projectPath)).fileName().chopped(6);
    const QStringList names = project.absoluteDir().entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names)
    {
        const QString path = project.absoluteDir().filePath(name);
        if (name.startsWith(prefix) && ReadFileGeneration(path) == key && (!mustOpen || OpensAsProject(path)))
            return path;
    }
    return QString();
}

// A first save killed between its renames left its data folder in place
// and its staged file beside it, but no project file: the staged file
// finishes the commit. True when it did.
bool MendKilledFirstSave(const QString &projectPath, const QString &dataFolder)
{
    if (EntryExists(projectPath) || !IsRealFolder(dataFolder))
        return false;
    const QString staged = StagedFileWithKey(projectPath, ReadFolderGeneration(dataFolder), true);
    return !staged.isEmpty() && Move(staged, projectPath);
}

// Step 3 of PrepareProjectPair: a commit killed between its renames is
// finished or undone, before any clean-up could remove what that needs.
// `fileKey` is the project file's key; answers eReady when there was
// nothing to mend (or nothing that could be).
EProjectPair MendKilledCommit(const QString &projectPath, const QString &dataFolder, const QString &fileKey)
{
    // Killed after the data folder stepped aside: it comes back when its
    // key is the file's.
    if (!EntryExists(dataFolder))
    {
        for (const QString &previous : PreviousFolders(dataFolder))
            if (ReadFolderGeneration(previous) == fileKey && Move(previous, dataFolder))
                return EProjectPair::eRestoredPrevious;
        return EProjectPair::eReady;
    }
    const QString folderKey = ReadFolderGeneration(dataFolder);
    if (!IsRealFolder(dataFolder) || folderKey == fileKey)
        return EProjectPair::eReady;
    // Killed after the new data folder took its place: the staged file of
    // the same save finishes the commit ...
    const QString staged = StagedFileWithKey(projectPath, folderKey, true);
    if (!staged.isEmpty() && Move(staged, projectPath))
        return EProjectPair::eCompletedSave;
    // ... or, when it is gone, the data folder of the file's own save comes
    // back, and the newer one steps aside under a previous name of its own
    // (removed with the other previous folders once the pair agrees).
    for (const QString &previous : PreviousFolders(dataFolder))
    {
        if (ReadFolderGeneration(previous) != fileKey)
            continue;
        const QString aside = FreeSiblingName(dataFolder, kPreviousTag);
        if (!Move(dataFolder, aside))
            break;
        if (Move(previous, dataFolder))
            return EProjectPair::eRestoredPrevious;
        Move(aside, dataFolder);
        break;
    }
    return EProjectPair::eReady;
}

constexpr QFileDevice::Permissions kFolderRights = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                   QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                   QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kFileRights =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
} // namespace

QString ProjectPathForChosen(const QString &chosen)
{
    const QString extension = QString::fromLatin1(kProjectExtension);
    return chosen.endsWith(extension, Qt::CaseSensitive) ? chosen : chosen + extension;
}

SProjectPathParts SplitProjectPath(const QString &projectPath)
{
    SProjectPathParts parts;
    const qsizetype slash = projectPath.lastIndexOf(QLatin1Char('/'));
    parts.folder = slash >= 0 ? projectPath.left(slash) : QString();
    parts.fileName = projectPath.mid(slash + 1);
    const qsizetype dot = parts.fileName.lastIndexOf(QLatin1Char('.'));
    parts.baseName = dot >= 0 ? parts.fileName.left(dot) : parts.fileName;
    return parts;
}

QString ProjectDataFolderName(const QString &projectPath)
{
    // Only a sibling project file itself: a name of ours that merely holds
    // the sibling's ending still gets a data folder of ours.
    const bool sibling = projectPath.endsWith(QLatin1String(kSiblingProjectExtension), Qt::CaseSensitive);
    return SplitProjectPath(projectPath).baseName +
           QLatin1String(sibling ? kSiblingDataExtension : kProjectDataExtension);
}

QString ProjectDataFolder(const QString &projectPath)
{
    // A bare file name lies in the working folder, and so does its folder.
    if (!projectPath.contains(QLatin1Char('/')))
        return ProjectDataFolderName(projectPath);
    return SplitProjectPath(projectPath).folder + QLatin1Char('/') + ProjectDataFolderName(projectPath);
}

SProjectRootValues WrittenRootValues(SProjectRootValues values)
{
    values.version = kProjectFormatVersion;
    values.versionMajor = kProjectVersionMajor;
    values.versionMinor = kProjectVersionMinor;
    values.versionBuild = kProjectVersionBuild;
    return values;
}

void WriteProjectRootKeys(QSettings &settings, const SProjectRootValues &values)
{
    for (const SRootKey &key : kRootKeys)
        settings.setValue(QLatin1String(key.key), ValueOf(values, key));
}

SProjectRootValues ReadProjectRootKeys(const QSettings &settings)
{
    SProjectRootValues values;
    for (const SRootKey &key : kRootKeys)
        if (key.read)
            ReadInto(values, key, settings.value(QLatin1String(key.key), key.missing));
    return values;
}

EProjectVersion CheckProjectVersion(const SProjectRootValues &values)
{
    if (values.version > kProjectFormatVersion)
        return EProjectVersion::eFormatTooNew;
    const auto combined = [](qint64 major, qint64 minor, qint64 build) {
        return (major * 100 + minor) * 100000 + build;
    };
    // Values far beyond any real version must not overflow 64 bits either.
    const auto clamp = [](qint64 v) { return std::clamp<qint64>(v, -1000000000, 1000000000); };
    if (combined(clamp(values.versionMajor), clamp(values.versionMinor), clamp(values.versionBuild)) >
        combined(kProjectVersionMajor, kProjectVersionMinor, kProjectVersionBuild))
        return EProjectVersion::eProgramTooNew;
    return EProjectVersion::eCompatible;
}

EProjectPair PrepareProjectPair(const QString &projectPath)
{
    const QString dataFolder = ProjectDataFolder(projectPath);
    // 1. A data folder that is a link is no folder of this project: a save
    // would carry the sub-folders of whatever it points to into the new
    // data folder. Nothing beside it is touched.
    if (QFileInfo(dataFolder).isSymLink())
        return EProjectPair::eIncomplete;
    // 2. A first save killed before its file took its place is finished.
    EProjectPair mended = MendKilledFirstSave(projectPath, dataFolder) ? EProjectPair::eCompletedSave
                                                                       : EProjectPair::eReady;
    // 3. QSettings would wait forever on a FIFO. A staged file that carries
    // the data folder's key is the only copy of that save's project file
    // (a first save's, which step 2 could not finish): it stays.
    if (!platform::IsRegularFile(projectPath))
    {
        if (StagedFileWithKey(projectPath, ReadFolderGeneration(dataFolder), false).isEmpty())
            platform::RemoveStaleSavingCopies(projectPath);
        platform::RemoveStaleSavingCopies(dataFolder);
        return EProjectPair::eIncomplete;
    }
    QString fileKey = ReadFileGeneration(projectPath);
    // 4. A commit a kill interrupted is finished or undone first: the
    // clean-up below would remove the staged file it may need.
    if (mended == EProjectPair::eReady)
    {
        mended = MendKilledCommit(projectPath, dataFolder, fileKey);
        if (mended == EProjectPair::eCompletedSave)
            fileKey = ReadFolderGeneration(dataFolder);
    }
    // 5. Staging copies are never part of a project: the commit renames
    // them into place, so one still there belongs to a killed save.
    platform::RemoveStaleSavingCopies(projectPath);
    platform::RemoveStaleSavingCopies(dataFolder);
    if (!IsRealFolder(dataFolder))
        return EProjectPair::eIncomplete;
    // 6. A missing key on one side and a key on the other is a mismatch as
    // well: a file of an earlier save beside a folder of a later one.
    if (ReadFolderGeneration(dataFolder) != fileKey)
        return EProjectPair::eMismatch;
    // The previous folders stay until the project has been read
    // (RemovePreviousDataFolders): a file that passed the checks may still
    // fail to load, and they are then what is left of the earlier saves.
    return mended;
}

void RemovePreviousDataFolders(const QString &projectPath)
{
    for (const QString &previous : PreviousFolders(ProjectDataFolder(projectPath)))
        RemoveFolderTree(previous);
}

// --- Staged write -----------------------------------------------------------

CProjectWriteStaging::CProjectWriteStaging(const QString &projectPath)
    : m_strProjectPath(projectPath), m_strDataFolder(ProjectDataFolder(projectPath)),
      m_strGeneration(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

CProjectWriteStaging::~CProjectWriteStaging()
{
    m_pSettings.reset();
    if (m_bCommitted)
        return;
    if (!m_strTempFile.isEmpty())
        QFile::remove(m_strTempFile);
    if (!m_strStagingFolder.isEmpty())
        RemoveFolderTree(m_strStagingFolder);
}

void CProjectWriteStaging::SetMoveFunction(MoveFunction move) { MoveOverride() = std::move(move); }

bool CProjectWriteStaging::OpenFile()
{
    // What killed saves left goes first: each is a full copy of a project.
    platform::RemoveStaleSavingCopies(m_strProjectPath);
    platform::RemoveStaleSavingCopies(m_strDataFolder);
    // The temporary lies in the project's folder, so the final move is a
    // rename within one file system.
    QTemporaryFile file(platform::SavingTemplate(m_strProjectPath));
    if (!file.open())
        return false;
    file.setAutoRemove(false);
    file.setPermissions(QFile::exists(m_strProjectPath) ? QFile::permissions(m_strProjectPath) : kFileRights);
    m_strTempFile = file.fileName();
    file.close();
    m_pSettings = std::make_unique<QSettings>(m_strTempFile, QSettings::IniFormat);
    m_pSettings->clear();
    return m_pSettings->isWritable();
}

QSettings &CProjectWriteStaging::Settings() { return *m_pSettings; }

bool CProjectWriteStaging::PrepareDataFolder(const std::function<bool(const QString &name)> &keep)
{
    QTemporaryDir staging(platform::SavingTemplate(m_strDataFolder));
    if (!staging.isValid())
        return false;
    staging.setAutoRemove(false);
    m_strStagingFolder = staging.path();
    // Temporary folders are private; the data folder it becomes is not.
    QFile::setPermissions(m_strStagingFolder, kFolderRights);
    // A data folder that is a link is replaced, never read: its target's
    // sub-folders are no part of this project.
    const QDir previous(m_strDataFolder);
    if (!IsRealFolder(m_strDataFolder))
        return true;
    bool copied = true;
    const QStringList names = previous.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names)
        if (keep(name))
            copied = CopyFolderRecursive(previous.filePath(name), m_strStagingFolder + QLatin1Char('/') + name, true,
                                         false) &&
                     copied;
    return copied;
}

bool CProjectWriteStaging::Commit()
{
    if (!m_pSettings || m_strStagingFolder.isEmpty())
        return false;
    // 0. The same new key on both sides of the pair.
    {
        QFile key(m_strStagingFolder + QLatin1Char('/') + QLatin1String(kDataGenerationFile));
        const QByteArray bytes = m_strGeneration.toUtf8() + '\n';
        if (!key.open(QIODevice::WriteOnly | QIODevice::Truncate) || key.write(bytes) != bytes.size())
            return false;
        key.setPermissions(kFileRights);
    }
    m_pSettings->setValue(QLatin1String(kProjectGenerationKey), m_strGeneration);
    m_pSettings->sync();
    const bool written = m_pSettings->status() == QSettings::NoError;
    m_pSettings.reset();
    if (!written)
        return false;
    // 1. The previous data folder steps aside under a free name.
    QString previous;
    if (QFileInfo::exists(m_strDataFolder) || QFileInfo(m_strDataFolder).isSymLink())
    {
        previous = FreeSiblingName(m_strDataFolder, kPreviousTag);
        if (!Move(m_strDataFolder, previous))
            return false;
    }
    const auto restorePrevious = [&] {
        if (!previous.isEmpty())
            Move(previous, m_strDataFolder);
    };
    // 2. The staged folder takes its place.
    if (!Move(m_strStagingFolder, m_strDataFolder))
    {
        restorePrevious();
        return false;
    }
    // 3. The file replaces the previous one in one step.
    if (!Move(m_strTempFile, m_strProjectPath))
    {
        Move(m_strDataFolder, m_strStagingFolder);
        restorePrevious();
        return false;
    }
    m_bCommitted = true;
    // 4. A previous folder that cannot be removed costs space, not data.
    if (!previous.isEmpty())
        RemoveFolderTree(previous);
    return true;
}

QString UndoFolderName(int index) { return QStringLiteral("temp%1").arg(index); }

int ConsecutiveUndoFolders(const QString &folder)
{
    // No more than this many are ever looked for.
    constexpr int kMaxUndoFolders = 50000;
    const auto isUndoFolder = [&](int index) {
        const QFileInfo entry(folder + QLatin1Char('/') + UndoFolderName(index));
        return entry.isDir() && !entry.isSymLink();
    };
    int count = 0;
    while (count < kMaxUndoFolders && isUndoFolder(count))
        ++count;
    return count;
}

int ReadTimelineLevel(const QString &dataFolder)
{
    const QString path = dataFolder + QStringLiteral("/timeline.ini");
    // QSettings would wait forever on a FIFO.
    if (!platform::IsRegularFile(path))
        return -1;
    const int read = QSettings(path, platform::PlainIniFormat()).value(QStringLiteral("undolevel"), 0).toInt();
    return std::clamp(read, -1, ConsecutiveUndoFolders(dataFolder) - 1);
}
